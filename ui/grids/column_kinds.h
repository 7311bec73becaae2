// The grid column kinds: code, text, number and date columns that edit through an edit control,
// and the button, check, memo, combo, database combo and counter columns. Each kind chooses its
// in-cell editor (made once, when the column stands on a grid), its data type and defaults, and
// adjusts how a value travels between the cell and the editor.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/dates.h"
#include "core/expression_parser.h"
#include "platform/gui/buttons.h"
#include "platform/gui/edits.h"
#include "platform/gui/lists.h"
#include "ui/controls/data_control.h"
#include "ui/controls/item_lists.h"
#include "ui/grids/grid_column.h"

namespace qzv {

class O_CHECKBOX;
class O_ComboBox;
class O_DB_ComboBox;
class O_Date_EDIT;
class O_MEMO;
class O_PreComboBox;
class O_PreEDIT;

// A new column of the kind a control type names, owned by `owner` (not yet on a grid).
O_Column* Make_Column_Of_Kind(plat::Component* owner, T_Control_Type type);

// ---- Edit columns (edit_columns.cpp).

class O_PreEdit_Column : public O_Column {
protected:
    explicit O_PreEdit_Column(plat::Component* owner);

public:
    // The button shown, no user button.
    void Create() override;
    void Init_Control_Type() override;
    // The handler is kept; the editor's inner edit runs Edit_Key_Down, which calls it.
    void set_On_Key_Down(const plat::Key_Event& event) override;
    plat::Key_Event On_Key_Down() const override { return f_on_key_down; }
    // The column's setup, then the editor's defaults, button, key handler and popup menu.
    void Setup_Edit_Control() override;
    // Only with the button shown on an active current row: the search form of the dictionary.
    void Fire_Column_Button() override;

    // Ctrl+R (Ctrl alone) copies the cell above; then the column's own key handler.
    void Edit_Key_Down(plat::Component* sender, plat::Key_Code& key, plat::Shift_State shift);
    // The cell above into the current cell (column language), after row 1 only.
    void Copy_Prev_cell_Data();

    bool Button_Visible() const { return F_Button_Visible; }
    void set_Button_Visible(bool on);
    bool User_Button_Visible() const { return F_User_Button_Visible; }
    void set_User_Button_Visible(bool on);
    // The editor's user-button handler when there is an editor, else the column's.
    plat::Notify_Event User_Button_Click() const;
    void set_User_Button_Click(plat::Notify_Event event);

protected:
    // The editor as an edit control; none for other editors.
    O_PreEDIT* Edit_Editor() const;

    bool F_Button_Visible = true;
    bool F_User_Button_Visible = false;
    plat::Notify_Event F_User_Button_Click;
    plat::Key_Event f_on_key_down;
};

class O_ID_Column : public O_PreEdit_Column {
protected:
    explicit O_ID_Column(plat::Component* owner);

public:
    // Single-valued, empty cells painted blank, not case-sensitive.
    void Create() override;
    void Init_Control_Type() override;
    // On the column and on its editor.
    void set_Dont_Fire_Form(T_Logic on) override;
    // A column with a client control gives the mode to it.
    void Put_Mode(T_Control_Mode mode) override;
    // A code edit not using the defaults; from then on the column is not case-sensitive.
    void Create_Edit_Control() override;
    // Upper-cases the cell when not case-sensitive (without a cell-change event), then the
    // column's validation.
    T_Logic Validate_Cell(int row) override;

    T_Logic Case_Sensitive() const { return F_Case_Sensitive; }
    void set_Case_Sensitive(T_Logic on) { F_Case_Sensitive = on; }
    plat::Char_Case CharCase() const { return F_CharCase; }
    void set_CharCase(plat::Char_Case c);

protected:
    T_Logic F_Case_Sensitive = Logic_False;
    plat::Char_Case F_CharCase = plat::Char_Case::normal;
};

class O_Text_Column : public O_PreEdit_Column {
protected:
    explicit O_Text_Column(plat::Component* owner);

public:
    // One value per language.
    void Create() override;
    void Init_Control_Type() override;
    void Create_Edit_Control() override;
};

class O_Num_Column : public O_PreEdit_Column {
protected:
    explicit O_Num_Column(plat::Component* owner);

public:
    ~O_Num_Column() override;

    // Numbers, single-valued, signed, not calculated, cells right-aligned.
    void Create() override;
    void Init_Control_Type() override;
    // The defaults keep the final control type IS_NUM_EDIT.
    void Apply_Defaults() override;
    void Create_Edit_Control() override;
    // The edit setup, then numeric entry, Signed and the column's decimals.
    void Setup_Edit_Control() override;
    // Presses the editor's button (the calculator or the search).
    void Fire_Column_Button() override;

