// The report table laid out on a screen report: pages, rows, footers, totals, positions and the
// rows the events drop.
#include "reports/engine/rep_table.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "core/data_table.h"
#include "core/errors.h"
#include "core/system_params.h"
#include "core/typed_values.h"
#include "platform/component/component.h"
#include "platform/office/xlsx_reader.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/report.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_xlsx_export.h"
#include "tests/reports/engine/recording_report.h"
#include "tests/temp_folders.h"

namespace qzv {
namespace {

using test::Recorded;
using test::Recorded_Element;

// Prints a table with a code and an amount column on a 600 by 400 screen report and checks the
// recorded elements: their page, row number, rectangle and text. A test makes the table, sets
// switches, adds rows, prints, and then picks out the elements of one column and one kind. The
// column pointers are shared state that the table builder sets, so it has to run before they are
// used. Printing starts from cleared pages, which lets one test print repeatedly under different
// switches. Some tests go on to the spreadsheet export, and the last one checks a piece of SELECT
// text without any report.
class Rep_Table_Test : public ::testing::Test {
protected:
    void SetUp() override {
        report_ = plat::Owned<O_Report>(plat::Make<O_Report>(nullptr));
        report_->set_ReportWidth(600);
        report_->set_ReportHeight(400);
        report_->set_Language(LATIN);
        report_->set_Create_Language(LATIN);
        report_->set_report_device(pdScreen);
        data_.Add_text_Column("CODE");
        data_.Add_num_Column("AMT");
    }
    // Works for the plain table type as well as the grouped one. Each call points code_ and
    // amount_ at the columns of the new table, so a test with two tables sees the later one
    // through them. The row height 20, header height 30 and widths 80 and 60 set here are behind
    // the positions expected below.
    template <class Table = o_rep_table>
    Table* make_table() {
        auto* table = plat::Make<Table>(report_.get());
        table->Data_Table = &data_;
        table->set_Row_Height(20);
        table->Header_Height = 30;
        code_ = plat::Make<O_Rep_ID_Column>(table);
        // Name, Id and field name are three separate keys: a calculated column refers to a printed
        // cell as "Amount", while the row's field is "AMT".
        code_->set_Name("Code");
        code_->set_Id("CODE");
        code_->set_Fld_Name("CODE");
        code_->set_Width(80);
        code_->order = 1;
        code_->Caption.Assign("رمز", "Code");
        table->Add_Column(code_);
        amount_ = plat::Make<O_Rep_Num_Column>(table);
        amount_->set_Name("Amount");
        amount_->set_Id("AMT");
        amount_->set_Fld_Name("AMT");
        amount_->set_Width(60);
        amount_->order = 2;
        // Two decimals also set the rounding of each value before it is summed, which the totals
        // test relies on.
        amount_->Decimals = 2;
        amount_->make_column_summed();
        table->Add_Column(amount_);
        return table;
    }
    // Codes count all rows in the data table, so a second call goes on from the last number. The
    // amount is the same for each row, which makes a total simply the number of rows times it.
    void add_rows(int n, long double amount = 1) {
        for (int i = 0; i < n; ++i) {
            // The returned number is one above the index that the setters expect.
            const int row = data_.Add_Empty_Row() - 1;
            data_.Set_Text("CODE", row, "C" + std::to_string(data_.Rows_Count()));
            data_.Set_Num("AMT", row, amount);
        }
    }
    // A generation of one record: the page count from 0 and the first page started.
    int print(o_rep_table_abs& table) {
        report_->Clear_Pages();
        report_->Init_Local_PageCount();
        report_->AddPage();
        // Returns the position at which the table ended, which only the one-page test looks at.
        return table.Print_Table(table.Table_Top());
    }
    // The column's elements of the kind; the empty cells only when asked.
    std::vector<Recorded_Element> of_kind(T_Element_Parent kind, const O_Rep_Column* column,
                                          bool with_empty = false) {
        // The records hold plain pointers to elements that belong to the report's pages, and the
        // next print clears those pages. Results must be used before printing again.
        std::vector<Recorded_Element> found;
        for (const Recorded_Element& e : Recorded(*report_))
            if (!e.is_line && e.kind == kind && e.element->Parent_Item == column &&
                (with_empty || e.element->Element_Type() != etElement))
                found.push_back(e);
        return found;
    }

