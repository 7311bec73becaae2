// The MariaDB backend: libmariadb (Connector/C) prepared statements, rows streamed from the server.
#include <errmsg.h>
#include <mysql.h>
#include <mysqld_error.h>

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "platform/db/db_backend_p.h"
#include "platform/db/db_sql_text_p.h"

namespace qzv::plat {

namespace {

// In seconds; used when the connection data has no "connect_timeout" option that starts with a
// number.
constexpr unsigned int default_connect_timeout_s = 10;
// The first size in bytes of a text or blob buffer. A longer value makes read_long_column grow it,
// so a column that may hold gigabytes does not reserve them up front.
constexpr unsigned long first_text_buffer = 256;
// The character set number the server gives for bytes without a character set; bind_result tells a
// BLOB from a TEXT by it, since both come with the same type codes.
constexpr unsigned int binary_charset = 63;

// Fractions of a second are dropped, and only a time keeps its sign: a negative 12:05:09 gives
// "-12:05:09". Numbers are padded with zeros, so that dates written this way sort as texts.
std::string time_text(const MYSQL_TIME& t, Column_Kind kind) {
    char buf[40];
    if (kind == Column_Kind::date)
        std::snprintf(buf, sizeof buf, "%04u-%02u-%02u", t.year, t.month, t.day);
    else if (kind == Column_Kind::time)
        std::snprintf(buf, sizeof buf, "%s%02u:%02u:%02u", t.neg ? "-" : "", t.hour, t.minute,
                      t.second);
    else
        std::snprintf(buf, sizeof buf, "%04u-%02u-%02u %02u:%02u:%02u", t.year, t.month, t.day,
                      t.hour, t.minute, t.second);
    return buf;
}

// The kind of a failure by the server's (or the client library's) error number: a unique key's
// refusal, a transaction the server ended (after a deadlock it has rolled the whole transaction
// back; after a lock wait timeout the statement), a server that cannot be reached, else
// `otherwise`.
Db_Error_Kind failure_kind(unsigned code, Db_Error_Kind otherwise) {
    // `otherwise` counts only for a number not listed here: a begin that fails because the server
    // has gone is reported as server_gone, not as transaction_failed.
    switch (code) {
        case ER_DUP_ENTRY:
        case ER_DUP_ENTRY_WITH_KEY_NAME:
        case ER_DUP_KEY:
            return Db_Error_Kind::duplicate_key;
        case ER_LOCK_DEADLOCK:
        case ER_LOCK_WAIT_TIMEOUT:
            return Db_Error_Kind::transaction_lost;
        case CR_CONNECTION_ERROR:
        case CR_CONN_HOST_ERROR:
        case CR_IPSOCK_ERROR:
        case CR_UNKNOWN_HOST:
        case CR_SERVER_GONE_ERROR:
        case CR_TCP_CONNECTION:
        case CR_SERVER_LOST:
        case CR_SERVER_LOST_EXTENDED:
        case ER_SERVER_SHUTDOWN:
        case ER_CONNECTION_KILLED:
            return Db_Error_Kind::server_gone;
        default:
            return otherwise;
    }
}

// The connection's last error: its kind, then "MariaDB: <text> (<number>)".
[[noreturn]] void fail_on(MYSQL* db, Db_Error_Kind otherwise, const std::string& where = {}) {
    // Call this before anything else runs on the connection, since the next command overwrites the
    // number and the text read here.
    const unsigned code = mysql_errno(db);
    throw Db_Error(failure_kind(code, otherwise), std::string("MariaDB: ") + mysql_error(db) +
                                                      " (" + std::to_string(code) + ")" + where);
}

// Where one result column is read into.
struct Column_Buffer {
    // bind_result hands the client library pointers to the fields below, and each fetch writes
    // through them. A buffer must therefore stay where it is in memory for as long as it is bound.
    Column_Kind kind = Column_Kind::unknown;
    bool as_string = false;  // read as bytes (texts, blobs, decimals)
    bool is_unsigned = false;
    std::vector<char> bytes;
    // The full length of the value in the current row, even when `bytes` was too short to take it;
    // fetch sees a cut value by comparing the two.
    unsigned long length = 0;
    my_bool is_null = 0;
    my_bool error = 0;
    // Of `integer`, `real` and `time` only the one that bind_result chose for the column is
    // filled; with as_string set, none is.
    long long integer = 0;
    double real = 0;
    MYSQL_TIME time{};
};

// One prepared statement, which can run many times. The constructor prepares it, execute binds the
// values, runs it and binds one buffer per result column, and each fetch then reads one row from
// the server into those buffers and converts it to cells. The rows are not stored on the client,
// so the connection stays busy until the result is read to its end or reset is called.
class Mariadb_Statement final : public Backend_Statement {
public:
    Mariadb_Statement(MYSQL* db, const std::string& sql) : db_(db) {
        // Named parameters become positional markers, and names_ keeps their names. A throw before
        // mysql_stmt_init leaves nothing to free.
        auto positional = db_text::rewrite_named_parameters(sql);
        // The server prepares one statement per text.
        if (positional.several_statements)
            throw Db_Error(Db_Error_Kind::statement_failed,
                           "MariaDB: the text holds several statements; each must run alone");
        names_ = std::move(positional.names);
        stmt_ = mysql_stmt_init(db);
        if (!stmt_) throw Db_Error(Db_Error_Kind::statement_failed, "MariaDB: out of memory");
        if (mysql_stmt_prepare(stmt_, positional.sql.data(), positional.sql.size()) != 0) {
            // The number and the text are copied before the close, which frees the handle they are
            // read from. The close must be done here because the destructor does not run when a
            // constructor throws.
            const unsigned code = mysql_stmt_errno(stmt_);
            const std::string message =
                std::string(mysql_stmt_error(stmt_)) + " (" + std::to_string(code) + ")";
            mysql_stmt_close(stmt_);
            throw Db_Error(failure_kind(code, Db_Error_Kind::statement_failed),
                           "MariaDB: " + message);
        }
    }
    ~Mariadb_Statement() override {
        if (meta_) mysql_free_result(meta_);
        mysql_stmt_close(stmt_);
    }

