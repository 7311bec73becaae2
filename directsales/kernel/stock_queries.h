// The stock, reservation and item queries that invoices, stock issues, sales orders and
// exchanges ask: how much of an item a store holds (Σ QTY x VOU_SIGN over the stock voucher
// lines), how much of it other distributors reserved by sales orders ("ST_RS_RSO_O" vouchers),
// what the item costs, which offer holds on a date, the largest quantity one invoice may take,
// how much of it a distributor bought and how much of an invoice's item left the store. A failed
// read answers 0, empty or an empty table.
//
// Balance tables have the columns ITEM_ID, ITEM_QTY, BALANCE_QTY and RESERVE_QTY, one row per
// item that has stock movements, in ITEM_ID order; reservation tables ITEM_ID and ITEM_QTY.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/text_search.h"

namespace qzv {

// The balance of the item in the store; an empty store means all stores, an empty item all
// items.
long double Get_Item_Stock_Balance(std::string_view session_id, std::string_view store_id,
                                   std::string_view item_id);
// The balances of the listed items in the store (all stores when empty) into the table; an
// empty list reads nothing.
void Get_Items_Balance_Table(std::string_view session_id, std::string_view store_id,
                             const Text_Lines& item_ids, O_Data_Table& table);
// The same balances as pairs of the item as read and its ITEM_QTY, read as that table reads
// them (through the text), without a table: an invoice's save asks for hundreds at once.
std::vector<std::pair<std::string, long double>> Get_Items_Balances(std::string_view session_id,
                                                                    std::string_view store_id,
                                                                    const Text_Lines& item_ids);
// What the reservations of the store hold of the item, leaving out the distributor's own (and,
// also for an empty id, those that name no distributor); never below 0.
long double Get_Item_Reserved_Qty(std::string_view session_id, std::string_view distr_id,
                                  std::string_view store_id, std::string_view item_id);
// The reserved quantities of the listed items in the store into the table, leaving out the
// distributor's own reservations when the id is not an empty value.
void Fill_Reserved_Qty_Table(std::string_view session_id, std::string_view distr_id,
                             std::string_view store_id, O_Data_Table& table,
                             const Text_Lines& item_ids);
// The balances of the listed items with what the others reserved: RESERVE_QTY the reserved
// quantity, BALANCE_QTY the balance less it and never below 0, ITEM_QTY the plain balance.
void Fill_Available_Qty_Table(std::string_view session_id, std::string_view distr_id,
                              std::string_view store_id, O_Data_Table& table,
                              const Text_Lines& item_ids);

// COST of the item (0 when it has no row).
long double Get_ST_Item_Cost(std::string_view session_id, std::string_view item_id);
// The first item of the category; empty when none.
std::string Get_Category_Item(std::string_view session_id, std::string_view category);
// The items of the category in ITEM_ID order.
Text_Lines Get_Item_Category_Items(std::string_view session_id, std::string_view category);

// The item's offer holding on the date (of overlapping offers the one that started last): its
// fields added to the list (fields already there keep their values) and 0; -1106 when none.
int Get_Item_Offer_At_Date(std::string_view session_id, std::string_view item_id,
                           std::string_view date, O_Flds& fields);
// The largest quantity of the item one invoice may take in the store: the store's own row, else
// a row with a blank store. `max_qty` is 0 when none is; the result is the read's (-1225).
int Get_Store_Item_Max_Qty(std::string_view session_id, std::string_view store_id,
                           std::string_view item_id, long double& max_qty);

// What the distributor bought of the item (all items when empty) between the dates on his
// non-void invoices (A, lines B), returns subtracted; gift type -1 counts every line kind; the
// extra condition, when given, limits the invoices (such as Other_Invoices_Condition).
long double Get_Distr_Item_Qty(std::string_view session_id, std::string_view distr_id,
                               std::string_view item_id, int gift_type, std::string_view from_date,
                               std::string_view to_date, std::string_view extra_condition = {});
// What the sales issue vouchers of the invoice issued of the item.
long double Get_Inv_Item_Issued_Qty(std::string_view session_id, std::string_view inv_kind,
                                    std::string_view inv_id, std::string_view item_id);

}  // namespace qzv
