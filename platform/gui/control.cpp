// Controls: parent and children, bounds and alignment, state that children inherit, tab order
// and focus. The Qt side of windowed controls is in host_widget.cpp.
#include "platform/gui/control.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QPicture>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/gui/application.h"
#include "platform/gui/canvas_p.h"
#include "platform/gui/control_p.h"
#include "platform/gui/form.h"
#include "platform/gui/menus.h"
#include "platform/gui/qt_convert_p.h"

namespace qzv::plat {

namespace {
// Where the children kept after their siblings begin in a tab order list.
std::vector<WinControl*>::iterator first_kept_after(std::vector<WinControl*>& list) {
    // insert_control and set_TabOrder put the kept controls behind the others, so the first match
    // is the border between the two groups. With no kept control it is end(), and inserting there
    // appends.
    return std::find_if(list.begin(), list.end(),
                        [](const WinControl* c) { return c->Tab_After_Siblings(); });
}
}  // namespace

// ---------------------------------------------------------------- Control

Control::Control(Component* owner) : Component(owner) {}

Control::~Control() {
    if (popup_menu_ != nullptr) RemoveFreeNotification(popup_menu_);
    // ~WinControl has already left the parent and cleared parent_, so this branch serves controls
    // without a widget of their own.
    if (parent_ != nullptr) {
        WinControl* p = parent_;
        p->remove_control(this);
        parent_ = nullptr;
        if (align_ != Align::none) p->Realign();
        p->Invalidate_Rect(BoundsRect());
    }
}

void Control::set_Parent(WinControl* parent) {
    if (parent == parent_ || parent == this) return;
    WinControl* old = parent_;
    if (old != nullptr) {
        // The control leaves the list before the old parent realigns, so that the remaining
        // aligned children close the gap. BoundsRect still gives the place to repaint there.
        old->remove_control(this);
        parent_ = nullptr;
        if (align_ != Align::none) old->Realign();
        old->Invalidate_Rect(BoundsRect());
    }
    if (parent != nullptr) {
        // parent_ must be set before insert_control: a windowed child applies its bounds and
        // visibility from there, and both read Parent().
        parent_ = parent;
        parent->insert_control(this);
        if (parent_color_) Parent_Color_Changed();
        if (parent_font_) Parent_Font_Changed();
        if (align_ != Align::none) parent->Realign();
        Invalidate();
    }
}

Form* Control::Parent_Form() const {
    // The nearest form: a form docked in another one is the form of its controls.
    for (const Control* c = this; c != nullptr; c = c->parent_) {
        if (const Form* f = c->As_Form()) return const_cast<Form*>(f);
    }
    return nullptr;
}

void Control::SetBounds(int left, int top, int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    // Compared before the fields are overwritten; Resize runs only for a new size, not for a mere
    // move.
    const bool resized = width != width_ || height != height_;
    // A control without a widget is painted on its parent, so the place it leaves is invalidated
    // here and the place it takes after the move.
    if (!Is_Windowed() && parent_ != nullptr) parent_->Invalidate_Rect(BoundsRect());
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Apply_Bounds();
    if (!Is_Windowed() && parent_ != nullptr) parent_->Invalidate_Rect(BoundsRect());
    if (align_ != Align::none) Request_Parent_Realign();
    if (resized) Resize();
}

void Control::Resize() {
    if (OnResize) OnResize(this);
}

void Control::Request_Parent_Realign() {
    // Realign itself calls SetBounds on the aligned children, which leads back here; aligning_
    // ends that circle.
    if (parent_ != nullptr && !parent_->aligning_) parent_->Realign();
}

// Climbs to the nearest windowed control, adding the position of each widgetless one on the way,
// and lets that widget map the sum to the screen. Point 3, 4 of a widgetless control at 10, 20
// becomes 13, 24 in its parent's client area. With no windowed control on the way up, the sum is
// returned as it is.
Point Control::ClientToScreen(Point p) const {
    const Control* c = this;
    while (c != nullptr) {
        if (c->Is_Windowed()) {
            auto* w = const_cast<WinControl*>(static_cast<const WinControl*>(c));
            const Point o = w->Client_Origin();
            QPoint g = w->win_impl().widget->mapToGlobal(QPoint(p.X + o.X, p.Y + o.Y));
            return Point{g.x(), g.y()};
        }
        p.X += c->left_;
        p.Y += c->top_;
        c = c->parent_;
    }
    return p;
}

Point Control::ScreenToClient(Point p) const {
    // Client and screen points differ by a fixed shift, found by mapping 0, 0. With the origin at
    // 100, 50 on the screen, the point 130, 60 becomes 30, 10.
    Point origin = ClientToScreen(Point{0, 0});
    return Point{p.X - origin.X, p.Y - origin.Y};
}

void Control::set_Align(Align a) {
    if (a == align_) return;
    align_ = a;
    // Also needed when the alignment becomes none, since the siblings then take over the space
    // given up.
    if (parent_ != nullptr) parent_->Realign();
}

void Control::set_Visible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    Apply_Visible();
    if (!Is_Windowed() && parent_ != nullptr) parent_->Invalidate_Rect(BoundsRect());
    // Realign passes over hidden children, so both showing and hiding an aligned control change
    // the room its siblings get.
    if (align_ != Align::none && parent_ != nullptr) parent_->Realign();
    if (!v && Is_Windowed()) {
        // Parent_Form starts its search at the control itself, so a form that is hidden gets this
        // call on itself.
        if (Form* f = Parent_Form()) f->Control_Leaving(static_cast<WinControl*>(this));
    }
    Visible_Changed();
}

