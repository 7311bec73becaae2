// The database grid: the data-entry grid whose rows are the detail rows of a document stored in
// a table of their own. It turns its columns into one SELECT with outer joins to the master
// tables of code columns, reads the stored rows into the grid, and writes new, changed and
// deleted rows back, each row identified by the S_SERIAL of its record.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_search.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

class O_Query;
class O_Table_Info;
class T_Row_Inserter;

class O_Grid : public O_Custom_Grid {
protected:
    explicit O_Grid(plat::Component* owner);

public:
    ~O_Grid() override;

    // Append '1', the string lists and the query.
    void Create() override;
    // One empty row when the grid has none.
    void Loaded() override;

    // ---- Overrides.
    void Init_Control_Type() override;
    // As the data-entry grid; a grid only for showing then retrieves at once; OnInitData.
    void Init_Data() override;
    int Save_Normal() override;
    int Delete_Normal() override;
    int Delete_Deleted_Rows() override;
    bool Want_Toolbar() override { return true; }
    // Retrieve_By_Query with the key fields when the grid has a table, else 0.
    int Retrieve_Normal(O_Flds& key_flds) override;

    // ---- The retrieve statement.
    // Rebuilds F_Retrieve_SQL: the column lines, the joins, the key fields or the filter, the
    // grid's retrieve filter and the order.
    void Build_Retrieve_Sql(const O_Flds* Key_Flds, std::string_view Filter);
    const Text_Lines& Retrieve_SQL() const { return F_Retrieve_SQL; }
    const Text_Lines& Key_Columns_SQL() const { return F_Key_Columns_SQL; }

    // ---- Retrieval: 0, -1110 when a row holds a code the user may not see, or the open's error.
    int Retrieve_By_Query(const O_Flds* By_Flds);
    int Retrieve_By_Filter(std::string_view Filter);
    int Retrieve_Rows(const O_Flds* Key_Flds, std::string_view Filter);
    // Fills a row from a record through On_Retrieve_Row and After_Retrieve_Row: '1' keeps it
    // as a stored, unchanged row keyed by the record's S_SERIAL.
    T_Logic Retrieve_Grid_Row(O_Custom_Grid* Grid, int Row_No, O_Flds& Flds);
    // Fills the grid from every record of an open query, which stays open.
    static void Fill_Grid_From_Query(O_Custom_Grid* Grid, O_Query& Query, T_Logic Clear);

    // ---- Saving and deleting.
    int Save_Grid_Row(int Row_No);
    // Deletes the records of every row that has a row key.
    int Delete_Grid_By_Row_Key();
    // Updates the fields in every stored row of the grid's key fields.
    int update_close_level(O_Flds& Flds);
    void delete_empty_rows();

    // ---- Stored rows against their records (db_grid_stored_rows.cpp).
    // -1176 when another user changed the record of a stored row since the row read it: the
    // record is gone, or one of the row's saved fields of the grid's own table differs from the
    // record as read. 0 for a row not stored or whose record as read is not known (a new row, or
    // one written since), else the read's error.
    int Row_Data_Changed(int Row_No);
    // The same for every row, the records read at once: the first changed row gives -1176.
    int Data_Table_Changed();
    // After a committed save: each stored row whose record is not known (written since it was
    // read, or new) takes it as the table holds it now; the others keep the record they read.
    void Keep_Stored_Rows();

    // ---- Row checks.
    // The first row other than Current_Row_No whose named columns (ids separated by ';') hold
    // the same texts, ignoring case; -1 when none.
    int Columns_Values_Index(std::string_view Columns, int Current_Row_No);
    // A display grid: no table, nothing saved.
    void set_grid_not_save();

    // ---- Properties.
    T_Logic Has_Deleted_Rows() const { return F_Has_Deleted_Rows; }
    const std::string& SQL_Retrieve() const { return F_SQL_Retrieve; }
    void set_SQL_Retrieve(std::string_view where) { F_SQL_Retrieve = where; }
    const std::string& Retrieve_Filter() const { return F_Retrieve_Filter; }
    void set_Retrieve_Filter(std::string_view filter) { F_Retrieve_Filter = filter; }
    O_Query& Grid_Query() const { return *F_Grid_Query; }