    plat::Owned<O_Report> report_;
    O_Data_Table data_;
    O_Rep_ID_Column* code_ = nullptr;
    O_Rep_Num_Column* amount_ = nullptr;
};

TEST_F(Rep_Table_Test, OnePageHasHeaderRowsAndReportFooterWithoutTableFooter) {
    o_rep_table* table = make_table();
    add_rows(3, 1.5);
    const int end = print(*table);
    EXPECT_EQ(report_->PageCount(), 1);
    // Top rule 50, title row 51-81, rule, rows 82/102/122, rule, report footer 143, rule.
    EXPECT_EQ(end, 165);
    const auto titles = of_kind(epColumnHeader, code_);
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].latin, "Code");
    EXPECT_EQ(titles[0].rect.top, 51);
    const auto cells = of_kind(epColumnData, code_);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[2].arabic, "C3");
    // Recorded row numbers start at 1, while the vector of cells starts at 0.
    EXPECT_EQ(cells[2].row, 3);
    EXPECT_EQ(cells[2].rect.top, 122);
    // One footer cell per column: the report footer with the report total.
    const auto footers = of_kind(epColumnFooter, amount_);
    ASSERT_EQ(footers.size(), 1u);
    // Three rows of 1.5 give 4.5; the recorded text has no padding to the column's two decimals.
    EXPECT_EQ(footers[0].arabic, "4.5");
    EXPECT_EQ(footers[0].rect.top, 143);
}

TEST_F(Rep_Table_Test, ThreePagesEndEachWithTheTableFooterAndPageTotals) {
    o_rep_table* table = make_table();
    table->Footer_Draw = Logic_True;
    add_rows(30);
    print(*table);
    ASSERT_EQ(report_->PageCount(), 3);
    std::vector<std::pair<int, std::string>> footers;
    for (const Recorded_Element& e : of_kind(epColumnFooter, amount_))
        footers.emplace_back(e.page, e.arabic);
    // Twelve rows fit a page; the table footer ends each page, the report footer ends the last.
    const std::vector<std::pair<int, std::string>> expected = {
        {0, "12"}, {1, "12"}, {2, "6"}, {2, "30"}};
    // Page numbers count from 0. The last page has 30 - 24 = 6 rows and carries two footers, the
    // page total 6 and then the report total 30.
    EXPECT_EQ(footers, expected);
    const auto titles = of_kind(epColumnHeader, code_);
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_EQ(titles[1].page, 1);
    const auto cells = of_kind(epColumnData, code_);
    ASSERT_EQ(cells.size(), 30u);
    // Index 12 is the thirteenth row, the first one on the second page. Its top of 82 equals that
    // of the first row on page one, so the title band is repeated at the same height.
    EXPECT_EQ(cells[12].page, 1);
    EXPECT_EQ(cells[12].rect.top, 82);
    // The page totals start again; the report total does not.
    EXPECT_EQ(amount_->Page_Total(), 0);
    // Both totals are cleared once the print is over, so the next print starts from zero. That the
    // report total survives page changes is shown by the 30 in the footers above.
    EXPECT_EQ(amount_->Report_Total(), 0);
}

TEST_F(Rep_Table_Test, EmptyDataPrintsTheHeaderAndTheReportFooterOnly) {
    o_rep_table* table = make_table();
    amount_->Footer_Draw = Logic_True;
    print(*table);
    EXPECT_EQ(of_kind(epColumnHeader, amount_).size(), 1u);
    EXPECT_TRUE(of_kind(epColumnData, amount_).empty());
    const auto footers = of_kind(epColumnFooter, amount_);
    ASSERT_EQ(footers.size(), 1u);
    // Without any row the report total still prints, as a 0 and not as a blank.
    EXPECT_EQ(footers[0].arabic, "0");
}

TEST_F(Rep_Table_Test, MaxRowsLimitsOnlyTheTableWithoutGroups) {
    add_rows(5);
    auto* plain = make_table<o_rep_table_abs>();
    // The plain table is given its top and height by hand; the height of 1000 keeps the row limit,
    // not the space, as the reason for stopping.
    plain->set_Actual_Top(50);
    plain->set_Height(1000);
    plain->max_rows = 3;
    print(*plain);
    EXPECT_EQ(of_kind(epColumnData, code_).size(), 3u);
    plain->Free();
    report_->Clear_Pages();
    // code_ now belongs to the new table, so the count below covers the grouped table only. The
    // limit of 3 has no effect on it even though no group was added: all 5 rows print.
    auto* grouped = make_table();
    grouped->max_rows = 3;
    print(*grouped);
    EXPECT_EQ(of_kind(epColumnData, code_).size(), 5u);
}

