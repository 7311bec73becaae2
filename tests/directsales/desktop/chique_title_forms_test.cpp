// Offscreen tests of the cheque title and payout code process forms on SQLite and MariaDB: the
// title form's months become dates and periods and its process grants a title; the suggestion
// form refuses TO_TIMES 0 with -1235 and still succeeds; the payout form covers one whole month
// and gives the month's net-bonus rows their codes.
#include "directsales/desktop/chique_title_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "bonus/payout_codes.h"
#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "directsales/desktop/payout_code_form.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "tests/shell/password_test_support.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/date_controls.h"
#include "ui/controls/typed_edits.h"

namespace qzv::test {
namespace {

// Runs three process forms against a real database without showing them, by setting their controls
// and calling their event handlers directly. The fixture seeds one title rule and three months of
// figures for distributor D02 that meet it, so a correct run has exactly one distributor to find.
// Each test opens its form on the fixture's session, fills the range, calls Do_Process, then
// checks both the recorded messages and the rows left in the tables. The message presenter is
// shared by the whole program, so it is set in SetUp and taken back in TearDown.
class Chique_Form_Test : public DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // inserts below would run on a half-made session.
        if (HasFatalFailure()) return;
        DS_Monthly_Periods_2026(sid_);
        Main_Data().env_type = etdesktop;
        Set_Message_Presenter(&messages_);
        insert_row("DS_CHIQUE_TITLE_TBL", {{"DS_CHIQUE_TITLE", "001"},
                                           {"HELD", "0"},
                                           {"GRP_COUNT", "2"},
                                           {"GRP_BP", "100"},
                                           {"GRP_BP_ALONE", "0"},
                                           {"YEAR_TIMES", "3"},
                                           {"CHIQUE_AMOUNT", "500"}});
        // Each month clears the rule: group count 3 against 2 and group BP 150 against 100. Three
        // such months also match YEAR_TIMES 3.
        for (const char* period : {"001", "002", "003"})
            insert_row("DS_MONTH_CALC_DISTR_TBL", {{"DISTR_ID", "D02"},
                                                   {"PERIOD_NO", period},
                                                   {"GRP_COUNT", "3"},
                                                   {"GRP_BP", "150"},
                                                   {"PERSONAL_BP", "0"}});
    }
    void TearDown() override {
        // The presenter points at a member of this fixture, so it must be unset before the fixture
        // is destroyed.
        Set_Message_Presenter(nullptr);
        DS_Fixture_Test::TearDown();
    }
    template <class Form>
    plat::Owned<Form> open() {
        plat::Owned<Form> form{plat::Make<Form>(nullptr)};
        form->set_session_id(sid_);
        return form;
    }
    // Passes month starts as the user would pick them, then calls the change handler by hand,
    // since the dates and periods the process uses are derived there.
    static void months(TP_DS_CALC_CHIQUE_TITLE& form, const char* from, const char* to) {
        form.FROM_MONTH_DATE->set_AsDate(from);
        form.TO_MONTH_DATE->set_AsDate(to);
        form.Months_Changed(nullptr);
    }

    Recorded_Messages messages_;
};

TEST_P(Chique_Form_Test, TheTitleFormShowsTheRangeAndGrantsTitles) {
    auto form = open<TP_DS_CALC_CHIQUE_TITLE>();
    form->set_release_On_Close(false);
    form->Start_Form(form.get());
    EXPECT_TRUE(form->LOAD_PREV_TITLE_DATA->Checked()) << "checked at start";
    // Unchecked first, so that the later check can only pass if the clear itself sets the box
    // again.
    form->LOAD_PREV_TITLE_DATA->set_Checked(false);
    form->Do_Clear_Form();
    EXPECT_TRUE(form->LOAD_PREV_TITLE_DATA->Checked()) << "and after a clear";
    // The to month is given as its first day, and the handler must stretch it to 2026-12-31.
    // Periods 001 and 012 come from the monthly periods made in SetUp.
    months(*form, "2026-01-01", "2026-12-01");
    EXPECT_EQ(form->FROM_DATE->AsDate(), "2026-01-01");
    EXPECT_EQ(form->TO_DATE->AsDate(), "2026-12-31");
    EXPECT_EQ(form->FROM_PERIOD_NO->AsText(), "001");
    EXPECT_EQ(form->TO_PERIOD_NO->AsText(), "012");
    form->Do_Process(nullptr);
    EXPECT_TRUE(messages_.last_holds("Operation Done Successfully"));
    EXPECT_EQ(count("DS_DISTR_CHIQUE_TITLE_TBL", "DISTR_ID = 'D02' AND DS_CHIQUE_TITLE = '001'"),
              1);
}

TEST_P(Chique_Form_Test, TheSuggestionFormWithoutToTimesRunsNothing) {
    auto form = open<TP_DS_CALC_CHIQUE_TITLE_SUGGEST>();
    months(*form, "2026-01-01", "2026-12-01");
    form->FROM_TIMES->set_AsText("1");
    form->TO_TIMES->set_AsText("0");
    form->Do_Process(nullptr);
    // The refusal is followed by the success message, so last_holds cannot see it and the whole
    // list is searched.
    bool said_empty = false;
    for (const std::string& text : messages_.texts)
        said_empty = said_empty || text.find("Data is empty") != std::string::npos;
    EXPECT_TRUE(said_empty);
    EXPECT_TRUE(messages_.last_holds("Operation Done Successfully"));
    EXPECT_EQ(count("DS_DISTR_CHIQUE_TITLE_SUGGEST_TBL"), 0);

    months(*form, "2026-01-01", "2026-12-01");
    // The same data with a range that is not refused: three qualifying months lie within 2 to 3,
    // giving one row for D02.
    form->FROM_TIMES->set_AsText("2");
    form->TO_TIMES->set_AsText("3");
    form->Do_Process(nullptr);
    EXPECT_EQ(count("DS_DISTR_CHIQUE_TITLE_SUGGEST_TBL"), 1);
}

TEST_P(Chique_Form_Test, ThePayoutFormCoversAWholeMonth) {
    // LNAME is left out here, so the final count of 1 shows that the process filled it.
    insert_row("DS_MONTH_DISTR_NET_BONUS_TBL",
               {{"DISTR_ID", "D01"}, {"PERIOD_DATE", "2024-02-01"}, {"BONUS_AMOUNT", "10"}});
    auto form = open<Tp_ds_otp>();
    // The changed date decides the month and both ends follow it: 17 February gives 1 to 29
    // February, 2024 being a leap year.
    form->FROM_DATE->set_AsDate("2024-02-17");
    form->From_Date_Changed(nullptr);
    EXPECT_EQ(form->FROM_DATE->AsDate(), "2024-02-01");
    EXPECT_EQ(form->TO_DATE->AsDate(), "2024-02-29");
    form->TO_DATE->set_AsDate("2024-03-10");
    form->To_Date_Changed(nullptr);
    EXPECT_EQ(form->FROM_DATE->AsDate(), "2024-03-01");
    EXPECT_EQ(form->TO_DATE->AsDate(), "2024-03-31");
    // Back to February before the run, because the seeded row is dated 2024-02-01 and March would
    // miss it.
    form->FROM_DATE->set_AsDate("2024-02-05");
    form->From_Date_Changed(nullptr);
    form->Do_Process(nullptr);
    EXPECT_TRUE(messages_.last_holds("Operation Done Successfully"));
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TBL", "LNAME IS NOT NULL AND LNAME <> ''"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Chique_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
