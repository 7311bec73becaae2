// The shipment delivery enquiries fired from their query forms on both engines: deliveries per
// distributor bounded by their number within the dates, shipments delivered more than once with
// paid and void shipments left out, shipments handed to receivers by date or by receiver, and
// the cash counts of shipment payments with their paid amounts, the payment receipts with the
// money counted in them, and the branch payments totalling their shipments.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/dates.h"
#include "tests/reports/catalogue/desktop/shipment_pairs_fixture.h"

namespace qzv {
namespace {

using test::Pair_Rows;

class Shipment_Deliveries : public test::Shipment_Pairs_Test {
protected:
    void SetUp() override {
        Shipment_Pairs_Test::SetUp();
        if (HasFatalFailure()) return;
        company("C1", "Comp One");
    }
    // A shipment of January with its status and void flag ("-" for NULL).
    void shipment(const std::string& id, const std::string& date, const std::string& status,
                  const std::string& is_void) {
        if (is_void == "-")
            insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", id},
                                           {"DOC_DATE", date},
                                           {"DISTR_ID", "D02"},
                                           {"DS_SHIPMENT_COMP", "C1"},
                                           {"SHIPMENT_STATUS", status},
                                           {"SHIPMENT_AMOUNT", "100"}});
        else
            insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", id},
                                           {"DOC_DATE", date},
                                           {"DISTR_ID", "D02"},
                                           {"DS_SHIPMENT_COMP", "C1"},
                                           {"SHIPMENT_STATUS", status},
                                           {"SHIPMENT_AMOUNT", "100"},
                                           {"VOID", is_void}});
    }
    // A document detail of the kind handing the shipment on the date.
    void detail(const std::string& kind, const std::string& trans, const std::string& ship,
                const std::string& date) {
        insert_row("DS_SHIPMENT_TRANS_DETAIL_TBL", {{"TRANS_TYPE", kind},
                                                    {"DS_SHIPMENT_TRANS", trans},
                                                    {"COUNTER", "1"},
                                                    {"DS_SHIPMENT", ship},
                                                    {"TRANS_DATE", date}});
    }
    // A status document of the kind on the date, handed to R1, holding the shipments.
    void document(const std::string& kind, const std::string& trans, const std::string& date,
                  std::initializer_list<const char*> ships) {
        insert_row("DS_SHIPMENT_TRANS_TBL", {{"TRANS_TYPE", kind},
                                             {"DS_SHIPMENT_TRANS", trans},
                                             {"TRANS_DATE", date},
                                             {"RECEIVER", "R1"}});
        int counter = 0;
        for (const char* ship : ships) {
            insert_row("DS_SHIPMENT_TRANS_DETAIL_TBL", {{"TRANS_TYPE", kind},
                                                        {"DS_SHIPMENT_TRANS", trans},
                                                        {"COUNTER", std::to_string(++counter)},
                                                        {"DS_SHIPMENT", ship},
                                                        {"TRANS_DATE", date}});
        }
    }
    static Pair_Rows pick(const Pair_Rows& rows, std::initializer_list<std::size_t> at) {
        Pair_Rows picked;
        for (const auto& row : rows) {
            std::vector<std::string> cells;
            for (std::size_t i : at) cells.push_back(i < row.size() ? row[i] : "(none)");
            picked.push_back(cells);
        }
        return picked;
    }
};

