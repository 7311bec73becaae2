// Per-user control security applied to a form's pages, buttons and popup items.
#include "ui/forms/form_ctrl_security.h"

#include <algorithm>

#include "core/main_settings.h"
#include "dictionary/form_registries.h"
#include "shell/desktop/popup_menus.h"
#include "ui/controls/buttons.h"
#include "ui/controls/page_control.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/data_entry_grid.h"
#include "ui/grids/grid_tool_bars.h"

namespace qzv {

namespace {

bool is_secured(const o_button* button) {
    // Both kinds are collected, but only csSecured is switched off by default on a registered
    // form; see Apply_To_Buttons.
    return button->Ctrl_Security() == csSecured || button->Ctrl_Security() == csSecuredIfExist;
}

// The name a button's settings are kept under: its button id; a grid's tool-bar button, which
// has no component name, its id.
std::string security_name(const o_button* button) {
    return button->Btn_Id().empty() ? button->ID() : button->Btn_Id();
}

// Appends to the list without clearing it, so results of several menus can be gathered. Items
// lacking the tag are never touched by security.
int take_secured_menus(const O_PopupMenu* menu, std::vector<o_popup_menu_item*>& list) {
    if (menu == nullptr) return 0;
    for (int i = 0; i < menu->Items().Count(); ++i) {
        o_popup_menu_item* item = menu->get_item(i);
        if (item != nullptr && item->Tag() == Secured_Menu_Tag) list.push_back(item);
    }
    return 0;
}

}  // namespace

// Joining the form name keeps equally named grids of different forms apart: grid "LINES" on form
// "ORDERS" is kept under "ORDERS_LINES". A grid outside a pre-form goes by its own name alone.
std::string Grid_Ctrl_Security_Name(O_Custom_Grid* grid) {
    o_preForm* form = Get_Parent_PreForm(grid);
    return form != nullptr ? form->Form_Name() + "_" + grid->Name() : grid->Name();
}

std::string O_Form_Ctrl_Security::session_id() const {
    if (F_Form != nullptr) return F_Form->session_id();
    if (F_Grid != nullptr) return F_Grid->session_id();
    return Default_Session_Id();
}

// Must run before the Set_ methods, which read the list and the registered flag filled here. A
// grid takes precedence over a form when choosing the name, and with neither nothing is loaded.
int O_Form_Ctrl_Security::Load_User_Data(std::string_view user_id) {
    std::string form_name;
    if (F_Grid != nullptr)
        form_name = Grid_Ctrl_Security_Name(F_Grid);
    else if (F_Form != nullptr)
        form_name = F_Form->Form_Name();
    else
        return 0;
    // Looked up under the same name as the rows, so a grid counts as registered through its own
    // joined name, not through its form's.
    F_Registered = Form_Has_Ctrl_Security(form_name) == Logic_True;
    return Load_Ctrl_Security_Rows(session_id(), user_id, form_name, F_Ctrl_Security_List);
}

// The result tells a real choice from no setting at all; callers must test it before using choice,
// which stays untouched when the name has no entry.
bool O_Form_Ctrl_Security::First_Choice_Of(std::string_view ctrl_name,
                                           T_Security_Action& choice) const {
    const O_Ctrl_Security* ctrl = F_Ctrl_Security_List.Get_Ctrl_Security(ctrl_name);
    if (ctrl == nullptr) return false;
    bool has_action = false;
    choice = ctrl->First_Choice(&has_action);
    return has_action;
}

// Only ever hides: a sheet that is already invisible is skipped, and a setting other than saOff
// does not show it again.
void O_Form_Ctrl_Security::set_Form_Secured_pages() {
    if (F_Form == nullptr) return;
    for (plat::Component* c : F_Form->Components()) {
        auto* pages = dynamic_cast<O_PageControl*>(c);
        if (pages == nullptr) continue;
        for (int i = 0; i < pages->PageCount(); ++i) {
            plat::Tab_Sheet* sheet = pages->Pages(i);
            T_Security_Action choice = saNon;
            if (sheet->TabVisible() && First_Choice_Of(sheet->Name(), choice) && choice == saOff)
                sheet->set_TabVisible(false);
        }
    }
}

// The form's settings also govern buttons of its sub-forms, looked up under the outer form's name,
// whereas pages and menu items are taken from the form itself only.
void O_Form_Ctrl_Security::Set_Form_Security_Data() {
    if (F_Form == nullptr) return;
    set_Form_Secured_pages();

    std::vector<o_button*> buttons;
    Get_Form_Secured_Buttons(F_Form, buttons);
    Apply_To_Buttons(buttons);
    std::vector<o_popup_menu_item*> items;
    Get_Form_Secured_Menus(F_Form, items);
    Apply_To_Menus(items);
}

// Covers the grid's tool bar and popup menu, with the settings loaded under the grid's joined
// name.
void O_Form_Ctrl_Security::Set_Grid_Security_Data() {
    if (F_Grid == nullptr) return;
    std::vector<o_button*> buttons;
    Get_Grid_Secured_Buttons(F_Grid, buttons);
    Apply_To_Buttons(buttons);
    std::vector<o_popup_menu_item*> items;
    Get_Grid_Secured_Menus(F_Grid, items);
    Apply_To_Menus(items);
}

// The stored choice is applied first, so the default below only reaches buttons still at saNon. On
// a registered form without settings, a csSecured button becomes saOff while a csSecuredIfExist
// one keeps its state.
void O_Form_Ctrl_Security::Apply_To_Buttons(const std::vector<o_button*>& buttons) const {
    for (o_button* button : buttons) {
        T_Security_Action choice = saNon;
        if (First_Choice_Of(security_name(button), choice)) button->set_Security_Action(choice);
        // On a registered form a secured button is off unless a setting switches it on.
        if (F_Registered && button->Ctrl_Security() == csSecured &&
            button->Security_Action() == saNon)
            button->set_Security_Action(saOff);
    }
}

// Unlike buttons, items have no default: without a stored saOff an item stays as it is, even on a
// registered form.
void O_Form_Ctrl_Security::Apply_To_Menus(const std::vector<o_popup_menu_item*>& items) const {
    for (o_popup_menu_item* item : items) {
        T_Security_Action choice = saNon;
        // As the org mode: is_allowed then answers '0', so the menu's enabling keeps it off.
        if (First_Choice_Of(item->Name(), choice) && choice == saOff)
            item->set_org_mode(CONTROL_IS_DISPLAYED_NON_STOP);
    }
}

// The settings live only in the local object, so a changed setting takes effect at the next call.
void Apply_Form_Ctrl_Security(std::string_view user_id, O_Form* form) {
    O_Form_Ctrl_Security security(form, nullptr);
    security.Load_User_Data(user_id);
    security.Set_Form_Security_Data();
}

void Apply_Grid_Ctrl_Security(std::string_view user_id, O_Custom_Grid* grid) {
    O_Form_Ctrl_Security security(nullptr, grid);
    security.Load_User_Data(user_id);
    security.Set_Grid_Security_Data();
}

// Appends to a list that may already hold buttons of other forms. Only buttons visible at this
// moment are taken; one shown later is missed until security is applied again.
int Get_Secured_Buttons_Of(o_preForm* form, std::vector<o_button*>& list) {
    auto take_from = [&list](const plat::Component* owner) {
        for (plat::Component* c : owner->Components()) {
            auto* button = dynamic_cast<o_button*>(c);
            if (button != nullptr && button->Visible() && is_secured(button) &&
                std::find(list.begin(), list.end(), button) == list.end())
                list.push_back(button);
        }
    };
    if (form->Panel() != nullptr) take_from(form->Panel());
    take_from(form);
    return 0;
}

// Goes one level deep: sub-forms of a sub-form are not visited, and sub-forms that are not
// pre-forms are skipped.
int Get_Form_Secured_Buttons(o_preForm* form, std::vector<o_button*>& list) {
    Get_Secured_Buttons_Of(form, list);
    for (U_Abs_form* sub_form : form->Sub_Forms_List())
        if (auto* pre_form = dynamic_cast<o_preForm*>(sub_form))
            Get_Secured_Buttons_Of(pre_form, list);
    return 0;
}

int Get_Form_Secured_Menus(o_preForm* form, std::vector<o_popup_menu_item*>& list) {
    return take_secured_menus(form->APopupMenu(), list);
}

int Get_Grid_Secured_Buttons(O_Custom_Grid* grid, std::vector<o_button*>& list) {
    if (const O_Grid_ToolBar* bar = grid->Bar_Panel())
        for (O_UserBtn* button : bar->Ctrls_List())
            if (button->Visible() && is_secured(button)) list.push_back(button);
    return 0;
}

int Get_Grid_Secured_Menus(O_Custom_Grid* grid, std::vector<o_popup_menu_item*>& list) {
    // A popup menu of another class casts to null, which take_secured_menus treats as a menu
    // without items.
    return take_secured_menus(dynamic_cast<const O_PopupMenu*>(grid->PopupMenu()), list);
}

}  // namespace qzv
