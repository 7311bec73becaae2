// The declared pairs run from their query forms: a small declared pair over the form values
// table (a cancelling before-fire hook, two runs of one report form with new extra WHERE lines,
// a report form keeping another form's id, an empty fragment vanishing from the SQL, a typed
// code with a quote selecting exactly that code), the index of the menus' pairs, and the daily
// sales pair fired for a few days on both engines.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/field_sql.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/kernel/ds_menu_data.h"
#include "platform/gui/application.h"
#include "platform/gui/class_registry.h"
#include "reports/catalogue/desktop/catalogue_forms.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/catalogue/desktop/pair_hooks.h"
#include "reports/catalogue/pair_declarations.h"
#include "reports/engine/report.h"
#include "tests/reports/catalogue/catalogue_fixture.h"
#include "tests/reports/engine/recording_report.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/data_control.h"
#include "ui/controls/form_ids.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

constexpr const char* Test_Pair = R"({
  "Query": {"Id": "Q_TEST_PAIR", "ROForm_Id": "R_TEST_PAIR", "Caption": ["تجربة", "Test Pair"],
            "Controls": [{"Id": "CODE", "Kind": "text", "Top": 20},
                         {"Id": "CODE_FILTER", "Kind": "fragment"}]},
  "Report": {"Stored_Id": "R_STORED_ELSEWHERE", "Width": 600, "Height": 400,
             "Print_Date": false, "Print_Page_No": false,
             "Tables": [{"Id": "CODES",
                         "SQL": ["SELECT X.KEY_VAL AS CODE", "FROM &S_FORM_VALUES_TBL X",
                                 "WHERE X.FORM_NAME = \"G\" ~CODE_FILTER",
                                 "ORDER BY X.KEY_VAL"],
                         "Columns": [{"Id": "CODE", "Kind": "code", "Field": "CODE"}]}]}})";

// The test pair's code: the typed code becomes a fragment with its value bound; a switch
// cancels the run.
struct Test_Pair_Hooks : T_Pair_Hooks {
    void Before_Fire(TQ_Declared_Pair& form) override {
        ++fired;
        if (cancel) {
            form.Dont_Fire = Logic_True;
            return;
        }
        const std::string code = form.Criteria_Text("CODE");
        if (code.empty()) return;
        T_Sql_Fragment fragment;
        fragment.sql = " And X.KEY_VAL = " + fragment.params.Add_Named("CODE_VAL", IS_TEXT, code);
        form.Set_Fragment("CODE_FILTER", std::move(fragment));
    }
    void Report_Start(TR_Declared_Pair&) override { ++started; }
    static inline bool cancel = false;
    static inline int fired = 0;
    static inline int started = 0;
};

// The data cells' Latin texts of each row of the report, in order.
std::vector<std::vector<std::string>> rows_of(const O_Report& report) {
    std::map<int, std::vector<std::string>> rows;
    for (const test::Recorded_Element& e : test::Recorded(report))
        if (!e.is_line && e.kind == epColumnData && e.element->Is_Visible() == Logic_True)
            rows[e.page * 10000 + e.row].push_back(e.latin);
    std::vector<std::vector<std::string>> all;
    for (auto& [row, cells] : rows) all.push_back(cells);
    return all;
}

class Declared_Pair_Db : public test::Catalogue_Test {
protected:
    void SetUp() override {
        Catalogue_Test::SetUp();
        if (HasFatalFailure()) return;
        Register_DS_Forms();
        Register_Declared_Pair(Read_Pair_Declaration(Test_Pair));
        Register_Pair_Hooks("Q_TEST_PAIR", [] { return std::make_unique<Test_Pair_Hooks>(); });
        Test_Pair_Hooks::cancel = false;
        Test_Pair_Hooks::fired = Test_Pair_Hooks::started = 0;
    }
    void TearDown() override {
        for (auto* form : {&query_, &other_query_})
            if (*form) {
                if (O_ROForm* report = (*form)->ROForm()) report->Free();
                form->reset();
            }
        if (plat::Application* app = plat::Application::Instance()) app->Process_Messages();
        Catalogue_Test::TearDown();
    }
    TQ_Declared_Pair& open(const char* id, plat::Owned<TQ_Declared_Pair>& slot) {
        slot =
            plat::Owned<TQ_Declared_Pair>(dynamic_cast<TQ_Declared_Pair*>(Create_Form_By_Id(id)));
        EXPECT_TRUE(slot) << id;
        slot->set_session_id(sid_);
        return *slot;
    }
    static void display(TQ_Declared_Pair& form) {
        form.RQForm_ToolBar()->click_btn("SYS_BTN_DISPLAY");
    }
    static TR_Declared_Pair* report_of(const TQ_Declared_Pair& form) {
        return dynamic_cast<TR_Declared_Pair*>(form.ROForm());
    }
    std::vector<std::vector<std::string>> shown(const TQ_Declared_Pair& form) {
        const TR_Declared_Pair* report = report_of(form);
        return report != nullptr ? rows_of(*report->Form_Report())
                                 : std::vector<std::vector<std::string>>{};
    }

    plat::Owned<TQ_Declared_Pair> query_;
    plat::Owned<TQ_Declared_Pair> other_query_;
};

using Rows = std::vector<std::vector<std::string>>;

