// The system's buttons: a drawn control (O_custom_btn) that hosts a speed button of the layer
// lying exactly over it, and adds a bilingual caption whose arrows turn with the writing
// direction, a shortcut, before- and after-click events, per-user security and a global click
// event named after the button. o_button stops when the form's current control is not valid;
// every tool-bar button is an O_UserBtn. Two plain speed buttons stand beside them.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "platform/gui/buttons.h"
#include "ui/controls/graphics.h"

namespace qzv {

class O_custom_btn;
class o_button;
class T_Picture;

enum t_button_type : int { btnormal, btshape };

// A shortcut kept as a key and a shift state; written and read as the layer's shortcut value
// (Alt is its top bit, the value's sign).
struct T_Button_Shortcut {
    plat::Key_Code key = 0;
    plat::Shift_State shift = 0;
    plat::Shortcut Get() const;
    void Set(plat::Shortcut value);
};

// The hosted button: always takes its parent button's bounds, and a click of the user on it is
// the parent button's click. It stands for the shape button too, whose shape properties read 0
// (the shape kind true) and ignore writes.
class o_speedbutton : public plat::Speed_Button {
protected:
    explicit o_speedbutton(plat::Component* owner);

public:
    O_custom_btn* parent_btn() const { return F_parent_btn; }
    void set_parent_btn(O_custom_btn* button) { F_parent_btn = button; }
    // The parent button's Btn_Id, or the own component name without one.
    std::string btn_id() const;
    bool shape_type() const { return true; }
    void set_shape_type(bool) {}
    int shadow_depth() const { return 0; }
    void set_shadow_depth(int) {}
    int border_width() const { return 0; }
    void set_border_width(int) {}
    int shadow_style() const { return 0; }
    void set_shadow_style(int) {}

    // The parent button's bounds, whatever is asked.
    void SetBounds(int left, int top, int width, int height) override;
    // The parent button's click; the layer's click without one.
    void Click() override;
    // The layer's click: group state and OnClick.
    void Hosted_Click() { plat::Speed_Button::Click(); }

private:
    O_custom_btn* F_parent_btn = nullptr;  // not owned
};

// No stored form uses the shape kind: the speed button stands for it.
using o_shape_button = o_speedbutton;

class O_custom_btn : public O_Graphics {
protected:
    explicit O_custom_btn(plat::Component* owner);

public:
    ~O_custom_btn() override;
    void Create() override;

    // ---- New virtual operation.
    // The hosted button takes the button's font.
    virtual void Hosted_Font_Changed();

    // ---- Overrides.
    // The caption of the language on the hosted button, and a repaint.
    void Caption_Changed() override;
    void Refresh_Hint() override;
    void Font_Changed() override;
    void Language_Changed() override;
    // Mirrors the position, then turns every "<" into ">" and back in the hosted caption.
    void Mirror_Position() override;
    // With UseDefaults the caption font of the display defaults, then the active style's
    // button text colour unless the style has none.
    void Adjust_To_Language() override;
    // Before_Click (a veto stops everything), the drawn control's click, the hosted click,
    // After_Click, then the global event named btn_name.
    void Click() override;
    void set_Parent(plat::WinControl* parent) override;
    void SetBounds(int left, int top, int width, int height) override;
    void set_Visible(bool v) override;
    // Btn_Id follows the component name.
    void set_Name(const std::string& name) override;
    // Forgets the hosted button when it goes.
    void Notification(plat::Component* c, plat::Operation op) override;

    // ---- Operations.
    void Click_Button() { Click(); }
    // ID when not blank, else the component name; upper-cased.
    std::string btn_name() const;
    // The caption text of the button's language.
    std::string Ctrl_Caption() const { return Caption_astext(); }
    // The hosted button's glyph takes the picture.
    void assign_image_from_picture(const T_Picture& picture);
    // The width that shows the wider of the two captions whole in the font the button draws
    // with (the caption font of the display defaults with UseDefaults), margins and the
    // picture included.
    int Captions_Width();

