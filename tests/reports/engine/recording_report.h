// What a report laid out for the screen holds, for the report engine's tests: every element
// with its page, rectangle, kind, row and values, in the order it was placed.
#pragma once

#include <string>
#include <vector>

#include "reports/engine/output_elements.h"
#include "reports/engine/report_pages.h"
#include "reports/engine/report_surface.h"

namespace qzv::test {

struct Recorded_Element {
    int page = 0;
    T_Rect rect;
    T_Element_Parent kind = epNon;
    T_Line_Type line = ltNone;
    bool is_line = false;
    int row = 0;
    std::string arabic;
    std::string latin;
    const O_Element* element = nullptr;
};

inline std::vector<Recorded_Element> Recorded(const O_CustomReport& report) {
    std::vector<Recorded_Element> all;
    for (int p = 0; p < report.PageCount(); ++p) {
        const O_Rep_Page* page = report.Pages().Get_Item(p);
        for (int i = 0; i < page->Element_Count(); ++i) {
            const O_Element* e = page->Get_Element(i);
            const auto* line = dynamic_cast<const O_Line_Element*>(e);
            all.push_back({p, e->Get_Rect(), e->Element_Parent,
                           line != nullptr ? line->Line_Type : ltNone, line != nullptr, e->Row_No(),
                           e->Arabic_Value().AsText(), e->Latin_Value().AsText(), e});
        }
    }
    return all;
}

}  // namespace qzv::test
