// The data-entry grid as a model: it stores no rows of its own (its columns hold one cell per
// row, the first column's count is the row count) and keeps one O_Row_Info per row for the
// row's state. It gives column and cell access, the row states, validation through the columns,
// the events and the retrieve, save, delete and clear protocol whose database steps derived grids
// fill in, mode, language, snapshot and the secured-code scan. Layout, painting, keys, moves,
// focus, mouse and copying are in the grid_*.cpp files.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/scoped_setting.h"
#include "data/query_rows.h"
#include "platform/gui/basic_controls.h"
#include "ui/controls/data_control.h"
#include "ui/grids/grid_column.h"
#include "ui/grids/grid_column_lists.h"

namespace qzv {

class O_Custom_Grid;
class O_Data_Table;
class O_Grid_ToolBar;
class O_PopupMenu;
class O_UserBtn;
class o_popup_menu_item;
class O_Tables_Info;

using T_Row_Event = std::function<void(int Row, O_Custom_Grid* Grid, T_Logic& Ok)>;
using T_Change_Row_Event = std::function<void(int Current_Row, int New_Row, O_Custom_Grid* Grid)>;
using T_Change_Col_Event = std::function<void(const std::string& Old_Col_Id,
                                              const std::string& New_Col_Id, O_Custom_Grid* Grid)>;
using T_Grid_Event = std::function<void(O_Custom_Grid* Grid, T_Logic& Ok)>;
using T_Row_Flds_Event = std::function<void(O_Flds& Flds, int Row)>;
using T_Grid_row_Event =
    std::function<void(O_Custom_Grid* Grid, const std::string& Col_Name, int Row)>;
using T_Grid_Notify_Event = std::function<void(O_Custom_Grid* Grid)>;

// Follows one row of a grid while handlers run that may remove rows above it, or the row itself:
// Row() is its number now, 0 once it was removed.
class O_Row_Follower {
public:
    O_Row_Follower(O_Custom_Grid* grid, int row);
    ~O_Row_Follower();
    O_Row_Follower(const O_Row_Follower&) = delete;
    O_Row_Follower& operator=(const O_Row_Follower&) = delete;
    int Row() const;

private:
    friend class O_Custom_Grid;
    O_Custom_Grid* f_grid;
    const O_Row_Info* f_info;  // not owned; null once the row went (or it had none)
    int f_row;
    bool f_removed = false;
};

class O_Custom_Grid : public O_Control {
protected:
    explicit O_Custom_Grid(plat::Component* owner);

public:
    ~O_Custom_Grid() override;

    void Create() override;
    void Loaded() override;

    // ---- Virtual operations of this level, in slot order.
    virtual void set_show_title(T_Logic on);
    virtual void set_Header_Height(int h);
    virtual void set_Footer_Height(int h);
    virtual void set_Row_Height(int h);
    virtual void set_Line_Width(int w);
    virtual void Paint_Pending();
    virtual void Check_Horizontal_Scroll();
    // Position of the first (last) tab-stop column; 0 (-1) when none.
    virtual int First_Tab_Col();
    virtual int Last_Tab_Col();
    // The tab-stop column after (before) the position, wrapping round; -1 here.
    virtual int Next_Tab_Col(int col);
    virtual int Prev_Tab_Col(int col);
    virtual void set_Height_In_Rows(int n);
    virtual void Fit_Client_Height();
    virtual int Rows_Client_Height();
    virtual int First_Stop_Row();
    virtual void Paint_Data();
    virtual void Paint_Grid();
    // Write or delete the rows in the database: 0 here.
    virtual int Save_Normal();
    virtual int Delete_Normal();
    // Carries out one key action, validating the current cell first unless told to skip it;
    // '1' when the cursor stays in the grid.
    virtual T_Logic Perform_Key_Action(T_Key_Action action, T_Logic skip_validation);
    virtual void Answer_Zero(int& result);
    virtual int Delete_Deleted_Rows();
    // Frees the row information of all rows and of the deleted rows.
    virtual void Clear_Rows_Info();
    virtual void set_Append(T_Logic on);
    virtual void set_Editable(T_Logic on);
    virtual void set_Has_Panel(T_Logic on);
    virtual void After_Cell_Move();
    virtual void After_Row_Delete();
    virtual void Activate_Grid();
    // Orders the column list: the counter first, then by line and order.
    virtual void Sort_Columns();
    virtual void Sort_Data_By_Column(O_Column* col, T_Sort_Order order);
    virtual void Search_In_Grid();
    // Moves the cursor to a column position and a row, with the change events.
    virtual T_Logic Go_To_Location(int col, int row);
    // The editable row after (before) the row, in the current column: '1' when there is one.
    virtual T_Logic Go_To_next_Location(int col, int row);
    virtual T_Logic Go_To_prev_Location(int col, int row);
    virtual void Go_To_Row(int col, int row);
    virtual T_Logic Move_Down();
    virtual T_Logic Move_Up();
    virtual T_Logic Move_Next();
    virtual T_Logic Move_Prev();
    virtual T_Logic Move_PgUp();
    virtual T_Logic Move_PgDn();
    virtual T_Logic Move_Top();
    virtual T_Logic Move_Bottom();
    virtual T_Logic Move_Home();
    virtual T_Logic Move_End();
    virtual bool Want_Toolbar();
    // 1 when the grid used the key (the key is then consumed), 0 when it leaves it to the form.
    virtual int Handle_The_Key(plat::Key_Code& key, plat::Shift_State shift);
    virtual void Paint_Row(int row);
    virtual void Paint_Rows();
    virtual void Set_adjust_Width(int width);
    virtual void Adjust_Grid();
    virtual void Switch_Grid_Line_No();
    virtual int Is_Row_Marked(int row);
    virtual void Delete_Row(int row);
    virtual void Force_Delete_Row(int row);
    virtual void Clear_Row(int row);
    virtual void Clear_Row_From_Col(int col, int row);
    virtual T_Logic Can_Append_Row();
    virtual void unMark_Row(int row);
    virtual void Mark_Row(int row);
    virtual void Init_deleted_Data();
    void Fire_Click_Button() override;
    virtual void Scroll_Up();
    virtual void Scroll_Down();
    virtual void Scroll_Next();
    virtual void Scroll_Prev();
    virtual void PageUp();
    virtual void PageDown();
    virtual void Saved_Flds(O_Flds& flds);
    // A new list of the key fields: what Key_Flds_Event puts in, else the holding form's.
    virtual std::unique_ptr<O_Flds> Key_Flds();
    // Loads the rows for the key fields: 0 here.
    virtual int Retrieve_Normal(O_Flds& key_flds);
    // The fields Saved_Row_Flds_Event gives for the row, added to the list.
    virtual void do_Saved_Row_Flds_Event(O_Flds& flds, int row);

