// The preview's arithmetic: printer pages in screen pixels, the zoom limits, paging with the
// buttons and the status texts, the squeeze of a wide report and the centred page.
#include "reports/engine/preview_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace qzv {
namespace {

// The functions under test take plain numbers and need no printer or window, so every expected
// value can be worked out by hand. Rectangles are turned into text to be compared in one check and
// to show all four sides on failure. The pager is different: it keeps its zoom and page between
// calls, so each of its steps starts where the one before ended.
std::string rect_text(const T_Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

TEST(Preview_Rules, PageSizeScaleAndPlace) {
    // Printer dots become inches and then screen pixels: 4961 / 600 * 96 = 793.8, rounded to 794.
    // A resolution of zero gives an empty size instead of a division by zero.
    EXPECT_EQ(Preview_Page_Size(96, 4961, 7016, 600, 600), (T_Preview_Size{794, 1123}));
    EXPECT_EQ(Preview_Page_Size(96, 4961, 7016, 0, 0), (T_Preview_Size{0, 0}));
    // At 150 percent 794 becomes 1191, and the range is 12 more.
    EXPECT_EQ(Preview_Scroll_Range(794, 150), 1203);

    EXPECT_EQ(Preview_Horizontal_Scale(600, 800, true), 1);  // narrower: full size
    EXPECT_EQ(Preview_Horizontal_Scale(1000, 800, true), 0.8L);
    EXPECT_EQ(Preview_Horizontal_Scale(1000, 800, false), 1);

    // Centred where it fits, 5 pixels in less the scroll position where it does not.
    EXPECT_EQ(rect_text(Preview_Page_Rect(400, 300, 100, 1001, 700, 0, 0)), "300,199,701,500");
    EXPECT_EQ(rect_text(Preview_Page_Rect(400, 300, 200, 600, 500, 30, 40)), "-25,-35,776,566");
}

TEST(Preview_Rules, ZoomPagingButtonsAndStatus) {
    O_Preview_Pager pager;
    // Thirty presses are more than the range needs, so the zoom must stop at its limit and not run
    // past it.
    for (int i = 0; i < 30; ++i) pager.Zoom_In();
    EXPECT_EQ(pager.Zoom(), 200);
    EXPECT_FALSE(pager.Buttons().Zoom_In);
    for (int i = 0; i < 30; ++i) pager.Zoom_Out();
    EXPECT_EQ(pager.Zoom(), 10);
    EXPECT_FALSE(pager.Buttons().Zoom_Out);
    EXPECT_TRUE(pager.Buttons().Zoom_In);

    EXPECT_EQ(pager.Status_Text(LATIN), "Page No : 0 From 0");
    EXPECT_FALSE(pager.Buttons().Next);
    // Pages are counted from 0 inside and from 1 in the text; with no pages the text shows 0.
    pager.set_Page_Count(3);
    EXPECT_EQ(pager.Status_Text(LATIN), "Page No : 1 From 3");
    EXPECT_EQ(pager.Status_Text(ARABIC), "صفحة رقم : 1 من 3");
    struct Step {
        void (O_Preview_Pager::*move)();
        int page;
        bool first, prev, next, last;
    };
    // The order of the steps matters, as the pager is not reset between them. Prev on the first
    // page and Next on the last leave the page where it is. First and Prev are enabled above page
    // 0, Next and Last below page 2.
    for (const Step& s : {Step{&O_Preview_Pager::Prev, 0, false, false, true, true},
                          Step{&O_Preview_Pager::Next, 1, true, true, true, true},
                          Step{&O_Preview_Pager::Last, 2, true, true, false, false},
                          Step{&O_Preview_Pager::Next, 2, true, true, false, false},
                          Step{&O_Preview_Pager::First, 0, false, false, true, true}}) {
        (pager.*s.move)();
        EXPECT_EQ(pager.Current_Page(), s.page);
        const O_Preview_Buttons b = pager.Buttons();
        EXPECT_EQ(b.First, s.first) << s.page;
        EXPECT_EQ(b.Prev, s.prev) << s.page;
        EXPECT_EQ(b.Next, s.next) << s.page;
        EXPECT_EQ(b.Last, s.last) << s.page;
    }
    pager.Last();
    EXPECT_EQ(pager.Status_Text(LATIN), "Page No : 3 From 3");
}

}  // namespace
}  // namespace qzv
