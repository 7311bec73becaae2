// Type-ahead into a window that is shown but not yet active: its keys, meant for it, reach it.
#include <QApplication>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>

#include "platform/gui/control_p.h"

namespace qzv::plat {

namespace {

// How long a shown window may wait for its activation before keys go their own way again.
constexpr qint64 activation_wait_ms = 3000;

class Type_Ahead_Filter : public QObject {
public:
    QPointer<QWidget> window;
    QPointer<QWidget> typed_into;  // the widget given keys before its window was active
    QElapsedTimer since;

    bool eventFilter(QObject* watched, QEvent* e) override {
        const QEvent::Type type = e->type();
        if (type == QEvent::FocusIn && watched == typed_into.data() &&
            static_cast<QFocusEvent*>(e)->reason() == Qt::ActiveWindowFocusReason) {
            // The window's activation at last: the field keeps what was typed into it, where
            // an edit entered would select its text for replacing.
            typed_into = nullptr;
            QFocusEvent kept(QEvent::FocusIn, Qt::MouseFocusReason);
            QApplication::sendEvent(watched, &kept);
            return true;
        }
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
            type != QEvent::ShortcutOverride)
            return false;
        if (!holding()) return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (w == nullptr || w->window() == window || QApplication::activePopupWidget() != nullptr)
            return false;
        if (type == QEvent::ShortcutOverride) {
            // Taken as the focused widget's own key, so that no shortcut of the other window
            // runs; the press then arrives here and is passed on.
            e->accept();
            return true;
        }
        const auto* key = static_cast<QKeyEvent*>(e);
        QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window.data();
        QKeyEvent copy(type, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                       static_cast<ushort>(key->count()));
        QApplication::sendEvent(target, &copy);
        typed_into = target;
        return true;
    }

private:
    bool holding() {
        if (window.isNull()) return false;
        if (!window->isVisible() || window->isActiveWindow() ||
            since.elapsed() > activation_wait_ms) {
            window = nullptr;
            return false;
        }
        return true;
    }
};

}  // namespace

void Hold_Type_Ahead(QWidget* window) {
    static QPointer<Type_Ahead_Filter> filter;  // gone with the application object
    if (filter.isNull()) {
        filter = new Type_Ahead_Filter();
        filter->setParent(qApp);
        qApp->installEventFilter(filter);
    }
    if (window->isActiveWindow()) return;
    filter->window = window;
    filter->typed_into = nullptr;
    filter->since.start();
}

}  // namespace qzv::plat
