// The Qt side of windowed controls: painting (the control, then its graphic children), mouse
// events (to the graphic child under the mouse, else the control), keys through the form's
// key preview, focus into the form's focus protocol, and window events of forms.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "platform/gui/application.h"
#include "platform/gui/canvas_p.h"
#include "platform/gui/control_p.h"
#include "platform/gui/form.h"
#include "platform/gui/keys_p.h"
#include "platform/gui/menus.h"
#include "platform/gui/qt_convert_p.h"

namespace qzv::plat {

// Turns the Qt events of a control's widget into calls on that control and paints the control with
// its graphic children onto the widget. The state kept in win_impl links the handlers: a press
// sets the captured child and arms the click, moves track the hovered child, and the release ends
// both capture and click. The syncing flag there stops a window's new bounds from going round
// between widget and control. Keys and focus changes take the same dispatch functions whether they
// reach the host itself or a native widget inside it, which Native_Filter watches. Nothing is
// dispatched to a control while owner is null.
Qt::CursorShape To_Qt_Cursor(Cursor c);                             // control.cpp
void Paint_Border_And_Corner(WinControl& control, Canvas& canvas);  // scroll_bars.cpp

Host_Widget::Host_Widget(WinControl* owner, bool top_level)
    : QWidget(nullptr, top_level ? Qt::Window : Qt::Widget), owner(owner) {
    // Without tracking, Qt reports moves only while a button is down, and mouseMoveEvent could not
    // notice the mouse passing from one graphic child to the next.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);  // the layer moves the focus itself (tab order, protocol)
    setAttribute(Qt::WA_InputMethodEnabled, true);
}

// Climbs from w itself to the nearest host, so a native edit inside a host yields the host's
// control. The result is null when w is null or no host lies above it.
WinControl* Control_Of(QWidget* w) {
    for (; w != nullptr; w = w->parentWidget()) {
        if (auto* h = dynamic_cast<Host_Widget*>(w)) return h->owner;
    }
    return nullptr;
}

namespace {

// The control, then its visible graphic children, each given as the control and its part in
// the control's client coordinates.
template <class Paint_Part>
void Paint_Each_Part(WinControl& owner, Paint_Part&& paint_part) {
    paint_part(owner, owner.ClientRect());
    for (Control* c : owner.Controls()) {
        // Windowed children have widgets of their own and are left to paint themselves. The rest
        // are painted in list order, a later one over an earlier one, which is why graphic_at
        // searches the list from its end.
        if (c->Is_Windowed() || !c->Visible() || c->Width() <= 0 || c->Height() <= 0) continue;
        paint_part(*c, c->BoundsRect());
    }
}

// Painted on the painter as drawing commands, for a recorded picture or a printer: a paint
// that reads pixels back finds none.
void Paint_Control_Directly(WinControl& owner, QPainter& p) {
    const Point o = owner.Client_Origin();
    const Rect client = owner.ClientRect();
    Paint_Each_Part(owner, [&](Control& c, const Rect& r) {
        if (r.Is_Empty()) return;
        p.save();
        // Two clips are needed: this one, set before the translation, keeps a part inside the
        // client area, and the next keeps it inside its own bounds. With the origin at 2, a client
        // width of 100 and a child at Left 90 that is 20 wide, the child spans 92 to 112 and is
        // cut off at 102. Intersecting also preserves the region that paintEvent has set.
        p.setClipRect(o.X, o.Y, client.Width(), client.Height(), Qt::IntersectClip);
        p.translate(o.X + r.Left, o.Y + r.Top);
        p.setClipRect(0, 0, r.Width(), r.Height(), Qt::IntersectClip);
        {
            auto canvas = Make_Paint_Canvas(&p, nullptr);
            canvas->font = c.Font_();
            canvas->brush.Color_ = c.Color_();
            c.Paint(*canvas);
        }
        p.restore();
    });
    // The border comes last and in the host's own coordinates: the restore after each part has
    // undone its translation and the clip to the client area, outside which a border lies.
    auto canvas = Make_Paint_Canvas(&p, nullptr);
    Paint_Border_And_Corner(owner, *canvas);
}

}  // namespace

// One flag for all hosts, returned by reference so that a caller can switch it. Each paintEvent
// reads it, so it must hold its value for as long as the painting to be recorded lasts.
bool& Host_Paints_Directly() {
    static bool directly = false;
    return directly;
}

// Replaces whatever image held with a picture of the whole control. Both sides are at least 1
// because a QImage without width or height is null and cannot be painted on.
void Paint_Control_Image(WinControl& owner, QImage& image) {
    // Painted off screen so that a paint can read back what it drew (pixels, copies).
    image = QImage(std::max(1, owner.Width()), std::max(1, owner.Height()),
                   QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels. Transparent ones let the widget's background show
    // wherever no part paints.
    image.fill(Qt::transparent);
    const Point o = owner.Client_Origin();
    const Rect client = owner.ClientRect();
    // A part in client coordinates, painted on a copy of what lies beneath it.
    Paint_Each_Part(owner, [&](Control& c, const Rect& r) {
        if (r.Is_Empty()) return;
        // The copy has the full size of the part even where the part reaches beyond the image;
        // QImage::copy makes those pixels transparent. The control can therefore paint in its own
        // coordinates from 0, 0 without regard to its place.
        QImage part = image.copy(o.X + r.Left, o.Y + r.Top, r.Width(), r.Height());
        {
            // The canvas lives only in this block, so it is gone before the part is drawn back
            // into the image.
            auto canvas = Make_Image_Canvas(&part);
            canvas->font = c.Font_();
            canvas->brush.Color_ = c.Color_();
            c.Paint(*canvas);
        }
        QPainter p(&image);
        // The part already contains what lay beneath it, so its pixels must replace those of the
        // image. Blending would count the background twice: an untouched pixel of alpha 0.5 would
        // come out as 0.75.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setClipRect(o.X, o.Y, client.Width(), client.Height());
        p.drawImage(o.X + r.Left, o.Y + r.Top, part);
    });
    auto canvas = Make_Image_Canvas(&image);
    Paint_Border_And_Corner(owner, *canvas);
}

// The whole control is painted for every event, and the clip limits what reaches the widget to the
// region Qt asked for.
void Host_Widget::paintEvent(QPaintEvent* e) {
    if (owner == nullptr) return;
    Guarded([&] {
        QPainter p(this);
        p.setClipRegion(e->region());
        if (Host_Paints_Directly()) {
            Paint_Control_Directly(*owner, p);
            return;
        }
        QImage image;
        Paint_Control_Image(*owner, image);
        p.drawImage(0, 0, image);
    });
}

// Takes a point of the host widget and finds the topmost visible graphic child there, or null.
// Disabled children are found as well, since hints and popup menus use them; mouse_target sorts
// them out for mouse events.
Control* Host_Widget::graphic_at(QPoint pt) const {
    pt -= QPoint(owner->Client_Origin().X, owner->Client_Origin().Y);
    auto& list = owner->Controls();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Control* c = *it;
        if (!c->Is_Windowed() && c->Visible() && c->BoundsRect().Contains(Point{pt.x(), pt.y()}))
            return c;
    }
    return nullptr;
}

// A captured child gets the event wherever the mouse is. Otherwise a disabled child lets the mouse
// through to the owner, not to another child beneath it.
Control* Host_Widget::mouse_target(QPoint pt) const {
    if (owner->win_impl().captured != nullptr) return owner->win_impl().captured;
    Control* g = graphic_at(pt);
    return (g != nullptr && g->Enabled()) ? g : owner;
}

namespace {
// Every button other than right and middle counts as left here, so code that needs the real left
// button, such as the arming of a click, compares with Qt::LeftButton itself.
Mouse_Button button_of(Qt::MouseButton b) {
    if (b == Qt::RightButton) return Mouse_Button::right;
    if (b == Qt::MiddleButton) return Mouse_Button::middle;
    return Mouse_Button::left;
}

// A point of the host's window in the target's client coordinates.
Point local_point(Control* target, WinControl* host, QPoint pt) {
    const Point o = host->Client_Origin();
    if (target == host) return Point{pt.x() - o.X, pt.y() - o.Y};
    // A graphic child is placed relative to the client area, so both offsets come off: with the
    // origin at 2, 2 and the child at 10, 5, the point 15, 10 becomes 3, 3.
    return Point{pt.x() - o.X - target->Left(), pt.y() - o.Y - target->Top()};
}
}  // namespace

void Host_Widget::mousePressEvent(QMouseEvent* e) {
    if (owner == nullptr) return;
    Guarded([&] {
        QPoint pt = e->position().toPoint();
        Control* t = mouse_target(pt);
        auto& wi = owner->win_impl();
        // Only a graphic child needs this capture, so that it gets the moves and the release of a
        // drag that leaves it. Qt itself keeps sending those to the widget that was pressed, which
        // serves the owner.
        if (t != owner) wi.captured = t;
        // Set anew by each press: a right press while the left button is down disarms the click,
        // and the left release that follows raises none.
        wi.click_armed = e->button() == Qt::LeftButton;
        Point lp = local_point(t, owner, pt);
        t->MouseDown(button_of(e->button()), Shift_From_Qt(e->modifiers(), e->buttons()), lp.X,
                     lp.Y);
    });
}

void Host_Widget::mouseDoubleClickEvent(QMouseEvent* e) {
    if (owner == nullptr) return;
    Guarded([&] {
        QPoint pt = e->position().toPoint();
        Control* t = mouse_target(pt);
        auto& wi = owner->win_impl();
        if (t != owner) wi.captured = t;
        // Qt sends this event in place of the second press. Left disarmed, the release after it
        // brings MouseUp but no further Click.
        wi.click_armed = false;
        Point lp = local_point(t, owner, pt);
        if (e->button() == Qt::LeftButton) t->DblClick();
        t->MouseDown(button_of(e->button()),
                     Shift_From_Qt(e->modifiers(), e->buttons()) | shift::dbl, lp.X, lp.Y);
    });
}

void Host_Widget::mouseMoveEvent(QMouseEvent* e) {
    if (owner == nullptr) return;
    Guarded([&] {
        QPoint pt = e->position().toPoint();
        auto& wi = owner->win_impl();
        // While a child holds the capture, the hovered child stays as it was; the first move after
        // the release brings it up to date.
        if (wi.captured == nullptr) {
            Control* g = graphic_at(pt);
            if (g != wi.hovered) {
                Control* old = wi.hovered;
                // Stored before MouseLeave and MouseEnter run, so that a mouse event arising
                // inside them compares with the new child and does not report the same change
                // again.
                wi.hovered = g;
                if (old != nullptr) old->MouseLeave();
                if (g != nullptr) {
                    g->MouseEnter();
                    if (g->Cursor_() != Cursor::default_cursor)
                        setCursor(To_Qt_Cursor(g->Cursor_()));
                } else if (owner->Cursor_() == Cursor::default_cursor) {
                    unsetCursor();
                } else {
                    setCursor(To_Qt_Cursor(owner->Cursor_()));
                }
            }
        }
        Control* t = mouse_target(pt);
        Point lp = local_point(t, owner, pt);
        t->MouseMove(Shift_From_Qt(e->modifiers(), e->buttons()), lp.X, lp.Y);
    });
}

void Host_Widget::mouseReleaseEvent(QMouseEvent* e) {
    if (owner == nullptr) return;
    Guarded([&] {
        QPoint pt = e->position().toPoint();
        auto& wi = owner->win_impl();
        // Must be found before the capture is dropped, or a release outside the captured child
        // would go to whatever lies under the mouse.
        Control* t = mouse_target(pt);
        wi.captured = nullptr;
        const bool armed = wi.click_armed && e->button() == Qt::LeftButton;
        wi.click_armed = false;
        Point lp = local_point(t, owner, pt);
        // MouseUp may destroy the control. The token tells so without touching t, and must be
        // tested before t is used again.
        auto alive = t->Alive_Token();
        t->MouseUp(button_of(e->button()), Shift_From_Qt(e->modifiers(), e->buttons()), lp.X, lp.Y);
        // A click needs the left button pressed and released on the same target, with the release
        // inside it: at a width of 80, x = 79 clicks and x = 80 does not.
        if (armed && !alive.expired() && lp.X >= 0 && lp.Y >= 0 && lp.X < t->Width() &&
            lp.Y < t->Height())
            t->Click();
    });
}

void Host_Widget::enterEvent(QEnterEvent*) {
    if (owner == nullptr) return;
    Guarded([&] { owner->MouseEnter(); });
}

// The child is left before its owner. Clearing hovered makes the next move over the same child
// raise MouseEnter again.
void Host_Widget::leaveEvent(QEvent*) {
    if (owner == nullptr) return;
    Guarded([&] {
        auto& wi = owner->win_impl();
        if (wi.hovered != nullptr) {
            Control* h = wi.hovered;
            wi.hovered = nullptr;
            h->MouseLeave();
        }
        owner->MouseLeave();
    });
}

namespace {
// The layer moves the focus itself, and Qt takes every focus set outside its own Tab handling
// for a mouse user's, without focus marks: a focus that no mouse press brought shows the mark
// (a button's, a check box's, a page tab's) as a Tab would. (The reason of the focus event does
// not tell: X11 gives a window's first focus as the mouse's.)
void Show_Focus_Mark(QWidget* w) {
    if (QGuiApplication::mouseButtons() == Qt::NoButton)
        w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
}
}  // namespace

void Host_Widget::focusInEvent(QFocusEvent* e) {
    Show_Focus_Mark(this);
    QWidget::focusInEvent(e);
    if (owner == nullptr) return;
    Guarded([&] { Dispatch_Focus_In(owner, e); });
}

// Tells the form that one of its controls got the focus. A control without a form, or the form as
// its own target, reports nothing. The form also learns whether the focus merely came back with
// the window's activation.
void Dispatch_Focus_In(WinControl* target, const QFocusEvent* e) {
    Form* f = target->Parent_Form();
    if (f == nullptr || f == target) return;
    // The layer takes every Tab key itself: a focus Qt gives by its own Tab chain is one it
    // passed on from a focused widget that was hidden or disabled.
    const bool passed_on =
        e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
    f->Control_Focused(target, e->reason() == Qt::ActiveWindowFocusReason, passed_on);
}

void Host_Widget::contextMenuEvent(QContextMenuEvent* e) {
    if (owner == nullptr) return;
    Guarded([&] {
        Control* c = graphic_at(e->pos());
        if (c == nullptr) c = owner;
        // Climbs from the child under the mouse, or the owner, through the parents, so the nearest
        // control with a menu supplies it. Only one menu is shown.
        for (; c != nullptr; c = c->Parent()) {
            if (Popup_Menu* m = c->PopupMenu()) {
                m->Popup(e->globalPos().x(), e->globalPos().y());
                return;
            }
        }
    });
}

void Host_Widget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Only a host without a parent widget has its size decided by the window system.
    if (owner == nullptr || parentWidget() != nullptr) return;
    // A form resized by the window system.
    auto& wi = owner->win_impl();
    // Set while the control is taking over the widget's bounds; a resize event in that time is an
    // echo and must not start another SetBounds.
    if (wi.syncing) return;
    Guarded([&] {
        QRect g = geometry();
        if (g.width() == owner->Width() && g.height() == owner->Height()) return;
        int w = g.width(), h = g.height();
        // CanResize gets the size by reference and may alter it as well as refuse it. On a refusal
        // the window returns to the size the control still has, and the resize event this causes
        // ends at the comparison above.
        if (auto* f = dynamic_cast<Form*>(owner); f != nullptr && !f->CanResize(w, h)) {
            resize(owner->Width(), owner->Height());
            return;
        }
        // True only when the form accepted the size as it is and the widget therefore has it
        // already. If the window was dragged to 300 by 200 and CanResize made the width 320, the
        // flag stays false, because the widget still has to be brought to the new size.
        wi.syncing = w == g.width() && h == g.height();
        owner->SetBounds(g.x(), g.y(), w, h);
        wi.syncing = false;
    });
}