// The whole chain of parents must be visible and must end in a form: a visible control in a panel
// that has no parent is not showing.
bool Control::Showing() const {
    for (const Control* c = this; c != nullptr; c = c->parent_) {
        if (!c->visible_) return false;
        if (c->parent_ == nullptr) return c->As_Form() != nullptr;
    }
    return false;
}

void Control::set_Enabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    if (!v && Is_Windowed()) {
        if (Form* f = Parent_Form()) f->Control_Leaving(static_cast<WinControl*>(this));
    }
    Enabled_Changed();
    Invalidate();
}

void Control::set_Color(Color c) {
    // Cleared before the comparison, so that setting a colour ends the inheritance even when it
    // equals the present one.
    parent_color_ = false;
    if (c == color_) return;
    color_ = c;
    Color_Changed();
    if (Is_Windowed()) {
        for (Control* child : static_cast<WinControl*>(this)->controls_) {
            // Each following child passes the colour on through its own set_Color, so it travels
            // down the tree and stops at children with a colour of their own.
            if (child->parent_color_) child->Parent_Color_Changed();
        }
    }
}

void Control::set_ParentColor(bool v) {
    parent_color_ = v;
    // Switching off keeps the colour last taken over. Switching on without a parent only sets the
    // flag, which set_Parent acts on later.
    if (v && parent_ != nullptr) Parent_Color_Changed();
}

void Control::Parent_Color_Changed() {
    if (parent_ == nullptr || !parent_color_) return;
    set_Color(parent_->color_);
    // set_Color has cleared the flag; unless it is set again, the control would follow its parent
    // only once.
    parent_color_ = true;
}

void Control::set_Font(const Font& f) {
    // Works as set_Color does: a font set directly ends the inheritance, and following children
    // take the new font in turn.
    parent_font_ = false;
    if (f == font_) return;
    font_ = f;
    Font_Changed();
    if (Is_Windowed()) {
        for (Control* child : static_cast<WinControl*>(this)->controls_) {
            if (child->parent_font_) child->Parent_Font_Changed();
        }
    }
}

void Control::set_ParentFont(bool v) {
    parent_font_ = v;
    if (v && parent_ != nullptr) Parent_Font_Changed();
}

void Control::Parent_Font_Changed() {
    if (parent_ == nullptr || !parent_font_) return;
    set_Font(parent_->font_);
    // Put back after set_Font cleared it, as for the colour; while Font_Changed runs the flag
    // reads false.
    parent_font_ = true;
}

