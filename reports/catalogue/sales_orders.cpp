// The sales order enquiries' conditions and values.
#include "reports/catalogue/sales_orders.h"

#include "core/numbers.h"
#include "core/text_basics.h"
#include "core/text_search.h"

namespace qzv {

// Produces condition and ordering text for sales order queries, along with the tax, status text
// and bulk mark of an order. The two status filters make the same CLOSEDFLAG test, one through the
// name SOH and the other through SA_SA_ORDER, so each fits only a statement using that name.
std::string Order_Items_Status_Filter(std::string_view status) {
    const std::string chosen = Trim_Text(status);
    if (chosen == "1") return " And SOH.CLOSEDFLAG <\"1\"";
    if (chosen == "2") return " And SOH.CLOSEDFLAG =\"1\"";
    return {};
}

const std::vector<std::string>& Order_Trans_For_Dicts() {
    static const std::vector<std::string> dicts = {"SA_SA_ORDER", "DS_DISTR", "DS_SHIPMENT",
                                                   "DS_SHIPMENT_COMP", "DS_SHIPMENT_PLACE"};
    return dicts;
}

const std::vector<std::string>& Order_Trans_Obj_Dicts() {
    static const std::vector<std::string> dicts = {"DS_DISTR", "DS_SHIPMENT", "DS_SHIPMENT_COMP",
                                                   "DS_SHIPMENT_PLACE"};
    return dicts;
}

std::string Order_Trans_Status_Filter(std::string_view status, std::string_view type) {
    std::string filter;
    const std::string chosen = Trim_Text(status);
    // Open is tested as below "1" rather than equal to "0". A choice other than "1" or "2" leaves
    // the filter empty at this point.
    if (chosen == "1")
        filter = " And SA_SA_ORDER.CLOSEDFLAG <\"1\"";
    else if (chosen == "2")
        filter = " And SA_SA_ORDER.CLOSEDFLAG =\"1\"";
    // The type is judged apart from the status and appended to it: status "2" with type "1" gives
    // closed cash orders.
    const std::string kind = Trim_Text(type);
    if (kind == "1")
        filter += " and SA_SA_ORDER.SO_INV_TYPE=\"CA\"";
    else if (kind == "2")
        filter += " and SA_SA_ORDER.SO_INV_TYPE=\"CR\"";
    return filter;
}

std::string Order_Trans_Order_By(const std::vector<T_Order_Entry>& entries) {
    std::string order;
    // Every entry leaves a trailing comma, which the fixed date and time columns complete. With no
    // entries those columns stand alone.
    for (const T_Order_Entry& e : entries) order += e.Dict_Id + "." + e.Field + ",";
    return order + "SA_SA_ORDER.DOC_DATE,SA_SA_ORDER.ADD_DATE,SA_SA_ORDER.ADD_TIME";
}

T_Sql_Fragment Order_Trans_Date_Filter(std::string_view from_date, std::string_view to_date) {
    T_Sql_Fragment f;
    // Both dates are included in the range, and the leading "And" needs a condition before it.
    f.sql =
        "And SA_SA_ORDER.DOC_DATE >= " + f.params.Add_Named("FROM_DATE_VAL", IS_DATE, from_date) +
        " And SA_SA_ORDER.DOC_DATE <= " + f.params.Add_Named("TO_DATE_VAL", IS_DATE, to_date);
    return f;
}

T_Pair_Text Order_Trans_Title(const T_Pair_Text& entry) {
    return {"كشف حركة   " + entry.A + " لأوامر البيع", entry.L + " Trans. Report for sales orders"};
}

T_Order_Tax Order_Tax(long double net_total, long double percent, int decimals) {
    T_Order_Tax tax;
    // The total is built from the rounded tax, so the shown figures add up. With 99.99 at 14
    // percent and 2 decimals, 13.9986 becomes 14.00 and the total 113.99.
    tax.Tax = Round_Num(decimals, net_total * percent / 100);
    tax.Total = Round_Num(decimals, net_total + tax.Tax);
    return tax;
}

T_Pair_Text Order_Status_Text(std::string_view closed) {
    // Blanks around the mark are ignored, and an empty mark counts as open.
    if (Trim_Text(closed) == "1") return {"مغلق", "Closed"};
    return {"مفتوح", "Opened"};
}

std::string Order_Bulk_Mark(std::string_view adelivery) {
    // Five characters give no mark, six give "XXX".
    return Text_Length(adelivery) > 5 ? "XXX" : std::string();
}

}  // namespace qzv
