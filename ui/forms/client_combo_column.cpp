// The client combo column that stands in a grid for a column of a combo dictionary.
#include "ui/forms/client_combo_column.h"

#include <string>
#include <string_view>

#include "core/text_basics.h"
#include "dictionary/dictionary_entries.h"
#include "ui/forms/combo_loading.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

namespace {

// The ';'-separated row-key ids with the id replaced by another; empty when the id is none of
// them.
std::string Replaced_Key_Id(std::string_view ids, std::string_view id, std::string_view by) {
    std::string result;
    bool found = false;
    while (!ids.empty()) {
        const std::size_t semi = ids.find(';');
        std::string part(ids.substr(0, semi));
        if (Trim_Upper_Text(part) == Trim_Upper_Text(id)) {
            part = by;
            found = true;
        }
        if (!result.empty()) result += ';';
        result += part;
        ids = semi == std::string_view::npos ? std::string_view() : ids.substr(semi + 1);
    }
    return found ? result : std::string();
}

// "None" (the format's empty code) first, then the codes of the column's master table under
// its filter, detailed only for a code of several levels.
void Load_Client_Column_Items(O_Combo_Column& combo, O_Column& col) {
    const O_Dict* dict = col.Dictionary();
    Load_Combo_Column_From_Table(combo, col.Master_Table_Info(), col.Master_FldName(),
                                 dict != nullptr ? dict->F_Name_AFld_Name : std::string(),
                                 dict != nullptr ? dict->F_Name_LFld_Name : std::string(),
                                 Client_Items_Filter(col, combo.max_levels()));
    const std::string empty_code = combo.Format().Adjust_Format_Text("");
    combo.Insert_Item(0, empty_code, empty_code, "بدون", "None");
}

}  // namespace

O_Column* Make_Client_Combo_Column(O_Column* col) {
    O_Custom_Grid* grid = col != nullptr ? col->Parent_Grid() : nullptr;
    if (grid == nullptr || col->Ctrl_Org_Mode() == CONTROL_IS_ALWAYS_HIDDEN) return nullptr;
    const std::string name = Upper_Text(col->Name() + "_CLIENT");
    if (grid->get_column_by_id(name) != nullptr) return nullptr;

    const int position = grid->Cols().Index_Of(col);
    auto* combo = plat::Make<O_Combo_Column>(col->Owner() != nullptr ? col->Owner() : grid);
    combo->set_Name(name);
    combo->set_Parent(grid);
    combo->set_ID(name);
    const std::string key_ids = Replaced_Key_Id(grid->Row_Key_Col_Id(), col->ID(), name);
    if (!key_ids.empty()) grid->set_Row_Key_Col_Id(key_ids);
    // The column is hidden before it hands its modes to its client.
    const T_Control_Mode mode = col->Ctrl_Mode();
    col->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    combo->set_Main_Control(col);
    combo->set_Ctrl_Org_Mode(mode);
    combo->set_Language(col->Language());
    combo->SetBounds(col->Left(), col->Top(), col->Width(), col->Height());
    combo->set_Col_Width(col->Col_Width());
    combo->set_Caption_Width(col->Caption_Width());
    combo->set_Dict_ID(col->Dict_ID());
    combo->Load_From_Dict();
    combo->set_Line_No(col->Line_No());
    combo->set_Order(col->Order());
    grid->Cols().Remove_Col(combo);
    grid->Cols().ReInsert(position, combo);
    // The hidden column validates what the combo chose.
    combo->On_Valid = [](O_Column* client, int row, T_Logic& ok) {
        if (O_Form* form = Get_Control_O_Form(client->Parent_Grid()))
            form->Validate_Main_Column(client, row, ok);
    };
    combo->On_PreValid = [](O_Column* client, int row, T_Logic& ok) {
        if (O_Form* form = Get_Control_O_Form(client->Parent_Grid()))
            form->PreValidate_Main_Column(client, row, ok);
    };
    Load_Client_Column_Items(*combo, *col);
    combo->Init_Mode();
    return combo;
}

}  // namespace qzv
