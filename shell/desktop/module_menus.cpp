// Module menus from their design and the company's menu rows, their place in the active main
// menu, the lookup of a form's entry and the writers of single menu rows.
#include "shell/desktop/module_menus.h"

#include <vector>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "data/client_sessions.h"
#include "data/companies.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "dictionary/data_modules.h"
#include "dictionary/session_dictionaries.h"
#include "shell/menu_components.h"
#include "shell/suites.h"

namespace qzv {

namespace {

// Builds a module's main menu and joins it to the active one. A request enters at
// Ensure_Module_Main_Menu, which creates a menu, fills it from a loaded copy or from the design
// followed by the company's table rows, and hands it to the loaded main menus. Find_Form_Menu_Item
// takes that path before it searches, while Attach_Module_Menu copies a finished menu into the
// active one. The row writers work on the active menu and the table instead. Order matters: a menu
// needs its id, sub-menu id and session id before it is loaded, and rows are applied on top of the
// design.
constexpr std::string_view menu_table = "S_Menu_Tbl";
// Module ids sorting below this one (the empty id does) belong to every module.
constexpr std::string_view every_module_id = "00000000000000000000";

O_Dict* session_dict(std::string_view session_id, const std::string& dict_id) {
    // A blank id means an entry without a dictionary, so no lookup is made for it.
    return Is_Empty_Text(dict_id) ? nullptr : Get_Session_Dict(session_id, dict_id);
}

// Frees an item of the menu with its descendants, renumbering what held it.
void drop_menu_item(o_main_menu& menu, O_Menu_Item* item) {
    // A top item has no O_Menu_Item above it, only a plain parent item, so it is removed from that
    // and the menu itself is renumbered. A new item that was never placed has neither and is just
    // freed.
    if (O_Menu_Item* father = item->Father_Menu()) {
        father->Remove(item);
        father->Adjust_Order_List();
    } else if (item->Parent_Item() != nullptr) {
        item->Parent_Item()->Remove(item);
        menu.Adjust_Order_List();
    }
    // Freed only after it is detached, so that what held it keeps no pointer to it.
    Free_Menu_Tree(item);
}

// Places the items whose fathers were missing while the rows were read: under the father now in
// the menu, else under the first item kept aside after it that is the father.
void place_kept_aside(o_main_menu& menu, const std::vector<O_Menu_Item*>& kept) {
    for (std::size_t i = 0; i < kept.size(); ++i) {
        O_Menu_Item* item = kept[i];
        // With A (father B) and B (father C, already in the menu) kept in that order, A finds no
        // father in the menu and goes under B; B then goes under C and takes A along.
        O_Menu_Item* father = menu.Get_Menu_Item(item->FFather_Id);
        for (std::size_t j = i + 1; !father && j < kept.size(); ++j)
            if (Same_Text(kept[j]->Id(), item->FFather_Id)) father = kept[j];
        if (father) father->Insert_Menu(item);
    }
}

}  // namespace

// ---- Single menu rows

int Save_Menu_Item_Row(std::string_view session_id, std::string_view module_id, O_Menu_Item& item) {
    O_Flds row;
    item.Menu2Flds(row);
    // The module id serves twice, as MODULE_ID and as MAIN_MENU; Save_Menu_Row_From_Flds passes
    // the active menu's id as the second instead.
    return Save_Menu_Row(session_id, module_id, module_id, row);
}

int Delete_Menu_Row(std::string_view session_id, std::string_view menu_id) {
    O_Flds keys;
    keys.Add_Text_Fld("COMP_ID", Get_Session_Comp_Id(session_id));
    keys.Add_Text_Fld("MENU_ID", menu_id);
    // The keys hold no module or main menu id, so the company's rows of this menu id go for
    // whichever module they were stored.
    const int r = Delete_Recs(session_id, menu_table, &keys, "");
    if (o_main_menu* menu = Active_Main_Menu()) menu->Delete_Menu(menu_id);
    return r;
}

void Take_Father_Menu_Flags(O_Menu_Item& item, const O_Menu_Item& father) {
    item.F_In_Bar = father.F_In_Bar;
    item.F_Has_Icon = father.F_Has_Icon;
    // A father without a help context leaves the item its own.
    if (father.HelpContext() > 0) item.set_HelpContext(father.HelpContext());
    item.FGroup_Id = father.FGroup_Id;
}

int Save_Menu_Row_From_Flds(std::string_view session_id, const O_Flds& record) {
    const std::string menu_id = record.get_text("MENU_ID");
    if (Is_Empty_Text(menu_id)) return 0;
    o_main_menu* menu = Active_Main_Menu();
    if (!menu) return -1;
    O_Menu_Item* item = menu->Get_Menu_Item(menu_id);
    if (!item) item = menu->Create_Menu_Item();
    item->set_Id(menu_id);
    item->FFather_Id = record.get_text("FATHER_ID");
    item->set_ACaption(record.get_text("ACAPTION"));
    item->set_LCaption(record.get_text("LCAPTION"));
    item->f_form_id = record.get_text("FORM_ID");
    item->F_Form_Param = record.get_text("FORM_PARAM");
    item->set_Access_Type(Text_To_Access_Type(record.get_text("ACCESS_TYPE")));
    item->FDict_Id = record.get_text("DICT_ID");
    item->set_Enabled(true);
    // Read before anything moves: comparing the old father with the new one tells a move from a
    // plain change of values.
    O_Menu_Item* before = item->Father_Menu();
    O_Menu_Item* father = menu->Get_Menu_Item(item->FFather_Id);
    // Leaves the old father first, so that the item never hangs under two fathers.
    if (before && before != father) before->Remove(item);
    if (father) {
        Take_Father_Menu_Flags(*item, *father);
        item->set_Dict(session_dict(session_id, item->FDict_Id));
        // An item already under this father is not inserted again and stays where it is.
        if (before != father) father->Insert_Menu(item);
        item->Perm().Assign(father->Perm());
        item->Set_Dict_Prop();
        father->Adjust_Order_List();
    }
    O_Flds row;
    item->Menu2Flds(row);
    return Save_Menu_Row(session_id, record.get_text("Module_Id"), menu->FId, row);
}

// ---- Menus of the modules

int Ensure_Module_Main_Menu(std::string_view session_id, std::string_view module_id,
                            std::string_view comp_id, std::string_view sub_menu_id) {
    // The result is 0 whether or not a menu was kept, so a caller has to look the menu up again
    // afterwards.
    if (Loaded_Main_Menus().Get_Module_Comp_Menu(module_id, comp_id, sub_menu_id)) return 0;
    o_main_menu* menu = Create_Module_Main_Menu(session_id, module_id, comp_id, sub_menu_id);
    if (!menu) return 0;
    // The menu has no owner, so it is either handed to the loaded menus or freed here. As an empty
    // one is not kept, the next call for the same module builds it again.
    if (menu->Count() > 0)
        Loaded_Main_Menus().Add(menu);
    else
        menu->Free();
    return 0;
}

o_main_menu* Create_Module_Main_Menu(std::string_view session_id, std::string_view module_id,
                                     std::string_view comp_id, std::string_view sub_menu_id) {
    auto* menu = plat::Make<o_main_menu>(nullptr);
    // These ids must be set before the load: Load_Design_Menu refuses a menu without FId, picks
    // the design by FId and F_sub_menu_id, and takes the company and the dictionaries from
    // f_session_id.
    menu->FId = std::string(module_id);
    menu->FModule_Id = std::string(module_id);
    menu->F_sub_menu_id = std::string(sub_menu_id);
    menu->f_session_id = std::string(session_id);
    if (Load_Module_Main_Menu(module_id, comp_id, *menu) != 0) {
        menu->Free();
        return nullptr;
    }
    return menu;
}

int Load_Module_Main_Menu(std::string_view module_id, std::string_view comp_id, o_main_menu& menu) {
    menu.FModule_Id = std::string(module_id);
    menu.F_Comp_Id = std::string(comp_id);
    if (Copy_Loaded_Module_Menu(menu) == 0) {
        // The copy brings the other company's id; the menu stays the asked company's.
        menu.F_Comp_Id = std::string(comp_id);
        return 0;
    }
    const int design = Load_Design_Menu(module_id, menu);
    // For a module such as "05" without a design no rows are read; its menu stays without top
    // items and Ensure_Module_Main_Menu drops it. Module "00" can live on rows alone.
    if (design == 0 || module_id == "00") Load_Module_Menu_Rows(module_id, comp_id, menu);
    return 0;
}

int Load_Design_Menu(std::string_view module_id, o_main_menu& menu) {
    if (menu.FId.empty()) return 1456;
    menu.FModule_Id = std::string(module_id);
    menu.F_Comp_Id = Get_Session_Comp_Id(menu.f_session_id);
    const TDLL_module_list& modules = DLL_Module_List();
    for (int i = 0; i < modules.count(); ++i) {
        TDLLModule* data_module = modules.get_item(i);
        // Several data modules may carry the same module id, so one without a fitting design does
        // not end the search.
        if (!data_module || !Same_Text(data_module->Module_Id, module_id)) continue;
        auto* design =
            dynamic_cast<O_QZVMenu*>(data_module->Get_Menu_By_id(menu.FId, menu.F_sub_menu_id));
        // The lookup may answer with a menu of another sub-menu id; only an exact match is
        // accepted. The cast gives null for a menu that is no O_QZVMenu.
        if (!design || design->Sub_Menu_Id != menu.F_sub_menu_id) continue;
        menu.Assign_From_QZVMenu(design);
        // Dictionary entries depend on the session, so they are attached after the copy, by the
        // ids it brought.
        Assign_Menu_Dicts(menu.f_session_id, menu);
        return 0;
    }
    return 1456;
}

int Load_Module_Menu_Rows(std::string_view module_id, std::string_view, o_main_menu& menu) {
    return Apply_Menu_Rows(menu.f_session_id, module_id, menu, "") != 0 ? -1090 : 0;
}

int Apply_Menu_Rows(std::string_view session_id, std::string_view module_id, o_main_menu& menu,
                    std::string_view condition) {
    // A missing table just means that there are no company changes, not a failure.
    if (Table_Exist(session_id, menu_table) != 0) return 0;
    std::string where = "COMP_ID=" + Sql_Text_Literal(menu.F_Comp_Id);
    if (menu.FId != "1") where += " and MAIN_MENU=" + Sql_Text_Literal(menu.FId);
    std::string filter(condition);
    if (!module_id.empty()) {
        // The parentheses keep the OR to the module test. For module "05" the filter takes rows of
        // "05" and those sorting below the twenty zeros, but none of "06"; without them the OR
        // would also let in rows of other companies.
        const std::string modules = "(MODULE_ID=" + Sql_Text_Literal(module_id) + " OR MODULE_ID<" +
                                    Sql_Text_Literal(every_module_id) + ")";
        filter = filter.empty() ? modules : filter + " and " + modules;
    }
    if (!filter.empty()) where += " and " + filter;
    O_Data_Table rows;
    const int r = Select_All_To_Data_Table(session_id, menu_table, "", rows, where);
    // -1225 is let through like 0, and the loop then runs over whatever rows the table holds.
    if (r != 0 && r != -1225) return r;
    std::vector<O_Menu_Item*> kept;
    for (int i = 0; i < rows.Rows_Count(); ++i) {
        const std::unique_ptr<O_Flds> row = rows.Row_As_Flds(i);
        O_Menu_Item* item = menu.Get_Menu_Item(Trim_Text(row->get_text("MENU_ID")));
        const bool exists = item != nullptr;
        if (!item) item = menu.Create_Menu_Item();
        // Told whether the item was there before the row, since an existing item keeps its access
        // type and place.
        item->Fill_From_Flds(*row, Bool_To_Logic(exists));
        // Tested after the fill, because the row's values decide it. A hiding row for an unknown
        // id makes an item only to free it again.
        if (item->Hidden() == Logic_True) {
            drop_menu_item(menu, item);
            continue;
        }
        if (exists) continue;
        item->set_Dict(session_dict(session_id, item->FDict_Id));
        // Add_Menu does not place an item whose father is not in the menu yet. Such items wait
        // until the rows are read, so the rows may come in any order.
        if (menu.Add_Menu(item) != Logic_True) kept.push_back(item);
    }
    place_kept_aside(menu, kept);
    return 0;
}

int Initialised_Module_Count(std::string_view session_id) {
    const O_Modules_List& modules = Modules_List();
    int n = 0;
    for (int i = 0; i < modules.count(); ++i) {
        const O_Module* module = modules.Get_Index(i);
        if (module && module->session_id() == session_id && module->F_Init_Flag == Logic_True &&
            module->Module_Id() != "00")
            ++n;
    }
    return n;
}

void Attach_Module_Menu(const o_main_menu& module_menu) {
    o_main_menu* active = Active_Main_Menu();
    if (!active) return;
    const O_Module* module = Modules_List().Get(module_menu.f_session_id, module_menu.FModule_Id);
    if (!module) return;
    // With 0 or 1 initialised modules the menu is taken over as it is, without an item for the
    // module.
    if (Initialised_Module_Count(module_menu.f_session_id) < 2) {
        active->Assign_From_Menu(module_menu);
        return;
    }
    const std::string suite_id = Suite_List().Get_Suite_ID_By_Module(module->Module_Id());
    // Suite items have to be in the active menu before modules are attached; a module whose suite
    // item is missing lands at the top level.
    O_Menu_Item* suite_item =
        suite_id.empty() ? nullptr : active->Get_Menu_Item("SUITE_" + suite_id);
    O_Menu_Item* module_item = active->Create_Menu_Item();
    module_item->set_Id(module->Module_Id());
    module_item->set_ACaption(module->Module_Name().AText());
    module_item->set_LCaption(module->Module_Name().LText());
    if (suite_item)
        suite_item->add(module_item);
    else
        active->Add_Menu(module_item);
    for (int i = 0; i < module_menu.Count(); ++i) {
        const O_Menu_Item* top = module_menu.Get_item(i);
        if (!top) continue;
        // Items are copied, not moved, so the module's own menu stays whole for later lookups.
        O_Menu_Item* copy = active->Create_Menu_Item();
        copy->Assign_From_menu(*top);
        copy->Copy_Sons_From_menu_Item(*top);
        module_item->add(copy);
    }
}

void Add_Suite_Menu_Items(o_main_menu& menu) {
    const O_Suite_List& suites = Suite_List();
    // A single suite needs no level of its own, so its modules go straight to the top.
    if (suites.count() <= 1) return;
    for (int i = 0; i < suites.count(); ++i) {
        const O_Suite* suite = suites.Get_Item(i);
        O_Menu_Item* item = menu.Get_Menu_Item(suite->Suite_Id);
        if (!item) {
            item = menu.Create_Menu_Item();
            item->set_Id("SUITE_" + suite->Suite_Id);
            menu.Add_Menu(item);
        }
        item->set_ACaption(suite->Suite_AName);
        item->set_LCaption(suite->Suite_LName);
    }
}

void Remove_Empty_Top_Items(o_main_menu& menu) {
    // Runs backwards because a removal shifts the items after it: with items 0, 1, 2 and 1 empty,
    // 2 is already done when it moves down to 1.
    for (int i = menu.Count() - 1; i >= 0; --i) {
        plat::Menu_Item* top = menu.Items().Items(i);
        // Only direct sub-items count, so a top item holding one childless item stays.
        if (top->Count() > 0) continue;
        menu.Items().Remove(top);
        Free_Menu_Tree(top);
    }
}

// ---- Lookups

O_Menu_Item* Find_Form_Menu_Item(std::string_view session_id, std::string_view module_id,
                                 std::string_view comp_id, std::string_view sub_menu_id,
                                 std::string_view form_id, std::string_view second_form_id,
                                 std::string_view dict_id) {
    // Its result says nothing about success; the lookup below gives null when the menu came out
    // empty and was not kept.
    Ensure_Module_Main_Menu(session_id, module_id, comp_id, sub_menu_id);
    o_main_menu* menu = Loaded_Main_Menus().Get_Module_Comp_Menu(module_id, comp_id, sub_menu_id);
    if (!menu) return nullptr;
    O_Menu_Item* item = menu->Get_Menu_By_Form_ID(form_id);
    // Equal form ids would only repeat the search that has just failed.
    if (!item && !Same_Text(second_form_id, form_id))
        item = menu->Get_Menu_By_Form_ID(second_form_id);
    if (!item) item = menu->Get_Menu_By_Dict_ID(dict_id);
    return item;
}

std::string Get_Form_Menu_Id(std::string_view session_id, std::string_view module_id,
                             std::string_view comp_id, std::string_view sub_menu_id,
                             std::string_view form_id, std::string_view second_form_id,
                             std::string_view dict_id) {
    const O_Menu_Item* item = Find_Form_Menu_Item(session_id, module_id, comp_id, sub_menu_id,
                                                  form_id, second_form_id, dict_id);
    return item ? item->Id() : std::string();
}

int Assign_Item_Dicts(std::string_view session_id, O_Menu_Item& item) {
    // An entry that already has its dictionary keeps it, so a repeated call only fills the gaps.
    if (!Is_Empty_Text(item.FDict_Id) && !item.Dict())
        item.set_Dict(Get_Session_Dict(session_id, item.FDict_Id));
    // The sub-items are visited whether or not the item itself has a dictionary id.
    for (int i = 0; i < item.Count(); ++i)
        if (O_Menu_Item* son = item.Get_Item(i)) Assign_Item_Dicts(session_id, *son);
    return 0;
}

int Assign_Menu_Dicts(std::string_view session_id, o_main_menu& menu) {
    for (int i = 0; i < menu.Count(); ++i)
        if (O_Menu_Item* top = menu.Get_item(i)) Assign_Item_Dicts(session_id, *top);
    return 0;
}

}  // namespace qzv
