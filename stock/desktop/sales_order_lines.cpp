// The sales order's lines: the columns, the item and quantity rules, sets, offer prizes, prices
// and the order's totals.
#include <algorithm>
#include <functional>
#include <vector>

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "directsales/kernel/stock_queries.h"
#include "invoices/inv_line_kinds.h"
#include "invoices/inv_line_stock.h"
#include "stock/desktop/sales_order_form.h"
#include "stock/issue_rules.h"
#include "ui/controls/data_control.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// One row of the table that builds the grid. Field is the database column behind the grid column,
// and the two names may differ: TOTAL_PRICE is saved as TOT_PRICE and DISC_VALUE as DISC_VAL. The
// line rules address cells by Id, never by Field.
struct Order_Line_Column {
    const char* Id;
    T_Control_Type Kind;
    const char* Field;  // empty: not saved
    const char* ACaption;
    const char* LCaption;
    T_Control_Mode Mode;
};

constexpr T_Control_Mode Ol_Edited = CONTROL_IS_EDITED;
constexpr T_Control_Mode Ol_Shown = CONTROL_IS_DISPLAYED_NON_STOP;
constexpr T_Control_Mode Ol_Hidden = CONTROL_IS_ALWAYS_HIDDEN;

// Columns with an empty Field live only in the grid. Read_Item fills the item facts among them
// again when a saved row is retrieved, and Load_Line_Offer fills the offer columns. An Id changed
// here must also change in each rule that names it as text, since the compiler cannot catch a
// mismatch.
constexpr Order_Line_Column Order_Line_Columns[] = {
    {"COUNTER", IS_COUNTER_COLUMN, "COUNTER", "م.", "Ser.", Ol_Shown},
    {"ITEM_ID", IS_EDIT, "ITEM_ID", "رقم الصنف", "Item Id", Ol_Edited},
    {"ITEM_NAME", IS_TEXT_COLUMN, "", "اسم الصنف", "Item Name", Ol_Shown},
    {"QTY_REQ", IS_NUM_EDIT, "QTY_REQ", "الكمية المطلوبة", "Req. Qty.", Ol_Edited},
    {"UNIT_PRICE", IS_NUM_EDIT, "UNIT_PRICE", "السعر", "Unit Price", Ol_Shown},
    {"TOTAL_PRICE", IS_NUM_EDIT, "TOT_PRICE", "الإجمالي", "Total", Ol_Shown},
    {"DISC_RATIO", IS_NUM_EDIT, "DISC_RATIO", "نسبة الخصم", "Disc. %", Ol_Shown},
    {"DISC_VALUE", IS_NUM_EDIT, "DISC_VAL", "قيمة الخصم", "Disc. Value", Ol_Shown},
    {"NET_PRICE", IS_NUM_EDIT, "NET_PRICE", "الصافي", "Net", Ol_Shown},
    {"TOTAL_ITEM_BP", IS_NUM_EDIT, "", "BP", "BP", Ol_Shown},
    {"TOTAL_ITEM_BV", IS_NUM_EDIT, "", "BV", "BV", Ol_Shown},
    {"P_UNITS_COL", IS_NUM_EDIT, "PACK_UNITS", "", "", Ol_Hidden},
    {"ITEM_BP", IS_NUM_EDIT, "ITEM_BP", "", "", Ol_Hidden},
    {"ITEM_BV", IS_NUM_EDIT, "ITEM_BV", "", "", Ol_Hidden},
    {"GIFT_TYPE", IS_NUM_EDIT, "GIFT_TYPE", "", "", Ol_Hidden},
    {"OFFER_ITEM_ID", IS_EDIT, "OFFER_ITEM_ID", "", "", Ol_Hidden},
    {"OFFER2_ITEM_ID", IS_EDIT, "OFFER2_ITEM_ID", "", "", Ol_Hidden},
    {"DS_PRIZE_ROW_ID", IS_EDIT, "DS_PRIZE_ROW_ID", "", "", Ol_Hidden},
    {"RESERVE_INV_ID", IS_EDIT, "UNIT", "", "", Ol_Hidden},
    {"ITEM_TYPE", IS_EDIT, "", "", "", Ol_Hidden},
    {"BIN_LOC", IS_EDIT, "", "", "", Ol_Hidden},
    {"SHELF_NO", IS_EDIT, "", "", "", Ol_Hidden},
    {"ITEM_UNIT_PRICE", IS_NUM_EDIT, "", "", "", Ol_Hidden},
    {"DS_ITEM_CATEGORY", IS_EDIT, "", "", "", Ol_Hidden},
    {"NO_DISCOUNT", IS_EDIT, "", "", "", Ol_Hidden},
    {"CAN_DLV", IS_EDIT, "", "", "", Ol_Hidden},
    {"FOR_EXIST_QTY", IS_EDIT, "", "", "", Ol_Hidden},
    {"PRIZE_TYPE", IS_EDIT, "", "", "", Ol_Hidden},
    {"PRIZE_ITEM_ID", IS_EDIT, "", "", "", Ol_Hidden},
    {"PRIZE_DS_ITEM_CATEGORY", IS_EDIT, "", "", "", Ol_Hidden},
    {"OFFER_ITEM_QTY", IS_NUM_EDIT, "", "", "", Ol_Hidden},
    {"PRIZE_ITEM_QTY", IS_NUM_EDIT, "", "", "", Ol_Hidden},
    {"PRIZE2_TYPE", IS_EDIT, "", "", "", Ol_Hidden},
    {"PRIZE2_ITEM_ID", IS_EDIT, "", "", "", Ol_Hidden},
    {"PRIZE2_DS_ITEM_CATEGORY", IS_EDIT, "", "", "", Ol_Hidden},
    {"OFFER2_ITEM_QTY", IS_NUM_EDIT, "", "", "", Ol_Hidden},
    {"PRIZE2_ITEM_QTY", IS_NUM_EDIT, "", "", "", Ol_Hidden},
    {"OFFER_INV_BP", IS_NUM_EDIT, "", "", "", Ol_Hidden},
    {"OFFER_FROM_DATE", IS_EDIT, "", "", "", Ol_Hidden},
    {"OFFER_TO_DATE", IS_EDIT, "", "", "", Ol_Hidden},
};

