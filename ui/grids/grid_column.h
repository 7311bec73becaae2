// One column of the data-entry grid: a dictionary-bound control that holds one cell per grid row
// (current, snapshot and deleted cells), with the values and states of those cells, counter
// numbering, the column total, cell validation, the per-cell dictionary, field names per row,
// tab stops and the appearance settings the grid paints with.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/bilingual_texts.h"
#include "core/descriptors.h"
#include "core/errors.h"
#include "core/system_params.h"
#include "platform/gui/fonts.h"
#include "ui/controls/custom_control.h"
#include "ui/controls/data_control.h"

namespace qzv {

class O_Column;
class O_Custom_Grid;

// Raised when a column is placed where it cannot stand.
class EInvalidGridOperation : public Error {
public:
    using Error::Error;
};

using T_Column_Value_Event = std::function<void(O_Column* Col, int Row)>;
using T_Valid_Cell_Event = std::function<void(O_Column* Col, int Row, T_Logic& Ok)>;
using T_Column_Display_Event = std::function<void(O_Column* Col, int Row, O_Value& Value)>;
using T_OnInitCell = std::function<void(O_Column* Col, O_Value& Value)>;
using T_Column_Event = std::function<void(O_Column* Col)>;

// "0001" for row 1: the row as four digits padded with '0'.
std::string Counter_Text(int row);

class O_Column : public O_CustomControl {
protected:
    explicit O_Column(plat::Component* owner);

public:
    ~O_Column() override;

    void Create() override;
    // Keeps Order and Line_No as loaded.
    void Loaded() override;

    // ---- Virtual operations of this level, in slot order.
    // The total recomputed, then cut (not rounded) to the column's decimals.
    virtual long double Summed_Value();
    // The snapshot numbers of rows 1..Cells_Count, hidden rows included.
    virtual long double Summed_swap_Value();
    virtual void Set_AsDate(int row, std::string_view date);
    virtual std::string Get_AsDate(int row);
    // The in-cell editor: none in a plain column.
    virtual void Place_Edit_Control();
    virtual void Show_Edit_Control();
    virtual void Create_Edit_Control();
    virtual void Setup_Edit_Control();
    virtual void Edit_Control_Changed();
    virtual void Fire_Column_Button();
    // The total over the rows not hidden, rounded to the format's decimals; only for a summed
    // number column.
    virtual void Recalc_Summed_Value();
    virtual void Copy_Value_From_Control2Cell();
    virtual void Copy_Value_From_Cell2Control(int row);
    // Fires On_Display for a row with the value to be shown; a row holding a code the user may
    // not see shows an empty value. Whatever shows or exports a cell passes it through here.
    virtual void Do_Display_Data(int row, O_Value& value);
    virtual void Set_Col_Not_Focused();
    virtual void Set_Col_Focused();
    // Escape: the cell takes back the value it had when last accepted (entered or validated),
    // and the editor shows it selected; false when the cell holds that value already.
    bool Undo_Cell(int row);
    // The cell takes back the value read from the database (a row read from it only); false
    // when it holds it already.
    bool Undo_Cell_To_Stored(int row);
    // Puts the texts into the cell's buffers (the Arabic one when bilingual) without firing the
    // cell's change handlers.
    void Put_Cell_Texts(int row, const std::string& latin, const std::string& arabic);
    // A counter cell takes its number; any other the Init_Event's answer or the initial value
    // in both buffers and both old values.
    virtual void Init_Cell(int row);
    // Init_Cell, except that a multi-dictionary cell takes its own format's empty picture.
    virtual void Init_row_Cell(int row);
    virtual void Init_Edit_Control();
    virtual T_Logic Empty_Cell(int row);
    virtual T_Logic Validate_Cell(int row);
    // Force-validates every non-empty cell in row order; the first '0' stops it.
    virtual T_Logic Validate_all_Cells();
    // Validates as if the cell had changed.
    virtual T_Logic force_Validate_Cell(int row);
    virtual void do_DblClick(int row);
    // The text into the cell of every row the grid does not call empty.
    virtual void set_all_Cells_value(std::string_view text);

