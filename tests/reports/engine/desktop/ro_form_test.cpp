// The report output form offscreen over a report of three pages: the first run's grid of
// views, a splitter dragged out, the zoom bounds, the page keys, the status line, a page range
// printed, every page printed into a file and a cancelled print dialog; each run in the
// form's language.
#include "reports/engine/desktop/ro_form.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data_table.h"
#include "data/message_boxes.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/keys.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/draw_report.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/ro_form_rules.h"
#include "tests/temp_folders.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

// A report of one table over 60 rows of a data table, three pages long.
class Test_Pages_Form : public O_ROForm {
protected:
    using O_ROForm::O_ROForm;

public:
    void Design() override {
        SetBounds(0, 0, 900, 600);
        report = plat::Make<O_Report>(this);
        report->set_ReportWidth(600);
        report->set_ReportHeight(500);
        report->set_Language(LATIN);
        report->set_Create_Language(LATIN);
        report->Page_No_Position = pnpNone;
        report->Print_System = Logic_False;
        data.Add_text_Column("CODE");
        for (int i = 0; i < 60; ++i) {
            data.Add_Empty_Row();
            data.Set_Text("CODE", i, "C" + std::to_string(i));
        }
        auto* table = plat::Make<o_rep_table>(report);
        table->Data_Table = &data;
        table->set_Row_Height(20);
        auto* code = plat::Make<O_Rep_ID_Column>(table);
        code->set_Id("CODE");
        code->set_Fld_Name("CODE");
        code->set_Width(100);
        table->Add_Column(code);
    }
    O_Report* report = nullptr;
    O_Data_Table data;
};

struct Silent_Presenter : Message_Presenter {
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        texts.push_back(text);
        return answer;
    }
    std::vector<std::string> texts;
    T_Logic answer = Logic_True;
};

class RO_Form_Test : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = Set_Message_Presenter(&shown_);
        form_ = plat::Owned<Test_Pages_Form>(plat::Make<Test_Pages_Form>(nullptr));
        form_->Show();
        form_->Fire_Report(pdScreen);
    }
    void TearDown() override {
        plat::Set_Dialog_Hook(nullptr);
        for (const std::string& file : files_) std::remove(file.c_str());
        form_.reset();
        Set_Message_Presenter(previous_);
    }
    std::string test_file(const std::string& name) {
        files_.push_back((test::temp_folder() / ("ro_" + name)).string());
        std::remove(files_.back().c_str());
        return files_.back();
    }
    // The print dialog answered with the PDF file printer and a page range, the save dialog
    // with the file; a cancelled print dialog when asked.
    void answer_dialogs(const std::string& file, int from, int to, bool cancel = false) {
        plat::Set_Dialog_Hook([=, this](plat::Common_Dialog& dialog, plat::Dialog_Step) {
            if (auto* printer = dynamic_cast<plat::Printer_Dialog*>(&dialog)) {
                offered_max_ = printer->Max_Page;
                if (cancel) return false;
                printer->PrinterName = plat::Printer::pdf_printer;
                printer->Pages_Chosen = from > 0;
                printer->From_Page = from;
                printer->To_Page = to;
            } else if (auto* save = dynamic_cast<plat::Save_Dialog*>(&dialog)) {
                save->FileName = file;
            }
            return true;
        });
    }

    plat::Owned<Test_Pages_Form> form_;
    Silent_Presenter shown_;
    Message_Presenter* previous_ = nullptr;
    std::vector<std::string> files_;
    int offered_max_ = -1;
};

