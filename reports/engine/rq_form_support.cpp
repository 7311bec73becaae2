// Report query form computations: the extra-data condition and the printer's page size.
#include "reports/engine/rq_form_support.h"

#include <cmath>

#include "core/text_basics.h"

namespace qzv {

Text_Lines Extra_Obj_Condition(const Text_Lines& condition) {
    Text_Lines lines;
    for (int i = 0; i < condition.count(); ++i)
        if (std::string line = Trim_Text(condition[i]); !line.empty()) lines.add(line);
    if (lines.count() == 0) return lines;
    lines.insert(0, "(");
    lines.add(")");
    return lines;
}

T_Page_Length Printer_Page_Size(const T_Printer_Page_Metrics& printer, int screen_ppi_x,
                                int screen_ppi_y) {
    if (printer.printer_ppi_x <= 0 || printer.printer_ppi_y <= 0) return {};
    const auto scaled = [](int pixels, int screen, int device) {
        return static_cast<int>(std::lround(static_cast<long double>(pixels) * screen / device));
    };
    // The offsets are printer pixels like the page: they are scaled with it, so that the
    // unprintable margins are taken off in the same unit.
    return {scaled(printer.page_width, screen_ppi_x, printer.printer_ppi_x) -
                2 * scaled(printer.offset_x, screen_ppi_x, printer.printer_ppi_x),
            scaled(printer.page_height, screen_ppi_y, printer.printer_ppi_y) -
                2 * scaled(printer.offset_y, screen_ppi_y, printer.printer_ppi_y)};
}

}  // namespace qzv
