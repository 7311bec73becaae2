// The transaction-log enquiries on SQLite and MariaDB: kinds left out of the detailed report, a
// code range holding a quote reaching the query as one bound value, the summary's counts over
// every date of a module and user, and the removal's bounds and its refusal to a normal user.
#include "shell/desktop/trans_log_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/message_boxes.h"
#include "data/sessions.h"
#include "data/users_groups.h"
#include "platform/gui/application.h"
#include "platform/gui/class_registry.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/report.h"
#include "reports/engine/report_items.h"
#include "tests/db/db_fixture.h"
#include "tests/reports/engine/recording_report.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

// Stands in for the message boxes while a test runs. It keeps each text and answers Logic_True at
// once, so a message raised by a form does not hold the test up waiting for a click.
struct Quiet_Presenter : Message_Presenter {
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        texts.push_back(text);
        return Logic_True;
    }
    std::vector<std::string> texts;
};

// Each test starts from a new database with the seven log rows below. SetUp also changes three
// things that outlive a single test: the message presenter, the class registry and the current
// user's type. TearDown puts them back, so anything added to SetUp that is shared by the process
// needs its counterpart there.
class Trans_Log_Forms : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A fatal failure inside the base SetUp returns from that function alone, so it has to be
        // asked for here before rows are inserted.
        if (HasFatalFailure()) return;
        // user, date, time, module, kind, dictionary, code
        struct Row {
            const char *user, *date, *time, *module, *kind, *dict, *code;
        };
        // The expected lists below depend on these rows. For U1 to U2 in December five rows
        // qualify: U1's four and U2's of the 2nd. U2's row of 2026-11-20 lies outside the dates,
        // and U3 is the one user under module ST. Adding or changing a row shifts the expected
        // lists and the removal's counts.
        const Row rows[] = {
            {"U1", "2026-12-01", "08:00", "SA", "01", "", ""},
            {"U1", "2026-12-02", "09:00", "SA", "10", "CUST", "C1"},
            {"U1", "2026-12-03", "10:00", "SA", "11", "CUST", "C'2"},
            {"U1", "2026-12-04", "11:00", "SA", "05", "", ""},
            {"U2", "2026-12-02", "09:30", "SA", "10", "CUST", "C3"},
            {"U2", "2026-11-20", "09:30", "SA", "10", "CUST", "C4"},
            {"U3", "2026-12-02", "09:30", "ST", "15", "ITEM", "I1"},
        };
        // The two names differ by prefix, so a test can tell which language was printed: kind "10"
        // is stored as "L10" on the Latin side.
        for (const Row& r : rows)
            insert_row("S_TRANS_LOG_TBL", {{"COMP_ID", "001"},
                                           {"USER_ID", r.user},
                                           {"ADD_DATE", r.date},
                                           {"ADD_TIME", r.time},
                                           {"MODULE_ID", r.module},
                                           {"OP_TYPE", r.kind},
                                           {"DICT_ID", r.dict},
                                           {"DICT_VAL", r.code},
                                           {"OP_ANAME", std::string("ع") + r.kind},
                                           {"OP_LNAME", std::string("L") + r.kind}});
        for (const char* user : {"U1", "U2", "U3"})
            insert_row("S_USER_TBL",
                       {{"USER_ID", user}, {"OBJ_TYPE", "U"}, {"ANAME", user}, {"LNAME", user}});
        if (HasFatalFailure()) return;
        previous_ = Set_Message_Presenter(&shown_);
        auto& registry = plat::Class_Registry::Global();
        // The names given here must match those in TearDown letter for letter, since entries are
        // removed by name.
        registry.Register<TR_SYS_TRANS_LOG>("TR_SYS_TRANS_LOG");
        registry.Register<TR_TRANS_Log_SUMMARY>("TR_TRANS_Log_SUMMARY");
        kept_type_ = Current_User().F_Local_User_Type;
    }
    void TearDown() override {
        Current_User().F_Local_User_Type = kept_type_;
        auto& registry = plat::Class_Registry::Global();
        registry.Unregister("TR_SYS_TRANS_LOG");
        registry.Unregister("TR_TRANS_Log_SUMMARY");
        // Messages still waiting are handled while shown_ is the presenter. The presenter is put
        // back afterwards because shown_ is a member and dies with the fixture.
        if (plat::Application* app = plat::Application::Instance()) app->Process_Messages();
        Set_Message_Presenter(previous_);
        Db_Test::TearDown();
    }
    // The query form, freed after its report form.
    template <class Q>
    std::shared_ptr<Q> query_form() {
        // The report form is reached through the query form, so it must be fetched and freed while
        // the query form still exists. ROForm() may be null, in which case the query form is freed
        // alone.
        return std::shared_ptr<Q>(plat::Make<Q>(nullptr), [](Q* form) {
            if (O_ROForm* report = form->ROForm()) report->Free();
            form->Free();
        });
    }
    // The texts of one column's cells, in the report's order.
    static std::vector<std::string> column(const O_ROForm* form, std::string_view id) {
        std::vector<std::string> seen;
        // Without a report the result is an empty list, so the comparison in the test fails
        // instead of a null pointer being followed.
        if (form == nullptr || form->Report() == nullptr) return seen;
        // Lines are skipped, and the kind test keeps data cells and drops other elements that
        // belong to the same item. The text taken is the Latin one.
        for (const test::Recorded_Element& e : test::Recorded(*form->Report()))
            if (!e.is_line && e.kind == epColumnData && e.element->Parent_Item != nullptr &&
                e.element->Parent_Item->Id() == id)
                seen.push_back(e.latin);
        return seen;
    }
    static void set_range(O_RQForm& form, const char* from_user, const char* to_user) {
        // The user bounds are set where the form has such edits. The dates are fixed to December
        // 2026, which is what shuts out U2's row of 2026-11-20.
        if (auto* c = dynamic_cast<O_EDIT*>(form.Get_Control("FROM_USER")))
            c->set_AsText(from_user);
        if (auto* c = dynamic_cast<O_EDIT*>(form.Get_Control("TO_USER"))) c->set_AsText(to_user);
        dynamic_cast<O_Date_EDIT*>(form.Get_Control("FROM_DATE"))->set_AsText("2026-12-01");
        dynamic_cast<O_Date_EDIT*>(form.Get_Control("TO_DATE"))->set_AsText("2026-12-31");
    }

    Quiet_Presenter shown_;
    Message_Presenter* previous_ = nullptr;
    T_User_Type kept_type_ = utNORMAL_USER;
};

