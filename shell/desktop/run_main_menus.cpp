// Run-time main menus: the top items, lookups, changes, copies from other menus, designs and
// rows, permissions and the language; the list of loaded menus and the active menu.
#include "shell/desktop/run_main_menus.h"

#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "shell/menu_components.h"

namespace qzv {

namespace {

// Pre-order below the item: the first for which the test answers true.
O_Menu_Item* find_below(const O_Menu_Item& item, const std::function<bool(O_Menu_Item*)>& test) {
    // Walks in menu order, each entry before its own sub-entries, so an outer match wins over one
    // nested in it.
    for (int i = 0; i < item.Count(); ++i) {
        O_Menu_Item* son = item.Get_Item(i);
        if (!son) continue;
        if (test(son)) return son;
        if (O_Menu_Item* found = find_below(*son, test)) return found;
    }
    return nullptr;
}

// With hide: a section is hidden unless a permitted leaf lies below; a leaf shows exactly when
// its permissions hold a flag, and a shown leaf shows every father above.
void apply_hiding(O_Menu_Item& item) {
    // Fathers are handled before their sons, and that order matters: a section is hidden first and
    // a permitted leaf below shows it again. With section S holding leaf A without flags and leaf
    // B with one, S is hidden, A is hidden, then B shows itself and S. Going bottom up would hide
    // S last.
    if (item.Count() > 0) {
        item.set_Visible(false);
    } else if (item.Perm().Has_One_True() == Logic_True) {
        for (O_Menu_Item* shown = &item; shown; shown = shown->Father_Menu())
            shown->set_Visible(true);
    } else {
        item.set_Visible(false);
    }
    for (int i = 0; i < item.Count(); ++i)
        if (O_Menu_Item* son = item.Get_Item(i)) apply_hiding(*son);
}

void add_ids(const O_Menu_Item& item, Text_Lines& list) {
    // An id already listed is not added again, but the entries below it are still visited.
    if (Index_Of_Text(item.Id(), list) < 0) list.add(Upper_Text(item.Id()));
    for (int i = 0; i < item.Count(); ++i)
        if (const O_Menu_Item* son = item.Get_Item(i)) add_ids(*son, list);
}

void renumber_parent(O_Menu_Item& item) {
    // Renumbers just the siblings under the same father; for a top item, which has no father,
    // nothing happens.
    if (O_Menu_Item* father = item.Father_Menu()) father->Adjust_Order_List();
}

}  // namespace

o_main_menu::o_main_menu(plat::Component* owner) : plat::Main_Menu(owner) {}

void o_main_menu::Create() {
    plat::Main_Menu::Create();
    f_session_id = Default_Session_Id();
}

O_Menu_Item* o_main_menu::Add_Menu_Item(std::string_view menu_id, std::string_view father_id,
                                        int help_id, std::string_view group_id,
                                        std::string_view form_id, std::string_view lcaption,
                                        std::string_view acaption) {
    O_Menu_Item* item = Create_Menu_Item();
    item->set_Id(menu_id);
    item->FFather_Id = std::string(father_id);
    item->set_HelpContext(help_id);
    item->FGroup_Id = std::string(group_id);
    item->f_form_id = std::string(form_id);
    item->set_LCaption(lcaption);
    item->set_ACaption(acaption);
    // An entry that opens a form is marked for the bar; a section without a form id is not.
    item->F_In_Bar = Bool_To_Logic(!item->Form_id().empty());
    item->set_Access_Type(READ_WRITE_ACCESS);
    // Comes last because placing the item needs its father id and shows its caption. The item is
    // returned whether or not its father was found.
    Add_Menu(item);
    return item;
}

// The item is owned by this menu, so an item meant for another menu has to be made by that menu,
// as Assign2Menu_Item does.
O_Menu_Item* o_main_menu::Create_Menu_Item() { return plat::Make<O_Menu_Item>(this); }

// ---- Top items

O_Menu_Item* o_main_menu::Get_item(int index) const {
    // Gives nullptr for a platform item of another class, which is why the loops below test each
    // result.
    return dynamic_cast<O_Menu_Item*>(Items().Items(index));
}

void o_main_menu::add(O_Menu_Item* item) {
    item->set_main_menu(this);
    Items().Add(item);
    // Read after the item was added, so the number is its position counted from 1: the third top
    // item gets 3. The caption is assigned after it so that it can use the number.
    item->List_order = Count();
    item->Assign_Caption();
}

// Takes the item out of the top list without freeing it; Delete_Menu is the one that does both.
void o_main_menu::delete_item(int index) { Items().Remove(Items().Items(index)); }

// Places the item and nothing more: unlike add, it sets no menu, number or caption.
void o_main_menu::Insert(int index, O_Menu_Item* item) { Items().Insert(index, item); }

void o_main_menu::Insert_Menu(O_Menu_Item* item) {
    item->set_main_menu(this);
    // An order above 0 puts the item before the first top item with a greater one, and after those
    // with an equal one. With tops ordered 1, 3, 3 a new 2 goes to index 1 and a new 3 to the end.
    // Without an order, the item is appended.
    if (item->F_Order > 0) {
        for (int i = 0; i < Count(); ++i) {
            O_Menu_Item* top = Get_item(i);
            if (top && top->F_Order > item->F_Order) {
                Insert(i, item);
                return;
            }
        }
    }
    add(item);
}

T_Logic o_main_menu::Add_Menu(O_Menu_Item* item) {
    item->set_main_menu(this);
    if (item->FFather_Id.empty()) {
        Insert_Menu(item);
        return Logic_True;
    }
    O_Menu_Item* father = Get_Menu_Item(item->FFather_Id);
    // The father must already be in the menu, so fathers have to be added before their sons.
    // Otherwise the item is left unplaced and the answer is '0'.
    if (!father) return Logic_False;
    father->Insert_Menu(item);
    item->List_order = father->Count();
    item->Assign_Caption();
    return Logic_True;
}

// ---- Lookups

O_Menu_Item* o_main_menu::Find_Item(const std::function<bool(O_Menu_Item*)>& test) const {
    // When several entries pass the test, the first in menu order is the answer; the lookups below
    // all inherit this.
    for (int i = 0; i < Count(); ++i) {
        O_Menu_Item* top = Get_item(i);
        if (!top) continue;
        if (test(top)) return top;
        if (O_Menu_Item* found = find_below(*top, test)) return found;
    }
    return nullptr;
}

O_Menu_Item* o_main_menu::Get_Menu_Item(std::string_view id) const {
    return Find_Item([id](O_Menu_Item* item) { return Same_Text(item->Id(), id); });
}

O_Menu_Item* o_main_menu::Get_Menu_By_Form_ID(std::string_view form_id) const {
    return Find_Item([form_id](O_Menu_Item* item) {
        const std::string id = item->Form_id();
        // Entries without a form never match, so asking for an empty form id finds nothing instead
        // of the first section.
        return !id.empty() && Same_Text(id, form_id);
    });
}

O_Menu_Item* o_main_menu::Get_Menu_By_Dict_ID(std::string_view dict_id) const {
    return Find_Item([dict_id](O_Menu_Item* item) {
        return !item->FDict_Id.empty() && Same_Text(item->FDict_Id, dict_id);
    });
}

O_Menu_Item* o_main_menu::Get_Menu_By_Form_param(std::string_view form_id,
                                                 std::string_view form_param) const {
    return Find_Item([form_id, form_param](O_Menu_Item* item) {
        const std::string id = item->Form_id();
        return !id.empty() && Same_Text(id, form_id) && !item->F_Form_Param.empty() &&
               Same_Text(item->F_Form_Param, form_param);
    });
}

O_Menu_Item* o_main_menu::Get_Menu_By_form_Dict_ID(std::string_view form_id,
                                                   std::string_view dict_id) const {
    return Find_Item([form_id, dict_id](O_Menu_Item* item) {
        // One match of the two is enough, so an earlier entry with just the form id wins over a
        // later one that has both.
        return Same_Text(item->Form_id(), form_id) || Same_Text(item->FDict_Id, dict_id);
    });
}

// ---- Changes

void o_main_menu::Delete_Menu(std::string_view id) {
    O_Menu_Item* item = Get_Menu_Item(id);
    if (!item) return;
    // An entry below another is removed by its father, since it is not in the top list handled
    // below.
    if (O_Menu_Item* father = item->Father_Menu()) {
        father->Delete_Menu(item->Id());
        return;
    }
    // Taken out of the list before it is freed, so that the renumbering afterwards does not meet a
    // dead item.
    Items().Remove(item);
    Free_Menu_Tree(item);
    Adjust_Order_List();
}

void o_main_menu::Hide_Menu(std::string_view id) {
    O_Menu_Item* item = Get_Menu_Item(id);
    if (!item) return;
    item->Hide_Menu(item->Id());
    renumber_parent(*item);
}

void o_main_menu::Show_Menu(std::string_view id) {
    O_Menu_Item* item = Get_Menu_Item(id);
    if (!item) return;
    item->Show_Menu(item->Id());
    // Renumbers the whole menu, whereas hiding an entry renumbers its siblings alone.
    Adjust_Order_List();
}

void o_main_menu::Hide_Menu_with_sons(std::string_view id) {
    if (O_Menu_Item* item = Get_Menu_Item(id)) item->Hide_Menu_with_sons();
}

void o_main_menu::Set_Menu_Visible(std::string_view id, bool on) {
    O_Menu_Item* item = Get_Menu_Item(id);
    // Entries without a single permission flag are left as they are, so switching a menu on here
    // cannot bring back a leaf that was hidden for lack of permissions.
    if (!item || item->Perm().Has_One_True() != Logic_True) return;
    item->set_Visible(on);
    renumber_parent(*item);
}

void o_main_menu::Set_Menu_Caption_Id(std::string_view id, std::string_view caption_id) {
    if (O_Menu_Item* item = Get_Menu_Item(id)) item->FCaption_Id = std::string(caption_id);
}

void o_main_menu::Adjust_Order_List() {
    for (int i = 0; i < Count(); ++i) {
        O_Menu_Item* top = Get_item(i);
        if (!top) continue;
        // Positions are counted with hidden items and separators included, and the old F_Order is
        // overwritten. A later Insert_Menu therefore compares with these positions, not with the
        // orders the items came with.
        top->F_Order = i + 1;
        top->List_order = i + 1;
        top->Adjust_Order_List();
    }
}

void o_main_menu::Adjust_menus_Order_List() {
    int counter = 0;
    for (int i = 0; i < Count(); ++i) {
        O_Menu_Item* top = Get_item(i);
        if (!top) continue;
        // Hidden items and separators do not raise the counter and take the number of the item
        // before them: "File", "-", "Edit" get 1, 1, 2. F_Order is not touched, unlike in
        // Adjust_Order_List.
        if (top->Visible() && Trim_Text(top->Raw_ACaption()) != "-" &&
            Trim_Text(top->Raw_LCaption()) != "-")
            ++counter;
        top->List_order = counter;
        top->Assign_Caption();
    }
}

// Ends because Free_Menu_Tree also removes the item from the top list; going from the last item
// leaves the indexes of the others unchanged.
void o_main_menu::clear_menu() {
    while (Count() > 0) Free_Menu_Tree(Items().Items(Count() - 1));
}

// ---- Copies

void o_main_menu::Assign_From_Menu(const o_main_menu& source) {
    // The ids of the source replace this menu's, but F_sub_menu_id is not among them and keeps its
    // value.
    FId = source.FId;
    FModule_Id = source.FModule_Id;
    F_Comp_Id = source.F_Comp_Id;
    for (int i = 0; i < source.Count(); ++i) {
        const O_Menu_Item* from = source.Get_item(i);
        if (!from) continue;
        O_Menu_Item* target = Get_Menu_Item(from->Id());
        // This is a merge: a top item whose id is already here is kept with its own values and
        // just receives the sons, and items missing from the source are not removed.
        if (!target) {
            target = Create_Menu_Item();
            target->Assign_From_menu(*from);
            // Placed before its sons are copied, because Insert_Menu is what ties the new item to
            // this menu.
            Insert_Menu(target);
        }
        target->Copy_Sons_From_menu_Item(*from);
    }
    Adjust_Order_List();
}

o_main_menu* o_main_menu::Copy_Menu() const {
    // Made without an owner, so whoever takes the copy has to free it.
    auto* copy = plat::Make<o_main_menu>(nullptr);
    copy->Assign_From_Menu(*this);
    copy->F_Menu_State.Include(msMenuCopy);
    return copy;
}

void o_main_menu::Assign2Menu_Item(O_Menu_Item& item) const {
    o_main_menu* target_menu = item.main_menu();
    // An item not yet placed in a menu has nothing that could make the copies, so nothing is
    // copied.
    if (!target_menu) return;
    for (int i = 0; i < Count(); ++i) {
        const O_Menu_Item* from = Get_item(i);
        if (!from) continue;
        O_Menu_Item* copy = target_menu->Create_Menu_Item();
        copy->Assign_From_menu(*from);
        item.Insert_Menu(copy);
        copy->Copy_Sons_From_menu_Item(*from);
    }
}

void o_main_menu::Assign_From_QZVMenu(const O_QZVMenu* design) {
    if (!design) return;
    FId = design->Id;
    FModule_Id = design->Module_Id;
    F_sub_menu_id = design->Sub_Menu_Id;
    const O_QZVMenuItem* root = design->Items();
    for (int p = 1; root && p <= root->Count(); ++p) {
        const O_QZVMenuItem* entry = root->GetItem(p - 1);
        // Skipped entries still use up their position p: if the second of three is invisible, the
        // others get F_Order 1 and 3. Adjust_menus_Order_List at the end then gives them the
        // display numbers 1 and 2.
        if (!entry->Visible) continue;
        O_Menu_Item* item = Create_Menu_Item();
        item->Assign_From_QZVMenu(entry);
        item->F_Order = p;
        Insert_Menu(item);
    }
    Adjust_menus_Order_List();
}

int o_main_menu::Flds_list2main_menu(const O_Flds_list& rows) {
    for (int i = 0; i < rows.count(); ++i) {
        O_Menu_Item* item = Create_Menu_Item();
        item->Fill_From_Flds(*rows.Get(i), Logic_False);
        // Rows are placed in the order they come, so a father's row has to stand before the rows
        // of its sons.
        Add_Menu(item);
    }
    return 0;
}

void o_main_menu::add_menu2List(Text_Lines& list) const {
    for (int i = 0; i < Count(); ++i)
        if (const O_Menu_Item* top = Get_item(i)) add_ids(*top, list);
}

// ---- Permissions and the dictionary

int o_main_menu::Assign_Perm(bool hide, T_User_Type user_type,
                             const O_main_Menu_Perm* module_perms) {
    for (int i = 0; i < Count(); ++i)
        if (O_Menu_Item* top = Get_item(i)) top->Assign_Perm(user_type, module_perms);
    // A second pass, because the hiding reads the permission flags that the first one has just
    // set. Without hide, this step is left out and the entries keep their visibility.
    if (hide)
        for (int i = 0; i < Count(); ++i)
            if (O_Menu_Item* top = Get_item(i)) apply_hiding(*top);
    return 0;
}

void o_main_menu::Refresh_Menu() {
    for (int i = 0; i < Count(); ++i)
        if (O_Menu_Item* top = Get_item(i)) top->Refresh_Menu_Item();
    // Done last, so that an entry the refresh may have made visible again is hidden once more.
    Hide_Listed_Menus(*this);
}

void o_main_menu::Update_Menu_By_Dict(std::string_view dict_id) {
    for (int i = 0; i < Count(); ++i)
        if (O_Menu_Item* top = Get_item(i)) top->Update_Menu_By_Dict(dict_id);
}

// ---- Language

void o_main_menu::set_Language(T_Language language) {
    // Set before the early return, so the direction fits the language even when the call changes
    // nothing else.
    F_Direction = Get_Lang_Direction(FLanguage.Lang());
    if (language == FLanguage.Lang()) return;
    FLanguage.set_Lang(language);
    F_Direction = Get_Lang_Direction(FLanguage.Lang());
    Switch_Language();
}

void o_main_menu::set_Lang_Mode(T_Language_Mode mode) {
    const T_Language before = FLanguage.Lang();
    FLanguage.set_Mode(mode);
    // A new mode need not change the language; the captions are switched just when it does.
    if (FLanguage.Lang() == before) return;
    F_Direction = Get_Lang_Direction(FLanguage.Lang());
    Switch_Language();
}

void o_main_menu::Switch_Language() {
    // FLanguage and F_Direction must already hold the new values, as both callers ensure, since
    // the direction is read below. Here 1 means left to right and anything else right to left.
    for (int i = 0; i < Count(); ++i)
        if (O_Menu_Item* top = Get_item(i)) top->Switch_Sons();
    set_BiDiMode(F_Direction == 1 ? plat::BiDi_Mode::left_to_right
                                  : plat::BiDi_Mode::right_to_left);
}

// ---- The list of main menus

O_Main_Menu_List::~O_Main_Menu_List() { Clear(); }

void O_Main_Menu_List::Add(o_main_menu* menu) {
    // The list takes over the menu and frees it in Clear, so a menu must be added once and not
    // freed elsewhere while it is listed. A null menu is ignored.
    if (menu) f_menus.push_back(menu);
}

o_main_menu* O_Main_Menu_List::Get_Module_Comp_Menu(std::string_view module_id,
                                                    std::string_view comp_id,
                                                    std::string_view sub_menu_id) const {
    // An empty sub menu id accepts any menu of the module and company, and the first one loaded
    // wins. These ids are compared exactly, letter case included.
    for (o_main_menu* menu : f_menus)
        if (menu->F_Comp_Id == comp_id && menu->FModule_Id == module_id &&
            (Is_Empty_Text(sub_menu_id) || menu->F_sub_menu_id == sub_menu_id))
            return menu;
    return nullptr;
}

O_Menu_Item* O_Main_Menu_List::Get_Menu_Item(std::string_view module_id, std::string_view comp_id,
                                             std::string_view menu_id,
                                             std::string_view sub_menu_id) const {
    o_main_menu* menu = Get_Module_Comp_Menu(module_id, comp_id, sub_menu_id);
    return menu ? menu->Get_Menu_Item(menu_id) : nullptr;
}

o_main_menu* O_Main_Menu_List::Get(std::string_view main_menu_id) const {
    // The id may be the menu's own or its module's. Both are tested menu by menu, so an earlier
    // module match wins over a later match of the own id.
    for (o_main_menu* menu : f_menus)
        if (menu->FId == main_menu_id || menu->FModule_Id == main_menu_id) return menu;
    return nullptr;
}

o_main_menu* O_Main_Menu_List::Get_Module_Menu(std::string_view module_id,
                                               std::string_view sub_menu_id) const {
    for (o_main_menu* menu : f_menus)
        if (menu->FModule_Id == module_id && menu->F_sub_menu_id == sub_menu_id) return menu;
    return nullptr;
}

void O_Main_Menu_List::Delete(std::string_view main_menu_id) {
    // Takes out each menu with this id without freeing it, so the caller is then responsible for
    // the menu. The module id is not considered, though Get accepts it.
    std::erase_if(f_menus, [main_menu_id](o_main_menu* menu) { return menu->FId == main_menu_id; });
}

void O_Main_Menu_List::Clear() {
    std::vector<o_main_menu*> menus;
    // The list is emptied before the first menu is freed, so code that runs during a Free and
    // looks here finds no half-freed menus and cannot disturb the loop.
    menus.swap(f_menus);
    for (o_main_menu* menu : menus) menu->Free();
}

// ---- The unit's globals and operations

namespace {
o_main_menu*& active_menu() {
    // Returned by reference so that Set_Active_Main_Menu can assign it. The pointer does not own
    // the menu and has to be changed before that menu is freed.
    static o_main_menu* menu = nullptr;
    return menu;
}
}  // namespace

O_Main_Menu_List& Loaded_Main_Menus() {
    // Built at the first call and destroyed at program end, when its destructor frees the menus
    // still listed.
    static O_Main_Menu_List list;
    return list;
}

Text_Lines& Hidden_Menu_List() {
    static Text_Lines list;
    return list;
}

o_main_menu* Active_Main_Menu() { return active_menu(); }

void Set_Active_Main_Menu(o_main_menu* menu) { active_menu() = menu; }

void Hide_Listed_Menus(o_main_menu& menu) {
    const Text_Lines& ids = Hidden_Menu_List();
    // Ids that this menu does not contain are passed over, so one list can serve the menus of
    // different modules.
    for (int i = 0; i < ids.count(); ++i) menu.Hide_Menu(ids[i]);
}

// The entry's id is built from the module's: for module "05" it is "_RW_05".
void Hide_Module_RW_Menu(o_main_menu& menu) { menu.Hide_Menu("_RW_" + menu.FModule_Id); }

int Get_Active_Menu_Item_Perm(std::string_view menu_id, O_Perms& perm) {
    o_main_menu* menu = Active_Main_Menu();
    O_Menu_Item* item = menu ? menu->Get_Menu_Item(menu_id) : nullptr;
    // On -1 the caller's permissions stay untouched; Get_Menu_Item_Perms builds on this.
    if (!item) return -1;
    perm.Assign(item->Perm());
    return 0;
}

std::unique_ptr<O_Perms> Get_Menu_Item_Perms(std::string_view menu_id) {
    // The starting value doubles as the answer when the lookup fails: without an active menu, or
    // for an id it does not contain, the result is ALL_ACCESS.
    auto perm = O_Perms::CreateNormal(ALL_ACCESS);
    Get_Active_Menu_Item_Perm(menu_id, *perm);
    return perm;
}

int Copy_Loaded_Module_Menu(o_main_menu& menu) {
    const O_Main_Menu_List& loaded = Loaded_Main_Menus();
    for (int i = 0; i < loaded.Count(); ++i) {
        o_main_menu* source = loaded.Get_Item(i);
        // The menu may itself be in the list and would match its own ids, so it is passed over.
        if (source == &menu) continue;
        // Either the module and sub menu ids agree, or the menu ids do. An empty menu id is no
        // match, otherwise two menus without one would count as the same. The ids of the target
        // must be set before the call.
        if ((source->F_sub_menu_id == menu.F_sub_menu_id &&
             source->FModule_Id == menu.FModule_Id) ||
            (!source->FId.empty() && source->FId == menu.FId)) {
            menu.Assign_From_Menu(*source);
            return 0;
        }
    }
    // No loaded menu matches: the target is unchanged and the caller has to fill it another way.
    return -1;
}

}  // namespace qzv
