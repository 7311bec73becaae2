// The ODBC backend: unixODBC with a data source name or a driver connection string.
#include <sql.h>
#include <sqlext.h>

#include <algorithm>

#include "platform/db/db_backend_p.h"
#include "platform/db/db_sql_text_p.h"

namespace qzv::plat {

namespace {

// Both the stack buffer in read_bytes and the length given to SQLGetData. A character read spends
// one byte on the terminator, so a full part carries 4095 bytes of text and 4096 of binary data.
constexpr SQLLEN read_chunk = 4096;

// The kind of one diagnostic record by its SQLSTATE and the driver's text: an integrity
// violation that names a duplicate or a unique key (SQLSTATE 23000 covers every constraint; the
// SQLite driver reports its constraints as HY000 with SQLite's text), a transaction the server
// rolled back (class 40: deadlock, serialization failure), a connection that failed (class 08),
// a SQLite database held by another connection; else `otherwise`.
Db_Error_Kind failure_kind(std::string_view state, std::string_view text, Db_Error_Kind otherwise) {
    // The words looked for below must be written in upper case, since only the driver's text is
    // folded.
    const std::string upper_text = db_text::upper(text);
    const auto names = [&upper_text](std::string_view word) {
        return upper_text.find(word) != std::string::npos;
    };
    // 23505 is enough by itself, while any other class 23 state needs a telling word in the text,
    // so a foreign key failure under 23000 falls through to `otherwise`. The second test ignores
    // the state: HY000 with "UNIQUE constraint failed: t.id" is a duplicate key too.
    if ((state.starts_with("23") && (state == "23505" || names("DUPLICATE") || names("UNIQUE"))) ||
        names("UNIQUE CONSTRAINT FAILED"))
        return Db_Error_Kind::duplicate_key;
    if (state.starts_with("40")) return Db_Error_Kind::transaction_lost;
    if (state.starts_with("08")) return Db_Error_Kind::server_gone;
    if (names("DATABASE IS LOCKED")) return Db_Error_Kind::database_locked;
    return otherwise;
}

// The driver's diagnostic messages of a handle, joined, and the kind of the first record that
// tells one (`otherwise` when none does).
struct Diagnostics {
    std::string text;
    Db_Error_Kind kind = Db_Error_Kind::statement_failed;
};

// Must run before the next ODBC call on the same handle, because that call replaces the handle's
// diagnostic records.
Diagnostics diagnostics(SQLSMALLINT type, SQLHANDLE handle,
                        Db_Error_Kind otherwise = Db_Error_Kind::statement_failed) {
    Diagnostics out{{}, otherwise};
    SQLCHAR state[8];
    SQLCHAR text[1024];
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    // ODBC numbers the records from 1 and answers SQL_NO_DATA past the last one, which ends the
    // loop.
    for (SQLSMALLINT i = 1;
         SQLGetDiagRec(type, handle, i, state, &native, text, sizeof text, &length) == SQL_SUCCESS;
         ++i) {
        const char* message = reinterpret_cast<const char*>(text);
        // While the kind still equals `otherwise` no record has told one, so each further record
        // is tried; after that the kind stays and only the texts are added.
        if (out.kind == otherwise)
            out.kind = failure_kind(reinterpret_cast<const char*>(state), message, otherwise);
        if (!out.text.empty()) out.text += "; ";
        out.text += message;
    }
    // Callers put this text straight into an error message, so it is never left empty.
    if (out.text.empty()) out.text = "unknown error";
    return out;
}

// The error of a failed call on the handle, its kind told by the driver's diagnostics.
Db_Error odbc_error(Db_Error_Kind otherwise, SQLSMALLINT type, SQLHANDLE handle,
                    const std::string& head = "ODBC: ") {
    Diagnostics d = diagnostics(type, handle, otherwise);
    return Db_Error(d.kind, head + d.text);
}

// SQL_NO_DATA is not ok here; the callers that accept it test for it themselves.
bool ok(SQLRETURN rc) { return rc == SQL_SUCCESS || rc == SQL_SUCCESS_WITH_INFO; }

// The kind also decides how fetch() reads a cell: integer and boolean as a 64-bit integer, blob as
// raw bytes, number as text that is then parsed, and the rest, unknown included, as text.
Column_Kind kind_of(SQLSMALLINT type) {
    switch (type) {
        case SQL_CHAR:
        case SQL_VARCHAR:
        case SQL_WCHAR:
        case SQL_WVARCHAR:
            return Column_Kind::text;
        case SQL_LONGVARCHAR:
        case SQL_WLONGVARCHAR:
            return Column_Kind::memo;
        case SQL_TINYINT:
        case SQL_SMALLINT:
        case SQL_INTEGER:
        case SQL_BIGINT:
            return Column_Kind::integer;
        case SQL_DECIMAL:
        case SQL_NUMERIC:
        case SQL_REAL:
        case SQL_FLOAT:
        case SQL_DOUBLE:
            return Column_Kind::number;
        case SQL_TYPE_DATE:
        case SQL_DATE:
            return Column_Kind::date;
        case SQL_TYPE_TIMESTAMP:
        case SQL_TIMESTAMP:
            return Column_Kind::datetime;
        case SQL_TYPE_TIME:
        case SQL_TIME:
            return Column_Kind::time;
        case SQL_BINARY:
        case SQL_VARBINARY:
        case SQL_LONGVARBINARY:
            return Column_Kind::blob;
        case SQL_BIT:
            return Column_Kind::boolean;
        case SQL_GUID:
            return Column_Kind::guid;
        default:
            return Column_Kind::unknown;
    }
}

// Owns one statement handle. For SQL text the order is constructor (prepare), execute() (bind,
// run, describe), then fetch() until it returns false. For a catalogue function the caller runs it
// on handle() and must then call described() itself, because fetch() relies on the column list
// that this fills.
class Odbc_Statement final : public Backend_Statement {
public:
    // A statement for SQL text (prepared) or, with empty text, for a catalogue function.
    Odbc_Statement(SQLHDBC dbc, const std::string& sql) {
        // No statement handle exists after this failure, so the diagnostics are read from the
        // connection handle.
        if (!ok(SQLAllocHandle(SQL_HANDLE_STMT, dbc, &stmt_)))
            throw odbc_error(Db_Error_Kind::statement_failed, SQL_HANDLE_DBC, dbc);
        if (sql.empty()) return;
        // ODBC knows only "?" markers. The names are kept in marker order, and a name used twice
        // is listed twice, so each marker has its own entry.
        auto positional = db_text::rewrite_named_parameters(sql);
        // Drivers run the statements after the first their own way, some not at all, and their
        // failures come late or never: one statement per text.
        if (positional.several_statements) {
            // The destructor does not run when a constructor throws, so each throwing path from
            // here on frees the handle itself.
            SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
            throw Db_Error(Db_Error_Kind::statement_failed,
                           "ODBC: the text holds several statements; each must run alone");
        }
        names_ = std::move(positional.names);
        if (!ok(SQLPrepare(stmt_, reinterpret_cast<SQLCHAR*>(positional.sql.data()),
                           static_cast<SQLINTEGER>(positional.sql.size())))) {
            // The error is built first because the diagnostics go away with the handle.
            Db_Error error = odbc_error(Db_Error_Kind::statement_failed, SQL_HANDLE_STMT, stmt_);
            SQLFreeHandle(SQL_HANDLE_STMT, stmt_);
            throw error;
        }
    }
    ~Odbc_Statement() override { SQLFreeHandle(SQL_HANDLE_STMT, stmt_); }

