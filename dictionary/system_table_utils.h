// Small utilities over single system tables: the internal-mail table test, the values table,
// the deletion of a user's permission rows, the dictionary table fields, the required version
// and the location table.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

class O_Data_Table;

// With the session's internal mail on, the existence test of S_BAREED_TBL (0 when it exists);
// -1 while the mail is off.
int Bareed_Table_Exists(std::string_view session_id);
// The FLD_NAME of the first S_VALUES_TBL row of the dictionary, value and the session's company;
// empty when none.
void Get_Values_Tbl_Fld_Name(std::string_view session_id, std::string_view dict_id,
                             std::string_view value, std::string& fld_name);
// Saves (updates or inserts, module "00") the S_VALUES_TBL row keyed by dictionary, value,
// company and field name with the field value; the save's code.
int Save_Values_Tbl_Row(std::string_view session_id, std::string_view dict_id,
                        std::string_view value, std::string_view fld_value,
                        std::string_view fld_name);
// Deletes the S_User_Perm_Tbl rows of the object type, user or group, company and module; 0 at
// once for a blank module.
int Delete_User_Perms(std::string_view session_id, std::string_view module_id,
                      std::string_view comp_id, std::string_view user_id,
                      std::string_view obj_type);
// The S_DICT_TABLE_FIELDS_TBL rows of the form when a form name is given, else of the dictionary,
// under the extra condition, by CTRL_NAME, into the data table; the query's code.
int Load_Dict_Table_Fields(std::string_view session_id, std::string_view dict_id,
                           std::string_view form_name, O_Data_Table& table,
                           std::string_view extra_condition);
// 0 without S_Config_Tbl, without a row of the main module or with a blank VALID_VERSION; else
// the version check of that text (-1005 when it is later than the program's).
int Get_Valid_Version(std::string_view session_id);
// The existence test of S_LOC_TBL in the main session.
int Loc_Tbl_Exists();
// -1 when the local database has no name; else 0 when S_LOC_TBL holds a PATH_PASS, -1 when not.
int Has_Loc_Path_Passwords(std::string_view session_id);

}  // namespace qzv
