// Load definitions of a form. The definitions file of the form and the filling of controls and
// grid rows from it come with the form's site files; until then a control's accepted code
// loads nothing further.
#include "ui/forms/load_definitions.h"

namespace qzv {

int Run_Load_Defs(O_Form& form, O_CustomControl* source, const O_Flds& flds) {
    (void)form;
    (void)source;
    (void)flds;
    return 0;
}

}  // namespace qzv
