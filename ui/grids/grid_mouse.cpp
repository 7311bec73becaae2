// The grid and the mouse: a press moves the cursor to the cell under it (selecting the text of
// the editor it opens) and fires the click and double-click events, a press on a header's trailing
// edge and its release resize the column, and moving over the grid sets the sizing cursor and the
// hint of the header or cell beneath.
#include "platform/gui/form.h"
#include "ui/controls/edit_controls.h"
#include "ui/controls/mask_edit_adapter.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

namespace {

bool Within(int v, int low, int high) { return v >= low && v <= high; }

// The column's edit readied for typing: what is typed next replaces the cell's value rather
// than going in before it; a masked entry (a date, a code of places) is overwritten place by
// place from its first place.
void Select_Editor_Text(const O_Column* col) {
    O_Control* edit = col->Edit_Control();
    if (edit == nullptr || edit->Is_Hidden() == Logic_True) return;
    Select_For_Typing(edit);
}

}  // namespace

O_Column* O_Custom_Grid::Header_At(int x, int y) const {
    for (O_Column* col : FCols) {
        if (!Col_Is_Shown(col) || col->Line_No() > F_Max_Lines) continue;
        const plat::Rect rect = Get_Col_Header_Rect(col);
        if (Within(x, rect.Left, rect.Right) && Within(y, rect.Top, rect.Bottom)) return col;
    }
    return nullptr;
}

bool O_Custom_Grid::On_Sizing_Edge(const O_Column* col, int x) const {
    if (Right_To_Left_Grid()) return x == col->Left() + 1;
    return x == col->Left() + col->Width() - 1;
}

bool O_Custom_Grid::Hit_Test(int x, int y, O_Column*& col, int& row) const {
    for (O_Column* c : FCols) {
        if (!Col_Is_Shown(c) || !Within(x, c->Left(), c->Left() + c->Width())) continue;
        for (int k = 0; k <= FHeight_In_Rows; ++k) {
            const int top = k == 0 ? Get_Header_Top(c) : Get_visible_Cell_Top(c, k);
            if (!Within(y, top, top + FRow_Height)) continue;
            const int hit = k == 0 ? 0 : Row_At_Visible_Order(k);
            if (hit < 0) return false;
            col = c;
            row = hit;
            return true;
        }
    }
    return false;
}

void O_Custom_Grid::Mouse_Click(int x, int y) {
    O_Column* col = nullptr;
    int row = 0;
    if (!Hit_Test(x, y, col, row) || row <= 0 || Row_Can_Stopped(row) == Logic_False) return;
    // A click on the current cell of a check column turns its tick over.
    O_Control* editor = col->Edit_Control();
    if (editor != nullptr && col->Ctrl_Type() == IS_CHECK_COLUMN && Col_At(FCurrent_Col) == col &&
        row == FCurrent_Row)
        editor->set_AsLogic(Not_Logic(editor->AsLogic()));
    const bool elsewhere = Col_At(FCurrent_Col) != col || row != FCurrent_Row;
    Go_To_Location(FCols.Index_Of(col), row);
    // A click that opens another cell's editor selects its text. A click on the open editor
    // reaches the edit itself, which puts the caret where the click was.
    if (elsewhere && Col_At(FCurrent_Col) == col && row == FCurrent_Row) Select_Editor_Text(col);
}

void O_Custom_Grid::MouseDown(plat::Mouse_Button button, plat::Shift_State shift, int x, int y) {
    plat::Form* form = Parent_Form();
    if (form == nullptr) {
        O_Control::MouseDown(button, shift, x, y);
        return;
    }
    // The move ends with the press, also when a handler throws.
    struct Move_End {
        bool& flag;
        ~Move_End() { flag = false; }
    } move_end{FMoveing_Flag};
    plat::WinControl* active = form->ActiveControl();
    if (active != this && !Contains(active)) {
        if (CanFocus()) SetFocus();
        // The control left refused (its value is wrong): the focus and the cursor stay there,
        // and the press asks nothing again.
        if (active != nullptr && form->ActiveControl() == active) return;
        // Focus passing inside the grid while the cursor moves leaves the grid's exit alone.
        FMoveing_Flag = true;
    }
    O_Control::MouseDown(button, shift, x, y);
    Mouse_Click(x, y);
    if (O_Column* header = Header_At(x, y); header == nullptr) {
        FMoveing_Flag = false;
    } else if (On_Sizing_Edge(header, x)) {
        F_Mouse_is_Sizing = true;
        F_Accessed_Col = header;
    }
    O_Column* col = nullptr;
    int row = 0;
    if (!Hit_Test(x, y, col, row)) return;
    if (onclick_event) onclick_event(this, col->Name(), row);
    if (button != plat::Mouse_Button::left || (shift & plat::shift::dbl) == 0) return;
    if (row == 0) {
        if (On_Header_DblClick) On_Header_DblClick(col);
        return;
    }
    col->do_DblClick(row);
    if (col->Counter() == Logic_True) {
        if (Is_Row_Marked(row) == -1)
            Mark_Row(row);
        else
            unMark_Row(row);
    }
    T_Logic ok = Logic_True;
    if (On_Row_DblClick) On_Row_DblClick(row, this, ok);
}

void O_Custom_Grid::MouseUp(plat::Mouse_Button button, plat::Shift_State shift, int x, int y) {
    O_Control::MouseUp(button, shift, x, y);
    O_Column* col = nullptr;
    int row = 0;
    if (button == plat::Mouse_Button::left && (shift & plat::shift::dbl) != 0 &&
        Hit_Test(x, y, col, row)) {
        T_Logic ok = Logic_True;
        if (row == 0 && On_Header_DblClick) On_Header_DblClick(col);
        if (row > 0 && On_Row_DblClick) On_Row_DblClick(row, this, ok);
    }
    if (F_Mouse_is_Sizing && F_Accessed_Col != nullptr) Resize_Column(F_Accessed_Col, x);
    F_Mouse_is_Sizing = false;
    F_Accessed_Col = nullptr;
}

void O_Custom_Grid::Resize_Column(O_Column* col, int x) {
    const plat::Rect header = Get_Col_Header_Rect(col);
    if (Right_To_Left_Grid()) {
        if (x < header.Right) col->set_Col_Width(header.Right - x);
    } else if (x > header.Left) {
        col->set_Col_Width(x - header.Left);
    }
    FLast_Visible_Col = Lay_Out_Forward(FFirst_Visible_Col);
    Adjust_Grid();
    F_Mouse_is_Sizing = false;
    F_Accessed_Col = nullptr;
}

void O_Custom_Grid::MouseMove(plat::Shift_State shift, int x, int y) {
    O_Control::MouseMove(shift, x, y);
    F_Current_Screen_Mouse_Point = ClientToScreen({x, y});
    O_Column* header = Header_At(x, y);
    plat::Cursor cursor = plat::Cursor::default_cursor;
    if (header != nullptr)
        cursor = On_Sizing_Edge(header, x) ? plat::Cursor::size_we : plat::Cursor::arrow;
    if (Cursor_() != cursor) set_Cursor(cursor);
    // The hint of the header or the cell under the mouse.
    std::string hint;
    O_Column* col = nullptr;
    int row = 0;
    if (header != nullptr)
        hint = Text_Of(header->Hint(), Language());
    else if (Hit_Test(x, y, col, row) && row > 0)
        hint = col->Get_Cell_Hint(Language(), row);
    else
        return;
    if (plat::Control::Hint() != hint) plat::Control::set_Hint(hint);
}

}  // namespace qzv
