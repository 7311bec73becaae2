// The parameters table S_PARAM_TBL: values per parameter id, company and owner (a workstation, a
// user or all users), read with the precedence workstation, user, all users; written one value or
// a whole parameter data list at a time; deleted; and the password date, expiry and history that
// the security forms keep there.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/data_table.h"
#include "core/field_sql.h"
#include "core/param_lists.h"
#include "core/text_search.h"
#include "data/param_data.h"

namespace qzv {

constexpr std::string_view Param_Table_Name = "S_PARAM_TBL";
// PARAM_VAL of a row whose value stands in the memo column S_PARAM.
constexpr std::string_view Param_Memo_Marker = "S_PARAM";

// ---- Reading

// The SQL of a read, every value bound: one statement over the rows of the ids (an IN list) and
// of the owners of the branches asked for (workstation, user, all users), each row with the
// USER_ORDER of its branch ("0", "1", "2"; a row of two branches' owner takes the first one's),
// ordered by PARAM, USER_ORDER, COMP when there are two or more branches. `extra_condition` is
// SQL the program wrote. No lines when no branch is asked for.
T_Sql_Text Param_Select_Sql(std::string_view session_id, std::string_view machine,
                            std::string_view user, std::string_view extra_condition, bool all_users,
                            bool user_branch, bool machine_branch, const Text_Lines& ids,
                            int* branches = nullptr);
// One row per id of the rows read by several branches: PARAM_ID, MACHINE_VAL, USER_VAL,
// NO_USER_VAL, and the chosen PARAM_VAL with its PARAM_TYPE ("MACHINE", "USER" or "NO"); an id
// without a chosen value has no row.
void Merge_Param_Branches(const O_Data_Table& rows, bool all_users, bool user_branch,
                          bool machine_branch, O_Data_Table& result);

// -1 for an empty list of ids, else the read's result; see Param_Select_Sql and
// Merge_Param_Branches (one branch: the rows as read, with the memo values in PARAM_VAL).
int Select_Param_Rows(std::string_view session_id, std::string_view machine, std::string_view user,
                      std::string_view extra_condition, bool all_users, bool user_branch,
                      bool machine_branch, O_Data_Table& result, const Text_Lines& ids);
int Select_Param_Values(std::string_view session_id, std::string_view machine,
                        std::string_view user, bool all_users, bool user_branch,
                        bool machine_branch, O_Data_Table& result, const Text_Lines& ids);
// Clears the list (entries and id index), then fills it from the read when it succeeds.
int Load_Param_Rows(std::string_view session_id, std::string_view machine, std::string_view user,
                    bool all_users, bool user_branch, bool machine_branch, O_Param_Data_List& list,
                    const Text_Lines& ids);
// The list's ids for the owner: the workstation branch, and the user branch for an owner that is
// not an empty value or the all-users branch for one that is.
int Load_Param_Data_List(std::string_view session_id, std::string_view owner,
                         O_Param_Data_List& list);
// One entry per row (id and value, found '1'); company and owner stay empty.
void Fill_Param_Data_List(const O_Data_Table& table, O_Param_Data_List& list);
// Every name of the list read for this workstation and the session's user with all three
// branches; the chosen values are put into the list (names without a value keep theirs).
int Load_Param_List(std::string_view session_id, o_param_list& params);

// The value of one id: for an ordinary user only that user's own rows, for an empty user the
// all-users value, for the user "NO" the first all-users row. The read's result.
int Read_Param_Value(std::string_view session_id, std::string_view user, std::string_view id,
                     std::string& value);
int Get_Param_Val(std::string_view session_id, std::string_view user, std::string_view id,
                  std::string& value);
int Get_Param_Str(std::string_view session_id, std::string_view user, std::string_view id,
                  std::string& value);
int Get_User_Param_Text(std::string_view session_id, std::string_view user, std::string_view id,
                        std::string& value);
int Get_Param_Int(std::string_view session_id, std::string_view user, std::string_view id);
T_Logic Get_Param_Logic(std::string_view session_id, std::string_view user, std::string_view id);
int Get_Session_Param_Text(std::string_view session_id, std::string_view id, std::string& value);
int Get_Session_Param_Num(std::string_view session_id, std::string_view id);
bool Get_Session_Param_Bool(std::string_view session_id, std::string_view id);
// The all-users value, also kept in the basic session's parameters under the id.
int Get_Kept_Param_Text(std::string_view session_id, std::string_view id, std::string& value);
T_Logic Get_Kept_Param_Logic(std::string_view session_id, std::string_view id);

// ---- Writing and deleting

// Saves every entry with an id (keys COMP_NO, USER_NO, PARAM_ID) in the list's session; every
// entry is tried, and the first failure is answered (0 when all succeeded).
int Save_Param_Data_List(std::string_view module_id, O_Param_Data_List& list);
int Save_Param_Kind_Value(std::string_view session_id, std::string_view module_id,
                          std::string_view comp, t_data_kind kind, std::string_view value,
                          std::string_view id, std::string_view owner);
int Save_Param_Value(std::string_view session_id, std::string_view module_id, std::string_view comp,
                     std::string_view value, std::string_view id, std::string_view owner);
int Save_Param_Value_2(std::string_view session_id, std::string_view module_id,
                       std::string_view comp, std::string_view value, std::string_view id,
                       std::string_view owner);
// The rows of the id, narrowed by the program's extra condition when it is not blank.
int Delete_Param(std::string_view session_id, std::string_view id,
                 std::string_view extra_condition);
// The rows matching the condition with one of the list's ids; 0 when the index is empty.
int Delete_Param_List_Rows(std::string_view condition, O_Param_Data_List& list);
// The condition of Delete_Param_List: the company (or the session's, "NO" and blank ones) and
// the owner (or the list's user, "NO", blank ones and this workstation).
std::string Param_Delete_Condition(std::optional<std::string_view> comp,
                                   std::optional<std::string_view> owner,
                                   const O_Param_Data_List& list);
int Delete_Param_List(std::optional<std::string_view> comp, std::optional<std::string_view> owner,
                      O_Param_Data_List& list);

// ---- Passwords

int Get_Password_Date(std::string_view session_id, std::string_view user, std::string& date);
int Save_Password_Date(std::string_view session_id, std::string_view user, std::string_view date);
// With n > 0, a new expiry of today plus n days when no date is stored or a equals b.
int Set_Password_Expiry(std::string_view session_id, std::string_view user, std::string_view a,
                        int n, std::string_view b);
// 0, or -1075 when the stored date plus S_PASSWORD_DAYS lies before today; with start '1' and
// no stored date, today is stored.
int Check_Password_Expiry(std::string_view session_id, std::string_view user, T_Logic start,
                          std::string& date);

// The password history keeps salted hashes of the user's previous passwords (S_OLD_PASSWORD1 ..
// S_OLD_PASSWORDn, newest last); no password is ever given back as text.
// The stored hashes, oldest first.
int Get_Old_Passwords(std::string_view session_id, std::string_view user, int n,
                      Text_Lines& hashes);
// Deletes the user's history rows (the rows the user owns, USER_NO).
int Delete_Old_Passwords(std::string_view session_id, std::string_view user);
// Replaces the history by at most n hashes; stops at the first failure and answers it.
int Save_Old_Passwords(std::string_view session_id, std::string_view user, int n,
                       Text_Lines hashes);
// Appends the new password's hash, dropping the oldest when n are kept.
int Add_Old_Password(std::string_view session_id, std::string_view user, int n,
                     std::string_view password);
// True when the password verifies against one of the user's last n stored hashes.
bool Password_Used_Before(std::string_view session_id, std::string_view user, int n,
                          std::string_view password);

}  // namespace qzv