    // ---- Overrides.
    void Init_Control_Type() override;
    void set_Language(T_Language language) override;
    void set_ID(std::string_view id) override;
    bool Default_Tab_Stop() const override { return true; }
    O_Table_Info* Table_Info() const override;
    void Put_Mode(T_Control_Mode mode) override;
    // One empty row, nothing deleted, totals 0; nothing for a grid only for showing.
    void Init_Data() override;
    void Swap() override;
    void Init_Swap_Value() override;
    T_Logic DoPreValidate() override;
    T_Logic DoValidate() override;
    void Load_From_Dict() override;
    void Init_Mode() override;
    std::unique_ptr<O_Tables_Info> Tables_Info_List() const override;
    T_Logic Empty_Data() const override;
    void discard_ctrl() override;
    T_Logic Is_Value_Changed() const override;

    // ---- Cursor: the key table, key actions, moves, stopping places and focus.
    // The action of a key with the shift keys held; kaOtherKey for keys the grid leaves alone.
    T_Key_Action Key_To_Action(plat::Key_Code key, plat::Shift_State shift);
    // Carries out an action as the operator's move: the cursor leaving the grid passes the
    // focus to the control before or after it.
    void Move(T_Key_Action action);
    // Click handlers of tool-bar buttons.
    void Do_PageUp(plat::Component* sender);
    void Do_PageDown(plat::Component* sender);
    void Do_Scroll_Up(plat::Component* sender);
    void Do_Scroll_Down(plat::Component* sender);
    void Do_Scroll_Next(plat::Component* sender);
    void Do_Scroll_Prev(plat::Component* sender);
    // Goes to the column whose id is exactly the text.
    T_Logic Go_To(std::string_view col_id, int row);
    // The scroll bars' positions follow the current row and column.
    void Adjust_ScrollIng();
    void Go_In();
    void Go_Out() override;
    // Every column but the kept one (all of them for none) leaves focus and hides its editor.
    void Hide_Other_Columns_Controls(O_Column* kept);
    T_Logic Out() const { return Not_Logic(FIn_Grid); }
    // The first valid row from row + step walking by step (from the row itself by 1 for a step
    // of 0) that is active and not hidden; -1 when the walk meets an invalid row first.
    int Editable_Row(int row, int step);
    T_Logic Row_Can_Stopped(int row);
    T_Logic Col_Cell_Can_Stopped(O_Column* col, int row);
    T_Logic Cell_Can_Stopped(int col, int row);
    // The form controls named by the columns' related ids show the row's values (are cleared
    // while the grid is not the active control).
    void Display_Related_Form_Controls(int row);
    void Display_Related_Form_Control(O_Column* col, int row);
    bool Moveing() const { return FMoveing_Flag; }
    T_Logic Hit_Top() const { return FHit_Top; }
    T_Logic Hit_Bottom() const { return FHit_Bottom; }
    T_Logic Stable() const { return FStable; }
    // Focus entering and leaving; scroll-bar steps become moves.
    void DoEnter() override;
    bool DoExit() override;
    void SetFocus() override;
    void Scroll_Step(plat::Scroll_Kind bar, plat::Scroll_Code code, int position) override;

    // ---- Columns.
    int columncount() const { return FCols.count(); }
    O_Column* get_column(int index) const { return FCols.Get_Item(index); }
    O_Column* get_column_by_id(std::string_view id) const { return FCols.Get_Col(id); }
    O_Column* get_column_by_fld_name(std::string_view name) const;
    O_Column* get_column_by_temp_buffer(std::string_view text) const {
        return FCols.Col_By_temp_buffer(text);
    }
    O_Columns& Cols() { return FCols; }
    std::string Current_Col_Id() const;
    void set_Current_Col_Id(std::string_view id);
    T_Logic Col_In_Key_Row(std::string_view id) const;
    // The last row-key column; none without one.
    O_Column* key_col();
    // A column of the kind the type names, owned by the grid's owner, named and identified by
    // the id, on the grid.
    O_Column* Add_column(std::string_view id, T_Control_Type type);

