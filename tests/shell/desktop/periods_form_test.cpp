// Tests of the working periods form on both databases: each move stops at its limit, is saved at
// once and logged with its operation (closing is logged even when nothing moved); a before
// event stops a move unlogged; a module without periods opens its starting period first; the
// start fields are refused when incomplete.
#include "shell/desktop/periods_form.h"

#include <gtest/gtest.h>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/fiscal_periods.h"
#include "data/message_boxes.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/event_registry.h"
#include "ui/controls/typed_edits.h"

namespace qzv {
namespace {

// Drives the working periods form through its handlers and buttons and compares three views of
// each step: the fields it shows, the S_MODULE_COMP_TBL row and the S_TRANS_LOG_TBL entries. A
// test first writes the module row with set_periods, then calls open_form, because the form's
// opening state is checked against that row. The row is read back through outside_ rather than
// through the form, so a value that was only displayed does not pass as saved. Messages collect in
// shown.
class Periods_Form : public test::Password_Db_Test {
protected:
    void SetUp() override {
        Password_Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Periods_End();
        Set_Session_Comp_Id(sid_, "001");
        Set_Message_Presenter(&shown);
        Set_Beep_Handler([] {});
    }
    // The form goes first, while the session, the message presenter and the periods it may use are
    // still in place.
    void TearDown() override {
        form.reset();
        Periods_End();
        Set_Message_Presenter(nullptr);
        Set_Beep_Handler(nullptr);
        Password_Db_Test::TearDown();
    }
    // An UPDATE changes nothing unless the SA row already exists. The row is chosen by module
    // alone, without a company.
    void set_periods(const std::string& year, int start, int first, int last) {
        outside_.execute("UPDATE " + phys("S_MODULE_COMP_TBL") + " SET YEAR_START='" + year +
                         "', START_OPEN=" + std::to_string(start) +
                         ", FIRST_OPEN=" + std::to_string(first) +
                         ", LAST_OPEN=" + std::to_string(last) + " WHERE MODULE_ID='SA'");
    }
    // Ownership stays with the fixture: release on close is switched off because the quitting test
    // still reads the form after Quit_Form. Session, language and module are set before
    // Start_Form.
    void open_form() {
        form.reset(plat::Make<TAbsPeriod_Form>(nullptr));
        form->set_release_On_Close(false);
        form->set_session_id(sid_);
        form->set_Language(LATIN);
        form->set_Owner_Module_Id("SA");
        form->Start_Form(form.get());
    }
    // The stored first and last open period.
    std::string stored() {
        auto r = outside_.open_query("SELECT FIRST_OPEN, LAST_OPEN FROM " +
                                     phys("S_MODULE_COMP_TBL") + " WHERE MODULE_ID='SA'");
        return std::to_string(r->value("FIRST_OPEN").as_integer()) + "-" +
               std::to_string(r->value("LAST_OPEN").as_integer());
    }
    std::string shown_range() {
        return std::to_string(form->First_Open()->AsInt()) + "-" +
               std::to_string(form->Last_Open()->AsInt());
    }
    // All four columns must match, so an entry with the right code but another operation name is
    // not counted.
    long long logged(const char* op, const char* name) {
        return count("S_TRANS_LOG_TBL", "OP_TYPE='" + std::string(op) + "' AND OP_LNAME='" + name +
                                            "' AND FORM_LNAME='Periods' AND OP_CATEGORY='0'");
    }

