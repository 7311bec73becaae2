// The values a background job puts into the form it runs: plain control values, the items of
// drop-down lists and list boxes, and the cells of grids, saved in S_FORM_VALUES_TBL under the
// job's id.
#pragma once

#include <string_view>

namespace qzv {

class O_Form;

// Clears the form and, when the form name (the form's component name for an empty one) is
// registered as having extra data, fills its controls from the rows of the name and key in the
// session's company: lists get the items of their "_B" (stored values) and "_T" (texts) rows,
// emptied once first; grids load their saved cells; other controls take the values of rows
// whose ROW_NO sorts before twenty zeros. Nothing is validated; no message box is shown while it
// runs. Answers 0.
int Load_Job_Form_Values(O_Form& form, std::string_view form_name, std::string_view key);

}  // namespace qzv