TEST_F(Rep_Table_Test, ColumnPositionsGapsAndSecondLines) {
    o_rep_table* table = make_table();
    auto* note = plat::Make<O_Rep_Text_Column>(table);
    note->set_Id("NOTE");
    note->set_Width(100);
    note->Line_No = 2;
    table->Add_Column(note);
    // Left edge of the first column; the other positions are worked out from it.
    const int start = table->Left_Margin() + table->Actual_Left();
    struct Case {
        T_Logic hor_lines;
        int second_left;
        int table_width;
    } cases[] = {{Logic_False, start + 80 + 5, 80 + 5 + 60}, {Logic_True, start + 80 + 2, 142}};
    for (const Case& c : cases) {
        // The gap between columns depends on this switch: 5 without horizontal lines, giving 80 +
        // 5 + 60 = 145, and 2 with them, giving 142. Positions change only after
        // Calc_Columns_left, so it must follow the switch.
        table->Hor_Lines = c.hor_lines;
        table->Calc_Columns_left();
        EXPECT_EQ(code_->Left(), start);
        EXPECT_EQ(amount_->Left(), c.second_left);
        EXPECT_EQ(note->Left(), start);  // a second line starts again at the margin
        EXPECT_EQ(table->Table_Width(), c.table_width);
        // The ratio is the report width less 10, divided by the table width, for example 590 / 145
        // with the wider gap.
        EXPECT_EQ(table->Get_Columns_Ratio(), (600.0L - 10) / c.table_width);
    }
    table->Hor_Lines = Logic_False;
    add_rows(1);
    print(*table);
    const auto first = of_kind(epColumnData, code_);
    const auto second = of_kind(epColumnData, note);
    ASSERT_EQ(second.size(), 1u);
    // The second line lies one row height below the first.
    EXPECT_EQ(second[0].rect.top, first[0].rect.top + 20);
    EXPECT_EQ(second[0].rect.left, start);
}

TEST_F(Rep_Table_Test, ATableStartsOnANewPageWhenItsHeaderAndFooterBandsDoNotFit) {
    o_rep_table* table = make_table();
    // Bottom 400: the title band 30 + 2 and the footer band 1 need room below the top.
    const struct Case {
        T_Logic in_new_page;
        int top;
        T_Logic new_page;
    } cases[] = {{Logic_False, 367, Logic_False},
                 {Logic_False, 368, Logic_True},
                 {Logic_True, 50, Logic_False},  // nothing printed below the table top yet
                 {Logic_True, 51, Logic_True}};
    for (const Case& c : cases) {
        table->In_New_Page = c.in_new_page;
        table->Set_Current_Top(c.top);
        // The bands need 30 + 2 + 1 = 33, so with the bottom at 400 a top of 367 just fits and 368
        // does not. With In_New_Page the table asks for a page as soon as the top is below the
        // table top of 50.
        EXPECT_EQ(table->Need_New_Page(), c.new_page) << c.top;
    }
    table->In_New_Page = Logic_False;
    table->Rep_Footer_Draw = Logic_False;
    report_->Clear_Pages();
    report_->Init_Local_PageCount();
    report_->AddPage();
    // Printed directly and not through the helper, which would start at the table top and leave
    // enough room.
    table->Print_Table(368);
    EXPECT_EQ(report_->PageCount(), 2);
    const auto titles = of_kind(epColumnHeader, code_);
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].page, 1);
    EXPECT_EQ(titles[0].rect.top, 51);  // below the top rule at the table top
}

TEST_F(Rep_Table_Test, TheReportSortsEveryTablesColumnsAndAsksForActiveGroups) {
    o_rep_table* table = make_table();
    auto* other = plat::Make<o_rep_table>(report_.get());
    auto* late = plat::Make<O_Rep_Text_Column>(other);
    late->order = 9;
    other->Add_Column(late);
    auto* early = plat::Make<O_Rep_Text_Column>(other);
    early->order = 1;
    other->Add_Column(early);
    // The orders change after the columns were added, so adding alone cannot give the expected
    // result; the sort has to read the current values.
    code_->order = 5;  // after the amount now
    late->order = 0;
    report_->Sort_Columns();
    EXPECT_EQ(table->Get_Column(0), amount_);
    EXPECT_EQ(other->Get_Column(0), late);
    // The sort also places the columns again: the amount, now first, starts at the margin.
    EXPECT_EQ(amount_->Left(), table->Left_Margin() + table->Actual_Left());

    EXPECT_EQ(report_->has_active_group(), Logic_False);
    auto* group = plat::Make<O_Rep_Group>(other);
    // One visible group on any table is enough for the report to answer yes, and hiding it takes
    // the answer back.
    EXPECT_EQ(report_->has_active_group(), Logic_True);
    group->Hide_Item();
    EXPECT_EQ(report_->has_active_group(), Logic_False);
}

