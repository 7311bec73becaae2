// Test support for the configuration forms: the modules they choose from with the running
// company active, and keys typed into an edit as a user types them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/basic_sessions.h"
#include "data/companies.h"
#include "ui/controls/code_edits.h"

namespace qzv::test {

// The system module and module "SA", started for the session; the running company of "SA"
// loaded and made the active company.
inline O_Company* Add_Config_Modules(const std::string& session_id) {
    for (const char* id : {"00", "SA"}) {
        auto* module = new O_Module(session_id, id);
        module->Module_Name().Assign(std::string("ع") + id, std::string("Module ") + id);
        module->F_Init_Flag = Logic_True;
        Modules_List().Add(module);
    }
    O_Company* comp = Get_Company(session_id, "SA", Get_Session_Comp_Id(session_id));
    if (comp != nullptr) comp->f_active_comp = Logic_True;
    return comp;
}

inline void Type_Keys(O_EDIT& edit, std::string_view text) {
    for (char c : text) {
        char32_t key = static_cast<unsigned char>(c);
        edit.EDIT()->KeyPress(key);
    }
}

}  // namespace qzv::test
