// The invoice form's item sets: a set typed on a line brings its components right below it as
// lines of their own (kind 20, no price), their quantities and store quantities follow the
// set's, and they go when the set's item goes.
#include <vector>

#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "invoices/desktop/abs_inv_form.h"
#include "invoices/inv_line_kinds.h"
#include "invoices/inv_line_stock.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Tells the operator that a full grid takes no more lines.
void Inv_Grid_Full_Msg(T_Language language) {
    Show_Info_Msg(language, "لا تتسع الفاتورة لسطور أخرى", "The invoice takes no more lines");
}

}  // namespace

// The new lines are tied to the set by its item id in ITEMSET_ROW_COL, not by row number, so the
// tie holds when rows move; the quantity and delete methods below find them by it. Components
// already placed are not looked for, so a second call for the same row adds them again.
T_Logic TD_E_ABS_INV::Fill_Set_Items(int row) {
    if (F_Sort_Items == Logic_True) return Logic_True;
    const std::string set_item = Trim_Text(Cell_Text("ITEM_ID", row));
    std::vector<T_Inv_Set_Component> components;
    if (Inv_Read_Item_Set(session_id(), set_item, components) != 0) return Logic_True;
    // Put back after the loop. A full grid leaves by break, not return, so that this restore and
    // the set's cost still run.
    const int kept = F_Dont_Chek_Duplication;
    long double set_cost = 0;
    O_Column* item = f_grid->get_column_by_id("ITEM_ID");
    for (std::size_t k = 0; k < components.size(); ++k) {
        const T_Inv_Set_Component& component = components[k];
        if (Is_Empty_Text(component.Item_Id)) continue;
        const int count = f_grid->Row_Count();
        // A full grid takes no component: none is written over another line.
        if (f_grid->Max_Entry_Lines() > 1 && count >= f_grid->Max_Entry_Lines()) {
            Inv_Grid_Full_Msg(Language());
            break;
        }
        // Adding k keeps the components in the set's order: for a set on row 5 of 9, the first two
        // are inserted at rows 6 and 7. A set on the last line has no row below it to insert
        // before, so a new row is taken instead.
        const int line = row < count ? f_grid->force_Insert_Empty_Row(row + static_cast<int>(k) + 1)
                                     : f_grid->Get_New_Row();
        if (line <= 0) {
            Inv_Grid_Full_Msg(Language());
            break;
        }
        F_Dont_Chek_Duplication = 3;
        item->Set_AsText(line, Trim_Text(component.Item_Id));
        item->Validate_Cell(line);
        Remember_Item(component.Item_Id);
        set_Cell_Num("P_UNITS_COL", line, component.Pack_Units);
        set_Cell_Text("IS_GIFT", line, Cell_Text("IS_GIFT", row));
        set_Cell_Num("GIFT_TYPE", line, ilkSet_Component);
        f_grid->get_column_by_id("GIFT_TYPE")->Validate_Cell(line);
        set_Cell_Text("ITEMSET_ROW_COL", line, set_item);
        set_Cell_Num("ITEM_COST", line, Cell_Num("ITEM_UNIT_COST", line));
        // A set of 2 units at cost 5 and 1 unit at cost 3 adds up to 2 * 5 + 1 * 3 = 13.
        // Components that found no line are not in the sum.
        set_cost += component.Qty * Cell_Num("ITEM_COST", line);
        set_Cell_Num("UNIT_PRICE", line, 0);
        Recalc_prices(line);
        Paint_Row(line);
    }
    F_Dont_Chek_Duplication = kept;
    set_Cell_Num("ITEM_COST", row, set_cost);
    return Logic_True;
}

// A line's quantity is the set's times the component's: 3 sets of 2 units give 6. The store
// quantity is only lowered to fit, so 8 becomes 6 while 4 stays 4.
int TD_E_ABS_INV::Fill_Set_Qtys(int row) {
    const std::string set_item = Trim_Text(Cell_Text("ITEM_ID", row));
    std::vector<T_Inv_Set_Component> components;
    if (Inv_Read_Item_Set(session_id(), set_item, components) != 0) return Inv_Msg_No_Set;
    for (int line = f_grid->Row_Count(); line > row; --line) {
        if (!Same_Text(Trim_Text(Cell_Text("ITEMSET_ROW_COL", line)), set_item)) continue;
        for (const T_Inv_Set_Component& component : components) {
            if (!Same_Text(Trim_Text(component.Item_Id), Trim_Text(Cell_Text("ITEM_ID", line))))
                continue;
            set_Cell_Num("QTY", line, Cell_Num("QTY", row) * component.Qty);
            if (Cell_Num("QTY", line) < Cell_Num("ST_QTY", line))
                set_Cell_Num("ST_QTY", line, Cell_Num("QTY", line));
        }
    }
    return 0;
}

int TD_E_ABS_INV::Fill_Set_ST_Qtys(int row, std::string_view direction) {
    const std::string set_item = Trim_Text(Cell_Text("ITEM_ID", row));
    std::vector<T_Inv_Set_Component> components;
    if (Inv_Read_Item_Set(session_id(), set_item, components) != 0) return Inv_Msg_No_Set;
    const bool return_invoice = Is_Return_Invoice(Inv_Type());
    int answer = 0;
    for (int line = f_grid->Row_Count(); line > row; --line) {
        if (!Same_Text(Trim_Text(Cell_Text("ITEMSET_ROW_COL", line)), set_item)) continue;
        const std::string item = Trim_Text(Cell_Text("ITEM_ID", line));
        for (const T_Inv_Set_Component& component : components) {
            if (!Same_Text(Trim_Text(component.Item_Id), item)) continue;
            set_Cell_Num("GIFT_TYPE", line, Gift_Type(row));
            long double st_qty = Cell_Num("ST_QTY", row) * component.Qty;
            long double qty = Cell_Num("QTY", row) * component.Qty;
            // A return may not exceed the line's returnable maxima: 2 sets of 3 units ask for 6,
            // but an OLD_QTY of 4 leaves 4.
            if (return_invoice) {
                st_qty = std::min(st_qty, Cell_Num("OLD_ST_QTY", line));
                qty = std::min(qty, Cell_Num("OLD_QTY", line));
            }
            set_Cell_Num("ST_QTY", line, st_qty);
            set_Cell_Num("QTY", line, qty);
            if (!Needs_Stock_Check(row) || st_qty <= 0 || direction != "O") continue;
            // The item's quantity over the invoice is compared, since several lines can draw on
            // the same stock. A shortage sets this line's store quantity to 0, not to what is
            // left; QTY stays, and the loop goes on to the other lines.
            if (Item_Stock_Qty_In_Invoice(item) <= Get_Stock_Qty(item)) continue;
            set_Cell_Num("ST_QTY", line, 0);
            f_grid->get_column_by_id("ST_QTY")->Validate_Cell(line);
            if (DS_Param("ST_Z_QTY") != "1") answer = Inv_Msg_Stock_Short;
        }
    }
    return answer;
}

void TD_E_ABS_INV::Delete_Item_Set_Items(int row, std::string_view set_item) {
    Ensure_Empty_Last_Row();
    const std::string item = Trim_Text(set_item);
    // The last row is the empty one ensured above, so the loop starts one before it. Going from
    // the bottom up, a delete does not shift the rows still to be visited.
    for (int line = f_grid->Row_Count() - 1; line > row; --line)
        if (Same_Text(Trim_Text(Cell_Text("ITEMSET_ROW_COL", line)), item))
            f_grid->Force_Delete_Row(line);
}

}  // namespace qzv
