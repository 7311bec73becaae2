// The direct-selling item sales transactions' rules.
#include "reports/catalogue/ds_item_trans.h"

namespace qzv {

// Builds the sort list and the item condition of the enquiry. Each grouping is put in front of the
// list, branch last, so branch outranks distributor and both outrank date and time.
std::string Ds_Item_Trans_Order_Options(bool by_distr, bool by_branch) {
    std::string order = "INV.DOC_DATE,INV_IT.ADD_TIME";
    if (by_distr) order = "INV.DISTR_ID," + order;
    if (by_branch) order = "INV.SL_LOC_ID," + order;
    return order;
}

T_Sql_Fragment Ds_Item_Trans_Item_Filter(std::string_view item_id) {
    T_Sql_Fragment filter;
    if (item_id.empty()) return filter;
    filter.sql =
        "  AND ( INV_IT.ITEM_ID = " + filter.params.Add_Named("ITEM_VAL", IS_TEXT, item_id) + " )";
    return filter;
}

}  // namespace qzv
