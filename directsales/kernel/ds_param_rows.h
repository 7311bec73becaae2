// The stored rows behind the direct-selling parameter forms: the nine operational keys that a
// user or a workstation may hold of its own only in "IND" (elsewhere they keep only the
// company-wide value), and the shipping-fee discount slices kept in the key-value store.
#pragma once

#include <span>
#include <string_view>

namespace qzv {

class O_Data_Table;

// SA_DEF_SL_LOC, DS_BRANCH_PREFIX, SA_DEF_ST, the two forced-default switches, the three print
// switches and DS_PRN_DISTR_REG, by the keys the shared parameters read.
std::span<const char* const> DS_Operational_Keys();

// Deletes the operational keys' rows of every owner but "NO" (all_users false), or the rows of
// "NO" (all_users true): the delete's code.
int Delete_Operational_Param_Rows(std::string_view session_id, bool all_users);

// Replaces the stored shipping-fee discount slices ("DS_SHIP_FEES_DISC") by the source's rows
// whose TO_BP is above 0, as the number columns FROM_BP, TO_BP and DISC_RATIO without audit
// fields: 0 or the first failing write's code.
int Save_Ship_Fees_Disc(std::string_view session_id, O_Data_Table& source);

}  // namespace qzv
