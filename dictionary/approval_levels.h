// The approval levels a form of a dictionary works with: the highest close level of the
// dictionary, read at start into the close-level registry (form_registries.h), and the signed-in
// user's own levels, read at start from the close-level rows the user form keeps for him.
#pragma once

#include <string_view>

#include "core/enumerations.h"

namespace qzv {

class O_Data_Table;

// The highest close level defined for the dictionary (the registry's); 0: no approval rule.
int Get_Form_Max_Close_Level(std::string_view session_id, std::string_view dict_id);
// The user's approval type for the dictionary: uatNone.
t_user_approve_type Get_User_Approve_Type(std::string_view session_id, std::string_view dict_id,
                                          std::string_view user_id);
// The highest close level the user may set on records of the dictionary, from the rows
// Load_User_Approve_Data read; 0 when he has none.
int Get_User_Close_Level(std::string_view session_id, std::string_view dict_id,
                         std::string_view user_id);
// Reads the user's close-level rows of the session's company into User_Approve_Table (emptied
// first; left empty when the table is missing); 0 or the read's error.
int Load_User_Approve_Data(std::string_view session_id, std::string_view user_id);
// The program's table of the user's approval rows (USER_ID, DICT_ID, APPROVE_TYPE, CLOSE_LEVEL).
O_Data_Table& User_Approve_Table();

}  // namespace qzv
