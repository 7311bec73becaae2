// The invoice form's part of an item's own offer: the offer loaded onto a line, the prize lines
// made, found and removed with their links, their quantities following the source line, the
// prize lines of offers that ask an invoice BP following the invoice, the discount offers, and
// the checks the save asks of the prize lines and the item-set offers.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/kernel/stock_queries.h"
#include "invoices/desktop/abs_inv_form.h"
#include "invoices/inv_item_offers.h"
#include "invoices/inv_line_kinds.h"
#include "invoices/inv_line_prices.h"
#include "invoices/inv_line_stock.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// The offer's own fields that are not read under the line column's field name.
constexpr std::pair<std::string_view, std::string_view> Item_Offer_Window_Columns[] = {
    {"ITEM_OFFER_FROM_DATE", "FROM_DATE"}, {"ITEM_OFFER_TO_DATE", "TO_DATE"}};

}  // namespace

// Prepares both prizes' cells first, because a line whose item has no offer at the offer date
// leaves at the early return and keeps whatever those cells hold then. OFFER_CALC_DATE must be set
// before the lookup, which is made for the date Get_Offer_Date gives.
void TD_E_ABS_INV::Load_Item_Offer(int row) {
    for (int number : {1, 2}) {
        const T_Item_Prize& prize = Item_Prize(number);
        for (std::string_view id :
             {prize.Prize_Item, prize.Prize_Category, prize.Offer_Qty, prize.Prize_Qty})
            f_grid->Init_Cell(id, row);
    }
    f_grid->Init_Cell("ITEM_PRIZE_TYPE2", row);
    Set_OFFER_CALC_DATE();
    std::string date;
    Get_Offer_Date(date);
    O_Flds offer;
    // Any result other than 0 ends the load here, before a single offer field is copied to the
    // line.
    if (Get_Item_Offer_At_Date(session_id(), Trim_Text(Cell_Text("ITEM_ID", row)), date, offer) !=
        0)
        return;
    for (std::string_view id :
         {"ITEM_PRIZE_TYPE", "ITEM_PRIZE_ITEM_ID", "ITEM_PRIZE_DS_ITEM_CATEGORY",
          "ITEM_OFFER_ITEM_QTY", "ITEM_PRIZE_ITEM_QTY", "ITEM_PRIZE_TYPE2", "ITEM_PRIZE_ITEM_ID2",
          "ITEM_PRIZE_DS_ITEM_CATEGORY2", "ITEM_OFFER_ITEM_QTY2", "ITEM_PRIZE_ITEM_QTY2",
          "ITEM_OFFER_INV_BP"}) {
        O_Column* column = f_grid->get_column_by_id(id);
        // The value is read under the column's own field name, which need not equal its id. The
        // two window dates are left out of this list because their offer fields are named
        // differently, and they follow through the table above.
        column->Set_AsText(row, offer.AsText(column->Fld_Name()));
    }
    for (const auto& [id, field] : Item_Offer_Window_Columns)
        set_Cell_Text(id, row, offer.get_date(field));
}

// The qzv:: qualifier is needed, as the method hides the free function of the same name.
// Apply_Discount_Offers uses this test, while the prize methods call In_Offer_Window with the same
// three dates.
bool TD_E_ABS_INV::In_Item_Offer_Window(int row) {
    std::string date;
    Get_Offer_Date(date);
    return qzv::In_Item_Offer_Window(date, Cell_Text("ITEM_OFFER_FROM_DATE", row),
                                     Cell_Text("ITEM_OFFER_TO_DATE", row));
}

