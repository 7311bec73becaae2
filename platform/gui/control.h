// Controls: the visual component base (bounds, alignment, visibility, enabling, colours and
// fonts with their parent's, hints, cursor, mouse events, painting on a Canvas), the windowless
// graphic control painted on its parent, and the windowed control with children, tab order,
// focus and keys. Geometry is absolute and never mirrored by the layer.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/component/component.h"
#include "platform/gui/canvas.h"
#include "platform/gui/keys.h"

namespace qzv::plat {

class WinControl;
class Form;
class Bitmap;

enum class Align { none, top, bottom, left, right, client };
enum class Cursor {
    default_cursor,
    arrow,
    ibeam,
    wait,
    cross,
    hand,
    size_all,
    size_ns,
    size_we,
    no,
    app_start,
    help
};
enum class BiDi_Mode { left_to_right, right_to_left };
enum class Text_Align { left, right, center };

using Notify_Event = std::function<void(Component* sender)>;
using Mouse_Event =
    std::function<void(Component* sender, Mouse_Button button, Shift_State shift, int x, int y)>;
using Mouse_Move_Event = std::function<void(Component* sender, Shift_State shift, int x, int y)>;
using Key_Event = std::function<void(Component* sender, Key_Code& key, Shift_State shift)>;
using Key_Press_Event = std::function<void(Component* sender, char32_t& key)>;

// Scroll bars, borders and in-process drag and drop of controls.
enum class Scroll_Bars { none, horizontal, vertical, both };
enum class Scroll_Kind { horizontal, vertical };
// A step of a scroll bar: line and page steps (up means left on a horizontal bar), the thumb
// dragged (track) and let go (position), the bar's two ends, and the end of a thumb drag.
enum class Scroll_Code {
    line_up,
    line_down,
    page_up,
    page_down,
    thumb_position,
    thumb_track,
    top,
    bottom,
    end_scroll
};
enum class Control_Border { none, single };
enum class Drag_State { enter, leave, move };
using Drag_Over_Event = std::function<void(Component* sender, Component* source, int x, int y,
                                           Drag_State state, bool& accept)>;
using Drag_Drop_Event = std::function<void(Component* sender, Component* source, int x, int y)>;
using End_Drag_Event = std::function<void(Component* sender, Component* target, int x, int y)>;
using Scroll_Event =
    std::function<void(Component* sender, Scroll_Kind bar, Scroll_Code code, int position)>;

// A control that answers Enter or Esc for its form (the default and cancel buttons). Asked
// with focused true for the control that has the focus, then of the form's controls in order.
class Dialog_Key_Target {
public:
    virtual ~Dialog_Key_Target() = default;
    virtual bool Takes_Dialog_Key(Key_Code key, bool focused) const = 0;
    virtual bool Dialog_Key(Key_Code key) = 0;
};

// A control's popup menu (menus.h).
class Popup_Menu;

class Control : public Component {
protected:
    explicit Control(Component* owner);

public:
    ~Control() override;

