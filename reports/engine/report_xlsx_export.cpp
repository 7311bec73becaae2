// The spreadsheet export of a laid-out report (see report_xlsx_export.h).
#include "reports/engine/report_xlsx_export.h"

#include <set>

#include "core/text_basics.h"
#include "platform/office/xlsx_writer.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table_base.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_pages.h"
#include "reports/engine/report_surface.h"

namespace qzv {

namespace {

// Page headers and footers are told apart from the rest because a single pass export prints them
// once, and because their elements look for a column of their own.
enum class Xlsx_Block_Kind { other, page_header, page_footer };

// A null block comes out as other, since dynamic_cast of a null pointer gives null.
Xlsx_Block_Kind Xlsx_Kind_Of(const plat::Component* block) {
    if (dynamic_cast<const O_PageHeader*>(block) != nullptr) return Xlsx_Block_Kind::page_header;
    if (dynamic_cast<const O_PageFooter*>(block) != nullptr) return Xlsx_Block_Kind::page_footer;
    return Xlsx_Block_Kind::other;
}

// The rows that a single pass export keeps from every page. In blocks other than page headers and
// footers, elements with another parent are taken from the first page alone, so they are not
// repeated between the data.
bool Xlsx_Data_Parent(T_Element_Parent parent) {
    return parent == epColumnData || parent == epColumnFooter || parent == epGroupHeader ||
           parent == epGroupFooter;
}

// The spreadsheet column of an element that has a place of its own: its column's visible
// place; for another element of a table, the table's column under it; for a page block's, the
// column under it in the report's first table; else the element's own column.
int Element_Xlsx_Column(const O_CustomReport& report, const plat::Component* block,
                        const O_Element& element) {
    // Zero means no place found yet. Just one branch is tried; if it gives nothing above zero, the
    // element's own cell column is used and the later branches are not.
    int column = 0;
    const auto* rep_column = dynamic_cast<const O_Rep_Column*>(element.Parent_Item);
    if (const o_rep_table_abs* table = rep_column != nullptr ? rep_column->Table() : nullptr)
        column = table->Visual_Order(*rep_column);
    else if (const auto* table = dynamic_cast<const o_rep_table_abs*>(block))
        column = table->Get_Equivalent_Visual_Column_Order(element);
    else if (const o_rep_table_abs* first = report.first_rep_table())
        column = first->Get_Equivalent_Visual_Column_Order(element);
    return column > 0 ? column : element.Get_Excel_Cell_X();
}

// One element into the cell; false when the element is of a kind that is not written or shows
// nothing.
bool Write_Xlsx_Element(plat::Xlsx_Writer& sheet, const O_Element& element, int row, int column) {
    // Pictures drop out here, as their elements carry IS_IMAGE.
    if (element.Data_Type != IS_TEXT && element.Data_Type != IS_NUMBER &&
        element.Data_Type != IS_DATE)
        return false;
    const bool number = element.Data_Type == IS_NUMBER;
    const plat::Xlsx_Alignment alignment =
        element.right2left() || number ? plat::Xlsx_Alignment::Right : plat::Xlsx_Alignment::Left;
    const std::string caption(Trim_View(element.Caption.Get(element.Language())));
    const std::string value = element.Get_Value_Text();
    // A bare number is written as a number, not as its printed text, so the sheet can calculate
    // with it. This comes before the blank test below, so a number is written even when its
    // printed text is blank.
    if (number && caption.empty())
        return sheet.write_number(row, column, static_cast<double>(element.Arabic_Value().AsNum()),
                                  alignment);
    if (caption.empty() && Trim_View(value).empty()) return false;
    std::string text = caption;
    // Caption "Total" with value "125" gives "Total : 125"; with a blank value it gives "Total"
    // without the separator. A captioned number therefore goes out as text, still aligned right.
    if (!caption.empty() && !Trim_View(value).empty()) text += " : ";
    text += value;
    return sheet.write_text(row, column, text, alignment, !number);
}

}  // namespace

bool Export_Report_To_Xlsx(const O_CustomReport& report, const std::string& path,
                           std::string& error, bool single_pass,
                           const std::function<bool()>& cancelled) {
    plat::Xlsx_Writer sheet(path);
    // Asked before each page, block and row. A cancel only ends the loops: what was written so far
    // is still saved, and the result is then that of the save.
    auto stop = [&cancelled] { return cancelled && cancelled(); };
    int row = 1;
    const int pages = report.PageCount();
    // The progress panel names the export and the page being written; it is reset at the end,
    // whichever way the export ends.
    const T_Report_Desktop& desktop = Report_Desktop();
    struct Progress_End {
        const T_Report_Desktop& desktop;
        ~Progress_End() {
            if (desktop.Reset_Progress) desktop.Reset_Progress();
        }
    } progress_end{desktop};
    O_Text exporting;
    exporting.Assign("تصدير ...", "Expoting...");
    if (desktop.Show_Progress) desktop.Show_Progress(report.Language(), exporting, O_Text());
    for (int i = 0; i < pages && !stop(); ++i) {
        const O_Rep_Page* page = report.Pages().Get_Item(i);
        const bool first = i == 0;
        // On a one-page report first and last are both true, so a single pass keeps its header and
        // its footer.
        const bool last = i == pages - 1;
        for (int b = 0; b < page->Block_Count() && !stop(); ++b) {
            const O_Rep_Rows_Block& block = *page->Get_Block(b);
            const Xlsx_Block_Kind kind = Xlsx_Kind_Of(block.Block_Parent());
            // These skips stand before the row is advanced, so a dropped header or footer leaves
            // no empty row behind.
            if (single_pass && kind == Xlsx_Block_Kind::page_header && !first) continue;
            if (single_pass && kind == Xlsx_Block_Kind::page_footer && !last) continue;
            const bool page_block = kind != Xlsx_Block_Kind::other;
            // Since row starts at 1, the first block begins on row 2. If it writes three rows they
            // are 2, 3 and 4, row becomes 5, and the next block moves on to 6, leaving 5 empty.
            row += 1;  // an empty row before every block
            if (desktop.Show_Progress) {
                const std::string of = std::to_string(i + 1) + "/" + std::to_string(pages);
                O_Text page_of;
                page_of.Assign("صفحة " + of, "Page " + of);
                desktop.Show_Progress(report.Language(), exporting, page_of);
            }
            for (int r = 0; r < block.Row_Count() && !stop(); ++r) {
                // The columns already filled in this sheet row; it starts afresh for each report
                // row.
                std::set<int> used;
                int column = 1;
                bool written = false;
                for (const O_Element* element : block.Get_Row_Info(r)->Elements) {
                    // A hidden element does not move the column on, so it leaves no gap among
                    // elements that simply follow each other.
                    if (element->Is_Visible() == Logic_False) continue;
                    if (single_pass && !page_block && !first &&
                        !Xlsx_Data_Parent(element->Element_Parent))
                        continue;
                    // Header and footer elements and labels are placed under the matching table
                    // column. The others run on from the column after the last one written.
                    if (page_block ||
                        dynamic_cast<const O_Rep_Label_Item*>(element->Parent_Item) != nullptr)
                        column = Element_Xlsx_Column(report, block.Block_Parent(), *element);
                    while (used.count(column) > 0) ++column;
                    // An element that writes nothing does not claim the cell, so a following one
                    // may still use it.
                    if (!Write_Xlsx_Element(sheet, *element, row, column)) continue;
                    used.insert(column);
                    written = true;
                    ++column;
                }
                // A report row in which nothing was written takes up no sheet row.
                if (written) row += 1;
            }
        }
    }
    // The error text is set only on this path; on success the caller's string is left as it was.
    if (!sheet.save()) {
        error = sheet.error();
        return false;
    }
    return true;
}

}  // namespace qzv