    SQLHSTMT handle() { return stmt_; }
    // Lets SQL_NO_DATA pass: an UPDATE or DELETE that touches no row may return it from
    // SQLExecute, and that is no failure.
    void check(SQLRETURN rc) {
        if (!ok(rc) && rc != SQL_NO_DATA)
            throw odbc_error(Db_Error_Kind::statement_failed, SQL_HANDLE_STMT, stmt_);
    }

    const std::vector<std::string>& parameter_names() const override { return names_; }

    // values[i] goes to marker i + 1, so the list must follow the order of parameter_names(). The
    // driver gets the addresses of the values, not copies, so they must stay alive and unchanged
    // until SQLExecute returns.
    void execute(const std::vector<const Db_Value*>& values) override {
        // A cursor left open by an earlier run would make SQLExecute fail, and the old bindings
        // point to values that may be gone.
        SQLFreeStmt(stmt_, SQL_CLOSE);
        SQLFreeStmt(stmt_, SQL_RESET_PARAMS);
        // Both vectors get their full size before the first bind, since bind() hands addresses of
        // their elements to the driver and growing them later would move the elements.
        indicators_.assign(values.size(), 0);
        reals_.assign(values.size(), 0);
        for (std::size_t i = 0; i < values.size(); ++i)
            bind(static_cast<SQLUSMALLINT>(i + 1), *values[i]);
        const SQLRETURN rc = SQLExecute(stmt_);
        check(rc);
        described();
    }

