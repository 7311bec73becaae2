// The report surface: where elements go for each device, the page geometry the tables break
// by, and page breaks with the page header and footer.
#include "reports/engine/report_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "core/basic_sessions.h"
#include "platform/component/component.h"
#include "reports/engine/report.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_items.h"
#include "reports/engine/report_pages.h"
#include "tests/reports/engine/recording_canvas.h"

namespace qzv {
namespace {

// Uses a report as a drawing surface: the tests place elements directly or through a header and
// footer, then check where they land, how many pages exist and where the next block would start.
// The fixture gives a page of 600 by 1000 with the page-top lines switched off, so element counts
// cover just what a test placed. Blocks made with the report as their parent are found by it
// later, when it works out the table's limits or breaks a page. On the screen device elements stay
// on their page and can be read back. On the printer they go straight to a canvas, which records
// the drawing.
class Surface_Test : public ::testing::Test {
protected:
    void SetUp() override {
        report_ = plat::Owned<O_Report>(plat::Make<O_Report>(nullptr));
        report_->set_ReportWidth(600);
        report_->set_ReportHeight(1000);
        report_->set_Language(LATIN);
        // No page-top lines: the tests count the elements they place.
        report_->Page_No_Position = pnpNone;
        report_->Print_System = Logic_False;
        report_->Print_Customer = Logic_False;
    }
    // The title sits 2 below the header's top, so a header printed at 0 gives an element at 2,
    // while the current top moves by the full height. The returned pointer is borrowed from the
    // report.
    O_PageHeader* add_header(int top, int height) {
        auto* header = plat::Make<O_PageHeader>(report_.get());
        header->set_Actual_Top(top);
        header->set_Height(height);
        auto* title = plat::Make<O_Rep_Label_Item>(header);
        title->Caption.Assign("عنوان", "Title");
        title->Set_Bounds(5, 2, 200, 20);
        return header;
    }
    // No height is set, so the footer keeps its default. The table tests see it as 75 pixels of
    // room, the step from 976 to 901.
    O_PageFooter* add_footer() {
        auto* footer = plat::Make<O_PageFooter>(report_.get());
        auto* note = plat::Make<O_Rep_Label_Item>(footer);
        note->Caption.Assign("ذيل", "Footer");
        note->Set_Bounds(0, 0, 100, 20);
        return footer;
    }
    // Neither index is checked here, so a test should make sure of the element count before it
    // reads one.
    std::string latin_value(int page, int index) {
        return report_->Pages().Get_Item(page)->Get_Element(index)->Latin_Value().Text();
    }
    plat::Owned<O_Report> report_;
};

TEST_F(Surface_Test, ElementsAreShiftedByTheMarginAndKeptOnThePrintedPage) {
    report_->set_Page_Margins({24, 0, 12, 0});
    report_->set_report_device(pdScreen);
    report_->AddPage();
    report_->AddPage();
    report_->Add_Element(std::make_unique<O_Element>(10, 40, 100, 20));
    // A null element is dropped without a trace: the count below stays at 1.
    report_->Add_Element(nullptr);
    // The report's 600 plus the side margins of 24 and 12.
    EXPECT_EQ(report_->GetNetReportWidth(), 636);
    ASSERT_EQ(report_->Element_Count(), 1);
    const O_Element* placed = report_->Pages().Get_Item(1)->Get_Element(0);
    // The left edge is 10 plus the margin of 24. The right edge moves by the same amount, so the
    // width stays 100.
    EXPECT_EQ(placed->ARect().left, 34);
    EXPECT_EQ(placed->ARect().right, 134);
    // Page numbers start at 0, and the element went to the page added last.
    EXPECT_EQ(placed->Page_No(), 1);
    EXPECT_EQ(placed->Parent_Rep, report_.get());
    EXPECT_EQ(report_->Local_PageCount(), 1);  // -1 at creation, two pages added
}

TEST_F(Surface_Test, ThePrinterPaintsAtOnceAndKeepsNothing) {
    test::Recording_Canvas printer;
    report_->set_report_device(pdPrinter);
    // The sheet is twice the report in both directions, so an element at 10, 40 is drawn at 20,
    // 80.
    report_->set_Printer_Canvas(&printer, 1200, 2000);
    report_->AddPage();
    auto element = std::make_unique<O_Element>(10, 40, 100, 20);
    // The text has to be set before the element is handed over, because the printer paints it
    // during that call and keeps no copy to change later.
    element->Latin_Value().set_Text("x");
    report_->Add_Element(std::move(element));
    report_->AddPage();
    EXPECT_EQ(report_->Element_Count(), 0);
    EXPECT_EQ(printer.sheets, 1);  // a new sheet after the first page only
    ASSERT_EQ(printer.Texts(), std::vector<std::string>{"x"});
    // Scaled from the 600-pixel page to the 1200-pixel sheet.
    EXPECT_EQ(printer.drawn[0].rect.left, 20);
    EXPECT_EQ(printer.drawn[0].rect.top, 80);
}

TEST_F(Surface_Test, TableTopAndBottom) {
    report_->set_Page_Margins({0, 0, 0, 24});
    // With no header on the report, tables start at a fixed 50.
    EXPECT_EQ(report_->Table_Top(), 50);
    EXPECT_EQ(report_->Table_Bottom(), 976);
    O_PageHeader* header = add_header(10, 60);
    O_PageFooter* footer = add_footer();
    // The header's top of 10 plus its height of 60 replaces the fixed start.
    EXPECT_EQ(report_->Table_Top(), 70);
    EXPECT_EQ(report_->Table_Bottom(), 976);  // no page yet
    report_->AddPage();
    report_->set_Last_Page(0);
    // Page 0 is now both the current and the last page, so the footer's 75 pixels come off the
    // 976.
    EXPECT_EQ(report_->Table_Bottom(), 901);
    // The current page is now 1 while the last page is still set to 0, so it counts neither as the
    // first page nor as the last. The one-time header and footer then give up their room.
    report_->AddPage();
    header->One_Time_Only = Logic_True;
    footer->One_Time_Only = Logic_True;
    EXPECT_EQ(report_->Table_Top(), 50);      // a header of the first page only
    EXPECT_EQ(report_->Table_Bottom(), 976);  // a footer of the last page only
    footer->Add_Height2Table = Logic_False;
    EXPECT_EQ(report_->Table_Bottom(), 901);  // its room is kept anyway
    // The limit itself still fits: a block ending at 901 stays on the page, one ending at 902
    // needs a new one.
    EXPECT_EQ(report_->Check_New_Page(902), Logic_True);
    EXPECT_EQ(report_->Check_New_Page(901), Logic_False);
}

TEST_F(Surface_Test, ANewPageFiresTheFooterThenTheHeader) {
    report_->set_report_device(pdScreen);
    add_header(0, 60);
    add_footer();
    report_->AddPage();
    // The footer is printed at the current top and not at the foot of the page, which is why its
    // element is expected at 300.
    report_->set_Current_Top(300);
    ASSERT_EQ(report_->New_Page(), Logic_True);
    EXPECT_EQ(report_->PageCount(), 2);
    ASSERT_EQ(report_->Pages().Get_Item(0)->Element_Count(), 1);
    EXPECT_EQ(latin_value(0, 0), "Footer");
    EXPECT_EQ(report_->Pages().Get_Item(0)->Get_Element(0)->ARect().top, 300);
    ASSERT_EQ(report_->Pages().Get_Item(1)->Element_Count(), 1);
    EXPECT_EQ(latin_value(1, 0), "Title");
    EXPECT_EQ(report_->Pages().Get_Item(1)->Get_Element(0)->ARect().top, 2);
    // The header starts the new page at 0 and leaves the current top at its height of 60, where
    // the table can go on.
    EXPECT_EQ(report_->Current_Top(), 60);

    // The before-new-page event refuses a break (the footer went first); a refused header
    // leaves the top as it was.
    report_->Before_New_Page = [](T_Logic& ok) { ok = Logic_False; };
    EXPECT_EQ(report_->New_Page(), Logic_False);
    EXPECT_EQ(report_->PageCount(), 2);
    // The footer is already on the page when the event refuses, so a refused break still leaves
    // this second element behind.
    EXPECT_EQ(latin_value(1, 1), "Footer");
    report_->Before_New_Page = nullptr;
    // This event runs once the header's elements exist, so a refusal has to remove them again: the
    // page keeps its two elements, the title and the footer.
    report_->PagehCtrl()->After_Print = [](T_Logic& ok) { ok = Logic_False; };
    report_->set_Current_Top(120);
    EXPECT_EQ(report_->Fire_Page_Header(), Logic_False);
    EXPECT_EQ(report_->Current_Top(), 120);
    EXPECT_EQ(report_->Pages().Get_Item(1)->Element_Count(), 2);
}

// The page-top lines read the session's names without keeping the session alive.
TEST_F(Surface_Test, PageTopLinesLeaveTheSessionsOwnersAsTheyWere) {
    const Basic_Session_Hold session(report_->session_id());
    ASSERT_TRUE(session);
    // Read after the hold above is taken, so the hold's own share is part of the number compared
    // at the end.
    const int owners = session->create_count;
    report_->set_report_device(pdScreen);
    report_->Print_Customer = Logic_True;
    report_->Print_System = Logic_True;
    report_->Page_No_Position = pnpTop;
    add_header(0, 60);
    report_->AddPage();
    // Printing several times makes an owner that is not given back add up instead of passing once
    // unnoticed.
    for (int page = 0; page < 3; ++page) report_->Print_Page_Top();
    // Without this check the test would also pass if no line was printed and the session was not
    // read.
    EXPECT_GT(report_->Element_Count(), 0);
    EXPECT_EQ(session->create_count, owners);
}

// Page_Top_Height is where the lowest of the page-top lines ends, whichever of them print.
TEST_F(Surface_Test, PageTopHeightIsWhereThePageTopLinesEnd) {
    report_->set_report_device(pdScreen);
    add_header(0, 60);
    const struct {
        T_Logic customer, system;
        T_basic_Page_No_Position position;
    } cases[] = {{Logic_True, Logic_True, pnpTop},    {Logic_False, Logic_True, pnpTop},
                 {Logic_True, Logic_False, pnpTop},   {Logic_False, Logic_False, pnpTop},
                 {Logic_True, Logic_True, pnpBottom}, {Logic_False, Logic_False, pnpNone}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.customer << c.system << c.position);
        report_->Print_Customer = c.customer;
        report_->Print_System = c.system;
        report_->Page_No_Position = c.position;
        // Page 0 must hold the lines of the current case alone, or a lower line from an earlier
        // case would set the bottom.
        report_->Clear_Pages();
        report_->AddPage();
        const O_Rep_Page* page = report_->Pages().Get_Item(0);
        // Stays 0 when no line is printed, and the height must then be 0 as well. The header does
        // not disturb this, since adding a page does not print it.
        int bottom = 0;
        for (int i = 0; i < page->Element_Count(); ++i)
            bottom = std::max(bottom, page->Get_Element(i)->ARect().bottom);
        EXPECT_EQ(report_->Page_Top_Height(), bottom);
        // Guards against a match of 0 with 0 in the cases where a customer or system line has to
        // appear.
        if (c.customer == Logic_True || c.system == Logic_True) {
            EXPECT_GT(bottom, 0);
        }
    }
}

TEST_F(Surface_Test, AHeaderThatDoesNotFitOpensTheNextPage) {
    report_->set_report_device(pdScreen);
    add_header(0, 60);
    report_->AddPage();
    // 980 plus the header's 60 gives 1040, past the page height of 1000, so the header must open a
    // second page before it prints.
    report_->set_Current_Top(980);
    EXPECT_EQ(report_->Fire_Page_Header(), Logic_True);
    EXPECT_EQ(report_->PageCount(), 2);
    EXPECT_EQ(report_->Pages().Get_Item(1)->Element_Count(), 1);
    EXPECT_EQ(report_->Current_Top(), 60);
}

TEST_F(Surface_Test, AssignReportTakesTheOtherSurfacesGeometryLanguagesAndPage) {
    auto other = plat::Owned<O_Report>(plat::Make<O_Report>(nullptr));
    other->set_ReportWidth(321);
    other->set_ReportHeight(654);
    other->set_Language(ARABIC);
    other->set_Create_Language(ARABIC);
    other->set_report_device(pdScreen);
    other->AddPage();
    other->AddPage();
    report_->Assign_Report(*other);
    EXPECT_EQ(report_->ReportWidth(), 321);
    EXPECT_EQ(report_->ReportHeight(), 654);
    EXPECT_EQ(report_->Language(), ARABIC);
    EXPECT_EQ(report_->Create_Language(), ARABIC);
    // Current page and page counter are copied as plain numbers. The list of pages is not, so the
    // two can disagree until this report adds pages of its own.
    EXPECT_EQ(report_->Current_Page(), other->Current_Page());
    EXPECT_EQ(report_->Local_PageCount(), other->Local_PageCount());
    // The pages themselves stay the surface's own.
    EXPECT_EQ(report_->PageCount(), 0);
}

TEST_F(Surface_Test, PaintingAPageFillsTheSheetThenTheElements) {
    test::Recording_Canvas canvas;
    report_->set_report_device(pdScreen);
    report_->AddPage();
    auto element = std::make_unique<O_Element>(10, 40, 100, 20);
    element->Latin_Value().set_Text("v");
    report_->Add_Element(std::move(element));
    // Page 0 is painted scrolled down by 10 at full size, so the element at 40 is drawn at 30.
    report_->PaintRatioScrolledPage(canvas, 0, 0, 10, 1, 1);
    report_->PaintRatioScrolledPage(canvas, 5, 0, 0, 1, 1);  // no such page
    // The sheet, the element's text and its line come from the first call. The call for page 5
    // must draw nothing and must not fail.
    ASSERT_EQ(canvas.drawn.size(), 3u);
    // The fill has to come first, or it would cover the elements.
    EXPECT_EQ(canvas.drawn[0].kind, test::Recording_Canvas::Drawn::filled);
    EXPECT_EQ(canvas.drawn[0].rect.right, 600);
    EXPECT_EQ(canvas.drawn[1].rect.top, 30);
    // The row's grey line on screen, at the row's top.
    EXPECT_EQ(canvas.drawn[2].color, 0x00EFEFEF);
    EXPECT_EQ(canvas.drawn[2].rect.top, 30);
    EXPECT_EQ(canvas.drawn[2].rect.right, 2000);
}

}  // namespace
}  // namespace qzv