    const std::vector<std::string>& parameter_names() const override { return names_; }

    void execute(const std::vector<const Db_Value*>& values) override {
        // Done again for every run, since the binds point into the values of this call.
        bind_parameters(values);
        if (mysql_stmt_execute(stmt_) != 0) {
            // The table changed since the statement was prepared: the server could not prepare
            // it again, or it ran and gave other columns than the statement was bound to.
            const unsigned code = mysql_stmt_errno(stmt_);
            // The second argument is true where the statement has already run: with
            // CR_NEW_STMT_METADATA the server executed it and only its columns differ, with
            // ER_NEED_REPREPARE nothing ran. A statement that writes must not simply be repeated
            // in the first case.
            if (code == ER_NEED_REPREPARE || code == CR_NEW_STMT_METADATA)
                throw Stale_Statement(std::string("MariaDB: ") + mysql_stmt_error(stmt_),
                                      code == CR_NEW_STMT_METADATA);
            fail(" at execute");
        }
        // For a statement that gives rows the library has no count yet and answers -1.
        affected_ = static_cast<long long>(mysql_stmt_affected_rows(stmt_));
        // The metadata belongs to one run, so that of the run before is freed first. It is null
        // for a statement without rows, and fetch relies on that to answer false at once.
        if (meta_) mysql_free_result(meta_);
        meta_ = mysql_stmt_result_metadata(stmt_);
        // Checked before bind_result, so that no row is read under column definitions the caller
        // does not expect.
        if (meta_ && table_columns_changed())
            throw Stale_Statement("MariaDB: the columns of the statement's tables changed", true);
        if (meta_)
            bind_result();
        else
            columns_.clear();
        // The next call of columns() makes a new list instead of changing the old one, so a holder
        // of the list from an earlier run keeps it as it was.
        shared_columns_.reset();
    }

    long long affected_rows() override { return affected_; }
    Column_List columns() override {
        if (!shared_columns_)
            shared_columns_ = std::make_shared<const std::vector<Column_Info>>(columns_);
        return shared_columns_;
    }

