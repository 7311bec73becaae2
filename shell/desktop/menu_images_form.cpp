// The menu pictures form: its grid, the rows of the menu's entries, choosing and saving a row's
// picture, and its opening.
#include "shell/desktop/menu_images_form.h"

#include <memory>

#include "core/typed_values.h"
#include "data/message_boxes.h"
#include "shell/desktop/choose_image_form.h"
#include "shell/desktop/menu_pictures.h"
#include "shell/desktop/run_main_menus.h"
#include "ui/controls/pictures.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/image_column.h"

namespace qzv {

namespace {

constexpr plat::Color Changed_Counter_Color = 255;     // red
constexpr plat::Color Saved_Counter_Color = 12632256;  // silver
constexpr int Indent_Per_Level = 5;
constexpr std::string_view Indent_Unit = "  ";

struct Image_Column_Spec {
    const char* id;
    T_Control_Type kind;
    int width;
    const char* a_caption;
    const char* l_caption;
    T_Control_Mode mode;
};
// The ids are the keys by which the code below finds columns and writes cells, so a renamed id has
// to change there too.
constexpr Image_Column_Spec Image_Columns[] = {
    {"MENU_DESCR", IS_TEXT_EDIT, 404, "وصف الصورة", "Image Descr.", CONTROL_IS_DISPLAYED},
    {"IMAGE_BTN", IS_BTN_COLUMN, 64, "تشغيل", "Process", CONTROL_IS_EDITED},
    {"IMAGE_COL", IS_PICTURE, 64, "الصورة", "Image", CONTROL_IS_DISPLAYED},
    {"SAVE_ICON_BTN", IS_BTN_COLUMN, 64, "حفظ", "Save", CONTROL_IS_EDITED},
    {"IMAGE_TYPE", IS_EDIT, 64, "نوع الملف", "File Type", CONTROL_IS_ALWAYS_HIDDEN},
    {"MENU_ID", IS_EDIT, 64, "إسم الملف الأصلي", "Org File name", CONTROL_IS_HIDDEN},
};

// The indent of an entry of the level: (level x 5 - 5) two-blank texts.
std::string Level_Indent(int level) {
    std::string indent;
    // Level 1 gives no indent, level 2 gives 5 units or 10 blanks, and level 3 gives 10 units or
    // 20 blanks.
    for (int i = 0; i < level * Indent_Per_Level - Indent_Per_Level; ++i) indent += Indent_Unit;
    return indent;
}

}  // namespace

TO_menu_images_form::TO_menu_images_form(plat::Component* owner) : O_PForm(owner) {
    set_System_Form(Logic_True);
}

void TO_menu_images_form::Create() {
    O_PForm::Create();
    set_Name("O_MENU_IMAGES_FORM");
    set_ClientWidth(760);
    set_Designed_ClientHeight(680);
    set_Position(plat::Form_Position::screen_center);

    O_PFrmProp* prop = Place_Process_Properties(this, "O_MENU_IMAGES_FORM");
    prop->set_Confirm_Close(true);
    prop->set_Caption_From_Menu(false);
    prop->OnStartForm = [this](plat::Component* sender) { FormStart(sender); };
    prop->OnCloseForm = [this](plat::Component* sender) { FormClose(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { FormDoIt(sender); };

    F_Images_Grid = Place_Control<O_Grid>(this, "Images_Grid", 8, 40, 744, 630);
    F_Images_Grid->set_ID("IMAGES_GRID");
    F_Images_Grid->set_Row_Height(30);
    F_Images_Grid->set_Height_In_Rows(20);
    // Rows come only from the menu, so the user cannot append one that has no entry behind it.
    F_Images_Grid->set_Append(Logic_False);
    // This column's cell is coloured to show whether the row's picture is changed or saved; the
    // handlers look it up as "IS_COUNTER".
    plat::Make<O_Counter_Column>(this)->set_Parent(F_Images_Grid);
    for (const Image_Column_Spec& spec : Image_Columns) {
        O_Column* col = F_Images_Grid->Add_column(spec.id, spec.kind);
        col->Caption().Assign(spec.a_caption, spec.l_caption);
        col->set_Col_Width(spec.width);
        col->Put_Mode(spec.mode);
    }
    // The cast covers both a missing column and one of another class; in either case the setting
    // is skipped.
    if (auto* image = dynamic_cast<O_Image_Column*>(F_Images_Grid->get_column_by_id("IMAGE_COL")))
        image->set_Stretch(true);
    if (auto* choose = dynamic_cast<O_Btn_Column*>(F_Images_Grid->get_column_by_id("IMAGE_BTN")))
        choose->OnClick = [this](O_Btn_Column*, int row) { Image_BtnClick(row); };
    if (auto* save = dynamic_cast<O_Btn_Column*>(F_Images_Grid->get_column_by_id("SAVE_ICON_BTN")))
        save->OnClick = [this](O_Btn_Column*, int row) { SAVE_ICON_BTNClick(row); };
    F_Images_Grid->set_Row_Key_Col_Id("MENU_ID");
}

void TO_menu_images_form::FormStart(plat::Component* sender) {
    (void)sender;
    // Pictures are saved row by row with the grid's own buttons, so the form's process and clear
    // buttons are hidden.
    Hide_Button("SYS_BTN_PROCESS");
    Hide_Button("SYS_BTN_CLEAR_FORM");
}

void TO_menu_images_form::FormClose(plat::Component* sender) {
    (void)sender;
    // The pointers belong to the menu, so they are only dropped. Row_Item then returns null for
    // each row.
    F_Row_Items.clear();
}

void TO_menu_images_form::FormDoIt(plat::Component* sender) {
    (void)sender;
    Close();
}

// Keeps the menu's address and those of its entries, so the menu has to live as long as the form
// shows it.
void TO_menu_images_form::load_main_menu(o_main_menu& menu) {
    f_main_menu = &menu;
    for (int i = 0; i < menu.Count(); ++i)
        if (O_Menu_Item* item = menu.Get_item(i)) Add_Item_Rows(*item, 1);
}

// Writes the entry before its children, so the grid reads from top to bottom like the opened menu
// tree.
void TO_menu_images_form::Add_Item_Rows(O_Menu_Item& item, int level) {
    const int row = F_Images_Grid->Get_New_Row();
    if (row > 0) {
        // Rows count from 1 and the vector from 0: row 3 is kept at index 2 and needs a size of 3.
        // Slots without an entry hold null.
        if (F_Row_Items.size() < static_cast<std::size_t>(row)) F_Row_Items.resize(row, nullptr);
        F_Row_Items[row - 1] = &item;
        F_Images_Grid->Set_astext("MENU_ID", row, Upper_Text(item.Id()));
        const std::string indent = Level_Indent(level);
        F_Images_Grid->Set_atext("MENU_DESCR", row, indent + item.ACaption());
        F_Images_Grid->Set_ltext("MENU_DESCR", row, indent + item.LCaption());
        Set_Row_Picture(row, item);
    }
    // The children are visited even when this entry got no row.
    for (int i = 0; i < item.Count(); ++i)
        if (O_Menu_Item* son = item.Get_Item(i)) Add_Item_Rows(*son, level + 1);
}

void TO_menu_images_form::Set_Row_Picture(int row, O_Menu_Item& item) {
    O_Column* col = F_Images_Grid->get_column_by_id("IMAGE_COL");
    if (col == nullptr) return;
    plat::Bitmap picture = item.Picture();
    T_Stream stream;
    // The cell takes its picture as a stream, so the bitmap is converted first.
    Bitmap_To_Stream(picture, stream);
    col->Get_Cell_Val(row).set_Asstream(&stream);
}

O_Menu_Item* TO_menu_images_form::Row_Item(int row) const {
    // Row 0, negative rows and rows past the stored entries give null, which both button handlers
    // test for.
    if (row < 1 || static_cast<std::size_t>(row) > F_Row_Items.size()) return nullptr;
    return F_Row_Items[row - 1];
}

void TO_menu_images_form::Image_BtnClick(int row) {
    O_Menu_Item* item = Row_Item(row);
    if (item == nullptr) return;
    // The chooser works on this local bitmap, so a result other than 0 leaves the entry and the
    // row as they were.
    plat::Bitmap picture = item->Picture();
    if (Choose_Bitmap_Image(session_id(), Language(), picture) != 0) return;
    // The entry has the new picture from here on, although it is stored only when the row's save
    // button is pressed.
    item->set_Picture(picture);
    Set_Row_Picture(row, *item);
    // Marks the row as not yet stored; SAVE_ICON_BTNClick clears the mark and the colour after a
    // successful save.
    F_Images_Grid->Set_Row_Changed(row, Logic_True);
    F_Images_Grid->Set_Cell_Color(F_Images_Grid->get_column_by_id("IS_COUNTER"), row,
                                  Changed_Counter_Color);
}

int TO_menu_images_form::SAVE_ICON_BTNClick(int row) {
    if (O_Menu_Item* item = Row_Item(row)) {
        // On a failed save the row keeps its changed mark and red counter, so it can be tried
        // again.
        if (Save_Menu_Item_Picture(session_id(), *item) != 0) return -1108;
        F_Images_Grid->Set_Row_Changed(row, Logic_False);
        F_Images_Grid->Set_Cell_Color(F_Images_Grid->get_column_by_id("IS_COUNTER"), row,
                                      Saved_Counter_Color);
    }
    Show_Error_Msg(Language(), -2002);
    return -2002;
}

void TO_menu_images_form::Notification(plat::Component* c, plat::Operation op) {
    O_PForm::Notification(c, op);
    // The grid can be destroyed before the form; clearing the pointer keeps it from dangling.
    if (op == plat::Operation::remove && c == F_Images_Grid) F_Images_Grid = nullptr;
}

int Show_Menu_Images_Form(std::string_view session_id, T_Language language, o_main_menu& menu) {
    plat::Owned<TO_menu_images_form> form{plat::Make<TO_menu_images_form>(nullptr)};
    // The owner pointer frees the form when this function returns, so the form must not free
    // itself on closing.
    form->set_release_On_Close(false);
    form->set_session_id(session_id);
    form->set_Language(language);
    form->Start_Form(form.get());
    // Loaded after the session, the language and the start are in place, and before the form is
    // shown, so it opens with its rows filled.
    form->load_main_menu(menu);
    form->Show_Form_Mode(Logic_True, Logic_False);
    return 0;
}

}  // namespace qzv
