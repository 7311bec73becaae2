// The control-properties form.
#include "ui/forms/ctrl_prop_form.h"

#include "core/system_params.h"
#include "ui/controls/custom_control.h"

namespace qzv {

namespace {

const std::string& text_of(const O_Text& text, T_Language language) {
    return language == Get_Lang1() ? text.AText() : text.LText();
}

}  // namespace

To_ctrl_prop_form::To_ctrl_prop_form(plat::Component* owner) : plat::Form(owner) {}

To_ctrl_prop_form::~To_ctrl_prop_form() { set_ctrl(nullptr); }

void To_ctrl_prop_form::set_ctrl(O_CustomControl* control) {
    if (F_Ctrl != nullptr) RemoveFreeNotification(F_Ctrl);
    F_Ctrl = control;
    if (control != nullptr) FreeNotification(control);
}

void To_ctrl_prop_form::Notification(plat::Component* c, plat::Operation op) {
    plat::Form::Notification(c, op);
    if (op == plat::Operation::remove && c == F_Ctrl) F_Ctrl = nullptr;
}

void To_ctrl_prop_form::set_Language(T_Language language) {
    f_language = language;
    set_Caption(text_of(F_Title, language));
}

void To_ctrl_prop_form::set_Title(const O_Text& title) {
    F_Title.Assign(title.AText(), title.LText());
    set_Caption(text_of(F_Title, f_language));
}

void Show_Ctrl_Prop_Form(O_CustomControl& control) {
    const plat::Form* holder = control.Parent_Form();
    if (holder == nullptr) return;
    plat::Owned<To_ctrl_prop_form> form{plat::Make<To_ctrl_prop_form>(nullptr)};
    form->set_session_id(control.session_id());
    form->set_ctrl(&control);
    form->set_form_name(holder->Name());
    form->set_Language(control.Language());
    O_Text title;
    title.Assign("مواصفات الحقل " + control.Ctrl_Caption(Get_Lang1()),
                 "Ctrl Properties  " + control.Ctrl_Caption(Get_Lang2()));
    form->set_Title(title);
    form->ShowModal();
}

}  // namespace qzv
