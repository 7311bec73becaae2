// The exchange form's lines: the returned and new invoice grids and their stock grids filled from
// the hidden forms, the bag lines of the new part, and the totals of both parts.
#include "core/numbers.h"
#include "core/text_basics.h"
#include "invoices/desktop/abs_inv_form.h"
#include "invoices/desktop/abs_ret_inv_form.h"
#include "invoices/desktop/change_inv_form.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

void Change_Empty_Grid(O_Grid& grid) {
    // Deleting from the last row up keeps the numbers of the remaining rows valid.
    for (int row = grid.Row_Count(); row >= 1; --row) grid.Force_Delete_Row(row);
}

void Change_Set_Num(O_Grid& grid, std::string_view column, int row, long double value) {
    // The column must exist in the grid, since the lookup's result is used directly.
    grid.get_column_by_id(column)->Set_AsNum(row, value);
}

void Change_Set_Text(O_Grid& grid, std::string_view column, int row, std::string_view text) {
    grid.get_column_by_id(column)->Set_AsText(row, text);
}

// A new row with the item set and validated (its name and item columns read).
int Change_New_Item_Row(O_Grid& grid, std::string_view item) {
    const int row = grid.Get_New_Row();
    // The item is written before the forced validation because the validation reads the item's
    // data from this cell. Callers fill quantities and prices afterwards.
    Change_Set_Text(grid, "ITEM_ID", row, Trim_Text(item));
    grid.get_column_by_id("ITEM_ID")->force_Validate_Cell(row);
    return row;
}

// A stock row of the item and quantity.
void Change_Add_Stock_Row(O_Grid& grid, std::string_view item, long double qty, long double cost) {
    const int row = Change_New_Item_Row(grid, item);
    Change_Set_Num(grid, "QTY", row, qty);
    Change_Set_Num(grid, "PACK_UNITS", row, 1);
    Change_Set_Num(grid, "ITEM_COST", row, cost);
}

// The row BP and BV totals of an invoice grid row.
void Change_Row_Totals(O_Grid& grid, int row) {
    // Call this after QTY, ST_QTY, ITEM_BP and ITEM_BV are set, since all results come from those
    // cells. With QTY 4, ST_QTY 3 and ITEM_BP 2.5, TOTAL_ITEM_BP becomes 10 and REST_QTY 1.
    const long double qty = TT_DS_CHANGE_INV::Grid_Num(grid, "QTY", row);
    Change_Set_Num(grid, "TOTAL_ITEM_BP", row,
                   TT_DS_CHANGE_INV::Grid_Num(grid, "ITEM_BP", row) * qty);
    Change_Set_Num(grid, "TOTAL_ITEM_BV", row,
                   TT_DS_CHANGE_INV::Grid_Num(grid, "ITEM_BV", row) * qty);
    Change_Set_Num(grid, "REST_QTY", row, qty - TT_DS_CHANGE_INV::Grid_Num(grid, "ST_QTY", row));
}

// The value, BP, BV, weight and actual weight of the grid into the five controls.
struct Change_Totals {
    // All sums start at zero, so a grid without item rows yields zero totals.
    long double Value = 0, Bp = 0, Bv = 0, Weight = 0, Actual_Weight = 0;
};

Change_Totals Change_Grid_Totals(O_Grid& grid) {
    Change_Totals totals;
    for (int row = 1; row <= grid.Row_Count(); ++row) {
        // Rows without an item are left out of every total, weight included.
        if (Is_Empty_Text(TT_DS_CHANGE_INV::Grid_Text(grid, "ITEM_ID", row))) continue;
        const long double qty = TT_DS_CHANGE_INV::Grid_Num(grid, "QTY", row);
        const long double weight = TT_DS_CHANGE_INV::Grid_Num(grid, "ITEM_WEIGHT", row);
        // Gift lines add nothing to value, BP or BV, but their weight still counts because the
        // goods are handled like the others.
        if (!Change_Is_Gift_Line(
                static_cast<int>(TT_DS_CHANGE_INV::Grid_Num(grid, "GIFT_TYPE", row)))) {
            totals.Value += TT_DS_CHANGE_INV::Grid_Num(grid, "NET_TOTAL", row);
            totals.Bp += TT_DS_CHANGE_INV::Grid_Num(grid, "ITEM_BP", row) * qty;
            totals.Bv += TT_DS_CHANGE_INV::Grid_Num(grid, "ITEM_BV", row) * qty;
        }
        // Weight covers the whole quantity, actual weight only the stock quantity. At 2 per piece,
        // QTY 5 and ST_QTY 3 add 10 and 6.
        totals.Weight += weight * qty;
        totals.Actual_Weight += weight * TT_DS_CHANGE_INV::Grid_Num(grid, "ST_QTY", row);
    }
    return totals;
}

}  // namespace

