// The invoice tax enquiries' fragments.
#include "reports/catalogue/inv_tax.h"

namespace qzv {

T_Sql_Fragment Inv_Tax_User_Filter(std::string_view from_user, std::string_view to_user) {
    T_Sql_Fragment f;
    if (!from_user.empty())
        f.sql += " And A.USER_ID >=" + f.params.Add_Named("FROM_USER_VAL", IS_TEXT, from_user);
    if (!to_user.empty())
        f.sql += " And A.USER_ID <=" + f.params.Add_Named("TO_USER_VAL", IS_TEXT, to_user);
    return f;
}

std::string Inv_Tax_Flag_Type_Filter() {
    return "And (A.FLAG_TYPE=\"CA\" OR A.FLAG_TYPE=\"CR\" OR A.FLAG_TYPE=\"RC\" OR "
           "A.FLAG_TYPE=\"RD\") ";
}

std::string Inv_Tax_Filter(int tax_type) {
    if (tax_type == 0) return "and (A.INV_ADD_TAX > 0)";
    if (tax_type == 1) return "and ((A.INV_ADD_TAX = 0) or (A.INV_ADD_TAX is NULL))";
    return {};
}

// The kind and number last, so that documents stamped at the same moment come in one order on
// every engine.
std::string Inv_Tax_Order_By(bool group_by_user) {
    return std::string(group_by_user ? "A.USER_ID," : "") +
           "A.DOC_DATE,A.ADD_DATE,A.ADD_TIME,A.FLAG_TYPE,A.DOC_ID";
}

}  // namespace qzv