    // ---- Cursor movement over tab stops, marks and row deletion (db_grid_moves.cpp).
    int First_Tab_Col() override;
    int Last_Tab_Col() override;
    int Next_Tab_Col(int col) override;
    int Prev_Tab_Col(int col) override;
    // The first row, from 1, that may be stopped on; Row_Count + 1 when none.
    int First_Stop_Row() override;
    void After_Cell_Move() override;
    void After_Row_Delete() override;
    T_Logic Go_To_Location(int col, int row) override;
    void Go_To_Row(int col, int row) override;
    T_Logic Move_Down() override;
    T_Logic Move_Up() override;
    T_Logic Move_Next() override;
    T_Logic Move_Prev() override;
    T_Logic Move_PgUp() override;
    T_Logic Move_PgDn() override;
    T_Logic Move_Top() override;
    T_Logic Move_Bottom() override;
    T_Logic Move_Home() override;
    T_Logic Move_End() override;
    // One line per row and back to the designed lines, keeping the cursor's cell.
    void Switch_Grid_Line_No() override;
    int Is_Row_Marked(int row) override;
    void Mark_Row(int row) override;
    void unMark_Row(int row) override;
    // Only when the user may use the delete-row popup item; Force_Delete_Row without that test.
    void Delete_Row(int row) override;
    void Force_Delete_Row(int row) override;
    void Scroll_Up() override;
    void Scroll_Down() override;
    void Scroll_Next() override;
    void Scroll_Prev() override;
    // The next (previous) row that may be stopped on, appending a row at the bottom when the
    // grid allows it; '1' when the cursor moved, '0' when it left the grid or stayed.
    virtual T_Logic Move_To_Next_Row();
    virtual T_Logic Move_To_Prev_Row();
    // The next (previous) tab-stop cell, wrapping into the next (previous) row.
    T_Logic Next_Location();
    T_Logic Prev_Location();

    // ---- Popup menu, tool bar, activation and files (db_grid_popup.cpp).
    void set_Language(T_Language language) override;
    // The insert-row and delete-row items follow the mode.
    void Put_Mode(T_Control_Mode mode) override;
    void set_Append(T_Logic on) override;
    void set_Editable(T_Logic on) override;
    // '1' puts a tool bar on the grid, anything else frees it.
    void set_Has_Panel(T_Logic on) override;
    // Then the control security of the session's user on the tool bar and the popup items.
    void Activate_Grid() override;
    void Search_In_Grid() override;
    void Notification(plat::Component* c, plat::Operation op) override;
    void set_button_status(std::string_view Btn_Id, T_Logic Status);
    void set_button_visible(std::string_view Btn_Id, T_Logic Status);
    bool No_PopupMenu() const { return F_No_PopupMenu; }
    // True empties the popup menu, false builds it again.
    void set_No_PopupMenu(bool on);
    O_PopupMenu* Grid_Popup_Menu() const { return F_Popup_Menu; }
    // A new menu of the grid's items; nothing with No_PopupMenu set.
    void Build_Grid_Popup_Menu();
    // The items enabled for the rows and modes as the menu pops up.
    void Refresh_Popup_Items(plat::Component* sender);
    void hide_Popmenu_Grid();
    void disable_Popmenu_Grid();
    // Shown only when the user may use the item; hiding needs no right.
    void Set_Popmenu_Grid_show(std::string_view Menu_Id, T_Logic Show);
    // Enabled to the mode, always disabled when the user may not use the item.
    void Set_Popmenu_Grid(std::string_view Menu_Id, T_Logic Mode);
    void Set_Clear_Grid(T_Logic Mode) { Set_Popmenu_Grid("CLEAR_GRID", Mode); }
    void Set_Delete_Row(T_Logic Mode) { Set_Popmenu_Grid("_GRID_DELETE_ROW", Mode); }
    void Set_Insert_Row(T_Logic Mode) { Set_Popmenu_Grid("_GRID_INSERT_ROW", Mode); }
    // An item named "COLLAPS_GRID" is enabled exactly when the columns are wider than the grid
    // by more than 30 pixels.
    void Set_Collaps_Grid();
    // The layout file of imports; before and after an import the grid's events ('1' when
    // unassigned).
    void Get_Load_Ini_File_Name(std::string& file_name) const;
    T_Logic do_before_load_from_file();
    T_Logic do_after_load_from_file();
    void Import_From_File();
    void Export_To_Excel();
    // The popup item that writes the import layout: the load-columns form, when the forms
    // layer installed its opener.
    virtual void Create_Load_Ini_File();
    T_Logic Use_Distr() const { return F_Use_Distr; }
    void set_Use_Distr(T_Logic on) { F_Use_Distr = on; }
    O_Column* Distr_Btn() const { return F_Distr_Btn; }
    void set_Distr_Btn(O_Column* col) { F_Distr_Btn = col; }
    T_Search_Type DB_Search_Type() const { return FSearch_Type; }
    void set_DB_Search_Type(T_Search_Type type) { FSearch_Type = type; }
    t_logic_event before_load_from_file, after_load_from_file;

