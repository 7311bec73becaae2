// The rules of the sales issue and sales order forms that need no form: the quantity a sales
// issue proposes, whether it takes a bag line, the items a multi-invoice issue can serve, and
// the sales order's availability, prize quantities and line and order arithmetic.
#pragma once

#include <string_view>

#include "core/text_basics.h"

namespace qzv {

class O_Data_Table;

// The kind (GIFT_TYPE, RATIO) of an issue's bag line.
constexpr int Bag_Line_Gift_Type = 9;

// What an issue proposes of a line: the smaller of what the invoice still owes and the store's
// balance; 0 when either is not above 0.
long double Issue_Fill_Qty(long double rest_on_invoice, long double store_balance);

// Whether an issue of the invoice type takes a bag line: a bag item is set, and the invoice is
// not a credit one issued with DS_NO_BAG_WITH_SHIPMENT on.
bool Issue_Takes_Bag(std::string_view bag_item, std::string_view inv_type,
                     T_Logic no_bag_with_shipment);

// Removes from the rest table (ITEM_ID, REST_QTY) every row of an item whose REST_QTY summed
// over the whole table is above its BALANCE_QTY in `balances` (ITEM_ID, BALANCE_QTY), or that
// has no balance row: an item is issued only when all the open invoices can be served.
void Drop_Unavailable_Items(O_Data_Table& rest, const O_Data_Table& balances);

// A sales order line's available quantity: the store's balance less what other distributors
// reserved, never below 0.
long double Order_Available_Qty(long double store_balance, long double reserved_for_others);

// The prize of an offer for the ordered quantity: Trunc(qty / offer_qty) x prize_qty; 0 when
// offer_qty is 0.
long double Order_Prize_Qty(long double qty, long double offer_qty, long double prize_qty);

// The amounts of a sales order line, every result rounded to 3 decimals.
struct T_Order_Line_Amounts {
    long double Qty = 0;         // QTY_REQ
    long double Unit_Price = 0;  // UNIT_PRICE
    long double Disc_Ratio = 0;  // DISC_RATIO
    long double Disc_Val = 0;    // DISC_VAL
    long double Tot_Price = 0;   // TOT_PRICE: quantity x price
    long double Net_Price = 0;   // NET_PRICE: total less discount
};
// The quantity or the price changed: the total anew; the ratio follows the discount value when
// the total is not 0; the value follows the ratio; the net.
void Order_Line_Qty_Changed(T_Order_Line_Amounts& line);
// The ratio was entered: the value follows it; the net.
void Order_Line_Ratio_Changed(T_Order_Line_Amounts& line);
// The value was entered: the ratio follows it when the total is not 0; the net.
void Order_Line_Value_Changed(T_Order_Line_Amounts& line);

// A sales order's totals, rounded to 3 decimals.
struct T_Order_Totals {
    long double Gross = 0;       // GROSS_TOT: the lines' net prices
    long double Disc_Ratio = 0;  // GROSS_DISC_RATIO
    long double Disc_Val = 0;    // GROSS_DISCOUNT_VALUE
    long double Net = 0;         // NET_AMOUNT
};
// A recompute over the new gross total: all 0 for a gross of 0; else the value follows a ratio
// that is not 0, or the ratio the value; the net.
void Order_Totals_Recompute(T_Order_Totals& totals, long double gross);
// The ratio entered: the value follows it; the net.
void Order_Totals_Ratio_Entered(T_Order_Totals& totals);
// The value entered: the ratio follows it (a gross above 0); the net.
void Order_Totals_Value_Entered(T_Order_Totals& totals);

}  // namespace qzv
