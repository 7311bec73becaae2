// Services the direct-selling document forms share on the screen: the other open stock forms
// cleared after a save, the two-column sort of a grid, and the password change the module can
// ask of a user at his first start.
#pragma once

#include <string_view>

#include "core/text_basics.h"

namespace qzv {

class O_Custom_Grid;

// Clears every open data-entry form listed in DS_Stock_Form_Ids but the one of the id (letter
// case ignored), so that they start again from the current stock. 0.
int Clear_Open_Stock_Forms(std::string_view form_id);

// Sorts the grid's rows ascending by the first column's texts and, among equal ones, by the
// second's (exact, case-sensitive comparison); empty rows keep their places. Nothing without the
// first column; an empty or unknown second id sorts by the first only.
void Sort_Grid_By_Columns(O_Custom_Grid& grid, std::string_view first_col_id,
                          std::string_view second_col_id);

// The first-start password rule: '1' when the user's DS_CHECK_PASSOWD is '1'; else the
// change-password dialog, and after a change DS_CHECK_PASSOWD "1" is saved for the user (module
// "DS", the session's company) and '1' answered; '0' without a change.
T_Logic Check_First_Password_Change(std::string_view session_id);

}  // namespace qzv
