// The invoice form's opening of the item quantity dialog from its line grid's popup menu.
#include "invoices/desktop/abs_inv_form.h"
#include "invoices/desktop/inv_item_qty_dialog.h"
#include "shell/desktop/popup_menus.h"
#include "ui/forms/dialog_controls.h"
#include "ui/grids/db_grid.h"

namespace qzv {

// Does nothing when the grid or its popup menu is not there yet; the menu entry leads to
// Update_Items_Grid_Item_Data.
void TD_E_ABS_INV::Add_Item_Qty_Popup() {
    if (f_grid == nullptr || f_grid->Grid_Popup_Menu() == nullptr) return;
    f_grid->Grid_Popup_Menu()->Add_Menu(
        "_GRID_UPDATE_INV_ITEM", "تعديل كميات الصنف", "Update Item Qty",
        [this](plat::Component*) { Update_Items_Grid_Item_Data(); });
}

// Refuses to open during internal processing or when the current row lies outside 1 to Row_Count,
// as in an empty grid.
void TD_E_ABS_INV::Update_Items_Grid_Item_Data() {
    if (F_Internal_Process == Logic_True || f_grid == nullptr) return;
    const int row = f_grid->Current_Row();
    if (row < 1 || row > f_grid->Row_Count()) return;
    plat::Owned<TUPDATE_INV_ITEM> dialog = Make_Session_Dialog<TUPDATE_INV_ITEM>(session_id());
    // The dialog is given this form's own grid, so it must have it before Start_With_Row picks the
    // line.
    dialog->Voucher_Grid = f_grid;
    dialog->Flag_Type = Inv_Type();
    dialog->set_Language(Language());
    dialog->Start_With_Row(row);
    dialog->ShowModal();
}

}  // namespace qzv
