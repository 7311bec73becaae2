// A laid-out report exported to a PDF file. A Latin report is written as text, lines and
// pictures by the system's PDF writer; any other report, or a Latin one holding text that the
// writer's Windows-1252 fonts cannot show, as one picture a page.
#pragma once

#include <string>

namespace qzv {

class O_CustomReport;

// Writes the report and answers the written file's name in ResultName: a blank FileName
// becomes a new unique ".PDF" name in the session's "Temp" folder, another name takes the
// extension "PDF". On the text path the page height is the report's height and the width grows
// to the widest element's right edge + 5. A file that cannot be written raises
// std::runtime_error.
void Report_To_PDF(O_CustomReport& Report, const std::string& FileName, std::string& ResultName);

}  // namespace qzv
