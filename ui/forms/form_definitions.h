// Form definition files: a site adds controls, grids and grid columns to a form, or changes the
// settings of those it has, from the text file "INI/" + the form's name + "_" + the company id +
// ".FRM" in the session's folder, read when the form is activated. The fields of new saved
// elements become new columns of the form's tables.
#pragma once

#include <string>

namespace qzv {

class O_Ini_File;
class o_preForm;

// The form's definition file as it exists on disk (names compared ignoring case); the name as
// built when there is none.
std::string Form_Def_File_Name(o_preForm& form);

// Loads the form's definition file: 0 when there is none (nothing changed); a report output
// form answers its template's load; any other form 0 when the file has a section, else -1. A
// file that exists leaves the form cleared (a report query form twice).
int Load_Form_Def_File(o_preForm& form);
// A further source of definitions; there is none: -1.
int Load_Form_Def_Other(o_preForm& form);
// The definitions of a form's additional-data form; there are none: -1.
int Load_Additional_Data_Def(o_preForm& form);

// Builds the file's controls, then its grids and columns, all under the Latin language, the
// form's language restored at the end.
void Read_Form_Def(const O_Ini_File& file, o_preForm& form);

}  // namespace qzv
