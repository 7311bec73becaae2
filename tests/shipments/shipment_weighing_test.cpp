// The weighing of a shipment: the package count from cartons or typed, the entry and process
// checks of count and weight, the labels, and on SQLite and MariaDB the writes of a weighing.
#include "shipments/shipment_weighing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/dictionary_lists.h"
#include "tests/shipments/shipment_fixture.h"

namespace qzv::test {
namespace {

TEST(Shipment_Weighing, CartonCountsDriveThePackageCount) {
    std::vector<T_Carton_Line> cartons{{"A", 0, 0.4L, 0}, {"B", 0, 0.6L, 0}};
    // An argument of 0 falls back to 0.5, while a positive one such as the 0.75 at the end comes
    // back unchanged.
    const long double unit = Packing_Unit_Weight(0);
    EXPECT_EQ(unit, 0.5L);
    // No carton counted: the typed count, each package of the unit weight.
    T_Weighing_Totals totals = Weighing_Totals(cartons, 4, unit);
    EXPECT_EQ(totals.Packing_Count, 4);
    // 4 typed packages x 0.5 = 2.
    EXPECT_EQ(totals.Packing_Weight, 2);
    Set_Carton_Count(cartons[0], 2);
    Set_Carton_Count(cartons[1], 3);
    totals = Weighing_Totals(cartons, 4, unit);
    // Once cartons are counted, their sum 2 + 3 = 5 replaces the typed 4, and the weight becomes 2
    // x 0.4 + 3 x 0.6 = 2.6 with the unit weight left out. EXPECT_EQ allows no tolerance, so the
    // total must equal the literal exactly.
    EXPECT_EQ(totals.Packing_Count, 5);
    EXPECT_EQ(totals.Packing_Weight, 2.6L);
    EXPECT_EQ(Packing_Unit_Weight(0.75L), 0.75L);
}

TEST(Shipment_Weighing, EntryAndProcessChecks) {
    using E = T_Weighing_Entry;
    // Entry and process limits differ: a weight of 999.5 is accepted on entry but fails the
    // process, and a count of 1000 is cleared on entry yet passes it. Keep the two sets of
    // expectations separate when changing a limit.
    const struct Case {
        const char* count;
        E count_entry;
        long double weight;
        E weight_entry;
        int process;
    } cases[] = {
        {"5", E::Accepted, 999.5L, E::Accepted, Weighing_Invalid_Number},
        {"999", E::Accepted, 1000.5L, E::Cleared, Weighing_Invalid_Number},
        {"1000", E::Cleared, 12.5L, E::Accepted, 0},
        {"0", E::Refused, 0, E::Refused, Weighing_Invalid_Number},
        {"1", E::Accepted, 999, E::Accepted, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Check_Packing_Count_Entry(c.count), c.count_entry) << c.count;
        EXPECT_EQ(Check_Scale_Weight_Entry(c.weight), c.weight_entry)
            << static_cast<double>(c.weight);
        EXPECT_EQ(Check_Weighing_Process(c.weight, Text_To_Num(c.count)), c.process) << c.count;
    }
}

TEST(Shipment_Weighing, OneLabelPerPackage) {
    const std::vector<T_Weighing_Label> labels = Weighing_Labels("SH77", 12);
    // Fatal on a wrong size, because the checks below index up to labels[11].
    ASSERT_EQ(labels.size(), 12u);
    // The package number is padded to two digits after the shipment number but not in the order
    // text: "SH77" + "01", then "1 / 12".
    EXPECT_EQ(labels[0].Shipment_Packing + " " + labels[0].Packing_Order, "SH7701 1 / 12");
    EXPECT_EQ(labels[8].Shipment_Packing, "SH7709");
    EXPECT_EQ(labels[11].Shipment_Packing + " " + labels[11].Packing_Order, "SH7712 12 / 12");
    EXPECT_EQ(labels[11].Packing_No, 12);
    EXPECT_EQ(labels[11].Shipment_Barcode, "SH77");
}

class Shipment_Weighing_Db : public Shipment_Test {
protected:
    void SetUp() override {
        Shipment_Test::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // tested for here.
        if (HasFatalFailure()) return;
        Add_Ship_Trans_Kind_Dict("DS_SHIP_WEIGHT");
    }
    void TearDown() override {
        Get_Module_Dict_List().clear_data();
        Shipment_Test::TearDown();
    }
};

TEST_P(Shipment_Weighing_Db, AWeighingCountsTheShipmentAndReplacesItsCartons) {
    // Status and SENT both start at 1, so the 2 and 0 read back below can only come from the save.
    shipment("SH1", {{"SHIPMENT_STATUS", "1"}, {"SENT", "1"}});
    T_Shipment_Weighing w{"SH1", 12.5L, 5, "وزن", "Weighed", {}};
    w.Cartons = {{"A", 0, 0.4L, 0}, {"B", 0, 0.6L, 0}};
    Set_Carton_Count(w.Cartons[0], 2);
    Set_Carton_Count(w.Cartons[1], 3);
    ASSERT_EQ(Save_Shipment_Weighing(sid_, w), 0);
    EXPECT_EQ(ship_nums("SH1", {"GUID_WEIGHT", "NO_OF_PACKING", "SHIPMENT_STATUS", "SENT"}),
              "12.5 5 2 0");
    // Only carton B matches: 3 x 0.6 = 1.8.
    EXPECT_EQ(count("DS_SHIPMENT_CARTON_TBL", "DS_SHIPMENT='SH1' AND CARTON_TOTAL_WEIGHT=1.8"), 1);
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_DETAIL_TBL",
                    "TRANS_TYPE='DS_SHIP_WEIGHT' AND DS_SHIPMENT='SH1' AND NO_OF_PACKING=5 AND "
                    "LNAME='Weighed'"),
              1);

    // Weighed again with one carton type: its rows are replaced, one more document.
    w.Cartons.resize(1);
    // Carton A keeps its count of 2, so the package count is set to agree with it.
    w.Packing_Count = 2;
    ASSERT_EQ(Save_Shipment_Weighing(sid_, w), 0);
    EXPECT_EQ(count("DS_SHIPMENT_CARTON_TBL", "DS_SHIPMENT='SH1'"), 1);
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_TBL", "TRANS_TYPE='DS_SHIP_WEIGHT'"), 2);

    // A shipment that is not there writes nothing.
    w.Shipment = "NONE";
    // The cartons are still filled in, so finding no rows shows that the failed save left none
    // behind.
    EXPECT_NE(Save_Shipment_Weighing(sid_, w), 0);
    EXPECT_EQ(count("DS_SHIPMENT_CARTON_TBL", "DS_SHIPMENT='NONE'"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Weighing_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