    // ---- Events.
    T_Grid_Notify_Event After_Delete_Row;

protected:
    // The column lines and the joins of the statement.
    void Build_Join_Sql();
    // The fields of the grid's own table that the statement reads for a column that is not
    // external: its first-language field name and, unless it is single-valued, its second-language
    // one (those of row 1).
    static std::vector<std::string> Own_Fld_Names(const O_Column& col);
    // The letter of the joined master table of a master column, joining it first; empty when
    // its key fields give no join.
    std::string Join_Master_Column(O_Column* master);
    bool Is_Oracle() const;

    int Update_Existing_Rows(const O_Flds& Extra);
    int Insert_New_Rows(const O_Flds& Extra);
    // `inserter`, when given, inserts the new rows of the grid's own table (the rows of one
    // insert pass share its prepared statement).
    int Save_Row(const O_Flds& Extra, T_Logic Mode, int Row_No, T_Row_Inserter* inserter = nullptr);
    // The record of the new rows of an insert pass, made from a row and kept for the later rows
    // (db_grid_save.cpp).
    struct Row_Template;
    // The row is written by a pass of this mode: not empty, keyed, stored or new as the mode
    // says, changed when stored, and not refused by On_Save_Row (which runs here).
    bool Row_In_Pass(int Row_No, T_Logic Mode);
    // The row's record for the table: its cells, the event's fields, the serial, `Extra` and
    // the audit fields. `made`, when given, learns what the record was made of.
    void Row_To_Save_Flds(int Row_No, O_Table_Info* Table, T_Logic Mode, O_Flds& Flds,
                          const O_Flds* Extra, Row_Template* made = nullptr);
    // Writes the record of a row in the pass and its columns kept in other tables.
    int Write_Row(const O_Flds& Extra, T_Logic Mode, int Row_No, O_Flds& Flds,
                  T_Row_Inserter* inserter, Row_Template* made);
    int Write_Other_Tables(T_Logic Mode, int Row_No);
    int Insert_By_Template(Row_Template& Template, int Row_No, T_Row_Inserter& inserter);
    int Write_Grid_Row(O_Table_Info* Table, O_Flds& Flds, int Row_No,
                       T_Row_Inserter* inserter = nullptr);
    // The counter column renumbered from row 1; only rows whose number changed count changed.
    void Renumber_Counter();

