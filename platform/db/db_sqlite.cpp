// The SQLite backend: a database file opened through libsqlite3, with native ":NAME" binding.
#include <sqlite3.h>

#include <algorithm>
#include <charconv>

#include "platform/db/db_backend_p.h"
#include "platform/db/db_sql_text_p.h"

namespace qzv::plat {

namespace {

constexpr int default_busy_timeout_ms = 5000;

// SQLite's default page cache is 2 MB per connection: a table of a few ten thousand rows fits,
// one of a hundred thousand does not, and every keyed update, delete or lookup then reads its
// index and table pages from the file again, so its cost grows with the table. 64 MB (a negative
// cache_size counts KiB) holds the tables of a working company's database.
constexpr const char* page_cache_pragma = "PRAGMA cache_size = -65536";

// The kind of a failure by SQLite's extended result code: a unique or primary key's refusal, a
// database another connection held past the busy timeout, else `otherwise`.
Db_Error_Kind failure_kind(int code, Db_Error_Kind otherwise) {
    if (code == SQLITE_CONSTRAINT_UNIQUE || code == SQLITE_CONSTRAINT_PRIMARYKEY)
        return Db_Error_Kind::duplicate_key;
    if ((code & 0xff) == SQLITE_BUSY) return Db_Error_Kind::database_locked;
    return otherwise;
}

[[noreturn]] void fail(sqlite3* db, Db_Error_Kind kind, const std::string& what) {
    if (!db) throw Db_Error(kind, what + ": out of memory");
    throw Db_Error(failure_kind(sqlite3_extended_errcode(db), kind),
                   what + ": " + sqlite3_errmsg(db));
}

class Sqlite_Statement final : public Backend_Statement {
public:
    Sqlite_Statement(sqlite3* db, const std::string& sql) : db_(db) {
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt_, &tail) !=
            SQLITE_OK)
            fail(db_, Db_Error_Kind::statement_failed, "SQLite refused the statement");
        if (!stmt_) throw Db_Error(Db_Error_Kind::statement_failed, "The statement is empty");
        if (tail) rest_ = sql.substr(static_cast<std::size_t>(tail - sql.c_str()));
        // A statement without rows is done when execute returns, so its values need no copy;
        // a query reads on later and keeps copies.
        copy_values_ = sqlite3_column_count(stmt_) > 0 ? SQLITE_TRANSIENT : SQLITE_STATIC;
        const int count = sqlite3_bind_parameter_count(stmt_);
        for (int i = 1; i <= count; ++i) {
            const char* name = sqlite3_bind_parameter_name(stmt_, i);
            names_.push_back(name ? std::string(name + 1) : std::to_string(i));
        }
        first_names_ = names_.size();
        // The statements after the first are prepared when they run (an earlier one may make
        // the table a later one names); their parameters are asked for by name beforehand.
        if (rest_holds_statement()) {
            several_ = true;
            for (std::string& name : db_text::rewrite_named_parameters(rest_).names)
                names_.push_back(std::move(name));
        }
    }
    ~Sqlite_Statement() override { sqlite3_finalize(stmt_); }

    const std::vector<std::string>& parameter_names() const override { return names_; }

    void execute(const std::vector<const Db_Value*>& values) override {
        sqlite3_reset(stmt_);
        const sqlite3_destructor_type copy = !fast_paths_on() ? SQLITE_TRANSIENT
                                             : values_stay    ? SQLITE_STATIC
                                                              : copy_values_;
        for (std::size_t i = 0; i < values.size() && i < first_names_; ++i)
            bind(stmt_, static_cast<int>(i) + 1, *values[i], copy);
        if (several_) {
            execute_all(values);
            return;
        }
        step();
        changes_ = sqlite3_changes(db_);
    }

    long long affected_rows() override { return changes_; }

    Column_List columns() override {
        // A text of several statements gives no rows.
        if (several_) {
            if (!declared_) declared_ = std::make_shared<std::vector<Column_Info>>();
            return declared_;
        }
        // The declared part of the description holds until SQLite prepares the statement again
        // (after a schema change), so it is read once per preparation, not once per run.
        const int prepared = sqlite3_stmt_status(stmt_, SQLITE_STMTSTATUS_REPREPARE, 0);
        if (!declared_ || prepared != described_at_ || !fast_paths_on()) describe(prepared);
        if (!has_row_ || all_declared_) return declared_;
        auto out = std::make_shared<std::vector<Column_Info>>(*declared_);
        for (std::size_t i = 0; i < out->size(); ++i) {
            if (has_decltype_[i]) continue;
            // An expression has no declared type: its first value tells.
            Column_Info& c = (*out)[i];
            switch (sqlite3_column_type(stmt_, static_cast<int>(i))) {
                case SQLITE_INTEGER:
                    c.kind = Column_Kind::integer;
                    break;
                case SQLITE_FLOAT:
                    c.kind = Column_Kind::number;
                    break;
                case SQLITE_BLOB:
                    c.kind = Column_Kind::blob;
                    break;
                default:
                    c.kind = Column_Kind::text;
                    break;
            }
        }
        return out;
    }

