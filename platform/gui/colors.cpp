// Resolving system colours to plain colours, and the conversion to Qt colours.
#include "platform/gui/colors.h"

#include <array>

#include "platform/gui/qt_convert_p.h"

namespace qzv::plat {

namespace {
// The classic desktop values of the system colours, by index.
constexpr std::array<Color, 31> system_colors = {
    Rgb(200, 200, 200), Rgb(0, 0, 0),       Rgb(153, 180, 209), Rgb(191, 205, 219),
    Rgb(240, 240, 240), Rgb(255, 255, 255), Rgb(100, 100, 100), Rgb(0, 0, 0),
    Rgb(0, 0, 0),       Rgb(0, 0, 0),       Rgb(180, 180, 180), Rgb(244, 247, 252),
    Rgb(171, 171, 171), Rgb(0, 120, 215),   Rgb(255, 255, 255), Rgb(240, 240, 240),
    Rgb(160, 160, 160), Rgb(109, 109, 109), Rgb(0, 0, 0),       Rgb(0, 0, 0),
    Rgb(255, 255, 255), Rgb(105, 105, 105), Rgb(227, 227, 227), Rgb(0, 0, 0),
    Rgb(255, 255, 225), Rgb(0, 0, 0),       Rgb(0, 102, 204),   Rgb(185, 209, 234),
    Rgb(215, 228, 242), Rgb(51, 153, 255),  Rgb(240, 240, 240)};
}  // namespace

Color Color_To_Rgb(Color c) {
    if (Is_System_Color(c)) {
        auto index = static_cast<std::uint32_t>(c) & 0xFFu;
        // The mask lets indexes up to 255 through while the table ends at 30, so larger ones give
        // black. 0x8000000D has index 13 and gives Rgb(0, 120, 215).
        return index < system_colors.size() ? system_colors[index] : color::black;
    }
    // Both markers have bits above the 24 colour bits and must return before the mask, which would
    // turn none into 0xFFFFFF, plain white.
    if (c == color::none || c == color::default_color) return c;
    return c & 0xFFFFFF;
}

QColor To_QColor(Color c) {
    if (c == color::none) return QColor(Qt::transparent);
    if (c == color::default_color) c = color::black;
    Color v = Color_To_Rgb(c);
    return QColor(Red_Of(v), Green_Of(v), Blue_Of(v));
}

Color From_QColor(const QColor& q) {
    // Only full transparency becomes none; a partly transparent colour loses its alpha and comes
    // back opaque from To_QColor.
    if (q.alpha() == 0) return color::none;
    return Rgb(q.red(), q.green(), q.blue());
}

}  // namespace qzv::plat