    // ---- Overrides.
    // Placing on a grid: see Place_On_Grid; nil leaves the grid's list.
    void set_Parent(plat::WinControl* parent) override;
    void Init_Control_Type() override;
    // The grid reads its row-key columns again after a change of id or name.
    void set_ID(std::string_view id) override;
    void set_Name(const std::string& name) override;
    // Header, footer and cell alignment follow a change of writing direction (number columns
    // keep their cells' alignment).
    void set_Language(T_Language language) override;
    std::string session_id() const override;
    void Refresh_Caption() override;
    void Set_Ctrl_Caption() override;
    T_Logic Is_Active_Control() const override;
    // On the grid's form (O_Custom_Grid::Grid_Form), held by a pass over many cells.
    int Calc_Expression(int row) override;
    // The inherited initial value, Init_Event, then Default_Value when forced (not in a search
    // grid).
    O_Value* New_Init_Value() override;
    // The column's own table; a saved column without one uses its grid's.
    O_Table_Info* Table_Info() const override;
    // A multi-dictionary column answers the current row's cell dictionary.
    O_Dict* Dictionary() const override;
    std::string Table_Module_Id() const override;
    std::string Master_Comp_Id() const override;
    void Put_Mode(T_Control_Mode mode) override;
    // The current row's cell.
    O_Value* Get_Buffer(T_Language language) const override;
    // Also the type of all four cell lists.
    void set_Data_Type(T_Data_Type type) override;
    std::string Dict_ID() const override;
    O_Dict* Master_Dictionary() const override;
    // Initialises the current row's cell.
    void Init_Data() override;
    void Set_User_Attributes(O_Flds& flds) override;
    // Field names of a row (see Ctrl_Fld_Name_Arab (row)).
    std::string Ctrl_Fld_Name_Arab(int row) const override;
    std::string Ctrl_Fld_Name_Latin(int row) const override;
    void Swap() override;
    void Init_Swap_Value() override;
    T_Logic DoPreValidate() override;
    T_Logic DoValidate() override;
    T_Logic Empty_Data() const override;

    // ---- Cell values. An invalid row answers the invalid-row value reset to the initial value.
    O_Value& Get_Cell_Value(T_Language language, int row);
    O_Value& Get_Old_Value_Cell_Value(T_Language language, int row);
    O_Value& Get_Cell_Val(int row) { return Get_Cell_Value(Language(), row); }
    // The value a language reads, for reading only: a row whose cell is not made yet is read
    // without making it. Good until the next read of a cell.
    const O_Value& Read_Cell_Value(T_Language language, int row);
    const O_Value& Read_Old_Value(T_Language language, int row);
    std::string Get_AsText(int row) { return Read_Cell_Value(Language(), row).AsText(); }
    void Set_AsText(int row, std::string_view text) { Get_Cell_Val(row).set_AsText(text); }
    std::string Get_AText(int row) { return Read_Cell_Value(Get_Lang1(), row).AsText(); }
    void Set_AText(int row, std::string_view t) { Get_Cell_Value(Get_Lang1(), row).set_AsText(t); }
    std::string Get_LText(int row) { return Read_Cell_Value(Get_Lang2(), row).AsText(); }
    void Set_LText(int row, std::string_view t) { Get_Cell_Value(Get_Lang2(), row).set_AsText(t); }
    long double Get_AsNum(int row) { return Read_Cell_Value(Language(), row).AsNum(); }
    void Set_AsNum(int row, long double x) { Get_Cell_Val(row).set_AsNum(x); }
    int Get_AsInt(int row) { return Read_Cell_Value(Language(), row).AsInt(); }
    void Set_AsInt(int row, int n) { Get_Cell_Val(row).set_AsInt(n); }
    T_Logic Get_AsLogic(int row) { return Read_Cell_Value(Language(), row).AsLogic(); }
    void Set_AsLogic(int row, T_Logic v) { Get_Cell_Val(row).set_AsLogic(v); }
    bool Get_Asboolean(int row) { return Read_Cell_Value(Language(), row).Asboolean(); }
    void Set_Asboolean(int row, bool v) { Get_Cell_Val(row).set_Asboolean(v); }
    void Assign_Value2acell(const O_Value& value, int row);
    void Assign_Value2lcell(const O_Value& value, int row);
    void Assign_Value2cell(const O_Value& value, int row);
    // Assigns in the column language with both change handlers detached.
    void Assign_Cell_Quietly(const O_Value& value, int row);
    // The same in the given language.
    void Assign_Cell_Quietly(const O_Value& value, int row, T_Language language);
    void set_Old_Value_astext(int row, std::string_view text);
    std::string Get_Old_Value_astext(int row);
    void assign_Old_Value_Cell(int row);
    void Clear_Old_Value_Cell(int row);
    // A value of the deleted cells by position from 0; the invalid-row value outside.
    O_Value& Get_Deleted_Cell_Value(T_Language language, int index);

