// The canvas drawing helpers over the desktop layer's canvas.
#include "ui/controls/canvas_helpers.h"

#include <algorithm>
#include <vector>

#include "core/system_params.h"
#include "data/display_defaults.h"
#include "ui/controls/font_texts.h"

namespace qzv {

using plat::Canvas;
using plat::Color;
using plat::Rect;
namespace color = plat::color;

namespace {

// Draws fills, frames, bevels, check boxes, cells and text on a canvas the caller hands in,
// keeping nothing between calls except what stays set on that canvas. Larger helpers are built
// from smaller ones: a text cell fills its ground through Fill_Rect_Color and then writes through
// Draw_Text_In_Rect. The order of painting matters, because a later step covers an earlier one. A
// helper that takes its rectangle by value shrinks only its own copy, while Draw_Cell_Frame hands
// the smaller one back to the caller. Draw_Effect_Text works differently: it composes on an
// off-screen picture and copies the result back in one step.
constexpr int check_box_size = 13;

// Fills one rectangle given by its corner and size.
void fill(Canvas& canvas, int left, int top, int width, int height, Color c) {
    Fill_Rect_Color(canvas, plat::Bounds_Rect(left, top, width, height), c);
}

// A value outside the enumeration falls to left alignment, as taLeft itself does.
unsigned alignment_flags(int alignment) {
    switch (alignment) {
        case taRight:
            return plat::text_flags::right;
        case taCenter:
            return plat::text_flags::center;
        default:
            return plat::text_flags::left;
    }
}

// The tick's columns: seven columns three pixels high, down for three then up for four.
void draw_tick(Canvas& canvas, Color c, int left, int top) {
    // The row offsets run 0, 1, 2, 1, 0, -1, -2, so the tick covers columns 3 to 9 and rows 3 to 9
    // from the given corner, which leaves three pixels free on every side of a 13 pixel box.
    for (int i = 0; i < 7; ++i) fill(canvas, left + 3 + i, top + 5 + (i < 3 ? i : 4 - i), 1, 3, c);
}

}  // namespace

// Only the brush style is put back; the brush keeps the fill colour. A caller that needs the old
// colour has to save it, as Fill_Rect_Between_Points and Draw_Check_Mark do.
void Fill_Rect_Color(Canvas& canvas, const Rect& rect, Color c) {
    const plat::Brush_Style style = canvas.brush.Style;
    canvas.brush.Style = plat::Brush_Style::solid;
    canvas.brush.Color_ = c;
    canvas.Fill_Rect(rect);
    canvas.brush.Style = style;
}

// The font, when one is given, and the clear brush style stay on the canvas after the call. A null
// font means the text is drawn in whatever font the canvas already has.
void Draw_Text_In_Rect(Canvas& canvas, const Rect& rect, const std::string& text, T_Logic word_wrap,
                       T_Language language, int alignment, const plat::Font* font) {
    const bool right_to_left = Get_Lang_Direction(language) == 0;
    if (font != nullptr) canvas.font = *font;
    canvas.brush.Style = plat::Brush_Style::clear;
    unsigned flags = alignment_flags(alignment) | plat::text_flags::vcenter |
                     plat::text_flags::no_prefix | plat::text_flags::expand_tabs;
    if (right_to_left && alignment != taCenter) flags |= plat::text_flags::rtl_reading;
    flags |= word_wrap == Logic_True ? plat::text_flags::word_break : plat::text_flags::single_line;
    // An italic text drawn against the right edge keeps its slant inside the rectangle.
    const bool pad =
        right_to_left && alignment == taRight && canvas.font.Has(plat::font_style::italic);
    const std::string shown = pad ? "  " + text : text;
    Rect r = rect;
    // Wrapped lines taller than the rectangle show only the whole lines that fit, from the first,
    // centred together: centred as a whole, the rectangle would show halves of two lines. Text
    // narrower than the rectangle on one line is not measured again.
    if (word_wrap == Logic_True &&
        (shown.find('\n') != std::string::npos || canvas.Text_Width(shown) > rect.Width())) {
        // The measuring call gets a copy, so the size it works out does not disturb the rectangle
        // used for drawing.
        Rect needed = rect;
        const int height = canvas.Draw_Text(needed, shown, flags | plat::text_flags::calc_rect);
        const int line = canvas.Text_Height(shown);
        if (height > rect.Height() && height > line && line > 0) {
            // With a rectangle 50 high, lines of 16 and a text of 64, three lines fit: the top
            // moves down by (50 - 48) / 2 = 1 and the bottom is set 48 below it. The vcenter flag
            // has to go, since the centring is already in the rectangle.
            if (const int lines = rect.Height() / line; lines > 0) {
                flags &= ~plat::text_flags::vcenter;
                r.Top += (rect.Height() - lines * line) / 2;
                r.Bottom = r.Top + lines * line;
            } else {
                // Lower than one line: the text is one line, centred.
                flags = (flags & ~plat::text_flags::word_break) | plat::text_flags::single_line;
            }
        }
    }
    canvas.Draw_Text(r, shown, flags);
}

void Fill_Rect_Between_Points(Canvas& canvas, plat::Point first, plat::Point second, Color c) {
    const Color kept = canvas.brush.Color_;
    // The second point belongs to the area while a rectangle's right and bottom do not, hence the
    // added one: from (2, 2) to (4, 4) fills three by three pixels.
    Fill_Rect_Color(canvas, Rect{first.X, first.Y, second.X + 1, second.Y + 1}, c);
    canvas.brush.Color_ = kept;
}

// Only the left and top of the rectangle are read, so a caller may pass one of zero size just to
// place the tick.
void Draw_Check_Mark(Canvas& canvas, Color c, const Rect& rect) {
    const Color kept = canvas.brush.Color_;
    draw_tick(canvas, c, rect.Left, rect.Top);
    canvas.brush.Color_ = kept;
}

void Fill_Dotted(Canvas& canvas, Color c, const Rect& rect) {
    // Odd rows start one pixel further in, which gives the chequered pattern: columns 0, 2, 4 in
    // the first row and 1, 3, 5 in the second.
    for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left + (y - rect.Top) % 2; x < rect.Right; x += 2)
            canvas.set_Pixel(x, y, c);
}

