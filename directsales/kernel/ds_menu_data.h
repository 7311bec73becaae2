// The designed menu of the direct-selling module "SA" (its system data module's main menu): the
// sections of files, bonus definitions, transactions, distributor operations, bonus calculation,
// shifts, shipments, processes and the reports with their groups, as the JSON text of a menu
// file (shell/menu_files.h). The text is compiled into the program from
// directsales/kernel/ds_menu.json.
#pragma once

#include <string_view>

namespace qzv {

// The menu file's text; Read_Menu_Text makes the menu components from it.
std::string_view DS_Menu_Text();

}  // namespace qzv
