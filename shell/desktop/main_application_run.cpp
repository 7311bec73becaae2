// The application object's run: the main window as the program's main loop.
#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/companies.h"
#include "dictionary/company_opening.h"
#include "dictionary/transaction_log.h"
#include "platform/gui/application.h"
#include "shell/desktop/main_application.h"
#include "shell/desktop/master_form.h"
#include "shell/desktop/run_main_menus.h"
#include "shell/desktop/splash_about.h"
#include "ui/controls/progress_gauge.h"

namespace qzv {

void O_Main::Create_Master_Form() {
    if (F_Sys_Main_Form != Logic_True) return;
    const std::string sid = session_id();
    auto* form = plat::Make<TMaster_Form>(nullptr);
    plat::Application::Instance()->set_MainForm(form);
    f_master_form = form;
    O_Company* company = Get_Active_Company(sid);
    const T_Language language =
        company ? company->Language().Language() : Main_Data().Current_Language;
    form->Set_Lang(language);
    form->f_session_id = sid;
    form->F_Owner_Module_Id = Module_Id();
    form->F_After_Start = F_After_Start_Master_Form;
    if (!F_Logo_Caption.empty()) form->Logo_Label1()->set_Caption(F_Logo_Caption);
    form->Logo_Label2()->set_Caption(F_Logo_Caption2);
    if (company) {
        form->Set_Lang_Mode(company->Language().Lang_Mode());
        form->Set_Lang(company->Language().Language());
    }
    std::string ltext, atext;
    const std::string comp_id = Get_Session_Comp_Id(sid);
    Get_Module_Comp_Caption(sid, Module_Id(), comp_id, ltext, atext);
    form->Set_Title_Texts(atext, ltext);
}

void O_Main::Run() {
    const std::string sid = session_id();
    Create_Master_Form();
    if (F_Sys_Main_Form == Logic_True && f_master_form == nullptr) return;
    if (f_master_form != nullptr) {
        if (o_main_menu* menu = Active_Main_Menu()) {
            menu->f_session_id = sid;
            Hide_Listed_Menus(*menu);
            if (Get_Session_Path_Secured(sid) != Logic_True) menu->Hide_Menu("_LOC_PASSWORD");
        }
        Reset_Process();
        hide_Splash();
        f_master_form->Show_Form(Logic_True, Logic_True);
        plat::Application::Instance()->set_MainForm(nullptr);
        f_master_form->Free();
        f_master_form = nullptr;
    }
    Free_Splash();
    Add_Logout_Log_Rec(sid, Module_Id());
}

}  // namespace qzv
