// The password rules: policy parameters, checks of a new password, the stored hashes of users
// and locations, the password date and the log row of a change.
#include "shell/password_policy.h"

#include "core/dates.h"
#include "core/digests.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/params_table.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "dictionary/transaction_log.h"

namespace qzv {

namespace {

// Checks, stores and logs the passwords of users and data locations. Read_Password_Policy supplies
// the limits that Check_Policy_Password and Renew_Password_Date work with, while
// Check_New_Password compares only the texts it is given. Stored words are made by
// Hash_Login_Password and tested by Verify_Login_Password, for users and locations alike, so the
// two must stay in step. The save methods do no checking: a caller runs the checks first, then
// saves, then renews the date.
constexpr std::string_view User_Table = "S_USER_TBL";
constexpr std::string_view Loc_Table = "S_LOC_TBL";

void User_Keys(std::string_view user, O_Flds& keys) {
    // The type keeps the key to a user's row, so that a group with the same id is not matched.
    keys.Add_Text_Fld("OBJ_TYPE", "U");
    keys.Add_Text_Fld("USER_ID", user);
}

void Loc_Keys(std::string_view path_id, O_Flds& keys) { keys.Add_Text_Fld("PATH_ID", path_id); }

}  // namespace

T_Password_Policy Read_Password_Policy(std::string_view session_id) {
    T_Password_Policy policy;
    policy.Min_Length = Get_Param_Int(session_id, "", "S_PASSWORD_LEN");
    policy.Compound = Get_Param_Logic(session_id, "", "S_PASSWORD_COMPOUND");
    policy.Days = Get_Param_Int(session_id, "", "S_PASSWORD_DAYS");
    policy.Old_Times = Get_Param_Int(session_id, "", "S_OLD_PASSWORD_TIMES");
    return policy;
}

int Check_Policy_Password(std::string_view session_id, std::string_view user,
                          const T_Password_Policy& policy, std::string_view password) {
    // Old_Times of 0 or less skips the history. Earlier use is tested before length, so a password
    // that is both too short and used before answers -1074.
    if (policy.Old_Times > 0 && Password_Used_Before(session_id, user, policy.Old_Times, password))
        return -1074;
    return Check_Password_Text(password, policy.Min_Length, policy.Compound);
}

int Check_New_Password(std::string_view old_password, std::string_view password,
                       std::string_view confirm) {
    // The comparisons are exact: "Abc1" counts as different from "abc1", both for the confirmation
    // and against the old password.
    if (password != confirm || password == old_password || Is_Empty_Text(password)) return -1084;
    return 0;
}

int Verify_User_Password(std::string_view session_id, std::string_view user,
                         std::string_view typed) {
    O_Flds keys, row;
    User_Keys(user, keys);
    // A missing row, a failed read and a wrong password share one answer, so the caller cannot
    // tell them apart.
    if (Get_Rec_Where(session_id, User_Table, &keys, "", row) != 0) return -1084;
    return Verify_Login_Password(typed, row.get_text("USER_WORD")) ? 0 : -1084;
}

int Save_User_Password(std::string_view session_id, std::string_view user,
                       std::string_view password) {
    O_Flds keys, set;
    User_Keys(user, keys);
    // Only USER_WORD is written; the password date is a step of its own, in Renew_Password_Date.
    set.Add_Text_Fld("USER_WORD", Hash_Login_Password(password));
    return Update_Rec(session_id, User_Table, keys, set);
}

int Renew_Password_Date(std::string_view session_id, std::string_view user,
                        const T_Password_Policy& policy) {
    if (policy.Days <= 0) return 0;
    std::string date;
    // The answer is not tested: a date that is still empty differs from today and is therefore
    // written.
    Get_Password_Date(session_id, user, date);
    const std::string today = Today_Date_Text();
    // A second change on the same day finds today's date already stored and writes nothing.
    return date == today ? 0 : Save_Password_Date(session_id, user, today);
}

int Test_Password_Expiry(std::string_view session_id, std::string_view user, T_Logic flag) {
    if (flag != Logic_True) return 0;
    std::string date;
    return Check_Password_Expiry(session_id, user, flag, date);
}

int Read_Loc_Password(std::string_view session_id, std::string_view path_id, std::string& stored) {
    // Cleared before the read, so that after a failure the caller does not hold the hash of a
    // location read earlier.
    stored.clear();
    O_Flds keys, row;
    Loc_Keys(path_id, keys);
    const int r = Get_Rec_Where(session_id, Loc_Table, &keys, "", row);
    if (r == 0) stored = row.get_text("PATH_PASS");
    return r;
}

int Verify_Loc_Password(std::string_view stored, std::string_view typed) {
    // A blank stored word is settled here and not passed on as a hash: blank typed text gives 0,
    // any other text -1084.
    if (Is_Empty_Text(stored)) return Is_Empty_Text(typed) ? 0 : -1084;
    return Verify_Login_Password(typed, stored) ? 0 : -1084;
}

int Save_Loc_Password(std::string_view session_id, std::string_view path_id,
                      std::string_view password) {
    O_Flds keys, set;
    Loc_Keys(path_id, keys);
    // A blank password leaves the location without one, as an empty PATH_PASS.
    set.Add_Text_Fld("PATH_PASS",
                     Is_Empty_Text(password) ? std::string() : Hash_Login_Password(password));
    return Update_Rec(session_id, Loc_Table, keys, set);
}

int Log_Shell_Operation(std::string_view session_id, std::string_view module_id,
                        std::string_view a_caption, std::string_view l_caption,
                        std::string_view op_code) {
    O_Flds flds;
    flds.Add_Text_Fld("OP_CATEGORY", "0");
    flds.Add_Text_Fld("FORM_ANAME", a_caption);
    flds.Add_Text_Fld("FORM_LNAME", l_caption);
    Add_Trans_Log_Op_Flds(op_code, flds);
    flds.Add_Text_Fld("DICT_ID", "");
    flds.Add_Text_Fld("DICT_VAL", "");
    return Add_Trans_Log_Rec(session_id, module_id, flds);
}

int Log_Password_Change(std::string_view session_id, std::string_view module_id,
                        std::string_view a_caption, std::string_view l_caption, T_Logic changed) {
    // Any value other than Logic_True is logged as "07", so an attempt that changed nothing can
    // leave a row too.
    return Log_Shell_Operation(session_id, module_id, a_caption, l_caption,
                               changed == Logic_True ? "06" : "07");
}

}  // namespace qzv
