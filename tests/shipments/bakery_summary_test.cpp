// The bakery summary: items in order of first appearance, 15 to a grid and 30 at most, the
// layout columns' ids and width, and shipments without a quantity left out.
#include "shipments/bakery_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qzv::test {
namespace {

TEST(Bakery_Summary, ItemsFillTwoGridsOfFifteenAndNoMore) {
    std::vector<T_Bakery_Read> rows;
    for (int i = 1; i <= 31; ++i)
        rows.push_back({"S1", "D1", "IT" + std::to_string(i), 1, "", "Item " + std::to_string(i)});
    rows.push_back({"S2", "D2", "it3", 2, "", ""});   // an item met again, in another case
    rows.push_back({"S3", "D3", "IT2", -1, "", ""});  // nothing above 0
    const T_Bakery_Table table = Build_Bakery_Table(rows);
    ASSERT_EQ(table.Items.size(), 31u);
    EXPECT_EQ(table.Items[2].AName + "/" + table.Items[2].LName, "IT3/Item 3");

    const std::vector<T_Bakery_Grid_Row> first = Bakery_Grid_Rows(table, 1);
    ASSERT_EQ(first.size(), 2u);  // S3 has no quantity above 0
    EXPECT_EQ(first[0].Qty.size(), 15u);
    EXPECT_EQ(first[1].Shipment->Shipment, "S2");
    EXPECT_EQ(first[1].Qty.at(3), 2);
    const std::vector<T_Bakery_Grid_Row> second = Bakery_Grid_Rows(table, 2);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].Qty.size(), 15u);  // the 31st item is nowhere
    EXPECT_EQ(second[0].Qty.count(16), 0u);
}

TEST(Bakery_Summary, LayoutColumnIdsAndWidth) {
    const struct Case {
        int n;
        const char* id;
    } ids[] = {{1, "TEMP_ITEM_01"},
               {15, "TEMP_ITEM_15"},
               {16, "TEMP_ITEM_01_2"},
               {30, "TEMP_ITEM_15_2"},
               {31, ""},
               {0, ""}};
    for (const Case& c : ids) EXPECT_EQ(Bakery_Column_Id(c.n), c.id) << c.n;
    EXPECT_EQ(Bakery_Sum_Id(7, 1), "TEMP_ITEM_SUM_07");
    EXPECT_EQ(Bakery_Sum_Id(12, 2), "TEMP_ITEM_SUM_12_2");
    // 20 items: both layouts share the width of 15 columns.
    EXPECT_EQ(Bakery_Column_Width(1000, 100, 200, 20), 700 / 15);
    EXPECT_EQ(Bakery_Column_Width(1000, 100, 200, 4), 175);
    EXPECT_EQ(Bakery_Column_Width(1000, 100, 200, 0), 0);
}

}  // namespace
}  // namespace qzv::test
