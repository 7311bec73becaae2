// The item tax enquiry's rules.
#include "reports/catalogue/item_tax.h"

#include "core/numbers.h"

namespace qzv {

// Builds the enquiry's sort list, each grouping put in front so that branch outranks tax, and the
// caption of a tax group.
std::string Items_Tax_Order_Options(bool by_tax, bool by_branch) {
    std::string order = "INV.DOC_DATE,INV_IT.ADD_TIME";
    if (by_tax) order = "INV_IT.TAX_1_PERCENT,INV_IT.TAX_2_PERCENT," + order;
    if (by_branch) order = "INV.SL_LOC_ID," + order;
    return order;
}

std::string Tax_Group_Caption(T_Language side, std::string_view tax_1_text, long double tax_2) {
    const bool arabic = side == ARABIC;
    std::string caption = (arabic ? "ضريبة : " : "Tax : ") + std::string(tax_1_text);
    // A second ratio of 0 or less leaves the caption with the first tax alone.
    if (tax_2 > 0) caption += (arabic ? "+ ضريبة : " : "+ Tax : ") + Num_To_Text(tax_2);
    return caption;
}

}  // namespace qzv
