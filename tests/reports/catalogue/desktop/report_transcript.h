// A printed report as lines, for golden comparisons: "# " and a group header's Latin text, or a
// row's visible Latin cells joined by " | ", a group footer's row after "= ".
#pragma once

#include <string>
#include <vector>

#include "reports/engine/report.h"
#include "tests/reports/engine/recording_report.h"

namespace qzv::test {

inline std::vector<std::string> Report_Transcript(const O_Report& report) {
    std::vector<std::string> lines;
    int last_page = -1;
    int last_row = -1;
    for (const Recorded_Element& e : Recorded(report)) {
        if (e.is_line) continue;
        if (e.kind == epGroupHeader) {
            lines.push_back("# " + e.latin);
            last_row = -1;
        } else if ((e.kind == epColumnData || e.kind == epGroupFooter) &&
                   e.element->Is_Visible() == Logic_True) {
            if (e.page == last_page && e.row == last_row)
                lines.back() += " | " + e.latin;
            else
                lines.push_back(e.latin);
            if (e.kind == epGroupFooter && lines.back().rfind("= ", 0) != 0)
                lines.back().insert(0, "= ");
            last_page = e.page;
            last_row = e.row;
        }
    }
    return lines;
}

}  // namespace qzv::test
