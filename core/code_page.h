// The Windows-1256 (Arabic) code page: text files written by older installations are in it, so a
// text file that is not valid UTF-8 is decoded from it.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

// The Unicode code point of one Windows-1256 byte.
char32_t Windows_1256_Char(unsigned char byte);

// Decodes Windows-1256 bytes to UTF-8.
std::string Windows_1256_To_Utf8(std::string_view bytes);

// The text of a file's bytes: kept as they are when they form valid UTF-8 (a leading UTF-8 byte
// order mark is dropped), else decoded as Windows-1256.
std::string Text_File_Bytes_To_Utf8(std::string_view bytes);

}  // namespace qzv