TEST_F(Rep_Table_Test, VerticalRulesFrameEachCellOfARow) {
    o_rep_table* table = make_table();
    table->Ver_Lines = Logic_True;
    add_rows(1);
    print(*table);
    const int x0 = table->Left_Margin() + table->Actual_Left();
    struct Rule {
        T_Line_Type type;
        int left, top, height;
        // Lets the whole list of rules be compared at once, in the order they were drawn.
        bool operator==(const Rule&) const = default;
    };
    std::vector<Rule> rules;
    int row_top = 0;
    for (const Recorded_Element& e : Recorded(*report_)) {
        if (e.kind == epColumnData && e.element->Parent_Item == code_) row_top = e.rect.top;
        const auto* line = dynamic_cast<const O_Line_Element*>(e.element);
        // Keeps only the vertical lines of the first data row; those of the title and footers have
        // other row numbers or directions.
        if (line == nullptr || line->Line_Align != ldVertical || e.row != 1) continue;
        const T_Rect r = e.element->ARect();
        rules.push_back({line->Line_Type, r.left, r.top, r.bottom - r.top});
    }
    // The table's left rule, one at each cell's right edge less 3, the closing right rule.
    const int t = row_top - 1;
    EXPECT_EQ(rules, (std::vector<Rule>{{ltTableLeft, x0 - 3, t, 21},
                                        {ltNone, code_->Left() + 80 - 3, t, 22},
                                        {ltNone, amount_->Left() + 60 - 3, t, 22},
                                        {ltTableRight, amount_->Left() + 60, t, 22}}));
    // The first column starts one further right for the rule.
    EXPECT_EQ(code_->Left(), x0 + 1);
}

TEST_F(Rep_Table_Test, TitleAndFooterFontsAreForced) {
    o_rep_table* table = make_table();
    O_Rep_Font given;
    given.Name = "Arial";
    given.Size = 14;
    given.Style = fsItalic;
    given.Color = 0x0000FF;
    table->set_Header_Font(given);
    table->set_Footer_Font(given);
    // Only the colour comes through from the given font. Name, size and style are fixed, at 10
    // bold for titles and 8 plain for footers, and the printed title must carry the same forced
    // font.
    EXPECT_EQ(table->Header_Font().Name, "MS Sans Serif");
    EXPECT_EQ(table->Header_Font().Size, 10);
    EXPECT_EQ(table->Header_Font().Style, TFontStyles(fsBold));
    EXPECT_EQ(table->Header_Font().Color, TColor(0x0000FF));  // the colour is kept
    EXPECT_EQ(table->Footer_Font().Name, "MS Sans Serif");
    EXPECT_EQ(table->Footer_Font().Size, 8);
    EXPECT_EQ(table->Footer_Font().Style, TFontStyles(0));
    add_rows(1);
    print(*table);
    const auto titles = of_kind(epColumnHeader, amount_);
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0].element->Font.Name, "MS Sans Serif");
    EXPECT_EQ(titles[0].element->Font.Size, 10);
}

TEST_F(Rep_Table_Test, DroppedRowsGiveBackTheirNumberAndHeight) {
    o_rep_table* table = make_table();
    add_rows(3);
    int seen = 0;
    const struct Case { bool before; } cases[] = {{true}, {false}};
    for (const Case& c : cases) {
        seen = 0;
        // The lambda holds the counter by reference, so the copies kept by the table see the reset
        // at the start of each pass. It refuses the second row only.
        auto drop_second = [&seen](T_Logic& result) {
            if (++seen == 2) result = Logic_False;
        };
        // Each pass sets one event and clears the other, so the row is dropped by the event under
        // test alone. The lambda is wrapped in std::function because both arms of the conditional
        // need a common type.
        table->Before_Print_Row = c.before ? std::function<void(T_Logic&)>(drop_second) : nullptr;
        table->after_prepare_Row = c.before ? nullptr : std::function<void(T_Logic&)>(drop_second);
        print(*table);
        const auto cells = of_kind(epColumnData, code_);
        ASSERT_EQ(cells.size(), 2u);
        EXPECT_EQ(cells[1].arabic, "C3");
        // C3 takes row number 2 and the place right under C1; a number or height kept by the
        // dropped row would show here as 3 or 40.
        EXPECT_EQ(cells[1].row, 2);
        EXPECT_EQ(cells[1].rect.top, cells[0].rect.top + 20);
        EXPECT_EQ(amount_->Report_Total(), 0);  // cleared at the end of the print
    }
}