    // Drops the parsed expression and, for a calculated column, parses Calc_Exp anew.
    void Set_Parse_Exp();
    O_Parse_Exp* Parse_Exp() const { return F_Parse_Exp.get(); }
    T_Logic Signed() const { return F_Signed; }
    void set_Signed(T_Logic on) { F_Signed = on; }
    T_Logic Calculated() const { return F_Calculated; }
    void set_Calculated(T_Logic on) { F_Calculated = on; }
    const std::string& Calc_Exp() const { return F_Calc_Exp; }
    void set_Calc_Exp(std::string_view text) { F_Calc_Exp = text; }

protected:
    T_Logic F_Signed = Logic_True;
    T_Logic F_Calculated = Logic_False;
    std::string F_Calc_Exp;
    std::unique_ptr<O_Parse_Exp> F_Parse_Exp;
};

class O_Date_Column : public O_PreEdit_Column {
protected:
    explicit O_Date_Column(plat::Component* owner);

public:
    // Dates, single-valued, DD_MM_YY with the century, Gregorian, Date_Type_Original '1'.
    void Create() override;
    void Init_Control_Type() override;
    // The defaults keep the final control type IS_DATE_EDIT.
    void Apply_Defaults() override;
    // The editor takes the date format and century and rebuilds its format; a repaint.
    void Set_Format() override;
    void Create_Edit_Control() override;
    // The edit setup, then the editor's date type, century, format and Date_Type_Original.
    void Setup_Edit_Control() override;
    // The calendar on the current cell's date; a confirmed date goes into the cell.
    void Fire_Column_Button() override;

    O_Date_EDIT* Date_Edit() const;
    bool Century_On() const { return F_C; }
    // SizeInChar 10 with the century, 8 without.
    void set_Century_On(bool on);
    T_Input_Date_Format Date_Format() const { return F_Date_Format; }
    void set_Date_Format(T_Input_Date_Format format);
    T_Date_Type Date_Type() const { return F_Date_Type; }
    void set_Date_Type(T_Date_Type type) { F_Date_Type = type; }
    T_Logic Date_Type_Original() const { return F_Date_Type_Original; }
    // On '1' the date type becomes the program's.
    void set_Date_Type_Original(T_Logic on);

protected:
    bool F_C = true;
    T_Input_Date_Format F_Date_Format = DD_MM_YY;
    T_Date_Type F_Date_Type = GREGORIAN;
    T_Logic F_Date_Type_Original = Logic_True;
};

// ---- Button, check and combo columns (choice_columns.cpp).

class O_Btn_Column;
using T_Click_Button_Column_Event = std::function<void(O_Btn_Column* Col, int Row_No)>;

// The flat "..." button that fills a grid button; its click is the grid button's.
class O_CustomButton : public plat::Speed_Button {
protected:
    explicit O_CustomButton(plat::Component* owner);

public:
    void Create() override;
    void Click() override;
};

// The editor of a button column: a control holding one button that fills it.
class O_Grid_Btn : public O_Basic_Control {
protected:
    explicit O_Grid_Btn(plat::Component* owner);

public:
    // A bold green button filling the control.
    void Create() override;
    void Init_Control_Type() override;
    void SetBounds(int left, int top, int width, int height) override;
    // Owned by a button column: its OnClick on the grid's current row when the column is
    // editable; nothing otherwise. Any other owner: a plain click.
    void Click() override;

    O_CustomButton* Btn() const { return FBtn; }

protected:
    void Enabled_Changed() override;

private:
    O_CustomButton* FBtn = nullptr;  // owned as a child
};

class O_Btn_Column : public O_Column {
protected:
    explicit O_Btn_Column(plat::Component* owner);

public:
    void Init_Control_Type() override;
    // The protocol's show, then the button's caption for the current row.
    void Show_Edit_Control() override;
    // A grid button owned by the column, hidden, set up and placed.
    void Create_Edit_Control() override;
    void Setup_Edit_Control() override;

    // On the current row the button shows the cell text, "..." when it is blank.
    void refresh_button_caption(int Row_No);
    O_Grid_Btn* Grid_Btn() const;

