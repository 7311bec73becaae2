// The edit columns: code, text, number and date columns whose in-cell editor is an edit
// control with its button, Ctrl+R copying the cell above, and the grid's factory of column kinds.
#include <utility>

#include "core/main_settings.h"
#include "core/text_basics.h"
#include "ui/controls/calendar_form.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/control_search.h"
#include "ui/controls/typed_edits.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/data_entry_grid.h"
#include "ui/grids/image_column.h"

namespace qzv {

// Kinds without a case of their own, IS_EDIT_COLUMN among them, end in the default branch and give
// a code column, so a new kind needs a case here to get another class. The column is not placed on
// a grid here; that happens when set_Parent is called.
O_Column* Make_Column_Of_Kind(plat::Component* owner, T_Control_Type type) {
    // A control's kind or the column kind of the same name gives the same column.
    switch (type) {
        case IS_TEXT_EDIT:
        case IS_TEXT_COLUMN:
            return plat::Make<O_Text_Column>(owner);
        case IS_DATE_EDIT:
        case IS_DATE_COLUMN:
            return plat::Make<O_Date_Column>(owner);
        case IS_NUM_EDIT:
        case IS_NUM_COLUMN:
            return plat::Make<O_Num_Column>(owner);
        case IS_CHECK:
        case IS_CHECK_COLUMN:
            return plat::Make<O_Check_Column>(owner);
        case IS_MEMO_CTRL:
        case IS_MEMO_COLUMN:
            return plat::Make<O_Memo_Column>(owner);
        case IS_PICTURE:
        case IS_IMAGE_COLUMN:
            return plat::Make<O_Image_Column>(owner);
        case IS_COMBO:
        case IS_COMBO_COLUMN:
            return plat::Make<O_Combo_Column>(owner);
        case IS_COUNTER_COLUMN:
            return plat::Make<O_Counter_Column>(owner);
        case IS_BTN_COLUMN:
        case IS_BUTTON:
            return plat::Make<O_Btn_Column>(owner);
        default:
            return plat::Make<O_ID_Column>(owner);
    }
}

// ---- O_PreEdit_Column ---------------------------------------------------------------------------

O_PreEdit_Column::O_PreEdit_Column(plat::Component* owner) : O_Column(owner) {}

// The button settings start here, before an editor exists; Setup_Edit_Control hands them to the
// editor once one is made.
void O_PreEdit_Column::Create() {
    O_Column::Create();
    F_Button_Visible = true;
    F_User_Button_Visible = false;
    F_User_Button_Click = nullptr;
}

void O_PreEdit_Column::Init_Control_Type() { F_Control_Type = IS_EDIT_COLUMN; }

// Null both when no editor has been made and when the editor is of a class outside O_PreEDIT, so
// callers test the result first.
O_PreEDIT* O_PreEdit_Column::Edit_Editor() const {
    return dynamic_cast<O_PreEDIT*>(Edit_Control());
}

// The event is kept in the column while the editor gets a lambda into Edit_Key_Down, so Ctrl+R
// works even when the given event is empty. Setup_Edit_Control calls this again with the kept
// event, which hooks an editor made after the form set it.
void O_PreEdit_Column::set_On_Key_Down(const plat::Key_Event& event) {
    f_on_key_down = event;
    if (O_Control* editor = Edit_Control())
        editor->set_On_Key_Down(
            [this](plat::Component* sender, plat::Key_Code& key, plat::Shift_State shift) {
                Edit_Key_Down(sender, key, shift);
            });
}

void O_PreEdit_Column::Edit_Key_Down(plat::Component* sender, plat::Key_Code& key,
                                     plat::Shift_State shift) {
    // The modifier part of the shift state must equal Ctrl exactly, so Ctrl together with another
    // modifier does not copy. The key is not consumed: the form's handler still gets it below.
    if ((key == 'R' || key == 'r') && (shift & plat::shift::keys) == plat::shift::ctrl)
        Copy_Prev_cell_Data();
    if (f_on_key_down) f_on_key_down(sender, key, shift);
}

void O_PreEdit_Column::Copy_Prev_cell_Data() {
    const int row = Current_Cell();
    // Rows count from 1, so row 1 has nothing above it. With row 4 current, the text of row 3 is
    // copied down.
    if (row <= 1 || !Valid_Row(row)) return;
    Set_AsText(row, Get_AsText(row - 1));
    Copy_Value_From_Cell2Control(row);
    Repaint_Cell(row);
}

void O_PreEdit_Column::Setup_Edit_Control() {
    O_Control* editor = Edit_Control();
    if (editor == nullptr) return;
    O_Column::Setup_Edit_Control();
    editor->set_UseDefaults(UseDefaults());
    Place_Edit_Control();
    if (O_PreEDIT* edit = Edit_Editor()) {
        set_Button_Visible(F_Button_Visible);
        edit->set_User_Button_Visible(F_User_Button_Visible);
        // An empty column event is not handed over, so it cannot wipe an event the editor already
        // has.
        if (F_User_Button_Click) edit->set_User_Button_Click(F_User_Button_Click);
    }
    if (!UseDefaults()) {
        editor->set_Font(Cell_Font());
        editor->Apply_Defaults();
    }
    set_On_Key_Down(f_on_key_down);
    editor->set_PopupMenu(Parent_Grid() != nullptr ? Parent_Grid()->PopupMenu() : nullptr);
}

// Opens the search form for the current row if the button is shown and that row is active.
// O_Num_Column and O_Date_Column replace this with the editor's own button and the calendar.
void O_PreEdit_Column::Fire_Column_Button() {
    if (!F_Button_Visible || Parent_Grid() == nullptr ||
        Parent_Grid()->Get_Active_Row(Current_Cell()) != Logic_True)
        return;
    Fire_Search_Form(*this, spColumn);
}

// The click handler is set whether the button is shown or hidden, so showing it later needs no
// further hook-up. Without an editor the flag is just kept.
void O_PreEdit_Column::set_Button_Visible(bool on) {
    F_Button_Visible = on;
    O_PreEDIT* edit = Edit_Editor();
    if (edit == nullptr) return;
    edit->set_Button_Visible(on);
    // The editor's button is the column's.
    if (plat::Speed_Button* button = edit->Button())
        button->OnClick = [this](plat::Component*) { Show_Fire_Button(); };
}

void O_PreEdit_Column::set_User_Button_Visible(bool on) {
    F_User_Button_Visible = on;
    if (O_PreEDIT* edit = Edit_Editor()) edit->set_User_Button_Visible(on);
}

// The editor's event comes before the column's copy, which answers while there is no editor.
plat::Notify_Event O_PreEdit_Column::User_Button_Click() const {
    if (O_PreEDIT* edit = Edit_Editor()) return edit->User_Button_Click();
    return F_User_Button_Click;
}

void O_PreEdit_Column::set_User_Button_Click(plat::Notify_Event event) {
    // The editor has to get its copy first, because the next line moves the event away.
    if (O_PreEDIT* edit = Edit_Editor()) edit->set_User_Button_Click(event);
    F_User_Button_Click = std::move(event);
}

// ---- O_ID_Column --------------------------------------------------------------------------------

O_ID_Column::O_ID_Column(plat::Component* owner) : O_PreEdit_Column(owner) {}

void O_ID_Column::Create() {
    O_PreEdit_Column::Create();
    set_Single_Value(Logic_True);
    set_Clear_Empty_Cell(Logic_True);
    F_Case_Sensitive = Logic_False;
}

void O_ID_Column::Init_Control_Type() { F_Control_Type = IS_EDIT_COLUMN; }

void O_ID_Column::set_Dont_Fire_Form(T_Logic on) {
    O_PreEdit_Column::set_Dont_Fire_Form(on);
    if (O_Control* editor = Edit_Control()) editor->set_Dont_Fire_Form(on);
}

// A client control takes the mode in the column's place: the column's own Put_Mode step is then
// skipped.
void O_ID_Column::Put_Mode(T_Control_Mode mode) {
    if (O_CustomControl* client = Client_Control()) {
        client->Put_Mode(mode);
        return;
    }
    O_PreEdit_Column::Put_Mode(mode);
}

void O_ID_Column::Create_Edit_Control() {
    if (Edit_Control() != nullptr) return;
    O_EDIT* editor = Make_Editor<O_EDIT>();
    if (editor == nullptr) return;
    editor->set_UseDefaults(false);
    // From here on the code column upper-cases, whatever the form set.
    F_Case_Sensitive = Logic_False;
    editor->set_CharCase(F_CharCase);
    Setup_Edit_Control();
}

void O_ID_Column::set_CharCase(plat::Char_Case c) {
    F_CharCase = c;
    if (O_PreEDIT* edit = Edit_Editor()) edit->set_CharCase(c);
}

T_Logic O_ID_Column::Validate_Cell(int row) {
    // Held off until the end, so neither the upper-case write nor the change step of the base
    // validation calls the form's event. Calc_Expression still runs, because Do_Cell_Change calls
    // it apart from the event.
    T_Column_Value_Event held = std::exchange(OnCellChange, nullptr);
    if (F_Case_Sensitive == Logic_False && Valid_Row(row)) {
        // Upper-cased before the tests run, so duplicates, the dictionary and foreign codes are
        // checked against the stored form: ab12 is tested as AB12.
        const std::string text = Get_AsText(row);
        const std::string upper = Upper_Text(text);
        if (upper != text) Set_AsText(row, upper);
    }
    const T_Logic result = O_PreEdit_Column::Validate_Cell(row);
    OnCellChange = std::move(held);
    return result;
}

// ---- O_Text_Column ------------------------------------------------------------------------------

O_Text_Column::O_Text_Column(plat::Component* owner) : O_PreEdit_Column(owner) {}

void O_Text_Column::Create() {
    O_PreEdit_Column::Create();
    set_Single_Value(Logic_False);
}

void O_Text_Column::Init_Control_Type() { F_Control_Type = IS_TEXT_COLUMN; }

void O_Text_Column::Create_Edit_Control() {
    if (Edit_Control() != nullptr) return;
    if (Make_Editor<O_Text_EDIT>() != nullptr) Setup_Edit_Control();
}

// ---- O_Num_Column -------------------------------------------------------------------------------

O_Num_Column::O_Num_Column(plat::Component* owner) : O_PreEdit_Column(owner) {}

O_Num_Column::~O_Num_Column() = default;

void O_Num_Column::Create() {
    O_PreEdit_Column::Create();
    set_Data_Type(IS_NUMBER);
    set_Single_Value(Logic_True);
    set_Clear_Empty_Cell(Logic_False);
    F_Signed = Logic_True;
    F_Calculated = Logic_False;
    F_Calc_Exp.clear();
    set_Cell_Alignment(plat::Text_Align::right);
    // The kind ends as IS_NUM_EDIT although Init_Control_Type gives IS_NUM_COLUMN; set_Summed and
    // set_Language in O_Column therefore accept both.
    F_Control_Type = IS_NUM_EDIT;
}

void O_Num_Column::Init_Control_Type() { F_Control_Type = IS_NUM_COLUMN; }

void O_Num_Column::Apply_Defaults() {
    O_PreEdit_Column::Apply_Defaults();
    F_Control_Type = IS_NUM_EDIT;
}

void O_Num_Column::Create_Edit_Control() {
    if (Edit_Control() != nullptr) return;
    if (Make_Editor<O_Num_EDIT>() != nullptr) Setup_Edit_Control();
}

void O_Num_Column::Setup_Edit_Control() {
    O_PreEdit_Column::Setup_Edit_Control();
    auto* editor = dynamic_cast<O_Num_EDIT*>(Edit_Control());
    if (editor == nullptr) return;
    editor->set_Signed(F_Signed);
    editor->set_Decimals(Decimals());
}

// Checked like the inherited version, but the click goes on to the editor's own button instead of
// a search form.
void O_Num_Column::Fire_Column_Button() {
    if (!F_Button_Visible || Parent_Grid() == nullptr ||
        Parent_Grid()->Get_Active_Row(Current_Cell()) != Logic_True)
        return;
    if (O_Control* editor = Edit_Control()) editor->Fire_Click_Button();
}

void O_Num_Column::Set_Parse_Exp() {
    // The old expression is dropped first, so a column no longer calculated keeps none. A later
    // change of F_Calc_Exp takes effect in the parsed form after another call.
    F_Parse_Exp.reset();
    if (F_Calculated == Logic_True) F_Parse_Exp = O_Parse_Exp::Parse_Exp_Text(F_Calc_Exp);
}

// ---- O_Date_Column ------------------------------------------------------------------------------

O_Date_Column::O_Date_Column(plat::Component* owner) : O_PreEdit_Column(owner) {}

void O_Date_Column::Create() {
    O_PreEdit_Column::Create();
    set_Data_Type(IS_DATE);
    set_Single_Value(Logic_True);
    set_Clear_Empty_Cell(Logic_False);
    F_Date_Format = DD_MM_YY;
    F_C = true;
    set_SizeInChar(10);
    F_Date_Type = GREGORIAN;
    F_Date_Type_Original = Logic_True;
    F_Control_Type = IS_DATE_EDIT;
}

void O_Date_Column::Init_Control_Type() { F_Control_Type = IS_DATE_COLUMN; }

void O_Date_Column::Apply_Defaults() {
    O_PreEdit_Column::Apply_Defaults();
    F_Control_Type = IS_DATE_EDIT;
}

O_Date_EDIT* O_Date_Column::Date_Edit() const { return dynamic_cast<O_Date_EDIT*>(Edit_Control()); }

void O_Date_Column::set_Century_On(bool on) {
    F_C = on;
    // Day, month and two separators take 6 characters; a four-digit year makes 10 and a two-digit
    // one 8.
    set_SizeInChar(on ? 10 : 8);
    Set_Format();
}

void O_Date_Column::set_Date_Format(T_Input_Date_Format format) {
    F_Date_Format = format;
    Set_Format();
}

void O_Date_Column::set_Date_Type_Original(T_Logic on) {
    F_Date_Type_Original = on;
    // The type is copied from the main settings at this moment; a later change there is not
    // followed until the next call. Logic_False leaves the type as it was.
    if (on == Logic_True) F_Date_Type = Main_Data().Date_Type;
}

void O_Date_Column::Set_Format() {
    if (O_Date_EDIT* editor = Date_Edit()) {
        editor->set_Date_Format(F_Date_Format);
        editor->set_Century_On(F_C);
        editor->Set_Format();
    }
    // Repainted even without an editor, since the new format also changes how the column's cells
    // look.
    Invalidate();
}

void O_Date_Column::Create_Edit_Control() {
    if (Edit_Control() != nullptr) return;
    if (Make_Editor<O_Date_EDIT>() != nullptr) Setup_Edit_Control();
}

void O_Date_Column::Setup_Edit_Control() {
    O_PreEdit_Column::Setup_Edit_Control();
    O_Date_EDIT* editor = Date_Edit();
    if (editor == nullptr) return;
    editor->set_Date_Type(F_Date_Type);
    editor->set_Century_On(F_C);
    editor->set_Date_Format(F_Date_Format);
    Set_Format();
    editor->set_Date_Type_Original(F_Date_Type_Original);
}

void O_Date_Column::Fire_Column_Button() {
    // Read once, so the chosen date goes to the row whose date opened the calendar, even if the
    // current row has moved meanwhile.
    const int row = Current_Cell();
    if (!F_Button_Visible || Parent_Grid() == nullptr ||
        Parent_Grid()->Get_Active_Row(row) != Logic_True)
        return;
    std::string chosen;
    if (Show_Calendar(Language(), F_Date_Type, Get_AsDate(row), Edit_Control(), Left(), Top(),
                      chosen) == Logic_True)
        Set_AsDate(row, chosen);
}

}  // namespace qzv
