// The controls the shell's small dialogs place: a captioned edit that is not saved to a table
// (its texts kept in the case typed) and a button, each named, parented and placed.
#pragma once

#include <string_view>

#include "core/enumerations.h"

namespace qzv {

class O_EDIT;
class O_Form;
class O_UserBtn;

// An edit 330 wide at the top, caption 130 and edit 200 wide, 50 characters, in the mode.
O_EDIT* Place_Dialog_Edit(O_Form* form, const char* id, int top, std::string_view a_caption,
                          std::string_view l_caption, T_Control_Mode mode);
// A button 100 x 25 at the place.
O_UserBtn* Place_Dialog_Button(O_Form* form, const char* name, int left, int top,
                               std::string_view a_caption, std::string_view l_caption);

}  // namespace qzv
