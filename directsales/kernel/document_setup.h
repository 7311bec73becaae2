// The set-up the direct-selling documents share: the numbering of their dictionaries, the open
// shift whose id and date new documents take, and the filter of a user's own documents.
#pragma once

#include <string>
#include <string_view>

#include "core/text_basics.h"
#include "directsales/kernel/ds_module_state.h"

namespace qzv {

class O_Dict;

// The message of a user without an open shift.
constexpr int DS_No_Open_Shift = 20011;

// Sets the numbering of the session's dictionary (nothing for an unknown one): the branch prefix
// as system prefix (off, the former prefix kept, for a blank branch prefix); above width 0 a code
// of that length in one level, kept as typed; with the user-prefix switch '1' the user's number,
// 4 wide, in the code; a prefix dictionary when one is named; with the navigation switch '1' the
// user's own documents only. A switch '0' or width 0 leaves its setting as it was.
void Set_Dict_Numbering(std::string_view session_id, std::string_view dict_id,
                        std::string_view prefix_dict_id, T_Logic user_prefix, T_Logic navigation,
                        int width);

// Sets the numbering of the direct-selling document dictionaries for the session: the module's
// start and the document forms' creation call it. The user prefix of the cash invoices and
// returns follows DS_USER_IN_CASH_INV, that of the stock vouchers DS_USER_IN_INVOICE_ID.
void Set_DS_Dicts_Numbering(std::string_view session_id);

// The open shift: the id and LAST_OPEN_DATE of the latest DS_SHIFT_TBL row whose SHIFT_STATUS is
// "1", whoever opened it (the user is not read). 0, or DS_No_Open_Shift (the outputs cleared)
// when there is none or the table is missing.
int Get_Open_Shift(std::string_view session_id, std::string_view user_id, std::string& shift_id,
                   std::string& shift_date);

// The condition of the documents numbered under the branch prefix and the dictionary's user
// prefix: the field prefix (a table alias with its dot) and the dictionary's code column.
std::string User_Prefix_Filter(std::string_view field_prefix, const O_Dict& dict);
std::string User_Prefix_Filter_Plain(const O_Dict& dict);

}  // namespace qzv
