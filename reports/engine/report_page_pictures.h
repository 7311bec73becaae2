// Page pictures of a saved report: one PNG file a page, named <base>_<page from 0>.PNG. Reading
// them back takes exactly those names of the base, in page order, so that the pictures of
// report 100 never take those of report 1000 and page 10 never comes before page 2.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

// The base without the extension of its last part (a dotted folder stays whole).
std::string Report_Picture_Base(std::string_view base);
// <base>_<page>.PNG.
std::string Report_Picture_File_Name(std::string_view base, int page);
// The existing files <base>_<n>.PNG (".png" in any case), sorted by n.
std::vector<std::string> Report_Picture_Files(std::string_view base);

// The width and height of a PNG, JPEG or BMP picture; false for other or damaged data.
bool Page_Picture_Size(const std::string& picture, int& width, int& height);

}  // namespace qzv