void Draw_Check_Box(Canvas& canvas, const Rect& rect, Color c, bool active, int kind) {
    Fill_Rect_Color(canvas, rect, c);
    // In a rectangle 21 wide the box starts (21 - 13) / 2 = 4 pixels in. A rectangle smaller than
    // 13 gives a negative offset and the box reaches beyond it.
    const Rect box = plat::Bounds_Rect(rect.Left + (rect.Width() - check_box_size) / 2,
                                       rect.Top + (rect.Height() - check_box_size) / 2,
                                       check_box_size, check_box_size);
    Rect inside = box;
    canvas.Frame_3D(inside, color::gray, color::white, 1);
    // These are the two corners where the gray and the white edge meet. They are set after the
    // outer frame, which would otherwise paint over them.
    canvas.set_Pixel(box.Right - 1, box.Top, color::light_gray);
    canvas.set_Pixel(box.Left, box.Bottom - 1, color::light_gray);
    canvas.Frame_3D(inside, color::black, color::silver, 1);
    Fill_Rect_Color(canvas, inside, active ? color::white : color::silver);
    if (kind == 1) {
        if (active) {
            Draw_Check_Mark(canvas, color::black, box);
        } else {
            // The inactive tick is drawn twice, in white one pixel right and down and then in gray
            // on top, so that a white rim shows and it looks engraved. The order cannot be
            // swapped.
            Draw_Check_Mark(canvas, color::white,
                            plat::Bounds_Rect(box.Left + 1, box.Top + 1, 0, 0));
            Draw_Check_Mark(canvas, color::gray, box);
        }
    } else if (kind == 2) {
        Fill_Dotted(canvas, active ? color::black : color::gray, inside);
    }
}

// The rectangle is changed for the caller only when framed. It shrinks by one pixel although the
// edge is two thick, so the inner line still lies within the rectangle handed back.
void Draw_Cell_Frame(Canvas& canvas, Rect& rect, bool framed, Color c, bool mirrored) {
    Fill_Rect_Color(canvas, rect, c);
    if (!framed) {
        canvas.brush.Color_ = color::black;
        canvas.Frame_Rect(rect);
        return;
    }
    // Each line: the top and the side that reads first in one colour, the rest in the other.
    auto line = [&canvas, mirrored](const Rect& r, Color first, Color second) {
        const int w = r.Width(), h = r.Height();
        const int first_side = mirrored ? r.Right - 1 : r.Left;
        const int second_side = mirrored ? r.Left : r.Right - 1;
        // The second colour goes first and the first colour is laid over it. The top line
        // therefore owns both upper corners, and the side stops at h - 1 so that the lower corner
        // keeps the second colour.
        fill(canvas, second_side, r.Top, 1, h, second);
        fill(canvas, r.Left, r.Bottom - 1, w, 1, second);
        fill(canvas, r.Left, r.Top, w, 1, first);
        fill(canvas, first_side, r.Top, 1, h - 1, first);
    };
    line(rect, color::gray, color::white);
    Rect inner = rect;
    inner.Inflate(-1, -1);
    line(inner, color::black, mirrored ? color::gray : color::silver);
    rect.Inflate(-1, -1);
}

