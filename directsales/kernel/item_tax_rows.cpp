// The item tax row's save.
#include "directsales/kernel/item_tax_rows.h"

#include "core/field_records.h"
#include "data/record_writes.h"

namespace qzv {

// The three columns are written together, so a caller changing one value must pass the current
// values of the other two. The `ignore` mark is stored in IS_FIXED.
int Save_Item_Tax(std::string_view session_id, std::string_view item_id, long double tax_1,
                  long double tax_2, bool ignore) {
    O_Flds keys, set;
    keys.Add_Text_Fld("ITEM_ID", item_id);
    set.Add_Num_Fld("PRFT_RATIO", tax_1);
    set.Add_Num_Fld("TAX_2_PERCENT", tax_2);
    set.Add_Text_Fld("IS_FIXED", ignore ? "1" : "0");
    return Update_Rec_Keys_Where(session_id, "ST_ITEM_TBL", keys, "", set);
}

}  // namespace qzv
