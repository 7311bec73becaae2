// The button, check, combo and database combo columns: a "..." button over the current cell, a
// centred check box, and combo cells that store the chosen item's keys of both languages and
// show the item's text.
#include <algorithm>
#include <utility>

#include "core/numbers.h"
#include "core/text_basics.h"
#include "ui/controls/check_box.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/db_combo_box.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

// ---- O_CustomButton and O_Grid_Btn --------------------------------------------------------------

O_CustomButton::O_CustomButton(plat::Component* owner) : plat::Speed_Button(owner) {}

void O_CustomButton::Create() {
    plat::Speed_Button::Create();
    // Placeholder text; O_Btn_Column::refresh_button_caption replaces it with the cell's text when
    // there is one.
    set_Caption("...");
    set_Flat(true);
}

// Inside an O_Grid_Btn the click is handed to that control, which finds the column and row; the
// button's own click handling is then skipped. Under another parent it acts as a plain speed
// button.
void O_CustomButton::Click() {
    if (auto* grid_btn = dynamic_cast<O_Grid_Btn*>(Parent())) {
        grid_btn->Click();
        return;
    }
    plat::Speed_Button::Click();
}

O_Grid_Btn::O_Grid_Btn(plat::Component* owner) : O_Basic_Control(owner) {}

void O_Grid_Btn::Create() {
    O_Basic_Control::Create();
    FBtn = plat::Make<O_CustomButton>(this);
    FBtn->set_Parent(this);
    // The font is changed in a copy and set back, which keeps the attributes not touched here.
    plat::Font font = FBtn->Font_();
    font.Style |= plat::font_style::bold;
    font.Color_ = plat::color::green;
    FBtn->set_Font(font);
    FBtn->SetBounds(0, 0, Width(), Height());
}

void O_Grid_Btn::Init_Control_Type() { F_Control_Type = IS_BUTTON; }

void O_Grid_Btn::SetBounds(int left, int top, int width, int height) {
    O_Basic_Control::SetBounds(left, top, width, height);
    // The button always fills the control. The null check covers a resize before Create has made
    // the button.
    if (FBtn != nullptr) FBtn->SetBounds(0, 0, width, height);
}

void O_Grid_Btn::Enabled_Changed() {
    O_Basic_Control::Enabled_Changed();
    if (FBtn != nullptr) FBtn->set_Enabled(Enabled());
}

// The column is found as the owner, not the parent. With no column as owner the click is handled
// as for a basic control.
void O_Grid_Btn::Click() {
    auto* col = dynamic_cast<O_Btn_Column*>(Owner());
    if (col == nullptr) {
        O_Basic_Control::Click();
        return;
    }
    // A column that is not editable, or has no handler, swallows the click.
    if (col->Is_Editable() != Logic_True || !col->OnClick) return;
    O_Custom_Grid* grid = col->Parent_Grid();
    // The handler gets the grid's current row, or row 1 when the column has no grid.
    col->OnClick(col, grid != nullptr ? grid->Current_Row() : 1);
}

// ---- O_Btn_Column -------------------------------------------------------------------------------

O_Btn_Column::O_Btn_Column(plat::Component* owner) : O_Column(owner) {}

void O_Btn_Column::Init_Control_Type() { F_Control_Type = IS_BTN_COLUMN; }

O_Grid_Btn* O_Btn_Column::Grid_Btn() const { return dynamic_cast<O_Grid_Btn*>(Edit_Control()); }

// Does nothing when an editor exists already or none can be made, so repeated calls keep the first
// one. Set-up comes before placing.
void O_Btn_Column::Create_Edit_Control() {
    if (Edit_Control() != nullptr || Make_Editor<O_Grid_Btn>() == nullptr) return;
    Setup_Edit_Control();
    Place_Edit_Control();
}

void O_Btn_Column::Setup_Edit_Control() {
    if (Edit_Control() != nullptr) O_Column::Setup_Edit_Control();
}

void O_Btn_Column::Show_Edit_Control() {
    O_Column::Show_Edit_Control();
    // One button serves all rows of the column, so its caption must be renewed each time it is
    // shown over another cell.
    refresh_button_caption(Current_Cell());
}

