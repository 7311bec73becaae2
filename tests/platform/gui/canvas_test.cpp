// The canvas drawn into off-screen bitmaps and checked by pixels: frames, pixels, lines, text
// in a rectangle (right-aligned, right to left, centred, measured), edges and copying.
#include "platform/gui/canvas.h"

#include <gtest/gtest.h>

#include "platform/gui/application.h"

namespace qzv::plat {
namespace {
namespace QZV_UNITY_ID {

// Dark means the mean of the three channels is below 128, so the sum is compared with 384. Black
// text on white passes wherever a glyph covers most of a pixel, and faint edge greys do not. Full
// red or blue also counts, with a sum of 255, while yellow at 510 does not.
bool dark(Color c) { return Red_Of(c) + Green_Of(c) + Blue_Of(c) < 3 * 128; }

// The leftmost and rightmost columns holding a dark pixel inside a rectangle; -1 when none.
std::pair<int, int> ink_columns(Bitmap& b, const Rect& r) {
    // -1 doubles as "nothing found yet", which works because the rectangles passed in start at
    // column 0 or later.
    int first = -1, last = -1;
    for (int x = r.Left; x < r.Right; ++x) {
        for (int y = r.Top; y < r.Bottom; ++y) {
            if (dark(b.Canvas_().Pixel(x, y))) {
                if (first < 0) first = x;
                last = x;
                // One dark pixel settles the column, so the scan goes on to the next one.
                break;
            }
        }
    }
    return {first, last};
}

// Each test gets a fresh 200 by 60 bitmap. The canvas is a reference into it, so the bitmap has to
// be declared first.
struct Canvas_Fixture : ::testing::Test {
    Bitmap bmp{200, 60};
    Canvas& c = bmp.Canvas_();
    void SetUp() override {
        // The white ground is what the ink scans and the "untouched" checks compare against. The
        // brush stays solid white afterwards, so a test that wants text without a background sets
        // the clear style itself.
        c.brush.Color_ = color::white;
        c.Fill_Rect(Rect{0, 0, 200, 60});
        c.font.Name = "Tahoma";
        c.font.Size = 10;
        c.font.Color_ = color::black;
    }
};

TEST_F(Canvas_Fixture, FramePixelAndLine) {
    c.brush.Color_ = color::red;
    // The frame takes the brush's colour, not the pen's. Right and bottom are exclusive: 10 to 20
    // covers pixels 10 to 19, so (19, 19) is red and (20, 20) stays white.
    c.Frame_Rect(Rect{10, 10, 20, 20});
    EXPECT_EQ(c.Pixel(10, 10), color::red);
    EXPECT_EQ(c.Pixel(19, 19), color::red);
    EXPECT_EQ(c.Pixel(15, 10), color::red);
    EXPECT_EQ(c.Pixel(15, 15), color::white);
    EXPECT_EQ(c.Pixel(20, 20), color::white);
    c.set_Pixel(3, 4, Rgb(1, 2, 3));
    EXPECT_EQ(c.Pixel(3, 4), Rgb(1, 2, 3));
    // Column 500 lies outside the 200 wide bitmap; reading there yields the "none" colour.
    EXPECT_EQ(c.Pixel(500, 4), color::none);

    c.pen.Color_ = color::blue;
    c.Move_To(30, 5);
    c.Line_To(40, 5);  // the end pixel stays out
    EXPECT_EQ(c.Pixel(30, 5), color::blue);
    EXPECT_EQ(c.Pixel(39, 5), color::blue);
    EXPECT_EQ(c.Pixel(40, 5), color::white);
    // The pen rests on the pixel that was left out, so a following line would begin there without
    // a gap or a double pixel.
    EXPECT_EQ(c.Pen_Pos(), (Point{40, 5}));

    c.pen.Color_ = color::black;
    c.brush.Color_ = color::yellow;
    // Unlike the frame above, this takes its outline from the pen and its inside from the brush,
    // with the same exclusive edges.
    c.Rectangle(Rect{50, 10, 60, 20});
    EXPECT_EQ(c.Pixel(50, 10), color::black);
    EXPECT_EQ(c.Pixel(59, 19), color::black);
    EXPECT_EQ(c.Pixel(55, 15), color::yellow);
    EXPECT_EQ(c.Pixel(60, 15), color::white);
}

TEST_F(Canvas_Fixture, TextInRectangleRightAlignedRightToLeft) {
    c.brush.Style = Brush_Style::clear;
    Rect r{10, 10, 190, 50};
    c.Draw_Text(r, "مرحبا",
                text_flags::right | text_flags::vcenter | text_flags::single_line |
                    text_flags::rtl_reading);
    auto [first, last] = ink_columns(bmp, Rect{0, 0, 200, 60});
    // Without ink both columns are -1 and the pixel loops below would start outside the bitmap, so
    // the test stops here.
    ASSERT_GE(first, 0);
    EXPECT_GE(last, 180);   // hugs the right edge
    EXPECT_LT(last, 190);   // inside the rectangle
    EXPECT_GT(first, 100);  // a short word: nothing in the left half
    // Centred vertically: ink above and below the middle line, none at the top and bottom.
    bool top_ink = false, mid_ink = false;
    // The rectangle's middle row is (10 + 50) / 2 = 30. Rows 25 to 34 straddle it, and rows 10 to
    // 15 are the top band that must stay empty.
    for (int x = first; x <= last; ++x) {
        for (int y = 10; y < 16; ++y) top_ink |= dark(c.Pixel(x, y));
        for (int y = 25; y < 35; ++y) mid_ink |= dark(c.Pixel(x, y));
    }
    EXPECT_FALSE(top_ink);
    EXPECT_TRUE(mid_ink);
}

TEST_F(Canvas_Fixture, TextMeasuringAndAlignments) {
    const int w = c.Text_Width("Total");
    EXPECT_GT(w, 20);
    EXPECT_GT(c.Text_Height("Total"), 8);
    // With calc_rect the rectangle is both input and result: its width of 60 is the limit for
    // breaking lines, and its height of 0 is replaced by the measured one.
    Rect calc{0, 0, 60, 0};
    c.Draw_Text(calc, "one two three four five", text_flags::word_break | text_flags::calc_rect);
    EXPECT_LE(calc.Width(), 60);
    EXPECT_GE(calc.Height(), 3 * c.Text_Height("x"));  // broken into lines
    Rect one{0, 0, 0, 0};
    c.Draw_Text(one, "Total", text_flags::single_line | text_flags::calc_rect);
    EXPECT_EQ(one.Width(), w);

    c.brush.Style = Brush_Style::clear;
    // The two texts use separate halves of the bitmap, rows 0 to 29 and 30 to 59, so each ink scan
    // sees only its own.
    Rect left{0, 0, 200, 30};
    c.Draw_Text(left, "Total", text_flags::left | text_flags::single_line);
    auto [l1, l2] = ink_columns(bmp, Rect{0, 0, 200, 30});
    EXPECT_LT(l1, 4);
    EXPECT_LE(l2, w + 1);
    Rect centred{0, 30, 200, 60};
    c.Draw_Text(centred, "Total", text_flags::center | text_flags::single_line);
    auto [c1, c2] = ink_columns(bmp, Rect{0, 30, 200, 60});
    // The midpoint of the ink is compared, not of the measured box; the tolerance allows for
    // uneven blank space at the sides of the letters.
    EXPECT_NEAR((c1 + c2) / 2.0, 100.0, 3.0);
    // "&&" shows one ampersand unless prefixes are off.
    Rect a{0, 0, 0, 0}, b{0, 0, 0, 0};
    c.Draw_Text(a, "A&&B", text_flags::single_line | text_flags::calc_rect);
    c.Draw_Text(b, "A&&B", text_flags::single_line | text_flags::no_prefix | text_flags::calc_rect);
    EXPECT_LT(a.Width(), b.Width());
}

// The key letter of an Arabic caption is not underlined, so that the word keeps its joined
// letters: "&تحميل" draws as "تحميل" does. A Latin key letter is underlined.
TEST_F(Canvas_Fixture, AnArabicKeyLetterKeepsItsWordJoined) {
    const unsigned flags = text_flags::left | text_flags::single_line | text_flags::rtl_reading;
    c.brush.Style = Brush_Style::clear;
    Rect keyed{0, 0, 200, 30}, plain{0, 30, 200, 60};
    c.Draw_Text(keyed, "&تحميل", flags);
    c.Draw_Text(plain, "تحميل", flags);
    // The rectangles differ only by 30 rows, so each pixel is compared with the one 30 rows below.
    // ASSERT ends the test at the first difference instead of reporting up to 6000.
    for (int x = 0; x < 200; ++x)
        for (int y = 0; y < 30; ++y) ASSERT_EQ(c.Pixel(x, y), c.Pixel(x, y + 30)) << x << "," << y;
    // A second bitmap is needed because both halves of the first already hold the Arabic text.
    Bitmap latin{200, 60};
    Canvas& l = latin.Canvas_();
    l.brush.Color_ = color::white;
    l.Fill_Rect(Rect{0, 0, 200, 60});
    l.font = c.font;
    l.brush.Style = Brush_Style::clear;
    Rect k{0, 0, 200, 30}, p{0, 30, 200, 60};
    l.Draw_Text(k, "&Load", text_flags::left | text_flags::single_line);
    l.Draw_Text(p, "Load", text_flags::left | text_flags::single_line);
    bool differs = false;
    for (int x = 0; x < 200 && !differs; ++x)
        for (int y = 0; y < 30 && !differs; ++y) differs = l.Pixel(x, y) != l.Pixel(x, y + 30);
    EXPECT_TRUE(differs);  // the underline
}

TEST_F(Canvas_Fixture, TextOutOnBrushColour) {
    c.brush.Color_ = color::yellow;
    c.Text_Out(5, 5, "Hi");
    EXPECT_EQ(c.Pixel(5, 5), color::yellow);
    // The brush colour fills just the text's own box: one pixel past its measured width the ground
    // is still white.
    EXPECT_EQ(c.Pixel(5 + c.Text_Width("Hi") + 1, 5), color::white);
}

TEST_F(Canvas_Fixture, EdgesAndFrameControls) {
    // A raised edge is two rings thick, each with a light top left and a dark bottom right; pixels
    // 0 and 19 test the outer ring, 1 and 18 the inner.
    c.Draw_Edge(Rect{0, 0, 20, 20}, Edge::raised);
    EXPECT_EQ(c.Pixel(0, 0), Color_To_Rgb(color::light_3d));
    EXPECT_EQ(c.Pixel(19, 19), Color_To_Rgb(color::dark_shadow_3d));
    EXPECT_EQ(c.Pixel(1, 1), Color_To_Rgb(color::btn_highlight));
    EXPECT_EQ(c.Pixel(18, 18), Color_To_Rgb(color::btn_shadow));
    c.Draw_Edge(Rect{30, 0, 50, 20}, Edge::sunken);
    EXPECT_EQ(c.Pixel(30, 0), Color_To_Rgb(color::btn_shadow));
    EXPECT_EQ(c.Pixel(49, 19), Color_To_Rgb(color::btn_highlight));

    c.Draw_Frame_Control(Rect{60, 0, 80, 20}, Frame_Kind::check_box, frame_state::checked);
    int marks = 0;
    // Three pixels are left out on each side so that the box's border is not counted as part of
    // the tick.
    for (int x = 63; x < 77; ++x)
        for (int y = 3; y < 17; ++y) marks += c.Pixel(x, y) == Color_To_Rgb(color::window_text);
    EXPECT_GT(marks, 10);
    c.Draw_Frame_Control(Rect{90, 0, 110, 20}, Frame_Kind::check_box, frame_state::inactive);
    EXPECT_EQ(c.Pixel(100, 10), Color_To_Rgb(color::btn_face));

    // A focus rectangle drawn twice leaves nothing behind.
    c.Draw_Focus_Rect(Rect{120, 0, 140, 20});
    // This check gives the next one its meaning: had the first call drawn nothing, the pixel would
    // be white at the end anyway.
    EXPECT_NE(c.Pixel(120, 0), color::white);
    c.Draw_Focus_Rect(Rect{120, 0, 140, 20});
    EXPECT_EQ(c.Pixel(120, 0), color::white);
}

TEST_F(Canvas_Fixture, CopyAndStretchBetweenBitmaps) {
    Bitmap small(2, 2);
    small.Canvas_().set_Pixel(0, 0, color::red);
    small.Canvas_().set_Pixel(1, 1, color::blue);
    // Each source pixel grows to a 10 by 10 block: (0, 0) covers 0 to 9 and (1, 1) covers 10 to
    // 19, so the checks read near the block centres.
    c.Stretch_Draw(Rect{0, 0, 20, 20}, small);
    EXPECT_EQ(c.Pixel(5, 5), color::red);
    EXPECT_EQ(c.Pixel(15, 15), color::blue);
    // Source and target are the same canvas, but the two areas do not overlap.
    c.Copy_Rect(Rect{100, 0, 110, 10}, c, Rect{0, 0, 10, 10});
    EXPECT_EQ(c.Pixel(105, 5), color::red);
    Bitmap copy = bmp;
    EXPECT_EQ(copy.Canvas_().Pixel(105, 5), color::red);
    // Growing the bitmap keeps the old pixels in place and makes the added area white; (250, 70)
    // lies beyond the former 200 by 60.
    copy.set_Size(300, 80);
    EXPECT_EQ(copy.Canvas_().Pixel(105, 5), color::red);
    EXPECT_EQ(copy.Canvas_().Pixel(250, 70), color::white);
}

TEST_F(Canvas_Fixture, StretchDrawMirrorsForSwappedEdges) {
    Bitmap small(2, 2);
    small.Canvas_().set_Pixel(0, 0, color::red);
    small.Canvas_().set_Pixel(1, 1, color::blue);
    struct Case {
        Rect dest;
        Point red, blue;
    };
    for (bool transparent : {false, true}) {
        small.set_Transparent(transparent);
        // Left greater than right mirrors across, top greater than bottom mirrors down. In the
        // first case the target spans columns 20 to 39, and the red source pixel, normally top
        // left, lands in columns 30 to 39, hence (35, 5). The second case swaps top and bottom,
        // the third both pairs.
        for (const Case& k : {Case{Rect{40, 0, 20, 20}, Point{35, 5}, Point{25, 15}},
                              Case{Rect{60, 20, 80, 0}, Point{65, 15}, Point{75, 5}},
                              Case{Rect{120, 20, 100, 0}, Point{115, 15}, Point{105, 5}}}) {
            c.Stretch_Draw(k.dest, small);
            EXPECT_EQ(c.Pixel(k.red.X, k.red.Y), color::red) << k.dest.Left << transparent;
            EXPECT_EQ(c.Pixel(k.blue.X, k.blue.Y), color::blue) << k.dest.Left << transparent;
        }
    }
}

}  // namespace QZV_UNITY_ID
}  // namespace
}  // namespace qzv::plat
