// The balance side of a distributor's payment receipt (a "PR" row of AR_INV_TBL that pays one of
// his credit invoices): its amount is counted once in the paid invoice's TOT_PAID, and what is
// left of the invoice to pay.
#pragma once

#include <string_view>

namespace qzv {

// The receipt as it was loaded and as it is saved: the credit invoice it pays and its amount.
struct T_Receipt_Paid_Move {
    std::string_view Old_Inv;  // empty for a new receipt
    long double Old_Amount = 0;
    std::string_view New_Inv;  // empty for a deletion
    long double New_Amount = 0;
};

// TOT_PAID of the old invoice less the old amount, then of the new invoice plus the new amount.
// Either update failing, or naming an invoice that is not there (-1225), fails the move with its
// error: the receipt is not kept while an invoice's paid total is wrong. 0 when both went well.
int Move_Receipt_Paid(std::string_view session_id, const T_Receipt_Paid_Move& move);

// What is left to pay of the invoice: net less returns less what was paid.
long double Receipt_Inv_Remainder(long double net, long double returned, long double paid);

}  // namespace qzv
