// The deleted sales issues' rules.
#include "reports/catalogue/deleted_issues.h"

namespace qzv {

// Builds the enquiry's sort text and its bound kind condition. Each prefix goes in front, so the
// user leads when both groupings are on: A.USER_ID,A.ITEM_ID,A.VOU_ID,A.ADD_DATE,A.ADD_TIME.
std::string Del_Issue_Order_By(int del_type, bool by_item, bool by_user) {
    std::string order = del_type == dkChangeDistr ? "A.VOU_DATE" : "A.VOU_ID";
    if (by_item) order = "A.ITEM_ID," + order;
    if (by_user) order = "A.USER_ID," + order;
    return order + ",A.ADD_DATE,A.ADD_TIME";
}

T_Sql_Fragment Del_Type_Filter(int del_type) {
    T_Sql_Fragment filter;
    // dkNone and codes outside 1 to 3 add no condition and no parameter.
    if (del_type < dkDelIssue || del_type > dkChangeDistr) return filter;
    const std::string code = filter.params.Add(IS_TEXT, std::to_string(del_type));
    filter.sql = del_type == dkDelIssue ? "And (A.REC_OWNER IS NULL OR A.REC_OWNER =" + code + ")"
                                        : "And (A.REC_OWNER =" + code + ")";
    return filter;
}

}  // namespace qzv
