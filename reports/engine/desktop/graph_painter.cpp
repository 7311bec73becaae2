/*
 * Paints a whole chart onto a canvas in layers, each over the one before: gradient, frame, titles,
 * axes, then the series. Paint_Graph leads, and Graph_Plot_Rect gives it the space left inside the
 * titles and margins. A pie is handed to paint_pie before any axis is drawn; the other kinds turn
 * values into pixels through one Value_Scale. Nothing is kept between calls except the canvas's
 * pen, brush and font, so each step sets the pen or brush it needs.
 */
#include "reports/engine/desktop/graph_painter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/gui/canvas.h"
#include "platform/gui/colors.h"
#include "reports/engine/graph_values.h"

namespace qzv {

namespace {

constexpr int graph_title_height = 20;
constexpr int graph_margin = 40;

// Mixes each channel in whole numbers: step 0 gives the first colour and step equal to steps the
// second, so 192 to 0 at step 50 of 100 gives 96. Zero steps count as one, which avoids a division
// by zero for an area one pixel wide.
plat::Color blend_colour(plat::Color from, plat::Color to, int step, int steps) {
    auto part = [&](int a, int b) { return a + (b - a) * step / std::max(steps, 1); };
    return plat::Rgb(part(plat::Red_Of(from), plat::Red_Of(to)),
                     part(plat::Green_Of(from), plat::Green_Of(to)),
                     part(plat::Blue_Of(from), plat::Blue_Of(to)));
}

// Two thirds of each channel, so 255 becomes 170 and the hue stays about the same.
plat::Color darker(plat::Color c) {
    return plat::Rgb(plat::Red_Of(c) * 2 / 3, plat::Green_Of(c) * 2 / 3, plat::Blue_Of(c) * 2 / 3);
}

// Right to left: the start colour on the right edge, silver on the left.
void paint_gradient(plat::Canvas& canvas, const plat::Rect& area) {
    const int width = area.Width();
    for (int x = 0; x < width; ++x) {
        // Dividing by width - 1 makes the last column reach the start colour exactly.
        canvas.brush = {blend_colour(plat::color::silver, Graph_Gradient_Start, x, width - 1),
                        plat::Brush_Style::solid};
        canvas.Fill_Rect({area.Left + x, area.Top, area.Left + x + 1, area.Bottom});
    }
}

void write_text(plat::Canvas& canvas, plat::Rect r, const std::string& text, unsigned align) {
    // A clear brush lets the gradient or slice show behind the letters. The style is solid again
    // on return, whatever it was before; no_prefix keeps an ampersand in a label as a plain
    // character.
    canvas.brush.Style = plat::Brush_Style::clear;
    canvas.Draw_Text(r, text,
                     align | plat::text_flags::single_line | plat::text_flags::vcenter |
                         plat::text_flags::no_prefix);
    canvas.brush.Style = plat::Brush_Style::solid;
}

void fill_box(plat::Canvas& canvas, const plat::Rect& r, plat::Color colour, bool side_3d) {
    // A value of zero gives a box with no extent, which gets neither a front nor 3D sides.
    if (r.Is_Empty()) return;
    if (side_3d) {
        // A quarter of the shorter side, at least 2 pixels: a bar of 40 x 200 gets a depth of 10.
        // The right and top faces lean up and to the right by that much, outside the given
        // rectangle.
        const int depth = std::max(2, std::min(r.Width(), r.Height()) / 4);
        canvas.pen = {darker(colour), 1, plat::Pen_Style::clear};
        canvas.brush = {darker(colour), plat::Brush_Style::solid};
        canvas.Polygon({{r.Right, r.Top},
                        {r.Right + depth, r.Top - depth},
                        {r.Right + depth, r.Bottom - depth},
                        {r.Right, r.Bottom}});
        canvas.Polygon({{r.Left, r.Top},
                        {r.Left + depth, r.Top - depth},
                        {r.Right + depth, r.Top - depth},
                        {r.Right, r.Top}});
    }
    canvas.brush = {colour, plat::Brush_Style::solid};
    canvas.Fill_Rect(r);
}

struct Value_Scale {
    long double low = 0;
    long double high = 1;
    // The position of the value between from (at low) and to (at high).
    int at(long double v, int from, int to) const {
        // Works in either direction, since to - from may be negative: with low 0, high 200, from
        // 400 and to 100, the value 50 lands at 400 - 75 = 325. It needs high above low, which
        // value_scale provides.
        return from + static_cast<int>(
                          std::lround(static_cast<double>((v - low) / (high - low) * (to - from))));
    }
};

Value_Scale value_scale(const std::vector<O_Graph_Point>& points) {
    // The scale starts at 0 to 1 and is only widened, so the zero line stays inside the plot.
    // Values -5 and 20 give -5 to 20; values all below 1 are still measured against 1.
    Value_Scale s;
    for (const O_Graph_Point& p : points) {
        s.low = std::min(s.low, p.Value);
        s.high = std::max(s.high, p.Value);
    }
    if (s.high <= s.low) s.high = s.low + 1;
    return s;
}

void paint_pie(plat::Canvas& canvas, const plat::Rect& plot,
               const std::vector<O_Graph_Point>& points) {
    long double total = 0;
    // Slices go by absolute value, so a negative point takes up room like a positive one.
    for (const O_Graph_Point& p : points) total += std::fabs(p.Value);
    const int side = std::min(plot.Width(), plot.Height());
    const plat::Rect circle{
        plot.Left + (plot.Width() - side) / 2, plot.Top + (plot.Height() - side) / 2,
        plot.Left + (plot.Width() - side) / 2 + side, plot.Top + (plot.Height() - side) / 2 + side};
    if (total <= 0 || side <= 0) return;
    // Angles are in sixteenths of a degree, starting at the top and going down, which is
    // clockwise. Values 1 and 3 give ends of 1440 - 1440 = 0 and 1440 - 5760 = -4320, a quarter
    // and three quarters.
    int start = 90 * 16;
    long double done = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Each end comes from the running sum, not from rounded slices added up, so rounding
        // errors don't pile up and the last slice closes the circle.
        done += std::fabs(points[i].Value);
        const int end =
            90 * 16 - static_cast<int>(std::lround(static_cast<double>(done / total * 360 * 16)));
        canvas.pen = {plat::color::black, 1, plat::Pen_Style::solid};
        canvas.brush = {points[i].Color, plat::Brush_Style::solid};
        if (end != start) canvas.Pie(circle, start, end - start);
        // Dividing by 32 takes the mean of both ends and turns sixteenths into degrees: (1440 + 0)
        // / 32 = 45. The label sits at 0.35 of the side, 70% of the radius, and the sine is
        // subtracted because y grows downwards.
        const double middle = (start + end) / 32.0 * M_PI / 180.0;
        const int cx = (circle.Left + circle.Right) / 2;
        const int cy = (circle.Top + circle.Bottom) / 2;
        const int lx = cx + static_cast<int>(std::lround(std::cos(middle) * side * 0.35));
        const int ly = cy - static_cast<int>(std::lround(std::sin(middle) * side * 0.35));
        write_text(canvas, {lx - 60, ly - 8, lx + 60, ly + 8}, points[i].Label,
                   plat::text_flags::center);
        start = end;
    }
}

}  // namespace

