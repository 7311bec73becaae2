// The in-memory data table: typed columns, rows of text cells and a cursor. Query results,
// item lists, totals, permission rows and report and grid data are kept in it.
//
// Storage is column-major: each column holds one cell per row, so a table of a million rows
// costs one text per cell and whole-column work (sorting, searching) walks contiguous memory.
// Every cell is a text; the column's type decides how a value is converted when it is read or
// written. Row numbers and column numbers count from 0.
//
// Errors by access family:
//   Get_Text, Set_Text, Get_Num, the row-and-column-number family (Value_as*), the parameter
//   cells (text_param), Empty_Row, Swap_Rows, Insert_Empty_Row and Get_Column_Item raise
//   Data_Table_Index_Error for a row or column number outside the table;
//   the Cell_As* family, the cursor family (AsText ...) and the other typed getters and setters
//   answer the empty text, 0, '0' or false for a missing column or an invalid row and write
//   nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/bilingual_texts.h"
#include "core/enumerations.h"
#include "core/errors.h"
#include "core/object.h"
#include "core/text_basics.h"

namespace qzv {

class O_Data_Table;
class o_data_index;
class o_data_index_list;
class Text_Lines;
class O_Value;
class O_Fld;
class O_Flds;
class O_Flds_list;

// Raised where a row or column number is used without a check and lies outside the table.
class Data_Table_Index_Error : public Error {
public:
    explicit Data_Table_Index_Error(long index)
        : Error("List index out of bounds (" + std::to_string(index) + ")") {}
};

// The initial text of a new cell: "0" in number and logic columns, empty in all others.
const std::string& Initial_Cell_Text(T_Data_Type type);

// One cell. Its reading and writing convert by the type of the column that holds it.
class O_Data_Value {
public:
    std::string Value;

    O_Data_Value() = default;
    explicit O_Data_Value(T_Data_Type type) : Value(Initial_Cell_Text(type)) {}
    static O_Data_Value Create_Value_With_Type(T_Data_Type type) { return O_Data_Value(type); }
    void init(T_Data_Type type) { Value = Initial_Cell_Text(type); }
    void Assign(const O_Data_Value& other) { Value = other.Value; }

    std::string Get_AsText(T_Data_Type type) const;
    void Set_AsText(T_Data_Type type, std::string_view v);
    std::string Get_Asmemo(T_Data_Type type) const { return Get_AsText(type); }
    void Set_Asmemo(T_Data_Type type, std::string_view v) { Set_AsText(type, v); }
    long double Get_AsNum(T_Data_Type type) const;
    void Set_AsNum(T_Data_Type type, long double v);
    int Get_Asint(T_Data_Type type) const;
    void Set_Asint(T_Data_Type type, int v) { Set_AsNum(type, v); }
    std::string Get_AsDate(T_Data_Type type) const;
    void Set_AsDate(T_Data_Type type, std::string_view v);
    T_Logic Get_AsLogic(T_Data_Type type) const;
    void Set_AsLogic(T_Data_Type type, T_Logic v);
    bool Get_Asboolean(T_Data_Type type) const { return Get_AsLogic(type) == Logic_True; }
    void Set_Asboolean(T_Data_Type type, bool v) { Set_AsLogic(type, v ? '1' : '0'); }
};

// One column with its cells. Ids and field names are stored trimmed and upper-cased when the
// column is added; renaming stores the new name as given.
class O_Data_Column : public Object {
public:
    T_Data_Type F_Data_Type = IS_TEXT;
    std::string F_Id;
    std::string f_dict_id;  // kept for callers; the table never reads it
    O_Text F_Caption;       // Arabic and Latin caption
    std::string F_Fld_Name;
    T_Logic f_saved = Logic_True;  // belongs to the saved image of a row
    std::string f_text_buffer;
    Object* f_col_buffer = nullptr;  // attached by the user; freed only as the table's flag says

    O_Data_Table* data_table() const { return f_data_table; }
    int col_index() const;

    // The cell of a row through the column's conversions; an invalid row reads as empty, 0 or
    // '0' and is not written.
    std::string Get_asText(int Row_No) const;
    void Set_asText(int Row_No, std::string_view v);
    long double Get_asNum(int Row_No) const;
    void Set_asNum(int Row_No, long double v);
    int Get_asInt(int Row_No) const;
    void Set_asInt(int Row_No, int v);
    std::string Get_asDate(int Row_No) const { return Get_asText(Row_No); }
    void Set_asDate(int Row_No, std::string_view v) { Set_asText(Row_No, v); }
    T_Logic Get_asLogic(int Row_No) const;
    void Set_asLogic(int Row_No, T_Logic v);
    bool Get_asboolean(int Row_No) const { return Get_asLogic(Row_No) == Logic_True; }
    void Set_asboolean(int Row_No, bool v) { Set_asText(Row_No, v ? "1" : "0"); }
    // '1' when every cell of the column is an empty value.
    T_Logic empty_col_data() const;

