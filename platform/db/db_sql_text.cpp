// Text helpers shared by the backends: named-parameter rewriting, ASCII case rules, declared
// type parsing and ODBC connection-string values.
#include <charconv>

#include "platform/db/db_sql_text_p.h"

namespace qzv::plat::db_text {

namespace {

// Bytes from 0x80 up count as letters, so a UTF-8 name is not cut inside a character. The
// parameter is unsigned because a plain char may be negative there; callers cast for that reason.
bool is_name_start(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}

bool is_name_char(unsigned char c) { return is_name_start(c) || (c >= '0' && c <= '9'); }

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// ASCII only and independent of the locale; the bytes of UTF-8 characters pass unchanged.
char upper_char(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// True when the text creates or changes a trigger, procedure, function or event: the ';' of its
// body end no statement (the server reads the body as a part of the one statement).
bool defines_routine(std::string_view sql) {
    std::size_t i = 0;
    // Looks at no more than the first eight words: "CREATE OR REPLACE FUNCTION f" is recognised at
    // the fourth.
    for (int word = 0; word < 8 && i < sql.size(); ++word) {
        // The kind stands before the first statement's end and any parenthesis.
        while (i < sql.size() && !is_name_char(static_cast<unsigned char>(sql[i]))) {
            // In "CREATE TABLE t (id INT); SELECT 1" the search stops at the parenthesis, so the
            // words of a column list are not taken for a kind.
            if (sql[i] == ';' || sql[i] == '(') return false;
            ++i;
        }
        std::size_t j = i;
        while (j < sql.size() && is_name_char(static_cast<unsigned char>(sql[j]))) ++j;
        const std::string name = upper(sql.substr(i, j - i));
        if (word == 0 && name != "CREATE" && name != "ALTER") return false;
        if (name == "TRIGGER" || name == "PROCEDURE" || name == "PROC" || name == "FUNCTION" ||
            name == "EVENT")
            return true;
        i = j;
    }
    return false;
}

}  // namespace

// One pass from left to right: each branch copies one piece to the output and moves i past it, so
// a ':' or ';' inside a literal or comment is never looked at. "a = :A OR b = :A" gives "a = ? OR
// b = ?" and the names A, A.
Positional_Sql rewrite_named_parameters(std::string_view sql) {
    Positional_Sql out;
    out.sql.reserve(sql.size());
    const std::size_t n = sql.size();
    std::size_t i = 0;
    // A ';' ended a statement: code after it begins another.
    bool ended = false;
    // Called for each piece that is code, but not for blanks, comments or ';'. In "SELECT 1;
    // SELECT 2" the second S finds `ended` set; in "SELECT 1; -- done" nothing does.
    const auto code = [&] { out.several_statements = out.several_statements || ended; };
    while (i < n) {
        const char c = sql[i];
        if (c == '\'' || c == '"' || c == '`') {
            code();
            // A quoted literal or name runs to its closing quote; a doubled quote stays inside.
            std::size_t j = i + 1;
            while (j < n) {
                // In 'it''s' the second quote is followed by a third, so both are skipped and the
                // literal ends at the last one.
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // A literal that is never closed takes the rest of the text.
            const std::size_t end = j < n ? j + 1 : n;
            out.sql.append(sql.substr(i, end - i));
            i = end;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            // The line break is left for the last branch. Without one, find gives npos and min
            // turns that into the end of the text.
            const std::size_t end = std::min(sql.find('\n', i), n);
            out.sql.append(sql.substr(i, end - i));
            i = end;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const std::size_t close = sql.find("*/", i + 2);
            const std::size_t end = close == std::string_view::npos ? n : close + 2;
            out.sql.append(sql.substr(i, end - i));
            i = end;
        } else if (c == ':' && i + 1 < n && sql[i + 1] == ':') {
            // Both colons are taken at once; otherwise the second one in "x::int" would start a
            // parameter named "int".
            code();
            out.sql.append("::");
            i += 2;
        } else if (c == ':' && i + 1 < n && is_name_start(static_cast<unsigned char>(sql[i + 1])) &&
                   !(i > 0 && is_digit(sql[i - 1]))) {
            code();
            std::size_t j = i + 1;
            while (j < n && is_name_char(static_cast<unsigned char>(sql[j]))) ++j;
            // The name is stored without its colon and in the case it was written.
            out.names.emplace_back(sql.substr(i + 1, j - i - 1));
            out.sql.push_back('?');
            i = j;
        } else {
            if (c == ';')
                ended = true;
            else if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
                code();
            out.sql.push_back(c);
            ++i;
        }
    }
    // Asked only when a ';' with code after it was found. The ';' in "CREATE TRIGGER ... BEGIN
    // DELETE FROM t; END" belong to the body, so the text counts as one statement.
    if (out.several_statements && defines_routine(sql)) out.several_statements = false;
    return out;
}

// Only ASCII letters are folded: "Dsn" equals "DSN", while accented letters must match byte for
// byte.
bool equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a == b) return true;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper_char(a[i]) != upper_char(b[i])) return false;
    return true;
}

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = upper_char(c);
    return out;
}

