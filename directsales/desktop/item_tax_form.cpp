// The item taxes form.
#include "directsales/desktop/item_tax_form.h"

#include <string>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/desktop/item_grid_rows.h"
#include "directsales/kernel/item_tax_rows.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Lets the operator edit two tax percentages per item and uses the hidden SAVE_FLAG cell to track
// which rows still have to be written. Validating an item fills its row from the item master and
// marks it, and validating a tax marks it too. Save_Row writes a marked row through Save_Item_Tax,
// called for one row by its button or for the rows in turn by DoIt. The grid itself saves nothing,
// so a row without the mark is passed over.
constexpr T_Item_Grid_Column Item_Tax_Columns[] = {
    {"ITEM_ID_COL", IS_EDIT, "ITEM_ID", "رقم الصنف", "Item No.", CONTROL_IS_EDITED},
    {"ITEM_NAME", IS_TEXT_EDIT, "", "إسم الصنف", "Item Name", CONTROL_IS_DISPLAYED_NON_STOP},
    {"COUNTER", IS_COUNTER_COLUMN, "", "م", "No", CONTROL_IS_DISPLAYED_NON_STOP},
    {"TAX_1_PERCENT", IS_NUM_EDIT, "PRFT_RATIO", "ضريبة 1", "Tax 1", CONTROL_IS_EDITED},
    {"TAX_2_PERCENT", IS_NUM_EDIT, "TAX_2_PERCENT", "ضريبة 2", "Tax 2", CONTROL_IS_EDITED},
    {"SAVE_FLAG", IS_TEXT_EDIT, "", "", "", CONTROL_IS_ALWAYS_HIDDEN},
    {"SAVE_BTN", IS_BTN_COLUMN, "", "حفظ", "Save", CONTROL_IS_EDITED},
    {"IGNORE", IS_CHECK_COLUMN, "IS_FIXED", "تجاهل", "Ignore", CONTROL_IS_EDITED},
};

// Save_Row compares the cell with this text exactly, so "0" and an empty cell both count as
// unmarked.
constexpr const char* Item_Tax_Marked = "1";

}  // namespace

TP_DS_ITEM_TAX::TP_DS_ITEM_TAX(plat::Component* owner) : O_PForm(owner) {}

void TP_DS_ITEM_TAX::Design() {
    Set_Dialog_Frame(this, "P_DS_ITEM_TAX", 680, 460, "ضرائب الأصناف", "Items Taxes");
    O_PFrmProp* prop = Place_Process_Properties(this, "P_DS_ITEM_TAX");
    prop->OnDoIt = [this](plat::Component* sender) { DoIt(sender); };
    prop->After_Commit = [this](plat::Component*) { Clear_Form(); };
    ITEMS_GRID = Place_Control<O_Grid>(this, "ITEMS_GRID", 10, 10, 660, 440);
    ITEMS_GRID->set_ID("ITEMS_GRID");
    ITEMS_GRID->set_grid_not_save();
    Add_Item_Grid_Columns(*ITEMS_GRID, Item_Tax_Columns);
    // Both tax columns share one handler. The lookup by id needs the columns to exist, so it
    // follows Add_Item_Grid_Columns.
    for (const char* tax : {"TAX_1_PERCENT", "TAX_2_PERCENT"})
        ITEMS_GRID->get_column_by_id(tax)->On_Valid = [this](O_Column* c, int row, T_Logic& ok) {
            TAX_PERCENTValidate(c, row, ok);
        };
    O_Column* item = ITEMS_GRID->get_column_by_id("ITEM_ID_COL");
    item->set_Dict_ID("ST_ITEM");
    item->set_No_Duplication(Logic_True);
    item->On_Valid = [this](O_Column* col, int row, T_Logic& ok) {
        ITEM_ID_COLValidate(col, row, ok);
    };
    // The cast holds only while the column table gives SAVE_BTN the kind IS_BTN_COLUMN.
    static_cast<O_Btn_Column*>(ITEMS_GRID->get_column_by_id("SAVE_BTN"))->OnClick =
        [this](O_Btn_Column*, int row) { Save_Row(row); };
    Place_Below_Process_Bar(*this);
}

void TP_DS_ITEM_TAX::Notification(plat::Component* c, plat::Operation op) {
    O_PForm::Notification(c, op);
    if (op == plat::Operation::remove && c == ITEMS_GRID) ITEMS_GRID = nullptr;
}

void TP_DS_ITEM_TAX::ITEM_ID_COLValidate(O_Column* column, int row, T_Logic& ok) {
    O_Flds item;
    if (!Read_Grid_Row_Item(*ITEMS_GRID, *column, row, "PRFT_RATIO,TAX_2_PERCENT", item, ok))
        return;
    // Tax 1 is read from the item field PRFT_RATIO, the same field the column table gives that
    // column.
    ITEMS_GRID->Set_astext("TAX_1_PERCENT", row, Trim_Text(item.get_text("PRFT_RATIO")));
    ITEMS_GRID->Set_astext("TAX_2_PERCENT", row, Trim_Text(item.get_text("TAX_2_PERCENT")));
    ITEMS_GRID->Set_astext("IGNORE", row, "0");
    // Marked here as well, so a newly entered item is pending even when its taxes are left as
    // shown.
    ITEMS_GRID->Set_astext("SAVE_FLAG", row, Item_Tax_Marked);
}

void TP_DS_ITEM_TAX::TAX_PERCENTValidate(O_Column*, int row, T_Logic&) {
    ITEMS_GRID->Set_astext("SAVE_FLAG", row, Item_Tax_Marked);
}

int TP_DS_ITEM_TAX::Save_Row(int row) {
    if (ITEMS_GRID->Get_astext("SAVE_FLAG", row) != Item_Tax_Marked) return 0;
    // The cells go over as a trimmed id, two numbers and a flag: taxes "5" and "2.5" with IGNORE
    // "0" are passed as 5, 2.5 and false.
    const int result =
        Save_Item_Tax(session_id(), Trim_Text(ITEMS_GRID->Get_astext("ITEM_ID_COL", row)),
                      Str_To_Num(ITEMS_GRID->Get_astext("TAX_1_PERCENT", row)),
                      Str_To_Num(ITEMS_GRID->Get_astext("TAX_2_PERCENT", row)),
                      Trim_Text(ITEMS_GRID->Get_astext("IGNORE", row)) == "1");
    // Only a good save clears the mark: a failed one stays for the process to save, and so does
    // a good one that the process's rollback undoes.
    if (result == 0) {
        // Comes before the mark is cleared, while the cell still holds "1", the value a rollback
        // has to bring back.
        Give_Back_Row_On_Rollback(*ITEMS_GRID, row, {"SAVE_FLAG"});
        ITEMS_GRID->Set_astext("SAVE_FLAG", row, "0");
    }
    return result;
}

void TP_DS_ITEM_TAX::DoIt(plat::Component*) {
    // Grid rows count from 1. The loop stops at the first failure: with rows 1 to 4 marked and row
    // 3 failing, rows 1 and 2 were saved, row 4 isn't tried, and row 3's result becomes the
    // session's error.
    for (int row = 1; row <= ITEMS_GRID->Row_Count(); ++row) {
        if (const int result = Save_Row(row); result != 0) {
            Set_Session_Error_No(session_id(), result);
            return;
        }
    }
}

}  // namespace qzv
