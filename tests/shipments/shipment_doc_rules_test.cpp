// Tests of the shipment document's rules: the save's refusals and lifted status, the weight
// difference, the charge invoice kept in step, the after-save prefix check and the refused
// delete of a shipment that still carries documents.
#include "shipments/shipment_doc_rules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/error_log.h"
#include "tests/shipments/shipment_process_fixture.h"

namespace qzv::test {
namespace {

TEST(Shipment_Doc_Rules, SaveChecksStatusAndWeightDiff) {
    // Each call has one thing wrong, so each refusal shows alone: a false first flag gives -1106,
    // a true second flag gives -1235, and a number holding just a blank counts as empty. The order
    // of the checks among themselves is not pinned here.
    EXPECT_EQ(Check_Shipment_Before_Save(false, false, "S1"), -1106);
    EXPECT_EQ(Check_Shipment_Before_Save(true, true, "S1"), -1235);
    EXPECT_EQ(Check_Shipment_Before_Save(true, false, " "), DS_Msg_Empty_Shipment);
    EXPECT_EQ(Check_Shipment_Before_Save(true, false, "S1"), 0);
    // With "30", a status of "0" or none becomes "1", while "2" is kept as it is. With "20", even
    // "0" is left alone.
    EXPECT_EQ(Shipment_Save_Status("30", "0"), "1");
    EXPECT_EQ(Shipment_Save_Status("30", ""), "1");
    EXPECT_EQ(Shipment_Save_Status("30", "2"), "2");
    EXPECT_EQ(Shipment_Save_Status("20", "0"), "0");
    // The first argument decides whether a difference is worked out at all: the same weights give
    // 0 under "1" and 1 under "2".
    EXPECT_EQ(Num_To_Text(Shipment_Weight_Diff("1", 12, 10, 2, 0.5L)), "0");
    EXPECT_EQ(Num_To_Text(Shipment_Weight_Diff("2", 12, 10, 2, 0.5L)), "1");
    // The figures fit 12 - 10 - 2 x 0.5 = 1 above and 9 - 10 - 2 x 0.5 = -2 here, so the result
    // may go below zero.
    EXPECT_EQ(Num_To_Text(Shipment_Weight_Diff("6", 9, 10, 2, 0.5L)), "-2");
}

// Numbers are compared without outer blanks, so I1 stands in rows 0, 2 and 5 and I2 in rows 1 and
// 4. Rows 5 and 4 stay; the two empty rows are not duplicates of each other. The result runs from
// the highest index down, so deleting in that order does not shift the rows still to be deleted.
TEST(Shipment_Doc_Rules, DuplicatesAndGridTotals) {
    // The last row of a number stays.
    EXPECT_EQ(Duplicate_Invoice_Rows({"I1", "I2", " I1", "", "I2", "I1 ", ""}),
              (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(Duplicate_Invoice_Rows({"I1", "I2"}).empty());
    const T_Shipment_Totals t = Shipment_Grid_Totals({.Inv_Actual_Weight = 10,
                                                      .Ret_Actual_Weight = 2,
                                                      .Stock_Weight = 1.5L,
                                                      .Inv_Weight = 12,
                                                      .Ret_Weight = 3,
                                                      .Invoices = 500,
                                                      .Returns = 80,
                                                      .Deduct_Deserved = 20,
                                                      .Deduct_Calculated = 5});
    // Actual weight is 10 - 2 + 1.5 = 9.5, but the total weight 12 - 3 = 9 leaves the stock weight
    // out. The deductions add up to 20 + 5 = 25, and the amount is 500 - 80 - 25 = 395.
    EXPECT_EQ(Num_To_Text(t.Actual_Weight) + " " + Num_To_Text(t.Total_Weight) + " " +
                  Num_To_Text(t.Deduct_Total) + " " + Num_To_Text(t.Shipment_Amount),
              "9.5 9 25 395");
}

class Shipment_Doc_Rule_Writes : public Shipment_Process_Test {};

TEST_P(Shipment_Doc_Rule_Writes, ChargeInvoiceInStepAndTheDeleteRefused) {
    T_Charge_State state{"D02", "2026-03-10", "SH1", "1"};
    T_Charge_Grid_Step step{};
    state.Weight_Price = 50;
    // The state starts without a charge invoice, so this call writes one and hands its number back
    // in Charge_Inv_Id.
    ASSERT_EQ(Update_Charge_Invoice(sid_, writer_, state, step), 0);
    EXPECT_EQ(step, T_Charge_Grid_Step::Put_Row);
    // Copied now because the no-charge step empties Charge_Inv_Id, and the deleted invoice must
    // still be looked up by its number.
    const std::string charge = state.Charge_Inv_Id;
    EXPECT_EQ(invoice("CR", charge), "50 7 57 SH1 O / FEE 1 50 51;");
    // A charge of 0 keeps the invoice; one equal to its value after tax writes nothing.
    state.Weight_Price = 0;
    ASSERT_EQ(Update_Charge_Invoice(sid_, writer_, state, step), 0);
    EXPECT_EQ(step, T_Charge_Grid_Step::None);
    state.Weight_Price = 57;
    state.Weight_Inv_Amount = 57;
    ASSERT_EQ(Update_Charge_Invoice(sid_, writer_, state, step), 0);
    // 57 is the 50 charged plus 7 tax. A rewrite would have made 57 the charge itself, so the
    // unchanged text proves nothing was written.
    EXPECT_EQ(invoice("CR", charge), "50 7 57 SH1 O / FEE 1 50 51;");
    // A no-charge type deletes it.
    state.No_Charge = true;
    // Weight_Price is still 57 here, so the no-charge flag outweighs a price that is set.
    ASSERT_EQ(Update_Charge_Invoice(sid_, writer_, state, step), 0);
    EXPECT_EQ(step, T_Charge_Grid_Step::Remove_Row);
    EXPECT_EQ(state.Charge_Inv_Id, "");
    EXPECT_EQ(invoice("CR", charge), "(none)");

    // The delete waits until the documents have left; the after-save check wants the prefix.
    shipment("B1S", {{"SHIPMENT_STATUS", "1"}});
    // The return alone carries the shipment number; the invoice has none yet. One return is
    // therefore enough to refuse the delete.
    inv_header("RD", "R1", "D02", "2026-03-10", {{"DS_SHIPMENT", "B1S"}});
    inv_header("CR", "I1", "D02", "2026-03-10");
    EXPECT_EQ(Check_Shipment_Delete(sid_, "B1S"), DS_Msg_Shipment_Has_Docs);
    outside_.execute("UPDATE " + phys("AR_INV_TBL") + " SET DS_SHIPMENT = NULL");
    EXPECT_EQ(Check_Shipment_Delete(sid_, "B1S"), 0);
    // I1 has no shipment at this point. The accepted check below does more than check: it writes
    // B1S into I1's row and passes over the empty number.
    EXPECT_EQ(Check_Shipment_After_Save(sid_, "X1S", {"I1"}), 20057);
    ASSERT_EQ(Check_Shipment_After_Save(sid_, "B1S", {"I1", ""}), 0);
    EXPECT_EQ(column("AR_INV_TBL", "DS_SHIPMENT", "DOC_ID='I1'", "1"), "B1S");

    ASSERT_EQ(Log_Duplicate_Invoice(sid_, "B1S", "I7"), 0);
    std::ifstream in(Err_Log_Path(sid_));
    std::stringstream log;
    log << in.rdbuf();
    EXPECT_NE(log.str().find("Shipment B1S - remove from grid duplicated inv I7"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Doc_Rule_Writes,
                         ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
