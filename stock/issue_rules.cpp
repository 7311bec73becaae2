// The issue and sales order rules.
#include "stock/issue_rules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "core/data_table.h"
#include "core/numbers.h"

namespace qzv {

namespace {

long double Round3(long double x) { return Round_Num(3, x); }

void Order_Line_Net(T_Order_Line_Amounts& line) {
    line.Net_Price = Round3(line.Tot_Price - line.Disc_Val);
}

void Order_Totals_Net(T_Order_Totals& totals) {
    totals.Net = Round3(totals.Gross - totals.Disc_Val);
}

}  // namespace

long double Issue_Fill_Qty(long double rest_on_invoice, long double store_balance) {
    if (rest_on_invoice <= 0 || store_balance <= 0) return 0;
    return std::min(rest_on_invoice, store_balance);
}

bool Issue_Takes_Bag(std::string_view bag_item, std::string_view inv_type,
                     T_Logic no_bag_with_shipment) {
    if (Is_Empty_Text(bag_item)) return false;
    return Trim_Text(inv_type) != "CR" || no_bag_with_shipment != Logic_True;
}

// Both tables are summed per item first, since an item can fill several rows. Rows owing 6 and 5
// against a balance of 10 make 11, so both are dropped; a total of exactly 10 would stay.
void Drop_Unavailable_Items(O_Data_Table& rest, const O_Data_Table& balances) {
    std::map<std::string, long double> owed;
    for (int row = 0; row < rest.Rows_Count(); ++row)
        owed[Trim_Text(rest.Get_Cell_AsText("ITEM_ID", row))] +=
            rest.Get_Cell_AsNum("REST_QTY", row);
    std::map<std::string, long double> held;
    for (int row = 0; row < balances.Rows_Count(); ++row)
        held[Trim_Text(balances.Get_Cell_AsText("ITEM_ID", row))] +=
            balances.Get_Cell_AsNum("BALANCE_QTY", row);
    // Runs from the last row up, so a deletion doesn't shift the rows still to be visited.
    for (int row = rest.Rows_Count() - 1; row >= 0; --row) {
        const std::string item = Trim_Text(rest.Get_Cell_AsText("ITEM_ID", row));
        const auto balance = held.find(item);
        if (balance == held.end() || owed[item] > balance->second) rest.Delete_Record(row);
    }
}

long double Order_Available_Qty(long double store_balance, long double reserved_for_others) {
    return std::max<long double>(0, store_balance - reserved_for_others);
}

long double Order_Prize_Qty(long double qty, long double offer_qty, long double prize_qty) {
    // Guards the division. Only whole multiples of the offer earn a prize: 25 ordered on an offer
    // of 10 with prize 3 gives 2 x 3 = 6.
    if (offer_qty == 0) return 0;
    return std::trunc(qty / offer_qty) * prize_qty;
}

// An existing discount value survives a changed quantity by way of the ratio: 3 x 10 = 30 with a
// value of 5 gives ratio 16.667, which leads back to 5 after rounding. With a total of 0 the ratio
// is left as it was and the value becomes 0.
void Order_Line_Qty_Changed(T_Order_Line_Amounts& line) {
    line.Tot_Price = Round3(line.Qty * line.Unit_Price);
    if (line.Tot_Price != 0) line.Disc_Ratio = Round3(line.Disc_Val / line.Tot_Price * 100);
    Order_Line_Ratio_Changed(line);
}

void Order_Line_Ratio_Changed(T_Order_Line_Amounts& line) {
    line.Disc_Val = Round3(line.Tot_Price * line.Disc_Ratio / 100);
    Order_Line_Net(line);
}

void Order_Line_Value_Changed(T_Order_Line_Amounts& line) {
    if (line.Tot_Price != 0) line.Disc_Ratio = Round3(line.Disc_Val / line.Tot_Price * 100);
    Order_Line_Net(line);
}

void Order_Totals_Recompute(T_Order_Totals& totals, long double gross) {
    totals.Gross = Round3(gross);
    if (totals.Gross == 0) {
        totals.Disc_Ratio = totals.Disc_Val = totals.Net = 0;
        return;
    }
    // A ratio takes precedence over a stored value: gross 200 at ratio 10 gives value 20 and net
    // 180, whatever value was there before.
    if (totals.Disc_Ratio != 0)
        Order_Totals_Ratio_Entered(totals);
    else
        Order_Totals_Value_Entered(totals);
}

void Order_Totals_Ratio_Entered(T_Order_Totals& totals) {
    totals.Disc_Val = Round3(totals.Gross * totals.Disc_Ratio / 100);
    Order_Totals_Net(totals);
}

void Order_Totals_Value_Entered(T_Order_Totals& totals) {
    // A gross of 0 or below leaves the ratio unchanged, while the net is still recalculated.
    if (totals.Gross > 0) totals.Disc_Ratio = Round3(totals.Disc_Val / totals.Gross * 100);
    Order_Totals_Net(totals);
}

}  // namespace qzv
