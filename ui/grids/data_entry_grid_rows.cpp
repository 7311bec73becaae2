// Row operations of the data-entry grid: appending, inserting and deleting rows (a stored row's
// cells and information kept for the database grid to delete), clearing cells of a row, the
// rules that say whether a row or its key is empty, and the operator's row keys and commands
// with their confirmations.
#include <algorithm>
#include <exception>
#include <unordered_set>

#include "core/basic_sessions.h"
#include "data/message_boxes.h"
#include "shell/desktop/popup_menus.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

int O_Custom_Grid::Append_Empty_Row(bool for_read) {
    if (F_Max_Entry_Lines > 1 && F_Max_Entry_Lines == Row_Count()) return Row_Count();
    if (FCols.count() > 0) {
        O_Row_Info* info = FRows_Info.Add_New();
        if (!for_read) info->FRow_Key = Get_User_Unique_Name(session_id());
    }
    for (O_Column* col : FCols) col->Add_Empty_Cell();
    const int row = Row_Count();
    Widen_Shown_Rows(row);
    Paint_Row(row);
    if (!for_read) Set_Scroll_Bars();
    T_Logic ok = Logic_True;
    if (after_add_Row) after_add_Row(row, this, ok);
    return row;
}

int O_Custom_Grid::force_Insert_Empty_Row(int row) {
    if (Valid_row_Location(row) == Logic_True) {
        // The row's information first, so that counter renumbering marks the right rows.
        FRows_Info.Insert_New(row - 1);
        for (O_Column* col : FCols) col->Insert_Empty_Cell(row);
        Widen_Shown_Rows(Row_Count());
    } else {
        row = Add_Empty_Row();
    }
    Set_Scroll_Bars();
    FPaint_Data_Flag = Logic_True;
    Paint_Pending();
    return row;
}

void O_Custom_Grid::Widen_Shown_Rows(int last_row) {
    // A window of shown rows that reached the old last row takes the new one while it has room.
    if (FLast_Visible_Row == last_row - 1 && last_row >= FFirst_Visible_Row &&
        Visible_Order(last_row) <= FHeight_In_Rows)
        FLast_Visible_Row = last_row;
}

void O_Custom_Grid::Delete_Row_Info(int row, T_Logic Rec_Exist) {
    if (Get_Row_Info(row) == nullptr) return;
    Forget_Followed_Row(Get_Row_Info(row), nullptr);
    std::unique_ptr<O_Row_Info> info = FRows_Info.Take(row - 1);
    Row_States_Moved();
    // A row the database holds is remembered for the delete of the save; any other goes.
    if (Rec_Exist == Logic_True) {
        info->FDeleted = Logic_True;
        FDeleted_Rows_Info.add(info.release());
    }
}

void O_Custom_Grid::Delete_Row(int row) {
    T_Logic ok = Logic_True;
    // The handler may remove rows above this one, or this one.
    const O_Row_Follower follower(this, row);
    if (On_Delete_Row) On_Delete_Row(row, this, ok);
    if (ok == Logic_False) return;
    if (const int now = follower.Row(); now > 0) Force_Delete_Row(now);
    After_Row_Delete();
}

// ---- Following a row
// ------------------------------------------------------------------------------

O_Row_Follower::O_Row_Follower(O_Custom_Grid* grid, int row)
    : f_grid(grid), f_info(grid ? grid->Get_Row_Info(row) : nullptr), f_row(row) {
    if (f_grid != nullptr) f_grid->f_followers.push_back(this);
}

O_Row_Follower::~O_Row_Follower() {
    if (f_grid == nullptr) return;
    auto& followers = f_grid->f_followers;
    followers.erase(std::remove(followers.begin(), followers.end(), this), followers.end());
}

O_Custom_Grid::Cell_Validation::Cell_Validation(O_Custom_Grid* grid)
    : f_grid(grid), f_unwinding(std::uncaught_exceptions()) {
    if (f_grid != nullptr) ++f_grid->f_cell_validations;
}

O_Custom_Grid::Cell_Validation::~Cell_Validation() noexcept(false) {
    if (f_grid == nullptr || --f_grid->f_cell_validations > 0 || !f_grid->After_Cell_Validations)
        return;
    // A validation left by an exception tells nothing: the handler must not throw again.
    if (std::uncaught_exceptions() > f_unwinding) return;
    // A copy runs: the handler may replace the grid's own.
    const std::function<void()> after = f_grid->After_Cell_Validations;
    after();
}

