// Smoke tests of the splash (made once, holding the program's gauge, the names after the login
// in the user's language) and of the about window (its texts, its layout and its close button)
// on the offscreen desktop.
#include "shell/desktop/splash_about.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/main_settings.h"
#include "data/companies.h"
#include "data/error_log.h"
#include "data/startup.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/labels_and_frames.h"
#include "ui/controls/progress_gauge.h"

namespace qzv::test {
namespace {

// The splash, the gauge and the current language outlive a test, so TearDown takes them back. It
// also runs after tests that made no splash or have already freed it, so the freeing must accept
// that.
class Splash_About : public ::testing::Test {
protected:
    void TearDown() override {
        // The gauge sits on the splash, so the form goes first and the gauge after it.
        Free_Splash();
        Free_Gage_Process();
        Main_Data().Current_Language = language_;
    }

    Startup startup_;
    const T_Language language_ = Main_Data().Current_Language;
};

TEST_F(Splash_About, TheSplashIsMadeOnceWithTheGaugeAndShowsTheNamesInTheUserLanguage) {
    EXPECT_EQ(Splash_Form(), nullptr);
    Show_Splash();
    TSPLASH_FORM* splash = Splash_Form();
    ASSERT_NE(splash, nullptr);
    // A second call must reuse the form, not make another one.
    Show_Splash();
    EXPECT_EQ(Splash_Form(), splash);
    EXPECT_TRUE(splash->Visible());
    EXPECT_EQ(splash->ClientWidth(), 554);
    EXPECT_EQ(splash->ClientHeight(), 349);
    EXPECT_EQ(splash->BorderStyle(), plat::Border_Style::none);
    EXPECT_EQ(splash->BorderIcons(), 0u);
    EXPECT_FALSE(splash->Show_In_Area());
    ASSERT_NE(splash->Inner_Frame_Panel(), nullptr);
    // The gauge is itself the inner frame panel of the splash and not a copy of it.
    EXPECT_EQ(splash->Inner_Frame_Panel(), Get_Gage_Process());
    EXPECT_EQ(Get_Gage_Process()->Parent(), splash);

    // Registered before the refresh, which looks the names up by the module id. The list takes the
    // raw pointer.
    auto* module = new O_Module(Default_Session_Id(), "SA");
    module->Module_Name().Assign("المبيعات", "Sales");
    module->cust_Name().Assign("الشركة", "The Firm");
    Modules_List().Add(module);
    // The splash was made before this change; the refresh has to carry the new language to the
    // form, its labels and the gauge.
    Main_Data().Current_Language = LATIN;
    Refresh_Splash(Default_Session_Id(), "SA");
    EXPECT_EQ(splash->Language(), LATIN);
    EXPECT_EQ(splash->Module_Name_Label()->Caption().LText(), "Sales");
    EXPECT_EQ(splash->Module_Name_Label()->Language(), LATIN);
    EXPECT_EQ(splash->CUST_NAME_LABEL()->Caption().AText(), "الشركة");
    EXPECT_EQ(Get_Gage_Process()->Language(), LATIN);

    // Hiding keeps the form, so the pointer may still be used; after Free_Splash it may not.
    Hide_Splash();
    EXPECT_FALSE(splash->Visible());
    Free_Splash();
    EXPECT_EQ(Splash_Form(), nullptr);
}

TEST_F(Splash_About, TheAboutFormNamesTheSystemWithItsVersionAndCloses) {
    plat::Owned<TABOUT_FORM> about{plat::Make<TABOUT_FORM>(nullptr)};
    about->Show();
    EXPECT_EQ(about->BorderStyle(), plat::Border_Style::none);
    EXPECT_EQ(about->Version_Label()->Caption().LText(), "Version " + Get_Version_Text());
    EXPECT_NE(about->Notice_Label()->Caption().LText().find("QZV"), std::string::npos);
    EXPECT_EQ(about->Name_Label(0)->Caption().LText(), "QZV");

    // The panels follow the client size: the outer one fills 400 by 300, the inner one stands 10
    // pixels in on each side, which leaves 380 by 280.
    about->set_ClientWidth(400);
    about->set_ClientHeight(300);
    EXPECT_EQ(about->Outer_Panel()->BoundsRect(), plat::Bounds_Rect(0, 0, 400, 300));
    EXPECT_EQ(about->Inner_Panel()->BoundsRect(), plat::Bounds_Rect(10, 10, 380, 280));
    EXPECT_EQ(about->Name_Label(1)->BoundsRect(), plat::Bounds_Rect(170, 80, 41, 178));

    about->Close_Button()->Click();
    EXPECT_FALSE(about->Visible());
}

}  // namespace
}  // namespace qzv::test
