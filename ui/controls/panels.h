// The framework's panels: a bevelled panel with an optional frame and an etched border edge
// (O_Panel is the one forms place), and a panel showing its bilingual caption in a centred
// label along its top.
#pragma once

#include <string>

#include "platform/gui/basic_controls.h"
#include "ui/controls/pre_control.h"

namespace qzv {

class O_Custom_Panel : public O_PreControl {
protected:
    using O_PreControl::O_PreControl;

public:
    // 185 x 41, raised outer bevel of width 1, transparent.
    void Create() override;
    void Init_Control_Type() override;
    void after_activate_form() override;
    // The framework control's painting, then the border edge, then the frame.
    void Paint(plat::Canvas& canvas) override;

    bool Frame() const { return F_Frame; }
    void set_Frame(bool on);
    bool BorderEdge() const { return F_BorderEdge; }
    void set_BorderEdge(bool on);

private:
    bool F_Frame = false;
    bool F_BorderEdge = false;
};

class O_Panel : public O_Custom_Panel {
protected:
    using O_Custom_Panel::O_Custom_Panel;
};

class O_caption_Panel : public O_Custom_Panel {
protected:
    using O_Custom_Panel::O_Custom_Panel;

public:
    void Create() override;
    // The inherited defaults, the caption on the label, and with UseDefaults the label in the
    // title font of the display defaults.
    void Apply_Defaults() override;
    // Nothing with caption texts switched off; else the caption-table texts of the caption id
    // that are not empty, and the label shows the caption.
    void Set_Caption_Text() override;
    void Refresh_Caption() override;

    plat::Label* caption_label() const { return F_Label; }
    // The label, aligned to the top with centred text, shows the text (nothing when it does).
    void Show_Caption_Label(const std::string& text);

private:
    plat::Label* F_Label = nullptr;  // owned as a component
};

}  // namespace qzv
