// Private: the Qt widget behind every windowed control, and the hosting of a native Qt widget
// (edit, list, button ...) inside a windowed control. The standard controls use Host_Native.
#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "platform/gui/control.h"

class QKeyEvent;
class QMouseEvent;
class QScrollBar;
class QImage;

namespace qzv::plat {

class Host_Widget : public QWidget {
public:
    Host_Widget(WinControl* owner, bool top_level);
    WinControl* owner;

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    Control* graphic_at(QPoint p) const;
    Control* mouse_target(QPoint p) const;
};

// Sends key, focus and mouse events of a hosted native widget to its control first.
class Native_Filter : public QObject {
public:
    explicit Native_Filter(WinControl* owner) : owner(owner) {}
    WinControl* owner;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

struct WinControl::Win_Impl {
    Host_Widget* widget = nullptr;
    QPointer<QWidget> native;
    Native_Filter* filter = nullptr;
    Control* captured = nullptr;  // graphic child holding the mouse after a press
    Control* hovered = nullptr;   // graphic child under the mouse
    bool click_armed = false;     // a press happened, its release may click
    bool syncing = false;         // bounds coming from the window system

    // Makes `w` the native widget of the control: a child of the host filling the adjusted
    // client area, taking the control's focus, writing direction and font.
    void Host_Native(WinControl& control, QWidget* w);
    void Layout_Native(WinControl& control);
    // The widget that takes the keyboard focus.
    QWidget* focus_widget() const { return native ? native.data() : widget; }

    // A scroll bar the control owns: its values are kept while the bar is hidden.
    struct Scroll_State {
        int min = 0, max = 100, pos = 0, page = 0;
        bool enabled = true;
        QScrollBar* bar = nullptr;  // made when first shown
        bool tracking = false;      // the thumb is being dragged
    };
    Scroll_State scroll[2];   // horizontal, vertical
    int applying_scroll = 0;  // values pushed from code: the bar's signals are not steps
};

// Paints a windowed control as its host widget does: the control, its graphic children, then
// its border, into an image of the control's size.
void Paint_Control_Image(WinControl& control, QImage& image);
// While true, host widgets paint straight on the painter Qt gives them, not through an image,
// so that a recorded picture of a form keeps its texts as texts.
bool& Host_Paints_Directly();

// The control of a widget: the host widget's owner, found through the parents.
WinControl* Control_Of(QWidget* w);
// Key events from Qt through the form's key preview to the control; true when consumed.
bool Dispatch_Key_Press(WinControl* target, QKeyEvent* e);
bool Dispatch_Key_Release(WinControl* target, QKeyEvent* e);
// Mouse events of the hosted native widget to the control's mouse virtuals.
void Dispatch_Native_Mouse(WinControl* target, QWidget* from, QMouseEvent* e);
// A focus-in of the control's window (or its native widget) to the control's form.
void Dispatch_Focus_In(WinControl* target, const QFocusEvent* e);

// Keys typed while a newly shown window waits for the window system to make it active (the
// window manager activates it a moment later, and keys typed during its loading are still queued
// for the window that was active) go to that window's focused control instead of the window
// that had the focus: typing ahead after opening a form fills the form's first field.
void Hold_Type_Ahead(QWidget* window);

}  // namespace qzv::plat
