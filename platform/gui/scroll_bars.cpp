// Borders and scroll bars of windowed controls: the client rectangle inside them, the border
// painted over the control's picture, and native scroll bars whose user steps reach the
// control's Scroll_Step once each.
#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "platform/gui/application.h"
#include "platform/gui/canvas_p.h"
#include "platform/gui/control.h"
#include "platform/gui/control_p.h"

namespace qzv::plat {

namespace {
// Lays out a control's border, top inset and scroll bars around its client area, and carries
// scroll values both ways between the stored state and the native bars. Setters that change the
// frame run layout_scroll_bars, which creates, places or hides bars and then moves the children.
// Setters of range, page and position clamp the stored values and send them to the bar through
// push_values. A user's action comes back through the bar's signals into Scroll_Step, and the
// applying_scroll counter keeps the program's own changes from being reported as such steps.
int bar_extent() {
    QStyle* s = QApplication::style();
    return s != nullptr ? s->pixelMetric(QStyle::PM_ScrollBarExtent) : 16;
}

// Goes by the control's setting, not by whether a QScrollBar exists, so the client rectangle is
// right before any bar has been made.
bool has_bar(Scroll_Bars bars, Scroll_Kind kind) {
    if (bars == Scroll_Bars::both) return true;
    return kind == Scroll_Kind::horizontal ? bars == Scroll_Bars::horizontal
                                           : bars == Scroll_Bars::vertical;
}

int index_of(Scroll_Kind kind) { return kind == Scroll_Kind::horizontal ? 0 : 1; }

// The bar's own range: the last position leaves a whole page inside the range.
void push_values(WinControl::Win_Impl& wi, Scroll_Kind kind) {
    auto& st = wi.scroll[index_of(kind)];
    // Values set before the bar exists stay in the stored state; make_bar sends them when it
    // creates the bar.
    if (st.bar == nullptr) return;
    ++wi.applying_scroll;
    // With min 0, max 99 and page 20 the last position is 80, as 80 to 99 is one whole page. A
    // changed range can make Qt move the bar's value, and valueChanged then writes that into
    // st.pos; the setters clamp st.pos to the same limits beforehand so that the two agree.
    st.bar->setRange(st.min, std::max(st.min, st.max - std::max(0, st.page - 1)));
    st.bar->setPageStep(std::max(1, st.page));
    st.bar->setValue(st.pos);
    st.bar->setEnabled(st.enabled && st.max > st.min);
    --wi.applying_scroll;
}

Scroll_Code code_of(int action) {
    switch (action) {
        case QAbstractSlider::SliderSingleStepSub:
            return Scroll_Code::line_up;
        case QAbstractSlider::SliderSingleStepAdd:
            return Scroll_Code::line_down;
        case QAbstractSlider::SliderPageStepSub:
            return Scroll_Code::page_up;
        case QAbstractSlider::SliderPageStepAdd:
            return Scroll_Code::page_down;
        case QAbstractSlider::SliderToMinimum:
            return Scroll_Code::top;
        case QAbstractSlider::SliderToMaximum:
            return Scroll_Code::bottom;
        // Dragging the thumb arrives as SliderMove and is reported as tracking.
        default:
            return Scroll_Code::thumb_track;
    }
}

QScrollBar* make_bar(WinControl& control, Scroll_Kind kind) {
    auto& wi = control.win_impl();
    auto& st = wi.scroll[index_of(kind)];
    auto* bar =
        new QScrollBar(kind == Scroll_Kind::horizontal ? Qt::Horizontal : Qt::Vertical, wi.widget);
    // The bar never takes the focus nor shows a menu of its own; it is never mirrored.
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setContextMenuPolicy(Qt::NoContextMenu);
    bar->setLayoutDirection(Qt::LeftToRight);
    // The bar must be stored before push_values, which does nothing for a null bar. The signals
    // are connected only after that, so filling the new bar cannot overwrite the stored position.
    st.bar = bar;
    push_values(wi, kind);
    WinControl* owner = &control;
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [owner, kind, bar](int action) {
        auto& wi = owner->win_impl();
        if (wi.applying_scroll > 0 || action == QAbstractSlider::SliderNoAction) return;
        auto& st = wi.scroll[index_of(kind)];
        // Qt sends actionTriggered when sliderPosition has moved but value has not, so value()
        // would still give the old position here.
        st.pos = bar->sliderPosition();
        Guarded([&] { owner->Scroll_Step(kind, code_of(action), st.pos); });
    });
    // Keeps the stored position equal to the bar's value whoever changed it. It does not call
    // Scroll_Step, since the action handler has already reported the user's step.
    QObject::connect(bar, &QAbstractSlider::valueChanged, bar,
                     [owner, kind](int v) { owner->win_impl().scroll[index_of(kind)].pos = v; });
    QObject::connect(bar, &QAbstractSlider::sliderReleased, bar, [owner, kind, bar] {
        auto& wi = owner->win_impl();
        if (wi.applying_scroll > 0) return;
        auto& st = wi.scroll[index_of(kind)];
        st.pos = bar->sliderPosition();
        // The first Scroll_Step may destroy the control, so the token is checked before owner or
        // st is used again.
        auto alive = owner->Alive_Token();
        Guarded([&] { owner->Scroll_Step(kind, Scroll_Code::thumb_position, st.pos); });
        if (!alive.expired())
            Guarded([&] { owner->Scroll_Step(kind, Scroll_Code::end_scroll, st.pos); });
    });
    return bar;
}
}  // namespace

