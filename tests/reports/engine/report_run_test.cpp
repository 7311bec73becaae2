// The report run: the record loop over the driving query (or the scope and skip events that
// stand in for it), pages per record, refused headers and filtered records, page lines on the
// screen and on the printer, cancelling, the run state, and selection and search across the
// pages. A fake table prints one row per record so that the tops it is given can be read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/main_settings.h"
#include "data/query.h"
#include "platform/component/component.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/rep_table_base.h"
#include "reports/engine/report.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_items.h"
#include "reports/engine/report_surface_rules.h"
#include "tests/db/db_fixture.h"
#include "tests/reports/engine/recording_canvas.h"

namespace qzv {
namespace {

// A table that prints one row "Z<record>" at the top it is given.
class Fake_Table : public o_rep_table_abs {
protected:
    using o_rep_table_abs::o_rep_table_abs;

public:
    // The hook runs after the top is recorded and before the row is added, so a hook that throws
    // leaves no row behind. The number in the text counts the calls on this table, not the records
    // fed: if the second of three records is skipped, the third prints "Z2". The value returned is
    // the row's bottom.
    int Print_Table(int start_top) override {
        tops.push_back(start_top);
        if (on_print) on_print();
        auto row = std::make_unique<O_Text_Element>(0, start_top, 100, 20);
        row->set_Row_No(static_cast<int>(tops.size()));
        row->Latin_Value().set_Text("Z" + std::to_string(tops.size()));
        Report()->Add_Element(std::move(row));
        return start_top + 20;
    }
    std::vector<int> tops;
    std::function<void()> on_print;
};

// The page line shown up to its page number: "Page No : 3/1".
std::string page_line_head(const std::string& text) {
    // The head ends at the first " - ", which drops the date, time and user that differ from run
    // to run. A text without that separator comes back whole, since substr accepts npos as its
    // length.
    const std::size_t end = text.find(" - ");
    return text.substr(0, end);
}

class Report_Run : public ::testing::Test {
protected:
    // Also called by hand, once per case, in the table-driven test. Assigning a new report there
    // replaces the previous one, and any header or table pointer taken from the old report must
    // not be used afterwards.
    void SetUp() override {
        report_ = plat::Owned<O_Report>(plat::Make<O_Report>(nullptr));
        report_->set_ReportWidth(600);
        report_->set_ReportHeight(1000);
        report_->set_Language(LATIN);
        report_->set_Create_Language(LATIN);
        report_->Print_System = Logic_False;
        report_->Print_Customer = Logic_False;
    }
    // The desktop hooks are shared by all the reports, and some tests give them lambdas that
    // capture locals by reference. Resetting them keeps a later test from calling into a stack
    // frame that is gone.
    void TearDown() override { Report_Desktop() = T_Report_Desktop(); }

    // The title's own top is 2, so with the block at 30 it is laid out at 32, and a table below
    // the header starts at 30 plus the given height.
    O_PageHeader* add_header(int height) {
        header_ = plat::Make<O_PageHeader>(report_.get());
        header_->set_Actual_Top(30);
        header_->set_Height(height);
        auto* title = plat::Make<O_Rep_Label_Item>(header_);
        title->Caption.Assign("عنوان", "Title");
        title->Set_Bounds(5, 2, 200, 20);
        return header_;
    }
    void add_footer() {
        auto* footer = plat::Make<O_PageFooter>(report_.get());
        footer->set_Height(40);
        auto* note = plat::Make<O_Rep_Label_Item>(footer);
        note->Caption.Assign("ذيل", "Foot");
        note->Set_Bounds(0, 0, 100, 20);
    }
    // Records fed by the scope and skip events in place of a driving query.
    void feed(int records) {
        record_ = 0;
        // Skipping moves record_ on and the scope test compares it with the count, so feed(3) lets
        // records 0, 1 and 2 through and stops at 3. Records are therefore numbered from zero
        // wherever a test looks at record_.
        report_->OnSkip = [this](O_Query*) { ++record_; };
        report_->OnScope = [this, records](O_Query*, T_Logic& ok) {
            ok = Bool_To_Logic(record_ < records);
        };
    }
    // The texts of each page: labels and rows as they are, the page line up to its number.
    std::vector<std::vector<std::string>> pages() const {
        std::vector<std::vector<std::string>> all;
        for (int p = 0; p < report_->PageCount(); ++p) {
            all.emplace_back();
            const O_Rep_Page* page = report_->Pages().Get_Item(p);
            for (int i = 0; i < page->Element_Count(); ++i) {
                const O_Element* e = page->Get_Element(i);
                const std::string text = e->Latin_Value().AsText();
                // The page line is recognised by its pointer and not by its text, so a label that
                // happens to contain " - " is kept whole.
                all.back().push_back(e == page->Page_No_Element ? page_line_head(text) : text);
            }
        }
        return all;
    }

