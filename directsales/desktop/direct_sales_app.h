// The direct-selling application: the program's application object (module "SA") with its
// start hook, and the program's entry block.
#pragma once

#include <string>
#include <string_view>

#include "shell/desktop/main_application.h"

namespace qzv {

class o_main_menu;

class C_Direct_Sales : public O_Main {
public:
    // The settings' switches, the application object of module "SA", the passwords' old form,
    // pictures kept as files, the direct-selling forms registered and the system switches.
    C_Direct_Sales();

    T_Logic ProcessMenu(O_Menu_Item& item) override;
    // The framework's start, the lookups, the parameters, the menu entries hidden or renewed
    // by parameters, the old rights converted, the user's shift and the first-login password.
    T_Logic On_Start() override;
    // Converts the old-format rights of every entry of the menu unless the user is a super
    // user of module "SA".
    void Convert_Old_Perms(o_main_menu& menu);
};

}  // namespace qzv