    // ---- Cells by column.
    O_Value* Get_Cell_Item(int col, int row);
    void Set_Cell_Item(int col, int row, const O_Value& value);
    // The cell's value in the grid's language; for an unknown column a neutral IS_UNKNOWN value
    // that the grid owns and resets at each call (no caller frees anything).
    O_Value& Get_Cell_Value(std::string_view col_id, int row);
    void Set_Cell_Value(std::string_view col_id, int row, const O_Value& value);
    std::string Get_astext(std::string_view col_id, int row);
    std::string Get_atext(std::string_view col_id, int row);
    std::string Get_ltext(std::string_view col_id, int row);
    long double Get_asnum(std::string_view col_id, int row);
    int Get_asint(std::string_view col_id, int row);
    std::string Get_asdate(std::string_view col_id, int row);
    T_Logic Get_aslogic(std::string_view col_id, int row);
    void Set_astext(std::string_view col_id, int row, std::string_view text);
    void Set_atext(std::string_view col_id, int row, std::string_view text);
    void Set_ltext(std::string_view col_id, int row, std::string_view text);
    void Set_asnum(std::string_view col_id, int row, long double x);
    void Set_asint(std::string_view col_id, int row, int n);
    void Set_asdate(std::string_view col_id, int row, std::string_view date);
    void Set_aslogic(std::string_view col_id, int row, T_Logic v);
    T_Logic Empty_Cell(std::string_view col_id, int row);
    void Init_Cell(std::string_view col_id, int row);

    // ---- Rows.
    int Row_Count() const;
    int non_empty_row_count();
    int Current_Row();
    void set_Current_Row(int row);
    int Current_Col() const { return FCurrent_Col; }
    int Row_Info_Count() const { return FRows_Info.count(); }
    O_Row_Info* Get_Row_Info(int row) const;
    void Set_Row_Info(int row, O_Row_Info* info);
    void Init_Row_Info(int row);
    void Init_Rows_Info();
    // A stored row's information goes to the deleted rows, a new row's is freed.
    void Delete_Row_Info(int row, T_Logic Rec_Exist);
    O_Row_Info* Get_Deleted_Row_Info(int index) const;
    int Deleted_Row_Count() const { return FDeleted_Rows_Info.count(); }
    int Swap_Row_Count() const;
    T_Logic Valid_row_Location(int row) const;
    T_Logic Valid_Cell_Location(std::string_view col_id, int row) const;
    // Row operations.
    int Add_Empty_Row() { return Append_Empty_Row(false); }
    int force_Insert_Empty_Row(int row);
    T_Logic Empty_Row(int row);
    T_Logic Empty_Key_Row(int row);

    // ---- Row operations of the operator, exchanging and sorting, finding, duplicates, sums.
    // The last row when it is empty, else a new row; 0 when a full grid adds none.
    int Get_New_Row();
    // The row to use for a new row before the row: an empty row next to it, or one inserted.
    int Insert_Empty_Row(int row);
    void Delete_Rows_data();
    void Remove_Empty_Rows();
    void Clear_Deleted_Buffer();
    // The delete-row and insert-row keys.
    void Delete_Current_Row_By_Key();
    void Insert_Current_Row_By_Key();
    // Click handlers: the keys' operations, clearing the grid, and three that do nothing here.
    void Delete_Current_Row(plat::Component* sender);
    void Insert_Current_Row(plat::Component* sender);
    void Clear_grid_data(plat::Component* sender);
    void Do_Clear_Grid(plat::Component* sender);
    void Duplicate_Cell(plat::Component* sender);
    void Duplicate_Row(plat::Component* sender);
    void ReDraw(plat::Component* sender);
    // Whether the popup item of that name may be used: yes without a menu or such an item.
    T_Logic Popup_Item_Allowed(std::string_view name) const;
    // Exchanges two rows whole: every cell with its values in both languages, old values and
    // state, and the rows' information.
    void Swap_Rows_Location(int a, int b);
    // The first row whose cells in the ';'-separated columns hold the ';'-separated values,
    // letter case ignored; -1 when none or no column is named.
    int Get_Columns_Index(std::string_view columns, std::string_view values);
    int search_for_row(std::string_view columns, std::string_view values) {
        return Get_Columns_Index(columns, values);
    }
    // -1130 when another row holds the row's texts in all the named columns, else 0.
    int Duplicate_Columns_Values(std::string_view columns, int row);
    long double Column_Total(std::string_view col_id);
    // The column's numbers over the rows whose cells hold the filter's values exactly.
    long double get_column_sum(std::string_view col_id, std::string_view columns,
                               std::string_view values);
    long double get_column_sum_data(std::string_view col_id, const O_Flds& flds);
    void assign_Cells_Row_Old_Value(int row);

    // ---- Row states (neutral for invalid rows).
    void Set_Row_Changed(int row, T_Logic on);
    T_Logic Get_Row_Changed(int row) const;
    void Set_Grid_Data_Not_Changed();
    void Set_Active_Row(int row, T_Logic on);
    T_Logic Get_Active_Row(int row) const;
    void Hide_row(int row) { set_Row_Mode(row, CONTROL_IS_HIDDEN); }
    void show_row(int row) { set_Row_Mode(row, CONTROL_IS_EDITED); }
    void set_Row_Mode(int row, T_Control_Mode mode);
    T_Control_Mode Get_Row_Mode(int row) const;
    T_Logic Row_Mode_Is_Hidden(int row) const;