void Control::set_BiDiMode(BiDi_Mode m) {
    if (m == bidi_) return;
    bidi_ = m;
    BiDiMode_Changed();
}

void Control::set_Transparent(bool v) {
    if (v == transparent_) return;
    transparent_ = v;
    Transparent_Changed();
}

void Control::set_Caption(const std::string& text) {
    if (text == caption_) return;
    caption_ = text;
    Caption_Changed();
}

void Control::set_Hint(const std::string& text) {
    hint_ = text;
    Hint_Changed();
}

void Control::set_ShowHint(bool v) {
    show_hint_ = v;
    Hint_Changed();
}

void Control::set_Cursor(Cursor c) {
    cursor_ = c;
    Cursor_Changed();
}

void Control::set_PopupMenu(Popup_Menu* menu) {
    // The old menu is signed off before the new one is signed on, so setting the same menu again
    // leaves it registered.
    if (popup_menu_ != nullptr) RemoveFreeNotification(popup_menu_);
    popup_menu_ = menu;
    if (menu != nullptr) FreeNotification(menu);
}

void Control::Notification(Component* c, Operation op) {
    Component::Notification(c, op);
    // The menu may be freed before the control; clearing the pointer keeps the destructor and
    // set_PopupMenu from using a freed menu.
    if (op == Operation::remove && c == popup_menu_) popup_menu_ = nullptr;
}

void Control::Invalidate() {
    if (Is_Windowed()) {
        static_cast<WinControl*>(this)->win_impl().widget->update();
    } else if (parent_ != nullptr) {
        parent_->Invalidate_Rect(BoundsRect());
    }
}

// The rectangle is in this control's client coordinates. A windowed control adds its client origin
// to reach widget coordinates; another adds its own position and hands the result to its parent.
// For a widgetless control at 10, 20, the corner 0, 0 arrives at the parent as 10, 20.
void Control::Invalidate_Rect(const Rect& r) {
    if (Is_Windowed()) {
        auto* w = static_cast<WinControl*>(this);
        Rect moved = r;
        moved.Offset(w->Client_Origin().X, w->Client_Origin().Y);
        w->win_impl().widget->update(To_QRect(moved));
    } else if (parent_ != nullptr) {
        Rect moved = r;
        moved.Offset(left_, top_);
        parent_->Invalidate_Rect(moved);
    }
}

void Control::Update() {
    // Unlike the update() used by Invalidate, repaint() paints before it returns. A widgetless
    // control has to repaint its nearest windowed parent for this.
    if (Is_Windowed())
        static_cast<WinControl*>(this)->win_impl().widget->repaint();
    else if (parent_ != nullptr)
        parent_->Update();
}

void Control::BringToFront() {
    if (parent_ == nullptr) {
        if (Is_Windowed()) {
            auto* w = static_cast<WinControl*>(this)->win_impl().widget;
            w->raise();
            w->activateWindow();
        }
        return;
    }
    // The end of controls_ is the front, and a windowed control's widget is raised to match. The
    // tab order is kept apart in tab_list_ and does not change.
    auto& l = parent_->controls_;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    l.push_back(this);
    if (Is_Windowed()) static_cast<WinControl*>(this)->win_impl().widget->raise();
    Invalidate();
}

void Control::SendToBack() {
    if (parent_ == nullptr) return;
    auto& l = parent_->controls_;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    // The start of controls_ is the back, the reverse of BringToFront.
    l.insert(l.begin(), this);
    if (Is_Windowed()) static_cast<WinControl*>(this)->win_impl().widget->lower();
    Invalidate();
}

void Control::MouseDown(Mouse_Button b, Shift_State s, int x, int y) {
    // An event without a handler is passed over, here and in the mouse and click methods below.
    if (OnMouseDown) OnMouseDown(this, b, s, x, y);
}
void Control::MouseMove(Shift_State s, int x, int y) {
    if (OnMouseMove) OnMouseMove(this, s, x, y);
}
void Control::MouseUp(Mouse_Button b, Shift_State s, int x, int y) {
    if (OnMouseUp) OnMouseUp(this, b, s, x, y);
}
void Control::Click() {
    if (OnClick) OnClick(this);
}
void Control::DblClick() {
    if (OnDblClick) OnDblClick(this);
}
void Control::MouseEnter() {
    if (OnMouseEnter) OnMouseEnter(this);
}
void Control::MouseLeave() {
    if (OnMouseLeave) OnMouseLeave(this);
}

