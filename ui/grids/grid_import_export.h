// Filling a grid from a spreadsheet, a text or a comma-separated file through the grid's import
// layout (values go through the columns' validation as if typed; refused rows are reported in
// the layout's error file), reading a spreadsheet into an in-memory data table, and copying a
// grid into a new spreadsheet. Spreadsheets are .xlsx workbooks.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/text_search.h"
#include "ui/grids/grid_column_lists.h"

namespace qzv {

class O_Custom_Grid;
class O_Data_Table;

// The grid's hooks around an import: before answers '0' to refuse it; after runs whether or not
// a file was chosen. Either may be empty.
struct O_Load_From_File_Hooks {
    std::function<T_Logic()> Before;
    std::function<void()> After;
};

// The file filter of the import's open dialog.
inline constexpr std::string_view Import_File_Filter = "files|*.xls;*.xlsx;*.x*;*.txt;*.csv";

// Asks for a file and imports it through the grid's layout: an extension holding "XL" is a
// workbook, ".TXT" and ".CSV" are comma-separated text, any other imports nothing. Without a
// layout file an information box names the file looked for and nothing else happens.
void Import_From_File(O_Custom_Grid& grid, const O_Load_From_File_Hooks& hooks = {});
// Imports the file chosen by Import_From_File, by its extension.
void Import_Chosen_File(O_Custom_Grid& grid, std::string_view layout_file,
                        std::string_view file_name);

// Reads the layout and, when it names columns, imports the workbook with the layout's error
// file. 0, or the failure of reading the workbook.
int Import_Excel_File(std::string_view layout_file, std::string_view workbook_file,
                      O_Custom_Grid& grid);
// The grid emptied, then filled from the first worksheet: sheet column n feeds load item n, the
// 21st consecutive blank row ends it. 0, or -1 when the workbook could not be read (reported in
// a message box after the grid's current row and the messages were restored).
int Import_Excel_To_Grid(std::string_view workbook_file, O_Custom_Grid& grid,
                         const O_Load_Columns& list, std::string_view error_file);
void Import_Text_File(std::string_view layout_file, std::string_view text_file,
                      std::string_view separator, O_Custom_Grid& grid);
void Import_Csv_File(std::string_view layout_file, std::string_view csv_file, O_Custom_Grid& grid);
// The lines (trimmed, blank ones dropped) into the cleared grid, field n of a line feeding load
// item n; an empty first field stops it. 0.
int Import_Text_To_Grid(std::string_view layout_file, O_Custom_Grid& grid, Text_Lines lines,
                        std::string_view separator);
// Sheet rows from 1 become data-table rows, sheet column k + 1 feeding the table's column k; the
// 21st blank row of the sheet ends it. 0, or -1 when the workbook could not be read.
int Import_Excel_To_Data_Table(std::string_view workbook_file, O_Data_Table& data);

// Writes the grid into a new workbook: a header row of the visible columns' captions, then grid
// row r in sheet row r + 1. 0, or -1 when the file could not be written (the reason in `error`).
int Export_Grid_To_Xlsx(O_Custom_Grid& grid, const std::string& file_name,
                        std::string* error = nullptr);
// Exports the grid into a new file in the session's temporary folder and opens it with its
// program. 0 or -1 (reported in a message box).
int Export_To_Excel(O_Custom_Grid& grid);

}  // namespace qzv
