// The HTML export: an element's cell piece by piece, the font size codes, and a whole report read
// back by Python's HTML parser, texts with &, <, > and quotes coming back as written.
#include "reports/engine/report_html_export.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "reports/engine/output_elements.h"
#include "reports/engine/report.h"
#include "reports/engine/report_pages.h"
#include "tests/output/pdf_test_support.h"
#include "tests/temp_folders.h"

namespace qzv {
namespace {

TEST(Report_Html_Export, TheCellOfAnElementAndTheSizeCodes) {
    O_Text_Element element(10, 20, 100, 15);
    element.Caption.Assign("Total", "Total");
    element.Arabic_Value().set_AsText("12");
    // Colours hold red in the lowest byte and HTML wants it first, so 0x0000FF is written as
    // ff0000 and the 0xCBFEFC below as fcfecb.
    element.Font = {"Arial", 0x0000FF, 10, fsBold | fsItalic};
    element.set_Color(0xCBFEFC);
    element.set_Alignment(haRight);
    // The arguments are the column span and the row span. A span of 1 writes no attribute, while
    // the (2, 3) further down writes COLSPAN=2 and ROWSPAN=3. Caption and value are joined by " :
    // ", and the style tags close in the reverse order of their opening.
    EXPECT_EQ(element.ExportReportToHTML(1, 1),
              "<TD ALIGN=\"RIGHT\" BGCOLOR=fcfecb HEIGHT=15 NOWRAP VALIGN=\"MIDDLE\" >\r\n"
              "<B><I><FONT FACE=\"Arial\" SIZE=\"-1\" COLOR=ff0000 >\r\n"
              "Total : 12\r\n"
              "</FONT></I></B>\r\n"
              "</TD>\r\n");
    element.Font = {"Times", 0, 40, fsUnderline | fsStrikeOut};
    EXPECT_EQ(element.ExportReportToHTML(2, 3),
              "<TD ALIGN=\"RIGHT\" BGCOLOR=fcfecb COLSPAN=2 HEIGHT=15 NOWRAP ROWSPAN=3 "
              "VALIGN=\"MIDDLE\" >\r\n"
              "<U><STRIKE><FONT FACE=\"Times\" SIZE=\"+5\" COLOR=000000 >\r\n"
              "Total : 12\r\n"
              "</FONT></STRIKE></U>\r\n"
              "</TD>\r\n");
    // Lines and pictures have no HTML form. A line asked for its cell all the same gives an empty
    // text.
    EXPECT_FALSE(O_Line_Element(ldHorizontal, 0, 0, 10, 1).CanExportToHTML());
    EXPECT_TRUE(O_Line_Element(ldHorizontal, 0, 0, 10, 1).ExportReportToHTML(1, 1).empty());
    EXPECT_FALSE(O_Picture_Element(0, 0, 10, 10).CanExportToHTML());

    // Both sides of each step are tried: up to 8 points gives -2, up to 10 gives -1, up to 12
    // gives 0, up to 14 gives +1, up to 18 gives +2, up to 24 gives +3, up to 36 gives +4 and
    // anything larger +5. Zero counts as small, but a negative size lands in the +5 group.
    const struct {
        int points{};
        const char* code{};
    } sizes[] = {{0, "\"-2\""},  {8, "\"-2\""},  {9, "\"-1\""},  {10, "\"-1\""},
                 {11, "\"0\""},  {12, "\"0\""},  {13, "\"+1\""}, {14, "\"+1\""},
                 {15, "\"+2\""}, {18, "\"+2\""}, {19, "\"+3\""}, {24, "\"+3\""},
                 {25, "\"+4\""}, {36, "\"+4\""}, {37, "\"+5\""}, {-3, "\"+5\""}};
    for (const auto& s : sizes) EXPECT_EQ(Html_Font_Size_Code(s.points), s.code) << s.points;
}

TEST(Report_Html_Export, AReportReadByPythonsParser) {
    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    report->set_Language(LATIN);
    report->set_ReportWidth(700);
    // The page colour is turned round in the same way as a cell's: 0x102030 is expected as
    // #302010.
    report->set_Color(0x102030);
    O_Rep_Page_List& pages = report->Pages();
    for (int page = 0; page < 2; ++page) {
        auto name = std::make_unique<O_Text_Element>(10, 20, 100, 15);
        name->Parent_Rep = report.get();
        name->Latin_Value().set_AsText(page == 0 ? "A&B <Co> \"x\"" : "عميل");
        // The quote inside the font name would end the FACE attribute early if it were written as
        // it is; the parser must give the whole name back.
        name->Font.Name = "Sans\"Serif";
        pages.Add_Element(page, std::move(name));
        // This element starts two units lower than the name, yet both are expected in one table
        // row. It sets no font name, so the parser reports the default, MS Sans Serif.
        auto amount = std::make_unique<O_Text_Element>(200, 22, 100, 15);
        amount->Parent_Rep = report.get();
        amount->Latin_Value().set_AsText("12.50");
        pages.Add_Element(page, std::move(amount));
        // The hidden element and the line below it must leave no cell: neither has an entry in the
        // expected output.
        auto hidden = std::make_unique<O_Text_Element>(300, 20, 50, 15);
        hidden->Parent_Rep = report.get();
        hidden->Latin_Value().set_AsText("secret");
        hidden->set_Element_Mode(imHidden);
        pages.Add_Element(page, std::move(hidden));
        pages.Add_Element(page, O_Line_Element::Create_Horizontal(10, 40, 300));
    }
    const std::string path = (test::temp_folder() / "report.htm").string();
    report->DirectExportReportToHTML(path);
    const std::string html = test::File_Bytes(path);
    EXPECT_NE(html.find("<BODY BGCOLOR=\"#302010\">"), std::string::npos);
    EXPECT_NE(html.find("CELLPADDING=0 WIDTH=700>"), std::string::npos);
    EXPECT_NE(html.find("charset=utf-8"), std::string::npos);

    // The parser lists every cell's text and font face, and the rows.
    const std::string script =
        "import html.parser,sys\n"
        "class P(html.parser.HTMLParser):\n"
        "  def __init__(s):\n"
        "    super().__init__(); s.cell=None; s.rows=0\n"
        "  def handle_starttag(s,t,a):\n"
        "    if t=='tr': s.rows+=1\n"
        "    if t=='td': s.cell=''\n"
        "    if t=='font': print('FACE', dict(a)['face'])\n"
        "  def handle_endtag(s,t):\n"
        "    if t=='td':\n"
        "      if s.cell.strip(): print('CELL', s.cell.strip())\n"
        "      s.cell=None\n"
        "  def handle_data(s,d):\n"
        "    if s.cell is not None: s.cell+=d\n"
        "p=P(); p.feed(open(sys.argv[1],encoding='utf-8').read()); print('ROWS', p.rows)\n";
    const std::string script_path = (test::temp_folder() / "cells.py").string();
    // The temporary stream is closed at the end of this statement, so the script is complete
    // before Python starts.
    std::ofstream(script_path) << script;
    const test::Tool_Result parsed =
        test::Run_Tool("python3 " + test::Quoted(script_path) + " " + test::Quoted(path));
    // The status is checked first, so a Python error shows up with its own message instead of as a
    // difference in the cells. ROWS counts both pages: 2 * (1 + 11) = 24.
    ASSERT_EQ(parsed.status, 0) << parsed.output;
    // Per page one row of two cells, then eleven empty rows.
    EXPECT_EQ(parsed.output,
              "FACE Sans\"Serif\nCELL A&B <Co> \"x\"\nFACE MS Sans Serif\nCELL 12.50\nFACE "
              "Sans\"Serif\nCELL عميل\nFACE MS Sans Serif\nCELL 12.50\nROWS 24\n");
}

}  // namespace
}  // namespace qzv
