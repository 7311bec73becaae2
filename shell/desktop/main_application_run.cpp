// The application object's run: the main window, with the menu tree and the icon groups seated
// in its side areas, as the program's main loop.
#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/companies.h"
#include "dictionary/transaction_log.h"
#include "platform/gui/application.h"
#include "shell/desktop/grad_label.h"
#include "shell/desktop/groups_menu_panel.h"
#include "shell/desktop/main_application.h"
#include "shell/desktop/master_form.h"
#include "shell/desktop/menu_tree_panel.h"
#include "shell/desktop/run_main_menus.h"
#include "shell/desktop/splash_about.h"
#include "ui/controls/panels.h"
#include "ui/controls/progress_gauge.h"

namespace qzv {

namespace {

// The menu tree fills the window's tree area with the active main menu.
void Seat_Menu_Tree(TMaster_Form& window, O_Panel& area) {
    auto* tree = plat::Make<O_Panel_MenuTree>(&area);
    tree->set_Parent(&area);
    tree->set_Align(plat::Align::client);
    tree->set_session_id(window.session_id());
    tree->Begin_Loading(Active_Main_Menu());
}

// The icon groups of the window's module, company and user fill its groups area; answers the
// group opened (-1: none).
int Seat_Menu_Groups(TMaster_Form& window, O_Panel& area) {
    const std::string sid = window.session_id();
    auto* groups = plat::Make<O_Groups_Menu_Panel>(&area);
    groups->set_Parent(&area);
    groups->set_Align(plat::Align::client);
    groups->set_Module_Id(window.Owner_Module_Id());
    groups->set_Comp_Id(Get_Session_Comp_Id(sid));
    groups->set_User_Id(Get_Session_User_Id(sid));
    groups->set_sub_menu_Id(Main_Data().sub_menu_id);
    groups->set_Main_Menu(Active_Main_Menu());
    groups->Fire_Panel();
    return groups->Active_Group_Index();
}

}  // namespace

void O_Main::Create_Master_Form() {
    // Any value but Logic_True leaves f_master_form null; Run then skips the window and goes on to
    // free the splash and write the logout row.
    if (F_Sys_Main_Form != Logic_True) return;
    const std::string sid = session_id();
    O_Company* company = Get_Active_Company(sid);
    // Made without an owner, so Run has to free it. The window's parts exist once Make returns, so
    // the labels and status bar used below are there.
    auto* form = plat::Make<TMaster_Form>(nullptr);
    f_master_form = form;
    plat::Application::Instance()->set_MainForm(form);
    // Both fillers are only stored here and run from the window's start handler at first show. By
    // then the session and module ids set below, which they read, are in place.
    form->Fill_Menu_Tree_Panel = Seat_Menu_Tree;
    form->Fill_Groups_Menu_Panel = Seat_Menu_Groups;
    form->Set_Lang(company ? company->F_OLanguage.Lang() : Main_Data().Current_Language);
    form->set_session_id(sid);
    form->set_Owner_Module_Id(Module_Id());
    if (F_After_Start_Master_Form) {
        // The lambda holds its own copy, so a later change to F_After_Start_Master_Form does not
        // reach this window.
        std::function<void()> after = F_After_Start_Master_Form;
        form->F_After_Start_Form = [after](plat::Component*) { after(); };
    }
    // An empty first caption keeps the text given in Design; the second label takes its caption
    // even when that is empty.
    if (!F_Logo_Caption.empty()) form->Logo_Label1()->set_Caption(F_Logo_Caption);
    form->Logo_Label2()->set_Caption(F_Logo_Caption2);
    if (company) {
        // The mode goes in before the language is set again, because Set_Lang copies the window's
        // mode into Main_Data().Lang_Mode.
        form->set_Lang_Mode(company->F_OLanguage.Mode());
        form->Set_Lang(company->F_OLanguage.Lang());
    }
    form->Show_Company_Title();
}

void O_Main::Run() {
    const std::string sid = session_id();
    Create_Master_Form();
    if (F_Sys_Main_Form == Logic_True && f_master_form == nullptr) return;
    if (f_master_form != nullptr) {
        // Entries are hidden before Show_Form, whose start handler loads the tree and the buttons
        // area from this same menu.
        if (o_main_menu* menu = Active_Main_Menu()) {
            menu->f_session_id = sid;
            Hide_Listed_Menus(*menu);
            if (Get_Session_Path_Secured(sid) != Logic_True) menu->Hide_Menu("_LOC_PASSWORD");
        }
        Reset_Process();
        hide_Splash();
        f_master_form->Show_Form(Logic_True, Logic_True);
        // The lines from here run once the window has closed. The application drops its pointer
        // before the window is freed, so it never holds a dead main form.
        plat::Application::Instance()->set_MainForm(nullptr);
        f_master_form->Free();
        f_master_form = nullptr;
    }
    Free_Splash();
    Add_Logout_Log_Rec(sid, Module_Id());
}

}  // namespace qzv