    // Reads the result description after the statement ran.
    void described() {
        // Stays 0 when the driver can not tell a row count.
        affected_ = 0;
        SQLLEN count = 0;
        if (ok(SQLRowCount(stmt_, &count))) affected_ = count;
        // Drops only this statement's reference; a result that holds the former list keeps it
        // unchanged.
        shared_columns_.reset();
        describe(columns_);
    }

    // Describes the prepared statement into a list of its own and leaves columns_ alone, so
    // fetch() and columns() still go by the last run.
    Column_List columns_before_run() override {
        auto out = std::make_shared<std::vector<Column_Info>>();
        describe(*out);
        return out;
    }

    // The result columns as the driver describes them now.
    void describe(std::vector<Column_Info>& out) {
        out.clear();
        // A statement without a result set reports 0 columns; the list then stays empty, and
        // fetch() takes that as "no rows".
        SQLSMALLINT n = 0;
        check(SQLNumResultCols(stmt_, &n));
        for (SQLSMALLINT i = 1; i <= n; ++i) {
            SQLCHAR name[256];
            SQLSMALLINT name_length = 0, type = 0, digits = 0, nullable = 0;
            SQLULEN size = 0;
            check(SQLDescribeCol(stmt_, i, name, sizeof name, &name_length, &type, &size, &digits,
                                 &nullable));
            Column_Info c;
            c.name = reinterpret_cast<const char*>(name);
            c.kind = kind_of(type);
            // A size beyond the int range becomes 0 instead of a wrapped number: 2147483647 is
            // kept, 2147483648 gives 0.
            c.size = size > 0x7fffffff ? 0 : static_cast<int>(size);
            // A driver that does not know (SQL_NULLABLE_UNKNOWN) counts as not required.
            c.required = nullable == SQL_NO_NULLS;
            // Not checked as an error: a driver without this attribute leaves auto_increment at
            // its default.
            SQLLEN autoinc = SQL_FALSE;
            if (ok(SQLColAttribute(stmt_, i, SQL_DESC_AUTO_UNIQUE_VALUE, nullptr, 0, nullptr,
                                   &autoinc)))
                c.auto_increment = autoinc == SQL_TRUE;
            out.push_back(std::move(c));
        }
    }

    long long affected_rows() override { return affected_; }
    // The shared copy is made at the first call after a run and handed out again until described()
    // drops it.
    Column_List columns() override {
        if (!shared_columns_)
            shared_columns_ = std::make_shared<const std::vector<Column_Info>>(columns_);
        return shared_columns_;
    }

    // Moves the cursor one row on and fills exactly `width` cells. Columns are read from left to
    // right and each one to its end, since many drivers refuse SQLGetData for a column before the
    // last one read.
    bool fetch(Db_Value* cells, std::size_t width) override {
        // Without a result set there is no cursor, and SQLFetch would report an error instead of
        // an end of rows.
        if (columns_.empty()) return false;
        const SQLRETURN rc = SQLFetch(stmt_);
        if (rc == SQL_NO_DATA) return false;
        check(rc);
        // With 3 columns and a width of 5, cells 0 to 2 are read and the last two become null;
        // with a width of 2 the third column is not read at all.
        const std::size_t count = std::min(width, columns_.size());
        for (std::size_t i = 0; i < count; ++i) {
            const auto column = static_cast<SQLUSMALLINT>(i + 1);
            const Column_Kind kind = columns_[i].kind;
            Db_Value& cell = cells[i];
            if (kind == Column_Kind::integer || kind == Column_Kind::boolean) {
                SQLBIGINT v = 0;
                SQLLEN indicator = 0;
                check(SQLGetData(stmt_, column, SQL_C_SBIGINT, &v, sizeof v, &indicator));
                // For a null the driver sets only the indicator and leaves v as it was, so v alone
                // would look like a real 0.
                if (indicator == SQL_NULL_DATA)
                    cell.set_null();
                else
                    cell.set_integer(static_cast<long long>(v));
                continue;
            }
            std::string& bytes = bytes_;
            bytes.clear();
            // Numbers are fetched as text so that a decimal such as "12.10" is not rounded to a
            // double on its way to long double.
            if (!read_bytes(column, kind == Column_Kind::blob ? SQL_C_BINARY : SQL_C_CHAR, bytes)) {
                cell.set_null();
            } else if (kind == Column_Kind::blob) {
                cell.set_blob(bytes);
            } else if (long double v = 0;
                       kind == Column_Kind::number && db_text::parse_number(bytes, v)) {
                cell.set_number(v);
            } else {
                // A number column whose text parse_number refuses, such as "1,5", also ends here:
                // the text is kept instead of being lost.
                cell.set_text(std::string_view(bytes));
            }
        }
        // The caller may pass the same cells for each row, so cells without a column must not keep
        // an older value.
        for (std::size_t i = count; i < width; ++i) cells[i].set_null();
        return true;
    }