// A line that is itself a prize earns none, so prizes never chain. Otherwise the line needs a
// prize item or a prize category, and an offer date inside the offer's window.
bool TD_E_ABS_INV::Has_Item_Prize(int row, const T_Item_Prize& prize) {
    if (Prize_Kind(Gift_Type(row), Cell_Text("DS_PRIZE_ROW_ID", row)) > 0) return false;
    if (Is_Empty_Text(Cell_Text(prize.Prize_Item, row)) &&
        Is_Empty_Text(Cell_Text(prize.Prize_Category, row)))
        return false;
    std::string date;
    Get_Offer_Date(date);
    return In_Offer_Window(date, Cell_Text("ITEM_OFFER_FROM_DATE", row),
                           Cell_Text("ITEM_OFFER_TO_DATE", row));
}

T_Logic TD_E_ABS_INV::Add_Prize1_Row(int row) { return Add_Prize_Row(row, Item_Prize(1)); }
T_Logic TD_E_ABS_INV::Add_Prize2_Row(int row) { return Add_Prize_Row(row, Item_Prize(2)); }

// Logic_False means the line has no such prize or its window is closed. Logic_True does not
// promise a prize line: it is also returned when the category gives no item or the grid gives no
// row. Callers may still go on to Calc_Prize_Qtys, which looks the line up again and stops if
// there is none.
T_Logic TD_E_ABS_INV::Add_Prize_Row(int row, const T_Item_Prize& prize) {
    const std::string prize_item = Trim_Text(Cell_Text(prize.Prize_Item, row));
    const std::string category = Trim_Text(Cell_Text(prize.Prize_Category, row));
    if (prize_item.empty() && category.empty()) return Logic_False;
    std::string date;
    Get_Offer_Date(date);
    if (!In_Offer_Window(date, Cell_Text("ITEM_OFFER_FROM_DATE", row),
                         Cell_Text("ITEM_OFFER_TO_DATE", row)))
        return Logic_False;
    // A named prize item wins over the category. The category is asked for an item only when no
    // item is named.
    const std::string item =
        !prize_item.empty() ? prize_item : Trim_Text(Get_Category_Item(session_id(), category));
    if (item.empty()) return Logic_True;
    const std::string source_item = Trim_Text(Cell_Text("ITEM_ID", row));
    // An existing prize line of this source is reused, so repeated calls refresh it instead of
    // adding a second one.
    int prize_row = Find_Item_Prize_Row(source_item, prize);
    if (prize_row < 0) prize_row = f_grid->Get_New_Row();
    if (prize_row <= 0) return Logic_True;
    // The prize item is validated as a typed one, without the duplicate test.
    F_Dont_Chek_Duplication = 3;
    set_Cell_Text("ITEM_ID", prize_row, item);
    f_grid->get_column_by_id("ITEM_ID")->Validate_Cell(prize_row);
    Remember_Item(item);
    F_Dont_Chek_Duplication = 0;
    // The kind records whether the prize came from a named item or from a category.
    // Find_Item_Prize_Row and Find_Prize_Source_Row both depend on it, so it has to be set along
    // with the links.
    set_Cell_Num("GIFT_TYPE", prize_row,
                 !prize_item.empty() ? prize.Item_Kind : prize.Category_Kind);
    f_grid->get_column_by_id("GIFT_TYPE")->Validate_Cell(prize_row);
    // The two lines point at each other through the same column. If item A earns item B, A's link
    // holds B and B's link holds A. For a category prize, A's link holds the category read back
    // from the prize line, the very cell Find_Prize_Source_Row later compares.
    set_Cell_Text(prize.Link, row,
                  !prize_item.empty() ? item : Cell_Text("DS_ITEM_CATEGORY", prize_row));
    set_Cell_Text(prize.Link, prize_row, source_item);
    // Marks the line as a prize. Find_Prize_Source_Row passes over lines with this cell filled, so
    // a prize is not taken for a source.
    set_Cell_Text("DS_PRIZE_ROW_ID", prize_row, source_item);
    Paint_Row(prize_row);
    return Logic_True;
}

void TD_E_ABS_INV::Calc_Prize1_Qtys(int row) { Calc_Prize_Qtys(row, Item_Prize(1)); }
void TD_E_ABS_INV::Calc_Prize2_Qtys(int row) { Calc_Prize_Qtys(row, Item_Prize(2)); }

