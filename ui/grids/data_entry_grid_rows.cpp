// Row operations of the data-entry grid: appending, inserting and deleting rows (a stored row's
// cells and information kept for the database grid to delete), clearing cells of a row, and the
// rules that say whether a row or its key is empty.
#include "core/basic_sessions.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

int O_Custom_Grid::Add_Empty_Row() {
    if (F_Max_Entry_Lines > 1 && F_Max_Entry_Lines == Row_Count()) return Row_Count();
    if (FCols.count() > 0) {
        auto info = std::make_unique<O_Row_Info>();
        info->FRow_Key = Get_User_Unique_Name(session_id());
        FRows_Info.add(info.release());
    }
    for (O_Column* col : FCols) col->Add_Empty_Cell();
    const int row = Row_Count();
    Paint_Row(row);
    T_Logic ok = Logic_True;
    if (after_add_Row) after_add_Row(row, this, ok);
    return row;
}

int O_Custom_Grid::force_Insert_Empty_Row(int row) {
    if (Valid_row_Location(row) == Logic_True) {
        // The row's information first, so that counter renumbering marks the right rows.
        FRows_Info.insert(row - 1, new O_Row_Info());
        for (O_Column* col : FCols) col->Insert_Empty_Cell(row);
    } else {
        row = Add_Empty_Row();
    }
    FPaint_Data_Flag = Logic_True;
    Paint_Pending();
    return row;
}

void O_Custom_Grid::Delete_Row_Info(int row, T_Logic Rec_Exist) {
    O_Row_Info* info = Get_Row_Info(row);
    if (info == nullptr) return;
    FRows_Info.Delete(row - 1);
    Row_States_Moved();
    if (Rec_Exist == Logic_True) {
        info->FDeleted = Logic_True;
        FDeleted_Rows_Info.add(info);
    } else {
        delete info;
    }
}

void O_Custom_Grid::Delete_Row(int row) {
    T_Logic ok = Logic_True;
    if (On_Delete_Row) On_Delete_Row(row, this, ok);
    if (ok == Logic_False) return;
    Force_Delete_Row(row);
    After_Row_Delete();
}

void O_Custom_Grid::Force_Delete_Row(int row) {
    if (Valid_row_Location(row) == Logic_False) return;
    const O_Row_Info* info = Get_Row_Info(row);
    const T_Logic exist = info ? info->Exist() : Logic_False;
    for (O_Column* col : FCols) col->Delete_Cell(row, exist);
    Delete_Row_Info(row, exist);
    // A counter column marked its renumbered rows while the deleted row's information still
    // stood among them: the last row is the one it could not reach.
    if (O_Column* first = Col_At(0);
        first != nullptr && first->Counter() == Logic_True && row <= Row_Count())
        Set_Row_Changed(Row_Count(), Logic_True);
    const O_Row_Info* above = Get_Row_Info(row - 1);
    if ((row == 1 && Row_Count() == 0) || (above != nullptr && above->FActive == Logic_False))
        Add_Empty_Row();
    if (row <= FLast_Visible_Row + 1) FPaint_Data_Flag = Logic_True;
    if (Is_Active_Control() == Logic_True && row == Current_Row()) {
        if (O_Column* col = Col_At(FCurrent_Col)) col->PreValidate_Cell(row);
        Go_To_Location(FCurrent_Col, Current_Row());
    }
    Paint_Pending();
}

void O_Custom_Grid::Clear_Row_From_Col(int col, int row) {
    for (int i = std::max(col, 0); i < FCols.count(); ++i) Col_At(i)->Init_Cell(row);
}

void O_Custom_Grid::Clear_Row(int row) { Clear_Row_From_Col(0, row); }

T_Logic O_Custom_Grid::Can_Append_Row() {
    T_Logic ok = FAppend;
    if (ok == Logic_True && On_Append_Row) On_Append_Row(Row_Count(), this, ok);
    return ok;
}

int O_Custom_Grid::non_empty_row_count() {
    const int count = Row_Count();
    return count > 0 && Empty_Row(count) == Logic_True ? count - 1 : count;
}

T_Logic O_Custom_Grid::Empty_Row(int row) {
    if (Valid_row_Location(row) == Logic_False) return Logic_True;
    if (empty_row_event) {
        T_Logic ok = Logic_True;
        empty_row_event(row, this, ok);
        return ok;
    }
    if (Key_Cols().count() > 0) return Empty_Key_Row(row);
    for (int i = 0; i < std::min(FCols.count(), 5); ++i) {
        O_Column* col = Col_At(i);
        if (col->Counter() == Logic_False && col->Empty_Cell(row) == Logic_False)
            return Logic_False;
    }
    return Logic_True;
}

T_Logic O_Custom_Grid::Empty_Key_Row(int row) {
    if (F_Row_Key_Col_Id.empty()) return Logic_False;
    for (O_Column* col : Key_Cols())
        if (col->Empty_Cell(row) == Logic_True) return Logic_True;
    return Logic_False;
}

void O_Custom_Grid::Sort_Data_By_Column(O_Column* col, T_Sort_Order order) {
    (void)col;
    (void)order;
}

}  // namespace qzv
