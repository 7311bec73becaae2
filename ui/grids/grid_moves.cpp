// The data-entry grid's cursor: changing the current row (scrolled into view, its values taken
// as the old values, the related form controls shown) and the current column with their
// events, going to a location, the editable rows around a row, and where the cursor may stop.
#include "ui/controls/root_form.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

namespace {

// Every column's value of the row in the language becomes its old value: a cell counts as
// changed only for edits made since the cursor came into its row.
void Take_Values_As_Old(O_Columns& cols, T_Language language, int row) {
    for (O_Column* col : cols)
        col->Get_Old_Value_Cell_Value(language, row)
            .Assign_Value(&col->Get_Cell_Value(language, row));
}

}  // namespace

void O_Custom_Grid::Change_Current_Row(int row) {
    if (Valid_row_Location(row) == Logic_False) return;
    while (row <= Row_Count() && Get_Row_Info(row)->FActive != Logic_True) ++row;
    if (row > Row_Count()) return;
    if (row == Current_Row()) {
        Take_Values_As_Old(FCols, Language(), row);
        return;
    }
    const int old_row = FCurrent_Row;
    if (On_Change_Row) On_Change_Row(old_row, row, this);
    FCurrent_Row = row;
    if (row < FFirst_Visible_Row) {
        set_First_Visible_Row(row);
    } else if (Visible_Order(row) > FHeight_In_Rows) {
        // The row becomes the last one shown.
        int first = row;
        for (int shown = 1; first > 1 && shown < FHeight_In_Rows;)
            if (Row_Mode_Is_Hidden(--first) == Logic_False) ++shown;
        set_First_Visible_Row(first);
    }
    if (Row_Mode_Is_Hidden(row) == Logic_False) {
        for (O_Column* col : FCols) col->Copy_Value_From_Cell2Control(row);
        Take_Values_As_Old(FCols, Language(), row);
    }
    Paint_Row(old_row);
    Paint_Row(row);
    Display_Related_Form_Controls(row);
    Set_Vertical_Scroll_Pos();
    if (on_select_row_event) {
        const O_Column* first = Col_At(0);
        on_select_row_event(this, first ? first->Name() : std::string(), row);
    }
}

void O_Custom_Grid::Change_Current_Col(int col) {
    if (col < 0 || col >= FCols.count() || col == FCurrent_Col) return;
    if (On_Change_Col) {
        const O_Column* old_col = Col_At(FCurrent_Col);
        On_Change_Col(old_col ? old_col->ID() : std::string(), Col_At(col)->ID(), this);
    }
    FCurrent_Col = col;
    Paint_Row(Current_Row());
    const bool shown =
        col < Fixed_Count() || (col >= FFirst_Visible_Col && col <= FLast_Visible_Col);
    if (!shown) FPaint_Grid_Flag = Logic_True;
    Set_Horizontal_Scroll_Pos();
}

T_Logic O_Custom_Grid::Go_To_Location(int col, int row) {
    if (col == -1 || Valid_row_Location(row) == Logic_False) return Logic_True;
    // The column first, as the database grid does: a click or Current_Col_Id reaches it here.
    Change_Current_Col(col);
    const int old_row = Current_Row();
    if (row == old_row && Get_Row_Info(row)->FActive == Logic_True) return Logic_True;
    Change_Current_Row(row);
    Paint_Row(old_row);
    Paint_Row(Current_Row());
    return Logic_True;
}

T_Logic O_Custom_Grid::Go_To(std::string_view col_id, int row) {
    return Go_To_Location(FCols.Get_Index(col_id), row);
}

void O_Custom_Grid::set_Current_Row(int row) { Go_To_Location(FCurrent_Col, row); }

void O_Custom_Grid::set_Current_Col_Id(std::string_view id) { Go_To(id, Current_Row()); }

int O_Custom_Grid::Editable_Row(int row, int step) {
    const int by = step == 0 ? 1 : step;
    for (int r = row + step; Valid_row_Location(r) == Logic_True; r += by)
        if (Get_Row_Info(r)->FActive == Logic_True && Row_Mode_Is_Hidden(r) == Logic_False)
            return r;
    return -1;
}

T_Logic O_Custom_Grid::Go_To_next_Location(int col, int row) {
    (void)col;
    const int next = Editable_Row(row, 1);
    if (next < 0) return Logic_False;
    Go_To_Location(FCurrent_Col, next);
    return Logic_True;
}

T_Logic O_Custom_Grid::Go_To_prev_Location(int col, int row) {
    (void)col;
    const int previous = Editable_Row(row, -1);
    if (previous < 0) return Logic_False;
    Go_To_Location(FCurrent_Col, previous);
    return Logic_True;
}

// ---- Stopping places -------------------------------------------------------------------------

T_Logic O_Custom_Grid::Row_Can_Stopped(int row) {
    const O_Row_Info* info = Get_Row_Info(row);
    if (info == nullptr || info->FActive != Logic_True || Row_Mode_Is_Hidden(row) == Logic_True)
        return Logic_False;
    const O_Column* current = Col_At(FCurrent_Col);
    return current ? current->Is_Cell_Tab_Stop(row) : Logic_True;
}

T_Logic O_Custom_Grid::Col_Cell_Can_Stopped(O_Column* col, int row) {
    if (Row_Can_Stopped(row) == Logic_False) return Logic_False;
    if (col == nullptr || col == Col_At(FCurrent_Col)) return Logic_True;
    return col->Is_Cell_Tab_Stop(row);
}

T_Logic O_Custom_Grid::Cell_Can_Stopped(int col, int row) {
    O_Column* column = Col_At(col);
    if (column == nullptr || Col_Cell_Can_Stopped(column, row) == Logic_False) return Logic_False;
    return column->Cell_Can_Be_Focused(row);
}

// ---- Related form controls -------------------------------------------------------------------

void O_Custom_Grid::Display_Related_Form_Controls(int row) {
    for (O_Column* col : FCols) Display_Related_Form_Control(col, row);
}

void O_Custom_Grid::Display_Related_Form_Control(O_Column* col, int row) {
    O_CustomControl* target = col->Related_Ctrl();
    if (target == nullptr && !col->Related_Control_Id().empty())
        if (U_Abs_form* form = Get_Parent_Abs_Form(this))
            target = form->Get_Control(col->Related_Control_Id());
    if (target == nullptr) return;
    if (!Holds_Active_Control())
        target->Init_Data();
    else if (auto* control = dynamic_cast<O_MedControl*>(target))
        control->assign_value2ctrl(Language(), col->Get_Cell_Value(Language(), row));
}

}  // namespace qzv