void Draw_Corner_Strips(Canvas& canvas, const Rect& rect, Color c, bool on_left, int width) {
    // The two strips overlap in the bottom corner, which does no harm as both have the same
    // colour.
    fill(canvas, on_left ? rect.Left : rect.Right - width, rect.Top, width, rect.Height(), c);
    fill(canvas, rect.Left, rect.Bottom - width, rect.Width(), width, c);
}

void Paint_Text_Cell(Canvas& canvas, Rect rect, Color c, T_Language language, T_Control_Type kind,
                     int alignment, bool right_side, const plat::Font* font,
                     const std::string& text, int tick_kind, bool active, bool framed,
                     bool top_line) {
    if (top_line) {
        fill(canvas, rect.Left, rect.Top, rect.Width(), 1, color::white);
        fill(canvas, right_side ? rect.Right - 1 : rect.Left, rect.Top, 1, rect.Height(),
             color::white);
        // The white lines are taken out of the rectangle, so the frame and the fill that follow do
        // not cover them.
        ++rect.Top;
        if (right_side)
            --rect.Right;
        else
            ++rect.Left;
    }
    if (framed) {
        // The frame is laid in the cell's colour before the focus rectangle goes over it; the
        // shrink then keeps the later fill off both.
        canvas.brush.Color_ = c;
        canvas.Frame_Rect(rect);
        canvas.Draw_Focus_Rect(rect);
        rect.Inflate(-1, -1);
    }
    // The range test depends on the order of the values in T_Control_Type. Kinds from IS_RADIO to
    // IS_LIST get neither fill nor text here, so their ground stays as the canvas had it.
    if (kind == IS_CHECK) {
        Draw_Check_Box(canvas, rect, c, active, tick_kind);
    } else if (kind < IS_RADIO || kind > IS_LIST) {
        Fill_Rect_Color(canvas, rect, c);
        Draw_Text_In_Rect(canvas, rect, text, Logic_False, language, alignment, font);
    }
}

void Draw_Framed_Text(Canvas& canvas, const std::string& text, const Rect& rect,
                      const plat::Font* font, Color c) {
    Draw_Corner_Strips(canvas, rect, color::black, false, 1);
    Rect cell = rect;
    // The cell gives up its last column and row, because its fill would otherwise wipe out the
    // black strips just drawn. With the white top and left lines the cell looks raised.
    --cell.Right;
    --cell.Bottom;
    Paint_Text_Cell(canvas, cell, c, LATIN, IS_NONE, taLeft, false, font, text, 0, false, false,
                    true);
}

void Draw_Button_Text(Canvas& canvas, const std::string& text, const Rect& rect, int alignment,
                      const plat::Font* font, Color c) {
    // The outline has to follow the fill, which covers the whole rectangle including its border
    // pixels.
    Fill_Rect_Color(canvas, rect, c);
    canvas.brush.Color_ = color::black;
    canvas.Frame_Rect(rect);
    Draw_Text_In_Rect(canvas, rect, text, Logic_False, LATIN, alignment, font);
}

void Draw_Bevel_Lines(Canvas& canvas, Color top_left, Color bottom_right, int width,
                      const Rect& rect) {
    // Frame_3D is given a copy, so the caller's rectangle stays as it was.
    Rect r = rect;
    canvas.Frame_3D(r, top_left, bottom_right, width);
}

void Draw_Bevel(Canvas& canvas, int kind, int style, int width, const Rect& rect) {
    // Any style other than lowered or raised draws nothing, whatever the kind.
    if (style != 1 && style != 2) return;
    const Color shadow = color::btn_shadow, highlight = color::btn_highlight;
    const Color first = style == 1 ? shadow : highlight;
    const Color second = style == 1 ? highlight : shadow;
    if (kind == 0) {
        Draw_Bevel_Lines(canvas, first, second, width, rect);
        return;
    }
    // Etched: a frame in the second colour moved in by the width, under one in the first
    // colour that stops the width short of the right and bottom.
    Draw_Bevel_Lines(canvas, second, second, width,
                     Rect{rect.Left + width, rect.Top + width, rect.Right, rect.Bottom});
    // For a width of 1 in a 100 by 50 rectangle, the earlier frame spans 1 to 100 across and this
    // one 0 to 99. Drawn last, it wins where the two cross.
    Draw_Bevel_Lines(canvas, first, first, width,
                     Rect{rect.Left, rect.Top, rect.Right - width, rect.Bottom - width});
}