    T_Click_Button_Column_Event OnClick;
};

class O_Check_Column : public O_Column {
protected:
    explicit O_Check_Column(plat::Component* owner);

public:
    // Logical cells.
    void Create() override;
    void Init_Control_Type() override;
    // Only to the check box.
    void set_On_Key_Down(const plat::Key_Event& event) override;
    // The protocol's show, then the check box 13 x 13 centred in the cell.
    void Show_Edit_Control() override;
    void Create_Edit_Control() override;
    // The protocol's, then the check box takes the keyboard focus.
    void Set_Col_Focused() override;

    // Every non-empty row whose value differs takes '1' ('0') and is validated.
    void select_all() { Set_All_Rows(Logic_True); }
    void deselect_all() { Set_All_Rows(Logic_False); }
    O_CHECKBOX* Check_Box() const;

    static constexpr int Box_Size = 13;

private:
    void Set_All_Rows(T_Logic value);
};

using T_Combo_Column_Load_Data_Event = std::function<void(O_Column* Sender)>;

class O_Combo_Column : public O_Column {
protected:
    explicit O_Combo_Column(plat::Component* owner);

public:
    ~O_Combo_Column() override;

    // Two values, a drop-down list, four empty item lists.
    void Create() override;
    void Init_Control_Type() override;
    // The defaults keep the final control type IS_COMBO.
    void Apply_Defaults() override;
    // '1' when both field names are the same; otherwise the column's own setting.
    T_Logic Single_Value() const override;
    // The editor's item lists taken, then the protocol's show.
    void Show_Edit_Control() override;
    void Create_Edit_Control() override;
    // The protocol's setup, then the lists.
    void Setup_Edit_Control() override;
    // The protocol's, then On_Change_Value.
    void Edit_Control_Changed() override;
    // The chosen item's keys of both languages into the current cell; never its text.
    void Copy_Value_From_Control2Cell() override;
    // Chooses the item whose key is the current row's cell text, else none.
    void Copy_Value_From_Cell2Control(int row) override;
    // The key shown as its item's text, then On_Display.
    void Do_Display_Data(int row, O_Value& value) override;
    // Already the item text: Do_Display_Data gave it.
    std::string Cell_Paint_Text(int row, const O_Value& value) override;
    // Not empty when it holds the key of item 1 or later.
    T_Logic Empty_Cell(int row) override;
    // The editor's list is dropped down.
    bool Edit_List_Dropped() const override;
    // The text is the key of an item in the language.
    bool Text_Is_Value(std::string_view text, T_Language language) const override;

    // ---- Items: a key and a shown text per language.
    int Items_Count() const { return f_items.Count(); }
    // Pads or cuts every list to n lines, then refreshes the editor.
    void set_Items_Count(int n);
    const Text_Lines& Items_Arabic() const { return f_items.List(T_Item_List::Arabic); }
    void set_Items_Arabic(const Text_Lines& lines);
    const Text_Lines& Items_Latin() const { return f_items.List(T_Item_List::Latin); }
    void set_Items_Latin(const Text_Lines& lines);
    const Text_Lines& Items_Buffer_Arabic() const {
        return f_items.List(T_Item_List::Buffer_Arabic);
    }
    void set_Items_Buffer_Arabic(const Text_Lines& lines);
    const Text_Lines& Items_Buffer_Latin() const { return f_items.List(T_Item_List::Buffer_Latin); }
    void set_Items_Buffer_Latin(const Text_Lines& lines);
    // The key of item i in the list of the language: the first-language list for Lang1.
    std::string Item_Key_Text(T_Language language, int i) const;
    // The first item whose key of the language is the text; -1 when none.
    int Get_Value_Index(T_Language language, std::string_view text) const;
    int Get_Selected_Cell_Selected_Item(int Row_No);
    std::string Cell_caption_atext(int Row_No);
    std::string Cell_caption_ltext(int Row_No);
    std::string Cell_caption_text(int Row_No);
    // The editor gets the four lists and the count and rebuilds.
    void Refresh_Lists();
    void Load_Data();
    void Add_raw_Item(std::string_view Buffer_Arabic_Text, std::string_view Buffer_Latin_Text,
                      std::string_view Arabic_Text, std::string_view Latin_Text);
    void Add_Item(std::string_view Buffer_Arabic_Text, std::string_view Buffer_Latin_Text,
                  std::string_view Arabic_Text, std::string_view Latin_Text);
    // Empty keys, the texts "بدون" and "None".
    void Add_raw_empty_Item();
    void Insert_Item(int Index, std::string_view Buffer_Arabic_Text,
                     std::string_view Buffer_Latin_Text, std::string_view Arabic_Text,
                     std::string_view Latin_Text);
    void Delete_Item(int Index);
    // The item whose first-language key is Ref; nothing when none.
    void Delete_By_Refrence(std::string_view Ref);
    int Selected_Item() const;
    void set_Selected_Item(int index);
    bool DroppedDown() const;
    plat::Combo_Style Style() const { return f_combo_style; }
    void set_Style(plat::Combo_Style style);
    O_PreComboBox* Combo_Editor() const;

