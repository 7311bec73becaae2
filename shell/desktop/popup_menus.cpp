// The bilingual popup menu: item modes, accelerator numbering and captions, and adding items.
#include "shell/desktop/popup_menus.h"

#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/users_groups.h"
#include "shell/desktop/menu_trees.h"

namespace qzv {

namespace {

bool is_hidden_mode(T_Control_Mode mode) {
    return mode == CONTROL_IS_HIDDEN || mode == CONTROL_IS_ALWAYS_HIDDEN;
}

o_popup_menu_item* find_in(plat::Menu_Item* item, std::string_view name) {
    // A name match ends the search of this branch, even when the item is of another class and the
    // cast gives nullptr; its sub-items are then not searched.
    if (Same_Text(item->Name(), name)) return dynamic_cast<o_popup_menu_item*>(item);
    for (int i = 0; i < item->Count(); ++i)
        if (o_popup_menu_item* found = find_in(item->Items(i), name)) return found;
    return nullptr;
}

}  // namespace

// ---- items

void o_popup_menu_item::set_mode(T_Control_Mode value) {
    // An item in one of these modes keeps it for good, so later calls from the setters below have
    // no effect on it.
    if (f_mode == CONTROL_IS_ALWAYS_EDITED || f_mode == CONTROL_IS_ALWAYS_DISPLAYED ||
        f_mode == CONTROL_IS_ALWAYS_HIDDEN)
        return;
    f_mode = value;
    // Visibility and enabling are set independently: the shown-without-stop mode gives a visible,
    // disabled item, while a hidden one stays enabled underneath. Numbers and captions are not
    // renewed here, so a change of visibility shows in the numbering after set_menus_order and a
    // caption refresh.
    set_Visible(!is_hidden_mode(value));
    set_Enabled(value != CONTROL_IS_DISPLAYED_NON_STOP);
}

void o_popup_menu_item::set_org_mode(T_Control_Mode value) {
    // Recorded before set_mode, which may refuse the value; the org mode can therefore differ from
    // the mode in force.
    f_org_mode = value;
    set_mode(value);
}

bool o_popup_menu_item::menu_visible() const { return !is_hidden_mode(f_mode); }

void o_popup_menu_item::set_menu_visible(bool value) {
    // Showing means the edited mode, so an item that was disabled, then hidden and shown again,
    // comes back enabled.
    set_mode(value ? CONTROL_IS_EDITED : CONTROL_IS_HIDDEN);
}

// Judges by the mode and not by the platform's enabled flag: a hidden item answers false here
// although set_mode left that flag on.
bool o_popup_menu_item::menu_enable() const {
    switch (f_mode) {
        case CONTROL_IS_UNKNOWN:
        case CONTROL_IS_EDITED:
        case CONTROL_IS_ALWAYS_EDITED:
        case CONTROL_IS_DISPLAYED:
        case CONTROL_IS_ALWAYS_DISPLAYED:
            return true;
        default:
            return false;
    }
}

void o_popup_menu_item::set_menu_enable(bool value) {
    // Either value also makes a hidden item visible, because neither of the two modes is a hidden
    // one.
    set_mode(value ? CONTROL_IS_EDITED : CONTROL_IS_DISPLAYED_NON_STOP);
}

T_Logic o_popup_menu_item::is_allowed() const {
    // Uses the org mode, so switching the item off later through set_mode does not change the
    // answer.
    return Bool_To_Logic(f_org_mode == CONTROL_IS_UNKNOWN || f_org_mode == CONTROL_IS_EDITED ||
                         f_org_mode == CONTROL_IS_ALWAYS_EDITED);
}

void o_popup_menu_item::set_acaption(std::string_view text) {
    f_caption.set_atext(text);
    Refresh_Caption();
}

void o_popup_menu_item::set_lcaption(std::string_view text) {
    f_caption.set_ltext(text);
    Refresh_Caption();
}

o_popup_menu_item* o_popup_menu_item::get_item(int index) const {
    return dynamic_cast<o_popup_menu_item*>(Items(index));
}

// Add_son_Menu makes sub-items with the menu as their owner too, so this finds the menu directly
// at any depth.
O_PopupMenu* o_popup_menu_item::popup_menu() const { return dynamic_cast<O_PopupMenu*>(Owner()); }

void o_popup_menu_item::Refresh_Caption() {
    const O_PopupMenu* menu = popup_menu();
    if (menu == nullptr) return;
    const std::string text = f_caption.get_language_text(menu->Language());
    // A separator must keep the bare "-", which the platform draws as a line; a number in front
    // would turn it into a normal entry. Another item with order 2 and the text "Copy" shows as
    // "&2 Copy".
    if (f_is_separator == Logic_True)
        set_Caption(text);
    else
        set_Caption(std::string("&") + Accelerator_Char(f_order) + " " + text);
    for (int i = 0; i < Count(); ++i)
        if (o_popup_menu_item* item = get_item(i)) item->Refresh_Caption();
}

void o_popup_menu_item::Set_Items_Order() { Number_Items(*this); }

bool o_popup_menu_item::Takes_Number() const { return Visible() && f_is_separator != Logic_True; }

void o_popup_menu_item::Number_Items(const plat::Menu_Item& parent) {
    int order = 0;
    for (int i = 0; i < parent.Count(); ++i) {
        auto* item = dynamic_cast<o_popup_menu_item*>(parent.Items(i));
        // Items that take no number keep their old one and leave no gap: with a hidden item
        // between two visible ones, the visible ones get 1 and 2.
        if (item != nullptr && item->Takes_Number()) item->f_order = ++order;
    }
}

// ---- the menu

void O_PopupMenu::Create() {
    plat::Popup_Menu::Create();
    Apply_Language_Direction();
}

void O_PopupMenu::Apply_Language_Direction() {
    // Direction 0 is right to left; any other answer lays the menu out left to right.
    set_BiDiMode(Get_Lang_Direction(F_Lang) == 0 ? plat::BiDi_Mode::right_to_left
                                                 : plat::BiDi_Mode::left_to_right);
}

void O_PopupMenu::Refresh_Captions() {
    for (int i = 0; i < Items().Count(); ++i)
        if (o_popup_menu_item* item = get_item(i)) item->Refresh_Caption();
}

void O_PopupMenu::set_Language(T_Language value) {
    if (value == F_Lang) return;
    F_Lang = value;
    Apply_Language_Direction();
    Refresh_Captions();
}

void O_PopupMenu::set_menus_order() {
    o_popup_menu_item::Number_Items(Items());
    for (int i = 0; i < Items().Count(); ++i) {
        o_popup_menu_item* item = get_item(i);
        if (item != nullptr && item->Takes_Number()) item->Set_Items_Order();
    }
}

// The loop relies on Free_Menu_Tree taking the freed item out of the list, since the count must
// fall for it to end.
void O_PopupMenu::Clear_Menus() {
    while (Items().Count() > 0) Free_Menu_Tree(Items().Items(Items().Count() - 1));
}

o_popup_menu_item* O_PopupMenu::get_item(int index) const {
    return dynamic_cast<o_popup_menu_item*>(Items().Items(index));
}

o_popup_menu_item* O_PopupMenu::Get_Menu_By_Name(std::string_view name) const {
    for (int i = 0; i < Items().Count(); ++i)
        if (o_popup_menu_item* found = find_in(Items().Items(i), name)) return found;
    return nullptr;
}

o_popup_menu_item* O_PopupMenu::Add_son_Menu(o_popup_menu_item* father, std::string_view name,
                                             std::string_view a_caption, std::string_view l_caption,
                                             plat::Notify_Event on_click) {
    // The name is the key across all levels of the menu. An item found is updated where it stands,
    // even when another father is passed, so adding the same name twice gives one item.
    o_popup_menu_item* item = Get_Menu_By_Name(name);
    if (item == nullptr) {
        item = plat::Make<o_popup_menu_item>(this);
        item->set_Name(std::string(name));
        if (father != nullptr)
            father->Add(item);
        else
            Items().Add(item);
    }
    // The captions are stored directly and not through set_acaption and set_lcaption, which would
    // refresh the item before it has its number.
    item->f_caption.set_atext(a_caption);
    item->f_caption.set_ltext(l_caption);
    item->OnClick = std::move(on_click);
    // Must be known before the numbering below, which skips separators. The Arabic caption has to
    // be exactly "-"; the Latin one is not looked at.
    item->f_is_separator = Bool_To_Logic(a_caption == "-");
    set_menus_order();
    // Numbering may have moved other items too: every caption shows its number.
    Refresh_Captions();
    return item;
}

o_popup_menu_item* O_PopupMenu::Add_Menu(std::string_view name, std::string_view a_caption,
                                         std::string_view l_caption, plat::Notify_Event on_click) {
    return Add_son_Menu(nullptr, name, a_caption, l_caption, std::move(on_click));
}

o_popup_menu_item* O_PopupMenu::Add_Separator(std::string_view name) {
    return Add_Menu(name, "-", "-", nullptr);
}

o_popup_menu_item* O_PopupMenu::Add_Menu_for_admin(std::string_view name,
                                                   std::string_view a_caption,
                                                   std::string_view l_caption,
                                                   plat::Notify_Event on_click) {
    o_popup_menu_item* item = Add_Menu(name, a_caption, l_caption, std::move(on_click));
    // Decided once, when the item is added: a later change of the current user does not alter the
    // mode. The item stays visible either way, so the numbers given by Add_Menu still hold.
    item->set_org_mode(Current_User().Is_Admin() == Logic_True ? CONTROL_IS_EDITED
                                                               : CONTROL_IS_DISPLAYED_NON_STOP);
    return item;
}

o_popup_menu_item* O_PopupMenu::Add_Menu_Secured(std::string_view name, std::string_view a_caption,
                                                 std::string_view l_caption,
                                                 plat::Notify_Event on_click) {
    o_popup_menu_item* item = Add_Menu(name, a_caption, l_caption, std::move(on_click));
    // The tag merely marks the item; its mode is left as it was.
    item->set_Tag(Secured_Menu_Tag);
    return item;
}

}  // namespace qzv
