// The dictionary-driven form's operations over all its controls: their modes, undo, clearing and
// focus by name, the sub-forms' clear, the tool bar's record moves, and the control list put in
// tab order.
#include "ui/forms/form_control_modes.h"

#include "ui/controls/control_lists.h"
#include "ui/controls/med_control.h"
#include "ui/controls/root_form.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

void Sort_Controls_By_Tab_Order(U_Abs_form& form) {
    O_Controls& controls = form.Form_Controls();
    for (int i = 0; i < controls.count(); ++i)
        for (int j = i + 1; j < controls.count(); ++j) {
            O_Control* at = controls.Get_Index(i);
            O_Control* later = controls.Get_Index(j);
            if (later->TabOrder() < at->TabOrder()) {
                controls.Set_Index(i, later);
                controls.Set_Index(j, at);
            }
        }
}

void O_Form::Clear_Sub_Forms() {
    // A sub-form's clear may change the list (a sub-form that closes): walk a copy.
    const std::vector<U_Abs_form*> subs = Sub_Forms_List();
    for (U_Abs_form* sub : subs)
        if (auto* form = dynamic_cast<O_Form*>(sub)) form->Do_Clear_Form();
}

void O_Form::Make_Form_Displayed() {
    for (O_CustomControl* control : Dictionary_Controls()) {
        if (control->Ctrl_Mode() == CONTROL_IS_HIDDEN) continue;
        if (dynamic_cast<O_Custom_Grid*>(control) != nullptr)
            control->Put_Mode(CONTROL_IS_DISPLAYED);
        else
            control->Disable_Ctrl();
    }
    Set_Edit_Buttons_Status(Logic_False);
}

void O_Form::Make_Form_Hidden() { Hide(); }

void O_Form::set_Controls_mode(T_Control_Mode Mode) {
    for (O_CustomControl* control : Dictionary_Controls()) control->Put_Mode(Mode);
}

void O_Form::set_Controls_org_mode(T_Control_Mode Mode) {
    for (O_CustomControl* control : Dictionary_Controls()) control->Put_Org_Mode(Mode);
}

void O_Form::UnDo_Form() {
    for (O_CustomControl* control : Dictionary_Controls())
        if (auto* data = dynamic_cast<O_MedControl*>(control)) data->UnDo();
}

void O_Form::Go_TO_Control(plat::WinControl* Control) {
    // A hidden or disabled control cannot take the focus: it stays where it is.
    if (Control != nullptr && Control->CanFocus()) Control->SetFocus();
}

void O_Form::Go_Control_Id(std::string_view Name) { Go_TO_Control(Get_Control(Name)); }

void O_Form::Assign_Navigation_Events() {
    const auto bind = [this](std::string_view id, void (O_Form::*move)(plat::Component*)) {
        Assign_Button_Event(
            id, [this, move](plat::Component* sender) { (this->*move)(sender); }, nullptr);
    };
    bind("SYS_BTN_FIRST", &O_Form::Do_First);
    bind("SYS_BTN_PREV", &O_Form::Do_Prev);
    bind("SYS_BTN_NEXT", &O_Form::Do_Next);
    bind("SYS_BTN_LAST", &O_Form::Do_Last);
}

}  // namespace qzv
