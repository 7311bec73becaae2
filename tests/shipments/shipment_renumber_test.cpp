// Tests of renumbering shipments on both databases: every row naming the shipment follows it,
// and a failing row stops the process with nothing changed.
#include "shipments/shipment_renumber.h"

#include <gtest/gtest.h>

#include <string>

#include "directsales/kernel/ds_module_state.h"
#include "tests/shipments/shipment_fixture.h"

namespace qzv::test {
namespace {

// Seeds the same shipment number in eight tables, runs the renumbering, and compares one text
// snapshot of those tables before and after. The single-number checks run first on the same rows,
// so their codes can be compared with what the list call returns. A second test writes reference
// numbers by list and reads them back in shipment order. Both rely on the session and the insert
// helpers of the shipment fixture.
class Shipment_Renumber : public Shipment_Test {
protected:
    void SetUp() override {
        Shipment_Test::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // test the setup would go on.
        if (HasFatalFailure()) return;
        DS_Branch_Prefix() = "B1";
    }
    // The shipment numbers left in the tables, each table's joined.
    std::string numbers() {
        std::string text;
        // The order of the tables fixes the order of the parts in the text expected below.
        for (const char* table :
             {"DS_SHIPMENT_TBL", "AR_INV_TBL", "ST_TRANS_HEADERS_TBL", "DS_PAY_FOR_DISTR_TBL",
              "DS_DISTR_BONUS_DEDUCT_TBL", "DS_SHIPMENT_TRANS_DETAIL_TBL"})
            text += column(table, "DS_SHIPMENT", "1=1", "DS_SHIPMENT") + ";";
        // These two tables hold the number under other column names, so each needs its own filter
        // to leave out rows of other kinds.
        return text +
               column("DS_SHIPMENT_TRANS_TBL", "DS_SHIPMENT_TRANS",
                      "TRANS_TYPE='PREPARE_STATUS_30'", "1") +
               ";" + column("S_VALUES_TBL", "DICT_VAL", "DICT_ID='DS_SHIPMENT_PRINT'", "1");
    }
};

TEST_P(Shipment_Renumber, TheNewNumberReachesEveryRowAndAFailureChangesNothing) {
    shipment("B1000", {{"SHIPMENT_STATUS", "1"}, {"VOID", "0"}});
    shipment("B2000", {{"SHIPMENT_STATUS", "6"}, {"VOID", "0"}});
    shipment("B3000", {{"SHIPMENT_STATUS", "0"}, {"VOID", "1"}});
    inv_header("CR", "I1", "D02", "2026-03-10", {{"DS_SHIPMENT", "B1000"}});
    inv_header("RD", "R1", "D02", "2026-03-10", {{"DS_SHIPMENT", "B1000"}});
    insert_row("ST_TRANS_HEADERS_TBL",
               {{"TRANS_TYPE", "SL_IS_SLO_O"}, {"VOU_ID", "V1"}, {"DS_SHIPMENT", "B1000"}});
    insert_row("DS_PAY_FOR_DISTR_TBL",
               {{"DS_PAY_FOR_DISTR", "P1"}, {"DISTR_ID", "D02"}, {"DS_SHIPMENT", "B1000"}});
    insert_row("DS_DISTR_BONUS_DEDUCT_TBL", {{"DISTR_ID", "D02"}, {"DS_SHIPMENT", "B1000"}});
    insert_row("DS_SHIPMENT_TRANS_DETAIL_TBL", {{"TRANS_TYPE", "DLV"},
                                                {"DS_SHIPMENT_TRANS", "1"},
                                                {"COUNTER", "1"},
                                                {"DS_SHIPMENT", "B1000"}});
    insert_row("DS_SHIPMENT_TRANS_TBL",
               {{"TRANS_TYPE", "PREPARE_STATUS_30"}, {"DS_SHIPMENT_TRANS", "B1000"}});
    // The number stands both as the entry's key and as a field value; the two are checked
    // separately.
    insert_row("S_VALUES_TBL", {{"COMP_NO", "001"},
                                {"DICT_ID", "DS_SHIPMENT_PRINT"},
                                {"DICT_VAL", "B1000"},
                                {"FLD_NAME", "X1"},
                                {"FLD_VAL", "B1000"}});

    EXPECT_EQ(Check_Renumber_Shipment(sid_, "B2000"), 20037);
    EXPECT_EQ(Check_Renumber_Shipment(sid_, "B3000"), DS_Msg_Shipment_Void);
    // B2000 is taken and gives -1113, though it does not start with B1 either; X1001 is free but
    // lacks the prefix.
    EXPECT_EQ(Check_New_Shipment_Number(sid_, "B2000"), -1113);
    EXPECT_EQ(Check_New_Shipment_Number(sid_, "X1001"), 20057);

    // The second row fails: the first one's move is rolled back.
    const std::string before = numbers();
    EXPECT_EQ(Renumber_Shipments(sid_, {{"B1000", "B1001"}, {"B2000", "B2001"}}), 20037);
    EXPECT_EQ(numbers(), before);
    EXPECT_EQ(Renumber_Shipments(sid_, {{"B1000", "B2000"}}), -1113);

    // B2000 was refused above with 20037, so the 0 here shows that a pair with an empty new number
    // is skipped, not checked.
    ASSERT_EQ(Renumber_Shipments(sid_, {{"B1000", "B1001"}, {"B2000", ""}}), 0);
    EXPECT_EQ(numbers(), "B1001 B2000 B3000;B1001 B1001;B1001;B1001;B1001;B1001;B1001;B1001");
    EXPECT_EQ(column("S_VALUES_TBL", "FLD_VAL", "DICT_ID='DS_SHIPMENT_PRINT'", "1"), "B1001");
}

// References set on three shipments change exactly those; a void shipment is refused, and a
// missing one fails the whole write.
TEST_P(Shipment_Renumber, ReferencesAreSetOnTheListedShipments) {
    for (const char* id : {"S1", "S2", "S3", "S4"}) shipment(id, {{"VOID", "0"}});
    shipment("SV", {{"VOID", "1"}});
    EXPECT_EQ(Check_Ref_No_Shipment(sid_, "S1"), 0);
    EXPECT_EQ(Check_Ref_No_Shipment(sid_, "SV"), -1108);
    EXPECT_EQ(Check_Ref_No_Shipment(sid_, "NONE"), -1225);
    // The pair with an empty id is skipped without failing the list.
    ASSERT_EQ(Set_Shipment_Ref_Nos(sid_, {{"S1", "R-1"}, {"", "X"}, {"S2", "R-2"}, {"S4", "R-4"}}),
              0);
    // COALESCE keeps a place for shipments without a reference: the order is S1, S2, S3, S4, SV.
    EXPECT_EQ(column("DS_SHIPMENT_TBL", "COALESCE(REF_NO, '-')", "1=1", "DS_SHIPMENT"),
              "R-1 R-2 - R-4 -");
    EXPECT_NE(Set_Shipment_Ref_Nos(sid_, {{"S3", "R-3"}, {"NONE", "R-9"}}), 0);
    // S3 stood before the missing shipment in the list, so its reference must have been undone.
    EXPECT_EQ(column("DS_SHIPMENT_TBL", "COALESCE(REF_NO, '-')", "DS_SHIPMENT='S3'", "1"), "-");
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Renumber, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
