// Tests of the canvas drawing helpers, read back by pixels from off-screen bitmaps: the check
// box, text in a rectangle right to left and wrapped text taller than it, the dotted fill, the
// bevels, the shadows of the effect text and the empty button cell.
#include "ui/controls/canvas_helpers.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/display_defaults.h"
#include "tests/ui/controls/desktop_test_support.h"

namespace qzv {
namespace {

using plat::Bitmap;
using plat::Color;
using plat::Rect;
namespace color = plat::color;

// A bitmap filled with one colour.
Bitmap filled(int width, int height, Color c) {
    Bitmap b(width, height);
    Fill_Rect_Color(b.Canvas_(), Rect{0, 0, width, height}, c);
    return b;
}

std::vector<Color> pixels(Bitmap& b) {
    std::vector<Color> all;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) all.push_back(b.Canvas_().Pixel(x, y));
    return all;
}

bool dark(Color c) {
    return plat::Red_Of(c) < 100 && plat::Green_Of(c) < 100 && plat::Blue_Of(c) < 100;
}

// The columns and rows that hold dark pixels: left, top, right, bottom (exclusive).
Rect ink_bounds(Bitmap& b) {
    Rect r{b.Width(), b.Height(), 0, 0};
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            if (!dark(b.Canvas_().Pixel(x, y))) continue;
            r.Left = std::min(r.Left, x);
            r.Top = std::min(r.Top, y);
            r.Right = std::max(r.Right, x + 1);
            r.Bottom = std::max(r.Bottom, y + 1);
        }
    }
    return r;
}

TEST(Canvas_Helpers, CheckBoxIsCentredSunkenAndFilledByState) {
    struct Case {
        int width, height, left, top;
    };
    for (const Case& c : {Case{20, 20, 3, 3}, Case{21, 22, 4, 4}, Case{13, 13, 0, 0}}) {
        SCOPED_TRACE(c.width);
        Bitmap b = filled(c.width, c.height, color::white);
        plat::Canvas& canvas = b.Canvas_();
        Draw_Check_Box(canvas, Rect{0, 0, c.width, c.height}, color::red, true, 1);
        const int l = c.left, t = c.top;
        if (l > 0) {
            EXPECT_EQ(canvas.Pixel(l - 1, t - 1), color::red);
        }
        EXPECT_EQ(canvas.Pixel(l, t), color::gray);             // outer line, top-left
        EXPECT_EQ(canvas.Pixel(l + 12, t + 12), color::white);  // outer line, bottom-right
        EXPECT_EQ(canvas.Pixel(l + 12, t), color::light_gray);  // outer corners
        EXPECT_EQ(canvas.Pixel(l, t + 12), color::light_gray);
        EXPECT_EQ(canvas.Pixel(l + 1, t + 1), color::black);     // inner line, top-left
        EXPECT_EQ(canvas.Pixel(l + 11, t + 11), color::silver);  // inner line, bottom-right
        EXPECT_EQ(canvas.Pixel(l + 2, t + 2), color::white);     // inside, active
        EXPECT_EQ(canvas.Pixel(l + 3, t + 5), color::black);     // the tick
    }

    // Inactive with dots: silver inside, grey dots from the inside's corner.
    Bitmap b = filled(20, 20, color::white);
    Draw_Check_Box(b.Canvas_(), Rect{0, 0, 20, 20}, color::white, false, 2);
    EXPECT_EQ(b.Canvas_().Pixel(5, 5), color::gray);
    EXPECT_EQ(b.Canvas_().Pixel(6, 5), color::silver);
    EXPECT_EQ(b.Canvas_().Pixel(6, 6), color::gray);
}

TEST(Canvas_Helpers, DottedFillCountsFromTheCorner) {
    Bitmap b = filled(6, 6, color::white);
    Fill_Dotted(b.Canvas_(), color::black, Rect{1, 1, 5, 4});
    const char* expected[] = {"......", ".#.#..", "..#.#.", ".#.#..", "......"};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(b.Canvas_().Pixel(x, y) == color::black, expected[y][x] == '#')
                << x << "," << y;
}

