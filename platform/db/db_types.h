// Plain value types of the database engine: connection data, typed values, column descriptions
// and the engine's error. Only standard types, so that system code can include it.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qzv::plat {

// Structured connection data; values are never joined into one connection text by the caller.
struct Db_Connect_Data {
    std::string driver;    // "SQLITE", "MYSQL", "MSSQL", "ORACLE", "INTRBASE" or a data source name
    std::string server;    // host, host:port (MariaDB) or ODBC server; unused by SQLite
    std::string database;  // SQLite file, MariaDB schema, ODBC database
    std::string user;
    std::string password;
    int port = 0;        // 0: the backend's default (or the port in `server`)
    std::string socket;  // MariaDB local socket; empty for TCP
    // Extra options: SQLite "busy_timeout" (ms); MariaDB "connect_timeout" (s);
    // ODBC any connection attribute such as "DRIVER" or "DSN" (keys are letters, digits, '_', ' ').
    std::vector<std::pair<std::string, std::string>> options;
};

enum class Db_Backend_Kind { sqlite, mariadb, odbc, unsupported };

// The backend a driver name selects (ASCII case ignored): "SQLITE", "MYSQL", the file formats
// and "MSACCESS" unsupported, any other non-blank name ODBC; a blank name is unsupported.
Db_Backend_Kind backend_for_driver(std::string_view driver);

enum class Db_Error_Kind {
    unsupported_driver,  // the driver has no backend here (file formats, MSACCESS, blank)
    open_failed,         // the server or file refused the connection
    not_open,            // the connection is closed
    statement_failed,    // the backend refused a statement
    parameter_missing,   // a ":NAME" of the statement has no value
    transaction_failed,  // begin, commit or rollback refused
    forward_only,        // a forward-only result was asked for a row it no longer keeps
    // Failures that callers answer each their own way, whatever the step that met them:
    duplicate_key,     // a write refused by a unique or primary key
    transaction_lost,  // the server ended the transaction (deadlock, lock wait timeout)
    server_gone,       // the server cannot be reached (refused, gone away, connection lost)
    database_locked,   // another connection holds the database past the wait (SQLite busy)
};

// The engine's only exception; what() holds the backend's message, never a password.
class Db_Error : public std::runtime_error {
public:
    Db_Error(Db_Error_Kind kind, const std::string& message)
        : std::runtime_error(message), kind_(kind) {}
    Db_Error_Kind kind() const { return kind_; }

private:
    Db_Error_Kind kind_;
};

// Binary data, kept apart from text so that a blob is bound and read as bytes.
struct Db_Blob {
    std::string bytes;
    bool operator==(const Db_Blob&) const = default;
};

// One typed value: a parameter value or a column value of a row.
class Db_Value {
public:
    using Data = std::variant<std::monostate, std::string, long long, long double, Db_Blob>;

    Db_Value() = default;
    Db_Value(std::nullptr_t) {}
    Db_Value(std::string text) : data_(std::move(text)) {}
    Db_Value(std::string_view text) : data_(std::string(text)) {}
    Db_Value(const char* text) : data_(std::string(text)) {}
    Db_Value(int number) : data_(static_cast<long long>(number)) {}
    Db_Value(long number) : data_(static_cast<long long>(number)) {}
    Db_Value(long long number) : data_(number) {}
    Db_Value(double number) : data_(static_cast<long double>(number)) {}
    Db_Value(long double number) : data_(number) {}
    Db_Value(Db_Blob blob) : data_(std::move(blob)) {}

    const Data& data() const { return data_; }

    // Setters used when a row is read into cells that are used again: a text cell keeps its
    // buffer, so reading the same column of the next row allocates nothing.
    void set_null() { data_ = std::monostate{}; }
    void set_integer(long long number) { data_ = number; }
    void set_number(long double number) { data_ = number; }
    void set_text(std::string_view text) {
        if (auto* s = std::get_if<std::string>(&data_))
            s->assign(text.data(), text.size());
        else
            data_.emplace<std::string>(text);
    }
    void set_text(std::string&& text) { data_ = std::move(text); }
    void set_blob(std::string_view bytes) {
        if (auto* b = std::get_if<Db_Blob>(&data_))
            b->bytes.assign(bytes.data(), bytes.size());
        else
            data_.emplace<Db_Blob>(Db_Blob{std::string(bytes)});
    }
    // Drops a text or blob buffer larger than `limit` bytes (a kept cell must not hold on to a
    // large value of an earlier row).
    void release_large(std::size_t limit) {
        const auto* s = std::get_if<std::string>(&data_);
        const auto* b = std::get_if<Db_Blob>(&data_);
        if ((s && s->capacity() > limit) || (b && b->bytes.capacity() > limit))
            data_ = std::monostate{};
    }
    bool is_null() const { return std::holds_alternative<std::monostate>(data_); }
    bool is_text() const { return std::holds_alternative<std::string>(data_); }
    bool is_integer() const { return std::holds_alternative<long long>(data_); }
    bool is_number() const { return std::holds_alternative<long double>(data_); }
    bool is_blob() const { return std::holds_alternative<Db_Blob>(data_); }

    // Text of the value: numbers in the shortest exact form ("2.5"), blobs as their bytes,
    // null as "".
    std::string as_text() const;
    // Number of the value; text is read as a number ("" and non-numbers give 0).
    long double as_number() const;
    // Integer part of as_number() (an integer value exactly).
    long long as_integer() const;

    bool operator==(const Db_Value&) const = default;

private:
    Data data_;
};

// A named parameter value; the name is written without ':' and compared ignoring ASCII case.
struct Db_Param {
    std::string name;
    Db_Value value;
};
using Db_Params = std::vector<Db_Param>;

enum class Column_Kind {
    unknown,
    text,
    memo,
    number,
    integer,
    date,
    datetime,
    time,
    blob,
    boolean,
    guid
};

// A result column as the backend describes it.
struct Column_Info {
    std::string name;
    Column_Kind kind = Column_Kind::unknown;
    int size = 0;                 // declared size in characters (text) or bytes; 0 when none
    bool required = false;        // declared NOT NULL
    std::string declared_type;    // the declared type text where the backend keeps one (SQLite)
    bool auto_increment = false;  // numbered by the database (AUTOINCREMENT, IDENTITY)
};

// A column of a table's definition.
struct Table_Column {
    std::string name;
    std::string type;  // the type name without its size, upper-cased ("VARCHAR")
    int size = 0;      // declared length or precision; 0 when none
    bool nullable = true;
};

}  // namespace qzv::plat
