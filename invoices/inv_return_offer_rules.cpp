/*
 * Works out what a return does to the offers and exchanges tied to its source invoice. The
 * functions are pure: they read no tables and keep no state, so the caller gathers BP, quantities,
 * balances and parameters first and acts on the answer. Ret_Change_Check_Needed is meant to be
 * asked before the balance is read for Ret_Change_Row_Check.
 */
#include "invoices/inv_return_offer_rules.h"

#include <algorithm>
#include <cmath>

#include "core/dates.h"
#include "core/numbers.h"

namespace qzv {

T_Ret_Prize_Return Ret_BP_Offer_Prize(int n, int m, long double line_qty, long double old_qty,
                                      long double old_st_qty) {
    // With 2 per offer and an old quantity of 7, given is 3 whatever n says; if m is 1, then 2 x
    // (3 - 1) = 4 go back. The test also keeps a zero line quantity out of the division.
    const int given = line_qty > 0 ? static_cast<int>(std::trunc(old_qty / line_qty)) : n;
    T_Ret_Prize_Return result;
    if (given - m < 1) return result;
    result.Returned = true;
    result.Qty = line_qty * (given - m);
    result.St_Qty = std::min(result.Qty, old_st_qty);
    return result;
}

bool Ret_Programs_Exceeded(long double month_bp, long double programs_bp, long double return_bp) {
    // An exact fit passes: 100 less 40 covers a return of 60 but not of 61.
    return month_bp - programs_bp < return_bp;
}

bool Ret_Inv_Offer_Fails(long double diff_bp) { return diff_bp > 0; }

T_Ret_Offer_Msg Ret_Offer_Msg(T_Ret_Offer_Check check, long double first, long double second,
                              long double third) {
    struct Labels {
        const char *AHead, *LHead, *ASecond, *LSecond, *AThird, *LThird;
    };
    const Labels labels = [check] {
        switch (check) {
            case T_Ret_Offer_Check::Programs:
                return Labels{" - عروض البرامج ",  "Programs offers - ", " - نقاط البرامج = ",
                              " - Programs BP = ", " - المسموح به = ",   " - Allowed BP = "};
            case T_Ret_Offer_Check::Inv_Offers:
                return Labels{" - عروض الفواتير - ", " - Inv. Offers - ", " - نقاط العروض = ",
                              " - Offers BP = ",     " - الفرق = ",       " - Diff BP = "};
            case T_Ret_Offer_Check::Item_Offers:
                // Leaves the switch for the labels returned below it, so the lambda has a result
                // on every path.
                break;
        }
        return Labels{" - عروض الأصناف - ", " - Items offers - ", " - نقاط العروض = ",
                      " - Offers BP = ",    " - الفرق = ",        " - Diff BP = "};
    }();
    T_Ret_Offer_Msg msg;
    msg.AText = std::string(labels.AHead) + " - نقاط العضو = " + Num_To_Str(first) +
                labels.ASecond + Num_To_Str(second) + labels.AThird + Num_To_Str(third);
    msg.LText = std::string(labels.LHead) + " - Distr BP = " + Num_To_Str(first) + labels.LSecond +
                Num_To_Str(second) + labels.LThird + Num_To_Str(third);
    return msg;
}

bool Ret_Change_Check_Needed(const std::string& no_inv_if_rsrv, int max_change_days) {
    return no_inv_if_rsrv == "1" || max_change_days != 0;
}

int Ret_Change_Row_Check(const std::string& no_inv_if_rsrv, int max_change_days,
                         long double unissued_qty, long double store_balance,
                         const std::string& src_date, const std::string& change_date) {
    // A row with an unissued part is settled here and never reaches the day limit. With 5
    // unissued, a balance of 5 refuses it and a balance of 4 lets it pass.
    if (unissued_qty > 0)
        return no_inv_if_rsrv == "1" && store_balance >= unissued_qty ? Ret_Msg_Reserved_In_Stock
                                                                      : 0;
    // The limit itself still passes: with 14 days allowed, a difference of 14 gives 0 and 15 gives
    // 20085.
    if (max_change_days >= 1 && Days_Between(src_date, change_date) > max_change_days)
        return Ret_Msg_Change_Days;
    return 0;
}

}  // namespace qzv
