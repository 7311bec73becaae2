// Tests of the effect label: its shadow read back by pixels, and its automatic size in both
// writing directions.
#include "ui/controls/graphic_label.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/system_params.h"
#include "tests/ui/controls/control_test_support.h"

namespace qzv {
namespace {

struct Graphic_Label : test::Control_Fixture<> {
    plat::Panel* host = nullptr;
    void SetUp() override {
        host = place<plat::Panel>(form.get(), 0, 0, 300, 100);
        host->set_BevelOuter(plat::Bevel::none);
    }
    O_GraphicLabel* label(const char* text) {
        auto* l = place<O_GraphicLabel>(host, 0, 0, 100, 25);
        l->set_Color(plat::color::white);
        plat::Font font = l->Font_();
        font.Color_ = plat::color::black;
        font.Size = 14;
        l->set_Font(font);
        l->Caption().Assign(text, text);
        return l;
    }
    // How many pixels hold the colour.
    static int count_of(plat::Bitmap& b, plat::Color color) {
        int n = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x) n += b.Canvas_().Pixel(x, y) == color;
        return n;
    }
};

TEST_F(Graphic_Label, ShadowsBesideTheTextAndARealOneDarkensWhatLiesBelow) {
    auto* l = label("HIH");
    EXPECT_FALSE(l->Transparent());
    const plat::Color grey = plat::Rgb(127, 127, 127);
    const plat::Color shadow = plat::color::red;
    plat::Bitmap b;
    l->Paint_To_Bitmap(b);
    EXPECT_EQ(count_of(b, shadow), 0);
    l->set_ShadowColor(shadow);
    l->set_Shadow(true);
    l->Paint_To_Bitmap(b);
    EXPECT_GT(count_of(b, shadow), 10);
    EXPECT_EQ(count_of(b, grey), 0);
    l->set_RealShadow(true);  // half of white
    l->Paint_To_Bitmap(b);
    EXPECT_EQ(count_of(b, shadow), 0);
    EXPECT_GT(count_of(b, grey), 10);
}

TEST_F(Graphic_Label, GradientRunsDownTheTextFace) {
    auto* l = label("HIH");
    l->set_GFromColor(plat::color::blue);
    l->set_GToColor(plat::color::black);
    // Rows holding face pixels of a strong blue, and of plain black.
    const auto rows_of = [&](plat::Bitmap& b, auto&& wanted) {
        std::vector<int> rows;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x)
                if (wanted(b.Canvas_().Pixel(x, y))) {
                    rows.push_back(y);
                    break;
                }
        return rows;
    };
    const auto blue = [](plat::Color c) {
        return plat::Blue_Of(c) > 150 && plat::Red_Of(c) == 0 && plat::Green_Of(c) == 0;
    };
    const auto black = [](plat::Color c) { return c == plat::color::black; };
    plat::Bitmap b;
    l->Paint_To_Bitmap(b);
    EXPECT_TRUE(rows_of(b, blue).empty());
    const std::vector<int> black_rows = rows_of(b, black);
    ASSERT_FALSE(black_rows.empty());
    l->set_Gradation(true);
    l->Paint_To_Bitmap(b);
    const std::vector<int> blue_rows = rows_of(b, blue);
    ASSERT_FALSE(blue_rows.empty());
    // The face is blue at its top and darkens towards the bottom.
    EXPECT_EQ(blue_rows.front(), black_rows.front());
    EXPECT_LT(blue_rows.back(), black_rows.back());
}

TEST_F(Graphic_Label, AutoSizeKeepsTheLeftEdgeOrTheRightOneRightToLeft) {
    auto* l = label("Wide caption text");
    l->SetBounds(50, 10, 100, 25);
    l->set_AutoSize(true);
    const int width = l->Width();
    EXPECT_NE(width, 100);
    EXPECT_EQ(l->Left(), 50);
    l->set_Shadow(true);
    EXPECT_EQ(l->Width(), width + 2);  // room for the shadow
    // Asked for another size, it moves and sizes itself anew.
    l->SetBounds(20, 10, 10, 10);
    EXPECT_EQ(l->Left(), 20);
    EXPECT_EQ(l->Width(), width + 2);

    auto* rtl = label("");
    rtl->set_Language(Get_Lang1());
    rtl->SetBounds(100, 10, 100, 25);  // right edge 200
    rtl->Caption().Assign("عنوان طويل", "");
    rtl->set_AutoSize(true);
    EXPECT_EQ(rtl->Left() + rtl->Width(), 200);
}

}  // namespace
}  // namespace qzv