// ---------------------------------------------------------------- GraphicControl

GraphicControl::GraphicControl(Component* owner) : Control(owner) { set_ParentColor(true); }

// ---------------------------------------------------------------- WinControl

WinControl::WinControl(Component* owner) : WinControl(owner, false) {}

WinControl::WinControl(Component* owner, bool top_level)
    : Control(owner), win_(std::make_unique<Win_Impl>()) {
    win_->widget = new Host_Widget(this, top_level);
    // A QWidget without a parent is a window of its own, so a child stays hidden until
    // insert_control gives it a parent widget and applies its visibility.
    if (!top_level) win_->widget->hide();
}

WinControl::~WinControl() {
    // All forms are told, since Parent_Form would find only the nearest one.
    for (Form* f : Screen::Instance().Forms()) f->Control_Leaving(this);
    // Children still here (owned elsewhere or by nobody) go with their parent.
    while (!controls_.empty()) {
        Control* c = controls_.back();
        // Either branch must take the child out of controls_, or the loop would not end.
        if (c->Owner() != this) {
            c->Free();
        } else {
            c->set_Parent(nullptr);
        }
    }
    if (Parent() != nullptr) {
        WinControl* p = Parent();
        // This cannot wait for ~Control: remove_control reaches the widget through win_, which is
        // gone by then. Clearing parent_ makes ~Control skip its own removal.
        p->remove_control(this);
        parent_ = nullptr;
        if (Align_() != Align::none) p->Realign();
    }
    if (win_->native) win_->native->removeEventFilter(win_->filter);
    delete win_->filter;
    // Cleared first, so that the widget holds no pointer to this control while it is being
    // deleted.
    win_->widget->owner = nullptr;
    delete win_->widget;
}

void WinControl::insert_control(Control* c) {
    // Windowed children above the graphic ones.
    controls_.push_back(c);
    if (c->Is_Windowed()) {
        auto* w = static_cast<WinControl*>(c);
        // Kept controls go to the end, others just before the first kept one: A, B, K with K kept
        // becomes A, B, C, K when C arrives.
        tab_list_.insert(w->tab_after_siblings_ ? tab_list_.end() : first_kept_after(tab_list_), w);
        // setParent hides a widget and its geometry then counts from the new parent, so bounds and
        // visibility are applied again afterwards.
        w->win_->widget->setParent(win_->widget);
        w->Apply_Bounds();
        w->Apply_Visible();
        w->win_->widget->raise();
        // The new child has just been raised above everything, the scroll bars included.
        raise_scroll_bars();
    }
    Control_List_Change(c, true);
}

void WinControl::remove_control(Control* c) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
    if (c->Is_Windowed()) {
        auto* w = static_cast<WinControl*>(c);
        tab_list_.erase(std::remove(tab_list_.begin(), tab_list_.end(), w), tab_list_.end());
        w->win_->widget->hide();
        // The widget must be detached, because Qt deletes child widgets with their parent, while
        // this one belongs to its control.
        w->win_->widget->setParent(nullptr);
    }
    // These may point at the leaving child and would dangle once it is freed.
    if (win_->captured == c) win_->captured = nullptr;
    if (win_->hovered == c) win_->hovered = nullptr;
    if (!Is_Destroying()) Control_List_Change(c, false);
}

void WinControl::set_Parent(WinControl* parent) {
    if (parent == Parent()) return;
    // The forms are told while the old chain of parents still stands, so that Contains and
    // Parent_Form still answer for the old place.
    for (Form* f : Screen::Instance().Forms()) f->Control_Leaving(this);
    Control::set_Parent(parent);
}

