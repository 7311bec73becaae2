// The store maximum quantities form.
#include "directsales/desktop/store_item_max_form.h"

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/query_rows.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/desktop/item_grid_rows.h"
#include "directsales/kernel/store_item_max.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Keeps a grid of items with their maximum invoice quantity per store, reading stored values as
// rows are typed and writing changed rows back. Typing an item, or a row's store, leads to
// Read_Row, which fills the quantity and marks the row as stored. The row's Save button and the
// process both go through Save_Row, which skips rows not flagged as changed. Reading and saving
// take the store from Row_Store, so they agree on whether the header or the grid supplies it. The
// row's changed flag, exist flag and key carry the state between these steps.
constexpr T_Item_Grid_Column Store_Max_Columns[] = {
    {"ITEM_ID_COL", IS_EDIT, "ITEM_ID", "رقم الصنف", "Item No.", CONTROL_IS_EDITED},
    {"ITEM_NAME", IS_TEXT_EDIT, "", "إسم الصنف", "Item Name", CONTROL_IS_DISPLAYED_NON_STOP},
    {"COUNTER", IS_COUNTER_COLUMN, "", "م", "No", CONTROL_IS_DISPLAYED_NON_STOP},
    {"MAX_QTY", IS_NUM_EDIT, "MAX_QTY", "أقصى كمية", "Max Qty", CONTROL_IS_EDITED},
    {"SAVE_FLAG", IS_TEXT_EDIT, "", "", "", CONTROL_IS_ALWAYS_HIDDEN},
    {"SAVE_BTN", IS_BTN_COLUMN, "", "حفظ", "Save", CONTROL_IS_EDITED},
    {"STORE_ID_COL", IS_EDIT, "STORE_ID", "المخزن", "Store", CONTROL_IS_HIDDEN},
    {"BATCH_ID_COL", IS_TEXT_EDIT, "", "", "", CONTROL_IS_ALWAYS_HIDDEN},
};

constexpr int Store_Max_Caption_Width = 80;

}  // namespace

TP_DS_STORE_ITEM_MAX_QTY::TP_DS_STORE_ITEM_MAX_QTY(plat::Component* owner) : O_PForm(owner) {}

// The order matters: the columns are added before get_column_by_id looks them up, and the handlers
// are attached to the columns found.
void TP_DS_STORE_ITEM_MAX_QTY::Design() {
    Set_Dialog_Frame(this, "P_DS_STORE_ITEM_MAX_QTY", 680, 480, "أقصى كميات للصنف في الفاتورة",
                     "Item Max Qty in Invoice");
    O_PFrmProp* prop = Place_Process_Properties(this, "P_DS_STORE_ITEM_MAX_QTY");
    prop->OnDoIt = [this](plat::Component* sender) { DoIt(sender); };
    // A committed process leaves an empty form, so the rows just saved do not stay in the grid for
    // the next run.
    prop->After_Commit = [this](plat::Component*) { Clear_Form(); };

    STORE_ID = Place_Captioned(plat::Make<O_EDIT>(this), this, "STORE_ID", 10, 10, 220,
                               Store_Max_Caption_Width, "المخزن", "Store", CONTROL_IS_EDITED);
    STORE_ID->set_Dict_ID("ST_STORE");
    STORE_ID->set_Force_Dict_Default(Logic_False);
    STORE_ID->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { STORE_IDValidate(sender, ok); });
    STORE_IN_GRID = Place_Captioned(plat::Make<O_CHECKBOX>(this), this, "STORE_IN_GRID", 250, 10,
                                    160, 0, "المخزن في الجدول", "Store in Grid", CONTROL_IS_EDITED);
    STORE_IN_GRID->set_OnChangeValue(
        [this](plat::Component* sender) { STORE_IN_GRIDChange(sender); });

    ITEMS_GRID = Place_Control<O_Grid>(this, "ITEMS_GRID", 10, 45, 660, 425);
    ITEMS_GRID->set_ID("ITEMS_GRID");
    ITEMS_GRID->set_grid_not_save();
    Add_Item_Grid_Columns(*ITEMS_GRID, Store_Max_Columns);
    ITEMS_GRID->get_column_by_id("MAX_QTY")->set_Dict_ID("ST_QTY");
    O_Column* item = ITEMS_GRID->get_column_by_id("ITEM_ID_COL");
    item->set_Dict_ID("ST_ITEM");
    item->set_No_Duplication(Logic_True);
    item->On_Valid = [this](O_Column* col, int row, T_Logic& ok) {
        ITEM_ID_COLValidate(col, row, ok);
    };
    O_Column* store = ITEMS_GRID->get_column_by_id("STORE_ID_COL");
    store->set_Dict_ID("ST_STORE");
    store->set_Force_Dict_Default(Logic_False);
    store->On_Valid = [this](O_Column* col, int row, T_Logic& ok) {
        STORE_ID_COLValidate(col, row, ok);
    };
    // The cast relies on SAVE_BTN being declared as IS_BTN_COLUMN in Store_Max_Columns; another
    // column kind there would make it invalid.
    static_cast<O_Btn_Column*>(ITEMS_GRID->get_column_by_id("SAVE_BTN"))->OnClick =
        [this](O_Btn_Column*, int row) { Save_Row(row); };
    // Comes after the check box, the header store and the grid are made, because it dereferences
    // all three.
    Apply_Store_Mode();
    Place_Below_Process_Bar(*this);
}

