// The application object's start, log-in and run.
#include "shell/desktop/main_application.h"

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/error_log.h"
#include "data/message_boxes.h"
#include "data/params_table.h"
#include "data/record_reads.h"
#include "data/sessions.h"
#include "data/stored_table_registry.h"
#include "data/table_upgrade.h"
#include "data/users_groups.h"
#include "db/new_database.h"
#include "db/schema_upgrade.h"
#include "dictionary/company_opening.h"
#include "dictionary/dictionary_permissions.h"
#include "dictionary/distribution_dicts.h"
#include "dictionary/module_registration.h"
#include "dictionary/system_table_utils.h"
#include "dictionary/transaction_log.h"
#include "platform/gui/application.h"
#include "shell/admin_only_forms.h"
#include "shell/desktop/active_menu_items.h"
#include "shell/desktop/active_menu_perms.h"
#include "shell/desktop/form_classes.h"
#include "shell/desktop/location_dialogs.h"
#include "shell/desktop/login_dialog.h"
#include "shell/desktop/module_menus.h"
#include "shell/desktop/run_main_menus.h"
#include "shell/desktop/splash_about.h"
#include "shell/desktop/tools_menu.h"
#include "shell/dict_relations.h"
#include "shell/instance_files.h"
#include "shell/security_records.h"
#include "shell/system_registries.h"
#include "shell/user_login.h"
#include "ui/controls/background_bitmaps.h"
#include "ui/controls/progress_gauge.h"
#include "ui/controls/window_styles.h"

