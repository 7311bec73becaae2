// The column's in-cell editor cycle: the editor set up from the column, laid over the current
// cell of a database grid (parked at zero size elsewhere), its mode kept in step with the grid,
// the column and the row, the current cell copied into it and every change of it back into the
// cell, and the editor hidden when the column loses the cursor.
#include <algorithm>

#include "core/numbers.h"
#include "ui/controls/mask_edit_adapter.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

namespace {

constexpr int Panel_Column_Min_Top = 24;

// Only the database grid shows editors over its cells.
bool Is_Database_Grid(const O_Custom_Grid* grid) {
    return grid != nullptr && grid->Ctrl_Type() == IS_GRID;
}

// The mode without its "always": the editor's mode keeps changing with the cursor.
T_Control_Mode Passing_Mode(T_Control_Mode mode) {
    switch (mode) {
        case CONTROL_IS_ALWAYS_DISPLAYED:
            return CONTROL_IS_DISPLAYED;
        case CONTROL_IS_ALWAYS_EDITED:
            return CONTROL_IS_EDITED;
        case CONTROL_IS_ALWAYS_HIDDEN:
            return CONTROL_IS_HIDDEN;
        default:
            return mode;
    }
}

// The editor's mode in a grid of the mode for a column of the mode.
T_Control_Mode Editor_Mode(T_Control_Mode grid_mode, T_Control_Mode col_mode,
                           T_Control_Mode unchanged) {
    // The column's own "always" is dropped first, so an edited grid with a
    // CONTROL_IS_ALWAYS_EDITED column gives CONTROL_IS_EDITED. Only an edited grid lets the
    // column's mode count; a displaying or hidden grid decides alone.
    col_mode = Passing_Mode(col_mode);
    switch (grid_mode) {
        case CONTROL_IS_EDITED:
        case CONTROL_IS_ALWAYS_EDITED:
            return col_mode == CONTROL_IS_DISPLAYED_NON_STOP ? CONTROL_IS_HIDDEN : col_mode;
        case CONTROL_IS_DISPLAYED:
        case CONTROL_IS_DISPLAYED_NON_STOP:
        case CONTROL_IS_ALWAYS_DISPLAYED:
            return CONTROL_IS_DISPLAYED;
        case CONTROL_IS_HIDDEN:
        case CONTROL_IS_ALWAYS_HIDDEN:
            return CONTROL_IS_HIDDEN;
        default:
            // Any other grid mode leaves the editor as it is: Adjust_Edit_Control_Mode passes the
            // editor's present mode here.
            return unchanged;
    }
}

}  // namespace

// Gives a fresh editor its grid, its id and a hidden mode before the column takes it. The change
// handler is hooked only later, by Setup_Edit_Control.
void O_Column::Place_New_Editor(O_Control* editor) {
    editor->set_Parent(Parent_Grid());
    editor->set_ID(ID());
    editor->Put_Mode(CONTROL_IS_HIDDEN);
    set_Edit_Control(editor);
}

void O_Column::set_Edit_Control(O_Control* editor) {
    // Without this return, setting the same editor again would unhook the column's change and
    // double-click handlers until the next Setup_Edit_Control.
    if (editor == F_Edit_Control) return;
    if (F_Edit_Control != nullptr) {
        // The old editor gets its own change handler back.
        if (FOn_Change_Is_Assigned == Logic_True)
            F_Edit_Control->set_OnChangeValue(FOn_Change_Of_Edit_Control);
        // The handler set in Setup_Edit_Control captures this column, so it must not stay on an
        // editor the column has let go.
        F_Edit_Control->OnDblClick = nullptr;
        RemoveFreeNotification(F_Edit_Control);
    }
    F_Edit_Control = editor;
    FOn_Change_Of_Edit_Control = nullptr;
    // With the flag down, the next Setup_Edit_Control saves the new editor's handler and hooks the
    // column's own.
    FOn_Change_Is_Assigned = Logic_False;
    if (editor == nullptr) return;
    FreeNotification(editor);
    if (FParent_Grid != nullptr && editor->Parent() != FParent_Grid)
        editor->set_Parent(FParent_Grid);
}

