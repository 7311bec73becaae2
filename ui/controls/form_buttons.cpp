// The pre-form's tool-bar buttons and popup items by id, and its messages in its own language.
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/captions.h"
#include "data/message_boxes.h"
#include "shell/desktop/popup_menus.h"
#include "ui/controls/pre_form.h"
#include "ui/forms/tool_bars.h"

namespace qzv {

// ---- Tool-bar buttons ---------------------------------------------------------------------------

O_Basic_ToolBar* o_preForm::Tool_Bar() const { return dynamic_cast<O_Basic_ToolBar*>(F_Panel); }

// A form with a tool bar does not close on Escape, and the base form is not even asked. Tool_Bar()
// is also null when F_Panel is a panel of another kind; such a form follows the base rule.
bool o_preForm::Closes_On_Escape() const {
    return Tool_Bar() == nullptr && U_Abs_form::Closes_On_Escape();
}

void o_preForm::Hide_All_Buttons() {
    // The same guard opens most of the button methods. A call made in the hidden state is dropped
    // here, not kept for later, so the caller has to repeat it once the form has left that state.
    if (in_hidden_state() == Logic_True || Tool_Bar() == nullptr) return;
    Tool_Bar()->Hide_All_Buttons();
}

// Keeps the popup item with the same id in step with the button. The item is optional: without one
// only the button changes. Without a tool bar the method returns first, so the item stays as it
// was too.
void o_preForm::Show_Button(std::string_view button_id) {
    if (in_hidden_state() == Logic_True || Tool_Bar() == nullptr) return;
    Tool_Bar()->Show_Button(button_id);
    if (F_APopupMenu != nullptr)
        if (o_popup_menu_item* item = F_APopupMenu->Get_Menu_By_Name(button_id))
            item->set_menu_visible(true);
}

void o_preForm::Hide_Button(std::string_view button_id) {
    if (in_hidden_state() == Logic_True || Tool_Bar() == nullptr) return;
    Tool_Bar()->Hide_Button(button_id);
    if (F_APopupMenu != nullptr)
        if (o_popup_menu_item* item = F_APopupMenu->Get_Menu_By_Name(button_id))
            item->set_menu_visible(false);
}

void o_preForm::Set_Button_caption(std::string_view button_id, std::string_view a_caption,
                                   std::string_view l_caption) {
    if (in_hidden_state() == Logic_True || Tool_Bar() == nullptr) return;
    Tool_Bar()->set_Button_caption(button_id, a_caption, l_caption);
}

void o_preForm::Set_Button_Status(std::string_view button_id, T_Logic on) {
    if (in_hidden_state() == Logic_True || Tool_Bar() == nullptr) return;
    // A form that only displays its data overrides the request before either target sees it:
    // asking for Logic_True turns the button off and disables the popup item as well.
    if (F_Displayed_Only == Logic_True) on = Logic_False;
    Tool_Bar()->Status_Btn(button_id, on);
    // The item is enabled for exactly Logic_True; any other value disables it, while the button
    // above received the value itself.
    if (F_APopupMenu != nullptr)
        if (o_popup_menu_item* item = F_APopupMenu->Get_Menu_By_Name(button_id))
            item->set_menu_enable(on == Logic_True);
}

void o_preForm::Assign_Button_Event(std::string_view button_id, plat::Notify_Event handler,
                                    plat::Control* control) {
    (void)control;
    // The hidden state is not tested here, so handlers can be attached while the form is hidden.
    // Only a missing tool bar drops the handler.
    if (Tool_Bar() != nullptr) Tool_Bar()->assign_btn_event(button_id, std::move(handler));
}

// Acts on the tool bar alone; the popup item of the same id keeps its state, unlike with
// Show_Button and Hide_Button.
void o_preForm::Set_Button_Visible(std::string_view button_id, T_Logic on) {
    if (in_hidden_state() == Logic_True || Tool_Bar() == nullptr) return;
    Tool_Bar()->set_Button_visible(button_id, on == Logic_True);
}

void o_preForm::adjust_panel() {
    if (in_hidden_state() == Logic_True || Tool_Bar() == nullptr) return;
    Tool_Bar()->adjust_panel();
}

// ---- Popup menu ---------------------------------------------------------------------------------

o_popup_menu_item* o_preForm::Add_Popup_Menu(std::string_view item_id, std::string_view caption_id,
                                             plat::Notify_Event on_click, plat::Control* control,
                                             T_Logic Secured, T_Logic Admin_Only,
                                             std::string_view l_caption,
                                             std::string_view a_caption) {
    (void)control;
    // Callers must expect null: a form without a popup menu gets no item.
    if (no_popup_menu() || F_APopupMenu == nullptr) return nullptr;
    // Adding an id twice is harmless but changes nothing: the first item comes back with its old
    // captions, handler and access kind, and the new arguments are ignored.
    if (o_popup_menu_item* item = F_APopupMenu->Get_Menu_By_Name(item_id)) return item;
    const std::string a_text = Get_ACaption_Text(caption_id, a_caption);
    const std::string l_text = Get_LCaption_Text(caption_id, l_caption);
    // Tested before Secured, so an item asked for with both flags is added as an administrator's
    // item. The handler is moved in just one of the three branches.
    if (Admin_Only == Logic_True)
        return F_APopupMenu->Add_Menu_for_admin(item_id, a_text, l_text, std::move(on_click));
    if (Secured == Logic_True)
        return F_APopupMenu->Add_Menu_Secured(item_id, a_text, l_text, std::move(on_click));
    return F_APopupMenu->Add_Menu(item_id, a_text, l_text, std::move(on_click));
}

o_popup_menu_item* o_preForm::Add_Popup_Menu_secured(std::string_view item_id,
                                                     std::string_view caption_id,
                                                     plat::Notify_Event on_click,
                                                     plat::Control* control, T_Logic Admin_Only,
                                                     std::string_view l_caption,
                                                     std::string_view a_caption) {
    // Fixes Secured to Logic_True and leaves the rest to Add_Popup_Menu, so Admin_Only still wins
    // when it is set.
    return Add_Popup_Menu(item_id, caption_id, std::move(on_click), control, Logic_True, Admin_Only,
                          l_caption, a_caption);
}

// No lookup by id comes first here, unlike in Add_Popup_Menu; the call goes straight to the menu.
o_popup_menu_item* o_preForm::Add_Popup_separator(std::string_view item_id) {
    if (no_popup_menu() || F_APopupMenu == nullptr) return nullptr;
    return F_APopupMenu->Add_Separator(item_id);
}

void o_preForm::Popup_Form_Menu(plat::Control* control) {
    if (in_hidden_state() == Logic_True || F_APopupMenu == nullptr || control == nullptr) return;
    // The language is passed on at each opening, so a change of the form's language since the last
    // one reaches the menu before it shows.
    F_APopupMenu->set_Language(Language());
    // The middle of the control's lower edge, in its parent's coordinates: Left 100, Width 80, Top
    // 20 and Height 24 give the point 140, 44.
    const plat::Point bottom_middle{control->Left() + control->Width() / 2,
                                    control->Top() + control->Height()};
    // A control's position is relative to its parent, so the parent must convert it. Without a
    // parent the point is used as a screen position directly.
    const plat::Point at = control->Parent() != nullptr
                               ? control->Parent()->ClientToScreen(bottom_middle)
                               : bottom_middle;
    F_APopupMenu->Popup(at.X, at.Y);
}

// ---- Messages -----------------------------------------------------------------------------------

T_Logic o_preForm::Execute_Error(int number) {
    // Read before preview is switched off, so that the guard below puts back the earlier setting
    // instead of simply turning preview on.
    const bool preview = KeyPreview();
    set_KeyPreview(false);
    // Key preview comes back also when the box throws.
    struct Restore {
        o_preForm* form;
        bool preview;
        ~Restore() { form->set_KeyPreview(preview); }
    } restore{this, preview};
    // No box appears in the hidden state; the number alone decides the answer: 0 gives a true
    // result, anything else a false one. The guard restores preview on this path too.
    if (in_hidden_state() == Logic_True) return Bool_To_Logic(number == 0);
    return Show_Error_Msg(Language(), number);
}

T_Logic o_preForm::confirm_err(int number) { return Ask_Error_Msg(Language(), number); }

T_Logic o_preForm::confirm_msg(std::string_view a_text, std::string_view l_text) {
    return Ask_Confirm_Msg(Language(), a_text, l_text);
}

T_Logic o_preForm::show_message(std::string_view a_text, std::string_view l_text) {
    Show_Info_Msg(Language(), a_text, l_text);
    // There is no question to answer, so the result is fixed and says nothing about what the user
    // did.
    return Logic_False;
}

T_Logic o_preForm::execute_text_Error(int number, std::string_view a_text,
                                      std::string_view l_text) {
    return Show_Error_Msg_Caption(Language(), number, "", a_text, l_text);
}

}  // namespace qzv
