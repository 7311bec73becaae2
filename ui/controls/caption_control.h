// The captioned control: a caption label that is part of the control, beside the edit part (on
// the side the writing direction puts it), above it or below it, kept in step with the
// control's caption, language and defaults, with " *" after the caption of a mandatory field on
// a pre-form. The edit part itself is made by each concrete control.
#pragma once

#include "platform/gui/basic_controls.h"
#include "ui/controls/data_control.h"

namespace qzv {

class O_Basic_caption_Control : public O_Basic_Control {
protected:
    explicit O_Basic_caption_Control(plat::Component* owner);

public:
    ~O_Basic_caption_Control() override;

    // A label child, not sized to its text, transparent, vertically centred; caption beside.
    void Create() override;
    // Then the caption label.
    void Loaded() override;

    // ---- Virtual operations of this level, in slot order.
    // The label's colour, or the control's without a label.
    virtual plat::Color Get_Label_Color() const;
    // The control's colour and the label's.
    virtual void Set_Label_Color(plat::Color color);
    // The width given to the edit part: Edit_Width.
    virtual int Edit_Part_Width() const;
    // Nothing without an edit part or for the current alignment; caTop raises a control lower
    // than 30 pixels to 40; then the layout.
    virtual void set_caption_align(t_caption_align align);

    // ---- Overrides.
    // The language change of the dictionary-bound control, then Apply_Defaults.
    void set_Language(T_Language language) override;
    // Then the caption label, repainted.
    void set_Save_Empty(bool on) override;
    // Places label and edit part by the alignment and the writing direction; nothing unless
    // the control, its edit part and its label all have parents.
    void Adjust_Layout() override;
    // The inherited defaults; with UseDefaults the inherited colour and the caption font of the
    // display defaults on the label, scaled to the screen; then the caption label.
    void Apply_Defaults() override;
    // The label takes a text that differs from its own.
    void Show_Caption(const std::string& text) override;
    // Only with the caption beside the edit part.
    void Recalc_Edit_Width() override;
    // Then the caption label.
    void Put_Mode(T_Control_Mode mode) override;
    void Set_Ctrl_Caption() override;
    // The control scales; the label font's size is scaled once by m / d, rounded.
    void ChangeScale(int m, int d) override;

    // ---- Properties.
    t_caption_align caption_align() const { return f_caption_align; }
    const plat::Font& label_font() const { return f_label->Font_(); }
    void set_label_font(const plat::Font& font) { f_label->set_Font(font); }
    plat::Label* caption_label() const { return f_label; }

    // The caption of the current language, with " *" for a mandatory field on a pre-form; then
    // Fit_Caption_Width.
    void Update_Caption_Label();
    // A caption beside the edit part gets the width of the wider of its two languages' texts,
    // taken from the edit part as far as that keeps Least_Edit_Width; the control keeps its width.
    void Fit_Caption_Width();

    // Height of the label above or below the edit part.
    static constexpr int Label_Height = 17;
    // Room between a caption beside the edit part and the edit part; the edit part's least width
    // when a caption widens.
    static constexpr int Caption_Gap = 4;
    static constexpr int Least_Edit_Width = 40;

protected:
    // The caption label's text of the language.
    std::string Caption_Label_Text(T_Language language) const;

    plat::Label* f_label = nullptr;  // a child owned by the control
    t_caption_align f_caption_align = caside;
};

}  // namespace qzv
