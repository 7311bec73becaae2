// The rewriting steps that turn a query's SQL lines in the system's notation into the SQL one
// database kind runs: the copy of the lines, joined tables, dictionary macros of object-where
// lines, account and company conditions, "&" table names, dictionary, site and report filters,
// the dialect of the database kind, and the text literals of the notation turned into bound
// values. Each step works on the processed lines alone; Install_Query_Preparation makes every
// O_Query run them in their order (the copy of the lines, the field substitution and the bound
// literals are the query's own). Every step looks for its marks outside quoted literals: a typed
// value is never read as a mark.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/field_sql.h"
#include "core/sql_lines.h"
#include "core/text_search.h"

namespace qzv {

class O_DB_Info;
class O_Table_Info;

// A table met while "&" names were resolved: the alias written after it, its dictionary id, the
// upper-cased logical name and whether it stands in a left outer join.
struct T_Table_Met {
    std::string Alias;
    std::string Dict_Id;
    std::string Table_Info_Name;
    T_Logic is_left_join = Logic_False;
};
using T_Tables_Met = std::vector<T_Table_Met>;

// The first line holding "^JOIN_TABLES" loses it and what follows; the join lines of the pairs
// come right after it.
void Expand_Join_Tables(Text_Lines& processed, const O_2Joined_Tables_List& joined);

// The dictionary macros of the object-where lines ("##" id "%%", "^^" table "@@", "$$" expression)
// as conditions right after the WHERE line of the processed lines.
void Add_Dict_Filter_Macros(std::string_view session_id, const Text_Lines& obj_where,
                            Text_Lines& processed);

// Multi-account and multi-company mode only: the account and company conditions of every table
// alias met, put into the WHERE that follows (or before ORDER / GROUP, or at the end).
void Add_Account_Comp_Conditions(std::string_view session_id, Text_Lines& processed);

// What the query answers for a registered table: 0 with its SQL name and the driver and native
// driver of the connection that took it, or the error (-1173 missing table, -1055 no connection).
struct T_Table_Target {
    int result = 0;
    std::string sql_name;
    std::string driver;
    std::string native_driver;
};
using Table_Target_Finder = std::function<T_Table_Target(O_Table_Info& entry)>;

// Replaces every "&NAME" (the name ends at a blank or "." or the end of the line) by
// " " + the table's SQL name + " "; a quote on the line before the "&" leaves the rest of that
// line as it stands. With `extras` an MSSQL connection adds the "(NOLOCK)" hint. The tables met
// enter `tables` (the first entry of a name wins; none are recorded without the list) and
// `native_driver` takes the native driver of the last connection. 0, -1173 (name not registered,
// or the finder's answer) or -1055. The finder gets the entry Get_Table_Info answers for the name.
int Resolve_Table_Names(std::string_view session_id, Text_Lines& processed, bool extras,
                        const Table_Target_Finder& finder, T_Tables_Met* tables,
                        std::string& native_driver);

// Records a table met: the alias is the leading run of name characters of the trimmed text.
void Add_Table_Alias(T_Tables_Met& tables, std::string_view after_name, std::string_view name,
                     T_Logic left_join, std::string_view dict_id);

// The dictionary filters of the tables met (not in left joins), added to every UNION part.
void Add_Tables_Dict_Filters(std::string_view session_id, const T_Tables_Met& tables,
                             Text_Lines& processed);

// The site filter (site parameter on and a site alias given), then the report filter lines,
// each added to every UNION part.
void Add_Site_And_Report_Filters(std::string_view session_id, std::string_view site_alias,
                                 const Text_Lines* report_filter, Text_Lines& processed);

// One line in the dialect of the native driver: on a LIKE line, "***" outside quoted literals
// and in the pattern literal right after LIKE becomes "%" (a literal compared otherwise is a
// value and stays); MSSQL "||" becomes "+"; Oracle and Access renames; Access under BDE the same
// places' "%" becomes "*".
std::string Sql_Line_For_DB(std::string_view driver, std::string_view line, bool is_bde);
void Rewrite_Lines_For_DB(std::string_view driver, Text_Lines& processed, bool is_bde);

// Every double-quoted literal of the notation ("" inside standing for one quote) leaves the SQL
// text: in a statement it becomes a bound value of `params` (":P<n>"); in a definition (CREATE,
// ALTER, DROP), where nothing can be bound, a single-quoted literal escaped for the driver.
// Single-quoted and back-quoted texts are left as they stand. So no database ever reads a value
// as a column name (SQLite would, when a column has that name), and the processed lines, which
// the error log shows, carry no value.
void Bind_Text_Literals(std::string_view driver, Text_Lines& processed, T_Sql_Params& params);

// The text as a single-quoted literal for the driver: "'" doubled; every connection reads "\"
// as itself.
std::string Sql_Quoted_Literal(std::string_view driver, std::string_view text);

// What a query of the session run now would resolve the table of the name to, on the session's
// connection: the target as Resolve_Table_Names' finder answers it, and in `db` the connection
// (nil on an error). A statement prepared before serves again while both are the same.
T_Table_Target Resolve_Session_Table(std::string_view session_id, std::string_view name,
                                     O_DB_Info*& db);

// Installs the preparation above as the one every O_Query runs (Set_Query_Preparer): copy,
// joined tables, field substitution, object-where macros, account and company conditions, table
// names with their connection, dictionary filters, extra conditions, site and report filters,
// dialect and bound literals. The runners call it before every run; the program's start should
// call it once for the queries that callers run directly.
void Install_Query_Preparation();

}  // namespace qzv