TEST_P(Shipment_Deliveries, ShipmentsHandedToReceiversByDateOrGroupedByReceiver) {
    if (HasFatalFailure()) return;
    for (const char* r : {"R1", "R2"})
        insert_row("DS_SHIPMENT_RECEIVER_TBL", {{"RECEIVER", r}, {"ANAME", r}, {"LNAME", r}});
    shipment_of("S1", "2024-01-05", "C1", "3", "100", "0");
    shipment_of("S2", "2024-01-05", "C1", "4", "100", "40");
    shipment_of("S3", "2024-01-05", "C1", "1", "100", "0", "40");
    document("DLV", "T1", "2024-01-20", {"S1"});
    insert_row("DS_SHIPMENT_TRANS_TBL", {{"TRANS_TYPE", "DLV"},
                                         {"DS_SHIPMENT_TRANS", "T2"},
                                         {"TRANS_DATE", "2024-01-10"},
                                         {"RECEIVER", "R2"}});
    insert_row("DS_SHIPMENT_TRANS_DETAIL_TBL", {{"TRANS_TYPE", "DLV"},
                                                {"DS_SHIPMENT_TRANS", "T2"},
                                                {"COUNTER", "1"},
                                                {"DS_SHIPMENT", "S2"},
                                                {"TRANS_DATE", "2024-01-10"}});
    document("DLV", "T3", "2024-01-15", {"S2", "S3"});
    open("Q_DS_SHIPMENT_RCV_TRANS");
    set("FROM_DATE", "2024-01-01");
    set("TO_DATE", "2024-01-31");
    set("FROM_RECEIVER", "R1");
    set("TO_RECEIVER", "R2");
    // By date: T2's S2 (R2), T3's S2 (R1), T1's S1 (R1); S3 is of another centre. The status
    // column prints the status words.
    EXPECT_EQ(pick(display(), {0, 4}),
              (Pair_Rows{{"S2", "Partaily Paid"}, {"S2", "Partaily Paid"}, {"S1", "Deleived"}}));
    EXPECT_TRUE(display(epGroupHeader).empty());
    set("Group_by_receiver", "1");
    // Grouped: R1's T3 and T1 by date, then R2's T2.
    EXPECT_EQ(pick(display(), {0, 1}),
              (Pair_Rows{{"S2", "2024-01-15"}, {"S1", "2024-01-20"}, {"S2", "2024-01-10"}}));
    EXPECT_EQ(display(epGroupHeader).size(), 2u);
}

TEST_P(Shipment_Deliveries, ShipmentsDeliveredMoreThanOnceLeaveOutPaidAndVoid) {
    if (HasFatalFailure()) return;
    // M1 delivered twice, M6 three times; M2 paid, M3 void, M4 with a NULL void flag; M5
    // delivered once and paid once; M7 of March.
    shipment("M1", "2024-01-10", "3", "0");
    shipment("M2", "2024-01-11", "4", "0");
    shipment("M3", "2024-01-12", "1", "1");
    shipment("M4", "2024-01-13", "1", "-");
    shipment("M5", "2024-01-14", "2", "0");
    shipment("M6", "2024-01-15", "1", "0");
    shipment("M7", "2024-03-01", "1", "0");
    int n = 0;
    for (const char* ship :
         {"M1", "M1", "M2", "M2", "M3", "M3", "M4", "M4", "M5", "M6", "M6", "M6", "M7", "M7"}) {
        ++n;
        detail("DLV", "T" + std::to_string(n), ship, "2024-01-2" + std::to_string(n % 10));
    }
    detail("DS_SHIPMENT_PAYMENT", "P1", "M5", "2024-01-25");
    open("Q_DS_MULTI_DLV_SHIPMENT");
    set("FROM_DATE", "2024-01-01");
    set("TO_DATE", "2024-01-31");
    EXPECT_EQ(pick(display(), {0, 3, 9}),
              (Pair_Rows{{"M1", "2", "Deleived"}, {"M6", "3", "Not Deleived"}}));
}

TEST_P(Shipment_Deliveries, DeliveriesPerDistributorBoundedByTheirNumberWithinTheDates) {
    if (HasFatalFailure()) return;
    insert_row("DS_SHIPMENT_RECEIVER_TBL",
               {{"RECEIVER", "R1"}, {"ANAME", "Rcv"}, {"LNAME", "Rcv"}});
    shipment_of("S1", "2023-12-15", "C1", "3", "100", "0");
    shipment_of("S2", "2024-01-05", "C1", "3", "100", "0");
    shipment_of("S3", "2024-01-05", "C1", "3", "100", "0", "40");
    // S1 delivered once before the dates and once within them, S2 twice within them, S3 of
    // another centre; a payment of S1 is no delivery.
    document("DLV", "T1", "2024-01-10", {"S1", "S2"});
    document("DLV", "T2", "2023-12-20", {"S1"});
    document("DLV", "T3", "2024-01-20", {"S2"});
    document("DLV", "T4", "2024-01-15", {"S3"});
    document("DS_SHIPMENT_PAYMENT", "P1", "2024-01-12", {"S1", "S2"});
    open("Q_DS_SHIPMENT_DISTR_DLV");
    // The dates start at this month's first day and end today.
    const std::string today = Today_Date_Text();
    EXPECT_EQ(query_->Criteria_Text("From_Date"), today.substr(0, 8) + "01");
    EXPECT_EQ(query_->Criteria_Text("To_Date"), today);
    set("FROM_DATE", "2024-01-01");
    set("TO_DATE", "2024-01-31");
    set("FROM_DISTR", "000000");
    set("TO_DISTR", "ZZZZZZ");
    set("FROM_SHIPMENT", "S0");
    set("TO_SHIPMENT", "S9");
    EXPECT_EQ(
        pick(display(), {0, 2, 5, 9}),
        (Pair_Rows{{"T1", "S1", "Rcv", "1"}, {"T1", "S2", "Rcv", "2"}, {"T3", "S2", "Rcv", "2"}}));
    set("DLV_COUNT", "2");
    EXPECT_EQ(pick(display(), {0, 2, 9}), (Pair_Rows{{"T1", "S2", "2"}, {"T3", "S2", "2"}}));
    // S1 alone was delivered once within the dates: no data row (the total row's lone cell of
    // the unsummed count is left).
    set("TO_SHIPMENT", "S1");
    const Pair_Rows rows = display();
    EXPECT_TRUE(std::none_of(rows.begin(), rows.end(), [](const auto& r) { return r.size() > 1; }));
}