// Only the current cell has the button over it, so other rows are ignored. With cell 3 current, a
// call for row 5 changes nothing; a call for row 3 shows that cell's text, or "..." if it is
// empty.
void O_Btn_Column::refresh_button_caption(int Row_No) {
    O_Grid_Btn* editor = Grid_Btn();
    if (editor == nullptr || Row_No != Current_Cell()) return;
    const std::string text = Get_AsText(Row_No);
    editor->Btn()->set_Caption(Is_Empty_Text(text) ? "..." : text);
}

// ---- O_Check_Column -----------------------------------------------------------------------------

O_Check_Column::O_Check_Column(plat::Component* owner) : O_Column(owner) {}

void O_Check_Column::Create() {
    O_Column::Create();
    set_Data_Type(IS_LOGIC);
}

void O_Check_Column::Init_Control_Type() { F_Control_Type = IS_CHECK_COLUMN; }

O_CHECKBOX* O_Check_Column::Check_Box() const { return dynamic_cast<O_CHECKBOX*>(Edit_Control()); }

void O_Check_Column::Create_Edit_Control() {
    if (Edit_Control() != nullptr || Make_Editor<O_CHECKBOX>() == nullptr) return;
    Setup_Edit_Control();
    Place_Edit_Control();
}

void O_Check_Column::set_On_Key_Down(const plat::Key_Event& event) {
    // Without an editor the key is dropped.
    if (O_CHECKBOX* box = Check_Box()) box->set_On_Key_Down(event);
}

void O_Check_Column::Show_Edit_Control() {
    O_Column::Show_Edit_Control();
    O_CHECKBOX* box = Check_Box();
    // A parked (zero-size) editor stays parked.
    if (box == nullptr || Col_Is_Focused() != Logic_True || box->Width() <= 0) return;
    // Shrinks the box to a Box_Size square in the middle of the area the base class gave it. With
    // a Box_Size of 16, an area starting at 100 and 60 wide puts the box at 100 + (60 - 16) / 2 =
    // 122. In an area smaller than the box the offset is negative and the box overlaps both sides.
    box->SetBounds(box->Left() + (box->Width() - Box_Size) / 2,
                   box->Top() + (box->Height() - Box_Size) / 2, Box_Size, Box_Size);
}

void O_Check_Column::Set_Col_Focused() {
    O_Column::Set_Col_Focused();
    O_CHECKBOX* box = Check_Box();
    // The focus belongs on the inner check control, not on the O_CHECKBOX around it, and is moved
    // only if that control can take it.
    if (box != nullptr && Col_Is_Focused() == Logic_True && box->Check()->CanFocus())
        box->Check()->SetFocus();
}

// Rows count from 1. Empty rows and rows that already hold the value are skipped, so they are not
// validated for nothing: setting Logic_True on the rows true, false and empty touches only row 2.
void O_Check_Column::Set_All_Rows(T_Logic value) {
    for (int row = 1; row <= Cells_Count(); ++row) {
        if (Grid_Row_Empty(row) || Get_AsLogic(row) == value) continue;
        Set_AsLogic(row, value);
        // Validated after the change, so that the checks see the new value.
        Validate_Cell(row);
    }
}

// ---- O_Combo_Column -----------------------------------------------------------------------------

namespace {}  // namespace

O_Combo_Column::O_Combo_Column(plat::Component* owner) : O_Column(owner) {}

O_Combo_Column::~O_Combo_Column() = default;

void O_Combo_Column::Create() {
    O_Column::Create();
    // Each language has its own key in a cell, as Copy_Value_From_Control2Cell writes both.
    set_Single_Value(Logic_False);
    f_combo_style = plat::Combo_Style::drop_down_list;
    F_Control_Type = IS_COMBO;
}

void O_Combo_Column::Init_Control_Type() { F_Control_Type = IS_COMBO_COLUMN; }

void O_Combo_Column::Apply_Defaults() {
    O_Column::Apply_Defaults();
    // Set again after the base defaults, so that the type Create chose holds here too.
    F_Control_Type = IS_COMBO;
}

// The same field name for both languages means there is only one value to keep, whatever the
// setting says. Two empty names do not count as the same field; the base setting then decides.
T_Logic O_Combo_Column::Single_Value() const {
    const std::string arabic = Fld_Name_Arab();
    if (!arabic.empty() && arabic == Fld_Name_Latin()) return Logic_True;
    return O_Column::Single_Value();
}

O_PreComboBox* O_Combo_Column::Combo_Editor() const {
    return dynamic_cast<O_PreComboBox*>(Edit_Control());
}

