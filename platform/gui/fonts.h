// Fonts as the system describes them: face name, size in points (or height in pixels), colour
// and style. The layer maps face names this desktop lacks to DejaVu fonts when it draws.
#pragma once
#include <string>

#include "platform/gui/colors.h"

namespace qzv::plat {

namespace font_style {
constexpr unsigned bold = 1;
constexpr unsigned italic = 2;
constexpr unsigned underline = 4;
constexpr unsigned strike_out = 8;
}  // namespace font_style

class Font {
public:
    std::string Name = "MS Sans Serif";
    int Size = 8;  // points
    Color Color_ = color::window_text;
    unsigned Style = 0;  // font_style bits

    // Height in pixels at the screen's pixels per inch: negative for the character height,
    // as the system stores it. Setting it changes the size.
    int Height() const;
    void set_Height(int h);

    bool Has(unsigned style_bit) const { return (Style & style_bit) != 0; }
    void Set(unsigned style_bit, bool on) {
        Style = on ? (Style | style_bit) : (Style & ~style_bit);
    }

    friend bool operator==(const Font&, const Font&) = default;
};

// The face this desktop draws for a face name: the name itself when installed, else the
// DejaVu face of the same kind (fixed-pitch and serif names to the mono and serif faces).
std::string Resolve_Font_Family(const std::string& name);

// Pixels per inch used to turn points into pixels (the screen's; 96 without a display).
int Font_Pixels_Per_Inch();

}  // namespace qzv::plat
