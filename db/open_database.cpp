// Opening the program's database for a company and a user.
#include "db/open_database.h"

#include "core/basic_sessions.h"
#include "core/message_table.h"
#include "data/companies.h"
#include "data/record_reads.h"
#include "data/session_loading.h"
#include "data/sessions.h"
#include "data/stored_table_registry.h"
#include "data/table_upgrade.h"
#include "data/users_groups.h"
#include "db/schema_upgrade.h"

namespace qzv {

namespace {

// Lets each exit set the message and return its code in one statement; 0 clears the text.
int Answer(T_Open_Result& result, int number) {
    result.Message = number == 0 ? std::string() : Get_Message_LText(number);
    return number;
}

}  // namespace

// Steps run in order and the first one that fails ends the opening; the folder, company and user
// already set on the main session are not put back here.
int Open_Working_Database(const T_Open_Request& request, T_Open_Result& result) {
    result = {};
    o_session* session = Main_Session();
    if (!session) return Answer(result, -1051);
    const std::string id = session->session_id();
    result.Session_Id = id;
    session->set_path(request.Folder);
    session->set_comp_id(request.Comp_Id);
    session->set_user_id(request.User_Id);

    T_New_Database seed = request.Seed;
    std::string first_password;
    // Keeps the answer as well as returning it, so that a password just given to a new
    // administrator can serve the login below without a second question.
    auto ask = [&] {
        first_password = request.Ask_Password ? request.Ask_Password() : std::string();
        return first_password;
    };
    T_DB_Data db_data;
    if (int r = Prepare_Work_Folder(id, request.Folder, seed, ask, db_data, result.Folder_State);
        r != 0)
        return Answer(result, r);

    // A database without an administrator gets one, never one without a password.
    if (!result.Folder_State.Database_Made) {
        if (Create_Default_Admin_User(id, seed.Admin_Id, ask) == -1) {
            result.Admin_Password_Missing = true;
            return Answer(result, -1);
        }
    }

    // Every log-in checks a password; it is asked before the user is looked up, so that the
    // answer does not tell whether the user exists.
    std::string password = !request.Password.empty() ? request.Password : first_password;
    // The request's password wins, then the first password; with both blank the login callback is
    // asked, if there is one.
    if (password.empty() && request.Ask_Login_Password) password = request.Ask_Login_Password();
    if (password.empty()) {
        result.Login_Password_Missing = true;
        return Answer(result, -1084);
    }
    O_Flds user;
    // A -1082 is answered as -1079, the number for a user that does not exist; other codes pass
    // unchanged.
    if (int r = Check_Login_Password(id, request.User_Id, password, &user); r != 0)
        return Answer(result, r == -1082 ? -1079 : r);
    result.Password_Checked = true;
    Load_Session_User_Type(id);
    Set_Session_User_Names(id, user.get_text("ANAME"), user.get_text("LNAME"));
    session->load_security();
    // Tables are upgraded before indexes, since an index can only be made over columns that exist.
    Upgrade_System_Tables(id);
    result.Upgrade_Problems = Upgrade_System_Indexes(id);
    Load_Table_Registry(id);

    O_Company* company = Get_Company(id, request.Module_Id, request.Comp_Id);
    // Compares pointers, not ids: the company must be the very object the list holds, so the
    // active mark below lands on the shared entry.
    if (!company || Company_List().Get(id, request.Module_Id, request.Comp_Id) != company)
        return Answer(result, -1072);
    company->f_active_comp = Logic_True;
    Get_Periods(id, request.Module_Id, request.Comp_Id);
    return Answer(result, 0);
}

}  // namespace qzv
