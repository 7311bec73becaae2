// The gradient label: the gradient's steps and bands, and the drawing through its two bitmaps.
#include "shell/desktop/grad_label.h"

#include "core/numbers.h"

namespace qzv {

namespace {

// Draws a caption whose letters show a colour gradient, using two bitmaps as masks. The gradient
// goes on the colour bitmap and the caption, black on white, on the text bitmap. Laying the second
// over the first, with black transparent, leaves the gradient only inside the letters; drawing the
// result with white transparent leaves the label's background alone. Both bitmaps are members,
// resized and redrawn at each paint, and the setters ask for a repaint only when a value really
// changes.
constexpr int gradient_steps = 256;

void fill_band(plat::Canvas& canvas, const plat::Rect& rect, plat::Color color) {
    canvas.brush.Style = plat::Brush_Style::solid;
    canvas.brush.Color_ = color;
    canvas.Fill_Rect(rect);
}

// Band i of a side `length` long cut into `parts` bands.
int band_edge(int i, int length, int parts) { return Mul_Div(i, length, parts); }

}  // namespace

plat::Color Gradient_Step_Color(plat::Color begin_color, plat::Color end_color, int step) {
    plat::Color result = 0;
    // Works on the three colour bytes separately; step 0 gives begin_color and step 255 end_color.
    // From 65535 to 255 at step 51 the low byte stays 255, the middle one becomes 255 - 51 = 204
    // and the high one stays 0.
    for (int shift = 0; shift <= 16; shift += 8) {
        const int begin = static_cast<int>((begin_color >> shift) & 0xFF);
        const int end = static_cast<int>((end_color >> shift) & 0xFF);
        const int value = begin + Mul_Div(step, end - begin, 255);
        result |= static_cast<plat::Color>(value & 0xFF) << shift;
    }
    return result;
}

void Draw_Gradient(plat::Bitmap& bitmap, int width, int height, plat::Color begin_color,
                   plat::Color end_color, T_GradientStyle style) {
    plat::Canvas& canvas = bitmap.Canvas_();
    // The inset per step for gsRect, half the bitmap's size spread over 255 steps. It is kept as a
    // double because at width 75 it is only about 0.147 and would vanish as an integer.
    const double step_x = bitmap.Width() / 2.0 / 255, step_y = bitmap.Height() / 2.0 / 255;
    // The extra 2 makes up for the cut to int: at width 75 the first right edge is 76.85, cut to
    // 76, where without it 74.85 would become 74 and fall short of the bitmap.
    double left = 0, top = 0, right = bitmap.Width() + 2, bottom = bitmap.Height() + 2;
    for (int i = 0; i < gradient_steps; ++i) {
        const plat::Color color = Gradient_Step_Color(begin_color, end_color, i);
        switch (style) {
            case gsHorz:
                // A band ends at the edge where the next one begins, so rounding leaves no gaps.
                // On a side shorter than 256 some bands are simply empty.
                fill_band(
                    canvas,
                    plat::Rect{band_edge(i, width, 256), 0, band_edge(i + 1, width, 256), height},
                    color);
                break;
            case gsVert:
                fill_band(
                    canvas,
                    plat::Rect{0, band_edge(i, height, 256), width, band_edge(i + 1, height, 256)},
                    color);
                break;
            case gsRect:
                // The rectangles shrink and are painted over one another, so the steps have to run
                // from the outside inward.
                left += step_x;
                top += step_y;
                right -= step_x;
                bottom -= step_y;
                fill_band(canvas,
                          plat::Rect{static_cast<int>(left), static_cast<int>(top),
                                     static_cast<int>(right), static_cast<int>(bottom)},
                          color);
                break;
            // Dividing by 512 makes the 256 bands fill half the height. At height 512 step 0
            // paints 0 to 1 and 511 to 512, and step 255 paints 255 to 256 and 256 to 257, meeting
            // in the middle.
            case gsVertCenter: {
                // Mirrored bands from the top and the bottom edge toward the middle.
                const int from = band_edge(i, height, 512), to = band_edge(i + 1, height, 512);
                fill_band(canvas, plat::Rect{0, from, width, to}, color);
                fill_band(canvas, plat::Rect{0, height - to, width, height - from}, color);
                break;
            }
            case gsHorzCenter: {
                const int from = band_edge(i, width, 512), to = band_edge(i + 1, width, 512);
                fill_band(canvas, plat::Rect{from, 0, to, height}, color);
                fill_band(canvas, plat::Rect{width - to, 0, width - from, height}, color);
                break;
            }
        }
    }
}

O_GradLabel::O_GradLabel(plat::Component* owner) : plat::GraphicControl(owner) {}

void O_GradLabel::Create() {
    plat::GraphicControl::Create();
    plat::Font font = Font_();
    font.Size = 18;
    font.Style = plat::font_style::bold | plat::font_style::italic;
    set_Font(font);
    set_Caption("GradeLabel");
    SetBounds(Left(), Top(), 75, 25);
    // Paint relies on this pairing: black is the letters' colour on the text bitmap, white the
    // surround that ends up on the colour bitmap.
    f_text_bitmap.set_Transparent(true);
    f_text_bitmap.set_Transparent_Color(plat::color::black);
    f_color_bitmap.set_Transparent(true);
    f_color_bitmap.set_Transparent_Color(plat::color::white);
}

unsigned O_GradLabel::text_flags() const {
    // Measuring and drawing both take these flags, so the bitmaps fit the text as it is drawn.
    // Left alignment adds no flag.
    unsigned flags = plat::text_flags::single_line | plat::text_flags::no_prefix;
    if (F_Alignment == T_Grad_Alignment::right) flags |= plat::text_flags::right;
    if (F_Alignment == T_Grad_Alignment::center) flags |= plat::text_flags::center;
    return flags;
}

void O_GradLabel::Paint(plat::Canvas& canvas) {
    plat::Font font = Font_();
    // Black whatever colour the label's font has, because only black is transparent on the text
    // bitmap; letters of another colour would cover the gradient.
    font.Color_ = plat::color::black;
    // The caption's rectangle, measured with the label's font, sizes both bitmaps.
    plat::Canvas measure;
    measure.font = font;
    plat::Rect rect = ClientRect();
    measure.Draw_Text(rect, Caption(), text_flags() | plat::text_flags::calc_rect);
    // A caption that takes up no room leaves nothing to draw, and the bitmaps are not resized to
    // nothing.
    if (rect.Right <= 0 || rect.Bottom <= 0) return;
    f_text_bitmap.set_Size(rect.Right, rect.Bottom);
    f_color_bitmap.set_Size(rect.Right, rect.Bottom);
    f_text_bitmap.Canvas_().font = font;
    f_color_bitmap.Canvas_().font = font;

    // The bands span the label's client area, not the bitmap. With gsVert, a 20 high bitmap in a
    // 25 high label shows about the first four fifths of the steps.
    Draw_Gradient(f_color_bitmap, ClientWidth(), ClientHeight(), F_BeginColor, F_EndColor,
                  F_GradientStyle);

    plat::Canvas& text = f_text_bitmap.Canvas_();
    text.brush.Style = plat::Brush_Style::solid;
    text.brush.Color_ = plat::color::white;
    // Wipes what an earlier paint left before the new letters are drawn.
    text.Fill_Rect(plat::Rect{0, 0, rect.Right, rect.Bottom});
    text.brush.Style = plat::Brush_Style::clear;
    plat::Rect drawn{0, 0, rect.Right, rect.Bottom};
    text.Draw_Text(drawn, Caption(), text_flags());

    // The white around the letters covers the gradient; the letters let it through.
    f_color_bitmap.Canvas_().Draw(0, 0, f_text_bitmap);
    canvas.Draw(0, 0, f_color_bitmap);
}

void O_GradLabel::set_BeginColor(plat::Color color) {
    if (color == F_BeginColor) return;
    F_BeginColor = color;
    Invalidate();
}

void O_GradLabel::set_EndColor(plat::Color color) {
    if (color == F_EndColor) return;
    F_EndColor = color;
    Invalidate();
}

void O_GradLabel::set_GradientStyle(T_GradientStyle style) {
    if (style == F_GradientStyle) return;
    F_GradientStyle = style;
    Invalidate();
}

void O_GradLabel::set_Alignment(T_Grad_Alignment alignment) {
    if (alignment == F_Alignment) return;
    F_Alignment = alignment;
    Invalidate();
}

}  // namespace qzv
