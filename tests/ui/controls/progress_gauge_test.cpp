// Tests of the progress gauge on the offscreen desktop: the label's text from the two captions
// in both languages, the bar's wrap and counter, the reset, the layouts, the language mirror,
// pending events run by the captions, and nothing at all outside the desktop program.
#include "ui/controls/progress_gauge.h"

#include <gtest/gtest.h>

#include <string>

#include "core/main_settings.h"
#include "core/scoped_setting.h"
#include "platform/gui/application.h"
#include "tests/ui/controls/desktop_test_support.h"

namespace qzv {
namespace {

// Runs each test against one gauge that the whole program shares, placed in a 300 by 40 host panel
// whose size the layout tests calculate from. The tests drive it mostly through free functions
// such as Show_Process_Cap1, which take no gauge argument, and then read the label and bar back
// through the fixture's pointer. The gauge and the environment type outlive a single test, so both
// are set up before it and put back after it. The environment must be the desktop before the gauge
// is asked for, because Get_Gage_Process returns null otherwise.
class Progress_Gauge : public ::testing::Test {
protected:
    void SetUp() override {
        Main_Data().env_type = etdesktop;
        host.reset(plat::Make<Host_Panel>(nullptr));
        host->SetBounds(0, 0, 300, 40);
        gage = Get_Gage_Process();
        ASSERT_NE(gage, nullptr);
        gage->set_Parent(host.get());
        Reset_Process();
    }
    // Runs while the host member still exists. A gauge without a parent, as some tests leave
    // behind, is freed here and not by the host.
    void TearDown() override {
        Free_Gage_Process();
        Main_Data().env_type = etdesktop;
    }

    struct Host_Panel : plat::Panel {
        explicit Host_Panel(plat::Component* owner) : plat::Panel(owner) {
            // The docking test expects the gauge to reach the full width of 300 and the bottom at
            // 40, so no bevel may take part of that area.
            set_BevelOuter(plat::Bevel::none);
        }
    };

