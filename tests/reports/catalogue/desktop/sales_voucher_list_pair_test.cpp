// The sales voucher list run from its query form: the kind switch re-binds the voucher edits,
// the delivery boxes filter the rows (every invoice reports total delivery), a voucher range with
// a number holding a quote, the ordering and the chosen group, amounts at the voucher's rate.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dictionary/dictionary_lists.h"
#include "reports/catalogue/desktop/catalogue_forms.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/engine/desktop/ro_form.h"
#include "tests/reports/catalogue/catalogue_fixture.h"
#include "tests/reports/catalogue/desktop/pair_run_support.h"
#include "tests/reports/catalogue/desktop/printed_rows.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/controls/form_ids.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

using Rows = test::Printed_Rows;

class Sales_Voucher_List_Pair : public test::Pair_Run_Test<test::Catalogue_Test> {
protected:
    // The sales module's invoice dictionaries; setting a control runs its change handler, as the
    // operator's change does; the rows come with their group headers.
    Sales_Voucher_List_Pair() {
        dicts_ = test::Pair_Dicts::Invoices;
        set_runs_change_ = true;
        group_rows_ = true;
    }
    TQ_Declared_Pair& open() {
        TQ_Declared_Pair& form = Pair_Run_Test::open("Q_SL_VOU_LIST");
        // The period chooser starts on the current period: the fixture's days are set.
        form.Criteria("FROM_DATE")->set_AsText(Day_1);
        form.Criteria("TO_DATE")->set_AsText(Day_3);
        return form;
    }
    void world() {
        invoice("CA", "C1", Day_1, {{"I2", "100"}},
                {{"TOTAL_VAL", "100"},
                 {"NET_VAL", "90"},
                 {"DISC_VAL", "10"},
                 {"CURR_RATE", "2"},
                 {"AR_AC_ID", "K2"},
                 {"SM_ID", "S1"}});
        invoice("CA", "C'2", Day_2, {{"I2", "40"}},
                {{"TOTAL_VAL", "40"}, {"NET_VAL", "40"}, {"AR_AC_ID", "K1"}, {"SM_ID", "S2"}});
        invoice("CA", "C3", Day_3, {{"I2", "30"}},
                {{"TOTAL_VAL", "30"},
                 {"NET_VAL", "30"},
                 {"INV_NET_AFTER_TAX", "33"},
                 {"AR_AC_ID", "K1"},
                 {"SM_ID", "S1"}});
        invoice("CR", "R1", Day_1, {{"I2", "70"}},
                {{"TOTAL_VAL", "70"}, {"NET_VAL", "70"}, {"AR_AC_ID", "K1"}});
    }
};