// Forgets an editor that is being destroyed. The fields are cleared directly, because
// set_Edit_Control(nullptr) would still call into the editor that is going away.
void O_Column::Notification(plat::Component* c, plat::Operation op) {
    O_CustomControl::Notification(c, op);
    if (op == plat::Operation::remove && c == F_Edit_Control) {
        F_Edit_Control = nullptr;
        FOn_Change_Of_Edit_Control = nullptr;
        FOn_Change_Is_Assigned = Logic_False;
    }
}

// Brings the editor in line with the column and may run any number of times; both dictionary loads
// end here. Without an editor it does nothing.
void O_Column::Setup_Edit_Control() {
    O_Control* editor = F_Edit_Control;
    if (editor == nullptr) return;
    editor->set_ID(ID());
    // A negative order becomes tab position 0.
    editor->set_TabOrder(static_cast<std::int16_t>(std::max(F_Order, 0)));
    // The dictionary is taken from the current cell, not from the column as a whole, and the
    // editor loads it again only when the id differs from the one it has.
    const std::string dict_id = Get_cell_Dict_Id(Current_Cell());
    if (editor->Dict_ID() != dict_id) {
        editor->set_Dict_ID(dict_id);
        editor->Load_From_Dict();
    }
    if (Parent() != nullptr && editor->Parent() != Parent()) editor->set_Parent(Parent());
    editor->set_Language(Language());
    // One row plus its line: a row height of 20 and a line width of 1 give 21. A column without a
    // grid gives 0.
    const int height =
        FParent_Grid != nullptr ? FParent_Grid->Row_Height() + FParent_Grid->Line_Width() : 0;
    editor->SetBounds(editor->Left(), editor->Top(), FCol_Width, height);
    editor->set_Edit_Width(FCol_Width);
    editor->set_Caption_Width(0);
    // Hooked once per editor. A second pass would save the column's own handler as the editor's,
    // and Edit_Control_Change would then call itself without end.
    if (FOn_Change_Is_Assigned != Logic_True) {
        FOn_Change_Of_Edit_Control = editor->OnChangeValue();
        editor->set_OnChangeValue([this](plat::Component* sender) { Edit_Control_Change(sender); });
        FOn_Change_Is_Assigned = Logic_True;
    }
    editor->set_Help_ID(Help_ID());
    if (F_Col_Is_Focused != Logic_True) editor->Put_Mode(CONTROL_IS_HIDDEN);
    editor->set_Table_Info(Table_Info());
    editor->set_Master_Table_Info(Master_Table_Info());
    // The column's format counts only when it has no dictionary. It has to be assigned before
    // Set_Format is called.
    if (Dictionary() == nullptr) editor->Format().Assign(Format());
    editor->Set_Format();
    editor->OnDblClick = [this, editor](plat::Component*) {
        // The row is read at the moment of the click, since the same handler serves whichever row
        // the cursor is on by then. An inactive row gets no do_DblClick.
        const int row = Current_Cell();
        if (FParent_Grid != nullptr && FParent_Grid->Get_Active_Row(row) == Logic_True)
            do_DblClick(row);
        editor->set_Form_ID(Stored_Form_ID());
    };
}

void O_Column::Place_Edit_Control() {
    O_Control* editor = F_Edit_Control;
    if (editor == nullptr) return;
    if (!Is_Database_Grid(FParent_Grid)) {
        editor->SetBounds(Left(), Top(), 0, 0);
        editor->set_Edit_Width(0);
    } else {
        const O_Custom_Grid& grid = *FParent_Grid;
        // The row's place on screen is capped at the number of rows the grid shows: place 12 in a
        // grid 10 rows high gives 10, so the editor stays within the visible rows.
        const int k = std::min(grid.Visible_Order(Current_Cell()), grid.Height_In_Rows());
        const int top = grid.Get_visible_Cell_Top(this, k);
        const int height =
            editor->Height() != grid.Row_Height() ? grid.Row_Height() : editor->Height();
        // Bounds are set only when at least one of them differs from what the editor already has.
        if (editor->Left() != Left() || editor->Top() != top || editor->Width() != Width() ||
            editor->Height() != height)
            editor->SetBounds(Left(), top, Width(), height);
        if (editor->Edit_Width() != Width()) editor->set_Edit_Width(Width());
    }
    editor->on_activate_form();
}

