// What the old-items issue and the return sales receipt read and change outside the stock
// tables: the items still owed to a distributor from the old-items list (DS_PREV_DISTR_ITEM_TBL)
// with what was delivered of them, and the delivered quantities of a return invoice's lines.
#pragma once

#include <string_view>

namespace qzv {

class O_Data_Table;

// The items owed to the distributor from the old-items list and not all delivered: ITEM_ID and
// SUM_QTY (the rows' whole quantities), by item.
int Read_Prev_Distr_Items(std::string_view session_id, std::string_view distr_id,
                          O_Data_Table& items);
// An issue of the owed item saved: DLV_QTY of the distributor's rows of the item := qty.
int Set_Prev_Distr_Item_Dlv_Qty(std::string_view session_id, std::string_view distr_id,
                                std::string_view item_id, long double qty);
// An issue of the owed item deleted: the quantity is owed again, DLV_QTY less qty (not below 0).
int Give_Back_Prev_Distr_Item(std::string_view session_id, std::string_view distr_id,
                              std::string_view item_id, long double qty);

// DLV_QTY + change on the lines of the return invoice with the item and kind (GIFT_TYPE; an
// empty kind also finds lines stored without one): a receipt saved passes −qty, deleted +qty.
int Add_Ret_Inv_Line_Dlv_Qty(std::string_view session_id, std::string_view inv_type,
                             std::string_view inv_id, std::string_view item_id,
                             std::string_view gift_type, long double change);
// Whether a stock voucher names the invoice (TRNSF_TYPE, ORG_VOU): 1 yes, 0 no, else the error.
int Inv_Has_Stock_Voucher(std::string_view session_id, std::string_view inv_type,
                          std::string_view inv_id);

}  // namespace qzv
