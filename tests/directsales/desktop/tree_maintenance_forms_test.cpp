// Offscreen tests of the tree maintenance process forms on SQLite and MariaDB, over the kernel's
// fixture: the code rebuild of the whole tree or a downline after the question, the level
// renumbering and its message, and the removal of inactive distributors with the rebuild.
#include "directsales/desktop/tree_maintenance_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "dictionary/session_dictionaries.h"
#include "directsales/desktop/distr_tree_form.h"
#include "directsales/desktop/icode_correction_form.h"
#include "directsales/desktop/sponsor_request_forms.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/typed_edits.h"

namespace qzv {
namespace {

// Records the messages and answers the questions as told.
struct Tree_Form_Answers : Message_Presenter {
    // Messages and questions arrive through the same call. Each text is recorded and gets the same
    // answer, so a test sets answer before the step that asks.
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        texts.push_back(text);
        return answer;
    }
    std::vector<std::string> texts;
    T_Logic answer = Logic_True;
};

class Tree_Maintenance_Form_Test : public test::DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        // The presenter points into this fixture and is taken back in TearDown before the fixture
        // goes away.
        Set_Message_Presenter(&answers_);
    }
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        DS_Fixture_Test::TearDown();
    }
    // The form belongs to the calling test and dies at the end of its scope, before TearDown runs.
    // It is given a session and a language but is not activated; a test that needs this does it
    // itself.
    template <class Form>
    plat::Owned<Form> tree_form() {
        plat::Owned<Form> form{plat::Make<Form>(nullptr)};
        form->set_session_id(sid_);
        form->set_Language(LATIN);
        return form;
    }
    // Searches all the texts recorded so far. They are not cleared between steps, so once the
    // question has come up the answer stays true for the rest of the test.
    bool asked() const {
        for (const std::string& text : answers_.texts)
            if (text.find(Build_ICode_Question_L) != std::string::npos) return true;
        return false;
    }
    Tree_Form_Answers answers_;
};

TEST_P(Tree_Maintenance_Form_Test, ICodeUpdateRebuildsTheTreeOrADownlineOnlyAfterYes) {
    auto form = tree_form<TP_ICODE_UPDATE>();
    form->FormStart(form.get());
    EXPECT_TRUE(form->USE_MEMORY->Checked());
    EXPECT_FALSE(form->USE_MEMORY->Visible());
    // Spoils the codes of two distributors in different branches, D05 becoming XD05, so that a
    // rebuild limited to one branch can be told from one of the whole tree.
    on_distrs("SET ICODE = 'X' || DISTR_ID WHERE DISTR_ID IN ('D05','D06')");

    answers_.answer = Logic_False;  // refused: nothing changes
    // A refusal also returns 0, so the return value cannot show whether anything was rebuilt; the
    // row checked below does.
    EXPECT_EQ(form->Proceed(), 0);
    EXPECT_TRUE(asked());
    // row_of gives the code, the level and the order among the distributors of the same sponsor.
    // D05 starts at order 3.
    EXPECT_EQ(row_of("D05"), "XD05 3 3");

    // D02's downline: D06 lies outside it.
    answers_.answer = Logic_True;
    form->DISTR_ID->set_AsText("D02");
    form->DISTR_LEVEL->set_AsText("2");
    EXPECT_EQ(form->Proceed(), 0);
    // The code is built from five characters for each level, here 01001 01001 01002. The rebuild
    // also closes the gap in the numbering, so the order goes from 3 to 2 and the last group ends
    // in 002.
    EXPECT_EQ(row_of("D05"), "010010100101002 3 2");
    EXPECT_EQ(row_of("D06"), "XD06 3 1");

    // An empty id and level select the whole tree, as "All Distr." does.
    form->DISTR_ID->set_AsText("");
    form->DISTR_LEVEL->set_AsText("");
    EXPECT_EQ(form->Proceed(), 0);
    EXPECT_EQ(row_of("D06"), "010011400214001 3 1");

    form->DISTR_ID->set_AsText("D02");
    form->ALL_DISTR->set_Checked(true);
    // Setting the check does not run the handler in this test, so it is called directly. It
    // empties the id and disables the field, and the call after unchecking enables it again.
    form->All_Distr_Changed(form->ALL_DISTR);
    EXPECT_EQ(form->DISTR_ID->AsText(), "");
    EXPECT_FALSE(form->DISTR_ID->Enabled());
    form->ALL_DISTR->set_Checked(false);
    form->All_Distr_Changed(form->ALL_DISTR);
    EXPECT_TRUE(form->DISTR_ID->Enabled());
}

TEST_P(Tree_Maintenance_Form_Test, BuildLevelRenumbersAndTellsTheOutcome) {
    auto form = tree_form<TP_DS_BUILD_LEVEL_ICODE>();
    EXPECT_FALSE(form->USE_MEMORY->Visible());
    EXPECT_EQ(form->DISTR_LEVEL->AsText(), "2");
    // Spoils the code and the order of level 5 alone, the level the form is then told to renumber.
    on_distrs("SET ICODE = 'X' || DISTR_ID, DISTR_ORDER = 9 WHERE DISTR_LEVEL = 5");
    form->DISTR_LEVEL->set_AsText("5");
    EXPECT_EQ(form->Proceed(), 0);
    // Five groups of five characters for level 5, the last being 01002, and order 2 in place of
    // the 9 written above.
    EXPECT_EQ(row_of("D11"), "0100101001140010100101002 5 2");
    ASSERT_FALSE(answers_.texts.empty());
    EXPECT_NE(answers_.texts.back().find("Operation Done Successfully"), std::string::npos)
        << answers_.texts.back();
    form->Do_Clear_Form();
    EXPECT_EQ(form->DISTR_LEVEL->AsText(), "2") << "the level it starts with, after a clear";
}