// Settles the mode in three steps: a column without the cursor hides its editor, then grid and
// column modes are combined, and last the row can lower the result.
void O_Column::Adjust_Edit_Control_Mode() {
    O_Control* editor = F_Edit_Control;
    if (editor == nullptr) return;
    if (F_Col_Is_Focused != Logic_True) {
        if (editor->Is_Hidden() == Logic_False) editor->Put_Mode(CONTROL_IS_HIDDEN);
        return;
    }
    // Until the grid itself is entered the editor keeps the mode it has.
    if (FParent_Grid == nullptr || FParent_Grid->In_Grid() != Logic_True) return;
    editor->Put_Mode(Editor_Mode(FParent_Grid->Ctrl_Mode(), F_Mode, editor->Ctrl_Mode()));
    // An inactive row shows its value but does not let it change.
    if (FParent_Grid->Get_Active_Row(Current_Cell()) == Logic_False)
        editor->Put_Mode(CONTROL_IS_DISPLAYED);
}

// Lays the editor over the current cell, sets its mode, then fills it. It does nothing unless the
// column holds the cursor and the grid has been entered, so callers set both up first.
void O_Column::Show_Edit_Control() {
    if (F_Edit_Control == nullptr || F_Col_Is_Focused != Logic_True || FParent_Grid == nullptr ||
        FParent_Grid->In_Grid() != Logic_True)
        return;
    Place_Edit_Control();
    Adjust_Edit_Control_Mode();
    Copy_Value_From_Cell2Control(Current_Cell());
}

void O_Column::Set_Col_Focused() {
    O_Control* editor = F_Edit_Control;
    // The row is checked before anything changes: if PreValidate_Cell refuses it, the column does
    // not take the cursor and its editor is left alone.
    const int row = Current_Cell();
    if (editor == nullptr || Is_Tab_Stop() != Logic_True || PreValidate_Cell(row) == Logic_False)
        return;
    // Remembered before the flag is raised, so that a move between rows of the same column skips
    // hiding the other editors and painting the header.
    const bool was_focused = F_Col_Is_Focused == Logic_True;
    // Raised before the calls below, because Show_Edit_Control returns at once without it. Go_In
    // comes first for the same reason: Show_Edit_Control also asks for In_Grid().
    F_Col_Is_Focused = Logic_True;
    if (FParent_Grid != nullptr) FParent_Grid->Go_In();
    Set_Cell_Dict_Prop(row);
    Show_Edit_Control();
    if (editor->CanFocus()) editor->SetFocus();
    // The editor drops a code's zero padding for the typing; the cell keeps its value.
    const plat::Notify_Event handler = editor->OnChangeValue();
    // With the handler off, clearing the padding cannot reach Edit_Control_Change and be written
    // into the cell as if it had been typed.
    editor->set_OnChangeValue(nullptr);
    editor->Clear2Empty_String();
    editor->set_OnChangeValue(handler);
    // The cell's text stands ready for typing: what is typed replaces it.
    Select_For_Typing(editor);
    if (was_focused || FParent_Grid == nullptr) return;
    // At most one column of a database grid holds the cursor.
    if (Is_Database_Grid(FParent_Grid)) FParent_Grid->Hide_Other_Columns_Controls(this);
    FParent_Grid->Paint_Col_Header(this);
}

