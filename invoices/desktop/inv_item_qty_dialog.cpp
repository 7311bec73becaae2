// The invoice item quantity dialog.
#include "invoices/desktop/inv_item_qty_dialog.h"

#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Changes the quantity and stock quantity of one ordinary invoice line, working directly on the
// caller's Voucher_Grid. ITEM_IDValidate finds the line, keeps its row in f_row and copies its
// values into the edits; the two quantity validators then write through Put_Cell, which has the
// grid validate the cell and keeps f_row on the line. f_valid carries the last outcome to
// FormClose, which keeps the change or puts the old quantities back. Voucher_Grid must be set
// first, as without it no line can be chosen.
constexpr int Qty_Item_Not_On_Line = -1106;
constexpr int Qty_Below_Stock_Qty = 1135;
constexpr std::string_view Qty_Return_Row_Col = "Return_Row";
constexpr std::string_view Qty_Item_Name_Col = "ITEM_NAME";
constexpr std::string_view Qty_Ordinary_Line = "0";

// A line is ordinary when its gift column holds "0" or nothing but blanks. Lines with another
// value are neither offered in the search nor changed by the dialog.
bool Ordinary_Line(O_Grid& grid, const std::string& gift_col, int row) {
    const std::string kind = Trim_Text(grid.Get_astext(gift_col, row));
    return kind == Qty_Ordinary_Line || kind.empty();
}

}  // namespace

TUPDATE_INV_ITEM::TUPDATE_INV_ITEM(plat::Component* owner) : O_Form(owner) {}

void TUPDATE_INV_ITEM::Create() {
    O_Form::Create();
    Set_Dialog_Frame(this, "UPDATE_INV_ITEM", 360, 260, "..", "..");
    Place_Form_Properties(this, "UPDATE_INV_ITEM");
    ITEM_ID = Place_Dialog_Edit(this, "ITEM_ID", 10, "الصنف", "Item", CONTROL_IS_EDITED);
    ITEM_ID->set_Dict_ID("ST_ITEM");
    // The filter is built at each search, not once here, so it follows the lines the grid holds at
    // that moment.
    ITEM_ID->set_Search_Query_Filter_Event(
        [this](O_CustomControl* c, O_Flds&) { c->set_SQL_Where(Item_Filter()); });
    ITEM_ID->set_OnValidate(
        [this](O_Control*, T_Logic& ok) { ok = Bool_To_Logic(ITEM_IDValidate() == 0); });
    ITEM_Name = Place_Dialog_Edit(this, "ITEM_Name", 40, "", "", CONTROL_IS_DISPLAYED_NON_STOP);
    const auto number = [this](const char* id, int top, const char* a, const char* l,
                               T_Control_Mode mode) {
        return Place_Captioned(plat::Make<O_Num_EDIT>(this), this, id, 10, top, 330, 130, a, l,
                               mode);
    };
    OLD_QTY = number("OLD_QTY", 70, "الكمية", "Qty", CONTROL_IS_DISPLAYED_NON_STOP);
    OLD_ST_QTY = number("OLD_ST_QTY", 100, "كمية المخزن", "St Qty", CONTROL_IS_DISPLAYED_NON_STOP);
    // The new quantities are captioned apart from the old ones shown above them.
    NEW_QTY = number("NEW_QTY", 130, "الكمية الجديدة", "New Qty", CONTROL_IS_EDITED);
    NEW_QTY->set_OnValidate(
        [this](O_Control*, T_Logic& ok) { ok = Bool_To_Logic(NEW_QTYValidate() == 0); });
    NEW_ST_QTY = number("NEW_ST_QTY", 160, "كمية المخزن الجديدة", "New St Qty", CONTROL_IS_EDITED);
    NEW_ST_QTY->set_OnValidate(
        [this](O_Control*, T_Logic& ok) { ok = Bool_To_Logic(NEW_ST_QTYValidate() == 0); });
    CAN_DLV = Place_Dialog_Edit(this, "CAN_DLV", 190, "يمكن حجز", "Can Reserve",
                                CONTROL_IS_DISPLAYED_NON_STOP);
    O_UserBtn1 = Place_Dialog_Button(this, "O_UserBtn1", 130, 225, "&غلق", "Cl&ose");
    O_UserBtn1->set_OnClick([this](plat::Component*) { Close(); });
    OnShow = [this](plat::Component* sender) { FormShow(sender); };
    OnClose = [this](plat::Component* sender, plat::Close_Action&) { FormClose(sender); };
}