void WinControl::SetBounds(int left, int top, int width, int height) {
    // Taken before the base call overwrites the size, and with the same lower limit: width -5 on a
    // control of width 0 is no resize.
    const bool resized = std::max(0, width) != Width() || std::max(0, height) != Height();
    Control::SetBounds(left, top, width, height);
    // A mere move carries the widget's contents along, so only a new size needs a new layout.
    // Resize has already run inside Control::SetBounds, before the children are realigned here.
    if (resized) {
        if (scroll_bars_ != Scroll_Bars::none) layout_scroll_bars();
        win_->Layout_Native(*this);
        Realign();
    }
}

void WinControl::Apply_Bounds() {
    // While syncing is set, new bounds stay in the control's fields and are not written to the
    // widget.
    if (win_->syncing) return;
    // Left and Top count from the parent's client origin, widget geometry from the parent widget's
    // corner: Left 10 with an origin at X 2 puts the widget at 12.
    const Point o = Parent() != nullptr ? Parent()->Client_Origin() : Point{};
    win_->widget->setGeometry(Left() + o.X, Top() + o.Y, Width(), Height());
}

void WinControl::Apply_Visible() {
    // Showing a widget without a parent would open it as a separate window; insert_control calls
    // this again once there is a parent.
    if (Parent() != nullptr) win_->widget->setVisible(Visible());
}

void WinControl::Enabled_Changed() { win_->widget->setEnabled(Enabled()); }

void WinControl::Hint_Changed() {
    // An empty tool tip shows nothing, so ShowHint can switch it off while the hint's text is
    // kept.
    win_->widget->setToolTip(ShowHint() ? To_Q(Hint()) : QString());
    if (win_->native) win_->native->setToolTip(ShowHint() ? To_Q(Hint()) : QString());
}

namespace {
Qt::CursorShape qt_cursor(Cursor c) {
    switch (c) {
        case Cursor::ibeam:
            return Qt::IBeamCursor;
        case Cursor::wait:
            return Qt::WaitCursor;
        case Cursor::cross:
            return Qt::CrossCursor;
        case Cursor::hand:
            return Qt::PointingHandCursor;
        case Cursor::size_all:
            return Qt::SizeAllCursor;
        case Cursor::size_ns:
            return Qt::SizeVerCursor;
        case Cursor::size_we:
            return Qt::SizeHorCursor;
        case Cursor::no:
            return Qt::ForbiddenCursor;
        case Cursor::app_start:
            return Qt::BusyCursor;
        case Cursor::help:
            return Qt::WhatsThisCursor;
        default:
            // Cursors without a case of their own, default_cursor among them, give the arrow.
            return Qt::ArrowCursor;
    }
}
}  // namespace

Qt::CursorShape To_Qt_Cursor(Cursor c) { return qt_cursor(c); }

void WinControl::Cursor_Changed() {
    // An unset cursor lets the widget show its parent's, which a plain arrow would cover.
    if (Cursor_() == Cursor::default_cursor)
        win_->widget->unsetCursor();
    else
        win_->widget->setCursor(qt_cursor(Cursor_()));
}

void WinControl::BiDiMode_Changed() {
    // Only the native text widget takes the direction; the layer never mirrors positions.
    if (win_->native) {
        win_->native->setLayoutDirection(Right_To_Left() ? Qt::RightToLeft : Qt::LeftToRight);
    }
    Invalidate();
}

void WinControl::Font_Changed() {
    if (win_->native) win_->native->setFont(To_QFont(Font_()));
    Invalidate();
}

bool WinControl::Contains(const Control* c) const {
    // The search starts at c itself, so a control contains itself; null gives false.
    for (const Control* p = c; p != nullptr; p = p->Parent()) {
        if (p == this) return true;
    }
    return false;
}

void WinControl::EnableAlign() {
    if (align_lock_ > 0) --align_lock_;
    // Locks nest: only the call that brings the count to 0 makes up, in a single pass, for the
    // Realign calls held back meanwhile.
    if (align_lock_ == 0 && align_pending_) Realign();
}

