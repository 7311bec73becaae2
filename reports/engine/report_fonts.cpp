// Report fonts and their font texts.
#include "reports/engine/report_fonts.h"

#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/display_defaults.h"

namespace qzv {

namespace {

// The index-th comma-separated part of the text; empty past the last.
std::string_view font_text_part(std::string_view text, int index) {
    for (int i = 0; i < index; ++i) {
        const std::size_t comma = text.find(',');
        if (comma == std::string_view::npos) return {};
        text.remove_prefix(comma + 1);
    }
    return text.substr(0, text.find(','));
}

}  // namespace

void O_Rep_Font::Assign_Text(std::string_view text) {
    if (Is_Empty_Text(text)) return;
    const std::string_view name = font_text_part(text, 0);
    if (Is_Not_Empty_Text(name) && Upper_Text(name) != Upper_Text(Name)) Name = std::string(name);
    if (const auto color = font_text_part(text, 1); Is_Not_Empty_Text(color))
        Color = Str_To_Int(color);
    if (const auto size = font_text_part(text, 2); Is_Not_Empty_Text(size)) Size = Str_To_Int(size);
    if (const auto styles = font_text_part(text, 3); Is_Not_Empty_Text(styles)) {
        Style = 0;
        const TFontStyles bits[] = {fsBold, fsItalic, fsUnderline, fsStrikeOut};
        for (std::size_t i = 0; i < 4 && i < styles.size(); ++i)
            if (styles[i] == '1') Style |= bits[i];
    }
}

std::string O_Rep_Font::Text() const { return Font_Text(Name, Color, Size, Style); }

O_Rep_Font System_Rep_Font(int size, TFontStyles styles) {
    O_Rep_Font font;
    font.Size = size;
    font.Style = styles;
    return font;
}

}  // namespace qzv