    bool fetch(Db_Value* cells, std::size_t width) override {
        if (!has_row_) return false;
        // The width of now: another connection may have changed the table since the
        // statement was prepared, and SQLite then prepares it again.
        const auto count =
            std::min<std::size_t>(width, static_cast<std::size_t>(sqlite3_column_count(stmt_)));
        // The column's value object is read directly: one call per column to find it, and no
        // per-call locking (a connection is used by one thread only).
        for (std::size_t c = 0; c < count; ++c) {
            sqlite3_value* v = sqlite3_column_value(stmt_, static_cast<int>(c));
            Db_Value& cell = cells[c];
            switch (sqlite3_value_type(v)) {
                case SQLITE_INTEGER:
                    cell.set_integer(static_cast<long long>(sqlite3_value_int64(v)));
                    break;
                case SQLITE_FLOAT:
                    cell.set_number(static_cast<long double>(sqlite3_value_double(v)));
                    break;
                case SQLITE_TEXT: {
                    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
                    cell.set_text(
                        std::string_view(p, static_cast<std::size_t>(sqlite3_value_bytes(v))));
                    break;
                }
                case SQLITE_BLOB: {
                    const auto* p = static_cast<const char*>(sqlite3_value_blob(v));
                    const auto n = static_cast<std::size_t>(sqlite3_value_bytes(v));
                    cell.set_blob(p ? std::string_view(p, n) : std::string_view());
                    break;
                }
                default:
                    cell.set_null();
                    break;
            }
        }
        for (std::size_t c = count; c < width; ++c) cells[c].set_null();
        step();
        return true;
    }

    // The first step has run: whether it stopped on a row says it.
    bool gives_row() override { return has_row_; }

    void reset() noexcept override {
        sqlite3_reset(stmt_);
        has_row_ = false;
    }

    bool single_read_only_query() override {
        if (!sqlite3_stmt_readonly(stmt_) || sqlite3_column_count(stmt_) == 0) return false;
        // SQLite prepares the first statement of a text only: whatever follows it must prepare
        // to nothing (blanks, semicolons, comments).
        return !several_;
    }

private:
    // True unless the text after the first statement prepares to nothing (blanks, semicolons,
    // comments). A rest that SQLite refuses now is a statement too: it may prepare once the
    // statements before it ran, and fails the run otherwise.
    bool rest_holds_statement() const {
        if (rest_.find_first_not_of(" \t\r\n") == std::string::npos) return false;
        sqlite3_stmt* next = nullptr;
        const bool refused = sqlite3_prepare_v2(db_, rest_.c_str(), static_cast<int>(rest_.size()),
                                                &next, nullptr) != SQLITE_OK;
        const bool more = next != nullptr;
        sqlite3_finalize(next);
        return refused || more;
    }

    // Runs every statement of the text in turn, each to its end, all or none: under a savepoint
    // that the first failure rolls back. The first statement is bound already; each later one
    // takes the values of the parameters it names.
    void execute_all(const std::vector<const Db_Value*>& values) {
        has_row_ = false;
        // Outside a transaction the savepoint is the transaction: its release commits.
        const bool own_transaction = sqlite3_get_autocommit(db_) != 0;
        run_plain("SAVEPOINT qzv_text");
        const int changes_before = sqlite3_total_changes(db_);
        sqlite3_stmt* next = nullptr;
        try {
            run_to_end(stmt_);
            sqlite3_reset(stmt_);
            const char* at = rest_.c_str();
            const char* const end = at + rest_.size();
            while (at < end) {
                const char* tail = nullptr;
                if (sqlite3_prepare_v2(db_, at, static_cast<int>(end - at), &next, &tail) !=
                    SQLITE_OK)
                    fail(db_, Db_Error_Kind::statement_failed, "SQLite refused a statement");
                at = tail;
                if (!next) continue;  // blanks or a comment
                bind_by_name(next, values);
                run_to_end(next);
                sqlite3_finalize(next);
                next = nullptr;
            }
        } catch (...) {
            sqlite3_finalize(next);
            sqlite3_reset(stmt_);
            sqlite3_exec(db_, "ROLLBACK TO qzv_text", nullptr, nullptr, nullptr);
            sqlite3_exec(db_, "RELEASE qzv_text", nullptr, nullptr, nullptr);
            throw;
        }
        changes_ = sqlite3_total_changes(db_) - changes_before;
        if (sqlite3_exec(db_, "RELEASE qzv_text", nullptr, nullptr, nullptr) != SQLITE_OK) {
            // Only a release that commits can fail: nothing of the text is kept.
            const std::string message = sqlite3_errmsg(db_);
            if (own_transaction) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            throw Db_Error(Db_Error_Kind::statement_failed, "SQLite could not commit: " + message);
        }
    }

