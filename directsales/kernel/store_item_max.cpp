// The store maximum quantities of items.
#include "directsales/kernel/store_item_max.h"

#include "core/field_records.h"
#include "core/numbers.h"
#include "data/record_reads.h"
#include "data/record_writes.h"

namespace qzv {

namespace {

// Reads and saves the maximum through one pair of key fields, so both calls address the same row.
// A save ends with a read, which is how the caller learns the serial.
constexpr const char* Store_Item_Max_Table = "DS_STORE_ITEM_TBL";

void store_item_max_keys(std::string_view store_id, std::string_view item_id, O_Flds& keys) {
    keys.Add_Text_Fld("ITEM_ID", item_id);
    keys.Add_Text_Fld("STORE_ID", store_id);
}

}  // namespace

int Read_Store_Item_Max(std::string_view session_id, std::string_view store_id,
                        std::string_view item_id, T_Store_Item_Max& found) {
    O_Flds keys, row;
    store_item_max_keys(store_id, item_id, keys);
    // On failure the function returns before touching `found`, so the caller's earlier values stay
    // in it.
    if (const int result =
            Get_Rec(session_id, Store_Item_Max_Table, &keys, "MAX_QTY,S_SERIAL", "", row);
        result != 0)
        return result;
    found.max_qty = Str_To_Num(row.get_text("MAX_QTY"));
    found.serial = row.get_text("S_SERIAL");
    return 0;
}

// A nonzero result can come from the save or from the read after it; in the second case MAX_QTY
// has already been written.
int Save_Store_Item_Max(std::string_view session_id, std::string_view store_id,
                        std::string_view item_id, long double max_qty, T_Store_Item_Max& saved) {
    O_Flds keys, set;
    store_item_max_keys(store_id, item_id, keys);
    set.Add_Num_Fld("MAX_QTY", max_qty);
    if (const int result = Save_Std_Rec(session_id, "SA", Store_Item_Max_Table, set, keys);
        result != 0)
        return result;
    // The serial of a new row is made by the insert: read it back.
    return Read_Store_Item_Max(session_id, store_id, item_id, saved);
}

}  // namespace qzv
