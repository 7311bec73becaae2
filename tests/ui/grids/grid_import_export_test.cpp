// Tests of grid import and export: the layout file and its tags, text and spreadsheet imports
// with their error file, the data-table import, the export read back by the import and by an
// outside reader (xlsx2csv), and the load-columns form's side of the layout.
#include "ui/grids/grid_import_export.h"

#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/main_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/timer.h"
#include "platform/office/xlsx_reader.h"
#include "platform/office/xlsx_writer.h"
#include "tests/db_test_backends.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/message_list_dialog.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/grid_import_layout.h"

namespace qzv {
namespace {

namespace fs = std::filesystem;

// Reads in binary mode, so line ends are compared as written. A file that does not exist gives an
// empty text.
std::string read_file(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The parent folder is made first, so a test can write a layout before the ini folder exists. An
// existing file is replaced.
void write_file(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A grid Items_Grid on a form Sales_Order whose session works in a folder of its own; CODE
// (text, refusing "BAD"), QTY (number, 2 decimals), DAY (date) and NAME (bilingual text).
struct Import_Fixture : test::Grid_Fixture<> {
    fs::path folder;
    test::Test_Column *code = nullptr, *qty = nullptr, *day = nullptr, *name = nullptr;

    void SetUp() override {
        Grid_Fixture::SetUp();
        // The process number keeps test runs that go on at the same time out of one another's
        // folder; a leftover folder of the same name is cleared.
        folder = test::temp_folder() / ("grid_import_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The session path ends in a slash, and the ini folder with the layout and error files
        // lies below it.
        Set_Session_Path(grid->session_id(), folder.string() + "/");
        form->set_Name("Sales_Order");
        grid->set_Name("Items_Grid");
        grid->set_Language(LATIN);
        code = column("CODE");
        code->On_Valid = [](O_Column* c, int row, T_Logic& ok) {
            if (c->Get_AsText(row) == "BAD") ok = Logic_False;
        };
        qty = column("QTY", IS_NUMBER);
        // Imported numbers are rounded to these two decimals: 2.345 is expected back as 2.35.
        qty->set_Decimals(2);
        day = column("DAY", IS_DATE);
        name = column("NAME");
        name->set_Single_Value(Logic_False);
        // The columns are switched to Latin as well, so reading a cell's text gives the Latin
        // value, and an Arabic text in NAME does not show in rows().
        for (O_Column* c : {static_cast<O_Column*>(code), static_cast<O_Column*>(qty),
                            static_cast<O_Column*>(day), static_cast<O_Column*>(name)})
            c->set_Language(LATIN);
        grid->Init_Data();
    }
    void TearDown() override {
        // The hook is shared by the program and a test's handler captures that test's local
        // variables, so it is taken away first.
        plat::Set_Dialog_Hook(nullptr);
        Grid_Fixture::TearDown();
        fs::remove_all(folder);
    }
    // The component name as the grid keeps it.
    std::string full_name() const { return form->Name() + "_" + grid->Name(); }
    fs::path layout() const { return folder / "ini" / (full_name() + ".ini"); }
    fs::path error_file() const { return folder / "ini" / (full_name() + ".ERR"); }
    void write_layout(const std::string& text) { write_file(layout(), text); }
    // The non-empty rows as "code|qty|day|name".
    std::vector<std::string> rows() {
        std::vector<std::string> result;
        for (int r = 1; r <= grid->Row_Count(); ++r) {
            // An import can leave an empty row at the end, which is not part of the result.
            if (grid->Empty_Row(r) == Logic_True) continue;
            // A number cell without a value reads 0, so a row with a code alone is A4|0||.
            result.push_back(code->Get_AsText(r) + "|" + qty->Get_AsText(r) + "|" +
                             day->Get_AsText(r) + "|" + name->Get_AsText(r));
        }
        return result;
    }
    // The error file's lines after its dated heading; the heading checked on the way.
    std::vector<std::string> error_lines() {
        std::istringstream in(read_file(error_file()));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        EXPECT_GE(lines.size(), 3u);
        // The check above does not end the function, so a short file returns here; otherwise
        // begin() + 3 would lie past the end.
        if (lines.size() < 3) return {};
        EXPECT_EQ(lines[0], std::string(200, '='));
        EXPECT_TRUE(std::regex_match(
            lines[1], std::regex(R"(Date \d{4}-\d{2}-\d{2}   Time \d{2}:\d{2}:\d{2})")))
            << lines[1];
        EXPECT_EQ(lines[2], std::string(200, '='));
        return {lines.begin() + 3, lines.end()};
    }
    // Runs the call while a timer closes the error-list dialog it shows, keeping its lines.
    std::vector<std::string> errors_shown(const std::function<void()>& call) {
        std::vector<std::string> shown;
        // The dialog blocks the call until it is closed, so it is closed from a timer that runs
        // inside the dialog's own event loop.
        plat::Owned<plat::Timer> timer(plat::Make<plat::Timer>(nullptr));
        timer->set_Interval(10);
        timer->OnTimer = [&](plat::Component*) {
            auto* dialog = dynamic_cast<TERROR_DLG*>(plat::Screen::Instance().ActiveForm());
            // A dialog that is not yet modal is left for the next tick, since a result set now
            // could be lost.
            if (dialog == nullptr || !dialog->In_Modal()) return;
            shown = dialog->ERROR_TEXT->Lines();
            dialog->set_ModalResult(plat::modal::ok);
        };
        call();
        return shown;
    }
};

using Grid_Import = Import_Fixture;

TEST_F(Grid_Import, LayoutFileNameFoundIgnoringCaseElseTheFormsDataEntryLayout) {
    const std::string ini = folder.string() + "/ini/";
    EXPECT_EQ(Get_Load_Ini_File_Name(*grid), ini + full_name() + ".ini");
    std::string tried;
    EXPECT_EQ(Find_Load_Ini_File(*grid, &tried), "");
    // No layout exists yet: the answer is empty, and the name tried last is the form's data-entry
    // layout.
    EXPECT_EQ(tried, ini + "Sales_Order_DE_GRID.ini");
    EXPECT_EQ(form->Get_DE_Grid_Ini_File_Name(), ini + "Sales_Order_DE_GRID.ini");
    write_file(ini + "SALES_ORDER_de_grid.INI", "CODE\n");
    // A file whose name differs in case is found, and its name on disk is returned.
    EXPECT_EQ(form->Get_DE_Grid_Ini_File_Name(), ini + "SALES_ORDER_de_grid.INI");
    EXPECT_EQ(Find_Load_Ini_File(*grid), ini + "SALES_ORDER_de_grid.INI");
    write_file(ini + "SALES_ORDER_items_grid.INI", "CODE\n");
    // With both files present the grid's own layout wins over the form's.
    EXPECT_EQ(Find_Load_Ini_File(*grid), ini + "SALES_ORDER_items_grid.INI");
    EXPECT_EQ(Load_Error_File_Name(ini + "Sales_Order_Items_Grid.ini"),
              ini + "Sales_Order_Items_Grid.ERR");
    // Without a form the name is the grid's alone.
    grid->set_Parent(nullptr);
    EXPECT_EQ(Get_Load_Ini_File_Name(*grid), ini + grid->Name() + ".ini");
    grid->set_Parent(form.get());
}

TEST_F(Grid_Import, LayoutLinesGiveColumnsAndUpperCasedTags) {
    // The lines mix spaces, a tab, a carriage return and a blank line; none of these may reach the
    // names or tags.
    write_layout("  qty ; is_time \r\n\n\tNAME;english;x\nCODE\n");
    O_Load_Columns list;
    ASSERT_EQ(Load_Grid_Layout(layout().string(), *grid, list), 0);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.Get_Item(0)->Column, qty);
    EXPECT_EQ(list.Get_Item(0)->Buffer1, "IS_TIME");
    // The loader keeps what follows the first semicolon, ENGLISH;X, while Read_Layout_Names below
    // keeps the first tag, ENGLISH.
    EXPECT_EQ(list.Get_Item(1)->Buffer1, "ENGLISH;X");
    EXPECT_EQ(list.Get_Item(2)->Buffer1, "");
    Text_Lines tags;
    const Text_Lines names = Read_Layout_Names(layout().string(), &tags);
    ASSERT_EQ(names.count(), 3);
    EXPECT_EQ(names[0], "qty");
    EXPECT_EQ(tags[0], "IS_TIME");
    EXPECT_EQ(tags[1], "ENGLISH");
    EXPECT_EQ(tags[2], "");
}

TEST_F(Grid_Import, UnknownLayoutColumnsAreListedAndNothingIsImported) {
    code->Set_AsText(1, "KEPT");
    write_layout("CODE\nNOPE\nQTY\nGONE\n");
    write_file(folder / "in.csv", "A1,5\n");
    // The import ends in a modal error list, so it has to run under errors_shown, or the test
    // would hang.
    const auto shown = errors_shown(
        [&] { Import_Csv_File(layout().string(), (folder / "in.csv").string(), *grid); });
    EXPECT_EQ(shown, (std::vector<std::string>{"Col. not Exit  in grid - NOPE",
                                               "Col. not Exit  in grid - GONE"}));
    // Unknown names stop the import as a whole: A1 is not stored, although CODE and QTY are known.
    EXPECT_EQ(rows(), (std::vector<std::string>{"KEPT|0||"}));
    EXPECT_EQ(Messages_Suppressed(), Logic_False);
}

TEST_F(Grid_Import, TextLinesFillRowsAndReportRefusedFieldsByLineAndField) {
    // The order of the layout lines gives the order of the fields, here QTY before CODE, whatever
    // the order in the grid.
    write_layout("QTY\nCODE\nDAY;IS_DATE\nNAME;ENGLISH\n");
    // Line 1 is stored; line 2 has no number; line 3 is refused by CODE; line 4 stores again;
    // the empty first field of line 5 stops the import before line 6.
    const Text_Lines lines{"10, A1, 2024-03-05, Name1", "abc,A2", "",    "3,BAD",
                           "4.5,A4,2024/03/05",         ",A5",    "6,A6"};
    Import_Text_To_Grid(layout().string(), *grid, lines, ",");
    // Spaces around a field are dropped, and 2024/03/05 becomes 2024-03-05.
    EXPECT_EQ(rows(), (std::vector<std::string>{"A1|10|2024-03-05|Name1", "A4|4.5|2024-03-05|"}));
    EXPECT_EQ(grid->Empty_Row(grid->Row_Count()), Logic_True);
    // Lines and fields count from 0, and the blank line is not counted: 3,BAD is the fourth entry
    // of the list but row 2, and CODE is field 1.
    EXPECT_EQ(error_lines(),
              (std::vector<std::string>{"QTY Col. Value is Not Number in Row 1 in Col No 0",
                                        "CODE Col. Value is Not Valid in Row 2 in Col No 1"}));
    EXPECT_EQ(Messages_Suppressed(), Logic_False);
    ASSERT_FALSE(presenter.shown.empty());
    EXPECT_EQ(presenter.shown.back(), "There is(are) errors, check file " + error_file().string());
}

TEST_F(Grid_Import, TheTextExampleOfANumberColumn) {
    write_layout("QTY\nCODE\n");
    write_file(folder / "in.txt", "10, abc\n");
    Import_Text_File(layout().string(), (folder / "in.txt").string(), ",", *grid);
    EXPECT_EQ(rows(), (std::vector<std::string>{"abc|10||"}));
    EXPECT_FALSE(fs::exists(error_file()));

    write_file(folder / "in.txt", "abc, 10\n");
    Import_Text_File(layout().string(), (folder / "in.txt").string(), ",", *grid);
    // The abc row of the first import is gone too: an import replaces the grid's rows, even when
    // no line is accepted.
    EXPECT_TRUE(rows().empty());
    EXPECT_EQ(error_lines(),
              (std::vector<std::string>{"QTY Col. Value is Not Number in Row 0 in Col No 0"}));
}

TEST_F(Grid_Import, ASignAloneIsRefusedAndAnExponentIsANumber) {
    write_layout("QTY\nCODE\n");
    // A sign or a point without digits is not a number, but 1E+2 is and gives 100. The refused
    // lines are 0 and 2.
    const Text_Lines lines{"-,A1", "1E+2,A2", ".,A3"};
    Import_Text_To_Grid(layout().string(), *grid, lines, ",");
    EXPECT_EQ(rows(), (std::vector<std::string>{"A2|100||"}));
    EXPECT_EQ(error_lines(),
              (std::vector<std::string>{"QTY Col. Value is Not Number in Row 0 in Col No 0",
                                        "QTY Col. Value is Not Number in Row 2 in Col No 0"}));
}

// A grid at its entry limit adds no row: the lines that do not fit stay out rather than being
// written over the last stored row (or removing it when refused).
TEST_F(Grid_Import, TextLinesBeyondTheEntryLimitLeaveTheStoredRowsAlone) {
    write_layout("CODE\nQTY\n");
    struct Case {
        const char* name;
        Text_Lines lines;
    } cases[] = {
        {"a further line", {"A1,1", "A2,2", "A3,3", "A4,4"}},
        {"a further refused line", {"A1,1", "A2,2", "BAD,3"}},
    };
    for (const Case& c : cases) {
        // With a limit of 3 the text import keeps two rows; the sheet import further down fills
        // three.
        grid->set_Max_Entry_Lines(3);
        Import_Text_To_Grid(layout().string(), *grid, c.lines, ",");
        EXPECT_EQ(rows(), (std::vector<std::string>{"A1|1||", "A2|2||"})) << c.name;
        // A line that does not fit is not checked, so BAD leaves no error file either.
        EXPECT_FALSE(fs::exists(error_file())) << c.name;
        grid->set_Max_Entry_Lines(0);
    }
}

// A workbook of rows of cells: numbers where the text is marked "#", blank rows as {}.
void write_sheet(const fs::path& file, const std::vector<std::vector<std::string>>& rows) {
    plat::Xlsx_Writer sheet(file.string());
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const std::string& v = rows[r][c];
            const int row = static_cast<int>(r) + 1, col = static_cast<int>(c) + 1;
            // An empty text writes no cell, so an empty row leaves a real gap in the sheet.
            if (v.empty()) continue;
            // The mark is cut off and the rest is stored as a number: #2.345 becomes the number
            // 2.345.
            if (v[0] == '#')
                ASSERT_TRUE(sheet.write_number(row, col, std::stod(v.substr(1))));
            else
                ASSERT_TRUE(sheet.write_text(row, col, v));
        }
    // The assertions need a function that returns void, and a failure ends this helper, not the
    // test that called it.
    ASSERT_TRUE(sheet.save()) << sheet.error();
}

TEST_F(Grid_Import, SheetRowsThroughTheLayoutWithBlankRunsAndRefusedRows) {
    // The tag ARABIC sends the fourth cell to the Arabic value of NAME. The sheet's fifth cell has
    // no layout line and is ignored.
    write_layout("CODE\nQTY\nDAY\nNAME;ARABIC\n");
    std::vector<std::vector<std::string>> sheet{
        {"A1", "#2.345", "2024/03/05", "عربي", "ignored fifth column"},
        {"BAD", "#1"},
        {"A3", "#0"},
        {"A4", "text in a number column"},
    };
    for (int i = 0; i < 20; ++i) sheet.push_back({});
    sheet.push_back({"A5", "#7"});  // after twenty blank rows: still read
    for (int i = 0; i < 21; ++i) sheet.push_back({});
    sheet.push_back({"A6", "#8"});  // after the 21st blank row: not read
    write_sheet(folder / "in.xlsx", sheet);
    code->Set_AsText(1, "OLD");
    Import_Chosen_File(*grid, layout().string(), (folder / "in.xlsx").string());
    // Text in a number column gives 0 here and the row A4 stays, while the text import refuses
    // such a line.
    EXPECT_EQ(rows(),
              (std::vector<std::string>{"A1|2.35|2024-03-05|", "A3|0||", "A4|0||", "A5|7||"}));
    name->set_Language(ARABIC);
    EXPECT_EQ(name->Get_Cell_Value(ARABIC, 1).AsText(), "عربي");
    // Sheet errors count rows and columns from 1, unlike those of the text import.
    EXPECT_EQ(error_lines(), (std::vector<std::string>{
                                 "CODE- Col. Value=BAD- is Not Valid in excel Row 2 in Col No 1"}));
    EXPECT_EQ(Messages_Suppressed(), Logic_False);
}

// Both imports find the grid's form once and still ask it about every cell as a typed cell
// would: its foreign-key check for each imported code, and its data marked changed.
TEST_F(Grid_Import, ImportedCellsAreCheckedByTheGridsForm) {
    write_layout("CODE\nQTY\n");
    code->set_Validate_Foreign(Logic_True);
    code->set_Saved(true);
    write_sheet(folder / "in.xlsx", {{"S1", "#1"}, {"S2", "#2"}});
    for (const bool sheet : {false, true}) {
        SCOPED_TRACE(sheet ? "sheet" : "text");
        form->checked.clear();
        form->set_DataChanged(Logic_False);
        if (sheet)
            Import_Excel_File(layout().string(), (folder / "in.xlsx").string(), *grid);
        else
            Import_Text_To_Grid(layout().string(), *grid, Text_Lines{"T1,1", "T2,2"}, ",");
        // The form notes column and row of each check: one for each imported code, in row order,
        // and none for QTY.
        EXPECT_EQ(form->checked, (std::vector<std::string>{"CODE:1", "CODE:2"}));
        EXPECT_EQ(form->DataChanged(), Logic_True);
    }
}

// A full grid takes no further sheet row: those rows are neither stored nor reported as refused
// by a column that never saw them.
TEST_F(Grid_Import, SheetRowsBeyondTheEntryLimitAreNotReportedAsRefused) {
    write_layout("CODE\nQTY\n");
    write_sheet(folder / "full.xlsx", {{"A1", "#1"}, {"A2", "#2"}, {"A3", "#3"}, {"A4", "#4"}});
    // This handler refuses an empty code, so checking the fourth row, which was not added, would
    // show up as an error file.
    code->On_Valid = [](O_Column* c, int row, T_Logic& ok) {
        if (c->Get_AsText(row).empty()) ok = Logic_False;  // a code is required
    };
    grid->set_Max_Entry_Lines(3);
    ASSERT_EQ(Import_Excel_File(layout().string(), (folder / "full.xlsx").string(), *grid), 0);
    grid->set_Max_Entry_Lines(0);
    EXPECT_EQ(rows(), (std::vector<std::string>{"A1|1||", "A2|2||", "A3|3||"}));
    EXPECT_FALSE(fs::exists(error_file()));
}

// Sheets another writer made, in its normal and its constant-memory mode, with a date cell in
// a date column and blank-row gaps.
TEST_F(Grid_Import, SheetsOfAnotherWriterInBothItsModes) {
    write_layout("CODE\nQTY\nDAY\n");
    for (const bool constant_memory : {false, true}) {
        SCOPED_TRACE(constant_memory ? "constant memory" : "normal");
        const std::string file = (folder / "made.xlsx").string();
        lxw_workbook_options options{};
        options.constant_memory = constant_memory ? LXW_TRUE : LXW_FALSE;
        lxw_workbook* book = workbook_new_opt(file.c_str(), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(book, "First");
        lxw_format* date = workbook_add_format(book);
        format_set_num_format(date, "dd/mm/yyyy");
        lxw_datetime day = {2024, 2, 29, 0, 0, 0};
        // The library counts rows and columns from 0, so row 21 follows the 20 blank rows 1 to 20,
        // and row 43 the 21 blank rows 22 to 42.
        worksheet_write_string(sheet, 0, 0, "D1", nullptr);
        worksheet_write_number(sheet, 0, 1, 3, nullptr);
        worksheet_write_datetime(sheet, 0, 2, &day, date);
        worksheet_write_string(sheet, 21, 0, "D2", nullptr);  // after 20 blank rows
        // The nearest double lies just below 1.005, so plain rounding to two decimals would give
        // 1.00; the import is expected to give 1.01.
        worksheet_write_number(sheet, 21, 1, 1.005, nullptr);
        worksheet_write_string(sheet, 43, 0, "D3", nullptr);  // after 21: not read
        ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
        ASSERT_EQ(Import_Excel_File(layout().string(), file, *grid), 0);
        EXPECT_EQ(rows(), (std::vector<std::string>{"D1|3|2024-02-29|", "D2|1.01||"}));
    }
}

TEST_F(Grid_Import, AnOldWorkbookIsRefusedAndTheGridAndMessagesAreRestored) {
    write_layout("CODE\n");
    code->Set_AsText(1, "KEPT");
    write_file(folder / "old.xls", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + "rest");
    // A file that cannot be read is answered with -1, and the grid keeps its rows.
    EXPECT_EQ(Import_Excel_File(layout().string(), (folder / "old.xls").string(), *grid), -1);
    EXPECT_EQ(rows(), (std::vector<std::string>{"KEPT|0||"}));
    EXPECT_EQ(Messages_Suppressed(), Logic_False);
    EXPECT_EQ(grid->Current_Row(), 1);
    ASSERT_FALSE(presenter.shown.empty());
    EXPECT_NE(presenter.shown.back().find("old.xls could not be read"), std::string::npos);
}

TEST_F(Grid_Import, FileChoiceByExtensionAndMissingLayout) {
    bool after = false;
    // The first hook, which may refuse the load, is left empty; the second runs after the load.
    const O_Load_From_File_Hooks hooks{{}, [&] { after = true; }};
    Import_From_File(*grid, hooks);
    ASSERT_FALSE(presenter.shown.empty());
    EXPECT_EQ(presenter.shown.back(),
              "DATABASE IS NOT FOUND" + folder.string() + "/ini/Sales_Order_DE_GRID.ini");
    EXPECT_FALSE(after);

    write_layout("CODE\n");
    write_file(folder / "in.dat", "X1\n");
    write_file(folder / "in.csv", "C1\n");
    for (const auto& [file, expected] :
         {std::pair<std::string, std::vector<std::string>>{"in.dat", {}}, {"in.csv", {"C1|0||"}}}) {
        grid->Init_Data();
        after = false;
        // The handler takes the place of the file dialog: it sets the name and answers true, as if
        // the user had accepted. The name file is copied in by its own capture because a
        // structured binding cannot be captured by reference before C++20.
        plat::Set_Dialog_Hook([&, file = file](plat::Common_Dialog& d, plat::Dialog_Step) {
            auto& open = dynamic_cast<plat::Open_Dialog&>(d);
            EXPECT_EQ(open.Filter, "files|*.xls;*.xlsx;*.x*;*.txt;*.csv");
            open.FileName = (folder / file).string();
            return true;
        });
        Import_From_File(*grid, hooks);
        // The ending .dat is not one the import knows, so no row is added, yet the second hook
        // still runs.
        EXPECT_EQ(rows(), expected) << file;
        EXPECT_TRUE(after) << file;
        EXPECT_FALSE(grid->control_state_is_load_from_file());
    }
    // Refused by the grid's hook: no dialog.
    plat::Set_Dialog_Hook([](plat::Common_Dialog&, plat::Dialog_Step) -> bool {
        ADD_FAILURE() << "dialog shown";
        return false;
    });
    Import_From_File(*grid, {[] { return Logic_False; }, {}});
}

TEST_F(Grid_Import, ExportReadBackByTheReaderByXlsx2csvAndByTheImport) {
    code->Header_Caption().Assign("رمز", "Code");
    qty->Header_Caption().Assign("كمية", "Qty");
    day->Header_Caption().Assign("تاريخ", "Day");
    name->Put_Mode(CONTROL_IS_HIDDEN);
    // The code is text and must stay so: as a number 007 would lose its zeros.
    code->Set_AsText(1, "007");
    qty->Set_AsNum(1, 2.5L);
    day->Set_AsText(1, "2025-03-05");  // a day of 12 or less comes back as a day
    grid->Add_Empty_Row();
    code->Set_AsText(2, "B");
    qty->Set_AsNum(2, 10);
    const fs::path file = folder / "out.xlsx";
    ASSERT_EQ(Export_Grid_To_Xlsx(*grid, file.string()), 0);

    plat::Xlsx_Sheet_Reader reader;
    ASSERT_TRUE(reader.open(file.string())) << reader.error();
    EXPECT_EQ(reader.column_count(), 3);  // the hidden column takes none
    EXPECT_EQ(reader.cell(1, 1).text, "Code");
    EXPECT_EQ(reader.cell(2, 1).kind, plat::Xlsx_Cell::Kind::Text);
    EXPECT_EQ(reader.cell(2, 1).text, "007");
    EXPECT_EQ(reader.cell(2, 2).kind, plat::Xlsx_Cell::Kind::Number);
    EXPECT_EQ(reader.cell(2, 2).number, 2.5);
    // The date is written with the day first, and an empty date leaves a blank cell.
    EXPECT_EQ(reader.cell(2, 3).text, "05-03-2025");
    EXPECT_EQ(reader.cell(3, 3).kind, plat::Xlsx_Cell::Kind::Blank);

    const fs::path csv = folder / "out.csv";
    // The paths are quoted for the shell. The program xlsx2csv must be installed, or the call does
    // not return 0.
    ASSERT_EQ(std::system(("xlsx2csv '" + file.string() + "' '" + csv.string() + "'").c_str()), 0);
    EXPECT_EQ(read_file(csv), "Code,Qty,Day\n007,2.5,05-03-2025\nB,10,\n");

    // The header row reads as a first data row.
    write_layout("CODE\nQTY\nDAY\n");
    ASSERT_EQ(Import_Excel_File(layout().string(), file.string(), *grid), 0);
    // The captions are not refused: Qty becomes 0 and Day becomes the empty date 0000-00-00.
    EXPECT_EQ(rows(),
              (std::vector<std::string>{"Code|0|0000-00-00|", "007|2.5|2025-03-05|", "B|10||"}));
}

TEST_F(Grid_Import, ExportWritesAComboCellsItemText) {
    auto* status = dynamic_cast<O_Combo_Column*>(grid->Add_column("STATUS", IS_COMBO));
    status->set_Language(LATIN);
    status->Add_raw_Item("ف", "O", "مفتوح", "Open");
    status->Add_Item("م", "C", "مغلق", "Closed");
    code->Set_AsText(1, "A");
    // The cell holds the item's key C; the file shows the item's Latin text Closed.
    status->Set_LText(1, "C");
    grid->Add_Empty_Row();
    code->Set_AsText(2, "B");
    status->Set_LText(2, "X");
    const fs::path file = folder / "combo.xlsx";
    ASSERT_EQ(Export_Grid_To_Xlsx(*grid, file.string()), 0);
    plat::Xlsx_Sheet_Reader reader;
    ASSERT_TRUE(reader.open(file.string())) << reader.error();
    const int q = reader.column_count();
    EXPECT_EQ(reader.cell(2, q).text, "Closed");
    EXPECT_EQ(reader.cell(3, q).text, "X") << "a key of no item is written as it stands";
}

TEST(Grid_Import_Data_Table, SheetRowsIntoColumnsTheTwentyFirstBlankRowOfTheSheetEnds) {
    const fs::path file = test::temp_folder() / ("grid_dt_" + std::to_string(getpid()) + ".xlsx");
    std::vector<std::vector<std::string>> sheet{{"A", "#1.5"}, {"B", "word"}};
    // Three times ten blank rows and one filled row, C0, C1 and C2. C2 comes after the limit is
    // passed.
    for (int block = 0; block < 3; ++block) {
        for (int i = 0; i < 10; ++i) sheet.push_back({});
        sheet.push_back({"C" + std::to_string(block), "#2"});
    }
    write_sheet(file, sheet);
    O_Data_Table data;
    data.Add_Column("CODE", IS_TEXT, "CODE");
    data.Add_Column("PRICE", IS_NUMBER, "PRICE");
    ASSERT_EQ(Import_Excel_To_Data_Table(file.string(), data), 0);
    // Blank rows 10 + 10 = 20 pass; the 21st, in the third gap, ends the reading.
    ASSERT_EQ(data.Rows_Count(), 4);
    EXPECT_EQ(data.Get_Cell_AsText("CODE", 0), "A");
    EXPECT_EQ(data.Get_Cell_AsNum("PRICE", 0), 1.5L);
    // The text word in a number column is read as 0 and its row stays.
    EXPECT_EQ(data.Get_Cell_AsNum("PRICE", 1), 0);
    EXPECT_EQ(data.Get_Cell_AsText("CODE", 3), "C1");
    fs::remove(file);
}

// ---- The load-columns form's side

TEST_F(Grid_Import, ListedColumnsFollowTheHiddenSavedDictionaryRule) {
    O_Dict* dict = nullptr;
    auto dict_holder = New_Dict("SOME_DICT");
    dict = dict_holder.get();
    struct Case {
        const char* grid_name;
        bool listed;
    } cases[] = {{"QTY_GRID", false}, {"QTY", true}};
    auto* total = column("TOTAL_QTY", IS_NUMBER);
    total->bind(dict);
    total->set_Saved(true);
    total->Put_Mode(CONTROL_IS_HIDDEN);
    for (const Case& c : cases) {
        // Between the two cases only the grid's name changes, so the answer depends on it: a grid
        // QTY lists TOTAL_QTY, a grid QTY_GRID does not.
        grid->set_Name(c.grid_name);
        EXPECT_EQ(Column_Listed_For_Load(*grid, *total), c.listed) << c.grid_name;
    }
    // The column lives on until TearDown, after the dictionary of this function is gone, so the
    // link is removed here; it is also the third case of the rule.
    total->bind(nullptr);
    EXPECT_TRUE(Column_Listed_For_Load(*grid, *total));  // hidden, saved, no dictionary
    total->set_Saved(false);
    EXPECT_FALSE(Column_Listed_For_Load(*grid, *total));
    // With an empty caption the column's ID takes its place in the list.
    code->set_Caption("");
    const auto items = Load_Column_Items(*grid);
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items[0].Value, "CODE");
    EXPECT_EQ(items[0].Lang2_Caption, "CODE");
}

TEST_F(Grid_Import, ExistingLayoutPreselectedAndRewrittenWithBareNames) {
    write_layout("QTY;IS_TIME\nunknown\n\ncode\nQTY\n");
    const std::vector<O_Load_Column_Item> available{
        {"CODE", "", ""}, {"QTY", "", ""}, {"DAY", "", ""}};
    // The names come back in the file's order and in the spelling of the available list; the
    // unknown name, the blank line and the second QTY are dropped.
    const Text_Lines chosen = Preselected_Layout_Names(layout().string(), available);
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen[0], "QTY");
    EXPECT_EQ(chosen[1], "CODE");
    // Names are trimmed and upper-cased, the empty one is skipped, and the old file's tag IS_TIME
    // is gone.
    ASSERT_EQ(Write_Layout_File(layout().string(), Text_Lines{" qty ", "", "Code"}), 0);
    EXPECT_EQ(read_file(layout()), "QTY\nCODE\n");

    // A missing ini folder is made; a failed write keeps the old file and says so.
    fs::remove_all(folder / "ini");
    ASSERT_EQ(Write_Layout_File(layout().string(), Text_Lines{"CODE"}), 0);
    EXPECT_EQ(read_file(layout()), "CODE\n");
    // Without write permission no file can be made in the folder, and the old one must still be
    // whole after the attempt.
    fs::permissions(folder / "ini", fs::perms::owner_read | fs::perms::owner_exec);
    const bool writable = ::access((folder / "ini").c_str(), W_OK) == 0;  // root writes anyway
    if (!writable) {
        EXPECT_NE(Write_Layout_File(layout().string(), Text_Lines{"QTY"}), 0);
        EXPECT_EQ(read_file(layout()), "CODE\n");
    }
    // The permission is given back, since the next write and the clean-up in TearDown need it.
    fs::permissions(folder / "ini", fs::perms::owner_all);
    // A plain file stands where the path needs a folder, which makes the write fail for root too.
    write_file(folder / "ini" / "blocked", "");
    EXPECT_NE(Write_Layout_File((folder / "ini" / "blocked" / "x.ini").string(), Text_Lines{"A"}),
              0);
}

}  // namespace
}  // namespace qzv
