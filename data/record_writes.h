// Generic record writes on a table named by its logical name: inserts (with a new S_SERIAL and,
// for the standard inserts, the audit columns), updates by key fields and a where text (adding
// LAST_DATE, LAST_USER and SENT), deletes, saves (read, then insert or update), one-field updates
// by an operator and updates or deletes by a list of key values. Every statement is built as SQL
// lines with bound values and run through the SQL line runners.
//
// Every insert, update and delete answers the session's error number before it builds any SQL, so
// the first failure of a save stops its later writes until the session transaction ends. An
// update or delete by key that the caller expects to find its row answers -1176 when no row
// changed (another user deleted it).
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/field_records.h"
#include "core/field_sql.h"
#include "core/text_search.h"

namespace qzv {

class O_Table_Info;

// ---- SQL text of the writes (for the session's native driver)
T_Sql_Text Insert_Sql(std::string_view session_id, std::string_view table, O_Flds& record);
// n > 0 limits the rows: "Update top(n)" on MSSQL, ROWNUM on Oracle, LIMIT on MySQL.
T_Sql_Text Update_Sql(std::string_view session_id, std::string_view table, const O_Flds* keys,
                      int n, O_Flds& set_flds, std::string_view where);
T_Sql_Text Delete_Sql(std::string_view table, const O_Flds* keys, std::string_view where);
T_Sql_Text Update_Fld_Op_Sql(T_Update_State op, std::string_view table, const O_Fld& fld,
                             std::string_view where, const O_Flds* keys);

// ---- Inserts
int Insert_Flds(std::string_view session_id, std::string_view table, O_Flds& record);
int Insert_Flds_With_Params(std::string_view session_id, std::string_view table, O_Flds& record,
                            const T_Sql_Params* params);
int Insert_Rec(std::string_view session_id, std::string_view table, O_Flds& record,
               const T_Sql_Params* params = nullptr);
int Insert_Rec_By_Info(std::string_view session_id, const O_Table_Info* info, O_Flds& record);
int Insert_Registered_Rec(std::string_view session_id, std::string_view table, O_Flds& record);
int Insert_Std_Rec(std::string_view session_id, std::string_view module_id, std::string_view table,
                   O_Flds& record);
int Insert_Std_Rec_2(std::string_view session_id, std::string_view module_id,
                     std::string_view table, O_Flds& record);
int Insert_Std_Rec_By_Info(std::string_view session_id, std::string_view module_id,
                           const O_Table_Info* info, O_Flds& record);

// ---- Updates
int Update_Recs(std::string_view session_id, std::string_view table, const O_Flds* keys, int n,
                const T_Sql_Params* params, O_Flds& set_flds, std::string_view where);
int Update_Recs_No_Params(std::string_view session_id, std::string_view table, const O_Flds* keys,
                          int n, O_Flds& set_flds, std::string_view where);
int Update_Recs_Audit(std::string_view session_id, std::string_view table, const O_Flds* keys,
                      int n, const T_Sql_Params* params, O_Flds& set_flds, std::string_view where);
// By key fields: -1176 when no row changed.
int Update_Rec(std::string_view session_id, std::string_view table, const O_Flds& keys,
               O_Flds& set_flds);
int Update_Rec_By_Info(std::string_view session_id, const O_Table_Info* info, const O_Flds& keys,
                       O_Flds& set_flds);
int Update_Rec_Where(std::string_view session_id, std::string_view table, O_Flds& set_flds,
                     std::string_view where);
int Update_Rec_Where_By_Info(std::string_view session_id, const O_Table_Info* info,
                             O_Flds& set_flds, std::string_view where);
int Update_Rec_Where_Limit(std::string_view session_id, std::string_view table, O_Flds& set_flds,
                           int n, std::string_view where);
int Update_Rec_Keys_Where(std::string_view session_id, std::string_view table, const O_Flds& keys,
                          std::string_view where, O_Flds& set_flds);
// By serial: -1176 when no row changed.
int Update_Rec_By_Serial(std::string_view session_id, std::string_view table, O_Flds& set_flds,
                         std::string_view serial);
int Update_One_Rec_By_Serial(std::string_view session_id, std::string_view table, O_Flds& set_flds,
                             std::string_view serial);
int Update_One_Rec_By_Serial_Info(std::string_view session_id, const O_Table_Info* info,
                                  O_Flds& set_flds, std::string_view serial);

// ---- Deletes
// Neither key fields nor a where text would delete every row: that needs `all_rows`, else the
// call is refused with -1225.
int Delete_Recs(std::string_view session_id, std::string_view table, const O_Flds* keys,
                std::string_view where, bool all_rows = false);
int Delete_Recs_By_Info(std::string_view session_id, const O_Table_Info* info, const O_Flds* keys,
                        std::string_view where);
int Delete_Rec(std::string_view session_id, std::string_view table, const O_Flds* keys,
               std::string_view where);
int Delete_Rec_By_Info(std::string_view session_id, const O_Table_Info* info, const O_Flds* keys,
                       std::string_view where);
int Delete_Rec_Where(std::string_view session_id, std::string_view table, std::string_view where);
int Delete_Rec_Where_Info(std::string_view session_id, const O_Table_Info* info,
                          std::string_view where);
int Delete_All_Recs(std::string_view session_id, std::string_view table);
// 0 and nothing deleted for an empty serial; -1176 when no row had the serial.
int Delete_Rec_By_Serial_Info(std::string_view session_id, const O_Table_Info* info,
                              std::string_view serial);
int Delete_Rec_Keys_List(std::string_view session_id, std::string_view table,
                         const Text_Lines* conditions);
int Delete_Rec_Keys_List_By_Info(std::string_view session_id, const O_Table_Info* info,
                                 const Text_Lines* conditions);
// Trims the list in place (blank values removed) first.
int Delete_Recs_In_List(std::string_view session_id, std::string_view table,
                        std::string_view key_name, std::string_view where, Text_Lines* values);

// ---- Saves: read the row of the keys; when the read found none (-1225) insert the keys and the
// set fields, when it found one update it; any other failure of the read is answered as it is.
int Save_Rec(std::string_view session_id, std::string_view table, std::string_view where,
             O_Flds& set_flds, const O_Flds& keys);
int Save_Std_Rec(std::string_view session_id, std::string_view module_id, std::string_view table,
                 O_Flds& set_flds, const O_Flds& keys);
int Save_Std_Rec_By_Info(std::string_view session_id, std::string_view module_id,
                         const O_Table_Info* info, O_Flds& set_flds, const O_Flds& keys);
int Save_Rec_By_Info(std::string_view session_id, std::string_view module_id,
                     const O_Table_Info* info, O_Flds& set_flds, const O_Flds& keys);
// The write of Save_Std_Rec without its read, for a caller that read the rows of many saves at
// once: `exists` updates the rows of the keys (-1176 when none changed), else inserts.
int Write_Std_Rec(std::string_view session_id, std::string_view module_id, std::string_view table,
                  O_Flds& set_flds, const O_Flds& keys, bool exists);

// ---- One field by an operator
int Update_Fld_Op(std::string_view session_id, T_Update_State op, std::string_view table,
                  const O_Fld& fld, std::string_view where, const O_Flds* keys);
int Update_Table_Fld_Op(std::string_view session_id, T_Update_State op, std::string_view table,
                        const O_Fld& fld, const O_Flds* keys);
int Update_Table_Fld_Op_By_Info(std::string_view session_id, T_Update_State op,
                                const O_Table_Info* info, const O_Fld& fld, const O_Flds* keys);
int Update_Num_Fld_Op(std::string_view session_id, T_Update_State op, std::string_view table,
                      long double number, std::string_view fld_name, std::string_view key_values,
                      std::string_view key_names);
int Update_Num_Fld_Op_By_Info(std::string_view session_id, T_Update_State op,
                              const O_Table_Info* info, long double number,
                              std::string_view fld_name, std::string_view key_values,
                              std::string_view key_names);
int Set_Fld_Text(std::string_view session_id, std::string_view table, std::string_view key_names,
                 std::string_view text, std::string_view fld_name, std::string_view key_values);
int Set_Fld_Text_By_Info(std::string_view session_id, const O_Table_Info* info,
                         std::string_view key_names, std::string_view text,
                         std::string_view fld_name, std::string_view key_values);

// ---- Lists of key values
int Update_Flds_Or_List(std::string_view session_id, std::string_view table,
                        std::string_view key_name, std::string_view where, O_Flds& set_flds,
                        const Text_Lines* values);
int Set_Fld_Text_Or_List(std::string_view session_id, std::string_view table,
                         std::string_view key_name, std::string_view where, std::string_view text,
                         std::string_view fld_name, const Text_Lines* values);

// The posted flag of a dictionary value in S_VALUES_TBL (replication on and the table there):
// 0 with `posted` set, the read's code when there is no row, -1 otherwise.
int Get_Dict_Value_Posted(std::string_view session_id, std::string_view dict_id,
                          std::string_view dict_value, T_Logic& posted);

// ---- Rows updated through one kept statement
// The audit columns of an update (LAST_DATE now, LAST_USER of the session, SENT '0') added to the
// set fields, as Update_Rec adds them.
void Add_Update_Audit_Flds(std::string_view session_id, O_Flds& set_flds);

}  // namespace qzv
