// UTF-8 decoding and counting used wherever the system counts characters.
#include "core/utf8.h"

namespace qzv {

namespace {

// Splits byte strings into characters and converts between UTF-8 and code points. utf8_char_size
// is the base: decoding, counting, offsets and the validity check all step by its result, so they
// agree on where a character starts. It returns at least 1, even on a broken sequence, so those
// loops move forward and end.
bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t expected_size(unsigned char c) {
    if (c < 0x80) return 1;
    // C0 and C1 could only begin overlong forms, and bytes above F4 would pass U+10FFFF, so they
    // fall through to size 1.
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 1;
}

}  // namespace

std::size_t utf8_char_size(std::string_view text, std::size_t i) {
    // The caller must pass an i below text.size(); it is not checked here.
    auto c = static_cast<unsigned char>(text[i]);
    std::size_t n = expected_size(c);
    // A sequence cut off by the end of the text counts as one byte; this check also keeps the loop
    // below inside the text.
    if (n == 1 || i + n > text.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if (!is_continuation(static_cast<unsigned char>(text[i + k]))) return 1;
    return n;
}

char32_t utf8_decode_at(std::string_view text, std::size_t i) {
    auto c = static_cast<unsigned char>(text[i]);
    std::size_t n = utf8_char_size(text, i);
    if (n == 1) return c;
    // Keeps the payload bits of the lead byte, then each further byte adds six. For D9 85: 0x19
    // shifted by 6 is 0x640, plus 5 gives U+0645.
    char32_t cp = c & (n == 2 ? 0x1F : n == 3 ? 0x0F : 0x07);
    for (std::size_t k = 1; k < n; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return cp;
}

void utf8_append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string utf8_encode(char32_t cp) {
    std::string s;
    utf8_append(s, cp);
    return s;
}

bool is_ascii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

std::size_t utf8_length(std::string_view text) {
    // In plain ASCII bytes and characters are the same, so no stepping is needed.
    if (is_ascii(text)) return text.size();
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += utf8_char_size(text, i)) ++count;
    return count;
}

std::size_t utf8_offset(std::string_view text, std::size_t n) {
    std::size_t i = 0;
    while (n > 0 && i < text.size()) {
        i += utf8_char_size(text, i);
        --n;
    }
    return i;
}

bool is_valid_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = utf8_char_size(text, i);
        // Size 1 on a byte of 0x80 or above is how utf8_char_size reports a broken sequence.
        if (n == 1 && static_cast<unsigned char>(text[i]) >= 0x80) return false;
        i += n;
    }
    return true;
}

}  // namespace qzv