    // Fills exactly `width` cells: columns beyond the width are not converted, and cells beyond
    // the columns become null. A width of 0 only steps to the next row, which is enough to learn
    // whether there is one.
    bool fetch(Db_Value* cells, std::size_t width) override {
        if (!meta_) return false;
        const int rc = mysql_stmt_fetch(stmt_);
        if (rc == MYSQL_NO_DATA) return false;
        // A cut value also gives a code other than 0, but it is no failure: the row is there, and
        // the long column is read again below.
        if (rc == 1) fail(" at fetch");
        const std::size_t count = std::min(width, buffers_.size());
        for (std::size_t i = 0; i < count; ++i) {
            Column_Buffer& b = buffers_[i];
            Db_Value& cell = cells[i];
            // Tested first, because for a null the other fields may still hold the value of an
            // earlier row.
            if (b.is_null) {
                cell.set_null();
            } else if (b.as_string) {
                // With a buffer of 256 bytes and a value of 1000, length is 1000 and the value is
                // fetched again whole; a value of exactly 256 bytes fits.
                if (b.length > b.bytes.size()) read_long_column(i);
                // Taken only after the possible regrowth, which may move the bytes, and cut to the
                // value's length, since the buffer may be longer and hold the rest of an earlier
                // row.
                const std::string_view bytes(b.bytes.data(), b.length);
                // Decimals arrive as text: "12.50" becomes the number 12.5, and one that
                // parse_number refuses is kept as text rather than lost.
                long double v = 0;
                if (b.kind == Column_Kind::blob)
                    cell.set_blob(bytes);
                else if (b.kind == Column_Kind::number && db_text::parse_number(bytes, v))
                    cell.set_number(v);
                else
                    cell.set_text(bytes);
            } else if (b.kind == Column_Kind::integer || b.kind == Column_Kind::boolean) {
                cell.set_integer(b.integer);
            } else if (b.kind == Column_Kind::number) {
                cell.set_number(static_cast<long double>(b.real));
            } else {
                cell.set_text(time_text(b.time, b.kind));
            }
        }
        // The cells may be reused from row to row, so those without a column are cleared too.
        for (std::size_t i = count; i < width; ++i) cells[i].set_null();
        return true;
    }

    // Drops the rows not yet read, which lets the connection run its next command. A failure is
    // not reported.
    void reset() noexcept override { mysql_stmt_free_result(stmt_); }

    // The server prepares one statement only (a text of two is refused at preparation), and of
    // a SELECT only the forms that give rows: "INTO" a variable or a file gives none.
    bool single_read_only_query() override { return mysql_stmt_field_count(stmt_) > 0; }

private:
    // The error's number goes with its text: a few client errors come without a text.
    [[noreturn]] void fail(const char* where) {
        // An error read from the server while rows stream in stands on the connection, not on
        // the statement.
        const unsigned code = mysql_stmt_errno(stmt_);
        // A number of 0 on the statement means that the error must be asked from the connection.
        if (code == 0) fail_on(db_, Db_Error_Kind::statement_failed, where);
        throw Db_Error(failure_kind(code, Db_Error_Kind::statement_failed),
                       std::string("MariaDB: ") + mysql_stmt_error(stmt_) + " (" +
                           std::to_string(code) + ")" + where);
    }

    // Binds values[i] to the i-th marker. The binds point into the caller's values and into
    // lengths_ and reals_ without copying texts or blobs, so all of these must stay unchanged
    // until mysql_stmt_execute has returned.
    void bind_parameters(const std::vector<const Db_Value*>& values) {
        if (values.empty()) return;
        // All three arrays get their full size before the loop takes addresses in them; growing
        // one inside the loop would leave earlier binds pointing at freed memory.
        params_.assign(values.size(), MYSQL_BIND{});
        lengths_.assign(values.size(), 0);
        reals_.assign(values.size(), 0);
        for (std::size_t i = 0; i < values.size(); ++i) {
            MYSQL_BIND& p = params_[i];
            const auto& d = values[i]->data();
            if (const auto* s = std::get_if<std::string>(&d)) {
                p.buffer_type = MYSQL_TYPE_STRING;
                // The bind's buffer is not const because the same structure also serves results;
                // for a parameter the library only reads it.
                p.buffer = const_cast<char*>(s->data());
                lengths_[i] = s->size();
                p.length = &lengths_[i];
            } else if (const auto* n = std::get_if<long long>(&d)) {
                p.buffer_type = MYSQL_TYPE_LONGLONG;
                p.buffer = const_cast<long long*>(n);
            } else if (const auto* v = std::get_if<long double>(&d)) {
                // The client library has no long double type, so the value is sent with the
                // precision of a double, and reals_ keeps that double alive until the run.
                reals_[i] = static_cast<double>(*v);
                p.buffer_type = MYSQL_TYPE_DOUBLE;
                p.buffer = &reals_[i];
            } else if (const auto* b = std::get_if<Db_Blob>(&d)) {
                p.buffer_type = MYSQL_TYPE_BLOB;
                p.buffer = const_cast<char*>(b->bytes.data());
                lengths_[i] = b->bytes.size();
                p.length = &lengths_[i];
            } else {
                // Whatever is neither text, integer, number nor blob is sent as NULL.
                p.buffer_type = MYSQL_TYPE_NULL;
            }
        }
        if (mysql_stmt_bind_param(stmt_, params_.data()) != 0) fail(" at binding parameters");
    }

