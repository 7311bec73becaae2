// The price, BP and total rules of an invoice line and of the invoice's header: the net price and
// total of a line (a return keeps its net price, a free line costs nothing, a discount ratio
// gives the discount value, a discount offer raises the net price to the next half), the line's
// BP and BV (nothing on a free line, the offer's reduced BP inside the offer window), the
// header's discount and added tax, and the weights of a credit invoice.
#pragma once

#include <string_view>

namespace qzv {

// The values of one line that its price is made from and that it answers.
struct T_Inv_Line_Price {
    long double Qty = 0;
    long double Unit_Price = 0;
    long double Disc_Ratio = 0;
    long double Disc_Value = 0;
    long double Net_Price = 0;
    long double Total_Price = 0;
};

// What decides how a line is priced.
struct T_Inv_Price_Facts {
    bool Keep_Net_Price = false;  // a return outside exchange mode
    bool Free_Line = false;       // Is_Free_Row
    bool Discount_Offer = false;  // ITEM_PRIZE_TYPE 3
    int Amount_Decimals = 2;      // the decimals of local-currency amounts
};

// The ITEM_PRIZE_TYPE of a discount offer.
inline constexpr std::string_view Discount_Offer_Type = "3";

// A whole number stays; a fraction below .5 becomes .5, from .5 on the next whole number.
long double Round_Up_To_Half(long double price);
// The line's discount value, net price and total (a typed discount or net value is replaced).
void Calc_Line_Price(T_Inv_Line_Price& line, const T_Inv_Price_Facts& facts);

// The BP and BV of one line.
struct T_Inv_Line_BP {
    long double Qty = 0;
    long double Item_BP = 0, Item_BV = 0;
    long double Org_Item_BP = 0, Org_Item_BV = 0;  // the item's own BP and BV
    long double Item_Units = 0;
    long double Total_Item_BP = 0, Total_Item_BV = 0, Total_Units = 0;
};

struct T_Inv_BP_Facts {
    bool Free_Or_Component = false;  // a free line or a set component
    int Gift_Type = 0;
    long double Disc_Ratio = 0;
    bool Discount_Offer = false;
    bool Has_Item = false;
    bool In_Offer_Window = false;  // the offer date inside the line's offer window
    long double Invoice_BP = 0;    // TOTAL_BP of the invoice
    long double Offer_Inv_BP = 0;  // ITEM_OFFER_INV_BP: the invoice BP the reduction needs
};

// The line's BP and BV and their totals.
void Calc_Line_BP(T_Inv_Line_BP& line, const T_Inv_BP_Facts& facts);
// The line's BP may depend on the invoice's BP: a sale line with a discount offer and a
// discount, whatever its offer window.
bool Follows_Invoice_BP(const T_Inv_BP_Facts& facts);

// The value totals of the header.
struct T_Inv_Totals {
    long double Total_Val = 0;
    long double Gross_Disc_Ratio = 0;
    long double Disc_Val = 0;
    long double Net_Val = 0;
    long double Inv_Add_Tax = 0;
    long double Taxed_Net = 0;
};

// DISC_VAL rounded to the given decimals, NET_VAL, and the tax of Calc_Inv_Tax.
void Calc_Inv_Totals(T_Inv_Totals& totals, int disc_decimals, long double tax_percent);
// INV_ADD_TAX := NET_VAL x percent / 100, unrounded; TAXED_NET := INV_ADD_TAX + NET_VAL.
void Calc_Inv_Tax(T_Inv_Totals& totals, long double tax_percent);

// The date lies inside the offer window (text comparison, bounds included).
bool In_Offer_Window(std::string_view date, std::string_view from_date, std::string_view to_date);

// Weights are kept for credit invoices and their returns only (CR, RD).
bool Inv_Has_Weights(std::string_view flag_type);

}  // namespace qzv
