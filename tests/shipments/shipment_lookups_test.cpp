// Tests of the shipment lookups on a new system database: kind texts, a distributor's addresses,
// the last weighing and review, the fee slices kept in the key-value store, the reference number,
// the packing weight and the preparation receiver.
#include "shipments/shipment_lookups.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "core/data_table.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/message_table.h"
#include "core/text_search.h"
#include "directsales/kernel/sa_params.h"
#include "tests/directsales/kernel/ds_db_fixture.h"

namespace qzv {
namespace {

// The whole code is compared, not its first letter: "OE" is a normal shipment although it starts
// with "O".
TEST(Shipment_Kind_Texts, KindsCompareIgnoringCaseAndOthersAreNormal) {
    const struct {
        const char* code;
        const char* english;
    } cases[] = {{"O", "Sales Order Shipment"}, {"o", "Sales Order Shipment"},
                 {"E", "Extra Shipment"},       {"i", "Stock Issue Shipment"},
                 {"C", "Catalogs Shipment"},    {"F", "Fixed invoices number Shipment"},
                 {"", "Normal Shipment"},       {"X", "Normal Shipment"},
                 {"OE", "Normal Shipment"}};
    for (const auto& c : cases) EXPECT_EQ(Shipment_Kind_English_Text(c.code), c.english) << c.code;
    EXPECT_EQ(Shipment_Kind_Arabic_Text("o"), "بوليصة أوامر بيع");
    EXPECT_EQ(Shipment_Kind_Arabic_Text("e"), "بوليصة تكملة");
    EXPECT_EQ(Shipment_Kind_Arabic_Text("Z"), "بوليصة عادية");
}

// Both bounds belong to a slice: 0 still gives 5 and 200 still gives 10. From 50 to 100 the slices
// overlap and the later row decides, so 75 gives 10, not 5. Points outside every slice, such as
// 250 and -1, give 0.
TEST(Shipment_Fees_Disc, TheLastSliceHoldingThePointsWins) {
    O_Data_Table slices;
    slices.Add_num_Column("FROM_BP");
    slices.Add_num_Column("TO_BP");
    slices.Add_num_Column("DISC_RATIO");
    for (const auto& [from, to, ratio] : {std::tuple{0, 100, 5}, std::tuple{50, 200, 10}}) {
        // The value returned for the new row is one higher than the index the cell setters take,
        // hence the subtraction.
        const int row = slices.Add_Empty_Row() - 1;
        slices.Set_Cell_AsNum("FROM_BP", row, from);
        slices.Set_Cell_AsNum("TO_BP", row, to);
        slices.Set_Cell_AsNum("DISC_RATIO", row, ratio);
    }
    const struct {
        long double bp, ratio;
    } cases[] = {{0, 5}, {49, 5}, {50, 10}, {75, 10}, {100, 10}, {200, 10}, {250, 0}, {-1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Get_Ship_Fees_Disc_Ratio(slices, c.bp), c.ratio) << static_cast<double>(c.bp);
    // This table has neither rows nor columns; the lookup must answer 0 for it too.
    O_Data_Table none;
    EXPECT_EQ(Get_Ship_Fees_Disc_Ratio(none, 10), 0);
}

class Shipment_Lookups : public test::DS_Db_Test {
protected:
    // Writes just the columns the address and reference number lookups are tested with. The
    // address goes in untrimmed, so the trimming seen in the tests is the lookup's own.
    void shipment(const char* id, const char* distr, const std::string& address,
                  const char* ref_no = "") {
        insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", id},
                                       {"DISTR_ID", distr},
                                       {"ADDRESS_NOTES", address},
                                       {"REF_NO", ref_no}});
    }
    // One row of the shipment's history; the type tells a weighing from an items review, and date
    // and time together order the rows.
    void detail(const char* shipment, const char* type, const char* date, const char* time,
                const char* user) {
        insert_row("DS_SHIPMENT_TRANS_DETAIL_TBL", {{"DS_SHIPMENT", shipment},
                                                    {"TRANS_TYPE", type},
                                                    {"TRANS_DATE", date},
                                                    {"ADD_TIME", time},
                                                    {"USER_ID", user}});
    }
};

TEST_P(Shipment_Lookups, AddressesAreTrimmedNonBlankAndListedOnce) {
    // S1 and S2 share an address and S4 and S5 have none to offer, so D1's five shipments give two
    // lines. S6 belongs to another distributor and must not show up.
    shipment("S1", "D1", "Cairo, Tahrir 5");
    shipment("S2", "D1", "Cairo, Tahrir 5");
    shipment("S3", "D1", "  Giza 12  ");
    shipment("S4", "D1", "");
    shipment("S5", "D1", "   ");
    shipment("S6", "D2", "Alexandria");
    // The list starts with a line of its own, so the count of 2 also proves that the lookup
    // replaces the contents instead of adding to them.
    Text_Lines addresses{"old line"};
    EXPECT_EQ(Get_Distr_Ship_Addresses(sid_, "D1", "", addresses), 0);
    ASSERT_EQ(addresses.count(), 2);
    // Looked up by text, because the order of the addresses is not part of what is tested.
    EXPECT_GE(addresses.index_of("Cairo, Tahrir 5"), 0);
    EXPECT_GE(addresses.index_of("Giza 12"), 0);

    // The third argument is an extra SQL condition; it has to name the shipment table by the alias
    // A that the lookup's query uses.
    EXPECT_EQ(Get_Distr_Ship_Addresses(sid_, "D1", "A.DS_SHIPMENT = 'S3'", addresses), 0);
    ASSERT_EQ(addresses.count(), 1);
    EXPECT_EQ(addresses[0], "Giza 12");
    // A distributor without shipments is no error: the result is 0 and the lines of the previous
    // call are cleared.
    EXPECT_EQ(Get_Distr_Ship_Addresses(sid_, "D9", "", addresses), 0);
    EXPECT_EQ(addresses.count(), 0);
}

TEST_P(Shipment_Lookups, LastWeighingAndReviewAreTheLatestByDateThenTime) {
    // U2 wins over U1 by time on the same date. U3 has the latest time of day but an earlier date,
    // so time must count just between rows of one date. The latest row is inserted in the middle,
    // so insertion order cannot give the right answer by chance.
    detail("S1", "DS_SHIP_WEIGHT", "2026-03-02", "09:00:00", "U1");
    detail("S1", "DS_SHIP_WEIGHT", "2026-03-02", "17:30:00", "U2");
    detail("S1", "DS_SHIP_WEIGHT", "2026-03-01", "23:00:00", "U3");
    detail("S1", "DS_SHIP_ITEM_REV", "2026-02-28", "10:00:00", "R1");
    // Later than all of S1's rows, so it would win if the lookup did not keep to the shipment
    // asked for.
    detail("S2", "DS_SHIP_WEIGHT", "2026-04-01", "10:00:00", "U9");
    O_Flds weighing, review, none;
    EXPECT_EQ(Get_Shipment_Last_Weighing(sid_, "S1", weighing), 0);
    EXPECT_EQ(weighing.get_text("USER_ID"), "U2");
    EXPECT_EQ(weighing.get_text("ADD_TIME"), "17:30:00");
    EXPECT_EQ(Get_Shipment_Item_Review(sid_, "S1", review), 0);
    EXPECT_EQ(review.get_text("USER_ID"), "R1");
    // S2 has a weighing but no review, and a row of the other type must not stand in for it.
    EXPECT_EQ(Get_Shipment_Item_Review(sid_, "S2", none), -1225);
}

TEST_P(Shipment_Lookups, FeeSlicesLoadFromTheValuesStore) {
    // As the parameters form keeps them: three number fields per record, key "…;n".
    const char* slices[][3] = {{"0", "100", "5"}, {"50", "200", "10"}};
    // Each field is a row of its own, six in all. The three rows of a slice are tied together by
    // the number at the end of DICT_VAL, so the loader has to gather them back into two table
    // rows.
    for (int n = 0; n < 2; ++n)
        for (int f = 0; f < 3; ++f)
            insert_row("S_VALUES_TBL", {{"COMP_NO", "001"},
                                        {"DICT_ID", "DS_SHIP_FEES_DISC"},
                                        {"DICT_VAL", "DS_SHIP_FEES_DISC;" + std::to_string(n + 1)},
                                        {"FLD_NAME", std::string(f == 0   ? "FROM_BP"
                                                                 : f == 1 ? "TO_BP"
                                                                          : "DISC_RATIO")},
                                        {"FLD_VAL", slices[n][f]},
                                        {"MODULE_ID", "N"}});
    O_Data_Table loaded;
    ASSERT_EQ(Load_Ship_Fees_Disc(sid_, loaded), 0);
    ASSERT_EQ(loaded.Rows_Count(), 2);
    // 75 lies in both slices, so 10 also shows that the slices were loaded in the order of their
    // numbers; reversed, the result would be 5.
    EXPECT_EQ(Get_Ship_Fees_Disc_Ratio(loaded, 75), 10);
    EXPECT_EQ(Get_Ship_Fees_Disc_Ratio(loaded, 20), 5);
    EXPECT_EQ(Get_Ship_Fees_Disc_Ratio(loaded, 250), 0);
}

TEST_P(Shipment_Lookups, ARefNoOfAnotherShipmentIsRefusedElseItsShipmentIsFound) {
    shipment("S1", "D1", "a", "R-77");

    // A marker value: a refused lookup must leave the caller's shipment number as it was.
    std::string id = "unchanged";
    EXPECT_EQ(Find_Shipment_By_Ref_No(sid_, "R-77", "S2", id), DS_Ref_No_Used);
    EXPECT_EQ(id, "unchanged");
    EXPECT_EQ(Find_Shipment_By_Ref_No(sid_, "R-77", "", id), 0);  // a new shipment loads S1
    EXPECT_EQ(id, "S1");
    id = "S1";
    EXPECT_EQ(Find_Shipment_By_Ref_No(sid_, "R-77", "S1", id), 0);  // its own number
    EXPECT_EQ(id, "S1");
    // The marker is set again because the lookups above wrote S1 into it. An unknown number and a
    // blank one both return 0 without touching it, so 0 alone does not mean that a shipment was
    // found.
    id = "unchanged";
    EXPECT_EQ(Find_Shipment_By_Ref_No(sid_, "R-78", "S2", id), 0);  // nobody's number
    EXPECT_EQ(Find_Shipment_By_Ref_No(sid_, "  ", "S2", id), 0);
    EXPECT_EQ(id, "unchanged");
}

// The first check runs before the parameter exists, so a missing parameter and one set to 0 both
// give half a kilogram. The later changes go through the property pointer and show in the next
// call, so the weight must be read afresh each time.
TEST_P(Shipment_Lookups, PackingWeightIsTheParameterOrHalfAKiloForZero) {
    EXPECT_EQ(Get_Packing_Weight(), 0.5L);
    O_Abs_Property* weight =
        Get_SA_Params().Add_prop("DS_PACKING_WEIGHT", PROPERTY_NUM, "DS_PACKING_WEIGHT");
    weight->set_AsNum(0);
    EXPECT_EQ(Get_Packing_Weight(), 0.5L);
    weight->set_AsNum(0.25L);
    // 0.25 is exact in binary, so comparing for equality is sound here.
    EXPECT_EQ(Get_Packing_Weight(), 0.25L);
}

TEST_P(Shipment_Lookups, ThePreparationReceiverIsSavedOncePerShipment) {
    std::string receiver = "old";
    // Unlike the reference number lookup, a miss here empties the output, so an old receiver
    // cannot be taken for this shipment's.
    EXPECT_EQ(Get_Prepare_Receiver(sid_, "S1", receiver), -1225);
    EXPECT_EQ(receiver, "");
    ASSERT_EQ(Save_Prepare_Receiver(sid_, "S1", "7"), 0);
    ASSERT_EQ(Save_Prepare_Receiver(sid_, "S1", "8"), 0);  // updates the row
    ASSERT_EQ(Save_Prepare_Receiver(sid_, "S2", "9"), 0);
    // Three saves leave two rows, since the second save for S1 reuses the first one's row.
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_TBL", "TRANS_TYPE='PREPARE_STATUS_30'"), 2);
    // The row is numbered by the shipment itself, which is what lets a second save find it again.
    // It carries today's date.
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_TBL",
                    "DS_SHIPMENT_TRANS='S1' AND MODULE_ID='SA' AND "
                    "TRANS_DATE='" +
                        Today_Date_Text() + "'"),
              1);
    EXPECT_EQ(Get_Prepare_Receiver(sid_, "S1", receiver), 0);
    EXPECT_EQ(receiver, "8");
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Lookups, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
