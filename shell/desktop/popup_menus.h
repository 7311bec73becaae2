// The system's bilingual right-click menu: items added by name with an Arabic and a Latin
// caption, numbered as accelerators ("&1 ", "&2 " ...) and switched on and off through the same
// availability modes as the controls. Items for administrators are shown to everybody and usable
// only by an administrator; secured items (tag 10) are those the per-user control security may
// switch off by their name.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "data/language_texts.h"
#include "platform/gui/menus.h"

namespace qzv {

class O_PopupMenu;

// The tag of the items the per-user control security of forms and grids may switch off.
constexpr int Secured_Menu_Tag = 10;

class o_popup_menu_item : public plat::Menu_Item {
protected:
    // Built by plat::Make; owned by the popup menu.
    explicit o_popup_menu_item(plat::Component* owner) : plat::Menu_Item(owner) {}

public:
    T_Control_Mode mode() const { return f_mode; }
    // Ignored while the mode is one of the "always" modes, which cannot be left. Otherwise the
    // item is shown unless the mode hides it and enabled unless it is shown without stop.
    void set_mode(T_Control_Mode value);
    T_Control_Mode org_mode() const { return f_org_mode; }
    // Stores the mode the item was made with and takes it as the mode.
    void set_org_mode(T_Control_Mode value);
    bool menu_visible() const;
    void set_menu_visible(bool value);
    bool menu_enable() const;
    // False shows the item disabled.
    void set_menu_enable(bool value);
    // '1' when the item was made usable: its org mode is unknown or one of the edited modes.
    T_Logic is_allowed() const;

    std::string acaption() const { return f_caption.atext(); }
    void set_acaption(std::string_view text);
    std::string lcaption() const { return f_caption.ltext(); }
    void set_lcaption(std::string_view text);
    T_Logic is_separator() const { return f_is_separator; }
    // The accelerator number; -1 until the menu numbers the item.
    int order() const { return f_order; }
    o_popup_menu_item* get_item(int index) const;

    // Shows the caption of the menu's language behind its accelerator ("&" + character + " "),
    // a separator's unchanged, and refreshes the sub-items the same way.
    void Refresh_Caption();
    // Numbers the visible sub-items that are not separators 1, 2, 3 in order.
    void Set_Items_Order();

private:
    friend class O_PopupMenu;
    O_PopupMenu* popup_menu() const;
    // Visible and not a separator: the item counts in the numbering.
    bool Takes_Number() const;
    // Numbers the items under the parent that take a number 1, 2, 3 in order.
    static void Number_Items(const plat::Menu_Item& parent);

    o_language_text_list f_caption;
    T_Logic f_is_separator = Logic_False;
    int f_order = -1;
    T_Control_Mode f_mode = CONTROL_IS_EDITED;
    T_Control_Mode f_org_mode = CONTROL_IS_EDITED;
};

class O_PopupMenu : public plat::Popup_Menu {
protected:
    // Built by plat::Make.
    explicit O_PopupMenu(plat::Component* owner) : plat::Popup_Menu(owner) {}

public:
    // Without a language (the Latin captions show), laid out left to right.
    void Create() override;

    T_Language Language() const { return F_Lang; }
    // A different language is stored; the menu takes its writing direction and every item
    // shows the captions of that language.
    virtual void set_Language(T_Language value);
    const std::string& session_id() const { return f_session_id; }
    void set_session_id(std::string_view id) { f_session_id = std::string(id); }

    // Numbers the visible top items that are not separators 1, 2, 3, and the visible sub-items
    // of each of them the same way.
    void set_menus_order();
    // Frees every item, the last first.
    void Clear_Menus();
    o_popup_menu_item* get_item(int index) const;
    // The item of that name (letter case ignored): each top item in order, then its descendants
    // depth first; nullptr when none.
    o_popup_menu_item* Get_Menu_By_Name(std::string_view name) const;

    // The item of that name, made under the father (at the top without one) when the menu has
    // none. Either way it takes both captions and the click handler, is a separator when the
    // Arabic caption is "-", and the menu is numbered and its captions refreshed.
    o_popup_menu_item* Add_son_Menu(o_popup_menu_item* father, std::string_view name,
                                    std::string_view a_caption, std::string_view l_caption,
                                    plat::Notify_Event on_click);
    o_popup_menu_item* Add_Menu(std::string_view name, std::string_view a_caption,
                                std::string_view l_caption, plat::Notify_Event on_click);
    o_popup_menu_item* Add_Separator(std::string_view name);
    // Shown to everybody, usable only when the current user (or one of the user's groups) is an
    // administrator.
    o_popup_menu_item* Add_Menu_for_admin(std::string_view name, std::string_view a_caption,
                                          std::string_view l_caption, plat::Notify_Event on_click);
    // An item the per-user control security may switch off (tag 10).
    o_popup_menu_item* Add_Menu_Secured(std::string_view name, std::string_view a_caption,
                                        std::string_view l_caption, plat::Notify_Event on_click);

private:
    void Apply_Language_Direction();
    void Refresh_Captions();

    T_Language F_Lang = LANG_NONE;
    std::string f_session_id;
};

}  // namespace qzv