int WinControl::Border_Width() const {
    // Ctl3D only matters when there is a border: 2 pixels with it, 1 without.
    if (border_ == Control_Border::none) return 0;
    return ctl3d_ ? 2 : 1;
}

Point WinControl::Client_Origin() const {
    const int b = Border_Width();
    // Only a vertical bar on the left shifts the origin: with a 2 pixel border, a 16 pixel bar and
    // no inset it is (18, 2).
    const bool left_bar = vertical_bar_left_ && has_bar(scroll_bars_, Scroll_Kind::vertical);
    return Point{b + (left_bar ? bar_extent() : 0), b + top_inset_};
}

Rect WinControl::ClientRect() const {
    const int b = Border_Width();
    // A 200 by 100 control with a 2 pixel border, no inset and two 16 pixel bars has a client area
    // of 180 by 80. The result never goes below zero, however small the control.
    int w = Width() - 2 * b, h = Height() - 2 * b - top_inset_;
    if (has_bar(scroll_bars_, Scroll_Kind::vertical)) w -= bar_extent();
    if (has_bar(scroll_bars_, Scroll_Kind::horizontal)) h -= bar_extent();
    return Rect{0, 0, std::max(0, w), std::max(0, h)};
}

void WinControl::layout_scroll_bars() {
    const Rect c = ClientRect();
    const Point o = Client_Origin();
    const int b = Border_Width();
    for (Scroll_Kind kind : {Scroll_Kind::horizontal, Scroll_Kind::vertical}) {
        auto& st = win_->scroll[index_of(kind)];
        const bool shown = has_bar(scroll_bars_, kind);
        if (!shown) {
            // An unneeded bar is hidden but kept, so it can be shown again with its connections in
            // place.
            if (st.bar != nullptr) st.bar->hide();
            continue;
        }
        QScrollBar* bar = st.bar != nullptr ? st.bar : make_bar(*this, kind);
        const int ext = bar_extent();
        // Each bar runs only along the client area, which leaves a free square where two bars
        // meet; Paint_Border_And_Corner fills it.
        if (kind == Scroll_Kind::horizontal)
            bar->setGeometry(o.X, o.Y + c.Height(), c.Width(), ext);
        else
            bar->setGeometry(vertical_bar_left_ ? b : o.X + c.Width(), o.Y, ext, c.Height());
        bar->show();
    }
    raise_scroll_bars();
    // Children keep their client coordinates: their windows move with the client area.
    for (Control* child : controls_) {
        if (child->Is_Windowed()) static_cast<WinControl*>(child)->Apply_Bounds();
    }
    win_->Layout_Native(*this);
    Realign();
    Invalidate();
}

void WinControl::raise_scroll_bars() {
    for (auto& st : win_->scroll) {
        // isHidden() tells whether the bar itself was hidden, so bars are raised even while their
        // window is not yet on screen.
        if (st.bar != nullptr && !st.bar->isHidden()) st.bar->raise();
    }
}

void WinControl::set_Top_Inset(int h) {
    // This and the other frame setters stop on an unchanged value, because a new layout moves
    // children, realigns and repaints.
    if (h == top_inset_) return;
    top_inset_ = h;
    layout_scroll_bars();
}