// The offer columns a line takes from the item's offer, by the offer's field names.
constexpr const char* Order_Offer_Columns[] = {"PRIZE_TYPE",
                                               "PRIZE_ITEM_ID",
                                               "PRIZE_DS_ITEM_CATEGORY",
                                               "OFFER_ITEM_QTY",
                                               "PRIZE_ITEM_QTY",
                                               "PRIZE2_TYPE",
                                               "PRIZE2_ITEM_ID",
                                               "PRIZE2_DS_ITEM_CATEGORY",
                                               "OFFER2_ITEM_QTY",
                                               "PRIZE2_ITEM_QTY",
                                               "OFFER_INV_BP"};

// Message numbers shown to the user. Set_Component_Qtys also returns Order_Not_Available as its
// result, where 0 means success.
constexpr int Order_Duplicate_Line = -1130;
constexpr int Order_Not_Available = 1001;
// GIFT_TYPE of a set's component. The other derived kinds are 3 and 4 for the first and second
// prize when the offer names an item, and 5 and 6 when it names a category. Above 0 means derived,
// so a new kind must be positive too.
constexpr int Order_Line_Set_Component = 20;

// What changed on a line: the quantity or price, the discount ratio, the discount value.
enum { Order_Qty_Changed, Order_Ratio_Changed, Order_Value_Changed };

// Keeps the first ten characters, the day without its time. The offer rules compare the results as
// strings, which follows the calendar only for zero-padded dates with the year first.
std::string Order_Day(std::string_view text) { return std::string(Trim_Text(text).substr(0, 10)); }

}  // namespace

void TT_DS_Sales_Order::Add_Lines_Grid() {
    ITEMS_GRID = plat::Make<O_Grid>(this);
    ITEMS_GRID->set_Name("ITEMS_GRID");
    ITEMS_GRID->set_Parent(this);
    ITEMS_GRID->set_ID("ITEMS_GRID");
    ITEMS_GRID->SetBounds(10, 392, 970, 250);
    // The table drives everything: a column is saved exactly when it names a field, and numeric
    // columns get three decimals. ITEM_ID and QTY_REQ are the only ones left in the edited mode;
    // the rest are forced to shown or hidden.
    for (const Order_Line_Column& c : Order_Line_Columns) {
        O_Column* column = ITEMS_GRID->Add_column(c.Id, c.Kind);
        column->Caption().Assign(c.ACaption, c.LCaption);
        if (*c.Field != '\0') column->set_Fld_Name(c.Field);
        column->set_Saved(*c.Field != '\0');
        if (c.Kind == IS_NUM_EDIT) {
            column->set_Data_Type(IS_NUMBER);
            column->set_Decimals(3);
        }
        column->set_Ctrl_Org_Mode(c.Mode);
        if (c.Mode != Ol_Edited) column->Force_Mode(c.Mode);
    }
    ITEMS_GRID->get_column_by_id("ITEM_ID")->set_Dict_ID("ST_ITEM");
    ITEMS_GRID->set_Row_Key_Col_Id("ITEM_ID");
    ITEMS_GRID->set_Table_Info_Name("SA_SALES_ORDER_TRANS_TBL");
}

