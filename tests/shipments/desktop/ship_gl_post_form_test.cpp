// Offscreen tests of the form posting shipment documents to the ledger, on both databases: a run
// over the typed range posts and says so after the commit, a driver without analytical number
// rolls the whole run back and says so, and the removal box re-posts the range's documents.
#include "stock/desktop/ship_gl_post_form.h"

#include <gtest/gtest.h>

#include <string>

#include "core/main_settings.h"
#include "tests/stock/ship_post_fixture.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/date_controls.h"
#include "ui/forms/process_form.h"

namespace qzv::test {
namespace {

class Ship_Post_Form_Test : public Ship_Post_Test {
protected:
    void SetUp() override {
        Ship_Post_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        form_.reset(plat::Make<TP_DS_SHIP_DLV_POST2GL>(nullptr));
        form_->set_release_On_Close(false);
        form_->set_session_id(sid_);
        form_->set_Owner_Module_Id("SA");
        form_->set_Language(LATIN);
        form_->Start_Form(form_.get());
    }
    void TearDown() override {
        form_.reset();
        Ship_Post_Test::TearDown();
    }
    // The process run over the range; the last message shown.
    std::string process(const std::string& from, const std::string& to, bool remove = false) {
        form_->FROM_DATE->set_AsText(from);
        form_->TO_DATE->set_AsText(to);
        form_->REMOVE_EXIST_JV->set_Checked(remove);
        boxes_.texts.clear();
        form_->Do_Process(nullptr);
        return boxes_.texts.empty() ? "" : boxes_.texts.back();
    }
    plat::Owned<TP_DS_SHIP_DLV_POST2GL> form_;
};

TEST_P(Ship_Post_Form_Test, TheProcessPostsRollsBackAndRemoves) {
    doc("DLV", "D1", "R1", "2026-03-05", {{"150", 0}});
    doc("DLV", "D2", "R2", "2026-03-06", {{"250", 0}});
    doc("RET_DLV", "T1", "RX", "2026-04-07", {{"40", 0}});  // a driver without number

    EXPECT_EQ(process("2026-03-01", "2026-03-31"), "Operation Done Successfully");
    EXPECT_EQ(ledger(), "2101 150 0;2101 250 0;1101 0 400; marked 2");
    EXPECT_FALSE(form_->START_OP_TIME_CTRL->AsText().empty());
    EXPECT_FALSE(form_->END_OP_TIME_CTRL->AsText().empty());

    // The April run stops at the driver without number: nothing of it stays.
    EXPECT_EQ(process("2026-03-01", "2026-04-30", true), "Operation Done Not Successfully");
    EXPECT_EQ(ledger(), "2101 150 0;2101 250 0;1101 0 400; marked 2");
    EXPECT_EQ(count("DS_SHIPMENT_POST_TBL", "TRANS_DATE='2026-03-31'"), 2);

    // Removed and posted again: the same lines in one voucher, the old one gone.
    EXPECT_EQ(process("2026-03-01", "2026-03-31", true), "Operation Done Successfully");
    EXPECT_EQ(ledger(), "2101 150 0;2101 250 0;1101 0 400; marked 2");
    EXPECT_EQ(count("JVR_HEADER_TBL") + count("DS_SHIPMENT_POST_TBL"), 3);
}

INSTANTIATE_TEST_SUITE_P(Backends, Ship_Post_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
