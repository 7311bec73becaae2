// The form's window under the window system: resizes it may refuse, window commands it may
// refuse (the window then put back), and the window region.
#include <QRegion>
#include <QWidget>

#include "platform/gui/application.h"
#include "platform/gui/control_p.h"
#include "platform/gui/form.h"
#include "platform/gui/qt_convert_p.h"

namespace qzv::plat {

bool Form::CanResize(int& new_width, int& new_height) {
    (void)new_width;
    (void)new_height;
    return true;
}

bool Form::System_Command(unsigned command) {
    (void)command;
    return true;
}

void Form::Perform_System_Command(unsigned command) {
    if (!System_Command(command)) return;
    switch (command) {
        case sys_command::minimize:
            set_WindowState(Window_State::minimized);
            break;
        case sys_command::maximize:
            set_WindowState(Window_State::maximized);
            break;
        case sys_command::restore:
            set_WindowState(Window_State::normal);
            break;
        case sys_command::close:
            Close();
            break;
        default:
            break;
    }
}

void Form::Window_State_Changed() {
    if (applying_state_ || putting_back_) return;
    const Qt::WindowStates st = win_impl().widget->windowState();
    const Window_State now = st & Qt::WindowMinimized   ? Window_State::minimized
                             : st & Qt::WindowMaximized ? Window_State::maximized
                                                        : Window_State::normal;
    // The state the form holds already (its own change, told back by the window system).
    if (now == window_state_) return;
    const unsigned command = now == Window_State::minimized   ? sys_command::minimize
                             : now == Window_State::maximized ? sys_command::maximize
                                                              : sys_command::restore;
    if (System_Command(command)) {
        window_state_ = now;
        return;
    }
    // Refused: the window goes back to the state it had, after the current event.
    putting_back_ = true;
    Post_Call(this, [this] {
        putting_back_ = false;
        set_WindowState(window_state_);
    });
}

void Form::set_Window_Region(const std::vector<Rect>& rects) {
    QWidget* w = win_impl().widget;
    const Point o = Client_Origin();
    const Rect client = ClientRect();
    QRegion region(0, 0, Width(), Height());
    region -= QRegion(o.X, o.Y, client.Width(), client.Height());
    for (const Rect& r : rects) region += QRegion(r.Left + o.X, r.Top + o.Y, r.Width(), r.Height());
    w->setMask(region);
}

void Form::Clear_Window_Region() { win_impl().widget->clearMask(); }

bool Form::Has_Window_Region() const {
    return !const_cast<Form*>(this)->win_impl().widget->mask().isEmpty();
}

}  // namespace qzv::plat
