// One full screen page of a ruled report table (about 1,500 elements: the cells' texts and the
// rules between them) painted the two ways the report output form shows it: at full size into a
// picture of the page's size (what a page rebuild paints), and by a page view of 800 x 600 at
// zoom 75. Beside them, the raw way: the same texts and lines drawn straight onto a picture of
// the page's size through the desktop canvas. Both system ways must stay under 20 ms a page.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "bench/ratio_report.h"
#include "core/data_table.h"
#include "platform/component/component.h"
#include "platform/gui/application.h"
#include "platform/gui/canvas.h"
#include "reports/engine/desktop/draw_report.h"
#include "reports/engine/desktop/report_canvas_painter.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_pages.h"

namespace {

using namespace qzv;

constexpr int columns = 12;
constexpr int rows = 200;

// The letter and the number (appended: GCC 12 warns wrongly on a literal + a temporary).
std::string Lettered(char letter, int n) {
    std::string text(1, letter);
    text += std::to_string(n);
    return text;
}

// A report of `rows` rows of six codes and six amounts, every cell ruled, laid out on screen
// pages once; the page measured is the second, a full page between a header and the end.
O_Report& Laid_Out_Report() {
    static plat::Owned<O_Report> report;
    static O_Data_Table data;
    if (report) return *report;
    for (int c = 0; c < columns; ++c) {
        const std::string id = Lettered('F', c);
        if (c < columns / 2)
            data.Add_text_Column(id);
        else
            data.Add_num_Column(id);
    }
    for (int r = 0; r < rows; ++r) {
        const int row = data.Add_Empty_Row() - 1;
        for (int c = 0; c < columns; ++c) {
            const std::string id = Lettered('F', c);
            if (c < columns / 2)
                data.Set_Text(id, row, Lettered('C', r * columns + c));
            else
                data.Set_Num(id, row, (r % 97) * 10.25L + c);
        }
    }
    report = plat::Owned<O_Report>(plat::Make<O_Report>(nullptr));
    report->set_ReportWidth(12 * 64);
    report->set_ReportHeight(1150);
    report->set_Language(LATIN);
    report->set_Create_Language(LATIN);
    auto* table = plat::Make<o_rep_table>(report.get());
    table->Data_Table = &data;
    table->set_Row_Height(18);
    table->Hor_Lines = Logic_True;
    table->Ver_Lines = Logic_True;
    for (int c = 0; c < columns; ++c) {
        O_Rep_Column* column = c < columns / 2
                                   ? static_cast<O_Rep_Column*>(plat::Make<O_Rep_ID_Column>(table))
                                   : plat::Make<O_Rep_Num_Column>(table);
        const std::string id = Lettered('F', c);
        column->set_Id(id);
        column->Fld_Name_Arab = column->Fld_Name_Latin = id;
        column->set_Width(60);
        column->order = c;
        table->Add_Column(column);
    }
    report->FireReport(pdScreen);
    report->set_Current_Page(1);
    return *report;
}

const O_Rep_Page& Measured_Page() {
    O_Report& report = Laid_Out_Report();
    return *report.Pages().Get_Item(report.Current_Page());
}

// The page at full size into a picture of the page's size, through the report's own painting.
void BM_Page_Bitmap(benchmark::State& state) {
    O_Report& report = Laid_Out_Report();
    plat::Bitmap page(report.NetReportWidth(), report.ReportHeight());
    for (auto _ : state) {
        Report_Canvas_Painter painter(page.Canvas_());
        report.PaintRatioScrolledPage(painter, report.Current_Page(), 0, 0, 1, 1);
    }
    state.counters["elements"] = Measured_Page().Element_Count();
}
BENCHMARK(BM_Page_Bitmap)->Unit(benchmark::kMillisecond);

// A page view of the report form, 800 x 600, at zoom 75, painted as the desktop paints it.
void BM_View_Zoom_75(benchmark::State& state) {
    O_Report& report = Laid_Out_Report();
    plat::Owned<O_DrawReport> view(plat::Make<O_DrawReport>(nullptr));
    view->SetBounds(0, 0, 800, 600);
    view->set_Zoom_Percent(75);
    view->set_Report(&report);
    plat::Bitmap shown(800, 600);
    for (auto _ : state) view->Paint(shown.Canvas_());
    state.counters["elements"] = Measured_Page().Element_Count();
}
BENCHMARK(BM_View_Zoom_75)->Unit(benchmark::kMillisecond);

// What the raw way draws: every line as its one-pixel rectangle, every text in its rectangle
// with the alignment and font it is shown with.
struct Raw_Drawing {
    bool line = false;
    plat::Rect rect{};
    std::string text{};
    unsigned flags = 0;
    plat::Font font{};
};

std::vector<Raw_Drawing> Raw_Drawings(const O_Rep_Page& page) {
    std::vector<Raw_Drawing> drawings;
    for (int i = 0; i < page.Element_Count(); ++i) {
        const O_Element* e = page.Get_Element(i);
        if (e->Is_Visible() != Logic_True) continue;
        const T_Rect r = e->AdjustedRect(0, 0);
        if (const auto* rule = dynamic_cast<const O_Line_Element*>(e)) {
            plat::Rect line{r.left, r.top, r.right + 1, r.bottom + 1};
            if (rule->Line_Align == ldHorizontal) line.Bottom = r.top + 1;
            if (rule->Line_Align == ldVertical) line.Right = r.left + 1;
            drawings.push_back({true, line});
            continue;
        }
        const unsigned align = e->Alignment() == haRight    ? plat::text_flags::right
                               : e->Alignment() == haCenter ? plat::text_flags::center
                                                            : plat::text_flags::left;
        drawings.push_back({false,
                            {r.left, r.top, r.right, r.bottom},
                            e->Get_Exported_Text(),
                            align | plat::text_flags::vcenter | plat::text_flags::single_line |
                                plat::text_flags::no_prefix,
                            Layer_Font(e->Get_Paint_Font())});
    }
    return drawings;
}

void BM_Raw_Page(benchmark::State& state) {
    O_Report& report = Laid_Out_Report();
    const std::vector<Raw_Drawing> drawings = Raw_Drawings(Measured_Page());
    plat::Bitmap page(report.NetReportWidth(), report.ReportHeight());
    plat::Canvas& canvas = page.Canvas_();
    for (auto _ : state) {
        canvas.brush = {plat::color::white, plat::Brush_Style::solid};
        canvas.Fill_Rect({0, 0, page.Width(), page.Height()});
        for (const Raw_Drawing& d : drawings) {
            if (d.line) {
                canvas.brush = {plat::color::black, plat::Brush_Style::solid};
                canvas.Fill_Rect(d.rect);
                continue;
            }
            if (!(canvas.font == d.font)) canvas.font = d.font;
            canvas.brush.Style = plat::Brush_Style::clear;
            plat::Rect r = d.rect;
            canvas.Draw_Text(r, d.text, d.flags);
        }
    }
    state.counters["elements"] = Measured_Page().Element_Count();
}
BENCHMARK(BM_Raw_Page)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int app_argc = 1;
    char name[] = "report_page_paint_bench";
    char* app_argv[] = {name, nullptr};
    qzv::plat::Application app(app_argc, app_argv);
    return qzv::bench::Run_With_Ratios(
        argc, argv,
        {{"Page picture over raw", "BM_Page_Bitmap", "BM_Raw_Page"},
         {"View at zoom 75 over raw", "BM_View_Zoom_75", "BM_Raw_Page"}});
}
