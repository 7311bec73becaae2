// The sales voucher printing's kind, selection and net after tax.
#include "reports/catalogue/sales_voucher_print.h"

#include "reports/catalogue/sales_voucher_list.h"

namespace qzv {

// Builds the conditions of a print run, with the flag taken from the voucher list's kind table,
// and picks the net amount to show.
std::string Vou_Print_Trans_Selection(int kind_index) {
    return std::string("FLAG_TYPE=\"") + Vou_List_Kind(kind_index).Flag_Type + "\"";
}

T_Sql_Fragment Vou_Print_Selection(bool by_voucher, std::string_view from, std::string_view to,
                                   const Text_Lines& extra) {
    T_Sql_Fragment fragment;
    const std::string field = by_voucher ? "INV.DOC_ID" : "INV.DOC_DATE";
    const T_Data_Type type = by_voucher ? IS_TEXT : IS_DATE;
    // Both bounds enter untrimmed, even when empty, unlike in the voucher list.
    fragment.sql = field + ">= " + fragment.params.Add_Named("FROM_VALUE", type, from) + " AND " +
                   field + "<= " + fragment.params.Add_Named("TO_VALUE", type, to);
    // Lines are pasted as SQL, so one holding an OR needs its own brackets.
    for (int i = 0; i < extra.count(); ++i) fragment.sql += " And " + extra[i];
    return fragment;
}

long double Vou_Print_Net_After_Tax(long double net_after_tax, long double net_val) {
    return net_after_tax == 0 ? net_val : net_after_tax;
}

}  // namespace qzv
