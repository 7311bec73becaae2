// Forms: the top-level window, showing and closing, the modal loop, and the focus protocol.
#include "platform/gui/form.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/control_p.h"
#include "platform/gui/menus.h"
#include "platform/gui/qt_convert_p.h"

namespace qzv::plat {

// Runs a form, top-level or docked in another control, over its Qt widget: window flags, showing
// and closing, focus moves and modal runs. set_Visible picks the owner window, applies flags and
// bounds, shows the widget and gives a control the focus. Focus moves are decided by the outermost
// form, whose Focus_Control runs the exit and enter calls. ShowModal runs a nested event loop that
// set_ModalResult ends, and a refused close sends it round again. Release is posted, so that a
// form is freed after the call that closed it.
struct Form::Modal_Loop {
    QEventLoop loop;
};

Form::Form(Component* owner) : WinControl(owner, true) {
    // The qualified call sets the plain visible state and bypasses Form's own showing and hiding.
    Control::set_Visible(false);
    SetBounds(0, 0, 320, 240);
    set_Color(color::btn_face);
    set_ParentFont(false);
    Screen::Instance().Add_Form(this);
    apply_window_flags();
}

Form::~Form() {
    if (modal_loop_ != nullptr) modal_loop_->loop.quit();
    // Code that walks the screen's forms, such as the search for a drag target, must not meet a
    // destroyed one.
    Screen::Instance().Remove_Form(this);
    if (Application* app = Application::Instance(); app != nullptr && app->MainForm() == this)
        app->set_MainForm(nullptr);
    // A menu bar the form shows but does not own goes back to its menu.
    if (menu_ != nullptr && menu_->Owner() != this) set_Menu(nullptr);
}

void Form::set_BorderStyle(Border_Style s) {
    border_style_ = s;
    apply_window_flags();
    // Whether the size is fixed depends on the border style, so the limits are set anew.
    Apply_Bounds();
}

void Form::set_BorderIcons(unsigned icons) {
    border_icons_ = icons;
    apply_window_flags();
}

void Form::set_StayOnTop(bool v) {
    if (v == stay_on_top_) return;
    stay_on_top_ = v;
    apply_window_flags();
}

namespace {
// The form whose window a control lies in.
Form* window_form(Control* c) {
    Form* top = nullptr;
    for (; c != nullptr; c = c->Parent()) {
        // The search does not stop at the first form, so a docked form yields the outermost one
        // around it.
        if (auto* f = dynamic_cast<Form*>(c)) top = f;
    }
    return top;
}
}  // namespace

void Form::set_Parent(WinControl* parent) {
    if (parent == Parent()) return;
    if (parent != nullptr && (parent == this || Contains(parent)))
        throw Gui_Error("A form cannot be docked inside itself");
    if (in_modal_) throw Gui_Error("A modal form cannot be docked");
    QWidget* w = win_impl().widget;
    WinControl::set_Parent(parent);
    // Both steps read Parent(), so they follow the change of parent.
    apply_window_flags();
    Apply_Bounds();
    // Qt hides a widget when its parent or window flags change; this brings it back to the state
    // the form has.
    w->setVisible(Visible());
}

void Form::apply_window_flags() {
    QWidget* w = win_impl().widget;
    if (Parent() != nullptr) {
        // A docked form is a plain child widget without a frame, so none of the border settings
        // below apply.
        if (w->isWindow()) w->setWindowFlags(Qt::Widget);
        return;
    }
    Form* owner = owner_alive_.expired() ? nullptr : owner_;
    // A form that belongs to another window is the window system's dialog of it: it stays above
    // that window (X11 keeps only dialogs and tool windows above the window they belong to).
    Qt::WindowFlags f = owner != nullptr ? Qt::Dialog : Qt::Window;
    if (border_style_ == Border_Style::tool_window ||
        border_style_ == Border_Style::size_tool_window)
        f = Qt::Tool;
    if (border_style_ == Border_Style::none) {
        f |= Qt::FramelessWindowHint;
    } else {
        // CustomizeWindowHint turns off Qt's default title bar buttons, so that the ones added
        // here are the ones asked for.
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (border_icons_ & border_icon::system_menu)
            f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        const bool sizeable =
            border_style_ == Border_Style::sizeable || border_style_ == Border_Style::single;
        if (sizeable && (border_icons_ & border_icon::minimize)) f |= Qt::WindowMinimizeButtonHint;
        if (sizeable && (border_icons_ & border_icon::maximize)) f |= Qt::WindowMaximizeButtonHint;
        if (border_icons_ & border_icon::help) f |= Qt::WindowContextHelpButtonHint;
    }
    if (stay_on_top_) f |= Qt::WindowStaysOnTopHint;
    // Setting the flags hides the window, so with equal flags only the link to the owner is
    // renewed.
    if (w->windowFlags() == f) {
        keep_above_owner();
        return;
    }
    // Read before the flags are set, as that hides the window.
    const bool was_visible = w->isVisible();
    w->setWindowFlags(f);
    keep_above_owner();
    if (was_visible) {
        // Shown again as it was: a change of flags (stay on top) does not take the activation
        // from another window, whatever the window system does on showing.
        QWidget* active = QApplication::activeWindow();
        const bool quiet = w->testAttribute(Qt::WA_ShowWithoutActivating);
        w->setAttribute(Qt::WA_ShowWithoutActivating, true);
        w->show();
        // The attribute gets its former value back, so that later shows activate as before.
        w->setAttribute(Qt::WA_ShowWithoutActivating, quiet);
        if (active != nullptr && active != w) active->activateWindow();
    }
}

namespace {
// The window a top-level form belongs to: for a modal form the window active when it opens (a
// message box stands over the form that asked), for any other the program's main form. None
// for the main form itself and while no owner is shown.
Form* owner_window_form(Form& f) {
    Form* owner = nullptr;
    if (f.In_Modal()) owner = Screen::Instance().ActiveForm();
    // Also taken for a modal form when no form is active.
    if (owner == nullptr || owner == &f) {
        Application* app = Application::Instance();
        owner = app != nullptr ? app->MainForm() : nullptr;
    }
    owner = owner != nullptr ? window_form(owner) : nullptr;
    // An owner that is hidden, or that is or contains the form itself, would give a useless or
    // circular link.
    if (owner == nullptr || owner == &f || owner->Contains(&f) || !owner->Visible()) return nullptr;
    return owner;
}
}  // namespace

void Form::keep_above_owner() {
    QWidget* w = win_impl().widget;
    Form* owner = owner_alive_.expired() ? nullptr : owner_;
    if (Parent() != nullptr || owner == nullptr) return;
    QWidget* owner_widget = owner->win_impl().widget;
    // winId() forces the native windows to exist; without it windowHandle() can be null.
    w->winId();
    owner_widget->winId();
    if (QWindow* window = w->windowHandle())
        window->setTransientParent(owner_widget->windowHandle());
}

void Form::Apply_Bounds() {
    QWidget* w = win_impl().widget;
    const bool fixed = Parent() == nullptr && border_style_ != Border_Style::sizeable &&
                       border_style_ != Border_Style::size_tool_window;
    // Equal minimum and maximum sizes keep the user from resizing. They are set before the base
    // applies the bounds, because limits left from an earlier size would clamp the new one.
    if (fixed) {
        w->setMinimumSize(Width(), Height());
        w->setMaximumSize(Width(), Height());
    } else {
        w->setMinimumSize(0, 0);
        w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    WinControl::Apply_Bounds();
    if (menu_ != nullptr) Place_Menu_Bar();
}

void Form::Notification(Component* c, Operation op) {
    WinControl::Notification(c, op);
    if (op == Operation::remove && c == menu_) {
        // The menu is being destroyed: the pointer is dropped and the room of the bar given back
        // to the client area.
        menu_ = nullptr;
        set_Top_Inset(0);
    }
}

Window_State Form::WindowState() const {
    auto st = const_cast<Form*>(this)->win_impl().widget->windowState();
    // The widget is asked first, since the user can minimise or maximise through the title bar
    // without set_WindowState.
    if (st & Qt::WindowMinimized) return Window_State::minimized;
    if (st & Qt::WindowMaximized) return Window_State::maximized;
    return window_state_;
}

void Form::set_WindowState(Window_State s) {
    QWidget* w = win_impl().widget;
    // A maximised window fills the desktop's work area; restored, it gets its bounds back.
    if (Parent() == nullptr && s != window_state_) {
        applying_state_ = true;
        if (s == Window_State::maximized) {
            normal_bounds_ = BoundsRect();
            const Rect a = Screen::Instance().WorkArea();
            SetBounds(a.Left, a.Top, a.Width(), a.Height());
        } else if (window_state_ == Window_State::maximized && !normal_bounds_.Is_Empty()) {
            SetBounds(normal_bounds_.Left, normal_bounds_.Top, normal_bounds_.Width(),
                      normal_bounds_.Height());
        }
        applying_state_ = false;
    }
    window_state_ = s;
    Qt::WindowStates st = s == Window_State::maximized   ? Qt::WindowMaximized
                          : s == Window_State::minimized ? Qt::WindowMinimized
                                                         : Qt::WindowNoState;
    applying_state_ = true;
    w->setWindowState(st);
    applying_state_ = false;
}

void Form::Caption_Changed() { win_impl().widget->setWindowTitle(To_Q(Caption())); }

void Form::Paint(Canvas& canvas) {
    if (!Transparent()) {
        canvas.brush.Color_ = Color_();
        canvas.brush.Style = Brush_Style::solid;
        canvas.Fill_Rect(ClientRect());
    }
    if (OnPaint) OnPaint(this, canvas);
}

bool Form::Active() const { return const_cast<Form*>(this)->win_impl().widget->isActiveWindow(); }

void Form::set_Visible(bool v) {
    QWidget* w = win_impl().widget;
    // isVisible() is false for a docked form while a container around it is hidden, so its own
    // hidden flag is read instead.
    const bool shown = Parent() != nullptr ? !w->isHidden() : w->isVisible();
    // The form's state and the widget's can differ; nothing is done only when both already match
    // the request.
    if (v == Visible() && shown == v) return;
    if (v) {
        // Centred on the first show only. A 320 by 240 form on a 1920 by 1080 screen gets left 960
        // - 160 = 800 and top 540 - 120 = 420.
        if (!positioned_ && position_ == Form_Position::screen_center) {
            Screen& s = Screen::Instance();
            SetBounds(s.Width() / 2 - Width() / 2, s.Height() / 2 - Height() / 2, Width(),
                      Height());
        }
        positioned_ = true;
        // Chosen before the flags are applied, because having an owner makes the window a dialog.
        owner_ = Parent() == nullptr ? owner_window_form(*this) : nullptr;
        owner_alive_ = owner_ != nullptr ? owner_->Alive_Token() : std::weak_ptr<const int>();
        apply_window_flags();
        // OnShow runs before the window appears, so bounds and a window state set by its handler
        // are applied below.
        DoShow();
        Control::set_Visible(true);
        Apply_Bounds();
        if (window_state_ != Window_State::normal) set_WindowState(window_state_);
        w->show();
        w->raise();
        w->activateWindow();
        // The focus goes to the active control, or to the first control in tab order.
        WinControl* target = active_control_;
        if (target == nullptr || !target->CanFocus())
            target = FindNextControl(nullptr, true, true, false);
        if (target != nullptr) target->SetFocus();
        if (Parent() == nullptr) Hold_Type_Ahead(w);
    } else {
        // Cleared before the widget is hidden and OnHide fires, so a handler sees Visible() false.
        Control::set_Visible(false);
        w->hide();
        DoHide();
    }
}

void Form::Show() {
    set_Visible(true);
    BringToFront();
}

void Form::SetFocus() {
    QWidget* w = win_impl().widget;
    w->activateWindow();
    if (active_control_ != nullptr && active_control_->CanFocus()) {
        active_control_->win_impl().focus_widget()->setFocus(Qt::OtherFocusReason);
    }
}

void Form::set_ActiveControl(WinControl* c) {
    // On a visible form clearing the active control is a real focus change, which an exit handler
    // can refuse.
    if (c == nullptr && active_control_ != nullptr && Visible()) {
        Drop_Focus();
        return;
    }
    if (c != nullptr && (!Contains(c) || c == this)) return;
    if (c != nullptr && Visible() && c->CanFocus()) {
        c->SetFocus();
    } else {
        // A hidden form, or a control that cannot take the focus now, only has the choice
        // recorded; set_Visible uses it on showing.
        active_control_ = c;
    }
}

void Form::Focus_Control(WinControl* c) {
    if (c == nullptr || c == this || !Contains(c)) return;
    // A docked form's focus moves are those of its window: one protocol over every container.
    if (Form* top = window_form(this); top != this) {
        top->Focus_Control(c);
        return;
    }
    if (in_focus_move_) {
        // A move asked for while the exit and enter calls run (a handler, or a message box
        // giving the focus back): done after them, dropped when an exit refuses.
        pending_focus_ = c;
        return;
    }
    bool moved_again = false;
    // Entries that refuse pass the focus on, however many stand in a row; a control entered a
    // third time in one move is a cycle that no entry ends, and the move stops there.
    std::unordered_map<WinControl*, int> entered;
    while (c != nullptr && ++entered[c] <= 2) {
        pending_focus_ = nullptr;
        WinControl* old = active_control_;
        if (old == c) break;
        std::vector<WinControl*> leaving, entering;
        // Containers holding both controls are neither left nor entered. From an edit on panel A
        // to one on panel B, leaving is the old edit, then A, and entering is the new edit, then
        // B; entering is run backwards, so B is entered before its edit.
        for (WinControl* p = old; p != nullptr && p != this && !p->Contains(c); p = p->Parent())
            leaving.push_back(p);
        for (WinControl* p = c; p != nullptr && p != this && !(old != nullptr && p->Contains(old));
             p = p->Parent()) {
            entering.push_back(p);
        }
        in_focus_move_ = true;
        // Clears the flag at the end of each round, also on a return or an exception; left set, it
        // would turn every later move into a pending one.
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{in_focus_move_};
        WinControl* refused = nullptr;
        for (WinControl* p : leaving) {
            auto alive = p->Alive_Token();
            bool ok = p->DoExit();
            // A refusal counts only while the control lives: one destroyed by its own exit handler
            // cannot keep the focus.
            if (!ok && !alive.expired()) {
                refused = p;
                break;
            }
        }
        if (refused != nullptr) {
            pending_focus_ = nullptr;
            if (old != nullptr) {
                // Posted, so that Qt finishes the focus change in progress before the old control
                // takes the focus back; by then another move may have succeeded, hence the test.
                Post_Call(old, [this, old] {
                    if (active_control_ == old && old->CanFocus())
                        old->win_impl().focus_widget()->setFocus(Qt::OtherFocusReason);
                });
            }
            return;
        }
        // An exit handler may have taken the new control off the form; the move is then dropped.
        if (!Contains(c)) return;
        // Set before the enter calls, so that their handlers already see the new control as
        // active.
        active_control_ = c;
        // Forms docked between the window and the control keep the same active control.
        for (WinControl* p = c->Parent(); p != nullptr && p != this; p = p->Parent()) {
            if (auto* docked = dynamic_cast<Form*>(p)) docked->active_control_ = c;
        }
        for (auto it = entering.rbegin(); it != entering.rend(); ++it) {
            // An earlier enter call may have removed a control further in.
            if (Contains(*it)) (*it)->DoEnter();
        }
        // A move asked for by one of the handlers becomes the next round, with exit and enter
        // calls of its own.
        c = pending_focus_;
        if (c != nullptr && c != active_control_) moved_again = true;
    }
    pending_focus_ = nullptr;
    // Qt's focus still rests on the control first asked for, so it has to follow when a handler
    // moved the focus on.
    if (moved_again && active_control_ != nullptr && active_control_->CanFocus()) {
        active_control_->win_impl().focus_widget()->setFocus(Qt::OtherFocusReason);
    }
    Scroll_Control_In_View(active_control_);
}

void Form::Control_Focused(WinControl* c, bool window_activated, bool passed_on) {
    if (Form* top = window_form(this); top != this) {
        top->Control_Focused(c, window_activated, passed_on);
        return;
    }
    // A focus passed on during a move is part of that move and must not be queued as a new one.
    if (passed_on && in_focus_move_) return;
    WinControl* held = active_control_;
    // When the window becomes active again Qt may focus another control than the one the form
    // holds; the held one gets the focus back, without exit and enter calls.
    if (window_activated && held != nullptr && held != c && Contains(held) && held->CanFocus()) {
        held->win_impl().focus_widget()->setFocus(Qt::OtherFocusReason);
        return;
    }
    Focus_Control(c);
}

bool Form::Drop_Focus() {
    if (in_focus_move_) {
        // Called from an exit or enter handler, it only cancels the queued move; the running one
        // goes on.
        pending_focus_ = nullptr;
        return false;
    }
    WinControl* old = active_control_;
    if (old != nullptr) {
        in_focus_move_ = true;
        struct Reset {
            bool& flag;
            ~Reset() { flag = false; }
        } reset{in_focus_move_};
        for (WinControl* p = old; p != nullptr && p != this; p = p->Parent()) {
            auto alive = p->Alive_Token();
            // A refusal leaves the active control as it was, although controls further in may
            // already have had their exit call.
            if (!p->DoExit() && !alive.expired()) return false;
        }
    }
    active_control_ = nullptr;
    // The form's own widget takes the keyboard, so that no control goes on receiving keys.
    if (Visible()) win_impl().widget->setFocus(Qt::OtherFocusReason);
    return true;
}

void Form::Control_Leaving(WinControl* c) {
    if (c == nullptr || c == this) return;
    // A container takes its contents along, so a pointer to a control inside it is cleared too;
    // otherwise the form could later focus a control that is gone.
    if (active_control_ != nullptr && (active_control_ == c || c->Contains(active_control_)))
        active_control_ = nullptr;
    if (pending_focus_ != nullptr && (pending_focus_ == c || c->Contains(pending_focus_)))
        pending_focus_ = nullptr;
    // The window a docked form lies in holds the same control as its active one.
    if (Parent() != nullptr) {
        if (Form* outer = Parent()->Parent_Form()) outer->Control_Leaving(c);
    }
}

bool Form::CloseQuery() {
    bool can_close = true;
    if (OnCloseQuery) OnCloseQuery(this, can_close);
    return can_close;
}

void Form::DoClose(Close_Action& action) {
    if (OnClose) OnClose(this, action);
}

void Form::DoShow() {
    if (OnShow) OnShow(this);
}

void Form::DoHide() {
    if (OnHide) OnHide(this);
}

void Form::Activate() {
    if (OnActivate) OnActivate(this);
}

void Form::Deactivate() {
    if (OnDeactivate) OnDeactivate(this);
}

void Form::Window_Activated(bool active) {
    // Repeated reports of the same state are dropped, so OnActivate and OnDeactivate alternate.
    if (active == active_) return;
    active_ = active;
    if (active)
        Activate();
    else
        Deactivate();
}

void Form::Window_Close_Requested() {
    if (System_Command(sys_command::close)) Close();
}

void Form::Close() {
    if (in_modal_) {
        // A modal form only gets its result here. CloseQuery and OnClose run in close_modal once
        // the loop has ended, so they are not asked twice.
        set_ModalResult(modal::cancel);
        return;
    }
    if (!CloseQuery()) return;
    Close_Action action = Close_Action::hide;
    DoClose(action);
    switch (action) {
        case Close_Action::none:
            return;
        case Close_Action::minimize:
            set_WindowState(Window_State::minimized);
            break;
        case Close_Action::free:
            Hide();
            // The freeing is posted, so the form still exists for the test of the main form below.
            Release();
            break;
        default:
            Hide();
            break;
    }
    // Closing the main form ends the program; a refused query or the action none has returned
    // before this.
    if (Application* app = Application::Instance(); app != nullptr && app->MainForm() == this)
        app->Terminate();
}

void Form::Release() {
    release_pending_ = true;
    // Freed from a posted call, so a handler of the form itself can release it and still return
    // into living code.
    Post_Call(this, [this] { Free(); });
}

void Form::set_ModalResult(int r) {
    modal_result_ = r;
    // Set before a loop exists or runs, the result is not lost: ShowModal tests it before it
    // enters the loop.
    if (r != modal::none && modal_loop_ != nullptr) modal_loop_->loop.quit();
}

void Form::close_modal() {
    if (!CloseQuery()) {
        // Putting the result back to none is how a refusal reaches ShowModal, which then runs its
        // loop again.
        modal_result_ = modal::none;
        return;
    }
    Close_Action action = Close_Action::hide;
    DoClose(action);
    if (action == Close_Action::none)
        modal_result_ = modal::none;
    else if (action == Close_Action::free)
        release_after_modal_ = true;
}

namespace {

// A modal form holds the windows that are open when it is shown, as the desktop this layer
// replaces does: they are disabled for its run and enabled again after. A window shown during
// the run (a form opened from a main window shown modally) takes input as usual, which a modality
// of the whole application would refuse it.
class Modal_Window_Hold {
public:
    explicit Modal_Window_Hold(QWidget* modal) {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // Windows already disabled are left out. When one modal form opens another, those held
            // by the first stay disabled after the second ends, and the first enables them later.
            if (top == modal || !top->isVisible() || !top->isEnabled()) continue;
            top->setEnabled(false);
            held_.emplace_back(top);
        }
    }
    ~Modal_Window_Hold() {
        for (const QPointer<QWidget>& top : held_)
            if (top != nullptr) top->setEnabled(true);
    }
    Modal_Window_Hold(const Modal_Window_Hold&) = delete;
    Modal_Window_Hold& operator=(const Modal_Window_Hold&) = delete;

private:
    // A window destroyed during the run turns its pointer to null and is passed over at the end.
    std::vector<QPointer<QWidget>> held_;
};

}  // namespace

int Form::ShowModal() {
    if (in_modal_ || Visible()) throw Gui_Error("A visible form cannot be shown modally");
    Screen& screen = Screen::Instance();
    auto previous = screen.ActiveForm();
    auto previous_alive =
        previous != nullptr ? previous->Alive_Token() : std::weak_ptr<const int>();
    modal_result_ = modal::none;
    release_after_modal_ = false;
    // Set before Show, because the choice of the owner window asks In_Modal().
    in_modal_ = true;
    screen.modal_stack.push_back(this);
    QWidget* w = win_impl().widget;
    std::optional<Modal_Window_Hold> hold(std::in_place, w);
    Modal_Loop loop;
    modal_loop_ = &loop;
    // Undoes the modal state also when a handler throws, so that the form does not keep a pointer
    // to the local loop or stay on the modal stack.
    struct Finish {
        Form& f;
        ~Finish() {
            f.modal_loop_ = nullptr;
            f.in_modal_ = false;
            auto& st = Screen::Instance().modal_stack;
            st.erase(std::remove(st.begin(), st.end(), &f), st.end());
        }
    } finish{*this};
    Show();
    Application* app = Application::Instance();
    for (;;) {
        // When the program is ending, the form leaves without CloseQuery or OnClose, and a missing
        // result becomes cancel.
        if (app != nullptr && app->Terminated()) {
            if (modal_result_ == modal::none) modal_result_ = modal::cancel;
            break;
        }
        // Skipped when a handler has already set a result during Show; nothing would end the loop
        // then.
        if (modal_result_ == modal::none) loop.loop.exec();
        if (app != nullptr && app->Terminated()) continue;
        if (modal_result_ != modal::none) {
            close_modal();
            // close_modal resets the result when the close is refused, and the form stays open for
            // another round.
            if (modal_result_ != modal::none) break;
        }
    }
    modal_loop_ = nullptr;
    Hide();
    // The other windows are enabled before the focus goes back, since a disabled window cannot
    // take it.
    hold.reset();
    // The form that was active before may have been destroyed or hidden during the run.
    if (previous != nullptr && !previous_alive.expired() && previous->Visible())
        previous->SetFocus();
    // Release only posts the freeing, so the result can still be read for the return.
    if (release_after_modal_) Release();
    return modal_result_;
}

}  // namespace qzv::plat