    // ---- Snapshot values: outside 1..Swap_Cells_Count empty texts and 0, writes ignored.
    std::string Get_Swap_Cell_atext(int row) const;
    std::string Get_Swap_Cell_ltext(int row) const;
    std::string Get_Swap_Cell_text(int row) const;
    std::string Get_Swap_Cell_date(int row) const;
    long double Get_Swap_Cell_num(int row) const;
    void set_Swap_Cell_num(int row, long double x);
    void clear_Swap_cell(int row);

    // ---- Cell states.
    // The cell's state, the cell made first when the row has none yet.
    O_Cell_Info* Get_Cell_Info(int row) const;
    // The state of a made cell; none for a row kept by value (the state of a new cell).
    const O_Cell_Info* Made_Cell_Info(int row) const;
    void Set_Cell_Changed(int row, T_Logic on);
    T_Logic Get_Cell_Changed(int row) const;
    void Set_Active_Cell(int row, T_Logic on);
    T_Logic Get_Active_Cell(int row) const;
    std::string Get_Cell_Hint(T_Language language, int row) const;
    void Set_Cell_Hint(T_Language language, int row, std::string_view text);
    void Assign_Hint_from_Flds(int row, const O_Flds* flds);

    // ---- Counts and cell lists.
    int Cells_Count() const { return FCells_data.count(); }
    int Swap_Cells_Count() const { return FSwap_Cells_data.count(); }
    int Deleted_Cells_Count() const { return FDeleted_Cells_data.count(); }
    void Add_Empty_Cell();
    void Insert_Empty_Cell(int row);
    // A stored row's cell goes to the deleted cells, a new row's is freed.
    void Delete_Cell(int row, T_Logic Rec_Exist);
    // A counter column renumbers from the row to the last and marks those rows changed.
    void Adjust_Counter(int row);
    void Clear_Deleted_Buffer();
    // Frees the deleted cell at the position from 0 (its row is shown again); nothing outside.
    void Drop_Deleted_Cell(int index);
    void Init_Cells_Data();
    // Empties all four lists; the total becomes 0.
    void Init_Col_Data();
    T_Logic Empty_Col() const { return Empty_Data(); }

    // ---- Moving values between rows (both languages; nothing else of the cell moves).
    void Shift_Cell_Down(int row);
    void Shift_Cell_Down_By_Step(int row, int step);
    void Shift_Cells_Down();
    void Shift_Cell_Up(int row);
    void Shift_Cell_Up_By_Step(int row, int step);
    void Shift_Cells_Up();

    // ---- Change tests.
    T_Logic Is_Value_Changed(int row);
    T_Logic Is_Arabic_Value_Changed(int row);
    T_Logic Is_Latin_Value_Changed(int row);
    T_Logic Is_swap_Value_Changed(int row);
    T_Logic Is_Org_Value_Changed(int row);

    // ---- Searching the column.
    int Get_Value_Refrence(const O_Value& value);
    int Get_Text_Index(std::string_view text);
    int Text_Value_Order(int row);
    // The first other non-empty row holding the same text under the format; -1 when none.
    int Duplicate_Index_Value(int row);
    T_Logic Duplicate_value(int row) { return Bool_To_Logic(Duplicate_Index_Value(row) > 0); }
    Text_Lines asStringlist();

    // ---- Totals.
    void add2Summed_Value(long double v);
    void Subtract_Summed_Value(long double v);
    void Reset_Summed_Value();
    // Marks the total for recomputing at its next read and repaints the footer.
    void Calc_Total();
    // The total, recomputed first when a cell changed since it was last computed.
    long double Fresh_Total();

