// The rows a catalogue report printed, for golden lists: a group header as one cell "# " and
// its Latin text, a data row as its visible cells' Latin texts, in print order.
#pragma once

#include <string>
#include <vector>

#include "reports/engine/report.h"
#include "tests/reports/engine/recording_report.h"

namespace qzv::test {

using Printed_Rows = std::vector<std::vector<std::string>>;

inline Printed_Rows Printed(const O_Report& report) {
    Printed_Rows rows;
    int page = -1, row = -1;
    for (const Recorded_Element& e : Recorded(report)) {
        if (e.is_line) continue;
        if (e.kind == epGroupHeader) {
            rows.push_back({"# " + e.latin});
            page = row = -1;
        } else if (e.kind == epColumnData && e.element->Is_Visible() == Logic_True) {
            if (e.page != page || e.row != row) rows.emplace_back();
            page = e.page;
            row = e.row;
            rows.back().push_back(e.latin);
        }
    }
    return rows;
}

}  // namespace qzv::test
