// The shipment place and delivery pairs run from their query forms on both engines: places
// grouped by state, the receivers' delivery list by status and held state, and the delivery
// summary per receiver over deliveries and payments.
#include <gtest/gtest.h>

#include <string>

#include "tests/reports/catalogue/desktop/pair_run_support.h"
#include "tests/reports/catalogue/shipment_fixture.h"
#include "ui/controls/combo_boxes.h"

namespace qzv {
namespace {

using test::Pair_Rows;

class Shipment_Places_Pairs : public test::Pair_Run_Test<test::Shipment_Catalogue_Test> {
protected:
    void choose(const char* id, int index) {
        auto* box = dynamic_cast<O_ComboBox*>(query_->Criteria(id));
        ASSERT_NE(box, nullptr) << id;
        box->set_Selected_Item(index);
    }
    // The given cells of each row.
    static Pair_Rows cells(const Pair_Rows& rows, std::initializer_list<std::size_t> at) {
        Pair_Rows picked;
        for (const auto& row : rows) {
            picked.emplace_back();
            for (const std::size_t i : at) picked.back().push_back(i < row.size() ? row[i] : "?");
        }
        return picked;
    }
};

TEST_P(Shipment_Places_Pairs, PlacesGroupedByState) {
    places_world();
    if (HasFatalFailure()) return;
    open("Q_DS_SHIPMENT_PLACE_DATA");
    set("FROM_DS_SHIPMENT_PLACE", "P1");
    set("TO_DS_SHIPMENT_PLACE", "P3");
    // A validated place shows its name beside it.
    ASSERT_EQ(query_->Criteria("TO_DS_SHIPMENT_PLACE")->DoValidate(), Logic_True);
    EXPECT_EQ(query_->Criteria_Text("TO_DS_SHIPMENT_PLACE_NAME"), "L P3");
    // By state: S1's places (P2, P3), then S2's (P1).
    choose("GROUP_BY", 1);
    EXPECT_EQ(run(), (Pair_Rows{{"P2", "L P2", "L Z2", "Z2", "S1", "L S1"},
                                {"P3", "L P3", "L Z1", "Z1", "S1", "L S1"},
                                {"P1", "L P1", "L Z1", "Z1", "S2", "L S2"}}));
    // By zone, then by code alone; a range of one place.
    choose("GROUP_BY", 2);
    EXPECT_EQ(cells(run(), {0}), (Pair_Rows{{"P1"}, {"P3"}, {"P2"}}));
    choose("GROUP_BY", 0);
    set("TO_DS_SHIPMENT_PLACE", "P2");
    EXPECT_EQ(cells(run(), {0}), (Pair_Rows{{"P1"}, {"P2"}}));
}

TEST_P(Shipment_Places_Pairs, ReceiverDeliveryByStatusAndHeld) {
    places_world();
    if (HasFatalFailure()) return;
    open("Q_DS_SHIPMENT_RECEIVER_DLV");
    set("FROM_DATE", Day_0);
    set("TO_DATE", Day_3);
    set("FROM_ZONE", "Z1");
    set("TO_ZONE", "Z2");
    // A validated zone shows its name beside it.
    ASSERT_EQ(query_->Criteria("FROM_ZONE")->DoValidate(), Logic_True);
    EXPECT_EQ(query_->Criteria_Text("FROM_ZONE_NAME"), "L Z1");
    // Valid and held: SH1 (delivered twice, the place's Arabic name as its area), SH3 (its own
    // area), the held SH2 marked (its own address); status "3" and the void SH5 never.
    set("FOR_HELD", "1");
    EXPECT_EQ(cells(run(), {1, 5, 7, 10, 12}),
              (Pair_Rows{{"SH1", "100", "2", "اP1", ""},
                         {"SH3", "7", "1", "Harbour", ""},
                         {"SH2 *", "40", "1", "اP3", "Street 9"}}));
    struct Case {
        const char* discounted = "1";
        const char* counted = "1";
        const char* returned = "1";
        const char* valid = "1";
        const char* held = "0";
        Pair_Rows shipments;
    };
    for (const Case& c :
         {Case{"1", "1", "1", "1", "0", {{"SH1"}, {"SH3"}}},
          Case{"1", "1", "1", "0", "1", {{"SH2 *"}}},
          Case{"0", "1", "1", "1", "1", {{"SH3"}, {"SH2 *"}}}, Case{"0", "0", "0", "1", "1", {}},
          Case{"1", "1", "1", "0", "0", {{"SH1"}, {"SH3"}, {"SH2 *"}}}}) {
        set("SHIPMENT_STATUS_DISCOUNT", c.discounted);
        set("SHIPMENT_STATUS_COUNTED", c.counted);
        set("SHIPMENT_STATUS_RETURN", c.returned);
        set("FOR_VALID", c.valid);
        set("FOR_HELD", c.held);
        EXPECT_EQ(cells(run(), {1}), c.shipments)
            << c.discounted << c.counted << c.returned << " " << c.valid << c.held;
    }  // A validated receiver shows its name beside it; emptied, the edit stays empty (no range
    // check fills it with the first code).
    set("RECEIVER", "R2");
    ASSERT_EQ(query_->Criteria("RECEIVER")->DoValidate(), Logic_True);
    EXPECT_EQ(query_->Criteria_Text("RECEIVER_NAME_DISPLAY"), "L R2");
    set("RECEIVER", "");
    ASSERT_EQ(query_->Criteria("RECEIVER")->DoValidate(), Logic_True);
    EXPECT_EQ(query_->Criteria_Text("RECEIVER"), "");
}

TEST_P(Shipment_Places_Pairs, DeliverySummaryPerReceiver) {
    places_world();
    if (HasFatalFailure()) return;
    open("Q_DS_SHIPMENT_RECEIVE_SUMMARY");
    set("FROM_DATE", Day_1);
    set("TO_DATE", Day_3);
    // Without the "for" dictionary the run is refused.
    run();
    EXPECT_EQ(boxes_.texts.size(), 1u);
    EXPECT_EQ(report()->Form_Report()->PageCount(), 0);
    boxes_.texts.clear();
    choose("REP_TYPE", 0);
    set("FROM_ID", "R1");
    set("TO_ID", "R2");
    // R1 delivered SH1 twice and SH3 once: three lines; R2 delivered SH2.
    EXPECT_EQ(cells(run(), {0, 1, 3, 4, 5}),
              (Pair_Rows{{"R1", "L R1", "207", "4", "3"}, {"R2", "L R2", "40", "1", "1"}}));
    set("TO_ID", "R1");
    EXPECT_EQ(cells(run(), {0, 3}), (Pair_Rows{{"R1", "207"}}));
    // The payments of the shipments per their receiver.
    set("TO_ID", "R2");
    choose("TRANS_TYPE", 1);
    EXPECT_EQ(cells(run(), {0, 3, 5}), (Pair_Rows{{"R1", "30", "1"}, {"R2", "5", "1"}}));
    EXPECT_TRUE(boxes_.texts.empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Places_Pairs, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
