// Colour values as stored, system colours resolved, and font-face mapping.
#include "platform/gui/colors.h"

#include <gtest/gtest.h>

#include "platform/gui/fonts.h"

namespace qzv::plat {
namespace {
namespace QZV_UNITY_ID {

// Pins down the numeric form of colours, the fixed RGB values that system colours resolve to, and
// how a font picks its family and converts between height and point size. Nothing is shared
// between the tests: they call free functions or work on a local Font, so they can run in any
// order.
TEST(Colors, StoredInWindowsOrder) {
    // Red is the lowest byte, so a literal reads as blue, green, red: 0x12, 0x34, 0x56 becomes
    // 0x563412.
    EXPECT_EQ(Rgb(255, 0, 0), 0x0000FF);
    EXPECT_EQ(Rgb(0x12, 0x34, 0x56), 0x563412);
    EXPECT_EQ(color::red, 255);
    EXPECT_EQ(Red_Of(0x563412), 0x12);
    EXPECT_EQ(Green_Of(0x563412), 0x34);
    EXPECT_EQ(Blue_Of(0x563412), 0x56);
    EXPECT_EQ(static_cast<std::uint32_t>(color::btn_face), 0x8000000Fu);
    EXPECT_LT(color::btn_face, 0);  // system colours read as negative numbers
    EXPECT_TRUE(Is_System_Color(color::window));
    EXPECT_FALSE(Is_System_Color(color::none));
}

TEST(Colors, SystemColorsResolve) {
    struct Case {
        Color in;
        Color out;
    };
    const Case cases[] = {
        {color::btn_face, Rgb(240, 240, 240)},
        {color::window, Rgb(255, 255, 255)},
        {color::window_text, Rgb(0, 0, 0)},
        {color::btn_shadow, Rgb(160, 160, 160)},
        {color::highlight, Rgb(0, 120, 215)},
        {color::info_bk, Rgb(255, 255, 225)},
        {color::navy, color::navy},
        {color::none, color::none},
        {System_Color(200), color::black},
    };
    for (auto& c : cases) EXPECT_EQ(Color_To_Rgb(c.in), c.out) << std::hex << c.in;
}

TEST(Fonts, WindowsFaceNamesMapToDejaVu) {
    EXPECT_EQ(Resolve_Font_Family("MS Sans Serif"), "DejaVu Sans");
    EXPECT_EQ(Resolve_Font_Family("Tahoma"), "DejaVu Sans");
    EXPECT_EQ(Resolve_Font_Family("Arial"), "DejaVu Sans");
    EXPECT_EQ(Resolve_Font_Family("Courier New"), "DejaVu Sans Mono");
    EXPECT_EQ(Resolve_Font_Family("Times New Roman"), "DejaVu Serif");
    EXPECT_EQ(Resolve_Font_Family("DejaVu Sans Mono"), "DejaVu Sans Mono");
}

TEST(Fonts, HeightFollowsSizeAtScreenResolution) {
    Font f;
    f.Size = 12;
    const int ppi = Font_Pixels_Per_Inch();
    // The 36 is half of 72 and rounds to the nearest pixel: at 96 pixels per inch, 1188 / 72 gives
    // 16, so the height is -16.
    EXPECT_EQ(f.Height(), -(12 * ppi + 36) / 72);
    // At 96 pixels per inch this is -192 / 9, cut to -21; that is 15.75 points, so reading the
    // size back as 16 needs rounding, not truncation.
    f.set_Height(-2 * ppi / 9);  // 16 points
    EXPECT_EQ(f.Size, 16);
    f.Set(font_style::bold, true);
    f.Set(font_style::underline, true);
    f.Set(font_style::bold, false);
    EXPECT_EQ(f.Style, font_style::underline);
}

}  // namespace QZV_UNITY_ID
}  // namespace
}  // namespace qzv::plat
