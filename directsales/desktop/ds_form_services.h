// Services the direct-selling document forms share on the screen: the other open stock forms
// cleared after a save, the two-column sort of a grid, an open form found by its id and a
// document number added once to its grid (an invoice handed to its shipment form), and the
// password change the module can ask of a user at his first start.
#pragma once

#include <string_view>

#include "core/text_basics.h"

namespace qzv {

class O_Column;
class O_Custom_Grid;
class O_Form;
class o_preForm;

// Clears every open data-entry form listed in DS_Stock_Form_Ids but the one of the id (letter
// case ignored), so that they start again from the current stock. 0.
int Clear_Open_Stock_Forms(std::string_view form_id);

// Sorts the grid's rows ascending by the first column's texts and, among equal ones, by the
// second's (exact, case-sensitive comparison); empty rows keep their places. Nothing without the
// first column; an empty or unknown second id sorts by the first only.
void Sort_Grid_By_Columns(O_Custom_Grid& grid, std::string_view first_col_id,
                          std::string_view second_col_id);

// The open form of the id (letter case ignored); none when no such form is open.
o_preForm* Find_Open_Form_By_Id(std::string_view form_id);
// The column of the form's grid of that id; none when absent.
O_Column* Form_Grid_Column(o_preForm& form, std::string_view grid_id, std::string_view column_id);
// The column an open shipment form takes a handed-over document in: that of its invoice grid
// "INV_Grid", else that of its return grid "RET_INV_GRID" (where the returns' "RET_INV_ID" is);
// none when neither has it.
O_Column* Shipment_Handover_Column(o_preForm& shipment, std::string_view column_id);
// The column gets a new row holding the text, validation forced, when no row holds it yet;
// false when that validation failed (the row then removed).
bool Add_Column_Text_Once(O_Column& column, std::string_view text);

// A process form's tool bar is laid over the top of its client when the form is created. Called
// at the end of a Design that placed its controls from the client's top: every control not
// aligned to a side moves down below the bar and the client grows by as much.
void Place_Below_Process_Bar(O_Form& form);

// The first-start password rule: '1' when the user's DS_CHECK_PASSOWD is '1'; else the
// change-password dialog, and after a change DS_CHECK_PASSOWD "1" is saved for the user (module
// "DS", the session's company) and '1' answered; '0' without a change.
T_Logic Check_First_Password_Change(std::string_view session_id);

}  // namespace qzv