// Drops pointers to components being removed. With Voucher_Grid null, Row_Chosen answers false, so
// the validators and FormClose leave the grid alone instead of using a dead pointer.
void TUPDATE_INV_ITEM::Notification(plat::Component* c, plat::Operation op) {
    O_Form::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == Voucher_Grid) Voucher_Grid = nullptr;
    if (c == ITEM_ID) ITEM_ID = nullptr;
    if (c == ITEM_Name) ITEM_Name = nullptr;
    if (c == OLD_QTY) OLD_QTY = nullptr;
    if (c == OLD_ST_QTY) OLD_ST_QTY = nullptr;
    if (c == NEW_QTY) NEW_QTY = nullptr;
    if (c == NEW_ST_QTY) NEW_ST_QTY = nullptr;
    if (c == CAN_DLV) CAN_DLV = nullptr;
    if (c == O_UserBtn1) O_UserBtn1 = nullptr;
}

// Until a validation passes after the form is shown, closing it takes the restoring branch of
// FormClose.
void TUPDATE_INV_ITEM::FormShow(plat::Component*) { f_valid = false; }

// Limits the item search to the ordinary lines' items: lines X1, X2 (a gift) and X3 give a
// condition on X1 OR X3. The outer parentheses hold the ORs together when the condition is joined
// to others with AND.
std::string TUPDATE_INV_ITEM::Item_Filter() const {
    std::string terms;
    if (Voucher_Grid != nullptr)
        for (int row = 1; row <= Voucher_Grid->Row_Count(); ++row) {
            const std::string item = Trim_Text(Voucher_Grid->Get_astext(Item_Col, row));
            if (item.empty() || !Ordinary_Line(*Voucher_Grid, Gift_Type_Col, row)) continue;
            terms += (terms.empty() ? "" : " OR ") + std::string("A.ITEM_ID = ") +
                     Sql_Text_Literal(item);
        }
    // With no usable line the parentheses would be empty, which is not valid SQL. Comparing with
    // one fixed id keeps the clause well formed and does not open the search to all items.
    if (terms.empty()) terms = "A.ITEM_ID = " + Sql_Text_Literal("00000000000000000000");
    return "(" + terms + ")";
}

// Opens the dialog on a given line. A row out of range, without an item or not ordinary is
// ignored; otherwise the item is validated as if typed, so the line is found by its item and not
// by this row number.
void TUPDATE_INV_ITEM::Start_With_Row(int row) {
    if (Voucher_Grid == nullptr || row < 1 || row > Voucher_Grid->Row_Count()) return;
    const std::string item = Trim_Text(Voucher_Grid->Get_astext(Item_Col, row));
    if (item.empty() || !Ordinary_Line(*Voucher_Grid, Gift_Type_Col, row)) return;
    ITEM_ID->set_AsText(item);
    ITEM_ID->DoValidate();
}

// The row is checked against the current row count each time, because grid validation can remove
// lines after f_row was set.
bool TUPDATE_INV_ITEM::Row_Chosen() const {
    return Voucher_Grid != nullptr && f_row >= 1 && f_row <= Voucher_Grid->Row_Count();
}

int TUPDATE_INV_ITEM::ITEM_IDValidate() {
    const std::string item = Trim_Text(ITEM_ID->AsText());
    // Reset before the search, so an item that is not found cannot leave the previous line chosen
    // and open to changes.
    f_row = No_Row;
    Return_Row_Value = "0";
    ITEM_Name->set_AsText("");
    for (int row = 1; Voucher_Grid != nullptr && row <= Voucher_Grid->Row_Count(); ++row)
        if (Trim_Text(Voucher_Grid->Get_astext(Item_Col, row)) == item &&
            Ordinary_Line(*Voucher_Grid, Gift_Type_Col, row)) {
            // The first ordinary line with the item is taken; a gift line of the same item above
            // it is passed over.
            f_row = row;
            break;
        }
    if (!Row_Chosen()) {
        f_valid = false;
        Show_Error_Msg(Language(), Qty_Item_Not_On_Line);
        return Qty_Item_Not_On_Line;
    }
    O_Column* qty = Voucher_Grid->get_column_by_id(Qty_Col);
    O_Column* st_qty = Voucher_Grid->get_column_by_id(ST_QTY_Col);
    // The new quantities start equal to the old ones. The old ones are the line's values at this
    // lookup, and they are what FormClose puts back.
    OLD_QTY->set_AsNum(qty->Get_AsNum(f_row));
    NEW_QTY->set_AsNum(qty->Get_AsNum(f_row));
    OLD_ST_QTY->set_AsNum(st_qty->Get_AsNum(f_row));
    NEW_ST_QTY->set_AsNum(st_qty->Get_AsNum(f_row));
    CAN_DLV->set_AsText(Trim_Text(Voucher_Grid->Get_astext(Can_Dlv_Col, f_row)));
    // The line's item name in the dialog's language.
    if (O_Column* name = Voucher_Grid->get_column_by_id(Qty_Item_Name_Col))
        ITEM_Name->set_AsText(
            Trim_Text(Language() == ARABIC ? name->Get_AText(f_row) : name->Get_LText(f_row)));
    // The column is optional: in a grid without it the value stays at the "0" set above.
    if (Voucher_Grid->get_column_by_id(Qty_Return_Row_Col) != nullptr)
        Return_Row_Value = Trim_Text(Voucher_Grid->Get_astext(Qty_Return_Row_Col, f_row));
    f_valid = true;
    return 0;
}

