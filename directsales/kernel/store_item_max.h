// The largest quantity of an item that one invoice may hold in a store: one DS_STORE_ITEM_TBL
// row per store and item, edited row by row.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

// A store's maximum for an item as stored: its MAX_QTY and the S_SERIAL of its row.
struct T_Store_Item_Max {
    long double max_qty = 0;
    std::string serial;
};

// The first row of the store and the item: 0, -1225 when there is none, or the read's error.
int Read_Store_Item_Max(std::string_view session_id, std::string_view store_id,
                        std::string_view item_id, T_Store_Item_Max& found);
// MAX_QTY saved by ITEM_ID and STORE_ID: the row updated, or a new one inserted with the
// standard columns of module "SA". On success saved.serial is the S_SERIAL of the saved row.
int Save_Store_Item_Max(std::string_view session_id, std::string_view store_id,
                        std::string_view item_id, long double max_qty, T_Store_Item_Max& saved);

}  // namespace qzv