void TT_DS_Sales_Order::Bind_Line_Events() {
    O_Column* item = ITEMS_GRID->get_column_by_id("ITEM_ID");
    item->On_Valid = [this](O_Column* column, int row, T_Logic& ok) {
        Item_Id_Valid(column, row, ok);
    };
    // Items not held; on a category prize, only the items of the prize's category.
    item->set_Search_Query_Filter_Event([this](O_CustomControl* sender, O_Flds&) {
        std::string where = "(A.HELD = '0' or A.HELD is null)";
        const int row = ITEMS_GRID->Current_Row();
        const int kind = row > 0 ? Gift_Type(row) : 0;
        // Add_Prize_Line stored the prize's category in the offering line's OFFER_ITEM_ID
        // (OFFER2_ITEM_ID for kind 6). The current row's own category therefore leads back to the
        // offering line, whose prize category then limits the search. The first ordinary line that
        // matches is taken.
        if (kind == 5 || kind == 6) {
            const bool second = kind == 6;
            const std::string category = Cell("DS_ITEM_CATEGORY", row);
            for (int line = 1; line <= ITEMS_GRID->Row_Count(); ++line)
                if (!Is_Derived_Row(line) &&
                    Same_Text(Cell(second ? "OFFER2_ITEM_ID" : "OFFER_ITEM_ID", line), category)) {
                    where +=
                        " and A.DS_ITEM_CATEGORY = " +
                        Sql_Text_Literal(Cell(
                            second ? "PRIZE2_DS_ITEM_CATEGORY" : "PRIZE_DS_ITEM_CATEGORY", line));
                    break;
                }
        }
        sender->set_SQL_Where(where);
    });
    ITEMS_GRID->get_column_by_id("QTY_REQ")->On_Valid =
        [this](O_Column* column, int row, T_Logic& ok) { Qty_Valid(column, row, ok); };
    ITEMS_GRID->On_Delete_Row = [this](int row, O_Custom_Grid*, T_Logic& ok) {
        Items_Grid_Delete_Row(row, ok);
    };
    // The totals wait until the row is gone, because both methods sum over every row still in the
    // grid.
    ITEMS_GRID->After_Delete_Row = [this](O_Custom_Grid*) {
        Calc_BP_Totals();
        Recalc_Order_Totals();
    };
    // Read_Item brings back the unsaved columns, such as the name and ITEM_TYPE, which the
    // quantity rules need. It leaves UNIT_PRICE alone, so the saved price of the line stays until
    // Adjust_Item_Prices runs.
    ITEMS_GRID->After_Retrieve_Row = [this](int row, O_Custom_Grid*, T_Logic&) {
        Read_Item(row, Cell("ITEM_ID", row));
        Paint_Line(row);
    };
    ITEMS_GRID->Before_Clear_Data = [this](O_Custom_Grid*, T_Logic&) {
        Ctrl("TOTAL_BP")->set_AsNum(0);
        Ctrl("TOTAL_BV")->set_AsNum(0);
    };
    ITEMS_GRID->Key_Flds_Event = [this](O_Flds& keys) {
        keys.Add_Text_Fld("DOC_ID", Ctrl_Text("DOC_ID"));
    };
    // The store and the invoice type belong to the header but are written on each line as well.
    ITEMS_GRID->Saved_Flds_Event = [this](O_Flds& flds) {
        flds.Add_Text_Fld("STORE_ID", Ctrl_Text("STORE_ID"));
        flds.Add_Text_Fld("SO_INV_TYPE", Ctrl_Text("SO_INV_TYPE"));
    };
}

// Trimming here lets the rules test for an empty cell and compare with codes such as "2" without
// minding padding.
std::string TT_DS_Sales_Order::Cell(std::string_view column, int row) const {
    return Trim_Text(ITEMS_GRID->Get_astext(column, row));
}

