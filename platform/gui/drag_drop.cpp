// In-process drag and drop between controls: one drag at a time, followed through the
// application's mouse events. The control under the mouse is asked whether it accepts the
// source, a release over one that accepts drops there, and the source is told how it ended.
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <cstdlib>

#include "platform/gui/application.h"
#include "platform/gui/control.h"
#include "platform/gui/control_p.h"
#include "platform/gui/form.h"

namespace qzv::plat {

namespace {

// Carries one drag from its source control to a target by watching the application's mouse events
// and the Escape key through a Qt event filter. Begin_Drag, End_Drag and Dragging work on one
// shared tracker. begin installs the filter, eventFilter waits for the threshold and then hands
// positions to drag_to, and finish removes the filter and reports the end. The target answers
// through DragOver, and its last answer decides between a drop and a plain leave. Controls are
// held as raw pointers beside weak tokens, because a handler may destroy them during the drag.
class Drag_Tracker : public QObject {
public:
    Control* source = nullptr;
    std::weak_ptr<const int> source_alive;
    bool started = false;
    int threshold = 5;
    QPoint start;  // screen point of the first move, for the threshold
    bool have_start = false;
    Control* target = nullptr;
    std::weak_ptr<const int> target_alive;
    bool accepted = false;
    // True while this tracker has a cursor on Qt's override stack, so that exactly one is pushed
    // and one popped per drag.
    bool cursor_set = false;

    void begin(Control* c, bool immediate, int t) {
        if (source != nullptr) finish(false, QPoint());
        source = c;
        source_alive = c->Alive_Token();
        started = immediate;
        // A negative threshold means the default of 5 pixels.
        threshold = t < 0 ? 5 : t;
        have_start = false;
        target = nullptr;
        accepted = false;
        qApp->installEventFilter(this);
    }

    // The control under a screen point: the form's windowed control there, then its graphic
    // child at that point.
    static Control* control_at(QPoint global, Point& local) {
        for (Form* f : Screen::Instance().Forms()) {
            QWidget* top = f->win_impl().widget;
            if (!f->Visible() || !top->isVisible()) continue;
            QPoint p = top->mapFromGlobal(global);
            if (!top->rect().contains(p)) continue;
            QWidget* w = top->childAt(p);
            WinControl* wc = w != nullptr ? Control_Of(w) : f;
            if (wc == nullptr) wc = f;
            QPoint in = wc->win_impl().widget->mapFromGlobal(global) -
                        QPoint(wc->Client_Origin().X, wc->Client_Origin().Y);
            const auto& list = wc->Controls();
            // Walked from the back, so that of overlapping graphic children the one last in the
            // list wins.
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                Control* c = *it;
                if (!c->Is_Windowed() && c->Visible() && c->Enabled() &&
                    c->BoundsRect().Contains(Point{in.x(), in.y()})) {
                    local = Point{in.x() - c->Left(), in.y() - c->Top()};
                    return c;
                }
            }
            local = Point{in.x(), in.y()};
            return wc;
        }
        return nullptr;
    }

    void set_cursor(bool accept) {
        Qt::CursorShape shape = accept ? Qt::DragMoveCursor : Qt::ForbiddenCursor;
        // The stack must grow once only: a push on every mouse move would need as many restores at
        // the end.
        if (cursor_set)
            QGuiApplication::changeOverrideCursor(QCursor(shape));
        else
            QGuiApplication::setOverrideCursor(QCursor(shape));
        cursor_set = true;
    }

    void drag_to(QPoint global) {
        Point local;
        Control* now = control_at(global, local);
        if (target != nullptr && target_alive.expired()) target = nullptr;
        if (now != target) {
            if (target != nullptr) {
                // The answer to a leave call is not used; the old target is told position 0, 0.
                bool ignored = false;
                Point old_local{0, 0};
                target->DragOver(source, old_local.X, old_local.Y, Drag_State::leave, ignored);
            }
            // The leave handler may have destroyed the source, which must then not be passed on to
            // the new target.
            if (source_alive.expired()) return;
            target = now;
            target_alive = now != nullptr ? now->Alive_Token() : std::weak_ptr<const int>();
            // Cleared before each question, so that an earlier yes does not outlive a target that
            // gives no answer now.
            accepted = false;
            if (now != nullptr)
                now->DragOver(source, local.X, local.Y, Drag_State::enter, accepted);
        } else if (now != nullptr) {
            accepted = false;
            now->DragOver(source, local.X, local.Y, Drag_State::move, accepted);
        }
        set_cursor(accepted && target != nullptr);
    }

