// What the credit and cash shipment forms share around their documents: a new shipment number
// given and the header written in one session transaction, and the document forms (invoices,
// returns, exchanges, stock issues) opened with the rights of their menu entries and given the
// shipment's values.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/text_basics.h"

namespace qzv {

class O_Control;
class O_Form;
class O_Grid;
class o_preForm;

// A document row's cell and the field of AR_INV_TBL it takes when the document is entered.
struct T_Ship_Doc_Cell {
    const char* Column;
    const char* Field;
    bool Date = false;
};

// The grid's row takes the stored document of the kind: marked existing by its serial, its cells
// filled and the row changed. False when no such document is stored.
bool Fill_Ship_Doc_Row(std::string_view session, O_Grid& grid, int row, std::string_view flag_type,
                       const std::string& id, std::span<const T_Ship_Doc_Cell> cells);

// In one session transaction: the next number of the dictionary (refused with 20056 / 20057
// when it lacks the branch prefix) put into `number`, then `write_header` (0 or its error). On
// success the number is validated again, which loads the new shipment; a failure is shown and
// empties the number. 0 or the error.
int Save_New_Ship_Number(std::string_view session_id, T_Language language, std::string_view dict_id,
                         O_Control& number, const std::function<int()>& write_header);

// The form of the id as found open, else created for the session and owner module of `from`
// with the rights of the menu entry and started (forced with `force_start`); then in the
// language of `from`. None when the form cannot be made.
o_preForm* Open_Ship_Doc_Form(O_Form& from, std::string_view form_id, std::string_view menu_id,
                              bool force_start);

// The target's control takes the text (only when empty there, with the flag) and is validated
// anew; nothing for an empty text or a target without the control.
void Copy_Ship_Control_Value(o_preForm& target, std::string_view control_id, bool only_when_empty,
                             const std::string& text);

// The shipment's distributor shown through the form's controls (found by `ctrl`): its name
// (DISTR_NAME_DISPLAY), ADDRESS and TELEPHONE, and the net points of the month of DOC_DATE, its
// own (PERSONAL_BP) and its subtree's (TOTAL_DISTR_BP). 0 (also without a distributor), or
// -1106 for no such distributor.
int Show_Ship_Distributor(std::string_view session_id, T_Language language,
                          const std::function<O_Control*(std::string_view)>& ctrl);

// The names of the shown codes through the form's controls (found by `ctrl`; a pair the form
// lacks is skipped): the centre (LOC_ID), the receivers and the courier, in the language.
void Show_Ship_Code_Names(std::string_view session_id, T_Language language,
                          const std::function<O_Control*(std::string_view)>& ctrl);

}  // namespace qzv
