// Pictures written as the pages of a PDF file by the system's PDF writer: one picture a page,
// each a JPEG picture filling the writer's page (612 by 792 points).
#pragma once

#include <string>
#include <vector>

namespace qzv {

// Writes the pictures (BMP or JPEG bytes) into the file, in order, and sets ResultName to
// FileName first. With Width of 1 or more each picture is first stretched over Width by Height
// pixels (its own height when Height is below 1); with Width below 1 each keeps its own size and
// a JPEG picture goes in unchanged. The file is written also when a picture fails (the pages
// done so far), and the failure is then raised: Pdf_Picture_Error for a picture that cannot be
// read, std::runtime_error for a file that cannot be written.
void Images_To_PDF(int Width, int Height, const std::vector<std::string>& Images,
                   const std::string& FileName, std::string& ResultName);

}  // namespace qzv