// Sets both quantities of the prize line from the source line's quantities and the offer's ratio
// cells. Nothing happens when the line earns no prize or its prize line has not been made yet.
void TD_E_ABS_INV::Calc_Prize_Qtys(int row, const T_Item_Prize& prize) {
    if (!Has_Item_Prize(row, prize)) return;
    const int prize_row = Find_Item_Prize_Row(Trim_Text(Cell_Text("ITEM_ID", row)), prize);
    if (prize_row < 0) return;
    T_Item_Prize_Qty_Facts facts;
    facts.Return_Invoice = Is_Return_Invoice(Inv_Type());
    const long double offer_bp = Cell_Num("ITEM_OFFER_INV_BP", row);
    if (!facts.Return_Invoice && offer_bp > 0) {
        // The totals are recalculated so that TOTAL_BP is current when compared. With an offer
        // asking 100, a total of 100 is enough; at 80 the query for another qualifying invoice
        // decides. Return invoices and offers asking no BP skip this test, and Allowed keeps its
        // initial value.
        Calc_Grid_Totals();
        facts.Allowed = Str_To_Num(Ctrl_Text("TOTAL_BP")) >= offer_bp ||
                        Has_Offer_BP_Invoice(row) == Logic_True;
    }
    facts.Qty = Cell_Num("QTY", row);
    facts.St_Qty = Cell_Num("ST_QTY", row);
    facts.Offer_Qty = Cell_Num(prize.Offer_Qty, row);
    facts.Prize_Qty = Cell_Num(prize.Prize_Qty, row);
    // The old quantities come from the prize line, while the other cells are read from the source
    // line.
    facts.Old_Qty = Cell_Num("OLD_QTY", prize_row);
    facts.Old_St_Qty = Cell_Num("OLD_ST_QTY", prize_row);
    const T_Item_Prize_Qtys qtys = Calc_Item_Prize_Qtys(facts);
    set_Cell_Num("ST_QTY", prize_row, qtys.St_Qty);
    // A refused ST_QTY falls back to 0, and QTY is still set and validated after it.
    if (f_grid->get_column_by_id("ST_QTY")->Validate_Cell(prize_row) != Logic_True)
        set_Cell_Num("ST_QTY", prize_row, 0);
    set_Cell_Num("QTY", prize_row, qtys.Qty);
    f_grid->get_column_by_id("QTY")->Validate_Cell(prize_row);
}

T_Logic TD_E_ABS_INV::Calc_Prize1_Qty(int row) { return Calc_Prize_Qty(row, Item_Prize(1)); }
T_Logic TD_E_ABS_INV::Calc_Prize2_Qty(int row) { return Calc_Prize_Qty(row, Item_Prize(2)); }

// Sets QTY alone, without the invoice BP test or ST_QTY, and hands back the validation's result so
// the caller can refuse the change. A line with no prize or no prize line counts as success.
T_Logic TD_E_ABS_INV::Calc_Prize_Qty(int row, const T_Item_Prize& prize) {
    if (!Has_Item_Prize(row, prize)) return Logic_True;
    const int prize_row = Find_Item_Prize_Row(Trim_Text(Cell_Text("ITEM_ID", row)), prize);
    if (prize_row < 0) return Logic_True;
    T_Item_Prize_Qty_Facts facts;
    facts.Return_Invoice = Is_Return_Invoice(Inv_Type());
    facts.Qty = Cell_Num("QTY", row);
    facts.Offer_Qty = Cell_Num(prize.Offer_Qty, row);
    facts.Prize_Qty = Cell_Num(prize.Prize_Qty, row);
    facts.Old_Qty = Cell_Num("OLD_QTY", prize_row);
    // The test that follows recognises the first prize by address, so callers must pass the
    // reference Item_Prize returns and not a copy.
    const long double qty = Item_Prize_Qty(facts);
    // While the offers are filled, a first prize keeps its quantity unless the line earns one.
    if (&prize == &Item_Prize(1) && F_In_Calc_Offer == Logic_True && qty <= 0) return Logic_True;
    set_Cell_Num("QTY", prize_row, qty);
    return f_grid->get_column_by_id("QTY")->Validate_Cell(prize_row);
}

