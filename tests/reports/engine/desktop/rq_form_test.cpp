// The report query form over a database: its tool bar, the report form bound through the form
// registry, display reaching the report's table query with the criteria bound as parameters,
// the veto of a before-fire handler, extra_where_off, a report form id of another kind of form,
// the print and export commands the output form does not offer yet, the filter dictionaries of
// each activation and an empty extra-data filter.
#include "reports/engine/desktop/rq_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/message_boxes.h"
#include "data/query.h"
#include "platform/gui/class_registry.h"
#include "reports/engine/desktop/ro_form.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "tests/db/db_fixture.h"
#include "tests/reports/engine/recording_report.h"
#include "tests/ui/controls/modal_run_support.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/extra_query_data.h"
#include "ui/forms/extra_query_form.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

std::string rq_session;

// A report form holding one table of the codes of the group the criterion names.
class Test_RQ_Report_Form : public O_ROForm {
protected:
    using O_ROForm::O_ROForm;

public:
    void Design() override {
        report = plat::Make<O_Report>(this);
        report->set_ReportWidth(600);
        report->set_ReportHeight(400);
        report->set_Language(LATIN);
        report->set_Create_Language(LATIN);
        query.set_db_info(Get_Sys_DB_Info(rq_session));
        query.set_SQL(Text_Lines({"SELECT X.KEY_VAL AS CODE", "FROM &S_FORM_VALUES_TBL X",
                                  "WHERE X.FORM_NAME = :FROM_GRP", "ORDER BY X.KEY_VAL"}));
        table = plat::Make<o_rep_table>(report);
        table->Query = &query;
        table->set_Row_Height(20);
        auto* code = plat::Make<O_Rep_ID_Column>(table);
        code->set_Id("CODE");
        code->set_Fld_Name("CODE");
        code->set_Width(80);
        table->Add_Column(code);
    }
    // The codes laid out, in order.
    std::vector<std::string> codes() const {
        std::vector<std::string> seen;
        for (const test::Recorded_Element& e : test::Recorded(*report))
            if (!e.is_line && e.kind == epColumnData) seen.push_back(e.latin);
        return seen;
    }

    O_Report* report = nullptr;
    o_rep_table* table = nullptr;
    O_Query query;
};

// A query form with its properties component and the one criterion FROM_GRP.
class Test_RQ_Query_Form : public O_RQForm {
protected:
    using O_RQForm::O_RQForm;

public:
    void Design() override {
        SetBounds(0, 0, 400, 200);
        auto* prop = plat::Make<O_RQFrmProp>(this);
        prop->set_Parent(this);
        prop->set_Id("Q_TEST_RQ");
        prop->set_ROForm_Id(report_form_id);
        prop->Before_Fire = [this](plat::Component*) {
            ++before;
            if (veto) Dont_Fire = Logic_True;
        };
        prop->after_Fire = [this](plat::Component*) { ++after; };
        from_grp = plat::Make<O_Text_EDIT>(this);
        from_grp->set_Parent(this);
        from_grp->set_Name("FROM_GRP");
        from_grp->set_Language(LATIN);
    }

    // Registers the filter dictionaries, as a concrete query form does.
    void Add_Filter_Dicts() override {
        ++filter_registrations;
        Add_Filter_Dict_Id("ST_ITEM", "ST_ITEM.", "ST_ITEM_Tbl");
        Add_Filter_Dict_Id("AR_ACC", "INV.", "AR_INV_TBL");
    }

    static inline std::string report_form_id = "R_TEST_RQ";
    int filter_registrations = 0;
    O_Text_EDIT* from_grp = nullptr;
    bool veto = false;
    int before = 0;
    int after = 0;
};

struct Counting_Presenter : Message_Presenter {
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        texts.push_back(text);
        return Logic_True;
    }
    std::vector<std::string> texts;
};

class RQ_Form_Db : public test::Db_Test {
protected:
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(make_new_database(), 0);
        // Three codes over two groups.
        for (const auto& [group, code] :
             {std::pair{"A1", "C1"}, std::pair{"A2", "C2"}, std::pair{"A2", "C3"}})
            insert_row("S_FORM_VALUES_TBL",
                       {{"COMP_NO", "001"}, {"FORM_NAME", group}, {"KEY_VAL", code}});
        if (HasFatalFailure()) return;
        rq_session = sid_;
        previous_ = Set_Message_Presenter(&shown_);
        plat::Class_Registry::Global().Register<Test_RQ_Report_Form>("TR_TEST_RQ");
        plat::Class_Registry::Global().Register<O_Form>("TR_TEST_PLAIN");
        query_form_ = plat::Owned<Test_RQ_Query_Form>(plat::Make<Test_RQ_Query_Form>(nullptr));
        query_form_->set_session_id(sid_);
    }
    void TearDown() override {
        if (query_form_) {
            if (O_ROForm* form = query_form_->ROForm()) form->Free();
            query_form_.reset();
        }
        plat::Class_Registry::Global().Unregister("TR_TEST_RQ");
        plat::Class_Registry::Global().Unregister("TR_TEST_PLAIN");
        Test_RQ_Query_Form::report_form_id = "R_TEST_RQ";
        Set_Message_Presenter(previous_);
        Db_Test::TearDown();
    }
    Test_RQ_Report_Form* report_form() const {
        return dynamic_cast<Test_RQ_Report_Form*>(query_form_->ROForm());
    }
    void display() { query_form_->RQForm_ToolBar()->click_btn("SYS_BTN_DISPLAY"); }

    plat::Owned<Test_RQ_Query_Form> query_form_;
    Counting_Presenter shown_;
    Message_Presenter* previous_ = nullptr;
};