TEST_P(Shipment_Deliveries, PaymentCashCountsWithTheirShipmentsAmounts) {
    if (HasFatalFailure()) return;
    shipment_of("S1", "2024-01-05", "C1", "4", "100", "100");
    shipment_of("S2", "2024-01-05", "C1", "4", "20.5", "20.5");
    shipment_of("S3", "2024-01-05", "C1", "4", "30", "30");
    // P1 pays three shipments and counts its cash; P2 has no money row; P3 holds no shipment.
    document("DS_SHIPMENT_PAYMENT", "P1", "2024-01-10", {"S1", "S2", "S3"});
    document("DS_SHIPMENT_PAYMENT", "P2", "2024-01-11", {"S1"});
    document("DS_SHIPMENT_PAYMENT", "P3", "2024-01-12", {});
    document("DLV", "T1", "2024-01-09", {"S1"});
    insert_row("DS_PAYMENT_MONEY_TBL", {{"TRANS_TYPE", "DS_SHIPMENT_PAYMENT"},
                                        {"DS_SHIPMENT_TRANS", "P1"},
                                        {"TRANS_DATE", "2024-01-10"},
                                        {"VISA_AMOUNT", "50"},
                                        {"POUNDS_200", "0"},
                                        {"POUNDS_100", "1"},
                                        {"CENTS", "50"}});
    open("Q_DS_SHIPMENT_MONEY");
    set("FROM_DATE", "2024-01-01");
    set("TO_DATE", "2024-01-31");
    // Paid amount, visa and 100 pounds; a missing money row's counts print as 0.
    EXPECT_EQ(
        pick(display(), {0, 2, 3, 5}),
        (Pair_Rows{{"P1", "150.5", "50", "1"}, {"P2", "100", "0", "0"}, {"P3", "0", "0", "0"}}));
}

TEST_P(Shipment_Deliveries, BranchPaymentsTotalTheirShipments) {
    if (HasFatalFailure()) return;
    insert_row("DS_SHIPMENT_RECEIVER_TBL",
               {{"RECEIVER", "R1"}, {"ANAME", "Rcv"}, {"LNAME", "Rcv"}});
    shipment("S1", "2024-01-05", "4", "0");
    shipment("S2", "2024-01-05", "4", "0");
    shipment("S3", "2024-01-05", "4", "0");
    // B1 pays three shipments: their total, not the largest; B2 one; B3 falls after the dates;
    // a customer payment document is no branch payment.
    document("DS_SHIPMENT_BR_PAY", "B2", "2024-01-20", {"S1"});
    document("DS_SHIPMENT_BR_PAY", "B1", "2024-01-10", {"S1", "S2", "S3"});
    document("DS_SHIPMENT_BR_PAY", "B3", "2024-02-01", {"S2"});
    document("DS_SHIPMENT_PAYMENT", "P1", "2024-01-12", {"S3"});
    open("Q_DS_SHIPMENT_BR_PAYMENT");
    set("FROM_DATE", "2024-01-01");
    set("TO_DATE", "2024-01-31");
    EXPECT_EQ(pick(display(), {0, 1, 2, 3, 4}),
              (Pair_Rows{{"B1", "2024-01-10", "R1", "Rcv", "300"},
                         {"B2", "2024-01-20", "R1", "Rcv", "100"}}));
}