    // ---- Properties.
    o_speedbutton* speed_button() const { return F_speed_button; }
    t_button_type button_type() const { return F_button_type; }
    void set_button_type(t_button_type type);
    const std::string& ResID() const { return F_ResID; }
    // A changed id loads the named bitmap as the glyph; the same id again does nothing.
    void set_ResID(std::string_view id);
    plat::Shortcut ShortCut() const { return F_Shortcut.Get(); }
    void set_ShortCut(plat::Shortcut value) { F_Shortcut.Set(value); }
    const std::string& Short_Key() const { return F_Short_Key; }
    // Stores the text ("Ctrl+F2") and sets ShortCut from it.
    void set_Short_Key(std::string_view text);
    const std::string& ID() const { return F_ID; }
    void set_ID(std::string_view id) { F_ID = id; }
    const std::string& Btn_Id() const { return F_Btn_Id; }
    t_logic_event Before_Click;
    t_logic_event After_Click;
    T_Ctrl_Security Ctrl_Security() const { return F_Ctrl_Security; }
    void set_Ctrl_Security(T_Ctrl_Security security) { F_Ctrl_Security = security; }
    T_Security_Action Security_Action() const { return F_Security_Action; }
    // saOff disables the button.
    void set_Security_Action(T_Security_Action action);
    bool wordwrap() const { return F_wordwrap; }
    void set_wordwrap(bool on);

    // The hosted button's properties.
    plat::Bitmap& Glyph();
    // Clears ResID.
    void set_Glyph(const plat::Bitmap& glyph);
    int NumGlyphs() const;
    void set_NumGlyphs(int n);
    const plat::Notify_Event& Hosted_OnClick() const;
    void set_OnClick(plat::Notify_Event event);
    void set_OnMouseEnter(plat::Notify_Event event);
    void set_OnMouseleave(plat::Notify_Event event);
    bool Down() const;
    void set_Down(bool v);
    bool Flat() const;
    void set_Flat(bool v);
    int GroupIndex() const;
    void set_GroupIndex(int g);
    plat::Button_Layout Layout() const;
    void set_Layout(plat::Button_Layout layout);
    int Margin() const;
    void set_Margin(int m);
    int Spacing() const;
    void set_Spacing(int s);
    bool AllowAllUp() const;
    void set_AllowAllUp(bool v);
    std::string btn_caption() const;

protected:
    void Enabled_Changed() override;
    // The caption of the language on the hosted button (wrapped to its width with wordwrap);
    // while the button is placed right to left its arrows stay turned.
    void Refresh_Btn_Caption();

private:
    o_speedbutton* F_speed_button = nullptr;  // owned as a component
    t_button_type F_button_type = btnormal;
    std::string F_ResID;
    T_Button_Shortcut F_Shortcut;
    std::string F_ID;
    std::string F_Btn_Id;
    std::string F_Short_Key;
    T_Ctrl_Security F_Ctrl_Security = csNotSecured;
    T_Security_Action F_Security_Action = saNon;
    bool F_wordwrap = false;
};

class o_button : public O_custom_btn {
protected:
    using O_custom_btn::O_custom_btn;

public:
    // Before_Click may stop it; so does a data-entry form whose current control is not valid;
    // an enabled button then clicks as O_custom_btn (Before_Click is asked again there).
    void Click() override;
};

// Every tool-bar button.
class O_UserBtn : public o_button {
protected:
    using o_button::o_button;
};

// The first o_button of the form, depth first through its components and theirs, whose
// Btn_Id is the name (ignoring case); none when absent.
o_button* Find_Button(plat::Component* form, std::string_view name);

// A button placed on a tool bar is reached by its own key (and the form menu), not by Tab:
// told of each control the bar takes.
void Keep_Bar_Button_Off_Tab(plat::Control* control);

class O_PRESpeedBtn : public plat::Speed_Button {
protected:
    using plat::Speed_Button::Speed_Button;

public:
    virtual plat::Notify_Event Get_OnClick() const { return OnClick; }
    virtual void Set_OnClick(plat::Notify_Event event) { OnClick = std::move(event); }
};

class O_CustomSpeedBtn : public O_PRESpeedBtn {
protected:
    using O_PRESpeedBtn::O_PRESpeedBtn;

public:
    int Id() const { return F_Id; }
    void set_Id(int id) { F_Id = id; }
    plat::Shortcut ShortCut() const { return F_Shortcut.Get(); }
    void set_ShortCut(plat::Shortcut value) { F_Shortcut.Set(value); }
    // Copies the shortcut's key and shift state.
    void Assign(const O_CustomSpeedBtn& other) { F_Shortcut = other.F_Shortcut; }
    t_logic_event Before_Click;
    t_logic_event After_Click;
    // Before_Click may stop it; else the layer's click, then After_Click.
    void Click() override;

private:
    int F_Id = 0;
    T_Button_Shortcut F_Shortcut;
};

}  // namespace qzv
