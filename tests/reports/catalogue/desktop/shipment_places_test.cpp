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
};

std::string dump(const Pair_Rows& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (const auto& cell : row) text += cell + "|";
        text += "\n";
    }
    return text;
}

TEST_P(Shipment_Places_Pairs, PlacesGroupedByStateOrZone) {
    places_world();
    if (HasFatalFailure()) return;
    open("Q_DS_SHIPMENT_PLACE_DATA");
    set("FROM_DS_SHIPMENT_PLACE", "P1");
    set("TO_DS_SHIPMENT_PLACE", "P3");
    choose("GROUP_BY", 1);
    const Pair_Rows rows = run();
    ADD_FAILURE() << dump(rows);
}

TEST_P(Shipment_Places_Pairs, ReceiverDeliveryByStatusAndHeld) {
    places_world();
    if (HasFatalFailure()) return;
    open("Q_DS_SHIPMENT_RECEIVER_DLV");
    set("FROM_DATE", Day_0);
    set("TO_DATE", Day_3);
    set("FROM_ZONE", "Z1");
    set("TO_ZONE", "Z2");
    set("FOR_HELD", "1");
    ADD_FAILURE() << dump(run());
}

TEST_P(Shipment_Places_Pairs, DeliverySummaryPerReceiver) {
    places_world();
    if (HasFatalFailure()) return;
    open("Q_DS_SHIPMENT_RECEIVE_SUMMARY");
    set("FROM_DATE", Day_1);
    set("TO_DATE", Day_3);
    choose("REP_TYPE", 0);
    set("FROM_ID", "R1");
    set("TO_ID", "R2");
    ADD_FAILURE() << dump(run());
    choose("TRANS_TYPE", 1);
    ADD_FAILURE() << dump(run());
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Places_Pairs, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
