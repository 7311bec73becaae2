// The rules of an item's own offer on invoice lines that need no form: the offer window, the
// columns and line kinds of the first and second prize, the prize quantities a source line earns,
// the save check that every prize line still follows from its source, the item-set offer BP
// check, the base BP and discount of discount offers, and the distributor's earlier sale invoice
// that reached an offer's invoice BP.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

// A prize line without its source line, or with a quantity that does not follow from it.
constexpr int Inv_Msg_Empty_Offer_Prizes = 20023;

// The offer date lies inside the line's offer window: not before its start and not after its end,
// compared as texts; a zero (empty) date on either side is an open bound.
bool In_Item_Offer_Window(std::string_view date, std::string_view from_date,
                          std::string_view to_date);

// One of the two prizes of an item's offer: the line kinds of its prize lines, the column that
// links a prize line and its source line, and the source line's offer columns.
struct T_Item_Prize {
    int Item_Kind;          // GIFT_TYPE of a prize line of the given prize item (3, 4)
    int Category_Kind;      // GIFT_TYPE of a prize line of an item of the prize category (5, 6)
    std::string_view Link;  // OFFER_ITEM_ID or OFFER_ITEM_ID2
    std::string_view Prize_Item;      // ITEM_PRIZE_ITEM_ID(2)
    std::string_view Prize_Category;  // ITEM_PRIZE_DS_ITEM_CATEGORY(2)
    std::string_view Offer_Qty;       // ITEM_OFFER_ITEM_QTY(2): quantity to buy for one prize
    std::string_view Prize_Qty;       // ITEM_PRIZE_ITEM_QTY(2): prize quantity per time
};
// The first (1) or the second (2) prize.
const T_Item_Prize& Item_Prize(int number);
// The prize a prize line of the kind belongs to; none for another kind.
const T_Item_Prize* Item_Prize_Of_Kind(int gift_type);

// What the quantities of a prize line are made from.
struct T_Item_Prize_Qty_Facts {
    bool Return_Invoice = false;
    // Off when the offer's invoice BP was not reached: the prize line gets nothing.
    bool Allowed = true;
    long double Qty = 0, St_Qty = 0;           // the source line's QTY and ST_QTY
    long double Offer_Qty = 0, Prize_Qty = 0;  // the prize's offer and prize quantities
    long double Old_Qty = 0, Old_St_Qty = 0;   // on a return, the prize line's returnable maximum
};
struct T_Item_Prize_Qtys {
    long double Qty = 0, St_Qty = 0;
};

// The times a quantity earns the prize: quantity / offer quantity (0 when the offer quantity is
// 0), on a return a fraction raised to the next whole number, then made whole.
long double Item_Prize_Times(long double qty, long double offer_qty, bool return_invoice);
// The prize line's invoiced quantity: times x prize quantity, on a return at most Old_Qty.
long double Item_Prize_Qty(const T_Item_Prize_Qty_Facts& facts);
// Both quantities of the prize line. The store quantity is made from the whole times of the
// source's ST_QTY as the invoiced one is from its QTY (never a fraction of a prize unit); when
// the source's ST_QTY equals its QTY it is the invoiced quantity; on a return at most Old_St_Qty.
// Both 0 when not allowed.
T_Item_Prize_Qtys Calc_Item_Prize_Qtys(const T_Item_Prize_Qty_Facts& facts);

// One invoice line as the offer checks read it.
struct T_Item_Offer_Line {
    std::string Item_Id;
    int Gift_Type = 0;
    std::string Prize_Row_Id;  // DS_PRIZE_ROW_ID
    long double Qty = 0;
    long double Offer_Qty = 0, Prize_Qty = 0;    // ITEM_OFFER_ITEM_QTY, ITEM_PRIZE_ITEM_QTY
    long double Offer_Qty2 = 0, Prize_Qty2 = 0;  // the same for the second prize
    std::string Prize_Type;                      // ITEM_PRIZE_TYPE
    int Item_Type = 0;
    long double Offer_Inv_BP = 0;  // ITEM_OFFER_INV_BP
    long double Total_Item_BP = 0;
};

// The save check of a sale: every line of kind 3 to 6 with an item needs its source line (the
// GIFT_TYPE 0 line whose ITEM_ID is its DS_PRIZE_ROW_ID) and a QTY of prize quantity x whole
// times of the source's QTY; 0, or 20023. A return answers 0.
int Check_Item_Prize_Qtys(const std::vector<T_Item_Offer_Line>& lines, bool return_invoice);
// The sum of TOTAL_ITEM_BP over the lines that are no item set with an offer BP.
long double Sum_BP_Without_Set_Offers(const std::vector<T_Item_Offer_Line>& lines);
// 20079 when an item-set line with an offer BP asks more than the other lines' BP; else 0.
int Check_Set_Offer_BP(const std::vector<T_Item_Offer_Line>& lines);
// The sum of TOTAL_ITEM_BP over the normal lines with an item that carry no discount offer.
long double Discount_Offer_Base_BP(const std::vector<T_Item_Offer_Line>& lines);
// The DISC_RATIO of a discount-offer line: its ITEM_MAX_DISC inside the offer window when the base
// BP reaches the offer's invoice BP; else 0.
long double Discount_Offer_Ratio(bool in_window, long double base_bp, long double offer_inv_bp,
                                 long double max_disc);

// The distributor has a non-void sale invoice (CA or CR, alias A) of at least the BP dated
// inside the window (both bounds included); the extra condition, when given, limits the invoices
// (an invoice being modified leaves its stored row out: it counts by its BP now).
bool Has_Offer_BP_Invoice(std::string_view session_id, std::string_view distr_id,
                          long double offer_inv_bp, std::string_view from_date,
                          std::string_view to_date, std::string_view extra_condition = {});

}  // namespace qzv
