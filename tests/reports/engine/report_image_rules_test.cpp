// The preview picture's arithmetic: free widths sharing the table, the table centred, cells in
// both directions up to the table's edges, row types, cell texts and row positions.
#include "reports/engine/report_image_rules.h"

#include <gtest/gtest.h>

#include <numeric>

namespace qzv {
namespace {

int filled(const std::vector<int>& widths) {
    return std::accumulate(widths.begin(), widths.end(), 0) +
           static_cast<int>(widths.size()) * Report_Image_Col_Separator;
}

TEST(Report_Image_Rules, FreeWidthsShareTheTableAndTheLastColumnFillsIt) {
    const std::vector<int> twelve =
        Report_Image_Column_Widths(560, 12, {"50", "50", "35", "0", "40", "50", "35"});
    EXPECT_EQ(twelve, (std::vector<int>{50, 50, 35, 46, 40, 50, 35, 46, 46, 46, 46, 46}));
    EXPECT_EQ(filled(twelve), 560);
    // A share that does not divide evenly: the last column takes the rest.
    const std::vector<int> uneven = Report_Image_Column_Widths(100, 3, {"", "-5"});
    EXPECT_EQ(uneven, (std::vector<int>{31, 31, 32}));
    EXPECT_EQ(filled(uneven), 100);
    // Every width given, or no room left: the widths stand as given.
    EXPECT_EQ(Report_Image_Column_Widths(100, 2, {"30", "20"}), (std::vector<int>{30, 20}));
    EXPECT_EQ(Report_Image_Column_Widths(50, 3, {"30", "20"}), (std::vector<int>{30, 20, 0}));
    EXPECT_TRUE(Report_Image_Column_Widths(100, 0, {"30"}).empty());
}

TEST(Report_Image_Rules, CellsFromEitherEdgeStayWithinTheTable) {
    const T_Image_Table_Span span = Report_Image_Table_Span(588, 560);
    EXPECT_EQ(span, (T_Image_Table_Span{14, 574}));
    const std::vector<int> widths{100, 200, 400};
    const struct {
        int column;
        bool rtl;
        int left, right;
    } cells[] = {
        {0, false, 16, 115}, {1, false, 118, 317}, {2, false, 320, 574},  // cut at the right
        {0, true, 472, 572}, {1, true, 270, 470},  {2, true, 16, 268},    // cut at the left
    };
    for (const auto& c : cells) {
        const T_Rect r = Report_Image_Cell(widths, c.column, span, 30, 20, c.rtl);
        EXPECT_EQ(r.left, c.left) << c.column << c.rtl;
        EXPECT_EQ(r.right, c.right) << c.column << c.rtl;
        EXPECT_EQ(r.top, 30);
        EXPECT_EQ(r.bottom, 49);
    }
    // Beyond the far edge a cell collapses onto it.
    const std::vector<int> wide{600, 50};
    const T_Rect ltr = Report_Image_Cell(wide, 1, span, 0, 10, false);
    EXPECT_EQ(std::make_pair(ltr.left, ltr.right), std::make_pair(14, 14));
    const T_Rect rtl = Report_Image_Cell(wide, 1, span, 0, 10, true);
    EXPECT_EQ(std::make_pair(rtl.left, rtl.right), std::make_pair(16, 16));
}

TEST(Report_Image_Rules, RowTypesTextsAndPositions) {
    const Text_Lines types{" group ", "TOTAL", "x"};
    EXPECT_EQ(Report_Image_Row_Type(types, 0), T_Image_Row_Type::Group);
    EXPECT_EQ(Report_Image_Row_Type(types, 1), T_Image_Row_Type::Total);
    EXPECT_EQ(Report_Image_Row_Type(types, 2), T_Image_Row_Type::Data);
    EXPECT_EQ(Report_Image_Row_Type(types, 7), T_Image_Row_Type::Data);
    EXPECT_EQ(Report_Image_Cell_Text(" ", T_Image_Row_Type::Data), "mmmmm");
    EXPECT_EQ(Report_Image_Cell_Text(" ", T_Image_Row_Type::Group), "mmmmm");
    EXPECT_EQ(Report_Image_Cell_Text(" ", T_Image_Row_Type::Total), "");
    EXPECT_EQ(Report_Image_Cell_Text("North", T_Image_Row_Type::Total), "North");

    const Text_Lines orders{"2;1;0", "3"};
    EXPECT_EQ(Report_Image_Row_Position(orders, -1, 0), 1);
    EXPECT_EQ(Report_Image_Row_Position(orders, 0, 0), 2);
    EXPECT_EQ(Report_Image_Row_Position(orders, 0, 2), 0);  // not drawn
    EXPECT_EQ(Report_Image_Row_Position(orders, 1, 1), 2);  // no entry: its own place
    EXPECT_EQ(Report_Image_Row_Position(orders, 5, 1), 2);
}

}  // namespace
}  // namespace qzv
