// The dictionary-bound check box: a control of the root chain holding one check box of the layer
// as its edit part. Its value is always logical ('1' ticked, '0' not); the caption is the check
// box's own text, so it has no caption label.
#pragma once

#include <string>

#include "platform/gui/buttons.h"
#include "ui/controls/data_control.h"

namespace qzv {

class O_CHECKBOX;

// The inner check box: arrows and Tab reach it; a click first reads the screen into the holding
// control, then runs the check box's own click.
class o_checkbox_ctrl : public plat::Check_Box {
protected:
    explicit o_checkbox_ctrl(plat::Component* owner);

public:
    void Create() override;
    void Click() override;
};

class O_CHECKBOX : public O_Basic_Control {
protected:
    explicit O_CHECKBOX(plat::Component* owner);

public:
    ~O_CHECKBOX() override;

    // 20 pixels high, the inner check box inside it bound to the click step, logical data.
    void Create() override;

    // ---- Overrides.
    // IS_CHECK.
    void Init_Control_Type() override;
    // Always IS_LOGIC, whatever is given.
    void set_Data_Type(T_Data_Type type) override;
    // The inner check box fills the control; the edit width is the control's width.
    void set_Parent(plat::WinControl* parent) override;
    // Ticked exactly when the language's value is '1' (the language-2 buffer when single-valued).
    void Show_Buffer(T_Language language) override;
    // The ticked state as '1' or '0' into the language-2 buffer, and into the language-1 buffer
    // of a control that is not single-valued.
    void Read_Screen() override;
    // A logical value needs no adjusting.
    void Adjust_Entry_Text() override;
    // The inner check box's text; the edit width is the control's width.
    void Show_Caption(const std::string& text) override;
    void Refresh_Caption() override;
    // The language of the dictionary-bound control, the caption of the language, and the inner
    // check box reading in the control's direction.
    void set_Language(T_Language language) override;
    // With UseDefaults the inner check box takes the caption font and the 3-D setting of the
    // defaults, else the control's font; scaled to the screen.
    void Apply_Defaults() override;
    // The inner check box's colour; with UseDefaults it follows the control's.
    plat::Color Color() const override;
    void set_Color(plat::Color color) override;
    // The inner check box's font scales once with the control.
    void ChangeScale(int m, int d) override;
    // The control, then the inner check box.
    void SetFocus() override;
    void set_On_Key_Down(const plat::Key_Event& event) override;
    plat::Key_Event On_Key_Down() const override;
    // The mode of the data control; then the displayed modes disable the control and the inner
    // check box, the hidden ones hide both, any other shows and enables both.
    void Put_Mode(T_Control_Mode mode) override;

    // ---- Properties.
    o_checkbox_ctrl* Check() const { return FCHK; }
    bool Checked() const;
    void set_Checked(bool on);

    // The click of the inner check box: the screen into the buffers, then OnChangeValue.
    void Click_Step();

private:
    o_checkbox_ctrl* FCHK = nullptr;  // a child owned by the control
};

}  // namespace qzv
