// Moving whole grid contents between a grid and S_FORM_VALUES_TBL (what a form keeps of its
// grids under a key of its own), an in-memory data table and database tables selected by name,
// and making a grid column at run time from a column definition record. Works on any grid of
// the O_Custom_Grid family through its public operations.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

class O_Column;
class O_Custom_Grid;
class O_Data_Table;
class O_Flds;

// The condition of the rows a grid or list box (by its name) keeps under a form and key.
std::string Form_Values_Where(std::string_view comp, std::string_view form_name,
                              std::string_view key_value, std::string_view grid_name);
// Those rows of the session's company, in ROW_NO order. 0 or the query's error.
int Read_Form_Values(std::string_view session_id, std::string_view form_name,
                     std::string_view key_value, std::string_view grid_name, O_Data_Table& rows);
// Replaces the grid's stored contents for the form and key: one record per cell of every
// non-empty row, in one session transaction (joining the caller's). Stops at the first failed
// write and answers its code, the stored contents then left as they were; 0 on success.
int Save_Grid_Values(std::string_view form_name, std::string_view key_value, O_Custom_Grid& grid);
// Clears the grid and fills it from the stored contents (saved rows 1 and 3 load as rows 1 and
// 2); only the row-key column validates its cells. 0 or the query's error.
int Load_Grid_Values(std::string_view form_name, std::string_view key_value, O_Custom_Grid& grid);
// Load_Grid_Values only when the form was registered as having stored values; else 0.
int Load_Grid_Values_If_Saved(std::string_view form_name, std::string_view key_value,
                              O_Custom_Grid& grid);

// Selects rows of a table and adds those whose text in the data column is not yet in the grid
// column (all rows without a column or data column id). 0 or the select's error.
int Add_Table_Rows_To_Grid(O_Column* col, std::string_view data_col_id, std::string_view table,
                           O_Custom_Grid& grid, std::string_view where, std::string_view order,
                           std::string_view fields);
int Fill_Grid_From_Table(std::string_view table, std::string_view fields, std::string_view order,
                         O_Custom_Grid& grid, std::string_view where);
// Added rows are new, unsaved rows of the grid.
void Add_Data_Table_Rows_To_Grid(O_Column* col, std::string_view data_col_id, O_Data_Table& data,
                                 O_Custom_Grid& grid);
void Fill_Grid_From_Data_Table(O_Data_Table& data, O_Custom_Grid& grid);
// Cell by cell with forced validation, messages suppressed; a row with a refused cell is
// removed.
void Fill_Grid_From_Data_Table_Validated(O_Data_Table& data, O_Custom_Grid& grid);
void Add_Grid_Columns_To_Data_Table(O_Custom_Grid& grid, O_Data_Table& data);
void Copy_Grid_To_Data_Table(O_Custom_Grid& grid, O_Data_Table& data);

// The form's name + "_" + the grid's name on an o_preForm, else the grid's name.
std::string Get_Grid_Full_Name(const O_Custom_Grid& grid);
// A column made from a definition record (CTRL_NAME, CTRL_TYPE, DATA_TYPE, AFLD_NAME, LFLD_NAME,
// ANAME, LNAME, DICT_ID, EXTERNAL, MASTER_CTRL, CTRL_MODE, WIDTH, SAVED), named and identified
// by the given name, else CTRL_NAME. None when the grid already has a column of that name.
O_Column* Add_Grid_Column_From_Flds(O_Custom_Grid& grid, std::string_view name, const O_Flds& flds);

}  // namespace qzv