// Takes the name before the first '(' and the first number after it; a further number such as the
// scale, and whatever follows, is ignored. Without a parenthesis the whole text is the name and
// the size stays 0.
Declared_Type parse_declared_type(std::string_view declared) {
    Declared_Type out;
    const std::string up = upper(declared);
    const std::size_t open = up.find('(');
    std::string name = up.substr(0, open);
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
    while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.erase(0, 1);
    out.name = name;
    if (open != std::string::npos) {
        std::size_t p = open + 1;
        while (p < up.size() && up[p] == ' ') ++p;
        // Reads digits up to the first other character: "NUMERIC(15,3)" gives 15. "VARCHAR(MAX)"
        // has no digits there, so from_chars leaves the size at 0.
        std::from_chars(up.data() + p, up.data() + up.size(), out.size);
    }
    // The first match wins, so the order matters: "DATETIME" also contains "DATE" and "TIME" and
    // must be tested before them, and "TEXT(40)" must become text before the memo test sees
    // "TEXT". "BIT" is compared whole, while "INT" also catches "BIGINT" and "SMALLINT".
    if (name.empty())
        out.kind = Column_Kind::unknown;
    else if (contains(name, "DATETIME") || contains(name, "TIMESTAMP"))
        out.kind = Column_Kind::datetime;
    else if (contains(name, "DATE"))
        out.kind = Column_Kind::date;
    else if (contains(name, "TIME"))
        out.kind = Column_Kind::time;
    else if (contains(name, "BOOL") || name == "BIT")
        out.kind = Column_Kind::boolean;
    else if (contains(name, "INT"))
        out.kind = Column_Kind::integer;
    else if (name == "TEXT" && out.size > 0)
        out.kind = Column_Kind::text;  // a sized TEXT is a text of that length, not a memo
    else if (contains(name, "CLOB") || contains(name, "TEXT") || contains(name, "MEMO"))
        out.kind = Column_Kind::memo;
    else if (contains(name, "CHAR") || contains(name, "STRING"))
        out.kind = Column_Kind::text;
    else if (contains(name, "BLOB") || contains(name, "BINARY") || contains(name, "IMAGE"))
        out.kind = Column_Kind::blob;
    else if (contains(name, "REAL") || contains(name, "FLOA") || contains(name, "DOUB") ||
             contains(name, "NUMERIC") || contains(name, "DECIMAL") || contains(name, "MONEY") ||
             contains(name, "CURRENCY") || contains(name, "NUMBER"))
        out.kind = Column_Kind::number;
    return out;
}

std::string odbc_value(std::string_view value) {
    // The empty test comes first because front() and back() need at least one character.
    const bool plain = value.find_first_of(";{}=") == std::string_view::npos &&
                       (value.empty() || (value.front() != ' ' && value.back() != ' '));
    if (plain) return std::string(value);
    std::string out = "{";
    // "a;b}c" becomes "{a;b}}c}": inside braces only '}' has a meaning, and doubled it stands for
    // itself.
    for (char c : value) {
        out.push_back(c);
        if (c == '}') out.push_back('}');
    }
    out.push_back('}');
    return out;
}