// Places the visible aligned children kind by kind, each strip cut from what the earlier kinds
// left. In an area of 200 by 100, a top child 20 high and a left child 50 wide leave the client
// child 150 by 80 at 50, 20.
void WinControl::Realign() {
    if (align_lock_ > 0 || aligning_) {
        // Only a lock leaves a request to be made up later; a call from inside a running layout is
        // dropped.
        align_pending_ = align_lock_ > 0 || align_pending_;
        return;
    }
    align_pending_ = false;
    aligning_ = true;
    Rect r = ClientRect();
    AdjustClientRect(r);
    for (Align kind : {Align::top, Align::bottom, Align::left, Align::right, Align::client}) {
        std::vector<Control*> list;
        for (Control* c : controls_) {
            if (c->Align_() == kind && c->Visible()) list.push_back(c);
        }
        // Present positions decide the order within a kind, the nearest to the edge first. For
        // bottom children ending at 90 and 100 the keys are -90 and -100, so the one at 100 is
        // placed first. Equal keys keep the order of controls_, thanks to the stable sort.
        auto key = [kind](const Control* c) {
            switch (kind) {
                case Align::top:
                    return c->Top();
                case Align::bottom:
                    return -(c->Top() + c->Height());
                case Align::left:
                    return c->Left();
                case Align::right:
                    return -(c->Left() + c->Width());
                default:
                    return 0;
            }
        };
        std::stable_sort(list.begin(), list.end(),
                         [&](const Control* a, const Control* b) { return key(a) < key(b); });
        for (Control* c : list) {
            switch (kind) {
                case Align::top:
                    c->SetBounds(r.Left, r.Top, r.Width(), c->Height());
                    // The height is read back after SetBounds, so the strip cut off is as high as
                    // the child really became. The other sides do the same.
                    r.Top += c->Height();
                    break;
                case Align::bottom:
                    c->SetBounds(r.Left, r.Bottom - c->Height(), r.Width(), c->Height());
                    r.Bottom -= c->Height();
                    break;
                case Align::left:
                    c->SetBounds(r.Left, r.Top, c->Width(), r.Height());
                    r.Left += c->Width();
                    break;
                case Align::right:
                    c->SetBounds(r.Right - c->Width(), r.Top, c->Width(), r.Height());
                    r.Right -= c->Width();
                    break;
                default:
                    // The rectangle is not reduced, so several client children share it. If the
                    // strips took more than there was, SetBounds raises a negative size to 0.
                    c->SetBounds(r.Left, r.Top, r.Width(), r.Height());
                    break;
            }
        }
    }
    aligning_ = false;
}

std::int16_t WinControl::TabOrder() const {
    if (Parent() == nullptr) return -1;
    auto& l = Parent()->tab_list_;
    auto it = std::find(l.begin(), l.end(), this);
    return it == l.end() ? std::int16_t{-1} : static_cast<std::int16_t>(it - l.begin());
}

void WinControl::set_TabOrder(std::int16_t order) {
    if (Parent() == nullptr) return;
    auto& l = Parent()->tab_list_;
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
    // The control moves within its own group: the others, or those kept after them.
    const int kept = static_cast<int>(first_kept_after(l) - l.begin());
    const int low = tab_after_siblings_ ? kept : 0;
    const int high = tab_after_siblings_ ? static_cast<int>(l.size()) : kept;
    l.insert(l.begin() + (order < low || order >= high ? high : order), this);
}

void WinControl::Get_Tab_Order_List(std::vector<WinControl*>& list) const {
    for (WinControl* c : tab_list_) {
        // Each control is followed directly by all its descendants, before its next sibling.
        list.push_back(c);
        c->Get_Tab_Order_List(list);
    }
}