TEST(Canvas_Helpers, RightAlignedRightToLeftTextSitsRightAndCentredVertically) {
    plat::Font font;
    font.Color_ = color::black;
    font.Size = 10;
    const Rect cell{0, 0, 200, 40};
    auto draw = [&](T_Language language, int alignment, const plat::Font& f) {
        Bitmap b = filled(200, 40, color::white);
        Draw_Text_In_Rect(b.Canvas_(), cell, "abc", Logic_False, language, alignment, &f);
        return ink_bounds(b);
    };
    const Rect right = draw(ARABIC, taRight, font);
    EXPECT_GT(right.Left, 150);
    EXPECT_GE(right.Right, 190);
    EXPECT_LE(std::abs(right.Top - (40 - right.Bottom)), 4);  // vertically centred
    EXPECT_LT(draw(ARABIC, taLeft, font).Right, 50);

    // Italic right to left: two blanks keep the slant off the right edge.
    plat::Font italic = font;
    italic.Style = plat::font_style::italic;
    EXPECT_LT(draw(ARABIC, taRight, italic).Right, right.Right - 4);
    EXPECT_GE(draw(LATIN, taRight, italic).Right, 190);

    // Prefix characters are drawn as they are.
    Bitmap amp = filled(200, 40, color::white), plain = filled(200, 40, color::white);
    Draw_Text_In_Rect(amp.Canvas_(), cell, "&a", Logic_False, LATIN, taLeft, &font);
    Draw_Text_In_Rect(plain.Canvas_(), cell, "a", Logic_False, LATIN, taLeft, &font);
    EXPECT_GT(ink_bounds(amp).Width(), ink_bounds(plain).Width());
}

// Wrapped text taller than its cell (a grid header wider than its column) shows its first line
// whole, where that line alone is drawn, never the halves of two lines; text that fits is
// centred as one line.
TEST(Canvas_Helpers, WrappedTextTallerThanItsCellShowsWholeLines) {
    plat::Font font;
    font.Color_ = color::black;
    font.Size = 10;
    struct Case {
        const char* name;
        T_Language language;
        int alignment;
        const char* text;
        const char* first_line;
    };
    const Case cases[] = {
        {"latin, left", LATIN, taLeft, "Tax Percent", "Tax"},
        {"arabic, right", ARABIC, taRight, "نسبة الضريبة", "نسبة"},
    };
    const Rect cell{0, 0, 60, 17};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap wrapped = filled(60, 17, color::white), first = filled(60, 17, color::white);
        Draw_Text_In_Rect(wrapped.Canvas_(), cell, c.text, Logic_True, c.language, c.alignment,
                          &font);
        Draw_Text_In_Rect(first.Canvas_(), cell, c.first_line, Logic_False, c.language, c.alignment,
                          &font);
        ASSERT_LT(ink_bounds(first).Left, ink_bounds(first).Right);
        // The same ink rows and width: the whole first line in its place. (A right-to-left line
        // broken at a blank may stand a blank's width aside of the word drawn alone.)
        const Rect got = ink_bounds(wrapped), want = ink_bounds(first);
        EXPECT_EQ(got.Top, want.Top);
        EXPECT_EQ(got.Bottom, want.Bottom);
        EXPECT_EQ(got.Width(), want.Width());

        Bitmap fits = filled(60, 17, color::white), one_line = filled(60, 17, color::white);
        Draw_Text_In_Rect(fits.Canvas_(), cell, c.first_line, Logic_True, c.language, c.alignment,
                          &font);
        Draw_Text_In_Rect(one_line.Canvas_(), cell, c.first_line, Logic_False, c.language,
                          c.alignment, &font);
        EXPECT_EQ(pixels(fits), pixels(one_line)) << "text that fits is centred as before";
    }
}

TEST(Canvas_Helpers, BevelsPutShadowAndHighlightOnTheirSides) {
    const Color shadow = plat::Color_To_Rgb(color::btn_shadow);
    const Color light = plat::Color_To_Rgb(color::btn_highlight);
    Bitmap b = filled(10, 10, color::red);
    Draw_Bevel(b.Canvas_(), 0, 1, 2, Rect{0, 0, 10, 10});
    EXPECT_EQ(b.Canvas_().Pixel(1, 5), shadow);
    EXPECT_EQ(b.Canvas_().Pixel(8, 5), light);
    EXPECT_EQ(b.Canvas_().Pixel(2, 5), color::red);
    Draw_Bevel(b.Canvas_(), 0, 0, 2, Rect{0, 0, 10, 10});  // style 0 draws nothing
    EXPECT_EQ(b.Canvas_().Pixel(8, 5), light);

    Bitmap etched = filled(10, 10, color::red);
    Draw_Bevel(etched.Canvas_(), 1, 2, 1, Rect{0, 0, 10, 10});
    EXPECT_EQ(etched.Canvas_().Pixel(0, 5), light);
    EXPECT_EQ(etched.Canvas_().Pixel(1, 5), shadow);
    EXPECT_EQ(etched.Canvas_().Pixel(9, 5), shadow);
}

