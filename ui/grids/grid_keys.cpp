// The data-entry grid's keys: the table that turns a key into a key action, the operator's move
// (validation of the cell left, cells that cannot be entered passed over, leaving the grid at
// its top or bottom), page moves, tool-bar click handlers and the scroll-bar steps.
#include <algorithm>
#include <array>

#include "data/message_boxes.h"
#include "platform/gui/form.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

namespace {

// The action of a key for each of the four shift states that count.
struct Grid_Key {
    plat::Key_Code key;
    T_Key_Action none, shift, alt, ctrl;
};

constexpr std::array<Grid_Key, 12> grid_keys{{
    {plat::vk::tab, kaNEXT, kaPREV, kaOtherKey, kaOtherKey},
    {plat::vk::enter, kaNEXT, kaPREV, kaExitPrev, kaExitNEXT},
    {plat::vk::space, kaMarkRow, kaOtherKey, kaOtherKey, kaOtherKey},
    {plat::vk::prior, kaPGUP, kaOtherKey, kaOtherKey, kaTOP},
    {plat::vk::next, kaPGDN, kaOtherKey, kaOtherKey, kaBottom},
    {plat::vk::end, kaOtherKey, kaOtherKey, kaOtherKey, kaEND},
    {plat::vk::home, kaOtherKey, kaOtherKey, kaOtherKey, kaHOME},
    {plat::vk::up, kaUP, kaOtherKey, kaOtherKey, kaUP},
    {plat::vk::down, kaDOWN, kaOtherKey, kaOtherKey, kaDOWN},
    {plat::vk::del, kaOtherKey, kaOtherKey, kaOtherKey, kaDeleteRow},
    {'Y', kaOtherKey, kaOtherKey, kaOtherKey, kaDeleteRow},
    {'N', kaOtherKey, kaOtherKey, kaOtherKey, kaInsertRow},
}};

// Actions that leave the grid at its bottom from an empty row.
bool Moves_On(T_Key_Action action) {
    return action == kaDOWN || action == kaNEXT || action == kaPGDN || action == kaEND ||
           action == kaBottom;
}

// Actions carried out without validating the cell left.
bool Skips_Validation(T_Key_Action action) {
    return action == kaDeleteRow || action == kaMarkRow || action == kaFireSearch ||
           action == kaFireForm;
}

}  // namespace

T_Key_Action O_Custom_Grid::Key_To_Action(plat::Key_Code key, plat::Shift_State shift) {
    const Grid_Key* found = nullptr;
    for (const Grid_Key& k : grid_keys)
        if (k.key == key) found = &k;
    if (found == nullptr) return kaOtherKey;
    T_Key_Action action = kaOtherKey;
    switch (shift & plat::shift::keys) {
        case 0:
            action = found->none;
            break;
        case plat::shift::shift:
            action = found->shift;
            break;
        case plat::shift::alt:
            action = found->alt;
            break;
        case plat::shift::ctrl:
            action = found->ctrl;
            break;
        default:
            return kaOtherKey;
    }
    // Space marks rows only in the paged search grid.
    if (action == kaMarkRow && F_Control_Type != IS_SEARCH_GRID) return kaOtherKey;
    // Up and Down without a shift key move in a combo column's dropped-down list.
    if ((shift & plat::shift::keys) == 0 && (key == plat::vk::up || key == plat::vk::down)) {
        const O_Column* col = Col_At(FCurrent_Col);
        const bool combo =
            col != nullptr && (col->Ctrl_Type() == IS_COMBO_COLUMN || col->Ctrl_Type() == IS_COMBO);
        if (combo && col->Edit_List_Dropped()) return key == plat::vk::up ? kaComboUp : kaComboDown;
    }
    return action;
}

bool O_Custom_Grid::Undo_By_Escape() {
    if (FIn_Grid != Logic_True || Is_Search_Or_Query_Grid()) return false;
    O_Column* col = Col_At(FCurrent_Col);
    const int row = Current_Row();
    if (col == nullptr || !col->Valid_Row(row)) return false;
    if (col->Undo_Cell(row)) return true;
    // A second Escape: the whole row as it was read.
    const O_Row_Info* info = Get_Row_Info(row);
    if (info == nullptr || info->Exist() != Logic_True) return false;
    bool undone = false;
    for (O_Column* each : FCols) undone = each->Undo_Cell_To_Stored(row) || undone;
    if (undone) {
        Set_Row_Changed(row, Logic_False);
        Paint_Row(row);
    }
    return undone;
}

