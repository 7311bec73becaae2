// The database grid's cursor: it stops only on tab-stop cells of rows that may be stopped on,
// skips hidden rows, wraps from the last cell of a row to the first cell of the next, appends a
// row at the bottom when the grid allows it, and pages over the shown rows. Also the row marks
// and the deleting of rows, which first moves the cursor off a last row.
#include <algorithm>

#include "ui/grids/db_grid.h"

namespace qzv {

// ---- Tab-stop columns and stopping rows ---------------------------------------------------------

int O_Grid::First_Tab_Col() {
    // The tab stop is asked for the cursor's current row, so the answer can differ from row to
    // row; a caller that changes both row and column must change the row first.
    for (int i = 0; i < columncount(); ++i)
        if (Col_At(i)->Is_Cell_Tab_Stop(Current_Row()) == Logic_True) return i;
    return -1;
}

int O_Grid::Last_Tab_Col() {
    for (int i = columncount() - 1; i >= 0; --i)
        if (Col_At(i)->Is_Cell_Tab_Stop(Current_Row()) == Logic_True) return i;
    return -1;
}

// Looks to the right of col, then wraps round and ends with col itself, so a row with a single
// stop gives that stop back. With four columns and stops at 0 and 2, Next_Tab_Col(2) tries 3, then
// 0, and returns 0. A row with no stops gives -1.
int O_Grid::Next_Tab_Col(int col) {
    const int row = Current_Row();
    for (int i = col + 1; i < columncount(); ++i)
        if (Col_At(i)->Is_Cell_Tab_Stop(row) == Logic_True) return i;
    // The second bound keeps the wrapped search inside the columns when col lies past the last
    // one.
    for (int i = 0; i <= col && i < columncount(); ++i)
        if (Col_At(i)->Is_Cell_Tab_Stop(row) == Logic_True) return i;
    return -1;
}

// The mirror of Next_Tab_Col. With four columns and stops at 1 and 3, Prev_Tab_Col(1) tries 0,
// wraps to 3 and returns 3. Capping col at columncount() keeps the first loop from starting beyond
// the last column.
int O_Grid::Prev_Tab_Col(int col) {
    const int row = Current_Row();
    for (int i = std::min(col, columncount()) - 1; i >= 0; --i)
        if (Col_At(i)->Is_Cell_Tab_Stop(row) == Logic_True) return i;
    for (int i = columncount() - 1; i >= col && i >= 0; --i)
        if (Col_At(i)->Is_Cell_Tab_Stop(row) == Logic_True) return i;
    return -1;
}

// Gives 0 for a grid without rows and Row_Count() + 1 when no row may be stopped on. Both lie
// outside the rows, so a caller has to test the answer with Valid_row_Location before it moves
// there.
int O_Grid::First_Stop_Row() {
    if (Row_Count() == 0) return 0;
    for (int r = 1; r <= Row_Count(); ++r)
        if (Row_Can_Stopped(r) == Logic_True) return r;
    return Row_Count() + 1;
}

// Steps over count shown rows below row; hidden ones are passed without being counted. If row 3 is
// hidden, Shown_Row_After(2, 2) counts 4 and 5 and returns 5. When fewer rows are left it returns
// the last shown one it met, or row itself if there was none, so the result can be used without a
// check for failure.
int O_Grid::Shown_Row_After(int row, int count) const {
    int found = row;
    for (int r = row + 1; r <= Row_Count() && count > 0; ++r) {
        if (Row_Mode_Is_Hidden(r) == Logic_True) continue;
        found = r;
        --count;
    }
    return found;
}

// Works upwards by the same rule as Shown_Row_After and gives row back when nothing shown lies
// above it.
int O_Grid::Shown_Row_Before(int row, int count) const {
    int found = row;
    for (int r = row - 1; r >= 1 && count > 0; --r) {
        if (Row_Mode_Is_Hidden(r) == Logic_True) continue;
        found = r;
        --count;
    }
    return found;
}

int O_Grid::Last_Shown_Row() const {
    const int last = Row_Count();
    return last > 1 && Row_Mode_Is_Hidden(last) == Logic_True ? last - 1 : last;
}

// Walks up from row until a page of shown rows is counted, row being the first of them, and
// scrolls there. With a height of 5, row 10 and row 8 hidden, it counts 10, 9, 7, 6 and 5, so row
// 5 becomes the first visible. A grid shorter than the page stops at row 1.
void O_Grid::Show_As_Last_Row(int row) {
    int first = row;
    for (int shown = 1; first > 1 && shown < FHeight_In_Rows;)
        if (Row_Mode_Is_Hidden(--first) == Logic_False) ++shown;
    set_First_Visible_Row(first);
}

// Fixed columns are passed over because they take no part in the sideways scrolling. If every
// other column is hidden the answer is Fixed_Count(), which may equal columncount().
int O_Grid::First_Shown_Col() const {
    for (int i = Fixed_Count(); i < columncount(); ++i)
        if (Col_At(i)->Is_Hidden() == Logic_False) return i;
    return Fixed_Count();
}

// ---- Cell moves ---------------------------------------------------------------------------------

void O_Grid::After_Cell_Move() {
    if (O_Column* col = Col_At(FCurrent_Col)) col->Set_Col_Focused();
}

void O_Grid::After_Row_Delete() {
    if (After_Delete_Row) After_Delete_Row(this);
}

// The answer comes from the base grid in the non-stop mode and is Logic_False in the other modes,
// so it does not tell whether the cursor moved.
T_Logic O_Grid::Go_To_Location(int col, int row) {
    const bool non_stop = Ctrl_Mode() == CONTROL_IS_DISPLAYED_NON_STOP;
    const T_Logic answer = non_stop ? O_Custom_Grid::Go_To_Location(col, row) : Logic_False;
    // Looks for one row that is both active and shown; without it there is nowhere to go, and
    // neither the wrap nor the append below is tried.
    bool any_row = false;
    for (int r = 1; r <= Row_Count() && !any_row; ++r)
        any_row = Get_Row_Info(r)->FActive == Logic_True && Row_Mode_Is_Hidden(r) == Logic_False;
    if (!any_row) return answer;
    // One column past the end means the start of the next row: with five columns, (5, 2) becomes
    // (0, 3).
    if (col >= columncount()) {
        col = 0;
        ++row;
    }
    if (row > Row_Count()) {
        const int rows = Row_Count();
        // An empty last row is not followed by another one, so repeated moves past the end cannot
        // pile up empty rows. An answer from Add_Empty_Row that is not above the old count means
        // no row was added.
        if (Empty_Row(rows) == Logic_True || FAppend != Logic_True) return answer;
        row = Add_Empty_Row();
        if (row <= rows) return answer;
    }
    if (Valid_row_Location(row) == Logic_False || col < 0) return answer;
    // The non-stop mode skips these tests. Elsewhere a cell that cannot be stopped on passes the
    // request to col + 1, and the wrap at the top carries it on to the next row until a cell
    // accepts or the rows run out.
    if (!non_stop) {
        if (Get_Row_Info(row)->FActive != Logic_True) {
            Go_To_next_Location(col, row);
            return answer;
        }
        if (Cell_Can_Stopped(col, row) == Logic_False) {
            Go_To_Location(col + 1, row);
            return answer;
        }
    }
    // The cursor is already on this cell, so just the focus is given again, without validating or
    // moving.
    if (FIn_Grid == Logic_True && col == FCurrent_Col && row == Current_Row()) {
        After_Cell_Move();
    } else if (non_stop) {
        Go_To_Row(col, row);
    } else if (Col_At(col)->Is_Cell_Tab_Stop(row) == Logic_True) {
        // The cell being left is validated first, and the target is asked for its consent only if
        // that passes. A refusal leaves the cursor where it was.
        FIn_Grid = Logic_True;
        if (Valid_Current_Cell() == Logic_True &&
            PreValid_Cell(Col_At(col)->ID(), row) == Logic_True)
            Go_To_Row(col, row);
    }
    // Uses Current_Row() and not row, because a refused move leaves the cursor on its old row.
    Display_Related_Form_Controls(Current_Row());
    return answer;
}

// Makes the move without validating; Go_To_Location has done its checks before calling it.
void O_Grid::Go_To_Row(int col, int row) {
    Change_Current_Col(col);
    Change_Current_Row(row);
    const O_Row_Info* info = Get_Row_Info(row);
    if (info != nullptr && info->FActive != Logic_True && row == Row_Count()) {
        // An inactive last row: the cursor goes to a new row after it.
        if (const int added = Add_Empty_Row(); added > row) {
            // The nested call scrolls, paints and sets the focus for the new row, so this one
            // returns at once. When no row is added, the cursor stays on the inactive row and the
            // code goes on below.
            Go_To_Row(col, added);
            return;
        }
    }
    // Fixed columns need no scrolling. For the others the view moves just far enough to make col
    // its first or last visible column.
    if (col >= Fixed_Count() && col < columncount()) {
        if (col < FFirst_Visible_Col)
            set_First_Visible_Col(col);
        else if (col > FLast_Visible_Col)
            set_Last_Visible_Col(col);
    }
    Paint_Pending();
    After_Cell_Move();
    Display_Related_Form_Controls(Current_Row());
}

// ---- Rows ---------------------------------------------------------------------------------------

T_Logic O_Grid::Move_To_Next_Row() {
    // FHit_Bottom is cleared at the start and set again before each Go_Out below, so it is already
    // in place when the grid is left.
    FHit_Bottom = Logic_False;
    const int last = Last_Shown_Row();
    const int current = Current_Row();
    if (current < last) {
        int found = -1;
        for (int r = current + 1; r <= last && found < 0; ++r)
            if (Row_Can_Stopped(r) == Logic_True) found = r;
        if (found < 0) {
            // The tests run in this order because Add_Empty_Row changes the grid: it is reached
            // only after appending is known to be allowed. The old count is taken first, and a
            // found that does not exceed it means the row was not added.
            const int rows = Row_Count();
            if (FAppend != Logic_True || Can_Append_Row() == Logic_False ||
                (found = Add_Empty_Row()) <= rows) {
                // No row below may be stopped on: the cursor leaves the grid at its bottom.
                Show_As_Last_Row(last);
                FHit_Bottom = Logic_True;
                Go_Out();
                return Logic_False;
            }
            FPaint_Data_Flag = Logic_True;
        }
        // Shown_Row_After gives found back when no shown row follows it, so there is still a row
        // to go to.
        Change_Current_Row(Row_Mode_Is_Hidden(found) == Logic_True ? Shown_Row_After(found, 1)
                                                                   : found);
        return Logic_True;
    }
    // The cursor is at or below the last shown row here. A new row is added only beneath a filled
    // one; from an empty row the move leaves the grid at the bottom.
    if (Empty_Row(current) == Logic_False && FAppend == Logic_True) {
        // A limit of 1 or less does not count as a limit. With 10, moving down from row 10 leaves
        // the grid instead of adding row 11.
        if (F_Max_Entry_Lines > 1 && last == F_Max_Entry_Lines) {
            FHit_Bottom = Logic_True;
            Go_Out();
            return Logic_False;
        }
        if (Can_Append_Row() == Logic_False) {
            if (last == current) {
                FHit_Bottom = Logic_True;
                Go_Out();
            }
            return Logic_False;
        }
        // The count is read before the row is added. If it does not grow, control falls through to
        // leaving the grid at the bottom.
        if (const int rows = Row_Count(); Add_Empty_Row() > rows) {
            Change_Current_Row(Shown_Row_After(current, 1));
            FPaint_Data_Flag = Logic_True;
            return Logic_True;
        }
    }
    FHit_Bottom = Logic_True;
    Go_Out();
    return Logic_False;
}

T_Logic O_Grid::Move_To_Prev_Row() {
    FHit_Top = Logic_False;
    FIn_Grid = Logic_True;
    const int current = Current_Row();
    // From the first row that can be stopped on, the cursor leaves at the top. The view is first
    // scrolled to the row above, which the cursor cannot enter, so that it can still be seen.
    if (current == First_Stop_Row()) {
        if (current > 1) set_First_Visible_Row(current - 1);
        FHit_Top = Logic_True;
        Go_Out();
        Paint_Pending();
        return Logic_False;
    }
    for (int r = current - 1; r >= 1; --r) {
        if (Row_Can_Stopped(r) == Logic_False) continue;
        Change_Current_Row(r);
        Paint_Pending();
        return Logic_True;
    }
    // Reached when no row above can be stopped on; the cursor stays in the grid and FHit_Top stays
    // cleared.
    return Logic_False;
}

T_Logic O_Grid::Move_Down() { return Move_To_Next_Row(); }
T_Logic O_Grid::Move_Up() { return Move_To_Prev_Row(); }
T_Logic O_Grid::Move_Next() { return Next_Location(); }
T_Logic O_Grid::Move_Prev() { return Prev_Location(); }

T_Logic O_Grid::Next_Location() {
    // Inside a row this is a plain column move. The view also scrolls when the next column is the
    // last visible one but is cut off at the edge.
    if (FCurrent_Col != Last_Tab_Col()) {
        const int next = Next_Tab_Col(FCurrent_Col);
        Change_Current_Col(next);
        const O_Column* col = Col_At(next);
        if (col != nullptr && next >= Fixed_Count() &&
            (next > FLast_Visible_Col ||
             (next == FLast_Visible_Col && col->Full_Displayed() == Logic_False)))
            set_Last_Visible_Col(next);
        return Logic_True;
    }
    if (Move_To_Next_Row() == Logic_False) return Logic_False;
    // Must follow the row move, since tab stops are asked for the current row. From the last stop
    // the search wraps to the first stop of the new row.
    Change_Current_Col(Next_Tab_Col(FCurrent_Col));
    // A row that cannot be stopped on is crossed by going on from the new cell until a suitable
    // row is reached or the grid is left.
    if (Row_Can_Stopped(Current_Row()) == Logic_False) return Next_Location();
    set_First_Visible_Col(First_Shown_Col());
    return Logic_True;
}

T_Logic O_Grid::Prev_Location() {
    if (FCurrent_Col != First_Tab_Col()) {
        const int previous = Prev_Tab_Col(FCurrent_Col);
        Change_Current_Col(previous);
        if (previous >= Fixed_Count() && previous < FFirst_Visible_Col)
            set_First_Visible_Col(previous);
        return Logic_True;
    }
    if (Move_To_Prev_Row() == Logic_False) return Logic_False;
    // Called after the row has changed, so from the first stop it wraps to the last stop of the
    // row above.
    const int last = Prev_Tab_Col(FCurrent_Col);
    Change_Current_Col(last);
    if (Row_Can_Stopped(Current_Row()) == Logic_False) return Prev_Location();
    if (last >= Fixed_Count()) set_Last_Visible_Col(last);
    return Logic_True;
}

// ---- Pages and edges ----------------------------------------------------------------------------

T_Logic O_Grid::Move_PgUp() {
    if (FFirst_Visible_Row == 1) {
        const int first = First_Stop_Row();
        const O_Column* col = Col_At(FCurrent_Col);
        if (Valid_row_Location(first) == Logic_True &&
            (col == nullptr || PreValid_Cell(col->ID(), first) == Logic_True))
            Change_Current_Row(first);
    } else {
        // The cursor's place on the page is taken before scrolling and looked up again after it.
        // With no hidden rows, a height of 10, row 21 at the top and the cursor on 25, the page
        // starts at 11 and the cursor lands on 15.
        const int k = Visible_Order(Current_Row());
        set_First_Visible_Row(Shown_Row_Before(FFirst_Visible_Row, FHeight_In_Rows));
        const int row = Row_At_Visible_Order(k);
        Change_Current_Row(row >= 1 ? row : First_Stop_Row());
    }
    Paint_Pending();
    return Logic_True;
}

T_Logic O_Grid::Move_PgDn() {
    // The last row shown is counted afresh: rows appended since the last scroll are not in
    // the visible range yet.
    const int last_shown = Row_At_Visible_Order(FHeight_In_Rows);
    // A zero or negative number, or the last row itself, means there is no further page, and the
    // cursor goes to the last shown row instead.
    if (last_shown > 0 && last_shown < Row_Count()) {
        const int k = Visible_Order(Current_Row());
        set_First_Visible_Row(Shown_Row_After(FFirst_Visible_Row, FHeight_In_Rows));
        const int row = Row_At_Visible_Order(k);
        // The last page may hold fewer rows than the cursor's old place on it; the cursor then
        // takes the last shown row.
        Change_Current_Row(row >= 1 ? row : Last_Shown_Row());
    } else {
        Change_Current_Row(Last_Shown_Row());
    }
    Paint_Pending();
    return Logic_True;
}

T_Logic O_Grid::Move_Top() {
    const int first = First_Stop_Row();
    if (Valid_row_Location(first) == Logic_True) {
        Change_Current_Row(first);
        set_First_Visible_Row(first);
    }
    Paint_Pending();
    return Logic_True;
}

// Passes over a whole run of hidden rows at the end, stopping at row 1 at the latest. An empty
// grid is just painted.
T_Logic O_Grid::Move_Bottom() {
    int last = Row_Count();
    while (last > 1 && Row_Mode_Is_Hidden(last) == Logic_True) --last;
    if (last >= 1) {
        Change_Current_Row(last);
        Show_As_Last_Row(last);
    }
    Paint_Pending();
    return Logic_True;
}

T_Logic O_Grid::Move_Home() {
    // Scrolls to the first shown column and not to the first tab stop, so cells before that stop
    // come into view as well.
    set_First_Visible_Col(First_Shown_Col());
    Change_Current_Col(First_Tab_Col());
    Paint_Pending();
    return Logic_True;
}

T_Logic O_Grid::Move_End() {
    const int last = Last_Tab_Col();
    // A fixed column needs no scrolling, and the -1 of a row without tab stops fails this test
    // too.
    if (last >= Fixed_Count()) set_Last_Visible_Col(last);
    Change_Current_Col(last);
    Paint_Pending();
    return Logic_True;
}

void O_Grid::Scroll_Up() { Move(kaUP); }
void O_Grid::Scroll_Down() { Move(kaDOWN); }
void O_Grid::Scroll_Next() { Move(kaNEXT); }
void O_Grid::Scroll_Prev() { Move(kaPREV); }

// ---- One line per row ---------------------------------------------------------------------------

void O_Grid::Switch_Grid_Line_No() {
    // The cursor's place is kept because the layout is rebuilt below; the last line goes back to
    // it.
    const int col = FCurrent_Col;
    const int row = Current_Row();
    const int lines = Max_Lines();
    if (lines == 1 && F_Org_Max_Lines > 1) {
        set_Max_Lines(F_Org_Max_Lines);
        for (O_Column* c : FCols) {
            c->set_Line_No(c->Org_Line_No());
            c->set_Order(c->Org_Order());
        }
    } else if (lines > 1) {
        // Hidden columns keep their line number; the return to several lines restores each
        // column's own line and order.
        for (O_Column* c : FCols)
            if (c->Is_Hidden() == Logic_False) c->set_Line_No(1);
        set_Max_Lines(1);
    }
    // Uses the line count from before the switch. Going from 3 lines at a height of 4 gives (4 +
    // 1) * 3 - 1 = 14 rows, or (4 + 2) * 3 - 2 = 16 with a footer.
    set_Height_In_Rows(FFooter_Draw == Logic_True ? (FHeight_In_Rows + 2) * lines - 2
                                                  : (FHeight_In_Rows + 1) * lines - 1);
    Adjust_Grid();
    Go_To_Location(col, row);
}

// ---- Marks and deleting -------------------------------------------------------------------------

int O_Grid::Is_Row_Marked(int row) {
    // Answers with the row number itself when marked and -1 otherwise, also for a row that has no
    // info.
    const O_Row_Info* info = Get_Row_Info(row);
    return info != nullptr && info->F_marked == Logic_True ? row : -1;
}

void O_Grid::Mark_Row(int row) {
    if (O_Row_Info* info = Get_Row_Info(row)) {
        info->F_marked = Logic_True;
        Paint_Row(row);
    }
}

void O_Grid::unMark_Row(int row) {
    if (O_Row_Info* info = Get_Row_Info(row)) {
        info->F_marked = Logic_False;
        Paint_Row(row);
    }
}

void O_Grid::Delete_Row(int row) {
    // The user's right is looked up under the name of the popup item, so a call from code is
    // refused just as the menu command would be. Force_Delete_Row does not ask for it.
    if (Valid_row_Location(row) == Logic_False || !Item_Allowed("_GRID_DELETE_ROW")) return;
    if (row == 1 && Row_Count() == 1) {
        if (FLast_Visible_Row < Row_Count()) FPaint_Data_Flag = Logic_True;
    } else if (row == Row_Count()) {
        Move_To_Prev_Row();
    }
    O_Custom_Grid::Delete_Row(row);
}

void O_Grid::Force_Delete_Row(int row) {
    if (Valid_row_Location(row) == Logic_False) return;
    // The cursor must step up while the row still exists, or it would stand past the end after the
    // deletion. Row 1 is left out because there is no row above it.
    if (row == Row_Count() && row == Current_Row() && row > 1) Move_To_Prev_Row();
    O_Custom_Grid::Force_Delete_Row(row);
}

}  // namespace qzv
