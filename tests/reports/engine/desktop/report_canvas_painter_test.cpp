// A laid-out report page painted onto a picture through the desktop canvas: the title row in
// its bold face, and the cells of a right-to-left table on a left-to-right report from right to
// left.
#include "reports/engine/desktop/report_canvas_painter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>

#include "core/data_table.h"
#include "core/main_settings.h"
#include "platform/component/component.h"
#include "platform/gui/canvas.h"
#include "platform/gui/printer.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_items.h"
#include "reports/engine/report_pages.h"

namespace qzv {
namespace {

// TColor keeps red in its low byte and blue in its third, so these two are pure red and pure blue.
// They share no channel, and cells painted in swapped places cannot pass the colour checks.
constexpr TColor first_colour = 0x0000FF;
constexpr TColor second_colour = 0xFF0000;

// A pixel counts only when all three channels are below 0x80, so pure red (0x0000FF) is not dark
// and neither are pale smoothed edges of letters. The right and bottom edges are left out, and an
// empty rectangle gives 0.
int dark_pixels(plat::Canvas& canvas, const T_Rect& r) {
    int dark = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (const plat::Color c = canvas.Pixel(x, y);
                (c & 0xFF) < 0x80 && ((c >> 8) & 0xFF) < 0x80 && ((c >> 16) & 0xFF) < 0x80)
                ++dark;
    return dark;
}

TEST(Report_Canvas_Painter, BoldTitlesAndRightToLeftCells) {
    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    report->set_ReportWidth(400);
    report->set_ReportHeight(300);
    report->set_Language(LATIN);
    report->set_Create_Language(LATIN);
    report->set_report_device(pdScreen);
    O_Data_Table data;
    data.Add_text_Column("A");
    data.Add_text_Column("B");
    // One row gives each column a single data cell, so the search below cannot pick between
    // several. The row holds no text, which leaves the fill showing at the middle of the cell.
    data.Add_Empty_Row();
    auto* table = plat::Make<o_rep_table>(report.get());
    table->Data_Table = &data;
    table->Language_Mode = Arab;  // right to left on a left-to-right report
    table->set_Row_Height(20);
    table->Header_Height = 24;
    const std::pair<const char*, TColor> made[] = {{"A", first_colour}, {"B", second_colour}};
    O_Rep_Column* columns[2] = {};
    // The index ties `made`, `order` and `columns` together: column 0 is "A" in the first colour.
    // Two widths of 150 take 300 of the report's 400.
    for (int i = 0; i < 2; ++i) {
        auto* column = plat::Make<O_Rep_ID_Column>(table);
        column->set_Id(made[i].first);
        column->set_Fld_Name(made[i].first);
        column->set_Width(150);
        column->order = i;
        column->User_Color = made[i].second;
        column->Caption.Assign("WWWW", "WWWW");
        table->Add_Column(column);
        columns[i] = column;
    }
    report->AddPage();
    table->Print_Table(table->Table_Top());

    plat::Bitmap page(report->NetReportWidth(), report->ReportHeight());
    Report_Canvas_Painter painter(page.Canvas_());
    // Page 0 is painted unscrolled at ratio 1 both ways, so an element's rectangle on the page
    // serves directly as pixel coordinates in the bitmap.
    report->PaintRatioScrolledPage(painter, 0, 0, 0, 1, 1);

    const O_Element* title = nullptr;
    const O_Element* cells[2] = {};
    const O_Rep_Page* laid_out = report->Pages().Get_Item(0);
    for (int i = 0; i < laid_out->Element_Count(); ++i) {
        const O_Element* e = laid_out->Get_Element(i);
        // An element is recognised by the column that made it and by its kind. What is not found
        // stays null, and the assertions below end the test before it is used.
        for (int c = 0; c < 2; ++c) {
            if (e->Parent_Item != columns[c]) continue;
            if (e->Element_Parent == epColumnHeader && c == 0) title = e;
            if (e->Element_Parent == epColumnData) cells[c] = e;
        }
    }
    ASSERT_NE(title, nullptr);
    ASSERT_NE(cells[0], nullptr);
    ASSERT_NE(cells[1], nullptr);

    // The first column stands right of the second, each in its own colour.
    const T_Rect first = cells[0]->AdjustedRect(0, 0);
    const T_Rect second = cells[1]->AdjustedRect(0, 0);
    EXPECT_GT(first.left, second.right);
    // The mask keeps the 24 colour bits, so the pixel compares equal to the plain constants.
    auto middle = [&page](const T_Rect& r) {
        return page.Canvas_().Pixel((r.left + r.right) / 2, (r.top + r.bottom) / 2) & 0xFFFFFF;
    };
    EXPECT_EQ(middle(first), first_colour);
    EXPECT_EQ(middle(second), second_colour);

    // The title is drawn bold: more ink than the same text in the regular face.
    const T_Rect title_rect = title->AdjustedRect(0, 0);
    const int bold_ink = dark_pixels(page.Canvas_(), title_rect);
    plat::Bitmap regular(report->NetReportWidth(), report->ReportHeight());
    Report_Canvas_Painter plain(regular.Canvas_());
    // The white ground has every channel at 0xFF, so only the letters drawn next can count as ink.
    plain.Fill_Rect(title_rect, 0xFFFFFF);
    plain.Draw_Text(title_rect, " WWWW", System_Rep_Font(10), haLeft, LATIN, false);
    const int regular_ink = dark_pixels(regular.Canvas_(), title_rect);
    // Without this check a reference that drew nothing would let the next comparison pass with a
    // single dark pixel.
    EXPECT_GT(regular_ink, 0);
    // Whole-number arithmetic: 100 regular pixels give 600 / 5 = 120, so the bold title needs at
    // least 121.
    EXPECT_GT(bold_ink, regular_ink * 6 / 5);
}

// The height in points (1/72 inch) of the first word of the PDF file that begins with `word`.
double pdf_word_height(const std::string& pdf, const std::string& word) {
    std::string boxes;
    // The final "-" sends the word boxes to standard output. If the command cannot run, `boxes`
    // stays empty and the result is -1, which fails the callers' lower bounds.
    if (FILE* out = ::popen(("pdftotext -bbox '" + pdf + "' -").c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;)
            boxes.append(buffer, n);
        ::pclose(out);
    }
    // The word goes into the pattern as it is, so regex signs in it would act as such. Callers end
    // it with "<", the start of the closing tag, so that "Heading<" does not match a longer word.
    const std::regex box("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">" + word);
    std::smatch m;
    if (!std::regex_search(boxes, m, box)) return -1;
    // Read without the process locale, which Qt sets.
    auto number = [](const std::string& text) {
        double value = 0;
        // from_chars takes the point as the decimal sign whatever the locale; a reader following a
        // comma locale could stop at the 20 of "20.5".
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    return number(m[2].str()) - number(m[1].str());
}

TEST(Report_Canvas_Painter, APrintedReportShowsItsTextsAtTheirPointSizes) {
    Install_Report_Desktop();
    // The process id keeps test runs going on at the same time from writing to one file.
    const std::string pdf = (std::filesystem::temp_directory_path() /
                             ("qzv_report_points" + std::to_string(::getpid()) + ".pdf"))
                                .string();
    plat::Printer printer;
    printer.set_Output_File(pdf);
    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    report->set_ReportWidth(600);
    report->set_ReportHeight(100);
    bool installed = false;
    for (const std::string& name : plat::Printer::Printers())
        if (name != plat::Printer::pdf_printer) installed = true;
    // With no printer but the PDF one, the 100 asked for above does not hold: at 96 pixels per
    // inch the height would be 11 * 96 = 1056.
    if (!installed) {
        EXPECT_EQ(report->ReportHeight(), 11 * Screen_PPI_Y());  // the run's height
    }
    report->set_Language(LATIN);
    report->set_Create_Language(LATIN);
    report->Print_System = Logic_False;
    auto* header = plat::Make<O_PageHeader>(report.get());
    header->set_Height(60);
    auto* title = plat::Make<O_Rep_Label_Item>(header);
    title->Caption.Assign("Heading", "Heading");
    title->Font = System_Rep_Font(20);
    title->Set_Bounds(0, 20, 400, 40);
    // The document is begun before the page size is read and the report fired. `pages` is passed
    // by address, so it has to live through the run, and EndDoc comes before the PDF is read.
    ASSERT_TRUE(printer.BeginDoc());
    Report_Printer_Painter pages(printer);
    report->set_Printer_Canvas(&pages, printer.PageWidth(), printer.PageHeight());
    report->FireReport(pdPrinter);
    printer.EndDoc();
    Remove_Report_Desktop();
    // 20 points and the page line's 8, not a twelfth of them.
    const double heading = pdf_word_height(pdf, "Heading<");
    EXPECT_GT(heading, 17);
    EXPECT_LT(heading, 30);
    // This range ends at 13, below the heading's 17, so a page line drawn at the heading's size
    // fails too.
    const double page_line = pdf_word_height(pdf, "Page<");
    EXPECT_GT(page_line, 6);
    EXPECT_LT(page_line, 13);
    std::filesystem::remove(pdf);
}

}  // namespace
}  // namespace qzv
