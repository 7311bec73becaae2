// Main menus of window-independent menu entries and their registry.
#include "data/menu_main_menus.h"

#include "core/main_thread.h"
#include "dictionary/dictionary_lists.h"

namespace qzv {

namespace {

// A main menu id sorting at or below this one (a blank id does) asks for a module's own menu.
constexpr std::string_view all_zero_id = "00000000000000000000";

}  // namespace

// Builds and edits the entry tree of a main menu and keeps the registry through which main menus
// are found. A main menu holds two lists: f_items has the top entries in display order, while
// f_menu_list has the entries made through the menu, whether placed in the tree or not. Freeing
// the whole menu goes by the second list, so an entry that Add_Menu could not place is freed too.
// A menu joins the registry in create and leaves it in its destructor, both through
// Main_Menu_Registry and its main-thread assertion.
o_obj_main_Menu::~o_obj_main_Menu() {
    Main_Menu_Registry().Remove(this);
    clear_menu();
}

void o_obj_main_Menu::create() { Main_Menu_Registry().Add(this); }

o_obj_Menu_Item* o_obj_main_Menu::Create_Menu_Item() {
    // The released pointer is not lost: the entry's create has already put it in f_menu_list, from
    // which clear_menu frees it.
    return Make<o_obj_Menu_Item>(this).release();
}

o_obj_Menu_Item* o_obj_main_Menu::Add_Menu_Item(std::string_view menu_id,
                                                std::string_view father_id, int /*help_id*/,
                                                std::string_view /*group_id*/,
                                                std::string_view form_id, std::string_view lcaption,
                                                std::string_view acaption) {
    o_obj_Menu_Item* item = Create_Menu_Item();
    item->set_menu_Id(menu_id);
    item->set_Father_Id(father_id);
    item->set_lcaption(lcaption);
    item->set_acaption(acaption);
    item->set_Form_id(form_id);
    item->set_Access_Type("READWRITE");
    // Comes after the setters because placement reads the ids. The answer is dropped, so the
    // caller also gets an entry whose father was not found; it then stands outside the tree.
    Add_Menu(item);
    return item;
}

// The session id and language are not copied, and the copied entries are added after the top
// entries already present.
void o_obj_main_Menu::assign_from(const o_obj_main_Menu& other) {
    F_main_menu_Id = other.F_main_menu_Id;
    F_sub_menu_Id = other.F_sub_menu_Id;
    F_Module_Id = other.F_Module_Id;
    for (int i = 0; i < other.Count(); ++i) {
        o_obj_Menu_Item* item = Create_Menu_Item();
        f_items.add(item);
        item->assign_from(*other.Get_Item(i));
    }
}

T_Logic o_obj_main_Menu::Add_Menu(o_obj_Menu_Item* item) {
    // A top entry goes to the end whatever its Order, and one of the same id is not replaced;
    // below a father, Insert_Menu does both.
    if (Is_Empty_Text(item->Father_Id())) {
        f_items.add(item);
        return Logic_True;
    }
    // Finds only entries already in the tree, so a father that was itself left outside does not
    // count.
    o_obj_Menu_Item* father = Get_Menu_Item(item->Father_Id());
    if (!father) return Logic_False;
    father->Insert_Menu(item);
    return Logic_True;
}

void o_obj_main_Menu::Insert_Menu(o_obj_Menu_Item* item) {
    // Order 0 has no special meaning here, unlike below a father: with top entries 10 and 20, an
    // item of order 0 goes to the front. Equal orders keep their order of arrival.
    for (int i = 0; i < f_items.count(); ++i)
        if (f_items.Get_Item(i)->Order() > item->Order()) {
            f_items.insert(i, item);
            return;
        }
    f_items.add(item);
}

o_obj_Menu_Item* o_obj_main_Menu::Get_Menu_Item(std::string_view id) const {
    return Find_Menu_Item(f_items,
                          [&](o_obj_Menu_Item* item) { return Same_Text(item->menu_Id(), id); });
}

o_obj_Menu_Item* o_obj_main_Menu::get_menu_item_by_data(const Object* data) const {
    // Null data matches the first entry without attached data.
    return Find_Menu_Item(
        f_items, [&](o_obj_Menu_Item* item) { return item->data() == data || item == data; });
}

T_Logic o_obj_main_Menu::Delete_Menu(std::string_view id) {
    // Each top entry is tested together with its direct sub-entries before the loop moves to the
    // one in front of it. With top entries A and B, where B also has a sub-entry A, deleting "A"
    // frees the one below B and leaves the top one.
    for (int i = f_items.count() - 1; i >= 0; --i) {
        o_obj_Menu_Item* item = f_items.Get_Item(i);
        if (Same_Text(item->menu_Id(), id)) {
            f_items.delete_item(i);
            Free_Menu_Item(item);
            return Logic_True;
        }
        if (item->Delete_Menu(id) == Logic_True) return Logic_True;
    }
    return Logic_False;
}

void o_obj_main_Menu::Set_Menu_Visible(std::string_view id, bool on) {
    if (o_obj_Menu_Item* item = Get_Menu_Item(id)) item->set_Hidden(Bool_To_Logic(!on));
}

o_obj_Menu_Item* o_obj_main_Menu::assign_menu_data(std::string_view id, Object* data) {
    o_obj_Menu_Item* item = Get_Menu_Item(id);
    if (item) item->set_data(data);
    return item;
}

o_obj_Menu_Item* o_obj_main_Menu::assign_menu_click_event(std::string_view id,
                                                          t_menu_item_event event) {
    o_obj_Menu_Item* item = Get_Menu_Item(id);
    if (item) item->set_on_click(std::move(event));
    return item;
}

int o_obj_main_Menu::Flds_list2main_menu(const O_Flds_list& rows) {
    for (int i = 0; i < rows.count(); ++i) {
        o_obj_Menu_Item* item = Create_Menu_Item();
        item->Fill_From_menu_Flds(*rows.Item(i));
        // Rows are not tried again. If B names A as its father and its row comes before A's, B
        // stays outside the tree, and the answer is still 0.
        Add_Menu(item);
    }
    return 0;
}

Text_Lines o_obj_main_Menu::get_menus_dict_list() const {
    Text_Lines ids;
    // The test answers false throughout, so the search serves as a walk over the whole tree.
    // Upper-casing makes "cust" and "CUST" one id.
    Find_Menu_Item(f_items, [&](o_obj_Menu_Item* item) {
        const std::string id = Upper_Text(item->Dict_Id());
        if (!Is_Empty_Text(id) && ids.index_of(id) < 0) ids.add(id);
        return false;
    });
    return ids;
}

void o_obj_main_Menu::assign_dict2menu_items(O_module_Dict_List& dicts) {
    Find_Menu_Item(f_items, [&](o_obj_Menu_Item* item) {
        if (Is_Empty_Text(item->Dict_Id())) return false;
        // When the list lacks the id, the entry keeps the dictionary entry it had.
        if (O_Dict* dict = dicts.Get_By_Id(item->Dict_Id())) item->set_dict(dict);
        return false;
    });
}

void o_obj_main_Menu::assign_permission(const o_security& security) {
    for (int i = 0; i < f_items.count(); ++i) f_items.Get_Item(i)->assign_permission(security);
}

void o_obj_main_Menu::clear_menu() {
    // The list only refers to its entries, so nothing is freed yet; emptying it first leaves no
    // pointers to entries freed below.
    f_items.clear();
    while (f_menu_list.count() > 0) {
        o_obj_Menu_Item* item = f_menu_list.Get_Item(f_menu_list.count() - 1);
        f_menu_list.delete_item(f_menu_list.count() - 1);
        // With the link cut, the entry's destructor does not try to leave f_menu_list again.
        item->f_main_menu = nullptr;
        // Sub-entries are not followed from here: those made through this menu have their own
        // place in f_menu_list, and following them as well would free them twice.
        item->f_items.clear();
        delete item;
    }
}

// ---- Registry

o_obj_main_menu_list::~o_obj_main_menu_list() {
    while (count() > 0) delete Get_Item(count() - 1);
}

o_obj_main_Menu* o_obj_main_menu_list::Get_Item(int index) const {
    return static_cast<o_obj_main_Menu*>(get_obj(index));
}

o_obj_main_Menu* o_obj_main_menu_list::Get_by_session(std::string_view session_id) const {
    // A menu's f_session_id starts blank, so without this test a blank id would find the first
    // menu that has no session.
    if (Is_Empty_Text(session_id)) return nullptr;
    for (int i = 0; i < count(); ++i)
        if (Get_Item(i)->f_session_id == session_id) return Get_Item(i);
    return nullptr;
}

o_obj_main_Menu* o_obj_main_menu_list::Get(std::string_view main_menu_id,
                                           std::string_view sub_menu_id) const {
    for (int i = 0; i < count(); ++i) {
        o_obj_main_Menu* menu = Get_Item(i);
        if (menu->F_main_menu_Id == main_menu_id && menu->F_sub_menu_Id == sub_menu_id) return menu;
    }
    return nullptr;
}

o_obj_main_Menu* o_obj_main_menu_list::Get_Module_Menu(std::string_view module_id) const {
    for (int i = 0; i < count(); ++i)
        if (Get_Item(i)->F_Module_Id == module_id) return Get_Item(i);
    return nullptr;
}

o_obj_main_Menu* o_obj_main_menu_list::Get_Module_Comp_Menu(std::string_view module_id,
                                                            std::string_view /*comp_id*/,
                                                            std::string_view sub_menu_id,
                                                            std::string_view main_menu_id) const {
    // On this route the sub-menu id plays no part.
    if (main_menu_id <= all_zero_id) return Get_Module_Menu(module_id);
    return Get(main_menu_id, sub_menu_id);
}

o_obj_Menu_Item* o_obj_main_menu_list::Get_Menu_Item(std::string_view module_id,
                                                     std::string_view comp_id,
                                                     std::string_view menu_id) const {
    o_obj_main_Menu* menu = Get_Module_Comp_Menu(module_id, comp_id, "", "");
    return menu ? menu->Get_Menu_Item(menu_id) : nullptr;
}

void o_obj_main_menu_list::Delete_menu_by_id(std::string_view main_menu_id,
                                             std::string_view sub_menu_id) {
    // Goes on past the first match, backwards so that removals do not skip a menu. A menu taken
    // out stays alive, but the registry no longer finds it or frees it at the program's end.
    for (int i = count() - 1; i >= 0; --i) {
        o_obj_main_Menu* menu = Get_Item(i);
        if (menu->F_main_menu_Id == main_menu_id && menu->F_sub_menu_Id == sub_menu_id)
            delete_item(i);
    }
}

o_obj_main_menu_list& Main_Menu_Registry() {
    Assert_Main_Thread();
    // Made on the first call. At the program's end its destructor deletes the menus still listed,
    // and each one calls this routine to remove itself, which is what brings that loop's count
    // down to 0.
    static o_obj_main_menu_list registry;
    return registry;
}

}  // namespace qzv
