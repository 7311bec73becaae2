// The paid totals of a distributor's payment receipt.
#include "stock/distr_receipt_paid.h"

#include <string>

#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/sql_runners.h"

namespace qzv {

namespace {

constexpr int Receipt_Inv_Missing = -1225;

// TOT_PAID + change on the credit invoice. No change writes nothing (MariaDB counts an
// unchanged row as no row).
int Add_Inv_Paid(std::string_view session_id, std::string_view inv_id, long double change) {
    if (change == 0) return 0;
    const Text_Lines update{
        "Update &AR_INV_TBL",
        "Set TOT_PAID = " + Sql_Null_Default("TOT_PAID", "0") + " + " + Num_To_Str(change),
        "Where FLAG_TYPE = " + Sql_Text_Literal("CR"), "And DOC_ID = " + Sql_Text_Literal(inv_id)};
    long long changed = 0;
    if (const int error =
            Run_Sql_Lines(session_id, update, nullptr, nullptr, nullptr, true, nullptr, &changed);
        error != 0)
        return error;
    return changed > 0 ? 0 : Receipt_Inv_Missing;
}

}  // namespace

int Move_Receipt_Paid(std::string_view session_id, const T_Receipt_Paid_Move& move) {
    if (!move.Old_Inv.empty())
        if (const int error = Add_Inv_Paid(session_id, move.Old_Inv, -move.Old_Amount); error != 0)
            return error;
    if (!move.New_Inv.empty()) return Add_Inv_Paid(session_id, move.New_Inv, move.New_Amount);
    return 0;
}

long double Receipt_Inv_Remainder(long double net, long double returned, long double paid) {
    return net - returned - paid;
}

}  // namespace qzv
