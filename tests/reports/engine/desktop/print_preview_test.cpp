// The print preview form offscreen: paging by the keys and the buttons it enables, the status
// line in both languages, the zoom limits, and the page drawn squeezed into its frame.
#include "reports/engine/desktop/print_preview.h"

#include <gtest/gtest.h>

#include <utility>

#include "core/data_table.h"
#include "platform/component/component.h"
#include "reports/engine/desktop/report_canvas_painter.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

// Builds a three-page report in memory, with a two-column table on its first page, and shows it in
// the preview form on a page half as wide. The preview's pixels are compared with the same page
// painted at full scale, then the form is driven by keys and toolbar buttons. All steps share one
// preview, so each starts from the page the step before it left, and their order matters.
TEST(Print_Preview, PagingZoomStatusAndTheSqueezedPage) {
    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    report->set_ReportWidth(800);
    report->set_ReportHeight(300);
    report->set_Language(LATIN);
    report->set_Create_Language(LATIN);
    report->set_report_device(pdScreen);
    O_Data_Table data;
    data.Add_text_Column("A");
    data.Add_text_Column("B");
    data.Add_Empty_Row();
    auto* table = plat::Make<o_rep_table>(report.get());
    table->Data_Table = &data;
    table->set_Row_Height(20);
    table->Header_Height = 24;
    // Colours hold blue in the high byte and red in the low one, so 0x0000FF is red and 0xFF0000
    // is blue.
    for (const auto& [id, colour] : {std::pair{"A", 0x0000FF}, std::pair{"B", 0xFF0000}}) {
        auto* column = plat::Make<O_Rep_ID_Column>(table);
        column->set_Id(id);
        column->set_Fld_Name(id);
        column->set_Width(350);
        column->order = colour == 0x0000FF ? 0 : 1;
        column->User_Color = colour;
        table->Add_Column(column);
    }
    report->AddPage();
    table->Print_Table(table->Table_Top());
    report->AddPage();
    // The second and third pages get no table; they are there to give the paging somewhere to go.
    report->AddPage();
    ASSERT_EQ(report->PageCount(), 3);

    plat::Owned<O_PrnPrev> preview(plat::Make<O_PrnPrev>(nullptr));
    preview->Preview()->Set_Page_Size(400, 300);  // half the report's width
    preview->Preview_Report(report.get(), LATIN);
    EXPECT_EQ(preview->Status_Text(), "Page No : 1 From 3");
    O_PrnPrevForm_ToolBar& bar = *preview->ToolBar();
    EXPECT_FALSE(bar.btn_enable("SYS_BTN_PREV"));
    EXPECT_TRUE(bar.btn_enable("SYS_BTN_NEXT"));

    // The report, twice the page's width, is squeezed across: both columns show, each about
    // half of the page wide; a row keeps its height.
    plat::Canvas& picture = preview->Preview()->Page_Picture().Canvas_();
    int red_row = -1;
    // x = 100 lies in the left half, where the first column is. The search stops at the topmost
    // red pixel, and the count below is taken 5 pixels lower to be inside the band.
    for (int y = 0; y < 300 && red_row < 0; ++y)
        if (picture.Pixel(100, y) == 0x0000FF) red_row = y;
    ASSERT_GE(red_row, 0);
    int red = 0, blue = 0;
    for (int x = 0; x < 400; ++x) {
        red += picture.Pixel(x, red_row + 5) == 0x0000FF;
        blue += picture.Pixel(x, red_row + 5) == 0xFF0000;
    }
    // The tolerance accepts 165 to 215 pixels. A column of 350 on a report of 800, squeezed onto
    // 400, gives 350 * 400 / 800 = 175.
    EXPECT_NEAR(red, 190, 25);
    EXPECT_NEAR(blue, 190, 25);
    int red_height = 0;
    for (int y = 0; y < 300; ++y) red_height += picture.Pixel(100, y) == 0x0000FF;
    // The reference is painted with both ratios 1, and its x = 200 matches x = 100 on the squeezed
    // page.
    plat::Bitmap full(report->NetReportWidth(), 300);
    Report_Canvas_Painter painter(full.Canvas_());
    report->PaintRatioScrolledPage(painter, 0, 0, 0, 1, 1);
    int full_height = 0;
    for (int y = 0; y < 300; ++y) full_height += full.Canvas_().Pixel(200, y) == 0x0000FF;
    // Without this check two pictures with no red at all would also have equal heights.
    EXPECT_GT(full_height, 20);
    EXPECT_EQ(red_height, full_height);

    struct Key_Step {
        plat::Key_Code key;
        plat::Shift_State shift;
        const char* status;
    };
    // The steps form a chain: down to 2, Ctrl to the last page, one more that must stay at 3, Ctrl
    // back to the first, and one more that must stay at 1.
    for (const Key_Step& k : {Key_Step{plat::vk::next, 0, "Page No : 2 From 3"},
                              Key_Step{plat::vk::next, plat::shift::ctrl, "Page No : 3 From 3"},
                              Key_Step{plat::vk::next, 0, "Page No : 3 From 3"},
                              Key_Step{plat::vk::prior, plat::shift::ctrl, "Page No : 1 From 3"},
                              Key_Step{plat::vk::prior, 0, "Page No : 1 From 3"}}) {
        plat::Key_Code key = k.key;
        preview->KeyDown(key, k.shift);
        EXPECT_EQ(preview->Status_Text(), k.status);
    }
    bar.click_btn("SYS_BTN_LAST");
    EXPECT_FALSE(bar.btn_enable("SYS_BTN_NEXT"));
    EXPECT_TRUE(bar.btn_enable("SYS_BTN_FIRST"));
    preview->Set_Lang(ARABIC);
    EXPECT_EQ(preview->Status_Text(), "صفحة رقم : 3 من 3");

    // The click counts only have to be enough to reach the limits. Zooming out starts from 200, so
    // it gets more clicks.
    for (int i = 0; i < 12; ++i) bar.click_btn("SYS_BTN_ZOOM_IN");
    EXPECT_EQ(preview->Preview()->ZoomRatio(), 200);
    EXPECT_FALSE(bar.btn_enable("SYS_BTN_ZOOM_IN"));
    for (int i = 0; i < 25; ++i) bar.click_btn("SYS_BTN_ZOOM_OUT");
    EXPECT_EQ(preview->Preview()->ZoomRatio(), 10);
}

}  // namespace
}  // namespace qzv
