// Load definitions of a form: the further controls and grid rows that a control's accepted code
// fills from the record of that code.
#pragma once

namespace qzv {

class O_CustomControl;
class O_Flds;
class O_Form;

// Applies the definitions of the source control to the form with the fields of its accepted
// code's record; always 0.
int Run_Load_Defs(O_Form& form, O_CustomControl* source, const O_Flds& flds);

}  // namespace qzv
