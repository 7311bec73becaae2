// The system configuration form's save and its buttons: the style save, the save of the table
// and dictionary registries, the program icon, the menu pictures, the database view and the SMS
// gateway settings.
#include <functional>
#include <string>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/password_texts.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/message_boxes.h"
#include "data/params_table.h"
#include "data/stored_table_registry.h"
#include "data/transaction_writes.h"
#include "data/users_groups.h"
#include "dictionary/company_opening.h"
#include "dictionary/dictionary_saving.h"
#include "output/message_senders.h"
#include "platform/gui/application.h"
#include "shell/desktop/choose_image_form.h"
#include "shell/desktop/db_view_form.h"
#include "shell/desktop/dialog_controls.h"
#include "shell/desktop/form_param_values.h"
#include "shell/desktop/master_form.h"
#include "shell/desktop/menu_images_form.h"
#include "shell/desktop/run_main_menus.h"
#include "shell/desktop/sms_config.h"
#include "shell/desktop/sys_config_form.h"
#include "shell/desktop/tools_menu.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/defaults_changed.h"
#include "ui/controls/open_forms.h"
#include "ui/controls/pre_form.h"
#include "ui/controls/window_styles.h"

namespace qzv {

namespace {

// A write of the save that failed without an error number of its own.
constexpr int Config_Write_Error = -1057;
// "Module Adminstrator Only Can Access ".
constexpr int Admin_Only_Change = -1101;

}  // namespace

void TSys_Config_form::Save_Config(plat::Component* sender) {
    (void)sender;
    const std::string sid = session_id();
    // Only an administrator lets the company start without security, or puts security back:
    // otherwise nothing is saved.
    if (F_Comp != nullptr &&
        Check_Of("NO_SECURE")->Checked() != (F_Comp->F_Not_Password == Logic_True) &&
        Current_User().Is_Admin() != Logic_True) {
        Set_Session_Error_No(sid, Admin_Only_Change);
        return;
    }
    Read_Company();
    if (F_Save_Comp2Disk == Logic_True && F_Comp != nullptr) {
        if (const int r = Save_Company(*F_Comp); r != 0) Set_Session_Error_No(sid, r);
        // The open forms apply the company's new display defaults.
        Load_Session_Defaults(sid);
        Broadcast_Defaults_Changed();
        if (auto* main_window = dynamic_cast<TMaster_Form*>(Main_PreForm()))
            main_window->Show_Company_Title();
    }
    Read_Params();
    Write_Params();
    if (Save_Form_Values_No_User(*this) != Logic_True && Get_Session_Error_No(sid) == 0)
        Set_Session_Error_No(sid, Config_Write_Error);
    Load_Param_List(sid, Get_Session_Main_Params(sid));
}

void TSys_Config_form::Ask_Restart() {
    if (Check_Of("_ASSIGN_FORM2TAB")->Checked() == F_Org_Assign_Form2Tab) return;
    if (Ask_Error_Msg(Language(), -2005) != Logic_True) return;
    Suppress_Messages();
    // The main window closes after this event, when the form has finished its save.
    if (o_preForm* main_window = Main_PreForm())
        plat::Post_Call(main_window, [main_window] { main_window->Close(); });
}

void TSys_Config_form::SAVE_STYLE_BTNClick(plat::Component* sender) {
    (void)sender;
    if (Ask_Confirm_Msg(Language(), "سوف يتم أغلاق الشاشة بعد الحفظ . هل أنت متأكد",
                        "Form will be closed .. are you sure?") != Logic_True)
        return;
    const std::string style = USER_STYLE()->AsText();
    const int r = Save_Param_Value(session_id(), "00", "NO", style, "_SYS_STYLE", "NO");
    if (r != 0) {
        Show_Error_Msg(Language(), r);
        return;
    }
    Set_Active_Style(style);
    Close();
}

int TSys_Config_form::Save_BtnClick(plat::Component* sender) {
    (void)sender;
    const std::string sid = session_id();
    const std::string module_id = Owner_Module_Id();
    const int r = Write_In_Session_Transaction(sid, [&] {
        const int tables = Save_Table_Registry(sid);
        return tables != 0 ? tables : Save_Module_Sys_Dicts(sid, module_id);
    });
    Show_Error_Msg(Language(), r);
    return r;
}

void TSys_Config_form::Choose_program_icon_btnClick(plat::Component* sender) {
    (void)sender;
    plat::Application* app = plat::Application::Instance();
    if (app == nullptr) return;
    plat::Picture icon = app->Icon();
    if (Choose_Icon_Image(session_id(), Language(), icon) != 0) return;
    // The icon of the program's own module, which the program loads when it starts.
    const std::string module_id = Main_Data().main_module_id;
    app->set_Icon(icon);
    Save_Program_Icon(session_id(), module_id);
    Load_Program_Icon(session_id(), module_id);
}

void TSys_Config_form::Choose_menu_images_btnClick(plat::Component* sender) {
    (void)sender;
    if (o_main_menu* menu = Active_Main_Menu())
        Show_Menu_Images_Form(session_id(), Language(), *menu);
}

void TSys_Config_form::SMS_CONFIG_BTNClick(plat::Component* sender) {
    (void)sender;
    Open_SMS_Config_Form(session_id());
}

void TSys_Config_form::O_UserBtn2Click(plat::Component* sender) {
    (void)sender;
    plat::Owned<TView_Run_DB_Form> view = Make_Session_Dialog<TView_Run_DB_Form>(session_id());
    view->set_Language(LATIN);
    view->set_Owner_Module_Id(Owner_Module_Id());
    view->Fill_View();
    view->ShowModal();
}

}  // namespace qzv