TEST_P(Trans_Log_Forms, DetailedReportLeavesOutUntickedKindsAndBindsTheCodeRange) {
    auto q = query_form<TQ_SYS_TRANS_LOG>();
    q->set_session_id(sid_);
    q->Start_Form(q.get());
    set_range(*q, "U1", "U2");
    // Every kind ticked: the rows of the users in the dates.
    q->Fire_Report();
    // The order is by user before date: U2's 09:30 of the 2nd comes after U1's 11:00 of the 4th.
    EXPECT_EQ(column(q->ROForm(), "ADD_TIME"),
              (std::vector<std::string>{"08:00", "09:00", "10:00", "11:00", "09:30"}));
    // The Latin side shows the Latin names.
    EXPECT_EQ(column(q->ROForm(), "OP_NAME"),
              (std::vector<std::string>{"L01", "L10", "L11", "L05", "L10"}));
    // Login and logout left out.
    dynamic_cast<O_CHECKBOX*>(q->Get_Control("INCLUDE_LOGIN"))->set_Checked(false);
    dynamic_cast<O_CHECKBOX*>(q->Get_Control("INCLUDE_LOGOUT"))->set_Checked(false);
    q->Fire_Report();
    // The rows of kinds 01 (08:00) and 05 (11:00) are gone, leaving kinds 10 and 11.
    EXPECT_EQ(column(q->ROForm(), "ADD_TIME"),
              (std::vector<std::string>{"09:00", "10:00", "09:30"}));
    EXPECT_EQ(q->OP_FILTER->AsText().find_first_of("'\""), std::string::npos)
        << "kinds are bound, never quoted into the text";
    EXPECT_NE(q->Op_Filter.params.Find("LOG_KIND_01"), nullptr);

    // A dictionary and a code range holding a quote: one bound value each.
    T_Trans_Log_Choice choice;
    // Equal bounds make a range of one code, which a single row meets: U1's of 2026-12-03.
    choice.dict_id = "CUST";
    choice.from_code = "C'2";
    choice.to_code = "C'2";
    q->Op_Filter = Trans_Log_Op_Filter(choice);
    q->Dict_Val_Filter = Trans_Log_Dict_Val_Filter(choice);
    EXPECT_EQ(q->Dict_Val_Filter.sql.find('\''), std::string::npos);
    // Asserted rather than expected, because the next line reads the first item and must not run
    // on an empty list.
    ASSERT_EQ(q->Dict_Val_Filter.params.count(), 2);
    EXPECT_EQ(q->Dict_Val_Filter.params.items()[0].text, "C'2");
    // The report is run on the report form itself, with the two filters just placed on the query
    // form by hand.
    q->ROForm()->Fire_Report(pdScreen);
    EXPECT_EQ(column(q->ROForm(), "DICT_VAL"), (std::vector<std::string>{"C'2"}));
}