    // ---- Shown rows: the window of rows from the first visible one, hidden rows not counted.
    int First_Visible_Row() const { return FFirst_Visible_Row; }
    int Last_Visible_Row() const { return FLast_Visible_Row; }
    // The first visible row becomes the row; the last one is Height_In_Rows - 1 shown rows
    // further (at most Row_Count); a data repaint is asked for.
    void set_First_Visible_Row(int row);
    // The visible order (from 1) of a data row: 1 when it is not below the first visible row.
    int Visible_Order(int row) const;
    // The data row shown at visible order k (from 1); -1 when no row is shown there.
    int Row_At_Visible_Order(int k) const;

    // ---- Changes.
    T_Logic Is_row_Changed(int row);
    T_Logic Is_swap_row_Changed(int row);
    T_Logic Is_data_Changed();
    T_Logic Grid_Data_Changed() const;

    // ---- Validation.
    T_Logic PreValid_Cell(std::string_view col_id, int row);
    T_Logic Valid_Cell(std::string_view col_id, int row);
    T_Logic Valid_Current_Cell();
    // The column's validation of the cell; a refusal that showed no message shows -1108.
    T_Logic Validate_Cell_Told(O_Column& col, int row);
    T_Logic Validate_row(int row);
    T_Logic force_valid_current_form_control();
    // The O_Form the grid stands on (null on another form or none): the one a pass holds, else
    // found by walking up the parents.
    O_Form* Grid_Form() const;
    // For a pass over many cells (an import), whose every changed cell asks for the form: the
    // form is found once and kept until the answer goes. The pass does not move the grid.
    [[nodiscard]] Scoped_Setting<std::optional<O_Form*>> Hold_Form();

    // ---- Protocol. A retrieve, save or delete runs its before step ('0' ends it with 0, nothing
    // done), its step and its after step (after a failed save none). The step fires the on-event
    // in place of the grid's own step (Retrieve_Normal with the key fields, Save_Normal,
    // Delete_Normal); a handler of the step or the after step that reports failure gives -2. A
    // save's or delete's result is replaced by the session's error number when one is recorded,
    // and a failed one inside a session transaction leaves its number in the session, so that the
    // transaction rolls back as it does for a business object.
    int Retrieve_Grid();
    int Save_Grid();
    int Delete_Grid();
    void Delete_grid_data();
    T_Logic Do_Before_Retrieve();
    int Do_Retrieve();
    int Do_After_Retrieve();
    T_Logic Do_Before_Save();
    int Do_Save();
    int Do_After_Save();
    T_Logic Do_Before_Delete();
    int Do_Delete();
    int Do_After_Delete();
    T_Logic Do_Before_Clear_Data();
    // Puts back the keys and stored flags that the last save or delete gave rows and deleted
    // rows: the save does it itself when it fails in a transaction, a form calls it when its
    // transaction rolls back later, for the grids it saved or deleted in that transaction (one
    // it did not reach keeps the marks of its last, committed save). Every save and delete starts
    // without marks, so that one committed before it is never undone.
    void Give_Back_Save();
    T_Logic Is_grid_Has_Saved_Columns() const;
    // -1192 with the information box for a grid with saved columns but no table; else 0.
    int Check_Grid_saved_Data();
    T_Logic Has_Additional_Data() const { return Logic_False; }

    // ---- Secured codes: -1110 at the first code of a row the user may not see, else 0.
    int Check_Secured_Dicts(int row, const O_Flds& flds);
    int Has_Secured_Dict() const { return F_Has_Secured_Dict; }

    // ---- Properties.
    T_Logic Append() const { return FAppend; }
    T_Logic Editable() const { return FEditable; }
    T_Logic Has_Panel() const { return F_Has_Panel; }
    T_Logic Footer_Draw() const { return FFooter_Draw; }
    void set_Footer_Draw(T_Logic on);
    const std::string& Row_Key_Col_Id() const { return F_Row_Key_Col_Id; }
    void set_Row_Key_Col_Id(std::string_view ids);
    O_Columns& Key_Cols();
    int Max_Entry_Lines() const { return F_Max_Entry_Lines; }
    void set_Max_Entry_Lines(int n) { F_Max_Entry_Lines = n; }
    int Max_Lines() const { return F_Max_Lines; }
    void set_Max_Lines(int n);
    int Header_Height() const { return FHeader_Height; }
    int Row_Height() const { return FRow_Height; }
    int Footer_Height() const { return FFooter_Height; }
    int Line_Width() const { return FLine_Width; }
    int Height_In_Rows() const { return FHeight_In_Rows; }
    int Fixed_Columns() const { return FFixed; }
    void set_Fixed_Columns(int n) { FFixed = n; }
    T_Logic for_show() const { return f_for_show; }
    void set_for_show(T_Logic on) { f_for_show = on; }
    T_Logic In_Grid() const { return FIn_Grid; }
    void set_In_Grid(T_Logic on) { FIn_Grid = on; }
    T_Logic show_title() const { return f_show_title; }
    T_Logic Edit_empty_row() const { return F_Edit_empty_row; }
    void set_Edit_empty_row(T_Logic on) { F_Edit_empty_row = on; }
    T_Logic Confirm_Exit() const { return F_Confirm_Exit; }
    void set_Confirm_Exit(T_Logic on) { F_Confirm_Exit = on; }
    T_Logic no_saved2table() const { return f_no_saved2table; }
    void set_no_saved2table(T_Logic on) { f_no_saved2table = on; }
    const std::string& Retrieve_SQL_Order() const { return F_Retrieve_SQL_Order; }
    void set_Retrieve_SQL_Order(std::string_view order) { F_Retrieve_SQL_Order = order; }
    // Names of columns (";" between) that a printed form prints although hidden, or leaves out.
    const std::string& Prn_Visible_Ctrls() const { return F_Prn_Visible_Ctrls; }
    void set_Prn_Visible_Ctrls(std::string_view names) { F_Prn_Visible_Ctrls = names; }
    const std::string& Prn_Hidden_Ctrls() const { return F_Prn_Hidden_Ctrls; }
    void set_Prn_Hidden_Ctrls(std::string_view names) { F_Prn_Hidden_Ctrls = names; }
    O_Tables_Info& Extra_Master_Tables_Info();

