// Form dumps: a form's current data written as a text file in the system's ini syntax, one new
// file per save, under the working folder's "forms_data/" (then the key control's dictionary id
// and today's date). Sections: MAIN, FORM_DATA, then per grid GRID and one <GRID>_ROW section
// per non-empty row; number values bare, any other value between double quotes.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace qzv {

class O_Fld;
class O_Flds;
class O_Ini_File;
class O_Ini_Line;
class O_Ini_Section;
class o_preForm;

// Writes the dump of the form's current data into a new file; 0, else the folder or write error.
int Dump_Form_Data(o_preForm& form);
// The working folder's "forms_data/", then the dictionary id's folder when there is one, then
// today's date ("YYYY-MM-DD") and "/". The dictionary id keeps only file-name-safe characters.
void Forms_Data_Folder(std::string_view session_id, std::string_view dict_id, std::string& folder);
// The form's dump written anew to the file: 0, else the system's I/O error number.
int Write_Form_Ini_File(o_preForm& form, std::string_view file_name);
// Appends the form's sections to the ini file, with the extra fields (may be none) at the end
// of FORM_DATA. Answers 0.
int Form_To_Ini(o_preForm& form, const O_Flds* extra_flds, O_Ini_File& ini);
// Appends one line per field.
void Flds_To_Ini_Section(const O_Flds& flds, O_Ini_Section& section);
// The field's name upper-cased and its value: a number bare, anything else in double quotes.
std::unique_ptr<O_Ini_Line> Fld_To_Ini_Line(const O_Fld& fld);

}  // namespace qzv
