// The money-set definition form and the count dialog.
#include "directsales/desktop/money_set_forms.h"

#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/kernel/money_sets.h"
#include "ui/controls/buttons.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Serves two forms that share one grid layout: TB_DS_MONEY_SETS edits the list of money sets, and
// TP_DS_MONEY_SETS takes a count for each set and totals the amounts. The first reads the sets
// into the grid at start, lets rows be moved, and hands the whole list to Replace_Money_Sets when
// processed; a set's code there is its row position. The second is filled by fill_money_sets once
// Design has made the grid, and stores nothing: its DoIt only confirms and closes, leaving the
// results in the grid for Total_Amount and Money_Set_Row.
constexpr T_Cash_Grid_Column Money_Set_Def_Columns[] = {
    {"DS_MONEY_SET", IS_COUNTER_COLUMN, "DS_MONEY_SET", "الكود", "Code",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"SET_NAME", IS_TEXT_EDIT, "ANAME", "الوصف", "Descr.", CONTROL_IS_EDITED},
    {"SET_AMOUNT", IS_NUM_EDIT, "SET_AMOUNT", "قيمة الفئة", "Set Amount", CONTROL_IS_EDITED, 3},
    // Kept so that rewriting the list keeps each set's held mark.
    {"HELD", IS_EDIT_COLUMN, "HELD", "", "", CONTROL_IS_ALWAYS_HIDDEN},
};

// Only SET_COUNT takes typing. TOTAL_AMOUNT has no field, as it is worked out from the count, and
// it is the one summed column.
constexpr T_Cash_Grid_Column Money_Set_Count_Columns[] = {
    {"SET_NAME", IS_TEXT_EDIT, "ANAME", "الوصف", "Descr.", CONTROL_IS_DISPLAYED_NON_STOP},
    {"COUNTER", IS_COUNTER_COLUMN, "COUNTER", "م", "No", CONTROL_IS_DISPLAYED_NON_STOP},
    {"SET_AMOUNT", IS_NUM_EDIT, "SET_AMOUNT", "قيمة الفئة", "Set Amount",
     CONTROL_IS_DISPLAYED_NON_STOP, 3},
    {"DS_MONEY_SET", IS_TEXT_EDIT, "DS_MONEY_SET", "الفئة", "Money Set",
     CONTROL_IS_DISPLAYED_NON_STOP},
    {"SET_COUNT", IS_NUM_EDIT, "SET_COUNT", "عدد الفئة", "Set Count", CONTROL_IS_EDITED, 3},
    {"TOTAL_AMOUNT", IS_NUM_EDIT, "", "القيمة", "Amount", CONTROL_IS_DISPLAYED_NON_STOP, 3, true},
};

// The grid is kept from saving because the definition form writes through Replace_Money_Sets and
// the count dialog writes nothing.
O_Grid* place_money_set_grid(O_PForm* form, std::span<const T_Cash_Grid_Column> columns) {
    auto* grid = Place_Control<O_Grid>(form, "MONEY_SETS_GRID", 10, 10, 560, 380);
    grid->set_ID("MONEY_SETS_GRID");
    grid->set_grid_not_save();
    Add_Cash_Grid_Columns(*grid, columns);
    return grid;
}

}  // namespace

void Add_Cash_Grid_Columns(O_Grid& grid, std::span<const T_Cash_Grid_Column> columns) {
    for (const T_Cash_Grid_Column& spec : columns) {
        O_Column* col = grid.Add_column(spec.Id, spec.Kind);
        col->set_Saved(spec.Saved);
        if (*spec.Field != '\0') col->set_Fld_Name(spec.Field);
        // ANAME stands for a name in two languages: LNAME becomes the Latin field and the single
        // value is turned off, so one cell holds both texts, reached by Set_AText and Set_LText.
        if (std::string_view(spec.Field) == "ANAME") {
            col->set_Fld_Name_Latin("LNAME");
            col->set_Single_Value(Logic_False);
        }
        if (*spec.Dict_Id != '\0') col->set_Dict_ID(spec.Dict_Id);
        col->Caption().Assign(spec.ACaption, spec.LCaption);
        // Put at once: a shown column takes no typing from the start.
        col->Put_Org_Mode(spec.Mode);
        // A hidden column is also forced into its mode, and it is left out of the caption width
        // fit below since it has no caption to show.
        if (spec.Mode == CONTROL_IS_ALWAYS_HIDDEN) col->Force_Mode(spec.Mode);
        // Decimals count for number columns only; a value given for another kind is ignored.
        if (spec.Kind == IS_NUM_EDIT) {
            col->set_Data_Type(IS_NUMBER);
            col->set_Decimals(spec.Decimals);
        }
        if (spec.Summed) col->set_Summed(Logic_True);
        if (spec.Mode != CONTROL_IS_ALWAYS_HIDDEN) grid.Fit_Col_Caption_Width(col);
    }
}

