// Offscreen tests of the sponsor change forms on SQLite and MariaDB over the kernel's fixture:
// a request filed with what it shows, the refusals of both forms (bonus paid last month, a new
// sponsor inside the downline), a done request not editable, and the process filling the open
// requests, moving each distributor and a row typed by hand, and marking the requests done.
#include "directsales/desktop/sponsor_request_forms.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/message_boxes.h"
#include "data/sessions.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "directsales/kernel/sponsor_change.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "tests/shell/password_test_support.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/tool_bars.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

// Fixture holding at most one form of each kind. The helpers enter and shown work on request_form_
// and cell works on process_form_, so a test must call request_form() or process_form() before
// using them; until then the pointers are empty.
class Sponsor_Request_Form_Test : public DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function alone, so without this
        // check the lines below would run on a half-built fixture.
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        Get_Basic_Session(sid_)->user_type = User_Type_To_Text(utADMIN_USER);
        ASSERT_EQ(DS_Master_Dicts_Start(), 0);
        // The distributor dictionary's codes are six digits: D02 becomes 000002.
        on_distrs(
            "SET DISTR_ID = REPLACE(DISTR_ID, 'D', '0000'), SPONSOR_ID = REPLACE(SPONSOR_ID, 'D', "
            "'0000')");
        // The 40 given here is the value the first test expects in SERVICE_CENTER, both on the
        // cleared form and in the saved row.
        param("SA_DEF_SL_LOC", "NO", "40");
        // The request's numbering dictionary, as the module's start places it.
        auto dict = New_Dict();
        dict->set_Name("DS_CHANGE_SPONSOR_REQUEST");
        dict->FStatus = dtVoucher;
        dict->set_Auto_Type(atContinous);
        dict->set_master_Table_Info_Name("DS_CHANGE_SPONSOR_REQUEST_TBL");
        dict->set_Fld_Names_Arab("DS_CHANGE_SPONSOR_REQUEST");
        // release() hands the raw pointer to the module list and leaves dict empty, so dict must
        // not be used after this line. TearDown empties the list again.
        Get_Module_Dict_List().Add(dict.release());
        // The presenter is kept as a pointer to a member of this fixture, so TearDown has to take
        // it back before the fixture is destroyed.
        Set_Message_Presenter(&messages_);
    }
    // Google Test runs this even when SetUp stopped early, so each step has to cope with forms
    // that were not made.
    void TearDown() override {
        // The forms go first, while the session, the dictionaries and the message presenter they
        // were working with are still in place.
        request_form_.reset();
        process_form_.reset();
        Set_Message_Presenter(nullptr);
        // A test that stops at a failed ASSERT can leave a transaction open; it is ended here
        // before the base fixture takes the session down.
        if (Get_Session_Transaction_Depth(sid_) > 0) Force_End_Session_Transaction(sid_);
        // The dictionaries are released in the reverse order of SetUp: the session's lists, then
        // the module list, then the master dictionaries.
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        DS_Master_Dicts_End();
        DS_Fixture_Test::TearDown();
    }
    // Builds a fresh form and replaces the one before, so a reference from an earlier call
    // dangles. The session and the language are set before Activate_Form, and Clear_Form then puts
    // the form in the state of a new request, which is where the first test reads its defaults.
    TT_DS_CHANGE_SPONSOR_REQUEST& request_form() {
        request_form_.reset(plat::Make<TT_DS_CHANGE_SPONSOR_REQUEST>(nullptr));
        request_form_->set_session_id(sid_);
        request_form_->set_Language(LATIN);
        request_form_->Activate_Form();
        request_form_->Clear_Form();
        return *request_form_;
    }
    // Unlike request_form(), this neither activates nor clears the form; the test fills it itself
    // through Fill_From_Request.
    TP_DS_CHANGE_SPONSOR& process_form() {
        process_form_.reset(plat::Make<TP_DS_CHANGE_SPONSOR>(nullptr));
        process_form_->set_session_id(sid_);
        process_form_->set_Language(LATIN);
        return *process_form_;
    }
    // Setting the text does not report a verdict, so the validation is run explicitly, as leaving
    // the field would. The result is Logic_False when the field refuses the value, and a
    // successful validation may fill other fields, which shown() then reads.
    T_Logic enter(const char* id, const std::string& value) {
        O_Control* c = request_form_->Field(id);
        c->set_AsText(value);
        return c->DoValidate();
    }
    std::string shown(const char* id) const {
        return Trim_Text(request_form_->Field(id)->AsText());
    }
    // Writes the row straight to the table and so passes by the form's checks, which lets a test
    // start from requests that are already done or void. No SPONSOR_ID is given. The last
    // parameter ends in an underscore because void is a keyword.
    void sponsor_request(const std::string& id, const std::string& distr,
                         const std::string& new_sponsor, const char* status, const char* void_) {
        insert_row("DS_CHANGE_SPONSOR_REQUEST_TBL", {{"DS_CHANGE_SPONSOR_REQUEST", id},
                                                     {"DISTR_ID", distr},
                                                     {"NEW_SPONSOR_ID", new_sponsor},
                                                     {"STATUS", status},
                                                     {"VOID", void_}});
    }
    // Reads the stored row through outside_ and not through the form, so it proves what reached
    // the database. The column is renamed to V so that one value() call serves whatever column is
    // asked for, and "(none)" tells a missing row from an empty value.
    std::string request_column(const std::string& id, const char* column) {
        auto r = outside_.open_query(std::string("SELECT ") + column + " AS V FROM " +
                                     phys("DS_CHANGE_SPONSOR_REQUEST_TBL") +
                                     " WHERE DS_CHANGE_SPONSOR_REQUEST = '" + id + "'");
        return r->eof() ? "(none)" : Trim_Text(r->value("V").as_text());
    }
    std::string sponsor_of(const std::string& id) {
        auto r = outside_.open_query("SELECT SPONSOR_ID FROM " + phys("DS_DISTR_TBL") +
                                     " WHERE DISTR_ID = '" + id + "'");
        return r->eof() ? "(none)" : r->value("SPONSOR_ID").as_text();
    }
    // Grid rows count from 1: the first request filled in by the process is row 1.
    std::string cell(const char* col, int row) {
        return Trim_Text(process_form_->DISTR_GRID->get_column_by_id(col)->Get_AsText(row));
    }
    // Whether a message came since the last call (the module's message texts are not loaded
    // here, so the number is what tells).
    bool told(const std::string& number) {
        // Looks at the last message alone, so an earlier one holding the number does not count.
        const bool holds =
            !messages_.texts.empty() && messages_.texts.back().find(number) != std::string::npos;
        // Clearing the list makes each call answer for the messages since the call before; without
        // it one refusal could satisfy the check of the next.
        messages_.texts.clear();
        return holds;
    }

    plat::Owned<TT_DS_CHANGE_SPONSOR_REQUEST> request_form_;
    plat::Owned<TP_DS_CHANGE_SPONSOR> process_form_;
    Recorded_Messages messages_;
};