// The left margin is doubled because horizontal bars write their labels there. An area of 700 x
// 470 at the origin with one title gives 80, 30, 660, 430.
plat::Rect Graph_Plot_Rect(const plat::Rect& area, int title_lines) {
    return {area.Left + graph_margin * 2, area.Top + graph_title_height * title_lines + 10,
            area.Right - graph_margin, area.Bottom - graph_margin};
}

void Paint_Graph(plat::Canvas& canvas, const plat::Rect& area, const TO_Graph_Rep_Tbl_Data& data) {
    if (area.Is_Empty()) return;
    paint_gradient(canvas, area);
    canvas.pen = {plat::color::black, 1, plat::Pen_Style::solid};
    canvas.brush = {plat::color::black, plat::Brush_Style::solid};
    canvas.Frame_Rect(area);
    const Text_Lines& titles = data.Titles();
    for (int i = 0; i < titles.count(); ++i)
        write_text(canvas,
                   {area.Left, area.Top + 4 + i * graph_title_height, area.Right,
                    area.Top + 4 + (i + 1) * graph_title_height},
                   titles[i], plat::text_flags::center);
    if (!data.Has_Series()) return;
    const std::vector<O_Graph_Point>& points = data.Series();
    const plat::Rect plot = Graph_Plot_Rect(area, titles.count());
    if (plot.Is_Empty()) return;
    if (data.GraphType() == gkPie) {
        paint_pie(canvas, plot, points);
        return;
    }

    // The walls and axes.
    canvas.brush = {plat::color::gray, plat::Brush_Style::solid};
    canvas.Fill_Rect({plot.Left - 3, plot.Top, plot.Left, plot.Bottom});
    canvas.pen = {plat::color::black, 1, plat::Pen_Style::solid};
    canvas.Move_To(plot.Left, plot.Bottom);
    canvas.Line_To(plot.Right, plot.Bottom);
    const int n = static_cast<int>(points.size());
    // The slot widths below divide by n, and the area and line kinds take the first point, so an
    // empty series ends with the axes.
    if (n == 0) return;
    const Value_Scale scale = value_scale(points);
    const bool side_3d = data.View_3D();

    if (data.GraphType() == gkHorizBar) {
        // Whole pixels per point, any remainder left free at the bottom. A plot 400 high with 3
        // points has slots of 133, and a fifth (26) off each end leaves bars 81 high.
        const int slot = plot.Height() / n;
        const int zero = scale.at(0, plot.Left, plot.Right);
        for (int i = 0; i < n; ++i) {
            const int top = plot.Top + i * slot + slot / 5;
            const int bottom = plot.Top + (i + 1) * slot - slot / 5;
            const int end = scale.at(points[i].Value, plot.Left, plot.Right);
            // Ordering the ends lets a negative value grow left from the zero line with a proper
            // rectangle.
            fill_box(canvas, {std::min(zero, end), top, std::max(zero, end), bottom},
                     points[i].Color, side_3d);
            canvas.font.Color_ = plat::color::black;
            write_text(canvas, {area.Left + 2, top, plot.Left - 4, bottom}, points[i].Label,
                       plat::text_flags::right);
        }
        return;
    }

    const int slot = plot.Width() / n;
    // From bottom to top, so that larger values get smaller y.
    const int zero = scale.at(0, plot.Bottom, plot.Top);
    std::vector<plat::Point> line;
    for (int i = 0; i < n; ++i) {
        const int left = plot.Left + i * slot;
        const int y = scale.at(points[i].Value, plot.Bottom, plot.Top);
        // The middle of each slot is gathered for every kind here; the area, line and point kinds
        // draw from it after the loop.
        line.push_back({left + slot / 2, y});
        write_text(canvas, {left, plot.Bottom + 2, left + slot, plot.Bottom + 18}, points[i].Label,
                   plat::text_flags::center);
        if (data.GraphType() == gkBar)
            fill_box(
                canvas,
                {left + slot / 5, std::min(zero, y), left + slot - slot / 5, std::max(zero, y)},
                points[i].Color, side_3d);
    }
    switch (data.GraphType()) {
        case gkArea: {
            std::vector<plat::Point> shape = line;
            // Closes the outline along the zero line: points (100, 200) and (200, 150) with zero
            // at 300 become (100, 300), (100, 200), (200, 150), (200, 300).
            shape.push_back({line.back().X, zero});
            shape.insert(shape.begin(), plat::Point{line.front().X, zero});
            canvas.pen = {plat::color::black, 1, plat::Pen_Style::solid};
            canvas.brush = {points.front().Color, plat::Brush_Style::solid};
            canvas.Polygon(shape);
            break;
        }
        case gkLine:
            canvas.pen = {points.front().Color, 2, plat::Pen_Style::solid};
            canvas.Move_To(line.front().X, line.front().Y);
            for (const plat::Point& p : line) canvas.Line_To(p.X, p.Y);
            break;
        case gkPoint:
            for (int i = 0; i < n; ++i) {
                canvas.pen = {plat::color::black, 1, plat::Pen_Style::solid};
                canvas.brush = {points[i].Color, plat::Brush_Style::solid};
                canvas.Rectangle({line[i].X - 4, line[i].Y - 4, line[i].X + 5, line[i].Y + 5});
            }
            break;
        // Upright bars were already drawn in the loop above.
        default:
            break;
    }
}

}  // namespace qzv
