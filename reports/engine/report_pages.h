// Laid-out pages: each page owns the elements placed on it in arrival order; a laid-out row
// groups the elements of one printed row so that they can be hidden, coloured or sized together.
#pragma once

#include <memory>
#include <vector>

#include "core/colors_and_fonts.h"
#include "core/enumerations.h"
#include "reports/engine/output_elements.h"

namespace qzv {

class O_Rep_Row_Info {
public:
    int Row_Top = 0;
    int Row_Height = 0;
    // A height above 0 set by a row event replaces the printed height of the row.
    int Height = -1;
    T_Logic Hidden = Logic_False;
    TColor Color = clNone;
    int Page_No = 0;
    int Row_No = -1;
};

class O_Rep_Page {
public:
    explicit O_Rep_Page(int page_no) : F_Page_No(page_no) {}

    int Page_No() const { return F_Page_No; }
    // The page takes the element and gives it its number.
    O_Element* Add_Element(std::unique_ptr<O_Element> element);
    int Element_Count() const { return static_cast<int>(F_Elements.size()); }
    O_Element* Get_Element(int index) const {
        return F_Elements[static_cast<std::size_t>(index)].get();
    }
    // Paints every element of the page in arrival order.
    void Paint_Page(O_Report_Canvas& canvas, int x_shift, int y_shift, long double x_ratio,
                    long double y_ratio, T_Printing_Device where) const;

private:
    int F_Page_No;
    std::vector<std::unique_ptr<O_Element>> F_Elements;
};

class O_Rep_Page_List {
public:
    O_Rep_Page& Add_New_Page();
    int Count() const { return static_cast<int>(F_Pages.size()); }
    O_Rep_Page* Get_Item(int index) const;
    // Adds pages until page n exists.
    void Set_Pages_Count(int n);
    // Places the element on the page, adding the missing pages; an element for a negative page
    // is dropped (and freed). Answers the element when placed.
    O_Element* Add_Element(int page_no, std::unique_ptr<O_Element> element);
    void Clear() { F_Pages.clear(); }

private:
    std::vector<std::unique_ptr<O_Rep_Page>> F_Pages;
};

}  // namespace qzv