long double TT_DS_CHANGE_INV::Grid_Num(O_Grid& grid, std::string_view column, int row) {
    return Str_To_Num(grid.get_column_by_id(column)->Get_AsText(row));
}

std::string TT_DS_CHANGE_INV::Grid_Text(O_Grid& grid, std::string_view column, int row) {
    return Trim_Text(grid.get_column_by_id(column)->Get_AsText(row));
}

// Copies the marked lines of the hidden return form, one grid row per source line, with a stock
// row for what has a stock quantity. Both grids are emptied first, so loading again replaces the
// rows, and without a hidden form they stay empty.
void TT_DS_CHANGE_INV::Load_Return_Lines() {
    O_Grid& grid = *Ret_Grid();
    Change_Empty_Grid(grid);
    Change_Empty_Grid(*St_Ret_Grid());
    if (F_Ret_Inv == nullptr) return;
    TD_E_Abs_Ret_Inv& form = *F_Ret_Inv;
    // Trimmed and upper-cased to match the upper-cased item below, so letter case does not matter.
    const std::string fees_item = Trim_Upper_Text(DS_Param("DS_SHIPMENT_FEES_ITEM"));
    for (int source = 1; source <= form.Items_Grid()->Row_Count(); ++source) {
        const std::string item = Trim_Text(form.Cell_Text("ITEM_ID", source));
        const long double qty = form.Cell_Num("QTY", source);
        // Only marked lines with an item and a positive quantity are returned.
        if (!form.Row_Marked(source) || item.empty() || qty <= 0) continue;
        // The shipment fees item is kept out of the returned lines. An empty parameter switches
        // this test off.
        if (!fees_item.empty() && Upper_Text(item) == fees_item) continue;
        const int row = Change_New_Item_Row(grid, item);
        const long double st_qty = form.Cell_Num("ST_QTY", source);
        Change_Set_Num(grid, "QTY", row, qty);
        Change_Set_Num(grid, "ST_QTY", row, st_qty);
        Change_Set_Num(grid, "PACK_UNITS", row, 1);
        Change_Set_Text(grid, "DS_PRIZE_ROW_ID", row, form.Cell_Text("DS_PRIZE_ROW_ID", source));
        Change_Set_Text(grid, "REL_ID", row, form.Cell_Text("ITEMSET_ROW_COL", source));
        Change_Set_Num(grid, "COST", row, form.Cell_Num("ITEM_COST", source));
        Change_Set_Num(grid, "GIFT_TYPE", row, form.Gift_Type(source));
        const bool gift = Change_Is_Gift_Line(form.Gift_Type(source));
        Change_Set_Num(grid, "PRICE", row, gift ? 0 : form.Cell_Num("UNIT_PRICE", source));
        Change_Set_Num(grid, "NET_VALUE", row, gift ? 0 : form.Cell_Num("NET_PRICE", source));
        Change_Set_Num(grid, "ITEM_BP", row, gift ? 0 : form.Cell_Num("ITEM_BP", source));
        Change_Set_Num(grid, "ITEM_BV", row, gift ? 0 : form.Cell_Num("ITEM_BV", source));
        Change_Set_Num(grid, "NET_TOTAL", row, gift ? 0 : qty * form.Cell_Num("NET_PRICE", source));
        // Placed after the cells it multiplies; called earlier it would work from values not yet
        // set.
        Change_Row_Totals(grid, row);
        if (st_qty > 0)
            Change_Add_Stock_Row(*St_Ret_Grid(), item, st_qty, form.Cell_Num("ITEM_COST", source));
    }
    Calc_Return_Totals();
}