    void finish(bool drop, QPoint global) {
        qApp->removeEventFilter(this);
        if (cursor_set) QGuiApplication::restoreOverrideCursor();
        cursor_set = false;
        // The state is copied and cleared before any handler runs. A handler then finds Dragging()
        // false, and one that begins a new drag does not finish this one a second time.
        Control* src = source_alive.expired() ? nullptr : source;
        Control* tgt = (target != nullptr && !target_alive.expired()) ? target : nullptr;
        const bool was_started = started;
        const bool ok = accepted;
        source = nullptr;
        target = nullptr;
        started = false;
        if (src == nullptr) return;
        // The press that began the drag no longer clicks nor holds a graphic child.
        WinControl* host = src->Is_Windowed() ? static_cast<WinControl*>(src) : src->Parent();
        if (host != nullptr) {
            host->win_impl().captured = nullptr;
            host->win_impl().click_armed = false;
        }
        Point local{0, 0};
        if (was_started && tgt != nullptr) {
            if (drop && ok) {
                Control* under = control_at(global, local);
                // Another control may lie at the point, for instance after End_Drag, which passes
                // the target's origin; a position inside that control would mean nothing to the
                // target.
                if (under != tgt) local = Point{0, 0};
                auto alive = tgt->Alive_Token();
                tgt->DragDrop(src, local.X, local.Y);
                // A drop handler may destroy its own control; the source is then told of no
                // target.
                if (alive.expired()) tgt = nullptr;
            } else {
                bool ignored = false;
                tgt->DragOver(src, 0, 0, Drag_State::leave, ignored);
                tgt = nullptr;
            }
        } else {
            tgt = nullptr;
        }
        if (!src->Alive_Token().expired()) src->DoEndDrag(tgt, local.X, local.Y);
    }

    bool eventFilter(QObject* watched, QEvent* e) override {
        // Qt sends a mouse event to the native window object before the widget; taking widgets
        // alone keeps one event from being handled twice.
        if (source == nullptr || !watched->isWidgetType()) return false;
        switch (e->type()) {
            case QEvent::MouseMove: {
                auto* me = static_cast<QMouseEvent*>(e);
                const QPoint global = me->globalPosition().toPoint();
                if (!started) {
                    if (!(me->buttons() & Qt::LeftButton)) return false;
                    // The distance counts from the first move seen, not from the press. With
                    // threshold 5, a first move at (100, 100) and a next one at (103, 102) give 3
                    // + 2 = 5, and the drag starts.
                    if (!have_start) {
                        start = global;
                        have_start = true;
                    }
                    if ((global - start).manhattanLength() < threshold) return false;
                    started = true;
                }
                Guarded([&] { drag_to(global); });
                // Swallowed, so that the controls under the mouse do not react to the moves of a
                // drag.
                return true;
            }
            case QEvent::MouseButtonRelease: {
                auto* me = static_cast<QMouseEvent*>(e);
                if (!started) {
                    // Let go before the drag began: it only ends, and the press may still click.
                    Guarded([&] {
                        Control* src = source_alive.expired() ? nullptr : source;
                        qApp->removeEventFilter(this);
                        source = nullptr;
                        if (src != nullptr) src->DoEndDrag(nullptr, 0, 0);
                    });
                    return false;
                }
                Guarded([&] {
                    // The release may lie elsewhere than the last move, so the target and its
                    // answer are renewed before finish acts on them.
                    drag_to(me->globalPosition().toPoint());
                    finish(true, me->globalPosition().toPoint());
                });
                return true;
            }
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                // Further presses are swallowed once the drag has started and pass through before
                // that.
                return started;
            case QEvent::KeyPress:
                if (started && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
                    Guarded([&] { finish(false, QPoint()); });
                    return true;
                }
                return false;
            default:
                return false;
        }
    }
};

Drag_Tracker& tracker() {
    static auto* t = new Drag_Tracker;  // lives as long as the program
    return *t;
}

}  // namespace

void Control::Begin_Drag(bool immediate, int threshold) {
    tracker().begin(this, immediate, threshold);
}

bool Control::Dragging() const { return tracker().source == this; }

void Control::End_Drag(bool drop) {
    if (!Dragging()) return;
    Drag_Tracker& t = tracker();
    // The last answer still counts: finish sends a leave instead of a drop when the target had not
    // accepted. Without a started drag or a living target it ends as a cancel.
    if (drop && t.started && t.target != nullptr && !t.target_alive.expired()) {
        Point origin = t.target->ClientToScreen(Point{0, 0});
        t.finish(true, QPoint(origin.X, origin.Y));
    } else {
        t.finish(false, QPoint());
    }
}

void Control::DragOver(Control* source, int x, int y, Drag_State state, bool& accept) {
    accept = false;
    if (OnDragOver) {
        // A handler starts from yes and has to refuse explicitly; a control without a handler
        // refuses every drag.
        accept = true;
        OnDragOver(this, source, x, y, state, accept);
    }
}

void Control::DragDrop(Control* source, int x, int y) {
    if (OnDragDrop) OnDragDrop(this, source, x, y);
}

void Control::DoEndDrag(Control* target, int x, int y) {
    if (OnEndDrag) OnEndDrag(this, target, x, y);
}

}  // namespace qzv::plat
