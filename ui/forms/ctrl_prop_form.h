// The control-properties form, a small process form: opened from an edit control's popup menu by an
// administrator to set the properties of that one control (caption, mode, default value, search
// status) for one user or for all users. It knows the inspected control and the name of the form
// that holds it.
#pragma once

#include <string>
#include <string_view>

#include "ui/forms/process_form.h"

namespace qzv {

class O_CustomControl;

class To_ctrl_prop_form : public O_PForm {
protected:
    explicit To_ctrl_prop_form(plat::Component* owner);

public:
    ~To_ctrl_prop_form() override;

    // The inspected control (not owned; forgotten when it goes).
    O_CustomControl* f_ctrl() const { return F_Ctrl; }
    void set_ctrl(O_CustomControl* control);
    // The name of the form that holds the inspected control, as it stands.
    const std::string& f_form_name() const { return F_Form_Name; }
    void set_form_name(std::string_view name) { F_Form_Name = name; }

    void Notification(plat::Component* c, plat::Operation op) override;

private:
    O_CustomControl* F_Ctrl = nullptr;  // not owned
    std::string F_Form_Name;
};

// Opens the properties form of the control modally and frees it; nothing for a control on no
// form.
void Show_Ctrl_Prop_Form(O_CustomControl& control);

}  // namespace qzv