int O_Custom_Grid::Handle_The_Key(plat::Key_Code& key, plat::Shift_State shift) {
    if (key == plat::vk::escape && (shift & plat::shift::keys) == 0 && Undo_By_Escape()) {
        key = 0;
        return 1;
    }
    const T_Key_Action action = Key_To_Action(key, shift);
    if (action == kaOtherKey) return 0;
    key = 0;
    struct Moving {
        bool& flag;
        explicit Moving(bool& f) : flag(f) { flag = true; }
        ~Moving() { flag = false; }
    } moving(FMoveing_Flag);
    Move(action);
    return 1;
}

void O_Custom_Grid::Move(T_Key_Action action) {
    Go_In();
    const int col = FCurrent_Col;
    const int row = Current_Row();
    Perform_Key_Action(action, Bool_To_Logic(Skips_Validation(action)));
    if (FIn_Grid == Logic_False) {
        Leave_To_Neighbour();
    } else if (col != FCurrent_Col || row != Current_Row()) {
        After_Cell_Move();
        Set_Vertical_Scroll_Pos();
    }
    Paint_Pending();
}

bool O_Custom_Grid::Exit_Confirmed() {
    return F_Confirm_Exit != Logic_True || Ask_Error_Msg(Language(), -1003) == Logic_True;
}

bool O_Custom_Grid::Run_Move(T_Key_Action action) {
    switch (action) {
        case kaUP:
            Move_Up();
            break;
        case kaDOWN:
            Move_Down();
            break;
        case kaNEXT:
            Move_Next();
            break;
        case kaPREV:
            Move_Prev();
            break;
        case kaPGUP:
            Move_PgUp();
            break;
        case kaPGDN:
            Move_PgDn();
            break;
        case kaHOME:
            Move_Home();
            break;
        case kaEND:
            Move_End();
            break;
        case kaTOP:
            Move_Top();
            break;
        case kaBottom:
            Move_Bottom();
            break;
        default:
            return false;
    }
    return true;
}

