// Colour and font-style values shared by form definitions, print layouts and the GUI layer.
// Colours are stored in the Windows order 0x00BBGGRR; the GUI layer converts them when drawing.
#pragma once

#include <cstdint>

namespace qzv {

using TColor = std::int32_t;

// The value that stands for "no colour".
constexpr TColor clNone = 0x1FFFFFFF;

// A set of font styles, one bit per style.
using TFontStyles = unsigned;
constexpr TFontStyles fsBold = 1u << 0;
constexpr TFontStyles fsItalic = 1u << 1;
constexpr TFontStyles fsUnderline = 1u << 2;
constexpr TFontStyles fsStrikeOut = 1u << 3;

}  // namespace qzv