long double TT_DS_Sales_Order::Cell_Num(std::string_view column, int row) const {
    return Str_To_Num(Cell(column, row));
}

void TT_DS_Sales_Order::Set_Cell(std::string_view column, int row, std::string_view text) {
    ITEMS_GRID->Set_astext(column, row, text);
}

void TT_DS_Sales_Order::Set_Cell_Num(std::string_view column, int row, long double value) {
    ITEMS_GRID->Set_astext(column, row, Num_To_Str(value));
}

// The line rules write GIFT_TYPE on derived lines only, so an ordinary line counts on its blank
// cell reading as 0.
int TT_DS_Sales_Order::Gift_Type(int row) const {
    return static_cast<int>(Cell_Num("GIFT_TYPE", row));
}

// Either mark is enough: the item id of the line it came from, or a positive kind. Prices, points,
// deletion and the duplicate check all turn on this test, so a new sort of derived line must set
// at least one of them.
bool TT_DS_Sales_Order::Is_Derived_Row(int row) const {
    return !Cell("DS_PRIZE_ROW_ID", row).empty() || Gift_Type(row) > 0;
}

// Copies the item's facts to the row and returns false, with the row untouched, when the record
// cannot be read. PRICE goes to the hidden ITEM_UNIT_PRICE; Adjust_Item_Prices decides whether the
// line charges it. BP and BV come from the item's VOLUM and WEIGHT fields.
bool TT_DS_Sales_Order::Read_Item(int row, std::string_view item) {
    O_Flds keys, rec;
    keys.Add_Text_Fld("ITEM_ID", item);
    if (Get_Rec(session_id(), "ST_ITEM_TBL", &keys,
                "ANAME,LNAME,ITEM_TYPE,BIN_LOC,SHELF_NO,PRICE,DS_ITEM_CATEGORY,NO_DISCOUNT,"
                "CAN_DLV,FOR_EXIST_QTY,VOLUM,WEIGHT",
                "", rec) != 0)
        return false;
    Set_Cell("ITEM_NAME", row, Trim_Text(rec.get_text(Language() == ARABIC ? "ANAME" : "LNAME")));
    for (const char* field : {"ITEM_TYPE", "BIN_LOC", "SHELF_NO", "DS_ITEM_CATEGORY", "NO_DISCOUNT",
                              "CAN_DLV", "FOR_EXIST_QTY"})
        Set_Cell(field, row, Trim_Text(rec.get_text(field)));
    Set_Cell_Num("ITEM_UNIT_PRICE", row, rec.get_num("PRICE"));
    Set_Cell_Num("ITEM_BP", row, rec.get_num("VOLUM"));
    Set_Cell_Num("ITEM_BV", row, rec.get_num("WEIGHT"));
    return true;
}

// Runs for typed items and, through Put_Derived_Item, for the lines the form adds itself. An empty
// cell passes with nothing done. An item that cannot be read is refused with -1225.
void TT_DS_Sales_Order::Item_Id_Valid(O_Column* column, int row, T_Logic& ok) {
    const std::string item = Trim_Text(column->Get_AsText(row));
    if (item.empty()) return;
    if (!Read_Item(row, item)) {
        Show_Error_Msg(Language(), -1225);
        ok = Logic_False;
        return;
    }
    Set_Cell_Num("P_UNITS_COL", row, 1);
    // Derived lines stop here, with only their item facts and a pack unit of 1. Without this
    // return a component or prize would be expanded in its turn, and could be refused as a
    // duplicate, since its GIFT_TYPE is not yet set at this point.
    if (f_no_duplicate_check) return;
    // Only lines of the same kind clash. Item "A1" may stand once as an ordinary line and again as
    // a prize or a component, but not on two ordinary lines.
    if (!Is_Derived_Row(row))
        for (int line = 1; line <= ITEMS_GRID->Row_Count(); ++line)
            if (line != row && Same_Text(Cell("ITEM_ID", line), item) &&
                Gift_Type(line) == Gift_Type(row)) {
                Show_Error_Msg(Language(), Order_Duplicate_Line);
                ok = Logic_False;
                return;
            }
    // The components are inserted below this row, so its number still holds for the offer, prize
    // and price steps that follow.
    if (Cell("ITEM_TYPE", row) == "2") Expand_Item_Set(row);
    Load_Line_Offer(row);
    Add_Prize_Line(row, false);
    Add_Prize_Line(row, true);
    Adjust_Item_Prices(row);
}

