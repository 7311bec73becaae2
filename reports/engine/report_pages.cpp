// Laid-out pages: rows by band, row blocks and the preview's sort.
#include "reports/engine/report_pages.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/numbers.h"
#include "core/text_basics.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_canvas.h"
#include "reports/engine/report_items.h"

namespace qzv {

namespace {

// Groups the elements arriving on a page into rows per block, paints them, and re-sorts a table's
// rows across pages. The page list creates missing pages and hands the element to its page, which
// passes it to the row block of its parent block; the row there gives it a shared top and height.
// Rows hold plain pointers while pages own the elements, so the sort must move ownership along
// with row membership.
bool joins_rows(const O_Element& element) {
    return element.Element_Type() != etLine && element.Element_Type() != etPicture;
}

}  // namespace

// Overwrites the element's top and bottom with the row's. The bottom is inclusive: top 100 and
// height 20 give 119, matching the "+ 1" with which Add_Element measures a new row. A line still
// gets its row and page before the early return.
void O_Rep_Row_Info::Adjust_Element(O_Element& element) {
    element.Row_Info = this;
    element.set_Page_No(Page_No);
    if (element.Element_Type() == etLine) return;
    T_Rect rect = element.ARect();
    rect.top = Row_Top;
    rect.bottom = Row_Top + Row_Height - 1;
    element.set_ARect(rect);
}

// The result serves as the key of a page's row blocks, compared by address. None is a valid key
// too: elements without a block share one row block.
const plat::Component* Element_Parent_Block(const O_Element& element) {
    for (const plat::Component* c = element.Parent_Item; c != nullptr; c = c->Owner())
        if (dynamic_cast<const O_BLOCK*>(c) != nullptr) return c;
    return nullptr;
}

void O_Rep_Rows_Block::Add_Element(O_Element& element) {
    const int top = element.ARect().top;
    // Bands may overlap, and the upper row then wins: with rows at 100 and 108, a top of 104 fits
    // both and joins the row at 100.
    auto found = std::find_if(F_Rows.begin(), F_Rows.end(),
                              [top](const auto& row) { return row->Holds_Top(top); });
    if (found == F_Rows.end()) {
        auto row = std::make_unique<O_Rep_Row_Info>();
        row->Row_Top = top;
        row->Row_Height = element.ARect().bottom - top + 1;
        row->Page_No = F_Page_No;
        row->Row_No = element.Row_No();
        // Inserting behind equal or smaller tops keeps the rows in top order. Rows are held by
        // pointer, so the Row_Info of elements already bound stays valid when the vector shifts.
        found = F_Rows.insert(std::upper_bound(F_Rows.begin(), F_Rows.end(), top,
                                               [](int t, const auto& r) { return t < r->Row_Top; }),
                              std::move(row));
    }
    O_Rep_Row_Info& row = **found;
    row.Adjust_Element(element);
    // Adding the same element again binds it anew but lists it once.
    if (std::find(row.Elements.begin(), row.Elements.end(), &element) == row.Elements.end())
        row.Elements.push_back(&element);
}

O_Element* O_Rep_Page::Add_Element(std::unique_ptr<O_Element> element) {
    element->set_Page_No(F_Page_No);
    // An element the table bound to a row of its own keeps that row.
    if (joins_rows(*element) && element->Row_Info == nullptr) {
        const plat::Component* parent = Element_Parent_Block(*element);
        O_Rep_Rows_Block* block = Get_Rows_Block(parent);
        if (block == nullptr) {
            F_Blocks.push_back(std::make_unique<O_Rep_Rows_Block>(parent, F_Page_No));
            block = F_Blocks.back().get();
        }
        block->Add_Element(*element);
    }
    // Moving the owning pointer does not move the element, so the address its row has just stored
    // stays good.
    F_Elements.push_back(std::move(element));
    return F_Elements.back().get();
}

O_Rep_Rows_Block* O_Rep_Page::Get_Rows_Block(const plat::Component* parent) const {
    for (const auto& block : F_Blocks)
        if (block->Block_Parent() == parent) return block.get();
    return nullptr;
}

void O_Rep_Page::Paint_Page(O_Report_Canvas& canvas, int x_shift, int y_shift, long double x_ratio,
                            long double y_ratio, T_Printing_Device where) const {
    // Lines, pictures and elements bound elsewhere first, then the rows block by block.
    std::set<const O_Element*> in_rows;
    // Collects what the rows will paint, so that the first pass does not paint those elements a
    // second time.
    for (const auto& block : F_Blocks)
        for (int i = 0; i < block->Row_Count(); ++i)
            in_rows.insert(block->Get_Row_Info(i)->Elements.begin(),
                           block->Get_Row_Info(i)->Elements.end());
    for (const auto& element : F_Elements)
        if (!in_rows.contains(element.get()))
            element->Paint_Element(canvas, x_shift, y_shift, x_ratio, y_ratio, where);
    for (const auto& block : F_Blocks)
        for (int i = 0; i < block->Row_Count(); ++i)
            for (const O_Element* e : block->Get_Row_Info(i)->Elements)
                e->Paint_Element(canvas, x_shift, y_shift, x_ratio, y_ratio, where);
    if (where != pdScreen) return;
    // On screen a light grey line marks each row's top, but for tables that rule their rows.
    constexpr TColor row_line_grey = 0x00EFEFEF;
    for (const auto& block : F_Blocks) {
        const auto* table = dynamic_cast<const o_rep_table*>(block->Block_Parent());
        if (table != nullptr && table->Hor_Lines == Logic_True) continue;
        for (int i = 0; i < block->Row_Count(); ++i) {
            // Scroll comes off before scaling: row top 120, shift 20 and ratio 1.5 put the line at
            // 150.
            const int y = static_cast<int>((block->Get_Row_Info(i)->Row_Top - y_shift) * y_ratio);
            canvas.Fill_Rect(T_Rect{0, y, 2000, y + 1}, row_line_grey);
        }
    }
}

O_Rep_Page& O_Rep_Page_List::Add_New_Page() {
    // Count() is taken before the page is added, so a page's number equals its index.
    F_Pages.push_back(std::make_unique<O_Rep_Page>(Count()));
    return *F_Pages.back();
}

O_Rep_Page* O_Rep_Page_List::Get_Item(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return F_Pages[static_cast<std::size_t>(index)].get();
}

// n is an index: 2 on an empty list makes pages 0, 1 and 2. Surplus pages are not removed.
void O_Rep_Page_List::Set_Pages_Count(int n) {
    while (Count() <= n) Add_New_Page();
}

O_Element* O_Rep_Page_List::Add_Element(int page_no, std::unique_ptr<O_Element> element) {
    if (page_no < 0 || element == nullptr) return nullptr;
    Set_Pages_Count(page_no);
    return Get_Item(page_no)->Add_Element(std::move(element));
}

void O_Rep_Page_List::sort_table_pages(const plat::Component* table,
                                       const O_Rep_Custom_Item* column, bool descending) {
    if (table == nullptr || column == nullptr) return;
    // The printed data rows of the table, page by page, and their contents.
    std::vector<O_Rep_Row_Info*> slots;
    // Slots are gathered by page and then by top, which is the order the sorted contents are dealt
    // back in.
    for (const auto& page : F_Pages) {
        const O_Rep_Rows_Block* block = page->Get_Rows_Block(table);
        if (block == nullptr) continue;
        for (int i = 0; i < block->Row_Count(); ++i) {
            O_Rep_Row_Info* row = block->Get_Row_Info(i);
            // Footer rows and filler rows begin with an empty cell: only data rows move.
            if (!row->Elements.empty() && row->Elements.front()->Element_Parent == epColumnData &&
                row->Elements.front()->Element_Type() != etElement)
                slots.push_back(row);
        }
    }
    const bool numeric = column->Data_Type == IS_NUMBER;
    struct Sort_Key {
        std::vector<O_Element*> elements;
        long double number = 0;
        std::string text;
    };
    std::vector<Sort_Key> keys;
    for (O_Rep_Row_Info* row : slots) {
        Sort_Key key{row->Elements, 0, {}};
        // The first element of the sort column gives the key. A row without one keeps 0 and an
        // empty text, so it sorts among the zeros or, for ascending texts, first.
        for (const O_Element* e : row->Elements) {
            if (e->Parent_Item != column) continue;
            const std::string value = e->Arabic_Value().AsText();
            key.number = Str_To_Num(value);
            key.text = Upper_Text(value);
            break;
        }
        keys.push_back(std::move(key));
    }
    std::stable_sort(keys.begin(), keys.end(), [&](const Sort_Key& a, const Sort_Key& b) {
        // Descending swaps the comparison instead of reversing the result, so that ties keep their
        // printed order both ways.
        if (numeric) return descending ? a.number > b.number : a.number < b.number;
        return descending ? a.text > b.text : a.text < b.text;
    });
    // Contents change slots here; Adjust_Element then gives each element the page, top and height
    // of its new slot. The keys hold copies of the element lists, so overwriting a slot loses
    // nothing.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i]->Elements = std::move(keys[i].elements);
        for (O_Element* e : slots[i]->Elements) slots[i]->Adjust_Element(*e);
    }
    // Elements moved between pages: every page lists its own again, row by row, then the rest
    // in their former order.
    std::map<const O_Element*, std::unique_ptr<O_Element>> pool;
    std::vector<std::vector<const O_Element*>> former(F_Pages.size());
    for (std::size_t p = 0; p < F_Pages.size(); ++p)
        for (auto& element : F_Pages[p]->F_Elements) {
            // The address is noted before ownership moves to the pool, since the page's own
            // pointer is empty afterwards.
            former[p].push_back(element.get());
            pool.emplace(element.get(), std::move(element));
        }
    // Hands out each element once: a taken entry stays in the pool as null, and asking for it
    // again does nothing.
    auto take = [&pool](const O_Element* e, std::vector<std::unique_ptr<O_Element>>& into) {
        auto it = pool.find(e);
        if (it == pool.end() || it->second == nullptr) return;
        into.push_back(std::move(it->second));
    };
    for (std::size_t p = 0; p < F_Pages.size(); ++p) {
        O_Rep_Page& page = *F_Pages[p];
        std::vector<std::unique_ptr<O_Element>> list;
        for (const auto& block : page.F_Blocks)
            for (int i = 0; i < block->Row_Count(); ++i)
                for (const O_Element* e : block->Get_Row_Info(i)->Elements) take(e, list);
        page.F_Elements = std::move(list);
    }
    // Runs only after every page has claimed its rows. Done page by page in the loop above, a page
    // would take back elements whose row has moved to a later page. What is left here are elements
    // in no block row, such as lines and pictures.
    for (std::size_t p = 0; p < F_Pages.size(); ++p)
        for (const O_Element* e : former[p]) take(e, F_Pages[p]->F_Elements);
}

}  // namespace qzv
