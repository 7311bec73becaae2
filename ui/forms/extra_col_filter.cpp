// The column filter dialog of the query search form.
#include "ui/forms/extra_col_filter.h"

#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "ui/grids/query_search_grid.h"

namespace qzv {

// Lets the user build search conditions either from the dictionary's extra data or from the grid's
// columns. Start loads the objects and falls back to the columns when there are none. Choosing the
// column option fills the item list and selects its first entry, which sets the field names that
// Add_Column_Condition later writes into the SQL. F_Must_And_Or links successive conditions: while
// it is set, no further one is accepted.
void TQ_Extra_Col_Filter::Start() {
    TQ_Extra_Query_Data::Start();
    Load_Obj_Data();
    if (Has_Objects()) return;
    set_Option(1);
    F_Option_Visible = false;
}

void TQ_Extra_Col_Filter::set_Option(int option) {
    F_Option = option;
    // The old items and selection go first, since both belong to the previous option; Fill_Columns
    // only appends.
    F_Column_Items.clear();
    F_Selected_Item = -1;
    F_Selected_Col = nullptr;
    if (F_Option == 1)
        Fill_Columns();
    else
        Load_Obj_Data();
}

void TQ_Extra_Col_Filter::Fill_Columns() {
    if (F_Grid == nullptr || F_Grid->Query() == nullptr) return;
    for (O_Column* col : F_Grid->Cols()) {
        if (col->Start_Mode() == CONTROL_IS_HIDDEN) continue;
        F_Column_Items.push_back({col->Header_Caption().AText(), col->Header_Caption().LText(),
                                  col->Fld_Name_Arab(), col->Fld_Name_Latin()});
    }
    if (!F_Column_Items.empty()) Select_Column(F_Column_Items.front().AValue);
}

void TQ_Extra_Col_Filter::Select_Column(std::string_view value) {
    if (F_Grid == nullptr) return;
    for (O_Column* col : F_Grid->Cols()) {
        if (col->Fld_Name_Arab() != value && col->Fld_Name_Latin() != value) continue;
        F_Selected_Col = col;
        F_Selected_Item = -1;
        // The column may be absent from the items, as a hidden one is; the index then stays -1
        // while the column is still selected.
        for (std::size_t i = 0; i < F_Column_Items.size(); ++i)
            if (F_Column_Items[i].AValue == col->Fld_Name_Arab()) F_Selected_Item = int(i);
        // A column with a master field is filtered on that field; its own field name serves only
        // where the master name is empty, decided separately for Arabic and Latin.
        F_Value_AFld = col->Master_FldName_Arab();
        if (Is_Empty_Text(F_Value_AFld)) F_Value_AFld = col->Fld_Name_Arab();
        F_Value_LFld = col->Master_FldName_Latin();
        if (Is_Empty_Text(F_Value_LFld)) F_Value_LFld = col->Fld_Name_Latin();
        return;
    }
}

T_Logic TQ_Extra_Col_Filter::Add_Column_Condition(std::string_view op_atext,
                                                  std::string_view op_value,
                                                  std::string_view value) {
    if (F_Must_And_Or == Logic_True || F_Selected_Col == nullptr) return Logic_False;
    std::string item_a, item_l;
    // With no item index the column caption stays empty in the shown texts; the SQL does not
    // depend on it.
    if (F_Selected_Item >= 0) {
        item_a = F_Column_Items[F_Selected_Item].AText;
        item_l = F_Column_Items[F_Selected_Item].LText;
    }
    const std::string shown(value);
    const std::string a_text = "(  " + item_a + "  " + std::string(op_atext) + "  " + shown + " ) ";
    const std::string l_text = "(  " + item_l + "  " + std::string(op_value) + "  " + shown + " ) ";
    // The typed value is a literal of the SQL, never part of its text.
    const std::string compare = Compare_Sql(op_value, shown);
    // A column with table letter B and value field X is compared as B.X; without a letter it
    // becomes A.X.
    const std::string prefix = Is_Empty_Text(F_Selected_Col->Table_Letter())
                                   ? std::string("A.")
                                   : Trim_Text(F_Selected_Col->Table_Letter()) + ".";
    if (Add_Condition_Entry(a_text, l_text, "( " + prefix + F_Value_AFld + compare + ")  ",
                            "( " + prefix + F_Value_LFld + compare + ")  ") != Logic_True)
        return Logic_False;
    // Set only after the entry was accepted, so a refused condition does not leave the list
    // waiting for AND or OR.
    F_Must_And_Or = Logic_True;
    return Logic_True;
}

}  // namespace qzv
