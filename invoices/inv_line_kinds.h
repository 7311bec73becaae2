// The kinds of an invoice line (GIFT_TYPE) and the questions every invoice rule asks of a line's
// values: whether it is a gift, free, a prize of which kind, a set component, a line taken from
// a sales order, and the colour its line number shows. Also the two tests on an invoice's type.
#pragma once

#include <string>
#include <string_view>

#include "core/colors_and_fonts.h"

namespace qzv {

// The line kinds (the integer GIFT_TYPE of a line).
enum T_Inv_Line_Kind : int {
    ilkSale = 0,              // typed by the user, or from a sales order
    ilkRetail_Package = 1,    // retail package item
    ilkGift = 2,              // gift typed by the user
    ilkItem_Prize_1 = 3,      // first prize of the item's own offer
    ilkItem_Prize_2 = 4,      // second prize of the item's own offer
    ilkCategory_Prize_1 = 5,  // first prize given by category (item chosen by the user)
    ilkCategory_Prize_2 = 6,  // second prize given by category
    ilkBP_Offer = 7,          // BP offer prize, or a chosen "TYPE_2" programme line
    ilkSlice = 8,             // offer slice prize, or a chosen "TYPE_1" programme line
    ilkBag = 9,
    ilkActivation = 11,
    ilkSelected_Items = 12,  // selected-items programme
    ilkCatalogue = 13,       // catalogue programme
    ilkInactive_Distr = 14,  // inactive-distributor programme
    ilkSet_Component = 20,
    ilkAdmin_Fee = 49,
    ilkDefault_Item = 50,
    ilkOffer_Bonus = 151,       // bonus item of an offer for items
    ilkOffer_Bonus_Swap = 152,  // the same, which the user may exchange for another item
};

// The SEARCH_FILTER of a line taken from a sales order.
inline constexpr std::string_view Order_Row_Filter = "IS_ORDER";

// Any kind from 1 to 999.
bool Is_Gift_Row(int gift_type);
// Kinds 1 to 40, 151 and 152, and every set component.
bool Is_Free_Row(int gift_type, bool set_component);
// The kind when the line names the offer, slice, programme or line it came from; else 0.
int Prize_Kind(int gift_type, std::string_view prize_row_id);
// The line carries a set's item (ITEMSET_ROW_COL) that is not its own item.
bool Is_Set_Component_Row(std::string_view itemset_item, std::string_view item_id);
// An item-set line (ITEM_TYPE 2) that carries an offer BP.
bool Is_Set_Offer_Row(int item_type, long double offer_inv_bp);
// The line came from a sales order.
bool Is_Order_Row(std::string_view search_filter);
// The colour of a line's COUNTER cell by its kind, in Windows order (blue-green-red); clNone
// keeps the grid's own colour.
TColor Line_Kind_Color(int gift_type, bool return_invoice);

// CR and RD belong to a shipment.
bool Is_credit_Invoice(std::string_view flag_type);
// Every type but CA and CR.
bool Is_Return_Invoice(std::string_view flag_type);
// The stock transaction of the invoice's voucher: a sales issue, or a sales return receipt.
std::string Stock_Trans_Type(std::string_view flag_type);

// The date at which an invoice's offers are valued: the offer date when set, else the document
// date; the sales order's date instead when the switch is on, the invoice is a sale and its
// order was loaded.
struct T_Offer_Date_Facts {
    std::string Doc_Date, Offer_Calc_Date;
    bool Use_Order_Date = false;  // DS_USE_ORDER_DATE_WITH_PROGRAMS
    bool Return_Invoice = false;
    bool Order_Loaded = false;  // SO_ID set and its record loaded
    std::string Order_Date;
};
std::string Offer_Date(const T_Offer_Date_Facts& facts);

}  // namespace qzv
