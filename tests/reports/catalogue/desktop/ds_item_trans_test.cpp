// The direct-selling item sales transactions run from the query form on both engines: the
// branch range of the default sales location, the lines of the chosen item (all without one)
// by date and time or grouped by distributor, the invoice type's name (none for a kind not
// known) and the quantities' report total.
#include "reports/catalogue/ds_item_trans.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "directsales/desktop/ds_form_classes.h"
#include "platform/gui/application.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/engine/report.h"
#include "tests/reports/catalogue/sales_obj_fixture.h"
#include "tests/reports/engine/recording_report.h"
#include "ui/controls/form_ids.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(Ds_Item_Trans_Rules, OrderingAndItemFilter) {
    EXPECT_EQ(Ds_Item_Trans_Order_Options(false, false), "INV.DOC_DATE,INV_IT.ADD_TIME");
    EXPECT_EQ(Ds_Item_Trans_Order_Options(true, false),
              "INV.DISTR_ID,INV.DOC_DATE,INV_IT.ADD_TIME");
    EXPECT_EQ(Ds_Item_Trans_Order_Options(true, true),
              "INV.SL_LOC_ID,INV.DISTR_ID,INV.DOC_DATE,INV_IT.ADD_TIME");
    EXPECT_EQ(Ds_Item_Trans_Item_Filter("").sql, "");
    const T_Sql_Fragment filter = Ds_Item_Trans_Item_Filter("I'14");
    EXPECT_EQ(filter.sql, "  AND ( INV_IT.ITEM_ID = :ITEM_VAL )");
    EXPECT_EQ(filter.params.Find("ITEM_VAL")->text, "I'14");
}

class Ds_Item_Trans_Pair : public test::Sales_Obj_Test {
protected:
    void SetUp() override {
        Sales_Obj_Test::SetUp();
        if (HasFatalFailure()) return;
        Register_DS_Forms();
        outside_.execute("UPDATE " + phys("SA_SALES_LOCATIONS_TBL") +
                         " SET BRANCH_ID = '1' WHERE SL_LOC_ID = '1'");
        // Centre 1: T2 cash of D02 at 09:00 (I14 × 1, I2 × 5), T1 credit of D05 at 10:00
        // (I14 × 2), T3 of an unknown kind of D02 the next day (I14 × 3); centre 40: T4.
        line("CA", "T2", "D02", Day_1, "1", "I14", "1", "09:00");
        line("CA", "T2", "D02", Day_1, "1", "I2", "5", "09:01", "2");
        line("CR", "T1", "D05", Day_1, "1", "I14", "2", "10:00");
        line("XX", "T3", "D02", Day_2, "1", "I14", "3", "08:00");
        line("CA", "T4", "D02", Day_1, "40", "I14", "9", "07:00");
    }
    void TearDown() override {
        if (form_) {
            if (O_ROForm* report = form_->ROForm()) report->Free();
            form_.reset();
        }
        if (plat::Application* app = plat::Application::Instance()) app->Process_Messages();
        Sales_Obj_Test::TearDown();
    }
    void line(const char* type, const char* id, const char* distr, const char* date,
              const char* centre, const char* item, const char* qty, const char* time,
              const char* counter = "1") {
        if (std::string(counter) == "1")
            inv_header(type, id, distr, date, {{"SL_LOC_ID", centre}, {"AREMARKS", id}});
        inv_line(type, id, counter, item,
                 {{"QTY", qty},
                  {"ST_QTY", qty},
                  {"ADD_TIME", time},
                  {"USER_ID", "U1"},
                  {"DOC_DATE", date}});
    }
    TQ_Declared_Pair& open() {
        form_ = plat::Owned<TQ_Declared_Pair>(
            dynamic_cast<TQ_Declared_Pair*>(Create_Form_By_Id("Q_DS_ITEM_TRANS")));
        EXPECT_TRUE(form_);
        form_->set_session_id(sid_);
        form_->Set_Lang(LATIN);
        form_->Start_Form(form_.get());
        form_->Criteria("FROM_DATE")->set_AsText(Day_0);
        form_->Criteria("TO_DATE")->set_AsText(Day_3);
        return *form_;
    }
    // Per row of data: time, invoice type, number, quantity, distributor; a group header's
    // text; the report total's row.
    Rows run(TQ_Declared_Pair& form) {
        form.RQForm_ToolBar()->click_btn("SYS_BTN_DISPLAY");
        const auto* report = dynamic_cast<TR_Declared_Pair*>(form.ROForm());
        if (report == nullptr) return {};
        std::map<int, std::vector<std::string>> rows;
        for (const test::Recorded_Element& e : test::Recorded(*report->Form_Report())) {
            if (e.is_line || e.element->Is_Visible() != Logic_True) continue;
            if (e.kind == epColumnData || e.kind == epGroupHeader || e.kind == epColumnFooter)
                rows[e.page * 10000 + e.row].push_back(e.latin);
        }
        Rows all;
        for (auto& [row, cells] : rows) {
            if (cells.size() < 8) {
                all.push_back(cells);
                continue;
            }
            all.push_back({cells[1], cells[2], cells[3], cells[5], cells[7]});
        }
        return all;
    }

    plat::Owned<TQ_Declared_Pair> form_;
};

// I14's lines of centre 1 by date and time with the quantities' report total; grouped by
// distributor; every item without one chosen.
TEST_P(Ds_Item_Trans_Pair, LinesByDateOrByDistributor) {
    TQ_Declared_Pair& form = open();
    EXPECT_EQ(form.Criteria_Text("FROM_BRANCH"), "1");
    EXPECT_EQ(form.Criteria_Text("TO_BRANCH"), "1");
    form.Criteria("ITEM_ID")->set_AsText("I14");
    const std::vector<std::string> t2 = {"09:00", "Cash AR Inv.", "T2", "1", "D02"};
    const std::vector<std::string> t1 = {"10:00", "Credit AR Inv.", "T1", "2", "D05"};
    const std::vector<std::string> t3 = {"08:00", "", "T3", "3", "D02"};
    EXPECT_EQ(run(form), (Rows{t2, t1, t3, {"", "", "", "6", ""}}));

    form.Criteria("GROUP_BY_DISTR")->set_AsText("1");
    const Rows grouped = run(form);
    ASSERT_EQ(grouped.size(), 6u);
    EXPECT_EQ(grouped[1], t2);
    EXPECT_EQ(grouped[2], t3);
    EXPECT_EQ(grouped[4], t1);
    EXPECT_NE(grouped[0][0].find("D02"), std::string::npos) << grouped[0][0];
    EXPECT_NE(grouped[3][0].find("D05"), std::string::npos) << grouped[3][0];

    form.Criteria("GROUP_BY_DISTR")->set_AsText("0");
    form.Criteria("ITEM_ID")->set_AsText("");
    EXPECT_EQ(run(form).size(), 5u) << "T2's other line too";
}

INSTANTIATE_TEST_SUITE_P(Backends, Ds_Item_Trans_Pair, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
