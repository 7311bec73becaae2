// Reading a grid row's item.
#include "directsales/desktop/item_grid_rows.h"

#include <string>

#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "ui/controls/custom_control.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

void Add_Item_Grid_Columns(O_Grid& grid, std::span<const T_Item_Grid_Column> columns) {
    for (const T_Item_Grid_Column& spec : columns) {
        O_Column* col = grid.Add_column(spec.id, spec.kind);
        col->set_Saved(false);
        // An empty field leaves the column bound to no field. The pointer itself must not be null,
        // because its first character is read without a test.
        if (*spec.field != '\0') col->set_Fld_Name(spec.field);
        col->Caption().Assign(spec.a_caption, spec.l_caption);
        // Put at once: a helper column is hidden, a shown one not typed into, from the start.
        col->Put_Org_Mode(spec.mode);
        if (spec.kind == IS_NUM_EDIT) {
            col->set_Data_Type(IS_NUMBER);
            col->set_Decimals(0);
        }
    }
}

bool Read_Grid_Row_Item(O_Grid& grid, O_Column& column, int row, std::string_view fields,
                        O_Flds& item, T_Logic& ok) {
    const std::string item_id = Trim_Text(column.Get_AsText(row));
    if (item_id.empty()) return false;
    // Both names are read whatever the grid's language. A caller's "PRICE,COST" gives
    // "ANAME,LNAME,PRICE,COST", and the comma is added only when there is something to follow it.
    std::string read_fields = "ANAME,LNAME";
    if (!fields.empty()) read_fields.append(",").append(fields);
    O_Flds key;
    key.Add_Text_Fld("ITEM_ID", item_id);
    // Any nonzero result ends here, so a read that failed gets the same message as an item that
    // does not exist.
    if (Get_Rec(grid.session_id(), "ST_ITEM_TBL", &key, read_fields, "", item) != 0) {
        Show_Error_Msg(grid.Language(), -1225);
        ok = Logic_False;
        return false;
    }
    // Any language other than Arabic shows the Latin name.
    grid.Set_astext("ITEM_NAME", row,
                    Trim_Text(item.get_text(grid.Language() == ARABIC ? "ANAME" : "LNAME")));
    return true;
}

}  // namespace qzv
