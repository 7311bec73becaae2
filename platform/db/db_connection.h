// The database connection engine: a connection to SQLite, MariaDB or an ODBC source, the
// statements run on it and the results read from it row by row.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/db_types.h"

namespace qzv::plat {

class Connection_Core;
class Result_Core;

// How a result keeps its rows: all rows read so far (so that it can move back, count and go to
// bookmarks), or only the current one (reading forward, as a report or an export does, costs no
// memory per row). A forward-only result refuses to move back to a row it no longer keeps.
enum class Db_Read { navigable, forward_only };

// An open result. Rows are read from the backend only as far as navigation needs them and kept,
// so that moving back, the record count and bookmarks work on every backend. Positions follow
// the data-set rules: after opening, the first row is current; `last` leaves eof true; `first`
// leaves bof true; `next` on the last row sets eof, `prior` on the first sets bof.
// A result outlives its connection safely: closing the connection keeps the rows read so far.
// A forward-only result keeps the current row only; when the connection must read it to its end
// (before another statement on MariaDB or ODBC) or its rows are counted, it keeps the current
// row and every row after it.
class Db_Result {
public:
    explicit Db_Result(std::unique_ptr<Result_Core> core);
    ~Db_Result();
    Db_Result(const Db_Result&) = delete;
    Db_Result& operator=(const Db_Result&) = delete;

    const std::vector<Column_Info>& columns() const;
    // Index of the column with this name (ASCII case ignored), -1 when there is none.
    int column_index(std::string_view name) const;

    // `first` and `prior` throw Db_Error(forward_only) when a forward-only result would have to
    // move back to a row it no longer keeps.
    void first();
    void last();
    void next();
    void prior();
    bool eof() const;
    bool bof() const;
    bool is_empty();
    bool forward_only() const;
    // Number of rows; reads the rest of the result first.
    std::size_t record_count();
    // Reads every remaining row now.
    void fetch_all();
    // Number of rows read from the backend so far.
    std::size_t rows_fetched() const;

    // A bookmark is the index of the current row.
    std::size_t bookmark() const;
    bool bookmark_valid(std::size_t bookmark);
    // Moves to a bookmarked row; false (and no move) when the result has no such row (or, read
    // forward only, no longer keeps it).
    bool go_to_bookmark(std::size_t bookmark);

    // Values of the current row; a null value on an empty result or an unknown column. A value
    // holds until the result moves to another row or reads on: copy it to keep it longer.
    const Db_Value& value(std::size_t column) const;
    const Db_Value& value(std::string_view column_name) const;

private:
    std::unique_ptr<Result_Core> core_;
};

// One connection to a database. Not shared between threads.
class Db_Connection {
public:
    Db_Connection();
    ~Db_Connection();
    Db_Connection(const Db_Connection&) = delete;
    Db_Connection& operator=(const Db_Connection&) = delete;

    // Opens the connection (closing an open one first). Throws Db_Error: unsupported_driver
    // for the file formats and MSACCESS, open_failed with the backend's message otherwise.
    void open(const Db_Connect_Data& data);
    // Closes and opens again with the same connection data.
    void reconnect();
    // Closes; open results keep the rows they read. Never throws.
    void close();
    bool connected() const;
    Db_Backend_Kind backend_kind() const;
    const std::string& driver() const;

    // Runs a statement with ":NAME" parameters and returns its result positioned on the first
    // row (a statement without rows gives a result without columns).
    std::unique_ptr<Db_Result> open_query(std::string_view sql, const Db_Params& params = {},
                                          Db_Read read = Db_Read::navigable);
    // Runs a statement and answers whether it gives a row, reading no values (a read by key that
    // only asks whether its row is there).
    bool has_row(std::string_view sql, const Db_Params& params = {});
    // True when the text is one SELECT statement that the engine, having prepared it, knows to
    // write nothing (SQLite: sqlite3_stmt_readonly and no statement after it; MariaDB: one
    // server-prepared statement, which gives rows); nothing runs. Throws Db_Error when the
    // engine refuses the text.
    bool single_read_only_select(std::string_view sql);
    // Runs a statement and answers the number of rows it changed. A text of several statements
    // (";" between them) runs on SQLite every statement in turn, each with the values of the
    // parameters it names, all kept or, at the first failure, none (it gives no rows to
    // open_query either); MariaDB and ODBC refuse it (Db_Error statement_failed) and run nothing.
    long long execute(std::string_view sql, const Db_Params& params = {});

    // A start that fails leaves the connection refusing every statement that writes (Db_Error
    // transaction_failed; reading goes on) until commit, rollback or a new open. So does a begun
    // transaction that the database ended under a failed statement (transaction_lost,
    // server_gone, or the backend out of its transaction): the statements after it would run
    // without it.
    void begin();
    void commit();
    void rollback();
    bool in_transaction() const;
    // True while writes are refused so (transaction_broken); commit, rollback or open clears it.
    bool transaction_broken() const;

    // Tables and views of the database, with the schema prefix ("dbo.T") where the backend has
    // schemas (ODBC); SQLite and MariaDB give plain names.
    std::vector<std::string> tables();
    // Column definitions of a table, in their order; empty when the table does not exist.
    std::vector<Table_Column> table_columns(std::string_view table);

private:
    std::unique_ptr<Connection_Core> core_;
};

}  // namespace qzv::plat
