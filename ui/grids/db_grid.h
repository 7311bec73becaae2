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
    // The give-back of the last save is dropped with the rows it names.
    void Clear_Rows_Info() override;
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
    // Puts back the keys and stored flags that the last save gave rows and deleted rows: the
    // save does it itself when it fails, a form calls it when its transaction rolls back later.
    void Give_Back_Save();

    // ---- Row checks.
    // -1176 when the stored record of the row differs from the row's saved columns.
    int Row_Data_Changed(int Row_No);
    int Data_Table_Changed();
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

    // ---- Events.
    T_Grid_Notify_Event After_Delete_Row;

protected:
    // The column lines and the joins of the statement.
    void Build_Join_Sql();
    // The letter of the joined master table of a master column, joining it first; empty when
    // its key fields give no join.
    std::string Join_Master_Column(O_Column* master);
    bool Is_Oracle() const;

    int Update_Existing_Rows(const O_Flds& Extra);
    int Insert_New_Rows(const O_Flds& Extra);
    int Save_Row(const O_Flds& Extra, T_Logic Mode, int Row_No);
    T_Logic Row_To_Save_Flds(int Row_No, O_Table_Info* Table, T_Logic Mode, O_Flds& Flds,
                             const O_Flds* Extra);
    int Write_Grid_Row(O_Table_Info* Table, O_Flds& Flds, int Row_No);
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
    };
    struct Row_Fill {
        std::vector<Column_Fill> columns;
        T_Language lang1, lang2;
    };
    static Row_Fill Row_Fill_Of(O_Custom_Grid& grid);
    // A row's cells from a record, written without the cells' change events, each column by
    // its field names; the row counts unchanged.
    static void Fill_Row_From_Record(const Row_Fill& fill, int row, const O_Flds& flds);
    // The saved columns of the grid's own table as a field list.
    std::unique_ptr<O_Flds> Row_Saved_Flds(int row);

    // A row state the current save changed, with what it was before.
    struct Saved_Row_Mark {
        O_Row_Info* info;  // not owned
        std::string key_before;
        T_Logic exist_before;
        std::string key_after;
    };
    void Mark_Saved_Row(O_Row_Info* info, std::string_view key_after, T_Logic exist_after);

    T_Logic F_Has_Deleted_Rows = Logic_False;
    Text_Lines F_Retrieve_SQL;
    Text_Lines F_Key_Columns_SQL;
    Text_Lines F_Columns_SQL;
    Text_Lines F_Tables_SQL;
    Text_Lines F_master_ctrl_list;
    std::unique_ptr<O_Query> F_Grid_Query;
    std::string F_SQL_Retrieve;
    std::string F_Retrieve_Filter;
    std::vector<Saved_Row_Mark> f_save_marks;
    // How rows are filled while many records are read; none otherwise.
    const Row_Fill* f_row_fill = nullptr;
};

}  // namespace qzv