    // ---- Per-cell dictionary.
    O_Dict* fixed_Dict() const { return F_Dict; }
    O_Dict* Get_cell_Dict(int row) const;
    std::string Get_cell_Dict_Id(int row) const;
    void Set_Cell_Dict_Id(int row, std::string_view id);
    std::string Get_cell_session_Id(int row) const;
    void Set_Cell_session_Id(int row, std::string_view id);
    O_Format& Get_Cell_format(int row) const;
    void Set_Cell_Dict_Prop(int row);
    O_Dict* Master_Dictionary(int row) const;

    // ---- Validation.
    T_Logic PreValidate_Cell(int row);
    T_Logic Cell_Can_Be_Focused(int row);
    T_Logic DoGeneral_Event(int row);
    // The format's adjustment of a single-valued text cell, written back when it differs.
    void Adjust_Cell_Text(int row);

    // ---- Fields.
    std::string Adjust_Format_text(int row, std::string_view text) const;

    // ---- Tab stops and order.
    T_Logic Is_Tab_Stop() const;
    T_Logic Is_Cell_Tab_Stop(int row) const;
    int Col_Order() const;
    T_Logic Full_Displayed() const { return Bool_To_Logic(Width() >= FCol_Width); }
    int Current_Cell() const;
    void DoAfter_Select_Search(int row);
    void Show_Fire_Button() { Fire_Column_Button(); }

    // ---- What the grid's keys and row keys ask of the column kinds (a combo column answers).
    // Whether the column's editor shows its dropped-down list.
    virtual bool Edit_List_Dropped() const { return false; }
    // Whether the text is one of the column's values in the language.
    virtual bool Text_Is_Value(std::string_view text, T_Language language) const {
        (void)text;
        (void)language;
        return true;
    }

    // ---- Properties.
    O_Custom_Grid* Parent_Grid() const { return FParent_Grid; }
    int Order() const { return F_Order; }
    void set_Order(int order);
    int Line_No() const { return F_Line_No; }
    void set_Line_No(int line);
    T_Control_Mode Start_Mode() const { return F_Start_Mode; }
    void set_Start_Mode(T_Control_Mode mode);
    T_Logic Counter() const { return FCounter; }
    // Only before the column is placed on a grid.
    void set_Counter(T_Logic on) { FCounter = on; }
    T_Logic Summed() const { return FSummed; }
    void set_Summed(T_Logic on);
    T_Logic Multi_Dict() const { return FMulti_Dict; }
    void set_Multi_Dict(T_Logic on) { FMulti_Dict = on; }
    T_Logic No_Duplication() const { return F_No_Duplication; }
    void set_No_Duplication(T_Logic on) { F_No_Duplication = on; }
    T_Logic Clear_Row_On_Change() const { return F_Clear_Row_On_Change; }
    void set_Clear_Row_On_Change(T_Logic on) { F_Clear_Row_On_Change = on; }
    T_Logic Clear_Empty_Cell() const { return F_Clear_Empty_Cell; }
    void set_Clear_Empty_Cell(T_Logic on) { F_Clear_Empty_Cell = on; }
    T_Logic Col_Is_Master() const { return F_Col_Is_Master; }
    void set_Col_Is_Master(T_Logic on) { F_Col_Is_Master = on; }
    T_Logic Col_Is_Focused() const { return F_Col_Is_Focused; }
    int Col_Width() const { return FCol_Width; }
    void set_Col_Width(int width);
    int Org_Order() const { return F_Org_Order; }
    int Org_Line_No() const { return F_Org_Line_No; }
    T_Sort_Order Sort_Order() const { return F_Sort_Order; }
    void set_Sort_Order(T_Sort_Order order) { F_Sort_Order = order; }
    O_Text& Footer_Caption() { return FFooter_Caption; }
    O_Text& Header_Caption() { return F_Cap; }
    void set_Header_Caption(const O_Text& text) { F_Cap.Assign(text.AText(), text.LText()); }
    const std::string& Actual_AFld_Name() const { return F_Actual_AFld_Name; }
    void set_Actual_AFld_Name(std::string_view name) { F_Actual_AFld_Name = name; }
    const std::string& Actual_LFld_Name() const { return F_Actual_LFld_Name; }
    void set_Actual_LFld_Name(std::string_view name) { F_Actual_LFld_Name = name; }
    void set_Fld_Name_Arab(std::string_view name) { F_Fld_Name_Arab = name; }
    void set_Fld_Name_Latin(std::string_view name) { F_Fld_Name_Latin = name; }
    // The id of the column's master column in the same grid, kept as its master control id.
    const std::string& Master_Col_Id() const { return Master_Ctrl_ID(); }
    void set_Master_Col_Id(std::string_view id) { set_Master_Ctrl_ID(id); }
    const std::string& Related_Control_Id() const { return FRelated_Control_Id; }
    void set_Related_Control_Id(std::string_view id) { FRelated_Control_Id = Upper_Text(id); }
    O_CustomControl* Related_Ctrl() const { return FRelated_Ctrl; }
    void set_Related_Ctrl(O_CustomControl* c) { FRelated_Ctrl = c; }
    bool Saved() const { return Saved2Disk(); }
    void set_Saved(bool on) { set_Saved2Disk(on); }