TEST_P(Sales_Voucher_List_Pair, KindsDeliveryRangesAndOrdering) {
    world();
    if (HasFatalFailure()) return;
    TQ_Declared_Pair& form = open();
    EXPECT_EQ(form.Criteria("FROM_VOUCHER_NO")->Dict_ID(), "AR_CASH_INV");
    set("Trans_Selection_RadioGroup", "2");
    EXPECT_EQ(form.Criteria("TO_VOUCHER_NO")->Dict_ID(), "AR_CREDIT_INV");
    set("Trans_Selection_RadioGroup", "0");

    // No delivery box ticked: no voucher.
    EXPECT_EQ(run(), Rows{});
    // Ticking a state unticks "All" and the other way round.
    set("ALL_CHECK", "1");
    set("Partially_Delivered_CheckBox", "1");
    EXPECT_EQ(Trim_Text(form.Criteria_Text("ALL_CHECK")), "0");
    // Every invoice is delivered in full: partial delivery alone lists none.
    EXPECT_EQ(run(), Rows{});
    set("Delivered_CheckBox", "1");
    // Net at the rate (2 x 90); "Value After Tax" equals "Net Value" with prices after tax off.
    // At rate 2 the voucher's net 90 reads 180, and no tax is made of the rate.
    const Rows all = {{"C'2", "2026-03-11", "Cash AR Inv.", "Delivered", "K1", "S2", "", "", "40",
                       "0", "40", "0", "40"},
                      {"C1", "2026-03-10", "Cash AR Inv.", "Delivered", "K2", "S1", "", "", "100",
                       "10", "180", "0", "180"},
                      {"C3", "2026-03-12", "Cash AR Inv.", "Delivered", "K1", "S1", "", "", "30",
                       "0", "30", "0", "30"}};
    EXPECT_EQ(run(), all);
    set("ALL_CHECK", "1");
    EXPECT_EQ(Trim_Text(form.Criteria_Text("Delivered_CheckBox")), "0");
    EXPECT_EQ(run(), all);

    // By voucher number, equal bounds holding a quote: that one voucher.
    set("SELECTION_OPTION", "1");
    set("FROM_VOUCHER_NO", "C'2");
    set("TO_VOUCHER_NO", "C'2");
    const Rows one = run();
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0][0], "C'2");
    EXPECT_EQ(form.Fragment("WHERE_PARAM").sql,
              "WHERE A.FLAG_TYPE = 'CA' AND A.DOC_ID >= :FROM_VALUE AND A.DOC_ID <= :TO_VALUE");

    // By date, sorted by date.
    set("SELECTION_OPTION", "0");
    set("FROM_DATE", Day_1);
    set("TO_DATE", Day_2);
    dynamic_cast<O_ComboBox*>(form.Criteria("SORTING_OPTIONS"))->set_Selected_Item(1);
    const Rows by_date = run();
    ASSERT_EQ(by_date.size(), 2u);
    EXPECT_EQ(by_date[0][0], "C1");
    EXPECT_EQ(by_date[1][0], "C'2");
    EXPECT_EQ(form.Fragment("ORDER_PARAM").sql, "A.DOC_DATE");
}

TEST_P(Sales_Voucher_List_Pair, GroupedByCustomerWithoutTheCustomerColumn) {
    world();
    if (HasFatalFailure()) return;
    TQ_Declared_Pair& form = open();
    set("ALL_CHECK", "1");
    dynamic_cast<O_ComboBox*>(form.Criteria("Grouping_Options"))->set_Selected_Item(0);
    // The customer column gives way to the customer's group.
    EXPECT_EQ(run(), (Rows{{"#  - K1"},
                           {"C'2", "2026-03-11", "Cash AR Inv.", "Delivered", "S2", "", "", "40",
                            "0", "40", "0", "40"},
                           {"C3", "2026-03-12", "Cash AR Inv.", "Delivered", "S1", "", "", "30",
                            "0", "30", "0", "30"},
                           // The group footer's other cells; its count is checked below.
                           {"", "", "", "", "", "", "", "", "", "", ""},
                           {"#  - K2"},
                           {"C1", "2026-03-10", "Cash AR Inv.", "Delivered", "S1", "", "", "100",
                            "10", "180", "0", "180"},
                           {"", "", "", "", "", "", "", "", "", "", ""}}));
    EXPECT_EQ(form.Fragment("ORDER_PARAM").sql, "A.AR_AC_ID,A.FLAG_TYPE,A.DOC_ID");
    // The invoice counts: each group footer from its own group, the report footer all.
    std::vector<std::string> counts;
    const auto* report = dynamic_cast<TR_Declared_Pair*>(query_->ROForm());
    for (const test::Recorded_Element& e : test::Recorded(*report->Form_Report()))
        if (e.latin.find("No. Of Invoice") != std::string::npos ||
            e.arabic.find("عدد الفواتير") != std::string::npos)
            counts.push_back(e.latin.empty() ? e.arabic : e.latin);
    EXPECT_EQ(counts, (std::vector<std::string>{" No. Of Invoice : 2", " No. Of Invoice : 1",
                                                " Total No. Of Invoice : 3"}));
}

