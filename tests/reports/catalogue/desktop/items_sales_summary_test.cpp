// The items sales summary run from its query form on both engines: with "sales only" the items
// sold in the date range whose figures are not all zero; without it every item ever sold, a
// zero row without an average discount; in other units the lines' second quantities.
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

class Items_Sales_Summary_Pair : public test::Sales_Obj_Test {
protected:
    void SetUp() override {
        Sales_Obj_Test::SetUp();
        if (HasFatalFailure()) return;
        Register_DS_Forms();
        sales_obj_world();
        // I105: a void sale in the range and a sale before it.
        inv_header("CA", "V2", "D02", Day_1, {{"VOID", "1"}, {"NET_VAL", "8"}, {"TOTAL_VAL", "8"}});
        inv_line("CA", "V2", "1", "I105", {{"QTY", "1"}, {"PRICE", "8"}, {"NET_TOTAL", "8"}});
        inv_header("CA", "O1", "D02", "2026-01-05", {{"NET_VAL", "6"}, {"TOTAL_VAL", "6"}});
        inv_line("CA", "O1", "1", "I105", {{"QTY", "1"}, {"PRICE", "6"}, {"NET_TOTAL", "6"}});
    }
    void TearDown() override {
        if (form_) {
            if (O_ROForm* report = form_->ROForm()) report->Free();
            form_.reset();
        }
        if (plat::Application* app = plat::Application::Instance()) app->Process_Messages();
        Sales_Obj_Test::TearDown();
    }
    Rows run(const char* sales_only, const char* other_units) {
        if (!form_) {
            form_ = plat::Owned<TQ_Declared_Pair>(
                dynamic_cast<TQ_Declared_Pair*>(Create_Form_By_Id("Q_SALES_ITEMS_SUM")));
            EXPECT_TRUE(form_);
            if (!form_) return {};
            form_->set_session_id(sid_);
            form_->Set_Lang(LATIN);
            form_->Start_Form(form_.get());
            form_->Criteria("FROM_DATE")->set_AsText(Day_0);
            form_->Criteria("TO_DATE")->set_AsText(Day_3);
        }
        form_->Criteria("Sales_Flag")->set_AsText(sales_only);
        form_->Criteria("Use_Qty2")->set_AsText(other_units);
        form_->RQForm_ToolBar()->click_btn("SYS_BTN_DISPLAY");
        const auto* report = dynamic_cast<TR_Declared_Pair*>(form_->ROForm());
        if (report == nullptr) return {};
        std::map<int, std::vector<std::string>> rows;
        for (const test::Recorded_Element& e : test::Recorded(*report->Form_Report()))
            if (!e.is_line && e.element->Is_Visible() == Logic_True && e.kind == epColumnData)
                rows[e.page * 10000 + e.row].push_back(e.latin);
        Rows all;
        for (auto& [row, cells] : rows) all.push_back(cells);
        return all;
    }

    plat::Owned<TQ_Declared_Pair> form_;
};

TEST_P(Items_Sales_Summary_Pair, SalesOnlyAllItemsAndOtherUnits) {
    const std::vector<std::string> i14 = {"I14", "Item I14", "3", "110", "-80", "-72.727", "190"};
    const std::vector<std::string> i2 = {"I2", "Item I2", "1", "7", "0", "0.000", "7"};
    EXPECT_EQ(run("1", "0"), (Rows{i14, i2}));
    EXPECT_EQ(run("0", "0"), (Rows{{"I105", "Item I105", "0", "0", "0", "", "0"}, i14, i2}));
    // The second quantity of I14 is 4 on its cash sale alone.
    EXPECT_EQ(run("1", "1"), (Rows{{"I14", "Item I14", "4", "110", "-80", "-72.727", "190"},
                                   {"I2", "Item I2", "0", "7", "0", "0.000", "7"}}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Items_Sales_Summary_Pair,
                         ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