TEST_F(Rep_Table_Test, FooterAtEndOfPageFillsThePageWithEmptyRows) {
    o_rep_table* table = make_table();
    table->Footer_At_EndOfPage = Logic_True;
    table->Footer_Draw = Logic_True;
    table->Rep_Footer_Draw = Logic_False;  // the table footer then ends the last page too
    amount_->Footer_Draw = Logic_True;
    add_rows(2);
    print(*table);
    const auto footers = of_kind(epColumnFooter, amount_);
    ASSERT_EQ(footers.size(), 1u);
    // Data bottom 377 less the footer band 22: the last empty row ends within 355.
    EXPECT_GT(footers[0].rect.top, 355 - 20);
    EXPECT_LE(footers[0].rect.top + 20, 377);
    EXPECT_EQ(report_->PageCount(), 1);
}

TEST_F(Rep_Table_Test, FillRepWidthWidensTheLastColumn) {
    o_rep_table* table = make_table();
    table->fill_rep_width = Logic_True;
    add_rows(1);
    print(*table);
    // The last column takes what the first one and the gap leave: 600 - 80 - 5 = 515 instead of
    // its own 60.
    EXPECT_EQ(amount_->Width(), 600 - 80 - 5);
    EXPECT_EQ(table->Table_Width(), 600);
}

TEST_F(Rep_Table_Test, AnArabicTableIsMirroredOnALatinReport) {
    o_rep_table* table = make_table();
    table->Language_Mode = Arab;
    add_rows(1);
    print(*table);
    const auto cells = of_kind(epColumnData, code_);
    ASSERT_EQ(cells.size(), 1u);
    const T_Rect drawn = cells[0].element->AdjustedRect(0, 0);
    const T_Rect scaled = cells[0].element->Get_Scaled_Rect();
    // Mirroring turns each edge into its distance from the net report width, so left and right
    // change places and the cell keeps its width.
    EXPECT_EQ(drawn.left, report_->NetReportWidth() - scaled.right);
    EXPECT_EQ(drawn.right, report_->NetReportWidth() - scaled.left);
}

TEST_F(Rep_Table_Test, TotalsRoundEachValueAndRunningTotalsAccumulate) {
    o_rep_table* table = make_table();
    add_rows(2, 1.234);
    print(*table);
    // Each 1.234 is rounded to 1.23 before it is added, which gives 2.46. Summing first would give
    // 2.468 and print as 2.47.
    EXPECT_EQ(of_kind(epColumnFooter, amount_).back().arabic, "2.46");

    data_.Clear_Rows();
    for (long double v : {10.0L, 20.0L, 30.0L}) {
        const int row = data_.Add_Empty_Row() - 1;
        data_.Set_Num("AMT", row, v);
    }
    // With running totals a data cell shows the sum so far: 10, then 10 + 20, then 30 + 30. The
    // earlier print must not leak into it, so the first cell is 10.
    amount_->Accumlated = Logic_True;
    print(*table);
    std::vector<std::string> printed;
    for (const auto& e : of_kind(epColumnData, amount_)) printed.push_back(e.arabic);
    EXPECT_EQ(printed, (std::vector<std::string>{"10", "30", "60"}));
}

TEST_F(Rep_Table_Test, NumericCellsTakeTheColumnsNumberFormat) {
    o_rep_table* table = make_table();
    table->Footer_Draw = Logic_True;
    add_rows(2, 1234.5);
    // The user's locale format stands in for the desktop's.
    const auto kept = Report_Desktop().Locale_Number_Text;
    Report_Desktop().Locale_Number_Text = [](long double number, std::string& text) {
        // The cast cuts the fraction, so 1234.5 shows as L1234, while the total 2469 is whole. The
        // leading L marks text that went through this function.
        text = "L" + std::to_string(static_cast<int>(number));
        return true;
    };
    amount_->PrintingFormat = nfWindows;
    print(*table);
    const auto data = of_kind(epColumnData, amount_);
    const auto footer = of_kind(epColumnFooter, amount_);
    ASSERT_EQ(data.size(), 2u);
    ASSERT_FALSE(footer.empty());
    EXPECT_EQ(data[0].element->Get_Value_Text(), "L1234");
    EXPECT_EQ(footer[0].element->Get_Value_Text(), "L2469");
    // The replaced formatter is still in place for this print; the result has no L, so the
    // column's own format with two decimals and a thousands comma did the work.
    amount_->PrintingFormat = nfDefined;
    print(*table);
    EXPECT_EQ(of_kind(epColumnData, amount_)[0].element->Get_Value_Text(), "1,234.50");
    Report_Desktop().Locale_Number_Text = kept;
}