    // True when a column read from a table has another type, size or name than at the last
    // run: another connection changed the table while the count of columns stayed. The
    // statement keeps the names it was prepared with; the names the server sent for this run
    // stand in the connection's fields, so a column swapped for another of the same type and
    // size is seen by its name.
    bool table_columns_changed() {
        // Must follow the run directly, since the connection's fields are overwritten by the next
        // command that gives columns.
        const unsigned count = mysql_num_fields(meta_);
        const MYSQL_FIELD* fields = mysql_fetch_fields(meta_);
        // When the connection holds another number of columns the names cannot be matched by
        // index, and only types and sizes are compared.
        const MYSQL_FIELD* sent = db_->field_count == count ? db_->fields : nullptr;
        const auto same_name = [&](unsigned i) {
            return sent == nullptr || std::string_view(sent[i].name, sent[i].name_length) ==
                                          std::string_view(fields[i].name, fields[i].name_length);
        };
        bool changed = false;
        // On the first run table_types_ is empty, so nothing counts as changed. Columns without a
        // table of origin, such as expressions, are passed over, because their type may vary
        // between runs without any change to a table. A VARCHAR(20) widened to 30 in utf8mb4 goes
        // from length 80 to 120 and is seen as changed.
        if (table_types_.size() == count)
            for (unsigned i = 0; i < count && !changed; ++i)
                changed = fields[i].org_table_length > 0 &&
                          (table_types_[i] !=
                               std::pair<int, unsigned long>(fields[i].type, fields[i].length) ||
                           !same_name(i));
        // Stored even when a change was found, so the next run is compared with this one.
        table_types_.resize(count);
        for (unsigned i = 0; i < count; ++i) table_types_[i] = {fields[i].type, fields[i].length};
        return changed;
    }

