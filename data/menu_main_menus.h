// The main menu of window-independent menu entries (o_obj_main_Menu), which owns the entries made
// through it, and the registry of every main menu alive.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/object_lists.h"
#include "core/text_search.h"
#include "data/menu_item_records.h"

namespace qzv {

class o_obj_main_Menu : public Object {
protected:
    o_obj_main_Menu() = default;

public:
    // Leaves the registry and frees every entry made through it.
    ~o_obj_main_Menu() override;
    o_obj_main_Menu(const o_obj_main_Menu&) = delete;
    o_obj_main_Menu& operator=(const o_obj_main_Menu&) = delete;

    // Joins the registry.
    virtual void create();
    // An entry of the menu id, father, captions and form, access "READWRITE", placed by
    // Add_Menu (help and group id are not kept).
    virtual o_obj_Menu_Item* Add_Menu_Item(std::string_view menu_id, std::string_view father_id,
                                           int help_id, std::string_view group_id,
                                           std::string_view form_id, std::string_view lcaption,
                                           std::string_view acaption);
    // A new entry of this menu.
    virtual o_obj_Menu_Item* Create_Menu_Item();
    // Copies the ids and module id, then every top entry as the entry's assign_from does.
    virtual void assign_from(const o_obj_main_Menu& other);

    // Under its father (through the father's Insert_Menu) when Father_Id names an entry ('1'),
    // left outside the tree when it names none ('0'); at the end of the top entries without one.
    T_Logic Add_Menu(o_obj_Menu_Item* item);
    // A top entry before the first top entry of a greater Order, else at the end.
    void Insert_Menu(o_obj_Menu_Item* item);
    // Depth-first, pre-order over the tree, ignoring case; nil when none.
    o_obj_Menu_Item* Get_Menu_Item(std::string_view id) const;
    // The entry whose attached data is the object, or the entry that is the object.
    o_obj_Menu_Item* get_menu_item_by_data(const Object* data) const;
    // Frees the last top entry of the id, else the first found by a top entry's Delete_Menu
    // (one level down only). '1' when one was freed.
    T_Logic Delete_Menu(std::string_view id);
    void Set_Menu_Visible(std::string_view id, bool on);
    o_obj_Menu_Item* assign_menu_data(std::string_view id, Object* data);
    o_obj_Menu_Item* assign_menu_click_event(std::string_view id, t_menu_item_event event);
    // An entry for each row, in order, placed by Add_Menu (fathers must come first). 0.
    int Flds_list2main_menu(const O_Flds_list& rows);
    // The distinct upper-cased dictionary ids of the tree, depth-first.
    Text_Lines get_menus_dict_list() const;
    // Every entry with a dictionary id takes that entry of the list, when it holds one.
    void assign_dict2menu_items(O_module_Dict_List& dicts);
    void assign_permission(const o_security& security);
    // Frees every entry and empties the top list.
    void clear_menu();

    int Count() const { return f_items.count(); }
    o_obj_Menu_Item* Get_Item(int index) const { return f_items.Get_Item(index); }
    o_obj_Menu_Item* Get_Son(int index) const { return Get_Item(index); }

    std::string F_main_menu_Id;
    std::string F_sub_menu_Id;
    std::string F_Module_Id;
    std::string f_session_id;
    T_Language f_language = LATIN;

private:
    friend class o_obj_Menu_Item;

    o_obj_Menu_Item_list f_items;
    o_obj_Menu_Item_list f_menu_list;
};

// Every main menu alive, in creation order. The menus join and leave it themselves; those still
// in it at the program's end are freed then.
class o_obj_main_menu_list : public O_List {
public:
    ~o_obj_main_menu_list() override;

    void Add(o_obj_main_Menu* menu) { add(menu); }
    o_obj_main_Menu* Get_Item(int index) const;
    // The first menu of the session; nil for a blank id.
    o_obj_main_Menu* Get_by_session(std::string_view session_id) const;
    // The first menu of these main and sub-menu ids (compared exactly).
    o_obj_main_Menu* Get(std::string_view main_menu_id, std::string_view sub_menu_id) const;
    o_obj_main_Menu* Get_Module_Menu(std::string_view module_id) const;
    // A main menu id sorting at or below "00000000000000000000" (a blank one does) asks for the
    // first menu of the module; any other for the first of both ids. The company is not compared.
    o_obj_main_Menu* Get_Module_Comp_Menu(std::string_view module_id, std::string_view comp_id,
                                          std::string_view sub_menu_id,
                                          std::string_view main_menu_id) const;
    // The entry of the id in the module's menu (Get_Module_Comp_Menu with blank ids).
    o_obj_Menu_Item* Get_Menu_Item(std::string_view module_id, std::string_view comp_id,
                                   std::string_view menu_id) const;
    // Takes out, without freeing, every menu of both ids.
    void Delete_menu_by_id(std::string_view main_menu_id, std::string_view sub_menu_id);
};

o_obj_main_menu_list& Main_Menu_Registry();

}  // namespace qzv