int TD_E_ABS_INV::Find_Prize1_Row(std::string_view item) {
    return Find_Item_Prize_Row(item, Item_Prize(1));
}
int TD_E_ABS_INV::Find_Prize2_Row(std::string_view item) {
    return Find_Item_Prize_Row(item, Item_Prize(2));
}

// Finds the prize line earned by the given source item: the first one of either kind of this prize
// whose link holds that item. Rows count from 1, and -1 means none. The kind test is needed
// because source lines use the same link column for their prize.
int TD_E_ABS_INV::Find_Item_Prize_Row(std::string_view item, const T_Item_Prize& prize) {
    const std::string id = Trim_Text(item);
    for (int row = 1; row <= f_grid->Row_Count(); ++row) {
        const int kind = Gift_Type(row);
        if ((kind == prize.Item_Kind || kind == prize.Category_Kind) &&
            Same_Text(Trim_Text(Cell_Text(prize.Link, row)), id))
            return row;
    }
    return -1;
}

int TD_E_ABS_INV::Find_Prize_Source_Row(int row) {
    const int kind = Gift_Type(row);
    const T_Item_Prize* prize = Item_Prize_Of_Kind(kind);
    if (prize == nullptr) return -1;
    // The key must be what Add_Prize_Row wrote on the source line: the item for an item prize, the
    // category for a category prize.
    return Find_Prize_Source_Row(
        kind, Cell_Text(kind == prize->Item_Kind ? "ITEM_ID" : "DS_ITEM_CATEGORY", row));
}

// Takes the kind and key apart from any row, so a source can be found without reading the prize
// line itself.
int TD_E_ABS_INV::Find_Prize_Source_Row(int kind, std::string_view prize_key) {
    const T_Item_Prize* prize = Item_Prize_Of_Kind(kind);
    if (prize == nullptr) return -1;
    const std::string key = Trim_Text(prize_key);
    for (int source = 1; source <= f_grid->Row_Count(); ++source)
        if (Is_Empty_Text(Cell_Text("DS_PRIZE_ROW_ID", source)) &&
            Same_Text(Trim_Text(Cell_Text(prize->Link, source)), key))
            return source;
    return -1;
}

void TD_E_ABS_INV::Remove_Item_Prizes(std::string_view item) {
    for (int number : {1, 2}) {
        // Each prize is searched for after the previous deletion, since removing a line can change
        // the row numbers.
        const int row = Find_Item_Prize_Row(item, Item_Prize(number));
        if (row > 0) f_grid->Force_Delete_Row(row);
    }
}

void TD_E_ABS_INV::Refresh_Item_Prizes() {
    if (Is_Return_Invoice(Inv_Type())) return;
    // Goes from the last row up, so deleting a prize line below the current row does not move the
    // rows still to be visited. The count is read once, and prize lines appended meanwhile are not
    // visited.
    for (int row = f_grid->Row_Count(); row >= 1; --row) Refresh_Row_Prizes(row);
}

// Touches only lines whose offer asks an invoice BP. If the total falls short and no other invoice
// qualifies, both prizes go; otherwise they are made or refreshed, and their quantities are
// calculated.
void TD_E_ABS_INV::Refresh_Row_Prizes(int row) {
    const long double offer_bp = Cell_Num("ITEM_OFFER_INV_BP", row);
    if (offer_bp <= 0) return;
    if (Str_To_Num(Ctrl_Text("TOTAL_BP")) < offer_bp && Has_Offer_BP_Invoice(row) != Logic_True) {
        Remove_Item_Prizes(Cell_Text("ITEM_ID", row));
        return;
    }
    if (Add_Prize1_Row(row) == Logic_True) Calc_Prize1_Qtys(row);
    if (Add_Prize2_Row(row) == Logic_True) Calc_Prize2_Qtys(row);
}

