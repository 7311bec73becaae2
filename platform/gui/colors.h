// Colours as the system stores them: Windows colour integers with red in the low byte, blue in
// the third; system colours as 0x80000000 | index; "none" as 0x1FFFFFFF.
#pragma once
#include <cstdint>

namespace qzv::plat {

using Color = std::int32_t;

constexpr Color Rgb(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int Red_Of(Color c) { return c & 0xFF; }
constexpr int Green_Of(Color c) { return (c >> 8) & 0xFF; }
constexpr int Blue_Of(Color c) { return (c >> 16) & 0xFF; }

constexpr Color System_Color(int index) {
    return static_cast<Color>(0x80000000u | static_cast<std::uint32_t>(index));
}
constexpr bool Is_System_Color(Color c) {
    return (static_cast<std::uint32_t>(c) & 0xFF000000u) == 0x80000000u;
}

namespace color {
// Named colours.
constexpr Color black = 0x000000;
constexpr Color maroon = 0x000080;
constexpr Color green = 0x008000;
constexpr Color olive = 0x008080;
constexpr Color navy = 0x800000;
constexpr Color purple = 0x800080;
constexpr Color teal = 0x808000;
constexpr Color gray = 0x808080;
constexpr Color silver = 0xC0C0C0;
constexpr Color red = 0x0000FF;
constexpr Color lime = 0x00FF00;
constexpr Color yellow = 0x00FFFF;
constexpr Color blue = 0xFF0000;
constexpr Color fuchsia = 0xFF00FF;
constexpr Color aqua = 0xFFFF00;
constexpr Color white = 0xFFFFFF;
constexpr Color money_green = 0xC0DCC0;
constexpr Color sky_blue = 0xF0CAA6;
constexpr Color cream = 0xF0FBFF;
constexpr Color med_gray = 0xA4A0A0;
constexpr Color light_gray = silver;
constexpr Color dark_gray = gray;
constexpr Color none = 0x1FFFFFFF;
constexpr Color default_color = 0x20000000;

// System colours (0x80000000 | index).
constexpr Color scroll_bar = System_Color(0);
constexpr Color background = System_Color(1);
constexpr Color active_caption = System_Color(2);
constexpr Color inactive_caption = System_Color(3);
constexpr Color menu = System_Color(4);
constexpr Color window = System_Color(5);
constexpr Color window_frame = System_Color(6);
constexpr Color menu_text = System_Color(7);
constexpr Color window_text = System_Color(8);
constexpr Color caption_text = System_Color(9);
constexpr Color active_border = System_Color(10);
constexpr Color inactive_border = System_Color(11);
constexpr Color app_workspace = System_Color(12);
constexpr Color highlight = System_Color(13);
constexpr Color highlight_text = System_Color(14);
constexpr Color btn_face = System_Color(15);
constexpr Color btn_shadow = System_Color(16);
constexpr Color gray_text = System_Color(17);
constexpr Color btn_text = System_Color(18);
constexpr Color inactive_caption_text = System_Color(19);
constexpr Color btn_highlight = System_Color(20);
constexpr Color dark_shadow_3d = System_Color(21);
constexpr Color light_3d = System_Color(22);
constexpr Color info_text = System_Color(23);
constexpr Color info_bk = System_Color(24);
constexpr Color hot_light = System_Color(26);
constexpr Color gradient_active_caption = System_Color(27);
constexpr Color gradient_inactive_caption = System_Color(28);
constexpr Color menu_highlight = System_Color(29);
constexpr Color menu_bar = System_Color(30);
}  // namespace color

// The plain red-green-blue value of a colour: system colours resolve to the values this
// desktop uses for them; "none" and "default" stay as they are.
Color Color_To_Rgb(Color c);

}  // namespace qzv::plat