    WinControl* Parent() const { return parent_; }
    virtual void set_Parent(WinControl* parent);
    // The nearest form through the parents (this control when it is a form; a form docked in
    // another form for the controls on it).
    Form* Parent_Form() const;
    // The control itself when it is a form, else none: the walks through the parents test each
    // level without a dynamic_cast.
    virtual const Form* As_Form() const { return nullptr; }
    virtual bool Is_Windowed() const { return false; }

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void set_Left(int v) { SetBounds(v, top_, width_, height_); }
    void set_Top(int v) { SetBounds(left_, v, width_, height_); }
    void set_Width(int v) { SetBounds(left_, top_, v, height_); }
    void set_Height(int v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(int left, int top, int width, int height);
    Rect BoundsRect() const { return Bounds_Rect(left_, top_, width_, height_); }
    virtual Rect ClientRect() const { return Rect{0, 0, width_, height_}; }
    int ClientWidth() const { return ClientRect().Width(); }
    int ClientHeight() const { return ClientRect().Height(); }
    void set_ClientWidth(int v) { set_Width(width_ + v - ClientWidth()); }
    void set_ClientHeight(int v) { set_Height(height_ + v - ClientHeight()); }
    Point ClientToScreen(Point p) const;
    Point ScreenToClient(Point p) const;

    Align Align_() const { return align_; }
    void set_Align(Align a);

    bool Visible() const { return visible_; }
    virtual void set_Visible(bool v);
    void Show() { set_Visible(true); }
    void Hide() { set_Visible(false); }
    // Visible, and so are all its parents up to a visible form.
    bool Showing() const;
    bool Enabled() const { return enabled_; }
    void set_Enabled(bool v);

    Color Color_() const { return color_; }
    void set_Color(Color c);
    bool ParentColor() const { return parent_color_; }
    void set_ParentColor(bool v);
    const Font& Font_() const { return font_; }
    void set_Font(const Font& f);
    bool ParentFont() const { return parent_font_; }
    void set_ParentFont(bool v);
    BiDi_Mode BiDiMode() const { return bidi_; }
    void set_BiDiMode(BiDi_Mode m);
    bool Right_To_Left() const { return bidi_ == BiDi_Mode::right_to_left; }
    bool Transparent() const { return transparent_; }
    void set_Transparent(bool v);

    const std::string& Caption() const { return caption_; }
    void set_Caption(const std::string& text);
    const std::string& Hint() const { return hint_; }
    void set_Hint(const std::string& text);
    bool ShowHint() const { return show_hint_; }
    void set_ShowHint(bool v);
    Cursor Cursor_() const { return cursor_; }
    void set_Cursor(Cursor c);
    Popup_Menu* PopupMenu() const { return popup_menu_; }
    void set_PopupMenu(Popup_Menu* menu);

    // Paints the control; (0, 0) is its top-left corner.
    virtual void Paint(Canvas& canvas) { (void)canvas; }
    void Invalidate();
    void Invalidate_Rect(const Rect& r);
    // Paints now what is invalid.
    void Update();
    void BringToFront();
    void SendToBack();

    // Mouse: the virtuals fire the events; overrides call the base to keep them.
    virtual void MouseDown(Mouse_Button button, Shift_State shift, int x, int y);
    virtual void MouseMove(Shift_State shift, int x, int y);
    virtual void MouseUp(Mouse_Button button, Shift_State shift, int x, int y);
    virtual void Click();
    virtual void DblClick();
    virtual void MouseEnter();
    virtual void MouseLeave();

    Mouse_Event OnMouseDown;
    Mouse_Move_Event OnMouseMove;
    Mouse_Event OnMouseUp;
    Notify_Event OnClick;
    Notify_Event OnDblClick;
    Notify_Event OnMouseEnter;
    Notify_Event OnMouseLeave;
    Notify_Event OnResize;

    void Notification(Component* c, Operation op) override;

    // ---- scaling, drag and drop
    // Scales the bounds by m / d (edges rounded, so neighbours stay neighbours) and an own font.
    virtual void ChangeScale(int m, int d);
    // Starts dragging this control: at once, or once the mouse moved `threshold` pixels with
    // the button held (5 when negative). The control under the mouse is asked through
    // DragOver; letting go over one that accepts drops there; the source then hears EndDrag.
    void Begin_Drag(bool immediate, int threshold = -1);
    bool Dragging() const;
    // Ends this control's drag: dropping on the control under the mouse when `drop` and it accepts.
    void End_Drag(bool drop);
    // The virtuals fire the events; a control accepts when it has an OnDragOver that accepts.
    virtual void DragOver(Control* source, int x, int y, Drag_State state, bool& accept);
    virtual void DragDrop(Control* source, int x, int y);
    virtual void DoEndDrag(Control* target, int x, int y);
    Drag_Over_Event OnDragOver;
    Drag_Drop_Event OnDragDrop;
    End_Drag_Event OnEndDrag;
    // Draws the control with its children, native ones too, into the bitmap (sized to fit).
    void Paint_To_Bitmap(Bitmap& bitmap);
    // Draws the control with its children into the rectangle of a canvas, scaled to fill it,
    // at the canvas's own resolution (a printer's page gets text and lines, not a screen picture).
    void Paint_To_Canvas(Canvas& canvas, const Rect& dest);

protected:
    // Change notices for derived classes (a hosted native widget follows them).
    virtual void Enabled_Changed() {}
    virtual void Color_Changed() { Invalidate(); }
    virtual void Font_Changed() { Invalidate(); }
    virtual void Caption_Changed() { Invalidate(); }
    virtual void BiDiMode_Changed() { Invalidate(); }
    virtual void Visible_Changed() {}
    virtual void Hint_Changed() {}
    virtual void Cursor_Changed() {}
    virtual void Transparent_Changed() { Invalidate(); }
    // Called after the size changed; fires OnResize.
    virtual void Resize();
    // Pushes the bounds and visibility to the window system.
    virtual void Apply_Bounds() {}
    virtual void Apply_Visible() {}

    void Parent_Color_Changed();
    void Parent_Font_Changed();
    void Request_Parent_Realign();

    friend class WinControl;

private:
    WinControl* parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    Align align_ = Align::none;
    bool visible_ = true;
    bool enabled_ = true;
    Color color_ = color::btn_face;
    bool parent_color_ = false;
    Font font_;
    bool parent_font_ = true;
    BiDi_Mode bidi_ = BiDi_Mode::left_to_right;
    bool transparent_ = false;
    std::string caption_;
    std::string hint_;
    bool show_hint_ = false;
    Cursor cursor_ = Cursor::default_cursor;
    Popup_Menu* popup_menu_ = nullptr;
};

// A control without a window of its own, painted by its parent and always below its windowed
// siblings; it receives the mouse where no windowed sibling lies.
class GraphicControl : public Control {
protected:
    explicit GraphicControl(Component* owner);

public:
};

// A control with a window: children, tab order, focus and keys. A native Qt widget of the
// standard controls lives inside it (see control_p.h).
class WinControl : public Control {
protected:
    explicit WinControl(Component* owner);

public:
    ~WinControl() override;
    bool Is_Windowed() const override { return true; }
    void set_Parent(WinControl* parent) override;
    void SetBounds(int left, int top, int width, int height) override;

