// The saved report file (".RPT"): a short head (the languages, the page size in inches as 80-bit
// extended numbers, the page colour) followed by one record per visible element, page by page,
// up to the end of the file. Integers are 32-bit little-endian; a text is its byte count and
// its bytes (UTF-8; older files in Windows-1256 are read as such). The file comes from outside
// the program, so every length and page read is checked against what is left of the file.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace qzv {

class O_Element;

// The ten bytes of an IEEE 754 80-bit extended number (8.5 is 00 .. 00 88 02 40), and back; a
// number that is not finite reads as 0.
std::string Extended_Bytes(long double value);
long double Extended_Value(std::string_view ten_bytes);

// Reads the element record at `pos` and moves past it. None (pos then undefined) at the end of
// the data, for a kind above 4 and for a record that does not fit in the rest of the data or
// names a page no rest of the data could reach (`page_limit`).
std::unique_ptr<O_Element> Read_Element_Record(std::string_view data, std::size_t& pos,
                                               int page_limit);

// The picture bytes as a saved report file keeps them: a BMP file whose size field is its length
// (a JPEG or a BMP of another size converted); a picture that cannot be read becomes an empty
// bitmap file head.
std::string Picture_As_Saved_Bitmap(const std::string& picture);

}  // namespace qzv