TEST_P(Tree_Maintenance_Form_Test, RemoveTerminatedRemovesInTheProcessAndRebuilds) {
    ASSERT_NO_FATAL_FAILURE(test::DS_Monthly_Periods_2026(sid_));
    // Gives D12 three points, which the two runs below compare with a maximum just under and
    // exactly at that total.
    insert_row("AR_INV_TBL", {{"FLAG_TYPE", "CA"},
                              {"DOC_ID", "1"},
                              {"DISTR_ID", "D12"},
                              {"DOC_DATE", "2026-02-03"},
                              {"TOTAL_BP", "3"}});
    auto form = tree_form<TP_DS_REMOVE_TERMINATE_DISTR>();
    EXPECT_FALSE(form->Remove_Clac_Bonus->Visible());
    form->TO_DATE->set_AsDate("2026-02-01");
    form->MAX_BP->set_AsText("2");  // nobody qualifies: D05's gap stays
    form->Do_Process(nullptr);
    // With a maximum of 2 the three points of D12 keep him in, so all twelve distributors remain
    // and no codes are rebuilt.
    EXPECT_EQ(count("DS_DISTR_TBL"), 12);
    EXPECT_EQ(row_of("D05"), "010010100101003 3 3");

    // The maximum is inclusive: a total equal to it no longer protects the distributor.
    form->MAX_BP->set_AsText("3");
    form->Do_Process(nullptr);
    EXPECT_EQ(count("DS_DISTR_TBL", "DISTR_ID = 'D12'"), 0);
    // The removal is followed by a rebuild of the tree, seen here on D05, who is not removed
    // himself but moves from order 3 to 2.
    EXPECT_EQ(row_of("D05"), "010010100101002 3 2");
}

// The first control of each tree process form lay under the form's 32 high tool bar.
template <class Form>
void expect_below_tool_bar(const char* name) {
    // The form is only constructed, without a session or a start, because the positions to check
    // are set at construction.
    plat::Owned<Form> form{plat::Make<Form>(nullptr)};
    for (plat::Control* c : form->Controls())
        if (c->Align_() == plat::Align::none) {
            // Docked controls are passed over because their place follows from the alignment; a
            // control without one keeps the coordinates it was given, and these must start at 32
            // or lower down the form.
            EXPECT_GE(c->Top(), 32) << name << " " << c->Name();
        }
}

TEST_P(Tree_Maintenance_Form_Test, NoControlLiesUnderTheToolBar) {
    expect_below_tool_bar<TP_ICODE_UPDATE>("P_ICODE_UPDATE");
    expect_below_tool_bar<TP_DS_BUILD_LEVEL_ICODE>("P_DS_BUILD_LEVEL_ICODE");
    expect_below_tool_bar<TP_DS_REMOVE_TERMINATE_DISTR>("P_DS_REMOVE_TERMINATE_DISTR");
    expect_below_tool_bar<TP_DS_CHANGE_SPONSOR>("P_DS_CHANGE_SPONSOR");
    expect_below_tool_bar<TP_DS_Remove_Icode_Duplicate>("P_DS_REMOVE_ICODE_DUPLICATE");
}

TEST_P(Tree_Maintenance_Form_Test, TheTypedIdFillsNameLevelAndCode) {
    // The typed id is looked up in the distributor dictionary, so the dictionaries are started for
    // this test and ended again at its foot.
    ASSERT_EQ(DS_Master_Dicts_Start(), 0);
    // The distributor dictionary's codes are six digits: D04 becomes 000004.
    on_distrs("SET DISTR_ID = REPLACE(DISTR_ID, 'D', '0000')");
    {
        // The forms live in a block of their own so that they are destroyed before the
        // dictionaries they look things up in are freed.
        auto form = tree_form<TP_ICODE_UPDATE>();
        form->Activate_Form();
        form->Start_Form(form.get());
        form->set_Language(LATIN);
        form->DISTR_ID->set_AsText("000004");
        // Validation fills the name, level and code from the id. The code has three groups of five
        // characters, matching level 3.
        EXPECT_EQ(form->DISTR_ID->DoValidate(), Logic_True);
        EXPECT_EQ(form->DISTR_NAME->AsText(), "Name D04");
        EXPECT_EQ(form->DISTR_LEVEL->AsText(), "3");
        EXPECT_EQ(form->ICODE->AsText(), "010010100114001");

        auto tree = tree_form<TDS_Distr_Tree>();
        tree->Activate_Form();
        tree->Start_Form(tree.get());
        tree->set_Language(LATIN);
        tree->Distr_Id->set_AsText("000004");
        EXPECT_EQ(tree->Distr_Id->DoValidate(), Logic_True);
        EXPECT_EQ(tree->Long_Name->AsText(), "Name D04");
        // The id is not validated again: changing the language alone has to replace the name
        // shown.
        tree->set_Language(ARABIC);
        EXPECT_EQ(tree->Long_Name->AsText(), "اسم D04");
    }
    Free_Session_Dict_Lists(sid_);
    DS_Master_Dicts_End();
}

INSTANTIATE_TEST_SUITE_P(Backends, Tree_Maintenance_Form_Test,
                         ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