    // How the columns take their cells from a record: each column's field names, whether it
    // reads a parameter of "S_PARAM", whether its names depend on the row's dictionary; and the
    // two languages. Worked out once for a read of many records.
    struct Column_Fill {
        O_Column* col;  // not owned
        T_Fld_Name_Rec names;
        bool param;
        bool per_row;
        // A saved column of the grid's own table: its fields are among the row's stored ones.
        bool stored;
        // Where the record's fields stand (-1 none), when the names do not depend on the row:
        // the field each language reads (first, second) and the stored fields (the first-
        // language one, the second-language one when its name differs).
        mutable int read_at[2] = {-1, -1};
        mutable int stored_at[2] = {-1, -1};
    };
    struct Row_Fill {
        std::vector<Column_Fill> columns;
        T_Language lang1, lang2;
        // The names of the last row's stored fields, shared by the rows that have the same, and
        // the fields found for a row while its stored ones are taken.
        mutable std::shared_ptr<const T_Stored_Flds::Names> stored_names{};
        mutable std::vector<const O_Fld*> stored_found{};
        // For the columns whose field names follow the row: where the last record held the
        // fields asked for its stored ones (-1: it had none of that name), with the names asked
        // and the placement they were found under: a record of the same fields asked for the
        // same names has them in the same places, without a search by name.
        mutable std::vector<std::string> stored_asked{};
        mutable std::vector<int> stored_at{};
        mutable unsigned stored_placement = 0;
        // The field names of the record the columns' places were found in, the place of its
        // S_SERIAL (-1 none), and a count of the placements made (from 1).
        mutable std::vector<std::string> placed_names{};
        mutable bool placed = false;
        mutable int serial_at = -1;
        mutable unsigned placement = 0;
        // Finds the columns' places in the record unless it has the field names, in the same
        // order, of the record they were found in: those records answer every name alike.
        void Place_Flds(const O_Flds& record) const;
    };
    static Row_Fill Row_Fill_Of(O_Custom_Grid& grid);
    // A row's cells from a record, written without the cells' change events, each column by
    // its field names; the row counts unchanged. The fill is placed in the record
    // (Row_Fill::Place_Flds).
    static void Fill_Row_From_Record(const Row_Fill& fill, int row, const O_Flds& flds);
    // The row's saved fields of the grid's own table as the record holds them (names the record
    // lacks left out). The fill is placed in the record.
    static std::shared_ptr<const T_Stored_Flds> Stored_Flds(const Row_Fill& fill, int row,
                                                            const O_Flds& record);
    // The select list of the stored fields: "A.S_SERIAL", then the own-table fields of the saved
    // columns.
    std::string Stored_Select_Fields() const;
    // Those fields of the record of a serial: 0, -1225 when it is gone, or the read's error.
    int Read_Stored_Record(std::string_view serial, std::string_view fields, O_Flds& record);
    // Gives `visit` each stored row whose record as read is known (or, `known` false, is not)
    // with its record as the table holds it now, or none when it is gone: read at once by the
    // grid's key fields when the grid reads its rows by them and most of them are asked for, the
    // others one by one. Stops at the first non-zero answer of `visit` or failed read, and
    // answers it.
    int Visit_Stored_Records(bool known,
                             const std::function<int(int row, const O_Flds* record)>& visit);

    T_Logic F_Has_Deleted_Rows = Logic_False;
    Text_Lines F_Retrieve_SQL;
    Text_Lines F_Key_Columns_SQL;
    Text_Lines F_Columns_SQL;
    Text_Lines F_Tables_SQL;
    Text_Lines F_master_ctrl_list;
    std::unique_ptr<O_Query> F_Grid_Query;
    std::string F_SQL_Retrieve;
    std::string F_Retrieve_Filter;
    // Popup menu and tool bar (db_grid_popup.cpp).
    bool F_No_PopupMenu = false;
    O_PopupMenu* F_Popup_Menu = nullptr;  // owned by the grid as a component
    T_Logic F_Use_Distr = Logic_False;
    O_Column* F_Distr_Btn = nullptr;  // not owned
    T_Search_Type FSearch_Type = MATCH_NEAREST;
    // The user may use the popup item: yes without a menu or such an item.
    bool Item_Allowed(std::string_view name) const;
    // Moves: the row count shown (not hidden) rows after (before) a row, as far as there are;
    // the last row, or the one before it when the last is hidden; the rows scrolled so that the
    // row is the last one shown; the first scrolling column that is not hidden.
    int Shown_Row_After(int row, int count) const;
    int Shown_Row_Before(int row, int count) const;
    int Last_Shown_Row() const;
    void Show_As_Last_Row(int row);
    int First_Shown_Col() const;
    // How rows are filled while many records are read; none otherwise.
    const Row_Fill* f_row_fill = nullptr;
};

}  // namespace qzv
