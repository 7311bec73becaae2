// A report table of 8 columns laid out on screen pages from an in-memory table of 1,000 and of
// 10,000 rows, beside a plain loop that computes the same cell rectangles and page breaks and
// keeps them in a vector. The time per row must not grow with the rows.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/ratio_report.h"
#include "bench/report_source_rows.h"
#include "core/data_table.h"
#include "core/enumerations.h"
#include "platform/component/component.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"

namespace {

using namespace qzv;

using bench_rows::column_count;
using bench_rows::source_rows;
constexpr int column_width = 60;
constexpr int row_height = 20;
constexpr int report_height = 1000;

void BM_Report_Table(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    O_Data_Table& data = source_rows(rows);
    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    report->set_ReportWidth(600);
    report->set_ReportHeight(report_height);
    report->set_Language(LATIN);
    report->set_report_device(pdScreen);
    auto* table = plat::Make<o_rep_table>(report.get());
    table->Data_Table = &data;
    table->set_Row_Height(row_height);
    table->Footer_Draw = Logic_True;
    bench_rows::Add_Source_Columns(*table, column_width);
    for (auto _ : state) {
        report->Clear_Pages();
        report->Init_Local_PageCount();
        report->AddPage();
        benchmark::DoNotOptimize(table->Print_Table(table->Table_Top()));
    }
    state.counters["pages"] = report->PageCount();
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_Report_Table)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same rectangles by hand: the columns' lefts once, then each row's cells, a new page with
// its title row when the row and the two footer bands no longer fit.
void BM_Report_Table_Baseline(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    O_Data_Table& data = source_rows(rows);
    struct Cell {
        int page, left, top, right, bottom;
        std::string text;
    };
    std::vector<int> lefts;
    for (int c = 0, x = 5; c < column_count; ++c, x += column_width + 5) lefts.push_back(x);
    const int data_bottom = report_height - (row_height + 2) - 1;
    for (auto _ : state) {
        std::vector<Cell> cells;
        int page = 0;
        int top = 50 + 1 + 15 + 1;
        long double page_total = 0;
        for (int r = 0; r < rows; ++r) {
            if (data_bottom < top + row_height + (row_height + 2) + (row_height + 1)) {
                cells.push_back({page, lefts[4], top, lefts[4] + column_width, top + row_height,
                                 std::to_string(static_cast<double>(page_total))});
                page_total = 0;
                ++page;
                top = 50 + 1 + 15 + 1;
            }
            for (int c = 0; c < column_count; ++c) {
                const std::string id = "F" + std::to_string(c);
                if (c >= 4) page_total += data.Get_Cell_AsNum(id, r);
                cells.push_back({page, lefts[c], top, lefts[c] + column_width + 1, top + row_height,
                                 data.Get_Cell_AsText(id, r)});
            }
            top += row_height;
        }
        benchmark::DoNotOptimize(cells.data());
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_Report_Table_Baseline)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return qzv::bench::Run_With_Ratios(
        argc, argv,
        {{"Table over baseline, 1,000", "BM_Report_Table/1000", "BM_Report_Table_Baseline/1000"},
         {"Table over baseline, 10,000", "BM_Report_Table/10000", "BM_Report_Table_Baseline/10000"},
         {"Table per row, 10,000 / 1,000", "BM_Report_Table/10000", "BM_Report_Table/1000", 10},
         {"Baseline per row, 10,000 / 1,000", "BM_Report_Table_Baseline/10000",
          "BM_Report_Table_Baseline/1000", 10}});
}
