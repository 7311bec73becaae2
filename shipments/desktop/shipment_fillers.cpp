// The shipment lists of the desktop controls.
#include "shipments/desktop/shipment_fillers.h"

#include <map>
#include <string>

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/sql_runners.h"
#include "directsales/desktop/money_set_forms.h"
#include "shipments/shipment_caches.h"
#include "shipments/shipment_codes.h"
#include "shipments/shipment_weights.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/db_combo_box.h"
#include "ui/controls/list_boxes.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/data_entry_grid.h"
#include "ui/grids/db_grid.h"

namespace qzv {

// Fills desktop controls and grid columns with shipment data. The three status fillers walk the
// same Shipment_Status_List, so a status added there reaches the combo box, the grid column and
// the list box alike. The grid fillers read from the database and match rows by a trimmed code,
// writing into the cells without adding or removing rows. Read_Distr_Name serves single look-ups,
// and Fill_Grid_Distr_Names calls it with a small cache of its own. No state is kept between
// calls.
void Fill_Shipment_Status_Combo(O_PreComboBox& combo) {
    combo.clear_Lists();
    for (const T_Shipment_Code_Text& status : Shipment_Status_List())
        combo.Add_Item(status.Code, status.Code, status.AText, status.LText);
    combo.Refresh_Lists();
}

void Fill_Shipment_Status_Column(O_Combo_Column& column) {
    // Setting the count to 0 drops the old items, so a second call does not list the statuses
    // twice.
    column.set_Items_Count(0);
    for (const T_Shipment_Code_Text& status : Shipment_Status_List())
        column.Add_raw_Item(status.Code, status.Code, status.AText, status.LText);
    column.Refresh_Lists();
}

void Fill_Shipment_Status_List(O_PreListBox& list) {
    list.Clear_list();
    // The list box takes the two texts before the codes, the reverse of the combo box and the
    // column; swapped arguments would still compile.
    for (const T_Shipment_Code_Text& status : Shipment_Status_List())
        list.Add_raw_Item(status.AText, status.LText, status.Code, status.Code);
    list.Refresh_Lists();
}

void Fill_Combo_From_Shipment_Cache(O_DB_ComboBox& combo) {
    const O_Data_Table* cache = Get_Shipment_Lookup_Cache(combo.Dict_ID());
    // A dictionary without a cache leaves the combo as it was, with its usual way of filling.
    if (cache == nullptr) return;
    combo.set_fill_manual(Logic_True);
    combo.Load_Combo_Data_from_table(*cache);
}

// The net weight column comes before the weight column, and both have the same type, so a caller
// that swaps them gets no compile error.
int Fill_Grid_Doc_Weights(std::string_view session_id, std::string_view shipment,
                          std::string_view flag_type, O_Column& net_weight, O_Column& weight,
                          O_Column& id_column) {
    O_Data_Table documents;
    if (const int result = Get_Shipment_Doc_Weights(session_id, shipment, flag_type, documents);
        result != 0)
        return result;
    const O_Custom_Grid* grid = id_column.Parent_Grid();
    // A column that is not in a grid has no rows to fill, which counts as success.
    if (grid == nullptr) return 0;
    for (int row = 1; row <= grid->Row_Count(); ++row) {
        const std::string id = Trim_Text(id_column.Get_AsText(row));
        if (id.empty()) continue;
        // The first matching document ends the search. A document listed on two grid rows gives
        // its weights to both, since each row searches from the start.
        for (int doc = 0; doc < documents.Rows_Count(); ++doc) {
            if (Trim_Text(documents.Get_Cell_AsText("DOC_ID", doc)) != id) continue;
            weight.Set_AsNum(row, documents.Get_Cell_AsNum("TOTAL_WEIGHT", doc));
            net_weight.Set_AsNum(row, documents.Get_Cell_AsNum("TOTAL_NET_WEIGHT", doc));
            break;
        }
    }
    return 0;
}

bool Read_Distr_Name(std::string_view session_id, T_Language language, std::string_view distr,
                     std::string& name) {
    // Cleared before the first return, so no earlier caller's name survives a failed look-up.
    name.clear();
    if (Trim_View(distr).empty()) return false;
    O_Flds keys, row;
    keys.Add_Text_Fld("DISTR_ID", Trim_Text(distr));
    if (Get_Sql_Rec(session_id,
                    {"Select ANAME, LNAME From &DS_DISTR_TBL Where DISTR_ID = :DISTR_ID"}, &keys,
                    row) != 0)
        return false;
    name = Trim_Text(row.AsText(language == ARABIC ? "ANAME" : "LNAME"));
    return true;
}

void Fill_Grid_Distr_Names(std::string_view session_id, T_Language language, O_Grid& grid,
                           const char* id_column, const char* name_column) {
    // Holds the names found during this call: for rows with D1, D2, D1 the database is read twice,
    // not three times.
    std::map<std::string, std::string, std::less<>> names;
    for (int row = 1; row <= grid.Row_Count(); ++row) {
        const std::string distr = Cash_Grid_Code(grid, id_column, row);
        auto found = names.find(distr);
        if (found == names.end()) {
            std::string name;
            // The result can be ignored because the name is empty on failure. The empty name is
            // cached too, so an unknown code on many rows is looked up once.
            Read_Distr_Name(session_id, language, distr, name);
            found = names.emplace(distr, std::move(name)).first;
        }
        grid.Set_astext(name_column, row, found->second);
    }
}

}  // namespace qzv
