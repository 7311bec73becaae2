// The start-up filling of the form-attribute and extra-data registries for a session's company
// (the system registries the application object loads after the session's defaults): one grouped
// query per table that exists.
#pragma once

#include <string_view>

namespace qzv {

// Fills the five registries from the FORM_NAME values of S_CTRL_ATTR_TBL, S_FORM_ATTR_TBL (by
// COMP_ID) and S_FORM_CTRL_SECURITY_TBL (by COMP_NO); the DICT_ID values of
// S_Extra_Data_Config_Tbl with OBJ_ADD or OBJ_SEGMENT "1" and the FORM_NAME values of
// S_FORM_VALUES_TBL (by COMP_NO); the user's approval data; the dictionaries' close levels
// (Load_Dict_Max_Close_Levels). A missing table adds nothing.
void Load_System_Registries(std::string_view session_id);
// The highest CLOSE_LEVEL per DICT_ID of the company's S_CLOSE_USER_DICT_TBL rows, then of
// S_CLOSE_GRP_DICT_TBL, into the close-level registry; a dictionary's first value stays.
void Load_Dict_Max_Close_Levels(std::string_view session_id);

}  // namespace qzv
