// Groups of the grouped report table laid out on a screen report: headers, footers with the
// group totals, the order of both when keys change, and the row count of a header.
#include "reports/engine/rep_groups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/data_table.h"
#include "core/errors.h"
#include "platform/component/component.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "tests/reports/engine/recording_report.h"

namespace qzv {
namespace {

using test::Recorded;
using test::Recorded_Element;

// Lays out a grouped report table on a 600 by 400 screen report and compares what was recorded
// with an expected sequence. Tests add groups and rows, print, then read the pages back as short
// strings such as "H - A1", "DC1", "F1" and "T7". The fixture shares one report, data table and
// pair of columns between these steps, and a test may print many times because the print helper
// clears the pages first. Groups and switches must be in place before the print that is to show
// them. Rows only need the field values, as the groups open and close on changes between
// neighbouring rows.
struct Group_Row {
    const char* outer;
    const char* inner;
    long double amount;
};

class Rep_Group_Test : public ::testing::Test {
protected:
    // Only the report sits in an owning pointer; the table is made on the report and the columns
    // on the table, and the fixture keeps plain pointers to them. The data columns are added
    // first, since the report columns name them through their field names.
    void SetUp() override {
        report_ = plat::Owned<O_Report>(plat::Make<O_Report>(nullptr));
        report_->set_ReportWidth(600);
        report_->set_ReportHeight(400);
        report_->set_Language(LATIN);
        report_->set_Create_Language(LATIN);
        report_->set_report_device(pdScreen);
        data_.Add_text_Column("OUTER");
        data_.Add_text_Column("INNER");
        data_.Add_text_Column("CODE");
        data_.Add_num_Column("AMT");
        table_ = plat::Make<o_rep_table>(report_.get());
        table_->Data_Table = &data_;
        table_->set_Row_Height(20);
        table_->Header_Height = 30;
        table_->Group_Footer_Draw = Logic_True;
        code_ = plat::Make<O_Rep_ID_Column>(table_);
        code_->set_Id("CODE");
        code_->set_Fld_Name("CODE");
        code_->set_Width(80);
        code_->order = 1;
        table_->Add_Column(code_);
        amount_ = plat::Make<O_Rep_Num_Column>(table_);
        amount_->set_Id("AMT");
        amount_->set_Fld_Name("AMT");
        amount_->set_Width(60);
        amount_->order = 2;
        // Summing is what gives this column its group and report totals; the F and T entries of
        // the tests are read from its footer cells.
        amount_->make_column_summed();
        table_->Add_Column(amount_);
    }
    // The new group reads the same field for both languages and gets its level from the table, so
    // the order of calls matters unless a test sets Group_Level itself.
    O_Rep_Group* add_group(const char* field) {
        auto* group = plat::Make<O_Rep_Group>(table_);
        group->Fld_Name_Arab = group->Fld_Name_Latin = field;
        group->skip_fld_names = field;
        group->Footer_Draw = Logic_True;
        return group;
    }
    void add_rows(const std::vector<Group_Row>& rows) {
        for (const Group_Row& r : rows) {
            // Add_Empty_Row returns a number one above the index that the setters take, hence the
            // subtraction.
            const int row = data_.Add_Empty_Row() - 1;
            data_.Set_Text("OUTER", row, r.outer);
            data_.Set_Text("INNER", row, r.inner);
            // The code carries the row's place among all rows added, so a row dropped in printing
            // leaves a visible gap: with C1 and C2 dropped the first cell is still C3.
            data_.Set_Text("CODE", row, "C" + std::to_string(data_.Rows_Count()));
            data_.Set_Num("AMT", row, r.amount);
        }
    }
    void print() {
        // Pages of an earlier print go first and the page count starts again, so that a second
        // print in the same test is not mixed with the first. The table needs a started page to
        // print on.
        report_->Clear_Pages();
        report_->Init_Local_PageCount();
        report_->AddPage();
        table_->Print_Table(table_->Table_Top());
    }
    // What printed, in order: group headers (H), code cells (D), group footer totals (F) and
    // the report total (T).
    std::vector<std::string> printed() const {
        std::vector<std::string> seen;
        for (const Recorded_Element& e : Recorded(*report_)) {
            if (e.is_line) continue;
            if (e.kind == epGroupHeader) seen.push_back("H" + e.latin);
            // Empty cells have the type etElement and are left out, so a D entry stands for a code
            // cell with a value.
            if (e.kind == epColumnData && e.element->Parent_Item == code_ &&
                e.element->Element_Type() != etElement)
                seen.push_back("D" + e.arabic);
            if (e.kind == epGroupFooter && e.element->Parent_Item == amount_)
                seen.push_back("F" + e.arabic);
            if (e.kind == epColumnFooter && e.element->Parent_Item == amount_)
                seen.push_back("T" + e.arabic);
        }
        return seen;
    }

