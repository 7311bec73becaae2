// The preview picture on the offscreen desktop, read back by pixels: the grey header band and
// silver caption cells of a table centred in the control, the row lines, the header font that
// stays as forced and the row order kept within its lines.
#include "reports/engine/desktop/report_image.h"

#include <gtest/gtest.h>

#include "tests/ui/controls/control_test_support.h"

namespace qzv {
namespace {

namespace color = plat::color;

struct Report_Image_Control : test::Control_Fixture<> {
    O_Report_Image* image = nullptr;
    plat::Bitmap shot;
    int left = 0;  // the table's left edge in the client area

    void SetUp() override {
        image = add<O_Report_Image>(0, 0, 588, 200);
        image->set_BorderWidth(0);
        image->set_Color(color::white);
        image->set_Language(LATIN);
        image->set_Table_Top(10);
        image->set_Table_Width(560);
        image->set_Column_Count(3);
        image->set_Cols_LText({"Code", "Name", "Qty"});
        image->set_Rows_Count(3);
        image->set_Rows_LText({"North", "A;;3", ";;10"});
        image->set_Rows_Types({"GROUP", "DATA", "TOTAL"});
        left = (image->ClientWidth() - 560) / 2;
    }
    plat::Color pixel(int x, int y) {
        image->Paint_To_Bitmap(shot);
        return shot.Canvas_().Pixel(x, y);
    }
};

TEST_F(Report_Image_Control, TheTableIsCentredUnderItsHeaderBand) {
    // Free widths share the table; the last fills it.
    EXPECT_EQ(image->Width_Cols(), (std::vector<int>{184, 184, 186}));
    EXPECT_EQ(pixel(left, 10), color::gray);
    EXPECT_EQ(pixel(left + 1, 34), color::gray);
    EXPECT_EQ(pixel(left - 1, 10), color::white);
    EXPECT_EQ(pixel(left + 560 + 1, 10), color::white);
    EXPECT_EQ(pixel(left + 4, 13), color::silver);
    // Horizontal lines under the rows (on by default), none at the table's edges.
    const int first_bottom = 10 + 25 + 20 - 1;
    EXPECT_EQ(pixel(left + 300, first_bottom), color::black);
    EXPECT_EQ(pixel(left, first_bottom - 5), color::white);
    image->set_Ver_Lines(Logic_True);
    EXPECT_EQ(pixel(left, first_bottom - 5), color::black);
    EXPECT_EQ(pixel(left + 560, first_bottom - 5), color::black);
}

TEST_F(Report_Image_Control, HeaderFontAndRowOrderStayWithinTheirRules) {
    plat::Font font;
    font.Name = "DejaVu Sans";
    font.Size = 20;
    font.Color_ = color::red;
    image->set_Table_Header_Font(font);
    EXPECT_EQ(image->Table_Header_Font().Name, "Arabic Transparent");
    EXPECT_EQ(image->Table_Header_Font().Size, 9);
    EXPECT_EQ(image->Table_Header_Font().Style, plat::font_style::bold);
    EXPECT_EQ(image->Table_Header_Font().Color_, color::black);
    image->set_Table_Header_Color(color::red);
    EXPECT_EQ(image->Table_Header_Color(), color::silver);

    image->set_Rows_Order({"3;2;1"});
    image->set_Current_Rows_Order(1);
    EXPECT_EQ(image->Current_Rows_Order(), -1);
    image->set_Current_Rows_Order(0);
    EXPECT_EQ(image->Current_Rows_Order(), 0);
    // The rows drawn in the order's places still paint (the first row now lowest).
    EXPECT_EQ(pixel(left + 300, 10 + 25 + 3 * 20 - 1), color::black);
}

}  // namespace
}  // namespace qzv
