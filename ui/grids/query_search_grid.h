// The paged search grid: the read-only result grid of a query search form. It keeps one query
// open and shows a window of Height_In_Rows consecutive records of it, holding only the record
// positions of the rows on screen; scrolling steps the open query and shifts the cells already
// shown, so a page move reads at most one window of records (plus secured ones skipped). It
// builds its SQL from its columns and master table or takes the form's SQL lines, restricts the
// rows to the user's site when the system works by sites, sorts by a clicked column, jumps to
// the first record starting with a typed text and keeps marks by record across scrolling.
// Where the order is one indexed field of the master table, the jump and the bottom read the
// window at the text (or at the end) by queries bounded there, so that they read no record
// before it; scrolling on from such a window reads on from the bound in both directions.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/data_table.h"
#include "data/query.h"
#include "ui/grids/data_entry_grid.h"
#include "ui/grids/search_cursor.h"
#include "ui/grids/search_user_columns.h"

namespace qzv {

class O_Query_Search_Form;

using T_Query_Flds_Event = std::function<void(O_Query* Query, O_Flds& Flds)>;

// One column of a search grid as a form designs it (O_Query_Search_Grid::Add_Column).
struct O_Search_Column {
    std::string Name;  // name and id, upper-cased
    std::string Dict_ID;
    std::string Fld_Name_Arab;
    std::string Fld_Name_Latin;
    std::string Header_AText;
    std::string Header_LText;
    int Col_Width = 0;
    int Order = 0;
    T_Control_Mode Start_Mode = CONTROL_IS_EDITED;
    // The column's kind by the control type it edits with: a code column unless named.
    T_Control_Type Kind = IS_EDIT;
};

class O_Query_Search_Grid : public O_Custom_Grid {
protected:
    explicit O_Query_Search_Grid(plat::Component* owner);

public:
    ~O_Query_Search_Grid() override;

    void Create() override;

    // ---- Virtual operations of this level, in slot order.
    // The query on its first record the user may see: '1', '0' for an empty or all-secured
    // result.
    virtual T_Logic Go_First_Record();
    virtual T_Logic Go_Last_Record();
    // Direction 0 forward, 1 backward, skipping secured records: '1' on a new record.
    virtual T_Logic Step_Record(int direction);
    virtual void Set_Columns_Table_Info();
    // Releases every position and mark, prepares and opens the query again and shows its top:
    // '1' when records are shown.
    virtual T_Logic Load_Data();
    virtual int close_data();

    // ---- Overrides.
    void Init_Control_Type() override;
    void SetBounds(int left, int top, int width, int height) override;
    void Check_Horizontal_Scroll() override;
    // No cell validation and no appended rows: the window moves over the query.
    T_Logic Perform_Key_Action(T_Key_Action action, T_Logic skip_validation) override;
    void Clear_Rows_Info() override;
    T_Logic Go_To_Location(int col, int row) override;
    T_Logic Move_Down() override;
    T_Logic Move_Up() override;
    T_Logic Move_PgUp() override;
    T_Logic Move_PgDn() override;
    T_Logic Move_Top() override;
    T_Logic Move_Bottom() override;
    void Adjust_Grid() override;
    int Is_Row_Marked(int row) override;
    void Mark_Row(int row) override;
    // The mark of a marked row's record is taken away; nothing for an unmarked row.
    void unMark_Row(int row) override;
    // A press on a column's header sorts by that column.
    void MouseDown(plat::Mouse_Button button, plat::Shift_State shift, int x, int y) override;
    // On a search form: the form takes the choice.
    void DblClick() override;
    // The grid's own master table, else its search form's.
    O_Table_Info* Master_Table_Info() const override;

    // ---- Building the query.
    void Prepare();
    // "A.S_SERIAL" then ",A." and each column's field names in column order.
    std::string Select_List_Text() const;
    // A given SQL (Build_SQL '0') that holds "GROUP BY".
    bool Is_Grouped_SQL() const;
    // The form's user columns made into grid columns (once each); the grid then adjusts.
    void Add_User_Columns();

