// Report items and page blocks without a database: parent checks, print order, placement on
// the report width, where value items take their values, the report title, calculated values
// over printed fields, and what firing a page header or footer leaves on the pages.
#include "reports/engine/report_items.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data_table.h"
#include "core/system_params.h"
#include "core/typed_values.h"
#include "platform/component/component.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_surface.h"
#include "reports/engine/report_value_items.h"
#include "tests/reports/engine/recording_report.h"

namespace qzv {
namespace {

// The report's own extras, such as date, user and page number, are switched off, so the pages hold
// just what a test puts there and elements can be counted exactly. The header's top of 30 and
// height of 40 are the base of the positions expected in the tests.
class Report_Items : public ::testing::Test {
protected:
    void SetUp() override {
        form_ = plat::Owned<plat::Component>(plat::Make<plat::Component>(nullptr));
        report_ = plat::Make<O_Report>(form_.get());
        report_->set_ReportWidth(1000);
        report_->set_ReportHeight(1000);
        report_->set_Language(LATIN);
        report_->Print_System = Logic_False;
        report_->Print_Customer = Logic_False;
        report_->Print_Date = report_->Print_Time = Logic_False;
        report_->Print_User = report_->Print_PageNo = Logic_False;
        report_->Page_No_Position = pnpNone;
        report_->set_report_device(pdScreen);
        header_ = plat::Make<O_PageHeader>(report_);
        header_->set_Actual_Top(30);
        header_->set_Height(40);
    }
    // Report_Desktop() is shared by the whole program. Callbacks that a test installs there would
    // otherwise still answer in the tests after it.
    void TearDown() override { Report_Desktop() = T_Report_Desktop(); }

    // The texts the elements of the item show, by language.
    static std::vector<std::string> values(const O_Element& e) {
        return {e.Arabic_Value().AsText(), e.Latin_Value().AsText()};
    }

