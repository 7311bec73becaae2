// The report query form's extra-data condition and the printer's page size in screen pixels.
#include "reports/engine/rq_form_support.h"

#include <gtest/gtest.h>

namespace qzv {
namespace {

TEST(Rq_Form_Support, ConditionLinesTrimmedAndBracketed) {
    EXPECT_EQ(Extra_Obj_Condition(Text_Lines{"  A.X = 1 ", "", "   ", "And B.Y = 2"}).text(),
              Text_Lines({"(", "A.X = 1", "And B.Y = 2", ")"}).text());
    EXPECT_EQ(Extra_Obj_Condition(Text_Lines{" ", ""}).count(), 0) << "no brackets alone";
    EXPECT_EQ(Extra_Obj_Condition(Text_Lines{}).count(), 0);
}

TEST(Rq_Form_Support, PrinterPageInScreenPixels) {
    // A4 at 600 dpi: 4960 x 7016 printer pixels with a quarter-inch unprintable edge.
    const T_Printer_Page_Metrics a4{4960, 7016, 600, 600, 150, 150};
    EXPECT_EQ(Printer_Page_Size(a4, 96, 96), (T_Page_Length{794 - 48, 1123 - 48}));
    EXPECT_EQ(Printer_Page_Size({4960, 7016, 0, 0, 0, 0}, 96, 96), (T_Page_Length{}));
}

}  // namespace
}  // namespace qzv
