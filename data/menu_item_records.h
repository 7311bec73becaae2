// A menu entry that lives outside any window menu: its values in a field record, its sub-entries,
// captions per language and permissions, and the conversion to and from a row of S_Menu_Tbl.
// Its main menu, the lists and the registry of main menus are in data/menu_main_menus.h.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/field_records.h"
#include "core/object.h"
#include "core/object_lists.h"
#include "core/text_basics.h"
#include "data/language_texts.h"
#include "data/permissions.h"

namespace qzv {

class O_Dict;
class O_module_Dict_List;
class o_obj_main_Menu;
class o_obj_Menu_Item;
class o_security;

using t_menu_item_event = std::function<void(o_obj_Menu_Item* item)>;

// Menu entries by reference (the list frees none of them).
class o_obj_Menu_Item_list : public O_List {
public:
    o_obj_Menu_Item* Get_Item(int index) const;
};

// An entry created through a main menu belongs to that menu (listed in its f_menu_list); one made
// without a main menu belongs to its creator. The removals of a tree (Insert_Menu replacing an
// entry, Delete_Menu, Delete_Menu_sons) free the entries they take out, so an entry placed below
// another is given up by whoever made it. Freeing an entry frees neither its sub-entries nor
// removes it from its father's list.
class o_obj_Menu_Item : public Object {
protected:
    // Built by Make(main menu), which then runs create.
    explicit o_obj_Menu_Item(o_obj_main_Menu* main_menu) : f_main_menu(main_menu) {}

public:
    ~o_obj_Menu_Item() override;

    // Joins the main menu's f_menu_list when there is a main menu; empty texts, Order 0, Hidden
    // '0', enabled '1' and permissions without access.
    virtual void create();
    virtual int Fire_menu_Item() { return 0; }
    // Runs the click handler with the entry when one is set.
    virtual void doclick();
    void click_menu() { doclick(); }
    void click_menu_event();
    // Copies permissions, record, captions, click handler, dictionary and attached data, then
    // every sub-entry into a new entry of this entry's main menu, recursively.
    virtual void assign_from(const o_obj_Menu_Item& other);

    // ---- Values of the record (texts; a field is made on first write)
    std::string menu_Id() const { return f_flds.get_text("MENU_ID"); }
    void set_menu_Id(std::string_view id) { f_flds.put_text("MENU_ID", id); }
    int Order() const;
    void set_Order(int order) { f_flds.put_text("ORDER", std::to_string(order)); }
    // FORM_ID, else the assigned dictionary entry's form for the entry's module.
    std::string Form_id() const;
    void set_Form_id(std::string_view id) { f_flds.put_text("FORM_ID", id); }
    // MODULE_ID, else the main menu's module id.
    std::string Module_Id() const;
    void set_Module_Id(std::string_view id) { f_flds.put_text("MODULE_ID", id); }
    // SUB_MODULE_ID, else the main menu's sub-menu id.
    std::string sub_Module_Id() const;
    void set_sub_Module_Id(std::string_view id) { f_flds.put_text("SUB_MODULE_ID", id); }
    // The access keyword as it was given.
    std::string Access_Type() const { return f_flds.get_text("ACCESS_TYPE"); }
    void set_Access_Type(std::string_view keyword) { f_flds.put_text("ACCESS_TYPE", keyword); }
    std::string Father_Id() const { return f_flds.get_text("FATHER_ID"); }
    void set_Father_Id(std::string_view id) { f_flds.put_text("FATHER_ID", id); }
    T_Logic Hidden() const { return Text_To_Logic(f_flds.get_text("HIDDEN")); }
    void set_Hidden(T_Logic hidden) { f_flds.put_text("HIDDEN", Char_To_Text(hidden)); }
    T_Logic enabled() const { return Text_To_Logic(f_flds.get_text("ENABLED")); }
    void set_enabled(T_Logic on) { f_flds.put_text("ENABLED", Char_To_Text(on)); }
    std::string Caption_Id() const { return f_flds.get_text("CAPTION_ID"); }
    void set_Caption_Id(std::string_view id) { f_flds.put_text("CAPTION_ID", id); }
    std::string Form_Param() const { return f_flds.get_text("FORM_PARAM"); }
    void set_Form_Param(std::string_view param) { f_flds.put_text("FORM_PARAM", param); }
    std::string Dict_Id() const { return f_flds.get_text("DICT_ID"); }
    void set_Dict_Id(std::string_view id) { f_flds.put_text("DICT_ID", id); }