TEST_F(Rep_Table_Test, SpreadsheetColumnOfAnElement) {
    o_rep_table* table = make_table();
    add_rows(1);
    print(*table);
    EXPECT_EQ(of_kind(epColumnData, code_)[0].element->Get_Excel_Cell_X(), 1);
    EXPECT_EQ(of_kind(epColumnData, amount_)[0].element->Get_Excel_Cell_X(), 2);
    // A hidden column leaves no place among the visible ones.
    code_->Hide_Item();
    // Nothing was printed again after hiding the code column, so the spreadsheet column is worked
    // out from the columns as they are now, counted from 1.
    EXPECT_EQ(of_kind(epColumnData, amount_)[0].element->Get_Excel_Cell_X(), 1);
    // Elements of no column: their left edge in steps of 72, never left of the first column.
    for (const auto& [left, column] : {std::pair{150, 2}, std::pair{10, 1}, std::pair{-200, 1}})
        EXPECT_EQ(O_Element(left, 0, 20, 10).Get_Excel_Cell_X(), column) << left;

    // In the export a page header's element stands over the table column under it.
    code_->Show_Item();
    print(*table);
    auto* header = plat::Make<O_PageHeader>(report_.get());
    auto* label = plat::Make<O_Rep_Label_Item>(header);
    // This element is built by hand and not by printing, so its item and report have to be set
    // here. Its left edge is 2 inside the amount column, a small offset that must still lead to
    // that column.
    auto over_amount = std::make_unique<O_Text_Element>(amount_->Left() + 2, 0, 40, 10);
    over_amount->Parent_Item = label;
    over_amount->Parent_Rep = report_.get();
    over_amount->Latin_Value().set_Text("Over");
    // The page takes over ownership of the element, so over_amount is empty afterwards.
    report_->Pages().Add_Element(0, std::move(over_amount));
    const std::string file = (test::temp_folder() / "rep_table_columns.xlsx").string();
    std::string error;
    ASSERT_TRUE(Export_Report_To_Xlsx(*report_, file, error)) << error;
    plat::Xlsx_Sheet_Reader sheet;
    ASSERT_TRUE(sheet.open(file)) << sheet.error();
    std::remove(file.c_str());
    int found = 0;
    for (int row = 1; row <= sheet.row_count(); ++row)
        for (int column = 1; column <= sheet.column_count(); ++column)
            if (sheet.cell(row, column).text == "Over") found = column;
    // Zero would mean the text never reached the sheet; 2 is the amount column, as the code column
    // is visible again.
    EXPECT_EQ(found, 2);
}

TEST_F(Rep_Table_Test, FooterCellsFollowTheColumnSwitches) {
    o_rep_table* table = make_table();
    table->Footer_Draw = Logic_True;
    // With the report footer off, the table footer is the only total row, so each case counts
    // cells of one row.
    table->Rep_Footer_Draw = Logic_False;
    struct Case {
        T_Logic footer_draw;
        T_Logic page_sum;
        std::size_t cells;
        std::string value;
    } cases[] = {{Logic_True, Logic_True, 1, "2"},
                 {Logic_True, Logic_False, 0, ""},   // no cell at all
                 {Logic_False, Logic_True, 1, ""}};  // an empty cell
    add_rows(2);
    for (const Case& c : cases) {
        amount_->Footer_Draw = c.footer_draw;
        amount_->Prn_Page_Sum = c.page_sum;
        print(*table);
        const auto footers = of_kind(epColumnFooter, amount_);
        const auto empties = of_kind(epColumnData, amount_, true);
        // An empty total cell is recorded as column data, not as a footer. The query with empties
        // therefore returns the two data cells plus any such blank, and taking off 2 leaves the
        // blanks. The subtraction is unsigned and relies on both data rows having printed.
        const std::size_t total = footers.size() + (empties.size() - 2);
        EXPECT_EQ(total, c.cells);
        if (!footers.empty()) {
            EXPECT_EQ(footers[0].arabic, c.value);
        }
    }
}

