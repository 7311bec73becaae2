// What leaves the report surface through the desktop: page pictures painted into bitmaps and
// PNG files, and the HTML and spreadsheet exports behind their save dialogs. The report output
// form's buttons call these.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qzv {

namespace plat {
class Bitmap;
}
class O_CustomReport;

// Every page painted into a new bitmap as wide as the widest element's right edge × x_ratio and
// as high as the report × y_ratio, the device pdImage while it paints. Answers 0.
int Save_Report2Images(O_CustomReport& report, long double x_ratio, long double y_ratio,
                       std::vector<plat::Bitmap>& list);
// The pages as PNG files <base>_<page from 0>.PNG at ratio 1 (the base's extension cut).
void Save_Report_As_Images(O_CustomReport& report, const std::string& base);
// The pages painted at the ratios one below the other into the bitmap, which takes the widest
// page's width and the sum of their heights.
void Save_Report2image(O_CustomReport& report, long double x_ratio, long double y_ratio,
                       plat::Bitmap& bitmap);

// The save dialog "Exporting Report To Web", then the HTML file; nothing when cancelled.
void ExportReportToHTML(O_CustomReport& report);
// The save dialog "Exporting Report To Excell" (".xlsx"), then the workbook, written also when
// `cancelled` stops the export part way; message -2002 when the workbook was written. Without a
// driving query the page header goes in once and the footer once, and later pages give only
// their data. False when cancelled in the dialog or the workbook could not be written.
bool ExportReportToExcel(O_CustomReport& report, const std::function<bool()>& cancelled = {});

}  // namespace qzv