TEST_F(RO_Form_Test, FirstRunMakesFourByFourViewsWithOneShowingAndADraggedSplitterShowsAnother) {
    Test_Pages_Form& form = *form_;
    ASSERT_EQ(form.report->PageCount(), 3);
    EXPECT_EQ(form.MReports(), 4);
    EXPECT_EQ(form.NReports(), 4);
    ASSERT_EQ(form.DrawnReports().size(), 16u);
    const plat::Rect area = form.Work_Area();
    int showing = 0;
    for (const O_DrawReport* view : form.DrawnReports())
        if (view->Width() > 0 && view->Height() > 0) ++showing;
    EXPECT_EQ(showing, 1);
    const O_DrawReport& first = *form.DrawnReports().front();
    EXPECT_EQ(first.Left() + first.Width(), area.Right);
    EXPECT_EQ(first.Top() + first.Height(), area.Bottom);
    for (const int x : form.Col_Splitters()) EXPECT_EQ(x, area.Left);
    for (const int y : form.Row_Splitters()) EXPECT_EQ(y, area.Top);

    // The first column splitter dragged from the left edge to the middle: a second column.
    const int middle = (area.Left + area.Right) / 2;
    form.MouseDown(plat::Mouse_Button::left, 0, area.Left + 2, area.Top + 100);
    form.MouseUp(plat::Mouse_Button::left, 0, middle + 2, area.Top + 100);
    EXPECT_EQ(form.Col_Splitters()[0], middle);
    // Column 1 lies between the two splitters still at the edge and the dragged one.
    EXPECT_EQ(form.DrawnReports()[1]->Width(), middle - area.Left - Splitter_Size);
    EXPECT_EQ(form.DrawnReports()[0]->Left(), middle + Splitter_Size);
    EXPECT_EQ(form.Status_Text(), "Page No : 1 From 3");
}

// Two columns and two rows dragged out: a scroll of the bottom-right view moves the view above it
// (horizontally) and the view beside it (vertically), which show no scroll bar of their own.
TEST_F(RO_Form_Test, LinkedViewsFollowWithoutScrollBarsOfTheirOwn) {
    Test_Pages_Form& form = *form_;
    const plat::Rect area = form.Work_Area();
    form.MouseDown(plat::Mouse_Button::left, 0, area.Left + 2, area.Top + 100);
    form.MouseUp(plat::Mouse_Button::left, 0, (area.Left + area.Right) / 2, area.Top + 100);
    form.MouseDown(plat::Mouse_Button::left, 0, area.Left + 100, area.Top + 2);
    form.MouseUp(plat::Mouse_Button::left, 0, area.Left + 100, (area.Top + area.Bottom) / 2);
    const auto& views = form.DrawnReports();
    O_DrawReport& bottom_right = *views[0];
    O_DrawReport& beside = *views[1];
    O_DrawReport& above = *views[static_cast<std::size_t>(form.MReports())];
    ASSERT_GT(above.Height(), 0);
    ASSERT_GT(beside.Width(), 0);
    const struct {
        plat::Scroll_Kind bar;
        O_DrawReport* follower;
    } cases[] = {{plat::Scroll_Kind::horizontal, &above}, {plat::Scroll_Kind::vertical, &beside}};
    for (const auto& c : cases) {
        bottom_right.Scroll_Step(c.bar, plat::Scroll_Code::line_down, 0);
        bottom_right.Scroll_Step(c.bar, plat::Scroll_Code::line_down, 0);
        ASSERT_GT(bottom_right.Position(c.bar), 0);
        EXPECT_EQ(c.follower->Shown_Position(c.bar), bottom_right.Position(c.bar));
        EXPECT_EQ(c.follower->Range(c.bar), 0);
    }
}