TEST_F(Rep_Table_Test, TotalRowsLeaveColumnsThatAreNotSummedBlank) {
    o_rep_table* table = make_table();
    table->Footer_Draw = Logic_True;
    // Undoes the summing that the table builder switched on.
    amount_->make_column_not_summed();
    auto* paid = plat::Make<O_Rep_Logic_Column>(table);
    paid->set_Id("PAID");
    paid->set_Width(40);
    paid->order = 3;
    table->Add_Column(paid);
    // Two pages: a table footer ends each, the report footer the last.
    add_rows(22);
    print(*table);
    ASSERT_EQ(report_->PageCount(), 2);
    std::vector<int> blank_pages;
    for (const Recorded_Element& e : of_kind(epColumnData, amount_, true))
        if (e.element->Element_Type() == etElement) {
            blank_pages.push_back(e.page);
            EXPECT_EQ(e.element->Get_Value_Text(), "") << e.row;
            EXPECT_EQ(e.element->Get_Exported_Text(), "") << e.row;
        }
    // One blank on page 0 from its table footer, and two on page 1 from the table footer and the
    // report footer.
    EXPECT_EQ(blank_pages, (std::vector<int>{0, 1, 1}));
    // Nor does a logic column's blank total cell say "No".
    for (const Recorded_Element& e : of_kind(epColumnData, paid, true))
        if (e.element->Element_Type() == etElement) {
            // A blank cell of logic type would be shown as a word, so the total cell must have
            // another data type.
            EXPECT_NE(e.element->Data_Type, IS_LOGIC) << e.row;
            EXPECT_EQ(e.element->Get_Value_Text(), "") << e.row;
        }

    // The spreadsheet gets no 0 under them either (every printed amount is 1).
    const std::string file = (std::filesystem::temp_directory_path() /
                              ("qzv_rep_table_blank_totals_" + std::to_string(getpid()) + ".xlsx"))
                                 .string();
    std::string error;
    ASSERT_TRUE(Export_Report_To_Xlsx(*report_, file, error)) << error;
    plat::Xlsx_Sheet_Reader sheet;
    ASSERT_TRUE(sheet.open(file)) << sheet.error();
    std::remove(file.c_str());
    // The process number in the file name keeps parallel runs apart. The comparison is with the
    // whole cell text, so codes such as C10 do not count as a zero.
    for (int row = 1; row <= sheet.row_count(); ++row)
        for (int column = 1; column <= sheet.column_count(); ++column)
            EXPECT_NE(sheet.cell(row, column).text, "0") << row << "," << column;
}

TEST_F(Rep_Table_Test, CreatedColumnsTakeTheirKindWidthAndOrder) {
    o_rep_table* table = make_table();
    struct Case {
        T_Control_Type type;
        T_Data_Type data_type;
        bool single;
    } cases[] = {{IS_EDIT, IS_TEXT, true},       {IS_DATE_EDIT, IS_DATE, true},
                 {IS_NUM_EDIT, IS_NUMBER, true}, {IS_CHECK, IS_TEXT, false},
                 {IS_COMBO, IS_TEXT, false},     {IS_BUTTON, IS_TEXT, true}};
    int n = 0;
    for (const Case& c : cases) {
        O_Rep_Column* column = table->Create_Column("K" + std::to_string(++n), c.type);
        EXPECT_EQ(column->Data_Type, c.data_type) << n;
        EXPECT_EQ(column->Single_Value(), c.single) << n;
        EXPECT_EQ(column->Width(), 70);
        EXPECT_EQ(column->Tag(), 999);
        // The same id in lower case and with another control type returns the existing column, so
        // the lookup ignores case and the first type stays.
        EXPECT_EQ(table->Create_Column("k" + std::to_string(n), IS_NUM_EDIT), column);
    }
    O_Rep_Column* check = table->Column("K4");
    O_Value value(IS_TEXT);
    value.set_Text("1");
    O_Value arabic(IS_TEXT);
    // The check column turns the value "1" into a word in the language asked for, although its
    // data type is text.
    check->Compute_Column_Value(&value, Get_Lang1(), 1, arabic);
    O_Value latin(IS_TEXT);
    check->Compute_Column_Value(&value, Get_Lang2(), 1, latin);
    EXPECT_EQ(arabic.Text(), "نعم");
    EXPECT_EQ(latin.Text(), "YES");

    O_Data_Table sums;
    for (const char* id : {"A", "B", "C", "QTY", "SUM_QTY"}) sums.Add_num_Column(id);
    // Two of the five columns are added, QTY and SUM_QTY. Their order is built from their index in
    // the source table: 3 + 5 = 8 and 4 + 200 = 204, which puts the sum column well behind.
    EXPECT_EQ(table->Add_Num_Columns_From_Data_Table(sums, "ST_QTY"), 2);
    EXPECT_EQ(table->Column("QTY")->order, 3 + 5);
    EXPECT_EQ(table->Column("SUM_QTY")->order, 4 + 200);

    table->Draw_Rows_Count = Logic_True;
    add_rows(2);
    print(*table);
    O_Rep_Column* counter = table->Column("");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->Width(), 30);
    EXPECT_EQ(table->Get_Column(0), counter);  // order -1 comes first
    const auto numbers = of_kind(epColumnData, counter);
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[1].arabic, "2");
}

