// The sales voucher printing run from its query form on both engines: one page per voucher of
// the kind and range, each with its header, its own lines (bound from the voucher's row) and its
// totals; the additional condition lines reach the header query alone; the net after tax falls
// back to the net; one page for all with separate pages off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/reports/catalogue/catalogue_fixture.h"
#include "tests/reports/catalogue/desktop/pair_run_support.h"

namespace qzv {
namespace {

using test::Pair_Rows;

class Sales_Voucher_Print_Pair : public test::Pair_Run_Test<test::Catalogue_Test> {
protected:
    void world() {
        inv_header("CA", "C1", "D02", Day_1,
                   {{"TOTAL_VAL", "70"},
                    {"DISC_VAL", "7"},
                    {"DISC_RATIO", "10"},
                    {"NET_VAL", "63"},
                    {"INV_ADD_TAX", "9"},
                    {"INV_NET_AFTER_TAX", "72"},
                    {"TOTAL_BP", "12"}});
        inv_line("CA", "C1", "1", "I14",
                 {{"QTY", "2"},
                  {"PRICE", "25"},
                  {"NET_VALUE", "25"},
                  {"NET_TOTAL", "50"},
                  {"ITEM_BP", "5"},
                  {"ITEM_BV", "4"}});
        inv_line("CA", "C1", "2", "I2",
                 {{"QTY", "1"},
                  {"PRICE", "20"},
                  {"NET_VALUE", "20"},
                  {"NET_TOTAL", "20"},
                  {"ITEM_BP", "2"},
                  {"GIFT_TYPE", "1"}});
        inv_header("CA", "C'2", "D02", Day_2, {{"TOTAL_VAL", "40"}, {"NET_VAL", "40"}});
        inv_line("CA", "C'2", "1", "I2", {{"QTY", "4"}, {"PRICE", "10"}, {"NET_TOTAL", "40"}});
        inv_header("CA", "C3", "D02", Day_3, {{"TOTAL_VAL", "30"}, {"NET_VAL", "30"}});
        inv_line("CA", "C3", "1", "I2", {{"QTY", "3"}, {"PRICE", "10"}, {"NET_TOTAL", "30"}});
        // A credit invoice of the same number as a cash one: never among the cash lines.
        inv_header("CR", "C1", "D02", Day_1, {{"TOTAL_VAL", "99"}, {"NET_VAL", "99"}});
        inv_line("CR", "C1", "1", "I105", {{"QTY", "9"}, {"PRICE", "11"}, {"NET_TOTAL", "99"}});
    }
    // The Latin texts of the page header and footer items, one list per page.
    std::vector<std::vector<std::string>> page_items() {
        std::vector<std::vector<std::string>> pages;
        for (const test::Recorded_Element& e : test::Recorded(*report()->Form_Report())) {
            if (e.is_line || e.kind != epItem) continue;
            if (static_cast<int>(pages.size()) <= e.page) pages.resize(e.page + 1);
            pages[e.page].push_back(e.latin);
        }
        return pages;
    }
};

TEST_P(Sales_Voucher_Print_Pair, EachVoucherWithItsLinesAndTotals) {
    world();
    if (HasFatalFailure()) return;
    open("Q_SL_VOU_PRINT");
    set("FROM_DATE", Day_1);
    set("TO_DATE", Day_2);
    // Each voucher's lines, then the totals band (the number columns that are not summed are
    // blank there).
    const Pair_Rows c1 = {
        {"I14", "Item I14", "10", "8", "", "", "2", "25", "0", "25", "50"},
        {"I2", "Item I2", "2", "0", "1", "", "1", "20", "0", "20", "20"},
        {"", "", "", ""},
    };
    const Pair_Rows c2 = {{"I2", "Item I2", "0", "0", "", "", "4", "10", "0", "0", "40"},
                          {"", "", "", ""}};
    // By kind and number: "C'2" before "C1".
    Pair_Rows both = c2;
    both.insert(both.end(), c1.begin(), c1.end());
    const Pair_Rows rows = run();
    EXPECT_EQ(rows, both) << test::Dump_Rows(rows);
    ASSERT_EQ(report()->Form_Report()->PageCount(), 2);
    const auto pages = page_items();
    ASSERT_EQ(pages.size(), 2u);
    // Title, distributor name, salesman (none), date, type, number, distributor, centre, points;
    // then the totals: gross, ratio, discount, net, net after tax, taxes added, withheld, total.
    // No tax written: the net after tax shows the net.
    EXPECT_EQ(pages[0], (std::vector<std::string>{"Sales Invoice", "Name D02", "", "2026-03-11",
                                                  "Cash AR Inv.", "C'2", "D02", "", "0", "0", "40",
                                                  "0", "0", "40", "40", "0", "0", "0"}))
        << ::testing::PrintToString(pages[0]);
    EXPECT_EQ(pages[1], (std::vector<std::string>{"Sales Invoice", "Name D02", "", "2026-03-10",
                                                  "Cash AR Inv.", "C1", "D02", "", "12", "0", "70",
                                                  "10", "7", "63", "72", "9", "0", "9"}))
        << ::testing::PrintToString(pages[1]);

    // One voucher by number, its number holding a quote; the kind's own vouchers only.
    set("SELECTION_OPTION", "1");
    query_->Criteria("SELECTION_OPTION")->OnChangeValue()(query_->Criteria("SELECTION_OPTION"));
    EXPECT_EQ(query_->Criteria_Text("FROM_DATE"), "");
    set("FROM_VOUCHER_NO", "C'2");
    set("TO_VOUCHER_NO", "C'2");
    EXPECT_EQ(run(), c2);
    set("FROM_VOUCHER_NO", "C1");
    set("TO_VOUCHER_NO", "C1");
    EXPECT_EQ(run(), c1);
    // The credit kind: its own voucher edits and its own C1.
    set("TRANS_SELECTION", "2");
    query_->Criteria("TRANS_SELECTION")->OnChangeValue()(query_->Criteria("TRANS_SELECTION"));
    EXPECT_EQ(query_->Criteria("FROM_VOUCHER_NO")->Dict_ID(), "AR_CREDIT_INV");
    EXPECT_EQ(query_->Criteria_Text("FROM_VOUCHER_NO"), "");
    set("FROM_VOUCHER_NO", "C1");
    set("TO_VOUCHER_NO", "C1");
    EXPECT_EQ(run(), (Pair_Rows{{"I105", "Item I105", "0", "0", "", "", "9", "11", "0", "0", "99"},
                                {"", "", "", ""}}));
}

// The additional lines narrow the vouchers (the header query) and leave each voucher's lines
// whole; with separate pages off the vouchers run on after each other.
TEST_P(Sales_Voucher_Print_Pair, AdditionalLinesAndRunOnPages) {
    world();
    if (HasFatalFailure()) return;
    open("Q_SL_VOU_PRINT");
    set("FROM_DATE", Day_1);
    set("TO_DATE", Day_3);
    Text_Lines extra;
    extra.add("INV_IT.ITEM_ID = 'I14'");
    query_->set_Extra_Where(extra);
    const Pair_Rows rows = run();
    ASSERT_EQ(rows.size(), 3u) << test::Dump_Rows(rows);
    EXPECT_EQ(rows[0][0], "I14");
    EXPECT_EQ(rows[1][0], "I2");
    EXPECT_EQ(report()->Form_Report()->PageCount(), 1);

    // The three vouchers of the dates: a page each, or run on after each other (the report is
    // 600 high: two pages for the three).
    query_->set_Extra_Where(Text_Lines());
    run();
    EXPECT_EQ(report()->Form_Report()->PageCount(), 3);
    set("SEPARATE_PAGES_FLAG", "0");
    run();
    EXPECT_EQ(report()->Form_Report()->PageCount(), 2);
    std::size_t items = 0;
    for (const auto& page : page_items()) items += page.size();
    EXPECT_EQ(items, 3u * 18u);
}

INSTANTIATE_TEST_SUITE_P(Backends, Sales_Voucher_Print_Pair,
                         ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
