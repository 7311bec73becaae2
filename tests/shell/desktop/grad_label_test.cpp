// Tests of the gradient label on the offscreen desktop: the colours of the gradient's steps
// rounded as MulDiv rounds, the bands of each style, and letters that alone take the gradient.
#include "shell/desktop/grad_label.h"

#include <gtest/gtest.h>

#include "tests/ui/controls/desktop_test_support.h"

namespace qzv {
namespace {

TEST(Grad_Label, StepColoursRoundHalfAwayFromZero) {
    // Red 10 -> 7, green 0 -> 1, blue 0x42 -> 0xF8: at step 128 the exact values are 8.494,
    // 0.502 and 157.4; truncation would give 9, 0 and 157.
    const plat::Color begin = plat::Rgb(10, 0, 0x42), end = plat::Rgb(7, 1, 0xF8);
    EXPECT_EQ(Gradient_Step_Color(begin, end, 0), begin);
    EXPECT_EQ(Gradient_Step_Color(begin, end, 128), plat::Rgb(8, 1, 157));
    EXPECT_EQ(Gradient_Step_Color(begin, end, 255), end);
    // The logo's colours: green 0 -> 43 is 21.58 at step 128.
    EXPECT_EQ(Gradient_Step_Color(4325376, 16263956, 128), plat::Rgb(10, 22, 157));
}

TEST(Grad_Label, EachStyleDrawsItsBands) {
    const plat::Color begin = plat::color::yellow, end = plat::color::red;
    plat::Bitmap bitmap(256, 256);
    Draw_Gradient(bitmap, 256, 256, begin, end, gsVert);
    for (int step : {0, 128, 255})
        EXPECT_EQ(bitmap.Canvas_().Pixel(17, step), Gradient_Step_Color(begin, end, step));
    Draw_Gradient(bitmap, 256, 256, begin, end, gsHorz);
    for (int step : {0, 128, 255})
        EXPECT_EQ(bitmap.Canvas_().Pixel(step, 40), Gradient_Step_Color(begin, end, step));
    // Nested rectangles: the edge holds the first steps, the middle the last.
    Draw_Gradient(bitmap, 256, 256, begin, end, gsRect);
    EXPECT_EQ(bitmap.Canvas_().Pixel(128, 128), end);
    EXPECT_EQ(bitmap.Canvas_().Pixel(0, 128), begin);
    // Centre styles mirror: both edges begin, the two halves match.
    Draw_Gradient(bitmap, 256, 256, begin, end, gsVertCenter);
    EXPECT_EQ(bitmap.Canvas_().Pixel(5, 0), begin);
    for (int y : {0, 40, 127})
        EXPECT_EQ(bitmap.Canvas_().Pixel(5, y), bitmap.Canvas_().Pixel(5, 255 - y)) << y;
}

TEST(Grad_Label, OnlyTheLettersTakeTheGradient) {
    plat::Owned<plat::Form> form{plat::Make<plat::Form>(nullptr)};
    form->SetBounds(0, 0, 300, 100);
    form->set_Color(plat::color::blue);
    auto* label = plat::Make<O_GradLabel>(form.get());
    label->set_Parent(form.get());
    EXPECT_EQ(label->Caption(), "GradeLabel");
    EXPECT_EQ(label->Width(), 75);
    label->SetBounds(0, 0, 300, 100);
    label->set_Caption("HHH");
    label->set_BeginColor(plat::color::red);
    label->set_EndColor(plat::color::red);
    plat::Bitmap shot;
    label->Paint_To_Bitmap(shot);
    int red = 0, blue = 0, other = 0;
    for (int y = 0; y < shot.Height(); y += 2)
        for (int x = 0; x < shot.Width(); x += 2) {
            const plat::Color c = shot.Canvas_().Pixel(x, y);
            if (c == plat::color::red)
                ++red;
            else if (c == plat::color::blue)
                ++blue;
            else
                ++other;
        }
    EXPECT_GT(red, 20) << blue << " " << other;
    EXPECT_GT(blue, red);
    EXPECT_EQ(shot.Canvas_().Pixel(0, 0), plat::color::blue);
}

}  // namespace
}  // namespace qzv
