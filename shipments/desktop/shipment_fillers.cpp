// The shipment lists of the desktop controls.
#include "shipments/desktop/shipment_fillers.h"

#include <string>

#include "core/data_table.h"
#include "core/text_basics.h"
#include "shipments/shipment_caches.h"
#include "shipments/shipment_codes.h"
#include "shipments/shipment_weights.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/db_combo_box.h"
#include "ui/controls/list_boxes.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/data_entry_grid.h"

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

int Fill_Grid_Doc_Weights(std::string_view session_id, std::string_view shipment,
                          std::string_view flag_type, O_Column& net_weight, O_Column& weight,
                          O_Column& id_column) {
    O_Data_Table documents;
    if (const int result = Get_Shipment_Doc_Weights(session_id, shipment, flag_type, documents);
        result != 0)
        return result;
    const O_Custom_Grid* grid = id_column.Parent_Grid();
    if (grid == nullptr) return 0;
    for (int row = 1; row <= grid->Row_Count(); ++row) {
        const std::string id = Trim_Text(id_column.Get_AsText(row));
        if (id.empty()) continue;
        for (int doc = 0; doc < documents.Rows_Count(); ++doc) {
            if (Trim_Text(documents.Get_Cell_AsText("DOC_ID", doc)) != id) continue;
            weight.Set_AsNum(row, documents.Get_Cell_AsNum("TOTAL_WEIGHT", doc));
            net_weight.Set_AsNum(row, documents.Get_Cell_AsNum("TOTAL_NET_WEIGHT", doc));
            break;
        }
    }
    return 0;
}

}  // namespace qzv
