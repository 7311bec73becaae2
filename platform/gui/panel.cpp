// The panel's borders and painting.
#include "platform/gui/panel.h"

#include "platform/gui/control_p.h"

namespace qzv::plat {

Panel::Panel(Component* owner) : WinControl(owner) { SetBounds(0, 0, 185, 41); }

// Shared by the setters that change AdjustClientRect's result: the children must be aligned again,
// not just the panel repainted. set_Alignment moves the caption alone and so only invalidates.
void Panel::borders_changed() {
    win_impl().Layout_Native(*this);
    Realign();
    Invalidate();
}

void Panel::set_BevelInner(Bevel b) {
    bevel_inner_ = b;
    borders_changed();
}
void Panel::set_BevelOuter(Bevel b) {
    bevel_outer_ = b;
    borders_changed();
}
void Panel::set_BevelWidth(int w) {
    bevel_width_ = w < 1 ? 1 : w;
    borders_changed();
}
void Panel::set_BorderWidth(int w) {
    border_width_ = w < 0 ? 0 : w;
    borders_changed();
}
void Panel::set_BorderStyle(Panel_Border b) {
    border_style_ = b;
    borders_changed();
}
void Panel::set_Alignment(Text_Align a) {
    alignment_ = a;
    Invalidate();
}

// Adds up the same frames that Paint draws, so children start inside them. A border of 3, two
// bevels of width 2 and the single line give 3 + 2 + 2 + 1 = 8 pixels on each side. Keep both
// methods in step.
void Panel::AdjustClientRect(Rect& r) const {
    int inset = border_width_;
    if (bevel_outer_ != Bevel::none) inset += bevel_width_;
    if (bevel_inner_ != Bevel::none) inset += bevel_width_;
    if (border_style_ == Panel_Border::single) inset += 1;
    r.Inflate(-inset, -inset);
}

// Works from the outside in: line, outer bevel, border, inner bevel, fill, caption. Each frame
// leaves r smaller for the next step, so the order decides where everything lands.
void Panel::Paint(Canvas& canvas) {
    Rect r = ClientRect();
    if (border_style_ == Panel_Border::single)
        canvas.Frame_3D(r, color::window_frame, color::window_frame, 1);
    auto bevel = [&](Bevel b) {
        if (b == Bevel::none) return;
        if (b == Bevel::space) {
            canvas.Frame_3D(r, Background_Color(), Background_Color(), bevel_width_);
            return;
        }
        Color light = color::btn_highlight, dark = color::btn_shadow;
        if (b == Bevel::lowered) std::swap(light, dark);
        canvas.Frame_3D(r, light, dark, bevel_width_);
    };
    bevel(bevel_outer_);
    if (!Transparent())
        canvas.Frame_3D(r, Background_Color(), Background_Color(), border_width_);
    else
        r.Inflate(-border_width_, -border_width_);
    bevel(bevel_inner_);
    if (!Transparent()) {
        canvas.brush.Color_ = Background_Color();
        canvas.brush.Style = Brush_Style::solid;
        canvas.Fill_Rect(r);
    }
    if (!Caption().empty()) {
        unsigned flags = text_flags::vcenter | text_flags::single_line | text_flags::expand_tabs;
        flags |= alignment_ == Text_Align::center  ? text_flags::center
                 : alignment_ == Text_Align::right ? text_flags::right
                                                   : text_flags::left;
        if (Right_To_Left()) flags |= text_flags::rtl_reading;
        // The clear brush keeps the text from painting a box behind itself, which would show on a
        // transparent panel.
        canvas.brush.Style = Brush_Style::clear;
        canvas.font = Font_();
        canvas.Draw_Text(r, Caption(), flags);
    }
}

}  // namespace qzv::plat
