// The items additional data sales summary run from its query form on both engines: the items
// attribute alone (one row per value in range, zeros for one without sales), crossed with the
// sales locations grouped either way, and advanced lines that narrow the figures but not the
// rows (an emptied choice leaving none); the typed title; the rules of its fragments and extra
// lines.
#include "reports/catalogue/sales_obj_sales.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/sql_pieces.h"
#include "directsales/desktop/ds_form_classes.h"
#include "platform/gui/application.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/engine/report.h"
#include "reports/engine/report_items.h"
#include "stock/sales_summary.h"
#include "tests/reports/catalogue/sales_obj_fixture.h"
#include "tests/reports/engine/recording_report.h"
#include "tests/ui/controls/modal_run_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/list_boxes.h"
#include "ui/forms/sql_where_form.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(Sales_Obj_Sales_Rules, FragmentsAndExtraLines) {
    EXPECT_EQ(Obj_Sales_Group_By(osSALES_LOCATIONS_SIGN, "ITEM_ID", true),
              "A.ITEM_ID,INV.SL_LOC_ID");
    EXPECT_EQ(Obj_Sales_Group_By(osCOST_CENTERS_SIGN, "DA_X", false), "INV_IT.CC_ID,A.DA_X");
    EXPECT_EQ(Obj_Sales_Group_By(osEMPTY_SIGN, "ITEM_ID", true), "");
    const T_Sql_Fragment filter = Obj_Sales_Id_Filter(osBRANCHES_SIGN, "B'1", "B9");
    EXPECT_EQ(filter.sql, "And (INV.BRANCH_ID>=:ID_FROM And INV.BRANCH_ID<=:ID_TO)");
    ASSERT_NE(filter.params.Find("ID_FROM"), nullptr);
    EXPECT_EQ(filter.params.Find("ID_FROM")->text, "B'1");
    EXPECT_EQ(Obj_Sales_Id_Filter(osEMPTY_SIGN, "1", "2").sql, "");
    // Projects are conditioned on the invoice, as the row query groups them.
    EXPECT_EQ(Obj_Sales_Dimension_Condition(osPROJECTS_SIGN, "P\"1"),
              "INV.PRJ_ID=" + Sql_Text_Literal("P\"1"));
    EXPECT_EQ(Obj_Sales_Dimension_Condition(osEMPTY_SIGN, "1"), "");
    const struct {
        Text_Lines where, obj, expected;
    } cases[] = {
        {{"a", "b", "c"}, {}, {"a", " And b", " And c"}},
        {{"a"}, {"(x)"}, {"a", "AND", "(x)"}},
        {{}, {"(x)"}, {"(x)"}},
        {{}, {}, {}},
    };
    for (const auto& c : cases) {
        const Text_Lines lines = Obj_Sales_Advanced_Sql(c.where, c.obj);
        ASSERT_EQ(lines.count(), c.expected.count());
        for (int i = 0; i < lines.count(); ++i) EXPECT_EQ(lines[i], c.expected[i]);
    }
    EXPECT_EQ(Obj_Sales_Report_Types().size(), 9u);
    EXPECT_EQ(Sales_Dimension_No(Obj_Sales_Report_Types().back().Key), osEMPTY_SIGN);
}

class Sales_Obj_Sales_Pair : public test::Sales_Obj_Test {
protected:
    void SetUp() override {
        Sales_Obj_Test::SetUp();
        if (HasFatalFailure()) return;
        Register_DS_Forms();
        sales_obj_world();
    }
    void TearDown() override {
        if (form_) {
            if (O_ROForm* report = form_->ROForm()) report->Free();
            form_.reset();
        }
        if (plat::Application* app = plat::Application::Instance()) app->Process_Messages();
        Sales_Obj_Test::TearDown();
    }
    // The form on the items themselves from I1 to I2, Day 0 to Day 3, the dimension chosen.
    TQ_Declared_Pair& open(int report_type) {
        form_ = plat::Owned<TQ_Declared_Pair>(
            dynamic_cast<TQ_Declared_Pair*>(Create_Form_By_Id("Q_SA_OBJ_SALES")));
        EXPECT_TRUE(form_);
        form_->set_session_id(sid_);
        form_->Set_Lang(LATIN);
        form_->Start_Form(form_.get());
        auto* types = dynamic_cast<O_ComboBox*>(form_->Criteria("REPORT_TYPE"));
        types->set_Selected_Item(report_type);
        for (const auto& [id, text] : {std::pair<const char*, const char*>{"FROM_OBJ", "I1"},
                                       {"TO_OBJ", "I2"},
                                       {"FROM_DATE", Day_0},
                                       {"TO_DATE", Day_3}})
            form_->Criteria(id)->set_AsText(text);
        return *form_;
    }
    // Group headers as one cell rows, data rows with their visible cells.
    Rows run(TQ_Declared_Pair& form) {
        form.RQForm_ToolBar()->click_btn("SYS_BTN_DISPLAY");
        const auto* report = dynamic_cast<TR_Declared_Pair*>(form.ROForm());
        if (report == nullptr) return {};
        std::map<int, std::vector<std::string>> rows;
        for (const test::Recorded_Element& e : test::Recorded(*report->Form_Report())) {
            if (e.is_line || e.element->Is_Visible() != Logic_True) continue;
            if (e.kind == epColumnData || e.kind == epGroupHeader)
                rows[e.page * 10000 + e.row].push_back(e.latin);
        }
        Rows all;
        for (auto& [row, cells] : rows) all.push_back(cells);
        return all;
    }

