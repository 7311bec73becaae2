// The shipment transactions pair run from its query form on both engines: the "for" choice
// (none, an ordinary dictionary with its group, the receiver on the delivery date, the delivery
// documents printing a shipment once per document), the chosen statuses, each payment option,
// the paid amount capped at the shipment's amount, the deductions, the sixth order entry refused.
// Each shipment has a day of its own: rows of one day have no order among them.
#include "reports/catalogue/shipment_trans.h"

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
#include "tests/reports/catalogue/desktop/report_transcript.h"
#include "tests/reports/catalogue/desktop/ship_for_form_fixture.h"
#include "tests/reports/catalogue/shipment_trans_fixture.h"
#include "ui/controls/buttons.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/list_boxes.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

using Lines = std::vector<std::string>;

// The printed rows: shipment, date, ref., amount, paid (capped), not paid, deductions total,
// deserved and calculated deductions, packages, status, receiver, area.
constexpr const char* SH1 =
    "SH1 | 2026-03-09 | REF_SH1 | 100 | 100 | 0 | 0 | 7 | 3 | 0 | Delievered | Rcv One | ";
constexpr const char* SH2 =
    "SH2 | 2026-03-10 | REF_SH2 | 200 | 200 | 0 | 0 | 0 | 0 | 0 | Paid |  | ";
constexpr const char* SH3 =
    "SH3 | 2026-03-11 | REF_SH3 | 50 | 0 | 50 | 0 | 0 | 0 | 0 | Calc. Discount |  | ";
constexpr const char* SH4 =
    "SH4 | 2026-03-12 | REF_SH4 | 80 | 30 | 50 | 0 | 0 | 0 | 0 | Delievered |  | ";

// "For" entries: the sixteen dictionaries the session knows, then "None".
int for_index(const TQ_Declared_Pair& form, const char* dict_id) {
    const auto* combo = dynamic_cast<const O_ComboBox*>(form.Criteria("REP_TYPE"));
    const int index = *dict_id != 0 ? combo->Get_Value_Index(ARABIC, dict_id) : -1;
    return index >= 0 ? index : combo->Items_Count() - 1;
}

class Shipment_Trans_Db : public test::Ship_For_Form_Test<test::Shipment_Trans_Test> {
protected:
    TQ_Declared_Pair& open() { return open_form("Q_DS_SHIPMENT_TRANS", Day_0, Day_3); }
    static void choose_for(TQ_Declared_Pair& form, const char* dict_id) {
        dynamic_cast<O_ComboBox*>(form.Criteria("REP_TYPE"))
            ->set_Selected_Item(for_index(form, dict_id));
    }
    static void click(TQ_Declared_Pair& form, const char* button) { form.Button(button)->Click(); }
};

TEST_P(Shipment_Trans_Db, ForChoicesAndOrderList) {
    TQ_Declared_Pair& form = open();
    // Without a "for" entry: every shipment of the period by date, the overpaid one capped.
    EXPECT_EQ(run(form),
              (Lines{SH1, SH2, SH3, SH4, "=  |  |  | 430 | 330 | 100 | 0 | 7 | 3 | 0 |  |  | "}));

    // The company with its group, the range bound.
    choose_for(form, "DS_SHIPMENT_COMP");
    EXPECT_EQ(order(form), (Lines{"DS_SHIPMENT_COMP"}));
    form.Criteria("FROM_ID")->set_AsText("K1");
    form.Criteria("TO_ID")->set_AsText("K1");
    EXPECT_EQ(run(form), (Lines{"# Company : K1   Comp One", SH1, SH3,
                                "=  |  |  | 150 | 100 | 50 | 0 | 7 | 3 | 0 |  |  | "}));

    // The receiver filters on the delivery date.
    choose_for(form, "DS_SHIPMENT_RECEIVER");
    EXPECT_EQ(order(form), (Lines{"DS_SHIPMENT_RECEIVER"}));
    form.Criteria("FROM_ID")->set_AsText("R1");
    form.Criteria("TO_ID")->set_AsText("R1");
    form.Criteria("FROM_DATE")->set_AsText(Day_2);
    EXPECT_EQ(run(form), (Lines{"# Receiver : R1   Rcv One", SH1,
                                "=  |  |  | 100 | 100 | 0 | 0 | 7 | 3 | 0 |  |  | "}));

    // The deliveries: a shipment delivered twice prints twice, dated by the documents.
    choose_for(form, "DS_SHIPMENT_DLV");
    form.Criteria("FROM_DATE")->set_AsText(Day_0);
    form.Criteria("FROM_ID")->set_AsText("DLV1");
    form.Criteria("TO_ID")->set_AsText("DLV2");
    EXPECT_EQ(run(form), (Lines{"# Delivery : DLV1   Dlv DLV1", SH1,
                                "=  |  |  | 100 | 100 | 0 | 0 | 7 | 3 | 0 |  |  | ",
                                "# Delivery : DLV2   Dlv DLV2", SH1, SH2,
                                "=  |  |  | 300 | 300 | 0 | 0 | 7 | 3 | 0 |  |  | "}));

    // A sixth order entry is refused.
    click(form, "Sel_All_Btn");
    EXPECT_EQ(order(form).size(), 5u);
    click(form, "Sel_Btn");
    EXPECT_EQ(order(form).size(), 5u);
}

TEST_P(Shipment_Trans_Db, StatusesAndPaymentOptions) {
    // Statuses 3 and 4 with each payment option, "None" chosen.
    TQ_Declared_Pair& form = open();
    choose_for(form, "");
    auto* statuses = dynamic_cast<O_ListBox*>(form.Criteria("STATUS_LIST"));
    for (const char* code : {"3", "4"}) {
        statuses->set_Selected_Item(statuses->Get_Value_Index(LATIN, code));
        click(form, "Sel_Doc_type_Btn");
    }
    const Lines paid = {SH1, SH2, SH4, "=  |  |  | 380 | 330 | 50 | 0 | 7 | 3 | 0 |  |  | "};
    for (const auto& [option, rows] :
         {std::pair<const char*, Lines>{"0", paid},
          {"1", paid},
          {"2", {}},
          {"3", {SH4, "=  |  |  | 80 | 30 | 50 | 0 | 0 | 0 | 0 |  |  | "}}}) {
        form.Criteria("PAYMENT_STATUS")->set_AsText(option);
        EXPECT_EQ(run(form), rows) << option;
    }
    EXPECT_EQ(Shipment_Programs_Count(sid_, "SH1"), 2);
    EXPECT_EQ(Shipment_Programs_Count(sid_, "SH2"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Trans_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
