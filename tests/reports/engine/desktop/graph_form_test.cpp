// The chart form offscreen: a kind button switches a pie to horizontal bars, one bar per pair
// in the chart's picture; the 3D button toggles the view.
#include "reports/engine/desktop/graph_form.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/gui/buttons.h"

namespace qzv {
namespace {

TEST(Graph_Form, KindButtonsRedrawTheChart) {
    plat::Owned<TO_Graph_Form> form(plat::Make<TO_Graph_Form>(nullptr));
    form->SetBounds(0, 0, 640, 480);
    TO_Graph_Rep_Tbl_Data& data = form->Data();
    data.Add_Title("Sales");
    for (const char* label : {"A", "B", "C", "D"}) data.Add_Value(label, 10);
    data.Draw_Graph();
    form->ToolButtons[gkHorizBar]->Click();
    EXPECT_EQ(data.GraphType(), gkHorizBar);
    EXPECT_TRUE(form->ToolButtons[gkHorizBar]->Down());

    plat::Bitmap picture = form->Chart_Picture();
    ASSERT_FALSE(picture.Empty());
    // Down a line just inside the axis: four bars, each in its pair's colour.
    std::vector<plat::Color> seen;
    for (int y = 0; y < picture.Height(); ++y) {
        const plat::Color c = picture.Canvas_().Pixel(90, y);
        for (const O_Graph_Point& p : data.Series())
            if (p.Color == c && (seen.empty() || seen.back() != c)) seen.push_back(c);
    }
    ASSERT_EQ(seen.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(seen[i], data.Series()[i].Color);

    EXPECT_TRUE(data.View_3D());
    form->ToolButton8->Click();
    EXPECT_FALSE(data.View_3D());
}

}  // namespace
}  // namespace qzv
