// Forms known by their form id: the open forms of an id on the screen, and new forms made from
// the class registered as "T" followed by the id. Ids are compared trimmed and upper-cased. A form
// that is released and about to be freed counts as open to none of the lookups.
#pragma once

#include <string_view>
#include <vector>

#include "core/enumerations.h"

namespace qzv::plat {
class Form;
}

namespace qzv {

class o_preForm;

// The first form of the screen named as the id, or a pre-form whose Form_Name is the id.
plat::Form* Find_Screen_Form(std::string_view id);
// That form when it is a pre-form.
o_preForm* Find_Open_PreForm(std::string_view id);
o_preForm* Get_Open_PreForm(std::string_view id);
// The first pre-form of the screen whose component name is the text.
o_preForm* Find_PreForm_By_Name(std::string_view name);
// Every open instance of the form of the id, in the screen's order.
std::vector<plat::Form*> Open_Forms_Of_Id(std::string_view id);

// A new form of the class "T" + id, owned by no component (it frees itself when it closes);
// none for an empty id or a class that is not registered, without a message.
plat::Form* Create_Form_By_Id(std::string_view id);
// The open pre-form of the id, else a new one.
plat::Form* Get_Form_By_Id(std::string_view id);
// Gets the form, gives it the language and shows and starts it (non-modal forms become the main
// window's current form). The form, or none when there is none or it went while shown modally.
plat::Form* Show_Form_By_Id(std::string_view id, T_Logic Modal, T_Language language);

}  // namespace qzv