// For callers that cannot do without an editor; plain reads use Combo_Editor() and accept a null.
O_PreComboBox* O_Combo_Column::Needed_Editor() {
    if (Edit_Control() == nullptr) Create_Edit_Control();
    return Combo_Editor();
}

void O_Combo_Column::Create_Edit_Control() {
    if (Edit_Control() != nullptr) return;
    auto* editor = plat::Make<O_ComboBox>(this);
    // A column can exist before it has a grid; the parent and the set-up are then left out here.
    if (Parent_Grid() != nullptr) editor->set_Parent(Parent_Grid());
    editor->set_ID(ID());
    editor->Put_Mode(CONTROL_IS_HIDDEN);
    // Brings in a style that was set while there was no editor.
    editor->Combo()->set_Style(f_combo_style);
    editor->set_Disable_Selected_Keys(Logic_True);
    // Must come before the set-up, which reaches the editor through Combo_Editor().
    set_Edit_Control(editor);
    if (Parent_Grid() != nullptr) Setup_Edit_Control();
}

void O_Combo_Column::Setup_Edit_Control() {
    O_Column::Setup_Edit_Control();
    // Items added before the editor existed reach it here.
    Refresh_Lists();
}

// Copies the column's items into the editor. The column's lists are the source, so items put
// straight into the editor are overwritten here. Without an editor nothing is lost, as the column
// keeps its items.
void O_Combo_Column::Refresh_Lists() {
    O_PreComboBox* editor = Combo_Editor();
    if (editor == nullptr) return;
    editor->set_Items_Count(Items_Count());
    editor->set_Items_Buffer_Arabic(Items_Buffer_Arabic());
    editor->set_Items_Arabic(Items_Arabic());
    editor->set_Items_Buffer_Latin(Items_Buffer_Latin());
    editor->set_Items_Latin(Items_Latin());
    editor->Refresh_Lists();
}

void O_Combo_Column::Show_Edit_Control() {
    // The items go in before the editor is shown, because a selected index means something only
    // against the current list.
    Refresh_Lists();
    O_Column::Show_Edit_Control();
}

void O_Combo_Column::Edit_Control_Changed() {
    O_Column::Edit_Control_Changed();
    if (On_Change_Value) On_Change_Value(this);
}

// Writes the chosen item's keys into the cell, not the text the user sees. Nothing happens unless
// the column has the focus and the current row is valid.
void O_Combo_Column::Copy_Value_From_Control2Cell() {
    O_PreComboBox* editor = Combo_Editor();
    const int row = Current_Cell();
    if (editor == nullptr || Col_Is_Focused() != Logic_True || !Valid_Row(row)) return;
    const int i = editor->Selected_Item();
    // No item chosen: the cell keeps its value.
    if (i < 0) return;
    O_Cell_Data& cell = *Cell(row);
    // The handlers are off while the two language values change, so none of them runs on a cell
    // with one new key and one old. The early returns all come before this, so the handlers are
    // always attached again.
    Detach_Handlers(cell);
    Get_Cell_Value(Get_Lang2(), row).set_AsText(f_items.Line(T_Item_List::Buffer_Latin, i));
    Get_Cell_Value(Get_Lang1(), row).set_AsText(f_items.Line(T_Item_List::Buffer_Arabic, i));
    Attach_Handlers(cell);
    // Repainted by hand, since the detached handlers could not react to the change.
    Repaint_Cell(row);
}

void O_Combo_Column::Copy_Value_From_Cell2Control(int row) {
    O_PreComboBox* editor = Combo_Editor();
    if (editor == nullptr || row != Current_Cell() || !Valid_Row(row)) return;
    // A cell text that is no item's key gives index -1, which selects nothing.
    editor->Combo()->set_ItemIndex(Get_Value_Index(Language(), Get_AsText(row)));
}

std::string O_Combo_Column::Item_Key_Text(T_Language language, int i) const {
    return f_items.Value(i, language);
}

// Compares keys exactly and returns the first match, or -1. With the keys "C", "Y" and "P", "Y"
// gives 1 and "y" gives -1; of two items with the same key only the first is found.
int O_Combo_Column::Get_Value_Index(T_Language language, std::string_view text) const {
    for (int i = 0; i < Items_Count(); ++i)
        if (Item_Key_Text(language, i) == text) return i;
    return -1;
}

