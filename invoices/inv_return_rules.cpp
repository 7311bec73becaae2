// The rules of the return invoice forms and of the cash and credit leaves that need no form.
#include "invoices/inv_return_rules.h"

#include <algorithm>

#include "core/dates.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/sql_runners.h"
#include "stock/inv_item_quantities.h"

namespace qzv {

namespace {

// The source invoice is not held for payment: HOLD_PAY "0", empty or null.
std::string Ret_Hold_Pay_Condition() {
    // The null test is needed because an SQL comparison with null is never true. The outer
    // brackets keep the Or terms together when And conditions are joined on, and the query using
    // this must name the invoice table A.
    return "((A.HOLD_PAY = " + Sql_Text_Literal("0") +
           ") Or (A.HOLD_PAY = " + Sql_Text_Literal("") + ") Or (A.HOLD_PAY Is Null))";
}

// A cash return takes only the invoices of its own date.
void Ret_Add_Date_Condition(std::string_view ret_type, std::string_view ret_date,
                            std::string& condition) {
    if (ret_type == "RD") return;
    // The piece starts with And, so the condition passed in must already hold a term.
    condition += " And A.DOC_DATE = " + Sql_Text_Literal(ret_date);
}

}  // namespace

std::string Ret_Source_Type(std::string_view ret_type) { return ret_type == "RD" ? "CR" : "CA"; }

std::string Ret_Source_Search_Condition(std::string_view ret_type, std::string_view distr_id,
                                        std::string_view ret_date) {
    // This term is always present, which lets each later one start with And.
    std::string condition = "A.MODULE_ID = " + Sql_Text_Literal("SA");
    if (!Is_Empty_Text(distr_id)) condition += " And A.DISTR_ID = " + Sql_Text_Literal(distr_id);
    condition += " And " + Ret_Hold_Pay_Condition();
    Ret_Add_Date_Condition(ret_type, ret_date, condition);
    return condition;
}

std::string Ret_Source_Valid_Condition(std::string_view ret_type, std::string_view ret_date) {
    std::string condition = Ret_Hold_Pay_Condition();
    Ret_Add_Date_Condition(ret_type, ret_date, condition);
    return condition;
}

int Ret_Days_Check(std::string_view ret_date, std::string_view src_date, int max_days) {
    // The added 1 counts both the source day and the return day: from 1 March to 14 March is 13 +
    // 1 = 14, which a limit of 14 accepts, while 15 March is refused.
    return Days_Between(src_date, ret_date) + 1 > max_days ? Ret_Msg_Days : 0;
}

T_Ret_Source Read_Ret_Source(std::string_view session_id, std::string_view src_type,
                             std::string_view src_id) {
    T_Ret_Source source;
    O_Flds rec;
    const Text_Lines lines{
        "Select DOC_DATE, VE_DATE, DISTR_ID, AR_AC_ID, DISC_RATIO, DISC_VAL, TOTAL_BP, RET_VAL,",
        "       HELD, HOLD_PAY, VOID, CARD_AMNT, CHIQUE_VAL, OTHER_PAYMENT, ACC_CURR_RATE",
        "From &AR_INV_TBL", "Where FLAG_TYPE = " + Sql_Text_Literal(src_type),
        "And DOC_ID = " + Sql_Text_Literal(src_id)};
    // A failed read and a missing id both leave Found false with the other fields at their
    // defaults, which Ret_Source_Check turns into -1106.
    if (Is_Empty_Text(src_id) || Get_Sql_Rec(session_id, lines, nullptr, rec) != 0) return source;
    source.Found = true;
    source.Held = rec.Asboolean("HELD");
    const std::string hold_pay = rec.AsText("HOLD_PAY");
    // The same rule as Ret_Hold_Pay_Condition, applied to a record read by its key; keep the two
    // in step.
    source.Hold_Pay = !Is_Empty_Text(hold_pay) && hold_pay != "0";
    source.Void = rec.Asboolean("VOID");
    source.Doc_Date = rec.AsDate("DOC_DATE");
    source.Offer_Date = rec.AsDate("VE_DATE");
    source.Distr_Id = rec.AsText("DISTR_ID");
    source.Ar_Ac_Id = rec.AsText("AR_AC_ID");
    source.Disc_Ratio = rec.AsNum("DISC_RATIO");
    source.Disc_Val = rec.AsNum("DISC_VAL");
    source.Total_BP = rec.AsNum("TOTAL_BP");
    source.Ret_Val = rec.AsNum("RET_VAL");
    source.Activation_Amount = rec.AsNum("CARD_AMNT");
    source.Activation_BP = rec.AsNum("CHIQUE_VAL");
    source.Programs_BP = rec.AsNum("OTHER_PAYMENT");
    source.Bonus_Amount = rec.AsNum("ACC_CURR_RATE");
    return source;
}

int Ret_Source_Check(const T_Ret_Source& source, std::string_view ret_date) {
    // Found is tested first because the other fields mean nothing without it.
    if (!source.Found) return Ret_Msg_Not_Found;
    if (source.Held) return Ret_Msg_Held;
    // Dates are compared as text here and in the checks below, which holds only while both sides
    // use one format that sorts by year, month and day.
    if (source.Doc_Date > ret_date) return Ret_Msg_Source_After;
    return 0;
}

int Ret_Source_Filter_Check(const T_Ret_Source& source, std::string_view ret_type,
                            std::string_view ret_date) {
    if (source.Hold_Pay || (ret_type != "RD" && source.Doc_Date != ret_date))
        return Ret_Msg_Not_Found;
    return 0;
}

int Ret_Date_Check(std::string_view ret_date, std::string_view src_date) {
    // A return on the source's own day passes, and so does one with no source date to compare.
    return !Is_Empty_Text(src_date) && ret_date < src_date ? Ret_Msg_Date_Before : 0;
}

void Ret_Fill_Returnable(std::vector<T_Ret_Fill_Row>& rows, bool earlier_returns) {
    auto empty = [](const T_Ret_Fill_Row& row) { return row.Qty == 0 && row.St_Qty == 0; };
    // Works from the last row up, because each row may take only what the rows below it have left
    // of the issued quantity. With 4 issued and two rows of the same item and kind, Qty 3 above
    // Qty 2, the lower takes 2 and the upper min(4 - 2, 3) = 2.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        // Rows that are not stock items keep the stock quantity they were loaded with.
        if (row->Removed || row->Item.empty() || !row->Stock_Item) continue;
        long double left = row->Issued;
        for (auto below = rows.rbegin(); below != row; ++below)
            if (!below->Removed && below->Item == row->Item && below->Gift == row->Gift)
                left -= below->St_Qty;
        left = std::min(left, row->Qty);
        if (left > 0) row->St_Qty = left;
        // A row goes only when both quantities are 0, so a line sold but not yet issued stays
        // returnable.
        if (empty(*row)) row->Removed = true;
    }
    // Earlier returns come off in a second pass because the first needs the full stock quantities
    // of the rows below. Had the lower row in the example above already lost 1, the upper one
    // would see 3 left instead of 2.
    for (T_Ret_Fill_Row& row : rows) {
        if (row.Removed) continue;
        if (earlier_returns) {
            row.Qty -= row.Ret_Qty;
            row.St_Qty -= row.Ret_St_Qty;
            if (empty(row)) row.Removed = true;
        }
        // The maxima are taken after the subtraction, so they are what can still be returned and
        // not what was sold.
        row.Old_Qty = row.Qty;
        row.Old_St_Qty = row.St_Qty;
    }
    // Removed rows do not count, so an invoice whose sale lines have all been returned earlier is
    // treated as having none.
    const bool has_sale = std::any_of(rows.begin(), rows.end(), [](const T_Ret_Fill_Row& row) {
        return !row.Removed && row.Gift == 0;
    });
    if (has_sale) return;
    // Without a sale line only the activation lines can be returned.
    for (T_Ret_Fill_Row& row : rows)
        if (row.Gift != 13) row.Removed = true;
}

