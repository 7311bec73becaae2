// The quantity and stock rules of an invoice line: what is left to deliver, what the store has
// of an item for this invoice, when a line's store quantity is short, which lines may go out
// short, the largest quantity of an item one distributor may take, the minimum BP per unit an
// item asks of the other lines, and the components of an item set.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/text_search.h"

namespace qzv {

// The messages of the line rules.
constexpr int Inv_Msg_Stock_Short = 1001;
constexpr int Inv_Msg_Empty_Item = 1021;
constexpr int Inv_Msg_No_Set = -1106;
constexpr int Inv_Msg_Duplicate = -1130;
constexpr int Inv_Msg_Negative = -1186;
constexpr int Inv_Msg_St_Qty_Over_Qty = 20042;
constexpr int Inv_Msg_Max_Qty = 20062;
constexpr int Inv_Msg_Order_Item = 20063;
constexpr int Inv_Msg_Min_BP = 20075;
constexpr int Inv_Msg_Set_Offer_BP = 20079;
constexpr int Inv_Msg_Set_Offer_Date = 20080;

// The quantity an available-quantity question answers when stock is not asked about.
constexpr long double Inv_Unlimited_Qty = 99999999;

// QTY - ST_QTY, never below 0.
long double Inv_Rest_Qty(long double qty, long double st_qty);

// The balance of the item in the store; with `less_reserved` less what the sales orders of other
// distributors than `distr_id` reserved there, never below 0.
long double Inv_Available_Qty(std::string_view session_id, std::string_view store_id,
                              std::string_view item_id, std::string_view distr_id,
                              bool less_reserved);
// Inv_Available_Qty of each listed item, by its text as listed: the balances read in one
// statement; an item that statement gives no row for is asked about alone.
std::unordered_map<std::string, long double> Inv_Available_Qtys(std::string_view session_id,
                                                                std::string_view store_id,
                                                                const Text_Lines& item_ids,
                                                                std::string_view distr_id,
                                                                bool less_reserved);

// What the stored invoice's own stock voucher (Read_Inv_Stock_Voucher) took from the store's
// balance, by item (upper-cased and trimmed): a modified invoice gives it back before its new
// quantities are checked, since its save replaces that voucher. Empty without a voucher; an
// empty store means all stores, as the balance does.
std::unordered_map<std::string, long double> Inv_Own_Issued_Qtys(std::string_view session_id,
                                                                 std::string_view inv_type,
                                                                 std::string_view inv_id,
                                                                 std::string_view store_id);

// 1001 when a line whose stock is checked (not a return, ST_QTY above 0) asks together with the
// invoice's other lines of the item (`invoice_st_qty`, the sum of their ST_QTY) for more than is
// available; else 0.
int Inv_Row_Stock_Error(bool check_applies, bool return_invoice, long double st_qty,
                        long double invoice_st_qty, long double available);

// A line may go out short of stock (QTY kept, ST_QTY lowered) when the item may be delivered
// later, is a set, is an activation line or is free.
bool Inv_Can_Go_Out_Short(bool can_dlv, bool item_set, int gift_type, bool free_line);

// What the largest-quantity rule of a line needs.
struct T_Inv_Max_Qty_Facts {
    std::string Distr_Id, Store_Id, Item_Id;
    bool Firm_Distr = false;  // the firm's own distributor has no maximum
    long double Qty = 0;
    bool In_Period = false;  // DS_MAX_QTY_IN_PERIOD
    bool Set_Offer = false;  // a set line with an offer BP adds no period quantity
    std::string From_Date, To_Date;
    bool From_Item_Def = false;  // DS_MAX_QTY_FROM_ITEM_DEF: the item's own maximum
    long double Item_Max_Qty = 0;
    // Limits the invoices of the period quantity (a modified invoice leaves its stored row out:
    // Qty already counts it).
    std::string Other_Invoices;
};
// 20062 when the line's quantity (with the distributor's period quantity of the item) passes the
// item's maximum; else 0.
int Inv_Check_Max_Qty(std::string_view session_id, const T_Inv_Max_Qty_Facts& facts);

// 20075 when a sale line of an item asking `unit_min_bp` BP per unit holds more units than the
// BP of the invoice's other sale lines (`other_bp`) cover; else 0.
int Inv_Row_Min_BP_Error(long double unit_min_bp, int gift_type, long double qty,
                         long double other_bp);

// One component of an item set: the component item, its units in one set, its packing units.
struct T_Inv_Set_Component {
    std::string Item_Id;
    long double Qty = 0;
    long double Pack_Units = 0;
};
// The components of the set in their order; 0, or -1106 when the item is no set.
int Inv_Read_Item_Set(std::string_view session_id, std::string_view set_item,
                      std::vector<T_Inv_Set_Component>& components);

}  // namespace qzv
