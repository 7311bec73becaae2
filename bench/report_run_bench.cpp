// A report run of one 8-column table over 1,000 and 10,000 rows (about 30 and 300 pages): for the
// spreadsheet (the pages kept, nothing painted) and for the printer (every element painted at
// once on an off-screen stand-in and freed), beside the raw way: the same rows read from the
// data table and their value texts formatted into a plain list. The same runs again with a page
// header and a page footer of ten items each (labels, numbers, dates, a line and two value
// items over criteria controls), fired on every page. The time per row must stay flat and the
// printer run must keep no elements.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/ratio_report.h"
#include "bench/report_source_rows.h"
#include "core/data_table.h"
#include "core/numbers.h"
#include "platform/component/component.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_canvas.h"
#include "reports/engine/report_items.h"
#include "reports/engine/report_surface.h"
#include "reports/engine/report_value_items.h"

namespace {

using namespace qzv;

using bench_rows::column_count;
using bench_rows::source_rows;

// The printer's page that draws nowhere: it counts what it is given.
class Null_Printer : public O_Report_Canvas {
public:
    void Fill_Rect(const T_Rect&, TColor) override { ++calls; }
    void Frame_Rect(const T_Rect&, TColor) override { ++calls; }
    void Draw_Text(const T_Rect&, std::string_view text, const O_Rep_Font&, T_Hor_Alignment,
                   T_Language, bool) override {
        calls += static_cast<long>(text.size());
    }
    int Text_Width(std::string_view text, const O_Rep_Font&) override {
        return 6 * static_cast<int>(text.size());
    }
    void New_Sheet() override { ++sheets; }
    long calls = 0;
    int sheets = 0;
};

// Ten items on a page block: labels, two value items over criteria controls, a number, a date,
// a text item with two values and a line.
void add_block_items(O_Page_Block& block) {
    for (int i = 0; i < 10; ++i) {
        O_Rep_Custom_Item* item = nullptr;
        if (i < 4) {
            auto* label = plat::Make<O_Rep_Label_Item>(&block);
            label->Caption.Assign("عنوان", "Caption " + std::to_string(i));
            item = label;
        } else if (i < 6) {
            auto* value = plat::Make<O_Rep_Value_Item>(&block);
            value->Caption.Assign("فرع", "Branch");
            value->Control_Id = i == 4 ? "BRANCH" : "AREA";
            item = value;
        } else if (i == 6) {
            item = plat::Make<O_Num_Item>(&block);
        } else if (i == 7) {
            item = plat::Make<O_Date_Item>(&block);
        } else if (i == 8) {
            auto* text = plat::Make<O_Text_Item>(&block);
            text->Caption.Assign("ملاحظة", "Note");
            item = text;
        } else {
            item = plat::Make<O_Line_Item>(&block);
        }
        item->order = 10 - i;
        item->Set_Bounds(5 + 55 * i, 5, 50, 15);
        item->Loaded();
    }
}

void run_report(benchmark::State& state, T_Printing_Device device, bool with_blocks = false) {
    const int rows = static_cast<int>(state.range(0));
    O_Data_Table& data = source_rows(rows);
    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    report->set_ReportWidth(600);
    report->set_ReportHeight(1000);
    report->set_Language(LATIN);
    auto* table = plat::Make<o_rep_table>(report.get());
    table->Data_Table = &data;
    table->set_Row_Height(20);
    table->Footer_Draw = Logic_True;
    bench_rows::Add_Source_Columns(*table, 60);
    if (with_blocks) {
        auto* header = plat::Make<O_PageHeader>(report.get());
        header->set_Height(30);
        add_block_items(*header);
        auto* footer = plat::Make<O_PageFooter>(report.get());
        footer->set_Height(30);
        add_block_items(*footer);
        // The criteria controls of the query form, as the desktop answers them.
        Report_Desktop().Control_Text = [](const plat::Component&, std::string_view id, T_Language,
                                           T_Rep_Control_Text& text) {
            text.Caption.Assign("فرع", "Branch");
            text.Has_Value = true;
            text.Value = std::string(id) + " value";
            return true;
        };
    }
    Null_Printer printer;
    report->set_Printer_Canvas(&printer, 4800, 8000);
    for (auto _ : state) {
        report->ReleaseReport();
        report->FireReport(device);
    }
    state.counters["pages"] = device == pdPrinter
                                  ? printer.sheets / static_cast<double>(state.iterations()) + 1
                                  : report->PageCount();
    state.counters["kept"] = report->Element_Count();
    state.SetItemsProcessed(state.iterations() * rows);
    Report_Desktop() = T_Report_Desktop();
}

void BM_Report_Run_Excel(benchmark::State& state) { run_report(state, pdExcel); }
BENCHMARK(BM_Report_Run_Excel)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Report_Run_Printer(benchmark::State& state) { run_report(state, pdPrinter); }
BENCHMARK(BM_Report_Run_Printer)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Report_Run_Excel_Blocks(benchmark::State& state) { run_report(state, pdExcel, true); }
BENCHMARK(BM_Report_Run_Excel_Blocks)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Report_Run_Printer_Blocks(benchmark::State& state) { run_report(state, pdPrinter, true); }
BENCHMARK(BM_Report_Run_Printer_Blocks)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The raw way: the same cells read and their texts formatted, kept in a list.
void BM_Report_Run_Raw(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    O_Data_Table& data = source_rows(rows);
    std::vector<std::string> ids;
    for (int c = 0; c < column_count; ++c) ids.push_back("F" + std::to_string(c));
    for (auto _ : state) {
        std::vector<std::string> texts;
        texts.reserve(static_cast<std::size_t>(rows) * column_count);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < column_count; ++c)
                texts.push_back(
                    c < 4 ? data.Get_Cell_AsText(ids[c], r)
                          : Format_Num_With_Commas(2, false, data.Get_Cell_AsNum(ids[c], r)));
        benchmark::DoNotOptimize(texts.data());
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_Report_Run_Raw)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return qzv::bench::Run_With_Ratios(
        argc, argv,
        {{"Spreadsheet run over raw, 10,000", "BM_Report_Run_Excel/10000",
          "BM_Report_Run_Raw/10000"},
         {"Printer run over raw, 10,000", "BM_Report_Run_Printer/10000", "BM_Report_Run_Raw/10000"},
         {"Spreadsheet per row, 10,000 / 1,000", "BM_Report_Run_Excel/10000",
          "BM_Report_Run_Excel/1000", 10},
         {"Printer per row, 10,000 / 1,000", "BM_Report_Run_Printer/10000",
          "BM_Report_Run_Printer/1000", 10},
         {"Raw per row, 10,000 / 1,000", "BM_Report_Run_Raw/10000", "BM_Report_Run_Raw/1000", 10},
         {"Spreadsheet run with blocks over raw, 10,000", "BM_Report_Run_Excel_Blocks/10000",
          "BM_Report_Run_Raw/10000"},
         {"Printer run with blocks over raw, 10,000", "BM_Report_Run_Printer_Blocks/10000",
          "BM_Report_Run_Raw/10000"},
         {"Spreadsheet with blocks per row, 10,000 / 1,000", "BM_Report_Run_Excel_Blocks/10000",
          "BM_Report_Run_Excel_Blocks/1000", 10},
         {"Printer with blocks per row, 10,000 / 1,000", "BM_Report_Run_Printer_Blocks/10000",
          "BM_Report_Run_Printer_Blocks/1000", 10},
         {"Blocks over no blocks, printer, 10,000", "BM_Report_Run_Printer_Blocks/10000",
          "BM_Report_Run_Printer/10000"}});
}
