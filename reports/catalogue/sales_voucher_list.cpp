// The sales voucher list's kind, ordering, WHERE and delivery-state rules.
#include "reports/catalogue/sales_voucher_list.h"

#include "core/text_basics.h"

namespace qzv {

// Turns the choices of a voucher list run into SQL text with bound values, then judges and
// captions the delivery state of its rows. The WHERE text takes its flag from the kind table, so
// both follow one index rule. The filter settles its three flags when it is built, and its two
// tests only read them.
const T_Vou_Kind& Vou_List_Kind(int index) {
    static const T_Vou_Kind kinds[] = {
        {"AR_CASH_INV", "CA", "A.FLAG_TYPE=\"CA\""},
        {"AR_RET_CASH", "RC", "A.FLAG_TYPE=\"RC\""},
        {"AR_CREDIT_INV", "CR", "FLAG_TYPE=\"CR\""},
        {"AR_RET_CREDIT", "RD", "A.FLAG_TYPE=\"RD\""},
    };
    // The range check comes before the indexing, so -1 or 4 reads row 0 instead of memory outside
    // the table.
    return kinds[index >= 0 && index < 4 ? index : 0];
}

std::string Vou_List_Order_Param(int grouping_index, int sorting_index) {
    static const char* const prefixes[] = {"A.AR_AC_ID,", "A.GROUP_ID,", "A.BRANCH_ID,",
                                           "A.PRJ_ID,",   "A.SM_ID,",    "A.AREA_ID,"};
    // Each prefix carries its own comma, so the sort columns follow directly: grouping 2 with
    // sorting 1 gives "A.BRANCH_ID,A.DOC_DATE".
    std::string order = grouping_index >= 0 && grouping_index < 6 ? prefixes[grouping_index] : "";
    order += sorting_index == 1 ? "A.DOC_DATE" : "A.FLAG_TYPE,A.DOC_ID";
    return order;
}

T_Sql_Fragment Vou_List_Where_Param(int kind_index, bool by_voucher, std::string_view from,
                                    std::string_view to) {
    // The invoice table holds only the sales vouchers, so the kind alone selects them.
    T_Sql_Fragment fragment;
    fragment.sql = std::string("WHERE A.FLAG_TYPE = '") + Vou_List_Kind(kind_index).Flag_Type + "'";
    const std::string field = by_voucher ? "A.DOC_ID" : "A.DOC_DATE";
    const T_Data_Type type = by_voucher ? IS_TEXT : IS_DATE;
    // Trimming comes first so that a bound of blanks counts as not given.
    const std::string low(Trim_Text(from));
    const std::string high(Trim_Text(to));
    std::string range;
    if (!low.empty())
        range = field + " >= " + fragment.params.Add_Named("FROM_VALUE", type, low) + " ";
    if (!high.empty()) {
        if (!range.empty()) range += "AND ";
        range += field + " <= " + fragment.params.Add_Named("TO_VALUE", type, high);
    }
    // Without bounds the kind condition stands alone, with no dangling AND.
    if (!range.empty()) fragment.sql += " AND " + range;
    return fragment;
}

T_Vou_Delivery_Filter::T_Vou_Delivery_Filter(bool all, bool delivered, bool partial, bool none)
    : F_Delivered(all || delivered), F_Partial(all || partial), F_None(all || none) {}

bool T_Vou_Delivery_Filter::Accepts(T_SL_VOUCHER_STATUS state) const {
    switch (state) {
        case vsTOTAL_DELIVERY:
            return F_Delivered;
        case vsPARTIAL_DELIVERY:
            return F_Partial;
        case vsNO_DELIVERY:
            return F_None;
    }
    // A value outside the enumeration is refused.
    return false;
}

bool T_Vou_Delivery_Filter::Accepts(std::optional<T_SL_VOUCHER_STATUS> state) const {
    if (state) return Accepts(*state);
    // Ticking the three boxes one by one counts the same as "All" here.
    return F_Delivered && F_Partial && F_None;
}

T_Pair_Text Vou_Delivery_Text(T_SL_VOUCHER_STATUS state) {
    switch (state) {
        case vsPARTIAL_DELIVERY:
            return {"تم تسليمها جزئياُ", "Partially Delivered"};
        case vsNO_DELIVERY:
            return {"لم يتم تسليمها ", "Not Delivered"};
        case vsTOTAL_DELIVERY:
            break;
    }
    return {"تم تسليمها", "Delivered"};
}

// Only an exact 0 is replaced; a negative rate passes unchanged.
long double Vou_Rate(long double curr_rate) { return curr_rate == 0 ? 1 : curr_rate; }

}  // namespace qzv
