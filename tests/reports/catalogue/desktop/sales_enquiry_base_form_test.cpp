// The sales enquiries' base form through a pair derived from it: the first report type and
// sorting are chosen at start; a report type fills its groupings and the level edit; a grouping
// sets the group dictionary and fields; a run writes the ORDER BY text and its title.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "data/table_registry.h"
#include "directsales/desktop/ds_form_classes.h"
#include "platform/gui/application.h"
#include "reports/catalogue/desktop/catalogue_forms.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/pair_declarations.h"
#include "reports/engine/desktop/ro_form.h"
#include "tests/reports/catalogue/catalogue_fixture.h"
#include "tests/reports/catalogue/desktop/pair_run_support.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/controls/form_ids.h"

namespace qzv {
namespace {

constexpr const char* Test_Sales = R"({
  "Query": {"Id": "Q_TEST_SALES", "ROForm_Id": "R_TEST_SALES", "Extends": "Q_SALES_ABS"},
  "Report": {"Tables": [{"Id": "T", "SQL": ["SELECT 1 AS N"],
                         "Columns": [{"Id": "N", "Kind": "number", "Field": "N"}]}]}})";

class Sales_Enquiry_Base_Form : public test::Catalogue_Test {
protected:
    void SetUp() override {
        Catalogue_Test::SetUp();
        if (HasFatalFailure()) return;
        Register_DS_Forms();
        std::vector<std::string_view> texts = Pair_Declaration_Texts();
        texts.push_back(Test_Sales);
        Register_Declared_Pair(Read_Pair_Declarations(texts).back());
    }
    void TearDown() override {
        if (form_) {
            if (O_ROForm* report = form_->ROForm()) report->Free();
            form_.reset();
        }
        if (plat::Application* app = plat::Application::Instance()) app->Process_Messages();
        Catalogue_Test::TearDown();
    }
    TQ_Declared_Pair& open() {
        form_ = plat::Owned<TQ_Declared_Pair>(
            dynamic_cast<TQ_Declared_Pair*>(Create_Form_By_Id("Q_TEST_SALES")));
        EXPECT_TRUE(form_);
        form_->set_session_id(sid_);
        form_->Start_Form(form_.get());
        return *form_;
    }
    static O_ComboBox* combo(const TQ_Declared_Pair& form, const char* id) {
        return dynamic_cast<O_ComboBox*>(form.Criteria(id));
    }

    plat::Owned<TQ_Declared_Pair> form_;
};

TEST_P(Sales_Enquiry_Base_Form, ReportTypeGroupingAndOrdering) {
    TQ_Declared_Pair& form = open();
    O_ComboBox* types = combo(form, "REPORT_TYPE");
    O_ComboBox* groupings = combo(form, "GROUPING_OPTIONS");
    ASSERT_NE(types, nullptr);
    ASSERT_NE(groupings, nullptr);
    EXPECT_EQ(types->Items_Count(), 10);
    EXPECT_EQ(types->Selected_Item(), 0);
    EXPECT_EQ(combo(form, "SORTING_SELECTION")->Selected_Item(), 0);
    EXPECT_EQ(groupings->Items_Count(), 3);
    EXPECT_EQ(form.Criteria_Text("GROUP_FLDS"), "INV.AR_AC_ID");

    // Customers grouped by customer group, sorted by date.
    groupings->set_Selected_Item(1);
    combo(form, "SORTING_SELECTION")->set_Selected_Item(1);
    EXPECT_EQ(form.Criteria_Text("GROUP_INFO"), "AR_GROUP");
    EXPECT_EQ(form.Criteria_Text("GROUP_FLDS"), "INV.GROUP_ID,INV.AR_AC_ID");
    EXPECT_EQ(form.Criteria_Text("ORDER_OPTIONS"), "INV.DOC_DATE");
    form.Hooks().Before_Fire(form);
    EXPECT_EQ(form.Criteria_Text("ORDER_OPTIONS"), "INV.GROUP_ID,INV.AR_AC_ID,INV.DOC_DATE");
    EXPECT_EQ(form.Criteria("ORDER_TITLE")->Get_Buffer(LATIN)->AsText(),
              "Customer Group then   Customers then Document Date");

    // Branches have no grouping; the level edit stays within the format.
    types->set_Selected_Item(2);
    EXPECT_EQ(groupings->Items_Count(), 1);
    EXPECT_EQ(groupings->Selected_Item(), 0);
    EXPECT_EQ(form.Criteria_Text("GROUP_FLDS"), "INV.BRANCH_ID");
    groupings->set_Selected_Item(0);
    EXPECT_EQ(form.Criteria_Text("GROUP_INFO"), "");
    // A one-level code: the level edit shows 1, is not edited, and a typed level goes back to 1.
    O_Control* level = form.Criteria("UP_TO_LEVEL");
    EXPECT_EQ(Trim_Text(level->AsText()), "1");
    EXPECT_EQ(level->Ctrl_Mode(), CONTROL_IS_DISPLAYED_NON_STOP);
    for (const char* typed : {"0", "9"}) {
        level->set_AsText(typed);
        T_Logic ok = Logic_True;
        level->OnValidate()(level, ok);
        EXPECT_EQ(Trim_Text(level->AsText()), "1") << typed;
    }
    form.Hooks().Before_Fire(form);
    EXPECT_EQ(form.Criteria_Text("ORDER_OPTIONS"), "INV.BRANCH_ID,INV.DOC_DATE");

    // The period criteria span twelve periods; a number not above 0 is refused.
    O_Control* from = form.Criteria("FROM_PERIOD");
    from->set_AsText("5");
    T_Logic ok = Logic_False;
    from->OnValidate()(from, ok);
    EXPECT_EQ(ok, Logic_True);
    EXPECT_EQ(Trim_Text(form.Criteria_Text("TO_PERIOD")), "016");
    boxes_.texts.clear();
    from->set_AsText("0");
    from->OnValidate()(from, ok);
    EXPECT_EQ(ok, Logic_False);
    EXPECT_EQ(boxes_.texts.size(), 1u);
    EXPECT_EQ(Trim_Text(form.Criteria_Text("TO_PERIOD")), "016");
}

// A chosen grouping gives GROUP_INFO its dictionary's table, from which the reports name the
// groups; "No Grouping" takes it away.
TEST_P(Sales_Enquiry_Base_Form, GroupInfoTakesTheGroupingTable) {
    test::Test_Dict salesmen(sid_, "AR_SALESMAN");
    salesmen->set_master_Table_Info_Name("SALESMEN_TBL");
    TQ_Declared_Pair& form = open();
    O_Control* info = form.Criteria("GROUP_INFO");
    EXPECT_EQ(info->Master_Table_Info(), nullptr);
    combo(form, "GROUPING_OPTIONS")->set_Selected_Item(2);
    EXPECT_EQ(form.Criteria_Text("GROUP_INFO"), "AR_SALESMAN");
    ASSERT_NE(info->Master_Table_Info(), nullptr);
    EXPECT_TRUE(Same_Text(info->Master_Table_Info()->Name(), "SALESMEN_TBL"));
    combo(form, "GROUPING_OPTIONS")->set_Selected_Item(0);
    EXPECT_EQ(form.Criteria_Text("GROUP_INFO"), "");
    EXPECT_EQ(info->Master_Table_Info(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, Sales_Enquiry_Base_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
