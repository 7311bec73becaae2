// Tests of voiding a shipment on both databases: when its goods count as all returned, the time
// limit, the charge return and the voiding document, and the undo that recalculates.
#include "shipments/shipment_voiding.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/shipments/shipment_process_fixture.h"

namespace qzv::test {
namespace {

// Covers voiding from the rules up to the stored result. The first test feeds literal totals and
// dates to the two rule functions. The second loads a shipment into a T_Voiding_Shipment, passes
// that record to Void_Shipment and checks the shipment row, the charge return and the voiding
// documents. Loading has to come first, since the record carries the charge figures in and the
// return's id out.
TEST(Shipment_Voiding_Rules, GoodsReturnedAndTheTimeLimit) {
    const struct {
        long double invoices, returns, charge_after_tax;
        bool returned;
    } cases[] = {
        {1250.75L, 1200.40L, 50.90L, true},
        {1300, 1200, 50, false},
        // A charge of 50 with 14 % tax: the invoices hold it as 57.
        {1257, 1200, 57, true},
        {1200, 1250, 0, false},
    };
    for (const auto& c : cases) {
        T_Voiding_Shipment s;
        s.Invoices_Total = c.invoices;
        s.Return_Total = c.returns;
        s.Charge_After_Tax = c.charge_after_tax;
        // What is left after returns must match the taxed charge closely: 1250.75 - 1200.40 =
        // 50.35 passes against 50.90, while 1300 - 1200 = 100 fails against 50. Returns above the
        // invoices fail too.
        EXPECT_EQ(Shipment_Goods_Returned(s), c.returned) << static_cast<double>(c.invoices);
    }
    // The limit does not run from the first date itself: 10 April is 31 days later and passes, 11
    // April is 11 days after 31 March and is refused. Both fit a count from the end of March, 10
    // and 11 days. A limit of 0 sets no bound.
    EXPECT_EQ(Check_Void_Date("2026-03-10", "2026-04-10", 10), 0);
    EXPECT_EQ(Check_Void_Date("2026-03-31", "2026-04-11", 10), DS_Msg_Return_Days_Over);
    EXPECT_EQ(Check_Void_Date("2026-03-10", "2027-04-11", 0), 0);
}

class Shipment_Voiding : public Shipment_Process_Test {
protected:
    std::string void_docs() {
        // Both lists are ordered by document, so the ids and the names correspond by position.
        return column("DS_SHIPMENT_TRANS_DETAIL_TBL", "DS_SHIPMENT", "TRANS_TYPE='DS_SHIP_VOID'",
                      "DS_SHIPMENT_TRANS") +
               " / " +
               column("DS_SHIPMENT_TRANS_DETAIL_TBL", "LNAME", "TRANS_TYPE='DS_SHIP_VOID'",
                      "DS_SHIPMENT_TRANS");
    }
};

TEST_P(Shipment_Voiding, VoidingReturnsTheChargeAndUndoingRecalculates) {
    std::string charge;
    ASSERT_EQ(Write_Charge_Invoice(sid_, writer_, doc_, 50, charge), 0);
    // The total of 57 is the charge of 50 with its tax and nothing else, so the goods count as
    // returned.
    shipment("SH1", {{"SHIPMENT_STATUS", "2"},
                     {"VOID", "0"},
                     {"HELD", "0"},
                     {"SHIP_AMOUNT_INV_ID", charge},
                     {"INVOICES_TOTAL", "57"}});
    shipment("SH2", {{"SHIPMENT_STATUS", "1"}, {"VOID", "0"}, {"INVOICES_TOTAL", "999"}});
    shipment("SH3", {{"SHIPMENT_STATUS", "2"}, {"VOID", "0"}, {"HELD", "1"}});
    shipment("SH4", {{"SHIPMENT_STATUS", "6"}, {"VOID", "0"}});

    T_Voiding_Shipment s;
    ASSERT_EQ(Load_Voiding_Shipment(sid_, "SH1", s), 0);
    EXPECT_EQ(Num_To_Text(s.Charge_Net) + " " + Num_To_Text(s.Charge_After_Tax), "50 57");
    EXPECT_TRUE(Shipment_Goods_Returned(s));
    ASSERT_EQ(Void_Shipment(sid_, writer_, s, true, "2026-03-20"), 0);
    // Fatal on purpose, because the id is the key of the lookup that follows.
    ASSERT_FALSE(s.Charge_Ret_Id.empty());
    EXPECT_EQ(invoice("RD", s.Charge_Ret_Id), "50 0 50 SH1 O / FEE 1 50 51;");
    EXPECT_EQ(column("DS_SHIPMENT_TBL", "SHIPMENT_STATUS", "DS_SHIPMENT='SH1'", "1") + " " +
                  column("DS_SHIPMENT_TBL", "VOID", "DS_SHIPMENT='SH1'", "1") + " " +
                  column("DS_SHIPMENT_TBL", "SHIP_AMOUNT_RET_INV_ID", "DS_SHIPMENT='SH1'", "1"),
              "9 1 " + s.Charge_Ret_Id);
    // The shipment is void by now, so it cannot be loaded for voiding again.
    EXPECT_EQ(Load_Voiding_Shipment(sid_, "SH1", s), -1106);
    EXPECT_EQ(Load_Voiding_Shipment(sid_, "SH3", s), -1106);  // held

    // Undoing on a shipment without a return: nothing deleted, the totals recalculated.
    T_Voiding_Shipment live;
    ASSERT_EQ(Load_Voiding_Shipment(sid_, "SH2", live), 0);
    ASSERT_EQ(Void_Shipment(sid_, writer_, live, false, "2026-03-20"), 0);
    // SH2 has no invoices, so the stored 999 becomes 0, and its status stays as it was.
    EXPECT_EQ(ship_nums("SH2", {"INVOICES_TOTAL", "SHIPMENT_STATUS"}), "0 1");
    // A shipment without a charge is voided without a return.
    T_Voiding_Shipment free_of_charge;
    ASSERT_EQ(Load_Voiding_Shipment(sid_, "SH4", free_of_charge), 0);
    ASSERT_EQ(Void_Shipment(sid_, writer_, free_of_charge, true, "2026-03-20"), 0);
    EXPECT_EQ(free_of_charge.Charge_Ret_Id, "");
    // The one return is still that of SH1.
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='RD'"), 1);
    // Undoing also writes a document of the same kind, told apart only by its name.
    EXPECT_EQ(void_docs(),
              "SH1 SH2 SH4 / Voiding Shipment Cancel Voiding Shipment Voiding Shipment");
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Voiding, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