void Color_To_RGB(Color c, int& red, int& green, int& blue) {
    const Color rgb = plat::Color_To_Rgb(c);
    red = plat::Red_Of(rgb);
    green = plat::Green_Of(rgb);
    blue = plat::Blue_Of(rgb);
}

namespace {

// The unit offset of each shadow direction, in the order of TShadowDirection.
constexpr plat::Point shadow_units[] = {{0, 0}, {0, -1}, {1, -1}, {1, 0},  {1, 1},
                                        {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

// The colour `step` of `steps` on the way from one colour to another.
Color step_color(Color from, Color to, int step, int steps) {
    int r1, g1, b1, r2, g2, b2;
    Color_To_RGB(from, r1, g1, b1);
    Color_To_RGB(to, r2, g2, b2);
    // A text one pixel high or wide gives zero steps. The target colour is returned before the
    // division by zero can happen.
    if (steps <= 0) return plat::Rgb(r2, g2, b2);
    // Step 0 gives the first colour and the last step the second. The division cuts toward zero:
    // from 0 to 255, step 1 of 4 gives 63.
    auto mix = [step, steps](int a, int b) { return a + (b - a) * step / steps; };
    return plat::Rgb(mix(r1, r2), mix(g1, g2), mix(b1, b2));
}

// Which pixels of a picture of the given size the text covers when drawn at x, y.
std::vector<bool> text_mask(const plat::Font& font, int width, int height, int x, int y,
                            const std::string& text) {
    plat::Bitmap picture(width, height);
    Canvas& c = picture.Canvas_();
    // Text is recognised by not being white, so the ground must be plain white and the font black,
    // whatever colour the font came with. Softened edge pixels count as covered too.
    Fill_Rect_Color(c, Rect{0, 0, width, height}, color::white);
    c.font = font;
    c.font.Color_ = color::black;
    c.brush.Style = plat::Brush_Style::clear;
    c.Text_Out(x, y, text);
    // The mask is stored row by row: in a picture 100 wide, the pixel at column 5 of row 2 is
    // entry 205. paint_mask reads it the same way and must get the same width and height.
    std::vector<bool> mask(static_cast<std::size_t>(width) * height);
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px)
            mask[static_cast<std::size_t>(py) * width + px] = c.Pixel(px, py) != color::white;
    return mask;
}

// Sets every masked pixel to the colour `color_at` gives for its place.
template <class Color_At>
void paint_mask(Canvas& c, const std::vector<bool>& mask, int width, int height,
                Color_At color_at) {
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px)
            if (mask[static_cast<std::size_t>(py) * width + px])
                c.set_Pixel(px, py, color_at(px, py));
}

}  // namespace

