// Reaching a dictionary-driven form from outside: the open form of a name. The operations on a
// form's controls by name and the form as a grid row's editor are O_Form's
// (form_control_access.cpp).
#pragma once

#include <string_view>

namespace qzv {

class O_Form;

// The first open form, in the screen's order, whose component name (or, for a pre-form, whose
// Form_Name) is the name trimmed and upper-cased, when it is an O_Form; none for a blank name,
// and none when the first form of the name is of another kind, even if a later one would match.
O_Form* Find_Open_O_Form(std::string_view name);

}  // namespace qzv
