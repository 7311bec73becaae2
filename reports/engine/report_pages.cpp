// Laid-out pages.
#include "reports/engine/report_pages.h"

namespace qzv {

O_Element* O_Rep_Page::Add_Element(std::unique_ptr<O_Element> element) {
    element->set_Page_No(F_Page_No);
    F_Elements.push_back(std::move(element));
    return F_Elements.back().get();
}

void O_Rep_Page::Paint_Page(O_Report_Canvas& canvas, int x_shift, int y_shift, long double x_ratio,
                            long double y_ratio, T_Printing_Device where) const {
    for (const auto& element : F_Elements)
        element->Paint_Element(canvas, x_shift, y_shift, x_ratio, y_ratio, where);
}

O_Rep_Page& O_Rep_Page_List::Add_New_Page() {
    F_Pages.push_back(std::make_unique<O_Rep_Page>(Count()));
    return *F_Pages.back();
}

O_Rep_Page* O_Rep_Page_List::Get_Item(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return F_Pages[static_cast<std::size_t>(index)].get();
}

void O_Rep_Page_List::Set_Pages_Count(int n) {
    while (Count() <= n) Add_New_Page();
}

O_Element* O_Rep_Page_List::Add_Element(int page_no, std::unique_ptr<O_Element> element) {
    if (page_no < 0 || element == nullptr) return nullptr;
    Set_Pages_Count(page_no);
    return Get_Item(page_no)->Add_Element(std::move(element));
}

}  // namespace qzv