// Writes the source first, then the options in their order, then the server, port, database, user
// and password that are set. Driver "MSSQL" with server "db1" and port 1433 gives
// "DRIVER=FreeTDS;SERVER=db1;PORT=1433".
std::string odbc_connection_string(const Db_Connect_Data& data) {
    bool has_source = false;
    for (const auto& [key, value] : data.options) {
        // Keys are written as they are, since braces exist only for values; a ';' or '=' in a key
        // would change the meaning of the string.
        if (key.empty()) throw Db_Error(Db_Error_Kind::open_failed, "ODBC option without a name");
        for (char c : key) {
            const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                               (c >= '0' && c <= '9') || c == '_' || c == ' ';
            if (!plain)
                throw Db_Error(Db_Error_Kind::open_failed,
                               "ODBC option name is not a plain word: " + key);
        }
        // An option that names the source itself switches off the choice made from data.driver
        // below.
        if (equal_ignoring_case(key, "DRIVER") || equal_ignoring_case(key, "DSN"))
            has_source = true;
    }
    std::string out;
    auto add = [&out](std::string_view key, std::string_view value) {
        if (!out.empty()) out.push_back(';');
        out.append(key);
        out.push_back('=');
        out.append(odbc_value(value));
    };
    if (!has_source) {
        // Folded only for the comparison; a data source name is written as it was given.
        const std::string driver = upper(data.driver);
        if (driver == "MSSQL")
            add("DRIVER", "FreeTDS");
        else if (driver == "ORACLE" || driver == "INTRBASE")
            throw Db_Error(Db_Error_Kind::open_failed,
                           "The ODBC connection for " + driver + " needs a DRIVER or DSN option");
        else
            add("DSN", data.driver);
    }
    // Options come before the fields because ODBC takes the first of a repeated keyword: a SERVER
    // option wins over data.server.
    for (const auto& [key, value] : data.options) add(key, value);
    if (!data.server.empty()) add("SERVER", data.server);
    if (data.port > 0) add("PORT", std::to_string(data.port));
    if (!data.database.empty()) add("DATABASE", data.database);
    if (!data.user.empty()) add("UID", data.user);
    if (!data.password.empty()) add("PWD", data.password);
    return out;
}

// Blanks and opening parentheses are skipped, so "(SELECT 1)" gives "SELECT". The result is empty
// when another sign, such as the dash of a comment, comes first.
std::string first_word(std::string_view sql) {
    std::size_t i = 0;
    while (i < sql.size() &&
           (sql[i] == ' ' || sql[i] == '\t' || sql[i] == '\r' || sql[i] == '\n' || sql[i] == '('))
        ++i;
    std::size_t j = i;
    while (j < sql.size() && is_name_char(static_cast<unsigned char>(sql[j]))) ++j;
    return upper(sql.substr(i, j - i));
}

namespace {

// A plain decimal ("-1234.500") of at most 19 digits, read exactly: the digits as an integer
// divided by a power of ten (both exact in long double), which rounds once, as from_chars does.
// False for any other form, which from_chars then reads.
bool parse_plain_decimal(std::string_view text, long double& out) {
    // Indexed by the number of decimals, which can not pass 19 because no more digits than that
    // are accepted.
    static constexpr long double powers[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                             1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                             1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L};
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++i;
    unsigned long long digits = 0;
    int count = 0;
    int decimals = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        // Nineteen nines still fit into 64 bits, but a 20th digit might overflow, so longer texts
        // go to from_chars. Leading zeros count as digits too.
        if (c < '0' || c > '9' || ++count > 19) return false;
        digits = digits * 10 + static_cast<unsigned long long>(c - '0');
        if (point) ++decimals;
    }
    // Refuses "-" and "." and an empty text, which hold no digit.
    if (count == 0) return false;
    // For "-1234.500" digits is 1234500 and decimals is 3, so the value is 1234500 / 1000 =
    // 1234.5, and the sign is put on afterwards.
    const long double value = static_cast<long double>(digits) / powers[decimals];
    out = negative ? -value : value;
    return true;
}

}  // namespace

bool parse_number(std::string_view text, long double& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // from_chars accepts no leading '+', so it is removed here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    if (parse_plain_decimal(text, out)) return true;
    // Reached for exponents such as "1.5e3" and for more than 19 digits.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must have been read: "12abc" stops after 12 and is refused, as is a value
    // outside the range of long double.
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace qzv::plat::db_text
