// The rules of the item tax enquiry: the order of its tax lines and the value of its tax group.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"

namespace qzv {

// "INV.DOC_DATE,INV_IT.ADD_TIME", behind "INV_IT.TAX_1_PERCENT,INV_IT.TAX_2_PERCENT," when
// grouped by tax, and all that behind "INV.SL_LOC_ID," when grouped by branch.
std::string Items_Tax_Order_Options(bool by_tax, bool by_branch);

// "Tax : " / "ضريبة : " and the first ratio's text; when the second ratio is above 0,
// "+ Tax : " / "+ ضريبة : " and that ratio in its shortest form.
std::string Tax_Group_Caption(T_Language side, std::string_view tax_1_text, long double tax_2);

}  // namespace qzv
