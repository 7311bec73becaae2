// The item tax lines and the tax invoice print, run from their query forms on both engines.
#include <gtest/gtest.h>

#include "reports/catalogue/desktop/declared_report_form.h"
#include "tests/reports/catalogue/desktop/item_enquiries_fixture.h"

namespace qzv {
namespace {

using test::Lines;

class Item_Tax_Pairs : public test::Item_Enquiries_Test {
protected:
    // A tax header as the invoice writes it: net value, the two tax sums and the net after tax.
    void tax_header(const std::string& type, const std::string& id, const std::string& date,
                    const std::string& distr, const std::string& centre, const std::string& net,
                    const std::string& tax_1, const std::string& tax_2, const std::string& after) {
        insert_row("DS_INV_HEADER_TAX_TBL", {{"FLAG_TYPE", type},
                                             {"DOC_ID", id},
                                             {"DOC_DATE", date},
                                             {"DISTR_ID", distr},
                                             {"SL_LOC_ID", centre},
                                             {"TOTAL_VAL", net},
                                             {"TAX_1_AMOUNT", tax_1},
                                             {"TAX_2_AMOUNT", tax_2},
                                             {"INV_NET_AFTER_TAX", after}});
    }
    // A tax line: item, quantity, unit price and total before tax, the two ratios and amounts,
    // the total after tax, the time it was written.
    void tax_line(const std::string& type, const std::string& id, const std::string& counter,
                  const std::string& item, const std::string& qty, const std::string& price,
                  const std::string& total, const std::string& ratio_1, const std::string& amount_1,
                  const std::string& ratio_2, const std::string& amount_2, const std::string& after,
                  const std::string& time) {
        insert_row("DS_INV_DETAIL_ITEM_TAX_TBL", {{"DOC_TYPE", type},
                                                  {"DOC_ID", id},
                                                  {"COUNTER", counter},
                                                  {"ITEM_ID", item},
                                                  {"QTY", qty},
                                                  {"UNIT_PRICE_BEFORE_TAX", price},
                                                  {"NET_TOTAL_BEFORE_TAX", total},
                                                  {"TAX_1_PERCENT", ratio_1},
                                                  {"TAX_1_AMOUNT", amount_1},
                                                  {"TAX_2_PERCENT", ratio_2},
                                                  {"TAX_2_AMOUNT", amount_2},
                                                  {"NET_TOTAL_AFTER_TAX", after},
                                                  {"ADD_TIME", time}});
    }
    // T1 (credit, D02, centre 1, day 1): I14 2 x 50 at 14% written at 10:00. T2 (cash, D03,
    // centre 40, day 1): I105 100 at 10% + 5% at 09:00. T3 (credit, D02, centre 1, day 2): I14
    // 50 at 14% at 08:00 and I105 100 at 10% + 5% at 08:30. T9 of day 3 is out of the dates.
    void tax_world() {
        tax_header("CR", "T1", Day_1, "D02", "1", "100", "14", "0", "114");
        tax_line("CR", "T1", "0001", "I14", "2", "50", "100", "14", "14", "0", "0", "114",
                 "10:00:00");
        tax_header("CA", "T2", Day_1, "D03", "40", "100", "10", "5.5", "115.5");
        tax_line("CA", "T2", "0001", "I105", "1", "100", "100", "10", "10", "5", "5.5", "115.5",
                 "09:00:00");
        tax_header("CR", "T3", Day_2, "D02", "1", "150", "17", "5.5", "172.5");
        tax_line("CR", "T3", "0001", "I14", "1", "50", "50", "14", "7", "0", "0", "57", "08:00:00");
        tax_line("CR", "T3", "0002", "I105", "1", "100", "100", "10", "10", "5", "5.5", "115.5",
                 "08:30:00");
        tax_header("CR", "T9", Day_3, "D02", "1", "1", "0", "0", "1");
        tax_line("CR", "T9", "0001", "I14", "1", "1", "1", "0", "0", "0", "0", "1", "08:00:00");
    }
};

TEST_P(Item_Tax_Pairs, TaxLinesByTaxAndByBranch) {
    tax_world();
    if (HasFatalFailure()) return;
    open("Q_DS_ITEMS_Tax_trans");
    set("FROM_DATE", Day_1);
    set("TO_DATE", Day_2);
    // The distributor column shows the Arabic name on both sides.
    const std::string d02 = "اسم D02", d03 = "اسم D03";
    // The report's total row leaves each number column that is not summed blank.
    const std::string total = " |  | ";
    // Grouped by tax (checked at start): the ratio groups, the second ratio shown only when
    // above 0; the total tax both amounts.
    EXPECT_EQ(transcript(), (Lines{"# Tax : 10+ Tax : 5",
                                   "T2 | 2026-03-10 | Cash AR Inv. | I105 | Item I105 | " + d03 +
                                       " | 1 | 100 | 100 | 10 | 10 | 5 | 5.5 | 15.5 | 115.5",
                                   "T3 | 2026-03-11 | Credit AR Inv. | I105 | Item I105 | " + d02 +
                                       " | 1 | 100 | 100 | 10 | 10 | 5 | 5.5 | 15.5 | 115.5",
                                   "# Tax : 14",
                                   "T1 | 2026-03-10 | Credit AR Inv. | I14 | Item I14 | " + d02 +
                                       " | 2 | 50 | 100 | 14 | 14 | 0 | 0 | 14 | 114",
                                   "T3 | 2026-03-11 | Credit AR Inv. | I14 | Item I14 | " + d02 +
                                       " | 1 | 50 | 50 | 14 | 7 | 0 | 0 | 7 | 57",
                                   total}));
    // By branch as well: the branch first, then the ratios, then date and time.
    set("Group_by_branch", "1");
    EXPECT_EQ(transcript(), (Lines{"#  - 1", "# Tax : 10+ Tax : 5",
                                   "T3 | 2026-03-11 | Credit AR Inv. | I105 | Item I105 | " + d02 +
                                       " | 1 | 100 | 100 | 10 | 10 | 5 | 5.5 | 15.5 | 115.5",
                                   "# Tax : 14",
                                   "T1 | 2026-03-10 | Credit AR Inv. | I14 | Item I14 | " + d02 +
                                       " | 2 | 50 | 100 | 14 | 14 | 0 | 0 | 14 | 114",
                                   "T3 | 2026-03-11 | Credit AR Inv. | I14 | Item I14 | " + d02 +
                                       " | 1 | 50 | 50 | 14 | 7 | 0 | 0 | 7 | 57",
                                   "#  - 40", "# Tax : 10+ Tax : 5",
                                   "T2 | 2026-03-10 | Cash AR Inv. | I105 | Item I105 | " + d03 +
                                       " | 1 | 100 | 100 | 10 | 10 | 5 | 5.5 | 15.5 | 115.5",
                                   total}));
    // Neither: by date and time alone, the report under the stored id it keeps of its own.
    set("Group_by_tax", "0");
    set("Group_by_branch", "0");
    EXPECT_EQ(transcript(), (Lines{"T2 | 2026-03-10 | Cash AR Inv. | I105 | Item I105 | " + d03 +
                                       " | 1 | 100 | 100 | 10 | 10 | 5 | 5.5 | 15.5 | 115.5",
                                   "T1 | 2026-03-10 | Credit AR Inv. | I14 | Item I14 | " + d02 +
                                       " | 2 | 50 | 100 | 14 | 14 | 0 | 0 | 14 | 114",
                                   "T3 | 2026-03-11 | Credit AR Inv. | I14 | Item I14 | " + d02 +
                                       " | 1 | 50 | 50 | 14 | 7 | 0 | 0 | 7 | 57",
                                   "T3 | 2026-03-11 | Credit AR Inv. | I105 | Item I105 | " + d02 +
                                       " | 1 | 100 | 100 | 10 | 10 | 5 | 5.5 | 15.5 | 115.5",
                                   total}));
    EXPECT_EQ(report()->Id(), "R_DS_ITEMS_TAX_TRANS");
}

TEST_P(Item_Tax_Pairs, PrintsEachTaxInvoiceWithItsLinesAndTotals) {
    tax_world();
    if (HasFatalFailure()) return;
    open("Q_DS_INV_TAX_PRINT");
    set("FROM_DATE", Day_1);
    set("TO_DATE", Day_2);
    // A page per tax invoice of the dates by date, kind and number, each with its own lines
    // (bound from its header row); the total row leaves the two prices blank.
    EXPECT_EQ(transcript(),
              (Lines{"I105 | Item I105 |  | 1 | 100 | 100", " | ",
                     "I14 | Item I14 |  | 2 | 50 | 100", " | ", "I14 | Item I14 |  | 1 | 50 | 50",
                     "I105 | Item I105 |  | 1 | 100 | 100", " | "}));
    ASSERT_EQ(report()->Form_Report()->PageCount(), 3);
    std::vector<std::string> items[3];
    for (const test::Recorded_Element& e : test::Recorded(*report()->Form_Report()))
        if (!e.is_line && e.kind == epItem) items[e.page].push_back(e.latin);
    // The header with the invoice's kind named; the footer's net, net after tax and both taxes.
    EXPECT_EQ(items[0],
              (std::vector<std::string>{"Sales Invoice", "T2", "2026-03-10", "Cash AR Inv.", "D03",
                                        "Name D03", "100", "115.5", "15.5"}));
    EXPECT_EQ(items[2],
              (std::vector<std::string>{"Sales Invoice", "T3", "2026-03-11", "Credit AR Inv.",
                                        "D02", "Name D02", "150", "172.5", "22.5"}));
    EXPECT_EQ(report()->Id(), "R_DS_INV_TAX_PRINT");
}

INSTANTIATE_TEST_SUITE_P(Backends, Item_Tax_Pairs, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