TEST_P(Sponsor_Request_Form_Test, ARequestShowsTheTreeAndRefusesASponsorInTheDownline) {
    TT_DS_CHANGE_SPONSOR_REQUEST& form = request_form();
    // 10 marks an open request. The process picks up requests with this status and turns them to
    // 20.
    EXPECT_EQ(shown("STATUS"), "10");
    EXPECT_EQ(shown("SERVICE_CENTER"), "40");
    // Validating the id is what fills the name, level, present sponsor and tree code checked
    // below; none of them is typed.
    ASSERT_EQ(enter("Distr_Id", "000002"), Logic_True);
    EXPECT_EQ(shown("Short_Name"), "Name D02");
    EXPECT_EQ(shown("Distr_Level"), "2");
    EXPECT_EQ(shown("OLD_SPONSOR_ID"), "000001");
    EXPECT_EQ(shown("OLD_SPONSOR_Name"), "Name D01");
    EXPECT_EQ(shown("DISTR_ICODE"), "0100101001");

    // Himself, or anyone below him whatever the level: refused; 000006 in the brother's line is
    // accepted, and so is the present sponsor.
    for (const char* inside : {"000002", "000004", "000011"}) {
        // Each round needs a refusal and a message of its own, because told() discards the
        // messages of the round before.
        EXPECT_EQ(enter("NEW_SPONSOR_ID", inside), Logic_False) << inside;
        EXPECT_TRUE(told("20019")) << inside;
    }
    EXPECT_EQ(enter("NEW_SPONSOR_ID", "000001"), Logic_True);
    ASSERT_EQ(enter("NEW_SPONSOR_ID", "000006"), Logic_True);
    EXPECT_EQ(shown("SPONSOR_Name"), "Name D06");
    EXPECT_EQ(shown("new_SPONSOR_LEVEL"), "3");

    // The key is typed here so that the saved row can be found again under a known number.
    form.Key()->set_AsText("000000000001");
    ASSERT_EQ(form.do_Save_Form_Data(), 0)
        << (messages_.texts.empty() ? "" : messages_.texts.back());
    const std::string id = "000000000001";
    // The old sponsor and the service center were not typed. Finding them in the row shows that
    // the save also stores what the form filled in by itself.
    EXPECT_EQ(request_column(id, "STATUS"), "10");
    EXPECT_EQ(request_column(id, "DISTR_ID"), "000002");
    EXPECT_EQ(request_column(id, "SPONSOR_ID"), "000001");
    EXPECT_EQ(request_column(id, "NEW_SPONSOR_ID"), "000006");
    EXPECT_EQ(request_column(id, "SERVICE_CENTER"), "40");
}

