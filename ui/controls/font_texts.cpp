// Font texts: reading one into a layer font and writing a font as one.
#include "ui/controls/font_texts.h"

#include <vector>

#include "core/colors_and_fonts.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/display_defaults.h"

namespace qzv {

// The layer's style bits are the system's own, so a font text reads and writes them as they are.
static_assert(plat::font_style::bold == fsBold && plat::font_style::italic == fsItalic &&
              plat::font_style::underline == fsUnderline &&
              plat::font_style::strike_out == fsStrikeOut);

namespace {

std::vector<std::string> split_parts(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        parts.emplace_back(text.substr(start, comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

}  // namespace

void Assign_Font_From_Text(plat::Font& font, std::string_view text) {
    if (Is_Empty_Text(text)) return;
    const std::vector<std::string> parts = split_parts(text);
    auto part = [&parts](std::size_t i) -> std::string_view {
        return i < parts.size() ? std::string_view(parts[i]) : std::string_view();
    };
    if (Is_Not_Empty_Text(part(0)) && Upper_Text(part(0)) != Upper_Text(font.Name))
        font.Name = part(0);
    if (Is_Not_Empty_Text(part(1))) font.Color_ = Str_To_Int(part(1));
    if (Is_Not_Empty_Text(part(2))) font.Size = Str_To_Int(part(2));
    if (Is_Not_Empty_Text(part(3))) {
        const std::string_view styles = part(3);
        font.Style = 0;
        const unsigned bits[] = {plat::font_style::bold, plat::font_style::italic,
                                 plat::font_style::underline, plat::font_style::strike_out};
        for (std::size_t i = 0; i < 4 && i < styles.size(); ++i)
            if (styles[i] == '1') font.Style |= bits[i];
    }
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
