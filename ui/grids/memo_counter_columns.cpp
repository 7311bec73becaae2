// The memo column, whose memo editor stands 50 pixels high over the current row's cell and keeps
// both languages' texts, and the counter column that numbers the rows.
#include "ui/controls/memo_control.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

// ---- O_Memo_Column ------------------------------------------------------------------------------

O_Memo_Column::O_Memo_Column(plat::Component* owner) : O_Column(owner) {}

void O_Memo_Column::Create() {
    O_Column::Create();
    set_Data_Type(IS_MEMO);
    set_Single_Value(Logic_False);
}

void O_Memo_Column::Init_Control_Type() { F_Control_Type = IS_MEMO_COLUMN; }

O_MEMO* O_Memo_Column::Memo_Editor() const { return dynamic_cast<O_MEMO*>(Edit_Control()); }

void O_Memo_Column::Create_Edit_Control() {
    if (Edit_Control() != nullptr || Parent_Grid() == nullptr) return;
    auto* editor = plat::Make<O_MEMO>(this);
    editor->set_Parent(Parent_Grid());
    editor->set_UseDefaults(false);
    editor->set_ID(ID());
    editor->Put_Mode(CONTROL_IS_HIDDEN);
    // Registered before the setup: Setup_Edit_Control finds the editor through Edit_Control() and
    // would return early, without setting the height, if it were not there yet.
    set_Edit_Control(editor);
    Setup_Edit_Control();
    Place_Edit_Control();
}

void O_Memo_Column::Setup_Edit_Control() {
    O_MEMO* editor = Memo_Editor();
    if (editor == nullptr) return;
    O_Column::Setup_Edit_Control();
    editor->set_Height(Editor_Height);
}

void O_Memo_Column::Show_Edit_Control() {
    O_Column::Show_Edit_Control();
    O_MEMO* editor = Memo_Editor();
    O_Custom_Grid* grid = Parent_Grid();
    // A column without the focus, or an editor with no width, keeps the bounds the base step left.
    if (editor == nullptr || grid == nullptr || Col_Is_Focused() != Logic_True ||
        editor->Width() <= 0)
        return;
    // The editor follows the current row but keeps its own fixed height, so with lower rows it
    // also covers part of the rows below.
    editor->SetBounds(Left(), grid->Get_data_Cell_Top(this, Current_Cell()), Width(),
                      Editor_Height);
}

void O_Memo_Column::Copy_Value_From_Control2Cell() {
    O_Column::Copy_Value_From_Control2Cell();
    O_MEMO* editor = Memo_Editor();
    const int row = Current_Cell();
    if (editor == nullptr || Col_Is_Focused() != Logic_True || !Valid_Row(row)) return;
    O_Cell_Data& cell = *Cell(row);
    // The cell's handlers are off while both languages are written and back on afterwards; a
    // return added between the two calls would leave them detached.
    Detach_Handlers(cell);
    // A language without a buffer leaves its text in the cell as it was.
    if (const O_Value* arabic = editor->Get_Buffer(Get_Lang1()))
        Get_Cell_Value(Get_Lang1(), row).set_AsText(arabic->AsText());
    if (const O_Value* latin = editor->Get_Buffer(Get_Lang2()))
        Get_Cell_Value(Get_Lang2(), row).set_AsText(latin->AsText());
    Attach_Handlers(cell);
}

void O_Memo_Column::Copy_Value_From_Cell2Control(int row) {
    O_Column::Copy_Value_From_Cell2Control(row);
    O_MEMO* editor = Memo_Editor();
    // The column has one editor and it stands on the current row, so a value from another row must
    // not redraw it.
    if (editor == nullptr || Col_Is_Focused() != Logic_True || row != Current_Cell()) return;
    editor->DoBuffer2Screen(editor->Language());
}

// ---- O_Counter_Column ---------------------------------------------------------------------------

O_Counter_Column::O_Counter_Column(plat::Component* owner) : O_Column(owner) {}

void O_Counter_Column::Create() {
    O_Column::Create();
    set_ID("IS_COUNTER");
    F_Order = -1;
    set_Col_Width(Counter_Width);
    set_Width(Counter_Width);
    set_SizeInChar(4);
    set_Counter(Logic_True);
    set_Head_3d(Logic_False);
    set_Cell_Color(plat::color::btn_face);
    set_Cell_3d(Logic_True);
    set_Summed(Logic_False);
    set_Start_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
}

void O_Counter_Column::set_Parent(plat::WinControl* parent) {
    // The ID is read before the base call and put back after it, so the column keeps its own ID
    // whatever the base step does to it; with a null parent the base's result stands.
    const std::string id = ID();
    O_Column::set_Parent(parent);
    if (parent != nullptr) set_ID(id);
}

// The sum is the number of cells, not the total of the numbers in them: 4 rows give 4, not 1 + 2 +
// 3 + 4 = 10.
void O_Counter_Column::Recalc_Summed_Value() { FSummed_Value = Cells_Count(); }

void O_Counter_Column::adjust_col_counter_data() {
    // One pass numbers every row from the first.
    if (Cells_Count() > 0) Adjust_Counter(1);
}

}  // namespace qzv
