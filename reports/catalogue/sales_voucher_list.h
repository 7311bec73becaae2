// The rules of the sales voucher list ("Q_SL_VOU_LIST" / "R_INV_LIST"): the voucher kind's
// dictionary and condition, the ordering and WHERE texts of the report query, the delivery-state
// filter of the rows and the state's caption.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/field_sql.h"
#include "invoices/ds_abs_inv.h"
#include "reports/catalogue/pair_declarations.h"

namespace qzv {

// A voucher kind of the kind radio group: cash invoices, cash returns, credit invoices, credit
// returns (index 0..3; any other index reads as 0).
struct T_Vou_Kind {
    const char* Dict_Id = "";
    const char* Flag_Type = "";
    const char* Lookup_Filter = "";  // the voucher edits' lookup condition
};
const T_Vou_Kind& Vou_List_Kind(int index);

// The grouping prefix by the grouping index ("A.AR_AC_ID," .. "A.AREA_ID,", none outside 0..5),
// then "A.FLAG_TYPE,A.DOC_ID" for sorting index 0 or "A.DOC_DATE" for 1.
std::string Vou_List_Order_Param(int grouping_index, int sorting_index);

// "WHERE A.FLAG_TYPE = 'CA'" for the kind, with " AND " and the range on A.DOC_ID (by voucher
// number) or A.DOC_DATE: ">= :FROM_VALUE" for a lower bound, "<= :TO_VALUE" for an upper one,
// joined by "AND " when both are given. The bounds are bound values, never pasted text.
T_Sql_Fragment Vou_List_Where_Param(int kind_index, bool by_voucher, std::string_view from,
                                    std::string_view to);

// The delivery states a run accepts: all three with "All", else one per ticked box.
class T_Vou_Delivery_Filter {
public:
    T_Vou_Delivery_Filter(bool all, bool delivered, bool partial, bool none);
    bool Accepts(T_SL_VOUCHER_STATUS state) const;
    // A row whose voucher did not load has no known state: it prints only when every state is
    // accepted.
    bool Accepts(std::optional<T_SL_VOUCHER_STATUS> state) const;

private:
    bool F_Delivered = false;
    bool F_Partial = false;
    bool F_None = false;
};

// "تم تسليمها" / "Delivered", "تم تسليمها جزئياُ" / "Partially Delivered", "لم يتم تسليمها " /
// "Not Delivered".
T_Pair_Text Vou_Delivery_Text(T_SL_VOUCHER_STATUS state);

// The voucher's currency rate, 1 when it is 0.
long double Vou_Rate(long double curr_rate);

}  // namespace qzv
