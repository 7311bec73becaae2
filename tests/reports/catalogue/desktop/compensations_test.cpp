// The compensation pairs run from their query forms on both engines: the level rebinding the
// range and standing among the transactions' grouping fields (never among the summary's), the
// document level served in the transactions, group captions with the concatenated names, the
// "For Id." header, the advanced conditions, and the summary grouped by the level or by item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "directsales/desktop/ds_form_classes.h"
#include "platform/gui/application.h"
#include "reports/catalogue/desktop/catalogue_forms.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/engine/report.h"
#include "reports/engine/report_items.h"
#include "tests/reports/catalogue/compensations_fixture.h"
#include "tests/reports/catalogue/desktop/report_transcript.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/list_boxes.h"
#include "ui/controls/order_list_panel.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

using Lines = std::vector<std::string>;

// Level combo entries: ST_ITEM, DS_DISTR, DS_COMPENSATE, DS_SHIPMENT, then the empty one.
enum { lvItem, lvDistr, lvCompensate, lvShipment, lvNone };

class Compensations_Db : public test::Compensations_Test {
protected:
    void SetUp() override {
        Compensations_Test::SetUp();
        if (HasFatalFailure()) return;
        Register_DS_Forms();
        Register_Catalogue_Forms();
    }
    void TearDown() override {
        if (form_) {
            if (O_ROForm* report = form_->ROForm()) report->Free();
            form_.reset();
        }
        if (plat::Application* app = plat::Application::Instance()) app->Process_Messages();
        Compensations_Test::TearDown();
    }
    TQ_Declared_Pair& open(const char* id) {
        form_ =
            plat::Owned<TQ_Declared_Pair>(dynamic_cast<TQ_Declared_Pair*>(Create_Form_By_Id(id)));
        EXPECT_TRUE(form_) << id;
        form_->set_session_id(sid_);
        form_->Start_Form(form_.get());
        form_->Set_Lang(LATIN);
        form_->Criteria("FROM_DATE")->set_AsText(Day_0);
        form_->Criteria("TO_DATE")->set_AsText(Day_3);
        return *form_;
    }
    static void level(TQ_Declared_Pair& form, int index) {
        dynamic_cast<O_ComboBox*>(form.Criteria("REP_TYPE"))->set_Selected_Item(index);
    }
    static void range(TQ_Declared_Pair& form, const char* from, const char* to) {
        form.Criteria("FROM_ID")->set_AsText(from);
        form.Criteria("TO_ID")->set_AsText(to);
    }
    static o_panel_order_list& panel(const TQ_Declared_Pair& form) {
        return *dynamic_cast<o_panel_order_list*>(form.Part("ORDER_LIST"));
    }
    // The chosen grouping fields' keys, in order.
    static Lines groups(const TQ_Declared_Pair& form) {
        Lines keys;
        const O_ListBox* chosen = panel(form).select_list();
        for (int i = 0; i < chosen->Items_Count(); ++i) keys.push_back(chosen->Get_Buffer_Item(i));
        return keys;
    }
    Lines run(TQ_Declared_Pair& form) {
        form.RQForm_ToolBar()->click_btn("SYS_BTN_DISPLAY");
        const auto* report = dynamic_cast<TR_Declared_Pair*>(form.ROForm());
        return report != nullptr ? test::Report_Transcript(*report->Form_Report()) : Lines{};
    }
    std::string header(const TQ_Declared_Pair& form, const char* id) {
        const auto* report = dynamic_cast<TR_Declared_Pair*>(form.ROForm());
        return report->Header_Item(id)->Caption.LText();
    }

    plat::Owned<TQ_Declared_Pair> form_;
};

