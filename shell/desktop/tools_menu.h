// The system's own Tools menu (configuration, users, groups and rights, passwords, periods, code
// formats, dictionary definitions, saved reports, the transaction log, data approval and menu
// groups), the assembly of the active main menu at start from the module menus, the Tools menu
// and the company's rows of module "00", and the program icon of a module.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

class o_main_menu;

// Creates the Tools entries on the menu in their fixed order, then renumbers the sub-items of
// "_TOOLS_DEF" and the menu's top items.
void Build_Tools_Menu(o_main_menu& menu);
// One entry under the father for each dictionary type of data type "C" of the session's
// company (and the extra condition when given), in the order the types were added: id and
// dictionary id "DICT_" + the type id, form parameter "DICT_TYPE_ID;" + the type id,
// READ_WRITE_ACCESS, captions from the dictionary entry. The query's result; 0 without the
// table or the father.
int Add_Dict_Type_Menus(o_main_menu& menu, std::string_view father_id,
                        std::string_view extra_condition);
// Fills the active main menu: each module in use (but "00") gets its menu loaded and attached,
// top items left without sub-items go, the Tools menu is added and the company's rows of module
// "00" are applied last. 0.
int Load_Module_Menus(std::string_view session_id, std::string_view sub_menu_id);

// The working folder's "IMAGES/PROG/" + the module id + ".ico".
std::string Program_Icon_File_Name(std::string_view session_id, std::string_view module_id);
// The application takes the icon of the file: 0, or -1179 when the file does not exist (the
// icon stays as it was); a file that cannot be read leaves the icon too.
int Load_Program_Icon(std::string_view session_id, std::string_view module_id);
// Writes the application's icon to the file, its folder made first. 0.
int Save_Program_Icon(std::string_view session_id, std::string_view module_id);

}  // namespace qzv
