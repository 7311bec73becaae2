// Forms: top-level windows with caption, border style and icons, position, stay on top, key
// preview, the active control and the focus protocol, show / hide / close with close query and
// close action, and modal showing with a modal result in a nested event loop.
#pragma once
#include <vector>

#include "platform/gui/control.h"

namespace qzv::plat {
class Main_Menu;
}

namespace qzv::plat {

enum class Border_Style { none, single, sizeable, dialog, tool_window, size_tool_window };
enum class Form_Position { designed, screen_center, default_position };
enum class Close_Action { none, hide, free, minimize };
enum class Window_State { normal, minimized, maximized };

namespace border_icon {
constexpr unsigned system_menu = 1;
constexpr unsigned minimize = 2;
constexpr unsigned maximize = 4;
constexpr unsigned help = 8;
}  // namespace border_icon

namespace modal {
constexpr int none = 0, ok = 1, cancel = 2, abort = 3, retry = 4, ignore = 5, yes = 6, no = 7,
              all = 8, no_to_all = 9, yes_to_all = 10, close = 11;
}  // namespace modal

// Window commands: those of the window system, and the program's own (Linux window menus take
// no items of ours, so they come only through Perform_System_Command).
namespace sys_command {
constexpr unsigned minimize = 0xF020, maximize = 0xF030, close = 0xF060, restore = 0xF120;
constexpr unsigned calculator = 0xFFF0, calendar = 0xFFF1;
}  // namespace sys_command

using Close_Query_Event = std::function<void(Component* sender, bool& can_close)>;
using Close_Event = std::function<void(Component* sender, Close_Action& action)>;
using Paint_Event = std::function<void(Component* sender, Canvas& canvas)>;

class Form : public WinControl {
protected:
    explicit Form(Component* owner);

public:
    ~Form() override;

    const Form* As_Form() const override { return this; }
    Border_Style BorderStyle() const { return border_style_; }
    void set_BorderStyle(Border_Style s);
    unsigned BorderIcons() const { return border_icons_; }
    void set_BorderIcons(unsigned icons);
    Form_Position Position() const { return position_; }
    void set_Position(Form_Position p) { position_ = p; }
    bool StayOnTop() const { return stay_on_top_; }
    void set_StayOnTop(bool v);
    Window_State WindowState() const;
    void set_WindowState(Window_State s);
    // The form sees every key before its controls.
    bool KeyPreview() const { return key_preview_; }
    void set_KeyPreview(bool v) { key_preview_ = v; }

    // The control that has (or gets, when the form shows) the focus.
    WinControl* ActiveControl() const { return active_control_; }
    void set_ActiveControl(WinControl* c);
    // Moves the focus inside the form with the exit and enter calls of the focus protocol.
    void Focus_Control(WinControl* c);
    // A native focus-in of one of the form's controls: a move to it, except when the window
    // only got its focus back (a message box closed, the window activated): the control the
    // form holds keeps the focus then, so that a control that refused its exit is not left
    // again, and asked again, by every return of the focus. A focus the window system passed
    // on by itself (its focused widget was hidden or disabled) while the form moves the focus
    // is no move: the form's move ends where it was going.
    void Control_Focused(WinControl* c, bool window_activated, bool passed_on = false);
    // Takes the focus from the active control (its exit calls may refuse) and gives it to the
    // form itself, which then receives the keys; answers whether no control holds it now.
    bool Drop_Focus();
    // Whether the form's window is the active window.
    bool Active() const;
    void SetFocus() override;

    // Docks the form in a windowed control (a tab sheet) or, with none, makes it a window
    // again. Docked it stays a form: its controls find it as their form, and the focus moving
    // inside it runs the focus protocol of the window it lies in.
    void set_Parent(WinControl* parent) override;
    bool Docked() const { return Parent() != nullptr; }

    void set_Visible(bool v) override;
    void Show();
    void Hide() { set_Visible(false); }
    // Closes as the close query and close action say; a modal form ends with cancel.
    void Close();
    // Shows the form modally and answers the modal result that ended it.
    int ShowModal();
    int ModalResult() const { return modal_result_; }
    void set_ModalResult(int r);
    bool In_Modal() const { return in_modal_; }
    // Frees the form after the current event. From then on the form is going: the program's
    // lookups of open forms pass it by, so that nothing binds it in the meantime.
    void Release();
    bool Release_Pending() const { return release_pending_; }

    virtual bool CloseQuery();
    virtual void DoClose(Close_Action& action);
    virtual void DoShow();
    virtual void DoHide();
    virtual void Activate();
    virtual void Deactivate();
    void Paint(Canvas& canvas) override;

