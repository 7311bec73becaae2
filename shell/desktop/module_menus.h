// Module menus: each module's run-time main menu per company and sub-menu id, built once from the
// module's designed menu and the company's rows of S_Menu_Tbl and kept in the loaded main menus;
// its attachment to the active main menu (under a suite and a module item when several modules
// run); the lookup of a form's menu entry; and the writers of single menu rows.
#pragma once

#include <string>
#include <string_view>

#include "shell/desktop/run_main_menus.h"

namespace qzv {

class O_Flds;

// ---- Single menu rows

// Stores the item as the row of the session's company and its id, MODULE_ID and MAIN_MENU the
// module id: updated or inserted. The save's result.
int Save_Menu_Item_Row(std::string_view session_id, std::string_view module_id, O_Menu_Item& item);
// Deletes the company's rows of the menu id, then the item from the active main menu.
int Delete_Menu_Row(std::string_view session_id, std::string_view menu_id);
// The item takes its father's in-bar, icon and group settings, and its help context when above 0.
void Take_Father_Menu_Flags(O_Menu_Item& item, const O_Menu_Item& father);
// Takes or makes the active menu's item of the record's MENU_ID (nothing for a blank one), gives
// it the record's values, moves it under its new father (whose flags and permissions it takes)
// and saves it with MAIN_MENU the active menu's id and MODULE_ID the record's Module_Id. The
// save's result; -1 without an active main menu.
int Save_Menu_Row_From_Flds(std::string_view session_id, const O_Flds& record);

// ---- Menus of the modules

// Makes and keeps the module's menu of the company (and sub-menu) unless one is loaded; a menu
// without top items is not kept. 0.
int Ensure_Module_Main_Menu(std::string_view session_id, std::string_view module_id,
                            std::string_view comp_id, std::string_view sub_menu_id);
// A new menu of the module filled by Load_Module_Main_Menu; nil when that fails.
o_main_menu* Create_Module_Main_Menu(std::string_view session_id, std::string_view module_id,
                                     std::string_view comp_id, std::string_view sub_menu_id);
// A copy of a loaded menu of the same module and sub-menu, else the design and then the
// company's rows (rows only for module "00" when there is no design). 0.
int Load_Module_Main_Menu(std::string_view module_id, std::string_view comp_id, o_main_menu& menu);
// Copies the first designed menu of the module's data modules that has the menu's id and exactly
// its sub-menu id: 0, or 1456 when the menu has no id or no data module has one.
int Load_Design_Menu(std::string_view module_id, o_main_menu& menu);
// Apply_Menu_Rows without a further condition: 0, or -1090 when it failed.
int Load_Module_Menu_Rows(std::string_view module_id, std::string_view comp_id, o_main_menu& menu);
// Applies the company's rows of S_Menu_Tbl (of the menu's id unless that is "1", of the module
// and of every module) to the menu: existing items keep their access type and place, new items
// are placed under their fathers (after all rows when the father comes later), and rows with
// VISIBLE '0' remove their items. 0 also when the table does not exist.
int Apply_Menu_Rows(std::string_view session_id, std::string_view module_id, o_main_menu& menu,
                    std::string_view condition);
// The modules of the session initialised, "00" apart.
int Initialised_Module_Count(std::string_view session_id);
// Puts the module's menu into the active main menu: its top items become the active menu's with
// one module; with two or more, one item per module (under its suite's item when it has a suite)
// holds the module's top items.
void Attach_Module_Menu(const o_main_menu& module_menu);
// With more than one suite, a top item "SUITE_" + id for each suite, named after it.
void Add_Suite_Menu_Items(o_main_menu& menu);
// Frees every top item without sub-items.
void Remove_Empty_Top_Items(o_main_menu& menu);

// ---- Lookups

// The item of the loaded module menu opening the form, else the second form, else the item of
// the dictionary id; nil when none.
O_Menu_Item* Find_Form_Menu_Item(std::string_view session_id, std::string_view module_id,
                                 std::string_view comp_id, std::string_view sub_menu_id,
                                 std::string_view form_id, std::string_view second_form_id,
                                 std::string_view dict_id);
std::string Get_Form_Menu_Id(std::string_view session_id, std::string_view module_id,
                             std::string_view comp_id, std::string_view sub_menu_id,
                             std::string_view form_id, std::string_view second_form_id,
                             std::string_view dict_id);
// Gives the item and every sub-item without one the session's dictionary entry of its id. 0.
int Assign_Item_Dicts(std::string_view session_id, O_Menu_Item& item);
int Assign_Menu_Dicts(std::string_view session_id, o_main_menu& menu);

}  // namespace qzv