TEST_P(RQ_Form_Db, DisplayBindsTheReportFormAndBindsTheCriteriaIntoItsTableQuery) {
    Test_RQ_Query_Form& form = *query_form_;
    EXPECT_EQ(form.Form_Type(), ftRQ_Form);
    EXPECT_EQ(form.Access_Type(), REPORT_ACCESS);
    EXPECT_EQ(form.ROForm_Id(), "R_TEST_RQ");
    ASSERT_NE(form.Get_Control("FROM_GRP"), nullptr);

    form.set_Extra_Where(Text_Lines({"X.KEY_VAL <> 'C3'"}));
    form.from_grp->set_AsText("A2");
    display();
    Test_RQ_Report_Form* report = report_form();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->RQForm, &form);
    EXPECT_EQ(report->Form_Type(), ftRO_Form);
    EXPECT_EQ(report->codes(), (std::vector<std::string>{"C2"}));
    EXPECT_EQ(form.before, 1);
    EXPECT_EQ(form.after, 1);

    // The same form again, the criterion changed and the extra WHERE switched off; a quote in
    // the criterion stays a value.
    form.extra_where_off = Logic_True;
    form.from_grp->set_AsText("A2");
    display();
    EXPECT_EQ(report_form(), report);
    EXPECT_TRUE(report->Extra_Where().empty());
    EXPECT_EQ(report->codes(), (std::vector<std::string>{"C2", "C3"}));
    form.from_grp->set_AsText("A1' OR '1'='1");
    display();
    EXPECT_TRUE(report->codes().empty());

    // A veto stops the display before the report form is laid out again.
    form.from_grp->set_AsText("A1");
    form.veto = true;
    display();
    EXPECT_EQ(form.before, 4);
    EXPECT_EQ(form.after, 3);
    EXPECT_TRUE(report->codes().empty());
    EXPECT_TRUE(shown_.texts.empty());

    // Print and export say that the output form does not offer them yet.
    form.RQForm_ToolBar()->click_btn("SYS_BTN_PRINT");
    form.RQForm_ToolBar()->click_btn("SYS_BTN_EXPORT");
    ASSERT_EQ(shown_.texts.size(), 2U);
    EXPECT_NE(shown_.texts[0].find("not available"), std::string::npos);

    // The report form freed forgets its query form's link.
    report->Free();
    EXPECT_EQ(form.ROForm(), nullptr);
}

TEST_P(RQ_Form_Db, AReportFormIdOfAnotherKindOrOfNoFormFiresNothingSilently) {
    for (const char* id : {"R_TEST_PLAIN", "R_NO_SUCH_FORM"}) {
        Test_RQ_Query_Form::report_form_id = id;
        plat::Owned<Test_RQ_Query_Form> form(plat::Make<Test_RQ_Query_Form>(nullptr));
        form->set_session_id(sid_);
        form->RQForm_ToolBar()->click_btn("SYS_BTN_DISPLAY");
        form->RQForm_ToolBar()->click_btn("SYS_BTN_PRINT");
        form->RQForm_ToolBar()->click_btn("SYS_BTN_EXPORT");
        EXPECT_EQ(form->ROForm(), nullptr) << id;
        EXPECT_EQ(form->before, 0) << id;
        EXPECT_EQ(Find_Open_PreForm(id), nullptr) << id;
    }
    EXPECT_TRUE(shown_.texts.empty());
}

TEST_P(RQ_Form_Db, FilterDictionariesAreRegisteredAfreshOnEachActivation) {
    Test_RQ_Query_Form& form = *query_form_;
    O_RQForm_ToolBar& bar = *form.RQForm_ToolBar();
    EXPECT_FALSE(bar.btn_visible("SYS_BTN_EXTRA_OBJ_FILTER"));
    for (int activation = 1; activation <= 2; ++activation) {
        form.Activate_Form();
        EXPECT_EQ(form.filter_registrations, activation);
        ASSERT_EQ(form.Extra_Query_Data().Selected_Dicts().size(), 2U);
        EXPECT_TRUE(bar.btn_visible("SYS_BTN_EXTRA_OBJ_FILTER"));
    }
    form.Clear_Filter_Dict();
    EXPECT_FALSE(bar.btn_visible("SYS_BTN_EXTRA_OBJ_FILTER"));
}

TEST_P(RQ_Form_Db, AnEmptyExtraDataFilterLeavesNoExtraObjectSql) {
    Test_RQ_Query_Form& form = *query_form_;
    form.Set_Lang(LATIN);
    form.Show();
    form.set_Extra_Obj_SQL(Text_Lines({"stale"}));
    auto show = [&form] {
        test::Modal_Watch<TQ_Extra_Query_Form> watch(
            [](TQ_Extra_Query_Form& window) { window.Close(); });
        form.Show_Extra_Obj_Filter();
        EXPECT_TRUE(watch.Seen());
    };
    show();
    EXPECT_TRUE(form.Extra_Obj_SQL().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, RQ_Form_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
