// The reset of the desktop's process-wide registries.
#include "ui/controls/desktop_registries.h"

#include "core/main_thread.h"
#include "ui/controls/event_registry.h"
#include "ui/controls/ui_sessions.h"

namespace qzv {

void Reset_Desktop_Registries() {
    Assert_Main_Thread();
    UI_Session_List().clear_data();
    Get_Event_List().clear_data();
}

}  // namespace qzv