TEST_P(Shipment_Deliveries, PaymentReceiptsWithTheMoneyCounted) {
    if (HasFatalFailure()) return;
    insert_row("DS_SHIPMENT_RECEIVER_TBL",
               {{"RECEIVER", "R1"}, {"ANAME", "Rcv"}, {"LNAME", "Rcv"}});
    // Receipt A1 pays three shipments, A2 one; A3 falls after the dates, B1 is no receipt.
    for (const auto& [type, id, date, paid] :
         {std::tuple{"PR", "A1", "2024-01-10", "150"}, std::tuple{"PR", "A2", "2024-01-11", "50"},
          std::tuple{"PR", "A3", "2024-02-01", "10"}, std::tuple{"SR", "B1", "2024-01-10", "10"}})
        insert_row("AR_INV_TBL", {{"FLAG_TYPE", type},
                                  {"DOC_ID", id},
                                  {"DOC_DATE", date},
                                  {"SM_ID", "R1"},
                                  {"NET_VAL", paid},
                                  {"AREMARKS", "Note"}});
    for (const auto& [type, id, counter, amount] :
         {std::tuple{"PR", "A1", "1", "100"}, std::tuple{"PR", "A1", "2", "20.5"},
          std::tuple{"PR", "A1", "3", "30"}, std::tuple{"PR", "A2", "1", "60"},
          std::tuple{"PR", "A3", "1", "10"}, std::tuple{"SR", "B1", "1", "10"}})
        insert_row("DS_SHIPMENT_PAYMENT_TBL", {{"FLAG_TYPE", type},
                                               {"DOC_ID", id},
                                               {"COUNTER", counter},
                                               {"DS_SHIPMENT", "S1"},
                                               {"AMOUNT", amount}});
    // The cash of the payment documents within the dates; P2's falls after them.
    document("DS_SHIPMENT_PAYMENT", "P1", "2024-01-10", {});
    document("DS_SHIPMENT_PAYMENT", "P2", "2024-02-01", {});
    for (const auto& [trans, visa, hundreds, cents] :
         {std::tuple{"P1", "50", "1", "50"}, std::tuple{"P2", "7", "7", "7"}})
        insert_row("DS_PAYMENT_MONEY_TBL", {{"TRANS_TYPE", "DS_SHIPMENT_PAYMENT"},
                                            {"DS_SHIPMENT_TRANS", trans},
                                            {"VISA_AMOUNT", visa},
                                            {"POUNDS_100", hundreds},
                                            {"CENTS", cents}});
    open("Q_DS_Shipment_Payment");
    set("FROM_DATE", "2024-01-01");
    set("TO_DATE", "2024-01-31");
    // The receipts (paid, shipments, difference), then the eleven money rows (face, count,
    // total), the Visa row named in Arabic; faces without money count 0.
    const Pair_Rows rows = display();
    Pair_Rows receipts;
    Pair_Rows money;
    // The two tables' rows share their row numbers on the page: a receipt's nine cells come
    // first, the money row's five after them.
    for (const auto& row : rows) {
        if (row.size() >= 9) receipts.emplace_back(row.begin(), row.begin() + 9);
        if (row.size() == 5 || row.size() == 14) money.emplace_back(row.end() - 5, row.end());
    }
    EXPECT_EQ(pick(receipts, {0, 1, 2, 3, 4, 5, 6, 7}),
              (Pair_Rows{{"A1", "2024-01-10", "R1", "Rcv", "150.5", "150", "-0.5", "Note"},
                         {"A2", "2024-01-11", "R1", "Rcv", "60", "50", "-10", "Note"}}));
    EXPECT_EQ(pick(money, {1, 2, 3}), (Pair_Rows{{"فيزا", "50", "50"},
                                                 {"200", "0", "0"},
                                                 {"100", "1", "100"},
                                                 {"50", "0", "0"},
                                                 {"20", "0", "0"},
                                                 {"10", "0", "0"},
                                                 {"5", "0", "0"},
                                                 {"1", "0", "0"},
                                                 {"0.5", "0", "0"},
                                                 {"0.25", "0", "0"},
                                                 {"0.01", "50", "0.5"}}));
    // The money table's label stands over its columns' captions.
    bool labelled = false;
    for (const auto& row : display(epColumnHeader))
        labelled = labelled || std::find(row.begin(), row.end(), "Money Sets") != row.end();
    EXPECT_TRUE(labelled);
    // A period without receipts or money rows: eleven money rows of zero count and total.
    set("FROM_DATE", "2023-01-01");
    set("TO_DATE", "2023-01-31");
    Pair_Rows none;
    for (const auto& row : display())
        if (row.size() == 5) none.push_back({row[2], row[3]});
    EXPECT_EQ(none, Pair_Rows(11, {"0", "0"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Deliveries, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