// The counterpart of resizeEvent for the position. There is no refusal here, so the widget's
// position always stands and syncing can be set outright; the size passed on is the control's own.
void Host_Widget::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    if (owner == nullptr || parentWidget() != nullptr) return;
    auto& wi = owner->win_impl();
    if (wi.syncing) return;
    Guarded([&] {
        QRect g = geometry();
        if (g.x() == owner->Left() && g.y() == owner->Top()) return;
        wi.syncing = true;
        owner->SetBounds(g.x(), g.y(), owner->Width(), owner->Height());
        wi.syncing = false;
    });
}

void Host_Widget::closeEvent(QCloseEvent* e) {
    // Ignored in every case, so Qt never closes the window by itself; what happens is left to the
    // form's Window_Close_Requested.
    e->ignore();
    if (owner == nullptr) return;
    if (auto* f = dynamic_cast<Form*>(owner)) {
        Guarded([&] { f->Window_Close_Requested(); });
    }
}

void Host_Widget::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (owner != nullptr && e->type() == QEvent::WindowStateChange && isWindow()) {
        if (auto* f = dynamic_cast<Form*>(owner)) Guarded([&] { f->Window_State_Changed(); });
        return;
    }
    if (owner == nullptr || e->type() != QEvent::ActivationChange) return;
    if (auto* f = dynamic_cast<Form*>(owner)) {
        // Qt sends the same event for gaining and losing activation, so the direction is read from
        // the window.
        Guarded([&] { f->Window_Activated(isActiveWindow()); });
    }
}