// Fills the new grid from the hidden new invoice. Unlike the returned lines, lines of the same
// item are merged here, so a row may stand for several source lines.
void TT_DS_CHANGE_INV::Load_New_Lines() {
    O_Grid& grid = *New_Grid();
    Change_Empty_Grid(grid);
    Change_Empty_Grid(*St_New_Grid());
    if (F_New_Inv == nullptr) return;
    TD_E_ABS_INV& form = *F_New_Inv;
    for (int source = 1; source <= form.Items_Grid()->Row_Count(); ++source) {
        const std::string item = Trim_Text(form.Cell_Text("ITEM_ID", source));
        if (item.empty()) continue;
        // One row per item: a second line of the item adds its quantities.
        int row = grid.Get_Columns_Index("ITEM_ID", item);
        // A negative index means the item has no row yet.
        if (row < 0) row = Change_New_Item_Row(grid, item);
        const long double st_qty = form.Cell_Num("ST_QTY", source);
        // Quantities are added to what the row already holds: two lines of 2 and 3 end as 5. This
        // relies on the grid having been emptied at the start.
        Change_Set_Num(grid, "ST_QTY", row, Grid_Num(grid, "ST_QTY", row) + st_qty);
        Change_Set_Num(grid, "QTY", row, Grid_Num(grid, "QTY", row) + form.Cell_Num("QTY", source));
        Change_Set_Num(grid, "ITEM_BP", row, form.Cell_Num("ITEM_BP", source));
        Change_Set_Num(grid, "ITEM_BV", row, form.Cell_Num("ITEM_BV", source));
        Change_Set_Num(grid, "PRICE", row, form.Cell_Num("UNIT_PRICE", source));
        Change_Set_Num(grid, "NET_VALUE", row, form.Cell_Num("NET_PRICE", source));
        Change_Set_Num(grid, "NET_TOTAL", row, form.Cell_Num("TOTAL_PRICE", source));
        Change_Set_Num(grid, "COST", row, form.Cell_Num("ITEM_COST", source));
        Change_Set_Num(grid, "GIFT_TYPE", row, form.Gift_Type(source));
        Change_Set_Text(grid, "DS_PRIZE_ROW_ID", row, form.Cell_Text("DS_PRIZE_ROW_ID", source));
        Change_Set_Num(grid, "PACK_UNITS", row, 1);
        // Runs after each source line, so the row totals always follow the quantity accumulated so
        // far.
        Change_Row_Totals(grid, row);
        // Stock rows are not merged: each source line with a stock quantity adds its own, with its
        // own cost.
        if (st_qty > 0)
            Change_Add_Stock_Row(*St_New_Grid(), item, st_qty, form.Cell_Num("ITEM_COST", source));
    }
    Calc_New_Totals();
}

// Takes the bag out of three places: the hidden form and the new grid, where its gift type
// identifies it, and the stock grid, where its item code does.
void TT_DS_CHANGE_INV::Remove_Bag_Lines() {
    if (F_New_Inv != nullptr) {
        O_Grid& hidden = *F_New_Inv->Items_Grid();
        for (int row = hidden.Row_Count(); row >= 1; --row)
            if (F_New_Inv->Gift_Type(row) == Change_Bag_Gift_Type) hidden.Force_Delete_Row(row);
    }
    O_Grid& grid = *New_Grid();
    for (int row = grid.Row_Count(); row >= 1; --row)
        if (static_cast<int>(Grid_Num(grid, "GIFT_TYPE", row)) == Change_Bag_Gift_Type)
            grid.Force_Delete_Row(row);
    // Stock rows are added without a gift type, so the bag is found there by the item in
    // DS_BAG_ITEM. With no such item configured the stock grid is left as it is.
    const std::string bag = Trim_Upper_Text(DS_Param("DS_BAG_ITEM"));
    if (bag.empty()) return;
    O_Grid& stock = *St_New_Grid();
    for (int row = stock.Row_Count(); row >= 1; --row)
        if (Upper_Text(Grid_Text(stock, "ITEM_ID", row)) == bag) stock.Force_Delete_Row(row);
}

