// Private: what every hosted native widget of the standard controls shares: no menu of its own
// (a right click reaches the control's popup menu), the control's colour as its background, and
// the control's mouse events from the inner widgets too (a list's viewport, a combo's edit).
#pragma once
#include <QPalette>
#include <QWidget>

#include "platform/gui/control_p.h"
#include "platform/gui/qt_convert_p.h"

namespace qzv::plat {

inline void No_Native_Menu(QWidget* w) {
    w->setContextMenuPolicy(Qt::NoContextMenu);
    for (QWidget* child : w->findChildren<QWidget*>())
        child->setContextMenuPolicy(Qt::NoContextMenu);
}

// The background of text and list widgets (their "base" colour).
inline void Set_Base_Color(QWidget* w, Color c) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, To_QColor(c));
    w->setPalette(p);
}

// The background of buttons and frames (in their own background role), painted only when the
// control is opaque.
inline void Set_Fill_Color(QWidget* w, Color c, bool opaque) {
    QPalette p = w->palette();
    p.setColor(w->backgroundRole(), To_QColor(c));
    w->setPalette(p);
    w->setAutoFillBackground(opaque);
}

// Passes the mouse events of an inner widget of the native one to the control as well.
inline void Watch_Inner_Mouse(WinControl& control, QWidget* inner) {
    if (inner != nullptr && control.win_impl().filter != nullptr)
        inner->installEventFilter(control.win_impl().filter);
}

}  // namespace qzv::plat
