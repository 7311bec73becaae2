// The image column: picture streams in cells, its picture editor over the row area, and the
// picture viewer on a double click.
#include "ui/grids/image_column.h"

#include "core/typed_values.h"
#include "ui/controls/image_control.h"
#include "ui/controls/image_form.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

O_Image_Column::O_Image_Column(plat::Component* owner) : O_Column(owner) {}

O_Image_Column::~O_Image_Column() = default;

void O_Image_Column::Create() {
    O_Column::Create();
    set_Data_Type(IS_IMAGE);
    F_Stretch = true;
}

void O_Image_Column::Init_Control_Type() { F_Control_Type = IS_IMAGE_COLUMN; }

O_Image* O_Image_Column::Image_Control() const { return dynamic_cast<O_Image*>(Edit_Control()); }

void O_Image_Column::Create_Edit_Control() {
    // An editor that already exists is kept, and without a grid none is made, since the grid has
    // to be its parent.
    if (Edit_Control() != nullptr || Parent_Grid() == nullptr) return;
    auto* editor = plat::Make<O_Image>(this);
    editor->set_Parent(Parent_Grid());
    editor->set_Transparent(false);
    editor->set_UseDefaults(false);
    editor->set_ID(ID());
    editor->Put_Mode(CONTROL_IS_HIDDEN);
    editor->set_Stretch(F_Stretch);
    editor->set_Center(true);
    set_Edit_Control(editor);
    Place_Edit_Control();
}

void O_Image_Column::Setup_Edit_Control() {
    O_Image* editor = Image_Control();
    if (editor == nullptr) return;
    O_Column::Setup_Edit_Control();
    // Set after the base setup, so the height of the whole row area replaces whichever height that
    // step left.
    editor->set_Height(Edit_Control_Height());
}

void O_Image_Column::Show_Edit_Control() {
    O_Image* editor = Image_Control();
    if (editor == nullptr) return;
    O_Column::Show_Edit_Control();
    // The bounds come after the base step, so the editor ends up over the whole row area and not
    // over one cell.
    editor->SetBounds(Left(), Edit_Control_Top(), Width(), Edit_Control_Height());
    editor->set_Stretch(F_Stretch);
}

int O_Image_Column::Edit_Control_Top() const {
    const O_Custom_Grid* grid = Parent_Grid();
    return grid == nullptr ? Top() : grid->Get_visible_Cell_Top(this, 1);
}

int O_Image_Column::Edit_Control_Height() const {
    const O_Custom_Grid* grid = Parent_Grid();
    return grid == nullptr ? Height() : grid->Rows_Height();
}

T_Logic O_Image_Column::Empty_Cell(int row) {
    const T_Stream* stream = Get_Cell_Val(row).Asstream();
    // A cell with no stream and a cell with a stream of size 0 both count as empty.
    return Bool_To_Logic(stream == nullptr || stream->Size() == 0);
}

void O_Image_Column::set_picture(int row, const T_Picture& picture) {
    // The stream belongs to this method and is destroyed on return; the cell is handed a plain
    // pointer, not the ownership.
    const std::unique_ptr<T_Stream> stream = New_Picture_Stream(picture);
    Get_Cell_Val(row).set_Asstream(stream.get());
}

std::unique_ptr<T_Picture> O_Image_Column::get_picture(int row) {
    T_Stream* stream = Get_Cell_Val(row).Asstream();
    // No stream gives an empty picture, not a null pointer; do_DblClick dereferences the result
    // without a test.
    if (stream == nullptr) return std::make_unique<T_Picture>();
    return New_Picture_From_Stream(*stream);
}

void O_Image_Column::set_Stretch(bool on) {
    // The flag is stored even when no editor exists yet; Create_Edit_Control and Show_Edit_Control
    // read it later.
    F_Stretch = on;
    if (O_Image* editor = Image_Control()) editor->set_Stretch(on);
    Invalidate();
    if (O_Custom_Grid* grid = Parent_Grid()) {
        grid->Paint_Rows();
        grid->Paint_Pending();
    }
}

void O_Image_Column::do_DblClick(int row) {
    O_Column::do_DblClick(row);
    // Read after the base step, so a picture that step puts in the cell is the one shown.
    const std::unique_ptr<T_Picture> picture = get_picture(row);
    Show_Image_Form(session_id(), *picture, 0, 0);
}

}  // namespace qzv