    plat::Owned<TQ_Declared_Pair> form_;
};

constexpr int Sales_Locations = 2;
constexpr int Attribute_Alone = 8;

// The items from I1 to I2 alone: every item in range, I105 without sales at zero and without
// an average discount (amounts at rate 2 make I14's net above its total).
TEST_P(Sales_Obj_Sales_Pair, OneRowPerAttributeValue) {
    TQ_Declared_Pair& form = open(Attribute_Alone);
    EXPECT_EQ(form.Criteria_Text("OBJ_DICT_ID"), "ST_ITEM");
    EXPECT_EQ(run(form), (Rows{{"I105", "Item I105", "0", "0", "0", "", "0"},
                               {"I14", "Item I14", "3", "110", "-80", "-72.727", "190"},
                               {"I2", "Item I2", "1", "7", "0", "0.000", "7"}}));
}

// Crossed with the sales locations: grouped by location with a row per item, or by item with
// a row per location; an advanced line narrows the figures of the rows it touches and leaves
// every row standing.
TEST_P(Sales_Obj_Sales_Pair, CrossedWithADimension) {
    TQ_Declared_Pair& form = open(Sales_Locations);
    form.Criteria("FROM_ID")->set_AsText("1");
    form.Criteria("TO_ID")->set_AsText("40");
    EXPECT_EQ(run(form), (Rows{{"1  Centre One"},
                               {"I14", "Item I14", "1", "90", "-80", "-88.889", "170"},
                               {"I2", "Item I2", "1", "7", "0", "0.000", "7"},
                               {"40  Centre Forty"},
                               {"I14", "Item I14", "2", "20", "0", "0.000", "20"}}));

    form.Criteria("GRP_BY_TYPE")->set_AsText("1");
    EXPECT_EQ(run(form), (Rows{{"I14  Item I14"},
                               {"1", "Centre One", "1", "90", "-80", "-88.889", "170"},
                               {"40", "Centre Forty", "2", "20", "0", "0.000", "20"},
                               {"I2  Item I2"},
                               {"1", "Centre One", "1", "7", "0", "0.000", "7"}}));

    form.set_Extra_Where(Text_Lines{"INV.DOC_ID <> " + Sql_Text_Literal("C1")});
    form.Criteria("GRP_BY_TYPE")->set_AsText("0");
    EXPECT_EQ(run(form), (Rows{{"1  Centre One"},
                               {"I14", "Item I14", "2", "100", "-80", "-80.000", "180"},
                               {"I2", "Item I2", "1", "7", "0", "0.000", "7"},
                               {"40  Centre Forty"},
                               {"I14", "Item I14", "2", "20", "0", "0.000", "20"}}));
}

// The Advanced button: a chosen item narrows the figures of the other items to zero and keeps
// their rows; removing the condition and accepting the empty choice clears it. The report's title
// is the one typed in REP_TITLE.
TEST_P(Sales_Obj_Sales_Pair, AdvancedChoiceAndTitle) {
    TQ_Declared_Pair& form = open(Attribute_Alone);
    form.Criteria("REP_TITLE")->Get_Buffer(LATIN)->set_AsText("Attribute Sales");
    test::Modal_Watch<TSQLWhere_Form> choose([](TSQLWhere_Form& dialog) {
        ASSERT_EQ(dialog.Chosen_Selection()->Query_Fld_Name, "INV_IT.ITEM_ID");
        dialog.From_Id_Edit()->set_AsText("I2");
        dialog.To_Id_Edit()->set_AsText("I2");
        dialog.Next_Id()->set_AsText("I2");
        dialog.Add_To_Condition_List(nullptr);
        dialog.O_PFrmProp1DoIt(&dialog);
    });
    form.Button("Adv_Selection")->Click_Button();
    ASSERT_TRUE(choose.Seen());
    const Rows all = {{"I105", "Item I105", "0", "0", "0", "", "0"},
                      {"I14", "Item I14", "3", "110", "-80", "-72.727", "190"},
                      {"I2", "Item I2", "1", "7", "0", "0.000", "7"}};
    EXPECT_EQ(run(form), (Rows{all[0], {"I14", "Item I14", "0", "0", "0", "", "0"}, all[2]}));
    const auto* report = dynamic_cast<TR_Declared_Pair*>(form.ROForm());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->Header_Item("REP_TITLE")->Caption.LText(), "Attribute Sales");

    // The condition removed in the dialog and the empty choice accepted.
    test::Modal_Watch<TSQLWhere_Form> none([](TSQLWhere_Form& dialog) {
        ASSERT_EQ(dialog.Condition_List()->Items_Count(), 1);
        dialog.Condition_List()->set_Selected_Item(0);
        dialog.Remove_Item(nullptr);
        dialog.O_PFrmProp1DoIt(&dialog);
    });
    form.Button("Adv_Selection")->Click_Button();
    ASSERT_TRUE(none.Seen());
    EXPECT_EQ(form.Extra_Where().count(), 0);
    EXPECT_EQ(run(form), all);
}

INSTANTIATE_TEST_SUITE_P(Backends, Sales_Obj_Sales_Pair, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
