// A form that scrolls its controls: bars that follow the extent of the controls that are not
// aligned and the client area left between the docked panels, and controls moved by the
// difference when the offset changes.
#include <algorithm>
#include <vector>

#include "platform/gui/form.h"

namespace qzv::plat {

namespace {

bool scrolls(const Control* c) { return c->Align_() == Align::none && c->Visible(); }

// The room the docked panels take at the far edge (the bottom, or the right).
int far_docked(const Form& f, Scroll_Kind bar) {
    const Rect client = f.ClientRect();
    int room = 0;
    for (const Control* c : f.Controls()) {
        if (!c->Visible()) continue;
        if (bar == Scroll_Kind::vertical && c->Align_() == Align::bottom)
            room = std::max(room, client.Bottom - c->Top());
        if (bar == Scroll_Kind::horizontal &&
            (c->Align_() == Align::right || c->Align_() == Align::left))
            room = std::max(room, c->Width());
    }
    return room;
}

// The space left below the last control.
constexpr int scroll_margin = 4;

}  // namespace

void Form::set_AutoScroll(bool v) {
    if (v == auto_scroll_) return;
    auto_scroll_ = v;
    if (!v) {
        Scroll_To(Scroll_Kind::horizontal, 0);
        Scroll_To(Scroll_Kind::vertical, 0);
        mirror_width_ = 0;
    }
    update_scroll_bars();
}

// The far edge of the controls as they stand unscrolled.
int Form::scroll_extent(Scroll_Kind bar) const {
    int extent = 0;
    for (const Control* c : Controls()) {
        if (!scrolls(c)) continue;
        extent = std::max(
            extent, bar == Scroll_Kind::vertical ? c->Top() + c->Height() : c->Left() + c->Width());
    }
    return extent == 0 ? 0 : extent + scroll_offset_[bar_index(bar)];
}

// The extent of the scrolled area: that edge and the docked panels' room beyond it; across, at
// least the width the controls were last mirrored across.
int Form::scroll_range(Scroll_Kind bar) const {
    const int extent = scroll_extent(bar);
    if (extent == 0) return 0;
    const int range = extent + far_docked(*this, bar) + scroll_margin;
    return bar == Scroll_Kind::horizontal ? std::max(range, mirror_width_) : range;
}

int Form::scroll_max(Scroll_Kind bar) const {
    const Rect c = ClientRect();
    return std::max(0, scroll_range(bar) - (bar == Scroll_Kind::vertical ? c.Height() : c.Width()));
}

void Form::update_scroll_bars() {
    if (updating_scroll_) return;
    updating_scroll_ = true;
    bool h = false, v = false;
    if (auto_scroll_) {
        // A bar takes room from the other direction: the need is checked again with the bars.
        for (int round = 0; round < 2; ++round) {
            set_ScrollBars(h && v ? Scroll_Bars::both
                           : h    ? Scroll_Bars::horizontal
                           : v    ? Scroll_Bars::vertical
                                  : Scroll_Bars::none);
            h = scroll_max(Scroll_Kind::horizontal) > 0;
            v = scroll_max(Scroll_Kind::vertical) > 0;
        }
    }
    set_ScrollBars(h && v ? Scroll_Bars::both
                   : h    ? Scroll_Bars::horizontal
                   : v    ? Scroll_Bars::vertical
                          : Scroll_Bars::none);
    set_Vertical_Bar_Left(Right_To_Left());
    for (Scroll_Kind bar : {Scroll_Kind::horizontal, Scroll_Kind::vertical}) {
        const Rect c = ClientRect();
        const int max = auto_scroll_ ? scroll_max(bar) : 0;
        Set_Scroll_Range(bar, 0, std::max(0, scroll_range(bar) - 1));
        set_Scroll_Page(bar, bar == Scroll_Kind::vertical ? c.Height() : c.Width());
        updating_scroll_ = false;
        if (bar == Scroll_Kind::horizontal) {
            // Right to left the controls stand from the right edge: the view keeps its
            // distance from the far end, so a bar that appears (or a narrower form) hides
            // the left side, never the right.
            const int from_end = std::max(0, horizontal_max_ - scroll_offset_[0]);
            horizontal_max_ = max;
            if (Right_To_Left()) Scroll_To(bar, max - from_end);
        }
        if (scroll_offset_[bar_index(bar)] > max) Scroll_To(bar, max);
        updating_scroll_ = true;
        set_Scroll_Pos(bar, scroll_offset_[bar_index(bar)]);
    }
    updating_scroll_ = false;
}

void Form::Scroll_To(Scroll_Kind bar, int offset) {
    offset = std::clamp(offset, 0, auto_scroll_ ? scroll_max(bar) : 0);
    const int delta = scroll_offset_[bar_index(bar)] - offset;
    if (delta == 0) return;
    scroll_offset_[bar_index(bar)] = offset;
    DisableAlign();
    for (Control* c : std::vector<Control*>(Controls())) {
        if (c->Align_() != Align::none) continue;
        if (bar == Scroll_Kind::horizontal)
            c->SetBounds(c->Left() + delta, c->Top(), c->Width(), c->Height());
        else
            c->SetBounds(c->Left(), c->Top() + delta, c->Width(), c->Height());
    }
    EnableAlign();
    if (!updating_scroll_) set_Scroll_Pos(bar, offset);
    Invalidate();
}

void Form::Mirror_Scrolled_View() {
    if (!auto_scroll_) return;
    const Scroll_Kind bar = Scroll_Kind::horizontal;
    const int client = ClientRect().Width();
    // The width mirrored across last time while the controls still lie within it (so that
    // the margin kept beyond them does not widen the area at every turn), else the whole
    // scrolled area, at least the client width.
    const int full = mirror_width_ >= client && scroll_extent(bar) <= mirror_width_
                         ? mirror_width_
                         : std::max(client, scroll_range(bar));
    mirror_width_ = full;
    // The controls stay where they are: they are about to be mirrored across the client
    // width, and the offset counted from the other end makes that a mirror across the area.
    const int max = full - client;
    scroll_offset_[0] = std::clamp(max - scroll_offset_[0], 0, max);
    horizontal_max_ = max;
    const bool updating = updating_scroll_;
    updating_scroll_ = true;
    Set_Scroll_Range(bar, 0, full - 1);
    set_Scroll_Pos(bar, scroll_offset_[0]);
    updating_scroll_ = updating;
}

void Form::Scroll_Control_In_View(const Control* c) {
    if (!auto_scroll_ || c == nullptr || c == this || !Contains(c)) return;
    // The control's rectangle in the form's client coordinates, and the part of the client
    // area the docked panels leave.
    Rect r = c->BoundsRect();
    for (const Control* p = c->Parent(); p != nullptr && p != this; p = p->Parent())
        r.Offset(p->Left(), p->Top());
    Rect view = ClientRect();
    for (const Control* d : Controls()) {
        if (!d->Visible()) continue;
        if (d->Align_() == Align::top) view.Top = std::max(view.Top, d->Top() + d->Height());
        if (d->Align_() == Align::bottom) view.Bottom = std::min(view.Bottom, d->Top());
    }
    const int v = Scroll_Offset(Scroll_Kind::vertical);
    if (r.Bottom > view.Bottom)
        Scroll_To(Scroll_Kind::vertical, v + r.Bottom - view.Bottom);
    else if (r.Top < view.Top)
        Scroll_To(Scroll_Kind::vertical, v - (view.Top - r.Top));
    const int h = Scroll_Offset(Scroll_Kind::horizontal);
    if (r.Right > view.Right)
        Scroll_To(Scroll_Kind::horizontal, h + r.Right - view.Right);
    else if (r.Left < view.Left)
        Scroll_To(Scroll_Kind::horizontal, h - (view.Left - r.Left));
}

void Form::Scroll_Step(Scroll_Kind bar, Scroll_Code code, int position) {
    if (!auto_scroll_) {
        WinControl::Scroll_Step(bar, code, position);
        return;
    }
    const Rect c = ClientRect();
    constexpr int line = 16;
    const int page = std::max(1, (bar == Scroll_Kind::horizontal ? c.Width() : c.Height()) - line);
    const int now = Scroll_Offset(bar);
    switch (code) {
        case Scroll_Code::line_up:
            Scroll_To(bar, now - line);
            break;
        case Scroll_Code::line_down:
            Scroll_To(bar, now + line);
            break;
        case Scroll_Code::page_up:
            Scroll_To(bar, now - page);
            break;
        case Scroll_Code::page_down:
            Scroll_To(bar, now + page);
            break;
        case Scroll_Code::thumb_track:
        case Scroll_Code::thumb_position:
            Scroll_To(bar, position);
            break;
        case Scroll_Code::top:
            Scroll_To(bar, 0);
            break;
        case Scroll_Code::bottom:
            Scroll_To(bar, scroll_max(bar));
            break;
        case Scroll_Code::end_scroll:
            break;
    }
    set_Scroll_Pos(bar, Scroll_Offset(bar));
    WinControl::Scroll_Step(bar, code, position);
}

void Form::BiDiMode_Changed() {
    set_Vertical_Bar_Left(Right_To_Left());
    WinControl::BiDiMode_Changed();
}

void Form::Resize() {
    WinControl::Resize();
    if (auto_scroll_) update_scroll_bars();
}

}  // namespace qzv::plat
