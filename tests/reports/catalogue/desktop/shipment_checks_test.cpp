// The shipment invoice and stock-issue enquiries fired from their query forms on both engines:
// the shipments' invoice summary, invoices without shipment, stock issues of shipments grouped
// by shipping company with the invoice shipment's status words, and invoices dated outside
// their shipment's month.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/reports/catalogue/desktop/shipment_pairs_fixture.h"

namespace qzv {
namespace {

class Shipment_Checks : public test::Shipment_Pairs_Test {
protected:
    void SetUp() override {
        Shipment_Pairs_Test::SetUp();
        if (HasFatalFailure()) return;
        shipment_checks_world();
    }
    void january_to_february() {
        set("FROM_DATE", "2024-01-01");
        set("TO_DATE", "2024-02-29");
    }
};

using test::Pair_Rows;

TEST_P(Shipment_Checks, SummaryOfTheRangesShipmentsWithTheirSignedSales) {
    if (HasFatalFailure()) return;
    open("Q_DS_NON_INV_SHIPMENTS");
    january_to_february();
    Pair_Rows rows = display();
    // No order is given: compared sorted. SH2's return lowers its sales; SH4 of another centre
    // is in (the summary has no centre) with no sales in the range (the outer join's NULL,
    // printed as 0 by the amount column); SH5 is after the range.
    std::sort(rows.begin(), rows.end());
    ASSERT_EQ(rows.size(), 4u);
    const std::vector<std::pair<std::string, std::string>> shipment_sales = {
        {"SH1", "100"}, {"SH2", "70"}, {"SH3", "50"}, {"SH4", "0"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 7u);
        EXPECT_EQ(rows[i][0], shipment_sales[i].first);
        EXPECT_EQ(rows[i][6], shipment_sales[i].second) << rows[i][0];
    }
}

TEST_P(Shipment_Checks, InvoicesWithoutShipmentOfTheServiceCentre) {
    if (HasFatalFailure()) return;
    TQ_Declared_Pair& form = open("Q_DS_INV_WITH_NO_SHIPMENT");
    EXPECT_EQ(form.Criteria_Text("SERVICE_CENTER"), "1") << "the default service centre";
    january_to_february();
    Pair_Rows rows = display();
    std::sort(rows.begin(), rows.end());
    // NULL and empty shipments, credit and "RT" kinds; not the cash sale, nor centre "40", nor
    // invoices with a shipment.
    std::vector<std::string> ids;
    for (const auto& row : rows) ids.push_back(row.at(0));
    ASSERT_EQ(ids, (std::vector<std::string>{"CR3", "CR4", "RT1"}));
    ASSERT_EQ(rows[0].size(), 7u);
    EXPECT_EQ(rows[0][2], "D02");
    EXPECT_EQ(rows[0][3], "Name D02");
    EXPECT_EQ(rows[0][4], "40");

    // Another centre as the default: its invoice alone.
    set_param("DEF_SL_LOC", "40");
    open("Q_DS_INV_WITH_NO_SHIPMENT");
    january_to_february();
    rows = display();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "CR5");
}

TEST_P(Shipment_Checks, StockIssuesByCompanyWithTheInvoiceShipmentsStatus) {
    if (HasFatalFailure()) return;
    TQ_Declared_Pair& form = open("Q_DS_ST_ISSUE_SHIPMENT");
    january_to_february();
    set("FROM_DS_SHIPMENT_COMP", "C1");
    set("TO_DS_SHIPMENT_COMP", "C2");
    set("FROM_DS_SHIPMENT", "SH1");
    set("TO_DS_SHIPMENT", "SH5");
    // A validated company code shows its name beside it.
    ASSERT_EQ(form.Criteria("FROM_DS_SHIPMENT_COMP")->DoValidate(), Logic_True);

    EXPECT_EQ(form.Criteria_Text("FROM_DS_SHIPMENT_COMP_NAME"), "Comp One");

    const Pair_Rows rows = display();
    ASSERT_EQ(rows.size(), 3u);
    // Columns: invoice, its date, its shipment, that shipment's date and status, voucher, its
    // date, the voucher's shipment, its date, distributor, name, item, name, quantity.
    const std::vector<std::vector<std::string>> expected = {
        {"CR1", "SH1", "Paid", "V1", "SH1", "I14", "2"},
        {"CR2", "SH2", "Partaily Paid", "V2", "SH2", "I105", "3"},
        // The invoice has no shipment of its own: its shipment columns are empty.
        {"CR3", "", "", "V3", "SH3", "I14", "1"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(rows[i].size(), 14u);
        EXPECT_EQ((std::vector<std::string>{rows[i][0], rows[i][2], rows[i][4], rows[i][5],
                                            rows[i][7], rows[i][11], rows[i][13]}),
                  expected[i]);
    }
    // A group per shipping company, broken on the company's code.
    const Pair_Rows groups = display(epGroupHeader);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_NE(groups[0][0].find("C1"), std::string::npos);
    EXPECT_NE(groups[0][0].find("Comp One"), std::string::npos);
    EXPECT_NE(groups[1][0].find("C2"), std::string::npos);

    // The company range bounds the rows.
    set("FROM_DS_SHIPMENT_COMP", "C2");
    const Pair_Rows second = display();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0][5], "V3");
}

TEST_P(Shipment_Checks, CreditInvoicesOutsideTheirShipmentsMonth) {
    if (HasFatalFailure()) return;
    open("Q_DS_INV_NOT_IN_SHIPMENT_MONTH");
    january_to_february();
    // CR1 of 2024-01-31 in SH1 of 2024-02-01 is listed; CR2 of 2024-01-05 in SH2 of 2024-01-02
    // is not, nor CR6 of its shipment's day, nor the return RD1.
    const Pair_Rows rows = display();
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].size(), 6u);
    EXPECT_EQ(rows[0][0], "CR1");
    EXPECT_EQ(rows[0][4], "SH1");
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Checks, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