int O_Row_Follower::Row() const {
    if (f_removed) return 0;
    // A row without information cannot be followed: it keeps its number.
    if (f_grid == nullptr || f_info == nullptr) return f_row;
    if (f_grid->Get_Row_Info(f_row) == f_info) return f_row;
    for (int row = 1; row <= f_grid->Row_Info_Count(); ++row)
        if (f_grid->Get_Row_Info(row) == f_info) return row;
    return 0;
}

void O_Custom_Grid::Forget_Followed_Row(const O_Row_Info* info, const O_Row_Info* replacement) {
    if (info == nullptr) return;
    for (O_Row_Follower* follower : f_followers) {
        if (follower->f_info != info) continue;
        follower->f_info = replacement;
        follower->f_removed = replacement == nullptr;
    }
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
    // The rows from the deleted one moved up: the cell editor shows the row now under the
    // cursor, also while it holds the focus itself.
    if (row <= Current_Row())
        if (O_Column* col = Col_At(FCurrent_Col)) col->Show_Edit_Control();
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
    // The key columns are found again only after the ids or the columns change.
    for (O_Column* col : Key_Cols()) {
        // A combo column ends up with IS_COMBO; both types are combo columns.
        if (col->Ctrl_Type() != IS_COMBO_COLUMN && col->Ctrl_Type() != IS_COMBO) {
            if (col->Empty_Cell(row) == Logic_True) return Logic_True;
            continue;
        }
        // A combo key holds a code: a text without one, or not among its values, is no key.
        const std::string text = col->Get_AsText(row);
        const bool has_code = std::any_of(text.begin(), text.end(), [](char c) {
            return (c >= '1' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        });
        if (!has_code || !col->Text_Is_Value(text, Language())) return Logic_True;
    }
    return Logic_False;
}

// ---- Rows the operator adds and deletes -----------------------------------------------------

int O_Custom_Grid::Get_New_Row() {
    const int last = Row_Count();
    if (last > 0 && Empty_Row(last) == Logic_True) return last;
    const int row = Add_Empty_Row();
    // A full grid adds no row: its filled last row is not handed out to be written over, and
    // writes to row 0 change nothing.
    return row > last ? row : 0;
}

int O_Custom_Grid::Insert_Empty_Row(int row) {
    if (F_Max_Entry_Lines >= 2 && F_Max_Entry_Lines == Row_Count()) return row;
    if (row > 1 && Empty_Row(row - 1) == Logic_True) return row - 1;
    if (row + 1 < Row_Count() && Empty_Row(row + 1) == Logic_True) return row;
    T_Logic ok = Logic_True;
    if (On_Insert_Row) On_Insert_Row(row, this, ok);
    return ok == Logic_True ? force_Insert_Empty_Row(row) : row;
}

void O_Custom_Grid::Delete_Rows_data() {
    for (int r = Row_Count(); r >= 1; --r) Force_Delete_Row(r);
    if (Is_Active_Control() == Logic_True) Go_To_Row(First_Tab_Col(), Row_Count());
}

void O_Custom_Grid::Remove_Empty_Rows() {
    for (int r = Row_Count(); r >= 1; --r)
        if (Empty_Row(r) == Logic_True) Force_Delete_Row(r);
}

void O_Custom_Grid::Clear_Deleted_Buffer() {
    for (O_Column* col : FCols) col->Clear_Deleted_Buffer();
}

void O_Custom_Grid::assign_Cells_Row_Old_Value(int row) {
    for (O_Column* col : FCols) col->assign_Old_Value_Cell(row);
}

T_Logic O_Custom_Grid::Popup_Item_Allowed(std::string_view name) const {
    const auto* menu = dynamic_cast<const O_PopupMenu*>(PopupMenu());
    const o_popup_menu_item* item = menu ? menu->Get_Menu_By_Name(name) : nullptr;
    return item ? item->is_allowed() : Logic_True;
}

void O_Custom_Grid::Delete_Current_Row_By_Key() {
    // The item that governs row deletion: "DELETE_ROW" in a plain grid's menu, "_GRID_DELETE_ROW"
    // in a database grid's; a user who may not delete is refused before the question.
    if (Popup_Item_Allowed("DELETE_ROW") == Logic_False ||
        Popup_Item_Allowed("_GRID_DELETE_ROW") == Logic_False || Empty_Data() == Logic_True ||
        FAppend != Logic_True)
        return;
    T_Logic ok = Logic_True;
    if (Before_Delete_Row) Before_Delete_Row(Current_Row(), this, ok);
    if (ok == Logic_False) return;
    if (Ask_Confirm_Caption_Msg(Language(), "S_CONFIRM_DEL", "هل أنت متأكد   ?",
                                "Are You Sure ?") != Logic_True)
        return;
    Delete_Row(Current_Row());
    FPaint_Data_Flag = Logic_True;
    Go_To_Row(FCurrent_Col, Current_Row());
    Paint_Pending();
}

void O_Custom_Grid::Insert_Current_Row_By_Key() {
    if (Empty_Data() == Logic_True || Valid_Current_Cell() == Logic_False) return;
    T_Logic ok = Logic_True;
    if (On_Insert_Row) On_Insert_Row(Current_Row(), this, ok);
    if (ok != Logic_True || FAppend != Logic_True) return;
    Insert_Empty_Row(Current_Row());
    FPaint_Data_Flag = Logic_True;
    Go_To_Location(FCurrent_Col, Current_Row());
    Paint_Pending();
}

void O_Custom_Grid::Delete_Current_Row(plat::Component*) {
    Delete_Current_Row_By_Key();
    Paint_Pending();
}

void O_Custom_Grid::Insert_Current_Row(plat::Component*) {
    Insert_Current_Row_By_Key();
    Paint_Pending();
}

void O_Custom_Grid::Clear_grid_data(plat::Component*) {
    if (Empty_Data() == Logic_True || Do_Before_Clear_Data() == Logic_False) return;
    if (Ask_Confirm_Caption_Msg(Language(), "S_CONFIRM_DEL_GRID", "هل تريد مسح بيانات الجدول ؟",
                                "Do you want to remove Grid Data ?") != Logic_True)
        return;
    Delete_grid_data();
    Go_To_Location(FFirst_Visible_Col, FFirst_Visible_Row);
}

void O_Custom_Grid::Do_Clear_Grid(plat::Component* sender) { Clear_grid_data(sender); }
void O_Custom_Grid::Duplicate_Cell(plat::Component*) {}
void O_Custom_Grid::Duplicate_Row(plat::Component*) {}
void O_Custom_Grid::ReDraw(plat::Component*) {}

// ---- Give-back of the row states a save or delete changed -------------------------------------

void O_Custom_Grid::Mark_Saved_Row(O_Row_Info* info, std::string_view key_after,
                                   T_Logic exist_after) {
    f_save_marks.push_back({info, info->FRow_Key, info->Exist(), std::string(key_after)});
    info->set_Exist(exist_after);
    info->FRow_Key = key_after;
}

void O_Custom_Grid::Give_Back_Save() {
    if (f_save_marks.empty()) return;
    std::unordered_set<const Object*> held;
    for (const O_Rows_Info* list : {&FRows_Info, &FDeleted_Rows_Info})
        for (int i = 0; i < list->count(); ++i) held.insert(list->get_obj(i));
    for (auto mark = f_save_marks.rbegin(); mark != f_save_marks.rend(); ++mark) {
        // Only a row state still held by the grid, and still as the save left it.
        if (!held.contains(mark->info) || mark->info->FRow_Key != mark->key_after) continue;
        mark->info->set_Exist(mark->exist_before);
        mark->info->FRow_Key = mark->key_before;
    }
    f_save_marks.clear();
}

void O_Custom_Grid::Forget_Deleted_Row(std::string_view row_key) {
    if (row_key.empty()) return;
    for (int i = FDeleted_Rows_Info.count() - 1; i >= 0; --i) {
        O_Row_Info* info = FDeleted_Rows_Info.Get_Row_Info(i);
        if (info == nullptr || info->FRow_Key != row_key) continue;
        // A mark naming it is dropped with it.
        std::erase_if(f_save_marks,
                      [info](const Saved_Row_Mark& mark) { return mark.info == info; });
        FDeleted_Rows_Info.Delete(i);
        delete info;
        for (O_Column* col : FCols) col->Drop_Deleted_Cell(i);
    }
}

}  // namespace qzv