// Validating the cell runs Item_Id_Valid, which fills the item facts. The flag is put back to its
// earlier value rather than to false, so a call made while it is already set does not switch it
// off. Callers set the kind, the link and the price afterwards.
void TT_DS_Sales_Order::Put_Derived_Item(int row, std::string_view item) {
    Set_Cell("ITEM_ID", row, item);
    const bool kept = f_no_duplicate_check;
    f_no_duplicate_check = true;
    ITEMS_GRID->get_column_by_id("ITEM_ID")->force_Validate_Cell(row);
    f_no_duplicate_check = kept;
}

void TT_DS_Sales_Order::Load_Line_Offer(int row) {
    const std::string day = Order_Day(Ctrl("DOC_DATE")->AsDate());
    const std::string from = Order_Day(Cell("OFFER_FROM_DATE", row));
    const std::string to = Order_Day(Cell("OFFER_TO_DATE", row));
    if (!from.empty() && from <= day && day <= to) return;
    // Cleared before the read, so that an item with no offer on the order's date ends with blank
    // prize columns. Add_Prize_Line and Set_Prize_Qty take those as no prize.
    for (const char* id : Order_Offer_Columns) Set_Cell(id, row, "");
    Set_Cell("OFFER_FROM_DATE", row, "");
    Set_Cell("OFFER_TO_DATE", row, "");
    O_Flds offer;
    if (Get_Item_Offer_At_Date(session_id(), Cell("ITEM_ID", row), day, offer) != 0) return;
    for (const char* id : Order_Offer_Columns) Set_Cell(id, row, Trim_Text(offer.get_text(id)));
    // Cut to the day here because Add_Prize_Line and Set_Prize_Qty compare these cells with the
    // order's day directly. A stored time would make the text longer than the day and upset the
    // comparison on the first day of the offer.
    Set_Cell("OFFER_FROM_DATE", row, Order_Day(offer.get_text("FROM_DATE")));
    Set_Cell("OFFER_TO_DATE", row, Order_Day(offer.get_text("TO_DATE")));
}

// Finds the prize line by item id, not by a remembered row number, since inserting and deleting
// rows shifts the numbers. For offering item "A1" the first prize has kind 3 or 5 and "A1" in both
// OFFER_ITEM_ID and DS_PRIZE_ROW_ID. Returns -1 when there is none.
int TT_DS_Sales_Order::Prize_Row(int row, bool second) const {
    const std::string item = Cell("ITEM_ID", row);
    const int item_kind = second ? 4 : 3, category_kind = second ? 6 : 5;
    for (int line = 1; line <= ITEMS_GRID->Row_Count(); ++line) {
        const int kind = Gift_Type(line);
        if ((kind == item_kind || kind == category_kind) &&
            Same_Text(Cell(second ? "OFFER2_ITEM_ID" : "OFFER_ITEM_ID", line), item) &&
            Same_Text(Cell("DS_PRIZE_ROW_ID", line), item))
            return line;
    }
    return -1;
}

// Places the first or second prize of the row's offer. A named prize item wins; without one,
// Get_Category_Item supplies an item of the prize's category, which the user may change later. No
// quantity is set here: that follows when the offering line's quantity is validated.
void TT_DS_Sales_Order::Add_Prize_Line(int row, bool second) {
    const std::string p = second ? "PRIZE2_" : "PRIZE_";
    const std::string offer_col = second ? "OFFER2_ITEM_ID" : "OFFER_ITEM_ID";
    std::string prize = Cell(p + "ITEM_ID", row);
    const std::string category = Cell(p + "DS_ITEM_CATEGORY", row);
    if (prize.empty() && category.empty()) return;
    const std::string day = Order_Day(Ctrl("DOC_DATE")->AsDate());
    if (!(Cell("OFFER_FROM_DATE", row) <= day && day <= Cell("OFFER_TO_DATE", row))) return;
    const bool by_category = prize.empty();
    if (by_category) prize = Get_Category_Item(session_id(), category);
    if (prize.empty()) return;
    // An existing prize line is used again, so validating the item twice does not add a second
    // one. Next choice is a last row still without an item, then a new row.
    int target = Prize_Row(row, second);
    if (target < 0) {
        const int last = ITEMS_GRID->Row_Count();
        target = last > 0 && Cell("ITEM_ID", last).empty() ? last : ITEMS_GRID->Get_New_Row();
    }
    if (target <= 0) return;
    const std::string offering = Cell("ITEM_ID", row);
    Put_Derived_Item(target, prize);
    // The kind must be written before Adjust_Item_Prices below, which gives a zero price only to a
    // line it sees as derived. A first prize chosen by category gets 5, a second prize by named
    // item gets 4.
    Set_Cell_Num("GIFT_TYPE", target, by_category ? (second ? 6 : 5) : (second ? 4 : 3));
    Set_Cell("DS_PRIZE_ROW_ID", target, offering);
    // The two lines point at each other: the offering line holds the prize's item or category, the
    // prize line the offering item. The category is read from the target, so Put_Derived_Item must
    // have filled it first.
    Set_Cell(offer_col, row, by_category ? Cell("DS_ITEM_CATEGORY", target) : prize);
    Set_Cell(offer_col, target, offering);
    Adjust_Item_Prices(target);
    Paint_Line(target);
}

