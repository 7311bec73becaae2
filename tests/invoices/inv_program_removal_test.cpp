// Tests of the removal of programme and activation lines on both engines: only the lines and
// stock lines of the chosen kind go, with their header amounts, each logged; the totals stay;
// an invoice whose shipment reached status "2" is not processed; a failing delete keeps all.
#include "invoices/inv_program_removal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/invoices/inv_process_fixture.h"

namespace qzv {
namespace {

// The invoices are stored from outside the session, the removal runs on session sid_, and the
// stored rows are then read back as texts. Expectations therefore compare what reached the tables,
// not the state of a T_Program_Removal.
class Program_Removal_Db : public test::Inv_Process_Test {
protected:
    // An invoice of D02 with a sold line, two programme prizes (kind 8) and an activation item
    // (11), its issue voucher with the same lines and a second voucher holding a prize.
    void invoice_with_programmes(const std::string& id, const std::string& shipment = "") {
        // inv stores the same amounts for every invoice: OTHER_PAYMENT 5, CARD_AMNT 6 and
        // CHIQUE_VAL 7. The header expectations below rest on these.
        inv("CA", id, "D02", "", shipment);
        line("CA", id, "0001", "I14", "2");
        line("CA", id, "0002", "I105", "1", "8");
        line("CA", id, "0003", "INS", "3", "11");
        line("CA", id, "0004", "I14", "4", "8");
        voucher("SL_IS_SLO_O", "V" + id, "CA", id, "D02");
        stock_line("SL_IS_SLO_O", "V" + id, "0001", "I14", "2");
        stock_line("SL_IS_SLO_O", "V" + id, "0002", "I105", "1", "8");
        stock_line("SL_IS_SLO_O", "V" + id, "0003", "INS", "3", "11");
        voucher("SL_IS_OTHER", "W" + id, "CA", id, "D02");
        stock_line("SL_IS_OTHER", "W" + id, "0001", "I14", "4", "8");
    }
    // Loads first, since the removal works on what the load filled in; a non-zero load code is
    // returned and nothing is removed. In these tests program_for "1" takes kind 8 and "2" takes
    // kind 11.
    int remove(const std::string& id, const std::string& program_for) {
        T_Program_Removal removal;
        if (const int r = Load_Program_Removal(sid_, "CA", id, program_for, removal); r != 0)
            return r;
        return Remove_Program_Lines(sid_, removal);
    }
    // A line without a kind reads as its counter and a trailing blank, "0001 ", because rows()
    // puts the separator before an empty value too.
    std::vector<std::string> lines_of(const std::string& id) {
        return rows("SA_INVOICES_ITEMS_TBL", {"COUNTER", "GIFT_TYPE"}, "COUNTER",
                    "DOC_ID = '" + id + "'");
    }
    std::vector<std::string> stock_kinds_of(const std::string& id) {
        return rows("ST_TRANS_DETAILS_TBL", {"VOU_ID", "RATIO"}, "VOU_ID, COUNTER",
                    "VOU_ID IN ('V" + id + "', 'W" + id + "')");
    }
    std::vector<std::string> header_of(const std::string& id) {
        return rows(
            "AR_INV_TBL",
            {"#OTHER_PAYMENT", "#CARD_AMNT", "#CHIQUE_VAL", "#TOTAL_BP", "#TOTAL_BV", "#NET_VAL"},
            "DOC_ID", "DOC_ID = '" + id + "'");
    }
};

TEST_P(Program_Removal_Db, OnlyTheChosenKindGoesWithItsAmountsAndIsLogged) {
    invoice_with_programmes("P1");
    invoice_with_programmes("P2");
    ASSERT_EQ(remove("P1", "1"), 0);
    ASSERT_EQ(remove("P2", "2"), 0);

    EXPECT_EQ(lines_of("P1"), (std::vector<std::string>{"0001 ", "0003 11"}));
    EXPECT_EQ(stock_kinds_of("P1"), (std::vector<std::string>{"VP1 ", "VP1 11"}));
    EXPECT_EQ(header_of("P1"), (std::vector<std::string>{"0.00 6.00 7.00 30.00 20.00 114.00"}));
    EXPECT_EQ(lines_of("P2"), (std::vector<std::string>{"0001 ", "0002 8", "0004 8"}));
    EXPECT_EQ(stock_kinds_of("P2"), (std::vector<std::string>{"VP2 ", "VP2 8", "WP2 8"}));
    EXPECT_EQ(header_of("P2"), (std::vector<std::string>{"5.00 0.00 0.00 30.00 20.00 114.00"}));

    // One row per removed line, numbered by its row; one TRANS_CODE per run.
    EXPECT_EQ(
        rows("DS_ISSUE_DEL_TBL",
             {"INV_ID", "COUNTER", "ITEM_ID", "#QTY", "TRANS_TYPE", "VOU_ID", "VOU_DATE",
              "STORE_ID", "DISTR_ID", "INV_TYPE", "REC_OWNER"},
             "INV_ID, COUNTER"),
        (std::vector<std::string>{"P1 0001 I105 1.00 SL_IS_SLO_O VP1 2026-03-15 S01 D02 CA 2",
                                  "P1 0002 I14 4.00 SL_IS_SLO_O VP1 2026-03-15 S01 D02 CA 2",
                                  "P2 0001 INS 3.00 SL_IS_SLO_O VP2 2026-03-15 S01 D02 CA 2"}));
    EXPECT_EQ(count("DS_ISSUE_DEL_TBL", "INV_ID = 'P1'"), 2);
    // Sorting by invoice alone is enough: P1's two rows come first and must share one code, so
    // their mutual order does not matter.
    const std::vector<std::string> codes = rows("DS_ISSUE_DEL_TBL", {"TRANS_CODE"}, "INV_ID");
    EXPECT_EQ(codes[0], codes[1]);
    EXPECT_NE(codes[0], codes[2]);
}

TEST_P(Program_Removal_Db, AShipmentFromStatusTwoOnStopsTheProcess) {
    struct Case {
        const char* status;
        bool allowed;
    };
    const std::vector<Case> cases = {
        {"0", true}, {"1", true}, {"2", false}, {"3", false}, {"705", false}};
    int n = 0;
    for (const Case& c : cases) {
        const std::string id = "S" + std::to_string(++n), shipment = "SH" + id;
        insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", shipment}, {"SHIPMENT_STATUS", c.status}});
        invoice_with_programmes(id, shipment);
        T_Program_Removal removal;
        // Loading succeeds for a closed shipment as well; the refusal comes from
        // Remove_Program_Lines, which answers Program_Removal_Shipment_Closed.
        ASSERT_EQ(Load_Program_Removal(sid_, "CA", id, "1", removal), 0);
        EXPECT_EQ(removal.Shipment_Status, c.status);
        EXPECT_EQ(Program_Removal_Allowed(removal), c.allowed) << c.status;
        EXPECT_EQ(Remove_Program_Lines(sid_, removal),
                  c.allowed ? 0 : Program_Removal_Shipment_Closed)
            << c.status;
        // Of the four lines, 0001 and 0003 remain after an allowed run; a refused run leaves all
        // four.
        EXPECT_EQ(lines_of(id).size(), c.allowed ? 2u : 4u) << c.status;
    }
}

TEST_P(Program_Removal_Db, AFailingStockDeleteKeepsEverything) {
    invoice_with_programmes("F1");
    // Only the delete on WF1 is refused, while the prize line on VF1 could go. Finding all four
    // stock lines afterwards shows that no part of the removal is kept.
    refuse("NO_W", "DELETE", "ST_TRANS_DETAILS_TBL", "OLD.VOU_ID = 'WF1'");
    EXPECT_NE(remove("F1", "1"), 0);
    // The trigger would go on refusing deletes until dropped. The expectation before it is
    // non-fatal, so the drop is reached even when that one fails.
    outside_.execute("DROP TRIGGER NO_W");
    EXPECT_EQ(lines_of("F1").size(), 4u);
    EXPECT_EQ(stock_kinds_of("F1").size(), 4u);
    EXPECT_EQ(header_of("F1"), (std::vector<std::string>{"5.00 6.00 7.00 30.00 20.00 114.00"}));
    EXPECT_EQ(count("DS_ISSUE_DEL_TBL"), 0);
    EXPECT_EQ(remove("NONE", "1"), -1225);
}

INSTANTIATE_TEST_SUITE_P(Backends, Program_Removal_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