    // ---- Layout: geometry, column layout in both directions, heights, scroll bars and the
    // title line (grid_layout.cpp). Positions are in client pixels; k counts shown rows from 1.
    int Content_Top() const;
    int Total_Header_Height() const;
    int Row_Slot_Height() const;
    int Footer_Block_Height() const;
    int Get_Row_Top(int k) const;
    int Get_Header_Top(const O_Column* col) const;
    int Get_visible_Cell_Top(const O_Column* col, int k) const;
    int Get_data_Cell_Top(const O_Column* col, int row) const;
    int Get_Footer_Top(const O_Column* col) const;
    plat::Rect Get_Col_Header_Rect(const O_Column* col) const;
    plat::Rect Get_visible_Cell_Rect(const O_Column* col, int k) const;
    plat::Rect Get_Col_Footer_Rect(const O_Column* col) const;
    int Rows_Height() const;
    // The width of header line 1: every column on it that is not hidden with its line.
    int Total_Columns_Width() const;
    plat::Rect Actual_Rect() const { return ClientRect(); }
    int Actual_Width() const { return ClientWidth(); }
    void set_Actual_Width(int width);
    int Actual_Height() const { return ClientHeight(); }
    // The fewest rows (at least 1) whose client height reaches h.
    void set_grid_height_in_rows_by_height(int h);
    void Set_Grid_Dim_Ratio(double ratio);
    void ChangeScale(int m, int d) override;
    T_Logic Horizontal_Center() const { return F_Horizontal_Center; }
    void set_Horizontal_Center(T_Logic on);
    T_Logic Vertical_Center() const { return F_Vertical_Center; }
    void set_Vertical_Center(T_Logic on);
    T_Logic auto_adjust_multi_line() const { return f_auto_adjust_multi_line; }
    void set_auto_adjust_multi_line(T_Logic on) { f_auto_adjust_multi_line = on; }
    // A language whose direction is 0 writes from right to left.
    bool Right_To_Left_Grid() const;
    // The counter (when shown) and Fixed_Columns more.
    int Fixed_Count() const;
    int Fixed_Width() const { return FFixed_Width; }
    bool Grid_Scroll_Horizontal() const { return F_Grid_Scroll_Horizontal; }
    int First_Visible_Col() const { return FFirst_Visible_Col; }
    int Last_Visible_Col() const { return FLast_Visible_Col; }
    // Scrolls sideways so that the column is the first (last) scrolling column shown.
    void set_First_Visible_Col(int col);
    void set_Last_Visible_Col(int col);
    // Lays out the fixed and the scrolling columns from the first visible one.
    void Lay_Out_Columns();
    // The scroll bars' ranges for the columns and rows, then their positions (Adjust_ScrollIng).
    void Set_Scroll_Bars();
    // With a parent the height snaps to whole rows.
    void SetBounds(int left, int top, int width, int height) override;

    // ---- Painting (grid_painting.cpp). The grid draws into a picture of its client area,
    // which its window shows; a part drawn outside the window's paint is shown at once.
    void Paint(plat::Canvas& canvas) override;
    void Force_Paint_Data() { Paint_Data(); }
    void Paint_Col(O_Column* col);
    void Paint_Col_Header(O_Column* col);
    // The font a column's header is drawn in: the session's grid header font, or the column's.
    plat::Font Col_Header_Font(const O_Column* col) const;
    // The column at least as wide as the wider of its two captions in its header's font.
    void Fit_Col_Caption_Width(O_Column* col) const;
    void Paint_Col_Footer(O_Column* col);
    void Paint_Col_Cells(O_Column* col);
    void Paint_Cell(O_Column* col, int row);
    void Paint_Col_data_Cell(O_Column* col, int row) { Paint_Cell(col, row); }
    void Paint_col_Cell(O_Column* col, int row) { Paint_Cell(col, row); }
    void Paint_Col_visible_Cell(O_Column* col, int k);
    // The cell one line width narrower in the colour.
    void Paint_Col_Color_Cell(O_Column* col, int k, plat::Color color);
    // The footer's text: the caption, or the total; asterisks for a total too wide for it.
    std::string Footer_Text(O_Column* col, const plat::Font& font);
    void Set_row_Color(int row, plat::Color color);
    void Set_Cell_Color(O_Column* col, int row, plat::Color color);
    // 0 lets a background picture show through; inactive, marked and current rows are filled.
    int Row_Paint_State(int row);
    // Any grid but the search and query grids.
    bool Is_Search_Or_Query_Grid() const;
    plat::Bitmap* Background_Bitmap() const { return f_background_bitmap; }
    void set_Background_Bitmap(plat::Bitmap* bitmap);
    // The holding form's background picture, else the program's picture for grids, when drawn.
    void Take_Background_Picture();
    T_Logic Header_Color_Forced() const { return FHeader_Color_Forced; }
    void set_Header_Color_Forced(T_Logic on) { FHeader_Color_Forced = on; }
    T_Logic Cells_Color_Forced() const { return FCells_Color_Forced; }
    void set_Cells_Color_Forced(T_Logic on) { FCells_Color_Forced = on; }
    T_Logic Footer_Color_Forced() const { return FFooter_Color_Forced; }
    void set_Footer_Color_Forced(T_Logic on) { FFooter_Color_Forced = on; }
    plat::Color Header_Color() const { return FHeader_Color; }
    void set_Header_Color(plat::Color c) { FHeader_Color = c; }
    plat::Color Cells_Color() const { return FCells_Color; }
    void set_Cells_Color(plat::Color c) { FCells_Color = c; }
    plat::Color Footer_Color() const { return FFooter_Color; }
    void set_Footer_Color(plat::Color c) { FFooter_Color = c; }
    // The framework's defaults-changed notice: a grid using defaults takes its 3-D look from the
    // module defaults' edit setting, and the notice goes on to the child controls. Answers 0.
    int Defaults_Changed();
    T_Logic Cell_Has_Frame() const { return F_Cell_Has_Frame; }
    void set_Cell_Has_Frame(T_Logic on) { F_Cell_Has_Frame = on; }

