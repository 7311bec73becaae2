// The password rules of the shell: the policy parameters, the checks a new user password must
// pass, the change of a user's and of a data location's stored password (always as a salted
// hash, verified and never given back), the renewal of the password date, the expiry test at
// login and the transaction-log row of a password change.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"

namespace qzv {

// The four system parameters of the policy; 0 when not set.
struct T_Password_Policy {
    int Min_Length = 0;              // S_PASSWORD_LEN: 0 or less, no minimum
    T_Logic Compound = Logic_False;  // S_PASSWORD_COMPOUND: a letter, a digit and another
    int Days = 0;                    // S_PASSWORD_DAYS: 0 or less, no expiry
    int Old_Times = 0;               // S_OLD_PASSWORD_TIMES: earlier passwords refused
};

T_Password_Policy Read_Password_Policy(std::string_view session_id);

// A new user password against the policy: -1074 when it verifies against one of the user's last
// Old_Times earlier passwords, else -1076 or -1077 from the length and the character classes
// (lengths in characters), else 0.
int Check_Policy_Password(std::string_view session_id, std::string_view user,
                          const T_Password_Policy& policy, std::string_view password);

// A new password with its confirmation: 0, or -1084 when they differ, when the new one equals
// the old one or when it is blank.
int Check_New_Password(std::string_view old_password, std::string_view password,
                       std::string_view confirm);

// The typed password against the user's stored hash (S_USER_TBL, OBJ_TYPE "U"): 0, or -1084 when
// it does not verify or the user has no row.
int Verify_User_Password(std::string_view session_id, std::string_view user,
                         std::string_view typed);
// USER_WORD of the user's row becomes the salted hash of the password: the update's answer.
int Save_User_Password(std::string_view session_id, std::string_view user,
                       std::string_view password);
// After a change, with Days above 0: S_PASSWORD_DATE becomes today (the start of the new
// password's validity, so that it lasts Days), written only when it changes. 0 or the write's
// answer.
int Renew_Password_Date(std::string_view session_id, std::string_view user,
                        const T_Password_Policy& policy);
// The expiry test at login: 0 for a user without the expiry flag, else Check_Password_Expiry
// (-1075 for an expired password; a flagged user without a date gets today).
int Test_Password_Expiry(std::string_view session_id, std::string_view user, T_Logic flag);

// The stored PATH_PASS of the location of the path id: 0, or -1225 without its row.
int Read_Loc_Password(std::string_view session_id, std::string_view path_id, std::string& stored);
// The typed text against a stored location password: 0 when it verifies against the hash, or
// when both are blank (a location without a password yet); else -1084.
int Verify_Loc_Password(std::string_view stored, std::string_view typed);
// PATH_PASS of the location's row becomes the salted hash of the password, or empty for a blank
// one (the location then has no password): the update's answer.
int Save_Loc_Password(std::string_view session_id, std::string_view path_id,
                      std::string_view password);

// The transaction-log row of a shell dialog's operation in the module: OP_CATEGORY "0", the
// dialog's caption texts, the operation code with its names, empty DICT_ID and DICT_VAL.
int Log_Shell_Operation(std::string_view session_id, std::string_view module_id,
                        std::string_view a_caption, std::string_view l_caption,
                        std::string_view op_code);
// The row of a password change: operation "06" when changed, else "07".
int Log_Password_Change(std::string_view session_id, std::string_view module_id,
                        std::string_view a_caption, std::string_view l_caption, T_Logic changed);

}  // namespace qzv
