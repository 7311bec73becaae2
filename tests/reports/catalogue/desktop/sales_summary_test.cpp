// The sales summary by dimension run from its query form on both engines: at the item code's
// last level a row per item, grouped under the code's first level with the group's totals; at
// the first level one row per run of items whose cut codes match, its figures summing every code
// under the cut one and no other (a "_" in a code is no wildcard); grouped, a run and its figures
// stay within the grouping value; the report picture's captions follow the dimension.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "data/fiscal_periods.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/desktop/ds_form_classes.h"
#include "platform/gui/application.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/engine/desktop/report_image.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "tests/reports/catalogue/sales_obj_fixture.h"
#include "tests/reports/engine/recording_report.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/form_ids.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

using Rows = std::vector<std::vector<std::string>>;

constexpr int Items_Report_Type = 8;

class Sales_Summary_Pair : public test::Sales_Obj_Test {
protected:
    void SetUp() override {
        Sales_Obj_Test::SetUp();
        if (HasFatalFailure()) return;
        Register_DS_Forms();
        sales_obj_world();
        // I105 sold in the range: under I1 with I14. I_5 under "I_", which matches no other code.
        rule_item("I_5", "0", "0");
        inv_header("CA", "A4", "D02", Day_1,
                   {{"NET_VAL", "3"}, {"INV_NET_AFTER_TAX", "3"}, {"TOTAL_VAL", "3"}});
        inv_line("CA", "A4", "1", "I_5", {{"QTY", "1"}, {"PRICE", "3"}, {"NET_TOTAL", "3"}});
        inv_header("CA", "A3", "D02", Day_1,
                   {{"NET_VAL", "5"}, {"INV_NET_AFTER_TAX", "5"}, {"TOTAL_VAL", "5"}});
        inv_line("CA", "A3", "1", "I105", {{"QTY", "1"}, {"PRICE", "5"}, {"NET_TOTAL", "5"}});
        // Item codes of two levels of two characters, without a separator.
        O_Dict* items = Get_Dict_By_Id(sid_, "ST_ITEM");
        ASSERT_NE(items, nullptr);
        items->Format().Levels().Put(1, 2);
        items->Format().Levels().Put(2, 2);
        items->Format().set_Separator("");
    }
    void TearDown() override {
        if (form_) {
            if (O_ROForm* report = form_->ROForm()) report->Free();
            form_.reset();
        }
        if (plat::Application* app = plat::Application::Instance()) app->Process_Messages();
        Sales_Obj_Test::TearDown();
    }
    Rows run(const char* level, int grouping = 0) {
        if (!form_) {
            form_ = plat::Owned<TQ_Declared_Pair>(
                dynamic_cast<TQ_Declared_Pair*>(Create_Form_By_Id(form_id_)));
            EXPECT_TRUE(form_);
            if (!form_) return {};
            form_->set_session_id(sid_);
            form_->Set_Lang(LATIN);
            if (start_) start_(*form_);
            form_->Start_Form(form_.get());
            form_->Criteria("FROM_DATE")->set_AsText(Day_0);
            form_->Criteria("TO_DATE")->set_AsText(Day_3);
            dynamic_cast<O_ComboBox*>(form_->Criteria("REPORT_TYPE"))
                ->set_Selected_Item(Items_Report_Type);
        }
        form_->Criteria("UP_TO_LEVEL")->set_AsText(level);
        dynamic_cast<O_ComboBox*>(form_->Criteria("GROUPING_OPTIONS"))->set_Selected_Item(grouping);
        form_->RQForm_ToolBar()->click_btn("SYS_BTN_DISPLAY");
        const auto* report = dynamic_cast<TR_Declared_Pair*>(form_->ROForm());
        if (report == nullptr) return {};
        std::map<int, std::vector<std::string>> rows;
        for (const test::Recorded_Element& e : test::Recorded(*report->Form_Report()))
            if (!e.is_line && e.element->Is_Visible() == Logic_True &&
                (e.kind == epColumnData || e.kind == epGroupHeader ||
                 (e.kind == epGroupFooter && !e.latin.empty())))
                rows[e.page * 10000 + e.row].push_back(e.latin);
        Rows all;
        for (auto& [row, cells] : rows) all.push_back(cells);
        return all;
    }

    std::function<void(TQ_Declared_Pair&)> start_;
    const char* form_id_ = "Q_SALES_SUMMARY";
    plat::Owned<TQ_Declared_Pair> form_;
};