// The mean place of the pixels a test picks, and how many there were.
struct Centre {
    double x = 0, y = 0;
    int count = 0;
};
template <class Pick>
Centre centre_of(Bitmap& b, Pick pick) {
    Centre c;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            if (!pick(b.Canvas_().Pixel(x, y))) continue;
            c.x += x;
            c.y += y;
            ++c.count;
        }
    }
    if (c.count > 0) {
        c.x /= c.count;
        c.y /= c.count;
    }
    return c;
}

TEST(Canvas_Helpers, EffectTextShadowFollowsEachDirection) {
    auto sign = [](double v) { return v > 0.5 ? 1 : v < -0.5 ? -1 : 0; };
    const int units[][2] = {{0, 0}, {0, -1}, {1, -1}, {1, 0},  {1, 1},
                            {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    for (int direction = edNone; direction <= edUpLeft; ++direction) {
        SCOPED_TRACE(direction);
        O_Text_Attributes a;
        a.F_Font_astext = "MS Sans Serif,0,14,1000";
        a.F_ShadowStyle = eoExtrude;
        a.F_ShadowColor = color::red;
        a.F_ShadowDistance = 3;
        a.F_ShadowDirection = static_cast<TShadowDirection>(direction);
        Bitmap b = filled(120, 50, color::white);
        Draw_Effect_Text(&b.Canvas_(), "HH", Rect{0, 0, 120, 50}, &a, taCenter);
        const Centre text = centre_of(b, dark);
        const Centre shadow = centre_of(b, [](Color c) {
            return plat::Red_Of(c) > 200 && plat::Green_Of(c) < 80 && plat::Blue_Of(c) < 80;
        });
        ASSERT_GT(text.count, 0);
        if (direction == edNone) {
            EXPECT_EQ(shadow.count, 0);
            continue;
        }
        ASSERT_GT(shadow.count, 0);
        EXPECT_EQ(sign(shadow.x - text.x), units[direction][0]);
        EXPECT_EQ(sign(shadow.y - text.y), units[direction][1]);
    }
}

TEST(Canvas_Helpers, RealShadowHalvesTheBackgroundAndEmptyTextDrawsNothing) {
    O_Text_Attributes a;
    a.F_Font_astext = "MS Sans Serif,0,14,1000";
    a.F_ShadowStyle = eoReal;
    a.F_ShadowDistance = 4;
    a.F_ShadowDirection = edDownRight;
    Bitmap b = filled(120, 50, color::silver);
    Draw_Effect_Text(&b.Canvas_(), "HH", Rect{0, 0, 120, 50}, &a, taLeft);
    const Centre shadow = centre_of(b, [](Color c) { return c == plat::Rgb(96, 96, 96); });
    const Centre text = centre_of(b, [](Color c) { return c == color::black; });
    ASSERT_GT(shadow.count, 0);
    ASSERT_GT(text.count, 0);
    EXPECT_GT(shadow.x, text.x);
    EXPECT_GT(shadow.y, text.y);

    Bitmap untouched = filled(60, 30, color::silver);
    const std::vector<Color> before = pixels(untouched);
    Draw_Effect_Text(&untouched.Canvas_(), "", Rect{0, 0, 60, 30}, &a, taLeft);
    Draw_Effect_Text(&untouched.Canvas_(), "HH", Rect{10, 10, 10, 30}, &a, taLeft);
    Draw_Effect_Text(nullptr, "HH", Rect{0, 0, 60, 30}, &a, taLeft);
    EXPECT_EQ(pixels(untouched), before);
}

TEST(Canvas_Helpers, EmptyButtonCellShowsThreeDots) {
    auto cell = [](const std::string& text, T_Control_Type kind) {
        Bitmap b = filled(60, 24, color::white);
        Paint_Grid_Cell(b.Canvas_(), Rect{0, 0, 60, 24}, color::white, text, LATIN, kind, taLeft,
                        nullptr, Logic_False, Logic_False, 0, 1, Logic_False, Logic_False);
        return pixels(b);
    };
    EXPECT_EQ(cell("", IS_BUTTON), cell("...", IS_BUTTON));
    EXPECT_EQ(cell("", IS_BTN_COLUMN), cell("...", IS_BTN_COLUMN));
    EXPECT_NE(cell("", IS_TEXT_COLUMN), cell("...", IS_TEXT_COLUMN));
}

}  // namespace
}  // namespace qzv
