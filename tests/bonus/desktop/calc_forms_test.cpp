// Offscreen tests of the calculation forms on SQLite and MariaDB, over the direct-selling
// fixture with monthly periods of 2026: the tax run of February (the brackets' example), one
// day summary per day of a range, and the month run saved without a record of its own.
#include "bonus/desktop/calc_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "tests/shell/password_test_support.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/data_control.h"
#include "ui/controls/date_controls.h"
#include "ui/controls/typed_edits.h"

namespace qzv::test {
namespace {

class Calc_Forms_Test : public DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        // A fatal failure in the base SetUp only returns from that call, so it has to be checked
        // here before the session is used.
        if (HasFatalFailure()) return;
        DS_Monthly_Periods_2026(sid_);
        Main_Data().env_type = etdesktop;
        // Messages are recorded instead of shown, which lets a test run unattended and read their
        // text.
        Set_Message_Presenter(&messages_);
    }
    void TearDown() override {
        // The presenter points to a member of this fixture and must be withdrawn before the
        // fixture is destroyed.
        Set_Message_Presenter(nullptr);
        DS_Fixture_Test::TearDown();
    }
    template <class Form>
    plat::Owned<Form> open() {
        // The form has no parent, so the returned owner alone keeps it alive. Session, language
        // and module are set before activation.
        plat::Owned<Form> form{plat::Make<Form>(nullptr)};
        form->set_session_id(sid_);
        form->set_Language(LATIN);
        form->set_Module_Id("SA");  // as the module's menu opens it
        form->Activate_Form();
        return form;
    }
    void month_row(const char* distr, const char* period, const char* pd) {
        insert_row("DS_MONTH_CALC_DISTR_TBL",
                   {{"DISTR_ID", distr}, {"PERIOD_NO", period}, {"PD_BONUS_ACTUAL", pd}});
    }
    Recorded_Messages messages_;
};

TEST_P(Calc_Forms_Test, TheTaxRunOfAMonthTaxesItsRows) {
    int counter = 0;
    // Only the first pair spells out its type; the other brackets take theirs from it. The counter
    // numbers the brackets 1 to 3 by rising upper amount.
    for (const auto& [to, percent] : {std::pair{"1000", "0"}, {"3000", "10"}, {"100000", "20"}})
        insert_row("DS_TAX_GROUP_DETAIL_TBL", {{"DS_TAX_GROUP", "G"},
                                               {"COUNTER", std::to_string(++counter)},
                                               {"TO_AMOUNT", to},
                                               {"TAX_PERCENT", percent}});
    // TAX_IDENT ties D01 to the brackets of group G.
    insert_row("DS_DISTR_EXTRA_TBL", {{"DISTR_ID", "D01"}, {"TAX_IDENT", "G"}});
    month_row("D01", "001", "2000");
    month_row("D01", "002", "4000");
    auto form = open<TP_DS_CALC_TAX>();
    form->MONTH_DATE->set_AsDate("2026-02-01");
    // The test calls the handler itself after setting the date; it is what fills the first day and
    // the period number checked next.
    form->Refresh_Month(nullptr);
    EXPECT_EQ(form->MONTH_FIRST_DATE->AsDate(), "2026-02-01");
    EXPECT_EQ(Trim_Text(form->PERIOD_NO->AsText()), "002");
    form->Do_Process(nullptr);
    EXPECT_TRUE(messages_.last_holds("Operation Done Successfully"));
    EXPECT_FALSE(Trim_Text(form->END_OP_TIME_CTRL->AsText()).empty());
    // The period is part of the condition, so a tax written to January's row would not satisfy it.
    EXPECT_EQ(count("DS_MONTH_CALC_DISTR_TBL", "PERIOD_NO='002' AND TAX_AMOUNT=200"), 1);
    EXPECT_EQ(count("DS_TAX_GROUP_DISTR_TBL", "PERIOD_NO='002'"), 2);
}

