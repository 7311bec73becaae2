// The SQL line runners: the one place where the generic reads and writes (and other callers)
// make a query run. A runner gives a query the lines in the system's notation, the value fields
// and bound values of their named parameters, optionally a fixed connection, and opens or
// executes it for a session. An executing runner always uses a query of its own.
#pragma once

#include <string>
#include <string_view>

#include "core/field_sql.h"
#include "core/text_search.h"

namespace qzv {

class O_DB_Info;
class O_Flds;
class O_Query;

// The core runner. With `execute`, or without a query, a new query runs the lines and is freed
// before returning; otherwise the caller's query opens them and stays open. `params` are bound
// values (":NAME") of the lines, such as the field SQL builders make. `rows_changed`, when given,
// takes the number of rows an executed statement changed (-1 when it did not run). Answers the
// query's result.
int Run_Sql_Lines(std::string_view session_id, const Text_Lines& lines, const O_Flds* value_flds,
                  O_DB_Info* db_info, O_Query* query, bool execute,
                  const T_Sql_Params* params = nullptr, long long* rows_changed = nullptr);

int Exec_Sql_Lines(std::string_view session_id, const Text_Lines& lines, const O_Flds* value_flds);
int Exec_Sql_Lines_On_DB(std::string_view session_id, const Text_Lines& lines,
                         const O_Flds* value_flds, O_DB_Info* db_info);
int Exec_Sql_Lines_With_Params(std::string_view session_id, const Text_Lines& lines,
                               const O_Flds* value_flds, const T_Sql_Params* params);
int Exec_Sql_Lines_Params(std::string_view session_id, const Text_Lines& lines,
                          const O_Flds* value_flds, O_DB_Info* db_info, const T_Sql_Params* params);
// Executes SQL built with bound values; `rows_changed` as in Run_Sql_Lines.
int Exec_Sql_Text(std::string_view session_id, const T_Sql_Text& sql,
                  long long* rows_changed = nullptr);
// The same for SQL the caller gives up: its lines and values are moved, not copied.
int Exec_Sql_Text(std::string_view session_id, T_Sql_Text&& sql, long long* rows_changed = nullptr);

// Opens the lines in the caller's query, which stays open on its first row.
int Open_Sql_Lines(std::string_view session_id, const Text_Lines& lines, const O_Flds* value_flds,
                   O_Query& query, const T_Sql_Params* params = nullptr);

// Opens the lines and copies the first row's fields into the target (Add_Flds: fields already
// there keep their values); -1225 when there is no row, the target unchanged.
int Get_Sql_Rec(std::string_view session_id, const Text_Lines& lines, const O_Flds* value_flds,
                O_Flds& target, const T_Sql_Params* params = nullptr);
int Get_Sql_Rec_On_DB(std::string_view session_id, const Text_Lines& lines,
                      const O_Flds* value_flds, O_DB_Info* db_info, O_Flds& target,
                      const T_Sql_Params* params = nullptr);

// The first condition, then " And " and the second when the second is not empty (the " And "
// only when the first is not empty either).
void Add_And_Condition(std::string_view first, std::string_view second, std::string& out);

// Reading one value.
// The named field of the first row as a number: 0 when the read fails, gives no row or a null.
long double Get_Sql_Num(std::string_view session_id, const Text_Lines& lines,
                        std::string_view fld_name);
// The same as an integer (counts), its fraction dropped.
int Get_Sql_Int(std::string_view session_id, const Text_Lines& lines, std::string_view field);

}  // namespace qzv