// Writes a cell's texts back for both undo methods. The latin text goes in for every column, the
// arabic one only for a bilingual column; each passes through an O_Value of the column's data
// type.
void O_Column::Put_Cell_Texts(int row, const std::string& latin, const std::string& arabic) {
    O_Value value(F_Data_Type);
    value.set_AsText(latin);
    Assign_Cell_Quietly(value, row, Get_Lang2());
    if (Bilingual()) {
        value.set_AsText(arabic);
        Assign_Cell_Quietly(value, row, Get_Lang1());
    }
}

bool O_Column::Undo_Cell(int row) {
    // False means there was nothing to undo: a row out of range, or a cell that does not differ
    // from its old value.
    if (!Valid_Row(row) || Is_Value_Changed(row) != Logic_True) return false;
    Put_Cell_Texts(row, Get_Old_Value_Cell_Value(Get_Lang2(), row).AsText(),
                   Get_Old_Value_Cell_Value(Get_Lang1(), row).AsText());
    Repaint_Cell(row);
    // This refills the editor only when the row is the current one and the column holds the
    // cursor.
    Copy_Value_From_Cell2Control(row);
    if (F_Edit_Control != nullptr) Select_For_Typing(F_Edit_Control);
    return true;
}

// Goes back further than Undo_Cell: to the texts kept in the swap cells rather than to the old
// value. A row past Swap_Cells_Count has none, so the answer is false.
bool O_Column::Undo_Cell_To_Stored(int row) {
    if (!Valid_Row(row) || row > Swap_Cells_Count() || Is_Org_Value_Changed(row) != Logic_True)
        return false;
    Put_Cell_Texts(row, Get_Swap_Cell_ltext(row), Get_Swap_Cell_atext(row));
    // The restored value becomes the old value too, so a later Undo_Cell does not bring back what
    // stood there in between. It must follow Put_Cell_Texts.
    assign_Old_Value_Cell(row);
    Repaint_Cell(row);
    Calc_Total();
    Copy_Value_From_Cell2Control(row);
    if (F_Edit_Control != nullptr && F_Col_Is_Focused == Logic_True)
        Select_For_Typing(F_Edit_Control);
    return true;
}

void O_Column::Set_Col_Not_Focused() {
    O_Control* editor = F_Edit_Control;
    if (editor == nullptr) return;
    // The editor is hidden even if the column had no cursor; the header and the cell are painted
    // again only when it really loses it.
    if (editor->Is_Hidden() == Logic_False) editor->Put_Mode(CONTROL_IS_HIDDEN);
    if (F_Col_Is_Focused != Logic_True) return;
    F_Col_Is_Focused = Logic_False;
    if (FParent_Grid != nullptr) {
        FParent_Grid->Paint_Col_Header(this);
        FParent_Grid->Paint_Cell(this, Current_Cell());
    }
}

void O_Column::Edit_Control_Change(plat::Component* sender) {
    // The handler the editor had before the column hooked it runs first, then the column's own
    // reaction.
    if (FOn_Change_Of_Edit_Control) FOn_Change_Of_Edit_Control(sender);
    Edit_Control_Changed();
}

// Carries the typed value into the current cell. The text is read into a value of the column's
// data type, so a number column stores a number.
void O_Column::Copy_Value_From_Control2Cell() {
    O_Control* editor = F_Edit_Control;
    const int row = Current_Cell();
    if (editor == nullptr || F_Col_Is_Focused != Logic_True || !Valid_Row(row)) return;
    const O_Value* typed = editor->Get_Buffer(Language());
    if (typed == nullptr) return;
    O_Value value(F_Data_Type);
    value.set_AsText(typed->AsText());
    if (F_Data_Type == IS_NUMBER) {
        const O_Dict* dict = Get_cell_Dict(row);
        // The cell's dictionary decides the decimals before the column does: with 3 in the
        // dictionary and 2 in the column, 3 are kept.
        const int decimals = dict != nullptr ? dict->Format().Dec() : Decimals();
        value.set_AsNum(Round_Num(decimals, value.AsNum()));
    }
    // Must come before the assignment below; afterwards the cell would equal the typed value and
    // the row would not be marked as changed.
    if (FParent_Grid != nullptr && Format().is_not_equal(value.AsText(), Get_AsText(row)))
        FParent_Grid->Set_Row_Changed(row, Logic_True);
    Assign_Cell_Quietly(value, row);
    Repaint_Cell(row);
    // Is_Value_Changed is the test Undo_Cell uses as well, so typing the old value back in causes
    // no Do_Cell_Change.
    if (Is_Value_Changed(row) == Logic_True) Do_Cell_Change(row);
}

