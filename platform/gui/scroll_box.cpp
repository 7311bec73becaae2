// The scroll box: bars that follow the ranges and the client size, and children moved by the
// difference when the position changes.
#include "platform/gui/scroll_box.h"

#include <algorithm>
#include <vector>

namespace qzv::plat {

// Scrolls by moving the child controls themselves, keeping a range and a position in pixels for
// each direction. update_bars works out from the ranges and the client size which bars are needed,
// sets them up and pulls back a position that has become too large. User steps arrive in
// Scroll_Step and, like Scroll_In_View, go through set_Position, which clamps the target and
// shifts the children. The updating_ flag keeps update_bars from running inside itself.
Scroll_Box::Scroll_Box(Component* owner) : WinControl(owner) {
    set_Border(Control_Border::single);
    SetBounds(0, 0, 185, 41);
}

int Scroll_Box::max_position(Scroll_Kind bar) const {
    const Rect c = ClientRect();
    // A range of 500 in a client width of 300 can scroll to 200; a range that fits gives 0.
    return std::max(0,
                    range_[index(bar)] - (bar == Scroll_Kind::horizontal ? c.Width() : c.Height()));
}

void Scroll_Box::update_bars() {
    if (updating_) return;
    updating_ = true;
    // A bar takes room from the other direction: the need is checked again with the bars shown.
    const Rect full{Border_Width(), Border_Width(), Width() - Border_Width(),
                    Height() - Border_Width()};
    bool h = range_[0] > full.Width(), v = range_[1] > full.Height();
    // With 100 by 100 pixels inside the border, ranges of 100 and 150 and 16 pixel bars, the first
    // round shows only the vertical bar. That leaves a width of 84, so the second round adds the
    // horizontal one.
    for (int round = 0; round < 2; ++round) {
        set_ScrollBars(h && v ? Scroll_Bars::both
                       : h    ? Scroll_Bars::horizontal
                       : v    ? Scroll_Bars::vertical
                              : Scroll_Bars::none);
        const Rect c = ClientRect();
        h = range_[0] > c.Width();
        v = range_[1] > c.Height();
    }
    for (Scroll_Kind bar : {Scroll_Kind::horizontal, Scroll_Kind::vertical}) {
        const Rect c = ClientRect();
        // The bar's maximum is inclusive: range 500 gives 499, and with a page of 300 its last
        // position is 200, the same as max_position.
        Set_Scroll_Range(bar, 0, std::max(0, range_[index(bar)] - 1));
        set_Scroll_Page(bar, bar == Scroll_Kind::horizontal ? c.Width() : c.Height());
        // set_Position updates the bar only while the flag is down, so it is lowered for this
        // call. If the client grows from 300 to 350 with range 500 and position 200, the position
        // drops to 150 and the children move back by 50.
        updating_ = false;
        if (position_[index(bar)] > max_position(bar)) set_Position(bar, max_position(bar));
        updating_ = true;
        // Set_Scroll_Range clamped the bar with the previous page size, so its position may have
        // fallen behind position_ and is written again.
        set_Scroll_Pos(bar, position_[index(bar)]);
    }
    updating_ = false;
}

void Scroll_Box::set_Range(Scroll_Kind bar, int range) {
    range_[index(bar)] = std::max(0, range);
    update_bars();
}

void Scroll_Box::set_Position(Scroll_Kind bar, int position) {
    position = std::clamp(position, 0, max_position(bar));
    // Old minus new: scrolling from 0 to 30 gives -30, which moves the children left or up.
    const int delta = position_[index(bar)] - position;
    if (delta == 0) return;
    position_[index(bar)] = position;
    DisableAlign();
    // Loops over a copy, so a change to the child list during SetBounds cannot upset the loop.
    for (Control* c : std::vector<Control*>(Controls())) {
        if (bar == Scroll_Kind::horizontal)
            c->SetBounds(c->Left() + delta, c->Top(), c->Width(), c->Height());
        else
            c->SetBounds(c->Left(), c->Top() + delta, c->Width(), c->Height());
    }
    EnableAlign();
    if (!updating_) set_Scroll_Pos(bar, position);
    Invalidate();
}

void Scroll_Box::Scroll_In_View(const Control* c) {
    if (c == nullptr || !Contains(c) || c == this) return;
    // The control's rectangle in this box's coordinates.
    Rect r = c->BoundsRect();
    // Adds the offset of each parent between the control and this box.
    for (const Control* p = c->Parent(); p != nullptr && p != this; p = p->Parent())
        r.Offset(p->Left(), p->Top());
    const Rect client = ClientRect();
    if (r.Right > client.Right)
        set_Position(Scroll_Kind::horizontal,
                     Position(Scroll_Kind::horizontal) + r.Right - client.Right);
    if (r.Left < client.Left)
        set_Position(Scroll_Kind::horizontal,
                     Position(Scroll_Kind::horizontal) - (client.Left - r.Left));
    // Horizontal scrolling may have moved the control, so its rectangle is worked out afresh.
    r = c->BoundsRect();
    for (const Control* p = c->Parent(); p != nullptr && p != this; p = p->Parent())
        r.Offset(p->Left(), p->Top());
    if (r.Bottom > client.Bottom)
        set_Position(Scroll_Kind::vertical,
                     Position(Scroll_Kind::vertical) + r.Bottom - client.Bottom);
    if (r.Top < client.Top)
        set_Position(Scroll_Kind::vertical, Position(Scroll_Kind::vertical) - (client.Top - r.Top));
}

void Scroll_Box::Scroll_Step(Scroll_Kind bar, Scroll_Code code, int position) {
    const Rect c = ClientRect();
    // With a client size of 100 and an increment of 8 a page is 92; a tiny box still moves by at
    // least 1.
    const int page =
        std::max(1, (bar == Scroll_Kind::horizontal ? c.Width() : c.Height()) - increment_);
    const int now = Position(bar);
    switch (code) {
        case Scroll_Code::line_up:
            set_Position(bar, now - increment_);
            break;
        case Scroll_Code::line_down:
            set_Position(bar, now + increment_);
            break;
        case Scroll_Code::page_up:
            set_Position(bar, now - page);
            break;
        case Scroll_Code::page_down:
            set_Position(bar, now + page);
            break;
        case Scroll_Code::thumb_track:
        case Scroll_Code::thumb_position:
            set_Position(bar, position);
            break;
        case Scroll_Code::top:
            set_Position(bar, 0);
            break;
        case Scroll_Code::bottom:
            set_Position(bar, max_position(bar));
            break;
        case Scroll_Code::end_scroll:
            break;
    }
    // Qt has already moved the bar by its own step, which can differ from increment_, and
    // set_Position leaves the bar alone when nothing moves. Writing the position back makes the
    // bar match the children.
    set_Scroll_Pos(bar, Position(bar));
    // OnScroll receives the position the bar reported; Position() gives where the box really ended
    // up.
    WinControl::Scroll_Step(bar, code, position);
}

void Scroll_Box::Resize() {
    WinControl::Resize();
    // A new size changes which bars are needed and how far the box can scroll.
    update_bars();
}

void Scroll_Box::BiDiMode_Changed() {
    set_Vertical_Bar_Left(Right_To_Left());
    WinControl::BiDiMode_Changed();
}

}  // namespace qzv::plat
