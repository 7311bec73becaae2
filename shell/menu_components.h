// The designed menu component of a module data module: a menu item's id, its module (blank: the
// data module's) and its sub-menu.
#pragma once

#include <string>
#include <string_view>

#include "dictionary/data_modules.h"

namespace qzv {

class O_QZVMenu_basic : public O_Module_Menu {
protected:
    // Built by plat::Make.
    explicit O_QZVMenu_basic(plat::Component* owner) : O_Module_Menu(owner) {}

public:
    // The module id, else the given id of the data module that holds the component.
    std::string Module_Id_Or(std::string_view data_module_id) const {
        return Module_Id.empty() ? std::string(data_module_id) : Module_Id;
    }
};

}  // namespace qzv