// The order title names the chosen sorting in each language, never its stored code.
TEST_P(Sales_Voucher_List_Pair, OrderedByPrintsTheChosenOrdersText) {
    world();
    if (HasFatalFailure()) return;
    TQ_Declared_Pair& form = open();
    set("ALL_CHECK", "1");
    auto* sortings = dynamic_cast<O_ComboBox*>(form.Criteria("SORTING_OPTIONS"));
    ASSERT_NE(sortings, nullptr);
    for (const auto& [index, arabic, latin] :
         {std::tuple{0, "نوع الفاتورة ، رقم الفاتورة", "Invoice Type ; Invoice ID"},
          std::tuple{1, "تاريخ الفاتورة", "Invoice Date"}}) {
        sortings->set_Selected_Item(index);
        run();
        ASSERT_NE(report(), nullptr);
        const O_Text& caption = report()->Header_Item("ORDERED_BY")->Caption;
        EXPECT_EQ(caption.LText(), std::string("Ordered By : ") + latin);
        EXPECT_EQ(caption.AText(), std::string("مرتب ب : ") + arabic);
        // The English report prints the Latin text.
        bool printed = false;
        for (const test::Recorded_Element& e : test::Recorded(*report()->Form_Report()))
            printed = printed || (e.kind == epItem &&
                                  e.element->Get_Exported_Text().find(latin) != std::string::npos);
        EXPECT_TRUE(printed) << latin;
    }
}

// Items value shown: the lines' quantity x price (after tax with prices after tax), less the
// voucher's items net as its discount; the value after tax then reads INV_NET_AFTER_TAX.
TEST_P(Sales_Voucher_List_Pair, ItemsValueAndPricesAfterTax) {
    inv_header("CA", "P1", "D02", Day_1,
               {{"TOTAL_VAL", "45"}, {"NET_VAL", "45"}, {"INV_NET_AFTER_TAX", "50"}});
    inv_line("CA", "P1", "1", "I2", {{"QTY", "2"}, {"PRICE", "25"}, {"PRICE2", "30"}});
    if (HasFatalFailure()) return;
    TQ_Declared_Pair& form = open();
    set("ALL_CHECK", "1");
    set("INCLUDE_ITEMS", "1");
    EXPECT_EQ(run(), (Rows{{"P1", "2026-03-10", "Cash AR Inv.", "Delivered", "", "", "", "", "50",
                            "5", "45", "0", "45", "0", "45"}}));
    set("PRICE_AFTER_TAX", "1");
    const Rows after_tax = run();
    ASSERT_EQ(after_tax.size(), 1u);
    ASSERT_EQ(after_tax[0].size(), 15u);
    EXPECT_EQ(after_tax[0][8], "60");
    // The gross and the discount as the invoice keeps them, never 0 for want of an after-tax
    // column: items discount 60 - 45.
    EXPECT_EQ(after_tax[0][9], "15");
    EXPECT_EQ(after_tax[0][10], "45");
    EXPECT_EQ(after_tax[0][13], "5");
    EXPECT_EQ(after_tax[0][14], "50");
    (void)form;
}

// The kind re-binds both voucher edits, which stay editable by voucher number and accept an
// empty bound (it takes an end of the dictionary).
TEST_P(Sales_Voucher_List_Pair, VoucherEditsFollowTheKind) {
    world();
    if (HasFatalFailure()) return;
    TQ_Declared_Pair& form = open();
    set("SELECTION_OPTION", "1");
    for (const auto& [kind, dict] :
         {std::pair{"1", "AR_RET_CASH"}, std::pair{"2", "AR_CREDIT_INV"},
          std::pair{"3", "AR_RET_CREDIT"}, std::pair{"0", "AR_CASH_INV"}}) {
        SCOPED_TRACE(kind);
        set("Trans_Selection_RadioGroup", kind);
        for (const char* id : {"FROM_VOUCHER_NO", "TO_VOUCHER_NO"}) {
            O_Control* control = form.Criteria(id);
            EXPECT_EQ(control->Dict_ID(), dict);
            EXPECT_EQ(control->Ctrl_Mode(), CONTROL_IS_EDITED);
            T_Logic ok = Logic_False;
            control->OnValidate()(control, ok);
            EXPECT_EQ(ok, Logic_True);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Sales_Voucher_List_Pair, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
