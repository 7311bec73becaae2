// The login dialog's rules: companies, the typed user, the log row and the sign-in.
#include "shell/login_rules.h"

#include <algorithm>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/scoped_setting.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/record_reads.h"
#include "data/users_groups.h"
#include "shell/password_policy.h"
#include "shell/security_records.h"
#include "shell/user_login.h"

namespace qzv {

namespace {
// "Error ..... User Id Not Exist ... Please Try Again".
constexpr int No_User_Signed_In = -1082;
}  // namespace

// The module's rows are used only when the load answers 0. Any other answer, whatever its cause,
// falls through to the program's company list.
std::vector<T_Login_Company> Login_Companies(std::string_view session_id,
                                             std::string_view module_id) {
    std::vector<T_Login_Company> companies;
    O_Data_Table rows;
    if (Load_Comp_Table(session_id, "A.MODULE_ID = " + Sql_Text_Literal(module_id), rows) == 0) {
        for (int i = 0; i < rows.Rows_Count(); ++i)
            companies.push_back({rows.Get_Cell_AsText("COMP_ID", i),
                                 rows.Get_Cell_AsText("ANAME", i),
                                 rows.Get_Cell_AsText("LNAME", i)});
        return companies;
    }
    const O_Company_List& list = Company_List();
    for (int i = 0; i < list.count(); ++i) {
        const O_Company* company = list.Get_Item(i);
        if (!company) continue;
        // The list is still empty when this loop starts, since the branch that fills it from the
        // module's rows returns. The check therefore compares entries of the program's list with
        // each other: of two with the same id, the first one's names are kept.
        const bool listed =
            std::any_of(companies.begin(), companies.end(),
                        [company](const T_Login_Company& c) { return c.Id == company->Comp_Id(); });
        if (!listed)
            companies.push_back({company->Comp_Id(), company->F_Logical_Name.AText(),
                                 company->F_Logical_Name.LText()});
    }
    return companies;
}

int Read_Login_User(std::string_view session_id, std::string_view user_id, O_User& user) {
    if (Is_Empty_Text(user_id)) return -1082;
    // Declared ahead of the load, so that the record is read while the setting is on.
    const Scoped_Setting<T_Logic> printable(Main_Data().Use_Non_Printable_Char, Logic_True);
    user.SetId(user_id);
    user.f_session_id = std::string(session_id);
    if (int r = Load_Security_Record(session_id, user); r != 0) return r;
    // The held flag means something only after the record is loaded, so a failed read is answered
    // before -1168. A held user's data stays in the object.
    return user.F_Held == Logic_True ? -1168 : 0;
}

int Log_Login_Operation(std::string_view session_id, std::string_view user_id,
                        std::string_view a_caption, std::string_view l_caption, bool accepted) {
    // The log call is handed the session and no user id, so the typed id has to be in the session
    // first, after a wrong password too.
    Set_Session_User_Id(session_id, user_id);
    return Log_Shell_Operation(session_id, Main_Module_Id(), a_caption, l_caption,
                               accepted ? "01" : "02");
}

std::string First_Admin_User_Id(std::string_view session_id) {
    O_Flds keys, row;
    keys.Add_Text_Fld("OBJ_TYPE", "U");
    keys.Add_Text_Fld("USER_TYPE", User_Type_To_Text(utADMIN_USER));
    // A failed read gives the same empty id as a table without an administrator.
    if (Get_First_Rec(session_id, "S_USER_TBL", "USER_ID", "", "USER_ID", row, &keys) != 0)
        return "";
    return Trim_Text(row.get_text("USER_ID"));
}

int Sign_In_User(std::string_view session_id, std::string_view user_id, std::string_view comp_id) {
    Set_Session_Comp_Id(session_id, comp_id);
    std::string id = Trim_Text(user_id);
    // The id is trimmed before the test, so one of three spaces counts as blank and takes the
    // administrator's id.
    if (id.empty()) id = First_Admin_User_Id(session_id);
    // Nobody is ever signed in as a blank user: without an administrator the sign-in is refused.
    if (id.empty()) {
        Sign_Out_Session_User(session_id);
        return No_User_Signed_In;
    }
    Set_Session_User_Id(session_id, id);
    // Only the session id is passed on, so the company and the user must both be set in the
    // session by now.
    return Login_Session_User(session_id);
}

}  // namespace qzv
