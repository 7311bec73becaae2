// The spreadsheet export of laid-out pages: an empty row before every block, the page header on
// the first page only and the page footer on the last, captions joined to their values, numbers
// kept as numbers, invisible elements and lines left out, a workbook that cannot be written; the
// progress panel naming the export and the page written, and reset at the end.
#include "reports/engine/report_xlsx_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/office/xlsx_reader.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/report.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_items.h"
#include "tests/output/pdf_test_support.h"
#include "tests/temp_folders.h"

namespace qzv {
namespace {

O_CustomReport* xlsx_test_report = nullptr;

std::unique_ptr<O_Element> Xlsx_Test_Element(O_Rep_Custom_Item* item, int left, int top,
                                             const std::string& value, T_Data_Type type) {
    std::unique_ptr<O_Element> element =
        type == IS_NUMBER ? std::unique_ptr<O_Element>(new O_Num_Element(left, top, 60, 15))
                          : std::make_unique<O_Text_Element>(left, top, 60, 15);
    element->Data_Type = type;
    element->Parent_Item = item;
    element->Parent_Rep = xlsx_test_report;
    // Elements of no page block stand for a table's data.
    if (item == nullptr) element->Element_Parent = epColumnData;
    element->Arabic_Value().set_AsText(value);
    element->Latin_Value().set_AsText(value);
    return element;
}

TEST(Report_Xlsx_Export, PageBlocksOnceTheRowsOfEveryPageAndTheCellKinds) {
    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    report->set_Language(LATIN);
    xlsx_test_report = report.get();
    auto* header = plat::Make<O_PageHeader>(report.get());
    auto* footer = plat::Make<O_PageFooter>(report.get());
    auto* title = plat::Make<O_Rep_Label_Item>(header);
    auto* total = plat::Make<O_Rep_Label_Item>(footer);
    O_Rep_Page_List& pages = report->Pages();
    for (int page = 0; page < 2; ++page) {
        pages.Add_Element(page, Xlsx_Test_Element(title, 10, 0, "Sales", IS_TEXT));
        // Without a table a page block's element stands in the column of its left edge.
        pages.Add_Element(page, Xlsx_Test_Element(title, 300, 0, "Dated", IS_TEXT));
        // A data row: a captioned text, a number and a line that is not written.
        auto code = Xlsx_Test_Element(nullptr, 10, 40, "C" + std::to_string(page + 1), IS_TEXT);
        code->Caption.Assign("Code", "Code");
        pages.Add_Element(page, std::move(code));
        pages.Add_Element(page, Xlsx_Test_Element(nullptr, 80, 42, "12.5", IS_NUMBER));
        pages.Add_Element(page, O_Line_Element::Create_Vertical(5, 40, 20));
        auto hidden = Xlsx_Test_Element(nullptr, 150, 40, "secret", IS_TEXT);
        hidden->set_Element_Mode(imHidden);
        pages.Add_Element(page, std::move(hidden));
        pages.Add_Element(page, Xlsx_Test_Element(total, 10, 300, "End", IS_TEXT));
    }
    const std::string file = (test::temp_folder() / "report_xlsx_export.xlsx").string();
    std::vector<std::string> progress;
    int resets = 0;
    Report_Desktop().Show_Progress = [&](T_Language language, const O_Text& first,
                                         const O_Text& second) {
        progress.push_back(first.Get(language) + "|" + second.Get(language));
    };
    Report_Desktop().Reset_Progress = [&] { ++resets; };
    std::string error;
    const bool exported = Export_Report_To_Xlsx(*report, file, error);
    Report_Desktop() = T_Report_Desktop();
    ASSERT_TRUE(exported) << error;
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), "Expoting...|");
    EXPECT_NE(std::find(progress.begin(), progress.end(), "Expoting...|Page 1/2"), progress.end());
    EXPECT_EQ(progress.back(), "Expoting...|Page 2/2");
    EXPECT_EQ(resets, 1);
    plat::Xlsx_Sheet_Reader sheet;
    ASSERT_TRUE(sheet.open(file)) << sheet.error();
    std::remove(file.c_str());
    // Row 1 empty, the header, empty, page 1's row, empty, page 2's row, empty, the footer.
    EXPECT_EQ(sheet.row_count(), 8);
    EXPECT_EQ(sheet.cell(2, 1).text, "Sales");
    EXPECT_EQ(sheet.cell(2, 2).kind, plat::Xlsx_Cell::Kind::Blank);
    EXPECT_EQ(sheet.cell(2, 4).text, "Dated");
    EXPECT_EQ(sheet.cell(4, 1).text, "Code : C1");
    EXPECT_EQ(sheet.cell(4, 2).kind, plat::Xlsx_Cell::Kind::Number);
    EXPECT_DOUBLE_EQ(sheet.cell(4, 2).number, 12.5);
    EXPECT_EQ(sheet.cell(4, 3).kind, plat::Xlsx_Cell::Kind::Blank) << "hidden left out";
    EXPECT_EQ(sheet.cell(6, 1).text, "Code : C2");
    EXPECT_EQ(sheet.cell(8, 1).text, "End");

    const std::string nowhere =
        (std::filesystem::temp_directory_path() / "qzv_no_such_dir" / "x.xlsx").string();
    EXPECT_FALSE(Export_Report_To_Xlsx(*report, nowhere, error));
    EXPECT_FALSE(error.empty());
}

// Read by openpyxl, a reader that did not write the file: values, the text format "@" of texts
// and dates, and the alignments by writing direction and kind.
TEST(Report_Xlsx_Export, OpenpyxlReadsValuesFormatsAndAlignments) {
    const std::string file = (test::temp_folder() / "formats.xlsx").string();
    for (const T_Language language : {LATIN, ARABIC}) {
        plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
        report->set_Language(language);
        xlsx_test_report = report.get();
        O_Rep_Page_List& pages = report->Pages();
        pages.Add_Element(0, Xlsx_Test_Element(nullptr, 10, 40, "0012", IS_TEXT));
        pages.Add_Element(0, Xlsx_Test_Element(nullptr, 80, 40, "1250.5", IS_NUMBER));
        pages.Add_Element(0, Xlsx_Test_Element(nullptr, 150, 40, "2024-03-05", IS_DATE));
        std::string error;
        ASSERT_TRUE(Export_Report_To_Xlsx(*report, file, error)) << error;
        const test::Tool_Result read = test::Run_Tool(
            "/usr/bin/python3 -c \"import openpyxl,sys\n"
            "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
            "for c in ws[2]: print(repr(c.value), c.number_format, c.alignment.horizontal)\" " +
            test::Quoted(file));
        ASSERT_EQ(read.status, 0) << read.output;
        const std::string right_to_left = language == ARABIC ? "right" : "left";
        EXPECT_EQ(read.output, "'0012' @ " + right_to_left +
                                   "\n1250.5 General right\n'2024-03-05' @ " + right_to_left + "\n")
            << language;
    }
}

}  // namespace
}  // namespace qzv
