// The stock balance of one item per store and batch, as the item quantity query shows it.
#pragma once

#include <string_view>

namespace qzv {

class O_Data_Table;

// One row per store and batch of the item's stock lines, in item, store, batch order: ITEM_ID,
// BATCH_ID, STORE_ID, ITEM_QTY (Σ VOU_SIGN x QTY x PACK_UNITS, a line without packing units
// counting one), STORE_ANAME, STORE_LNAME and COSTING_METHOD (the item's costing kind). The
// store is the voucher header's. The read's result.
int Get_Item_Summary_Rows(std::string_view session_id, std::string_view item_id,
                          O_Data_Table& rows);

}  // namespace qzv