    // Builds three arrays with the same index: columns_ describes a column to callers, buffers_
    // receives its value, and results_ tells the library where that buffer is and which type to
    // convert to.
    void bind_result() {
        const unsigned count = mysql_num_fields(meta_);
        const MYSQL_FIELD* fields = mysql_fetch_fields(meta_);
        columns_.assign(count, Column_Info{});
        // Sized once before the loop, because results_ keeps addresses inside the elements;
        // resizing buffers_ later without binding again would leave those addresses dangling.
        buffers_.assign(count, Column_Buffer{});
        results_.assign(count, MYSQL_BIND{});
        for (unsigned i = 0; i < count; ++i) {
            const MYSQL_FIELD& f = fields[i];
            Column_Info& c = columns_[i];
            Column_Buffer& b = buffers_[i];
            MYSQL_BIND& r = results_[i];
            c.name = f.name;
            c.required = (f.flags & NOT_NULL_FLAG) != 0;
            c.auto_increment = (f.flags & AUTO_INCREMENT_FLAG) != 0;
            c.size = static_cast<int>(f.length);
            const bool binary = f.charsetnr == binary_charset;
            switch (f.type) {
                case MYSQL_TYPE_TINY:
                case MYSQL_TYPE_BIT:
                    // The display width decides: TINYINT(1) is a boolean, TINYINT(4) an integer.
                    c.kind = f.length == 1 ? Column_Kind::boolean : Column_Kind::integer;
                    break;
                case MYSQL_TYPE_SHORT:
                case MYSQL_TYPE_LONG:
                case MYSQL_TYPE_INT24:
                case MYSQL_TYPE_LONGLONG:
                case MYSQL_TYPE_YEAR:
                    c.kind = Column_Kind::integer;
                    break;
                case MYSQL_TYPE_FLOAT:
                case MYSQL_TYPE_DOUBLE:
                    c.kind = Column_Kind::number;
                    break;
                case MYSQL_TYPE_DECIMAL:
                case MYSQL_TYPE_NEWDECIMAL:
                    c.kind = Column_Kind::number;
                    // Read as text so that the digits do not pass through a double, which cannot
                    // hold every decimal; fetch parses them into a long double.
                    b.as_string = true;
                    break;
                case MYSQL_TYPE_DATE:
                case MYSQL_TYPE_NEWDATE:
                    c.kind = Column_Kind::date;
                    break;
                case MYSQL_TYPE_DATETIME:
                case MYSQL_TYPE_TIMESTAMP:
                    c.kind = Column_Kind::datetime;
                    break;
                case MYSQL_TYPE_TIME:
                    c.kind = Column_Kind::time;
                    break;
                case MYSQL_TYPE_TINY_BLOB:
                case MYSQL_TYPE_MEDIUM_BLOB:
                case MYSQL_TYPE_LONG_BLOB:
                case MYSQL_TYPE_BLOB:
                case MYSQL_TYPE_JSON:
                    // TEXT and BLOB columns share these type codes, so the character set decides
                    // between memo and blob.
                    c.kind = binary ? Column_Kind::blob : Column_Kind::memo;
                    b.as_string = true;
                    break;
                default:
                    // CHAR, VARCHAR and types not named above are read as bytes; VARBINARY counts
                    // as a blob here.
                    c.kind = binary ? Column_Kind::blob : Column_Kind::text;
                    b.as_string = true;
                    break;
            }
            if ((c.kind == Column_Kind::text || c.kind == Column_Kind::memo) && !binary) {
                // Lengths come in bytes; a character of the connection's set may take several.
                const MARIADB_CHARSET_INFO* cs = mariadb_get_charset_by_nr(f.charsetnr);
                // A VARCHAR(20) in utf8mb4 comes with length 80 and at most 4 bytes per character,
                // which gives a size of 20.
                if (cs && cs->char_maxlen > 1)
                    c.size = static_cast<int>(f.length / cs->char_maxlen);
            }
            b.kind = c.kind;
            b.is_unsigned = (f.flags & UNSIGNED_FLAG) != 0;
            r.is_null = &b.is_null;
            r.error = &b.error;
            r.length = &b.length;
            if (b.as_string) {
                // Between 1 and 256 bytes: a length of 80 gives 80, a length of 65535 gives 256,
                // and a length of 0 gives 1, so that the buffer pointer is never null.
                b.bytes.resize(std::max<unsigned long>(
                    1, std::min<unsigned long>(f.length, first_text_buffer)));
                r.buffer_type = MYSQL_TYPE_STRING;
                r.buffer = b.bytes.data();
                r.buffer_length = b.bytes.size();
            } else if (c.kind == Column_Kind::integer || c.kind == Column_Kind::boolean) {
                r.buffer_type = MYSQL_TYPE_LONGLONG;
                r.buffer = &b.integer;
                r.is_unsigned = b.is_unsigned;
            } else if (c.kind == Column_Kind::number) {
                r.buffer_type = MYSQL_TYPE_DOUBLE;
                r.buffer = &b.real;
            } else {
                // Only dates, times and datetimes get here, and all are read into a MYSQL_TIME.
                // NEWDATE is a type internal to the server, so it is asked for as DATE.
                r.buffer_type = f.type == MYSQL_TYPE_NEWDATE ? MYSQL_TYPE_DATE : f.type;
                r.buffer = &b.time;
            }
        }
        if (mysql_stmt_bind_result(stmt_, results_.data()) != 0) fail(" at binding results");
    }

    // A value longer than its buffer: grow the buffer and read the value again.
    void read_long_column(std::size_t i) {
        // Works on the current row only, so fetch must call it before stepping on. The buffer
        // keeps its new size for the rows after it, and a column of long values is soon read in
        // one go.
        Column_Buffer& b = buffers_[i];
        MYSQL_BIND& r = results_[i];
        b.bytes.resize(b.length);
        // The resize may have moved the bytes, so the bind must be pointed at them again before
        // the library writes.
        r.buffer = b.bytes.data();
        r.buffer_length = b.bytes.size();
        // The offset of 0 reads the value from its start, replacing the part already read.
        if (mysql_stmt_fetch_column(stmt_, &r, static_cast<unsigned>(i), 0) != 0)
            fail(" at reading a long value");
        // The library works with its own copy of the binds. Without this call the next fetch would
        // write to the old buffer, which may have been freed.
        if (mysql_stmt_bind_result(stmt_, results_.data()) != 0) fail(" at binding results again");
    }

