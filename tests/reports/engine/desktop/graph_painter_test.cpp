// A chart painted on a picture: a pie switched to horizontal bars shows one bar per pair, in
// the pairs' order and colours, each as long as its value.
#include "reports/engine/desktop/graph_painter.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/gui/canvas.h"
#include "reports/engine/graph_values.h"

namespace qzv {
namespace {

// Paints one three-value chart twice onto bitmaps, first as a pie and then as horizontal bars, and
// reads the pixels back. runs_along turns a line of pixels into Colour_Run entries by asking
// series_of about each one, so the test can count and measure bars without knowing the painter's
// layout. In a run, from is inclusive and to is exclusive, so to - from is its length in pixels.
struct Colour_Run {
    int series = -1;
    int from = 0;
    int to = 0;
};

// Needs an exact colour match and gives the first series that has it, so the series must differ in
// colour. Other pixels give -1.
int series_of(const TO_Graph_Rep_Tbl_Data& data, plat::Color c) {
    for (std::size_t i = 0; i < data.Series().size(); ++i)
        if (data.Series()[i].Color == c) return static_cast<int>(i);
    return -1;
}

// The runs of series colours met along a line of pixels.
std::vector<Colour_Run> runs_along(plat::Canvas& canvas, const TO_Graph_Rep_Tbl_Data& data,
                                   bool vertical, int fixed, int from, int to) {
    std::vector<Colour_Run> runs;
    for (int v = from; v < to; ++v) {
        const int s = series_of(data, vertical ? canvas.Pixel(fixed, v) : canvas.Pixel(v, fixed));
        if (s < 0) continue;
        // A run grows only by the pixel right after it, so a gap splits it: pixels 5, 6 and 8 of
        // one series give {5, 7} and {8, 9}.
        if (!runs.empty() && runs.back().series == s && runs.back().to == v)
            runs.back().to = v + 1;
        else
            runs.push_back({s, v, v + 1});
    }
    return runs;
}

TEST(Graph_Painter, PieSwitchedToHorizontalBarsDrawsOneBarPerPair) {
    TO_Graph_Rep_Tbl_Data data;
    data.Add_Title("Cost Centers");
    data.Add_Value("A", 10);
    data.Add_Value("B", 40);
    data.Add_Value("C", 20);
    data.Draw_Graph();
    const plat::Rect area{0, 0, 600, 400};
    const plat::Rect plot = Graph_Plot_Rect(area, 1);

    plat::Bitmap pie(600, 400);
    Paint_Graph(pie.Canvas_(), area, data);
    const int cx = (plot.Left + plot.Right) / 2;
    const int cy = (plot.Top + plot.Bottom) / 2;
    int slices_seen = 0;
    // Three columns 40 pixels apart are searched, as a slice may miss the middle one. The break
    // counts a slice once.
    for (int s = 0; s < 3; ++s)
        for (int y = plot.Top; y < plot.Bottom; ++y)
            if (series_of(data, pie.Canvas_().Pixel(cx, y)) == s ||
                series_of(data, pie.Canvas_().Pixel(cx - 40, y)) == s ||
                series_of(data, pie.Canvas_().Pixel(cx + 40, y)) == s) {
                ++slices_seen;
                break;
            }
    EXPECT_EQ(slices_seen, 3);
    EXPECT_EQ(series_of(data, pie.Canvas_().Pixel(cx, cy - 5)), 0);  // the first slice from noon

    data.set_GraphType(gkHorizBar);
    plat::Bitmap bars(600, 400);
    Paint_Graph(bars.Canvas_(), area, data);
    const std::vector<Colour_Run> down =
        runs_along(bars.Canvas_(), data, true, plot.Left + 2, plot.Top, plot.Bottom);
    ASSERT_EQ(down.size(), 3u);
    std::vector<int> lengths;
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(down[s].series, s);
        const int middle = (down[s].from + down[s].to) / 2;
        // The scan goes on past the plot to the area's edge, so a bar that is too long would show
        // in its length.
        const std::vector<Colour_Run> across =
            runs_along(bars.Canvas_(), data, false, middle, plot.Left, area.Right);
        ASSERT_EQ(across.size(), 1u) << s;
        lengths.push_back(across[0].to - across[0].from);
    }
    // 10 : 40 : 20, the longest bar reaching the plot's right edge.
    EXPECT_EQ(lengths[1], plot.Width());
    EXPECT_NEAR(lengths[0] * 4, lengths[1], 4);
    EXPECT_NEAR(lengths[2] * 2, lengths[1], 4);
}

}  // namespace
}  // namespace qzv
