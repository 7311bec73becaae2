// What the report's value items read of the desktop: the title of the form that holds a report
// and the texts of a criteria control of the query form bound to the report's form.
#pragma once

#include "core/enumerations.h"

namespace qzv {

class O_CustomControl;
struct T_Rep_Control_Text;
struct T_Report_Desktop;

// The control's captions and, in the language, the text of its value: a combo box's chosen
// entry, a radio group's checked button, a list box's chosen (else first) entry, a check box's
// "Yes"/"No" ("نعم"/"لا" in Arabic), any other control's value.
void Rep_Control_Text(const O_CustomControl& control, T_Language language,
                      T_Rep_Control_Text& text);

// True for the controls whose text is a chosen entry rather than their stored value: combo
// boxes, radio groups, list boxes and check boxes.
bool Rep_Control_Is_Choice(const O_CustomControl& control);

// Gives the report desktop the form titles and the query-form controls.
void Install_Rep_Item_Desktop(T_Report_Desktop& desktop);

}  // namespace qzv
