// The shipment summary pair run from its query form on both engines: shipments totalled per code
// of the "for" dictionary (void ones left out), a code without a dictionary row printing no
// names, the deductions of shipments outside the range sharing the row's codes and the deduction
// links when there are none else; grouped by order entries; a run or a move before a "for"
// choice refused, and the "for" entry never in the order list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "directsales/desktop/ds_form_classes.h"
#include "platform/gui/application.h"
#include "reports/catalogue/desktop/catalogue_forms.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_items.h"
#include "tests/reports/catalogue/desktop/report_transcript.h"
#include "tests/reports/catalogue/desktop/ship_for_form_fixture.h"
#include "tests/reports/catalogue/shipment_summary_fixture.h"
#include "ui/controls/buttons.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/list_boxes.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

using Lines = std::vector<std::string>;

// Code, name, amount, paid, not paid, deductions, deserved deductions, invoices, packages,
// returns, shipments.
constexpr const char* K1 = "K1 | Comp One | 150 | 150 | 0 | 0 | 18 | 0 | 0 | 0 | 2";
constexpr const char* K2 = "K2 | Comp Two | 280 | 230 | 50 | 0 | 6 | 0 | 0 | 0 | 2";
constexpr const char* K9 = "K9 |  | 40 | 0 | 40 | 0 | 0 | 0 | 0 | 0 | 1";

class Shipment_Summary_Db : public test::Ship_For_Form_Test<test::Shipment_Summary_Test> {
protected:
    TQ_Declared_Pair& open() { return open_form("Q_DS_SHIPMENT_SUMMARY", Day_0, Day_3); }
    static void choose_for(TQ_Declared_Pair& form, const char* dict_id) {
        auto* combo = dynamic_cast<O_ComboBox*>(form.Criteria("REP_TYPE"));
        combo->set_Selected_Item(combo->Get_Value_Index(ARABIC, dict_id));
    }
    static void pick(TQ_Declared_Pair& form, const char* dict_id) {
        auto* list = dynamic_cast<O_ListBox*>(form.Criteria("OBJ_LIST"));
        for (int i = 0; i < list->Items_Count(); ++i)
            if (list->Get_Buffer_Item(i) == dict_id) list->set_Selected_Item(i);
        form.Button("Sel_Btn")->Click();
    }
    std::string order_title(TQ_Declared_Pair& form) {
        auto* report = dynamic_cast<TR_Declared_Pair*>(form.ROForm());
        const O_Rep_Label_Item* item =
            report != nullptr ? report->Header_Item("ORDER_IN_TITLE_EDIT") : nullptr;
        return item != nullptr ? item->Caption.LText() : std::string("-");
    }
};

TEST_P(Shipment_Summary_Db, RowsPerForCode) {
    TQ_Declared_Pair& form = open();
    choose_for(form, "DS_SHIPMENT_COMP");
    EXPECT_EQ(form.Criteria("REP_TITLE")->Get_Buffer(LATIN)->AsText(),
              "Company Trans. Summary Report");
    form.Criteria("FROM_ID")->set_AsText("K1");
    form.Criteria("TO_ID")->set_AsText("K9");
    // K9 follows K2 and has no company row: its names are empty, not K2's.
    EXPECT_EQ(run(form), (Lines{K1, K2, K9}));
    EXPECT_EQ(order_title(form), "Company");
    // The code column is captioned by the "for" dictionary.
    auto* report = dynamic_cast<TR_Declared_Pair*>(form.ROForm());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->Table("DATA_TABLE")->Column("ID_COL")->Get_Header_Caption().LText(),
              "Company");

    // The range bound: K2 alone.
    form.Criteria("FROM_ID")->set_AsText("K2");
    form.Criteria("TO_ID")->set_AsText("K2");
    EXPECT_EQ(run(form), (Lines{K2}));
}

TEST_P(Shipment_Summary_Db, GroupedByOrderEntries) {
    TQ_Declared_Pair& form = open();
    choose_for(form, "DS_SHIPMENT_COMP");
    form.Criteria("FROM_ID")->set_AsText("K1");
    form.Criteria("TO_ID")->set_AsText("K9");
    // The "for" entry stays out of the order list.
    pick(form, "DS_SHIPMENT_COMP");
    EXPECT_EQ(order(form), Lines{});
    pick(form, "DS_DISTR");
    pick(form, "DS_SHIPMENT_RECEIVER");
    EXPECT_EQ(order(form), (Lines{"DS_DISTR", "DS_SHIPMENT_RECEIVER"}));
    const Lines rows = run(form);
    EXPECT_EQ(order_title(form), "Company/Receiver");
    // Distributor, then receiver (R1 only on SH1), then company; deductions by all three codes.
    EXPECT_EQ(
        rows,
        (Lines{"# Distributor : D02   Name D02",
               "# Receiver :    ", "K1 | Comp One | 50 | 0 | 50 | 0 | 11 | 0 | 0 | 0 | 1", K9,
               "=  |  | 90 | 0 | 90 | 0 | 11 | 0 | 0 | 0 | 2", "# Receiver : R1   Rcv One",
               "K1 | Comp One | 100 | 150 | -50 | 0 | 7 | 0 | 0 | 0 | 1",
               "=  |  | 100 | 150 | -50 | 0 | 7 | 0 | 0 | 0 | 1",
               "=  |  | 190 | 150 | 40 | 0 | 18 | 0 | 0 | 0 | 3", "# Distributor : D03   Name D03",
               "# Receiver :    ", K2, "=  |  | 280 | 230 | 50 | 0 | 6 | 0 | 0 | 0 | 2",
               "=  |  | 280 | 230 | 50 | 0 | 6 | 0 | 0 | 0 | 2"}))
        << testing::PrintToString(rows);
}

TEST_P(Shipment_Summary_Db, RefusedBeforeForChoice) {
    TQ_Declared_Pair& form = open();
    // A run and both moves, each refused with a message.
    EXPECT_EQ(run(form), Lines{});
    pick(form, "DS_DISTR");
    form.Button("Sel_All_Btn")->Click();
    EXPECT_EQ(order(form), Lines{});
    EXPECT_EQ(boxes_.texts.size(), 3u);

    // With a choice, "select all" moves every other entry and leaves the "for" one.
    choose_for(form, "DS_DISTR");
    form.Button("Sel_All_Btn")->Click();
    EXPECT_EQ(order(form), (Lines{"DS_SHIPMENT_COMP", "DS_SHIPMENT_RECEIVER"}));
    const auto* objects = dynamic_cast<const O_ListBox*>(form.Criteria("OBJ_LIST"));
    ASSERT_EQ(objects->Items_Count(), 1);
    EXPECT_EQ(objects->Get_Buffer_Item(0), "DS_DISTR");

    // A grouping entry chosen "for" leaves the order list.
    choose_for(form, "DS_SHIPMENT_COMP");
    EXPECT_EQ(order(form), (Lines{"DS_SHIPMENT_RECEIVER"}));
    EXPECT_EQ(objects->Items_Count(), 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Summary_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
