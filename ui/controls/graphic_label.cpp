// The effect label: its text, shadow and gradient worked out pixel by pixel, and its size.
#include "ui/controls/graphic_label.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "ui/controls/abs_control.h"
#include "ui/controls/canvas_helpers.h"

namespace qzv {

namespace {

// Paints a label whose text can have a shadow and a vertical gradient, both worked out by reading
// back drawn pixels. The text is drawn first, then the shadow, then the gradient, which recolours
// pixels of the font colour. With auto-size on, a change of caption, font, language or shadow
// width measures the text again with the flags used for painting and resizes the label.
constexpr unsigned label_flags = plat::text_flags::expand_tabs;

}  // namespace

void O_GraphicLabel::Create() {
    O_Graphics::Create();
    SetBounds(Left(), Top(), 100, 25);
    O_Graphics::set_Transparent(false);
}

// Measures without drawing, then moves the rectangle to the right edge for direction 0. With a
// client width of 100 and a text of 60, the rectangle runs from 40 to 100.
plat::Rect O_GraphicLabel::text_rect(plat::Canvas& canvas, const std::string& text) {
    plat::Rect rect = ClientRect();
    canvas.Draw_Text(rect, text, label_flags | plat::text_flags::calc_rect);
    if (Direction() == 0) {
        const int shift = ClientWidth() - rect.Width();
        rect.Left += shift;
        rect.Right += shift;
    }
    return rect;
}

void O_GraphicLabel::Paint(plat::Canvas& canvas) {
    if (!Transparent()) Fill_Rect_Color(canvas, ClientRect(), Color_());
    const std::string text = Caption_astext();
    canvas.brush.Style = plat::Brush_Style::clear;
    canvas.font = Font_();
    if (!Enabled()) canvas.font.Color_ = plat::color::gray_text;
    plat::Rect rect = text_rect(canvas, text);
    if (!Transparent()) Fill_Rect_Color(canvas, ClientRect(), Color_());
    canvas.brush.Style = plat::Brush_Style::clear;
    // Draw_Text may change the rectangle it is given, so it gets a copy; the shadow and the
    // gradient need the measured one.
    plat::Rect drawn = rect;
    canvas.Draw_Text(drawn, text, label_flags);
    if (F_Shadow) paint_shadow(canvas, rect, text);
    if (F_Gradation) paint_gradient(canvas, rect);
}

void O_GraphicLabel::paint_shadow(plat::Canvas& canvas, const plat::Rect& rect,
                                  const std::string& text) {
    const int distance = F_ShadowDistance;
    const int dx = Direction() == 1 ? distance : -distance;
    const int width = Width(), height = Height();
    // The text is drawn alone on white, so every pixel that is not white belongs to it, whatever
    // the label's background looks like.
    plat::Bitmap mask(width, height);
    plat::Canvas& m = mask.Canvas_();
    m.brush.Color_ = plat::color::white;
    m.Fill_Rect(plat::Rect{0, 0, width, height});
    m.brush.Style = plat::Brush_Style::clear;
    m.font = canvas.font;
    plat::Rect r = rect;
    m.Draw_Text(r, text, label_flags);

    // The pixels that take the shadow: below and beside the text, never on it.
    const auto is_white = [&](int x, int y) { return m.Pixel(x, y) == plat::color::white; };
    struct Spot {
        int x, y;
        plat::Color color;
    };
    std::vector<Spot> spots;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // With distance 3 and direction 1, the text pixel (10, 5) casts its shadow on (13, 8);
            // in the other direction it falls on (7, 8). A target outside the mask or on the text
            // itself is skipped.
            const int tx = x + dx, ty = y + distance;
            if (is_white(x, y) || m.Pixel(tx, ty) == plat::color::none || !is_white(tx, ty))
                continue;
            plat::Color color = F_ShadowColor;
            if (F_RealShadow) {
                int red, green, blue;
                // A real shadow darkens what is already there to half: (200, 100, 50) becomes
                // (100, 50, 25). Each target has a single source pixel, so none is halved twice.
                Color_To_RGB(canvas.Pixel(tx, ty), red, green, blue);
                color = plat::Rgb(red / 2, green / 2, blue / 2);
            }
            spots.push_back({tx, ty, color});
        }
    for (const Spot& s : spots) canvas.set_Pixel(s.x, s.y, s.color);
}

