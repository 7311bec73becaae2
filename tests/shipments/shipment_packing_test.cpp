// Tests of the packing document's writes on both databases: lines pack their shipments, a line
// taken out and the deleted document unpack them, and shipments outside the rule are refused.
#include "shipments/shipment_packing.h"

#include <gtest/gtest.h>

#include <string>

#include "data/sql_runners.h"
#include "tests/shipments/shipment_fixture.h"

namespace qzv::test {
namespace {

class Shipment_Packing : public Shipment_Test {
protected:
    std::string packed(const std::string& id) {
        return column("DS_SHIPMENT_TBL", "SHIPMENT_STATUS", "DS_SHIPMENT='" + id + "'", "1") + " " +
               ship_nums(id, {"NO_OF_PACKING", "GUID_WEIGHT"});
    }
};

TEST_P(Shipment_Packing, LinesPackAndRemovedLinesUnpack) {
    shipment("A", {{"SHIPMENT_STATUS", "1"}, {"VOID", "0"}});
    shipment("B", {{"SHIPMENT_STATUS", "2"}, {"VOID", "0"}});
    shipment("C", {{"SHIPMENT_STATUS", "6"}, {"VOID", "0"}});
    shipment("D", {{"SHIPMENT_STATUS", "0"}, {"VOID", "0"}});
    shipment("E", {{"SHIPMENT_STATUS", "2"}, {"VOID", "1"}});
    shipment("F", {{"SHIPMENT_STATUS", "3"}, {"VOID", "0"}});
    EXPECT_EQ(Save_Packing(sid_, {}, {}), -1188);
    ASSERT_EQ(Save_Packing(sid_, {{"A", 3, 4.25L}, {"B", 1, 2}, {"C", 2, 7.5L}}, {}), 0);
    EXPECT_EQ(packed("A") + "; " + packed("B") + "; " + packed("C"), "2 3 4.25; 2 1 2; 2 2 7.5");
    // B taken out of the saved document.
    ASSERT_EQ(Save_Packing(sid_, {{"A", 3, 4.25L}, {"C", 2, 7.5L}}, {"A", "B", "C"}), 0);
    EXPECT_EQ(packed("B"), "1 0 0");
    // The deleted document unpacks C also though it came from "6".
    ASSERT_EQ(Delete_Packing(sid_, {"A", "C"}), 0);
    EXPECT_EQ(packed("A") + "; " + packed("C"), "1 0 0; 1 0 0");
    // Status "0", void and delivered shipments are neither offered nor packed.
    EXPECT_EQ(Save_Packing(sid_, {{"D", 1, 1}}, {}), -1108);
    EXPECT_EQ(Save_Packing(sid_, {{"E", 1, 1}}, {}), -1108);
    EXPECT_EQ(Save_Packing(sid_, {{"F", 1, 1}}, {}), 20037);
    const Text_Lines offered{"Select COUNT(*) AS N From &DS_SHIPMENT_TBL A Where " +
                             Packing_Shipment_Filter("A.")};
    EXPECT_EQ(Get_Sql_Int(sid_, offered, "N"), 3);
    // A packed shipment delivered since is not unpacked by deleting the document.
    ASSERT_EQ(Save_Packing(sid_, {{"A", 1, 1}}, {}), 0);
    outside_.execute("UPDATE " + phys("DS_SHIPMENT_TBL") +
                     " SET SHIPMENT_STATUS = '3' WHERE DS_SHIPMENT = 'A'");
    EXPECT_EQ(Delete_Packing(sid_, {"A"}), 20037);
    EXPECT_EQ(packed("A"), "3 1 1");
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Packing, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