    // Closes the cursor but keeps the prepared statement, so execute() can follow. SQL_CLOSE does
    // nothing when no cursor is open, which makes repeated calls harmless.
    void reset() noexcept override { SQLFreeStmt(stmt_, SQL_CLOSE); }

private:
    // Binds one parameter, with `index` counted from 1. The const_casts only satisfy the ODBC
    // signature: these are input parameters, which the driver just reads. execute() must have
    // sized indicators_ and reals_ before.
    void bind(SQLUSMALLINT index, const Db_Value& value) {
        SQLLEN& indicator = indicators_[index - 1];
        const auto& d = value.data();
        SQLRETURN rc;
        if (const auto* s = std::get_if<std::string>(&d)) {
            // The length is given explicitly, so a text with a zero byte inside is sent whole.
            indicator = static_cast<SQLLEN>(s->size());
            // An empty text is declared with column size 1, because some drivers refuse a size of
            // 0; the indicator still says 0 bytes, so an empty text arrives and not a null.
            rc = SQLBindParameter(stmt_, index, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                  std::max<SQLULEN>(1, s->size()), 0, const_cast<char*>(s->data()),
                                  indicator, &indicator);
        } else if (const auto* n = std::get_if<long long>(&d)) {
            rc = SQLBindParameter(stmt_, index, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0,
                                  const_cast<long long*>(n), 0, nullptr);
        } else if (const auto* v = std::get_if<long double>(&d)) {
            // ODBC has no C type for long double. The value is narrowed to double, and that copy
            // lives in reals_ because the driver reads it only at SQLExecute.
            reals_[index - 1] = static_cast<double>(*v);
            rc = SQLBindParameter(stmt_, index, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0,
                                  &reals_[index - 1], 0, nullptr);
        } else if (const auto* b = std::get_if<Db_Blob>(&d)) {
            indicator = static_cast<SQLLEN>(b->bytes.size());
            rc = SQLBindParameter(stmt_, index, SQL_PARAM_INPUT, SQL_C_BINARY, SQL_VARBINARY,
                                  std::max<SQLULEN>(1, b->bytes.size()), 0,
                                  const_cast<char*>(b->bytes.data()), indicator, &indicator);
        } else {
            // The indicator alone marks the null, so no data address is needed; VARCHAR(1) merely
            // fills the type that the call demands.
            indicator = SQL_NULL_DATA;
            rc = SQLBindParameter(stmt_, index, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 1, 0,
                                  nullptr, 0, &indicator);
        }
        check(rc);
    }

    // Reads a column's value in parts; false for null.
    bool read_bytes(SQLUSMALLINT column, SQLSMALLINT c_type, std::string& out) {
        // SQLGetData ends each character part with a zero byte, which must not get into the value;
        // binary parts have none.
        const SQLLEN terminator = c_type == SQL_C_CHAR ? 1 : 0;
        char chunk[read_chunk];
        // Each call continues where the last one stopped, and the indicator tells the bytes that
        // were left before it. A text of 10000 bytes gives 10000, 5905 and 1810: two parts of 4095
        // bytes are added, then the last 1810.
        for (;;) {
            SQLLEN indicator = 0;
            const SQLRETURN rc = SQLGetData(stmt_, column, c_type, chunk, read_chunk, &indicator);
            // The value was already read to its end, so what has been collected is complete.
            if (rc == SQL_NO_DATA) return true;
            check(rc);
            if (indicator == SQL_NULL_DATA) return false;
            // SQL_SUCCESS_WITH_INFO can also carry another warning, so the length has to confirm
            // the cut. A text of exactly 4095 bytes fits and is the last part; SQL_NO_TOTAL means
            // the driver does not know the rest, so reading goes on.
            const bool more = rc == SQL_SUCCESS_WITH_INFO &&
                              (indicator == SQL_NO_TOTAL || indicator > read_chunk - terminator);
            const SQLLEN got = more ? read_chunk - terminator : indicator;
            out.append(chunk, static_cast<std::size_t>(got));
            if (!more) return true;
        }
    }

