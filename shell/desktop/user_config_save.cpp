// The user configuration form's save and its style save.
#include <string>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/display_defaults.h"
#include "data/message_boxes.h"
#include "data/params_table.h"
#include "data/record_writes.h"
#include "data/users_groups.h"
#include "shell/desktop/form_param_values.h"
#include "shell/desktop/user_config_form.h"
#include "shell/security_records.h"
#include "ui/controls/check_box.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/defaults_changed.h"
#include "ui/controls/window_styles.h"

namespace qzv {

namespace {

constexpr std::string_view Config_Settings_Module = "00";
constexpr std::string_view Config_Every_Company = "NO";
// The active company runs without security: the user's settings are not written.
constexpr int No_Security_User = -1079;
// A write of the save that failed without an error number of its own.
constexpr int User_Config_Write_Error = -1057;

// The first failure of a save step becomes the session's error, so the process rolls back.
void Note_Config_Failure(std::string_view session_id, int result) {
    if (result != 0 && Get_Session_Error_No(session_id) == 0)
        Set_Session_Error_No(session_id, result);
}

std::string Config_Logic_Text(bool on) { return on ? "1" : "0"; }

}  // namespace

void TConfig_form::Save_Config(plat::Component* sender) {
    (void)sender;
    if (F_User() == nullptr) return;
    const std::string sid = session_id();
    const std::string id = F_User()->Id();
    Read_Module_Settings();
    if (F_Save_User2Disk == Logic_True) {
        Save_User_Settings();
        if (Save_Form_Values(id, *this, Logic_True) != Logic_True)
            Note_Config_Failure(sid, User_Config_Write_Error);
        Broadcast_Defaults_Changed();
    }
    Note_Config_Failure(
        sid, Save_Param_Value(sid, Config_Settings_Module, Comp_Id(),
                              Config_Logic_Text(Check_Of("S_USE_OUTLOOK_MAIL")->Checked()),
                              "_USE_OUTLOOK_MAIL", id));
    if (!Is_Empty_Text(USER_STYLE()->AsText())) Save_style_btnClick(this);
}

void TConfig_form::Save_User_Settings() {
    const std::string sid = session_id();
    const O_Company* active = Get_Active_Company(sid);
    if (active == nullptr || F_Module_Security == nullptr) return;
    if (active->F_Not_Password == Logic_True) {
        Show_Error_Msg(Language(), No_Security_User);
        return;
    }
    O_User& user = *F_User();
    // The module's settings become the user's own defaults.
    F_Module_Security->F_Has_Defaults = Logic_True;
    O_Flds defaults;
    F_Module_Security->F_Defaults.Convert2Flds(defaults);
    user.F_Defaults.Load_From_Flds(defaults);
    user.F_Has_Defaults = Logic_True;
    if (user.Id() == Get_Session_User_Id(sid)) {
        Current_User().F_Defaults.Load_From_Flds(defaults);
        Get_Session_Defaults(sid).Load_From_Flds(defaults);
    }
    // Only the defaults of the user's record are written: the rest of it stays as stored.
    defaults.Add_Logic_Fld("OWNER_DEF", Logic_True);
    Note_Config_Failure(
        sid, Update_Rec(sid, user.F_Master_Table_Info_Name, *user.Main_Key_Flds(), defaults));
    for (int i = 0; i < user.F_Modules_Security.count(); ++i)
        if (const O_Module_Security_Class* module = user.F_Modules_Security.get_item(i))
            Note_Config_Failure(sid, Save_Module_Security(*module));
    Note_Config_Failure(sid,
                        Save_Param_Value(sid, Config_Settings_Module, Get_Session_Comp_Id(sid),
                                         Config_Logic_Text(Check_Of("_ASSIGN_FORM2TAB")->Checked()),
                                         "_ASSIGN_FORM2TAB", user.Id()));
}

void TConfig_form::Save_style_btnClick(plat::Component* sender) {
    (void)sender;
    if (F_User() == nullptr) return;
    const std::string style = Trim_Text(USER_STYLE()->AsText());
    const std::string id = F_User()->Id();
    const int r = Save_Param_Value(session_id(), Config_Settings_Module, Config_Every_Company,
                                   style, "_USER_STYLE", id);
    if (r != 0) {
        Show_Error_Msg(Language(), r);
        return;
    }
    // Only the signed-in user's own style changes the running program.
    if (id == Get_Session_User_Id(session_id())) Set_Active_Style(style);
}

}  // namespace qzv
