// The condition of a chosen list of status codes, shared by the enquiries that let the operator
// pick statuses: " And ((C = "3") OR (C = "4") ...)", the codes as literals the query preparation
// binds, in list order; empty
// without a choice, so that every status is taken.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/field_sql.h"

namespace qzv {

T_Sql_Fragment Status_List_Filter(std::string_view column, const std::vector<std::string>& codes);

}  // namespace qzv
