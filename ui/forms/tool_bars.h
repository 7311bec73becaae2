// The tool bar at the top of every framework form: a strip of picture buttons (O_UserBtn), each
// known by a fixed text id beginning "SYS_BTN_". The bar lays its buttons out in the form's
// writing direction, and the form drives them by id: shows, hides, re-captions and enables them
// (the bar keeps at most one of save and modify enabled, and none of save, modify and delete in
// a read-only program).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "ui/controls/buttons.h"
#include "ui/controls/panels.h"

namespace qzv {

class U_Abs_form;

// The answer of set_Button_caption and set_Button_visible for an id the bar has no button of.
constexpr int Err_Button_Not_Exist = -1225;

class O_Custom_Bar : public O_Custom_Panel {
protected:
    using O_Custom_Panel::O_Custom_Panel;

public:
    // Top aligned, 32 high, no bevel, not transparent.
    void Create() override;

    // ---- Virtual operations, in slot order.
    // Places the visible controls side by side from the edge where the language begins,
    // vertically centred, without gaps.
    virtual void Arrange_Controls();
    // The control list rebuilt, the parent widened, then the controls arranged.
    virtual void adjust_panel();

    // The bar's language reaches every child control, and the bar is laid out again.
    void set_Language(T_Language language) override;

    // The bar's child controls in component order.
    void Refresh_Ctrls_List();
    const std::vector<plat::Control*>& Ctrls_List() const { return F_Ctrls_List; }
    // The sum of the widths of the visible controls plus 2 each.
    int Needed_Width() const;
    // A parent narrower than Needed_Width grows to it.
    void Fit_Parent_Width();
    bool AutoWidth() const { return F_AutoWidth; }
    void set_AutoWidth(bool on) { F_AutoWidth = on; }

protected:
    std::vector<plat::Control*> F_Ctrls_List;  // not owned
    bool F_AutoWidth = false;
};

class O_Basic_ToolBar : public O_Custom_Bar {
protected:
    using O_Custom_Bar::O_Custom_Bar;

public:
    // The owner becomes the parent form when it is a root form; then Build_Buttons.
    void Create() override;

    // ---- Virtual operation of this level.
    // The language toggle (only in a bilingual form) and the close button.
    virtual void Build_Buttons();

    // ---- Buttons by id.
    // The first button in component order with that id (ignoring case); none when absent.
    O_UserBtn* Button(std::string_view id) const;
    // A button of the bar with its hints, picture, hot key and click handler (each set only
    // when given), as wide as the bar's height minus 4.
    O_UserBtn* Add_Btn(std::string_view id, std::string_view a_hint, std::string_view l_hint,
                       std::string_view picture, std::string_view hot_key,
                       plat::Notify_Event on_click);
    // The same, marked for the per-user control security.
    O_UserBtn* Add_Btn_Secured(std::string_view id, std::string_view a_hint,
                               std::string_view l_hint, std::string_view picture,
                               std::string_view hot_key, plat::Notify_Event on_click);
    O_UserBtn* Add_Toggle_language_Btn();
    O_UserBtn* Add_Close_Form_Btn();

    // Unknown ids: nothing, or none.
    void assign_btn_event(std::string_view id, plat::Notify_Event on_click);
    void Set_Button_Event(std::string_view id, plat::Notify_Event on_click) {
        assign_btn_event(id, std::move(on_click));
    }
    plat::Notify_Event get_btn_event(std::string_view id) const;
    // 0, or Err_Button_Not_Exist for an unknown id.
    int set_Button_caption(std::string_view id, std::string_view a_text, std::string_view l_text);
    // Shows or hides the button and lays the bar out again; 0, or Err_Button_Not_Exist.
    int set_Button_visible(std::string_view id, bool on);
    void Show_Button(std::string_view id) { set_Button_visible(id, true); }
    void Hide_Button(std::string_view id) { set_Button_visible(id, false); }
    // Every button but the language toggle and the close button hidden; 0.
    int Hide_All_Buttons();
    bool btn_visible(std::string_view id) const;
    bool btn_enable(std::string_view id) const;
    // A visible, enabled button runs its click handler with the bar as sender.
    void click_btn(std::string_view id);
    // The enabling rule; answers the button's enabled state before ('0' for an unknown id).
    T_Logic Status_Btn(std::string_view id, T_Logic on);
    // Every button on or off, without the rule.
    void Set_Buttons_Status(bool on);

    U_Abs_form* ParentForm() const { return FParentForm; }
    // The form's activation lays the bar out again.
    void after_activate_form() override;
    void Notification(plat::Component* c, plat::Operation op) override;

protected:
    void Close_Form_Click(plat::Component* sender);
    void Toggle_Language_Click(plat::Component* sender);

private:
    O_UserBtn* make_button(std::string_view id, std::string_view a_hint, std::string_view l_hint,
                           std::string_view picture, std::string_view hot_key,
                           plat::Notify_Event on_click, T_Ctrl_Security security);
    std::vector<O_UserBtn*> buttons() const;

    U_Abs_form* FParentForm = nullptr;  // not owned
};

}  // namespace qzv