TEST_P(Compensations_Db, TransactionsByLevelAndGroups) {
    TQ_Declared_Pair& form = open("Q_DS_COMPENSATE_TRANS");
    EXPECT_EQ(dynamic_cast<O_ComboBox*>(form.Criteria("REP_TYPE"))->Items_Count(), 5);

    // The level stands among the grouping fields; a new level takes the old one's place.
    level(form, lvDistr);
    EXPECT_EQ(groups(form), (Lines{"DS_DISTR"}));
    EXPECT_EQ(form.Criteria("REP_TITLE")->Get_Buffer(LATIN)->AsText(),
              "Distributor Compensate Trans. Report");
    // The codes checked show their names beside them; a new level clears them.
    range(form, "D02", "D03");
    for (const char* id : {"FROM_ID", "TO_ID"})
        EXPECT_EQ(form.Criteria(id)->DoValidate(), Logic_True) << id;
    EXPECT_EQ(form.Criteria("FROM_ID_NAME")->Get_Buffer(LATIN)->AsText(), "Name D02");
    EXPECT_EQ(form.Criteria("TO_ID_NAME")->Get_Buffer(LATIN)->AsText(), "Name D03");
    panel(form).select_list()->set_Selected_Item(-1);
    panel(form).order_list()->set_Selected_Item(lvShipment);
    panel(form).one_Btn_Click(nullptr);
    level(form, lvCompensate);
    EXPECT_EQ(groups(form), (Lines{"DS_SHIPMENT", "DS_COMPENSATE"}));
    EXPECT_EQ(form.Criteria("FROM_ID_NAME")->Get_Buffer(LATIN)->AsText(), "");

    // The document level in the transactions: one document, grouped by shipment then document,
    // the captions with the names made of date and name on each engine.
    range(form, "C1", "C1");
    EXPECT_EQ(
        run(form),
        (Lines{"# Shipment : SH_A   2026-03-10-Ship A", "# Compensation : C1   2026-03-10-Comp C1",
               "C1 | 2026-03-10 | D02 | Name D02 | SH_A | S1 | I14 | Item I14 | 2 | 1 | ADMIN",
               "C1 | 2026-03-10 | D02 | Name D02 | SH_A | S1 | I105 | Item I105 | 3 | 1 | ADMIN",
               "=  |  |  |  |  |  |  |  | 5 | 2 | ", "=  |  |  |  |  |  |  |  | 5 | 2 | "}));
    EXPECT_EQ(header(form, "FROM_ID"), "For Id. : C1");
    EXPECT_EQ(header(form, "REPORT_TITLE"), "Compensation Compensate Trans. Report");

    // No level: no range, the codes disabled, the documents of the period by date.
    level(form, lvNone);
    EXPECT_FALSE(form.Criteria("FROM_ID")->Enabled());
    EXPECT_EQ(groups(form), (Lines{"DS_SHIPMENT"}));
    panel(form).select_list()->set_Selected_Item(0);
    panel(form).del_Btn_Click(nullptr);
    form.Criteria("TO_DATE")->set_AsText(Day_2);
    EXPECT_EQ(
        run(form),
        (Lines{"C1 | 2026-03-10 | D02 | Name D02 | SH_A | S1 | I14 | Item I14 | 2 | 1 | ADMIN",
               "C1 | 2026-03-10 | D02 | Name D02 | SH_A | S1 | I105 | Item I105 | 3 | 1 | ADMIN",
               "C2 | 2026-03-11 | D03 | Name D03 | SH_B | S1 | I14 | Item I14 | 5 | 1 | ADMIN",
               "=  |  |  |  |  |  |  |  | 10 | 3 | "}));

    // An advanced condition as the selection dialog writes it narrows the rows.
    form.Criteria("TO_DATE")->set_AsText(Day_3);
    dynamic_cast<O_ListBox*>(form.Criteria("WHERE_LIST"))
        ->Add_raw_element("TRANS.ITEM_ID = \"I14\"", "TRANS.ITEM_ID = \"I14\"", "I14", "I14",
                          nullptr);
    EXPECT_EQ(
        run(form),
        (Lines{"C1 | 2026-03-10 | D02 | Name D02 | SH_A | S1 | I14 | Item I14 | 2 | 1 | ADMIN",
               "C2 | 2026-03-11 | D03 | Name D03 | SH_B | S1 | I14 | Item I14 | 5 | 1 | ADMIN",
               "=  |  |  |  |  |  |  |  | 7 | 2 | "}));
}

TEST_P(Compensations_Db, SummaryByLevelOrItem) {
    TQ_Declared_Pair& form = open("Q_DS_COMPENSATE_SUMMARY");
    // The level is never a grouping field of the summary, also after Sel_All.
    level(form, lvShipment);
    panel(form).all_Btn_Click(nullptr);
    EXPECT_EQ(groups(form), (Lines{"ST_ITEM", "DS_DISTR", "DS_COMPENSATE"}));
    EXPECT_EQ(form.Criteria("REP_TITLE")->Get_Buffer(LATIN)->AsText(),
              "Shipment Compensate Summary Report");
    for (int i = 0; i < 3; ++i) {
        panel(form).select_list()->set_Selected_Item(0);
        panel(form).del_Btn_Click(nullptr);
    }
    // By shipment: the quantities summed, the names of date and name.
    range(form, "SH_A", "SH_B");
    EXPECT_EQ(run(form), (Lines{"SH_A | 2026-03-10-Ship A | 6", "SH_B | 2026-03-09-Ship B | 5",
                                "=  |  | 11"}));
    EXPECT_EQ(header(form, "FROM_ID"), "From Id. : SH_A");

    // By distributor within item: one group per item.
    level(form, lvDistr);
    range(form, "D01", "D09");
    panel(form).order_list()->set_Selected_Item(lvItem);
    panel(form).one_Btn_Click(nullptr);
    EXPECT_EQ(run(form),
              (Lines{"# Item : I105   Item I105", "D02 | Name D02 | 3", "=  |  | 3",
                     "# Item : I14   Item I14", "D02 | Name D02 | 2", "D03 | Name D03 | 5",
                     "=  |  | 7", "# Item : INS   Item INS", "D02 | Name D02 | 1", "=  |  | 1"}));

    // No level and no grouping: by item.
    panel(form).select_list()->set_Selected_Item(0);
    panel(form).del_Btn_Click(nullptr);
    level(form, lvNone);
    EXPECT_EQ(run(form), (Lines{"I105 | Item I105 | 3", "I14 | Item I14 | 7", "INS | Item INS | 1",
                                "=  |  | 11"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Compensations_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