void TT_DS_Sales_Order::Set_Prize_Qty(int row, bool second) {
    // This also ends the recursion: validating the prize's quantity below runs Qty_Valid, which
    // calls back here for the prize line.
    if (Is_Derived_Row(row)) return;
    const std::string p = second ? "PRIZE2_" : "PRIZE_";
    if (Cell(p + "ITEM_ID", row).empty() && Cell(p + "DS_ITEM_CATEGORY", row).empty()) return;
    const std::string day = Order_Day(Ctrl("DOC_DATE")->AsDate());
    if (!(Cell("OFFER_FROM_DATE", row) <= day && day <= Cell("OFFER_TO_DATE", row))) return;
    const int target = Prize_Row(row, second);
    if (target < 0) return;
    Set_Cell_Num("QTY_REQ", target,
                 Order_Prize_Qty(Cell_Num("QTY_REQ", row),
                                 Cell_Num(second ? "OFFER2_ITEM_QTY" : "OFFER_ITEM_QTY", row),
                                 Cell_Num(p + "ITEM_QTY", row)));
    // Going through Qty_Valid holds the prize against the store's stock like a typed quantity, and
    // brings its amounts and the points up to date.
    ITEMS_GRID->get_column_by_id("QTY_REQ")->force_Validate_Cell(target);
}

// Adds one line per component directly under the set, in the set's order. For a set on row 2 of 4
// with three components, they take rows 3, 4 and 5, and the old rows 3 and 4 become 6 and 7.
// Quantities come later, from Set_Component_Qtys.
void TT_DS_Sales_Order::Expand_Item_Set(int row) {
    std::vector<T_Inv_Set_Component> components;
    if (Inv_Read_Item_Set(session_id(), Cell("ITEM_ID", row), components) != 0) return;
    const std::string set_item = Cell("ITEM_ID", row);
    int at = row;
    for (const T_Inv_Set_Component& component : components) {
        if (Trim_Text(component.Item_Id).empty()) continue;
        const int line = at < ITEMS_GRID->Row_Count() ? ITEMS_GRID->force_Insert_Empty_Row(at + 1)
                                                      : ITEMS_GRID->Get_New_Row();
        if (line <= 0) break;
        at = line;
        Put_Derived_Item(line, Trim_Text(component.Item_Id));
        Set_Cell_Num("GIFT_TYPE", line, Order_Line_Set_Component);
        Set_Cell("DS_PRIZE_ROW_ID", line, set_item);
        // Must follow Put_Derived_Item, whose validation sets the pack units to 1.
        Set_Cell_Num("P_UNITS_COL", line, component.Pack_Units);
        Adjust_Item_Prices(line);
        Paint_Line(line);
    }
}

// What this distributor may still order from the header's store, so STORE_ID and DISTR_ID must be
// filled before quantities are checked. Both figures are read anew on each call.
long double TT_DS_Sales_Order::Available_Qty(std::string_view item) {
    const std::string store = Ctrl_Text("STORE_ID");
    return Order_Available_Qty(
        Get_Item_Stock_Balance(session_id(), store, item),
        Get_Item_Reserved_Qty(session_id(), Ctrl_Text("DISTR_ID"), store, item));
}