    void run_to_end(sqlite3_stmt* stmt) {
        int rc = SQLITE_ROW;
        while (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
        if (rc != SQLITE_DONE) {
            const std::string message = sqlite3_errmsg(db_);
            throw Db_Error(Db_Error_Kind::statement_failed, "SQLite: " + message);
        }
    }

    // The values of a later statement's parameters, found by name among those of the text after
    // the first statement.
    void bind_by_name(sqlite3_stmt* stmt, const std::vector<const Db_Value*>& values) {
        const int count = sqlite3_bind_parameter_count(stmt);
        for (int i = 1; i <= count; ++i) {
            const char* name = sqlite3_bind_parameter_name(stmt, i);
            std::size_t k = first_names_;
            while (k < names_.size() && k < values.size() &&
                   !(name && db_text::equal_ignoring_case(names_[k], name + 1)))
                ++k;
            if (k >= names_.size() || k >= values.size())
                throw Db_Error(Db_Error_Kind::parameter_missing,
                               std::string("No value for the parameter ") + (name ? name : "?") +
                                   " of a later statement");
            bind(stmt, i, *values[k], SQLITE_TRANSIENT);
        }
    }

    void run_plain(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(db_, Db_Error_Kind::statement_failed, std::string("SQLite could not run ") + sql);
    }

    void bind(sqlite3_stmt* stmt, int index, const Db_Value& value, sqlite3_destructor_type copy) {
        int rc = SQLITE_OK;
        const auto& d = value.data();
        if (const auto* s = std::get_if<std::string>(&d))
            rc = sqlite3_bind_text64(stmt, index, s->data(), s->size(), copy, SQLITE_UTF8);
        else if (const auto* i = std::get_if<long long>(&d))
            rc = sqlite3_bind_int64(stmt, index, *i);
        else if (const auto* v = std::get_if<long double>(&d))
            rc = sqlite3_bind_double(stmt, index, static_cast<double>(*v));
        else if (const auto* b = std::get_if<Db_Blob>(&d))
            rc = sqlite3_bind_blob64(stmt, index, b->bytes.data(), b->bytes.size(), copy);
        else
            rc = sqlite3_bind_null(stmt, index);
        if (rc != SQLITE_OK)
            fail(db_, Db_Error_Kind::statement_failed, "SQLite refused a parameter");
    }

    void step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) {
            has_row_ = true;
        } else if (rc == SQLITE_DONE) {
            has_row_ = false;
        } else {
            has_row_ = false;
            const std::string message = sqlite3_errmsg(db_);
            const int code = sqlite3_extended_errcode(db_);
            sqlite3_reset(stmt_);
            throw Db_Error(failure_kind(code, Db_Error_Kind::statement_failed),
                           "SQLite: " + message);
        }
    }

    // Names, declared types and table metadata of the columns.
    void describe(int prepared) {
        auto declared = std::make_shared<std::vector<Column_Info>>();
        has_decltype_.clear();
        all_declared_ = true;
        const int count = sqlite3_column_count(stmt_);
        for (int i = 0; i < count; ++i) {
            Column_Info c;
            c.name = sqlite3_column_name(stmt_, i);
            const char* decl = sqlite3_column_decltype(stmt_, i);
            if (decl) {
                const auto t = db_text::parse_declared_type(decl);
                c.declared_type = decl;
                c.kind = t.kind;
                c.size = t.size;
            }
            column_metadata(i, c);
            declared->push_back(std::move(c));
            has_decltype_.push_back(decl != nullptr);
            all_declared_ = all_declared_ && decl != nullptr;
        }
        declared_ = std::move(declared);
        described_at_ = prepared;
    }

    // NOT NULL and AUTOINCREMENT of a column read straight from a table.
    void column_metadata(int i, Column_Info& c) {
        const char* table = sqlite3_column_table_name(stmt_, i);
        const char* origin = sqlite3_column_origin_name(stmt_, i);
        if (!table || !origin) return;
        int notnull = 0;
        int autoinc = 0;
        if (sqlite3_table_column_metadata(db_, sqlite3_column_database_name(stmt_, i), table,
                                          origin, nullptr, nullptr, &notnull, nullptr,
                                          &autoinc) != SQLITE_OK)
            return;
        c.required = notnull != 0;
        c.auto_increment = autoinc != 0;
    }

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string rest_;      // the text after the prepared statement
    bool several_ = false;  // the rest holds statements too
    // The parameter names: the first statement's, then those the rest names.
    std::vector<std::string> names_;
    std::size_t first_names_ = 0;  // how many are the first statement's
    sqlite3_destructor_type copy_values_ = SQLITE_TRANSIENT;
    bool has_row_ = false;
    long long changes_ = 0;
    Column_List declared_;  // null until described
    std::vector<bool> has_decltype_;
    bool all_declared_ = true;
    int described_at_ = 0;
};

