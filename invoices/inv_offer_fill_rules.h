// The rules the invoice form follows when it fills an invoice's offers and automatic lines and
// that need no form: the number of bags, the split of an offer's bonus among its bonus rows, the
// administration fee's price and whether it is due, the line a chosen programme row becomes, the
// prizes collected per item, and the two invoice reads behind the fee and the inactive-member
// programme.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

// The bags the lines' BP asks for: the BP over the BP per bag (0 read as 10), a fraction rounded
// up; none for no BP.
long long Bag_Count(long double line_bp, long double bp_per_bag);

// The bonus count of each of an offer's bonus rows, in row order, for an offer matched `times`
// times: every row gets them all, unless the distributor chooses among the rows; then each row
// but the last gets the larger of 1 and times / rows (all of them with fewer than two matches or
// rows) and the last row the rest; rows after the rest ran out get 0.
std::vector<int> Offer_Bonus_Counts(int times, int rows, bool choice);

// The administration fee's parameters and the invoice's BP.
struct T_Admin_Fee_Facts {
    long double Total_BP = 0;
    long double Min_Amount = 0;  // DS_MIN_ADMIN_INV_AMOUNT
    long double Amount = 0;      // DS_ADMIN_INV_AMOUNT
    long double Min_BP = 0;      // DS_MIN_ADMIN_INV_BP
    bool Charged_Today = false;
};
// DS_ADMIN_INV_AMOUNT above the minimum BP, else DS_MIN_ADMIN_INV_AMOUNT.
long double Admin_Item_Price(const T_Admin_Fee_Facts& facts);
// Never twice a day; always with a minimum amount; otherwise above a positive minimum BP.
bool Needs_Admin_Item(const T_Admin_Fee_Facts& facts);
// Whether the distributor's non-void invoices of the date at the centre hold a positive net
// quantity of the item as an administration-fee line.
bool Admin_Item_Charged_Today(std::string_view session_id, std::string_view item_id,
                              std::string_view date, std::string_view distr_id,
                              std::string_view location);
// Whether a non-void invoice of the distributor between the dates holds an inactive-member
// programme line.
bool Has_Gift14_In_Period(std::string_view session_id, std::string_view distr_id,
                          std::string_view from_date, std::string_view to_date);

// The line kind and prize-row id a row of the programme choice's result becomes: "TYPE_1" a
// programme line (8, "<programme>-<choice>"), "TYPE_2" a BP offer line (7), "ACTIVATION" an
// activation line (11). False for another type.
struct T_Chosen_Line {
    int Gift_Type = 0;
    std::string Prize_Row_Id;
};
bool Chosen_Programme_Line(std::string_view offer_type, std::string_view prog_id,
                           std::string_view item_choice, T_Chosen_Line& line);
// The prize-row id of a slice line: "SLC;<slice>;<step BP>".
std::string Slice_Prize_Row_Id(std::string_view slice_id, std::string_view step_bp);

// A prize collected for the invoice: the item, its quantity and the offer it came from.
struct T_Offer_Prize {
    std::string Item;
    long double Qty = 0;
    std::string Offer_Id;
};
// The item's quantity added to its entry (compared trimmed, ignoring case; the first offer
// stays), or a new entry; an empty item is not collected.
void Collect_Offer_Prize(std::vector<T_Offer_Prize>& prizes, std::string_view item, long double qty,
                         std::string_view offer_id);

}  // namespace qzv
