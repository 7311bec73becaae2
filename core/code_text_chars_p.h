// Private helpers of the code-format units: codes and masks as arrays of code points, so that
// positions and widths count characters.
#pragma once

#include <string>
#include <string_view>

#include "core/utf8.h"

namespace qzv::code_chars {

using Chars = std::u32string;

inline Chars To_Chars(std::string_view text) {
    Chars out;
    out.reserve(text.size());
    for_each_char(text, [&](char32_t c, std::size_t, std::size_t) { out.push_back(c); });
    return out;
}

inline std::string To_Text(const Chars& chars) {
    std::string out;
    out.reserve(chars.size());
    for (char32_t c : chars) utf8_append(out, c);
    return out;
}

inline int Char_Count(std::string_view text) { return static_cast<int>(utf8_length(text)); }

// n copies of an ASCII character.
inline std::string Repeat(char c, int n) { return n > 0 ? std::string(n, c) : std::string(); }

}  // namespace qzv::code_chars