    T_Combo_Column_Load_Data_Event Load_Data_Event;
    plat::Notify_Event On_Change_Value;

protected:
    // The editor, made on first need.
    O_PreComboBox* Needed_Editor();
    // A list of the items replaced (cut or padded to the count), then the editor refreshed.
    void Put_List(T_Item_List which, const Text_Lines& lines);

    T_Item_Lists f_items;
    plat::Combo_Style f_combo_style = plat::Combo_Style::drop_down_list;
};

using T_DB_Combo_Column_Load_Data_Event =
    std::function<void(O_Column* Sender, O_DB_ComboBox* Editor)>;

class O_DB_Combo_Column : public O_Combo_Column {
protected:
    explicit O_DB_Combo_Column(plat::Component* owner);

public:
    // The database combo editor is made at once.
    void Create() override;
    void Create_Edit_Control() override;

    O_DB_ComboBox* DB_Editor() const;
    // The editor loads its items; the column takes its lists and count.
    void Load_Combo_Data();
    int Filter_Combo_Lists(std::string_view Flds_Filter_Names, std::string_view Flds_Filter_Values);
    // Another field of the editor's loaded row whose key field holds the row's cell text.
    void set_fld_astext(std::string_view fld, int row, std::string_view value);
    std::string get_fld_astext(std::string_view fld, int row);
    long double get_fld_asnum(std::string_view fld, int row);
    T_Logic get_fld_aslogic(std::string_view fld, int row);
    std::string get_fld_asdate(std::string_view fld, int row);
    // Of the editor's selected item.
    std::string get_current_fld_astext(std::string_view fld);
    long double get_current_fld_asnum(std::string_view fld);
    T_Logic get_current_fld_aslogic(std::string_view fld);
    std::string get_current_fld_asdate(std::string_view fld);

    // The load settings live in the editor.
    void set_Load_Data_Event(T_DB_Combo_Column_Load_Data_Event event);
    std::string Load_Table_Info_Name() const;
    void set_Load_Table_Info_Name(std::string_view name);
    std::string Load_Fld_Name_Buffer() const;
    void set_Load_Fld_Name_Buffer(std::string_view name);
    std::string Load_Fld_Name_Arabic() const;
    void set_Load_Fld_Name_Arabic(std::string_view names);
    std::string Load_Fld_Name_Latin() const;
    void set_Load_Fld_Name_Latin(std::string_view names);
    std::string Load_Fld_Names() const;
    void set_Load_Fld_Names(std::string_view names);
    T_Logic Load_Empty_Item() const;
    void set_Load_Empty_Item(T_Logic on);
    T_Logic Load_Flds() const;
    void set_Load_Flds(T_Logic on);
    std::string Load_Filter() const;
    void set_Load_Filter(std::string_view filter);
    T_Logic Load_Disp_Key() const;
    void set_Load_Disp_Key(T_Logic on);
    std::string Load_order() const;
    void set_Load_order(std::string_view order);
};

// ---- Memo and counter columns (memo_counter_columns.cpp).

class O_Memo_Column : public O_Column {
protected:
    explicit O_Memo_Column(plat::Component* owner);

public:
    // Memo cells, one value per language.
    void Create() override;
    void Init_Control_Type() override;
    // Over the current row's cell, 50 high whatever the row height.
    void Show_Edit_Control() override;
    void Create_Edit_Control() override;
    void Setup_Edit_Control() override;
    // The protocol's copy, then both languages' texts of the memo into the cell.
    void Copy_Value_From_Control2Cell() override;
    void Copy_Value_From_Cell2Control(int row) override;

    O_MEMO* Memo_Editor() const;

    static constexpr int Editor_Height = 50;
};

class O_Counter_Column : public O_Column {
protected:
    explicit O_Counter_Column(plat::Component* owner);

public:
    // Id "IS_COUNTER", order -1, 45 wide, a counter shown but never entered.
    void Create() override;
    // Keeps its id when placed on a grid.
    void set_Parent(plat::WinControl* parent) override;
    // The total is the number of cells.
    void Recalc_Summed_Value() override;
    // Every row numbered: "0001", "0002"...
    void adjust_col_counter_data();

    static constexpr int Counter_Width = 45;
};

}  // namespace qzv
