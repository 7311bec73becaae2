// Tests of the change of an invoice's distributor on both engines: an exchanged invoice moves
// with its returns, vouchers, exchanges and the exchanges' new invoices, one log row each; a
// chain that comes back to a moved invoice ends; the same or a blank distributor is refused; a
// failing step leaves every row as it was.
#include "invoices/inv_distr_change.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/invoices/inv_process_fixture.h"

namespace qzv {
namespace {

class Distr_Change_Db : public test::Inv_Process_Test {
protected:
    // A1 (CA, D02) with its issue voucher and a return R1 with its receipt, exchanged by X1
    // into A2, which X2 exchanged into A3 (with a return R2 of A2); X3 leads from A3 back to
    // A1. A9 of D02 stands apart.
    void SetUp() override {
        Inv_Process_Test::SetUp();
        if (HasFatalFailure()) return;
        for (const char* id : {"A1", "A2", "A3", "A9"}) inv("CA", id, "D02");
        inv("RC", "R1", "D02", "A1");
        inv("RC", "R2", "D02", "A2");
        voucher("SL_IS_SLO_O", "V1", "CA", "A1", "D02");
        voucher("SL_IS_SLO_O", "V2", "CA", "A2", "D02");
        voucher("SL_IS_SLO_O", "V3", "CA", "A3", "D02");
        voucher("SL_IS_SLO_O", "V9", "CA", "A9", "D02");
        voucher("SL_RC_SLI_I", "VR1", "RC", "R1", "D02");
        voucher("SL_RC_SLI_I", "VR2", "RC", "R2", "D02");
        exchange("X1", "CA", "A1", "R1", "A2", "D02");
        exchange("X2", "CA", "A2", "R2", "A3", "D02");
    }
    std::vector<std::string> distrs() {
        return rows("AR_INV_TBL", {"FLAG_TYPE", "DOC_ID", "DISTR_ID"}, "FLAG_TYPE, DOC_ID");
    }
    std::vector<std::string> voucher_distrs() {
        return rows("ST_TRANS_HEADERS_TBL", {"VOU_ID", "CUS_VEN_ID"}, "VOU_ID");
    }
};

TEST_P(Distr_Change_Db, AnExchangedInvoiceMovesWithItsChainAndLogsEachInvoice) {
    exchange("X3", "CA", "A3", "", "A1", "D02");
    EXPECT_EQ(Show_Inv_St_Vou(sid_, "CA", "A1"), "V1");
    ASSERT_EQ(Change_Inv_Distr(sid_, "CA", "A1", "D05"), 0);

    EXPECT_EQ(distrs(), (std::vector<std::string>{"CA A1 D05", "CA A2 D05", "CA A3 D05",
                                                  "CA A9 D02", "RC R1 D05", "RC R2 D05"}));
    EXPECT_EQ(voucher_distrs(), (std::vector<std::string>{"V1 D05", "V2 D05", "V3 D05", "V9 D02",
                                                          "VR1 D05", "VR2 D05"}));
    EXPECT_EQ(rows("DS_CHANGE_INV_TBL", {"DS_CHANGE_INV", "DISTR_ID"}, "DS_CHANGE_INV"),
              (std::vector<std::string>{"X1 D05", "X2 D05", "X3 D05"}));
    // One row per invoice reached, the new distributor in ITEM_ID, the former in DISTR_ID.
    EXPECT_EQ(
        rows("DS_ISSUE_DEL_TBL",
             {"INV_TYPE", "INV_ID", "COUNTER", "ITEM_ID", "DISTR_ID", "VOU_DATE", "REC_OWNER"},
             "INV_ID"),
        (std::vector<std::string>{"CA A1 0001 D05 D02 2026-03-14 3",
                                  "CA A2 0001 D05 D02 2026-03-14 3",
                                  "CA A3 0001 D05 D02 2026-03-14 3"}));
    const std::vector<std::string> codes = rows("DS_ISSUE_DEL_TBL", {"TRANS_CODE"}, "INV_ID");
    EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), 3u);
    EXPECT_EQ(count("DS_ISSUE_DEL_TBL", "TRANS_CODE = '' OR TRANS_CODE IS NULL"), 0);
}

TEST_P(Distr_Change_Db, AMoveFromTheChainsMiddleLeavesTheSourceInvoice) {
    ASSERT_EQ(Change_Inv_Distr(sid_, "CA", "A2", "D07"), 0);
    EXPECT_EQ(distrs(), (std::vector<std::string>{"CA A1 D02", "CA A2 D07", "CA A3 D07",
                                                  "CA A9 D02", "RC R1 D02", "RC R2 D07"}));
    EXPECT_EQ(rows("DS_CHANGE_INV_TBL", {"DS_CHANGE_INV", "DISTR_ID"}, "DS_CHANGE_INV"),
              (std::vector<std::string>{"X1 D02", "X2 D07"}));
    EXPECT_EQ(count("DS_ISSUE_DEL_TBL"), 2);
}

TEST_P(Distr_Change_Db, RefusalsAndAFailingStepChangeNothing) {
    const std::vector<std::string> before = distrs();
    EXPECT_EQ(Change_Inv_Distr(sid_, "CA", "A1", "D02"), -1108);
    EXPECT_EQ(Change_Inv_Distr(sid_, "CA", "A1", "  "), -1108);
    EXPECT_EQ(Change_Inv_Distr(sid_, "CA", "NONE", "D05"), -1225);
    // The last exchange's row is refused: everything before it rolls back.
    refuse("NO_X2", "UPDATE", "DS_CHANGE_INV_TBL", "OLD.DS_CHANGE_INV = 'X2'");
    EXPECT_NE(Change_Inv_Distr(sid_, "CA", "A1", "D05"), 0);
    outside_.execute("DROP TRIGGER NO_X2");
    EXPECT_EQ(distrs(), before);
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "CUS_VEN_ID = 'D05'"), 0);
    EXPECT_EQ(count("DS_CHANGE_INV_TBL", "DISTR_ID = 'D05'"), 0);
    EXPECT_EQ(count("DS_ISSUE_DEL_TBL"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Distr_Change_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
