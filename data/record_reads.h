// Generic record reads on a table named by its logical name: the select builder (the table with
// the alias A, key conditions, the table's dictionary filter, a where text, an ordering,
// descending on request, "Top 1" on MSSQL), and the reads around it: the first, last or only
// matching row into a record image, one field, counts, the values of one column, queries opened
// for the caller and whole results loaded into a data table.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/data_table.h"
#include "core/enumerations.h"
#include "core/field_records.h"
#include "core/field_sql.h"
#include "core/text_search.h"

namespace qzv {

class O_DB_Info;
class O_Query;
class O_Table_Info;
struct T_Table_Target;

// The lines of the select builder (see Select_Table_Sql).
Text_Lines Select_Table_Lines(std::string_view session_id, std::string_view table,
                              std::string_view where, bool top_one, bool descending,
                              std::string_view order, std::string_view fields,
                              const Text_Lines* conditions);

// Opens the select in the caller's query: 0, -1173 (blank name), -1225 (no row) or the query's
// code. `params` are the bound values of the condition lines.
int Select_Table_Sql(std::string_view session_id, std::string_view table, std::string_view where,
                     O_Query& query, bool top_one, bool descending, std::string_view order,
                     std::string_view fields, const Text_Lines* conditions,
                     const T_Sql_Params* params = nullptr);

// ---- Reads of one row into a target (Add_Flds): 0, -1225 when no row matches, -1173 for a
// blank name or missing table info, or the query's code.
int Get_Table_Rec(std::string_view session_id, std::string_view table, std::string_view fields,
                  O_Flds& target, std::string_view where, const O_Flds* keys, bool descending,
                  std::string_view order);
int Get_Rec(std::string_view session_id, std::string_view table, const O_Flds* keys,
            std::string_view fields, std::string_view where, O_Flds& target);
// Whether a row of the keys and the where text is there, the same select as Get_Rec's read
// without taking its values: 0, -1225 when none is, or the codes of Get_Table_Rec. The prepared
// select is kept per session and table and runs again for the next read built the same way.
int Table_Rec_Found(std::string_view session_id, std::string_view table, const O_Flds* keys,
                    std::string_view where);
// The same on the table's resolution the caller found (Resolve_Session_Table), for the read and
// the write of one save.
int Table_Rec_Found_On(std::string_view session_id, std::string_view table, const O_Flds* keys,
                       std::string_view where, const T_Table_Target& target, O_DB_Info* db);
int Get_Rec_By_Info(std::string_view session_id, const O_Table_Info* info, const O_Flds* keys,
                    std::string_view where, O_Flds& target);
int Get_Rec_Where(std::string_view session_id, std::string_view table, const O_Flds* keys,
                  std::string_view where, O_Flds& target);
int Get_Rec_Values(std::string_view session_id, std::string_view table, std::string_view key_names,
                   std::string_view fields, std::string_view where, O_Flds& target,
                   std::string_view key_values);
int Get_Rec_Values_Info(std::string_view session_id, const O_Table_Info* info,
                        std::string_view key_names, std::string_view fields, std::string_view where,
                        O_Flds& target, std::string_view key_values);
int Get_Rec_Values_Info_Where(std::string_view session_id, const O_Table_Info* info,
                              std::string_view key_names, std::string_view where, O_Flds& target,
                              std::string_view key_values);
int Get_Rec_By_Key_Values(std::string_view session_id, std::string_view table,
                          std::string_view key_names, std::string_view where, O_Flds& target,
                          std::string_view key_values);
int Get_Rec_By_Serial_Info(std::string_view session_id, const O_Table_Info* info,
                           std::string_view serial, O_Flds& target);
int Get_Last_Rec(std::string_view session_id, std::string_view table, std::string_view fields,
                 std::string_view where, std::string_view order, O_Flds& target,
                 const O_Flds* keys);
int Get_Last_Rec_Values(std::string_view session_id, std::string_view table,
                        std::string_view fields, std::string_view where, std::string_view order,
                        O_Flds& target, std::string_view key_values, std::string_view key_names);
int Get_Last_Rec_Key_Values(std::string_view session_id, std::string_view table,
                            std::string_view key_names, std::string_view where,
                            std::string_view order, O_Flds& target, std::string_view key_values);
int Get_Last_Rec_Key_Values_Info(std::string_view session_id, const O_Table_Info* info,
                                 std::string_view key_names, std::string_view where,
                                 std::string_view order, O_Flds& target,
                                 std::string_view key_values);
int Get_First_Rec(std::string_view session_id, std::string_view table, std::string_view fields,
                  std::string_view where, std::string_view order, O_Flds& target,
                  const O_Flds* keys);
int Get_First_Rec_Values(std::string_view session_id, std::string_view table,
                         std::string_view fields, std::string_view where, std::string_view order,
                         O_Flds& target, std::string_view key_values, std::string_view key_names);
int Get_First_Rec_Key_Values(std::string_view session_id, std::string_view table,
                             std::string_view key_names, std::string_view where,
                             std::string_view order, O_Flds& target, std::string_view key_values);
// The first row whose last key compares by `op` ("&gt;" ...) with the other keys equal.
int Get_Rec_Key_Op_Info(std::string_view session_id, const O_Table_Info* info, const O_Flds* keys,
                        std::string_view where, std::string_view op, O_Flds& target);

// ---- One field
// An unnamed empty text field, or the named field of the first matching row.
std::unique_ptr<O_Fld> Get_Table_Fld(std::string_view session_id, std::string_view table,
                                     std::string_view key_names, std::string_view where,
                                     std::string_view fld_name, std::string_view key_values);
long double Get_Fld_Num(std::string_view session_id, const O_Table_Info* info,
                        std::string_view key_names, std::string_view fld_name,
                        std::string_view key_values);
void Get_Fld_Date_Info(std::string_view session_id, const O_Table_Info* info,
                       std::string_view key_names, std::string& date, std::string_view fld_name,
                       std::string_view key_values);
void Get_Fld_Text_Info(std::string_view session_id, const O_Table_Info* info,
                       std::string_view key_names, std::string& text, std::string_view fld_name,
                       std::string_view key_values);
void Get_Fld_Text(std::string_view session_id, std::string_view table, std::string_view key_names,
                  std::string& text, std::string_view fld_name, std::string_view key_values);
T_Logic Get_Fld_Logic(std::string_view session_id, std::string_view table,
                      std::string_view key_names, std::string_view fld_name,
                      std::string_view key_values);

// ---- Counts, lists and existence
// The number of matching rows; 0 when the table is missing or the read fails.
int Get_Rec_Count(std::string_view session_id, const O_Table_Info* info, std::string_view where);
// Appends the field of every matching row; 0 when a row was read, -1 otherwise.
int Get_Fld_Values_List(std::string_view session_id, std::string_view table,
                        std::string_view fld_name, Text_Lines& values, std::string_view where);
// 0 when the registered table exists, -1060 when the name is not registered, -1173 when missing.
int Table_Exist(std::string_view session_id, std::string_view table);

// ---- Queries opened for the caller
int Select_Query_By_Info(std::string_view session_id, const O_Table_Info* info,
                         std::string_view fields, O_Query& query, std::string_view order,
                         std::string_view where);
int Open_Table_Query(std::string_view session_id, std::string_view table, std::string_view fields,
                     O_Query& query, std::string_view order, std::string_view where);
// A new query on " Select *" of the table, given back even when opening failed.
std::unique_ptr<O_Query> Open_New_Query(std::string_view session_id, std::string_view table,
                                        std::string_view where, std::string_view order);
std::unique_ptr<O_Query> Open_New_Query_By_Info(std::string_view session_id,
                                                const O_Table_Info* info, std::string_view where,
                                                std::string_view order);
std::unique_ptr<O_Query> Open_Registered_Query(std::string_view session_id, std::string_view table,
                                               std::string_view where, std::string_view order);
// Without a query a temporary one answers only whether rows exist.
int Open_Rec_Query_Lines(std::string_view session_id, std::string_view table,
                         const Text_Lines* conditions, O_Query* query, std::string_view where,
                         T_Logic descending, const Text_Lines* order_names,
                         const T_Sql_Params* params = nullptr);
int Open_Rec_Query_Lines_By_Info(std::string_view session_id, const O_Table_Info* info,
                                 const Text_Lines* conditions, O_Query* query,
                                 std::string_view where, T_Logic descending,
                                 const Text_Lines* order_names);
int Open_Rec_Query(std::string_view session_id, std::string_view table, const O_Flds* keys,
                   O_Query* query, std::string_view where, T_Logic descending,
                   const O_Flds* order_flds);
int Open_Rec_Query_By_Info(std::string_view session_id, const O_Table_Info* info,
                           const O_Flds* keys, O_Query* query, std::string_view where,
                           T_Logic descending, const O_Flds* order_flds);
int Open_Rec_Key_Op_Query_By_Info(std::string_view session_id, const O_Table_Info* info,
                                  const O_Flds* keys, O_Query* query, std::string_view where,
                                  std::string_view op, T_Logic descending,
                                  const O_Flds* order_flds);

// ---- Results into a data table
void Query_To_Data_Table(O_Query& query, O_Data_Table& table);
int Fast_Sql_To_Data_Table(std::string_view session_id, const Text_Lines& lines, O_DB_Info* db_info,
                           O_Data_Table& table, const O_Flds* value_flds);
int Fast_Sql_To_Data_Table_Params(std::string_view session_id, const Text_Lines& lines,
                                  const O_Flds* value_flds, O_Data_Table& table);
int Sql_Lines_To_Data_Table(std::string_view session_id, const Text_Lines& lines,
                            O_Data_Table& table);
int Select_Alias_To_Data_Table(std::string_view session_id, std::string_view alias,
                               std::string_view table, O_Data_Table& data, std::string_view where,
                               std::string_view order, std::string_view fields);
int Select_To_Data_Table(std::string_view session_id, std::string_view table,
                         std::string_view fields, O_Data_Table& data, std::string_view where,
                         std::string_view order);
int Select_All_To_Data_Table(std::string_view session_id, std::string_view table,
                             std::string_view order, O_Data_Table& data, std::string_view where);

// The upper-cased field names, one a line, every line after the first prefixed with ",".
Text_Lines Get_Fld_Names_Lines(const O_Flds& flds);

}  // namespace qzv