TEST_P(Sponsor_Request_Form_Test, BonusPaidLastMonthRefusesTheDistributor) {
    // The periods of last month's year, whatever day the test runs on.
    const std::string last_month = Add_Months_To_Date(Today_Date_Text(), -1);
    ASSERT_NO_FATAL_FAILURE(DS_Monthly_Periods_Of_Year(sid_, last_month.substr(0, 4)));
    const int period = Get_Date_Period_Num(sid_, "SA", Get_Session_Comp_Id(sid_), last_month);
    // Without a period covering the date, the bonus row below would be stored under a number that
    // matches nothing and the test would prove nothing.
    ASSERT_GT(period, 0) << last_month;
    // The bonus is booked for 000001, who is the present sponsor of 000002, yet it is 000002 who
    // is refused below. The period is padded to three digits, so 7 is stored as 007.
    insert_row("DS_MONTH_CALC_DISTR_TBL", {{"DISTR_ID", "000001"},
                                           {"PERIOD_NO", Pad_Left(std::to_string(period), "0", 3)},
                                           {"PD_BONUS_ACTUAL", "21"}});
    request_form();
    EXPECT_EQ(enter("Distr_Id", "000002"), Logic_False);
    EXPECT_TRUE(told("Invalid Data in The Current Field"));
}

TEST_P(Sponsor_Request_Form_Test, ADoneRequestCannotBeEdited) {
    // Status 20 is a request already carried out; the row is inserted directly, ready made.
    sponsor_request("000000000007", "000005", "000012", "20", "0");
    TT_DS_CHANGE_SPONSOR_REQUEST& form = request_form();
    form.Key()->set_AsText("000000000007");
    // Validating a key that exists loads the stored request, and the names of the distributor and
    // the new sponsor are looked up along with it.
    ASSERT_EQ(form.Key()->DoValidate(), Logic_True);
    EXPECT_EQ(shown("Distr_Id"), "000005");
    EXPECT_EQ(shown("Short_Name"), "Name D05");
    EXPECT_EQ(shown("SPONSOR_Name"), "Name D12");
    for (const char* button : {"SYS_BTN_SAVE", "SYS_BTN_MODIFY", "SYS_BTN_DELETE"})
        EXPECT_FALSE(form.DEForm_ToolBar()->btn_enable(button)) << button;
}