    test::Recorded_Messages shown;
    plat::Owned<TAbsPeriod_Form> form;
};

TEST_P(Periods_Form, MovesStopAtTheirLimitsAreSavedAndLogged) {
    // The year starts in January, so period 3 begins on 2026-03-01 and period 4 ends on
    // 2026-04-30.
    set_periods("2026-01-01", 3, 3, 4);
    open_form();
    EXPECT_TRUE(form->Open_Period_Btn()->Enabled());
    EXPECT_FALSE(form->Year_Start()->Enabled());
    EXPECT_EQ(shown_range(), "3-4");
    EXPECT_EQ(form->First_Date()->AsDate(), "2026-03-01");
    EXPECT_EQ(form->Last_Date()->AsDate(), "2026-04-30");

    struct Case {
        void (TAbsPeriod_Form::*press)(plat::Component*);
        const char* range;  // after the press, shown and stored
    };
    // The rows form one sequence: each press starts from the range the row before it left, so
    // reordering them changes the expected values. For example, 3-5 closes to 4-5, and only then
    // can the previous period be opened again.
    const Case cases[] = {
        {&TAbsPeriod_Form::Open_Prev_Period, "3-4"},  // the first open is the starting one
        {&TAbsPeriod_Form::Open_Period, "3-5"},
        {&TAbsPeriod_Form::Close_Period, "4-5"},
        {&TAbsPeriod_Form::Open_Prev_Period, "3-5"},
        {&TAbsPeriod_Form::Cancel_Last_Open, "3-4"},
        {&TAbsPeriod_Form::Close_Period, "4-4"},
        {&TAbsPeriod_Form::Close_Period, "4-4"},  // first and last met
        {&TAbsPeriod_Form::Cancel_Last_Open, "4-4"},
    };
    // The loop variable must stay a reference, since its distance from the array start gives the
    // row number printed on failure.
    for (const Case& c : cases) {
        (form.get()->*c.press)(nullptr);
        EXPECT_EQ(shown_range(), c.range) << int(&c - cases);
        EXPECT_EQ(stored(), c.range) << int(&c - cases);
    }
    // These counts equal the presses, not the moves. Open_Prev_Period moved once in two presses,
    // Close_Period twice in three and Cancel_Last_Open once in two.
    EXPECT_EQ(logged("20", "Open Period"), 1);
    EXPECT_EQ(logged("21", "Open Prev. Period"), 2);
    EXPECT_EQ(logged("22", "Close Period"), 3);
    EXPECT_EQ(logged("23", "Close Last Open Period"), 2);
    // Reaching a limit is silent; no message is shown.
    EXPECT_TRUE(shown.texts.empty());
}

TEST_P(Periods_Form, ABeforeEventStopsAMoveAndTheFirstOpeningOpensTheStartingPeriod) {
    // A zero date and zero periods stand for a module whose periods were never set up.
    set_periods("0000-00-00", 0, 0, 0);
    open_form();
    EXPECT_FALSE(form->Open_Period_Btn()->Enabled());
    EXPECT_TRUE(form->Year_Start()->Enabled());

    form->Year_Start()->set_AsDate("2026-01-01");
    form->Start_Open()->set_AsInt(4);
    // Starting from Logic_False makes the check meaningful: the validation itself has to set
    // Logic_True.
    T_Logic ok = Logic_False;
    form->START_OPEN_CtrlValidate(form->Start_Open(), ok);
    EXPECT_EQ(ok, Logic_True);
    EXPECT_TRUE(form->Open_Period_Btn()->Enabled());
    // Validation only fills the fields. Period 4 is shown as first and last, while the row still
    // holds 0-0 until a click succeeds.
    EXPECT_EQ(shown_range(), "4-4");
    EXPECT_EQ(form->Start_Date()->AsDate(), "2026-04-01");

    // Any nonzero error from the handler is meant to stop the move; here it is -1152. The handler
    // must be removed before the next click, which would otherwise be stopped too.
    Get_Event_List().add_obj_err_event("BEFOR_OPEN_PERIOD_EVENT",
                                       [](plat::Component*, int& error) { error = -1152; });
    form->Open_Period_Btn()->Click_Button();
    Get_Event_List().remove_event("BEFOR_OPEN_PERIOD_EVENT");
    EXPECT_EQ(stored(), "0-0");
    EXPECT_EQ(shown.texts.size(), 1u);
    EXPECT_EQ(count("S_TRANS_LOG_TBL", "OP_TYPE='20'"), 0);

    // The first successful click opens the starting period 4 itself and locks its field; the
    // second one moves on to 5.
    form->Open_Period_Btn()->Click_Button();
    EXPECT_EQ(stored(), "4-4");
    EXPECT_EQ(shown_range(), "4-4");
    EXPECT_FALSE(form->Start_Open()->Enabled());
    EXPECT_EQ(logged("20", "Open Period"), 1);
    form->Open_Period_Btn()->Click_Button();
    EXPECT_EQ(stored(), "4-5");
}

TEST_P(Periods_Form, SavingWithoutYearStartOrStartingPeriodIsRefused) {
    set_periods("0000-00-00", 0, 0, 0);
    open_form();
    // Only one of the two required fields is filled, so quitting is refused and leaves an error
    // code.
    form->Start_Open()->set_AsInt(2);
    form->Quit_Form(nullptr);
    EXPECT_TRUE(shown.last_holds("Required Data Not Exisit ... Saving Not Allowed"));
    EXPECT_NE(form->Op_error(), 0);

    form->Year_Start()->set_AsDate("2026-01-01");
    // The old code is cleared by hand so that the later check concerns the second Quit_Form alone.
    form->set_Op_error(0);
    form->Quit_Form(nullptr);
    EXPECT_TRUE(shown.texts.empty());
    EXPECT_EQ(form->Op_error(), 0);
    // Quitting saves the start fields without any period having been opened.
    auto r = outside_.open_query("SELECT START_OPEN FROM " + phys("S_MODULE_COMP_TBL") +
                                 " WHERE MODULE_ID='SA'");
    EXPECT_EQ(r->value("START_OPEN").as_integer(), 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, Periods_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