// Gives each component the set's quantity times its own: 3 sets holding 2 of an item need 6.
// Returns 0, -1106 when the set cannot be read, or 1001 when a component is short. Qty_Valid turns
// a non-zero result into a refusal.
int TT_DS_Sales_Order::Set_Component_Qtys(int row) {
    std::vector<T_Inv_Set_Component> components;
    const std::string set_item = Cell("ITEM_ID", row);
    if (Inv_Read_Item_Set(session_id(), set_item, components) != 0) return -1106;
    // Components stand below their set, so the rows above it need no look.
    for (int line = ITEMS_GRID->Row_Count(); line > row; --line) {
        if (Gift_Type(line) != Order_Line_Set_Component ||
            !Same_Text(Cell("DS_PRIZE_ROW_ID", line), set_item))
            continue;
        for (const T_Inv_Set_Component& component : components) {
            if (!Same_Text(Trim_Text(component.Item_Id), Cell("ITEM_ID", line))) continue;
            const long double old_qty = Cell_Num("QTY_REQ", line);
            const long double qty = Cell_Num("QTY_REQ", row) * component.Qty;
            Set_Cell_Num("QTY_REQ", line, qty);
            const std::string kind = Cell("ITEM_TYPE", line);
            // Items of type 1 and 2 are not held against stock. For a set, type 2, it is the
            // components that are checked.
            if (kind != "1" && kind != "2" && qty > 0) {
                const long double available = Available_Qty(Cell("ITEM_ID", line));
                if (qty > available) {
                    // The short component gets its former quantity back, and the message names it
                    // with what is available, since the 1001 shown by Qty_Valid does not say which
                    // item fell short.
                    Set_Cell_Num("QTY_REQ", line, old_qty);
                    Show_Info_Msg(Language(),
                                  "الصنف رقم " + Cell("ITEM_ID", line) + " الكمية المتاحة " +
                                      Num_To_Str(available),
                                  "Item " + Cell("ITEM_ID", line) +
                                      "  has only qty = " + Num_To_Str(available));
                    return Order_Not_Available;
                }
            }
            Calc_Line(line, Order_Qty_Changed);
        }
    }
    return 0;
}

void TT_DS_Sales_Order::Qty_Valid(O_Column* column, int row, T_Logic& ok) {
    const std::string kind = Cell("ITEM_TYPE", row);
    // Asking for exactly what is available passes: with 5 available, 5 is accepted and 6 refused.
    // While f_clearing is set the stock is not consulted.
    if (kind != "1" && kind != "2" && !f_clearing &&
        column->Get_AsNum(row) > Available_Qty(Cell("ITEM_ID", row))) {
        Show_Error_Msg(Language(), Order_Not_Available);
        ok = Logic_False;
        return;
    }
    if (kind == "2") {
        if (const int error = Set_Component_Qtys(row); error != 0) {
            Show_Error_Msg(Language(), error);
            ok = Logic_False;
            return;
        }
    }
    // The line's own amounts come first, then the prizes, which depend on its quantity. The points
    // are summed last, when every line has its final quantity.
    Adjust_Item_Prices(row);
    Set_Prize_Qty(row, false);
    Set_Prize_Qty(row, true);
    Calc_BP_Totals();
}

void TT_DS_Sales_Order::Adjust_Item_Prices(int row) {
    // Derived lines are free: the set or the offering line carries the price.
    Set_Cell_Num("UNIT_PRICE", row, Is_Derived_Row(row) ? 0 : Cell_Num("ITEM_UNIT_PRICE", row));
    Calc_Line(row, Order_Qty_Changed);
}

// Takes the row's amounts into a struct, lets the rule for what changed recompute them, and writes
// back the total, discount and net. The initializers are positional and must keep the struct's
// member order. The order's totals are refreshed at the end, so callers need not do it.
void TT_DS_Sales_Order::Calc_Line(int row, int changed) {
    T_Order_Line_Amounts line{Cell_Num("QTY_REQ", row),     Cell_Num("UNIT_PRICE", row),
                              Cell_Num("DISC_RATIO", row),  Cell_Num("DISC_VALUE", row),
                              Cell_Num("TOTAL_PRICE", row), Cell_Num("NET_PRICE", row)};
    if (changed == Order_Ratio_Changed)
        Order_Line_Ratio_Changed(line);
    else if (changed == Order_Value_Changed)
        Order_Line_Value_Changed(line);
    else
        Order_Line_Qty_Changed(line);
    Set_Cell_Num("TOTAL_PRICE", row, line.Tot_Price);
    Set_Cell_Num("DISC_RATIO", row, line.Disc_Ratio);
    Set_Cell_Num("DISC_VALUE", row, line.Disc_Val);
    Set_Cell_Num("NET_PRICE", row, line.Net_Price);
    Recalc_Order_Totals();
}