    plat::Owned<Host_Panel> host;
    // Not owned by the fixture: the gauge goes with its parent or through Free_Gage_Process, and
    // the pointer dangles after host.reset().
    O_Gage_Process* gage = nullptr;
};

TEST_F(Progress_Gauge, LabelShowsBothCaptionsOrTheOneNotEmptyInThePanelsLanguage) {
    struct Case {
        const char* name;
        const char* cap1_first;
        const char* cap1_second;
        const char* cap2_first;
        const char* cap2_second;
        T_Language language;
        const char* shown;
    };
    // The separator appears only when both captions have text in the current language. In the
    // fifth row caption 1 has Arabic text but no Latin one, so LATIN shows "Row 3" alone.
    const Case cases[] = {
        {"both, first language", "تصدير", "Export", "صف 3", "Row 3", ARABIC, "تصدير -- صف 3"},
        {"both, second language", "تصدير", "Export", "صف 3", "Row 3", LATIN, "Export -- Row 3"},
        {"only caption 2", "", "", "صف 3", "Row 3", ARABIC, "صف 3"},
        {"only caption 1", "تصدير", "Export", "", "", LATIN, "Export"},
        {"caption 1 empty in this language", "تصدير", "", "صف 3", "Row 3", LATIN, "Row 3"},
        {"none", "", "", "", "", ARABIC, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Process_Language(c.language);
        // Clears the previous row's captions but must keep the language just set, since the
        // expected text depends on it.
        Reset_Process();
        Show_Process_Cap1(c.cap1_first, c.cap1_second);
        Show_Process_Cap2(c.cap2_first, c.cap2_second);
        EXPECT_EQ(gage->Label1().Caption(), c.shown);
    }
}

TEST_F(Progress_Gauge, BarWrapsAtItsMaximumWhileTheCounterKeepsCounting) {
    ASSERT_EQ(gage->Progress_Bar().Max(), 100);
    for (int i = 0; i < 99; ++i) Show_Process_Cap1("خطوة", "Step");
    EXPECT_EQ(gage->Progress_Bar().Position(), 99);
    // Either caption steps the same bar: this is step 100, so the position returns to 0 while the
    // counter reads 100.
    Show_Process_Cap2("خطوة", "Step");
    EXPECT_EQ(gage->Progress_Bar().Position(), 0);
    EXPECT_EQ(gage->Progress_Bar().counter, 100);
    Show_Process_Cap1("خطوة", "Step");
    EXPECT_EQ(gage->Progress_Bar().Position(), 1);
    EXPECT_EQ(gage->Progress_Bar().counter, 101);
}

TEST_F(Progress_Gauge, ResetAndEndBlankTheCaptionsAndGiveBackTheNormalBar) {
    for (void (*end)() : {&Reset_Process, &End_Process}) {
        Begin_Process();
        Begin_Process_Marquee();
        Show_Process_Cap1("خطوة", "Step");
        Show_Process_Cap2("صف", "Row");
        // Without this check, the later test that the marquee is off could pass without it ever
        // having been on.
        ASSERT_TRUE(gage->Progress_Bar().Marquee());
        end();
        EXPECT_EQ(gage->Label1().Caption(), "");
        EXPECT_EQ(gage->Progress_Bar().Position(), 0);
        EXPECT_EQ(gage->Progress_Bar().counter, 0);
        EXPECT_FALSE(gage->Progress_Bar().Marquee());
        // The captions are gone too, not only the label's text.
        Show_Process_Cap2("", "");
        // The empty caption 2 rebuilds the label, so a caption 1 that survived the reset would
        // show up here.
        EXPECT_EQ(gage->Label1().Caption(), "");
    }
}

TEST_F(Progress_Gauge, CreatedWithItsPartsAndKeptOnceMade) {
    EXPECT_EQ(Get_Gage_Process(), gage);
    EXPECT_EQ(gage->Owner(), nullptr);
    EXPECT_EQ(gage->Progress_Bar().Height(), 15);
    EXPECT_EQ(gage->Label1().Height(), 15);
    EXPECT_FALSE(gage->Label1().AutoSize());
    EXPECT_EQ(gage->Label1().Alignment(), plat::Text_Align::center);
    EXPECT_FALSE(gage->Label1().Transparent());
    // Other tests rely on these starting values, such as the mirror test, which begins in ARABIC.
    EXPECT_EQ(gage->Progress_Align(), paOver);
    EXPECT_EQ(gage->Language(), ARABIC);
}

TEST_F(Progress_Gauge, OverLayoutDocksAtTheBottom) {
    gage->set_Progress_Align(paOver);
    EXPECT_EQ(gage->Align_(), plat::Align::bottom);
    EXPECT_EQ(gage->Top() + gage->Height(), 40);
    EXPECT_EQ(gage->Width(), 300);
    EXPECT_EQ(gage->Label1().Align_(), plat::Align::bottom);
    EXPECT_EQ(gage->Progress_Bar().Align_(), plat::Align::bottom);
}

TEST_F(Progress_Gauge, LineLayoutSharesTheWidthOnTheReadingSide) {
    for (bool right_to_left : {false, true}) {
        SCOPED_TRACE(right_to_left ? "right to left" : "left to right");
        // Undoes the previous pass's line layout, so both reading directions start from the same
        // free bounds.
        gage->set_Progress_Align(paNone);
        gage->set_Align(plat::Align::none);
        gage->SetBounds(0, 0, 300, 20);
        gage->set_BiDiMode(right_to_left ? plat::BiDi_Mode::right_to_left
                                         : plat::BiDi_Mode::left_to_right);
        gage->set_Progress_Align(paLine);
        EXPECT_EQ(gage->Align_(), plat::Align::none);
        EXPECT_EQ(gage->Top(), 1);
        // The host's 40 less one pixel above and one below.
        EXPECT_EQ(gage->Height(), 38);
        const T_label& label = gage->Label1();
        const T_ProgressBar& bar = gage->Progress_Bar();
        EXPECT_EQ(label.Width(), 200);
        EXPECT_EQ(bar.Width(), 100);
        EXPECT_EQ(label.Align_(), right_to_left ? plat::Align::right : plat::Align::left);
        EXPECT_EQ(bar.Align_(), right_to_left ? plat::Align::left : plat::Align::right);
        EXPECT_LT(right_to_left ? bar.Left() : label.Left(),
                  right_to_left ? label.Left() : bar.Left());
        // A new width is shared again, each part by integer division.
        gage->set_Width(152);
        // A third is 152 / 3 = 50 and the label takes two of them, 100, leaving 2 pixels over; 152
        // * 2 / 3 would give 101.
        EXPECT_EQ(label.Width(), 100);
        EXPECT_EQ(bar.Width(), 50);
    }
}

TEST_F(Progress_Gauge, LanguageChangeMirrorsThePanelAndShowsTheOtherCaptions) {
    gage->set_Progress_Align(paNone);
    gage->set_Align(plat::Align::none);
    gage->SetBounds(10, 0, 50, 30);
    Show_Process_Cap1("تصدير", "Export");
    Set_Process_Language(LATIN);
    // Mirrored within the host: 300 - 10 - 50 = 240. Switching back gives 300 - 240 - 50 = 10.
    EXPECT_EQ(gage->Left(), 240);
    EXPECT_EQ(gage->Label1().Caption(), "Export");
    Set_Process_Language(LATIN);  // unchanged: no second mirror
    EXPECT_EQ(gage->Left(), 240);
    Set_Process_Language(ARABIC);
    EXPECT_EQ(gage->Left(), 10);
    EXPECT_EQ(gage->Label1().Caption(), "تصدير");
    // Without a parent the language stays as it is.
    gage->set_Parent(nullptr);
    Set_Process_Language(LATIN);
    EXPECT_EQ(gage->Language(), ARABIC);
}

TEST_F(Progress_Gauge, CaptionsLetPendingEventsRun) {
    for (void (*show)(std::string_view, std::string_view) :
         {&Show_Process_Cap1, &Show_Process_Cap2}) {
        bool ran = false;
        // The call is only queued here and holds a reference to the local flag, so it has to run
        // inside show, before this pass ends.
        plat::Post_Call(host.get(), [&ran] { ran = true; });
        show("خطوة", "Step");
        EXPECT_TRUE(ran);
    }
}

TEST_F(Progress_Gauge, NothingHappensOutsideTheDesktop) {
    Show_Process_Cap1("تصدير", "Export");
    Main_Data().env_type = etservice;
    EXPECT_EQ(Get_Gage_Process(), nullptr);
    Begin_Process_Marquee();
    Start_Process_Marquee();
    Show_Process_Cap1("خطوة", "Step");
    Show_Process_Cap2("صف", "Row");
    Set_Process_Language(LATIN);
    Reset_Process();
    End_Process();
    Main_Data().env_type = etdesktop;
    EXPECT_EQ(gage->Label1().Caption(), "تصدير");
    // Still the single step made before the switch to etservice: the later captions added nothing
    // and the resets did not zero it.
    EXPECT_EQ(gage->Progress_Bar().counter, 1);
    EXPECT_EQ(gage->Progress_Bar().Position(), 1);
    EXPECT_FALSE(gage->Progress_Bar().Marquee());
    EXPECT_EQ(gage->Language(), ARABIC);
}

TEST_F(Progress_Gauge, AParentThatGoesTakesThePanelAndANewOneIsMade) {
    // Destroys the gauge along with its parent, so from here on only the newly fetched pointer may
    // be used.
    host.reset();
    O_Gage_Process* again = Get_Gage_Process();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Parent(), nullptr);
    EXPECT_EQ(again->Progress_Bar().counter, 0);
}

}  // namespace
}  // namespace qzv