// The controls are owned as components and can be destroyed before the form is. Setting the
// matching pointer to null on removal keeps it from dangling.
void TP_DS_STORE_ITEM_MAX_QTY::Notification(plat::Component* c, plat::Operation op) {
    O_PForm::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == STORE_ID) STORE_ID = nullptr;
    if (c == STORE_IN_GRID) STORE_IN_GRID = nullptr;
    if (c == ITEMS_GRID) ITEMS_GRID = nullptr;
}

// Checked: the row key is STORE_ID_COL, the store column can be edited and the header store is
// only displayed. Unchecked: the row key is ITEM_ID_COL, the store column is hidden and the header
// store can be edited. Row_Store reads the same check box, so the editable store is also the one
// used.
void TP_DS_STORE_ITEM_MAX_QTY::Apply_Store_Mode() {
    const bool in_grid = STORE_IN_GRID->Checked();
    ITEMS_GRID->set_Row_Key_Col_Id(in_grid ? "STORE_ID_COL" : "ITEM_ID_COL");
    O_Column* store = ITEMS_GRID->get_column_by_id("STORE_ID_COL");
    const T_Control_Mode store_mode = in_grid ? CONTROL_IS_EDITED : CONTROL_IS_HIDDEN;
    // The original mode and the current mode are set to the same value, so the two do not disagree
    // after a switch.
    store->set_Ctrl_Org_Mode(store_mode);
    store->Put_Mode(store_mode);
    STORE_ID->Put_Mode(in_grid ? CONTROL_IS_DISPLAYED : CONTROL_IS_EDITED);
    ITEMS_GRID->Adjust_Grid();
}

void TP_DS_STORE_ITEM_MAX_QTY::STORE_IN_GRIDChange(plat::Component*) {
    // Taken before Clear_Form and put back after it, so the user's choice survives whatever the
    // clearing does to the check box. Apply_Store_Mode must then run last, since it reads the box.
    const bool in_grid = STORE_IN_GRID->Checked();
    Clear_Form();
    STORE_IN_GRID->set_Checked(in_grid);
    Apply_Store_Mode();
}

std::string TP_DS_STORE_ITEM_MAX_QTY::Row_Store(int row) {
    return Trim_Text(STORE_IN_GRID->Checked() ? ITEMS_GRID->Get_astext("STORE_ID_COL", row)
                                              : STORE_ID->AsText());
}

// Used after a successful read and after a successful save. With the changed flag cleared, the
// next Save_Row on this row returns 0 without writing; a row that has no info record is left as it
// is.
void TP_DS_STORE_ITEM_MAX_QTY::Mark_Row_Stored(int row, const std::string& serial) {
    O_Row_Info* info = ITEMS_GRID->Get_Row_Info(row);
    if (info == nullptr) return;
    ITEMS_GRID->Set_Row_Changed(row, Logic_False);
    info->set_Exist(Logic_True);
    info->FRow_Key = serial;
}

