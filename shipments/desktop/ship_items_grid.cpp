// The shipment items grid.
#include "shipments/desktop/ship_items_grid.h"

#include "core/data_table.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "directsales/desktop/money_set_forms.h"
#include "shipments/shipment_reads.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Defines the columns of a display list and fills it with a shipment's net items. The columns must
// be added before the first fill, because cells are addressed by the ids in this table. Each fill
// empties the grid and adds one row for each item read.
constexpr T_Cash_Grid_Column Ship_Items_Columns[] = {
    {"COUNTER_COL", IS_COUNTER_COLUMN, "", "م.", "Ser.", CONTROL_IS_DISPLAYED_NON_STOP},
    {"ITEM_NAME", IS_EDIT_COLUMN, "", "الوصف", "Item Name", CONTROL_IS_DISPLAYED_NON_STOP},
    {"QTY_COL", IS_NUM_EDIT, "QTY", "الكمية", "Qty", CONTROL_IS_DISPLAYED_NON_STOP, 0, true},
    {"ITEM_ID", IS_EDIT_COLUMN, "", "رقم الصنف", "Item Id", CONTROL_IS_DISPLAYED_NON_STOP, 0, false,
     false, "ST_ITEM"},
    {"SHELF_NO", IS_EDIT_COLUMN, "", "رقم الرف", "Shelf No", CONTROL_IS_DISPLAYED_NON_STOP},
    {"BIN_LOC", IS_EDIT_COLUMN, "", "الموقع", "Bin Loc", CONTROL_IS_DISPLAYED_NON_STOP},
};

}  // namespace

void Add_Ship_Items_Columns(O_Grid& grid) {
    Add_Cash_Grid_Columns(grid, Ship_Items_Columns);
    grid.Set_Insert_Row(Logic_False);
    grid.Set_Delete_Row(Logic_False);
}

int Fill_Ship_Items_Grid(std::string_view session_id, O_Grid& grid, std::string_view shipment_id,
                         T_Logic cash, T_Language language) {
    // Emptied before the id is looked at, so a blank id or a failed read leaves an empty list
    // instead of the previous shipment's items.
    grid.Init_Data();
    if (Trim_Text(shipment_id).empty()) return 0;
    O_Data_Table items;
    const int result = Get_Shipment_Net_Items(session_id, shipment_id, cash, items, Logic_False);
    if (result != 0) return result;
    for (int row = 0; row < items.Rows_Count(); ++row) {
        // The data table counts its rows from 0, while the grid gives its own number for a new
        // row; the two must not be mixed.
        const int line = grid.Get_New_Row();
        grid.Set_astext(
            "ITEM_NAME", line,
            Trim_Text(items.Get_Cell_AsText(language == ARABIC ? "ANAME" : "LNAME", row)));
        grid.Set_astext("QTY_COL", line, Num_To_Text(items.Get_Cell_AsNum("QTY", row)));
        for (const char* id : {"ITEM_ID", "SHELF_NO", "BIN_LOC"})
            grid.Set_astext(id, line, Trim_Text(items.Get_Cell_AsText(id, row)));
    }
    return 0;
}

}  // namespace qzv
