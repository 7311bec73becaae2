// Offscreen tests of the internal code correction form on SQLite and MariaDB, over the kernel's
// fixture: "Fill" counts the faults and writes nothing, the process writes the corrected rows,
// and a process rolled back shows nothing saved.
#include "directsales/desktop/icode_correction_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "tests/data/refused_insert.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "ui/controls/code_edits.h"

namespace qzv {
namespace {

// Runs the correction form over the fixture's distributors after two rows are damaged, and
// compares the form's counters with the rows in the database. Fill only counts, Do_Process also
// writes, and a refused insert must undo the whole run. Messages go to a recording presenter that
// answers each with Logic_True, so no test waits on a dialog.
struct ICode_Correction_Form_Messages : Message_Presenter {
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        texts.push_back(text);
        return Logic_True;
    }
    std::vector<std::string> texts;
};

class ICode_Correction_Form_Test : public test::DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        Set_Message_Presenter(&messages_);
        form_.reset(plat::Make<TP_DS_Remove_Icode_Duplicate>(nullptr));
        form_->set_session_id(sid_);
        form_->set_Language(LATIN);
        // D05's code lies outside his sponsor's; D12's order is out of range and, as 1, meets
        // D02's.
        on_distrs("SET ICODE = 'X' WHERE DISTR_ID = 'D05'");
        on_distrs("SET DISTR_ORDER = 46651 WHERE DISTR_ID = 'D12'");
    }
    void TearDown() override {
        // The form goes first, while the presenter and session are still in place; the presenter
        // is then cleared because it points at a member of this fixture.
        form_.reset();
        Set_Message_Presenter(nullptr);
        DS_Fixture_Test::TearDown();
    }
    std::string counts() const {
        return form_->WRONG_FATHER_ICODE->AsText() + " " + form_->WRONG_DUPLICATE_ICODE->AsText() +
               " " + form_->WRONG_ORDER->AsText() + " " + form_->WRONG_COUNT->AsText() + " " +
               form_->SAVED_COUNT->AsText();
    }
    ICode_Correction_Form_Messages messages_;
    plat::Owned<TP_DS_Remove_Icode_Duplicate> form_;
};

TEST_P(ICode_Correction_Form_Test, FillCountsWithoutWriting) {
    EXPECT_EQ(form_->Fill(), 0);
    // D05's code is the one wrong against its father and D12's the one wrong order; no code is
    // duplicated and nothing is saved.
    EXPECT_EQ(counts(), "1 0 1 1 0");
    EXPECT_EQ(form_->LOADED_COUNT->AsText(), "12");
    EXPECT_FALSE(form_->LOAD_START_TIME->AsText().empty());
    EXPECT_FALSE(form_->LOAD_END_TIME->AsText().empty());
    EXPECT_EQ(row_of("D05"), "X 3 3");
    EXPECT_EQ(row_of("D12"), "0100101003 2 46651");
}

TEST_P(ICode_Correction_Form_Test, ProcessWritesTheCorrectedRows) {
    form_->Do_Process(nullptr);
    EXPECT_EQ(row_of("D05"), "010010100101003 3 3");
    // D02 keeps order 1, so D12 gets 3, matching the 003 its code already ended in; D05's code is
    // rebuilt to end in its own order, 3, as well.
    EXPECT_EQ(row_of("D12"), "0100101003 2 3");
    EXPECT_EQ(row_of("D02"), "0100101001 2 1");
    EXPECT_EQ(form_->SAVED_COUNT->AsText(), "2");
    EXPECT_FALSE(form_->SAVE_END_TIME->AsText().empty());
    ASSERT_FALSE(messages_.texts.empty());
    EXPECT_NE(messages_.texts.back().find("Operation Done Successfully"), std::string::npos)
        << messages_.texts.back();
}

TEST_P(ICode_Correction_Form_Test, AProcessRolledBackShowsNothingSaved) {
    // Only D12's insert is refused, yet D05's correction must vanish too: the rows are written
    // together or not at all.
    test::Refuse_Inserts_Of(GetParam(), outside_, "ICODE_REFUSED", phys("DS_DISTR_TEMP_TBL"),
                            "DISTR_ID", "D12");
    form_->Do_Process(nullptr);
    EXPECT_EQ(row_of("D05"), "X 3 3");
    EXPECT_EQ(form_->SAVED_COUNT->AsText(), "0");

    // The same form then succeeds, so the failed run leaves nothing behind that blocks a retry.
    outside_.execute("DROP TRIGGER ICODE_REFUSED");
    form_->Do_Process(nullptr);
    EXPECT_EQ(row_of("D12"), "0100101003 2 3");
    EXPECT_EQ(form_->SAVED_COUNT->AsText(), "2");
}

INSTANTIATE_TEST_SUITE_P(Backends, ICode_Correction_Form_Test,
                         ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
