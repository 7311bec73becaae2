// The spreadsheet export of a laid-out report (see report_xlsx_export.h).
#include "reports/engine/report_xlsx_export.h"

#include <set>

#include "core/text_basics.h"
#include "platform/office/xlsx_writer.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_pages.h"
#include "reports/engine/report_surface.h"

namespace qzv {

namespace {

enum class Xlsx_Block_Kind { other, page_header, page_footer };

Xlsx_Block_Kind Xlsx_Kind_Of(const plat::Component* block) {
    if (dynamic_cast<const O_PageHeader*>(block) != nullptr) return Xlsx_Block_Kind::page_header;
    if (dynamic_cast<const O_PageFooter*>(block) != nullptr) return Xlsx_Block_Kind::page_footer;
    return Xlsx_Block_Kind::other;
}

bool Xlsx_Data_Parent(T_Element_Parent parent) {
    return parent == epColumnData || parent == epColumnFooter || parent == epGroupHeader ||
           parent == epGroupFooter;
}

// One element into the cell; false when the element is of a kind that is not written or shows
// nothing.
bool Write_Xlsx_Element(plat::Xlsx_Writer& sheet, const O_Element& element, int row, int column) {
    if (element.Data_Type != IS_TEXT && element.Data_Type != IS_NUMBER &&
        element.Data_Type != IS_DATE)
        return false;
    const bool number = element.Data_Type == IS_NUMBER;
    const plat::Xlsx_Alignment alignment =
        element.right2left() || number ? plat::Xlsx_Alignment::Right : plat::Xlsx_Alignment::Left;
    const std::string caption(Trim_View(element.Caption.Get(element.Language())));
    const std::string value = element.Get_Value_Text();
    if (number && caption.empty())
        return sheet.write_number(row, column, static_cast<double>(element.Arabic_Value().AsNum()),
                                  alignment);
    if (caption.empty() && Trim_View(value).empty()) return false;
    std::string text = caption;
    if (!caption.empty() && !Trim_View(value).empty()) text += " : ";
    text += value;
    return sheet.write_text(row, column, text, alignment, !number);
}

}  // namespace

bool Export_Report_To_Xlsx(const O_CustomReport& report, const std::string& path,
                           std::string& error, bool single_pass,
                           const std::function<bool()>& cancelled) {
    plat::Xlsx_Writer sheet(path);
    auto stop = [&cancelled] { return cancelled && cancelled(); };
    int row = 1;
    const int pages = report.PageCount();
    for (int i = 0; i < pages && !stop(); ++i) {
        const O_Rep_Page* page = report.Pages().Get_Item(i);
        const bool first = i == 0;
        const bool last = i == pages - 1;
        for (int b = 0; b < page->Block_Count() && !stop(); ++b) {
            const O_Rep_Rows_Block& block = *page->Get_Block(b);
            const Xlsx_Block_Kind kind = Xlsx_Kind_Of(block.Block_Parent());
            if (single_pass && kind == Xlsx_Block_Kind::page_header && !first) continue;
            if (single_pass && kind == Xlsx_Block_Kind::page_footer && !last) continue;
            const bool page_block = kind != Xlsx_Block_Kind::other;
            row += 1;  // an empty row before every block
            for (int r = 0; r < block.Row_Count() && !stop(); ++r) {
                std::set<int> used;
                int column = 1;
                bool written = false;
                for (const O_Element* element : block.Get_Row_Info(r)->Elements) {
                    if (element->Is_Visible() == Logic_False) continue;
                    if (single_pass && !page_block && !first &&
                        !Xlsx_Data_Parent(element->Element_Parent))
                        continue;
                    while (used.count(column) > 0) ++column;
                    if (!Write_Xlsx_Element(sheet, *element, row, column)) continue;
                    used.insert(column);
                    written = true;
                    ++column;
                }
                if (written) row += 1;
            }
        }
    }
    if (!sheet.save()) {
        error = sheet.error();
        return false;
    }
    return true;
}

}  // namespace qzv