class Sqlite_Connection final : public Backend_Connection {
public:
    explicit Sqlite_Connection(const Db_Connect_Data& data) {
        if (data.database.empty())
            throw Db_Error(Db_Error_Kind::open_failed, "No SQLite database file is given");
        const int rc = sqlite3_open_v2(
            data.database.c_str(), &db_,
            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
            sqlite3_close(db_);
            throw Db_Error(Db_Error_Kind::open_failed,
                           "Can not open the SQLite database " + data.database + ": " + message);
        }
        int timeout = default_busy_timeout_ms;
        for (const auto& [key, value] : data.options)
            if (db_text::equal_ignoring_case(key, "busy_timeout"))
                std::from_chars(value.data(), value.data() + value.size(), timeout);
        sqlite3_busy_timeout(db_, timeout);
        // LIKE compares letters exactly, as "=" does here and as LIKE does under the binary
        // collation of the system's MariaDB tables (SQLite's own LIKE ignores ASCII case).
        sqlite3_exec(db_, "PRAGMA case_sensitive_like = ON", nullptr, nullptr, nullptr);
        sqlite3_exec(db_, page_cache_pragma, nullptr, nullptr, nullptr);
        // Reading the schema proves that the file is a database.
        if (sqlite3_exec(db_, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) !=
            SQLITE_OK) {
            const std::string message = sqlite3_errmsg(db_);
            sqlite3_close(db_);
            throw Db_Error(Db_Error_Kind::open_failed,
                           "Can not open the SQLite database " + data.database + ": " + message);
        }
    }
    ~Sqlite_Connection() override { sqlite3_close_v2(db_); }

    std::unique_ptr<Backend_Statement> prepare(const std::string& sql) override {
        return std::make_unique<Sqlite_Statement>(db_, sql);
    }

    void begin() override { run("BEGIN IMMEDIATE", "begin"); }
    void commit() override { run("COMMIT", "commit"); }
    void rollback() override { run("ROLLBACK", "rollback"); }
    bool in_transaction() override { return sqlite3_get_autocommit(db_) == 0; }
    bool one_result_at_a_time() const override { return false; }

    std::vector<std::string> tables() override {
        std::vector<std::string> out;
        for (const auto& row :
             read_all_rows(*this,
                           "SELECT name FROM sqlite_master WHERE type IN ('table','view') "
                           "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name",
                           {}))
            out.push_back(row[0].as_text());
        return out;
    }

    std::vector<Table_Column> table_columns(const std::string& table) override {
        std::vector<Table_Column> out;
        for (const auto& row : read_all_rows(
                 *this, "SELECT name, type, \"notnull\" FROM pragma_table_info(:T) ORDER BY cid",
                 {Db_Value(table)})) {
            const auto t = db_text::parse_declared_type(row[1].as_text());
            out.push_back({row[0].as_text(), t.name, t.size, row[2].as_integer() == 0});
        }
        return out;
    }

private:
    void run(const char* sql, const std::string& what) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(db_, Db_Error_Kind::transaction_failed, "SQLite could not " + what);
    }

    sqlite3* db_ = nullptr;
};

}  // namespace

std::unique_ptr<Backend_Connection> open_sqlite_backend(const Db_Connect_Data& data) {
    return std::make_unique<Sqlite_Connection>(data);
}

}  // namespace qzv::plat