T_Logic O_Custom_Grid::Perform_Key_Action(T_Key_Action action, T_Logic skip_validation) {
    if (action == kaNon) return Logic_False;
    if (skip_validation != Logic_True && Valid_Current_Cell() == Logic_False) return Logic_False;
    const int start_col = FCurrent_Col;
    const int start_row = Current_Row();
    int inserted_row = 0;
    // Moving on from an empty row, or from an empty key in a key column, leaves the grid.
    const bool leaving_down =
        action == kaExitNEXT ||
        (Moves_On(action) &&
         (Empty_Row(start_row) == Logic_True ||
          (Key_Cols().count() > 0 && Col_In_Key_Row(Current_Col_Id()) == Logic_True &&
           Empty_Key_Row(start_row) == Logic_True)));
    const bool leaving_up =
        action == kaExitPrev ||
        (action == kaPREV && start_row == First_Stop_Row() && start_col == First_Tab_Col());
    if (leaving_down && F_Edit_empty_row != Logic_True) {
        if (Exit_Confirmed()) {
            FHit_Bottom = Logic_True;
            Go_Out();
        } else {
            action = kaNon;
        }
    } else if (leaving_up) {
        if (Exit_Confirmed()) {
            FHit_Top = Logic_True;
            Go_Out();
        } else {
            action = kaNon;
        }
    } else {
        if (FStable == Logic_True) {
            FOld_Col = FCurrent_Col;
            FOld_Row = Current_Row();
        }
        FStable = Logic_False;
        if (!Run_Move(action)) {
            switch (action) {
                case kaDeleteRow:
                    Delete_Current_Row_By_Key();
                    break;
                case kaInsertRow: {
                    const int rows = Row_Count();
                    Insert_Current_Row_By_Key();
                    if (Row_Count() > rows) inserted_row = Current_Row();
                    break;
                }
                case kaMarkRow:
                    Mark_Row(Current_Row());
                    break;
                case kaFireSearch:
                    Fire_Click_Button();
                    break;
                case kaFireForm:
                    Fire_Form();
                    break;
                default:
                    break;
            }
        }
    }
    if (FIn_Grid == Logic_False) return Logic_False;
    O_Column* col = Col_At(FCurrent_Col);
    const bool refused =
        col != nullptr && (PreValid_Cell(col->ID(), Current_Row()) == Logic_False ||
                           col->Ctrl_Mode() == CONTROL_IS_DISPLAYED_NON_STOP);
    if (refused) {
        T_Key_Action repeat = action;
        switch (action) {
            case kaDOWN:
                // Down onto a new, empty row: the cursor takes the row's first cell that can be
                // entered (its key), rather than moving on along the row and out of the grid.
                if (Current_Row() != FOld_Row && Empty_Row(Current_Row()) == Logic_True &&
                    Enter_First_Open_Cell()) {
                    FStable = Logic_True;
                    return Logic_True;
                }
                if (Current_Row() == Row_Count() || Current_Row() == FOld_Row) repeat = kaNEXT;
                break;
            case kaPGUP:
            case kaPGDN:
            case kaHOME:
            case kaEND:
            case kaTOP:
            case kaBottom:
                // A page or edge move stops: the cursor goes back to where it started.
                repeat = kaNon;
                break;
            case kaDeleteRow:
                repeat = Current_Row() == 1 && Current_Row() == FOld_Row ? kaPREV : kaNEXT;
                break;
            case kaInsertRow:
                if (inserted_row > 0) Delete_Row(inserted_row);
                repeat = kaNon;
                break;
            default:
                break;
        }
        // A move that did not move the cursor would only be repeated for ever.
        if (repeat == action && FCurrent_Col == start_col && Current_Row() == start_row)
            repeat = kaNon;
        Perform_Key_Action(repeat, Logic_True);
        if (FStable == Logic_False) {
            Change_Current_Col(FOld_Col);
            Change_Current_Row(FOld_Row);
        }
    }
    FStable = Logic_True;
    return Logic_True;
}

bool O_Custom_Grid::Enter_First_Open_Cell() {
    const int row = Current_Row();
    for (int i = 0; i < FCols.count(); ++i) {
        const O_Column* col = Col_At(i);
        if (col->Ctrl_Mode() == CONTROL_IS_DISPLAYED_NON_STOP) continue;
        if (Cell_Can_Stopped(i, row) == Logic_True) {
            Change_Current_Col(i);
            if (i >= Fixed_Count() && i < FFirst_Visible_Col) set_First_Visible_Col(i);
            return true;
        }
    }
    return false;
}

// ---- Page moves and tool-bar click handlers ------------------------------------------------

void O_Custom_Grid::PageUp() { Move(kaPGUP); }
void O_Custom_Grid::PageDown() { Move(kaPGDN); }
void O_Custom_Grid::Do_PageUp(plat::Component*) { PageUp(); }
void O_Custom_Grid::Do_PageDown(plat::Component*) { PageDown(); }
void O_Custom_Grid::Do_Scroll_Up(plat::Component*) { Scroll_Up(); }
void O_Custom_Grid::Do_Scroll_Down(plat::Component*) { Scroll_Down(); }
void O_Custom_Grid::Do_Scroll_Next(plat::Component*) { Scroll_Next(); }
void O_Custom_Grid::Do_Scroll_Prev(plat::Component*) { Scroll_Prev(); }

// ---- Scroll bars -----------------------------------------------------------------------------