// Of the three requests only the first is both open and not void, so the other two must stay out
// of the grid and unchanged by the process.
TEST_P(Sponsor_Request_Form_Test, TheProcessMovesTheOpenRequestsAndRowsTypedByHand) {
    sponsor_request("000000000001", "000012", "000006", "10", "0");
    sponsor_request("000000000002", "000005", "000003", "10", "1");  // void
    sponsor_request("000000000003", "000009", "000001", "20", "0");  // done
    TP_DS_CHANGE_SPONSOR& form = process_form();
    ASSERT_EQ(form.Fill_From_Request(), 0);
    ASSERT_EQ(form.Rows().size(), 1u);
    EXPECT_EQ(cell("DISTR_ID_COL", 1), "000012");
    EXPECT_EQ(cell("DISTR_ID_COL_NAME", 1), "Name D12");
    // The inserted request carries no old sponsor, so 000001 is what the form found for 000012.
    EXPECT_EQ(cell("DISTR_SPONSOR_ID_COL", 1), "000001");
    EXPECT_EQ(cell("NEW_SPONSOR_ID_COL_NAME", 1), "Name D06");
    EXPECT_EQ(cell("DS_CHANGE_SPONSOR_REQUEST", 1), "000000000001");

    // A row typed by hand: 000004 with three below him; 000007 below him is refused as his sponsor.
    const int row = form.DISTR_GRID->Get_New_Row();
    O_Column* distr = form.DISTR_GRID->get_column_by_id("DISTR_ID_COL");
    O_Column* new_sponsor = form.DISTR_GRID->get_column_by_id("NEW_SPONSOR_ID_COL");
    T_Logic ok = Logic_True;
    distr->Set_AsText(row, "000004");
    // Set_AsText by itself does not validate, so the column's handler is called directly. It fills
    // the count of distributors below and the level of this row.
    form.Distr_Col_Valid(distr, row, ok);
    EXPECT_EQ(cell("DISTR_COUNT_COL", row), "3");
    EXPECT_EQ(cell("DISTR_LEVEL", row), "3");
    new_sponsor->Set_AsText(row, "000007");
    form.New_Sponsor_Col_Valid(new_sponsor, row, ok);
    EXPECT_EQ(ok, Logic_False);
    EXPECT_TRUE(told("20019"));
    // The verdict is passed by reference and still holds the refusal of 000007, so it is set back
    // before the second attempt.
    ok = Logic_True;
    new_sponsor->Set_AsText(row, "000003");
    form.New_Sponsor_Col_Valid(new_sponsor, row, ok);
    EXPECT_EQ(ok, Logic_True);

    form.Do_Process(nullptr);
    EXPECT_EQ(sponsor_of("000012"), "000006");
    EXPECT_EQ(sponsor_of("000004"), "000003");
    // The code has five characters for each level. 000007 was not moved itself but follows 000004
    // to its new place: 01001 14002 14002 is the new branch of 000004 under 000003, and 01001 is
    // the step of 000007 below it. Level 4 and order 1 come after the code.
    EXPECT_EQ(row_of("000007"),
              "010011400214002"
              "01001 4 1");
    EXPECT_EQ(request_column("000000000001", "STATUS"), "20");
    // The void request keeps its status 10, and its distributor 000005 keeps sponsor 000002
    // although the request names 000003.
    EXPECT_EQ(request_column("000000000002", "STATUS"), "10");
    EXPECT_EQ(sponsor_of("000005"), "000002");
}

// Each test runs once for each engine; the parameter names the backend the fixture works on.
INSTANTIATE_TEST_SUITE_P(Backends, Sponsor_Request_Form_Test,
                         ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
