// UTF-8 helpers: texts are UTF-8 byte strings, while the system counts characters as code points
// (an Arabic letter is one character). Invalid bytes count as one character each.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qzv {

// Byte length of the character starting at text[i] (1 for an invalid or truncated sequence).
std::size_t utf8_char_size(std::string_view text, std::size_t i);

// Decodes the character at text[i]; an invalid byte decodes as its own value.
char32_t utf8_decode_at(std::string_view text, std::size_t i);

// Appends the UTF-8 form of a code point.
void utf8_append(std::string& out, char32_t cp);
std::string utf8_encode(char32_t cp);

// Number of characters.
std::size_t utf8_length(std::string_view text);

// Byte offset of the character with 0-based index n; text.size() when n is past the end.
std::size_t utf8_offset(std::string_view text, std::size_t n);

// True when every byte below 128 (no counting needed).
bool is_ascii(std::string_view text);

// True when the bytes form valid UTF-8.
bool is_valid_utf8(std::string_view text);

// Calls fn(code_point, byte_offset, byte_size) for each character.
template <typename Fn>
void for_each_char(std::string_view text, Fn&& fn) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = utf8_char_size(text, i);
        fn(utf8_decode_at(text, i), i, n);
        i += n;
    }
}

}  // namespace qzv
