// The administration forms that the entries of a form's popup menu open, and the tab-order path
// by which a form records where each of its controls lies.
#pragma once

#include <functional>
#include <string>

#include "platform/gui/control.h"

namespace qzv {

class O_MedForm;
class O_Form;

// Each opener is installed by the unit that builds its form; an entry whose opener is not
// installed does nothing. The openers show their form modally and free it on return.
struct T_Form_Admin_Forms {
    // The control attributes of the form, given the form and its upper-cased form name.
    std::function<void(O_MedForm& form, const std::string& form_name)> Ctrl_Attributes;
    // The form attributes of the form, given the form and its upper-cased component name.
    std::function<void(O_MedForm& form, const std::string& form_name)> Form_Attributes;
    // The user data security of the dictionary of the form's main key control.
    std::function<void(O_Form& form, const std::string& dict_id)> User_Data_Security;
    // The objects data security of the form's owner module and that dictionary.
    std::function<void(O_Form& form, const std::string& module_id, const std::string& dict_id)>
        Objects_Data_Security;
    std::function<void(O_Form& form)> Form_Security;
    std::function<void(O_Form& form)> Form_Menu_Security;
};
T_Form_Admin_Forms& Form_Admin_Forms();

// The control's tab order as two digits, with the tab order of each container above it, up to
// the form, put in front as two digits and "_": tab order 3 on a panel at 1 gives "01_03".
std::string Ctrl_Tab_Path(const plat::WinControl& control);

}  // namespace qzv