    plat::Owned<plat::Component> form_;
    O_Report* report_ = nullptr;
    O_PageHeader* header_ = nullptr;
};

// An empty result means that the object was made without an error. Only exceptions derived from
// std::exception are turned into text; others pass through and fail the test.
std::string creation_error(const std::function<void()>& make) {
    try {
        make();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

TEST_F(Report_Items, ParentsAreChecked) {
    auto* table = plat::Make<o_rep_table>(report_);
    // A table may carry a plain report item but not a text item, which needs a page block. A null
    // parent is accepted for a block; that one has no owner, so it is freed at once.
    const struct Case {
        const char* what;
        std::function<void()> make;
        std::string error;
    } cases[] = {
        {"block on a block", [&] { plat::Make<O_PageFooter>(header_); }, "Parent Is Not A Report"},
        {"item on a report", [&] { plat::Make<O_Rep_Item>(report_); }, "Parent Is Not A BLOCK"},
        {"block item on a table", [&] { plat::Make<O_Text_Item>(table); },
         "Item Must Be Created On Page Block"},
        {"item on a table", [&] { plat::Make<O_Rep_Item>(table); }, ""},
        {"value item on a header", [&] { plat::Make<O_Num_Item>(header_); }, ""},
        {"block without a report", [&] { plat::Make<O_PageHeader>(nullptr)->Free(); }, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(creation_error(c.make), c.error) << c.what;

    auto* footer = plat::Make<O_PageFooter>(report_);
    // The fixture's header has had its height changed, so the default sizes and captions are read
    // from a fresh one.
    auto* other = plat::Make<O_PageHeader>(report_);
    EXPECT_EQ(other->Height(), 120);
    EXPECT_EQ(other->Width(), 300);
    EXPECT_EQ(other->Cap_Text().LText(), "Page Header Area");
    EXPECT_EQ(other->Cap_Text().AText(), "رأس الصفحة");
    EXPECT_EQ(footer->Height(), 75);
    EXPECT_EQ(footer->Cap_Text().LText(), "Page Footer Area");
    EXPECT_EQ(footer->Cap_Text().AText(), "ذيل الصفحة");
}

TEST_F(Report_Items, ItemsPrintInExchangeSortOrder) {
    const struct Case {
        std::vector<int> orders;
        // For orders 3, 0, 1 the item made second prints first, then the third, then the first:
        // places 1, 2, 0. For 3, 3, 1 the first and third change places, which carries the first 3
        // behind the second and gives 2, 1, 0. A stable sort would give 2, 0, 1 and change the
        // print order of items with equal orders.
        std::vector<int> printed;  // the creation places, in print order
    } cases[] = {
        {{3, 0, 1}, {1, 2, 0}},
        {{0, 0, 0}, {0, 1, 2}},
        // An exchange sort, not a stable one: the first 3 ends behind the second.
        {{3, 3, 1}, {2, 1, 0}},
        {{0, 2, 0}, {0, 2, 1}},
    };
    for (const Case& c : cases) {
        std::vector<O_Rep_Custom_Item*> items;
        // The items have no parent, so this list owns them. It also keeps the order of creation
        // while the plain pointers in items are sorted, which lets the loop below turn each
        // pointer back into its place.
        std::vector<plat::Owned<O_Rep_Label_Item>> made;
        for (int order : c.orders) {
            made.emplace_back(plat::Make<O_Rep_Label_Item>(nullptr));
            made.back()->order = order;
            items.push_back(made.back().get());
        }
        Sort_Items_by_order(items);
        std::vector<int> printed;
        for (O_Rep_Custom_Item* item : items)
            for (std::size_t i = 0; i < made.size(); ++i)
                if (made[i].get() == item) printed.push_back(static_cast<int>(i));
        EXPECT_EQ(printed, c.printed) << ::testing::PrintToString(c.orders);
    }
}

// Centring works on a whole line of items, not on each item alone, so bounds, line and alignment
// have to be looked at together when one of them changes.
TEST_F(Report_Items, AlignedItemsArePlacedOnTheReportWidth) {
    // Three centred items on one line, 100, 200 and 100 wide, 10 apart from the left edge.
    std::vector<O_Rep_Label_Item*> line;
    const int widths[] = {100, 200, 100};
    int left = 0;
    for (int width : widths) {
        auto* item = plat::Make<O_Rep_Label_Item>(header_);
        item->set_Align(iaCenter);
        item->Set_Bounds(left, 5, width, 20);
        left += width + 10;
        line.push_back(item);
    }
    for (O_Rep_Label_Item* item : line) item->Loaded();
    line[1]->Set_Bounds(line[1]->Left(), 5, 200, 20);
    // The line is centred as one block with its gaps kept: 100 + 10 + 200 + 10 + 100 = 420, and
    // (1000 - 420) / 2 = 290. The next items follow at 290 + 110 = 400 and 400 + 210 = 610.
    EXPECT_EQ(line[0]->Left(), 290);
    EXPECT_EQ(line[1]->Left(), 400);
    EXPECT_EQ(line[2]->Left(), 610);

    // A centred item on another line stays alone; left and right go to the edges.
    auto* below = plat::Make<O_Rep_Label_Item>(header_);
    below->Loaded();
    below->Set_Bounds(0, 60, 100, 20);
    below->set_Align(iaCenter);
    // Its top of 60 puts it on a line of its own, so it is centred alone: (1000 - 100) / 2 = 450.
    // The items at top 5 must not move for it.
    EXPECT_EQ(below->Left(), 450);
    EXPECT_EQ(line[0]->Left(), 290);
    below->Cap_Width = 80;
    below->set_Align(iaRight);
    // The right edge is reckoned from the item's full width, 1000 - 100 = 900, not from the
    // caption width of 80.
    EXPECT_EQ(below->Left(), 900);
    below->set_Align(iaLeft);
    below->Set_Bounds(300, 60, 50, 20);
    // The left of 300 that was asked for gives way to the alignment, and the caption width of 80
    // is cut to the item's new width of 50.
    EXPECT_EQ(below->Left(), 0);
    EXPECT_EQ(below->Cap_Width, 50);
}

TEST_F(Report_Items, ValueItemsReadControlThenRowAndKeepTheirKindsValues) {
    // The query form's control BRANCH shows "North" / "Nord" under the caption "Branch".
    Report_Desktop().Control_Text = [](const plat::Component&, std::string_view id,
                                       T_Language language, T_Rep_Control_Text& text) {
        // Returning false says that the form has no such control; the item then falls back on its
        // caption.
        if (id != "BRANCH") return false;
        text.Caption.Assign("فرع", "Branch");
        text.Has_Value = true;
        // The value depends on the language asked for. The case "control over caption" expects the
        // Arabic text on both sides, so one answer of the control serves both languages.
        text.Value = language == LATIN ? "North" : "شمال";
        return true;
    };
    O_Data_Table data;
    data.Add_text_Column("CITY");
    data.Add_text_Column("ACITY");
    data.Add_text_Column("NOTE");
    data.Add_num_Column("QTY");
    data.Add_Empty_Row();
    // The setters below name no row and write to the current one, so the new row has to be made
    // current first.
    data.First();
    data.Set_AsText("CITY", "Cairo");
    data.Set_AsText("ACITY", "القاهرة");
    data.Set_AsText("NOTE", "two\r\nlines");
    data.Set_AsText("QTY", "12.5");
    header_->Data_Table = &data;

    // The helper gives one field name for both languages, so its items show the same text twice.
    // The text item further down names a field per language and shows two different values.
    const auto value_item = [&](const char* control, const char* field) {
        auto* item = plat::Make<O_Rep_Value_Item>(header_);
        item->Caption.Assign("فرع", "Branch");
        item->Control_Id = control;
        item->set_Fld_Name(field);
        return item;
    };
    auto* text = plat::Make<O_Text_Item>(header_);
    text->Fld_Name_Arab = "ACITY";
    text->Fld_Name_Latin = "CITY";
    auto* id = plat::Make<O_ID_Item>(header_);
    id->set_Fld_Name("CITY");
    // The cases fix the order of sources: a field of the row wins over the control, and the
    // control wins over the caption. With BRANCH and CITY both given, Cairo is shown and not the
    // control's text.
    const struct Case {
        const char* what;
        O_Rep_Item* item;
        std::vector<std::string> shown;  // Arabic and Latin values
    } cases[] = {
        {"control over caption", value_item("BRANCH", ""), {"شمال", "شمال"}},
        {"row's field over control", value_item("BRANCH", "CITY"), {"Cairo", "Cairo"}},
        {"no such control: the caption", value_item("NONE", ""), {"فرع", "فرع"}},
        {"CR LF to blanks", value_item("", "NOTE"), {"two lines", "two lines"}},
        {"two values", text, {"القاهرة", "Cairo"}},
        {"code, one value", id, {"Cairo", "Cairo"}},
    };
    for (const Case& c : cases) {
        auto element = c.item->Generate_Element(0, 0, 100, 20);
        ASSERT_NE(element, nullptr) << c.what;
        EXPECT_EQ(values(*element), c.shown) << c.what;
    }
    // A number has one value for both languages; the control's caption fills a blank caption.
    auto* number = plat::Make<O_Num_Item>(header_);
    number->set_Fld_Name("QTY");
    auto figure = number->Generate_Element(0, 0, 100, 20);
    EXPECT_EQ(figure->Arabic_Value().AsNum(), 12.5L);
    // The addresses are compared, not just the amounts: both accessors must lead to one stored
    // value, so that the two languages cannot drift apart.
    EXPECT_EQ(&figure->Latin_Value(), &figure->Arabic_Value());
    EXPECT_EQ(number->Get_Current_Value(LATIN).AsNum(), 12.5L);
    auto* bare = value_item("BRANCH", "");
    bare->Caption.Clear();
    EXPECT_EQ(bare->Generate_Element(0, 0, 100, 20)->Caption.LText(), "Branch");
}

TEST_F(Report_Items, AReportTitleShowsTheFormsTitleAsCaptionAndValue) {
    Report_Desktop().Form_Title = [](const plat::Component&) {
        O_Text title;
        title.Assign("مبيعات", "Sales");
        return title;
    };
    auto* title = plat::Make<O_Rep_Label_Item>(header_);
    // With this flag the form's title replaces the item's own caption "x" and is also its value.
    // The exported text joins caption and value by " : ", hence "Sales : Sales".
    title->Report_Title = true;
    title->Caption.Assign("x", "x");
    // Firing puts elements on a page of the report, so one must exist before it.
    report_->AddPage();
    ASSERT_EQ(header_->Fire(), Logic_True);
    const O_Element* element = report_->Get_Item_Element(0, title->Id());
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->Get_Exported_Text(), "Sales : Sales");
}

TEST_F(Report_Items, ACalculatedItemAppendsOrComputesOverNamedFields) {
    O_Data_Table data;
    data.Add_text_Column("X");
    data.Add_text_Column("Y");
    data.Add_num_Column("N");
    data.Add_num_Column("M");
    data.Add_Empty_Row();
    data.First();
    data.Set_AsText("X", "x");
    data.Set_AsText("Y", "y");
    data.Set_AsText("N", "4");
    data.Set_AsText("M", "2.5");
    header_->Data_Table = &data;
    auto* text = plat::Make<O_Text_Item>(header_);
    // In a text item the expression only names fields: the value of each field found is appended
    // with a blank after it. Starting from "v" this gives "vx y ". With MISSING + X the unknown
    // name is passed over and the same value grows to "vx y x ".
    text->Calc_Exp = "X + Y";
    auto* number = plat::Make<O_Num_Item>(header_);
    number->Calc_Exp = "N * M";
    O_Value joined;
    joined.set_AsText("v");
    EXPECT_EQ(header_->Get_Col_exp_Value(*text, joined), -1);
    EXPECT_EQ(joined.AsText(), "vx y ");
    text->Calc_Exp = "MISSING + X";
    EXPECT_EQ(header_->Get_Col_exp_Value(*text, joined), -1);
    EXPECT_EQ(joined.AsText(), "vx y x ");
    // A number item computes the expression instead of appending to what is there: 4 * 2.5 = 10.
    O_Value product(IS_NUMBER);
    header_->Get_Col_exp_Value(*number, product);
    EXPECT_EQ(product.AsNum(), 10);

    // A later item computes over the value items already printed on the page.
    number->Calculated = Logic_True;
    // The name is what the footer's expression refers to. The header must fire first, as its
    // printed value of 10 is what TOTAL stands for; twice that gives the 20 expected at the end.
    number->set_Name("TOTAL");
    auto* footer = plat::Make<O_PageFooter>(report_);
    auto* twice = plat::Make<O_Num_Item>(footer);
    twice->Calculated = Logic_True;
    twice->Calc_Exp = "TOTAL * 2";
    report_->AddPage();
    ASSERT_EQ(header_->Fire(), Logic_True);
    auto element = twice->Generate_Element(0, 0, 100, 20);
    EXPECT_EQ(element->Arabic_Value().AsNum(), 20);
}

// A table that prints one row "Z<record>" at the top it is given.
class Row_Table : public o_rep_table_abs {
protected:
    using o_rep_table_abs::o_rep_table_abs;

public:
    int Print_Table(int start_top) override {
        tops.push_back(start_top);
        auto row = std::make_unique<O_Text_Element>(0, start_top, 100, 20);
        Report()->Add_Element(std::move(row));
        // A table returns the top of the free space below it, here the start plus the row's height
        // of 20.
        return start_top + 20;
    }
    // The list stays empty when the table was not asked to print at all, which a count of elements
    // alone would not tell.
    std::vector<int> tops;
};

TEST_F(Report_Items, FiringPlacesItemsFromTheStartOrThePrintTop) {
    auto* item = plat::Make<O_Rep_Label_Item>(header_);
    item->Caption.Assign("t", "t");
    item->Set_Bounds(5, 2, 100, 20);
    auto* footer = plat::Make<O_PageFooter>(report_);
    // A footer is placed from the bottom of the page: 1000 less its default height of 75 gives
    // 925.
    EXPECT_EQ(footer->Get_Print_Top(), 1000 - 75);
    const struct Case {
        int start;
        int item_top;
        int next_top;
    } cases[] = {
        {0, 30 + 2, 40},  // a new page: the header's own top, the next top its height alone
        {100, 100 + 2, 140},
    };
    for (const Case& c : cases) {
        report_->Clear_Pages();
        report_->AddPage();
        // The start decides which base is used. At 0 the item lands at 30 + 2 = 32 and the next
        // top is 40; at 100 it lands at 100 + 2 = 102 and the next top is 100 + 40 = 140.
        report_->set_Current_Top(c.start);
        ASSERT_EQ(header_->Fire(), Logic_True);
        const O_Element* e = report_->Get_Item_Element(0, item->Id());
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->ARect().top, c.item_top) << c.start;
        EXPECT_EQ(report_->Current_Top(), c.next_top) << c.start;
        // The count is still 1 after the second firing, so a block's list of generated elements
        // starts afresh each time and does not grow with the pages printed.
        EXPECT_EQ(header_->generated_elements().Count(), 1);
    }
}

TEST_F(Report_Items, OneTimeHeadersAndFootersOverThreePages) {
    O_Data_Table data;
    data.Add_text_Column("F");
    // A hundred rows of 20 need 2000, exactly two full pages of 1000. The header takes 40 from at
    // least the first page, so a third page is needed whether or not the blocks print once only.
    for (int i = 0; i < 100; ++i) data.Set_Text("F", data.Add_Empty_Row() - 1, "r");
    auto* table = plat::Make<o_rep_table>(report_);
    table->Data_Table = &data;
    table->set_Row_Height(20);
    auto* column = plat::Make<O_Rep_Text_Column>(table);
    column->Fld_Name_Arab = column->Fld_Name_Latin = "F";
    table->Add_Column(column);
    auto* head = plat::Make<O_Rep_Label_Item>(header_);
    head->Caption.Assign("H", "H");
    auto* footer = plat::Make<O_PageFooter>(report_);
    auto* foot = plat::Make<O_Rep_Label_Item>(footer);
    foot->Caption.Assign("F", "F");
    const struct Case {
        T_Logic header_once, footer_once;
        std::vector<int> header_pages, footer_pages;
    } cases[] = {
        {Logic_False, Logic_False, {0, 1, 2}, {0, 1, 2}},
        {Logic_True, Logic_True, {0}, {2}},
    };
    for (const Case& c : cases) {
        header_->One_Time_Only = c.header_once;
        footer->One_Time_Only = c.footer_once;
        // The pages of the case before are released first, so the page count and the recorded
        // elements belong to this firing alone.
        report_->ReleaseReport();
        report_->FireReport(pdScreen);
        ASSERT_EQ(report_->PageCount(), 3);
        std::vector<int> header_pages, footer_pages;
        for (const test::Recorded_Element& e : test::Recorded(*report_)) {
            // Elements are told apart by the item that made them, which leaves the table's rows
            // out. A header printed once is expected on the first page, a footer printed once on
            // the last.
            if (e.element->Parent_Item == head) header_pages.push_back(e.page);
            if (e.element->Parent_Item == foot) footer_pages.push_back(e.page);
        }
        EXPECT_EQ(header_pages, c.header_pages) << c.header_once;
        EXPECT_EQ(footer_pages, c.footer_pages) << c.footer_once;
    }
}

TEST_F(Report_Items, ARefusedHeaderLeavesNoTraceAndSkipsTheRecord) {
    auto* table = plat::Make<Row_Table>(report_);
    auto* item = plat::Make<O_Rep_Label_Item>(header_);
    item->Caption.Assign("H", "H");
    auto* footer = plat::Make<O_PageFooter>(report_);
    auto* foot = plat::Make<O_Rep_Label_Item>(footer);
    foot->Caption.Assign("F", "F");
    // The refusal comes after the header has printed its label, so that element has to be taken
    // back from the page and from the header's own list.
    header_->After_Print = [](T_Logic& result) { result = Logic_False; };
    report_->FireReport(pdScreen);
    // Neither the table nor the footer may print once the header is refused: the table was never
    // called, and the report holds no element at all, the footer's label included.
    EXPECT_TRUE(table->tops.empty());
    EXPECT_EQ(report_->Element_Count(), 0);
    EXPECT_EQ(header_->generated_elements().Count(), 0);
    EXPECT_EQ(header_->Current_Item(), nullptr);
}

}  // namespace
}  // namespace qzv