    // ---- Mouse: presses, clicks, hit test, column resizing, cursor shape and hints
    // (grid_mouse.cpp).
    void MouseDown(plat::Mouse_Button button, plat::Shift_State shift, int x, int y) override;
    void MouseUp(plat::Mouse_Button button, plat::Shift_State shift, int x, int y) override;
    void MouseMove(plat::Shift_State shift, int x, int y) override;
    void Mouse_Click(int x, int y);
    // The column and row under a point: row 0 for the header line; false when none.
    bool Hit_Test(int x, int y, O_Column*& col, int& row) const;
    // The column whose header lies under the point; none elsewhere.
    O_Column* Header_At(int x, int y) const;
    // On the column header's edge that resizes it.
    bool On_Sizing_Edge(const O_Column* col, int x) const;
    void Resize_Column(O_Column* col, int x);
    bool Mouse_is_Sizing() const { return F_Mouse_is_Sizing; }

    // ---- Copying rows to and from field lists and the data table (grid_copy.cpp).
    // A new list of the row's fields (only the saved columns' with Saved_Only '1'); none for an
    // invalid row.
    std::unique_ptr<O_Flds> Row2Flds(int row, T_Logic Saved_Only);
    // One field per column, named by its component name upper-cased; none for an invalid row.
    std::unique_ptr<O_Flds> Columns2Flds(int row);
    // Fills the row from the list; the filled row counts as unchanged.
    void Fill_Row_From_Flds(int row, O_Flds* flds, T_Logic With_Non_Saved);
    // A non-empty "S_SERIAL" becomes the row's key and the row exists: 0; else -1.
    int set_row_exist_by_flds(int row, const O_Flds* flds);
    void Fill_Slave_Column_By_Master_Column(O_Column* col, int row);
    void Fill_Columns_By_Master_Column(O_Column* master, int row);
    void Fill_Non_Saved_Columns_By_Master_Column(O_Column* master, int row);
    void Fill_Related_Columns(O_Column* sender, int row, O_Flds* flds);
    void Fill_Columns_Direct(int row, O_Flds* flds);
    void Fill_Distr_Grid_Flds(int row, O_Flds* flds);
    // Every non-empty row appended to the table, its "ROW_TYPE" the grid's name.
    void copy_grid2data_table(O_Data_Table& table);
    // The table's rows of this grid into the grid's rows, each unchanged.
    void copy_data_table2grid(O_Data_Table& table);
    // The saved fields, the form's fields saved with the table and its approval fields, then
    // the key fields.
    std::unique_ptr<O_Flds> Get_Saved_Flds();
    // The stored row of a row that exists; none otherwise or when it cannot be read.
    std::unique_ptr<O_Flds> Old_Row_Data(const O_Row_Info* info);

    // ---- Tool-bar panel and popup-menu hooks (grid_panel_hooks.cpp).
    // The grid's tool-bar panel; none without one.
    O_Grid_ToolBar* Bar_Panel() const { return F_Bar_Panel; }
    // A button appended to the tool-bar panel (moved to the order for the insert); none
    // without a panel.
    O_UserBtn* add_panel_Btn(std::string_view btn_id, std::string_view a_hint,
                             plat::Notify_Event on_click, std::string_view short_key,
                             std::string_view res_id, std::string_view l_hint);
    O_UserBtn* Insert_panel_Btn(std::string_view btn_id, std::string_view a_hint,
                                plat::Notify_Event on_click, int order, std::string_view short_key,
                                std::string_view res_id, std::string_view l_hint);
    // Shows or hides a button of the panel.
    void set_panel_Btn_visible(std::string_view btn_id, bool on);
    // Click handlers of the tool bar's add-columns and additional-data buttons: nothing here.
    void Set_Columns_Fields(plat::Component* sender);
    void Extra_Grid_data_Click_Event(plat::Component* sender);
    // The administrator item "GRID_SECURITY" added to the menu, running Show_Grid_Security.
    o_popup_menu_item* Add_Grid_Security_Menu(O_PopupMenu& menu);
    // Opens the control-security form for this grid through the installed opener; nothing
    // without one.
    virtual void Show_Grid_Security();

    // ---- Main (client) columns of combo dictionaries (main_columns.cpp).
    // Every column of a combo dictionary without a main control gets its client combo column.
    void Create_Main_Columns();
    // Number columns prepare their expressions; client columns take their main's field names.
    void Adjust_Main_Columns();
    // A number column's expression parsed, its operands registered with the holding form.
    void Set_Col_Parse_Exp(O_Column* col);
    // Every client column takes, row by row, the text of its main column's cell.
    void Copy_Main_Columns_Data();

