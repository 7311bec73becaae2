// Frames, captioned frames, labels and the separator: their painting, margins and sizes.
#include "ui/controls/labels_and_frames.h"

#include "ui/controls/canvas_helpers.h"

namespace qzv {

namespace {
// Paints bevelled frames, frames with a caption, text labels and a thin two-line separator, and
// works out their sizes. The shape, style and line width setters store a changed value and
// invalidate, leaving the drawing to the next Paint. A captioned frame recomputes its margins at
// each paint, before the bevel that depends on them. A label sends caption, font, language and
// wrap changes through auto_size into SetBounds, where the measured text replaces the requested
// size.
constexpr int separator_width = 4;
}  // namespace

// ---- O_CustomGraphics -------------------------------------------------------------------------

void O_CustomGraphics::Create() {
    O_Graphics::Create();
    F_Caption_Location = flInside;
    F_Frame_Style = bsLowered;
    F_Frame_Shape = bsBox;
    F_Line_Width = 1;
    SetBounds(Left(), Top(), 50, 50);
    F_Left_Margin = F_Right_Margin = F_Top_Margin = F_Bottom_Margin = 0;
}

// ---- O_Frame ----------------------------------------------------------------------------------

void O_Frame::Create() {
    O_CustomGraphics::Create();
    F_Control_Type = IS_FRAME;
}

void O_Frame::Paint(plat::Canvas& canvas) {
    O_CustomGraphics::Paint(canvas);
    Paint_Frame(canvas);
}

void O_Frame::Paint_Frame(plat::Canvas& canvas) {
    if (Parent() == nullptr) return;
    // An opaque frame fills its whole client area, so whatever must show on top of it, such as a
    // caption, has to be painted afterwards.
    if (Transparent())
        canvas.brush.Style = plat::Brush_Style::clear;
    else
        Fill_Rect_Color(canvas, ClientRect(), Color_());
    // The line shapes draw no bevel.
    if (F_Frame_Shape != bsBox && F_Frame_Shape != bsFrame) return;
    // The top margin moves the bevel down to leave room for a caption; without margins a 50 by 50
    // client area gives 0, 0, 49, 49.
    const plat::Rect rect{F_Left_Margin, F_Top_Margin, ClientWidth() - 1, ClientHeight() - 1};
    Draw_Bevel(canvas, F_Frame_Shape == bsBox ? 0 : 1, F_Frame_Style, F_Line_Width, rect);
}

void O_Frame::set_Shape(T_Frame_Shape shape) {
    if (shape == F_Frame_Shape) return;
    F_Frame_Shape = shape;
    Invalidate();
}

void O_Frame::set_Style(T_Frame_Style style) {
    if (style == F_Frame_Style) return;
    F_Frame_Style = style;
    Invalidate();
}

void O_Frame::set_LineWidth(int width) {
    if (width == F_Line_Width) return;
    F_Line_Width = width;
    Invalidate();
}

void O_Frame::set_Right(int right) {
    // The right edge is inclusive: Left 10 and right 59 give a width of 50.
    set_Width(right - Left() + 1);
    Invalidate();
}

void O_Frame::set_Bottom(int bottom) {
    set_Height(bottom - Top() + 1);
    Invalidate();
}

// ---- O_Lable_Frame ----------------------------------------------------------------------------

void O_Lable_Frame::Create() {
    O_Frame::Create();
    Set_Margins(-Font_().Height());
}

void O_Lable_Frame::set_Align_Text(T_Frame_Location location) {
    if (location == F_Caption_Location) return;
    F_Caption_Location = location;
    Invalidate();
}

// Expects a positive text height. Only a caption at the top or bottom, outside or on the line,
// gets a margin, and only on its own side. With height 13 and spacing 2, outside gives 18 at the
// top or 16 at the bottom, and on the line gives 13 / 2 + 1 = 7.
void O_Lable_Frame::Set_Margins(int font_height) {
    F_Left_Margin = F_Right_Margin = F_Top_Margin = F_Bottom_Margin = 0;
    const int h = font_height;
    if (F_Caption_Location == flOutside) {
        if (F_Align_Virtical == vaTop) F_Top_Margin = h + F_Spacing_Ver + 3;
        if (F_Align_Virtical == vaBottom) F_Bottom_Margin = h + F_Spacing_Ver + 1;
    } else if (F_Caption_Location == flOnline) {
        if (F_Align_Virtical == vaTop) F_Top_Margin = h / 2 + 1;
        if (F_Align_Virtical == vaBottom) F_Bottom_Margin = h / 2 + 1;
    }
}

void O_Lable_Frame::Paint(plat::Canvas& canvas) {
    // Changing the caption location only invalidates, so the margins must be brought up to date
    // here before the frame reads them.
    Set_Margins(-canvas.font.Height());
    O_Frame::Paint(canvas);
    Paint_Caption(canvas);
}

// ---- O_Label ----------------------------------------------------------------------------------

void O_Label::Create() {
    O_CustomGraphics::Create();
    F_Control_Type = IS_LABEL;
    set_Height(20);
}

// The argument is ignored: a label stays transparent whatever is asked.
void O_Label::set_Transparent(bool) { O_CustomGraphics::set_Transparent(true); }

unsigned O_Label::text_flags() const {
    namespace tf = plat::text_flags;
    const bool right_to_left = Direction() == 0;
    unsigned flags = tf::left;
    if (F_Align_Horizontal == haCenter)
        flags = tf::center;
    else if ((F_Align_Horizontal == haLeft) == right_to_left)
        flags = tf::right;
    if (right_to_left) flags |= tf::rtl_reading;
    // Wrapped text returns before the vertical flags, so vertical alignment counts only for a
    // single line.
    if (F_WordWrap) return flags | tf::word_break | tf::no_prefix;
    flags |= tf::single_line | tf::no_prefix;
    if (F_Align_Virtical == vaBottom) flags |= tf::bottom;
    if (F_Align_Virtical == vaCenter) flags |= tf::vcenter;
    return flags;
}

void O_Label::Paint(plat::Canvas& canvas) {
    plat::Rect rect{F_Left_Margin, F_Top_Margin, ClientWidth() - F_Right_Margin,
                    ClientHeight() - F_Bottom_Margin};
    canvas.font = Font_();
    canvas.brush.Style = plat::Brush_Style::clear;
    canvas.Draw_Text(rect, Caption_astext(), text_flags());
}

plat::Point O_Label::measured_size() {
    plat::Canvas measure;
    measure.font = Font_();
    plat::Rect rect = ClientRect();
    // With calc_rect the text is measured into rect and not drawn. The other flags are those of
    // Paint, so both lay out the text alike; the margins are added back because Paint takes them
    // off.
    const int height =
        measure.Draw_Text(rect, Caption_astext(), text_flags() | plat::text_flags::calc_rect);
    return plat::Point{rect.Width() + F_Left_Margin + F_Right_Margin,
                       height + F_Top_Margin + F_Bottom_Margin};
}

// The arguments name the dimensions a change may affect; nothing happens unless one of them is
// also automatic.
void O_Label::auto_size(bool height, bool width) {
    if (Parent() == nullptr) return;
    // SetBounds puts in the measured values.
    if ((height && F_IsAutoHeight) || (width && F_IsAutoWidth))
        SetBounds(Left(), Top(), Width(), Height());
}

void O_Label::SetBounds(int left, int top, int width, int height) {
    // An automatic dimension overrides the caller's value, while without a parent the requested
    // size stands.
    if (Parent() != nullptr && (F_IsAutoHeight || F_IsAutoWidth)) {
        const plat::Point size = measured_size();
        if (F_IsAutoWidth) width = size.X;
        if (F_IsAutoHeight) height = size.Y;
    }
    O_CustomGraphics::SetBounds(left, top, width, height);
}

void O_Label::set_WordWrap(bool on) {
    O_CustomGraphics::set_WordWrap(on);
    auto_size(true, false);
}

void O_Label::Caption_Changed() {
    O_CustomGraphics::Caption_Changed();
    auto_size(true, true);
}

void O_Label::Font_Changed() {
    O_CustomGraphics::Font_Changed();
    auto_size(true, true);
}

void O_Label::Language_Changed() {
    O_CustomGraphics::Language_Changed();
    auto_size(true, true);
}

void O_Label::Set_Caption_Text() {
    O_CustomGraphics::Set_Caption_Text();
    Invalidate();
}

void O_Label::set_Name(const std::string& name) {
    O_CustomGraphics::set_Name(name);
    // Each language is filled separately and only while empty, so a later rename leaves existing
    // texts alone.
    if (F_Caption.AText().empty()) F_Caption.set_AText(name);
    if (F_Caption.LText().empty()) F_Caption.set_LText(name);
    Invalidate();
}

void O_Label::set_IsAutoHeight(bool on) {
    F_IsAutoHeight = on;
    // Switching the option off keeps the current size.
    if (on) auto_size(true, false);
}

void O_Label::set_IsAutoWidth(bool on) {
    F_IsAutoWidth = on;
    if (on) auto_size(false, true);
}

// ---- O_Separator ------------------------------------------------------------------------------

void O_Separator::Create() {
    O_Graphics::Create();
    set_Width(separator_width);
}

void O_Separator::SetBounds(int left, int top, int, int height) {
    O_Graphics::SetBounds(left, top, separator_width, height);
}

void O_Separator::Paint(plat::Canvas& canvas) {
    plat::Rect rect = ClientRect();
    // A width of 4 gives (2 - 4) / 2 = -1, which leaves columns 1 and 2, one for each line; the
    // vertical 2 carries the lines past both ends.
    rect.Inflate((2 - rect.Width()) / 2, 2);
    // A raised edge on the left side and an etched one on the right side of the middle two
    // columns leave the etched line's look: shadow, then highlight.
    Fill_Rect_Color(canvas, plat::Rect{rect.Left, rect.Top, rect.Left + 1, rect.Bottom},
                    plat::color::btn_shadow);
    Fill_Rect_Color(canvas, plat::Rect{rect.Right - 1, rect.Top, rect.Right, rect.Bottom},
                    plat::color::btn_highlight);
}

}  // namespace qzv
