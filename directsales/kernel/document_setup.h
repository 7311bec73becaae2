// The set-up the direct-selling documents share: the numbering of their dictionaries and the
// open shift whose id and date new documents take.
#pragma once

#include <string>
#include <string_view>

#include "directsales/kernel/ds_module_state.h"

namespace qzv {

// The message of a user without an open shift.
constexpr int DS_No_Open_Shift = 20011;

// Sets the numbering of the direct-selling document dictionaries for the session. None of those
// dictionaries is registered yet, so there is nothing to set.
void Set_DS_Dicts_Numbering(std::string_view session_id);

// The open shift: the id and LAST_OPEN_DATE of the latest DS_SHIFT_TBL row whose SHIFT_STATUS is
// "1". 0, or DS_No_Open_Shift (the outputs cleared) when there is none or the table is missing.
int Get_Open_Shift(std::string_view session_id, std::string_view user_id, std::string& shift_id,
                   std::string& shift_date);

}  // namespace qzv
