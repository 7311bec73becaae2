// The interface every database backend implements (SQLite, MariaDB, ODBC), private to the engine.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/db/db_sql_text_p.h"
#include "platform/db/db_types.h"

namespace qzv::plat {

using Column_List = std::shared_ptr<const std::vector<Column_Info>>;

// Raised by a backend when a kept statement no longer matches its tables (another connection
// or workstation changed them since it was prepared). `ran` tells whether the statement ran
// before the change was noticed. The engine prepares the text again and runs it once more.
class Stale_Statement : public Db_Error {
public:
    Stale_Statement(const std::string& message, bool ran)
        : Db_Error(Db_Error_Kind::statement_failed, message), ran_(ran) {}
    bool ran() const { return ran_; }

private:
    bool ran_;
};

// The engine's fast paths kept beside plain ones: values looked for first where they stood in
// the last run, a SQLite result described once per preparation, values of a statement without
// rows bound without a copy. On unless a test turns them off to run the same work both ways.
bool fast_paths_on();
void set_fast_paths(bool on);

// The values of a statement's parameters (`names`, in position order): for each name the first
// value given for it, ASCII case ignored. Throws Db_Error(parameter_missing) for a name without
// a value. The plain path.
void values_by_name(const std::vector<std::string>& names, const Db_Params& params,
                    std::vector<const Db_Value*>& out);
// The fast path of the same: each name's value is looked for first at `places` (where it stood
// in the last run, updated here). Only for names that are all distinct (`distinct`), as many
// values as names, at most 64; false (and `out` unspecified) when the answer could differ from
// the plain path's, which the caller then takes. Throws as values_by_name does.
bool values_by_places(const std::vector<std::string>& names, bool distinct, const Db_Params& params,
                      std::vector<std::size_t>& places, std::vector<const Db_Value*>& out);

// One prepared statement of a backend. It can run many times: execute, read rows, reset.
class Backend_Statement {
public:
    virtual ~Backend_Statement() = default;
    // Parameter names in position order, without ':'.
    virtual const std::vector<std::string>& parameter_names() const = 0;
    // True when no name stands twice (ASCII case ignored); worked out once.
    bool parameter_names_distinct() const {
        if (distinct_ < 0) {
            const auto& names = parameter_names();
            distinct_ = 1;
            for (std::size_t i = 0; i < names.size() && distinct_ == 1; ++i)
                for (std::size_t j = 0; j < i; ++j)
                    if (db_text::equal_ignoring_case(names[i], names[j])) {
                        distinct_ = 0;
                        break;
                    }
        }
        return distinct_ == 1;
    }
    // Binds one value per parameter (in order) and runs the statement.
    virtual void execute(const std::vector<const Db_Value*>& values) = 0;
    virtual long long affected_rows() = 0;
    // Columns of the result of the last execute; empty when it returns no rows. Shared: a result
    // keeps the list it was given while the statement runs again.
    virtual Column_List columns() = 0;
    // Writes the next row's values into `cells` (`width` of them: a column past the result's
    // own width is left out, a cell past it set to null); false after the last row, and the
    // cells are then left as they were.
    virtual bool fetch(Db_Value* cells, std::size_t width) = 0;
    // True when the last execute gave a row (a row read by fetch before counts no more), its
    // values not taken; the caller then resets the statement.
    virtual bool gives_row() { return fetch(nullptr, 0); }
    // Drops unread rows so that the statement can run again. Never throws.
    virtual void reset() noexcept = 0;
    // The result columns as described by the preparation, before any run; null where the
    // backend describes a result only when it runs.
    virtual Column_List columns_before_run() { return nullptr; }
    // True when the text held this one statement only, the engine knows it writes nothing and
    // it gives rows. False where the backend cannot tell.
    virtual bool single_read_only_query() { return false; }

    // Where the values of the parameters stood in the last run's values (kept by the engine).
    std::vector<std::size_t>& value_places() const { return value_places_; }
    // Set by the engine for each run: the values stay unchanged until the statement is reset,
    // rows or not (a run that only asks for its first row), so a backend may bind them in place.
    bool values_stay = false;

private:
    mutable int distinct_ = -1;
    mutable std::vector<std::size_t> value_places_;
};

// One open backend connection.
class Backend_Connection {
public:
    virtual ~Backend_Connection() = default;
    virtual std::unique_ptr<Backend_Statement> prepare(const std::string& sql) = 0;
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;
    virtual bool in_transaction() = 0;
    // True when the connection streams one result at a time, so that other results must be read
    // to their end before the next statement runs.
    virtual bool one_result_at_a_time() const = 0;
    // True when a statement is described at its preparation from what the connection last read
    // of the tables: prepared before the connection ran anything after another connection
    // changed a table, it may describe the old columns (the SQLite ODBC driver does).
    virtual bool describes_at_preparation() const { return false; }
    virtual std::vector<std::string> tables() = 0;
    virtual std::vector<Table_Column> table_columns(const std::string& table) = 0;
};

// Runs a statement and reads all its rows (for the catalogue queries of the backends).
std::vector<std::vector<Db_Value>> read_all_rows(Backend_Connection& connection,
                                                 const std::string& sql,
                                                 const std::vector<Db_Value>& values);
// Reads every remaining row of a statement that ran, each as a vector of its values.
std::vector<std::vector<Db_Value>> fetch_all_rows(Backend_Statement& statement);

// Backend factories; each throws Db_Error(open_failed) with the backend's message.
std::unique_ptr<Backend_Connection> open_sqlite_backend(const Db_Connect_Data& data);
std::unique_ptr<Backend_Connection> open_mariadb_backend(const Db_Connect_Data& data);
std::unique_ptr<Backend_Connection> open_odbc_backend(const Db_Connect_Data& data);

}  // namespace qzv::plat