    // ---- From the main menu (empty, resp. LATIN, without one)
    std::string session_Id() const;
    T_Language language() const;
    o_obj_main_Menu* main_menu() const { return f_main_menu; }

    // ---- Captions: the ARABIC and LATIN texts, else the dictionary entry's object name
    std::string acaption() const;
    void set_acaption(std::string_view text) { f_lang_captions->set_language_text(ARABIC, text); }
    std::string lcaption() const;
    void set_lcaption(std::string_view text) { f_lang_captions->set_language_text(LATIN, text); }
    o_language_text_list& lang_Captions() { return *f_lang_captions; }
    const o_language_text_list& lang_Captions() const { return *f_lang_captions; }
    void set_lang_Captions(const o_language_text_list& list) { f_lang_captions->assign_from(list); }

    O_Flds& flds() { return f_flds; }
    const O_Flds& flds() const { return f_flds; }
    O_Perms& perm() { return *f_perm; }
    const O_Perms& perm() const { return *f_perm; }
    void set_perm(const O_Perms& perms) { f_perm->Assign(perms); }
    O_Dict* dict() const { return f_dict; }
    void set_dict(O_Dict* dict) { f_dict = dict; }
    Object* data() const { return f_data; }
    void set_data(Object* data) { f_data = data; }
    const t_menu_item_event& on_click() const { return f_on_click; }
    void set_on_click(t_menu_item_event event) { f_on_click = std::move(event); }

    int Count() const { return f_items.count(); }
    o_obj_Menu_Item* Get_Item(int index) const { return f_items.Get_Item(index); }

    // ---- Rows of S_Menu_Tbl
    // Appends MENU_ID, FATHER_ID, ACAPTION, LCAPTION (without the dictionary fallback), FORM_ID
    // (with it), FORM_PARAM, DICT_ID, CAPTION_ID and ACCESSTYPE as texts, ACTIVATE (enabled) and
    // VISIBLE (not Hidden) as logic, MENU_ORDER (Order) as a number. Answers 0.
    int Menu2Flds(O_Flds& flds) const;
    // The entry's own field names (ORDER, "ACaption", ENABLED ...), VISIBLE giving Hidden.
    void Fill_From_Flds(const O_Flds& flds);
    // A row of S_Menu_Tbl: Fill_From_Flds, then the non-blank captions, ACTIVATE and VISIBLE.
    void Fill_From_menu_Flds(const O_Flds& flds);

    // ---- The tree below this entry (menu ids compared ignoring case)
    // Frees a direct sub-entry of the item's id, makes this entry the item's father, and places
    // the item before the first sub-entry of a greater Order when its Order is above 0, else
    // (or when none is greater) at the end.
    void Insert_Menu(o_obj_Menu_Item* item);
    // Frees the last direct sub-entry of the id with its descendants: '1', else '0'.
    T_Logic Delete_Menu(std::string_view id);
    // Frees every descendant, last first.
    void Delete_Menu_sons();
    // Depth-first, pre-order below this entry; nil when none.
    o_obj_Menu_Item* Get_Menu_Son(std::string_view id) const;
    o_obj_Menu_Item* Get_Menu_Son_by_data(const Object* data) const;

    // Hidden '1' when the assigned dictionary entry of a non-blank Dict_Id is hidden.
    void Set_Dict_Prop();
    // Permissions from the session security for the entry's module and id, Hidden '1' when none
    // is set, then the same for every sub-entry.
    void assign_permission(const o_security& security);
    // Without sub-entries: '1' when a permission is set; else '1' when a sub-entry answers '1'.
    T_Logic has_one_perm() const;

    // The sub-entries in display order (not owned), for the main menu's tree operations.
    o_obj_Menu_Item_list& items() { return f_items; }

private:
    friend class o_obj_main_Menu;

    O_Flds f_flds;
    o_obj_Menu_Item_list f_items;
    o_obj_main_Menu* f_main_menu;
    O_Dict* f_dict = nullptr;
    std::unique_ptr<o_language_text_list> f_lang_captions;
    t_menu_item_event f_on_click;
    Object* f_data = nullptr;
    std::unique_ptr<O_Perms> f_perm;
};

// Frees the entry with all its descendants.
void Free_Menu_Item(o_obj_Menu_Item* item);
// The first entry of the list or below it, depth-first and pre-order, for which the test answers
// true; nil when none.
o_obj_Menu_Item* Find_Menu_Item(const o_obj_Menu_Item_list& list,
                                const std::function<bool(o_obj_Menu_Item*)>& test);

}  // namespace qzv