    // ---- Sorting and searching.
    // The column becomes the sort and search column (a second click reverses the order) and
    // the data is loaded again; nothing while the choice is frozen.
    void Choose_Column(O_Column* col);
    // The window on the first record whose field in the grid's language starts with the text;
    // left as it was when none does. Answers '1'.
    T_Logic Move2Search_Flds(O_Column* col, std::string_view text);
    // The window grows or shrinks at its bottom to the row count.
    void Extend_Grid_From_Bottom(int rows);
    void Mark_Current_Row();
    void set_column_max_in_search(O_Column* col);
    // A header click sorts by the column.
    void Header_Clicked(O_Column* col);
    // The shown column whose header holds the point; none outside the header rows.
    O_Column* Header_Column_At(int x, int y) const;

    // ---- The window, for painting and tests.
    int Last_Visible_Record() const { return F_Last_Visible_Record; }
    const O_Rec_Location& Start_Record_Location() const { return *F_Start_Record_Location; }
    const O_Rec_Location& Last_Record_Location() const { return *F_Last_Record_Location; }
    // The marked records: each location holds the record's fields.
    const o_rec_location_list& Selected_List() const { return F_Selected_List; }
    int Marked_Count() const { return F_Selected_List.count(); }
    O_Query* Query() const { return F_Query.get(); }
    // The sort and search column; none before one is chosen.
    O_Column* Search_Col() const { return F_Search_Col; }
    void set_Search_Col(O_Column* col);
    T_Logic Ascending() const { return F_Ascending; }

    // ---- Properties.
    Text_Lines& SQL_Main() { return F_SQL_Main; }
    void set_SQL_Main(const Text_Lines& lines) { F_SQL_Main = lines; }
    Text_Lines& SQL_Join() { return F_SQL_Join; }
    void set_SQL_Join(const Text_Lines& lines) { F_SQL_Join = lines; }
    Text_Lines& SQL_Where() { return F_SQL_Where; }
    void set_SQL_Where(const Text_Lines& lines) { F_SQL_Where = lines; }
    Text_Lines& SQL_Where_Extra() { return F_SQL_Where_Extra; }
    // Further FROM lines of the built SQL (not owned); none when unassigned.
    void set_SQL_Main_Extra(const Text_Lines* lines) { F_SQL_Main_Extra = lines; }
    const std::string& SQL_Order() const { return F_SQL_Order; }
    void set_SQL_Order(std::string_view order) { F_SQL_Order = std::string(order); }
    Text_Lines& Extra_Obj_SQL() { return F_Extra_Obj_SQL; }
    T_Logic Build_SQL() const { return F_Build_SQL; }
    void set_Build_SQL(T_Logic on) { F_Build_SQL = on; }
    T_Logic Freez_Choice() const { return F_Freez_Choice; }
    void set_Freez_Choice(T_Logic on) { F_Freez_Choice = on; }
    O_Flds& Control_Filter_Flds() { return F_Control_Filter_Flds; }
    const T_Flds_Logic_Event& Control_Filter_Event() const { return F_Control_Filter_Event; }
    void set_Control_Filter_Event(T_Flds_Logic_Event e) { F_Control_Filter_Event = std::move(e); }
    const T_Control_SQL_Event& Control_Sql_Event() const { return F_Control_Sql_Event; }
    void set_Control_Sql_Event(T_Control_SQL_Event e) { F_Control_Sql_Event = std::move(e); }
    O_Search_User_Col_List& User_Col_List() { return F_User_Col_List; }
    const std::string& Retrieve_Ctrls() const { return f_Retrieve_Ctrls; }
    void set_Retrieve_Ctrls(std::string_view names) { f_Retrieve_Ctrls = std::string(names); }
    // The row-key column: Row_Key_Col_Id's column; none without one.
    O_Column* Row_Key_Col() const;

    // ---- Designed columns.
    // A column of the design's kind made on the grid (owned by the grid's owner): name and id
    // upper-cased, dictionary, field names, header captions, width, order and start mode. None
    // when the grid has a column of that id already.
    O_Column* Add_Column(const O_Search_Column& design);
    // The column of that id, ignoring case; none when absent.
    O_Column* Column_By_Id(std::string_view id) const { return get_column_by_id(id); }
    // Every mark removed (the search form took the choice).
    void Clear_Marks() { Clear_Selected(); }

