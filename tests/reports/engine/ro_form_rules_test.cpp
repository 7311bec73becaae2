// The report output form's window-free rules: splitter drops, the views' spans, the zoom
// steps, the status and printing texts and the print-to-file scale.
#include "reports/engine/ro_form_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace qzv {
namespace {

TEST(RO_Form_Rules, SplitterDrops) {
    // Three column splitters, numbered from the right: 600, 400, 200; client 0 .. 800.
    struct Case {
        const char* what = "";
        int k = 0;
        int x = 0;
        int offset = 0;
        std::vector<int> expected{};
    };
    const std::vector<Case> cases = {
        {"free drop", 2, 302, 2, {600, 300, 200}},
        {"3 right of the right-hand neighbour stops 5 before it", 2, 603 + 2, 2, {600, 595, 200}},
        {"3 left of the left-hand neighbour stops 5 after it", 2, 197 + 2, 2, {600, 205, 200}},
        {"before the left edge: this and the later ones to the edge", 2, 1, 2, {600, 0, 0}},
        {"past the right edge: the later ones move up the list", 1, 799, 2, {400, 200, 0}},
    };
    for (const Case& c : cases) {
        std::vector<int> splitters = {600, 400, 200};
        Drop_Splitter(splitters, c.k, c.x, c.offset, 0, 800);
        EXPECT_EQ(splitters, c.expected) << c.what;
    }
}

TEST(RO_Form_Rules, ViewSpansAndSplitterHits) {
    // Four columns; every splitter at the left edge: only column 0 has room.
    const std::vector<int> at_edge = {10, 10, 10};
    EXPECT_EQ(View_Span(at_edge, 0, 4, 10, 810).from, 15);
    EXPECT_EQ(View_Span(at_edge, 0, 4, 10, 810).to, 810);
    for (int c = 1; c < 4; ++c) {
        const T_View_Span span = View_Span(at_edge, c, 4, 10, 810);
        EXPECT_LE(span.to - span.from, 0) << c;
    }
    const std::vector<int> two = {400};
    EXPECT_EQ(View_Span(two, 1, 2, 0, 800).to, 400);
    EXPECT_EQ(View_Span(two, 0, 2, 0, 800).from, 405);
    EXPECT_EQ(Splitter_At({600, 400}, 404), 2);
    EXPECT_EQ(Splitter_At({600, 400}, 405), 0);
}

TEST(RO_Form_Rules, ZoomTextsAndTheFileScale) {
    int zoom = 100;
    for (int i = 0; i < 10; ++i) zoom = Zoom_In_Step(zoom);
    EXPECT_EQ(zoom, 200);
    for (int i = 0; i < 10; ++i) zoom = Zoom_Out_Step(zoom);
    EXPECT_EQ(zoom, 25);
    EXPECT_EQ(Page_Status_Text(LATIN, 1, 3), "Page No : 2 From 3");
    EXPECT_EQ(Page_Status_Text(ARABIC, 0, 0), "صفحة رقم : 1 من 0");
    EXPECT_EQ(Printing_Page_Text(LATIN, 2, 5), "Page 2Of 5");
    EXPECT_EQ(Printing_Page_Text(ARABIC, 2, 5), "صفحة 2من 5");
    // An 8-inch sheet takes a 10-inch report at 0.8, a 6-inch one at 1.
    EXPECT_DOUBLE_EQ(static_cast<double>(Print_To_File_Ratio(800, 100, 10)), 0.8);
    EXPECT_DOUBLE_EQ(static_cast<double>(Print_To_File_Ratio(800, 100, 6)), 1.0);
    T_Logic flag = Logic_True;
    EXPECT_FALSE(Sum_Columns_Flag(rstNone, flag));
    EXPECT_TRUE(Sum_Columns_Flag(rstNoSum, flag));
    EXPECT_EQ(flag, Logic_False);
}

}  // namespace
}  // namespace qzv
