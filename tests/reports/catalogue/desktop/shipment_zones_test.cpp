// The shipment zone enquiries fired from their query forms on both engines: the shipments of
// each zone still waiting for a receiver, with the shipment's own notes preferred.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/reports/catalogue/desktop/shipment_pairs_fixture.h"

namespace qzv {
namespace {

using test::Pair_Rows;

class Shipment_Zones : public test::Shipment_Pairs_Test {
protected:
    void SetUp() override {
        Shipment_Pairs_Test::SetUp();
        if (HasFatalFailure()) return;
        for (const char* z : {"Z1", "Z2"})
            insert_row("DS_SHIPMENT_ZONE_TBL",
                       {{"DS_SHIPMENT_ZONE", z}, {"ANAME", z}, {"LNAME", z}});
        insert_row("DS_SHIPMENT_PLACE_TBL",
                   {{"DS_SHIPMENT_PLACE", "P1"}, {"ANAME", "Place One"}, {"LNAME", "Place One"}});
    }
    // A shipment of D02 in January at P1: zone, status, receiver, void flag, area notes.
    void shipment(const std::string& id, const std::string& zone, const std::string& status,
                  const std::string& receiver, const std::string& is_void,
                  const std::string& area) {
        insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", id},
                                       {"DOC_DATE", "2024-01-10"},
                                       {"DISTR_ID", "D02"},
                                       {"DS_SHIPMENT_PLACE", "P1"},
                                       {"DS_SHIPMENT_ZONE", zone},
                                       {"SHIPMENT_STATUS", status},
                                       {"SHIPMENT_AMOUNT", "100"},
                                       {"NO_OF_PACKING", "2"},
                                       {"RECEIVER", receiver},
                                       {"VOID", is_void},
                                       {"AREA_NOTES", area}});
    }
};

TEST_P(Shipment_Zones, ZoneShipmentsWaitingForAReceiver) {
    if (HasFatalFailure()) return;
    // A1 with its own area note, A2 without; A3 not yet ready, A4 handed to a receiver, A5
    // without zone, A6 void: left out.
    shipment("A1", "Z1", "1", "", "0", "Near Park");
    shipment("A2", "Z2", "2", "", "0", "");
    shipment("A3", "Z1", "0", "", "0", "");
    shipment("A4", "Z1", "1", "R1", "0", "");
    shipment("A5", "", "1", "", "0", "");
    shipment("A6", "Z1", "1", "", "1", "");
    open("Q_DS_SHIPMENT_ZONE_SHIPMENTS");
    set("FROM_DATE", "2024-01-01");
    set("TO_DATE", "2024-01-31");
    set("FROM_ZONE", "Z1");
    set("TO_ZONE", "Z2");
    const Pair_Rows rows = display();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "A1");
    EXPECT_EQ(rows[1][0], "A2");
    EXPECT_NE(std::find(rows[0].begin(), rows[0].end(), "Near Park"), rows[0].end());
    EXPECT_NE(std::find(rows[1].begin(), rows[1].end(), "Place One"), rows[1].end());
    EXPECT_EQ(display(epGroupHeader).size(), 2u);
}

TEST_P(Shipment_Zones, ZoneSummaryOfTheTickedStatuses) {
    if (HasFatalFailure()) return;
    shipment("B1", "Z1", "1", "", "0", "");
    shipment("B2", "Z1", "2", "R1", "0", "");
    shipment("B3", "Z1", "6", "", "0", "");
    shipment("B4", "Z2", "3", "", "0", "");
    shipment("B5", "Z2", "1", "", "1", "");
    shipment("B6", "", "1", "", "0", "");
    open("Q_DS_ZONE_SUMMARY");
    set("FROM_DATE", "2024-01-01");
    set("TO_DATE", "2024-01-31");
    set("FROM_ZONE", "Z1");
    set("TO_ZONE", "Z2");
    // Zone, count, packages: Z2's B4 has another status, B5 is void, B6 has no zone.
    struct Case {
        const char* discount;
        const char* counted;
        const char* returned;
        Pair_Rows rows;
    };
    const Case cases[] = {{"1", "1", "1", {{"Z1", "Z1", "3", "6"}}},
                          {"0", "1", "0", {{"Z1", "Z1", "1", "2"}}},
                          {"0", "0", "0", {}}};
    for (const Case& c : cases) {
        set("SHIPMENT_STATUS_DISCOUNT", c.discount);
        set("SHIPMENT_STATUS_COUNTED", c.counted);
        set("SHIPMENT_STATUS_RETURN", c.returned);
        Pair_Rows rows = display();
        std::erase_if(rows, [](const auto& r) { return r.empty() || r[0] != "Z1"; });
        for (auto& r : rows) r.resize(std::min<std::size_t>(r.size(), 4));
        EXPECT_EQ(rows, c.rows) << c.discount << c.counted << c.returned;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Zones, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
