// The sales transactions enquiry by dimension and code level.
#include "reports/catalogue/sales_level_trans.h"

#include <utility>

#include "stock/sales_summary.h"

namespace qzv {

// Builds the SQL texts and the arithmetic for listing sales documents: a condition on the ticked
// document kinds, a grouping list, and the price, gross, net and discount ratio of an invoice
// line. The functions keep no state and depend only on their arguments. Divisions are guarded by a
// test of the divisor, so zero totals and quantities give a fallback figure.
std::string Sl_Trans_Selection(bool cash, bool ret_cash, bool credit, bool ret_credit) {
    std::string text;
    for (const auto& [ticked, code] : {std::pair<bool, const char*>{cash, "CA"},
                                       {ret_cash, "RC"},
                                       {credit, "CR"},
                                       {ret_credit, "RD"}}) {
        if (!ticked) continue;
        text += (text.empty() ? "FLAG_TYPE=\"" : " Or FLAG_TYPE=\"") + std::string(code) + "\"";
    }
    // The brackets hold the Or chain together when it is joined to other conditions with And.
    return text.empty() ? "FLAG_TYPE=\"\"" : "(" + text + ")";
}

std::string Sl_Trans_Group_Options(int obj_sign, std::string_view grouping_value) {
    std::string options = Sales_Dimension_Qualified_Fld(obj_sign) + ",INV.FLAG_TYPE,INV.DOC_ID";
    // A value already in the list is not repeated: INV.DOC_ID leaves the list as it is.
    if (!grouping_value.empty() && options.find(grouping_value) == std::string::npos)
        options = std::string(grouping_value) + "," + options;
    return options;
}

long double Sl_Trans_Disc_Ratio(long double total, long double net) {
    return total == 0 ? 0 : (total - net) / total * 100;
}

long double Item_Trans_Unit_Price(const T_Item_Trans_Line& line) {
    long double price = line.Rate * line.Price;
    // The order counts: the last fallback must see the price after this replacement. Rate 2, Price
    // 0, Net_Total 50 and Shown_Qty 10 without other units give 50 * 2 / 10 = 10.
    if (line.Other_Units && line.Shown_Qty != 0) price = line.Net_Total / line.Shown_Qty;
    if (price == 0 && line.Shown_Qty != 0) price = line.Net_Total * line.Rate / line.Shown_Qty;
    return price;
}

long double Item_Trans_Gross(const T_Item_Trans_Line& line) {
    const long double price = line.Rate * line.Price;
    return price == 0 ? line.Rate * line.Net_Total : price * line.Qty;
}

long double Item_Trans_Net(const T_Item_Trans_Line& line) {
    const long double total = line.Rate * line.Total_Val;
    const long double net = line.Rate * line.Net_Total;
    if (total == 0) return net;
    // The line bears its share of the header discount: at Rate 1, a net of 50, a total of 200 and
    // a discount of 20 give 50 * 180 / 200 = 45.
    return net * (total - line.Rate * line.Header_Disc) / total;
}

long double Item_Trans_Disc_Ratio(const T_Item_Trans_Line& line) {
    // The rate is left out because it would cancel. Qty 10 and Price 6 give 60; with a net of 45
    // the ratio is 25.
    long double gross = line.Qty * line.Price;
    if (gross == 0) gross = line.Net_Total;
    if (gross == 0) return 0;
    const long double net =
        line.Total_Val == 0 ? line.Net_Total
                            : line.Net_Total * (line.Total_Val - line.Header_Disc) / line.Total_Val;
    return (gross - net) / gross * 100;
}

}  // namespace qzv
