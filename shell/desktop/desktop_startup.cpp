// The desktop's start and end of a run.
#include "shell/desktop/desktop_startup.h"

#include <string>
#include <vector>

#include "core/main_settings.h"
#include "data/client_sessions.h"
#include "data/message_boxes.h"
#include "data/session_classes.h"
#include "output/desktop/layout_devices_desktop.h"
#include "platform/gui/application.h"
#include "platform/gui/form.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "reports/engine/desktop/report_canvas_painter.h"
#include "reports/engine/report_surface.h"
#include "shell/desktop/active_menu_items.h"
#include "shell/desktop/active_menu_perms.h"
#include "shell/desktop/form_ctrl_security_form.h"
#include "shell/desktop/run_main_menus.h"
#include "shell/system_dict.h"
#include "ui/controls/progress_gauge.h"
#include "ui/controls/screen_measures.h"
#include "ui/controls/timers.h"
#include "ui/forms/choose_save_id.h"
#include "ui/forms/ctrls_attributes_form.h"
#include "ui/forms/dict_data_user_security_form.h"
#include "ui/forms/form_attributes_form.h"
#include "ui/forms/form_menu_security.h"
#include "ui/forms/grid_load_columns_form.h"
#include "ui/message_dialog.h"

namespace qzv {

namespace {

Message_Dialog_Presenter& Dialog_Presenter() {
    static Message_Dialog_Presenter presenter;
    return presenter;
}

}  // namespace

Desktop_Startup::Desktop_Startup() {
    Set_Beep_Handler([] { plat::Application::Beep(); });
    // A presenter set before (a test's) is kept.
    Message_Presenter* before = Set_Message_Presenter(&Dialog_Presenter());
    if (before != nullptr) Set_Message_Presenter(before);
    // The session classes make a main session of their own and would make it the default; the
    // run's session (its working folder and company) stays the default one.
    const std::string run_session = Default_Session_Id();
    Session_Classes_Start();
    Default_Session_Id() = run_session;
    Client_Sessions_Start();
    Read_Screen_PPI();
    Install_Grid_Load_Columns_Form();
    Install_Saved_Contents_Dialogs();
    Install_Ctrls_Attributes_Form();
    Install_Form_Attributes_Form();
    Install_Form_Ctrl_Security_Form();
    Install_Module_Menu_Id_Finder();
    Install_Form_Menu_Entry_Finder();
    Install_Form_Menu_Security_Form();
    Install_Data_Security_Forms();
    Install_Report_Desktop();
    Install_Layout_Devices();
    System_Dict_Start();
    Make_Active_Main_Menu();
}

Desktop_Startup::~Desktop_Startup() {
    End_Timers();
    End_Program_Printer();
    Remove_Report_Desktop();
    Set_Layout_Device_Maker(nullptr);
    Free_Gage_Process();
    Free_Ownerless_Forms();
    Free_Active_Main_Menu();
    Loaded_Main_Menus().Clear();
    System_Dict_End();
    Client_Sessions_End();
    Session_Classes_End();
    if (Message_Presenter* now = Set_Message_Presenter(nullptr); now != &Dialog_Presenter())
        Set_Message_Presenter(now);
    Set_Beep_Handler(nullptr);
}

int Free_Ownerless_Forms() {
    // The list is read again after each free: a form may free others as it goes.
    int freed = 0;
    for (bool found = true; found;) {
        found = false;
        for (plat::Form* form : plat::Screen::Instance().Forms()) {
            if (form->Owner() != nullptr) continue;
            form->Free();
            ++freed;
            found = true;
            break;
        }
    }
    return freed;
}

}  // namespace qzv
