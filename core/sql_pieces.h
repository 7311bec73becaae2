// Small builders of text that other units put together: SQL pieces (null defaults, joined
// conditions, the MSSQL lock hint, concatenation per database kind, table aliases, the one
// routine that writes a text as an SQL literal), composed ids, and working folder and report
// file names. Folder texts end with a separator; paths are built with "/".
#pragma once

#include <string>
#include <string_view>

namespace qzv {

// SQL pieces.
// "case when EXPR is null then DEFAULT else EXPR end"; default "0" when blank.
std::string Sql_Null_Default(std::string_view expr, std::string_view default_text);
// b when a is blank, a when b is blank, else "a and b".
std::string And_Condition(std::string_view a, std::string_view b);
// The line with " (NOLOCK) " after the table reference (and its alias) found from pos on.
std::string Add_NoLock_Hint(std::string_view line, std::string_view table, int pos);
// The clause that ends a SELECT taking write locks on the rows it reads until the transaction
// ends: " For Update" on "MYSQL" and "ORACLE" (exactly); empty on the other kinds (SQLite's
// transaction holds the database's write lock from its start already).
std::string Sql_Row_Lock_Clause(std::string_view kind);
// For "MSSQL" (exactly) every "||" becomes "+"; otherwise the SQL unchanged.
std::string Sql_Concat_For_DB(std::string_view kind, std::string_view sql);
// The SQL unchanged: a hook that callers pass their SQL through.
std::string Sql_From_Line(std::string_view session_id, std::string_view sql);
// "TBL_" + table id, then "_" + suffix when the suffix is not blank.
std::string Table_Alias_Name(std::string_view table_id, std::string_view suffix);
// True for "S_PARAM", or "S_PARAM" after a two-character prefix such as "A.", ignoring case.
bool Is_Param_Fld_Name(std::string_view name);
// True for a name that may stand as a column or table name in SQL text: a letter or "_", then
// letters, digits or "_", at most 64 characters (ASCII letters only).
bool Is_Sql_Identifier(std::string_view name);
// The name unchanged; for the kind "MYSQL" (exactly) a non-blank name not already beginning
// with a back quote goes in back quotes.
std::string Quote_Column_Name(std::string_view kind, std::string_view name);
// The one writer of a text as a literal of the system's SQL notation: the text in double quotes
// with every '"' doubled. The query preparation reads it back exactly and binds or escapes it
// for the database kind; nothing else may put a value into SQL text.
std::string Sql_Text_Literal(std::string_view text);
// The escape clause that closes every LIKE the system builds, so that a pattern matches alike
// on every database: SQLite has no escape character of its own, MariaDB reads "\" as one (also
// with NO_BACKSLASH_ESCAPES). The character of code 1, which no typed text holds, leaves "\"
// and every other character standing for itself and "%" and "_" the only wildcards.
inline constexpr std::string_view Sql_Like_Escape = " Escape '\x01'";
// " Like ", the pattern (SQL: a literal or a parameter) and the escape clause.
std::string Sql_Like(std::string_view pattern);
// The LIKE pattern of the texts that begin with the text: its own wildcard and escape characters
// stand for themselves.
std::string Sql_Like_Prefix(std::string_view text);
// " Like <literal>" of the texts that begin with the text (Sql_Like of its prefix pattern).
std::string Sql_Like_Begins(std::string_view text);
// The text with every character inside a quoted literal ('...' or "...", a doubled quote inside
// standing for one) replaced by '\x01', the quotes kept: the places stay, so a mark found in it
// stands outside the literals. An unclosed literal runs to the end.
std::string Sql_Without_Literals(std::string_view text);
// The first place of `mark` at or after `from` outside quoted literals; npos when none. The
// marks of the notation are the program's: a typed value never holds one.
std::size_t Find_Sql_Mark(std::string_view text, std::string_view mark, std::size_t from = 0);

// Composed ids.
std::string Sub_Id(std::string_view id, std::string_view sub, std::string_view flag);
std::string Sub_Dict_Id(std::string_view id, std::string_view sub, std::string_view flag);
std::string Join_Key(std::string_view a, std::string_view b);
std::string Additional_Data_Id(std::string_view id);
std::string Report_Id_Text(std::string_view code, int number);

// Folders and files.
// The trimmed path with "/" appended when it is not empty and ends with neither "/" nor "\".
std::string Add_Back_Slash(std::string_view path);
// The text with "." appended when it is not blank and holds no ".".
std::string Add_Dot(std::string_view text);
std::string Rep_Path(std::string_view folder);
std::string PDF_Path(std::string_view folder);
std::string Temp_Path(std::string_view folder);
std::string RepImg_Path(std::string_view folder);
std::string Report_File_Path(std::string_view folder, std::string_view code, int number);
std::string Report_Image_Path(std::string_view folder, std::string_view code, int number);

}  // namespace qzv
