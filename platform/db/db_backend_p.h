// The interface every database backend implements (SQLite, MariaDB, ODBC), private to the engine.
#pragma once

#include "platform/db/db_sql_text_p.h"
#include "platform/db/db_types.h"

#include <memory>
#include <string>
#include <vector>

namespace qzv::plat {

using Column_List = std::shared_ptr<const std::vector<Column_Info>>;

// One prepared statement of a backend. It can run many times: execute, read rows, reset.
class Backend_Statement {
public:
    virtual ~Backend_Statement() = default;
    // Parameter names in position order, without ':'.
    virtual const std::vector<std::string>& parameter_names() const = 0;
    // True when no name stands twice (ASCII case ignored); worked out once.
    bool parameter_names_distinct() const
    {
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
    // Drops unread rows so that the statement can run again. Never throws.
    virtual void reset() noexcept = 0;

    // Where the values of the parameters stood in the last run's values (kept by the engine).
    std::vector<std::size_t>& value_places() const { return value_places_; }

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
