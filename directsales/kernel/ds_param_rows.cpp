/*
 * Maintains two sets of stored parameter rows. The operational keys sit in one fixed list that
 * serves both the callers asking for them and the delete, so the two cannot drift apart. The
 * discount slices are first copied into a fresh table of three number columns, then handed to the
 * key-value store in one call.
 */
#include "directsales/kernel/ds_param_rows.h"

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/text_search.h"
#include "data/record_writes.h"
#include "directsales/kernel/values_store.h"

namespace qzv {

namespace {

constexpr const char* Operational_Param_Keys[] = {
    "SA_DEF_SL_LOC", "DS_BRANCH_PREFIX", "SA_DEF_ST",      "SA_FORCE_DEF_SL",  "SA_FORCE_DEF_ST",
    "SA_PRINT_INV",  "SA_PRINT_STK",     "SA_PRINT_ORDER", "DS_PRN_DISTR_REG",
};

constexpr std::string_view Fees_Disc_Store = "DS_SHIP_FEES_DISC";
constexpr const char* Fees_Disc_Columns[] = {"FROM_BP", "TO_BP", "DISC_RATIO"};

}  // namespace

std::span<const char* const> DS_Operational_Keys() { return Operational_Param_Keys; }

int Delete_Operational_Param_Rows(std::string_view session_id, bool all_users) {
    Text_Lines keys;
    for (const char* key : Operational_Param_Keys) keys.add(key);
    return Delete_Recs_In_List(session_id, "S_PARAM_TBL", "PARAM_ID",
                               all_users ? "USER_NO='NO'" : "USER_NO<>'NO'", &keys);
}

int Save_Ship_Fees_Disc(std::string_view session_id, O_Data_Table& source) {
    O_Data_Table slices;
    for (const char* column : Fees_Disc_Columns) slices.Add_num_Column(column);
    for (int row = 0; row < source.Rows_Count(); ++row) {
        // Of rows with TO_BP 0, 50 and 100, the last two are copied.
        if (source.Get_Num("TO_BP", row) <= 0) continue;
        // Add_Empty_Row's result is one more than the row index Set_Num takes.
        const int slice = slices.Add_Empty_Row() - 1;
        for (const char* column : Fees_Disc_Columns)
            slices.Set_Num(column, slice, source.Get_Num(column, row));
    }
    O_Flds keys;
    keys.Add_Text_Fld(Fees_Disc_Store, Fees_Disc_Store);
    return Save_Values_Table(session_id, Fees_Disc_Store, keys, Logic_True, slices);
}

}  // namespace qzv