// Asks whether another of the distributor's invoices meets the offer's BP within the offer's
// dates.
T_Logic TD_E_ABS_INV::Has_Offer_BP_Invoice(int row) {
    return Bool_To_Logic(qzv::Has_Offer_BP_Invoice(
        session_id(), Ctrl_Text("DISTR_ID"), Cell_Num("ITEM_OFFER_INV_BP", row),
        Cell_Text("ITEM_OFFER_FROM_DATE", row), Cell_Text("ITEM_OFFER_TO_DATE", row),
        Other_Invoices_Condition("A")));
}

// Copies the grid into plain records for the offer rules. Blank rows are included, so entry 0 is
// row 1 and entry n is row n + 1.
std::vector<T_Item_Offer_Line> TD_E_ABS_INV::Item_Offer_Lines() {
    std::vector<T_Item_Offer_Line> lines;
    // The columns found once for all the rows.
    auto column = [this](std::string_view id) { return f_grid->get_column_by_id(id); };
    O_Column* item = column("ITEM_ID");
    O_Column* gift_type = column("GIFT_TYPE");
    O_Column* prize_row = column("DS_PRIZE_ROW_ID");
    O_Column* qty = column("QTY");
    O_Column* offer_qty = column("ITEM_OFFER_ITEM_QTY");
    O_Column* prize_qty = column("ITEM_PRIZE_ITEM_QTY");
    O_Column* offer_qty2 = column("ITEM_OFFER_ITEM_QTY2");
    O_Column* prize_qty2 = column("ITEM_PRIZE_ITEM_QTY2");
    O_Column* prize_type = column("ITEM_PRIZE_TYPE");
    O_Column* item_type = column("ITEM_TYPE");
    O_Column* offer_inv_bp = column("ITEM_OFFER_INV_BP");
    O_Column* total_item_bp = column("TOTAL_ITEM_BP");
    // A negative count would become a huge size when cast, hence the floor of 0.
    lines.reserve(static_cast<std::size_t>(std::max(f_grid->Row_Count(), 0)));
    for (int row = 1; row <= f_grid->Row_Count(); ++row) {
        T_Item_Offer_Line& line = lines.emplace_back();
        line.Item_Id = item->Get_AsText(row);
        line.Gift_Type = static_cast<int>(gift_type->Get_AsNum(row));
        line.Prize_Row_Id = prize_row->Get_AsText(row);
        line.Qty = qty->Get_AsNum(row);
        line.Offer_Qty = offer_qty->Get_AsNum(row);
        line.Prize_Qty = prize_qty->Get_AsNum(row);
        line.Offer_Qty2 = offer_qty2->Get_AsNum(row);
        line.Prize_Qty2 = prize_qty2->Get_AsNum(row);
        line.Prize_Type = prize_type->Get_AsText(row);
        line.Item_Type = static_cast<int>(item_type->Get_AsNum(row));
        line.Offer_Inv_BP = offer_inv_bp->Get_AsNum(row);
        line.Total_Item_BP = total_item_bp->Get_AsNum(row);
    }
    return lines;
}

int TD_E_ABS_INV::Check_Set_Offer_BP() { return qzv::Check_Set_Offer_BP(Item_Offer_Lines()); }

int TD_E_ABS_INV::Check_Prize_Qtys() {
    return Check_Item_Prize_Qtys(Item_Offer_Lines(), Is_Return_Invoice(Inv_Type()));
}

long double TD_E_ABS_INV::Discount_Offer_Base_BP() {
    return qzv::Discount_Offer_Base_BP(Item_Offer_Lines());
}