    SQLHSTMT stmt_ = SQL_NULL_HSTMT;
    std::vector<std::string> names_;
    // One entry for each parameter. The driver holds addresses into indicators_ and reals_ from
    // bind() on, so neither may be resized between binding and running.
    std::vector<SQLLEN> indicators_;
    std::vector<double> reals_;
    std::vector<Column_Info> columns_;
    Column_List shared_columns_;  // columns_ as handed to results; made again after a run
    std::string bytes_;           // the value being read, kept for its buffer
    long long affected_ = 0;
};

// Owns the environment and the connection handle. Statements made by prepare() use dbc_ and must
// be destroyed before the connection, since disconnecting releases their handles as well. The
// connection is in autocommit mode except between begin() and commit() or rollback().
class Odbc_Connection final : public Backend_Connection {
public:
    explicit Odbc_Connection(const Db_Connect_Data& data) {
        std::string text = db_text::odbc_connection_string(data);
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_);
        if (!env_) throw Db_Error(Db_Error_Kind::open_failed, "ODBC: out of memory");
        // The version must be declared before a connection handle is allocated; the driver manager
        // refuses the allocation otherwise.
        SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_);
        SQLCHAR out[1024];
        SQLSMALLINT out_length = 0;
        const SQLRETURN rc =
            SQLDriverConnect(dbc_, nullptr, reinterpret_cast<SQLCHAR*>(text.data()),
                             static_cast<SQLSMALLINT>(text.size()), out, sizeof out, &out_length,
                             SQL_DRIVER_NOPROMPT);
        // Stands before the test of rc so that the failing path passes it too; `text` is of no use
        // after this.
        std::fill(text.begin(), text.end(), '\0');
        if (!ok(rc)) {
            // The diagnostics are read before free_handles() destroys the handle that holds them,
            // and the handles are freed here because a throwing constructor runs no destructor.
            Db_Error error =
                odbc_error(Db_Error_Kind::open_failed, SQL_HANDLE_DBC, dbc_,
                           "Can not connect to the ODBC data source " + data.driver + ": ");
            free_handles();
            throw error;
        }
        // From here on free_handles() has to disconnect first, as a connected handle can not be
        // freed.
        connected_ = true;
        // Read uncommitted where the driver has it; a driver without it keeps its default.
        SQLSetConnectAttr(
            dbc_, SQL_ATTR_TXN_ISOLATION,
            reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(SQL_TXN_READ_UNCOMMITTED)), 0);
        // Zeroed, so that a failing SQLGetInfo leaves an empty name, which does not match below.
        SQLCHAR dbms[256] = {};
        SQLSMALLINT dbms_length = 0;
        SQLGetInfo(dbc_, SQL_DBMS_NAME, dbms, sizeof dbms, &dbms_length);
        // SQL Server reads double-quoted texts as values, as the system's SQL writes them.
        if (std::string(reinterpret_cast<const char*>(dbms)).find("SQL Server") !=
            std::string::npos) {
            try {
                read_all_rows(*this, "SET QUOTED_IDENTIFIER OFF", {});
            } catch (...) {
                // The destructor will not run for this throw either, although the connection is
                // already open.
                free_handles();
                throw;
            }
        }
    }
    ~Odbc_Connection() override { free_handles(); }

    std::unique_ptr<Backend_Statement> prepare(const std::string& sql) override {
        return std::make_unique<Odbc_Statement>(dbc_, sql);
    }

    // ODBC has no call to begin a transaction: with autocommit off, the next statement starts one.
    // The flag is set last, so it stays false when the switch fails.
    void begin() override {
        set_autocommit(false);
        in_transaction_ = true;
    }
    void commit() override { end(SQL_COMMIT, "commit"); }
    void rollback() override { end(SQL_ROLLBACK, "rollback"); }
    bool in_transaction() override { return in_transaction_; }
    bool one_result_at_a_time() const override { return true; }
    bool describes_at_preparation() const override { return true; }

    // Gives "schema.table", or the bare table name where the schema is empty; table_columns()
    // takes the same form.
    std::vector<std::string> tables() override {
        Odbc_Statement st(dbc_, "");
        SQLCHAR types[] = "TABLE,VIEW";
        // The null catalogue, schema and table arguments put no limit on the search; only the type
        // list does.
        st.check(SQLTables(st.handle(), nullptr, 0, nullptr, 0, nullptr, 0, types, SQL_NTS));
        st.described();
        std::vector<std::string> out;
        for (const auto& row : fetch_all_rows(st)) {
            // The column order is fixed by ODBC: 1 is the schema and 2 the table name, so "dbo"
            // and "orders" give "dbo.orders".
            const std::string schema = row[1].as_text();
            out.push_back(schema.empty() ? row[2].as_text() : schema + "." + row[2].as_text());
        }
        return out;
    }

    std::vector<Table_Column> table_columns(const std::string& table) override {
        std::string schema;
        std::string name = table;
        if (const auto dot = table.rfind('.'); dot != std::string::npos) {
            schema = table.substr(0, dot);
            name = table.substr(dot + 1);
        }
        Odbc_Statement st(dbc_, "");
        // A null schema means any schema, whereas an empty text would ask for tables that have
        // none.
        st.check(SQLColumns(st.handle(), nullptr, 0,
                            schema.empty() ? nullptr : reinterpret_cast<SQLCHAR*>(schema.data()),
                            schema.empty() ? 0 : SQL_NTS, reinterpret_cast<SQLCHAR*>(name.data()),
                            SQL_NTS, nullptr, 0));
        st.described();
        std::vector<Table_Column> out;
        for (const auto& row : fetch_all_rows(st)) {
            // Fixed positions of SQLColumns: 3 name, 5 type name, 6 size, 10 nullability. Only the
            // name is used of the parsed type, so "numeric(15)" becomes "NUMERIC"; the size comes
            // from column 6. Unknown nullability counts as nullable.
            const auto t = db_text::parse_declared_type(row[5].as_text());
            out.push_back({row[3].as_text(), t.name, static_cast<int>(row[6].as_integer()),
                           row[10].as_integer() != SQL_NO_NULLS});
        }
        return out;
    }

