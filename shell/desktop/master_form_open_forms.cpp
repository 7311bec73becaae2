// The main window's tool-bar handlers: the open forms (previous, next, the popup list), the
// side panels shown and hidden, the mail form, the calendar and the calculator.
#include "core/main_settings.h"
#include "output/mailbox.h"
#include "platform/gui/application.h"
#include "shell/desktop/master_form.h"
#include "shell/desktop/menu_buttons_area.h"
#include "shell/desktop/popup_menus.h"
#include "ui/controls/calculator_form.h"
#include "ui/controls/calendar_form.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/open_forms.h"
#include "ui/controls/panels.h"
#include "ui/forms/tool_bars.h"

namespace qzv {

namespace {

// The pressed control's point: its horizontal centre at its bottom edge (its left or right
// edge when asked), in screen coordinates; the mouse position without one.
plat::Point Under_Control(const plat::Component* sender, int x_part) {
    // A null sender and a sender that is not a visual control both fail this cast, so either one
    // gives the mouse position.
    const auto* control = dynamic_cast<const plat::Control*>(sender);
    if (control == nullptr) return plat::Screen::Instance().Mouse_Position();
    // x_part counts half widths: 0 is the left edge, 1 the centre, 2 the right edge. A control at
    // Left 100 with Width 80 gives 100, 140 or 180.
    const plat::Point below{control->Left() + control->Width() * x_part / 2,
                            control->Top() + control->Height()};
    // Left and Top are relative to the parent, so the parent does the conversion; a control
    // without a parent is taken to be in screen coordinates already.
    return control->Parent() != nullptr ? control->Parent()->ClientToScreen(below) : below;
}

}  // namespace

void TMaster_Form::Show_Bareed_Form(plat::Component* sender) {
    (void)sender;
    Show_Form_By_Id("USER_BAREED_FORM", Logic_False, Language());
}

void TMaster_Form::Status_Bar_DblClick(plat::Component* sender) {
    // With no unread mail the double click does nothing.
    if (Session_Bareed().Unread_Count() > 0) Show_Bareed_Form(sender);
}

void TMaster_Form::Calendar_BtnClick(plat::Component* sender) {
    // Under the button, from its left edge right to left and from its right edge otherwise.
    const plat::Point at = Under_Control(sender, right2left() == Logic_True ? 0 : 2);
    // Takes the calendar's result and ends with the handler, so a chosen date changes no field of
    // the main window.
    std::string chosen;
    Show_Calendar(Language(), Main_Data().Date_Type, Main_Data().Today_Date, nullptr, at.X, at.Y,
                  chosen);
}

void TMaster_Form::Calculator_BtnClick(plat::Component* sender) {
    (void)sender;
    // The calculator needs this button as its anchor, so without the tool bar or the button
    // nothing opens.
    O_UserBtn* button = F_ToolBar != nullptr ? F_ToolBar->Button("SYS_BTN_CALCULATOR") : nullptr;
    if (button == nullptr) return;
    long double value = 0;
    Show_Calculator(Language(), button, value);
}

void TMaster_Form::Prev_Form_BtnClick(plat::Component* sender) {
    (void)sender;
    Show_Previous_Open_Form(this);
}

void TMaster_Form::Next_Form_BtnClick(plat::Component* sender) {
    (void)sender;
    Show_Next_Open_Form(this);
}

void TMaster_Form::Open_Forms_BtnClick(plat::Component* sender) {
    Focus_Open_Forms();
    // The menu is filled again at each press, so the click handlers below have to be attached anew
    // each time.
    Fill_Open_Forms_Menu(*F_OpenPopupMenu, this);
    for (int i = 0; i < F_OpenPopupMenu->Items().Count(); ++i) {
        o_popup_menu_item* item = F_OpenPopupMenu->get_item(i);
        // Tag is the form's index in Open_Forms(), which Open_Form_Click reads back; entries with
        // a negative Tag get no handler here.
        if (item->Tag() >= 0) item->OnClick = [this](plat::Component* s) { Open_Form_Click(s); };
    }
    F_OpenPopupMenu->set_Alignment(plat::Popup_Alignment::center);
    const plat::Point at = Under_Control(sender, 1);
    F_OpenPopupMenu->Popup(at.X, at.Y);
}

void TMaster_Form::Open_Form_Click(plat::Component* sender) {
    Focus_Open_Forms();
    const auto* item = dynamic_cast<const o_popup_menu_item*>(sender);
    // A sender that is not a menu item counts as index 0, the first open form.
    const int index = item != nullptr ? static_cast<int>(item->Tag()) : 0;
    const std::vector<U_Abs_form*>& forms = Open_Forms();
    // Forms may have closed since the menu was filled, so the index is checked against the present
    // list; an empty list ends here too.
    if (index < 0 || index >= static_cast<int>(forms.size())) return;
    U_Abs_form* form = forms[static_cast<std::size_t>(index)];
    U_Abs_form* current = Get_Current_Open_Form();
    // Choosing the current form again still brings it forward when it is not active; only a form
    // both current and active is left alone.
    if (form != current || current == nullptr || !current->Active())
        Set_Current_Open_Form(this, form);
}

void TMaster_Form::Toggle_Menu_Tree(plat::Component* sender) {
    (void)sender;
    F_Panel_Tree->set_Visible(!F_Panel_Tree->Visible());
    // The tree and the menu buttons exclude each other. Hiding the tree does not bring the buttons
    // back, so both can be hidden.
    if (F_Panel_Tree->Visible()) F_Menus_Area->set_Visible(false);
    Invalidate();
}

void TMaster_Form::Toggle_Menu_Buttons(plat::Component* sender) {
    (void)sender;
    F_Menus_Area->set_Visible(!F_Menus_Area->Visible());
    // The buttons displace both side panels, while hiding them restores neither.
    if (F_Menus_Area->Visible()) {
        F_Panel_Tree->Hide();
        F_Groups_Area->Hide();
    }
    Invalidate();
}

void TMaster_Form::Toggle_Menu_Groups(plat::Component* sender) {
    (void)sender;
    // A negative index means no group is active, so there is nothing to toggle.
    if (F_Groups_Active_Index < 0) return;
    F_Groups_Area->set_Visible(!F_Groups_Area->Visible());
    // Only the buttons give way here; the tree stays as it is, so tree and groups can show
    // together.
    if (F_Groups_Area->Visible()) F_Menus_Area->set_Visible(false);
    Invalidate();
}

}  // namespace qzv