    // Appearance.
    T_Logic Head_3d() const { return FHead_3d; }
    void set_Head_3d(T_Logic on) { Set_Repainting(FHead_3d, on); }
    plat::Color Head_Color() const { return FHead_Color; }
    void set_Head_Color(plat::Color c) { Set_Repainting(FHead_Color, c); }
    const plat::Font& Head_Font() const { return FHead_Font; }
    void set_Head_Font(const plat::Font& f) { FHead_Font = f; }
    T_Logic Header_Draw() const { return FHeader_Draw; }
    void set_Header_Draw(T_Logic on) { Set_Repainting(FHeader_Draw, on); }
    plat::Text_Align Header_Alignment() const { return FHeader_Alignment; }
    void set_Header_Alignment(plat::Text_Align a) { Set_Repainting(FHeader_Alignment, a); }
    T_Logic Cell_3d() const { return FCell_3d; }
    void set_Cell_3d(T_Logic on) { Set_Repainting(FCell_3d, on); }
    plat::Text_Align Cell_Alignment() const { return FCell_Alignment; }
    void set_Cell_Alignment(plat::Text_Align a) { Set_Repainting(FCell_Alignment, a); }
    plat::Color Cell_Color() const { return Color_(); }
    void set_Cell_Color(plat::Color c) { plat::Control::set_Color(c); }
    const plat::Font& Cell_Font() const { return Font_(); }
    void set_Cell_Font(const plat::Font& f) { set_Font(f); }
    T_Logic Footer_Draw() const { return FFooter_Draw; }
    void set_Footer_Draw(T_Logic on) { Set_Repainting(FFooter_Draw, on); }
    plat::Text_Align Footer_Alignment() const { return FFooter_Alignment; }
    void set_Footer_Alignment(plat::Text_Align a) { Set_Repainting(FFooter_Alignment, a); }
    T_Logic Footer_3d() const { return FFooter_3d; }
    void set_Footer_3d(T_Logic on) { Set_Repainting(FFooter_3d, on); }
    plat::Color Footer_Color() const { return FFooter_Color; }
    void set_Footer_Color(plat::Color c) { Set_Repainting(FFooter_Color, c); }
    const plat::Font& Footer_Font() const { return FFooter_Font; }
    void set_Footer_Font(const plat::Font& f) { FFooter_Font = f; }

    // ---- The in-cell editor cycle (grid_column_editor.cpp). The editor is a control of the
    // form that a column kind makes; the column never frees it.
    O_Control* Edit_Control() const { return F_Edit_Control; }
    void set_Edit_Control(O_Control* editor);
    // The editor's mode by the grid's mode, the column's and the current row's.
    void Adjust_Edit_Control_Mode();
    // Also forces the editor's mode.
    void Force_Mode(T_Control_Mode mode) override;
    // Both end with Setup_Edit_Control.
    void Load_From_Dict() override;
    void force_Load_From_Dict() override;
    void SetBounds(int left, int top, int width, int height) override;
    void Notification(plat::Component* c, plat::Operation op) override;

