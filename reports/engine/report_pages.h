// Laid-out pages: each page owns the elements placed on it in arrival order; a laid-out row
// groups the elements of one printed row so that they can be hidden, coloured or sized together.
// A page keeps the rows of each block apart (row blocks); an element joins the first row of its
// block whose band, top - 5 to top + 5, holds the element's top. Lines and pictures join no row.
#pragma once

#include <memory>
#include <vector>

#include "core/colors_and_fonts.h"
#include "core/enumerations.h"
#include "platform/component/component.h"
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
    // The row's elements, owned by their page.
    std::vector<O_Element*> Elements;

    // The band of tops that belong to the row.
    bool Holds_Top(int top) const { return top >= Row_Top - 5 && top <= Row_Top + 5; }
    // Binds the element: the row's page and vertical span (lines keep their own).
    void Adjust_Element(O_Element& element);
};

// The rows of one block on one page, in top order (equal tops in arrival order).
class O_Rep_Rows_Block {
public:
    O_Rep_Rows_Block(const plat::Component* parent, int page_no)
        : F_Block_Parent(parent), F_Page_No(page_no) {}
    const plat::Component* Block_Parent() const { return F_Block_Parent; }
    int Row_Count() const { return static_cast<int>(F_Rows.size()); }
    O_Rep_Row_Info* Get_Row_Info(int index) const {
        return F_Rows[static_cast<std::size_t>(index)].get();
    }
    void Add_Element(O_Element& element);

private:
    const plat::Component* F_Block_Parent;
    int F_Page_No;
    std::vector<std::unique_ptr<O_Rep_Row_Info>> F_Rows;
};

// The block that holds the element: the first block up from its parent item; none without one.
const plat::Component* Element_Parent_Block(const O_Element& element);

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
    int Block_Count() const { return static_cast<int>(F_Blocks.size()); }
    O_Rep_Rows_Block* Get_Block(int index) const {
        return F_Blocks[static_cast<std::size_t>(index)].get();
    }
    // The row block of the block parent; none when the page has none.
    O_Rep_Rows_Block* Get_Rows_Block(const plat::Component* parent) const;
    // The element of the page line, kept on screen so that the line can show the final page
    // count after the run; owned by the page like every element.
    O_Element* Page_No_Element = nullptr;
    // Paints every element of the page in arrival order.
    void Paint_Page(O_Report_Canvas& canvas, int x_shift, int y_shift, long double x_ratio,
                    long double y_ratio, T_Printing_Device where) const;

private:
    friend class O_Rep_Page_List;
    int F_Page_No;
    std::vector<std::unique_ptr<O_Element>> F_Elements;
    std::vector<std::unique_ptr<O_Rep_Rows_Block>> F_Blocks;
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
    // The preview's sort of a table by a column on all pages: the table's data rows keep their
    // printed positions and take the rows' contents in sorted order (numbers as numbers, texts
    // upper-cased, ties in their order); each page then lists its elements row by row.
    void sort_table_pages(const plat::Component* table, const O_Rep_Custom_Item* column,
                          bool descending);

private:
    std::vector<std::unique_ptr<O_Rep_Page>> F_Pages;
};

}  // namespace qzv