    // Children in painting order (graphic ones painted first, windowed ones above them).
    const std::vector<Control*>& Controls() const { return controls_; }
    int ControlCount() const { return static_cast<int>(controls_.size()); }
    // Whether `c` lies somewhere inside this control.
    bool Contains(const Control* c) const;

    // The area the aligned children fill: the client rectangle less borders.
    virtual void AdjustClientRect(Rect& r) const { (void)r; }
    // Docks the aligned children: top, bottom, left, right, then client; within each kind by
    // position (top edges down, bottom edges up, ...), ties in child order.
    virtual void Realign();
    void DisableAlign() { ++align_lock_; }
    void EnableAlign();

    bool TabStop() const { return tab_stop_; }
    void set_TabStop(bool v) { tab_stop_ = v; }
    // Position among the parent's windowed children in tab order; -1 without parent.
    std::int16_t TabOrder() const;
    // Moves the control in its parent's tab order (a value out of range moves it to the end).
    // A control kept after its siblings (below) moves only among the others kept so.
    void set_TabOrder(std::int16_t order);
    // Whether the control stands after every sibling that is not, in its parent's tab order:
    // a button the Tab key reaches after the fields around it, whose place gives none of
    // those siblings another tab order.
    bool Tab_After_Siblings() const { return tab_after_siblings_; }
    // The windowed controls inside, in tab order, depth first.
    void Get_Tab_Order_List(std::vector<WinControl*>& list) const;
    WinControl* FindNextControl(WinControl* current, bool forward, bool check_tab_stop,
                                bool check_parent) const;
    void SelectNext(WinControl* current, bool forward, bool check_tab_stop);

    bool CanFocus() const;
    bool Focused() const;
    virtual void SetFocus();
    // Whether Tab reaches the control as an ordinary key instead of moving the focus.
    bool Wants_Tab() const { return wants_tab_; }
    void set_Wants_Tab(bool v) { wants_tab_ = v; }

    // Keys: the virtuals fire the events; setting the key to 0 consumes it.
    virtual void KeyDown(Key_Code& key, Shift_State shift);
    virtual void KeyUp(Key_Code& key, Shift_State shift);
    virtual void KeyPress(char32_t& key);
    // The focus protocol: called on each container entered (outermost first) and left
    // (innermost first) when the focus moves. An exit answering false refuses: the focus goes
    // back to the control that had it, after the current event.
    virtual void DoEnter();
    virtual bool DoExit();

