// The HTML export of a laid-out report: one table whose rows are the pages' laid-out rows, each
// exported element one cell with its alignment, colours and font. Texts are written as UTF-8
// and escaped, so that a caption or value such as "A&B <Co>" stays text.
#pragma once

#include <string>
#include <string_view>

#include "core/colors_and_fonts.h"

namespace qzv {

// The colour as six lower-case hexadecimal digits: red, green, blue.
std::string Html_Color_Hex(TColor color);
// The HTML font size code (with its double quotes) of a size in points: 0-8 "-2" .. 37 and
// above, and negative sizes, "+5".
std::string Html_Font_Size_Code(int points);
// The text with &, <, > and the double quote written as HTML entities.
std::string Html_Escape(std::string_view text);

}  // namespace qzv
