// The ordered start and end of the system.
#include "data/startup.h"

#include <utility>

#include "core/main_settings.h"
#include "data/companies.h"
#include "data/db_connections.h"
#include "data/error_log.h"
#include "data/fiscal_periods.h"
#include "data/session_loading.h"
#include "data/sessions.h"
#include "data/stored_table_registry.h"
#include "data/table_registry.h"
#include "dictionary/module_registration.h"

namespace qzv {

// Ties the running system to the lifetime of one object: the constructor brings the parts up one
// after another and the destructor takes them down. The table registry has to run before the
// program adds its entries and before the stored registry's loader is hooked in. The only state
// kept between the two is the module hook, whose missing routines are skipped.
Startup::Startup(std::string main_module_id, void (*register_tables)(),
                 T_Module_State_Hook module_state)
    : f_module_state(module_state) {
    Core_Start();
    Set_Version_Date();
    if (!main_module_id.empty()) Main_Data().main_module_id = std::move(main_module_id);
    Table_Registry_Start();
    if (register_tables) register_tables();
    Sessions_Start();
    Install_Session_Data_Loaders();
    Install_Table_Registry_Loader();
    Companies_Start();
    if (f_module_state.Start) f_module_state.Start();
}

Startup::~Startup() {
    if (f_module_state.End) f_module_state.End();
    // The module registry and the periods are ended here although the constructor has no start
    // call of its own for them.
    Module_Registry_End();
    Companies_End();
    Periods_End();
    Sessions_End();
    Free_Engine_Connections();
    Table_Registry_End();
    Core_End();
}

}  // namespace qzv