    T_Query_Flds_Event OnAssign_Query_Flds;
    T_Column_Value_Event On_Fill_Column;

private:
    O_Query_Search_Form* Search_Form() const;
    bool Query_Is_Empty() const;
    bool Record_Is_Secured();
    // The query on a valid position; false (no move) otherwise.
    bool Go_To_Valid(const O_Rec_Location& location);
    void Store_Current(O_Rec_Location& location);
    // A copy of a position (not placed when the source is not placed) with its fields.
    void Copy_Location(const O_Rec_Location& from, O_Rec_Location& to);
    O_Rec_Location* Row_Location(int row) const;
    void Free_Bookmarks();
    void Clear_Selected();
    T_Logic Step_From(int direction, const O_Rec_Location& location);
    void Fill_From_Start();
    void Fill_From_End();
    void Refill_Row(const O_Rec_Location& location, int row);
    void Fill_Row_From_Query(int row);
    void Clear_Row_Texts(int row);
    void Shift_Rows_Up(int n);
    void Shift_Rows_Down(int n);
    // Start and last positions from row 1 and row F_Last_Visible_Record.
    void Edges_From_Rows();
    void Build_Given_Sql(Text_Lines& sql, O_CustomControl* parent, bool site,
                         const std::string& site_condition);
    void Build_Select_Sql(Text_Lines& sql, bool site, const std::string& prefix);

    // ---- Readings bounded at a record (search_cursor.h).
    using Split_Reading = std::unique_ptr<O_Search_Cursor>;
    // The SQL may be read from a bound: built over the master table alone, with the serial.
    bool Split_Possible() const;
    // That, and the order's field ("A.CODE") leads an index of the table (asked once a load).
    bool Split_Possible_By(const std::string& order);
    // No record of the result has the order's field null (bounds would leave it out).
    bool Null_Free(const std::string& order);
    // The field the SQL orders by ("A.CODE") and its direction; false when the order is not
    // one plain field of the master table.
    bool Order_Of_Sql(std::string& field, bool& descending) const;
    // The grid's query with the condition added (none for an empty one) and its order kept or
    // reversed; not opened.
    std::unique_ptr<O_Query> Bounded_Query(const std::string& condition, bool reverse) const;
    // -1 when the jump cannot be read from a bound; 0 when no record starts with the text
    // (nothing changed); 1 on the first record that does, `old` holding the reading left.
    int Jump_By_Index(const std::string& field, std::string_view text, Split_Reading& old);
    // The cursor takes the reading; the one left is answered.
    Split_Reading Swap_Cursor(Split_Reading cursor);
    Split_Reading Start_Reading_Whole();
    Split_Reading Start_Split(std::unique_ptr<O_Query> after, std::unique_ptr<O_Query> before);
    void Read_Whole_Query();
    void Restore_Reading(Split_Reading old);
    // Both locations carry the same record's serial.
    static bool Same_Serial(const O_Rec_Location& a, const O_Rec_Location& b);
    // The order field of a column for the grid's language.
    std::string Order_Field(O_Column* col) const;

    int F_Last_Visible_Record = 0;
    std::unique_ptr<O_Rec_Location> F_Start_Record_Location;
    std::unique_ptr<O_Rec_Location> F_Last_Record_Location;
    Text_Lines F_SQL_Where;
    Text_Lines F_SQL_Where_Extra;
    O_Flds F_Control_Filter_Flds;
    T_Flds_Logic_Event F_Control_Filter_Event;
    T_Control_SQL_Event F_Control_Sql_Event;
    o_rec_location_list F_Selected_List;  // owns its locations
    std::unique_ptr<O_Query> F_Query;
    // What the window reads: F_Query, or a reading bounded at a record.
    std::unique_ptr<O_Search_Cursor> F_Cursor;
    bool F_Split_Possible = false;
    std::map<std::string, bool> F_Indexed_Fields;  // order field -> leads an index; per load
    O_Data_Table F_Data_Table;
    Text_Lines F_Org_SQL;
    O_Column* F_Search_Col = nullptr;  // not owned
    Text_Lines F_SQL_Main;
    Text_Lines F_SQL_Join;
    const Text_Lines* F_SQL_Main_Extra = nullptr;  // not owned
    std::string F_SQL_Order;
    T_Logic F_Ascending = Logic_True;
    Text_Lines F_Extra_Obj_SQL;
    T_Logic F_Build_SQL = Logic_True;
    T_Logic F_Freez_Choice = Logic_False;
    O_Search_User_Col_List F_User_Col_List;
    std::string f_Retrieve_Ctrls;
};

}  // namespace qzv
