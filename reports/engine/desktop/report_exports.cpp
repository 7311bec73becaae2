// Page pictures and the dialogs of the HTML and spreadsheet exports (see report_exports.h).
#include "reports/engine/desktop/report_exports.h"

#include <algorithm>
#include <cmath>

#include "core/dir_files.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "platform/gui/canvas.h"
#include "platform/gui/dialogs.h"
#include "reports/engine/desktop/report_canvas_painter.h"
#include "reports/engine/report_page_pictures.h"
#include "reports/engine/report_surface.h"
#include "reports/engine/report_xlsx_export.h"

namespace qzv {

namespace {

// Rounds to the nearest whole pixel, halves away from zero, and never answers less than 1, so a
// bitmap gets a usable size even from an empty report or a tiny ratio: 5 at 0.5 gives 3, and 0 at
// any ratio gives 1.
int ratio_size(int size, long double ratio) {
    return std::max(1, static_cast<int>(std::lround(size * ratio)));
}

// A save dialog owned by nothing: the file chosen, empty when cancelled.
std::string Choose_Export_File(const std::string& title, const std::string& file_name,
                               const std::string& extension, const std::string& filter) {
    plat::Owned<plat::Save_Dialog> dialog(plat::Make<plat::Save_Dialog>(nullptr));
    dialog->Title = title;
    dialog->FileName = file_name;
    dialog->DefaultExt = extension;
    dialog->Filter = filter;
    if (!dialog->Execute()) return {};
    // A name made only of blanks counts as cancelled; any other name goes back as the dialog gave
    // it, untrimmed.
    return Trim_View(dialog->FileName).empty() ? std::string() : dialog->FileName;
}

}  // namespace

int Save_Report2Images(O_CustomReport& report, long double x_ratio, long double y_ratio,
                       std::vector<plat::Bitmap>& list) {
    list.clear();
    // Read before the switch to pdImage, so that the device the caller had can be put back after
    // the last page.
    const T_Printing_Device kept = report.Print_Device();
    report.set_report_device(pdImage);
    const int width = ratio_size(report.Max_Element_Repot_Width(), x_ratio);
    const int height = ratio_size(report.ReportHeight(), y_ratio);
    for (int page = 0; page < report.PageCount(); ++page) {
        plat::Bitmap bitmap(width, height);
        plat::Canvas& canvas = bitmap.Canvas_();
        // The background is filled first, since the elements painted over it need not cover the
        // whole page.
        canvas.Fill_Rect({0, 0, width, height});
        Report_Canvas_Painter painter(canvas);
        report.PaintRatioScrolledPage(painter, page, 0, 0, x_ratio, y_ratio);
        // The bitmap is moved away here, so neither the canvas reference nor the painter built on
        // it may be used after this line; both end with this pass of the loop.
        list.push_back(std::move(bitmap));
    }
    report.set_report_device(kept);
    return 0;
}

void Save_Report_As_Images(O_CustomReport& report, const std::string& base) {
    std::vector<plat::Bitmap> pages;
    Save_Report2Images(report, 1, 1, pages);
    for (std::size_t i = 0; i < pages.size(); ++i)
        pages[i].Save_To_PNG(Slash_Path(Report_Picture_File_Name(base, static_cast<int>(i))));
}

void Save_Report2image(O_CustomReport& report, long double x_ratio, long double y_ratio,
                       plat::Bitmap& bitmap) {
    // The pages are painted into bitmaps of their own first, because the size of the joined
    // picture is known only when every page's size is. Two pages of 800 by 1000 give 800 by 2000,
    // with the second drawn at top 1000; a report without pages gives a size of 0 by 0.
    std::vector<plat::Bitmap> pages;
    Save_Report2Images(report, x_ratio, y_ratio, pages);
    int width = 0, height = 0;
    for (const plat::Bitmap& page : pages) {
        width = std::max(width, page.Width());
        height += page.Height();
    }
    bitmap.set_Size(width, height);
    int top = 0;
    for (plat::Bitmap& page : pages) {
        bitmap.Canvas_().Draw(0, top, page);
        top += page.Height();
    }
}

void ExportReportToHTML(O_CustomReport& report) {
    const std::string file = Choose_Export_File(
        report.Language() == LATIN ? "Exporting Report To Web" : "تصدير التقرير إلى الويب ",
        "Untitled.htm", "HTM", "Web page|*.htm");
    report.DirectExportReportToHTML(file);
}

bool ExportReportToExcel(O_CustomReport& report, const std::function<bool()>& cancelled) {
    const std::string file =
        Choose_Export_File(report.Language() == LATIN ? "Exporting Report To Excell"
                                                      : "إرسال التقرير إلى الجدول الإلكتروني",
                           "Untitled.xlsx", "xlsx", "Workbook|*.xlsx");
    if (file.empty()) return false;
    std::string error;
    if (!Export_Report_To_Xlsx(report, file, error, report.Query == nullptr, cancelled))
        return false;
    Show_Error_Msg(report.Language(), -2002);
    return true;
}

}  // namespace qzv
