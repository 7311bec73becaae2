// The invoice line kinds and their predicates.
#include "invoices/inv_line_kinds.h"

#include "core/text_basics.h"

namespace qzv {

bool Is_Gift_Row(int gift_type) { return gift_type >= 1 && gift_type <= 999; }

// Narrower than Is_Gift_Row: kinds 49 and 50 are gift rows but not free, so Calc_Line_Price leaves
// their unit price alone unless the line is a set component.
bool Is_Free_Row(int gift_type, bool set_component) {
    return (gift_type >= 1 && gift_type <= 40) || gift_type == ilkOffer_Bonus ||
           gift_type == ilkOffer_Bonus_Swap || set_component;
}

int Prize_Kind(int gift_type, std::string_view prize_row_id) {
    return Is_Empty_Text(prize_row_id) ? 0 : gift_type;
}

// The line of the set itself carries its own item in both values and so answers false.
bool Is_Set_Component_Row(std::string_view itemset_item, std::string_view item_id) {
    return !Is_Empty_Text(itemset_item) && Trim_Text(itemset_item) != Trim_Text(item_id);
}

bool Is_Set_Offer_Row(int item_type, long double offer_inv_bp) {
    return item_type == 2 && offer_inv_bp > 0;
}

bool Is_Order_Row(std::string_view search_filter) {
    return Trim_Text(search_filter) == Order_Row_Filter;
}

TColor Line_Kind_Color(int gift_type, bool return_invoice) {
    // The lowest byte is red and the highest blue, so 0xFFFF is red plus green. Kinds not listed,
    // such as 3 and 4, keep the grid's colour.
    switch (gift_type) {
        case ilkCategory_Prize_1:
        case ilkCategory_Prize_2:
        case ilkOffer_Bonus_Swap:
            return return_invoice ? clNone : 0xFFFF;  // yellow
        case ilkBP_Offer:
            return 0x8000;  // green
        case ilkSlice:
            return 0xFF0000;  // blue
        case ilkActivation:
            return 0xFFFF00;  // aqua
        case ilkSelected_Items:
            return 0x80;  // maroon
        case ilkInactive_Distr:
            return 0x800000;  // navy
        default:
            return clNone;
    }
}

bool Is_credit_Invoice(std::string_view flag_type) {
    return flag_type == "CR" || flag_type == "RD";
}

// An empty or unknown type also counts as a return, and Stock_Trans_Type then answers the receipt.
bool Is_Return_Invoice(std::string_view flag_type) {
    return flag_type != "CA" && flag_type != "CR";
}

std::string Stock_Trans_Type(std::string_view flag_type) {
    return Is_Return_Invoice(flag_type) ? "SL_RC_SLI_I" : "SL_IS_SLO_O";
}

// Later steps override earlier ones: with a document date, an offer date and a usable order date,
// the order date wins. It is taken even when Order_Date is empty.
std::string Offer_Date(const T_Offer_Date_Facts& facts) {
    std::string date = facts.Doc_Date;
    if (!Is_Empty_Text(facts.Offer_Calc_Date)) date = facts.Offer_Calc_Date;
    if (facts.Use_Order_Date && !facts.Return_Invoice && facts.Order_Loaded)
        date = facts.Order_Date;
    return date;
}

}  // namespace qzv