    plat::Owned<O_Report> report_;
    O_PageHeader* header_ = nullptr;
    int record_ = 0;
};

using Pages = std::vector<std::vector<std::string>>;

TEST_F(Report_Run, RecordsPagesHeadersAndFilters) {
    const struct Case {
        const char* name;
        int records;  // -1: no scope events, the loop runs once
        T_Logic separate;
        int header_height;
        // Compared with the zero-based record_, so 1 means the second record, and -1 matches none.
        // The same holds for filter_out.
        int refuse_header_of;  // record whose header's after-print answers '0'
        int filter_out;        // record OnFilter rejects
        Pages expected;
    } cases[] = {
        {"no driving query",
         -1,
         Logic_True,
         60,
         -1,
         -1,
         {{"Page No : 1/1", "Title", "Z1", "Foot"}}},
        {"three records on their own pages",
         3,
         Logic_True,
         60,
         -1,
         -1,
         {{"Page No : 3/1", "Title", "Z1", "Foot"},
          {"Page No : 3/2", "Title", "Z2", "Foot"},
          {"Page No : 3/3", "Title", "Z3", "Foot"}}},
        {"a refused header reuses its page",
         3,
         Logic_True,
         60,
         1,
         -1,
         {{"Page No : 2/1", "Title", "Z1", "Foot"}, {"Page No : 2/2", "Title", "Z2", "Foot"}}},
        {"a filtered record adds nothing",
         3,
         Logic_True,
         60,
         -1,
         1,
         {{"Page No : 2/1", "Title", "Z1", "Foot"}, {"Page No : 2/2", "Title", "Z2", "Foot"}}},
        {"a header taller than the page prints unbroken",
         2,
         Logic_True,
         1200,
         -1,
         -1,
         {{"Page No : 2/1", "Title", "Z1", "Foot"}, {"Page No : 2/2", "Title", "Z2", "Foot"}}},
        {"records one below the other",
         2,
         Logic_False,
         60,
         -1,
         -1,
         {{"Page No : 1/1", "Title", "Z1", "Foot", "Title", "Z2", "Foot"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A report that has run is Processed and would not run again, so each case starts with a
        // new one.
        SetUp();
        add_header(c.header_height);
        add_footer();
        auto* table = plat::Make<Fake_Table>(report_.get());
        report_->Separate_Pages = c.separate;
        if (c.records >= 0) feed(c.records);
        // Runs once the header is printed. When it refuses record 1, that record's title, row and
        // footer are all missing and record 2 takes over its page, so the total is 2 and not 3.
        header_->After_Print = [this, &c](T_Logic& ok) {
            if (record_ == c.refuse_header_of) ok = Logic_False;
        };
        // Rejecting record 1 leads to the same two pages as refusing its header, but here the
        // record is turned away by the filter and not by its header.
        report_->OnFilter = [this, &c](O_Query*, T_Logic& ok) {
            if (record_ == c.filter_out) ok = Logic_False;
        };
        report_->FireReport(pdScreen);
        EXPECT_EQ(pages(), c.expected);
        EXPECT_EQ(report_->Process_Status(), Processed);
        EXPECT_EQ(report_->Current_Page(), 0);
        // Each record's rows start below its header when the records have their own pages.
        if (c.separate == Logic_True) {
            for (int top : table->tops) {
                // A header of 60 gives 90. The header of 1200 gives 1230, below the page height of
                // 1000, and the row must still stay on its record's page.
                EXPECT_EQ(top, 30 + c.header_height);
            }
        }
    }
}

TEST_F(Report_Run, TheHeaderAndTheTablesOfARecordStartAtTheirTops) {
    add_header(60);
    auto* table = plat::Make<Fake_Table>(report_.get());
    feed(2);
    report_->FireReport(pdScreen);
    ASSERT_EQ(report_->PageCount(), 2);
    // Element 0 of a page is the page line, so the title is element 1.
    const O_Element* title = report_->Pages().Get_Item(1)->Get_Element(1);
    EXPECT_EQ(title->ARect().top, 32);  // the header's Actual_Top and the item's own top
    // Both records get 90, which is 30 for the header's top plus 60 for its height. The second
    // does not continue from the bottom of the first.
    EXPECT_EQ(table->tops, (std::vector<int>{90, 90}));
    // The page line stands at the right edge, 5 below the page's top.
    const O_Element* line = report_->Pages().Get_Item(1)->Page_No_Element;
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->ARect().top, 5);
    EXPECT_EQ(line->ARect().right, 600);
    EXPECT_EQ(line->Alignment(), haRight);
    EXPECT_EQ(line->Draw_With_Clear, Logic_True);
}

// Sixty rows of 20 need 1200 on a page 1000 high, so the table has to break within a single
// record, and the footer of the first page is printed at that break and not at the record's end.
TEST_F(Report_Run, AFooterAtATablesPageBreakPrintsBelowThePagesRows) {
    add_header(60);
    add_footer();
    O_Data_Table data;
    data.Add_text_Column("CODE");
    for (int r = 0; r < 60; ++r) data.Set_Text("CODE", data.Add_Empty_Row() - 1, "C");
    auto* table = plat::Make<o_rep_table>(report_.get());
    table->Data_Table = &data;
    table->set_Row_Height(20);
    auto* code = plat::Make<O_Rep_ID_Column>(table);
    code->set_Fld_Name("CODE");
    code->set_Width(80);
    table->Add_Column(code);
    report_->FireReport(pdScreen);
    ASSERT_GE(report_->PageCount(), 2);
    int last_row = 0;
    // Starts at -1 so that a page without any footer fails the comparison at the end instead of
    // passing by accident.
    int footer = -1;
    const O_Rep_Page* first = report_->Pages().Get_Item(0);
    for (int i = 0; i < first->Element_Count(); ++i) {
        const O_Element* e = first->Get_Element(i);
        // Only column data counts as a row here, so the header's title and the page line cannot
        // raise last_row.
        if (e->Element_Parent == epColumnData) last_row = std::max(last_row, e->ARect().top);
        if (e->Latin_Value().AsText() == "Foot") footer = e->ARect().top;
    }
    EXPECT_GT(footer, last_row);
}

TEST_F(Report_Run, PrintedPageLinesCountOnlyThePagesPrintedSoFar) {
    test::Recording_Canvas printer;
    add_header(60);
    plat::Make<Fake_Table>(report_.get());
    feed(3);
    // The printer canvas is twice the report's 600 by 1000 in both directions.
    report_->set_Printer_Canvas(&printer, 1200, 2000);
    report_->FireReport(pdPrinter);
    std::vector<std::string> lines;
    for (const std::string& text : printer.Texts())
        if (text.starts_with("Page No")) lines.push_back(page_line_head(text));
    // On the screen three records end as 3/1, 3/2 and 3/3, because the total is known when the
    // lines are read. A printed page has left before the next one exists, so its total can only be
    // its own number.
    EXPECT_EQ(lines, (std::vector<std::string>{"Page No : 1/1", "Page No : 2/2", "Page No : 3/3"}));
    // Three pages raise this count to 2, not 3.
    EXPECT_EQ(printer.sheets, 2);
    EXPECT_EQ(report_->Element_Count(), 0);  // the printer keeps nothing
}

TEST_F(Report_Run, CancellingStopsAfterTheRecordWithItsText) {
    auto* table = plat::Make<Fake_Table>(report_.get());
    feed(5);
    table->on_print = [this] {
        // The request arrives while the second record is printing. That record still gets its row,
        // and the third is never started, which is why two tops are recorded.
        if (record_ == 1) report_->Stop_Requested = true;
    };
    report_->FireReport(pdScreen);
    EXPECT_EQ(table->tops.size(), 2u);
    // The cancel text is looked up as the last element of the last page, so nothing may be added
    // after it.
    const O_Rep_Page* last = report_->Pages().Get_Item(report_->PageCount() - 1);
    const O_Element* cancel = last->Get_Element(last->Element_Count() - 1);
    EXPECT_EQ(cancel->Latin_Value().AsText(), "Report canceled by user");
    EXPECT_EQ(cancel->Arabic_Value().AsText(), "تم إلغاء التقرير بواسطة المستخدم");
    // Without a header the table starts at 50, its row is 20 high and the gap is 20, which puts
    // the text at 90.
    EXPECT_EQ(cancel->ARect().top, 50 + 20 + 20);  // 20 below the last row's bottom
    EXPECT_EQ(cancel->Alignment(), haCenter);
}

// Before_Event is called once per run, so its count tells a real run from a call that only changes
// the device. The steps build on each other: each needs the state the one before it leaves.
TEST_F(Report_Run, ARunStartsOnlyFromNotProcessedAndAlwaysEndsProcessed) {
    int resets = 0;
    std::string progress;
    Report_Desktop().Show_Progress = [&](T_Language, const O_Text& first, const O_Text&) {
        progress = first.LText();
    };
    Report_Desktop().Reset_Progress = [&] { ++resets; };
    int runs = 0;
    report_->Before_Event = [&](T_Logic&) { ++runs; };
    auto* table = plat::Make<Fake_Table>(report_.get());

    report_->FireReport(pdScreen);
    // The report is still Processed, so the call takes over the new device but does not prepare
    // the pages again.
    report_->FireReport(pdExcel);  // no second run without a release
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(report_->Print_Device(), pdExcel);
    EXPECT_EQ(progress, "Preparing Data On Progress");
    EXPECT_EQ(resets, 1);

    // Releasing makes the next run possible and sets the local page count to zero, while the
    // laid-out pages can still be read.
    report_->ReleaseReport();
    EXPECT_EQ(report_->Process_Status(), NotProcessed);
    EXPECT_EQ(report_->Local_PageCount(), 0);
    EXPECT_EQ(report_->PageCount(), 1);  // the pages stay until the next run
    // The image device starts no run even from NotProcessed: the run count stays at 1 and the
    // state is unchanged, so the next call for the screen still runs.
    report_->FireReport(pdImage);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(report_->Process_Status(), NotProcessed);

    // The exception reaches the caller, but the run first marks itself Processed and resets the
    // progress display, so resets goes from 1 to 2.
    table->on_print = [] { throw std::runtime_error("table failed"); };
    EXPECT_THROW(report_->FireReport(pdScreen), std::runtime_error);
    EXPECT_EQ(report_->Process_Status(), Processed);
    EXPECT_EQ(resets, 2);

    // Before_Event '0' stops the run before any page.
    report_->ReleaseReport();
    // The refused run drops the pages left by earlier runs and still ends Processed, so a release
    // is needed before another attempt.
    report_->Before_Event = [](T_Logic& ok) { ok = Logic_False; };
    report_->FireReport(pdScreen);
    EXPECT_EQ(report_->PageCount(), 0);
    EXPECT_EQ(report_->Process_Status(), Processed);
}

TEST_F(Report_Run, RunTimeGeometry) {
    // Without the desktop's printer the given height stays; with it the printer's page height
    // in screen pixels, 11 inches without a printer.
    EXPECT_EQ(report_->ReportHeight(), 1000);
    // The resolution is shared by everything in the process, so it is saved here and put back at
    // the end of the test.
    const int screen_ppi = Screen_PPI_Y();
    Screen_PPI_Y() = 96;
    Report_Desktop().Printer_Page_Height_Inch = [] { return 0.0L; };
    report_->set_ReportHeight(1000);
    // A printer height of zero counts as no printer, so the 1000 just given is replaced by 11
    // times 96, or 1056.
    EXPECT_EQ(report_->ReportHeight(), 11 * Screen_PPI_Y());
    Report_Desktop().Printer_Page_Height_Inch = [] { return 10.5L; };
    report_->FireReport(pdScreen);
    EXPECT_EQ(report_->ReportHeight(), Run_Report_Height(10.5L, Screen_PPI_Y()));

    // A client width of 700 widens the report from 600 to 690, ten less than the client. A client
    // of 500 is narrower than the report and leaves it at 600.
    for (const auto& [client, width] : {std::pair{700, 690}, std::pair{500, 600}}) {
        // The run itself may change the width, so it is set back to 600 before each round, and the
        // release lets the report run again.
        report_->set_ReportWidth(600);
        report_->ReleaseReport();
        // The hook stays on the report after this round ends, so it holds its own copy of the
        // width and no reference to the loop's pair.
        report_->Client_Width = [client = client] { return client; };
        report_->FireReport(pdScreen);
        EXPECT_EQ(report_->ReportWidth(), width) << client;
    }
    Screen_PPI_Y() = screen_ppi;
}

TEST_F(Report_Run, SelectionFollowsThePagesAndSearchGoesOn) {
    add_header(60);
    plat::Make<Fake_Table>(report_.get());
    feed(3);
    std::vector<const O_Element*> repainted;
    // The elements are only compared by address later and never read through this list.
    report_->Report_Changed = [&](const O_Element* e) { repainted.push_back(e); };
    report_->FireReport(pdScreen);
    ASSERT_EQ(report_->PageCount(), 3);

    // A click on the title selects it; the next page selects the same item there.
    report_->Select_At(10, 35, 0, 0);
    ASSERT_NE(report_->Selected_Element(), nullptr);
    EXPECT_EQ(report_->Selected_Element()->Latin_Value().AsText(), "Title");
    EXPECT_NE(std::find(repainted.begin(), repainted.end(), report_->Selected_Element()),
              repainted.end());
    report_->Next_Page();
    EXPECT_EQ(report_->Current_Page(), 1);
    ASSERT_NE(report_->Selected_Element(), nullptr);
    EXPECT_EQ(report_->Selected_Element()->Page_No(), 1);
    EXPECT_EQ(report_->Selected_Element()->Latin_Value().AsText(), "Title");
    // A click on an empty spot clears the selection instead of keeping the old one.
    report_->Select_At(590, 990, 0, 0);  // nothing there
    EXPECT_EQ(report_->Selected_Element(), nullptr);

    // Search: from the current page on, below the selected row on the starting page.
    report_->First_Page();
    report_->Search_Value = "z";
    std::vector<std::string> found;
    // One search more than there are hits. The first three find one row per page, with "z"
    // matching "Z", and the fourth finds nothing further and leaves page and selection at the last
    // hit.
    for (int i = 0; i < 4; ++i) {
        report_->Search4Value();
        found.push_back(std::to_string(report_->Current_Page()) + ":" +
                        report_->Selected_Element()->Latin_Value().AsText());
    }
    EXPECT_EQ(found, (std::vector<std::string>{"0:Z1", "1:Z2", "2:Z3", "2:Z3"}));
    // A line is never selected.
    O_Element* kept = report_->Selected_Element();
    // This line lives on the stack, so the report must not hold on to its address; the selection
    // stays on the row found last.
    O_Line_Element line(ldHorizontal, 0, 0, 10, 1);
    report_->set_Selected_Element(&line);
    EXPECT_EQ(report_->Selected_Element(), kept);
}

TEST_F(Report_Run, TheCompanyLogoWhenItsFileIsThere) {
    // The process id in the name keeps test processes that run side by side from sharing a folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qzv_test_logo" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const Basic_Session_Hold session(report_->session_id());  // the session the path is set on
    const std::string kept_path = Get_Session_Path(report_->session_id());
    Set_Session_Path(report_->session_id(), folder.string() + "/");
    add_header(60);
    report_->Print_comp_logo = Logic_True;
    // Counts the pictures on the first page and checks on the way that each is laid out 100 by 50,
    // whatever the file contains.
    auto logos = [this] {
        int count = 0;
        for (int i = 0; i < report_->Pages().Get_Item(0)->Element_Count(); ++i)
            if (const O_Element* e = report_->Pages().Get_Item(0)->Get_Element(i);
                e->Element_Type() == etPicture) {
                EXPECT_EQ(e->ARect().right - e->ARect().left, 100);
                EXPECT_EQ(e->ARect().bottom - e->ARect().top, 50);
                ++count;
            }
        return count;
    };
    report_->FireReport(pdScreen);
    EXPECT_EQ(logos(), 0);                                 // no file, no logo, no complaint
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // next run looks for it. Its content is plain text, since only the element's presence and size
    // are checked.
    std::ofstream(folder / "comp_logo.jpg") << "picture";  // found ignoring case
    report_->ReleaseReport();
    report_->FireReport(pdScreen);
    EXPECT_EQ(logos(), 1);
    // The session gets its old path back before the folder is deleted, so it never points to a
    // folder that is gone.
    Set_Session_Path(report_->session_id(), kept_path);
    std::filesystem::remove_all(folder);
}

TEST_F(Report_Run, PrintingAPageKeepsTheDeviceOfTheViews) {
    test::Recording_Canvas printer;
    plat::Make<Fake_Table>(report_.get());
    report_->FireReport(pdScreen);
    report_->set_Printer_Canvas(&printer, 1200, 2000);
    report_->PrintPageRatio(0, 2, 2);
    // A page number out of range prints nothing, so the last text on the canvas is still the row
    // of page 0.
    report_->PrintPageRatio(7, 2, 2);  // no such page
    EXPECT_EQ(report_->Print_Device(), pdScreen);
    EXPECT_EQ(printer.Texts().back(), "Z1");
    EXPECT_EQ(printer.drawn.back().rect.top, 100);  // 50 at twice the size
}

TEST(Report_Surface_Rules, PageLineTexts) {
    T_Page_Line_Data data;
    data.Arabic_Date = "ع";
    data.Latin_Date = "16 Dec 26";
    data.Time = "21:40:00";
    data.User_Id = "U1";
    data.User_AName = "م";
    data.User_LName = "Ann";
    // The total comes first and the page second, so 5/2 is page 2 of 5. Parts are joined with
    // fixed runs of blanks, and the expected strings must match them exactly.
    T_Bilingual_Line all = Page_Line_Texts(data, 5, 2);
    EXPECT_EQ(all.Latin, "Page No : 5/2 -      - 16 Dec 26 -   -  21:40:00 -     - User U1 - Ann");
    EXPECT_EQ(all.Arabic, "صفحة رقم :5/2 ـ       ـ ع ـ   ـ  21:40:00 ـ     ـ  المستخدم U1 ـ م");
    data.Print_Date = data.Print_Time = data.Print_User = Logic_False;
    // The separator after the number stays even when nothing follows it.
    EXPECT_EQ(Page_Line_Texts(data, 2, 2).Latin, "Page No : 2/2 - ");
    data.Print_PageNo = Logic_False;
    data.Print_User = Logic_True;
    // Without the page number the user part keeps its own leading blanks and dash, so the line
    // does not start at the first word.
    EXPECT_EQ(Page_Line_Texts(data, 2, 2).Latin, "    - User U1 - Ann");
}

TEST(Report_Surface_Rules, ArrowKeys) {
    // A plain arrow moves by the increment of 8, from 50 to 42 or 58. Ctrl goes to the ends, 0 or
    // 1000 - 400 = 600.
    const T_Report_Scroll bar{50, 1000, 400, 8};  // position, range, client, increment
    const T_Report_Scroll at_start{0, 1000, 400, 8};
    const T_Report_Scroll at_end{600, 1000, 400, 8};
    const struct Case {
        T_Report_Key key;
        // Ctrl sets both flags. A row with only any_modifier stands for some other modifier: it
        // leaves the position at 50 for left and right, but sends down to 1100.
        bool ctrl_only, any_modifier;
        const T_Report_Scroll& bar;
        int expected;
    } cases[] = {
        {T_Report_Key::left, false, false, bar, 42},
        {T_Report_Key::left, true, true, bar, 0},
        {T_Report_Key::left, false, true, bar, 50},
        {T_Report_Key::left, false, false, at_start, 0},
        {T_Report_Key::right, false, false, bar, 58},
        {T_Report_Key::right, true, true, bar, 600},
        {T_Report_Key::right, false, true, bar, 50},
        {T_Report_Key::right, false, false, at_end, 600},
        {T_Report_Key::up, false, false, bar, 42},
        {T_Report_Key::up, true, true, bar, 0},
        {T_Report_Key::up, false, false, at_start, 0},
        {T_Report_Key::down, false, false, bar, 58},
        {T_Report_Key::down, false, true, bar, 1100},
        {T_Report_Key::down, false, false, at_end, 1100},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Report_Key_Position(c.key, c.ctrl_only, c.any_modifier, c.bar, 1100), c.expected)
            << static_cast<int>(c.key) << " ctrl " << c.ctrl_only << " mod " << c.any_modifier
            << " at " << c.bar.position;
}

// ---- The driving query

class Report_Run_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        // The base fixture goes first because the session id used below comes from it. If it
        // failed, the rest is left out, and TearDown then resets an empty report_.
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        report_ = plat::Owned<O_Report>(plat::Make<O_Report>(nullptr));
        report_->set_ReportWidth(600);
        report_->set_ReportHeight(1000);
        report_->set_Language(LATIN);
        report_->Print_System = Logic_False;
        report_->set_session_id(sid_);
        auto* header = plat::Make<O_PageHeader>(report_.get());
        header->set_Height(40);
        header->On_Print = [this](O_Page_Block*) {
            // The codes show which record the loop stood on at each header. A "-" means that the
            // header was printed with no current record, which is how the empty query is told
            // apart from one that returned rows.
            codes_.push_back(query_->Active() && !query_->Eof() ? query_->AsText("CODE")
                                                                : std::string("-"));
        };
        query_->set_db_info(Get_Sys_DB_Info(sid_));
        report_->Query = query_.get();
    }
    void TearDown() override {
        // The report holds a plain pointer to the query, so it goes first, then the query, and the
        // database they use last.
        report_.reset();
        query_.reset();
        Db_Test::TearDown();
    }
    plat::Owned<O_Report> report_;
    std::unique_ptr<O_Query> query_ = std::make_unique<O_Query>();
    std::vector<std::string> codes_;
};

TEST_P(Report_Run_Db, TheLoopRunsOnceForAnEmptyQueryAndOncePerRecord) {
    // The comparison is strict: with FROM_CODE at C1 the rows C2 and C3 remain, one page each.
    // With C9 no row is left, yet the loop still runs once and yields one page.
    query_->set_SQL(
        Text_Lines({"SELECT X.CODE FROM (SELECT 'C1' AS CODE UNION ALL SELECT 'C2' "
                    "UNION ALL SELECT 'C3') X",
                    "WHERE X.CODE > ##FROM_CODE", "ORDER BY X.CODE"}));
    // The parameter is filled in when the run starts, so the same SQL text serves both runs, and
    // replacing the handler is enough to change the result.
    report_->OnAssign_Query_Flds = [](O_Query*, O_Flds& fields) {
        fields.put_text("FROM_CODE", "C1");
    };
    report_->FireReport(pdScreen);
    EXPECT_EQ(codes_, (std::vector<std::string>{"C2", "C3"}));
    EXPECT_EQ(report_->PageCount(), 2);
    EXPECT_FALSE(query_->Active());  // closed after the run

    // The header handler only appends, so the codes of the first run have to go before the second.
    codes_.clear();
    report_->ReleaseReport();
    report_->OnAssign_Query_Flds = [](O_Query*, O_Flds& fields) {
        fields.put_text("FROM_CODE", "C9");
    };
    report_->FireReport(pdScreen);
    EXPECT_EQ(codes_, std::vector<std::string>{"-"});
    EXPECT_EQ(report_->PageCount(), 1);
}

// Each test of the fixture runs once per backend, so the SQL above has to be valid in both.
INSTANTIATE_TEST_SUITE_P(Backends, Report_Run_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
