// The item master's bulk updates from loaded sheets.
#include "directsales/kernel/item_sheet_updates.h"

#include <string>
#include <utility>
#include <vector>

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/field_sql.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/key_list_writes.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"

namespace qzv {

namespace {

// Shared by the column definitions and both sheet readers, so the name they define is the name
// they look up.
constexpr std::string_view Item_Sheet_Id_Col = "ITEM_ID_COL";

}  // namespace

// The id column is added first because the order of the calls is the order of the columns in the
// sheet.
void Define_Item_Price_Columns(O_Data_Table& rows) {
    Define_Item_Id_Column(rows);
    for (const char* id : {"PRICE", "BV", "BP"}) rows.Add_Column(id, IS_NUMBER, id);
}

void Define_Item_Id_Column(O_Data_Table& rows) {
    rows.Add_Column(Item_Sheet_Id_Col, IS_TEXT, Item_Sheet_Id_Col);
}

// Each row is its own update. A failure ends the loop, and this function does not undo the rows
// before it; an empty table returns 0.
int Update_Item_Prices(std::string_view session_id, const O_Data_Table& rows) {
    for (int r = 0; r < rows.Rows_Count(); ++r) {
        O_Flds keys, set;
        keys.Add_Text_Fld("ITEM_ID", Trim_Text(rows.Get_Cell_AsText(Item_Sheet_Id_Col, r)));
        // BP and BV are stored under other names: a row with PRICE 100, BV 20 and BP 15 writes
        // PRICE 100, WEIGHT 20 and VOLUM 15.
        set.Add_Num_Fld("VOLUM", rows.Get_Cell_AsNum("BP", r));
        set.Add_Num_Fld("WEIGHT", rows.Get_Cell_AsNum("BV", r));
        set.Add_Num_Fld("PRICE", rows.Get_Cell_AsNum("PRICE", r));
        if (const int result = Update_Rec_Keys_Where(session_id, "ST_ITEM_TBL", keys, "", set);
            result != 0)
            return result;
    }
    return 0;
}

int Set_Items_Can_Dlv(std::string_view session_id, const O_Data_Table& rows) {
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(rows.Rows_Count()));
    for (int r = 0; r < rows.Rows_Count(); ++r)
        items.push_back(Trim_Text(rows.Get_Cell_AsText(Item_Sheet_Id_Col, r)));
    // The helper supplies the condition on ITEM_ID and the lambda builds the update around it, so
    // the lambda must not assume that it sees the whole list at once.
    return Exec_Sql_For_Key_List(session_id, "ITEM_ID", items,
                                 [](const std::string& condition, T_Sql_Text& sql) {
                                     sql.sql.add("update &ST_ITEM_TBL");
                                     sql.sql.add("set  CAN_DLV=" + Sql_Text_Literal("1"));
                                     sql.sql.add("where (" + condition + ")");
                                 });
}

// Set_Items_Can_Dlv adds marks but takes none away. To make a sheet the complete list of
// deliverable items, this has to run before it, not after.
int Remove_Can_Dlv_For_All(std::string_view session_id) {
    return Exec_Sql_Lines(session_id,
                          Text_Lines{"update &ST_ITEM_TBL", "set CAN_DLV =" + Sql_Text_Literal("0"),
                                     "where CAN_DLV=" + Sql_Text_Literal("1")},
                          nullptr);
}

}  // namespace qzv
