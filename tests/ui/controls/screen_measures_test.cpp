// Tests of the screen measures: what the desktop's start reads and the ratios over it.
#include "ui/controls/screen_measures.h"

#include <gtest/gtest.h>

#include "core/main_settings.h"
#include "tests/ui/controls/desktop_test_support.h"

namespace qzv {
namespace {

// Overwrites the stored pixels per inch through the references that Screen_PPI_X and Screen_PPI_Y
// return, then checks what a fresh read or the ratios make of them. The stored values outlive a
// test, so TearDown reads the screen again.
struct Screen_Measures : ::testing::Test {
    void TearDown() override { Read_Screen_PPI(); }
};

TEST_F(Screen_Measures, StartReadsTheScreenOnce) {
    Screen_PPI_X() = 1;
    Screen_PPI_Y() = 1;
    Read_Screen_PPI();
    EXPECT_EQ(Screen_PPI_X(), Screen_DPI_X());
    EXPECT_EQ(Screen_PPI_Y(), Screen_DPI_Y());
    EXPECT_GT(Screen_PPI_X(), 0);
    EXPECT_GT(Screen_Width(), 0);
    EXPECT_GT(Screen_Height(), 0);
}

TEST_F(Screen_Measures, RatiosAndMillimetresFollowTheValuesReadAtStart) {
    struct Case {
        int ppi_x, ppi_y;
        double ratio_x, ratio_y;
        int mm_x, mm_y;
    };
    // Ratios are taken over 96: 120 / 96 = 1.25. At 120 per inch, 120 / 25.4 = 4.72 must give 5,
    // not a truncated 4. The row with unequal axes shows up a swap of X and Y.
    const Case cases[] = {
        {96, 96, 1.0, 1.0, 4, 4}, {120, 120, 1.25, 1.25, 5, 5}, {144, 120, 1.5, 1.25, 6, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ppi_x);
        Screen_PPI_X() = c.ppi_x;
        Screen_PPI_Y() = c.ppi_y;
        EXPECT_DOUBLE_EQ(Design_Ratio_X(), c.ratio_x);
        EXPECT_DOUBLE_EQ(Design_Ratio_Y(), c.ratio_y);
        EXPECT_EQ(Pixels_Per_MM_X(), c.mm_x);
        EXPECT_EQ(Pixels_Per_MM_Y(), c.mm_y);
    }
}

}  // namespace
}  // namespace qzv