namespace qzv {

namespace {

// Carries a desktop run from the creation of the application object to a signed-in session with
// its menus and registries loaded. Init drives the start: it connects the data location, calls
// Init_Module, which sets up the system tables and logs the user in, and then loads what depends
// on that user. A nonzero result stops the later loading steps and is shown at the end of Init.
// The object is reachable through one static pointer, set by the constructor and cleared by the
// destructor.
O_Main*& App_Reference() {
    static O_Main* app = nullptr;
    return app;
}

// What the start's upgrade of the tables could not do, told once; the start goes on.
void Tell_Upgrade_Problems(const std::vector<std::string>& problems) {
    // With no problems there is no message, so a normal start is not interrupted.
    if (problems.empty()) return;
    std::string lines;
    // Each problem starts with its own line break, so the lines can follow directly after the
    // heading in either language.
    for (const std::string& problem : problems) lines += "\n" + problem;
    Show_Info_Msg(Main_Data().Current_Language,
                  "لم يتم تحديث بعض الجداول (التفاصيل في سجل الأخطاء):" + lines,
                  "Some tables were not brought up to date (see the error log):" + lines);
}

}  // namespace

// Gives null before an O_Main has been constructed and after the registered one is destroyed.
O_Main* Main_App() { return App_Reference(); }

O_Main::O_Main(std::string_view module_id) : O_Module(Default_Session_Id(), module_id) {
    Main_Data().main_module_id = Module_Id();
    Load_Program_Icon(session_id(), Module_Id());
    Set_Version_Date();
    F_Is_Main_Module = Logic_True;
    f_exe_name = Program_File_Name();
    Add_Module_Id(Module_Id());
    Add_Extra_Module_Id(Module_Id());
    Modules_List().Add(this);
    App_Reference() = this;
    // A menu click asks the application's check first.
    Set_Process_Menu_Handler([this](O_Menu_Item& item) { return ProcessMenu(item); });
    Register_Sys_Forms();
    Show_Splash();
}

O_Main::~O_Main() {
    Free_Splash();
    Close_Instance_File();
    Set_Process_Menu_Handler(nullptr);
    // The pointer is cleared only if it still names this object, so that a later O_Main that has
    // registered itself is not lost.
    if (App_Reference() == this) App_Reference() = nullptr;
}

// Lets the base class read the record first, then fills only the names that are still blank with
// the application's title.
void O_Main::Read_Module_Property(const O_Flds& flds) {
    O_Module::Read_Module_Property(flds);
    const std::string title = plat::Application::Instance()->Title();
    if (Is_Empty_Text(Module_Name().AText())) Module_Name().set_AText(title);
    if (Is_Empty_Text(Module_Name().LText())) Module_Name().set_LText(title);
    const std::string start_lang = Trim_Text(flds.get_text("START_LANG"));
    // The value 1 selects LATIN and other text ARABIC, while a blank keeps the current language.
    // It holds until Login replaces it with the user's own language.
    if (!start_lang.empty()) Main_Data().Current_Language = start_lang == "1" ? LATIN : ARABIC;
}

T_Logic O_Main::ProcessMenu(O_Menu_Item& item) {
    return Check_Admin_Only_Form(session_id(), item.Form_id());
}

// Loads the last tables of the start, once the registries are in place. Init treats a result other
// than Logic_True as a failure with -1.
T_Logic O_Main::On_Start() {
    Load_Distr_Dicts(session_id(), Module_Id());
    Load_All_User_Secured_Codes(session_id());
    Load_Dict_Relations(session_id(), "");
    return Logic_True;
}

int O_Main::Init() {
    const std::string sid = session_id();
    // The location must be settled first, since the steps below work on the session's data; if it
    // fails, both blocks are skipped and only the error is left to show.
    int result = Connect_Data_Location(sid);
    if (result == 0) {
        Load_Background_Bitmaps(sid);
        result = Init_Module();
    }
    if (result == 0) {
        // The user type can be read only now, because the log-in inside Init_Module decides who
        // the current user is; the menu permissions depend on it.
        const T_User_Type user_type = Current_User().Module_User_Type(Module_Id());
        Load_Module_Menus(sid, Main_Data().sub_menu_id);
        Load_Active_Menu_Perms(sid, user_type);
        Load_Table_Registry(sid);
        Load_Session_Defaults(sid);
        Load_System_Registries(sid);
        Load_User_Sites(sid);
        Load_Dict_Module_Rows(sid);
        if (On_Start() != Logic_True) result = -1;
    }
    // The one place where the outcome of the whole start is shown; the steps above pass their
    // codes up to here.
    Show_Error_Msg(Main_Data().Current_Language, result);
    return result;
}

void O_Main::Terminate() { plat::Application::Instance()->Terminate(); }

int O_Main::Init_Module() {
    const std::string sid = session_id();
    int result = 0;
    // A module without system tables has no users to check: it skips the administrator, the
    // version test and the log-in, and opens a default company instead.
    if (F_No_Sys_Tables != Logic_True) {
        result = Create_Default_Admin_User(sid, F_Admin_Id, F_Ask_Admin_Password);
        // Each step runs only if the one before gave 0. If creating the administrator fails, the
        // set-up and the log-in are skipped, but the upgrade below still runs and the code is
        // returned after it.
        if (result == 0) result = Init_Module_Once(*this, Logic_True);
        if (result == 0) {
            // A wrong version or a failed log-in returns at once, so the upgrade below does not
            // run in these two cases.
            if (const int checked = Get_Valid_Version(sid); checked != 0) return checked;
            if (const int logged = Login(); logged != 0) return logged;
        }
    } else {
        Open_Default_Company();
    }
    // The tables are brought up to date even when the administrator or the set-up failed, so
    // that the next start finds them.
    Upgrade_System_Tables(sid);
    Tell_Upgrade_Problems(Upgrade_System_Indexes(sid));
    if (result != 0) return result;
    // The assignment writes to the outer result; the instance file comes only after set-up and
    // log-in succeeded, and a failure here ends the start.
    if (result = Create_Instance_File(sid, Module_Id()); result != 0) return result;
    // An index of 0 or more means that the module is among the program's own; others are not
    // marked active.
    if (Own_Module_Ids().index_of(Module_Id()) >= 0) Add_Active_Module_Id(Module_Id());
    if (o_main_menu* menu = Active_Main_Menu()) Add_Suite_Menu_Items(*menu);
    Load_All_Modules_Config(sid);
    return 0;
}

// Finds the user in one of three ways, then applies his settings to the session and the
// application, and opens the company last.
int O_Main::Login() {
    const std::string sid = session_id();
    int result = 0;
    if (F_Not_Password != Logic_True) {
        // The command line is tried first; if it signs nobody in, for whatever reason, the dialog
        // takes over and its result replaces the first one.
        result = Command_Line_Login(sid);
        if (result != 0) {
            // The splash would stay over the log-in form and keep it from being drawn.
            Hide_Splash();
            result = Show_Login_Dialog(sid);
        }
    } else {
        // A module that asks no password signs in its default user directly, with the company
        // already set in the session.
        result = Sign_In_User(sid, F_def_user_id, Get_Session_Comp_Id(sid));
    }
    if (result != 0) return result;

    O_User& user = Current_User();
    Load_User_Module_Rights(user, Module_Id());
    if (!user.f_user_style.empty()) Set_Active_Style(user.f_user_style);
    // The user's site becomes the session's prefix only if he is marked for it; otherwise the
    // prefix is left alone.
    if (user.F_Site_is_Prefix == Logic_True) Set_Session_Site_Id_Prefix(sid, user.F_Site_Id);
    Set_Session_User_Names(sid, user.F_Name.AText(), user.F_Name.LText());
    Main_Data().User_AName = user.F_Name.AText();
    Main_Data().User_LName = user.F_Name.LText();
    Main_Data().Current_Language = user.F_Lang;
    Load_Param_List(sid, Get_Session_Main_Params(sid));
    // The company id is read from the session again, because the log-in dialog may have changed
    // it.
    O_Company* company = Open_Session_Company(sid, Module_Id(), Get_Session_Comp_Id(sid));
    // Without an open company the start cannot go on, even though the user is already signed in.
    if (!company) return -1072;
    company->F_OLanguage.set_Lang(user.F_Lang);
    Refresh_Splash(sid, Module_Id());
    return 0;
}

void O_Main::Open_Default_Company() {
    const std::string sid = session_id();
    const std::string comp_id = Command_Line_Or_First_Comp_Id(sid);
    // The id is put in the session before the company is opened, so both refer to the same one.
    Set_Session_Comp_Id(sid, comp_id);
    Open_Session_Company(sid, Module_Id(), comp_id);
}

void O_Main::hide_Splash() { Hide_Splash(); }

}  // namespace qzv
