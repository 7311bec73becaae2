// The shipment lists of the desktop controls.
#include "shipments/desktop/shipment_fillers.h"

#include <string>

#include "core/data_table.h"
#include "shipments/shipment_caches.h"
#include "shipments/shipment_codes.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/db_combo_box.h"
#include "ui/controls/list_boxes.h"
#include "ui/grids/column_kinds.h"

namespace qzv {

void Fill_Shipment_Status_Combo(O_PreComboBox& combo) {
    combo.clear_Lists();
    for (const T_Shipment_Code_Text& status : Shipment_Status_List())
        combo.Add_Item(status.Code, status.Code, status.AText, status.LText);
    combo.Refresh_Lists();
}

void Fill_Shipment_Status_Column(O_Combo_Column& column) {
    column.set_Items_Count(0);
    for (const T_Shipment_Code_Text& status : Shipment_Status_List())
        column.Add_raw_Item(status.Code, status.Code, status.AText, status.LText);
    column.Refresh_Lists();
}

void Fill_Shipment_Status_List(O_PreListBox& list) {
    list.Clear_list();
    for (const T_Shipment_Code_Text& status : Shipment_Status_List())
        list.Add_raw_Item(status.AText, status.LText, status.Code, status.Code);
    list.Refresh_Lists();
}

void Fill_Combo_From_Shipment_Cache(O_DB_ComboBox& combo) {
    const O_Data_Table* cache = Get_Shipment_Lookup_Cache(combo.Dict_ID());
    if (cache == nullptr) return;
    combo.set_fill_manual(Logic_True);
    combo.Load_Combo_Data_from_table(*cache);
}

}  // namespace qzv