// Keys are taken here and not in keyPressEvent because QWidget::event would first use Tab and
// Backtab for its own focus chain.
bool Host_Widget::event(QEvent* e) {
    if (owner != nullptr) {
        switch (e->type()) {
            case QEvent::KeyPress: {
                bool done = false;
                Guarded([&] { done = Dispatch_Key_Press(owner, static_cast<QKeyEvent*>(e)); });
                (void)done;
                // Accepted even if no control used the key. Otherwise Qt would offer it to the
                // parent widget, whose host would dispatch it again.
                e->accept();
                return true;
            }
            case QEvent::KeyRelease:
                Guarded([&] { Dispatch_Key_Release(owner, static_cast<QKeyEvent*>(e)); });
                e->accept();
                return true;
            case QEvent::ToolTip: {
                auto* he = static_cast<QHelpEvent*>(e);
                Control* c = graphic_at(he->pos());
                if (c != nullptr) {
                    // Over a child without a hint the tip is hidden, so that a neighbour's does
                    // not linger. Away from graphic children the event goes on to QWidget, which
                    // handles the widget's own tip.
                    if (c->ShowHint() && !c->Hint().empty())
                        QToolTip::showText(he->globalPos(), To_Q(c->Hint()), this);
                    else
                        QToolTip::hideText();
                    return true;
                }
                break;
            }
            default:
                break;
        }
    }
    return QWidget::event(e);
}