WinControl* WinControl::FindNextControl(WinControl* current, bool forward, bool check_tab_stop,
                                        bool check_parent) const {
    std::vector<WinControl*> list;
    Get_Tab_Order_List(list);
    if (list.empty()) return nullptr;
    const int n = static_cast<int>(list.size());
    int start = static_cast<int>(std::find(list.begin(), list.end(), current) - list.begin());
    // A current control not in the list, null included, starts where the first step lands on the
    // first entry going forward, or on the last going back.
    if (start == n) start = forward ? n - 1 : 0;
    int i = start;
    do {
        // Adding n keeps the index from going negative. The walk wraps round and tests the start
        // last, so a lone suitable control finds itself.
        i = forward ? (i + 1) % n : (i + n - 1) % n;
        WinControl* c = list[i];
        if (c->CanFocus() && (!check_tab_stop || c->TabStop()) &&
            (!check_parent || c->Parent() == this))
            return c;
    } while (i != start);
    return nullptr;
}

void WinControl::SelectNext(WinControl* current, bool forward, bool check_tab_stop) {
    // Without the tab stop check only direct children are candidates; with it, descendants at
    // every depth are.
    if (WinControl* c = FindNextControl(current, forward, check_tab_stop, !check_tab_stop))
        c->SetFocus();
}

bool WinControl::CanFocus() const {
    // One hidden or disabled parent, the form included, is enough to refuse the focus.
    for (const Control* c = this; c != nullptr; c = c->Parent()) {
        if (!c->Visible() || !c->Enabled()) return false;
    }
    return Parent_Form() != nullptr;
}

bool WinControl::Focused() const {
    QWidget* fw = QApplication::focusWidget();
    // The Qt focus may sit on the host widget or on the native one inside it; either counts.
    return fw != nullptr && (fw == win_->widget || (win_->native && fw == win_->native.data()));
}

void WinControl::SetFocus() {
    Form* f = Parent_Form();
    if (f == nullptr || !CanFocus()) return;
    if (f != this) {
        f->Focus_Control(this);
        // The Qt focus moves only if the form made this control its active one; a form focusing
        // itself skips that step.
        if (f->ActiveControl() != this) return;
    }
    win_->focus_widget()->setFocus(Qt::OtherFocusReason);
}

void WinControl::KeyDown(Key_Code& key, Shift_State shift) {
    // The key is passed by reference, so a handler's change to it reaches the caller, as in KeyUp
    // and KeyPress.
    if (OnKeyDown) OnKeyDown(this, key, shift);
}
void WinControl::KeyUp(Key_Code& key, Shift_State shift) {
    if (OnKeyUp) OnKeyUp(this, key, shift);
}
void WinControl::KeyPress(char32_t& key) {
    if (OnKeyPress) OnKeyPress(this, key);
}
void WinControl::DoEnter() {
    if (OnEnter) OnEnter(this);
}
bool WinControl::DoExit() {
    if (OnExit) OnExit(this);
    // The answer is true whatever the handler did.
    return true;
}

// ---------------------------------------------------------------- scaling and painting to a bitmap

namespace {
int mul_div(int v, int m, int d) {
    // The product is formed as a double and cannot overflow an int. Halves round away from zero: 7
    // * 3 / 2 gives 11. The divisor must not be 0, which both ChangeScale methods check first.
    return static_cast<int>(std::lround(static_cast<double>(v) * m / d));
}
}  // namespace

void Control::ChangeScale(int m, int d) {
    if (m == d || d == 0) return;
    // An inherited font is left alone: it arrives scaled from the parent, and scaling it here too
    // would count twice.
    if (!parent_font_) {
        Font f = font_;
        f.Size = std::max(1, mul_div(f.Size, m, d));
        set_Font(f);
    }
    // Edges are scaled, not sizes, so that controls that touched still touch.
    const int l = mul_div(left_, m, d), t = mul_div(top_, m, d);
    // At 3 / 2, a control from 5 to 10 becomes 8 to 15, so 7 wide. Scaling its width alone would
    // give 8 and overlap a neighbour that starts at 15.
    SetBounds(l, t, mul_div(left_ + width_, m, d) - l, mul_div(top_ + height_, m, d) - t);
}

