// The Windows-1256 (Arabic) code page: text files written by older installations are in it, so a
// text file that is not valid UTF-8 is decoded from it. Also Windows-1252, in which PDF text is
// written.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

// The Unicode code point of one Windows-1256 byte.
char32_t Windows_1256_Char(unsigned char byte);

// Decodes Windows-1256 bytes to UTF-8.
std::string Windows_1256_To_Utf8(std::string_view bytes);

// Encodes UTF-8 text as Windows-1252 (Western European), the code page of the PDF fonts' standard
// encoding. A character the code page lacks becomes "?"; the answer is whether every character
// had its byte.
bool Utf8_To_Windows_1252(std::string_view text, std::string& out);

// The text of a file's bytes: kept as they are when they form valid UTF-8 (a leading UTF-8 byte
// order mark is dropped), else decoded as Windows-1256.
std::string Text_File_Bytes_To_Utf8(std::string_view bytes);

}  // namespace qzv