    // Borrowed from the connection, which closes it; stmt_ and meta_ are owned here.
    MYSQL* db_;
    MYSQL_STMT* stmt_ = nullptr;
    MYSQL_RES* meta_ = nullptr;
    std::vector<std::string> names_;
    std::vector<MYSQL_BIND> params_;
    // Storage that params_ points into for the length of texts and blobs; reals_ serves the same
    // way for numbers.
    std::vector<unsigned long> lengths_;
    std::vector<double> reals_;
    std::vector<Column_Info> columns_;
    Column_List shared_columns_;  // columns_ as handed to results; made again after a run
    std::vector<Column_Buffer> buffers_;
    std::vector<MYSQL_BIND> results_;
    std::vector<std::pair<int, unsigned long>>
        table_types_;  // type and size of each column at the last run
    long long affected_ = 0;
};

// One session on the server. The constructor connects and sets up the session, and throws unless
// all of it succeeds, so an existing object has an open handle. The statements from prepare share
// that handle; transactions and session settings are sent on it directly, while the catalogue
// queries run as ordinary prepared statements.
class Mariadb_Connection final : public Backend_Connection {
public:
    explicit Mariadb_Connection(const Db_Connect_Data& data) {
        db_ = mysql_init(nullptr);
        if (!db_) throw Db_Error(Db_Error_Kind::open_failed, "MariaDB: out of memory");
        std::string host = data.server;
        unsigned port = data.port > 0 ? static_cast<unsigned>(data.port) : 0;
        // One colon separates host and port: "db:3307" gives host "db" and port 3307. With two or
        // more colons, as in an IPv6 address, the text is left whole.
        if (const auto colon = host.find(':');
            colon != std::string::npos && host.find(':', colon + 1) == std::string::npos) {
            // A port given on its own wins, and the one in the host text is then only cut off.
            // Text that is no number leaves 0, with which the library takes its default port.
            if (port == 0)
                std::from_chars(host.data() + colon + 1, host.data() + host.size(), port);
            host.erase(colon);
        }
        // from_chars leaves the variable alone when it finds no number, so an option of "abc"
        // keeps the 10 seconds, while "30" sets 30.
        unsigned timeout = default_connect_timeout_s;
        for (const auto& [key, value] : data.options)
            if (db_text::equal_ignoring_case(key, "connect_timeout"))
                std::from_chars(value.data(), value.data() + value.size(), timeout);
        // Turns LOAD DATA LOCAL off, so that the server cannot ask this client for a file.
        const unsigned local_infile = 0;
        // Options take effect only when set before mysql_real_connect.
        mysql_optionsv(db_, MYSQL_SET_CHARSET_NAME, "utf8mb4");
        mysql_optionsv(db_, MYSQL_OPT_CONNECT_TIMEOUT, &timeout);
        mysql_optionsv(db_, MYSQL_OPT_LOCAL_INFILE, &local_infile);
        // An empty host, database or socket goes as null, which leaves the choice to the library
        // or selects no database. CLIENT_FOUND_ROWS makes an UPDATE count the rows it matched: 3
        // rows found, of which 1 gets a new value, count as 3.
        if (!mysql_real_connect(
                db_, host.empty() ? nullptr : host.c_str(), data.user.c_str(),
                data.password.c_str(), data.database.empty() ? nullptr : data.database.c_str(),
                port, data.socket.empty() ? nullptr : data.socket.c_str(), CLIENT_FOUND_ROWS)) {
            // Copied before the close, which frees the handle they come from; the destructor will
            // not run after a throw from here.
            const std::string message = mysql_error(db_);
            const unsigned code = mysql_errno(db_);
            mysql_close(db_);
            throw Db_Error(failure_kind(code, Db_Error_Kind::open_failed),
                           "Can not connect to the MariaDB server " +
                               (host.empty() ? data.socket : host) + ": " + message);
        }
        // "||" joins texts in the system's SQL; backslashes are plain characters in literals, so
        // that a literal escaped by doubling its quotes cannot be ended by a backslash.
        run("SET SESSION sql_mode = CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, ''), "
            "'PIPES_AS_CONCAT', 'NO_BACKSLASH_ESCAPES')",
            Db_Error_Kind::open_failed);
        // Holds for the transactions that follow in this session: a query also sees rows that
        // other connections have not committed and may still roll back.
        run("SET SESSION TRANSACTION ISOLATION LEVEL READ UNCOMMITTED", Db_Error_Kind::open_failed);
    }
    ~Mariadb_Connection() override { mysql_close(db_); }