// ---------------------------------------------------------------- keys

namespace {
// Enter and Esc click the form's default and cancel buttons (a focused button clicks itself).
bool dialog_key(WinControl* target, Key_Code key) {
    Form* f = target->Parent_Form();
    if (f == nullptr) return false;
    std::vector<WinControl*> list;
    f->Get_Tab_Order_List(list);
    auto* self = dynamic_cast<Dialog_Key_Target*>(target);
    // The focused control is asked first, and only for Enter, with true as the mark of its focus.
    // Esc goes straight to the search through the form's controls.
    if (key == vk::enter && self != nullptr && self->Takes_Dialog_Key(key, true)) {
        return self->Dialog_Key(key);
    }
    // The first showing, enabled control in tab order that takes the key decides the result; later
    // ones are not asked even if its Dialog_Key returns false.
    for (WinControl* c : list) {
        auto* d = dynamic_cast<Dialog_Key_Target*>(c);
        if (d != nullptr && c->Showing() && c->Enabled() && d->Takes_Dialog_Key(key, false))
            return d->Dialog_Key(key);
    }
    return false;
}
}  // namespace

// Runs a press through up to three stages: KeyDown, KeyPress with the typed character, then Tab,
// Enter and Esc. In the first two the form comes before the target if it previews keys, and a
// handler consumes the key by setting it to 0. True means the press is finished; false leaves it
// to a native widget. Since a handler may destroy the target, the alive token is tested before
// each further use of it.
bool Dispatch_Key_Press(WinControl* target, QKeyEvent* e) {
    Key_Code key = Key_Code_From_Qt(e->key(), e->modifiers(), e->nativeScanCode());
    Shift_State s = Shift_From_Qt(e->modifiers(), Qt::NoButton);
    // Qt reports Shift+Tab as a key of its own, Backtab. Shift is set here so that the step to the
    // next control below goes backwards.
    if (e->key() == Qt::Key_Backtab) s |= shift::shift;
    Form* f = target->Parent_Form();
    auto alive = target->Alive_Token();
    // A key without a code skips KeyDown but may still carry text for KeyPress.
    if (key != 0) {
        // A form that is itself the target is not previewed, or it would get each key twice.
        if (f != nullptr && f != target && f->KeyPreview()) f->KeyDown(key, s);
        if (key != 0 && !alive.expired()) target->KeyDown(key, s);
        if (key == 0) return true;
    }
    if (alive.expired()) return true;
    QString text = e->text();
    // Combinations with Alt are not typed text and raise no KeyPress. Of a longer text only the
    // first character is passed on.
    if (!text.isEmpty() && !(e->modifiers() & Qt::AltModifier)) {
        char32_t ch = text.toUcs4().value(0);
        if (e->key() == Qt::Key_Backtab) ch = U'\t';
        if (ch != 0) {
            if (f != nullptr && f != target && f->KeyPreview()) f->KeyPress(ch);
            if (ch != 0 && !alive.expired()) target->KeyPress(ch);
            if (ch == 0) return true;
        }
    }
    if (alive.expired()) return true;
    // What is left: Tab moves the focus, Enter and Esc go to the form's buttons.
    if (target->Wants_All_Keys()) return false;
    if (key == vk::tab && !(s & (shift::ctrl | shift::alt)) && !target->Wants_Tab()) {
        // From the form itself the search starts with no control. The third argument is the
        // direction: Shift+Tab makes it false. Ctrl+Tab and Alt+Tab do not get here, nor does Tab
        // for a control that wants it.
        if (f != nullptr) f->SelectNext(target == f ? nullptr : target, !(s & shift::shift), true);
        return true;
    }
    if ((key == vk::enter || key == vk::escape) && !(s & (shift::ctrl | shift::alt))) {
        if (dialog_key(target, key)) return true;
    }
    return false;
}

