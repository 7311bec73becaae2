// The item master's reads that need no form: the item types, whether an item has stock
// movements and its stock balance by store and batch.
#pragma once

#include <string>
#include <string_view>

#include "core/data_table.h"

namespace qzv {

// ITEM_TYPE of stock, non-stock items and item sets.
inline constexpr std::string_view Item_Type_Stock = "0";
inline constexpr std::string_view Item_Type_Non_Stock = "1";
inline constexpr std::string_view Item_Type_Set = "2";

// The item's ITEM_TYPE (trimmed) into `type`: 0, or -1225 when there is no such item.
int Get_Item_Type(std::string_view session_id, std::string_view item_id, std::string& type);
// Whether any stock voucher line names the item.
bool Item_Has_Stock_Trans(std::string_view session_id, std::string_view item_id);

// The item's balance, one row per store and batch in store then batch order: BATCH_ID,
// STORE_ID, EXP_DATE (the latest), BLNC_QTY (Σ QTY x PACK_UNITS x VOU_SIGN), STORE_ANAME,
// STORE_LNAME and ITEM_COST (the largest). The item is bound as ITEM_PARAM. The read's result.
int Get_Item_Balance_Rows(std::string_view session_id, std::string_view item_id,
                          O_Data_Table& rows);

}  // namespace qzv