TEST_F(Rep_Table_Test, ColumnsLiveOnTablesAndMayResizeTheReport) {
    plat::Owned<plat::Component> owner(plat::Make<plat::Component>(nullptr));
    // A column needs a report table as parent; any other component makes the constructor throw.
    EXPECT_THROW(plat::Make<O_Rep_Num_Column>(owner.get()), Error);

    make_table();
    amount_->Width_Affect_Rep_Width = Logic_True;
    const struct Case {
        T_Rep_Item_Mode mode;
        int width;
    } cases[] = {{imHidden, 540}, {imVisible, 600}, {imAlwaysVisible, 600}, {imHidden, 600}};
    for (const Case& c : cases) {
        amount_->set_Item_Mode(c.mode);
        // The cases build on each other. Hiding takes the column's 60 off the report width and
        // showing gives it back. Once the column is always visible, asking for hidden takes
        // nothing off, so the last width is 600 and not 540.
        EXPECT_EQ(report_->ReportWidth(), c.width) << c.mode;
    }
}

TEST_F(Rep_Table_Test, CalculatedColumnsReadTheRowAndItsPrintedCells) {
    o_rep_table* table = make_table();
    auto* doubled = plat::Make<O_Rep_Num_Column>(table);
    doubled->set_Id("DOUBLED");
    doubled->order = 3;
    doubled->Decimals = 2;
    doubled->Calculated = Logic_True;
    // An expression over the row's field: 1.5 * 2 prints as 3.
    doubled->Exp_Text = "AMT*2";
    table->Add_Column(doubled);
    auto* echo = plat::Make<O_Rep_Text_Column>(table);
    echo->set_Id("ECHO");
    // The order puts this column after the amount, whose cell must already be printed when the
    // expression refers to it.
    echo->order = 4;
    echo->Calculated = Logic_True;
    echo->Exp_Text = "Amount";  // no field of the row: the amount cell printed before it
    table->Add_Column(echo);
    add_rows(1, 1.5);
    print(*table);
    ASSERT_EQ(of_kind(epColumnData, doubled).size(), 1u);
    EXPECT_EQ(of_kind(epColumnData, doubled)[0].arabic, "3");
    ASSERT_EQ(of_kind(epColumnData, echo).size(), 1u);
    // The text taken from the printed cell comes with a trailing space, which is part of the
    // expected value.
    EXPECT_EQ(of_kind(epColumnData, echo)[0].latin, "1.5 ");
}

TEST_F(Rep_Table_Test, UserRowsFollowTheDataRowsTheirHandlerKeeps) {
    o_rep_table* table = make_table();
    add_rows(2);
    const struct Case {
        T_basic_rep_table_Print_type status;
        std::vector<std::string> codes;
    } cases[] = {{rtpColumns, {"C1", "Sub", "C2", "Sub"}}, {rtpNone, {"C1", "C2"}}};
    for (const Case& c : cases) {
        // The handler runs after each data row and fills the fields of an extra row. The status it
        // leaves decides whether that row stays: the CODE text is set in both cases, but with
        // rtpNone nothing of it prints.
        table->User_After_Print_Event = [&c](T_basic_rep_table_Print_type& status, O_Flds& arabic,
                                             O_Flds&) {
            arabic.put_text("CODE", "Sub");
            status = c.status;
        };
        print(*table);
        std::vector<std::string> codes;
        std::vector<int> rows;
        for (const auto& e : of_kind(epColumnData, code_)) {
            codes.push_back(e.arabic);
            rows.push_back(e.row);
        }
        EXPECT_EQ(codes, c.codes);
        // Kept user rows take row numbers of their own, so the last number is 4 with them and 2
        // without.
        EXPECT_EQ(rows.back(), static_cast<int>(c.codes.size()));
        // The amount column has no user field: its user cells stay away.
        EXPECT_EQ(of_kind(epColumnData, amount_).size(), 2u);
    }
}

TEST(Rep_Dict_Fields, SelectHeadOfTheChosenFields) {
    // The third entry is left blank on purpose for the test: a field without a name ends the list,
    // so the fourth one must not appear.
    std::vector<T_Rep_Dict_Field> fields(4);
    fields[0].Table_Alias = "D";
    fields[0].Fld_Name = "DISTR_NAME";
    fields[0].Col_Name = "C_NAME";
    fields[0].Latin_Fld_Name = "DISTR_LNAME";
    fields[0].Latin_Col_Name = "C_LNAME";
    fields[1].Fld_Name = "QTY";
    fields[1].Col_Name = "C_QTY";
    // A grouping field is wrapped in MAX. This one has no alias and no Latin names, so it gets no
    // prefix and no second column, while the first field yields both D.DISTR_NAME and
    // D.DISTR_LNAME.
    fields[1].Grouping = true;
    fields[3].Fld_Name = "NEVER";  // after the first nameless field
    EXPECT_EQ(Dict_Fields_Select_Head(fields),
              "D.DISTR_NAME As C_NAME, D.DISTR_LNAME As C_LNAME, MAX(QTY) As C_QTY");
}

}  // namespace
}  // namespace qzv