void Draw_Effect_Text(Canvas* canvas, const std::string& text, const Rect& rect,
                      const O_Text_Attributes* attributes, int alignment) {
    if (canvas == nullptr || text.empty() || rect.Is_Empty()) return;
    const O_Text_Attributes fresh;
    const O_Text_Attributes& a = attributes != nullptr ? *attributes : fresh;
    Assign_Font_From_Text(canvas->font, a.F_Font_astext);

    // The direction is held to 0 to 8 so that it cannot index outside the table of offsets. Entry
    // 0 has no offset; the rest run clockwise from straight up.
    const int direction = std::clamp(static_cast<int>(a.F_ShadowDirection), 0, 8);
    const plat::Point unit = shadow_units[direction];
    const int distance = a.F_ShadowDistance;
    const int shadow_x = unit.X * distance, shadow_y = unit.Y * distance;
    const int text_width = canvas->Text_Width(text), text_height = canvas->Text_Height(text);
    // Text and shadow are placed as one block. In 100 pixels, a text of 60 with a shadow 5 to the
    // left has 35 to spare: aligned right, the text starts at 5 + 35 = 40 and ends at 100, its
    // shadow starting at 35.
    const int room = rect.Width() - std::abs(shadow_x) - text_width;
    int x = -std::min(0, shadow_x);
    if (alignment == taRight)
        x += room;
    else if (alignment == taCenter)
        x += room / 2;
    const int y = -std::min(0, shadow_y);

    // The work is done on a copy of the background.
    const int width = rect.Width(), height = rect.Height();
    plat::Bitmap picture(width, height);
    Canvas& c = picture.Canvas_();
    c.Copy_Rect(Rect{0, 0, width, height}, *canvas, rect);
    c.font = canvas->font;
    c.brush.Style = plat::Brush_Style::clear;
    const Color font_color = canvas->font.Color_;

    if ((a.F_ShadowStyle == eoExtrude || a.F_ShadowStyle == eoGraduated) && distance > 1) {
        // The farthest copy is drawn first so that nearer ones lie on top. When graduated over a
        // distance of 4, the steps run 0, 1, 2, 3 of 4, from the shadow colour to three quarters
        // of the way to the font colour.
        for (int k = distance; k >= 1; --k) {
            c.font.Color_ = a.F_ShadowStyle == eoExtrude
                                ? a.F_ShadowColor
                                : step_color(a.F_ShadowColor, font_color, distance - k, distance);
            c.Text_Out(x + unit.X * k, y + unit.Y * k, text);
        }
    } else if (a.F_ShadowStyle == eoReal) {
        // This shadow darkens what lies beneath it instead of covering it: each channel is halved,
        // so 200, 100, 50 becomes 100, 50, 25.
        const auto mask = text_mask(c.font, width, height, x + shadow_x, y + shadow_y, text);
        std::vector<Color> background(static_cast<std::size_t>(width) * height);
        for (int py = 0; py < height; ++py)
            for (int px = 0; px < width; ++px)
                background[static_cast<std::size_t>(py) * width + px] = c.Pixel(px, py);
        paint_mask(c, mask, width, height, [&](int px, int py) {
            int r, g, b;
            Color_To_RGB(background[static_cast<std::size_t>(py) * width + px], r, g, b);
            return plat::Rgb(r / 2, g / 2, b / 2);
        });
    }

    if (a.F_GraduationFace == goVertical || a.F_GraduationFace == goHorizontal) {
        const bool vertical = a.F_GraduationFace == goVertical;
        // The face is coloured pixel by pixel through the mask. In a text 17 high, row 0 has the
        // starting colour, row 8 is halfway and row 16 has the full font colour.
        const auto mask = text_mask(c.font, width, height, x, y, text);
        paint_mask(c, mask, width, height, [&](int px, int py) {
            return vertical ? step_color(a.F_GraduationFrom, font_color, py - y, text_height - 1)
                            : step_color(a.F_GraduationFrom, font_color, px - x, text_width - 1);
        });
    } else {
        // The shadow loop may have left its own colour in this font, so the face colour is set
        // again.
        c.font.Color_ = font_color;
        c.Text_Out(x, y, text);
    }
    canvas->Copy_Rect(rect, c, Rect{0, 0, width, height});
}

void Paint_Grid_Cell(Canvas& canvas, Rect rect, Color c, const std::string& text,
                     T_Language language, T_Control_Type kind, int alignment,
                     const plat::Font* font, T_Logic fill_flag, T_Logic marked, int checked_state,
                     int enabled_state, T_Logic button_frame, T_Logic bevel) {
    if (button_frame == Logic_True) {
        canvas.Draw_Frame_Control(rect, plat::Frame_Kind::push_button, 0);
        rect.Inflate(-1, -1);
    } else if (bevel == Logic_True || fill_flag == Logic_True) {
        Draw_Bevel_Lines(canvas, color::gray, color::gray, 1, rect);
        rect.Inflate(-1, -1);
    }
    if (fill_flag == Logic_False) Fill_Rect_Color(canvas, rect, c);
    // Checked and inactive are separate bits and can be combined. Only the check box and radio
    // kinds use them.
    unsigned state = 0;
    if (checked_state != 0) state |= plat::frame_state::checked;
    if (enabled_state == 0) state |= plat::frame_state::inactive;
    switch (kind) {
        case IS_CHECK:
        case IS_CHECK_COLUMN:
            // A marked check cell shows a gray block with a focus rectangle in place of the box,
            // so its checked state is not visible.
            if (marked == Logic_True) {
                Fill_Rect_Color(canvas, rect, color::gray);
                canvas.Draw_Focus_Rect(rect);
            } else {
                canvas.Draw_Frame_Control(rect, plat::Frame_Kind::check_box, state);
            }
            break;
        case IS_RADIO:
            canvas.Draw_Frame_Control(rect, plat::Frame_Kind::radio, state);
            break;
        case IS_BTN_COLUMN:
        case IS_BUTTON:
            canvas.Draw_Frame_Control(rect, plat::Frame_Kind::push_button, 0);
            // Button captions are centred on one line; the alignment passed in counts only for the
            // plain text kinds below.
            Draw_Text_In_Rect(canvas, rect, text.empty() ? "..." : text, Logic_False, language,
                              taCenter, font);
            break;
        default:
            Draw_Text_In_Rect(canvas, rect, text, Logic_True, language, alignment, font);
            break;
    }
}

}  // namespace qzv