bool TUPDATE_INV_ITEM::NEW_QTY_Editable() const { return Trim_Text(CAN_DLV->AsText()) == "1"; }

// Writes the value, has the grid validate it and returns whether it was accepted. A refused value
// is not taken back here; FormClose does that. Callers check Row_Chosen first, as the grid and
// f_row are used unchecked.
bool TUPDATE_INV_ITEM::Put_Cell(const std::string& col, long double value) {
    Voucher_Grid->get_column_by_id(col)->Set_AsNum(f_row, value);
    // The validation may remove offer lines above the line: the dialog follows its line.
    const O_Row_Follower follower(Voucher_Grid, f_row);
    const bool taken = Voucher_Grid->Valid_Cell(col, f_row) == Logic_True;
    // A line at row 5 with one line removed above it goes on as row 4. When the follower has no
    // row above 0 the line is gone, and No_Row stops further writes.
    f_row = follower.Row() > 0 ? follower.Row() : No_Row;
    return taken;
}

int TUPDATE_INV_ITEM::NEW_QTYValidate() {
    if (!Row_Chosen()) return Qty_Item_Not_On_Line;
    // Quantity 4 with stock quantity 6 is refused before the grid is touched; equal quantities
    // pass.
    if (NEW_QTY->AsNum() < NEW_ST_QTY->AsNum()) {
        f_valid = false;
        Show_Error_Msg(Language(), Qty_Below_Stock_Qty);
        return Qty_Below_Stock_Qty;
    }
    f_valid = Put_Cell(Qty_Col, NEW_QTY->AsNum());
    // A refusal by the grid returns the same code, but no message is shown from here.
    return f_valid ? 0 : Qty_Below_Stock_Qty;
}

int TUPDATE_INV_ITEM::NEW_ST_QTYValidate() {
    if (!Row_Chosen()) return Qty_Item_Not_On_Line;
    // Entering a stock quantity sets the new quantity to match, so the rule in NEW_QTYValidate
    // holds: with 10 and then stock 6 entered, both show 6. A larger quantity has to be entered
    // after the stock quantity.
    NEW_QTY->set_AsNum(NEW_ST_QTY->AsNum());
    f_valid = Put_Cell(ST_QTY_Col, NEW_ST_QTY->AsNum());
    return f_valid ? 0 : Qty_Below_Stock_Qty;
}

void TUPDATE_INV_ITEM::FormClose(plat::Component*) {
    if (!Row_Chosen()) return;
    if (!f_valid) {
        Put_Cell(ST_QTY_Col, OLD_ST_QTY->AsNum());
        // Tested again because validating the stock quantity may have removed the line, and
        // Put_Cell would then have no row to write to.
        if (Row_Chosen()) Put_Cell(Qty_Col, OLD_QTY->AsNum());
    } else {
        // Also reached when an item was looked up and no quantity changed, since ITEM_IDValidate
        // sets f_valid as well. In the other branch the line gets back the mark read at lookup.
        Return_Row_Value = "1";
    }
    if (Row_Chosen() && Voucher_Grid->get_column_by_id(Qty_Return_Row_Col) != nullptr) {
        Voucher_Grid->Set_astext(std::string(Qty_Return_Row_Col), f_row, Return_Row_Value);
        // Setting the cell from code is followed by its validation, as in Put_Cell, so the grid's
        // own handling of the column runs too.
        Voucher_Grid->Valid_Cell(Qty_Return_Row_Col, f_row);
    }
}

}  // namespace qzv