// December picks the pairs SA/U1, SA/U2 and ST/U3, one printed row each. The counts are then taken
// over the whole log: U2 has kind 10 on 2026-12-02 and on 2026-11-20, which gives 2, while U3's
// single row is of kind 15 and gives 0.
TEST_P(Trans_Log_Forms, SummaryCountsEveryDateOfAModuleAndUser) {
    auto q = query_form<TQ_TRANS_Log_SUMMARY>();
    q->set_session_id(sid_);
    q->Start_Form(q.get());
    // The dates are set directly rather than through set_range, so the test types no user bounds.
    dynamic_cast<O_Date_EDIT*>(q->Get_Control("FROM_DATE"))->set_AsText("2026-12-01");
    dynamic_cast<O_Date_EDIT*>(q->Get_Control("TO_DATE"))->set_AsText("2026-12-31");
    q->Fire_Report();
    EXPECT_EQ(column(q->ROForm(), "USER_ID"), (std::vector<std::string>{"U1", "U2", "U3"}));
    // U2's add of November counts too: the dates choose the pairs, not the rows counted.
    EXPECT_EQ(column(q->ROForm(), "ADD_COUNT"), (std::vector<std::string>{"1", "2", "0"}));
    // U1 has one row of kind 01 and one of kind 05, yet 1 is expected: the column does not add the
    // two together.
    EXPECT_EQ(column(q->ROForm(), "LOG_COUNT"), (std::vector<std::string>{"1", "0", "0"}));
}

// The same form and bounds are used twice, first as a normal user and then as an administrator, so
// the user type is what separates the refusal from the deletion.
TEST_P(Trans_Log_Forms, RemovalDeletesWithinTheBoundsAndIsRefusedToANormalUser) {
    plat::Owned<TP_SYS_TRANS_LOG_REMOVE> form(plat::Make<TP_SYS_TRANS_LOG_REMOVE>(nullptr));
    form->set_session_id(sid_);
    form->Start_Form(form.get());
    form->FROM_USER->set_AsText("U1");
    form->TO_USER->set_AsText("U2");
    form->FROM_DATE->set_AsText("2026-12-02");
    form->TO_DATE->set_AsText("2026-12-03");

    Current_User().F_Local_User_Type = utNORMAL_USER;
    form->O_PFrmProp1DoIt(form.get());
    EXPECT_EQ(form->Op_error(), -1101);
    // All seven rows are still there, so the refusal came before any deletion.
    EXPECT_EQ(count("S_TRANS_LOG_TBL"), 7);

    Current_User().F_Local_User_Type = utADMIN_USER;
    // The first call left -1101 behind. Clearing it lets the check below speak for the second call
    // alone.
    form->set_Op_error(0);
    form->O_PFrmProp1DoIt(form.get());
    EXPECT_EQ(form->Op_error(), 0);
    // U1's rows of the 2nd and 3rd and U2's of the 2nd go; the bounds are included.
    EXPECT_EQ(count("S_TRANS_LOG_TBL"), 4);
    // U3's row is dated the 2nd, inside the dates, and is kept because the user is outside the
    // range. U2's remaining row is the reverse case: the user is inside and the November date
    // outside.
    EXPECT_EQ(count("S_TRANS_LOG_TBL", "USER_ID = 'U3'"), 1);
    EXPECT_EQ(count("S_TRANS_LOG_TBL", "USER_ID = 'U2'"), 1);
}

// The parameter names the database, so every TEST_P above runs once on each.
INSTANTIATE_TEST_SUITE_P(Backends, Trans_Log_Forms, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
