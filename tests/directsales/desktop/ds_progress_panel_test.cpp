// Tests of the kernel's progress captions on the desktop's progress panel.
#include "directsales/desktop/ds_progress_panel.h"

#include <gtest/gtest.h>

#include "core/main_settings.h"
#include "platform/gui/panel.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/progress_gauge.h"

namespace qzv {
namespace {

// Checks that captions sent through the kernel's DS_Process calls reach the desktop gauge only
// while a DS_Progress_Panel_Installed object lives, and that a reset restores the gauge's
// language. Each test parents the gauge from Get_Gage_Process to a local 300-wide panel and frees
// it while that panel still exists.
struct Gauge_Host : plat::Panel {
    explicit Gauge_Host(plat::Component* owner) : plat::Panel(owner) {}
};

TEST(DS_Progress_Panel, TheKernelsCaptionsShowOnThePanelWhileItIsInstalled) {
    Main_Data().env_type = etdesktop;
    plat::Owned<Gauge_Host> host{plat::Make<Gauge_Host>(nullptr)};
    host->SetBounds(0, 0, 300, 40);
    O_Gage_Process* gage = Get_Gage_Process();
    ASSERT_NE(gage, nullptr);
    gage->set_Parent(host.get());
    {
        const DS_Progress_Panel_Installed installed;
        ASSERT_NE(DS_Progress(), nullptr);
        DS_Process_Language(LATIN);
        DS_Process_Cap1("", "Loading");
        DS_Process_Cap2("3", "3");
        EXPECT_EQ(gage->Label1().Caption(), "Loading -- 3");
        DS_Reset_Process();
        EXPECT_EQ(gage->Label1().Caption(), "");
    }
    EXPECT_EQ(DS_Progress(), nullptr);
    // With no panel installed the call drops its text, so the label keeps the empty caption left
    // by the reset inside the block.
    DS_Process_Cap1("", "Not shown");
    EXPECT_EQ(gage->Label1().Caption(), "");
    Free_Gage_Process();
}

// A job in Latin captions under an Arabic window gives the panel back its Arabic side at the end.
TEST(DS_Progress_Panel, TheEndOfAJobPutsThePanelBackInTheWindowsLanguage) {
    Main_Data().env_type = etdesktop;
    plat::Owned<Gauge_Host> host{plat::Make<Gauge_Host>(nullptr)};
    host->SetBounds(0, 0, 300, 40);
    O_Gage_Process* gage = Get_Gage_Process();
    ASSERT_NE(gage, nullptr);
    gage->set_Parent(host.get());
    gage->set_Language(ARABIC);
    gage->SetBounds(10, 0, 100, 20);
    {
        const DS_Progress_Panel_Installed installed;
        // Switching to Latin mirrors the gauge within its 300-wide host, 300 - 10 - 100 = 190; the
        // reset mirrors it back to 10.
        DS_Process_Language(LATIN);
        EXPECT_EQ(gage->Left(), 190) << "the job's captions read from the other side";
        DS_Reset_Process();
    }
    EXPECT_EQ(gage->Language(), ARABIC);
    EXPECT_EQ(gage->Left(), 10);
    Free_Gage_Process();
}

}  // namespace
}  // namespace qzv
