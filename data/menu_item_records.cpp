// Window-independent menu entries: record values, tree operations and rows of S_Menu_Tbl.
#include "data/menu_item_records.h"

#include "core/numbers.h"
#include "data/menu_main_menus.h"
#include "data/security_data.h"
#include "dictionary/dictionary_entries.h"

namespace qzv {

// Keeps a menu entry's values as texts in a field record, converts them to and from table rows,
// and edits the tree of entries below it. An entry can stand in two lists at once: its main menu's
// f_menu_list, joined in create and left in the destructor, and its father's item list, which the
// destructor does not touch. The tree operations therefore take an entry out of its father's list
// before they free it. Searches by id or data go through Find_Menu_Item with a test of their own.
o_obj_Menu_Item* o_obj_Menu_Item_list::Get_Item(int index) const {
    return static_cast<o_obj_Menu_Item*>(get_obj(index));
}

o_obj_Menu_Item::~o_obj_Menu_Item() {
    // clear_menu sets f_main_menu to null before deleting, because it has already taken the entry
    // out of this list.
    if (f_main_menu) f_main_menu->f_menu_list.Remove(this);
}

// Until this has run, f_lang_captions and f_perm are null, and the caption and permission
// accessors dereference them unchecked.
void o_obj_Menu_Item::create() {
    f_lang_captions = std::make_unique<o_language_text_list>(this);
    f_perm = std::make_unique<O_Perms>();
    if (f_main_menu) f_main_menu->f_menu_list.add(this);
    for (const char* name : {"MENU_ID", "FORM_ID", "MODULE_ID", "SUB_MODULE_ID", "ACCESS_TYPE",
                             "FATHER_ID", "CAPTION_ID", "FORM_PARAM", "DICT_ID"})
        f_flds.put_text(name, "");
    set_Order(0);
    set_Hidden(Logic_False);
    set_enabled(Logic_True);
}

void o_obj_Menu_Item::doclick() {
    if (f_on_click) f_on_click(this);
}

// Not virtual and not routed through doclick, so an override of doclick is bypassed here.
void o_obj_Menu_Item::click_menu_event() {
    if (f_on_click) f_on_click(this);
}

void o_obj_Menu_Item::assign_from(const o_obj_Menu_Item& other) {
    set_perm(other.perm());
    f_flds.Assign(other.f_flds);
    set_lang_Captions(other.lang_Captions());
    f_on_click = other.f_on_click;
    set_Dict_Id(other.Dict_Id());
    f_dict = other.f_dict;
    f_data = other.f_data;
    // Copies are added to whatever sub-entries already exist. The source must not be this entry
    // itself, since its count is read on each pass and would grow with each son added.
    for (int i = 0; i < other.Count(); ++i) {
        o_obj_Menu_Item* son = f_main_menu ? f_main_menu->Create_Menu_Item()
                                           : Make<o_obj_Menu_Item>(nullptr).release();
        // Added directly rather than through Insert_Menu, which keeps the source's display order
        // and replaces no entry of the same id.
        f_items.add(son);
        son->assign_from(*other.Get_Item(i));
    }
}

int o_obj_Menu_Item::Order() const { return Text_To_Int(f_flds.get_text("ORDER")); }

std::string o_obj_Menu_Item::Form_id() const {
    std::string id = f_flds.get_text("FORM_ID");
    if (Is_Empty_Text(id) && f_dict) return f_dict->Module_Form_Id(Module_Id());
    return id;
}

std::string o_obj_Menu_Item::Module_Id() const {
    std::string id = f_flds.get_text("MODULE_ID");
    if (Is_Empty_Text(id)) return f_main_menu ? f_main_menu->F_Module_Id : std::string();
    return id;
}

std::string o_obj_Menu_Item::sub_Module_Id() const {
    std::string id = f_flds.get_text("SUB_MODULE_ID");
    if (Is_Empty_Text(id)) return f_main_menu ? f_main_menu->F_sub_menu_Id : std::string();
    return id;
}

std::string o_obj_Menu_Item::session_Id() const {
    return f_main_menu ? f_main_menu->f_session_id : std::string();
}

T_Language o_obj_Menu_Item::language() const {
    return f_main_menu ? f_main_menu->f_language : LATIN;
}

std::string o_obj_Menu_Item::acaption() const {
    std::string text = f_lang_captions->get_language_text(ARABIC);
    if (Is_Empty_Text(text) && f_dict) return f_dict->Obj_Name().AText();
    return text;
}

std::string o_obj_Menu_Item::lcaption() const {
    std::string text = f_lang_captions->get_language_text(LATIN);
    if (Is_Empty_Text(text) && f_dict) return f_dict->Obj_Name().LText();
    return text;
}

// ---- Rows

int o_obj_Menu_Item::Menu2Flds(O_Flds& flds) const {
    flds.Add_Text_Fld("MENU_ID", menu_Id());
    flds.Add_Text_Fld("FATHER_ID", Father_Id());
    // Read from the caption list and not through acaption, so a name borrowed from the dictionary
    // is not written as the entry's own caption.
    flds.Add_Text_Fld("ACAPTION", f_lang_captions->get_language_text(ARABIC));
    flds.Add_Text_Fld("LCAPTION", f_lang_captions->get_language_text(LATIN));
    // Here the fallback is written: a blank FORM_ID whose dictionary entry gives "F1" goes out as
    // "F1", and is the entry's own value once the row is read back.
    flds.Add_Text_Fld("FORM_ID", Form_id());
    flds.Add_Text_Fld("FORM_PARAM", Form_Param());
    flds.Add_Text_Fld("DICT_ID", Dict_Id());
    flds.Add_Text_Fld("CAPTION_ID", Caption_Id());
    flds.Add_Text_Fld("ACCESSTYPE", Access_Type());
    flds.Add_Logic_Fld("ACTIVATE", enabled());
    flds.Add_Logic_Fld("VISIBLE", Not_Logic(Hidden()));
    flds.Add_Num_Fld("MENU_ORDER", Order());
    return 0;
}

void o_obj_Menu_Item::Fill_From_Flds(const O_Flds& flds) {
    set_menu_Id(Trim_Upper_Text(flds.get_text("MENU_ID")));
    set_Order(Num_To_Int(flds.get_num("MENU_ORDER")));
    set_Father_Id(flds.get_text("FATHER_ID"));
    set_Form_id(flds.get_text("FORM_ID"));
    set_Form_Param(flds.get_text("FORM_PARAM"));
    set_Dict_Id(flds.get_text("DICT_ID"));
    set_Access_Type(flds.get_text("ACCESSTYPE"));
    set_Caption_Id(flds.get_text("CAPTION_ID"));
    set_acaption(flds.get_text("ACaption"));
    set_lcaption(flds.get_text("LCaption"));
    set_Hidden(Not_Logic(flds.get_logic("VISIBLE")));
    set_enabled(flds.get_logic("ENABLED"));
}

void o_obj_Menu_Item::Fill_From_menu_Flds(const O_Flds& flds) {
    Fill_From_Flds(flds);
    // A blank ACAPTION leaves the caption that Fill_From_Flds has just set.
    if (const std::string text = flds.get_text("ACAPTION"); !Is_Empty_Text(text))
        set_acaption(text);
    if (const std::string text = flds.get_text("LCAPTION"); !Is_Empty_Text(text))
        set_lcaption(text);
    // Has to follow Fill_From_Flds, which sets the same value from ENABLED; ACTIVATE must have the
    // last word.
    set_enabled(flds.get_logic("ACTIVATE"));
    set_Hidden(Not_Logic(flds.get_logic("VISIBLE")));
}

// ---- The tree

void Free_Menu_Item(o_obj_Menu_Item* item) {
    if (!item) return;
    // The destructor does not free sub-entries, so they go first; this and Delete_Menu_sons call
    // each other down the tree.
    item->Delete_Menu_sons();
    delete item;
}

void o_obj_Menu_Item::Insert_Menu(o_obj_Menu_Item* item) {
    const std::string id = item->menu_Id();
    for (int i = 0; i < f_items.count(); ++i) {
        o_obj_Menu_Item* old = f_items.Get_Item(i);
        if (old != item && Same_Text(old->menu_Id(), id)) {
            // The replaced entry leaves the list before it is freed, or the list would keep a
            // dangling pointer. Its whole subtree goes with it and is not handed to the new item.
            f_items.delete_item(i);
            Free_Menu_Item(old);
            break;
        }
    }
    item->set_Father_Id(menu_Id());
    const int order = item->Order();
    // Equal orders keep their order of arrival: with sub-entries 10, 20, 30, a new 20 goes in at
    // index 2, before the 30. Order 0 skips the search and goes to the end.
    if (order > 0)
        for (int i = 0; i < f_items.count(); ++i)
            if (f_items.Get_Item(i)->Order() > order) {
                f_items.insert(i, item);
                return;
            }
    f_items.add(item);
}

T_Logic o_obj_Menu_Item::Delete_Menu(std::string_view id) {
    for (int i = f_items.count() - 1; i >= 0; --i) {
        o_obj_Menu_Item* son = f_items.Get_Item(i);
        if (!Same_Text(son->menu_Id(), id)) continue;
        f_items.delete_item(i);
        Free_Menu_Item(son);
        return Logic_True;
    }
    return Logic_False;
}

void o_obj_Menu_Item::Delete_Menu_sons() {
    while (f_items.count() > 0) {
        o_obj_Menu_Item* son = f_items.Get_Item(f_items.count() - 1);
        f_items.delete_item(f_items.count() - 1);
        Free_Menu_Item(son);
    }
}

// The test sees an entry before its sub-entries, and the first true ends the search. A test that
// answers false throughout turns this into a walk over the whole tree. It must not free the entry
// it is given, whose sub-entries are read next.
o_obj_Menu_Item* Find_Menu_Item(const o_obj_Menu_Item_list& list,
                                const std::function<bool(o_obj_Menu_Item*)>& test) {
    for (int i = 0; i < list.count(); ++i) {
        o_obj_Menu_Item* item = list.Get_Item(i);
        if (test(item)) return item;
        if (o_obj_Menu_Item* found = Find_Menu_Item(item->items(), test)) return found;
    }
    return nullptr;
}

o_obj_Menu_Item* o_obj_Menu_Item::Get_Menu_Son(std::string_view id) const {
    return Find_Menu_Item(f_items,
                          [&](o_obj_Menu_Item* son) { return Same_Text(son->menu_Id(), id); });
}

o_obj_Menu_Item* o_obj_Menu_Item::Get_Menu_Son_by_data(const Object* data) const {
    // Null data matches the first entry that has nothing attached.
    return Find_Menu_Item(f_items, [&](o_obj_Menu_Item* son) { return son->f_data == data; });
}

void o_obj_Menu_Item::Set_Dict_Prop() {
    if (Is_Empty_Text(Dict_Id()) || !f_dict) return;
    const T_Control_Mode mode = f_dict->Ctrl_Mode();
    // This only hides and never shows an entry again. assign_permission writes Hidden either way,
    // so a dictionary hiding set before it can be lost.
    if (mode == CONTROL_IS_HIDDEN || mode == CONTROL_IS_ALWAYS_HIDDEN) set_Hidden(Logic_True);
}

void o_obj_Menu_Item::assign_permission(const o_security& security) {
    const t_perm_type_set perms = security.get_menu_security(Module_Id(), menu_Id());
    f_perm->Clear();
    // Steps through the permission types by number, both ends included; a type numbered after
    // ptCustomize_Report_Perm would not be copied.
    for (int p = ptVOID_PERM; p <= ptCustomize_Report_Perm; ++p) {
        const auto type = static_cast<T_Perm_Type>(p);
        if (perms.Has(type)) f_perm->Put(type, Logic_True);
    }
    // Only the entry's own permissions decide this, not those of its sub-entries.
    set_Hidden(Not_Logic(f_perm->Has_One_True()));
    for (int i = 0; i < f_items.count(); ++i) f_items.Get_Item(i)->assign_permission(security);
}

T_Logic o_obj_Menu_Item::has_one_perm() const {
    // Own permissions count only for an entry without sub-entries. A father with a permission set
    // still answers '0' when nothing below it has one.
    if (f_items.count() == 0) return f_perm->Has_One_True();
    for (int i = 0; i < f_items.count(); ++i)
        if (f_items.Get_Item(i)->has_one_perm() == Logic_True) return Logic_True;
    return Logic_False;
}

}  // namespace qzv
