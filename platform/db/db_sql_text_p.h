// Text helpers shared by the backends: named-parameter rewriting, ASCII case rules, declared
// type parsing and ODBC connection-string values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/db/db_types.h"

namespace qzv::plat::db_text {

// SQL text with its ":NAME" parameters replaced by "?" and the names in order of appearance.
struct Positional_Sql {
    std::string sql;
    std::vector<std::string> names;
    // Some code follows a ';' that ends a statement: the text holds more than one statement.
    bool several_statements = false;
};

// Rewrites ":NAME" parameters to "?". Quoted literals ('...' and "..."), comments, "::" and a
// ':' that follows a digit ("10:30:00") are left as they stand. A ';' outside literals and
// comments ends a statement (not in a text that creates or alters a trigger, procedure,
// function or event, whose body holds them); blanks, comments and further ';' after the last
// one are no statement.
Positional_Sql rewrite_named_parameters(std::string_view sql);

bool equal_ignoring_case(std::string_view a, std::string_view b);
std::string upper(std::string_view text);

// Kind and size of a declared column type such as "VARCHAR(40)", "NUMERIC(15,3)", "TEXT".
struct Declared_Type {
    std::string name;  // upper-cased, without the size part
    int size = 0;
    Column_Kind kind = Column_Kind::unknown;
};
Declared_Type parse_declared_type(std::string_view declared);

// A value written for an ODBC connection string. A value holding ';', '{', '}', '=' or blanks at
// its ends goes in braces with '}' doubled, so that nothing inside it can end the value or add an
// option; a plain value stays plain, since some drivers (the SQLite one) read no braces.
std::string odbc_value(std::string_view value);

// The ODBC connection string for the connection data (see Db_Connect_Data).
// Throws Db_Error(open_failed) for an option key that is not a plain word.
std::string odbc_connection_string(const Db_Connect_Data& data);

// First word of a statement, upper-cased ("CREATE").
std::string first_word(std::string_view sql);

// Number text to long double (from_chars); false when the text is not a whole number text.
bool parse_number(std::string_view text, long double& out);

}  // namespace qzv::plat::db_text