    // ---- Painting of the column's cells (grid_painting.cpp).
    // The fill colour of a row's cell by the colour rules; the forced colour wins.
    plat::Color Get_Paint_Color(int row);
    // The cell's own colour, else the row's; clNone when neither. Put into *color when given.
    plat::Color Set_Forced_Paint_Color(int row, plat::Color* color = nullptr);
    // The text a row's cell shows: numbers grouped or cut to Decimals, memos, logic values.
    // A combo column answers its item text.
    virtual std::string Cell_Paint_Text(int row, const O_Value& value);
    // Settings the image and gauge column kinds give.
    virtual bool Stretch_Image() const { return false; }
    virtual long double Gauge_MaxValue() const { return 100; }
    virtual plat::Color Gauge_ForeColor() const { return plat::color::navy; }
    virtual plat::Color Gauge_BackColor() const { return plat::color::white; }

    // ---- Cells from field lists (grid_copy.cpp).
    using O_CustomControl::Fill_From_Flds;
    using O_CustomControl::Master_Flds;
    // Fills the row's cell from the list: by the row's field names, or, for a column that names
    // master field names, from the parameters of the list's "S_PARAM" field; 0.
    int Fill_From_Flds(int row, O_Flds* flds, T_Which_fld_Type which);
    // The field of the language for the row's field names; none when the column names none.
    O_Fld* Get_Cell_value_From_Flds(int row, const O_Flds* flds, T_Language language) const;
    // The control's master key fields, the last one holding the row's value.
    std::unique_ptr<O_Flds> Master_Flds(int row);
    // Whether the column's values travel as parameters of the "S_PARAM" field: it names master
    // field names of its own and is not the "S_PARAM" column itself.
    bool Values_In_Params() const;

    // Events.
    T_Column_Value_Event OnCellChange;
    T_Valid_Cell_Event On_General_Event;
    T_Valid_Cell_Event On_PreValid;
    T_Valid_Cell_Event On_Valid;
    T_Column_Display_Event On_Display;
    T_OnInitCell Init_Event;
    T_Column_Event On_Paint_Header, On_Paint_Cell, On_Paint_Footer;
    T_Number_Event On_Change_Total;
    T_Column_Value_Event OnDblClick;
    T_Column_Value_Event After_Select_Search;

protected:
    friend class O_Custom_Grid;

    // Makes the column's editor of the given kind once, on the grid, with the column's id and
    // hidden; the editor already made when it is of that kind; none without a grid.
    template <class Editor>
    Editor* Make_Editor() {
        if (Edit_Control() != nullptr || Parent_Grid() == nullptr)
            return dynamic_cast<Editor*>(Edit_Control());
        auto* editor = plat::Make<Editor>(this);
        Place_New_Editor(editor);
        return editor;
    }
    void Place_New_Editor(O_Control* editor);

    // The cell of a row (rows from 1), made when the row has none yet; none outside
    // 1..Cells_Count.
    O_Cell_Data* Cell(int row) const { return FCells_data.Get_Cell_Data(row - 1); }
    // The row is kept by value in the cell list (no cell made) and read through the list.
    bool By_Value(int row) const {
        return Valid_Row(row) && FCells_data.Made_Cell(row - 1) == nullptr &&
               FCells_data.Data_Type() == F_Data_Type;
    }
    bool Valid_Row(int row) const { return row >= 1 && row <= Cells_Count(); }
    bool Swap_By_Value(int row) const;
    bool Bilingual() const { return Single_Value() == Logic_False; }
    // The buffer a language reads: the Arabic one of a bilingual cell for Lang1, else Latin.
    O_Value& Buffer_Of(O_Cell_Data& cell, T_Language language) const;
    O_Value& Old_Of(O_Cell_Data& cell, T_Language language) const;
    O_Value& Invalid_Value();
    // A new cell of the column's kind holding the initial value (the counter text for a
    // counter column), with the change handlers attached.
    std::unique_ptr<O_Cell_Data> New_Cell(int row, bool with_decimals);
    // The stored text of a new single-valued cell: the counter text, the initial value, the
    // forced dictionary default.
    std::string New_Cell_Text(int row);
    // Whether new rows are kept by value in the cell list (single-valued cells of a plain type).
    bool Rows_By_Value() const;
    void Attach_Handlers(O_Cell_Data& cell);
    static void Detach_Handlers(O_Cell_Data& cell);
    // The change handler of every buffer of the column's cells.
    void Cell_Buffer_Changed(O_Cell_Data* cell);
    void Do_Cell_Change(int row);
    // The row of a current cell; 0 when the cell is not one of them.
    int Row_Of_Cell(const O_Cell_Data* cell);
    // Rows moved: the row and duplicate indexes are rebuilt on their next use.
    void Rows_Moved();
    bool In_Search_Grid() const;
    // Whether the forced dictionary default of the cell holds.
    O_Dict* Forced_Dict_Default(int row) const;
    void Repaint_Cell(int row);
    void Repaint_Footer();
    void Fire_Change_Total();
    // The grid's answers, neutral without a grid.
    bool Row_Hidden(int row) const;
    bool Grid_Row_Empty(int row) const;
    // The key column of the grid's row key; none without one.
    O_Column* Key_Column() const;
    // Appending, inserting and freeing cells of the grid: the grid does it for every column.
    void Place_On_Grid(O_Custom_Grid* grid);
    void Leave_Grid();
    template <class T>
    void Set_Repainting(T& field, T value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }

