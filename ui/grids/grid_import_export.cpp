// Grid import from spreadsheets and text files through the import layout, spreadsheet to data
// table, and grid export to a spreadsheet.
#include "ui/grids/grid_import_export.h"

#include <algorithm>
#include <vector>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/dates.h"
#include "core/main_settings.h"
#include "core/message_table.h"
#include "core/numbers.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "core/unique_ids.h"
#include "data/file_helpers.h"
#include "data/message_boxes.h"
#include "data/text_files.h"
#include "platform/gui/dialogs.h"
#include "platform/office/xlsx_reader.h"
#include "platform/office/xlsx_writer.h"
#include "platform/os/os_services.h"
#include "ui/controls/progress_gauge.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/data_entry_grid.h"
#include "ui/grids/grid_import_layout.h"

namespace qzv {

namespace {

// A run of this many blank sheet rows ends a spreadsheet import.
constexpr int Blank_Rows_Ending_Import = 21;

bool Has_Tag(const std::string& tags, std::string_view tag) {
    return !tags.empty() && Upper_Text(tags).find(tag) != std::string::npos;
}

std::string Time_Value(const O_Column& col, std::string_view value) {
    std::string time = Time_Text_24(value, ":");
    return col.Data_Type() == IS_NUMBER ? Num_To_Str(Time_Text_To_Num(time)) : time;
}

// The value as the column reads it: a time for "IS_TIME", a date for a date column or for
// "IS_DATE" outside number columns, else unchanged. A date is read day first, in the order the
// export writes it, so that an exported date comes back as it was.
std::string Adjusted_Value(const O_Column& col, const std::string& tags, std::string_view value) {
    if (Has_Tag(tags, "IS_TIME")) return Time_Value(col, value);
    if (col.Data_Type() == IS_DATE || (Has_Tag(tags, "IS_DATE") && col.Data_Type() != IS_NUMBER))
        return Day_First_Date_To_Text(value);
    return std::string(value);
}

// A sheet cell as the import reads it: a number column takes a number cell's value when it is
// not 0 (its read text when it is), and nothing for a cell that is no number.
std::string Sheet_Value(const plat::Xlsx_Cell& cell, T_Data_Type type) {
    if (type != IS_NUMBER) return cell.text;
    if (Is_Number_Text(cell.text) == Logic_False) return {};
    const long double number = Str_To_Num(cell.text);
    return number != 0 ? Num_To_Str(number) : cell.text;
}

// The row number as the progress caption; an import shows it through a Row_Caption_Pacer, the
// process's caption being reset at its end.
void Show_Progress_Row(int row) {
    const std::string text = std::to_string(row);
    Show_Process_Cap1(text, text);
}

// Writes the collected errors to the error file under a dated heading, lays the grid out again
// and tells the user where to look.
void Report_Import_Errors(O_Custom_Grid& grid, std::string_view error_file,
                          const Text_Lines& errors) {
    if (errors.count() == 0) return;
    Text_Lines lines;
    lines.add(Separator_Line());
    lines.add("Date " + Today_Greg_Text() + "   Time " + Now_Time_Text());
    lines.add(Separator_Line());
    for (const Text_Line& line : errors) lines.add(line.text);
    Append_Text_Lines(error_file, lines);
    grid.Adjust_Grid();
    const std::string name(error_file);
    Show_Info_Msg(grid.Language(), "يوجد أخطاء في قراءة الملف .. راجع الملف " + name,
                  "There is(are) errors, check file " + name);
}

void Report_Unreadable_Workbook(T_Language language, std::string_view file,
                                const std::string& reason) {
    const std::string name(file);
    Show_Info_Msg(language, "تعذر قراءة الملف " + name + ": " + reason,
                  "The file " + name + " could not be read: " + reason);
}

// Stores one sheet row into a grid row; false when a column refused its value (the row is then
// removed and the error collected).
bool Store_Sheet_Row(O_Custom_Grid& grid, int row, const O_Load_Columns& list,
                     const std::vector<std::string>& values, int sheet_row, Text_Lines& errors) {
    for (int q = 0; q < list.count(); ++q) {
        const O_Load_Column* item = list.Get_Item(q);
        O_Column* col = item->Column;
        const std::string& value = values[static_cast<std::size_t>(q)];
        if (Has_Tag(item->Buffer1, "ARABIC")) {
            col->Get_Cell_Value(ARABIC, row).set_AsText(value);
            continue;
        }
        if (Has_Tag(item->Buffer1, "ENGLISH")) {
            col->Get_Cell_Value(LATIN, row).set_AsText(value);
            continue;
        }
        col->Set_AsText(row, Adjusted_Value(*col, item->Buffer1, value));
        if (col->Data_Type() == IS_NUMBER)
            col->Set_AsNum(row, Round_Num(col->Decimals(), col->Get_AsNum(row)));
        if (col->Validate_Cell(row) == Logic_False) {
            errors.add(col->Name() + "- Col. Value=" + value + "- is Not Valid in excel Row " +
                       std::to_string(sheet_row) + " in Col No " + std::to_string(q + 1));
            grid.Force_Delete_Row(row);
            return false;
        }
    }
    return true;
}

// Stores one text line into a grid row. Answers false when the import must stop (an empty
// first field: the row is removed); a refused field removes the row and collects the error.
bool Store_Text_Line(O_Custom_Grid& grid, int row, const O_Load_Columns& list,
                     const Text_Lines& fields, int line_index, Text_Lines& errors) {
    const int n = std::min(fields.count(), list.count());
    for (int k = 0; k < n; ++k) {
        const O_Load_Column* item = list.Get_Item(k);
        O_Column* col = item->Column;
        // Blanks around a field (as after "10, abc") are not part of it.
        std::string field = Trim_Text(fields[k]);
        if (k == 0 && field.empty()) {
            grid.Force_Delete_Row(row);
            return false;
        }
        if (Has_Tag(item->Buffer1, "_LANG1")) {
            col->Get_Cell_Value(Get_Lang1(), row).set_AsText(field);
            continue;
        }
        if (Has_Tag(item->Buffer1, "ENGLISH")) {
            col->Get_Cell_Value(Get_Lang2(), row).set_AsText(field);
            continue;
        }
        const std::string place =
            " in Row " + std::to_string(line_index) + " in Col No " + std::to_string(k);
        if (Has_Tag(item->Buffer1, "IS_TIME")) {
            field = Time_Value(*col, field);
        } else if (col->Data_Type() == IS_NUMBER) {
            if (Is_Number_Text(field) == Logic_False) {
                errors.add(col->Name() + " Col. Value is Not Number" + place);
                grid.Force_Delete_Row(row);
                return true;
            }
        } else {
            field = Adjusted_Value(*col, item->Buffer1, field);
        }
        col->Set_AsText(row, field);
        if (col->Validate_Cell(row) == Logic_False) {
            errors.add(col->Name() + " Col. Value is Not Valid" + place);
            grid.Force_Delete_Row(row);
            return true;
        }
    }
    return true;
}

// Export: what a cell of a column writes.
plat::Xlsx_Alignment Export_Alignment(const O_Column& col) {
    const bool right_to_left = Get_Lang_Direction(col.Language()) == 0;
    const bool text_like = col.Data_Type() == IS_TEXT || col.Data_Type() == IS_DATE;
    return right_to_left || !text_like ? plat::Xlsx_Alignment::Right : plat::Xlsx_Alignment::Left;
}

bool Write_Export_Cell(plat::Xlsx_Writer& sheet, int p, int q, O_Column& col, int row) {
    if (col.Data_Type() == IS_IMAGE) return true;
    // A row holding a code the user may not see exports nothing of its values.
    if (const O_Custom_Grid* grid = col.Parent_Grid()) {
        if (const O_Row_Info* info = grid->Get_Row_Info(row);
            info != nullptr && info->FSecured == Logic_True)
            return true;
    }
    const plat::Xlsx_Alignment align = Export_Alignment(col);
    std::string text = col.Get_AsText(row);
    // A combo cell holds its item's key: the item's text is written, as the grid shows it.
    if (auto* combo = dynamic_cast<O_Combo_Column*>(&col)) {
        if (combo->Get_Selected_Cell_Selected_Item(row) >= 0) text = combo->Cell_caption_text(row);
        return sheet.write_text(p, q, text, align, true);
    }
    switch (col.Data_Type()) {
        case IS_DATE:
            // An empty date stays an empty cell rather than "00-00-0000".
            if (col.Empty_Cell(row) == Logic_True) return true;
            text = Format_Date_Text(GREGORIAN, text, DD_MM_YY, col.Language());
            return sheet.write_text(p, q, text, align, true);
        case IS_TEXT:
            return sheet.write_text(p, q, text, align, true);
        default:
            if (Is_Number_Text(text) == Logic_True)
                return sheet.write_number(p, q, static_cast<double>(col.Get_AsNum(row)), align);
            return sheet.write_text(p, q, text, align);
    }
}

}  // namespace

// ---- Choosing a file

void Import_From_File(O_Custom_Grid& grid, const O_Load_From_File_Hooks& hooks) {
    if (hooks.Before && hooks.Before() == Logic_False) return;
    if (grid.force_valid_current_form_control() == Logic_False) return;
    std::string tried;
    const std::string layout = Find_Load_Ini_File(grid, &tried);
    if (layout.empty()) {
        Show_Info_Msg(grid.Language(), Get_Message_AText(-1179) + tried,
                      Get_Message_LText(-1064) + tried);
        return;
    }
    grid.Include_Load_From_File_State();
    {
        plat::Owned<plat::Open_Dialog> dialog(plat::Make<plat::Open_Dialog>(nullptr));
        dialog->Filter = std::string(Import_File_Filter);
        if (dialog->Execute()) Import_Chosen_File(grid, layout, dialog->FileName);
    }
    if (hooks.After) hooks.After();
    grid.Exclude_Load_From_File_State();
}

void Import_Chosen_File(O_Custom_Grid& grid, std::string_view layout_file,
                        std::string_view file_name) {
    const std::string ext = Upper_Text(Get_File_Ext(file_name));
    if (ext.find("XL") != std::string::npos)
        Import_Excel_File(layout_file, file_name, grid);
    else if (ext == "TXT")
        Import_Text_File(layout_file, file_name, ",", grid);
    else if (ext == "CSV")
        Import_Csv_File(layout_file, file_name, grid);
}

// ---- Spreadsheets

int Import_Excel_File(std::string_view layout_file, std::string_view workbook_file,
                      O_Custom_Grid& grid) {
    O_Load_Columns list;
    if (Load_Grid_Layout(layout_file, grid, list) == -1 || list.count() == 0) return 0;
    return Import_Excel_To_Grid(workbook_file, grid, list, Load_Error_File_Name(layout_file));
}

int Import_Excel_To_Grid(std::string_view workbook_file, O_Custom_Grid& grid,
                         const O_Load_Columns& list, std::string_view error_file) {
    if (list.count() == 0) return 0;
    const int current_row = grid.Current_Row();
    Push_Messages_Mode(Logic_True);
    Delete_Disk_File(error_file);
    Set_Process_Language(grid.Language());
    Show_Process_Cap1("تحميل من ملف إكسيل", "Loading From Excel");

    plat::Xlsx_Sheet_Reader sheet;
    const bool opened = sheet.open(std::string(workbook_file));
    Text_Lines errors;
    if (opened) {
        grid.Delete_grid_data();
        const auto held_form = grid.Hold_Form();
        Row_Caption_Pacer caption(Show_Progress_Row);
        std::vector<std::string> values(static_cast<std::size_t>(list.count()));
        Text_Lines row_values;
        int blank_rows = 0;
        for (int p = 1;; ++p) {
            row_values.clear();
            for (int q = 0; q < list.count(); ++q) {
                values[static_cast<std::size_t>(q)] =
                    Sheet_Value(sheet.cell(p, q + 1), list.Get_Item(q)->Column->Data_Type());
                row_values.add(values[static_cast<std::size_t>(q)]);
            }
            if (Lines_Are_Blank(row_values) == Logic_True) {
                if (++blank_rows >= Blank_Rows_Ending_Import) break;
                continue;
            }
            blank_rows = 0;
            const int row = grid.Get_New_Row();
            // A grid at its entry limit hands out no row: the remaining rows stay out.
            if (row == 0) break;
            caption.Show(row);
            if (Store_Sheet_Row(grid, row, list, values, p, errors) &&
                grid.Empty_Row(row) == Logic_True)
                grid.Force_Delete_Row(row);
            grid.set_Current_Row(grid.Row_Count());
        }
    }
    // Restored also when the workbook could not be read, so that messages are not left off.
    grid.set_Current_Row(current_row);
    Pop_Messages_Mode();
    Reset_Process();
    if (!opened) {
        Report_Unreadable_Workbook(grid.Language(), workbook_file, sheet.error());
        return -1;
    }
    Report_Import_Errors(grid, error_file, errors);
    return 0;
}

int Import_Excel_To_Data_Table(std::string_view workbook_file, O_Data_Table& data) {
    if (data.Columns_Count() == 0) return 0;
    plat::Xlsx_Sheet_Reader sheet;
    if (!sheet.open(std::string(workbook_file))) {
        Report_Unreadable_Workbook(Main_Data().Current_Language, workbook_file, sheet.error());
        return -1;
    }
    int blank_rows = 0;
    for (int p = 1;; ++p) {
        const int row = data.Add_Empty_Row() - 1;
        bool blank = true;
        for (int k = 0; k < data.Columns_Count(); ++k) {
            const O_Data_Column* col = data.Get_Column_Item(k);
            const std::string value = Sheet_Value(sheet.cell(p, k + 1), col->F_Data_Type);
            if (!Is_Empty_Text(value)) blank = false;
            data.Set_Cell_AsText(col->F_Id, row, value);
        }
        if (blank) {
            data.Delete_Record(row);
            if (++blank_rows >= Blank_Rows_Ending_Import) break;
        }
    }
    return 0;
}

// ---- Text files

void Import_Text_File(std::string_view layout_file, std::string_view text_file,
                      std::string_view separator, O_Custom_Grid& grid) {
    Text_Lines lines = Read_Text_File_Lines(text_file);
    if (lines.count() > 0) Import_Text_To_Grid(layout_file, grid, std::move(lines), separator);
}

void Import_Csv_File(std::string_view layout_file, std::string_view csv_file, O_Custom_Grid& grid) {
    Import_Text_File(layout_file, csv_file, ",", grid);
}

int Import_Text_To_Grid(std::string_view layout_file, O_Custom_Grid& grid, Text_Lines lines,
                        std::string_view separator) {
    Trim_Lines(&lines);
    // The layout is read before messages are suppressed, so that its unknown columns are shown.
    O_Load_Columns list;
    const bool has_layout = Load_Grid_Layout(layout_file, grid, list) != -1 && list.count() > 0;
    Push_Messages_Mode(Logic_True);
    const std::string error_file = Load_Error_File_Name(layout_file);
    Delete_Disk_File(error_file);
    Set_Process_Language(grid.Language());
    Text_Lines errors;
    if (has_layout) {
        // Emptied as the workbook import does: stored lines go to the deleted rows, so that the
        // save deletes them rather than keeping them beside the imported ones.
        grid.Delete_grid_data();
        // Rows kept by a refused clearing are not written over: the lines go below them.
        if (grid.Empty_Row(grid.Row_Count()) == Logic_False) grid.Add_Empty_Row();
        const auto held_form = grid.Hold_Form();
        Row_Caption_Pacer caption(Show_Progress_Row);
        Text_Lines fields;
        for (int i = 0; i < lines.count(); ++i) {
            Split_Text_Into(lines[i], separator, fields);
            const int before = grid.Row_Count();
            const int n = grid.Add_Empty_Row();
            // A grid at its entry limit adds no row; row n - 1 is then a stored one, not to be
            // written over or removed: the remaining lines stay out.
            if (n <= before) break;
            caption.Show(n - 1);
            if (!Store_Text_Line(grid, n - 1, list, fields, i, errors)) break;
        }
    }
    Pop_Messages_Mode();
    Reset_Process();
    Report_Import_Errors(grid, error_file, errors);
    return 0;
}

// ---- Export

int Export_Grid_To_Xlsx(O_Custom_Grid& grid, const std::string& file_name, std::string* error) {
    plat::Xlsx_Writer sheet(file_name);
    Show_Process_Cap1("تصدير ...", "Expoting...");
    std::vector<O_Column*> shown;
    for (int i = 0; i < grid.columncount(); ++i) {
        O_Column* col = grid.get_column(i);
        if (Control_Mode_Is_Visible(col->Ctrl_Mode()) == Logic_True) shown.push_back(col);
    }
    bool ok = true;
    for (std::size_t q = 0; q < shown.size() && ok; ++q)
        ok = sheet.write_text(1, static_cast<int>(q) + 1,
                              shown[q]->Header_Caption().Get(shown[q]->Language()));
    for (int r = 1; r <= grid.Row_Count() && ok; ++r) {
        const int p = r + 1;
        Show_Process_Cap2("صف  ..." + std::to_string(p), "Row ..." + std::to_string(p));
        for (std::size_t q = 0; q < shown.size() && ok; ++q)
            ok = Write_Export_Cell(sheet, p, static_cast<int>(q) + 1, *shown[q], r);
    }
    if (ok) ok = sheet.save();
    Reset_Process();
    if (!ok && error) *error = sheet.error();
    return ok ? 0 : -1;
}

int Export_To_Excel(O_Custom_Grid& grid) {
    const std::string file = Get_Session_Temp_File_Name(grid.session_id(), ".xlsx");
    std::string error = "the folder could not be made";
    if (Force_File_Dir(file) == Logic_False || Export_Grid_To_Xlsx(grid, file, &error) != 0) {
        Show_Info_Msg(grid.Language(), "تعذر كتابة الملف " + file + ": " + error,
                      "The file " + file + " could not be written: " + error);
        return -1;
    }
    plat::open_document(file, {});
    return 0;
}

}  // namespace qzv