void O_GraphicLabel::paint_gradient(plat::Canvas& canvas, const plat::Rect& rect) {
    const int rows = std::abs(rect.Height());
    // Without rows there is nothing to colour, and the step below would divide by zero.
    if (rows == 0) return;
    int from[3], to[3];
    Color_To_RGB(F_GFromColor, from[0], from[1], from[2]);
    Color_To_RGB(F_GToColor, to[0], to[1], to[2]);
    double value[3], step[3];
    for (int i = 0; i < 3; ++i) {
        value[i] = from[i];
        step[i] = from[i] == to[i] ? 0 : static_cast<double>(from[i] - to[i]) / rows;
    }
    const int width = Width(), height = Height();
    plat::Bitmap copy(width, height);
    copy.Canvas_().Copy_Rect(plat::Rect{0, 0, width, height}, canvas,
                             plat::Rect{0, 0, width, height});
    // The font colour may be a system colour such as the grey of a disabled label, so it is turned
    // into plain RGB before pixels are compared with it.
    int red, green, blue;
    Color_To_RGB(canvas.font.Color_, red, green, blue);
    const plat::Color face = plat::Rgb(red, green, blue);
    std::vector<std::pair<plat::Point, plat::Color>> spots;
    for (int y = rect.Top; y < rect.Top + rows; ++y) {
        // The step is taken before the row is coloured, so the last row lands on the end colour.
        // From 200 to 100 over 50 rows the step is 2: the first row gets 198, the last 100.
        for (int i = 0; i < 3; ++i) value[i] -= step[i];
        const plat::Color band = plat::Rgb(Round_Half_Even(value[0]), Round_Half_Even(value[1]),
                                           Round_Half_Even(value[2]));
        for (int x = 0; x < width; ++x)
            if (copy.Canvas_().Pixel(x, y) == face) spots.push_back({plat::Point{x, y}, band});
    }
    for (const auto& [p, color] : spots) canvas.set_Pixel(p.X, p.Y, color);
}

void O_GraphicLabel::Adjust_Size() {
    if (!F_AutoSize || Is_Reading()) return;
    plat::Canvas measure;
    measure.font = Font_();
    plat::Rect rect = ClientRect();
    measure.Draw_Text(rect, Caption_astext(), label_flags | plat::text_flags::calc_rect);
    int width = rect.Width();
    if (F_Shadow) width += F_ShadowDistance;
    // Direction 1 keeps the left edge, otherwise the right edge stays. At left 50 and width 100, a
    // new width of 70 gives left 80, and the right edge remains at 150.
    const int left = Direction() == 1 ? Left() : Left() + Width() - width;
    // Lets a SetBounds call made while the base class resizes go straight through instead of
    // measuring again.
    F_sizing = true;
    O_Graphics::SetBounds(left, Top(), width, rect.Height());
    F_sizing = false;
}

void O_GraphicLabel::SetBounds(int left, int top, int width, int height) {
    // With auto-size on, a requested size is not taken: the label moves with its old size and is
    // then fitted to its text.
    if (F_AutoSize && !F_sizing && (width != Width() || height != Height())) {
        O_Graphics::SetBounds(left, top, Width(), Height());
        Adjust_Size();
        return;
    }
    O_Graphics::SetBounds(left, top, width, height);
}

void O_GraphicLabel::Caption_Changed() {
    O_Graphics::Caption_Changed();
    Adjust_Size();
}

void O_GraphicLabel::Font_Changed() {
    O_Graphics::Font_Changed();
    Adjust_Size();
}

void O_GraphicLabel::Language_Changed() {
    O_Graphics::Language_Changed();
    Adjust_Size();
}

void O_GraphicLabel::repaint_if(bool on) {
    if (on) Invalidate();
}

void O_GraphicLabel::set_Shadow(bool on) {
    F_Shadow = on;
    // Repaints in both cases, as switching the shadow off must also remove the one already drawn.
    Invalidate();
    Adjust_Size();
}

void O_GraphicLabel::set_ShadowDistance(int distance) {
    F_ShadowDistance = distance;
    repaint_if(F_Shadow);
    // The distance is part of the automatic width, so the label is measured again.
    Adjust_Size();
}

void O_GraphicLabel::set_ShadowColor(plat::Color color) {
    F_ShadowColor = color;
    repaint_if(F_Shadow);
}

void O_GraphicLabel::set_RealShadow(bool on) {
    F_RealShadow = on;
    repaint_if(F_Shadow);
}

void O_GraphicLabel::set_Gradation(bool on) {
    F_Gradation = on;
    repaint_if(on);
}

void O_GraphicLabel::set_GFromColor(plat::Color color) {
    F_GFromColor = color;
    repaint_if(F_Gradation);
}

void O_GraphicLabel::set_GToColor(plat::Color color) {
    F_GToColor = color;
    repaint_if(F_Gradation);
}

void O_GraphicLabel::set_AutoSize(bool on) {
    if (on == F_AutoSize) return;
    F_AutoSize = on;
    // Switching off leaves the label at its last size, since Adjust_Size then returns at once.
    Adjust_Size();
}

}  // namespace qzv