long double Cash_Grid_Num(O_Grid& grid, const char* column, int row) {
    return Str_To_Num(Trim_Text(grid.Get_astext(column, row)));
}

// The grid is asked first, so a cell it counts as empty gives an empty string whatever text
// Get_astext would return.
std::string Cash_Grid_Code(O_Grid& grid, const char* column, int row) {
    if (grid.Empty_Cell(column, row) == Logic_True) return std::string();
    return Trim_Text(grid.Get_astext(column, row));
}

// ---- The definition form

TB_DS_MONEY_SETS::TB_DS_MONEY_SETS(plat::Component* owner) : O_PForm(owner) {}

void TB_DS_MONEY_SETS::Design() {
    Set_Dialog_Frame(this, "B_DS_MONEY_SETS", 690, 400, "فئات العملة", "Money Sets");
    O_PFrmProp* prop = Place_Process_Properties(this, "B_DS_MONEY_SETS");
    prop->OnStartForm = [this](plat::Component* sender) { FormStart(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { DoIt(sender); };
    // The operator is told how the save went.
    prop->After_Commit = [this](plat::Component*) { Show_Message_No_Box(Language(), -2002); };
    prop->After_Rollback = [this](plat::Component*) { Show_Message_No_Box(Language(), -2003); };
    MONEY_SETS_GRID = place_money_set_grid(this, Money_Set_Def_Columns);
    Up_Btn = Place_Dialog_Button(this, "Up_Btn", 580, 10, "لأعلى", "Up");
    Up_Btn->set_OnClick([this](plat::Component* sender) { Up_BtnClick(sender); });
    Down_Btn = Place_Dialog_Button(this, "Down_Btn", 580, 45, "لأسفل", "Down");
    Down_Btn->set_OnClick([this](plat::Component* sender) { Down_BtnClick(sender); });
    Place_Below_Process_Bar(*this);
}

void TB_DS_MONEY_SETS::FormStart(plat::Component*) {
    // DoIt hands over just the rows the grid holds, so processing a cleared grid would replace the
    // sets with an empty list.
    PForm_ToolBar()->Hide_Button("SYS_BTN_CLEAR_FORM");
    std::vector<T_Money_Set> sets;
    Read_Money_Sets(session_id(), false, sets);
    for (const T_Money_Set& set : sets) {
        // A blank last row is used before a new one is added: if the grid starts with one blank
        // row, the first set goes into row 1 and the second into a new row 2.
        int row = MONEY_SETS_GRID->Row_Count();
        if (row == 0 || MONEY_SETS_GRID->Empty_Row(row) != Logic_True)
            row = MONEY_SETS_GRID->Add_Empty_Row();
        O_Column* name = MONEY_SETS_GRID->get_column_by_id("SET_NAME");
        name->Set_AText(row, set.AName);
        name->Set_LText(row, set.LName);
        MONEY_SETS_GRID->Set_astext("SET_AMOUNT", row, Num_To_Str(set.Set_Amount));
        MONEY_SETS_GRID->Set_astext("HELD", row, set.Held ? "1" : "0");
    }
    // Equal rows swap nothing, so this call only numbers the codes.
    Exchange_Rows(0, 0);
}

// The code follows the position, not the set, so rows are numbered again from 1 after a swap:
// moving the third set up leaves the codes reading 1, 2, 3, with that set now carrying 2.
void TB_DS_MONEY_SETS::Exchange_Rows(int row, int other) {
    if (row != other) MONEY_SETS_GRID->Swap_Rows_Location(row, other);
    for (int r = 1; r <= MONEY_SETS_GRID->non_empty_row_count(); ++r)
        MONEY_SETS_GRID->Set_astext("DS_MONEY_SET", r, std::to_string(r));
}

void TB_DS_MONEY_SETS::Up_BtnClick(plat::Component*) {
    const int row = MONEY_SETS_GRID->Current_Row();
    // Row 1 has nothing above it, and a row past the filled ones isn't moved. The current row
    // follows the set, so repeated clicks keep moving the same one.
    if (row > 1 && row <= MONEY_SETS_GRID->non_empty_row_count()) {
        Exchange_Rows(row, row - 1);
        MONEY_SETS_GRID->set_Current_Row(row - 1);
    }
}

void TB_DS_MONEY_SETS::Down_BtnClick(plat::Component*) {
    const int row = MONEY_SETS_GRID->Current_Row();
    // The last filled row can't go down: with 4 sets, rows 1 to 3 pass this test and row 4
    // doesn't, which keeps a set from trading places with a blank row.
    if (row >= 1 && row < MONEY_SETS_GRID->non_empty_row_count()) {
        Exchange_Rows(row, row + 1);
        MONEY_SETS_GRID->set_Current_Row(row + 1);
    }
}

void TB_DS_MONEY_SETS::DoIt(plat::Component*) {
    std::vector<T_Money_Set> sets;
    O_Column* name = MONEY_SETS_GRID->get_column_by_id("SET_NAME");
    // Runs to Row_Count() and skips blank rows, so a set standing below a blank row is still
    // taken.
    for (int row = 1; row <= MONEY_SETS_GRID->Row_Count(); ++row) {
        if (MONEY_SETS_GRID->Empty_Row(row) == Logic_True) continue;
        // The code is left empty; the sets are handed over in grid order.
        sets.push_back({"", Trim_Text(name->Get_AText(row)), Trim_Text(name->Get_LText(row)),
                        Cash_Grid_Num(*MONEY_SETS_GRID, "SET_AMOUNT", row),
                        Trim_Text(MONEY_SETS_GRID->Get_astext("HELD", row)) == "1"});
    }
    // The list is replaced in one call. A failure goes into the session, and the hooks set in
    // Design report the outcome.
    if (const int result = Replace_Money_Sets(session_id(), sets); result != 0)
        Set_Session_Error_No(session_id(), result);
}

// ---- The count dialog

TP_DS_MONEY_SETS::TP_DS_MONEY_SETS(plat::Component* owner) : O_PForm(owner) {}

void TP_DS_MONEY_SETS::Design() {
    Set_Dialog_Frame(this, "P_DS_MONEY_SETS", 580, 400, "فئات العملة", "Money Sets");
    O_PFrmProp* prop = Place_Process_Properties(this, "P_DS_MONEY_SETS");
    prop->OnDoIt = [this](plat::Component* sender) { DoIt(sender); };
    MONEY_SETS_GRID = place_money_set_grid(this, Money_Set_Count_Columns);
    // The operator can't append rows: they are the sets that fill_money_sets puts in.
    MONEY_SETS_GRID->set_Append(Logic_False);
    MONEY_SETS_GRID->get_column_by_id("SET_COUNT")->On_Valid =
        [this](O_Column* column, int row, T_Logic& ok) { SET_COUNTValidate(column, row, ok); };
    Place_Below_Process_Bar(*this);
}

// Unlike FormStart, this shows the stored code, because Money_Set_Row finds rows by it. It adds to
// the rows already there, so a second call would list the sets twice.
void TP_DS_MONEY_SETS::fill_money_sets() {
    std::vector<T_Money_Set> sets;
    Read_Money_Sets(session_id(), true, sets);
    O_Column* name = MONEY_SETS_GRID->get_column_by_id("SET_NAME");
    for (const T_Money_Set& set : sets) {
        int row = MONEY_SETS_GRID->Row_Count();
        if (row == 0 || MONEY_SETS_GRID->Empty_Row(row) != Logic_True)
            row = MONEY_SETS_GRID->Add_Empty_Row();
        name->Set_AText(row, set.AName);
        name->Set_LText(row, set.LName);
        MONEY_SETS_GRID->Set_astext("DS_MONEY_SET", row, set.Code);
        MONEY_SETS_GRID->Set_astext("SET_AMOUNT", row, Num_To_Str(set.Set_Amount));
    }
}

// Rows start at 1, which leaves 0 to mean not found. The cell is trimmed but the given code isn't,
// so it must come without surrounding spaces.
int TP_DS_MONEY_SETS::Money_Set_Row(std::string_view code) {
    for (int row = 1; row <= MONEY_SETS_GRID->Row_Count(); ++row)
        if (Trim_Text(MONEY_SETS_GRID->Get_astext("DS_MONEY_SET", row)) == code) return row;
    return 0;
}

// Adds up the amounts SET_COUNTValidate has written instead of multiplying again: 3 of a 50 set
// and 2 of a 20 set give cells of 150 and 40 and a total of 190.
long double TP_DS_MONEY_SETS::Total_Amount() {
    long double total = 0;
    for (int row = 1; row <= MONEY_SETS_GRID->Row_Count(); ++row)
        total += Cash_Grid_Num(*MONEY_SETS_GRID, "TOTAL_AMOUNT", row);
    return total;
}

// No count is refused here, as ok is left alone. The amount is set from code, so Calc_Total is
// called to bring the column's sum up to date.
void TP_DS_MONEY_SETS::SET_COUNTValidate(O_Column*, int row, T_Logic&) {
    MONEY_SETS_GRID->Set_astext("TOTAL_AMOUNT", row,
                                Num_To_Str(Cash_Grid_Num(*MONEY_SETS_GRID, "SET_COUNT", row) *
                                           Cash_Grid_Num(*MONEY_SETS_GRID, "SET_AMOUNT", row)));
    MONEY_SETS_GRID->get_column_by_id("TOTAL_AMOUNT")->Calc_Total();
}

void TP_DS_MONEY_SETS::DoIt(plat::Component*) {
    // Set before Close(), so that whatever runs while the dialog closes can already tell a
    // confirmed count from a cancelled one.
    F_Confirmed = true;
    Close();
}

}  // namespace qzv
