// The approval levels a form of a dictionary works with: the highest close level of the
// dictionary and the user's approval type. The close-level tables are read at start into the
// close-level registry (form_registries.h); the forms themselves start with no approval rule:
// every answer here is 0 and no approval rows are loaded.
#pragma once

#include <string_view>

#include "core/enumerations.h"

namespace qzv {

class O_Data_Table;

// The highest close level a form of the dictionary enforces: 0.
int Get_Form_Max_Close_Level(std::string_view session_id, std::string_view dict_id);
// The user's approval type for the dictionary: uatNone.
t_user_approve_type Get_User_Approve_Type(std::string_view session_id, std::string_view dict_id,
                                          std::string_view user_id);
// Loads the user's approval rows: 0, and nothing is loaded.
int Load_User_Approve_Data(std::string_view session_id, std::string_view user_id);
// The program's table of the user's approval rows (USER_ID, DICT_ID, APPROVE_TYPE); empty.
O_Data_Table& User_Approve_Table();

}  // namespace qzv
