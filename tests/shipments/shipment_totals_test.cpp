// Tests of a shipment's codes, shipping charge, totals, actual weight and paid state on both
// databases: the charge over price rows, the totals of invoices, returns, void documents and
// deductions, and the refusal messages by status.
#include "shipments/shipment_totals.h"

#include <gtest/gtest.h>

#include <string>

#include "shipments/shipment_codes.h"
#include "shipments/shipment_weights.h"
#include "tests/shipments/shipment_fixture.h"

namespace qzv::test {
namespace {

TEST(Shipment_Codes, StatusListMessagesAndShownStatus) {
    const auto list = Shipment_Status_List();
    ASSERT_EQ(list.size(), 12u);
    EXPECT_EQ(list[0].LText, "Normal");
    EXPECT_EQ(list[6].Code, "9");
    EXPECT_EQ(list[6].LText, "Canceled");
    EXPECT_EQ(list[11].AText, "تم تسليم سائق الفرع للمركز الرئيسي");
    const struct {
        int status, message;
    } messages[] = {{1, 20039}, {2, 20038}, {3, 20037}, {4, 20036}, {0, 0}, {6, 0}, {701, 0}};
    for (const auto& c : messages) EXPECT_EQ(Shipment_Status_Message(c.status), c.message);
    const struct {
        const char* status;
        long double amount, paid;
        const char* shown;
    } shown[] = {{"4", 100, 90, "5"},
                 {"4", 100, 100, "4"},
                 {"4", 100.001L, 100, "4"},
                 {"3", 100, 0, "3"},
                 {"701", 5, 0, "701"}};
    for (const auto& c : shown)
        EXPECT_EQ(Shipment_Shown_Status(c.status, c.amount, c.paid), c.shown) << c.status;
    EXPECT_EQ(Shipment_Category(" e"), "E");
}

class Shipment_Totals : public Shipment_Test {};

// The reference price rows: (0,5] 2 per kg with 10 fixed, (5,20] 1.5 per kg with no fixed charge of
// its own. A weight rounds up to a whole number and is at least 1.
TEST_P(Shipment_Totals, ChargesFollowThePriceRows) {
    price("C1", "P1", "1", "0001", "0", "5", "10", "2");
    price("C1", "P1", "1", "0002", "5", "20", "0", "1.5");
    // Two rows covering one weight: the later by COUNTER, ADD_DATE, ADD_TIME wins; the first
    // row's fixed charge stays when the winner's is 0.
    price("C1", "P2", "1", "0001", "0", "10", "5", "1", "10:00:00");
    price("C1", "P2", "1", "0001", "0", "10", "0", "3", "11:00:00");
    // A header row and a band with its own fixed charge.
    price("C1", "P3", "1", "0000", "0", "0", "10", "2");
    price("C1", "P3", "1", "0001", "0", "5", "3", "1");
    const struct {
        const char* place;
        long double weight;
        const char* supplement;
        long double charge;
    } cases[] = {
        {"P1", 7, "0", 20.5},  {"P1", 25, "0", 60},  {"P1", 3.2L, "0", 18}, {"P1", 0.4L, "0", 12},
        {"P1", 3, "0", 16},    {"P1", 0, "0", 12},   {"P1", -2, "0", 12},   {"P1", 5, "0", 20},
        {"P1", 5.2L, "0", 19}, {"P1", 7, "1", 10.5}, {"P2", 4, "0", 17},    {"P3", 4, "0", 7},
        {"P3", 6, "0", 22},    {"P9", 4, "0", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            Num_To_Text(Calc_Shipping_Charge(sid_, "1", c.place, "C1", c.weight, c.supplement[0])),
            Num_To_Text(c.charge))
            << c.place << " " << static_cast<double>(c.weight) << " " << c.supplement;
}

TEST_P(Shipment_Totals, PricesPerLocationWhenKeptPerBranch) {
    price("C1", "P1", "1", "0000", "0", "0", "1", "1");
    price("C1", "P1", "40", "0000", "0", "0", "2", "2", "11:00:00");
    set_param("DS_SHIP_PRICE_FOR_BRANCH", "1");
    EXPECT_EQ(Num_To_Text(Calc_Shipping_Charge(sid_, "1", "P1", "C1", 3, '0')), "4");
    EXPECT_EQ(Num_To_Text(Calc_Shipping_Charge(sid_, "40", "P1", "C1", 3, '0')), "8");
    EXPECT_EQ(Num_To_Text(Calc_Shipping_Charge(sid_, "7", "P1", "C1", 3, '0')), "0");
    // Not per branch: every row of company and place counts, the first ordered one starting.
    set_param("DS_SHIP_PRICE_FOR_BRANCH", "0");
    EXPECT_EQ(Num_To_Text(Calc_Shipping_Charge(sid_, "7", "P1", "C1", 3, '0')), "4");
}

// An invoice of 12.5 kg and a return of 2 kg make 10.5, charged as 11; the void invoice counts
// nowhere; the return's value lowers the amount with the deductions.
TEST_P(Shipment_Totals, TotalsFollowTheDocuments) {
    price("C1", "P1", "1", "0000", "0", "0", "0", "1");
    shipment("SH1", {{"INVOICES_TOTAL", "999"}});
    inv_header("CR", "1", "D02", "2026-03-10",
               {{"DS_SHIPMENT", "SH1"},
                {"VOU_SIGN", "1"},
                {"INV_NET_AFTER_TAX", "100"},
                {"INV_WEIGHT", "12.5"},
                {"INST_AMOUNT", "12"}});
    inv_header("RD", "2", "D02", "2026-03-10",
               {{"DS_SHIPMENT", "SH1"},
                {"VOU_SIGN", "-1"},
                {"INV_NET_AFTER_TAX", "30"},
                {"INV_WEIGHT", "2"},
                {"INST_AMOUNT", "1"}});
    inv_header("CR", "3", "D02", "2026-03-10",
               {{"DS_SHIPMENT", "SH1"},
                {"VOU_SIGN", "1"},
                {"INV_NET_AFTER_TAX", "500"},
                {"INV_WEIGHT", "50"},
                {"VOID", "1"}});
    insert_row("DS_PAY_FOR_DISTR_TBL", {{"DS_PAY_FOR_DISTR", "PAY1"},
                                        {"DISTR_ID", "D02"},
                                        {"PAID_AMOUNT", "5"},
                                        {"DS_SHIPMENT", "SH1"}});
    insert_row("DS_DISTR_BONUS_DEDUCT_TBL",
               {{"DISTR_ID", "D02"}, {"NET_VAL", "2"}, {"DS_SHIPMENT", "SH1"}});
    ASSERT_EQ(Update_Shipment_Totals(sid_, "SH1"), 0);
    EXPECT_EQ(
        ship_nums("SH1", {"SHIP_TOTAL_WEIGHT", "ACTUAL_WEIGHT", "WEIGHT_PRICE", "INVOICES_TOTAL",
                          "RETURN_TOTAL", "DEDUCT_TOTAL", "SHIPMENT_AMOUNT"}),
        "10.5 11 11 100 30 7 63");

    // Returns only: a negative amount and weight, and no charge for a weight below 0.
    shipment("SH2");
    inv_header("RD", "4", "D02", "2026-03-10",
               {{"DS_SHIPMENT", "SH2"},
                {"VOU_SIGN", "-1"},
                {"INV_NET_AFTER_TAX", "40"},
                {"INV_WEIGHT", "3"}});
    ASSERT_EQ(Update_Shipment_Totals(sid_, "SH2"), 0);
    EXPECT_EQ(ship_nums("SH2", {"SHIP_TOTAL_WEIGHT", "WEIGHT_PRICE", "INVOICES_TOTAL",
                                "RETURN_TOTAL", "SHIPMENT_AMOUNT"}),
              "-3 0 0 40 -40");

    // Paid and unpaid.
    ASSERT_EQ(Set_Shipment_Paid(sid_, "SH1", '1'), 0);
    EXPECT_EQ(ship_nums("SH1", {"PAID_AMOUNT", "SHIPMENT_STATUS"}), "63 4");
    ASSERT_EQ(Set_Shipment_Paid(sid_, "SH1", '0'), 0);
    EXPECT_EQ(ship_nums("SH1", {"PAID_AMOUNT", "SHIPMENT_STATUS"}), "0 3");

    // An empty id writes nothing; a failing read of the documents writes nothing either.
    outside_.execute("UPDATE " + phys("DS_SHIPMENT_TBL") + " SET INVOICES_TOTAL = 999");
    EXPECT_EQ(Update_Shipment_Totals(sid_, "  "), 0);
    const std::string types = phys("DS_SHIPMENT_TYPE_TBL");
    outside_.execute("ALTER TABLE " + types + " RENAME TO QZV_TYPES_AWAY");
    EXPECT_NE(Update_Shipment_Totals(sid_, "SH1"), 0);
    outside_.execute("ALTER TABLE QZV_TYPES_AWAY RENAME TO " + types);
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "INVOICES_TOTAL = 999"), 2);
}

// The actual weight is written only when its tenths change: stored 10.04 against 10.09 stays,
// against 10.11 becomes 10.11.
TEST_P(Shipment_Totals, ActualWeightIsWrittenWhenItsTenthsChange) {
    rule_item("W1", "0", "0", "1");
    const struct {
        const char* issued;
        const char* stored_after;
    } cases[] = {{"10.09", "10.04"}, {"10.11", "10.11"}};
    int n = 0;
    for (const auto& c : cases) {
        const std::string id = "SW" + std::to_string(++n), inv = "W" + std::to_string(n);
        shipment(id, {{"ACTUAL_WEIGHT", "10.04"}});
        inv_header("CR", inv, "D02", "2026-03-10", {{"DS_SHIPMENT", id}, {"VOU_SIGN", "1"}});
        inv_line("CR", inv, "0001", "W1", {{"QTY", c.issued}, {"ST_QTY", c.issued}});
        ASSERT_EQ(Check_Shipment_Actual_Weight(sid_, id), 0);
        EXPECT_EQ(ship_num(id, "ACTUAL_WEIGHT"), c.stored_after) << c.issued;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Totals, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
