// A form's marked controls kept in an ini file of the caller's choice: one line per control in
// section "MAIN" (its field name and its text, sorted by name), and a grid's rows as consecutive
// sections named after the grid. A file that holds a password control's (coded) value is
// readable by its owner only.
#pragma once

#include <string_view>

#include "core/text_search.h"

namespace qzv {

class O_Custom_Grid;
class O_Form;
class O_Ini_File;

// Writes the marked controls whose field names the list holds into section "MAIN" of the file
// (kept lines of other names stay), sorted by name, and rewrites the file: 0 or the write's
// error number.
int Save_Ctrls_To_Ini(O_Form& form, const Text_Lines& fld_names, std::string_view file_name);
// The lines of section "MAIN" into the marked basic controls of those field names; 0.
int Load_Ctrls_From_Ini(O_Form& form, const O_Ini_File& ini);
// The grid cleared and one row per section named after the grid (its name upper-cased), from the
// first such section up to one of another name, each cell validated; a grid without a section
// stays as it is. 0.
int Load_Grid_From_Ini(O_Custom_Grid& grid, const O_Ini_File& ini);
int Load_Grids_From_Ini(O_Form& form, const O_Ini_File& ini);
// -1179 when the file does not exist (nothing changes); else its controls and grids, and 0.
int Load_Form_From_Ini(O_Form& form, std::string_view file_name);

}  // namespace qzv
