// The compensated items print form.
#include "invoices/desktop/compensate_inv_items_form.h"

#include <tuple>

#include "core/field_records.h"
#include "directsales/desktop/item_grid_rows.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Builds a sheet of item lines that a caller fills: Design places the heading edits and the grid,
// set_Ctrl_Text puts in the heading values by control id, and Add_Item_Row appends the lines.
// Design must run before a row is added or cleared, since both go through f_grid, which is null
// until then. Rows stay in the grid between fills, so a caller that reuses the form calls
// Clear_Items first.
constexpr T_Item_Grid_Column Compensate_Print_Columns[] = {
    {"ITEM_ID", IS_EDIT, "ITEM_ID", "رقم الصنف", "Item Id", CONTROL_IS_DISPLAYED_NON_STOP},
    {"ITEM_NAME", IS_TEXT_COLUMN, "", "اسم الصنف", "Item Name", CONTROL_IS_DISPLAYED_NON_STOP},
    {"QTY", IS_NUM_EDIT, "QTY", "الكمية", "Qty", CONTROL_IS_DISPLAYED_NON_STOP},
};

}  // namespace

TDS_Compensate_inv_items::TDS_Compensate_inv_items(plat::Component* owner) : O_PForm(owner) {}

void TDS_Compensate_inv_items::Design() {
    Set_Dialog_Frame(this, "DS_COMPENSATE_INV_ITEMS", 620, 420, "تعويض  أصناف فاتورة",
                     "Compensate Inv tems ");
    O_PFrmProp* prop = Place_Process_Properties(this, "DS_COMPENSATE_INV_ITEMS");
    prop->OnStartForm = [this](plat::Component*) {
        Hide_Button("SYS_BTN_PROCESS");
        Hide_Button("SYS_BTN_CLEAR_FORM");
    };
    int top = 40;
    for (const auto& [id, a_caption, l_caption] :
         {std::tuple{"DS_SHIPMENT", "رقم البوليصة", "Shipment"},
          std::tuple{"INV_ID", "رقم المستند", "Doc No"},
          std::tuple{"DISTR_ID", "رقم الموزع", "Distr id."},
          std::tuple{"DISTR_NAME_DISPLAY", "اسم الموزع", "Distr. Name"}}) {
        Place_Dialog_Edit(this, id, top, a_caption, l_caption, CONTROL_IS_DISPLAYED_NON_STOP);
        top += 26;
    }
    // The four edits take tops 40, 66, 92 and 118 and leave top at 144, so the grid starts at 152
    // and ends at 412 in a dialog 420 high. One more edit would push it over the bottom edge.
    f_grid = Place_Control<O_Grid>(this, "ITEMS_GRID", 16, top + 8, 590, 260);
    f_grid->set_ID("ITEMS_GRID");
    f_grid->set_grid_not_save();
    f_grid->Add_column("COUNTER", IS_COUNTER_COLUMN)->set_Saved(false);
    Add_Item_Grid_Columns(*f_grid, Compensate_Print_Columns);
    f_grid->get_column_by_id("QTY")->set_Summed(Logic_True);
    f_grid->set_Footer_Draw(Logic_True);
    f_grid->Force_Mode(CONTROL_IS_ALWAYS_DISPLAYED);
}

O_Control* TDS_Compensate_inv_items::Ctrl(std::string_view id) const {
    return dynamic_cast<O_Control*>(Find_Component(std::string(id)));
}

// An id without a matching control is passed over silently, so a misspelled id just leaves its
// field as it was.
void TDS_Compensate_inv_items::set_Ctrl_Text(std::string_view id, std::string_view text) {
    if (O_Control* control = Ctrl(id)) control->set_AsText(text);
}

void TDS_Compensate_inv_items::Add_Item_Row(std::string_view item_id, long double qty) {
    const int row = f_grid->Get_New_Row();
    O_Column& item = *f_grid->get_column_by_id("ITEM_ID");
    // The id goes in before Read_Grid_Row_Item, which works on this row's item cell. The quantity
    // is written afterwards whatever the read left in ok.
    item.Set_AsText(row, item_id);
    O_Flds read;
    T_Logic ok = Logic_True;
    Read_Grid_Row_Item(*f_grid, item, row, "", read, ok);
    f_grid->Set_asnum("QTY", row, qty);
    // The footer sums this column, so the total is worked out again after each row: quantities 3
    // and then 5 leave 8.
    f_grid->get_column_by_id("QTY")->Calc_Total();
}

void TDS_Compensate_inv_items::Clear_Items() {
    // Deleted from the bottom up, since removing a row moves the ones below it: three rows go as
    // 3, 2, 1, while counting upwards would skip some.
    for (int row = f_grid->Row_Count(); row >= 1; --row) f_grid->Force_Delete_Row(row);
}

}  // namespace qzv
