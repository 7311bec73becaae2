// The page setup dialog and the printing-status dialog. Page setup opens on A4 from the report's
// configuration, its size edits follow the paper and the orientation (the custom size keeps what
// was typed), and accepting writes the configuration and gives the page size in screen pixels.
#include "reports/engine/desktop/page_setup_form.h"

#include <gtest/gtest.h>

#include "core/main_settings.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/buttons.h"
#include "platform/gui/edits.h"
#include "platform/gui/lists.h"
#include "reports/engine/desktop/abort_printing.h"
#include "reports/engine/rep_config.h"
#include "shell/system_dict.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

class Page_Setup_Form_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(System_Dict_Start(), 0);
        config_.reset(plat::Make<TRep_Config>(nullptr, sid_, "ST"));
        form_.reset(plat::Make<TPAGESETUP>(nullptr));
    }
    void TearDown() override {
        form_.reset();
        config_.reset();
        System_Dict_End();
        Db_Test::TearDown();
    }
    std::pair<std::string, std::string> size() const {
        return {form_->PAGEWIDTH->Text(), form_->PAGEHEIGHT->Text()};
    }
    plat::Owned<TRep_Config> config_;
    plat::Owned<TPAGESETUP> form_;
};

TEST_P(Page_Setup_Form_Db, FollowsThePaperAndWritesTheConfiguration) {
    config_->Put("TOP_MARGIN", "6");
    config_->set_Page_Orientation(poLandscape);
    form_->Set_Page_data(config_.get(), false, true);
    EXPECT_EQ(form_->PAPERSIZE->ItemIndex(), pkA4);
    EXPECT_EQ(form_->PRINT_ORIENTATION_GRP->ItemIndex(), 1);
    EXPECT_EQ(size(), (std::pair<std::string, std::string>{"281", "198"}));
    EXPECT_EQ(form_->TOP_MARGIN->Text(), "6");
    EXPECT_TRUE(form_->PRINT_GRP_ROWS->Checked());
    EXPECT_TRUE(form_->PAGEWIDTH->ReadOnly());

    form_->PAPERSIZE->set_ItemIndex(pkLetter);
    form_->Paper_Changed();
    EXPECT_EQ(size(), (std::pair<std::string, std::string>{"264", "204"}));

    form_->PAPERSIZE->set_ItemIndex(pkCustom);
    form_->Paper_Changed();
    EXPECT_FALSE(form_->PAGEWIDTH->ReadOnly());
    form_->PAGEWIDTH->set_Text("24");
    form_->PAGEHEIGHT->set_Text("48");
    form_->PRINT_ORIENTATION_GRP->set_ItemIndex(0);
    form_->Orientation_Changed();
    EXPECT_EQ(size(), (std::pair<std::string, std::string>{"24", "48"})) << "custom keeps";

    form_->HOR_LINES->set_Checked(true);
    form_->Ok_Btn->Click();
    EXPECT_TRUE(form_->Accepted);
    EXPECT_EQ(form_->Page_Size_Pixels, (T_Page_Length{Screen_PPI_X(), 2 * Screen_PPI_X()}));
    EXPECT_EQ(config_->Page_Orientation(), poPortrait);
    EXPECT_EQ(config_->Get("HOR_LINES"), "1");

    // Opened again it is on A4 whatever was chosen before.
    form_->Set_Page_data(config_.get(), false, false);
    EXPECT_EQ(form_->PAPERSIZE->ItemIndex(), pkA4);
    EXPECT_EQ(size(), (std::pair<std::string, std::string>{"198", "281"}));
}

TEST_P(Page_Setup_Form_Db, WithoutAConfigurationItOnlyCloses) {
    form_->Set_Page_data(nullptr, false, false);
    EXPECT_EQ(size(), (std::pair<std::string, std::string>{"198", "281"}));
    form_->Ok_Btn->Click();
    EXPECT_FALSE(form_->Accepted);
}

// The printing-status dialog only marks the print as aborted when its button is pressed.
TEST(Abort_Printing, TheButtonMarksThePrintAborted) {
    plat::Owned<TABORT_PRINTING> dialog(plat::Make<TABORT_PRINTING>(nullptr));
    EXPECT_FALSE(dialog->Aborted);
    dialog->Set_Language(ARABIC);
    EXPECT_EQ(dialog->Abort_Btn->Caption(), "إلغاء الطباعة");
    dialog->Show_Page(3);
    EXPECT_EQ(dialog->Page_Lbl->Caption(), "3");
    EXPECT_FALSE(dialog->Aborted);
    dialog->Abort_Btn->Click();
    EXPECT_TRUE(dialog->Aborted);
}

INSTANTIATE_TEST_SUITE_P(Backends, Page_Setup_Form_Db, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv
