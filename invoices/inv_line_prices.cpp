// The price, BP and total rules of an invoice line and of the invoice's header.
#include "invoices/inv_line_prices.h"

#include <cmath>

#include "core/numbers.h"

namespace qzv {

long double Round_Up_To_Half(long double price) {
    const long double whole = std::floor(price);
    // Rounding to 6 decimals removes tiny calculation remainders, so 12.0000001 stays 12 instead
    // of rising to 12.5. Otherwise 12.3 gives 12.5, and both 12.5 and 12.7 give 13.
    const long double fraction = Round_Num(6, price - whole);
    if (fraction == 0) return whole;
    return fraction < 0.5L ? whole + 0.5L : whole + 1;
}

void Calc_Line_Price(T_Inv_Line_Price& line, const T_Inv_Price_Facts& facts) {
    // Only the total is made anew; the unit price and discount stay as they came.
    if (facts.Keep_Net_Price) {
        line.Total_Price = line.Qty * line.Net_Price;
        return;
    }
    // Must come before the discount, which is then a share of 0, so net price and total become 0
    // as well.
    if (facts.Free_Line) line.Unit_Price = 0;
    line.Disc_Value = 0;
    if (line.Disc_Ratio > 0) {
        line.Disc_Value = Round_Num(facts.Amount_Decimals, line.Disc_Ratio / 100 * line.Unit_Price);
        if (line.Disc_Value < 0) line.Disc_Value = 0;
    }
    line.Net_Price = line.Unit_Price - line.Disc_Value;
    // A unit price of 21 with 15 percent off gives a discount of 3.15 and a net price of 17.85,
    // raised to 18. Disc_Value stays 3.15, so it no longer equals the difference between the two
    // prices.
    if (line.Disc_Value > 0 && facts.Discount_Offer)
        line.Net_Price = Round_Up_To_Half(line.Net_Price);
    line.Total_Price = line.Qty * line.Net_Price;
}

void Calc_Line_BP(T_Inv_Line_BP& line, const T_Inv_BP_Facts& facts) {
    if (facts.Free_Or_Component) {
        line.Item_BP = 0;
        line.Item_BV = 0;
    }
    // Starts from the item's own values, so repeated calls do not reduce the BP twice: 40 at 10
    // percent gives 36 each time. If the conditions fail, the line keeps the Item_BP and Item_BV
    // it came with.
    if (Follows_Invoice_BP(facts) && facts.In_Offer_Window &&
        facts.Invoice_BP >= facts.Offer_Inv_BP) {
        const long double kept = 1 - facts.Disc_Ratio / 100;
        line.Item_BP = Round_Num(0, line.Org_Item_BP * kept);
        line.Item_BV = Round_Num(2, line.Org_Item_BV * kept);
    }
    line.Total_Item_BP = line.Qty * line.Item_BP;
    line.Total_Item_BV = line.Qty * line.Item_BV;
    line.Total_Units = line.Qty * line.Item_Units;
}

bool Follows_Invoice_BP(const T_Inv_BP_Facts& facts) {
    return facts.Gift_Type == 0 && facts.Disc_Ratio > 0 && facts.Discount_Offer && facts.Has_Item;
}

void Calc_Inv_Tax(T_Inv_Totals& totals, long double tax_percent) {
    totals.Inv_Add_Tax = totals.Net_Val * tax_percent / 100;
    totals.Taxed_Net = totals.Inv_Add_Tax + totals.Net_Val;
}

// A total of 200 with ratio 10 and tax 14 gives discount 20, net 180, tax 25.2 and taxed net
// 205.2. The tax comes last because it is taken from the net value.
void Calc_Inv_Totals(T_Inv_Totals& totals, int disc_decimals, long double tax_percent) {
    totals.Disc_Val = totals.Total_Val * totals.Gross_Disc_Ratio / 100;
    if (totals.Disc_Val != 0) totals.Disc_Val = Round_Num(disc_decimals, totals.Disc_Val);
    totals.Net_Val = totals.Total_Val - totals.Disc_Val;
    Calc_Inv_Tax(totals, tax_percent);
}

// Has no open bounds, unlike In_Item_Offer_Window: an empty end date shuts out every non-empty
// date.
bool In_Offer_Window(std::string_view date, std::string_view from_date, std::string_view to_date) {
    return from_date <= date && date <= to_date;
}

bool Inv_Has_Weights(std::string_view flag_type) { return flag_type == "CR" || flag_type == "RD"; }

}  // namespace qzv