void WinControl::ChangeScale(int m, int d) {
    if (m == d || d == 0) return;
    // The children are scaled while this control still has its old size, so aligning waits for
    // EnableAlign at the end.
    DisableAlign();
    // Walks a copy, because scaling runs resize handlers that may change controls_.
    for (Control* c : std::vector<Control*>(controls_)) c->ChangeScale(m, d);
    if (Parent() == nullptr && win_->widget->isWindow()) {
        // A window keeps its place on the screen; its size and font scale.
        if (!ParentFont()) {
            Font f = Font_();
            f.Size = std::max(1, mul_div(f.Size, m, d));
            set_Font(f);
        }
        SetBounds(Left(), Top(), mul_div(Width(), m, d), mul_div(Height(), m, d));
    } else {
        Control::ChangeScale(m, d);
    }
    EnableAlign();
}

void Control::Paint_To_Bitmap(Bitmap& bitmap) {
    bitmap.set_Size(width_, height_);
    if (bitmap.Empty()) return;
    // An image takes one active painter at a time, so the bitmap's own must end before another is
    // begun on it below.
    bitmap.Canvas_().impl().release();
    QImage& image = bitmap.impl().image;
    if (Is_Windowed()) {
        // Qt draws the widget with its children, native ones included, as on screen.
        QWidget* w = static_cast<WinControl*>(this)->win_impl().widget;
        image.fill(To_QColor(Color_To_Rgb(color_)));
        QPainter p(&image);
        w->render(&p, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::DrawWindowBackground);
        return;
    }
    // The parent's colour goes underneath, for the parts that Paint leaves untouched.
    if (parent_ != nullptr) image.fill(To_QColor(Color_To_Rgb(parent_->color_)));
    auto canvas = Make_Image_Canvas(&image);
    canvas->font = font_;
    canvas->brush.Color_ = color_;
    Paint(*canvas);
}

void Control::Paint_To_Canvas(Canvas& canvas, const Rect& dest) {
    QPainter* p = canvas.impl().painter();
    // The control's width and height are divisors below, so empty sizes must leave here.
    if (p == nullptr || width_ <= 0 || height_ <= 0 || dest.Width() <= 0 || dest.Height() <= 0)
        return;
    p->save();
    p->translate(dest.Left, dest.Top);
    // After this, one unit is one pixel of the control: 100 wide into a target 300 wide scales by
    // 3. The clip that follows is therefore given in the control's own size.
    p->scale(static_cast<double>(dest.Width()) / width_,
             static_cast<double>(dest.Height()) / height_);
    p->setClipRect(QRect(0, 0, width_, height_));
    if (Is_Windowed()) {
        QWidget* w = static_cast<WinControl*>(this)->win_impl().widget;
        p->fillRect(QRect(0, 0, width_, height_), To_QColor(Color_To_Rgb(color_)));
        // Qt renders a widget onto a printer as one image; recorded as drawing commands, with
        // the host widgets painting straight on the recorder, and played on the canvas, its
        // texts stay texts and its lines are drawn at the canvas's resolution.
        QPicture drawing;
        {
            // The inner block ends the recorder before the picture is played.
            QPainter recorder(&drawing);
            bool& directly = Host_Paints_Directly();
            // The flag is shared by all host widgets, so its former value is put back on both ways
            // out, also when painting throws.
            const bool was = std::exchange(directly, true);
            try {
                w->render(&recorder, QPoint(), QRegion(),
                          QWidget::DrawChildren | QWidget::DrawWindowBackground);
            } catch (...) {
                directly = was;
                throw;
            }
            directly = was;
        }
        // A picture plays at its physical size on the device; here its pixels are the control's.
        p->scale(static_cast<double>(drawing.logicalDpiX()) / p->device()->logicalDpiX(),
                 static_cast<double>(drawing.logicalDpiY()) / p->device()->logicalDpiY());
        p->drawPicture(0, 0, drawing);
    } else {
        // This canvas borrows the painter, so the shift, scale and clip set above hold for Paint
        // as well.
        auto own = Make_Paint_Canvas(p, nullptr);
        own->font = font_;
        own->brush.Color_ = color_;
        Paint(*own);
    }
    // Gives the caller's painter back without the shift, scale and clip.
    p->restore();
}

}  // namespace qzv::plat