    std::unique_ptr<Backend_Statement> prepare(const std::string& sql) override {
        return std::make_unique<Mariadb_Statement>(db_, sql);
    }

    // START TRANSACTION commits a transaction that is already open, so begin does not nest.
    void begin() override { run("START TRANSACTION", Db_Error_Kind::transaction_failed); }
    void commit() override {
        if (mysql_commit(db_) != 0) fail_on(db_, Db_Error_Kind::transaction_failed);
    }
    void rollback() override {
        if (mysql_rollback(db_) != 0) fail_on(db_, Db_Error_Kind::transaction_failed);
    }
    // Reads the status flags the client library keeps from the server's replies, without sending
    // anything. False also when the library cannot give them.
    bool in_transaction() override {
        unsigned int status = 0;
        if (mariadb_get_infov(db_, MARIADB_CONNECTION_SERVER_STATUS, &status) != 0) return false;
        return (status & SERVER_STATUS_IN_TRANS) != 0;
    }
    // Rows are streamed, and the server takes no other command on the connection until they are
    // all read or dropped.
    bool one_result_at_a_time() const override { return true; }

    // information_schema.TABLES lists views as well. Without a selected database DATABASE() is
    // NULL, and the list is empty.
    std::vector<std::string> tables() override {
        std::vector<std::string> out;
        for (const auto& row : read_all_rows(*this,
                                             "SELECT TABLE_NAME FROM information_schema.TABLES "
                                             "WHERE TABLE_SCHEMA = DATABASE() ORDER BY TABLE_NAME",
                                             {}))
            out.push_back(row[0].as_text());
        return out;
    }

    std::vector<Table_Column> table_columns(const std::string& table) override {
        std::vector<Table_Column> out;
        // The size is the length for texts, else the precision for numbers, else 0: VARCHAR(40)
        // gives 40, INT gives 10 and DATE gives 0. The type name is turned to upper case,
        // "varchar" to "VARCHAR". An unknown table matches no rows and gives an empty list.
        for (const auto& row : read_all_rows(
                 *this,
                 "SELECT COLUMN_NAME, DATA_TYPE, COALESCE(CHARACTER_MAXIMUM_LENGTH, "
                 "NUMERIC_PRECISION, 0), "
                 "IS_NULLABLE FROM information_schema.COLUMNS "
                 "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = :T ORDER BY ORDINAL_POSITION",
                 {Db_Value(table)}))
            out.push_back({row[0].as_text(), db_text::upper(row[1].as_text()),
                           static_cast<int>(row[2].as_integer()), row[3].as_text() == "YES"});
        return out;
    }

private:
    // For statements without rows only: a result would be left unread and block the next command.
    void run(const char* sql, Db_Error_Kind kind) {
        if (mysql_query(db_, sql) != 0) {
            const unsigned code = mysql_errno(db_);
            const std::string message =
                std::string(mysql_error(db_)) + " (" + std::to_string(code) + ")";
            // The constructor passes open_failed, and its throw skips the destructor, so the
            // handle is closed here. With another kind the object lives on and its handle must
            // stay open.
            if (kind == Db_Error_Kind::open_failed) {
                mysql_close(db_);
                db_ = nullptr;
            }
            throw Db_Error(failure_kind(code, kind), "MariaDB: " + message);
        }
    }

    MYSQL* db_ = nullptr;
};

}  // namespace

// Never gives null: a failure to connect or to set up the session leaves as a Db_Error from the
// constructor.
std::unique_ptr<Backend_Connection> open_mariadb_backend(const Db_Connect_Data& data) {
    return std::make_unique<Mariadb_Connection>(data);
}

}  // namespace qzv::plat
