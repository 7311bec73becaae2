// The captioned one-line edit controls: the inner edit (the mask edit engine on the layer's edit,
// with the focus colour and the function keys of its control) and the common edit control that
// owns it, with an optional action button and user button placed beside it in either writing
// direction, its display modes, its edit format and its popup menu.
#pragma once

#include <string>

#include "platform/gui/buttons.h"
#include "platform/gui/menus.h"
#include "ui/controls/caption_control.h"
#include "ui/controls/mask_edit_adapter.h"

namespace qzv {

class O_PreEDIT;

class O_CustomEDIT : public Mask_Edit {
protected:
    // Built by plat::Make.
    explicit O_CustomEDIT(plat::Component* owner);

public:
    // Not sized to its text, its own colour and font, 3-D; Tab, Enter and Esc reach it.
    void Create() override;

    // After the engine: F5 the action button, F8 the control's double click, Ctrl+F5 the user
    // button, Ctrl+Space and Shift+Space the control's keys, Alt+F5 the tree search.
    void KeyDown(plat::Key_Code& key, plat::Shift_State shift) override;
    // The owning control's double click.
    void DblClick() override;
    // The focus colour on entry (the control's forced edit colour, else "S_FOCUS_COLOR"), the
    // control's rest colour on exit.
    void DoEnter() override;
    bool DoExit() override;

    // The edit control that holds this edit; none outside one.
    O_PreEDIT* Owner_Edit() const;
};

class O_PreEDIT : public O_Basic_caption_Control {
protected:
    explicit O_PreEDIT(plat::Component* owner);

public:
    ~O_PreEDIT() override;

    void Create() override;

    // ---- Virtual operations of this level, in slot order.
    // The button is made (its click presses it) or freed; the layout follows.
    virtual void set_Button_Visible(bool on);
    // The user button is made (with the "USER_BTN" picture) or freed; the layout follows.
    virtual void set_User_Button_Visible(bool on);
    virtual void Ctrl_Space_Key();
    virtual void Shift_Space_Key();
    // Fire_Click_Button when the button exists.
    virtual void Press_Button();

    // ---- Overrides.
    void Init_Control_Type() override;
    void SetFocus() override;
    void set_Language(T_Language language) override;
    void Refresh_Hint() override;
    void set_Caption_Width(int width) override;
    // The captioned layout, then the buttons beside the inner edit.
    void Adjust_Layout() override;
    // The inner edit's font, 3-D look and colour by the mode.
    void Apply_Defaults() override;
    void set_On_Key_Down(const plat::Key_Event& event) override;
    plat::Key_Event On_Key_Down() const override;
    void set_Edit_Width(int width) override;
    void Put_Mode(T_Control_Mode mode) override;
    void set_Decimals(int decimals) override;
    void set_SizeInChar(int size) override;
    // The caret at the start and the focus colour.
    void Init_Data() override;
    void Force_Mode(T_Control_Mode mode) override;
    // "SEARCH_STATUS" of "S_PARAM": the search kind, which shows or hides the button.
    void Set_User_Attributes(O_Flds& flds) override;
    // The inner edit's width, mask and kind from the format.
    void Set_Format() override;
    // The caret at the start when entering is allowed.
    T_Logic DoPreValidate() override;
    void set_Edit_Color(plat::Color color) override;
    plat::Color Edit_Color() const override;
    void Show_Buffer(T_Language language) override;
    void Read_Screen() override;
    // Opens the search of an editable control, or of a displayed segmented code.
    void Fire_Click_Button() override;
    // Focuses an editable control, then the drag start on the left button.
    void Edit_Mouse_Down(plat::Component* sender, plat::Mouse_Button button,
                         plat::Shift_State shift, int x, int y) override;
    // Edit_Width less the widths of the visible buttons.
    int Edit_Part_Width() const override;
    // The right button rebuilds and opens the popup menu; the left one focuses an editable
    // control.
    void MouseDown(plat::Mouse_Button button, plat::Shift_State shift, int x, int y) override;

    // ---- Properties.
    O_CustomEDIT* EDIT() const { return F_Edit; }
    plat::Char_Case CharCase() const { return F_Edit->CharCase(); }
    void set_CharCase(plat::Char_Case c) { F_Edit->set_CharCase(c); }
    bool Button_Visible() const { return F_Button_Visible; }
    bool User_Button_Visible() const { return F_User_Button_Visible; }
    plat::Speed_Button* Button() const { return F_Button; }
    plat::Speed_Button* User_Button() const { return F_User_Button; }
    const plat::Notify_Event& User_Button_Click() const { return F_User_Button_Click; }
    void set_User_Button_Click(plat::Notify_Event e) { F_User_Button_Click = std::move(e); }
    T_ctrl_search_type search_type() const { return f_search_type; }
    plat::Popup_Menu* Edit_Popup() const { return FPopupMenu; }

    // ---- Non-virtual operations.
    void Set_Edit_Defaults() { Apply_Defaults(); }
    // The menu emptied; one properties item for an administrator unless the form has none.
    void Rebuild_Edit_Popup();
    // Runs the user button's handler of an editable control that may be entered.
    void User_Button_Pressed();
    // The colour the inner edit takes with the focus.
    plat::Color Focus_Color() const;
    // The colour the inner edit has without the focus: the forced colour, else the displayed-field
    // colour of the display defaults for an edit that only shows its value, else `focus`.
    plat::Color Rest_Color(plat::Color focus) const;

protected:
    // Shows a text in the inner edit without reading it back into the buffer.
    void Show_Text(const std::string& text);
    // The inner edit, the buttons and the colours as the mode shows them.
    void Apply_Edit_Mode();
    // A left press of an editable control that can take the focus gives it.
    void Focus_If_Editable(plat::Mouse_Button button);
    // The inner edit's text changed: into the buffer, then the change reported.
    virtual void Edit_Changed();

    T_ctrl_search_type f_search_type = cstSearch;
    O_CustomEDIT* F_Edit = nullptr;               // owned as a child
    plat::Speed_Button* F_Button = nullptr;       // owned while visible
    plat::Speed_Button* F_User_Button = nullptr;  // owned while visible
    bool F_Button_Visible = false;
    bool F_User_Button_Visible = false;
    plat::Notify_Event F_User_Button_Click;
    plat::Popup_Menu* FPopupMenu = nullptr;  // owned
    bool f_showing = false;
};

}  // namespace qzv
