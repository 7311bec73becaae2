// Logging in from the command line.
#include "shell/user_login.h"

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/session_loading.h"
#include "data/users_groups.h"
#include "shell/security_records.h"

namespace qzv {

namespace {

// Signs a user in from the program's arguments, or signs the present one out. The user is held in
// two places, the session and the program's user record, and both are changed together. Login
// checks the password, loads the user's record, settles the company and then loads his type and
// groups; a refusal at one of the first three steps goes through the sign-out.
constexpr int No_Company = -1072;

// The session and the program's user are left without a user; answers the failure.
int Refuse_Login(std::string_view session_id, int result) {
    // A refusal can come after the user record has taken the new id, so everything is cleared, not
    // just the session.
    Sign_Out_Session_User(session_id);
    return result;
}

}  // namespace

std::string Command_Line_Or_First_Comp_Id(std::string_view session_id) {
    std::string comp_id = Trim_Text(Command_Line_Comp_Id());
    if (!comp_id.empty()) return comp_id;
    O_Flds first;
    if (Get_First_Rec(session_id, "S_Master_Comp_Tbl", "COMP_ID", "", "COMP_ID", first, nullptr) ==
        0)
        comp_id = Trim_Text(first.get_text("COMP_ID"));
    return comp_id;
}

void Sign_Out_Session_User(std::string_view session_id) {
    Set_Session_User_Id(session_id, "");
    O_User& user = Current_User();
    user.SetId("");
    user.F_Local_User_Type = utNORMAL_USER;
    // Comes after the session's user id is emptied, so that the type is loaded for no user.
    Load_Session_User_Type(session_id);
    user.F_Security_Groups.clear_data();
    user.F_Modules_Security.clear_data();
    // The next user's sessions must not take this user's display defaults.
    user.F_Defaults.Forget();
}

int Command_Line_Login(std::string_view session_id) {
    const std::string user_id = Trim_Text(Command_Line_User_Id());
    if (int r = Check_Login_Password(session_id, user_id, Command_Line_Password()); r != 0)
        return Refuse_Login(session_id, r);
    O_User& user = Current_User();
    user.SetId(user_id);
    user.f_session_id = std::string(session_id);
    // Groups and rights of an earlier user must not carry over to this one.
    user.F_Security_Groups.clear_data();
    user.F_Modules_Security.clear_data();
    if (Load_Security_Record(session_id, user) != 0) return Refuse_Login(session_id, -1082);

    const std::string comp_id = Command_Line_Or_First_Comp_Id(session_id);
    if (comp_id.empty()) return Refuse_Login(session_id, No_Company);
    // Company and user id are both set in the session before the type and groups are loaded for
    // it.
    Set_Session_Comp_Id(session_id, comp_id);
    user.F_Comp_Id = comp_id;
    Set_Session_User_Id(session_id, user_id);
    Load_Session_User_Type(session_id);
    return Load_User_Groups(session_id, user);
}

}  // namespace qzv