int Book_Ret_On_Source(std::string_view session_id, std::string_view src_type,
                       std::string_view src_id, long double ret_val_change) {
    // A change of 0 skips only the value update; the quantities are still recomputed below, since
    // a return without value can still move goods.
    if (ret_val_change != 0) {
        // Coalesce is needed because adding to a null gives null, which would lose the first
        // return's value. A negative change takes a deleted return off again.
        const Text_Lines lines{"Update &AR_INV_TBL",
                               "Set RET_VAL = Coalesce(RET_VAL, 0) + " + Num_To_Str(ret_val_change),
                               "Where FLAG_TYPE = " + Sql_Text_Literal(src_type),
                               "And DOC_ID = " + Sql_Text_Literal(src_id)};
        if (const int result = Exec_Sql_Lines(session_id, lines, nullptr); result != 0)
            return result;
    }
    if (const int result = Update_Inv_Dlv_Qty(session_id, src_type, src_id); result != 0)
        return result;
    return Update_Inv_Ret_Qty(session_id, src_type, src_id);
}

std::string Credit_Due_Date(std::string_view doc_date, int due_days) {
    return Add_Days_To_Date(doc_date, due_days);
}

bool Shipment_Too_Late(std::string_view inv_date, std::string_view shipment_date) {
    // With either date missing there is nothing to compare, so the shipment is not refused.
    if (Is_Empty_Text(inv_date) || Is_Empty_Text(shipment_date)) return false;
    // An invoice of 1 March reaches 8 March: a shipment of that day is still accepted, one of 9
    // March is too late.
    return Add_Days_To_Date(inv_date, 7) < shipment_date;
}

int Ret_Shipment_Msg(long double paid_amount, std::string_view delivery_date) {
    // Payment is tested first, so a shipment both paid and delivered answers 20036.
    if (paid_amount > 0) return Ret_Msg_Ship_Paid;
    if (!Is_Empty_Text(delivery_date)) return Ret_Msg_Ship_Delivered;
    return 0;
}

bool Is_Shipping_Charge_Inv(std::string_view session_id, std::string_view inv_id) {
    // Answered without a query, so that an empty id is never matched against shipments that have
    // no charge invoice.
    if (Is_Empty_Text(inv_id)) return false;
    const Text_Lines lines{"Select Count(*) As CNT From &DS_SHIPMENT_TBL",
                           "Where SHIP_AMOUNT_INV_ID = " + Sql_Text_Literal(inv_id)};
    return Get_Sql_Int(session_id, lines, "CNT") > 0;
}

long double Bonus_As_Goods(long double late_bonus, long double month_bonus,
                           long double net_after_tax, long double max_late, long double max_month) {
    const long double bonus = late_bonus + month_bonus;
    // An invoice whose net equals the bonus still qualifies.
    if (bonus <= 0 || net_after_tax < bonus) return 0;
    // A limit of 0 rules that kind of bonus out; it does not mean unlimited.
    const bool late_fits = late_bonus > 0 && max_late > 0 && late_bonus <= max_late;
    const bool month_fits = month_bonus > 0 && max_month > 0 && month_bonus <= max_month;
    // One fitting part is enough to pay the whole sum. With late 50 within 100, month 300 over 200
    // and a net of 500, the result is 350.
    return late_fits || month_fits ? bonus : 0;
}

}  // namespace qzv
