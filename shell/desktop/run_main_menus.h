// The run-time main menus: a module's menu bar of run-time items (built from its design and the
// company's rows), the list of loaded main menus, the active main menu that the main window
// shows, and the unit's lookups of item permissions.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/bilingual_texts.h"
#include "core/enumerations.h"
#include "core/object_lists.h"
#include "core/text_search.h"
#include "data/captions.h"
#include "shell/desktop/run_menu_items.h"

namespace qzv {

class O_Flds_list;
class O_QZVMenu;

class o_main_menu : public plat::Main_Menu {
protected:
    // Built by plat::Make.
    explicit o_main_menu(plat::Component* owner);

public:
    void Create() override;

    // An item of these values, in the bar when it opens a form, READ_WRITE_ACCESS, placed by
    // Add_Menu.
    virtual O_Menu_Item* Add_Menu_Item(std::string_view menu_id, std::string_view father_id,
                                       int help_id, std::string_view group_id,
                                       std::string_view form_id, std::string_view lcaption,
                                       std::string_view acaption);
    // A new item owned by this menu.
    virtual O_Menu_Item* Create_Menu_Item();

    // ---- Top items
    int Count() const { return Items().Count(); }
    O_Menu_Item* Get_item(int index) const;
    // Appended with the new count as list order.
    void add(O_Menu_Item* item);
    // Taken out of the top, not freed.
    void delete_item(int index);
    void Insert(int index, O_Menu_Item* item);
    // Before the first top item of a greater order when its order is above 0, else appended.
    void Insert_Menu(O_Menu_Item* item);
    // Under the item of its father id ('1'; '0' and not placed when there is none), or at the
    // top without one.
    T_Logic Add_Menu(O_Menu_Item* item);

    // ---- Lookups (ignoring case; depth-first, pre-order)
    O_Menu_Item* Get_Menu_Item(std::string_view id) const;
    O_Menu_Item* Get_Menu_By_Form_ID(std::string_view form_id) const;
    O_Menu_Item* Get_Menu_By_Dict_ID(std::string_view dict_id) const;
    O_Menu_Item* Get_Menu_By_Form_param(std::string_view form_id,
                                        std::string_view form_param) const;
    O_Menu_Item* Get_Menu_By_form_Dict_ID(std::string_view form_id, std::string_view dict_id) const;
    // The first item, depth-first, for which the test answers true.
    O_Menu_Item* Find_Item(const std::function<bool(O_Menu_Item*)>& test) const;

    // ---- Changes
    // Frees the item of the id with its descendants and renumbers what held it.
    void Delete_Menu(std::string_view id);
    void Hide_Menu(std::string_view id);
    void Show_Menu(std::string_view id);
    void Hide_Menu_with_sons(std::string_view id);
    // Only an item whose permissions hold a flag is shown or hidden.
    void Set_Menu_Visible(std::string_view id, bool on);
    void Set_Menu_Caption_Id(std::string_view id, std::string_view caption_id);
    // Every top item takes its position from 1 as order and list order, then is renumbered.
    void Adjust_Order_List();
    // The top items numbered as an item numbers its sub-items, nothing deeper.
    void Adjust_menus_Order_List();
    // Frees every item of the menu.
    void clear_menu();

    // ---- Copies
    // Ids, then every top item (reused by id, or copied in) with its sub-items; renumbered.
    void Assign_From_Menu(const o_main_menu& source);
    // A new menu without owner, filled from this one and marked as a copy.
    o_main_menu* Copy_Menu() const;
    void Assign2Menu_Item(O_Menu_Item& item) const;
    // The design's ids, then its visible top entries in order, each taking its position among
    // all top entries as order; last the top list orders.
    void Assign_From_QZVMenu(const O_QZVMenu* design);
    // A new item for each row, filled as new and placed by Add_Menu. 0.
    int Flds_list2main_menu(const O_Flds_list& rows);
    // The upper-cased id of every item that the list does not hold yet.
    void add_menu2List(Text_Lines& list) const;

    // ---- Permissions and the dictionary
    // Assign_Perm on every top item; with hide, sections are hidden unless a permitted leaf
    // lies below, and a leaf shows exactly when its permissions hold a flag. 0.
    int Assign_Perm(bool hide, T_User_Type user_type, const O_main_Menu_Perm* module_perms);
    void Refresh_Menu();
    void Update_Menu_By_Dict(std::string_view dict_id);

    // ---- Language
    T_Language Language() const { return FLanguage.Lang(); }
    // A new language refreshes every caption and lays the menu out in its direction.
    void set_Language(T_Language language);
    T_Language_Mode Lang_Mode() const { return FLanguage.Mode(); }
    void set_Lang_Mode(T_Language_Mode mode);
    int Direction() const { return F_Direction; }
    void set_Direction(int direction) { F_Direction = direction; }

    std::string FId;
    std::string F_sub_menu_id;
    O_Text F_Name;
    T_Menu_State F_Menu_State;
    std::string FModule_Id;
    std::string F_Comp_Id;
    T_Menu_Show_Mode F_Menu_Show_Mode = msmNormal;
    std::string f_session_id;

private:
    void Switch_Language();

    O_Language FLanguage{BILENGUAL, LANG_NONE};
    int F_Direction = 1;
};

// Main menus in a list that frees them.
class O_Main_Menu_List {
public:
    ~O_Main_Menu_List();
    void Add(o_main_menu* menu);
    int Count() const { return static_cast<int>(f_menus.size()); }
    o_main_menu* Get_Item(int index) const { return f_menus[static_cast<std::size_t>(index)]; }
    // Same company and module, and the sub-menu id when one is given.
    o_main_menu* Get_Module_Comp_Menu(std::string_view module_id, std::string_view comp_id,
                                      std::string_view sub_menu_id) const;
    O_Menu_Item* Get_Menu_Item(std::string_view module_id, std::string_view comp_id,
                               std::string_view menu_id, std::string_view sub_menu_id) const;
    // The first whose id or module id is the id.
    o_main_menu* Get(std::string_view main_menu_id) const;
    o_main_menu* Get_Module_Menu(std::string_view module_id, std::string_view sub_menu_id) const;
    // Takes the menus of the id out, without freeing them.
    void Delete(std::string_view main_menu_id);
    // Frees every menu.
    void Clear();

private:
    std::vector<o_main_menu*> f_menus;
};

// The loaded main menus, one per module, company and sub-menu id.
O_Main_Menu_List& Loaded_Main_Menus();
// Menu ids that Refresh_Menu hides (nothing adds to it in this system).
Text_Lines& Hidden_Menu_List();
// The menu that the main window shows; nil before it is made.
o_main_menu* Active_Main_Menu();
void Set_Active_Main_Menu(o_main_menu* menu);

void Hide_Listed_Menus(o_main_menu& menu);
// Hides "_RW_" followed by the menu's module id.
void Hide_Module_RW_Menu(o_main_menu& menu);
// Copies the permissions of the active menu's item of the id: 0, or -1 and the set unchanged.
int Get_Active_Menu_Item_Perm(std::string_view menu_id, O_Perms& perm);
// A new set, ALL_ACCESS without flags, then Get_Active_Menu_Item_Perm.
std::unique_ptr<O_Perms> Get_Menu_Item_Perms(std::string_view menu_id);
// Copies into the menu the first loaded menu of its sub-menu and module id, or of its non-empty
// id: 0, or -1 when none.
int Copy_Loaded_Module_Menu(o_main_menu& menu);

}  // namespace qzv
