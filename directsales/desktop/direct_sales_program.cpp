// The desktop program's entry block.
#include "directsales/desktop/direct_sales_program.h"

#include <memory>

#include "core/main_settings.h"
#include "data/sessions.h"
#include "data/startup.h"
#include "db/new_database.h"
#include "db/system_tables.h"
#include "db/work_folder.h"
#include "directsales/desktop/direct_sales_app.h"
#include "directsales/desktop/ds_progress_panel.h"
#include "directsales/kernel/ds_document_dicts.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "directsales/kernel/ds_menu_data.h"
#include "directsales/kernel/ds_messages.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/touch_entry_data.h"
#include "invoices/ds_abs_inv.h"
#include "platform/gui/application.h"
#include "shell/desktop/desktop_startup.h"
#include "shell/module_data_modules.h"
#include "shipments/shipment_weights.h"

namespace qzv {

namespace {

// The owner of the module data modules: they go with it, before the system's start ends.
class Data_Modules_Owner : public plat::Component {
protected:
    using plat::Component::Component;
};

}  // namespace

// The application comes first and the system's start second, so the start is wound up while the
// application still exists: locals are destroyed in reverse order, and both live until
// Start_Direct_Sales has returned.
int Run_Direct_Sales_Program(int& argc, char** argv, const T_Desktop_Start& start) {
    plat::Application application(argc, argv);
    application.set_Title("Direct Sales System");
    const Startup startup("SA", Register_System_Tables,
                          {DS_Module_State_Start, DS_Module_State_End});
    return Start_Direct_Sales(start);
}

int Start_Direct_Sales(const T_Desktop_Start& start) {
    const Desktop_Startup desktop;
    const DS_Progress_Panel_Installed progress_panel;

    o_session* session = Main_Session();
    session->set_path(start.Folder);
    // A blank company leaves the session's own value as it is.
    if (!start.Comp_Id.empty()) session->set_comp_id(start.Comp_Id);
    T_New_Database seed;
    seed.Admin_Id = start.Admin_Id;
    T_DB_Data db_data;
    T_Work_Folder_State state;
    // Zero is success. On another result the program ends here, before the application object and
    // its data modules exist, so there is nothing of theirs to take down.
    if (Prepare_Work_Folder(session->session_id(), start.Folder, seed, start.Ask_Admin_Password,
                            db_data, state) != 0) {
        // Report_Problem may be left unset. Calling an empty std::function would throw, so the
        // failure is then told by the return value alone.
        if (start.Report_Problem)
            start.Report_Problem(state.Password_Missing
                                     ? "the database is new and needs the administrator's first "
                                       "password: set QZV_ADMIN_PASSWORD or start the program on "
                                       "a terminal"
                                     : state.Problem);
        return 1;
    }

    auto app = std::make_unique<C_Direct_Sales>();
    app->F_Admin_Id = start.Admin_Id;
    app->F_Ask_Admin_Password = start.Ask_Admin_Password;
    // Declared after app, this owner would be destroyed before it on a plain return. The resets
    // further down turn that round, so the application object goes while its data modules still
    // stand.
    plat::Owned<Data_Modules_Owner> data_modules{plat::Make<Data_Modules_Owner>(nullptr)};
    Create_Module_Data_Modules(data_modules.get());
    Load_DS_System_Menu_Text(DS_Menu_Text());
    // Without the module there is nothing to add the lists and dictionaries to, and the start goes
    // on.
    if (TDLLModule* ds_system = DS_System_Module()) {
        Add_DS_Message_Lists(*ds_system);
        Add_Invoice_Dicts(*ds_system);
        Add_DS_Document_Dicts(*ds_system);
    }
    // The compensation document refreshes its shipments' document weights and totals.
    Install_Shipment_Weights_Refresher();
    // Paired with DS_Master_Dicts_End below, which is reached whether or not Init succeeded.
    DS_Master_Dicts_Start();
    const int result = app->Init();
    // A failed Init skips the run but not the teardown that follows.
    if (result == 0) app->Run();
    app.reset();
    data_modules.reset();
    DS_Master_Dicts_End();
    DS_Main_touch_Data_End();
    return result == 0 ? 0 : 1;
}

}  // namespace qzv