    // ---- Events.
    t_Flds_Event Key_Flds_Event, Saved_Flds_Event;
    T_Row_Event empty_row_event;
    T_Row_Event On_Save_Row, On_Retrieve_Row, After_Retrieve_Row, Before_Delete_Deleted_Row;
    T_Change_Row_Event On_Change_Row;
    T_Change_Col_Event On_Change_Col;
    T_Row_Event On_Delete_Row, Before_Delete_Row, On_Disk_Delete_Row, after_add_Row, On_Insert_Row,
        On_Append_Row, On_Row_DblClick;
    T_Column_Event On_Header_DblClick;
    T_Grid_Event Before_Save, After_Save, On_Save, Before_Clear_Data, Before_Delete, After_Delete,
        On_Delete, Before_Retrieve, After_Retrieve, On_Retrieve;
    T_Row_Flds_Event Saved_Row_Flds_Event;
    T_Grid_Notify_Event OnStart;
    // A cell validation of this grid is under way (a validation inside another counts once);
    // After_Cell_Validations runs when the outermost one ends, its result left as it was.
    bool In_Cell_Validation() const { return f_cell_validations > 0; }
    std::function<void()> After_Cell_Validations;
    // Counts one cell validation of the grid while it lives (none for no grid).
    class Cell_Validation {
    public:
        explicit Cell_Validation(O_Custom_Grid* grid);
        ~Cell_Validation() noexcept(false);  // the handler's error goes on to the caller
        Cell_Validation(const Cell_Validation&) = delete;
        Cell_Validation& operator=(const Cell_Validation&) = delete;

    private:
        O_Custom_Grid* f_grid;
        int f_unwinding;  // the exceptions under way when it began
    };
    T_Grid_row_Event onclick_event, on_select_row_event;

protected:
    friend class O_Column;

    // Placing and removing columns (O_Column's parent changes).
    void Attach_Column(O_Column* col);
    void Detach_Column(O_Column* col);
    // The column at a position or of an id; none when absent.
    O_Column* Col_At(int position) const { return FCols.Get_Item(position); }
    // Every column's total is recomputed (a row was hidden or shown).
    void Recalc_Totals();
    // The rows' states moved or changed: every column's next total passes over the rows again.
    void Row_States_Moved();
    // A step's result replaced by the session's error number when one was recorded.
    int With_Session_Error(int result) const;
    // A failed write leaves its number in the session when a session transaction is open and
    // none is recorded yet; answers the result.
    int Leave_Session_Error(int result) const;
    // The before step, the step and the after step of a retrieve, save or delete (the after step
    // also after a failed step when after_always); a write's results pass With_Session_Error.
    using Before_Step = T_Logic (O_Custom_Grid::*)();
    using Grid_Step = int (O_Custom_Grid::*)();
    int Run_Steps(Before_Step before, Grid_Step step, Grid_Step after, bool write,
                  bool after_always);
    // The row state changed by the running save or delete, with what it was before; Give_Back_Save
    // puts it back.
    struct Saved_Row_Mark {
        O_Row_Info* info;  // not owned
        std::string key_before;
        T_Logic exist_before;
        std::string key_after;
    };
    void Mark_Saved_Row(O_Row_Info* info, std::string_view key_after, T_Logic exist_after);
    // A stored row shown again leaves the deleted rows (with its columns' deleted cells): the save
    // must not delete its record.
    void Forget_Deleted_Row(std::string_view row_key);
    std::vector<Saved_Row_Mark> f_save_marks;
    // The rows followed now (O_Row_Follower); a removed row's follower is told.
    friend class O_Row_Follower;
    std::vector<O_Row_Follower*> f_followers;
    void Forget_Followed_Row(const O_Row_Info* info, const O_Row_Info* replacement);
    // The cell validations under way (O_Column::Validate_Cell).
    int f_cell_validations = 0;

    O_Columns FCols;
    O_Columns FKey_Cols;
    bool f_key_cols_valid = false;
    T_Logic FAppend = Logic_False;
    T_Logic FFooter_Draw = Logic_False;
    T_Logic FEditable = Logic_True;
    O_Rows_Info FRows_Info;
    O_Rows_Info FSwap_Rows_Info;
    O_Rows_Info FDeleted_Rows_Info;
    std::string F_Row_Key_Col_Id;
    int F_Max_Entry_Lines = 0;
    std::optional<O_Form*> f_held_form;  // see Hold_Form
    int F_Max_Lines = 1;
    int F_Org_Max_Lines = 1;
    int F_Design_Width = 0;
    int FHeight_In_Rows = 5;
    // The outer height the grid's bounds last asked for; 0 when none, or when a row count was
    // set since. The layout chooses the rows from it once the frame and the footer are known.
    int F_Bounds_Height = 0;
    int FHeader_Height = 17, FRow_Height = 17, FFooter_Height = 17;
    int FLine_Width = 1;
    int FFirst_Visible_Col = 0, FLast_Visible_Col = 0;
    int FCurrent_Col = 0;
    int FFixed = 0;
    T_Logic FHit_Top = Logic_True, FHit_Bottom = Logic_False;
    T_Logic FIn_Grid = Logic_False;
    T_Logic F_Confirm_Exit = Logic_False;
    T_Logic F_Edit_empty_row = Logic_False;
    T_Logic f_show_title = Logic_False;
    T_Logic FPaint_Grid_Flag = Logic_False, FPaint_Data_Flag = Logic_False;
    std::string F_Retrieve_SQL_Order;
    std::string F_Prn_Visible_Ctrls;
    std::string F_Prn_Hidden_Ctrls;
    int FFirst_Visible_Row = 1, FLast_Visible_Row = 1;
    int FOld_Col = 0;
    int FCurrent_Row = 1;
    int FOld_Row = 1;
    T_Logic FStable = Logic_True;
    std::unique_ptr<O_Tables_Info> F_Extra_Master_Tables_Info;
    int F_Has_Secured_Dict = -1;
    T_Logic F_Has_Panel = Logic_False;
    O_Grid_ToolBar* F_Bar_Panel = nullptr;  // owned by the grid as a component
    T_Logic f_for_show = Logic_False;
    T_Logic f_no_saved2table = Logic_False;
    std::unique_ptr<O_Value> f_unknown_value;

