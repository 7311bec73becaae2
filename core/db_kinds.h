// Database kinds: a driver name normalised to its kind, the file formats, the column type and
// column definition of each data type per kind, the CREATE TABLE column lines, the CREATE INDEX
// of an index line, the one-digit code of a database type, and the routines that fill, copy and
// merge connection data.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/field_records.h"
#include "core/text_search.h"

namespace qzv {

// The upper-cased driver name; "ORA" becomes "ORACLE".
std::string Driver_Kind_Name(std::string_view driver);
// '0' for exactly "DBASE", "PARADOX", "CLIPPER", "FOXBASE" or "BTRIEVE"; else '1'.
T_Logic Is_Sql_Driver(std::string_view driver);
// '1' for the file formats and "MSACCESS", "ORACLE"/"ORA", "MSSQL", "INTRBASE" (aliases built
// from a server and a database name); '0' for other SQL drivers (ODBC data sources).
T_Logic Is_Native_Alias_Driver(std::string_view driver);
// The column type of a data type on a kind; an unknown kind takes the last column of the table.
std::string Column_Type_Name(T_Data_Type type, std::string_view driver);
// The type with its size for texts, "(10)" for dates, "(1)" for logic, and " NULL" after those
// four on "MSSQL".
std::string Column_Definition(T_Data_Type type, std::string_view driver, std::string_view size);
// The type "A" of a column-definition line ("ICODE;A;2500"): a text of ASCII characters only,
// compared byte for byte as every text is. MariaDB keeps it in one byte a character, so that a
// long one still fits an index key (3072 bytes with InnoDB's DYNAMIC rows); on the other kinds
// it is a text column of its size.
bool Is_Ascii_Column_Type(std::string_view type);
// The column definitions of a CREATE TABLE from lines "NAME;TYPE;SIZE;DEFAULT;...", separated by
// lines ","; names in back quotes and default clauses follow the current session's native driver.
// On SQLITE the columns stored as texts take the RTRIM collation (trailing blanks do not count);
// on MYSQL an ASCII text takes the ascii character set with its binary collation.
Text_Lines Get_Create_Table_Columns(const Text_Lines& lines, std::string_view driver);
// An index of a table in its short form: the column names separated by ";", a unique index
// written "UNIQUE " before them ("DICT_ID;DICT_VAL", "UNIQUE COMP_ID;DOC_ID").
struct T_Index_Line {
    bool Unique = false;
    Text_Lines Columns;  // trimmed and upper-cased, blank names left out
};
T_Index_Line Parse_Index_Line(std::string_view line);
// The index's name in the database: the table's name and the columns joined by "_"; a name
// longer than 64 characters (MariaDB's limit) keeps its first 55 and ends in "_" and 8 digits of
// the MD5 of the whole name, so that it stays the same at every start.
std::string Index_Name(std::string_view table, std::string_view line);
// Whether the kind takes "CREATE INDEX IF NOT EXISTS" (SQLITE, MYSQL).
bool Creates_Index_If_Missing(std::string_view driver);
// CREATE [UNIQUE] INDEX of the line on the table, its columns named as the CREATE TABLE names
// them for the kind; with if_missing, "IF NOT EXISTS" on the kinds that take it. Empty for a
// line without columns.
std::string Get_Create_Index_Text(std::string_view table, std::string_view line,
                                  std::string_view driver, bool if_missing);
// The digit of a database type in physical table names; empty for NO_DB_TYPE.
std::string DB_Type_Code(T_DB_TYPE type);

T_Logic DB_Data_Is_Incomplete(const T_DB_Data& data);
void Copy_DB_Data(const T_DB_Data& source, T_DB_Data& target);
// Copies every non-empty text of the source; the target's DB_Type stays.
void Merge_DB_Data(const T_DB_Data& source, T_DB_Data& target);
// The trimmed text before, and after, the first "$$"; the whole trimmed text without one.
std::string Driver_Name_Part(std::string_view text);
std::string Native_Driver_Name_Part(std::string_view text);

// Fill the record from the system-database fields (SYS_DB, SYS_DRVR, SYS_SRVR, SYS_User,
// SYS_PASS) or the data-database fields (DATA_DB, DATA_DRVR, DATA_SRVR, DATA_User, DATA_Pass).
// Only non-empty fields change the record; there are no built-in logins: without a user field
// the user name and password stay as they were.
void Flds_To_Sys_DB_Data(const O_Flds& flds, T_DB_Data& data);
void Flds_To_Data_DB_Data(const O_Flds& flds, T_DB_Data& data);
// SYS_SRVR, SYS_DRVR, SYS_DB (the database name of an SQL driver, else the path), SYS_USER and
// SYS_PASS (the password in its coded form).
std::unique_ptr<O_Flds> Sys_DB_Data_To_Flds(const T_DB_Data& data);

}  // namespace qzv
