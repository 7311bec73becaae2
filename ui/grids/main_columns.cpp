// The main (client) columns of a grid: a column of a combo dictionary is shown through a client
// combo column, which takes its field names and its cells' texts; number columns prepare their
// calculation expressions for the holding form.
#include <vector>

#include "dictionary/dictionary_entries.h"
#include "ui/forms/client_combo_column.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

void O_Custom_Grid::Create_Main_Columns() {
    // The list grows while the clients are made: walk a copy.
    const std::vector<O_Column*> cols(FCols.begin(), FCols.end());
    for (O_Column* col : cols) {
        const O_Dict* dict = col->Dictionary();
        if (dict == nullptr || dict->FCtrl_Type != IS_COMBO || col->Main_Control() != nullptr)
            continue;
        Make_Client_Combo_Column(col);
    }
}

void O_Custom_Grid::Adjust_Main_Columns() {
    for (O_Column* col : FCols) {
        if (dynamic_cast<O_Num_Column*>(col) != nullptr) Set_Col_Parse_Exp(col);
        if (O_CustomControl* main = col->Main_Control()) {
            col->set_Fld_Name_Arab(main->Fld_Name_Arab());
            col->set_Fld_Name_Latin(main->Fld_Name_Latin());
        }
    }
}

void O_Custom_Grid::Set_Col_Parse_Exp(O_Column* col) {
    auto* number = dynamic_cast<O_Num_Column*>(col);
    if (number == nullptr) return;
    if (O_Form* form = Get_Control_O_Form(this))
        form->Set_Ctrl_Parse_Exp(number);
    else
        number->Set_Parse_Exp();
}

void O_Custom_Grid::Copy_Main_Columns_Data() {
    for (O_Column* col : FCols) {
        auto* main = dynamic_cast<O_Column*>(col->Main_Control());
        if (main == nullptr) continue;
        for (int row = 1; row <= col->Cells_Count(); ++row)
            col->Set_AsText(row, main->Get_Cell_Value(col->Language(), row).AsText());
    }
}

}  // namespace qzv
