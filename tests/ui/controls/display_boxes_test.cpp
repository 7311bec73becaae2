// Tests of the display boxes: the number text cut to the format's decimals and drawn at the
// right of the box also in a left-to-right language, the text of each language, the modes a box
// takes and a hidden box that paints nothing.
#include "ui/controls/display_boxes.h"

#include <gtest/gtest.h>

#include "core/system_params.h"
#include "platform/gui/pictures.h"
#include "tests/ui/controls/control_test_support.h"

namespace qzv {
namespace {

using Display_Box = test::Control_Fixture<>;

// The first and last columns inside the rectangle holding dark pixels; -1 when none.
std::pair<int, int> ink_columns(plat::Bitmap& b, const plat::Rect& r) {
    int first = -1, last = -1;
    for (int x = r.Left; x < r.Right; ++x)
        for (int y = r.Top; y < r.Bottom; ++y) {
            const plat::Color c = b.Canvas_().Pixel(x, y);
            // All three channels must be below 100, so light backgrounds and the pale edges of
            // smoothed letters do not count as ink.
            if (plat::Red_Of(c) < 100 && plat::Green_Of(c) < 100 && plat::Blue_Of(c) < 100) {
                // Columns are visited from left to right, so the first hit fixes `first` and later
                // hits move `last`.
                if (first < 0) first = x;
                last = x;
                // One dark pixel settles the column; this leaves the inner loop only.
                break;
            }
        }
    return {first, last};
}

TEST_F(Display_Box, NumbersAreCutNotRounded) {
    struct Case {
        const char* stored;
        int decimals;
        const char* shown;
    };
    const Case cases[] = {
        {"-1234.567", 2, "-1234.56"},
        {"1234.999", 2, "1234.99"},
        {"7.5", 0, "7"},
        {"-0.019", 2, "-0.01"},
    };
    auto* box = add<O_Display_Num_Edit>();
    EXPECT_EQ(box->Data_Type(), IS_NUMBER);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stored);
        box->set_Decimals(k.decimals);
        box->LValue()->set_AsText(k.stored);  // as a record fills it, unrounded
        // The text is cut towards zero for both signs: -1234.567 with two decimals shows -1234.56,
        // where rounding would give -1234.57, and -0.019 shows -0.01.
        EXPECT_EQ(box->Box_Text(), k.shown);
    }
}

TEST_F(Display_Box, NumberDrawnAtTheRightAlsoLeftToRight) {
    auto* number = add<O_Display_Num_Edit>(10, 10, 200, 20);
    auto* text = add<O_Display_Text_Edit>(10, 40, 200, 20);
    // The casts give both pointers one type, which the braced list needs for the loop to deduce
    // its element.
    for (O_Custom_Display_Edit* box :
         {static_cast<O_Custom_Display_Edit*>(number), static_cast<O_Custom_Display_Edit*>(text)}) {
        box->set_Language(Get_Lang2());
        box->set_Edit_Width(150);
    }
    number->set_Decimals(2);
    number->LValue()->set_AsText("-1234.567");
    text->set_LText("AB");
    // The control is 200 wide and the box 150, so in a left-to-right language the box starts at
    // 200 - 150 = 50.
    EXPECT_EQ(number->Box_Rect(), (plat::Rect{50, 0, 199, 20}));
    show();

    plat::Rect inside = number->Box_Rect();
    // Leaves out two pixels on each side, so that a line drawn along the edge of the box is not
    // taken for text.
    inside.Inflate(-2, -2);
    plat::Bitmap shot;
    number->Paint_To_Bitmap(shot);
    const auto [number_first, number_last] = ink_columns(shot, inside);
    text->Paint_To_Bitmap(shot);
    const auto [text_first, text_last] = ink_columns(shot, inside);
    // The value -1 means no ink. It has to be ruled out first, since a blank text box would
    // otherwise pass the left-aligned check below.
    ASSERT_GE(number_first, 0);
    ASSERT_GE(text_first, 0);
    // The inner rectangle runs from 52 to 197, so the number must begin beyond column 92 and reach
    // at least column 189.
    EXPECT_GT(number_first, inside.Left + 40);  // right-aligned number
    EXPECT_GE(number_last, inside.Right - 8);
    EXPECT_LT(text_first, inside.Left + 8);  // left-aligned text

    // In a right-to-left language the box stands at the left.
    number->set_Language(Get_Lang1());
    EXPECT_EQ(number->Box_Rect().Right, 150);
}

TEST_F(Display_Box, EachLanguageShowsItsText) {
    auto* box = add<O_Display_Text_Edit>();
    box->set_AText("اسم");
    box->set_LText("Name");
    // Both texts stay stored; switching the language alone chooses which one is shown.
    box->set_Language(Get_Lang1());
    EXPECT_EQ(box->Box_Text(), "اسم");
    box->set_Language(Get_Lang2());
    EXPECT_EQ(box->Box_Text(), "Name");
}

TEST_F(Display_Box, OnlyNonStopAndHiddenModes) {
    auto* box = add<O_Display_Edit>();
    EXPECT_EQ(box->Ctrl_Mode(), CONTROL_IS_DISPLAYED_NON_STOP);
    EXPECT_EQ(box->Ctrl_Org_Mode(), CONTROL_IS_DISPLAYED_NON_STOP);
    // These modes are ignored rather than refused with an error: the box stays in the mode it was
    // created with.
    for (T_Control_Mode ignored : {CONTROL_IS_EDITED, CONTROL_IS_DISPLAYED, CONTROL_IS_PASSWORD}) {
        box->Put_Mode(ignored);
        EXPECT_EQ(box->Ctrl_Mode(), CONTROL_IS_DISPLAYED_NON_STOP);
    }
    box->Put_Mode(CONTROL_IS_HIDDEN);
    EXPECT_EQ(box->Ctrl_Mode(), CONTROL_IS_HIDDEN);
    EXPECT_FALSE(box->Visible());
    box->Put_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    EXPECT_TRUE(box->Visible());
}

TEST_F(Display_Box, HiddenBoxPaintsNothing) {
    auto* box = add<O_Display_Text_Edit>(10, 10, 200, 20);
    box->Caption().Assign("الاسم", "Name");
    box->set_LText("Value");
    box->set_Language(Get_Lang2());
    // A white ground keeps the background itself from being counted as dark pixels.
    box->set_Color(plat::color::white);
    box->Put_Mode(CONTROL_IS_HIDDEN);
    plat::Bitmap shot;
    box->Paint_To_Bitmap(shot);
    const plat::Rect all{0, 0, shot.Width(), shot.Height()};
    // The whole picture is searched, not just the box, so the caption must be missing too.
    EXPECT_EQ(ink_columns(shot, all).first, -1);
    box->Put_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    box->Paint_To_Bitmap(shot);
    // The same box shown again must leave ink. This proves that the blank picture above came from
    // the hidden mode and not from a box with nothing to draw.
    EXPECT_GE(ink_columns(shot, all).first, 0);
}

}  // namespace
}  // namespace qzv
