// The code-selection panel's filter: the condition that selects exactly the codes a user picked
// in the panel's grid, to be added to the where part of a report or search query.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"

namespace qzv {

// Each code that is not blank, in order, as "(" + alias + field + "= " + the code as a text
// literal + ")", joined by " OR "; the whole wrapped in "(" and ")" and prefixed, without a
// blank, by "and", "or" or "Not" (nothing for boNone). No code gives an empty text whatever the
// connective. The alias includes its dot ("A.").
std::string Codes_Filter_Text(const std::vector<std::string>& codes, std::string_view alias,
                              std::string_view fld_name, T_boolean_op op);

}  // namespace qzv