    // ---- the window (form_window.cpp)
    // Asked before the window system resizes the form (the size may be changed); false keeps
    // the present size.
    virtual bool CanResize(int& new_width, int& new_height);
    // A window command (sys_command) from the window system or Perform_System_Command; false
    // refuses it, and a window the system changed is put back as it was.
    virtual bool System_Command(unsigned command);
    // Sends a window command as the window system would: asked first, then carried out.
    void Perform_System_Command(unsigned command);
    // The window shows only its part outside the client area and the given rectangles (client
    // coordinates), until the region is cleared.
    void set_Window_Region(const std::vector<Rect>& rects);
    void Clear_Window_Region();
    bool Has_Window_Region() const;
    // The layer's notice of a window state the window system has set.
    void Window_State_Changed();

    // ---- scrolling (form_scroll.cpp)
    // On: while the form is smaller than the extent of its controls, bars scroll the controls
    // that are not aligned (docked panels, such as tool and status bars, stay in place), and a
    // control that takes the focus is scrolled into view.
    bool AutoScroll() const { return auto_scroll_; }
    void set_AutoScroll(bool v);
    // How far the controls are scrolled, in pixels.
    int Scroll_Offset(Scroll_Kind bar) const { return scroll_offset_[bar_index(bar)]; }
    void Scroll_To(Scroll_Kind bar, int offset);
    void Scroll_Control_In_View(const Control* c);
    void Scroll_Step(Scroll_Kind bar, Scroll_Code code, int position) override;
    // Told just before the controls are mirrored across the client width (left becomes the
    // width less left and their width), as a change of writing direction does: the view turns
    // to the other end of the scrolled area with them, so that together they are mirrored
    // across the whole area, not the part in view. The area keeps that width while they lie
    // within it, so that mirroring back finds each control where it was.
    void Mirror_Scrolled_View();

    // The menu bar shown above the client area (menus.cpp).
    Main_Menu* Menu() const { return menu_; }
    void set_Menu(Main_Menu* menu);
    void Place_Menu_Bar();
    void Notification(Component* c, Operation op) override;

    Close_Query_Event OnCloseQuery;
    Close_Event OnClose;
    Notify_Event OnShow;
    Notify_Event OnHide;
    Notify_Event OnActivate;
    Notify_Event OnDeactivate;
    Paint_Event OnPaint;

    // The layer's own notices (from the window system and from controls going away).
    void Window_Activated(bool active);
    void Window_Close_Requested();
    void Control_Leaving(WinControl* c);

protected:
    void Caption_Changed() override;
    void Apply_Bounds() override;
    void Resize() override;
    // The vertical bar moves to the side the text starts from.
    void BiDiMode_Changed() override;

private:
    void apply_window_flags();
    void keep_above_owner();
    static int bar_index(Scroll_Kind bar) { return bar == Scroll_Kind::horizontal ? 0 : 1; }
    void update_scroll_bars();
    int scroll_extent(Scroll_Kind bar) const;
    int scroll_range(Scroll_Kind bar) const;
    int scroll_max(Scroll_Kind bar) const;
    void close_modal();

    Border_Style border_style_ = Border_Style::sizeable;
    unsigned border_icons_ =
        border_icon::system_menu | border_icon::minimize | border_icon::maximize;
    Form_Position position_ = Form_Position::designed;
    bool stay_on_top_ = false;
    bool key_preview_ = false;
    WinControl* active_control_ = nullptr;
    WinControl* pending_focus_ = nullptr;
    bool in_focus_move_ = false;
    int modal_result_ = modal::none;
    bool in_modal_ = false;
    bool positioned_ = false;
    bool active_ = false;
    bool release_after_modal_ = false;
    bool release_pending_ = false;
    Window_State window_state_ = Window_State::normal;
    struct Modal_Loop;
    Modal_Loop* modal_loop_ = nullptr;
    Main_Menu* menu_ = nullptr;
    bool applying_state_ = false;  // our own set_WindowState, not the window system's
    bool putting_back_ = false;    // a refused window command is being undone
    Rect normal_bounds_;           // the bounds before maximising
    bool auto_scroll_ = false;
    bool updating_scroll_ = false;
    int scroll_offset_[2] = {0, 0};
    int horizontal_max_ = 0;  // the horizontal offset's limit as last applied
    int mirror_width_ = 0;    // the scrolled width the controls were last mirrored across
    Form* owner_ = nullptr;   // the window it stays above while shown, not owned
    std::weak_ptr<const int> owner_alive_;
};

}  // namespace qzv::plat