void O_Combo_Column::Do_Display_Data(int row, O_Value& value) {
    const int i = Get_Value_Index(Language(), value.AsText());
    // A value that is not in the list is passed on unchanged, so an unknown key shows as it is
    // stored.
    if (i >= 0) {
        const std::string shown = f_items.Text(i, Language());
        // Switched to text before the item's text goes in, because the cell itself may be of
        // another type.
        value.set_Data_Type(IS_TEXT);
        value.set_AsText(shown);
    }
    O_Column::Do_Display_Data(row, value);
}

std::string O_Combo_Column::Cell_Paint_Text(int row, const O_Value& value) {
    (void)row;
    // No lookup here: Do_Display_Data is where a key is exchanged for its item text.
    return value.AsText();
}

T_Logic O_Combo_Column::Empty_Cell(int row) {
    // Any item after the first makes the cell filled. The first item and unknown texts are left to
    // the base test: with the keys "0" and "1", a cell holding "1" is filled at once, while "0" is
    // judged by the base class.
    if (Get_Value_Index(Language(), Get_AsText(row)) >= 1) return Logic_False;
    return O_Column::Empty_Cell(row);
}

bool O_Combo_Column::Edit_List_Dropped() const { return DroppedDown(); }

bool O_Combo_Column::Text_Is_Value(std::string_view text, T_Language language) const {
    return Get_Value_Index(language, text) >= 0;
}

int O_Combo_Column::Get_Selected_Cell_Selected_Item(int Row_No) {
    return Get_Value_Index(Language(), Get_AsText(Row_No));
}

std::string O_Combo_Column::Cell_caption_atext(int Row_No) {
    return f_items.Line(T_Item_List::Arabic, Get_Selected_Cell_Selected_Item(Row_No));
}

std::string O_Combo_Column::Cell_caption_ltext(int Row_No) {
    return f_items.Line(T_Item_List::Latin, Get_Selected_Cell_Selected_Item(Row_No));
}

std::string O_Combo_Column::Cell_caption_text(int Row_No) {
    // The first language takes the Arabic text; any other language takes the Latin one.
    return Language() == Get_Lang1() ? Cell_caption_atext(Row_No) : Cell_caption_ltext(Row_No);
}

void O_Combo_Column::set_Items_Count(int n) {
    f_items.set_Count(n);
    Refresh_Lists();
}

// The four list setters meet here. Each call sends all the lists to the editor again, not just the
// changed one.
void O_Combo_Column::Put_List(T_Item_List which, const Text_Lines& lines) {
    f_items.set_List(which, lines);
    Refresh_Lists();
}

void O_Combo_Column::set_Items_Arabic(const Text_Lines& lines) {
    Put_List(T_Item_List::Arabic, lines);
}

void O_Combo_Column::set_Items_Latin(const Text_Lines& lines) {
    Put_List(T_Item_List::Latin, lines);
}

void O_Combo_Column::set_Items_Buffer_Arabic(const Text_Lines& lines) {
    Put_List(T_Item_List::Buffer_Arabic, lines);
}

void O_Combo_Column::set_Items_Buffer_Latin(const Text_Lines& lines) {
    Put_List(T_Item_List::Buffer_Latin, lines);
}

void O_Combo_Column::Load_Data() {
    if (Load_Data_Event) Load_Data_Event(this);
}

// Leaves the editor's lists as they are, for adding many items in a row; call Refresh_Lists
// afterwards. Add_Item refreshes each time, so 100 items would copy the lists 100 times.
void O_Combo_Column::Add_raw_Item(std::string_view Buffer_Arabic_Text,
                                  std::string_view Buffer_Latin_Text, std::string_view Arabic_Text,
                                  std::string_view Latin_Text) {
    f_items.Add(Buffer_Arabic_Text, Buffer_Latin_Text, Arabic_Text, Latin_Text);
}

void O_Combo_Column::Add_Item(std::string_view Buffer_Arabic_Text,
                              std::string_view Buffer_Latin_Text, std::string_view Arabic_Text,
                              std::string_view Latin_Text) {
    Add_raw_Item(Buffer_Arabic_Text, Buffer_Latin_Text, Arabic_Text, Latin_Text);
    Refresh_Lists();
}

// Also adds without a refresh. Put in first, it takes index 0, the one position that Empty_Cell
// does not count as filled by itself.
void O_Combo_Column::Add_raw_empty_Item() { Add_raw_Item("", "", "بدون", "None"); }