    // ---- Cursor state and the steps that change the current row and column.
    // The row becomes current (an inactive one gives way to the first active row below it),
    // scrolled into view, with its events and the related form controls.
    void Change_Current_Row(int row);
    // Runs the move of a cursor action (up, down, next, previous, pages, home, end, top,
    // bottom); false for any other action.
    bool Run_Move(T_Key_Action action);
    // The column position becomes current, with its event.
    void Change_Current_Col(int col);
    // The window of shown rows reaches the new last row when there is room for it.
    void Widen_Shown_Rows(int last_row);
    // Add_Empty_Row; a row for a read of records has no key made (it takes its record's serial)
    // and leaves the scroll bars to be set once the read ends (Set_Scroll_Bars).
    int Append_Empty_Row(bool for_read);
    // Whether the holding form's active control is the grid or inside it.
    bool Holds_Active_Control() const;
    // The focus passes to the control before the grid (left at the top) or after the active
    // control (left at the bottom).
    void Leave_To_Neighbour();
    void Set_Vertical_Scroll_Pos();
    void Set_Horizontal_Scroll_Pos();
    // The column at or nearest the position walking by step (else on the other side) that is
    // not hidden and, but in a search grid, may be stopped on; -1 when none.
    int Usable_Column(int col, int step);
    // The horizontal bar moved to the column: an entry grid's cursor goes there as a click
    // takes it, a search grid makes it its current column and scrolls it into view.
    void Scroll_To_Column(int col);
    // The operator accepts leaving the grid (message -1003) when the grid asks.
    bool Exit_Confirmed();
    // Escape in an editable cell: the cell's typing undone, else the row's changes to a row read
    // from the database; false when there was nothing to undo (the key then goes on).
    bool Undo_By_Escape();
    // The current row's first cell that can be entered becomes current; false when it has none.
    bool Enter_First_Open_Cell();
    // Row i + 1 takes what row order[i] + 1 held: every cell but a counter's, and the row
    // information.
    void Put_Rows_In_Order(const std::vector<int>& order);
    bool FMoveing_Flag = false;
    // Layout.
    int FFixed_Width = 0;
    int FMin_Last_Visible_Col = 0;
    bool F_Grid_Scroll_Horizontal = false;
    T_Logic F_Horizontal_Center = Logic_False, F_Vertical_Center = Logic_False;
    T_Logic f_auto_adjust_multi_line = Logic_False;
    plat::Label* f_title_label = nullptr;  // owned by the grid as a component
    int Lay_Out_Fixed_Columns();
    int Lay_Out_Forward(int first);
    int Lay_Out_Backward(int last);
    void Align_Multi_Lines();
    void Refresh_Title();
    int Rows_Client_Height_For(int rows) const;
    // The fewest rows (at least 1) whose client height reaches the height.
    int Rows_For_Client_Height(int height) const;
    // Painting.
    T_Logic FHeader_Color_Forced = Logic_True, FCells_Color_Forced = Logic_True,
            FFooter_Color_Forced = Logic_True;
    plat::Color FHeader_Color = plat::color::btn_face, FCells_Color = plat::color::white,
                FFooter_Color = plat::color::btn_face;
    T_Logic F_Cell_Has_Frame = Logic_False;
    plat::Bitmap* f_background_bitmap = nullptr;  // not owned
    std::unique_ptr<plat::Bitmap> f_picture;
    bool f_picture_valid = false;
    bool f_painting = false;
    // In the fixed columns or among the scrolling columns shown, and not hidden.
    bool Col_Is_Shown(const O_Column* col) const;
    // The client picture's canvas when it is up to date; none when a full paint is due.
    plat::Canvas* Picture_Canvas();
    void Paint_Background_Part(const plat::Rect& rect);
    void Paint_Cell_Data(O_Column* col, int k, int row, plat::Rect rect, plat::Color fill);
    void Show_Picture_Part(const plat::Rect& rect);
    // Mouse.
    bool F_Mouse_is_Sizing = false;
    O_Column* F_Accessed_Col = nullptr;  // not owned
    plat::Point F_Current_Screen_Mouse_Point;

    // ---- Database work in progress (retrieve, save, delete).
    // Runs the work unless another retrieve, save or delete of the grid is running (the progress
    // captions let a click start one inside another): that nested one answers -1, doing nothing.
    int Run_Database_Work(const std::function<int()>& work);
    bool f_database_work_running = false;
};

// Installs the opener of a grid's control-security form that Show_Grid_Security runs (the shell
// installs it; an empty one removes it) and answers the one before.
T_Grid_Notify_Event Set_Grid_Security_Opener(T_Grid_Notify_Event opener);

}  // namespace qzv