TEST_P(Declared_Pair_Db, RunsTheDeclaredPairWithItsFragmentsAndExtraLines) {
    for (const char* code : {"C1", "C'1", "C2", "C3"})
        insert_row("S_FORM_VALUES_TBL",
                   {{"COMP_NO", "001"}, {"FORM_NAME", "G"}, {"KEY_VAL", code}});
    if (HasFatalFailure()) return;
    TQ_Declared_Pair& form = open("Q_TEST_PAIR", query_);
    ASSERT_NE(form.Criteria("CODE"), nullptr);
    EXPECT_EQ(form.ROForm_Id(), "R_TEST_PAIR");

    // A cancelling before-fire: the report form is bound but neither started nor laid out.
    Test_Pair_Hooks::cancel = true;
    display(form);
    EXPECT_EQ(Test_Pair_Hooks::fired, 1);
    EXPECT_EQ(Test_Pair_Hooks::started, 0);
    ASSERT_NE(report_of(form), nullptr);
    EXPECT_EQ(report_of(form)->Form_Report()->PageCount(), 0);
    Test_Pair_Hooks::cancel = false;

    // The stored id of the report form gives way to the query form's report form id.
    EXPECT_EQ(report_of(form)->Id(), "R_TEST_PAIR");

    // An empty fragment vanishes; the extra WHERE lines of each run are that run's own.
    form.Criteria("CODE")->set_AsText("");
    form.set_Extra_Where(Text_Lines({"X.KEY_VAL <> 'C3'"}));
    TR_Declared_Pair* report = report_of(form);
    display(form);
    EXPECT_EQ(shown(form), (Rows{{"C'1"}, {"C1"}, {"C2"}}));
    form.set_Extra_Where(Text_Lines({"X.KEY_VAL <> 'C1'"}));
    display(form);
    EXPECT_EQ(report_of(form), report) << "the report form made before is taken again";
    EXPECT_EQ(shown(form), (Rows{{"C'1"}, {"C2"}, {"C3"}}));
    EXPECT_EQ(Test_Pair_Hooks::started, 2);

    // A typed code with a quote selects exactly that code.
    for (const auto& [code, rows] : {std::pair<const char*, Rows>{"C'1", {{"C'1"}}},
                                     {"C1", {}},  // the extra line leaves C1 out
                                     {"C2", {{"C2"}}},
                                     {"C' OR '1'='1", {}}}) {
        form.Criteria("CODE")->set_AsText(code);
        display(form);
        EXPECT_EQ(shown(form), rows) << code;
    }
}

TEST_P(Declared_Pair_Db, DailySalesFiredForEachDayOfTheRange) {
    daily_sales_world();
    if (HasFatalFailure()) return;
    TQ_Declared_Pair& form = open("Q_DS_DAILY_SALES", query_);
    form.Set_Lang(LATIN);
    form.Criteria("From_Date")->set_AsText(Day_1);
    form.Criteria("To_Date")->set_AsText(Day_3);
    form.Criteria("Sales_Type")->set_AsText("1");
    display(form);
    ASSERT_NE(report_of(form), nullptr);
    EXPECT_EQ(report_of(form)->Id(), "R_DS_DAILY_SALES");
    const Rows rows = shown(form);
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows) ASSERT_EQ(row.size(), 13u);
    EXPECT_EQ(rows[0][1], "Tue");
    EXPECT_EQ(rows[2][1], "Thu");
    // Cash: day sales 50, same-day return 10, other sales 7; an earlier return of 4 on day 2.
    EXPECT_EQ(rows[0][2], "50");
    EXPECT_EQ(rows[0][3], "10");
    EXPECT_EQ(rows[0][12], "47");
    EXPECT_EQ(rows[1][4], "4");
    EXPECT_EQ(rows[2][12], "0");

    // Again with the form open: credit sales of day 1 alone.
    form.Criteria("To_Date")->set_AsText(Day_1);
    form.Criteria("Sales_Type")->set_AsText("0");
    display(form);
    const Rows credit = shown(form);
    ASSERT_EQ(credit.size(), 1u);
    EXPECT_EQ(credit[0][2], "100");
    EXPECT_EQ(credit[0][12], "117");

    // Without a From date nothing runs: the loop could not end.
    boxes_.texts.clear();
    form.Criteria("From_Date")->set_AsText("");
    report_of(form)->Release_Report();
    display(form);
    EXPECT_EQ(boxes_.texts.size(), 1u);
    EXPECT_EQ(report_of(form)->Form_Report()->PageCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Declared_Pair_Db, ::testing::Values("sqlite", "mariadb"));

// Every pair of the index once; the declared ones are on the menus, in the index and
// registered under "T" + their ids; the base forms are off them.
TEST(Catalogue_Forms, TheIndexAndTheDeclaredPairs) {
    std::set<std::string> ids;
    for (const T_Catalogue_Pair& pair : Catalogue_Pairs())
        EXPECT_TRUE(ids.insert(Upper_Text(pair.Query_Form_Id)).second) << pair.Query_Form_Id;
    EXPECT_EQ(ids.size(), 71u);
    Register_Catalogue_Forms();
    const std::string menu = Upper_Text(DS_Menu_Text());
    for (const T_Pair_Declaration& pair : Pair_Declarations()) {
        // A base form stands on no menu and runs no report of its own.
        if (pair.Query.Is_Base) {
            EXPECT_FALSE(ids.count(Upper_Text(pair.Query.Id))) << pair.Query.Id;
            EXPECT_TRUE(plat::Class_Registry::Global().Is_Registered("T" + pair.Query.Id));
            continue;
        }
        EXPECT_TRUE(ids.count(Upper_Text(pair.Query.Id))) << pair.Query.Id;
        EXPECT_NE(menu.find("\"FORM_ID\": \"" + Upper_Text(pair.Query.Id) + "\""),
                  std::string::npos)
            << pair.Query.Id;
        EXPECT_TRUE(plat::Class_Registry::Global().Is_Registered("T" + pair.Query.Id));
        EXPECT_TRUE(plat::Class_Registry::Global().Is_Registered("T" + pair.Query.ROForm_Id));
    }
}

}  // namespace
}  // namespace qzv