// Gross is the sum of the lines' net prices, after their own discounts: nets of 90 and 45 with a
// free prize give 135. The header's present discount goes into the recomputation along with it,
// and all four controls are then rewritten.
void TT_DS_Sales_Order::Recalc_Order_Totals() {
    long double gross = 0;
    for (int row = 1; row <= ITEMS_GRID->Row_Count(); ++row) gross += Cell_Num("NET_PRICE", row);
    T_Order_Totals totals{Ctrl("GROSS_TOT")->AsNum(), Ctrl("GROSS_DISC_RATIO")->AsNum(),
                          Ctrl("GROSS_DISCOUNT_VALUE")->AsNum(), Ctrl("NET_AMOUNT")->AsNum()};
    Order_Totals_Recompute(totals, gross);
    Ctrl("GROSS_TOT")->set_AsNum(totals.Gross);
    Ctrl("GROSS_DISC_RATIO")->set_AsNum(totals.Disc_Ratio);
    Ctrl("GROSS_DISCOUNT_VALUE")->set_AsNum(totals.Disc_Val);
    Ctrl("NET_AMOUNT")->set_AsNum(totals.Net);
}

// Points count on ordinary lines only: 4 pieces of an item with 2.5 BP give 10, while a prize or
// component shows 0. The set line itself earns the points for its components.
void TT_DS_Sales_Order::Calc_BP_Totals() {
    long double bp = 0, bv = 0;
    for (int row = 1; row <= ITEMS_GRID->Row_Count(); ++row) {
        const bool derived = Is_Derived_Row(row);
        const long double line_bp =
            derived ? 0 : Cell_Num("QTY_REQ", row) * Cell_Num("ITEM_BP", row);
        const long double line_bv =
            derived ? 0 : Cell_Num("QTY_REQ", row) * Cell_Num("ITEM_BV", row);
        Set_Cell_Num("TOTAL_ITEM_BP", row, line_bp);
        Set_Cell_Num("TOTAL_ITEM_BV", row, line_bv);
        bp += line_bp;
        bv += line_bv;
    }
    Ctrl("TOTAL_BP")->set_AsNum(bp);
    Ctrl("TOTAL_BV")->set_AsNum(bv);
}

void TT_DS_Sales_Order::Items_Grid_Delete_Row(int row, T_Logic& ok) {
    // A row without an item has nothing tied to it and may go.
    if (Cell("ITEM_ID", row).empty()) return;
    if (Is_Derived_Row(row)) {
        ok = Logic_False;
        return;
    }
    const std::string item = Cell("ITEM_ID", row);
    // The related rows are all collected before any is deleted, because they are found through
    // this row's item id and noted by row number. Prizes are searched over the whole grid,
    // components only below the set.
    const int first_prize = Prize_Row(row, false), second_prize = Prize_Row(row, true);
    std::vector<int> gone;
    for (int line = ITEMS_GRID->Row_Count(); line > row; --line)
        if (Gift_Type(line) == Order_Line_Set_Component &&
            Same_Text(Cell("DS_PRIZE_ROW_ID", line), item))
            gone.push_back(line);
    for (int prize : {first_prize, second_prize})
        if (prize > 0) gone.push_back(prize);
    // From the last row back, so that each row deleted leaves the others' numbers.
    std::sort(gone.begin(), gone.end(), std::greater<>());
    // Needs the sort before it, since unique drops only neighbouring duplicates. A number left in
    // twice would delete a second, unrelated row.
    gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
    for (int line : gone) ITEMS_GRID->Force_Delete_Row(line);
}

void TT_DS_Sales_Order::Paint_Line(int row) {
    const int kind = Gift_Type(row);
    // A category prize stays open so that the user can pick another item, with the search limited
    // to the prize's category. Named prizes and set components are locked.
    const bool editable = !Is_Derived_Row(row) || kind == 5 || kind == 6;
    ITEMS_GRID->Set_Active_Row(row, Bool_To_Logic(editable));
    ITEMS_GRID->Set_Cell_Color(ITEMS_GRID->get_column_by_id("COUNTER"), row,
                               Line_Kind_Color(kind, false));
}

}  // namespace qzv
