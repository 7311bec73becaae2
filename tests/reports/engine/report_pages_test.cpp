// Laid-out pages: rows by band, lines apart, and the preview's sort of a table over its pages.
#include "reports/engine/report_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/data_table.h"
#include "platform/component/component.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "tests/reports/engine/recording_canvas.h"
#include "tests/reports/engine/recording_report.h"

namespace qzv {
namespace {

// Left 10 and width 50 stay fixed, because the row tests vary only top and height. Ownership
// passes on to Add_Element, so a test that needs the element later keeps the raw pointer returned
// there.
std::unique_ptr<O_Element> text_at(int top, int height = 20) {
    return std::make_unique<O_Text_Element>(10, top, 50, height);
}

// The first text opens a row at 100. A second at 105 or 95 is exactly five away and joins it; one
// at 106 or 94 is six away and opens a row of its own.
TEST(Rep_Pages_Test, ElementsShareARowWithinFiveOfItsTop) {
    const struct Case {
        int second_top;
        int rows;
        int second_placed_top;
    } cases[] = {{105, 1, 100}, {95, 1, 100}, {106, 2, 106}, {94, 2, 94}};
    for (const Case& c : cases) {
        O_Rep_Page_List pages;
        pages.Add_Element(0, text_at(100));
        O_Element* second = pages.Add_Element(0, text_at(c.second_top, 30));
        const O_Rep_Rows_Block* block = pages.Get_Item(0)->Get_Rows_Block(nullptr);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->Row_Count(), c.rows) << c.second_top;
        // An element takes its row's span; rows stay in top order.
        EXPECT_EQ(second->ARect().top, c.second_placed_top) << c.second_top;
        // The second text is 30 high, yet after joining it ends at 120, the bottom of the first
        // text's row, and not at 130 or 135.
        if (c.rows == 1) {
            EXPECT_EQ(second->ARect().bottom, 100 + 20);
        }
        // Adding 1 turns the strict comparison into "not below", so the check also holds for a
        // single row, where both sides read the same row.
        EXPECT_LT(block->Get_Row_Info(0)->Row_Top, block->Get_Row_Info(c.rows - 1)->Row_Top + 1);
    }
}

// The line's top of 102 lies within five of the row at 100, where a text would be moved to 100.
// The line keeps its own top and length, and the row still lists one element.
TEST(Rep_Pages_Test, LinesJoinNoRowAndNegativePagesAreDropped) {
    O_Rep_Page_List pages;
    pages.Add_Element(0, text_at(100));
    O_Element* line = pages.Add_Element(0, O_Line_Element::Create_Vertical(10, 102, 40));
    EXPECT_EQ(line->Row_Info, nullptr);
    EXPECT_EQ(line->ARect().top, 102);
    EXPECT_EQ(line->ARect().bottom - line->ARect().top, 40);
    EXPECT_EQ(pages.Get_Item(0)->Get_Rows_Block(nullptr)->Get_Row_Info(0)->Elements.size(), 1u);
    // Page -1 yields a null pointer and adds no page, so a caller must check the result before
    // using the element.
    EXPECT_EQ(pages.Add_Element(-1, text_at(100)), nullptr);
    EXPECT_EQ(pages.Count(), 1);
}

TEST(Rep_Pages_Test, DescendingSortFillsThePrintedRowsPageByPage) {
    plat::Owned<O_Report> report(plat::Make<O_Report>(nullptr));
    report->set_ReportWidth(600);
    report->set_ReportHeight(400);
    report->set_Language(LATIN);
    report->set_report_device(pdScreen);
    report->Page_No_Position = pnpNone;  // only the table's rows on the pages
    report->Print_System = Logic_False;
    O_Data_Table data;
    data.Add_text_Column("CODE");
    data.Add_num_Column("AMT");
    for (int i = 1; i <= 30; ++i) {
        // Add_Empty_Row returns the new row count, so the index of the added row is one less.
        const int row = data.Add_Empty_Row() - 1;
        data.Set_Text("CODE", row, "C" + std::to_string(i));
        data.Set_Num("AMT", row, i);
    }
    auto* table = plat::Make<o_rep_table>(report.get());
    table->Data_Table = &data;
    table->set_Row_Height(20);
    table->Header_Height = 30;
    table->Footer_Draw = Logic_True;
    auto* code = plat::Make<O_Rep_ID_Column>(table);
    code->set_Fld_Name("CODE");
    code->set_Width(80);
    code->order = 1;
    table->Add_Column(code);
    auto* amount = plat::Make<O_Rep_Num_Column>(table);
    amount->set_Fld_Name("AMT");
    amount->set_Width(60);
    amount->order = 2;
    amount->make_column_summed();
    table->Add_Column(amount);
    report->AddPage();
    table->Print_Table(table->Table_Top());
    ASSERT_EQ(report->PageCount(), 3);
    // Gives one "page:top:text" string per element of the wanted kind. Sorting the strings makes
    // two snapshots comparable whatever order the elements are recorded in.
    auto snapshot = [&report](bool lines) {
        std::vector<std::string> seen;
        for (const test::Recorded_Element& e : test::Recorded(*report))
            if (e.is_line == lines && e.element->Element_Type() != etElement)
                seen.push_back(std::to_string(e.page) + ":" + std::to_string(e.rect.top) + ":" +
                               (lines ? "" : e.latin));
        std::sort(seen.begin(), seen.end());
        return seen;
    };
    const auto lines_before = snapshot(true);
    // The sort goes by amount, but the checks below read the code column, which shows that whole
    // rows move and not just the sorted cells.
    report->Pages().sort_table_pages(table, amount, true);
    std::vector<std::pair<int, std::string>> codes;
    std::vector<int> tops;
    std::vector<std::string> totals;
    for (const test::Recorded_Element& e : test::Recorded(*report)) {
        if (e.is_line) continue;
        if (e.kind == epColumnData && e.element->Parent_Item == code &&
            e.element->Element_Type() != etElement) {
            codes.emplace_back(e.page, e.arabic);
            tops.push_back(e.rect.top);
        }
        if (e.kind == epColumnFooter && e.element->Parent_Item == amount)
            totals.push_back(e.arabic);
    }
    ASSERT_EQ(codes.size(), 30u);
    // The pages hold 12, 12 and 6 rows. Descending, page 0 runs from C30 to C19, page 1 starts at
    // C18 and page 2 ends with C1.
    EXPECT_EQ(codes[0], (std::pair<int, std::string>{0, "C30"}));
    EXPECT_EQ(codes[11], (std::pair<int, std::string>{0, "C19"}));
    EXPECT_EQ(codes[12], (std::pair<int, std::string>{1, "C18"}));
    EXPECT_EQ(codes[29], (std::pair<int, std::string>{2, "C1"}));
    // The rows keep their printed positions; the footers and the lines stay where they were.
    EXPECT_EQ(tops[0], tops[12]);
    EXPECT_EQ(tops[1], tops[0] + 20);
    // The page totals still describe the order before the sort: 1 to 12 make 78, 13 to 24 make 222
    // and 25 to 30 make 165, followed by the grand total of 465. Page 0 now shows 19 to 30, whose
    // sum would be 294.
    EXPECT_EQ(totals, (std::vector<std::string>{"78", "222", "165", "465"}));
    EXPECT_EQ(snapshot(true), lines_before);
    // On screen the rows get grey lines unless the table rules its rows itself.
    for (const T_Logic hor_lines : {Logic_False, Logic_True}) {
        table->Hor_Lines = hor_lines;
        test::Recording_Canvas canvas;
        report->Pages().Get_Item(0)->Paint_Page(canvas, 0, 0, 1, 1, pdScreen);
        const auto greys = std::count_if(
            canvas.drawn.begin(), canvas.drawn.end(),
            [](const auto& d) { return d.color == 0x00EFEFEF && d.rect.right == 2000; });
        EXPECT_EQ(greys > 0, hor_lines == Logic_False);
    }
}

}  // namespace
}  // namespace qzv
