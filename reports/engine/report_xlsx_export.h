// The spreadsheet export of a laid-out report: the pages' rows written into one worksheet of an
// .xlsx workbook, an empty row before every block, one cell per exported element of a row.
#pragma once

#include <functional>
#include <string>

namespace qzv {

class O_CustomReport;

// Writes the report's pages into the workbook at `path`. Only text, number and date elements
// are written, each as its caption, " : " and value (the caption alone or the value alone when
// the other is empty); numbers stay numbers unless a caption goes with them. Texts and dates
// keep the text format. A cell is aligned right for a right-to-left element, else left for
// texts and dates and right for numbers. Without a driving query the page header is written on
// the first page only and the page footer on the last. `cancelled`, when given, is asked before
// every block and row: a cancelled export still writes what it has. False, with `error`, when
// the workbook could not be written.
bool Export_Report_To_Xlsx(const O_CustomReport& report, const std::string& path,
                           std::string& error, bool single_pass = true,
                           const std::function<bool()>& cancelled = {});

}  // namespace qzv
