// The open lines of a distributor's cash and credit invoices (neither fully issued from stock
// nor fully delivered) with the quantity still to deliver, the rule that refuses a new invoice
// while reserved items wait in stock, and the sales issue vouchers written for the programme
// reserve invoices of a sales order when it is shipped.
#pragma once

#include <string_view>

#include "core/data_table.h"

namespace qzv {

constexpr int DS_Msg_Distr_Has_Reserved_Items = 20078;

// The distributor's open stock-item lines (FLAG_TYPE, DOC_DATE, DOC_ID, ORG_INV_ID, DS_SHIPMENT,
// ITEM_ID, GIFT_TYPE, QTY, RET_QTY, ST_QTY, RET_ST_QTY, DLV_QTY, ANAME, LNAME, ITEM_WEIGHT,
// ITEM_BP, SHIPMENT_STATUS, STOCK_QTY) of the non-void invoices of the type (CA and CR when
// empty), dated in the window (an empty date bounds nothing), at the sales location when given,
// without the excluded item; newest first. The read's result.
int Get_Open_Inv_Lines(std::string_view session_id, std::string_view distr_id,
                       std::string_view sl_loc_id, O_Data_Table& table, std::string_view to_date,
                       std::string_view from_date, std::string_view excluded_item,
                       std::string_view inv_type);
// The open lines with REST_QTY (QTY - RET_QTY - DLV_QTY once delivered, else QTY + STOCK_QTY -
// RET_QTY); lines with nothing left are dropped. With a form id each invoice is locked for the
// form, and the lines of an invoice another program holds are dropped. The read's result, or the
// lock's database error.
int Get_Open_Inv_Rest(std::string_view session_id, std::string_view lock_form_id,
                      std::string_view distr_id, O_Data_Table& table, std::string_view to_date,
                      std::string_view from_date, std::string_view excluded_item,
                      std::string_view inv_type, std::string_view sl_loc_id);
// The rest quantities of the window summed per item into ITEM_ID and QTY.
int Get_Open_Items_Qty(std::string_view session_id, std::string_view distr_id,
                       std::string_view sl_loc_id, O_Data_Table& table, std::string_view to_date,
                       std::string_view from_date);
// Whether the distributor has reserved items the store can deliver: never for the firm's own
// distributor or with DS_NO_INV_IF_RSRV off; else true once the store's balance of an item open
// for him (window DS_NO_INV_RSRV_FROM_DATE .. DS_NO_INV_RSRV_TO_DATE) covers its open quantity.
bool Has_Reserved_Items_In_Stock(std::string_view session_id, std::string_view distr_id,
                                 std::string_view sl_loc_id, std::string_view store_id);
// Whether sales issue vouchers issued some of the item against the invoice.
bool Is_Item_Issued(std::string_view session_id, std::string_view inv_type, std::string_view inv_id,
                    std::string_view item_id);
// One sales issue voucher per reserve invoice of the order's reserved lines (items already
// issued against it left out; none for an invoice with nothing left), weight and cost set, the
// invoice's delivered quantities recomputed after each save. The result table gets ST_DOC_ID,
// ORG_VOU, DISTR_ID and STOCK_WEIGHT per voucher. 0 or the first error.
int Issue_Reserve_Invoices(std::string_view session_id, std::string_view shipment_id,
                           std::string_view order_id, O_Data_Table& result,
                           std::string_view inv_type);

}  // namespace qzv