    plat::Owned<O_Report> report_;
    O_Data_Table data_;
    o_rep_table* table_ = nullptr;
    O_Rep_ID_Column* code_ = nullptr;
    O_Rep_Num_Column* amount_ = nullptr;
};

TEST_F(Rep_Group_Test, GroupsLiveOnlyOnAGroupedTableAndTakeTheNextLevel) {
    try {
        plat::Make<O_Rep_Group>(report_.get());
        // Reached only when no exception came; it ends the test at once, so the level checks below
        // do not run after it.
        FAIL() << "a group off a report table was made";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("Parent Is Not A Report Table"), std::string::npos);
    }
    // The group refused above must leave no trace: the first real group still gets level 0 and the
    // count ends at 2.
    EXPECT_EQ(add_group("OUTER")->Group_Level, 0);
    EXPECT_EQ(add_group("INNER")->Group_Level, 1);
    EXPECT_EQ(table_->Group_Count(), 2);
}

TEST_F(Rep_Group_Test, NestedGroupsCloseInnerThenOuterAndReopenBoth) {
    // Rows two and three share the inner key B2 but differ in the outer key. The inner group must
    // close there all the same, which gives F2, then F3 for A1 (1 + 2), before both headers print
    // again for A2.
    add_rows({{"A1", "B1", 1}, {"A1", "B2", 2}, {"A2", "B2", 4}});
    struct Case {
        T_Logic inner_header;
        std::vector<std::string> expected;
    } cases[] = {
        {Logic_True,
         {"H - A1", "H - B1", "DC1", "F1", "H - B2", "DC2", "F2", "F3", "H - A2", "H - B2", "DC3",
          "F4", "F4", "T7"}},
        // Without its header the inner group still closes with its footer.
        {Logic_False,
         {"H - A1", "DC1", "F1", "DC2", "F2", "F3", "H - A2", "DC3", "F4", "F4", "T7"}},
    };
    // Levels decide the order, not the order of creation.
    O_Rep_Group* inner = add_group("INNER");
    O_Rep_Group* outer = add_group("OUTER");
    // The inner group was made first and so took level 0; these two assignments swap the levels
    // before anything prints.
    inner->Group_Level = 1;
    outer->Group_Level = 0;
    for (const Case& c : cases) {
        inner->Header_Draw = c.inner_header;
        print();
        EXPECT_EQ(printed(), c.expected);
    }
}

TEST_F(Rep_Group_Test, EmptyGroupsShowTheirHeaderOnlyWhenAsked) {
    add_rows({{"A1", "", 1}, {"A1", "", 1}, {"A2", "", 2}});
    add_group("OUTER");
    // The rows of A1 are all dropped.
    table_->Before_Print_Row = [this](T_Logic& print) {
        // The event is given no row number, so it reads the field from the data table's current
        // row, which the printing moves along.
        print = Bool_To_Logic(data_.Get_AsText("OUTER") != "A1");
    };
    struct Case {
        T_Logic print_empty;
        std::vector<std::string> expected;
    } cases[] = {
        {Logic_True, {"H - A1", "F0", "H - A2", "DC3", "F2", "T2"}},
        {Logic_False, {"H - A2", "DC3", "F2", "T2"}},
    };
    // With the switch on, A1 shows its header and a total of 0 although both its rows were
    // dropped; with it off neither appears. The dropped amounts stay out of the report total too,
    // which is 2 and not 4.
    for (const Case& c : cases) {
        table_->Print_Empty_Groups = c.print_empty;
        print();
        EXPECT_EQ(printed(), c.expected);
    }
}

TEST_F(Rep_Group_Test, HeaderTakesTheRowCountOfItsGroup) {
    add_rows(
        {{"A1", "", 1}, {"A1", "", 1}, {"A1", "", 1}, {"A1", "", 1}, {"A1", "", 1}, {"A2", "", 1}});
    O_Rep_Group* group = add_group("OUTER");
    // The group's own switch, or the report form's switch for every group.
    for (const bool by_group : {true, false}) {
        group->Draw_Grp_Row_Count = Bool_To_Logic(by_group);
        // Exactly one of the two switches is on in each pass, so each must bring the count by
        // itself. The header shows 5 above the rows it counts, so the number has to be known
        // before they print.
        report_->Print_Grp_Rows = Bool_To_Logic(!by_group);
        print();
        std::vector<std::pair<std::string, std::string>> headers;
        for (const Recorded_Element& e : Recorded(*report_))
            if (e.kind == epGroupHeader) headers.emplace_back(e.arabic, e.latin);
        const std::vector<std::pair<std::string, std::string>> expected = {
            {" - A1 (5 صف)", " - A1 (5 Line(s))"}, {" - A2 (1 صف)", " - A2 (1 Line(s))"}};
        EXPECT_EQ(headers, expected) << by_group;
    }
}

TEST_F(Rep_Group_Test, HiddenGroupPrintsNothingAndTotalsStayTheSame) {
    add_rows({{"A1", "", 1}, {"A2", "", 2}});
    O_Rep_Group* group = add_group("OUTER");
    print();
    EXPECT_EQ(printed(),
              (std::vector<std::string>{"H - A1", "DC1", "F1", "H - A2", "DC2", "F2", "T3"}));
    // Hiding takes away header and footer but not the rows, and the report total remains 1 + 2 =
    // 3.
    group->Hide_Item();
    print();
    EXPECT_EQ(printed(), (std::vector<std::string>{"DC1", "DC2", "T3"}));
    EXPECT_EQ(table_->has_active_group(), Logic_False);
}

TEST_F(Rep_Group_Test, NewPageGroupStartsEveryLaterHeaderOnANewPageIndented) {
    add_rows({{"A1", "", 1}, {"A2", "", 1}});
    O_Rep_Group* group = add_group("OUTER");
    group->New_Page = Logic_True;
    group->Left_Margin = 10;
    print();
    std::vector<std::pair<int, int>> headers;
    for (const Recorded_Element& e : Recorded(*report_))
        if (e.kind == epGroupHeader) headers.emplace_back(e.page, e.rect.left);
    // The expected left edge is the table's own margin and offset plus the group's Left_Margin of
    // 10. The first header stays on page 0; only the second moves to a page of its own.
    const int x = table_->Left_Margin() + table_->Actual_Left() + 10;
    EXPECT_EQ(headers, (std::vector<std::pair<int, int>>{{0, x}, {1, x}}));
    // Level_Margin indents by the level instead.
    group->Level_Margin = Logic_True;
    // At level 2 the indent is 16 and replaces the 10 of Left_Margin, hence x - 10 + 16. The level
    // is set by hand, as the only group on a table would have level 0.
    group->Group_Level = 2;
    group->New_Page = Logic_False;
    print();
    const auto all = Recorded(*report_);
    const auto header = std::find_if(
        all.begin(), all.end(), [](const Recorded_Element& e) { return e.kind == epGroupHeader; });
    ASSERT_NE(header, all.end());
    EXPECT_EQ(header->rect.left, x - 10 + 16);
}

TEST_F(Rep_Group_Test, FooterCellsPrintInTheGroupFont) {
    O_Rep_Group* group = add_group("OUTER");
    O_Rep_Font font = group->Font;
    font.Name = "Arial";
    font.Size = 7;
    group->set_Font(font);
    // The setter takes neither the name nor the size it is given: Arial 7 ends as MS Sans Serif 12
    // bold.
    EXPECT_EQ(group->Font.Name, "MS Sans Serif");
    EXPECT_EQ(group->Font.Size, 12);
    EXPECT_EQ(group->Font.Style, fsBold);
    add_rows({{"A1", "", 1}});
    print();
    for (const Recorded_Element& e : Recorded(*report_))
        if (e.kind == epGroupFooter && !e.is_line) {
            EXPECT_EQ(e.element->Font.Size, 12);
        }
}

}  // namespace
}  // namespace qzv