TEST_F(RO_Form_Test, ZoomStopsAtItsBoundsAndPageKeysWithShiftDoNothing) {
    Test_Pages_Form& form = *form_;
    // The zoom buttons stand hidden; the handlers are bound all the same.
    for (int i = 0; i < 6; ++i) form.Zoom_In();
    EXPECT_EQ(form.ZoomPercent(), 200);
    EXPECT_FALSE(form.ROForm_ToolBar()->btn_enable("SYS_BTN_ZOOM_IN"));
    for (int i = 0; i < 10; ++i) form.Zoom_Out();
    EXPECT_EQ(form.ZoomPercent(), 25);
    EXPECT_FALSE(form.ROForm_ToolBar()->btn_enable("SYS_BTN_ZOOM_OUT"));
    EXPECT_EQ(form.DrawnReports().front()->Zoom_Percent(), 25);

    struct Key_Case {
        plat::Key_Code key = 0;
        plat::Shift_State shift = 0;
        int page = 0;
    };
    const std::vector<Key_Case> keys = {
        {plat::vk::next, 0, 1},
        {plat::vk::next, plat::shift::shift, 1},
        {plat::vk::next, plat::shift::ctrl, 2},
        {plat::vk::prior, plat::shift::shift, 2},
        {plat::vk::prior, 0, 1},
        {plat::vk::prior, plat::shift::ctrl, 0},
    };
    for (const Key_Case& k : keys) {
        plat::Key_Code key = k.key;
        form.KeyDown(key, k.shift);
        EXPECT_EQ(form.report->Current_Page(), k.page) << k.key << " " << k.shift;
    }
    form.Set_Lang(ARABIC);
    EXPECT_EQ(form.Status_Text(), "صفحة رقم : 1 من 3");
}

// A report made in Latin on a form already Arabic (its language unchanged since, so no switch
// reaches the report) prints in Arabic: each run gives the report the form's language.
TEST_F(RO_Form_Test, EachRunPrintsInTheFormsLanguage) {
    Test_Pages_Form& form = *form_;
    form.Set_Lang(ARABIC);
    form.report->set_Language(LATIN);
    form.Set_Lang(ARABIC);
    EXPECT_EQ(form.report->Language(), LATIN);
    form.Fire_Report(pdScreen);
    EXPECT_EQ(form.report->Language(), ARABIC);
    form.Set_Lang(LATIN);
    EXPECT_EQ(form.report->Language(), LATIN);
}

TEST_F(RO_Form_Test, PrintsAPageRangeEveryPageIntoAFileAndNothingWhenTheDialogIsCancelled) {
    Test_Pages_Form& form = *form_;
    const std::string cancelled = test_file("cancelled.pdf");
    answer_dialogs(cancelled, 0, 0, true);
    form.ROForm_ToolBar()->click_btn("SYS_BTN_PRINT");
    EXPECT_EQ(offered_max_, 3);
    EXPECT_FALSE(std::filesystem::exists(cancelled));

    const std::string range = test_file("range.pdf");
    answer_dialogs(range, 2, 3);
    form.Print_Report();
    EXPECT_TRUE(std::filesystem::exists(range));
    EXPECT_EQ(Program_Printer().PageNumber(), 2);

    const std::string all = test_file("all.pdf");
    answer_dialogs(all, 0, 0);
    const T_Printer_Selection before = Get_Current_Printer();
    form.Print_To_File();
    EXPECT_TRUE(std::filesystem::exists(all));
    EXPECT_EQ(Program_Printer().PageNumber(), 3);
    EXPECT_EQ(Get_Current_Printer().port, before.port);
    EXPECT_TRUE(shown_.texts.empty());
}

TEST_F(RO_Form_Test, CancelAsksAndMarksTheRunAndRefreshRunsAgain) {
    Test_Pages_Form& form = *form_;
    shown_.answer = Logic_False;
    form.Cancel_Report();
    EXPECT_FALSE(form.IS_CANCEL_NOW());
    shown_.answer = Logic_True;
    form.Cancel_Report();
    EXPECT_TRUE(form.IS_CANCEL_NOW());
    ASSERT_EQ(shown_.texts.size(), 2u);
    EXPECT_EQ(shown_.texts.back(), "Do you want to stop?");
    form.Refresh_Report();
    EXPECT_FALSE(form.IS_CANCEL_NOW());
    EXPECT_EQ(form.report->PageCount(), 3);
}

}  // namespace
}  // namespace qzv
