// What a report query form computes without its window: the extra-data condition it hands to
// the report form, and the printable page size of the default printer in screen pixels.
#pragma once

#include "core/text_search.h"
#include "reports/engine/page_setup.h"

namespace qzv {

// The condition lines of the extra-data filter: each trimmed, empty ones dropped, and when any
// remain a line "(" first and a line ")" last.
Text_Lines Extra_Obj_Condition(const Text_Lines& condition);

// The printer's page in screen pixels: each side's printer pixels scaled by the screen's over
// the printer's resolution, rounded, less twice the printer's physical offset on that side
// (scaled alike); nothing without the printer's resolution.
struct T_Printer_Page_Metrics {
    int page_width = 0, page_height = 0;  // printer pixels
    int printer_ppi_x = 0, printer_ppi_y = 0;
    int offset_x = 0, offset_y = 0;  // printer pixels
};
T_Page_Length Printer_Page_Size(const T_Printer_Page_Metrics& printer, int screen_ppi_x,
                                int screen_ppi_y);

}  // namespace qzv
