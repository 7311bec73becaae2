// Report fonts and their font texts.
#include "reports/engine/report_fonts.h"

#include "data/display_defaults.h"

namespace qzv {

// Converts between a font's fields and its font text through shared helpers, passing the parts in
// name, colour, size, style order both ways.
void O_Rep_Font::Assign_Text(std::string_view text) {
    Assign_Font_Text(text, Name, Color, Size, Style);
}

std::string O_Rep_Font::Text() const { return Font_Text(Name, Color, Size, Style); }

O_Rep_Font System_Rep_Font(int size, TFontStyles styles) {
    O_Rep_Font font;
    font.Size = size;
    font.Style = styles;
    return font;
}

}  // namespace qzv
