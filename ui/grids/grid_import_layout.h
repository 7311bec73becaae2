// The import layout of a grid: the file that names, line by line, the grid column fed by each
// column of an import source (with optional tags saying how the value is read), its error file,
// and what the load-columns form needs to write it: which columns it lists, the layout already
// chosen, and writing the file safely.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text_search.h"
#include "ui/grids/grid_column_lists.h"

namespace qzv {

class O_Column;
class O_Custom_Grid;

// The session's working folder + "ini/" + the form's name and "_" (only on an o_preForm) + the
// grid's component name + ".ini".
std::string Get_Load_Ini_File_Name(const O_Custom_Grid& grid);
// The grid's layout file as it exists on disk (names compared ignoring case); failing that, on a
// data-entry form, the form's "_DE_GRID.ini". Empty when neither exists; `tried` then holds the
// last name looked for.
std::string Find_Load_Ini_File(const O_Custom_Grid& grid, std::string* tried = nullptr);
// The layout file's name with the extension ".ERR".
std::string Load_Error_File_Name(std::string_view layout_file);

// Fills the list with one item per non-blank layout line: the column the first part names (id,
// else component name) and the remaining parts trimmed, upper-cased and joined with ";". 0; -1
// when the file holds no line or a line names no column of the grid, after one error list of
// every unknown name.
int Load_Grid_Layout(std::string_view layout_file, O_Custom_Grid& grid, O_Load_Columns& list);
// The first parts of the non-blank lines, trimmed; with a tag list, the first tag of each line
// upper-cased (an empty line when it has none) is added to it in step.
Text_Lines Read_Layout_Names(std::string_view layout_file, Text_Lines* tags = nullptr);

// ---- The load-columns form's side.

// One entry of the available columns: the stored value (the component name upper-cased) and
// the captions in the first and second system language (the component name when blank).
struct O_Load_Column_Item {
    std::string Value;
    std::string Lang1_Caption;
    std::string Lang2_Caption;
};
// Whether the load-columns form lists the column: a hidden column only when saved and either
// without a dictionary or its name contains the grid's name (ignoring case); never a column
// that is neither saved nor editable.
bool Column_Listed_For_Load(const O_Custom_Grid& grid, const O_Column& col);
// The listed columns in list order.
std::vector<O_Load_Column_Item> Load_Column_Items(const O_Custom_Grid& grid);
// The names of an existing layout in file order that are among the available values (compared
// upper-cased); other names are dropped. Nothing when the file does not exist.
Text_Lines Preselected_Layout_Names(std::string_view layout_file,
                                    const std::vector<O_Load_Column_Item>& available);
// Writes the names trimmed and upper-cased, blank ones dropped, one a line, as the whole new
// layout file (its folder made when missing); the old file stays when the write fails. 0 or the
// error number.
int Write_Layout_File(std::string_view layout_file, const Text_Lines& names);

// ---- Opening the load-columns form: installed by the forms layer, none until then.
inline void (*Grid_Load_Columns_Form_Opener)(O_Custom_Grid& grid) = nullptr;

}  // namespace qzv