    // The cells, one per row (for the table's own whole-column work).
    const std::vector<O_Data_Value>& cells() const { return f_cells; }

private:
    friend class O_Data_Table;
    bool valid_row(int Row_No) const {
        return Row_No >= 0 && Row_No < static_cast<int>(f_cells.size());
    }
    O_Data_Table* f_data_table = nullptr;
    std::vector<O_Data_Value> f_cells;
};

// The table. Columns are found by id or field name ignoring case (first column wins).
class O_Data_Table : public Object {
public:
    std::string F_Id;                // key in a table list
    std::string F_comp_Id;           // company id, set by a table list
    bool f_free_row_buffer = false;  // destroying the table frees the rows' attached objects
    bool f_free_col_buffer = false;  // ... and the columns' attached objects

    O_Data_Table();
    O_Data_Table(const O_Data_Table&) = delete;
    O_Data_Table& operator=(const O_Data_Table&) = delete;
    ~O_Data_Table() override;

    // ---- Columns
    // Column number of the first column whose id or field name equals Col_Id upper-cased (the
    // asked id is not trimmed); -1 when none.
    int Get_Col_Index(std::string_view Col_Id, bool with_message = false) const;
    O_Data_Column* Column(std::string_view Col_Id) const;
    O_Data_Column* Get_Column_Item(int Index) const;
    int Columns_Count() const { return static_cast<int>(F_Columns.size()); }
    const std::vector<std::unique_ptr<O_Data_Column>>& Columns() const { return F_Columns; }

    O_Data_Column* Add_Column(std::string_view Col_Id, T_Data_Type Col_Data_Type,
                              std::string_view Fld_Name);
    // The same, then sets the captions (also of an existing column).
    O_Data_Column* Add_Column(std::string_view Col_Id, std::string_view acaption,
                              std::string_view lcaption, T_Data_Type Col_Data_Type,
                              std::string_view Fld_Name);
    O_Data_Column* Add_Column_not_saved(std::string_view Col_Id, T_Data_Type Col_Data_Type,
                                        std::string_view Fld_Name);
    O_Data_Column* Add_text_Column(std::string_view Col_Id);
    O_Data_Column* Add_text_Column(std::string_view Col_Id, std::string_view acaption,
                                   std::string_view lcaption);
    O_Data_Column* Add_num_Column(std::string_view Col_Id);
    O_Data_Column* Add_date_Column(std::string_view Col_Id);
    O_Data_Column* Add_logic_Column(std::string_view Col_Id);
    O_Data_Column* Add_text_Column_with_value(std::string_view Col_Id, std::string_view v);
    O_Data_Column* Add_num_Column_with_value(std::string_view Col_Id, long double v);
    void fill_text_column_with_value(std::string_view col_id, std::string_view v);
    void fill_num_column_with_value(std::string_view col_id, long double v);
    int Delete_Column(std::string_view Col_Id);
    int Delete_Column_by_index(int Col_no);
    int rename_column(std::string_view old_name, std::string_view new_name);
    int rename_column_by_index(int col_index, std::string_view new_name);
    void Create_Struct_From_Table(const O_Data_Table& Table);
    int create_structure_from_table(const O_Data_Table& data_table);
    void update_structure_from_table(const O_Data_Table& from_Data_Table);
    // A column per field (name as id and field name, the field's type).
    void Create_Struct_From_Flds(const O_Flds& Flds);
    // A record with one empty field per column, named by the column id, typed like it.
    std::unique_ptr<O_Flds> columns_as_flds() const;
    T_Logic Empty_col(std::string_view col_name) const;
    T_Logic Empty_col_value(int col_no) const;
    void Clear_column_data(std::string_view col_name);
    void init_column_data(std::string_view col_name, std::string_view init_val);

    // ---- Rows
    int Rows_Count() const { return f_rows_count; }
    int Add_Empty_Row();  // the new number of rows
    int Insert_Empty_Row(int Before_Row);
    void Delete_Record(int Row_No);
    void Delete_Current_Record() { Delete_Record(F_Current_Row); }
    void Swap_Rows(int Index1, int Index2);
    void Clear_Rows();
    void Clear();
    T_Logic Empty_Row(int row_no) const;
    Object* Row_buffer(int row_no) const;
    void set_Row_buffer(int row_no, Object* obj);
    bool valid_row(int Row_No) const { return Row_No >= 0 && Row_No < f_rows_count; }

