// The chart's data: labels made of the description and the number, all pairs on one page, the
// series rebuilt on a new kind and left out for a kind the chart does not know.
#include "reports/engine/graph_values.h"

#include <gtest/gtest.h>

namespace qzv {
namespace {

TEST(Graph_Values, PairsSeriesAndKinds) {
    TO_Graph_Rep_Tbl_Data data;
    int redraws = 0;
    data.On_Redraw = [&] { ++redraws; };
    EXPECT_EQ(data.GraphType(), gkPie);
    data.Add_Title("Sales");
    data.Add_Value("North", 12.5L);
    data.Add_Value("South", -3);
    data.Add_Value("", 0);
    EXPECT_EQ(data.Values_Count(), 3);
    EXPECT_EQ(data.Points_Per_Page(), 3);
    data.Draw_Graph();
    ASSERT_EQ(data.Series().size(), 3u);
    EXPECT_EQ(data.Series()[0].Label, "North 12.5");
    EXPECT_EQ(data.Series()[1].Label, "South -3");
    EXPECT_EQ(data.Series()[2].Label, " 0");
    EXPECT_EQ(data.Series()[1].Value, -3);
    EXPECT_NE(data.Series()[0].Color, data.Series()[1].Color);

    const int before = redraws;
    data.Chart_Button_Click(gkHorizBar);
    EXPECT_EQ(redraws, before + 1);
    EXPECT_EQ(data.Series().size(), 3u);  // the same pairs under the new kind
    data.Chart_Button_Click(gkHorizBar);  // the same kind draws nothing again
    EXPECT_EQ(redraws, before + 1);
    data.Chart_Button_Click(-1);
    EXPECT_FALSE(data.Has_Series());
    EXPECT_TRUE(data.Series().empty());

    data.Clear_Values();
    EXPECT_EQ(data.Values_Count(), 0);
    EXPECT_EQ(data.Titles().count(), 0);
    data.set_GraphType(gkBar);
    EXPECT_TRUE(data.Has_Series());  // an empty series
    EXPECT_TRUE(data.Series().empty());
}

}  // namespace
}  // namespace qzv