void O_Custom_Grid::Scroll_Step(plat::Scroll_Kind bar, plat::Scroll_Code code, int position) {
    if (!Holds_Active_Control() && CanFocus()) SetFocus();
    if (!Holds_Active_Control()) return;
    T_Key_Action action = kaNon;
    const bool right_to_left = Right_To_Left_Grid();
    // A search grid has no cursor moves sideways: its bar scrolls the columns.
    const bool search_grid = Is_Search_Or_Query_Grid();
    using Code = plat::Scroll_Code;
    if (bar == plat::Scroll_Kind::vertical) {
        if (code == Code::line_up) action = kaUP;
        if (code == Code::line_down) action = kaDOWN;
        if (code == Code::page_up) action = kaPGUP;
        if (code == Code::page_down) action = kaPGDN;
        // The thumb let go: the cursor goes to the row it stands for, as a click takes it.
        if (code == Code::thumb_position) {
            const int row = std::clamp(position - Scroll_Min(bar) + 1, 1, std::max(Row_Count(), 1));
            if (Row_Can_Stopped(row) == Logic_True) Go_To_Location(FCurrent_Col, row);
            Paint_Pending();
            Adjust_ScrollIng();
        }
    } else if (code == Code::thumb_position || (code == Code::thumb_track && search_grid)) {
        // An entry grid's cursor waits for the thumb to be let go: leaving a cell validates it.
        // The position reads back as Set_Horizontal_Scroll_Pos wrote it.
        const int col = right_to_left ? Scroll_Max(bar) - position : position - Scroll_Min(bar);
        Scroll_To_Column(Usable_Column(col, col >= FCurrent_Col ? 1 : -1));
    } else if (search_grid && code != Code::thumb_track && code != Code::end_scroll) {
        // A step goes one column along.
        const bool back = code == Code::line_up || code == Code::page_up || code == Code::top;
        const int step = back != right_to_left ? -1 : 1;
        Scroll_To_Column(Usable_Column(FCurrent_Col + step, step));
    } else if (code == Code::line_up || code == Code::page_up || code == Code::top) {
        action = right_to_left ? kaNEXT : kaPREV;
    } else if (code == Code::line_down || code == Code::page_down || code == Code::bottom) {
        action = right_to_left ? kaPREV : kaNEXT;
    }
    if (action != kaNon) Move(action);
    O_Control::Scroll_Step(bar, code, position);
}

int O_Custom_Grid::Usable_Column(int col, int step) {
    const int count = FCols.count();
    if (count == 0) return -1;
    const int target = std::clamp(col, 0, count - 1);
    const bool search_grid = Is_Search_Or_Query_Grid();
    const auto usable = [&](int i) {
        const O_Column* column = Col_At(i);
        if (column->Is_Hidden() == Logic_True) return false;
        return search_grid || column->Is_Cell_Tab_Stop(Current_Row()) == Logic_True;
    };
    for (int i = target; i >= 0 && i < count; i += step)
        if (usable(i)) return i;
    for (int i = target - step; i >= 0 && i < count; i -= step)
        if (usable(i)) return i;
    return -1;
}

void O_Custom_Grid::Scroll_To_Column(int col) {
    if (col >= 0 && col != FCurrent_Col) {
        if (!Is_Search_Or_Query_Grid()) {
            Go_To_Location(col, Current_Row());
        } else {
            O_Custom_Grid::Go_To_Location(col, Current_Row());
            if (col >= Fixed_Count()) {
                if (col < FFirst_Visible_Col)
                    set_First_Visible_Col(col);
                else if (col > FLast_Visible_Col)
                    set_Last_Visible_Col(col);
            }
        }
        Paint_Pending();
    }
    // The thumb stands for the column the cursor is in, also when it could not move.
    Set_Horizontal_Scroll_Pos();
}

void O_Custom_Grid::Set_Vertical_Scroll_Pos() {
    const int min = Scroll_Min(plat::Scroll_Kind::vertical);
    if (min > 0) set_Scroll_Pos(plat::Scroll_Kind::vertical, Current_Row() + min - 1);
}

void O_Custom_Grid::Set_Horizontal_Scroll_Pos() {
    const int min = Scroll_Min(plat::Scroll_Kind::horizontal);
    if (min < 1) return;
    const bool right_to_left = Right_To_Left_Grid();
    set_Scroll_Pos(plat::Scroll_Kind::horizontal,
                   right_to_left ? Scroll_Max(plat::Scroll_Kind::horizontal) - FCurrent_Col
                                 : FCurrent_Col + min);
}

void O_Custom_Grid::Adjust_ScrollIng() {
    Set_Vertical_Scroll_Pos();
    Set_Horizontal_Scroll_Pos();
}

}  // namespace qzv