void TP_DS_STORE_ITEM_MAX_QTY::Read_Row(int row) {
    const std::string item_id = Trim_Text(ITEMS_GRID->Get_astext("ITEM_ID_COL", row));
    if (item_id.empty()) return;
    T_Store_Item_Max found;
    // Any result but 0 leaves the row untouched, its changed flag included, so a typed quantity is
    // still there to be saved.
    if (Read_Store_Item_Max(session_id(), Row_Store(row), item_id, found) != 0) return;
    // The quantity is set before the row is marked, so the row ends up unchanged whatever setting
    // a cell does to the flag.
    ITEMS_GRID->Set_astext("MAX_QTY", row, Num_To_Str(found.max_qty));
    Mark_Row_Stored(row, found.serial);
}

void TP_DS_STORE_ITEM_MAX_QTY::ITEM_ID_COLValidate(O_Column* column, int row, T_Logic& ok) {
    O_Flds item;
    // The stored maximum is looked up only when the item itself was read; a refusal is passed back
    // through ok.
    if (Read_Grid_Row_Item(*ITEMS_GRID, *column, row, "", item, ok)) Read_Row(row);
}

// The store may be typed before the item: Read_Row returns at once while the item cell is empty,
// and the item's own validation reads the row later.
void TP_DS_STORE_ITEM_MAX_QTY::STORE_ID_COLValidate(O_Column*, int row, T_Logic&) { Read_Row(row); }

void TP_DS_STORE_ITEM_MAX_QTY::STORE_IDValidate(O_Control*, T_Logic&) {
    // The rows were read for the former store: each is now a new row of this store, and stays
    // changed so that the process saves it for this store rather than dropping it.
    ITEMS_GRID->Init_Rows_Info();
    // Rows are numbered from 1 up to and including Row_Count. The flags are set after
    // Init_Rows_Info, which would otherwise renew the row records over them. With three rows and
    // the second one empty, rows 1 and 3 are flagged.
    for (int row = 1; row <= ITEMS_GRID->Row_Count(); ++row)
        if (ITEMS_GRID->Empty_Row(row) != Logic_True) ITEMS_GRID->Set_Row_Changed(row, Logic_True);
}

// Returns 0 both when the row was saved and when there was nothing to save, that is, an unchanged
// row or one without an item. DoIt can therefore treat every other value as a failure.
int TP_DS_STORE_ITEM_MAX_QTY::Save_Row(int row) {
    if (ITEMS_GRID->Get_Row_Changed(row) != Logic_True) return 0;
    const std::string item_id = Trim_Text(ITEMS_GRID->Get_astext("ITEM_ID_COL", row));
    if (item_id.empty()) return 0;
    T_Store_Item_Max saved;
    const int result =
        Save_Store_Item_Max(session_id(), Row_Store(row), item_id,
                            Str_To_Num(ITEMS_GRID->Get_astext("MAX_QTY", row)), saved);
    if (result == 0) {
        // The row is written for good only with the process's commit.
        Give_Back_Row_On_Rollback(*ITEMS_GRID, row);
        // Follows the rollback registration, which is made while the row still has its changed
        // flag and its former key. The serial from the save becomes the new key.
        Mark_Row_Stored(row, saved.serial);
    }
    return result;
}

// Stops at the first failing row. If row 3 of 5 fails, rows 1 and 2 have been written within the
// process, rows 4 and 5 are not tried, and the code from row 3 becomes the session's error.
void TP_DS_STORE_ITEM_MAX_QTY::DoIt(plat::Component*) {
    for (int row = 1; row <= ITEMS_GRID->Row_Count(); ++row) {
        if (const int result = Save_Row(row); result != 0) {
            Set_Session_Error_No(session_id(), result);
            return;
        }
    }
}

}  // namespace qzv
