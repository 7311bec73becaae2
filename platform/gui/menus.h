// Menus: menu items (caption with "&" marking the accelerator and "&&" for "&", "-" for a
// separator, checks and radio groups, shortcut, picture, sub-items), the main menu shown as a
// form's menu bar, and popup menus opened at a point. Both kinds of menu lay out right to left
// when their direction says so.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/canvas.h"
#include "platform/gui/control.h"

namespace qzv::plat {

class Menu_Item : public Component {
protected:
    explicit Menu_Item(Component* owner);

public:
    ~Menu_Item() override;

    const std::string& Caption() const { return caption_; }
    void set_Caption(const std::string& caption);
    bool Is_Line() const { return caption_ == "-"; }
    bool Enabled() const { return enabled_; }
    void set_Enabled(bool v);
    bool Visible() const { return visible_; }
    void set_Visible(bool v);
    bool Checked() const { return checked_; }
    // Checking a radio item unchecks the radio items of its group among its siblings.
    void set_Checked(bool v);
    bool RadioItem() const { return radio_item_; }
    void set_RadioItem(bool v);
    int GroupIndex() const { return group_index_; }
    void set_GroupIndex(int g) { group_index_ = g; }
    // A click checks the item (a radio item) or turns its check over.
    bool AutoCheck() const { return auto_check_; }
    void set_AutoCheck(bool v) { auto_check_ = v; }
    // Starts a new column of the menu; kept, the desktop's menus have one column.
    bool Break() const { return break_; }
    void set_Break(bool v) { break_ = v; }
    // The default item is shown in bold.
    bool Default() const { return default_; }
    void set_Default(bool v);
    const std::string& Hint() const { return hint_; }
    void set_Hint(const std::string& hint);
    int HelpContext() const { return help_context_; }
    void set_HelpContext(int c) { help_context_ = c; }
    Shortcut ShortCut() const { return shortcut_; }
    void set_ShortCut(Shortcut sc);
    // The item's picture, shown at 24 x 24.
    const Bitmap& Picture() const { return picture_; }
    void set_Picture(const Bitmap& b);

    int Count() const { return static_cast<int>(items_.size()); }
    Menu_Item* Items(int index) const;
    int IndexOf(const Menu_Item* item) const;
    Menu_Item* Parent_Item() const { return parent_; }
    void Add(Menu_Item* item);
    // Inserts before `index` (Count() appends).
    void Insert(int index, Menu_Item* item);
    // Takes the item out of the sub-items; it is not freed.
    void Remove(Menu_Item* item);
    // Frees the sub-item at `index`.
    void Delete(int index);
    void Clear();

    virtual void Click();
    Notify_Event OnClick;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    void apply();
    std::unique_ptr<Impl> impl_;
    std::string caption_;
    bool enabled_ = true, visible_ = true, checked_ = false, radio_item_ = false;
    bool auto_check_ = false, break_ = false, default_ = false;
    int group_index_ = 0;
    std::string hint_;
    int help_context_ = 0;
    Shortcut shortcut_ = 0;
    Bitmap picture_;
    std::vector<Menu_Item*> items_;
    Menu_Item* parent_ = nullptr;
};

// The common part of the two menus: the root item whose sub-items are the menu, and the
// writing direction.
class Menu_Base : public Component {
protected:
    explicit Menu_Base(Component* owner);

public:
    ~Menu_Base() override;
    void Create() override;
    Menu_Item& Items() const { return *root_; }
    BiDi_Mode BiDiMode() const { return bidi_; }
    void set_BiDiMode(BiDi_Mode m);
    bool Right_To_Left() const { return bidi_ == BiDi_Mode::right_to_left; }

protected:
    virtual void Apply_Direction();

private:
    Menu_Item* root_ = nullptr;
    BiDi_Mode bidi_ = BiDi_Mode::left_to_right;
};

// A form's menu bar (Form::set_Menu).
class Main_Menu : public Menu_Base {
protected:
    using Menu_Base::Menu_Base;

public:
    void Create() override;
    // The bar's height in pixels.
    int Bar_Height() const;

protected:
    void Apply_Direction() override;
};

enum class Popup_Alignment { left, center, right };

// A control's popup menu: opened by the control's context menu or by Popup at a point.
class Popup_Menu : public Menu_Base {
protected:
    using Menu_Base::Menu_Base;

public:
    // Opens the menu at a point of the screen: its left edge there (left), centred on it, or
    // its right edge there. Right to left, left and right swap: the menu opens from the right.
    virtual void Popup(int screen_x, int screen_y);
    Popup_Alignment Alignment() const { return alignment_; }
    void set_Alignment(Popup_Alignment a) { alignment_ = a; }
    // Where the last Popup placed the menu.
    Rect Popup_Rect() const { return popup_rect_; }
    Notify_Event OnPopup;

private:
    Popup_Alignment alignment_ = Popup_Alignment::left;
    Rect popup_rect_;
};

}  // namespace qzv::plat