// Only the code stage exists for a release: the form's preview, then the target. True means that a
// handler set the key to 0.
bool Dispatch_Key_Release(WinControl* target, QKeyEvent* e) {
    Key_Code key = Key_Code_From_Qt(e->key(), e->modifiers(), e->nativeScanCode());
    if (key == 0) return false;
    Shift_State s = Shift_From_Qt(e->modifiers(), Qt::NoButton);
    Form* f = target->Parent_Form();
    auto alive = target->Alive_Token();
    if (f != nullptr && f != target && f->KeyPreview()) f->KeyUp(key, s);
    if (key != 0 && !alive.expired()) target->KeyUp(key, s);
    return key == 0;
}

void Dispatch_Native_Mouse(WinControl* target, QWidget* from, QMouseEvent* e) {
    // The event's position is relative to the native widget, so it is mapped to the host first and
    // then shifted into the control's client coordinates.
    QPoint pt = from->mapTo(target->win_impl().widget, e->position().toPoint());
    pt -= QPoint(target->Client_Origin().X, target->Client_Origin().Y);
    Shift_State s = Shift_From_Qt(e->modifiers(), e->buttons());
    switch (e->type()) {
        case QEvent::MouseButtonPress:
            target->MouseDown(button_of(e->button()), s, pt.x(), pt.y());
            break;
        case QEvent::MouseButtonDblClick:
            if (e->button() == Qt::LeftButton) target->DblClick();
            target->MouseDown(button_of(e->button()), s | shift::dbl, pt.x(), pt.y());
            break;
        case QEvent::MouseButtonRelease:
            target->MouseUp(button_of(e->button()), s, pt.x(), pt.y());
            break;
        case QEvent::MouseMove:
            target->MouseMove(s, pt.x(), pt.y());
            break;
        default:
            break;
    }
}