void TT_DS_CHANGE_INV::Add_Bag_Line() {
    // Old bag lines go first, so a repeated call replaces the bag instead of adding another, and
    // their BP does not enter the count below.
    Remove_Bag_Lines();
    const std::string bag = Trim_Text(DS_Param("DS_BAG_ITEM"));
    // No bag is added when none is configured, or for a CR source when DS_NO_BAG_WITH_SHIPMENT is
    // "1". Earlier bag lines have been removed by then.
    if (bag.empty() || (Org_Type() == "CR" && DS_Param("DS_NO_BAG_WITH_SHIPMENT") == "1")) return;
    O_Grid& grid = *New_Grid();
    long double stock_bp = 0;
    // Only what leaves the store counts. ST_QTY 3 at BP 10 gives 30, and a line with ST_QTY 0
    // gives nothing whatever its BP.
    for (int row = 1; row <= grid.Row_Count(); ++row)
        stock_bp += Grid_Num(grid, "ST_QTY", row) * Grid_Num(grid, "ITEM_BP", row);
    const long long bags = Change_Bag_Count(stock_bp, Str_To_Num(DS_Param("DS_PAG_BP")));
    if (bags == 0) return;
    const int row = Change_New_Item_Row(grid, bag);
    Change_Set_Num(grid, "GIFT_TYPE", row, Change_Bag_Gift_Type);
    // ST_QTY and QTY get the same count, so the bag's REST_QTY comes out as 0.
    Change_Set_Num(grid, "ST_QTY", row, static_cast<long double>(bags));
    Change_Set_Num(grid, "QTY", row, static_cast<long double>(bags));
    Change_Set_Num(grid, "PACK_UNITS", row, 1);
    Change_Row_Totals(grid, row);
    // The bag enters the stock grid at cost 0.
    Change_Add_Stock_Row(*St_New_Grid(), bag, static_cast<long double>(bags), 0);
    if (F_New_Inv == nullptr) return;
    // The new form carries the bag too, priced by its own rules.
    TD_E_ABS_INV& form = *F_New_Inv;
    O_Grid& hidden = *form.Items_Grid();
    const int line = hidden.Get_New_Row();
    // The hidden line is built in the same order: item, validation, then gift type and quantities.
    // Recalc_prices comes last because it must see the finished line.
    hidden.get_column_by_id("ITEM_ID")->Set_AsText(line, bag);
    hidden.get_column_by_id("ITEM_ID")->force_Validate_Cell(line);
    form.set_Cell_Num("GIFT_TYPE", line, Change_Bag_Gift_Type);
    form.set_Cell_Num("ST_QTY", line, static_cast<long double>(bags));
    form.set_Cell_Num("QTY", line, static_cast<long double>(bags));
    form.Recalc_prices(line);
    Calc_New_Totals();
}

void TT_DS_CHANGE_INV::Calc_Change_Rest_Qty() {
    // Refreshes every row of both grids, for callers that set quantities cell by cell.
    for (O_Grid* grid : {Ret_Grid(), New_Grid()})
        for (int row = 1; row <= grid->Row_Count(); ++row) Change_Row_Totals(*grid, row);
}

// Sums the returned grid, then takes the issue side of the two differences from the controls. With
// INV_ISSUE_NET_VAL at 300 and a returned value of 120, DOC_NET becomes 180.
void TT_DS_CHANGE_INV::Calc_Return_Totals() {
    const Change_Totals totals = Change_Grid_Totals(*Ret_Grid());
    set_Ctrl_Text("INV_RET_NET_VAL", Num_To_Str(totals.Value));
    set_Ctrl_Text("INV_RET_TOTAL_BP", Num_To_Str(totals.Bp));
    set_Ctrl_Text("INV_RET_TOTAL_BV", Num_To_Str(totals.Bv));
    // The return side's ids end in WEIGTH and the issue side's in WEIGHT. Controls are looked up
    // by these exact strings, so copy them as they stand.
    set_Ctrl_Text("INV_RET_TOTAL_WEIGTH", Num_To_Str(totals.Weight));
    set_Ctrl_Text("INV_RET_ACTUAL_WEIGTH", Num_To_Str(totals.Actual_Weight));
    set_Ctrl_Text("DOC_NET", Num_To_Str(Str_To_Num(Ctrl_Text("INV_ISSUE_NET_VAL")) - totals.Value));
    set_Ctrl_Text("DOC_NET_WEIGHT",
                  Num_To_Str(Str_To_Num(Ctrl_Text("INV_ISSUE_TOTAL_WEIGHT")) - totals.Weight));
}

// The counterpart of Calc_Return_Totals: it sums the new grid and reads the return side from the
// controls. Both compute new minus returned, so once each has run, DOC_NET is the same whichever
// came last.
void TT_DS_CHANGE_INV::Calc_New_Totals() {
    const Change_Totals totals = Change_Grid_Totals(*New_Grid());
    set_Ctrl_Text("INV_ISSUE_NET_VAL", Num_To_Str(totals.Value));
    set_Ctrl_Text("INV_ISSUE_TOTAL_BP", Num_To_Str(totals.Bp));
    set_Ctrl_Text("INV_ISSUE_TOTAL_BV", Num_To_Str(totals.Bv));
    set_Ctrl_Text("INV_ISSUE_TOTAL_WEIGHT", Num_To_Str(totals.Weight));
    set_Ctrl_Text("INV_ISSUE_ACTUAL_WEIGHT", Num_To_Str(totals.Actual_Weight));
    set_Ctrl_Text("DOC_NET", Num_To_Str(totals.Value - Str_To_Num(Ctrl_Text("INV_RET_NET_VAL"))));
    set_Ctrl_Text("DOC_NET_WEIGHT",
                  Num_To_Str(totals.Weight - Str_To_Num(Ctrl_Text("INV_RET_TOTAL_WEIGTH"))));
}

}  // namespace qzv
