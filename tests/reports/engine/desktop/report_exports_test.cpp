// Page pictures of a laid-out report: as wide as the widest element at the X ratio and as high as
// the report at the Y ratio, written as <base>_<n>.PNG and read back as the pages of a report
// that shows them; the pages stacked into one bitmap.
#include "reports/engine/desktop/report_exports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/canvas.h"
#include "platform/gui/pictures.h"
#include "reports/engine/desktop/report_canvas_painter.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/report.h"
#include "reports/engine/report_page_pictures.h"
#include "reports/engine/report_pages.h"
#include "tests/temp_folders.h"

namespace qzv {
namespace {

TEST(Report_Exports, PagePicturesWrittenAndShownAgain) {
    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    report->set_Language(LATIN);
    report->set_ReportWidth(500);
    report->set_ReportHeight(300);
    report->set_report_device(pdScreen);
    for (int page = 0; page < 3; ++page) {
        auto element = std::make_unique<O_Text_Element>(10, 10, 890, 20);  // reaches 900
        element->Parent_Rep = report.get();
        element->Latin_Value().set_AsText("Page " + std::to_string(page));
        element->set_Color(0x0000FF);
        report->Pages().Add_Element(page, std::move(element));
    }
    std::vector<plat::Bitmap> pictures;
    EXPECT_EQ(Save_Report2Images(*report, 2, 1, pictures), 0);
    ASSERT_EQ(pictures.size(), 3U);
    EXPECT_EQ(pictures[0].Width(), 1800);
    EXPECT_EQ(pictures[0].Height(), 300);
    EXPECT_EQ(report->Print_Device(), pdScreen) << "the device comes back";

    plat::Bitmap stacked;
    Save_Report2image(*report, 1, 0.5L, stacked);
    EXPECT_EQ(stacked.Width(), 900);
    EXPECT_EQ(stacked.Height(), 3 * 150);

    const std::filesystem::path dir = test::temp_folder() / "Rep.Img";
    std::filesystem::create_directories(dir);
    const std::string base = (dir / "7.RPT").string();
    Save_Report_As_Images(*report, base);
    const std::vector<std::string> files = Report_Picture_Files(base);
    ASSERT_EQ(files.size(), 3U);
    EXPECT_EQ(std::filesystem::path(files[2]).filename(), "7_2.PNG");
    plat::Picture written;
    ASSERT_TRUE(written.Load_From_File(files[0]));
    EXPECT_EQ(written.Format(), plat::Image_Format::png);
    EXPECT_EQ(written.Width(), 900);

    // Read back, the pictures are the pages and paint at their size.
    plat::Owned<O_Report> shown(plat::Make<O_Report>(nullptr));
    shown->Load_Report_From_Images(base);
    ASSERT_EQ(shown->PageCount(), 3);
    shown->set_ReportHeight(300);
    plat::Bitmap view(900, 300);
    view.Canvas_().Fill_Rect({0, 0, 900, 300});
    Report_Canvas_Painter painter(view.Canvas_());
    shown->PaintRatioScrolledPage(painter, 1, 0, 0, 1, 1);
    EXPECT_EQ(view.Canvas_().Pixel(20, 20), plat::color::red) << "the element's fill";
}

}  // namespace
}  // namespace qzv
