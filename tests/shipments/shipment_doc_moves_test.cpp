// Tests of moving documents between shipments on both databases: the row checks, and an invoice
// moved from one shipment to another re-pricing and re-totalling both.
#include "shipments/shipment_doc_moves.h"

#include <gtest/gtest.h>

#include <string>

#include "shipments/shipment_totals.h"
#include "tests/shipments/shipment_process_fixture.h"

namespace qzv::test {
namespace {

class Shipment_Doc_Moves : public Shipment_Process_Test {
protected:
    // A shipment with its invoices (id, weight, value) and a charge invoice at its price.
    void charged_shipment(const std::string& id,
                          std::initializer_list<std::pair<const char*, const char*>> invoices,
                          const std::string& status = "1") {
        shipment(id, {{"SHIPMENT_STATUS", status}, {"VOID", "0"}});
        for (const auto& [inv, weight] : invoices)
            inv_header("CR", inv, "D02", "2026-03-10",
                       {{"DS_SHIPMENT", id},
                        {"VOU_SIGN", "1"},
                        {"INV_WEIGHT", weight},
                        {"INV_NET_AFTER_TAX", "100"}});
        ASSERT_EQ(Update_Shipment_Totals(sid_, id), 0);
        T_Charge_Doc doc = doc_;
        doc.Shipment = id;
        std::string charge;
        ASSERT_EQ(Write_Charge_Invoice(sid_, writer_, doc, Str_To_Num(ship_num(id, "WEIGHT_PRICE")),
                                       charge),
                  0);
        outside_.execute("UPDATE " + phys("DS_SHIPMENT_TBL") + " SET SHIP_AMOUNT_INV_ID = '" +
                         charge + "' WHERE DS_SHIPMENT = '" + id + "'");
        ASSERT_EQ(Update_Shipment_Totals(sid_, id), 0);
    }
    std::string charge_of(const std::string& id) {
        return invoice(
            "CR", column("DS_SHIPMENT_TBL", "SHIP_AMOUNT_INV_ID", "DS_SHIPMENT='" + id + "'", "1"));
    }
};

// 10 a kilogram: A holds 4.5 + 2 kg (7 charged, 70), B 1 kg (10). Moving the 4.5 kg invoice to B
// leaves A 2 kg (20) and gives B 5.5 kg (60); both charge invoices and totals follow.
TEST_P(Shipment_Doc_Moves, AnInvoiceMovedRepricesAndRetotalsBothShipments) {
    price("C1", "P1", "1", "0000", "0", "0", "0", "10");
    charged_shipment("A", {{"IA1", "4.5"}, {"IA2", "2"}});
    charged_shipment("B", {{"IB1", "1"}});
    EXPECT_EQ(ship_nums("A", {"WEIGHT_PRICE", "INVOICES_TOTAL"}), "70 279.8");
    const std::string charge_a =
        column("DS_SHIPMENT_TBL", "SHIP_AMOUNT_INV_ID", "DS_SHIPMENT='A'", "1");
    const std::string charge_b =
        column("DS_SHIPMENT_TBL", "SHIP_AMOUNT_INV_ID", "DS_SHIPMENT='B'", "1");

    // The row checks.
    std::string present;
    EXPECT_EQ(Check_Moved_Invoice(sid_, "IA1", present), 0);
    EXPECT_EQ(present, "A");
    EXPECT_EQ(Check_Moved_Invoice(sid_, charge_a, present), DS_Msg_Charge_Inv_Chosen);
    EXPECT_EQ(Check_Moved_Delete_Mark(charge_b, charge_b), DS_Msg_Charge_Inv_Deleted);
    EXPECT_EQ(Check_Moved_Delete_Mark("IB1", charge_b), 0);
    shipment("C", {{"SHIPMENT_STATUS", "2"}, {"VOID", "0"}});
    shipment("D", {{"SHIPMENT_STATUS", "701"}, {"VOID", "0"}});
    inv_header("CR", "IC1", "D02", "2026-03-10", {{"DS_SHIPMENT", "C"}});
    inv_header("RD", "RD1", "D02", "2026-03-10", {{"DS_SHIPMENT", "D"}});
    EXPECT_EQ(Check_Moved_Invoice(sid_, "IC1", present), 20038);
    EXPECT_EQ(Check_Moved_Return(sid_, "RD1", present), 20037);
    EXPECT_EQ(Check_Moved_Return(sid_, "NONE", present), -1225);

    T_Doc_Moves moves;
    moves.Shipment = "B";
    moves.Invoices = {{"IB1", true, false, 1, 0, "B"},
                      {charge_b, true, false, 0, 0, "B"},
                      {"IA1", false, false, 4.5L, 4.4L, "A"}};
    EXPECT_EQ(Num_To_Text(Moved_Docs_Weight(moves)), "5.5");
    ASSERT_EQ(Process_Doc_Moves(sid_, writer_, moves), 0);
    EXPECT_EQ(column("AR_INV_TBL", "DS_SHIPMENT", "DOC_ID='IA1'", "1"), "B");
    EXPECT_EQ(ship_nums("B", {"SHIP_TOTAL_WEIGHT", "WEIGHT_PRICE", "INVOICES_TOTAL"}),
              "5.5 60 268.4");
    EXPECT_EQ(charge_of("B"), "60 8.4 68.4 B O / FEE 1 60 51;");
    EXPECT_EQ(ship_nums("A", {"SHIP_TOTAL_WEIGHT", "WEIGHT_PRICE", "INVOICES_TOTAL"}),
              "2 20 122.8");
    EXPECT_EQ(charge_of("A"), "20 2.8 22.8 A O / FEE 1 20 51;");

    // Taking it out again: its DS_SHIPMENT is emptied and B re-priced.
    moves.Invoices[2].Stored = true;
    moves.Invoices[2].Delete_Mark = true;
    moves.Invoices[2].Present_Shipment = "B";
    ASSERT_EQ(Process_Doc_Moves(sid_, writer_, moves), 0);
    EXPECT_EQ(column("AR_INV_TBL", "COALESCE(DS_SHIPMENT, '')", "DOC_ID='IA1'", "1"), "");
    EXPECT_EQ(ship_nums("B", {"SHIP_TOTAL_WEIGHT", "WEIGHT_PRICE"}), "1 10");
    // A shipment that is not open is refused.
    moves.Shipment = "C";
    EXPECT_EQ(Process_Doc_Moves(sid_, writer_, moves), -1106);
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Doc_Moves, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