void TD_E_ABS_INV::Apply_Discount_Offers() {
    if (Is_Return_Invoice(Inv_Type()) || IS_CHANGE_Inv == Logic_True) return;
    // The base is taken once, before any ratio changes, so each discount line is measured against
    // the same figure whatever its place in the grid.
    const long double base = Discount_Offer_Base_BP();
    for (int row = 1; row <= f_grid->Row_Count(); ++row) {
        if (Is_Empty_Text(Cell_Text("ITEM_ID", row)) || Gift_Type(row) != ilkSale ||
            Trim_Text(Cell_Text("ITEM_PRIZE_TYPE", row)) != Discount_Offer_Type)
            continue;
        // The ratio is written and the line repriced even outside the window; the closed window is
        // passed on as a fact for the ratio rule to weigh.
        set_Cell_Num("DISC_RATIO", row,
                     Discount_Offer_Ratio(In_Item_Offer_Window(row), base,
                                          Cell_Num("ITEM_OFFER_INV_BP", row),
                                          Cell_Num("ITEM_MAX_DISC", row)));
        calc_row_prices(row);
    }
    Calc_Totals();
}

// Saves a prize line's cells by column position, before its item is replaced. Other lines are
// ignored and leave an earlier saved line in place.
void TD_E_ABS_INV::Keep_Prize_Row(int row) {
    if (Prize_Kind(Gift_Type(row), Cell_Text("DS_PRIZE_ROW_ID", row)) < 1) return;
    F_Kept_Prize_Row = row;
    F_Kept_Prize_Values.clear();
    for (int i = 0; i < f_grid->columncount(); ++i)
        F_Kept_Prize_Values.push_back(f_grid->get_column(i)->Get_AsText(row));
}

// Puts the saved cells back. When the new item is refused everything returns, the old item
// included. When it is accepted, ITEM_ID and ITEM_NAME stay as typed and the rest returns, so the
// links, kind and quantities survive. The cells are set without validation. The row is not
// compared with the kept one, so the caller must pass the right line.
void TD_E_ABS_INV::Restore_Prize_Row(int row, bool refused) {
    // A refused item leaves the line kept for the next one typed.
    if (!refused) F_Kept_Prize_Row = -1;
    if (Is_Empty_Text(Cell_Text("ITEM_ID", row))) return;
    for (int i = 0; i < f_grid->columncount() && i < static_cast<int>(F_Kept_Prize_Values.size());
         ++i) {
        O_Column* column = f_grid->get_column(i);
        if (refused ||
            (!Same_Text(column->ID(), "ITEM_ID") && !Same_Text(column->ID(), "ITEM_NAME")))
            column->Set_AsText(row, F_Kept_Prize_Values[static_cast<std::size_t>(i)]);
    }
}

// Concerns only category prizes, where the item may be exchanged for another. The result ok is
// changed only to refuse an emptied item; otherwise it stays as the caller set it.
void TD_E_ABS_INV::Prize_Item_Changed(int row, T_Logic& ok) {
    const int kind = Gift_Type(row);
    if (kind != ilkCategory_Prize_1 && kind != ilkCategory_Prize_2) return;
    if (Is_Empty_Text(Cell_Text("ITEM_ID", row))) {
        Show_Error_Msg(Language(), Inv_Msg_Empty_Item);
        ok = Logic_False;
        return;
    }
    const int source = Find_Prize_Source_Row(row);
    if (source >= 1) {
        // Both old values are zeroed before Calc_Prize_Qtys validates the cells, so the previous
        // item's quantities do not count as the starting point for the new one.
        for (const char* id : {"ST_QTY", "QTY"})
            f_grid->get_column_by_id(id)->set_Old_Value_astext(row, "0");
        // The pointer cannot be null here, because Find_Prize_Source_Row returns -1 for a kind
        // without a prize.
        Calc_Prize_Qtys(source, *Item_Prize_Of_Kind(kind));
    }
    F_Dont_Chek_Duplication = 0;
}

}  // namespace qzv