TEST_P(Calc_Forms_Test, TheDayProcessWritesOneSummaryPerDay) {
    auto form = open<TP_DS_CALC_DAY>();
    struct Case {
        const char* from;
        const char* to;
        long long days;
    };
    // Both ends of the range count: 1 to 31 March gives 31 rows and a single day gives 1. A range
    // whose end lies before its start writes nothing and leaves the table empty.
    for (const Case& c : {Case{"2026-03-01", "2026-03-01", 1}, Case{"2026-03-01", "2026-03-31", 31},
                          Case{"2026-03-05", "2026-03-04", 0}}) {
        // The table is emptied before each run; otherwise the 31 rows of the second case would
        // still be counted in the third.
        outside_.execute("DELETE FROM " + phys("DS_DAILY_SUMMARY_TBL"));
        form->FROM_DATE->set_AsDate(c.from);
        form->TO_DATE->set_AsDate(c.to);
        form->Do_Process(nullptr);
        EXPECT_EQ(count("DS_DAILY_SUMMARY_TBL"), c.days) << c.from << " " << c.to;
    }
}

TEST_P(Calc_Forms_Test, TheMonthFormChoosesTheLastPeriodAndSavesNoRecord) {
    // The open range is set before the form exists, under the same session and module id that
    // open() gives it. With periods 2 to 4 open, the cleared form has to come up with 004 and that
    // month's last day.
    o_periods_basic* periods = Get_Comp_Periods(sid_, "SA");
    periods->set_Start_Open(1);
    periods->set_First_Open(2);
    periods->set_Last_Open(4);
    auto form = open<TP_DS_MONTH_CALC>();
    form->PERIOD_NO->on_activate_form();  // the shown window's activation lists the periods
    form->Clear_Form();
    ASSERT_FALSE(Trim_Text(form->PERIOD_NO->AsText()).empty());
    EXPECT_EQ(Trim_Text(form->PERIOD_NO->AsText()), "004");  // the last open period
    EXPECT_EQ(form->VOU_DATE->AsDate(), "2026-04-30");       // shown from the start
    form->PERIOD_NO->set_AsText("002");
    // Setting the text is followed by an explicit call of the change handler, which moves the
    // document date to the end of the chosen month, here 28 February.
    form->PERIOD_NOChange(nullptr);
    EXPECT_EQ(form->VOU_DATE->AsDate(), "2026-02-28");
    form->do_Save_Form_Data();
    // The period was chosen and the save was run, yet the form's own table stays empty.
    EXPECT_EQ(count("DS_MONTH_CALC_TBL"), 0);
}

TEST_P(Calc_Forms_Test, ThePostingDocumentIsOneRecordPerPeriod) {
    o_periods_basic* periods = Get_Comp_Periods(sid_, "SA");
    periods->set_Start_Open(1);
    periods->set_First_Open(1);
    periods->set_Last_Open(4);
    auto form = open<TP_DS_CALC_DOC>();
    form->PERIOD_NO->on_activate_form();
    form->Clear_Form();
    form->PERIOD_NO->set_AsText("003");
    // The period is validated before its change handler runs, in the order of a user leaving the
    // field.
    ASSERT_EQ(form->PERIOD_NO->DoValidate(), Logic_True);
    form->PERIOD_NOChange(nullptr);
    EXPECT_EQ(form->VOU_DATE->AsDate(), "2026-03-31");
    form->DESCR->set_AsText("March");
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    // The form's DESCR field is stored in the LNAME column.
    EXPECT_EQ(count("DS_MONTH_CALC_DOC_TBL", "PERIOD_NO='003' AND LNAME='March'"), 1);
    // Chosen again, the period loads its record, and its save replaces it.
    form->Clear_Form();
    form->PERIOD_NO->set_AsText("003");
    ASSERT_EQ(form->PERIOD_NO->DoValidate(), Logic_True);
    // Validating the period found the stored record, so the following save has something to
    // replace. The two counts then prove it: one row in all, and that row with the new text.
    EXPECT_EQ(form->RecExist(), Logic_True);
    form->DESCR->set_AsText("March again");
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(count("DS_MONTH_CALC_DOC_TBL"), 1);
    EXPECT_EQ(count("DS_MONTH_CALC_DOC_TBL", "LNAME='March again'"), 1);
}

// Every test above runs once on each backend, with the name handed to the fixture as its
// parameter.
INSTANTIATE_TEST_SUITE_P(Backends, Calc_Forms_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
