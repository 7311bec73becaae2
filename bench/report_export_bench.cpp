// A 10,000-row, eight-column Latin report (about 300 pages) exported to PDF (the text path of the
// system's PDF writer) and to .xlsx, each beside the raw way: the same texts written straight
// through the writer's primitives, and straight into the workbook's cells. The PDF export measures
// texts on a desktop canvas, so the benchmark runs an offscreen desktop.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/ratio_report.h"
#include "bench/report_source_rows.h"
#include "output/desktop/report_to_pdf.h"
#include "output/pdf_writer.h"
#include "platform/component/component.h"
#include "platform/gui/application.h"
#include "platform/office/xlsx_writer.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_pages.h"
#include "reports/engine/report_xlsx_export.h"

namespace {

using namespace qzv;

// The path lives in one static string that each call overwrites, so the returned reference is good
// only until the next call. Copy it to hold two paths at once.
const std::string& Out_Path(const char* name) {
    static std::string path;
    path = (std::filesystem::temp_directory_path() / name).string();
    return path;
}

// The report laid out once for the spreadsheet (its pages kept).
O_Report& Laid_Out_Report(int rows) {
    // One report serves all four benchmarks and their repetitions. Asking for a different row
    // count replaces it, so a reference obtained for the earlier count must not be used
    // afterwards.
    static plat::Owned<O_Report> report;
    static int made = 0;
    if (made != rows) {
        report = plat::Owned<O_Report>(plat::Make<O_Report>(nullptr));
        report->set_ReportWidth(600);
        report->set_ReportHeight(1000);
        report->set_Language(LATIN);
        auto* table = plat::Make<o_rep_table>(report.get());
        table->Data_Table = &bench_rows::source_rows(rows);
        table->set_Row_Height(20);
        bench_rows::Add_Source_Columns(*table, 60);
        report->FireReport(pdExcel);
        // Set last, so a layout that throws is not remembered as done and the next call builds the
        // report again.
        made = rows;
    }
    return *report;
}

// The page counts from 0, and the place is the element's rectangle with no offset applied.
struct Placed_Text {
    int page, left, top;
    std::string text;
};

// What the raw ways write: every text element's place and exported text.
std::vector<Placed_Text> Report_Texts(const O_Report& report) {
    std::vector<Placed_Text> texts;
    for (int p = 0; p < report.PageCount(); ++p) {
        const O_Rep_Page* page = report.Pages().Get_Item(p);
        for (int i = 0; i < page->Element_Count(); ++i) {
            const O_Element* e = page->Get_Element(i);
            // Rules and hidden elements are dropped, so the raw ways write texts only.
            if (e->Element_Type() == etLine || e->Is_Visible() != Logic_True) continue;
            const T_Rect r = e->AdjustedRect(0, 0);
            texts.push_back({p, r.left, r.top, e->Get_Exported_Text()});
        }
    }
    return texts;
}

// The layout is obtained before the loop and stays out of the measured time.
void BM_Report_To_PDF(benchmark::State& state) {
    O_Report& report = Laid_Out_Report(static_cast<int>(state.range(0)));
    std::string written;
    for (auto _ : state) Report_To_PDF(report, Out_Path("qzv_bench_report.pdf"), written);
    state.counters["pages"] = report.PageCount();
    // The path comes back from the export through `written`. This file_size overload throws if no
    // such file exists.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(written));
    std::filesystem::remove(written);
}
BENCHMARK(BM_Report_To_PDF)->Arg(10000)->Unit(benchmark::kMillisecond);

// The texts are collected before the loop, so reading them from the report is not timed, while
// creating the writer is.
void BM_Raw_PDF(benchmark::State& state) {
    O_Report& report = Laid_Out_Report(static_cast<int>(state.range(0)));
    const std::vector<Placed_Text> texts = Report_Texts(report);
    for (auto _ : state) {
        plat::Owned<TPrintPDF> writer(plat::Make<TPrintPDF>(nullptr));
        writer->FileName = Out_Path("qzv_bench_raw.pdf");
        writer->PageHeight = report.ReportHeight();
        writer->BeginDoc();
        int page = 0;
        for (const Placed_Text& t : texts) {
            // Moves forward only, which relies on the texts being in page order. Going from page 0
            // to page 2 calls NewPage twice, so a page without texts still gets its sheet.
            for (; page < t.page; ++page) writer->NewPage();
            writer->TextOut(t.left, t.top, t.text);
        }
        writer->EndDoc();
    }
    std::filesystem::remove(Out_Path("qzv_bench_raw.pdf"));
}
BENCHMARK(BM_Raw_PDF)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Report_To_Xlsx(benchmark::State& state) {
    O_Report& report = Laid_Out_Report(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::string error;
        if (!Export_Report_To_Xlsx(report, Out_Path("qzv_bench_report.xlsx"), error))
            state.SkipWithError(error.c_str());
    }
    std::filesystem::remove(Out_Path("qzv_bench_report.xlsx"));
}
BENCHMARK(BM_Report_To_Xlsx)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_Raw_Xlsx(benchmark::State& state) {
    O_Report& report = Laid_Out_Report(static_cast<int>(state.range(0)));
    const std::vector<Placed_Text> texts = Report_Texts(report);
    for (auto _ : state) {
        plat::Xlsx_Writer sheet(Out_Path("qzv_bench_raw.xlsx"));
        // No page is numbered -1, so the first text always opens a row: the texts start in row 2
        // and row 1 stays empty.
        int row = 1, column = 1, top = -1, page = -1;
        for (const Placed_Text& t : texts) {
            // The page is compared too, because the last line of one page and the first of the
            // next may share a top. Columns follow the order of the texts, not their left edge:
            // three in a row at top 40 fill columns 1, 2 and 3, and one at top 60 then starts the
            // next row.
            if (t.top != top || t.page != page) {
                ++row;
                column = 1;
                top = t.top;
                page = t.page;
            }
            sheet.write_text(row, column++, t.text, plat::Xlsx_Alignment::Left, true);
        }
        if (!sheet.save()) state.SkipWithError(sheet.error().c_str());
    }
    std::filesystem::remove(Out_Path("qzv_bench_raw.xlsx"));
}
BENCHMARK(BM_Raw_Xlsx)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must precede the Application, since Qt picks its platform when the application object is
    // constructed. The final 0 keeps a value already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The application gets its own argument list, leaving the real command line to the benchmark
    // flags.
    int app_argc = 1;
    char name[] = "report_export_bench";
    char* app_argv[] = {name, nullptr};
    qzv::plat::Application app(app_argc, app_argv);
    // The names carry the "/10000" added by Arg(10000), matching the reporter's key of function
    // name, slash and arguments. A pair whose name matches no run prints no ratio.
    return qzv::bench::Run_With_Ratios(
        argc, argv,
        {{"PDF export over raw, 10,000", "BM_Report_To_PDF/10000", "BM_Raw_PDF/10000"},
         {"Xlsx export over raw, 10,000", "BM_Report_To_Xlsx/10000", "BM_Raw_Xlsx/10000"}});
}
