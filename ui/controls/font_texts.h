// Fonts kept as one line of text, "name,colour,size,BIUS", so that defaults, text attributes and
// saved settings can store them in text columns. Any part may be blank or missing; a blank part
// leaves that property of the font as it was.
#pragma once

#include <string>
#include <string_view>

#include "platform/gui/fonts.h"

namespace qzv {

// Sets the font from a font text. A blank text changes nothing; a face name that differs from
// the font's only in letter case is kept; a non-blank style part clears every style first.
void Assign_Font_From_Text(plat::Font& font, std::string_view text);
// A font set from the text, starting from the layer's default font.
plat::Font Font_From_Text(std::string_view text);
// The font text of a font.
std::string Font_To_Text(const plat::Font& font);

}  // namespace qzv
