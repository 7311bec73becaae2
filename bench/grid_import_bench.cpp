// Importing a workbook and a comma-separated text into a grid beside reading the same rows into
// plain structs: a sheet (and a text file) of five columns (two codes, two numbers, a date) of
// 1,000 and 10,000 rows goes through the grid's import layout into a five-column grid (every cell
// set and validated), and through the sheet reader (a plain line split) into a vector of
// structs. The ratios show the grid's cost over the reading itself and whether the time per row
// stays the same as the rows grow.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/ratio_report.h"
#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "platform/gui/application.h"
#include "platform/gui/form.h"
#include "platform/office/xlsx_reader.h"
#include "platform/office/xlsx_writer.h"
#include "ui/grids/data_entry_grid.h"
#include "ui/grids/grid_import_export.h"

using namespace qzv;

namespace {

namespace fs = std::filesystem;

fs::path Bench_Folder() {
    // The lambda runs once, on the first call, so the folder and its layout file exist before a
    // caller gets the path. The process id in the name keeps two runs at the same time out of each
    // other's files.
    static const fs::path folder = [] {
        fs::path dir =
            fs::temp_directory_path() / ("grid_import_bench_" + std::to_string(getpid()));
        fs::create_directories(dir);
        // One column id a line, in the order in which the sheet's and the text's columns are
        // written; the ids must match those Grid_Import gives its columns. The temporary stream
        // closes at the end of the statement, so the layout is complete on disk before an import
        // reads it.
        std::ofstream(dir / "layout.ini") << "CODE\nNAME\nQTY\nPRICE\nDUE\n";
        return dir;
    }();
    return folder;
}

// The workbook of that many rows, written once.
std::string Sheet_File(int rows) {
    const fs::path file = Bench_Folder() / ("rows_" + std::to_string(rows) + ".xlsx");
    // The row count is part of the name, so the grid's benchmark and the plain one of the same
    // size read the very same file, whichever runs first.
    if (fs::exists(file)) return file.string();
    plat::Xlsx_Writer sheet(file.string());
    for (int r = 1; r <= rows; ++r) {
        char code[16];
        std::snprintf(code, sizeof code, "I%06d", r);
        sheet.write_text(r, 1, code);
        sheet.write_text(r, 2, "Item " + std::to_string(r));
        // Quantities cycle through 1 to 7: row 1 gives 2, row 6 gives 7, row 7 gives 1.
        sheet.write_number(r, 3, r % 7 + 1);
        sheet.write_number(r, 4, 2.5);
        sheet.write_text(r, 5, "2026-12-14");
    }
    if (!sheet.save()) std::abort();
    return file.string();
}

// The same rows as comma-separated text, written once.
std::string Csv_File(int rows) {
    const fs::path file = Bench_Folder() / ("rows_" + std::to_string(rows) + ".csv");
    if (fs::exists(file)) return file.string();
    std::ofstream out(file);
    for (int r = 1; r <= rows; ++r) {
        char code[16];
        std::snprintf(code, sizeof code, "I%06d", r);
        // Row 1 becomes "I000001,Item 1,2,2.5,2026-12-14". No field holds a comma or a quote,
        // which lets Plain_Read_Csv split at every comma.
        out << code << ",Item " << r << ',' << r % 7 + 1 << ",2.5,2026-12-14\r\n";
    }
    if (!out) std::abort();
    return file.string();
}

O_Column* Make_Column(O_Custom_Grid* grid, const char* id, T_Data_Type type) {
    O_Column* col = plat::Make<O_Column>(grid->Owner());
    col->set_Name(id);
    col->set_Data_Type(type);
    col->set_Parent(grid);
    col->set_ID(id);
    return col;
}

// Builds a new form and grid on each call, so their making and freeing are part of the measured
// time, and no rows are carried over from one iteration to the next.
int Grid_Import(const std::string& file, bool csv) {
    plat::Owned<plat::Form> form(plat::Make<plat::Form>(nullptr));
    auto* grid = plat::Make<O_Custom_Grid>(form.get());
    grid->set_Parent(form.get());
    Make_Column(grid, "CODE", IS_TEXT);
    Make_Column(grid, "NAME", IS_TEXT);
    Make_Column(grid, "QTY", IS_NUMBER)->set_Decimals(2);
    Make_Column(grid, "PRICE", IS_NUMBER)->set_Decimals(2);
    Make_Column(grid, "DUE", IS_DATE);
    grid->Init_Data();
    const std::string layout = (Bench_Folder() / "layout.ini").string();
    // A workbook import that answers nonzero ends the process, so a failed import is not timed as
    // a fast one.
    if (csv)
        Import_Csv_File(layout, file, *grid);
    else if (Import_Excel_File(layout, file, *grid) != 0)
        std::abort();
    return grid->Row_Count();
}

struct Line {
    std::string code, name;
    long double qty = 0, price = 0;
    std::string due;
};

std::size_t Plain_Read(const std::string& file) {
    plat::Xlsx_Sheet_Reader sheet;
    if (!sheet.open(file)) std::abort();
    std::vector<Line> lines;
    for (int r = 1; r <= sheet.row_count(); ++r) {
        Line line;
        line.code = sheet.cell(r, 1).text;
        line.name = sheet.cell(r, 2).text;
        // Rounding to two decimals matches the set_Decimals(2) of the grid's QTY and PRICE
        // columns.
        line.qty = Round_Num(2, Str_To_Num(sheet.cell(r, 3).text));
        line.price = Round_Num(2, Str_To_Num(sheet.cell(r, 4).text));
        line.due = sheet.cell(r, 5).text;
        lines.push_back(std::move(line));
    }
    return lines.size();
}

// The text's lines split at the commas, the same conversions.
std::size_t Plain_Read_Csv(const std::string& file) {
    std::ifstream in(file);
    std::vector<Line> lines;
    std::string text;
    std::vector<std::string> fields;
    while (std::getline(in, text)) {
        // The lines end in CR LF and getline takes off only the LF; without this the due date
        // would keep a trailing CR.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        fields.clear();
        for (std::size_t start = 0;;) {
            const std::size_t comma = text.find(',', start);
            // For row 1 the commas stand at 7, 14, 16 and 20, so the fields start at 0, 8, 15, 17
            // and 21. After the last comma find gives npos, and substr cuts the oversized count at
            // the end of the text.
            fields.push_back(text.substr(start, comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        // An empty line yields one empty field and is skipped here, which keeps the indexes up to
        // 4 below in range.
        if (fields.size() < 5) continue;
        Line line;
        line.code = fields[0];
        line.name = fields[1];
        line.qty = Round_Num(2, Str_To_Num(fields[2]));
        line.price = Round_Num(2, Str_To_Num(fields[3]));
        line.due = fields[4];
        lines.push_back(std::move(line));
    }
    return lines.size();
}

void BM_Grid_Import(benchmark::State& state) {
    // The file is made before the loop, so writing it is not timed.
    const std::string file = Sheet_File(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Grid_Import(file, false));
}
// Each Arg becomes a suffix of the benchmark's name, as in BM_Grid_Import/1000; the ratios in main
// refer to these names, so change both together.
BENCHMARK(BM_Grid_Import)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Plain_Read(benchmark::State& state) {
    const std::string file = Sheet_File(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Plain_Read(file));
}
BENCHMARK(BM_Plain_Read)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Grid_Import_Csv(benchmark::State& state) {
    const std::string file = Csv_File(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Grid_Import(file, true));
}
BENCHMARK(BM_Grid_Import_Csv)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Plain_Read_Csv(benchmark::State& state) {
    const std::string file = Csv_File(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Plain_Read_Csv(file));
}
BENCHMARK(BM_Plain_Read_Csv)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt picks its platform when the application is made, so this must come first. The final 0
    // keeps a value already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int app_argc = 1;
    char name[] = "grid_import_bench";
    // The application gets an argument list of its own; the real one, with the benchmark flags,
    // goes to Run_With_Ratios.
    char* app_argv[] = {name, nullptr};
    plat::Application app(app_argc, app_argv);
    Basic_Session_Hold session(Default_Session_Id());
    // The two growth entries carry 10, the ratio of their row counts, 10,000 to 1,000.
    const int result = bench::Run_With_Ratios(
        argc, argv,
        {{"grid import/plain 1000 rows", "BM_Grid_Import/1000", "BM_Plain_Read/1000"},
         {"grid import/plain 10000 rows", "BM_Grid_Import/10000", "BM_Plain_Read/10000"},
         {"growth per row workbook", "BM_Grid_Import/10000", "BM_Grid_Import/1000", 10},
         {"csv import/plain 1000 rows", "BM_Grid_Import_Csv/1000", "BM_Plain_Read_Csv/1000"},
         {"csv import/plain 10000 rows", "BM_Grid_Import_Csv/10000", "BM_Plain_Read_Csv/10000"},
         {"growth per row csv", "BM_Grid_Import_Csv/10000", "BM_Grid_Import_Csv/1000", 10}});
    // Only after all runs, since the benchmarks share the files in this folder; the result is held
    // until the folder is gone.
    fs::remove_all(Bench_Folder());
    return result;
}
