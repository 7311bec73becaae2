// The items review: the review's items, scans and counts, the missing items with their notes,
// the allocation of a missing quantity over the shipment's documents, the reload after a
// compensation, and on SQLite and MariaDB the recording of a complete review.
#include "shipments/shipment_items_review.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/dictionary_lists.h"
#include "tests/shipments/shipment_fixture.h"

namespace qzv::test {
namespace {

// Items A (3 units) and B (2); a non-stock item and the bag are left out.
std::vector<T_Review_Item> Review_Items_AB() {
    return Review_Items({{"A ", "أ", "A", "111", "0", 3},
                         {"B", "ب", "B", "222", "0", 2},
                         {"FEE", "", "", "333", "1", 1},
                         {"BAG", "", "", "444", "0", 1}},
                        "BAG");
}

TEST(Items_Review, ScansCountUpToTheQuantity) {
    std::vector<T_Review_Item> items = Review_Items_AB();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Item_Id, "A");
    int row = -1;
    const struct Scan {
        const char* barcode;
        long double count;
        int result;
    } scans[] = {{"111", 1, 0},     {"111", 1, 0},     {"111", 1, 0}, {"111", 1, -1116},
                 {"999", 1, -1225}, {"222", 3, -1116}, {"222", 2, 0}};
    for (const Scan& s : scans)
        EXPECT_EQ(Scan_Review_Barcode(items, s.barcode, s.count, row), s.result) << s.barcode;
    EXPECT_EQ(items[0].Counted, 3);
    EXPECT_EQ(items[1].Counted, 2);
    EXPECT_TRUE(Missing_Review_Items(items).empty());
}

TEST(Items_Review, MissingItemsAndTheirNotes) {
    std::vector<T_Review_Item> items = Review_Items_AB();
    int row = -1;
    Scan_Review_Barcode(items, "111", 2, row);
    const std::vector<T_Missing_Item> missing = Missing_Review_Items(items);
    ASSERT_EQ(missing.size(), 2u);
    EXPECT_EQ(missing[0].Balance, 1);
    EXPECT_EQ(Missing_Item_Note(missing[0]), "A  عدد الوحدات الناقصة =1");
    EXPECT_EQ(missing[1].Balance, -2);
    EXPECT_EQ(Missing_Item_Note(missing[1]), "B   غير موجود - الكمية = 2");

    // Reloaded with A's quantity compensated down to 2: its count and found mark come back.
    std::vector<T_Review_Item> reloaded =
        Review_Items({{"A", "أ", "A", "111", "0", 2}, {"B", "ب", "B", "222", "0", 2}}, "");
    Restore_Review_Counts(reloaded, items);
    EXPECT_TRUE(reloaded[0].Exist);
    EXPECT_EQ(reloaded[0].Counted, 2);
    EXPECT_FALSE(reloaded[1].Exist);
}

TEST(Items_Review, AMissingQuantityIsTakenFromTheHigherNumberFirst) {
    const std::vector<T_Review_Allocation> rows = Allocate_Missing_Qty(
        {{"ST", "SL_IS_SLO_O", "V9", 10}, {"INV", "CR", "I1", 3}, {"INV", "CR", "I2", 4}}, 5);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Doc_No + " " + Num_To_Text(rows[0].Qty) + " " + Num_To_Text(rows[0].Inv_Qty),
              "I2 4 4");
    EXPECT_EQ(rows[1].Doc_No + " " + Num_To_Text(rows[1].Qty), "I1 1");
    const std::vector<T_Review_Allocation> stock =
        Allocate_Missing_Qty({{"INV", "CR", "I1", 1}, {"ST", "SL_IS_SLO_O", "V9", 10}}, 3);
    ASSERT_EQ(stock.size(), 2u);
    EXPECT_EQ(
        stock[1].Doc_No + " " + Num_To_Text(stock[1].Qty) + " " + Num_To_Text(stock[1].Inv_Qty),
        "V9 2 0");
}

class Items_Review_Db : public Shipment_Test {
protected:
    void SetUp() override {
        Shipment_Test::SetUp();
        if (HasFatalFailure()) return;
        Add_Ship_Trans_Kind_Dict("DS_SHIP_ITEM_REV");
    }
    void TearDown() override {
        Get_Module_Dict_List().clear_data();
        Shipment_Test::TearDown();
    }
};

TEST_P(Items_Review_Db, ACompleteReviewRaisesTheCountUpToNine) {
    shipment("SH1", {{"SENT", "2"}});
    shipment("SH9", {{"SENT", "9"}});
    ASSERT_EQ(Record_Items_Review(sid_, "SH1", 2), 0);
    EXPECT_EQ(ship_num("SH1", "SENT"), "3");
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_DETAIL_TBL",
                    "TRANS_TYPE='DS_SHIP_ITEM_REV' AND DS_SHIPMENT='SH1'"),
              1);
    // The tenth review records nothing and tells of no error.
    EXPECT_EQ(Record_Items_Review(sid_, "SH9", 9), 0);
    EXPECT_EQ(ship_num("SH9", "SENT"), "9");
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_TBL"), 1);
}

// Five missing units over invoice lines of 3 and 4 units and a sales issue: the higher invoice
// number first; a void invoice and other shipments' documents are not read.
TEST_P(Items_Review_Db, AMissingQuantityIsReadFromTheShipmentsDocuments) {
    inv_header("CR", "I1", "D02", "2026-03-10", {{"DS_SHIPMENT", "SH1"}, {"VOID", "0"}});
    inv_header("CR", "I2", "D02", "2026-03-10", {{"DS_SHIPMENT", "SH1"}, {"VOID", "0"}});
    inv_header("CR", "I3", "D02", "2026-03-10", {{"DS_SHIPMENT", "SH1"}, {"VOID", "1"}});
    inv_header("CR", "I4", "D02", "2026-03-10", {{"DS_SHIPMENT", "SH2"}, {"VOID", "0"}});
    inv_line("CR", "I1", "1", "I14", {{"ST_QTY", "3"}});
    inv_line("CR", "I2", "1", "I14", {{"ST_QTY", "1"}});
    inv_line("CR", "I2", "2", "I14", {{"ST_QTY", "3"}});
    inv_line("CR", "I3", "1", "I14", {{"ST_QTY", "9"}});
    inv_line("CR", "I4", "1", "I14", {{"ST_QTY", "9"}});
    insert_row("ST_TRANS_HEADERS_TBL",
               {{"TRANS_TYPE", "SL_IS_SLO_O"}, {"VOU_ID", "V1"}, {"DS_SHIPMENT", "SH1"}});
    insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"},
                                        {"VOU_ID", "V1"},
                                        {"COUNTER", "0001"},
                                        {"ITEM_ID", "I14"},
                                        {"QTY", "2"}});
    std::vector<T_Review_Source> sources;
    ASSERT_EQ(Read_Review_Sources(sid_, "SH1", "I14", sources), 0);
    ASSERT_EQ(sources.size(), 3u);
    std::string taken;
    for (const T_Review_Allocation& row : Allocate_Missing_Qty(sources, 9))
        taken += row.Doc_No + ":" + Num_To_Text(row.Qty) + " ";
    EXPECT_EQ(taken, "I2:4 I1:3 V1:2 ");
}

INSTANTIATE_TEST_SUITE_P(Backends, Items_Review_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
