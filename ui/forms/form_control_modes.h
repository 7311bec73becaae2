// The order of a form's control list by tab order. The dictionary-driven form's operations over
// all its controls (modes, undo, focus by name, the tool bar's moves) are declared with the form
// in dictionary_form.h and written in form_control_modes.cpp.
#pragma once

namespace qzv {

class U_Abs_form;

// Reorders the form's control list in ascending tab order by exchanges: for each position from
// the first, every later control whose tab order is smaller than that of the control now at the
// position is swapped into it. Tab orders are compared as they stand, whatever the parents.
void Sort_Controls_By_Tab_Order(U_Abs_form& form);

}  // namespace qzv