void O_Combo_Column::Insert_Item(int Index, std::string_view Buffer_Arabic_Text,
                                 std::string_view Buffer_Latin_Text, std::string_view Arabic_Text,
                                 std::string_view Latin_Text) {
    f_items.Insert(Index, Buffer_Arabic_Text, Buffer_Latin_Text, Arabic_Text, Latin_Text);
    Refresh_Lists();
}

void O_Combo_Column::Delete_Item(int Index) {
    // An index out of range is ignored.
    if (Index < 0 || Index >= Items_Count()) return;
    f_items.Remove(Index);
    Refresh_Lists();
}

// Searches the first language's keys, not the shown texts, and deletes only the first match; an
// unknown key changes nothing.
void O_Combo_Column::Delete_By_Refrence(std::string_view Ref) {
    const int i = Get_Value_Index(Get_Lang1(), Ref);
    if (i >= 0 && i < Items_Count()) Delete_Item(i);
}

int O_Combo_Column::Selected_Item() const {
    const O_PreComboBox* editor = Combo_Editor();
    return editor != nullptr ? editor->Selected_Item() : -1;
}

void O_Combo_Column::set_Selected_Item(int index) {
    // Creates the editor if needed, because the selection is kept there and would otherwise be
    // lost.
    if (O_PreComboBox* editor = Needed_Editor()) editor->set_Selected_Item(index);
}

bool O_Combo_Column::DroppedDown() const {
    const O_PreComboBox* editor = Combo_Editor();
    return editor != nullptr && editor->Combo()->DroppedDown();
}

void O_Combo_Column::set_Style(plat::Combo_Style style) {
    // Kept in the column as well, for an editor that is created later.
    f_combo_style = style;
    if (O_PreComboBox* editor = Combo_Editor()) editor->Combo()->set_Style(style);
}

// ---- O_DB_Combo_Column --------------------------------------------------------------------------

O_DB_Combo_Column::O_DB_Combo_Column(plat::Component* owner) : O_Combo_Column(owner) {}

void O_DB_Combo_Column::Create() {
    O_Combo_Column::Create();
    // Made at once and not on first use: the load settings and the load event are stored in the
    // editor, and their setters do nothing without one.
    Create_Edit_Control();
}

void O_DB_Combo_Column::Create_Edit_Control() {
    if (Edit_Control() != nullptr) {
        // Create may have made the editor before the column had a grid; a later call then does the
        // set-up that was left out.
        if (Parent_Grid() != nullptr) Setup_Edit_Control();
        return;
    }
    auto* editor = plat::Make<O_DB_ComboBox>(this);
    if (Parent_Grid() != nullptr) editor->set_Parent(Parent_Grid());
    editor->set_Transparent(false);
    editor->Combo()->set_Style(plat::Combo_Style::drop_down_list);
    editor->set_ID(ID());
    editor->Put_Mode(CONTROL_IS_HIDDEN);
    editor->set_Disable_Selected_Keys(Logic_True);
    set_Edit_Control(editor);
    if (Parent_Grid() != nullptr) Setup_Edit_Control();
}

O_DB_ComboBox* O_DB_Combo_Column::DB_Editor() const {
    return dynamic_cast<O_DB_ComboBox*>(Edit_Control());
}

void O_DB_Combo_Column::Load_Combo_Data() {
    O_DB_ComboBox* editor = DB_Editor();
    if (editor == nullptr) return;
    editor->Load_Combo_Data();
    // The column needs its own copy of the loaded items: cells find their text in f_items, and the
    // next Refresh_Lists would put the old items back into the editor.
    f_items = editor->Items();
}

int O_DB_Combo_Column::Filter_Combo_Lists(std::string_view Flds_Filter_Names,
                                          std::string_view Flds_Filter_Values) {
    O_DB_ComboBox* editor = DB_Editor();
    return editor != nullptr ? editor->Filter_Combo_Lists(Flds_Filter_Names, Flds_Filter_Values)
                             : 0;
}

void O_DB_Combo_Column::set_fld_astext(std::string_view fld, int row, std::string_view value) {
    // Picks the record by the cell's key, not by the editor's selection. If the cell holds "10",
    // it is the record whose Master_FldName() field is "10".
    if (O_DB_ComboBox* editor = DB_Editor())
        editor->set_fld_by_key(Get_AsText(row), Master_FldName(), fld, value);
}