    // ---- Cells by column id and row, adding a missing column (see the header comment for
    // which of them raise the index error on an invalid row).
    std::string Get_Text(std::string_view Col_Id, int Row_No);
    void Set_Text(std::string_view Col_Id, int Row_No, std::string_view v);
    long double Get_Num(std::string_view Col_Id, int Row_No);
    void Set_Num(std::string_view Col_Id, int Row_No, long double v);
    int Get_Int(std::string_view Col_Id, int Row_No);
    void Set_Int(std::string_view Col_Id, int Row_No, int v);
    std::string Get_Date(std::string_view Col_Id, int Row_No);
    void Set_Date(std::string_view Col_Id, int Row_No, std::string_view v);
    T_Logic Get_Logic(std::string_view Col_Id, int Row_No);
    void Set_Logic(std::string_view Col_Id, int Row_No, T_Logic v);
    bool Get_boolean(std::string_view Col_Id, int Row_No);
    void Set_boolean(std::string_view Col_Id, int Row_No, bool v);

    // ---- Cells by column id and row, never adding a column.
    std::string Get_Cell_AsText(std::string_view Col_Id, int Row_No) const;
    void Set_Cell_AsText(std::string_view Col_Id, int Row_No, std::string_view v);
    long double Get_Cell_AsNum(std::string_view Col_Id, int Row_No) const;
    void Set_Cell_AsNum(std::string_view Col_Id, int Row_No, long double v);
    int Get_Cell_AsInt(std::string_view Col_Id, int Row_No) const;
    void Set_Cell_AsInt(std::string_view Col_Id, int Row_No, int v);
    std::string Get_Cell_AsDate(std::string_view Col_Id, int Row_No) const;
    void Set_Cell_AsDate(std::string_view Col_Id, int Row_No, std::string_view v);
    T_Logic Get_Cell_AsLogic(std::string_view Col_Id, int Row_No) const;
    void Set_Cell_AsLogic(std::string_view Col_Id, int Row_No, T_Logic v);
    bool Get_Cell_Asboolean(std::string_view Col_Id, int Row_No) const;
    void Set_Cell_Asboolean(std::string_view Col_Id, int Row_No, bool v);

    // ---- Cells of the current row (the cell family at the cursor).
    std::string Get_AsText(std::string_view Col_Id) const;
    void Set_AsText(std::string_view Col_Id, std::string_view v);
    std::string Get_Asmemo(std::string_view Col_Id) const { return Get_AsText(Col_Id); }
    void Set_Asmemo(std::string_view Col_Id, std::string_view v) { Set_AsText(Col_Id, v); }
    long double Get_AsNum(std::string_view Col_Id) const;
    void Set_AsNum(std::string_view Col_Id, long double v);
    int Get_AsInt(std::string_view Col_Id) const;
    void Set_AsInt(std::string_view Col_Id, int v);
    std::string Get_AsDate(std::string_view Col_Id) const;
    void Set_AsDate(std::string_view Col_Id, std::string_view v);
    T_Logic Get_AsLogic(std::string_view Col_Id) const;
    void Set_AsLogic(std::string_view Col_Id, T_Logic v);
    bool Get_Asboolean(std::string_view Col_Id) const;
    void Set_Asboolean(std::string_view Col_Id, bool v);

    // ---- Cells by row number and column number; both numbers are checked and raise the
    // index error.
    std::string Get_Value_astext(int Row_No, int Col_No) const;
    void Set_Value_astext(int Row_No, int Col_No, std::string_view v);
    long double Get_Value_asnum(int Row_No, int Col_No) const;
    void Set_Value_asnum(int Row_No, int Col_No, long double v);
    T_Logic Get_Value_aslogic(int Row_No, int Col_No) const;
    void Set_Value_aslogic(int Row_No, int Col_No, T_Logic v);

    // ---- Other cell operations
    // The cell itself, or none for a missing column or an invalid row. The pointer holds until
    // rows or columns are added, removed or reordered.
    O_Data_Value* Get_Data_value(std::string_view Col_Id, int Row_No);
    O_Data_Value* Get_Data_value_by_index(int Col_Index, int Row_No);
    void Set_Data_value(std::string_view Col_Id, int Row_No, const O_Data_Value& V);
    void Set_Data_value_by_index(int Col_Index, int Row_No, const O_Data_Value& V);
    long double add_Num(std::string_view Col_Id, int Row_No, long double val);
    long double subtract_Num(std::string_view Col_Id, int Row_No, long double val);
    long double Column_Sum(std::string_view Col_Id) const;
    // A cell of NAME=value lines: the text of one parameter, and adding or replacing one.
    std::string get_text_param(std::string_view Col_Id, std::string_view param_id, int Row_No);
    void set_text_param(std::string_view Col_Id, std::string_view param_id, std::string_view V,
                        int Row_No);
    // Writes a typed value into the current row by the value's type (text, number, date, logic).
    void Set_Current_value(std::string_view Col_Id, const O_Value& V);