    Key_Event OnKeyDown;
    Key_Event OnKeyUp;
    Key_Press_Event OnKeyPress;
    Notify_Event OnEnter;
    Notify_Event OnExit;

    struct Win_Impl;
    Win_Impl& win_impl() { return *win_; }

    // ---- borders, scroll bars, keys, alignment notices, painting to a bitmap
    // The border and the scroll bars lie outside the client area: ClientRect starts at 0, 0,
    // and children, painting and the mouse use client coordinates. Client_Origin is where the
    // client area starts in the control's window.
    Rect ClientRect() const override;
    Point Client_Origin() const;
    // Room kept above the client area (a form's menu bar).
    int Top_Inset() const { return top_inset_; }
    void set_Top_Inset(int h);
    void ChangeScale(int m, int d) override;
    // A single border is a sunken 3-D edge of two pixels, or with Ctl3D off a flat line of one.
    Control_Border Border() const { return border_; }
    void set_Border(Control_Border b);
    bool Ctl3D() const { return ctl3d_; }
    void set_Ctl3D(bool v);
    int Border_Width() const;
    // Tab, Enter and Esc reach only the control (no focus move, no default or cancel button).
    bool Wants_All_Keys() const { return wants_all_keys_; }
    void set_Wants_All_Keys(bool v) { wants_all_keys_ = v; }

    Scroll_Bars ScrollBars() const { return scroll_bars_; }
    void set_ScrollBars(Scroll_Bars s);
    // The vertical bar stands on the left (for right-to-left controls that ask for it).
    bool Vertical_Bar_Left() const { return vertical_bar_left_; }
    void set_Vertical_Bar_Left(bool v);
    // Per bar: range, position (kept inside the range less the page), page and enabling.
    void Set_Scroll_Range(Scroll_Kind bar, int min, int max);
    int Scroll_Min(Scroll_Kind bar) const;
    int Scroll_Max(Scroll_Kind bar) const;
    int Scroll_Pos(Scroll_Kind bar) const;
    void set_Scroll_Pos(Scroll_Kind bar, int pos);
    int Scroll_Page(Scroll_Kind bar) const;
    void set_Scroll_Page(Scroll_Kind bar, int page);
    bool Scroll_Enabled(Scroll_Kind bar) const;
    void set_Scroll_Enabled(Scroll_Kind bar, bool v);
    // Told once of each step the user takes on a bar, with the bar's position after it;
    // fires OnScroll. Positions set in code are not told.
    virtual void Scroll_Step(Scroll_Kind bar, Scroll_Code code, int position);
    Scroll_Event OnScroll;

    // Docks the aligned children (see below); overrides may lay their children out themselves.
    // Told through Control_List_Change of every child inserted (after) and removed (after).
    virtual void Control_List_Change(Control* c, bool inserted) {
        (void)c;
        (void)inserted;
    }

protected:
    // For forms: the window is a top-level one.
    WinControl(Component* owner, bool top_level);
    // Set before the control has a parent.
    void set_Tab_After_Siblings(bool v) { tab_after_siblings_ = v; }
    void Apply_Bounds() override;
    void Apply_Visible() override;
    void Enabled_Changed() override;
    void Hint_Changed() override;
    void Cursor_Changed() override;
    void BiDiMode_Changed() override;
    void Font_Changed() override;

private:
    friend class Control;
    void insert_control(Control* c);
    void remove_control(Control* c);

    std::unique_ptr<Win_Impl> win_;
    std::vector<Control*> controls_;
    std::vector<WinControl*> tab_list_;
    bool tab_stop_ = false;
    bool tab_after_siblings_ = false;
    bool wants_tab_ = false;
    int align_lock_ = 0;
    bool aligning_ = false;
    bool align_pending_ = false;
    // Borders, scroll bars and keys.
    void layout_scroll_bars();
    void raise_scroll_bars();
    Control_Border border_ = Control_Border::none;
    bool ctl3d_ = true;
    int top_inset_ = 0;
    bool wants_all_keys_ = false;
    Scroll_Bars scroll_bars_ = Scroll_Bars::none;
    bool vertical_bar_left_ = false;
};

}  // namespace qzv::plat