// Fills the editor from the cell. The rounding of a number comes before the editor checks, so it
// also happens for rows and columns that show no editor.
void O_Column::Copy_Value_From_Cell2Control(int row) {
    if (F_Data_Type == IS_NUMBER && Valid_Row(row)) {
        O_Value& latin = Get_Cell_Value(Get_Lang2(), row);
        const long double rounded = Round_Num(Decimals(), latin.AsNum());
        // The rounded number is written into the cell itself, and only when it differs;
        // f_holding_changes is up just for that write.
        if (rounded != latin.AsNum()) {
            f_holding_changes = true;
            latin.set_AsNum(rounded);
            f_holding_changes = false;
        }
    }
    O_Control* editor = F_Edit_Control;
    if (editor == nullptr || F_Col_Is_Focused != Logic_True || row != Current_Cell() ||
        !Valid_Row(row))
        return;
    // The handler is off while the buffers are filled, so that loading a cell is not taken for
    // typing and copied back into it.
    const plat::Notify_Event handler = editor->OnChangeValue();
    editor->set_OnChangeValue(nullptr);
    if (Bilingual()) {
        if (O_Value* arabic = editor->Get_Buffer(Get_Lang1()))
            arabic->set_AsText(Get_Cell_Value(Get_Lang1(), row).AsText());
    }
    if (O_Value* latin = editor->Get_Buffer(Get_Lang2()))
        latin->set_AsText(Get_Cell_Value(Get_Lang2(), row).AsText());
    editor->set_OnChangeValue(handler);
    editor->DoBuffer2Screen(editor->Language());
}

void O_Column::Init_Edit_Control() {
    if (F_Edit_Control == nullptr) return;
    F_Edit_Control->Put_Mode(CONTROL_IS_HIDDEN);
    F_Edit_Control->Init_Data();
}

void O_Column::Force_Mode(T_Control_Mode mode) {
    O_CustomControl::Force_Mode(mode);
    // An "always" mode is final for the editor: it would stay shown over other rows, or never
    // show, so the editor is forced to the mode that still follows the cursor.
    if (F_Edit_Control == nullptr) return;
    F_Edit_Control->Force_Mode(Passing_Mode(mode));
    // Until the column takes the cursor its editor stays hidden.
    if (F_Col_Is_Focused != Logic_True) F_Edit_Control->Put_Mode(CONTROL_IS_HIDDEN);
}

void O_Column::Load_From_Dict() {
    // The base class loads first, because Setup_Edit_Control passes the column's loaded
    // properties, such as its format, on to the editor.
    O_CustomControl::Load_From_Dict();
    Setup_Edit_Control();
}

void O_Column::force_Load_From_Dict() {
    O_CustomControl::force_Load_From_Dict();
    Setup_Edit_Control();
}

void O_Column::SetBounds(int left, int top, int width, int height) {
    // Below a grid's tool-bar panel a column stands no higher than 24.
    if (FParent_Grid != nullptr && FParent_Grid->Has_Panel() == Logic_True)
        top = std::max(top, Panel_Column_Min_Top);
    // Compared before the base class stores the new bounds, and after the top is raised: with a
    // panel, a top of 10 becomes 24, so a column already at 24 has not moved.
    const bool moved = left != Left() || top != Top() || width != Width() || height != Height();
    O_CustomControl::SetBounds(left, top, width, height);
    // Comes after the base call because Place_Edit_Control reads the column's new bounds.
    if (moved && F_Edit_Control != nullptr && F_Col_Is_Focused == Logic_True) Place_Edit_Control();
}

}  // namespace qzv