// Returning true keeps an event from the native widget, which happens here only for keys. Mouse
// and focus events are reported to the control and then reach the widget as usual.
bool Native_Filter::eventFilter(QObject* watched, QEvent* e) {
    auto* w = qobject_cast<QWidget*>(watched);
    if (owner == nullptr || w == nullptr) return false;
    bool consumed = false;
    switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // The control (and the form's key preview) first; what is left goes to the native
            // widget alone, so that the key does not travel on to the host a second time.
            Guarded([&] {
                auto* ke = static_cast<QKeyEvent*>(e);
                consumed = e->type() == QEvent::KeyPress ? Dispatch_Key_Press(owner, ke)
                                                         : Dispatch_Key_Release(owner, ke);
            });
            if (!consumed && !Send_Arabic_Key(w, static_cast<QKeyEvent*>(e)))
                static_cast<QObject*>(w)->event(e);
            e->accept();
            return true;
        case QEvent::FocusIn:
            Show_Focus_Mark(w);
            Guarded([&] { Dispatch_Focus_In(owner, static_cast<QFocusEvent*>(e)); });
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            Guarded([&] { Dispatch_Native_Mouse(owner, w, static_cast<QMouseEvent*>(e)); });
            return false;
        default:
            return false;
    }
}

// Puts a native widget inside the host and routes its events to the control. The filter is created
// once and used again if another widget is hosted later.
void WinControl::Win_Impl::Host_Native(WinControl& control, QWidget* w) {
    native = w;
    // Changing the parent hides a widget, hence the show at the end, once font, direction and
    // geometry are set.
    w->setParent(widget);
    if (filter == nullptr) filter = new Native_Filter(&control);
    w->installEventFilter(filter);
    // Focus given to the host passes to the native widget, whose FocusIn then reaches the form
    // through the filter.
    widget->setFocusProxy(w);
    w->setFont(To_QFont(control.Font_()));
    w->setLayoutDirection(control.Right_To_Left() ? Qt::RightToLeft : Qt::LeftToRight);
    w->setEnabled(true);
    Layout_Native(control);
    w->show();
}

void WinControl::Win_Impl::Layout_Native(WinControl& control) {
    if (!native) return;
    // A control that draws a border of its own shows its edit or list without the native
    // frame, which would stand as a second frame inside that border.
    const bool own_border = control.Border() != Control_Border::none;
    if (auto* line = qobject_cast<QLineEdit*>(native))
        line->setFrame(!own_border);
    else if (auto* area = qobject_cast<QAbstractScrollArea*>(native))
        area->setFrameShape(own_border ? QFrame::NoFrame : QFrame::StyledPanel);
    // The rectangle starts in client coordinates and may be narrowed by AdjustClientRect; the
    // origin then moves it into the host's. With an origin of 2, 2, a rectangle from 0, 0 to 96,
    // 20 becomes 2, 2 to 98, 22.
    Rect r = control.ClientRect();
    control.AdjustClientRect(r);
    r.Offset(control.Client_Origin().X, control.Client_Origin().Y);
    native->setGeometry(To_QRect(r));
}

}  // namespace qzv::plat
