// A form's marked controls (saved to disk) kept outside any record as rows of the parameters
// table: under a user, a workstation or "NO" (all users) for the session's company, each control
// named by its field name (a two-valued control by its Arabic and its Latin field name), a memo
// control's value in the memo column. A password control's value is stored coded and handed back
// coded, so its edit never shows it in clear.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"

namespace qzv {

class O_Control;
class O_Form;
class O_Param_Data_List;

// ---- The stored text of a control (shared with the ini files)

// The text a marked control is stored with: a password control's in its coded form (a coded
// edit's kept value decoded first, so that a value typed and a value loaded store alike), any
// other control's text.
std::string Saved_Ctrl_Text(const O_Control& control);
// Puts a stored text into a control: a coded password edit keeps the coded text untouched, a
// plain password control takes it decoded, any other control takes it as it is.
void Put_Saved_Ctrl_Text(O_Control& control, std::string_view stored);
bool Is_Secret_Ctrl(const O_Control& control);

// ---- The parameter list of a form

// Clears the list's id index and adds the field names of the marked controls.
void Collect_Param_Ids(O_Form& form, O_Param_Data_List& list);
// Clears the list and adds an entry per marked control for the session's company and the key;
// with include_empty '0' empty values are left out.
void Collect_Param_Values(std::string_view user_key, O_Form& form, O_Param_Data_List& list,
                          T_Logic include_empty);
// The list's values into the marked controls, in the order of the form's control list.
void Apply_Param_Values(O_Form& form, const O_Param_Data_List& list);
// Every marked control that is not a key control takes its initial value and is validated.
void Init_Saved_Ctrls(O_Form& form);

// ---- Loading, saving and deleting

// '1' when the values stored under the key were read (also when none is stored), else '0' with
// the marked controls at their initial values; a form without marked controls answers '0'. A
// data-entry form's record then exists exactly when stored values were found.
T_Logic Load_Form_Values(std::string_view user_key, O_Form& form);
T_Logic Load_Form_Values_Of_Machine(std::string_view machine_key, O_Form& form);
T_Logic Load_Form_Values_No_User(O_Form& form);
// Saved with the form's owner module as MODULE_ID: '1' when every row was written.
T_Logic Save_Form_Values(std::string_view user_key, O_Form& form, T_Logic include_empty);
T_Logic Save_Form_Values_No_User(O_Form& form);
// The rows of the marked controls' ids for the company and key (any module): the delete's
// answer, 0 when there was nothing to delete.
int Delete_Form_Values_Of(std::string_view comp_id, std::string_view user_key, O_Form& form);
// For the form's company.
int Delete_Form_Values(std::string_view user_key, O_Form& form);
int Delete_Form_Values_Of_User(std::string_view user_key, O_Form& form);
int Delete_Form_Values_No_User(O_Form& form);

}  // namespace qzv
