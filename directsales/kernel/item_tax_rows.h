// The per-item values edited row by row: an item's two tax percentages and its "Ignore" mark in
// the item master.
#pragma once

#include <string_view>

namespace qzv {

// The item's PRFT_RATIO := tax_1, TAX_2_PERCENT := tax_2 and IS_FIXED := ignore ('1' or '0'),
// audited. The update's result.
int Save_Item_Tax(std::string_view session_id, std::string_view item_id, long double tax_1,
                  long double tax_2, bool ignore);

}  // namespace qzv