    // ---- Cursor
    int Current_Row() const { return F_Current_Row; }
    void set_Current_Row(int row);  // only a valid row number is taken
    void First();
    void Last();
    void Next(int count = 1);
    void Prior(int count = 1);
    T_Logic Eof() const;
    T_Logic Bof() const;
    T_Logic isEmpty() const { return Bool_To_Logic(f_rows_count == 0); }

    // ---- Search (compare modes from "%" marks on the column id; see data_table_search.h)
    int Search_Single(std::string_view Col_Id, std::string_view Value);
    int Search(std::string_view Columns_Id, std::string_view Values);
    int Search_like(std::string_view Col_Id, std::string_view Value);
    int Search_Partially(std::string_view Col_Id, std::string_view Value);

    // ---- Indexes: snapshots of row numbers under keys of cell texts
    int create_index(std::string_view index_name, std::string_view index_flds);
    int free_index_by_flds(std::string_view index_flds);
    int index_count() const;
    o_data_index* get_index(int i) const;
    o_data_index_list& index_list() { return *f_index_list; }

    // ---- Sort. Both keep the order of the system's selection sort, ties included.
    void Sort_By_Column(std::string_view Col_Id, bool Asc);
    void Sort_By_Columns(std::string_view Columns_Id);

    // ---- Filters, matching, subsets and duplicates
    void copy2table_by_filter(std::string_view cols_id, std::string_view values,
                              t_search_compare_type compare_type, O_Data_Table& result_data_table);
    T_Logic Is_Row_Matched(int Row_No, std::string_view Fld_Names, std::string_view Fld_Values);
    void get_subset_data(std::string_view Col_Id, std::string_view Value, int intersection_type,
                         O_Data_Table& to_data_table);
    // Rows passing every field of the filter record under the field's update operation.
    void copy2table_by_flds_filter(const O_Flds& filter_flds, O_Data_Table& result_data_table);
    bool Row_Matches_Flds(int Row_No, const O_Flds& filter_flds) const;
    // Keeps the first row of each group of rows equal in the listed columns ("T.COL" is COL).
    void Remove_Duplication(std::string_view Cols_Id);

    // ---- Rows as field records (new records belong to the caller)
    void copy_Row2Flds(int Row_No, O_Flds& flds) const;
    std::unique_ptr<O_Flds> Row_As_Flds(int Row_No) const;
    std::unique_ptr<O_Flds> Row_As_saved_Flds(int Row_No) const;
    std::unique_ptr<O_Flds> Flds() const;  // the current row
    std::unique_ptr<O_Fld> Get_Fld(std::string_view Fld_Name) const;
    void Update_Row_With_Flds(int Row_No, const O_Flds& Rec_Flds);
    int Add_Row_From_Flds(const O_Flds& Rec_Flds);
    int fill_row_from_flds(const O_Flds& flds, int row_no);
    std::unique_ptr<O_Flds_list> data_table2flds_list() const;
    void fill_data_table2flds_list(std::string_view fld_id_prefix, O_Flds_list& list) const;
    void flds_list2data_table(const O_Flds_list& flds_list);

    // ---- Copying and appending tables, column value lists
    void copy_structure_from_table(const O_Data_Table& data_table);
    int copy_data_from_table(const O_Data_Table& data_table);
    void copy_from_table(const O_Data_Table& data_table);
    void Append_from_Table(const O_Data_Table& Data_Table);
    void Assign2table(O_Data_Table& Data_Table) const;
    void Append_Data_Table(O_Data_Table& Data_Table);
    int Append_row_from_Data_Table(const O_Data_Table& from_Data_Table, int from_row);
    int col_data2text_list(std::string_view Col_Id, Text_Lines& list) const;
    std::unique_ptr<Text_Lines> col_data_as_text_list(std::string_view Col_Id) const;
    int col_data2unique_text_list(std::string_view Col_Id, Text_Lines& list) const;
    std::unique_ptr<Text_Lines> col_data_as_unique_text_list(std::string_view Col_Id) const;

private:
    O_Data_Column* column_or_add(std::string_view Col_Id, T_Data_Type type);
    O_Data_Value* cell(std::string_view Col_Id, int Row_No, T_Data_Type* type) const;
    O_Data_Value& checked_cell(int Row_No, int Col_No) const;
    // Reorders every column and the row buffers: new row p is old row order[p]; rows that
    // order leaves out are dropped.
    void apply_row_order(const std::vector<int>& order);
    void fill_flds(int Row_No, O_Flds& flds, bool saved_only) const;

    std::vector<std::unique_ptr<O_Data_Column>> F_Columns;
    std::vector<Object*> f_row_buffers;  // one per row
    int f_rows_count = 0;
    int F_Current_Row = 0;
    std::unique_ptr<o_data_index_list> f_index_list;
};

}  // namespace qzv
