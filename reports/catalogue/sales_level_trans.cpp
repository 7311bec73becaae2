// The sales transactions enquiry by dimension and code level.
#include "reports/catalogue/sales_level_trans.h"

#include <utility>

#include "stock/sales_summary.h"

namespace qzv {

std::string Sl_Trans_Selection(bool cash, bool ret_cash, bool credit, bool ret_credit) {
    std::string text;
    for (const auto& [ticked, code] : {std::pair<bool, const char*>{cash, "CA"},
                                       {ret_cash, "RC"},
                                       {credit, "CR"},
                                       {ret_credit, "RD"}}) {
        if (!ticked) continue;
        text += (text.empty() ? "FLAG_TYPE=\"" : " Or FLAG_TYPE=\"") + std::string(code) + "\"";
    }
    return text.empty() ? "FLAG_TYPE=\"\"" : "(" + text + ")";
}

std::string Sl_Trans_Group_Options(int obj_sign, std::string_view grouping_value) {
    std::string options = Sales_Dimension_Qualified_Fld(obj_sign) + ",INV.FLAG_TYPE,INV.DOC_ID";
    if (!grouping_value.empty() && options.find(grouping_value) == std::string::npos)
        options = std::string(grouping_value) + "," + options;
    return options;
}

long double Sl_Trans_Disc_Ratio(long double total, long double net) {
    return total == 0 ? 0 : (total - net) / total * 100;
}

}  // namespace qzv