    O_Text FFooter_Caption;
    O_Custom_Grid* FParent_Grid = nullptr;  // not owned
    T_Logic F_Col_Is_Focused = Logic_False;
    int FCol_Width = 64;
    int F_Org_Order = 0;
    int F_Order = 0;
    int F_Org_Line_No = 1;
    int F_Line_No = 1;
    T_Logic FSummed = Logic_False;
    T_Logic F_Col_Is_Master = Logic_False;
    O_Cells_Data FCells_data;
    O_Cells_Data FSwap_Cells_data;
    O_Cells_Data FDeleted_Cells_data;
    O_Cells_Data FSwap_Deleted_Cells_data;
    T_Logic F_Clear_Row_On_Change = Logic_True;
    T_Logic F_Clear_Empty_Cell = Logic_True;
    std::string F_Actual_AFld_Name, F_Actual_LFld_Name;
    std::string FRelated_Control_Id;
    O_CustomControl* FRelated_Ctrl = nullptr;  // not owned
    T_Logic FHead_3d = Logic_True;
    plat::Color FHead_Color = plat::color::btn_face;
    plat::Font FHead_Font;
    T_Logic FHeader_Draw = Logic_True;
    plat::Text_Align FHeader_Alignment = plat::Text_Align::left;
    T_Logic FCell_3d = Logic_False;
    plat::Text_Align FCell_Alignment = plat::Text_Align::left;
    T_Logic FFooter_Draw = Logic_False;
    plat::Text_Align FFooter_Alignment = plat::Text_Align::left;
    T_Logic FFooter_3d = Logic_True;
    plat::Color FFooter_Color = plat::color::btn_face;
    plat::Font FFooter_Font;
    T_Sort_Order F_Sort_Order = soNone;
    T_Logic FCounter = Logic_False;
    T_Logic FMulti_Dict = Logic_False;
    T_Control_Mode F_Start_Mode = CONTROL_IS_EDITED;
    T_Logic F_No_Duplication = Logic_False;
    std::unique_ptr<O_Value> f_invalid_value;
    long double FSummed_Value = 0;
    bool f_total_stale = false;
    // The last pass over the rows and what may have changed its result since.
    long double f_recomputed_total = 0;
    int f_recomputed_decimals = -1;
    mutable bool f_total_inputs_changed = true;

private:
    void Build_Row_Index();
    void Build_Duplicate_Index();
    std::string Duplicate_Key(std::string_view text) const;
    void Copy_Row_Values(int from, int to);

    // Whether every current cell's index hint is its row - 1 (false after rows moved until the
    // hints are renewed); appended cells get theirs at once.
    bool f_row_index_valid = true;
    // Rows by the comparison key of their text, for the duplicate test; rebuilt after any change.
    std::unordered_map<std::string, std::vector<int>> f_rows_by_key;
    bool f_duplicate_index_valid = false;
    // Set while the column writes a cell that must not fire the change handler.
    bool f_holding_changes = false;

    // The in-cell editor.
    O_Control* F_Edit_Control = nullptr;  // not owned
    plat::Notify_Event FOn_Change_Of_Edit_Control;
    T_Logic FOn_Change_Is_Assigned = Logic_False;
    void Edit_Control_Change(plat::Component* sender);
};

}  // namespace qzv
