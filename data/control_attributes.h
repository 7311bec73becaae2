// Control attributes: the per-control settings of a form that a user or an administrator
// changed (S_CTRL_ATTR_TBL, one row per company, form, control and user, or "NO" for all users),
// read for one form and one user into a data table, one row per control, the user's own row
// taking the place of the all-users row. Duplicate rows found on the way are deleted.
#pragma once

#include <string_view>

#include "core/data_table.h"

namespace qzv {

// 0 without S_CTRL_ATTR_TBL (nothing read); else the read's result, the clean-up running in
// any case.
int Load_Ctrl_Attrs(std::string_view session_id, std::string_view form_name,
                    std::string_view user_id, O_Data_Table& table);
// Deletes every repeated row of a control and user from the database and the table, then drops
// the all-users row of each control that has a user's own row from the table (not from the
// database).
void Remove_Dup_Ctrl_Attrs(std::string_view session_id, O_Data_Table& table);

}  // namespace qzv
