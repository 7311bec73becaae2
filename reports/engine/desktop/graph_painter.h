// Draws a chart of report values with the desktop layer's canvas: the titles, the axes and
// the one series of the chosen kind (area, horizontal bar, bar, line, point or pie), each point
// in its colour and labelled; a 3D view gives the bars a darker side.
#pragma once

#include "platform/gui/control.h"
#include "platform/gui/geometry.h"

namespace qzv {

namespace plat {
class Canvas;
}
class TO_Graph_Rep_Tbl_Data;

// The chart's background, from a light blue on the right to silver on the left.
constexpr int Graph_Gradient_Start = 16744448;

void Paint_Graph(plat::Canvas& canvas, const plat::Rect& area, const TO_Graph_Rep_Tbl_Data& data);

// The part of the area where the series is drawn, below the titles and inside the axes.
plat::Rect Graph_Plot_Rect(const plat::Rect& area, int title_lines);

// The chart control: draws the chart of its data over its whole area, on the screen and on
// whatever canvas it is painted into (a printed form's page).
class O_Chart_View : public plat::GraphicControl {
protected:
    explicit O_Chart_View(plat::Component* owner) : plat::GraphicControl(owner) {}

public:
    void Paint(plat::Canvas& canvas) override {
        if (Data != nullptr) Paint_Graph(canvas, {0, 0, Width(), Height()}, *Data);
    }
    const TO_Graph_Rep_Tbl_Data* Data = nullptr;
};

}  // namespace qzv
