// The control-properties form.
#include "ui/forms/ctrl_prop_form.h"

#include "core/system_params.h"
#include "ui/controls/custom_control.h"

namespace qzv {

To_ctrl_prop_form::To_ctrl_prop_form(plat::Component* owner) : O_PForm(owner) {}

To_ctrl_prop_form::~To_ctrl_prop_form() { set_ctrl(nullptr); }

void To_ctrl_prop_form::set_ctrl(O_CustomControl* control) {
    if (F_Ctrl != nullptr) RemoveFreeNotification(F_Ctrl);
    F_Ctrl = control;
    if (control != nullptr) FreeNotification(control);
}

void To_ctrl_prop_form::Notification(plat::Component* c, plat::Operation op) {
    O_PForm::Notification(c, op);
    if (op == plat::Operation::remove && c == F_Ctrl) F_Ctrl = nullptr;
}

void Show_Ctrl_Prop_Form(O_CustomControl& control) {
    const plat::Form* holder = control.Parent_Form();
    if (holder == nullptr) return;
    plat::Owned<To_ctrl_prop_form> form{plat::Make<To_ctrl_prop_form>(nullptr)};
    form->set_release_On_Close(false);
    form->set_session_id(control.session_id());
    form->set_ctrl(&control);
    form->set_form_name(holder->Name());
    form->set_Language(control.Language());
    form->Title().Assign("مواصفات الحقل " + control.Ctrl_Caption(Get_Lang1()),
                         "Ctrl Properties  " + control.Ctrl_Caption(Get_Lang2()));
    form->Show_Form(Logic_True, Logic_True);
}

}  // namespace qzv