void WinControl::set_Border(Control_Border b) {
    if (b == border_) return;
    border_ = b;
    layout_scroll_bars();
}

void WinControl::set_Ctl3D(bool v) {
    if (v == ctl3d_) return;
    ctl3d_ = v;
    layout_scroll_bars();
}

void WinControl::set_ScrollBars(Scroll_Bars s) {
    if (s == scroll_bars_) return;
    scroll_bars_ = s;
    layout_scroll_bars();
}

void WinControl::set_Vertical_Bar_Left(bool v) {
    if (v == vertical_bar_left_) return;
    vertical_bar_left_ = v;
    layout_scroll_bars();
}

void WinControl::Set_Scroll_Range(Scroll_Kind bar, int min, int max) {
    auto& st = win_->scroll[index_of(bar)];
    st.min = min;
    // A maximum below the minimum is raised to it, which leaves a single position and a disabled
    // bar.
    st.max = std::max(min, max);
    st.pos = std::clamp(st.pos, st.min, std::max(st.min, st.max - std::max(0, st.page - 1)));
    push_values(*win_, bar);
}

int WinControl::Scroll_Min(Scroll_Kind bar) const { return win_->scroll[index_of(bar)].min; }
int WinControl::Scroll_Max(Scroll_Kind bar) const { return win_->scroll[index_of(bar)].max; }
int WinControl::Scroll_Pos(Scroll_Kind bar) const { return win_->scroll[index_of(bar)].pos; }
int WinControl::Scroll_Page(Scroll_Kind bar) const { return win_->scroll[index_of(bar)].page; }
bool WinControl::Scroll_Enabled(Scroll_Kind bar) const {
    return win_->scroll[index_of(bar)].enabled;
}

void WinControl::set_Scroll_Pos(Scroll_Kind bar, int pos) {
    auto& st = win_->scroll[index_of(bar)];
    // The upper limit matches the one in push_values, so the stored position is one the bar can
    // show.
    st.pos = std::clamp(pos, st.min, std::max(st.min, st.max - std::max(0, st.page - 1)));
    push_values(*win_, bar);
}

void WinControl::set_Scroll_Page(Scroll_Kind bar, int page) {
    auto& st = win_->scroll[index_of(bar)];
    st.page = std::max(0, page);
    // A larger page lowers the last position: with range 0 to 99 and position 80, a page of 50
    // pulls the position back to 50.
    st.pos = std::clamp(st.pos, st.min, std::max(st.min, st.max - std::max(0, st.page - 1)));
    push_values(*win_, bar);
}

void WinControl::set_Scroll_Enabled(Scroll_Kind bar, bool v) {
    win_->scroll[index_of(bar)].enabled = v;
    push_values(*win_, bar);
}

void WinControl::Scroll_Step(Scroll_Kind bar, Scroll_Code code, int position) {
    // The base control only reports the step; moving the content is up to an override or the
    // event's handler.
    if (OnScroll) OnScroll(this, bar, code, position);
}

// The border over the control's picture, and the square between two bars.
void Paint_Border_And_Corner(WinControl& control, Canvas& canvas) {
    // A single bar leaves no corner, so without a border there is nothing to paint.
    if (control.Border() == Control_Border::none && control.ScrollBars() != Scroll_Bars::both)
        return;
    const Rect all{0, 0, control.Width(), control.Height()};
    if (control.ScrollBars() == Scroll_Bars::both) {
        const Rect c = control.ClientRect();
        const Point o = control.Client_Origin();
        const int b = control.Border_Width();
        canvas.brush.Color_ = color::btn_face;
        const int top = o.Y + c.Height();
        // For the 200 by 100 control above, with its vertical bar on the right, the square runs
        // from (182, 82) to (198, 98).
        canvas.Fill_Rect(control.Vertical_Bar_Left()
                             ? Rect{b, top, o.X, all.Bottom - b}
                             : Rect{o.X + c.Width(), top, all.Right - b, all.Bottom - b});
    }
    if (control.Border() == Control_Border::none) return;
    if (control.Ctl3D()) {
        canvas.Draw_Edge(all, Edge::sunken);
    } else {
        canvas.brush.Color_ = color::window_frame;
        canvas.Frame_Rect(all);
    }
}

}  // namespace qzv::plat