// Reads from the record that matches the cell's key in this row, so it works for rows other than
// the current one. The number, logic and date forms below convert or pass on this text.
std::string O_DB_Combo_Column::get_fld_astext(std::string_view fld, int row) {
    O_DB_ComboBox* editor = DB_Editor();
    return editor != nullptr ? editor->get_fld_by_key(Get_AsText(row), Master_FldName(), fld)
                             : std::string();
}

long double O_DB_Combo_Column::get_fld_asnum(std::string_view fld, int row) {
    return Str_To_Num(get_fld_astext(fld, row));
}

T_Logic O_DB_Combo_Column::get_fld_aslogic(std::string_view fld, int row) {
    return Text_To_Logic(get_fld_astext(fld, row));
}

std::string O_DB_Combo_Column::get_fld_asdate(std::string_view fld, int row) {
    return get_fld_astext(fld, row);
}

// This group reads the editor's current record, where the get_fld group goes by a row's cell.
// Without an editor the results are empty, 0 or Logic_False.
std::string O_DB_Combo_Column::get_current_fld_astext(std::string_view fld) {
    O_DB_ComboBox* editor = DB_Editor();
    return editor != nullptr ? editor->get_current_fld_astext(fld) : std::string();
}

long double O_DB_Combo_Column::get_current_fld_asnum(std::string_view fld) {
    O_DB_ComboBox* editor = DB_Editor();
    return editor != nullptr ? editor->get_current_fld_asnum(fld) : 0;
}

T_Logic O_DB_Combo_Column::get_current_fld_aslogic(std::string_view fld) {
    O_DB_ComboBox* editor = DB_Editor();
    return editor != nullptr ? editor->get_current_fld_aslogic(fld) : Logic_False;
}

std::string O_DB_Combo_Column::get_current_fld_asdate(std::string_view fld) {
    O_DB_ComboBox* editor = DB_Editor();
    return editor != nullptr ? editor->get_current_fld_asdate(fld) : std::string();
}

void O_DB_Combo_Column::set_Load_Data_Event(T_DB_Combo_Column_Load_Data_Event event) {
    if (O_DB_ComboBox* editor = DB_Editor())
        editor->set_Load_Data_Event([this, event = std::move(event)](O_DB_ComboBox* sender) {
            if (event) event(this, sender);
        });
}

// The load settings: stored in the editor; empty or '0' without one.
#define QZV_EDITOR_TEXT_SETTING(Name)                                       \
    std::string O_DB_Combo_Column::Name() const {                           \
        const O_DB_ComboBox* editor = DB_Editor();                          \
        return editor != nullptr ? editor->Name() : std::string();          \
    }                                                                       \
    void O_DB_Combo_Column::set_##Name(std::string_view value) {            \
        if (O_DB_ComboBox* editor = DB_Editor()) editor->set_##Name(value); \
    }
// Name is used for the getter and, joined to set_, for the setter, so the editor must have both
// under the same names and the class must declare both.
#define QZV_EDITOR_LOGIC_SETTING(Name)                                   \
    T_Logic O_DB_Combo_Column::Name() const {                            \
        const O_DB_ComboBox* editor = DB_Editor();                       \
        return editor != nullptr ? editor->Name() : Logic_False;         \
    }                                                                    \
    void O_DB_Combo_Column::set_##Name(T_Logic on) {                     \
        if (O_DB_ComboBox* editor = DB_Editor()) editor->set_##Name(on); \
    }

// Each line defines one getter and one setter. A new setting goes in the group of its value type,
// before the macros are undefined.
QZV_EDITOR_TEXT_SETTING(Load_Table_Info_Name)
QZV_EDITOR_TEXT_SETTING(Load_Fld_Name_Buffer)
QZV_EDITOR_TEXT_SETTING(Load_Fld_Name_Arabic)
QZV_EDITOR_TEXT_SETTING(Load_Fld_Name_Latin)
QZV_EDITOR_TEXT_SETTING(Load_Fld_Names)
QZV_EDITOR_TEXT_SETTING(Load_Filter)
QZV_EDITOR_TEXT_SETTING(Load_order)
QZV_EDITOR_LOGIC_SETTING(Load_Empty_Item)
QZV_EDITOR_LOGIC_SETTING(Load_Flds)
QZV_EDITOR_LOGIC_SETTING(Load_Disp_Key)

#undef QZV_EDITOR_TEXT_SETTING
#undef QZV_EDITOR_LOGIC_SETTING

}  // namespace qzv