TEST_P(Sales_Summary_Pair, RowsPerCodeCutToTheLevel) {
    // Cash, cash returns, credit, credit returns, net; I14's debit note moves no figure. At the
    // last level the rows group under their first level: I1 has no item of its own, so its
    // caption is the code and two blanks.
    const std::vector<std::string> i2 = {"I2", "Item I2", "7", "0", "0", "0", "7"};
    EXPECT_EQ(run("2"), (Rows{{"I1  "},
                              {"I105", "Item I105", "5", "0", "0", "0", "5"},
                              {"I14", "Item I14", "180", "10", "20", "0", "190"},
                              {"Total Of :", "185", "10", "20", "0", "195"},
                              {"I2  Item I2"},
                              i2,
                              {"Total Of :Item I2", "7", "0", "0", "0", "7"},
                              {"I_  "},
                              {"I_5", "Item I_5", "3", "0", "0", "0", "3"},
                              {"Total Of :", "3", "0", "0", "0", "3"}}));
    // At the first level, no parent group; I1's figures are those of I105 and I14.
    EXPECT_EQ(
        run("1"),
        (Rows{{"I1", "", "185", "10", "20", "0", "195"}, i2, {"I_", "", "3", "0", "0", "0", "3"}}));
    // Grouped by the lines' item group: I105 in G2 with I2, so I1 is split by group.
    for (const auto& [item, group] :
         {std::pair{"I14", "G1"}, {"I105", "G2"}, {"I2", "G2"}, {"I_5", "G3"}})
        outside_.execute("UPDATE " + phys("SA_INVOICES_ITEMS_TBL") + " SET IT_GRP_ID = '" + group +
                         "' WHERE ITEM_ID = '" + item + "'");
    // The groups have no names here: their captions are the code and two blanks.
    EXPECT_EQ(run("1", 1), (Rows{{"G1  "},
                                 {"I1", "", "180", "10", "20", "0", "190"},
                                 {"Total Of :", "180", "10", "20", "0", "190"},
                                 {"G2  "},
                                 {"I1", "", "5", "0", "0", "0", "5"},
                                 i2,
                                 {"Total Of :", "12", "0", "0", "0", "12"},
                                 {"G3  "},
                                 {"I_", "", "3", "0", "0", "0", "3"},
                                 {"Total Of :", "3", "0", "0", "0", "3"}}));
}

// A fiscal year from July: twelve periods from March, captioned by their months; each row's
// sales in the period of its documents and their total. A last period beyond the twelve is
// refused.
TEST_P(Sales_Summary_Pair, YearlySummaryByPeriods) {
    // The form's module and the sales module (which dates the documents) share the year.
    std::vector<std::unique_ptr<TO_Periods>> periods;
    form_id_ = "Q_YEAR_SALES_SUMMARY";
    start_ = [&](TQ_Declared_Pair& form) {
        for (const std::string& module : {form.Owner_Module_Id(), std::string("SA")}) {
            periods.push_back(
                std::make_unique<TO_Periods>(module, GREGORIAN, Get_Session_Comp_Id(sid_)));
            periods.back()->set_Year_Start("2025-07-01");
            periods.back()->set_Periods_per_Year(12);
        }
    };
    run("2");
    ASSERT_TRUE(form_);
    O_Control* from = form_->Criteria("FROM_PERIOD");
    from->set_AsText("9");
    T_Logic ok = Logic_False;
    from->OnValidate()(from, ok);
    ASSERT_EQ(ok, Logic_True);
    EXPECT_EQ(Trim_Text(form_->Criteria_Text("TO_PERIOD")), "020");
    O_Control* to = form_->Criteria("TO_PERIOD");
    to->set_AsText("21");
    to->OnValidate()(to, ok);
    EXPECT_EQ(ok, Logic_False);
    to->set_AsText("20");
    to->OnValidate()(to, ok);
    EXPECT_EQ(ok, Logic_True);
    // Every document lies in March, the first period; I14's return lessens it.
    const std::vector<std::string> nil(11, "0");
    const auto row = [&](std::vector<std::string> cells, const std::string& amount) {
        cells.push_back(amount);
        cells.insert(cells.end(), nil.begin(), nil.end());
        cells.push_back(amount);
        return cells;
    };
    EXPECT_EQ(run("2"), (Rows{{"I1  "},
                              row({"I105", "Item I105"}, "5"),
                              row({"I14", "Item I14"}, "190"),
                              row({"Total Of :"}, "195"),
                              {"I2  Item I2"},
                              row({"I2", "Item I2"}, "7"),
                              row({"Total Of :Item I2"}, "7"),
                              {"I_  "},
                              row({"I_5", "Item I_5"}, "3"),
                              row({"Total Of :"}, "3")}));
    const auto* report = dynamic_cast<TR_Declared_Pair*>(form_->ROForm());
    ASSERT_NE(report, nullptr);
    std::vector<std::string> captions;
    for (int i = 1; i <= 12; ++i)
        captions.push_back(
            report->Table("Data_Table")->Column("MONTH_" + std::to_string(i))->Caption.LText());
    EXPECT_EQ(captions, (std::vector<std::string>{"03--2026", "04--2026", "05--2026", "06--2026",
                                                  "07--2026", "08--2026", "09--2026", "10--2026",
                                                  "11--2026", "12--2026", "01--2027", "02--2027"}));
}

// The report picture's first two columns name the chosen dimension in both languages; the
// other columns stay.
TEST_P(Sales_Summary_Pair, PictureCaptionsNameTheDimension) {
    run("1");
    ASSERT_TRUE(form_);
    auto* picture = dynamic_cast<O_Report_Image*>(form_->Criteria("REPORT_IMAGE"));
    ASSERT_NE(picture, nullptr);
    const auto first_three = [](const Text_Lines& lines) {
        return std::vector<std::string>{lines[0], lines[1], lines[2]};
    };
    EXPECT_EQ(first_three(picture->Cols_LText()),
              (std::vector<std::string>{"Item Id", "Item Descr.", "Item No."}));
    EXPECT_EQ(first_three(picture->Cols_AText()),
              (std::vector<std::string>{"رقم الصنفّ", "إسم الصنفّ", "رقم الصنف"}));
    dynamic_cast<O_ComboBox*>(form_->Criteria("REPORT_TYPE"))->set_Selected_Item(0);
    EXPECT_EQ(first_three(picture->Cols_LText()),
              (std::vector<std::string>{"Customer Id", "Customer Descr.", "Item No."}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Sales_Summary_Pair, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
