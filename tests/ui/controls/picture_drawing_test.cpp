// Tests of drawing with bitmaps, read back by pixels: tiling and stretching over a rectangle,
// a stretched part, stacked bitmaps, caption wrapping, and where an image control places its
// picture.
#include "ui/controls/picture_drawing.h"

#include <gtest/gtest.h>

#include "tests/ui/controls/desktop_test_support.h"
#include "tests/ui/controls/picture_test_support.h"

namespace qzv {
namespace {

namespace color = plat::color;
using plat::Bitmap;
using plat::Rect;

// A 10 x 10 tile: white with a black top-left pixel, so each tile's corner can be counted.
Bitmap Marked_Tile() {
    Bitmap tile(10, 10);
    tile.Canvas_().brush.Color_ = color::white;
    tile.Canvas_().Fill_Rect(Rect{0, 0, 10, 10});
    tile.Canvas_().set_Pixel(0, 0, color::black);
    return tile;
}

Bitmap Filled(int w, int h, plat::Color c) {
    Bitmap b(w, h);
    b.Canvas_().brush.Color_ = c;
    b.Canvas_().Fill_Rect(Rect{0, 0, w, h});
    return b;
}

TEST(Picture_Drawing, TilesAtNaturalSizeOrStretches) {
    Bitmap tile = Marked_Tile();
    Bitmap target = Filled(40, 40, color::yellow);
    Draw_Bitmap_In_Rect(Rect{0, 0, 25, 25}, target.Canvas_(), &tile, Logic_False);
    int corners = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) corners += target.Canvas_().Pixel(x, y) == color::black;
    EXPECT_EQ(corners, 9);
    for (int at : {0, 10, 20}) EXPECT_EQ(target.Canvas_().Pixel(at, at), color::black) << at;
    EXPECT_EQ(target.Canvas_().Pixel(29, 29), color::white);  // the last tiles reach beyond
    EXPECT_EQ(target.Canvas_().Pixel(30, 30), color::yellow);
    EXPECT_EQ(target.Canvas_().brush.Style, plat::Brush_Style::solid);

    Bitmap stretched = Filled(40, 40, color::yellow);
    Bitmap half = test::Two_Colour_Bitmap();  // red left, blue right
    Draw_Bitmap_In_Rect(Rect{0, 0, 40, 20}, stretched.Canvas_(), &half, Logic_True);
    EXPECT_EQ(stretched.Canvas_().Pixel(19, 10), color::red);
    EXPECT_EQ(stretched.Canvas_().Pixel(21, 10), color::blue);
    EXPECT_EQ(stretched.Canvas_().Pixel(21, 25), color::yellow);

    Bitmap empty;
    Draw_Bitmap_In_Rect(Rect{0, 0, 40, 40}, stretched.Canvas_(), &empty, Logic_False);
    Draw_Bitmap_In_Rect(Rect{0, 0, 40, 40}, stretched.Canvas_(), nullptr, Logic_True);
    EXPECT_EQ(stretched.Canvas_().Pixel(21, 25), color::yellow);
}

TEST(Picture_Drawing, StretchedPartAndStackedBitmaps) {
    Bitmap half = test::Two_Colour_Bitmap();
    Bitmap target = Filled(30, 30, color::yellow);
    // Stretched to 40 x 20 (work bitmap 41 x 21), the part 15..25 straddles the colour border.
    Draw_Stretched_Part(Rect{0, 0, 40, 20}, Rect{0, 0, 10, 10}, Rect{15, 5, 25, 15},
                        target.Canvas_(), half);
    EXPECT_EQ(target.Canvas_().Pixel(2, 2), color::red);
    EXPECT_EQ(target.Canvas_().Pixel(8, 2), color::blue);
    EXPECT_EQ(target.Canvas_().Pixel(12, 2), color::yellow);

    Bitmap top = Filled(20, 5, color::green), narrow = Filled(10, 3, color::red);
    Bitmap stack(1, 1);
    Stack_Bitmaps({&top, &narrow, &half}, stack);
    EXPECT_EQ(stack.Width(), 20);
    EXPECT_EQ(stack.Height(), 18);
    EXPECT_EQ(stack.Canvas_().Pixel(19, 4), color::green);
    EXPECT_EQ(stack.Canvas_().Pixel(19, 6), color::red);  // the narrow one stretched across
    EXPECT_EQ(stack.Canvas_().Pixel(19, 12), color::blue);
}

TEST(Picture_Drawing, WrapsOnlyTextsThatDoNotFit) {
    Bitmap surface = Filled(10, 10, color::white);
    plat::Canvas& canvas = surface.Canvas_();
    const std::string text = "Save and close";
    const int wide = canvas.Text_Width(text + " ") + 5;
    EXPECT_EQ(Wrap_Text_To_Width(canvas, text, wide), text);
    const std::string wrapped =
        Wrap_Text_To_Width(canvas, text, canvas.Text_Width(" Save and") + 5);
    EXPECT_EQ(wrapped, "Save and \r\nclose ");
}

TEST(Picture_Drawing, ImageControlPlacement) {
    const Rect client{0, 0, 100, 50};
    struct Case {
        bool stretch, center, flip_h, flip_v;
        Rect expected;
    };
    for (const Case& c : {Case{false, true, false, false, Rect{40, 20, 60, 30}},
                          Case{false, false, false, false, Rect{0, 0, 20, 10}},
                          Case{true, true, false, false, client},
                          Case{false, true, true, false, Rect{60, 20, 40, 30}},
                          Case{true, false, true, true, Rect{100, 50, 0, 0}}}) {
        EXPECT_EQ(Image_Paint_Rect(client, 20, 10, c.stretch, c.center, c.flip_h, c.flip_v),
                  c.expected)
            << c.stretch << c.center << c.flip_h << c.flip_v;
    }
    // Offsets halved toward zero, also for a picture larger than the client area.
    EXPECT_EQ(Image_Paint_Rect(Rect{5, 5, 20, 20}, 4, 4, false, true, false, false),
              (Rect{10, 10, 14, 14}));
    EXPECT_EQ(Image_Paint_Rect(Rect{0, 0, 10, 10}, 15, 15, false, true, false, false),
              (Rect{-2, -2, 13, 13}));
}

}  // namespace
}  // namespace qzv