private:
    // Turning autocommit on commits a transaction that is still open, so end() does it only after
    // SQLEndTran.
    void set_autocommit(bool on) {
        const SQLRETURN rc = SQLSetConnectAttr(dbc_, SQL_ATTR_AUTOCOMMIT,
                                               reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(
                                                   on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF)),
                                               0);
        if (!ok(rc)) throw odbc_error(Db_Error_Kind::transaction_failed, SQL_HANDLE_DBC, dbc_);
    }

    void end(SQLSMALLINT how, const std::string& what) {
        if (!in_transaction_)
            throw Db_Error(Db_Error_Kind::transaction_failed, "ODBC: no transaction to " + what);
        const SQLRETURN rc = SQLEndTran(SQL_HANDLE_DBC, dbc_, how);
        // Taken before set_autocommit(), whose call on the same handle would replace the
        // diagnostics.
        const Diagnostics failure =
            ok(rc) ? Diagnostics{}
                   : diagnostics(SQL_HANDLE_DBC, dbc_, Db_Error_Kind::transaction_failed);
        // Cleared whatever rc says, and before set_autocommit(), which may throw: a second commit
        // or rollback then gets the "no transaction" error.
        in_transaction_ = false;
        set_autocommit(true);
        if (!ok(rc)) throw Db_Error(failure.kind, "ODBC: " + failure.text);
    }

    // The order is fixed by ODBC: disconnect, free the connection, then the environment. The
    // handles are set to null at the end, so another call does nothing.
    void free_handles() noexcept {
        if (dbc_) {
            if (connected_) SQLDisconnect(dbc_);
            SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
        }
        if (env_) SQLFreeHandle(SQL_HANDLE_ENV, env_);
        dbc_ = SQL_NULL_HDBC;
        env_ = SQL_NULL_HENV;
    }

    SQLHENV env_ = SQL_NULL_HENV;
    SQLHDBC dbc_ = SQL_NULL_HDBC;
    bool connected_ = false;
    bool in_transaction_ = false;
};

}  // namespace

std::unique_ptr<Backend_Connection> open_odbc_backend(const Db_Connect_Data& data) {
    return std::make_unique<Odbc_Connection>(data);
}

}  // namespace qzv::plat
