// Font texts: reading one into a layer font and writing a font as one.
#include "ui/controls/font_texts.h"

#include "core/colors_and_fonts.h"
#include "data/display_defaults.h"

namespace qzv {

// The layer's style bits are the system's own, so a font text reads and writes them as they are.
static_assert(plat::font_style::bold == fsBold && plat::font_style::italic == fsItalic &&
              plat::font_style::underline == fsUnderline &&
              plat::font_style::strike_out == fsStrikeOut);

void Assign_Font_From_Text(plat::Font& font, std::string_view text) {
    Assign_Font_Text(text, font.Name, font.Color_, font.Size, font.Style);
}

plat::Font Font_From_Text(std::string_view text) {
    plat::Font font;
    Assign_Font_From_Text(font, text);
    return font;
}

std::string Font_To_Text(const plat::Font& font) {
    return Font_Text(font.Name, font.Color_, font.Size, font.Style);
}

}  // namespace qzv
