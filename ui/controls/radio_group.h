// The radio group control: a choice among a few fixed options, each with a stored value, an
// Arabic and a Latin caption and an optional caption id. The control's value is the value of
// the checked option (its index when the value is blank); the option buttons are drawn by a
// radio group of the layer that fills the control.
#pragma once

#include <optional>
#include <string>

#include "platform/gui/buttons.h"
#include "ui/controls/data_control.h"
#include "ui/controls/item_lists.h"

namespace qzv {

// The inner radio group: a click first makes the holding control read the screen.
class O_Radiogroup_ctrl : public plat::Radio_Group {
protected:
    explicit O_Radiogroup_ctrl(plat::Component* owner);

public:
    void Click() override;
};

class o_radiogroupbox : public O_Basic_Control {
protected:
    explicit o_radiogroupbox(plat::Component* owner);

public:
    ~o_radiogroupbox() override;

    // Then the options are refreshed.
    void Loaded() override;
    // Transparent, one column, framed, single-valued, 185 x 105, no options; the inner group
    // fills the control and reports its clicks as the option click.
    void Create() override;

    // ---- Overrides.
    // The control's focus; then the inner group's when the control may be entered.
    void SetFocus() override;
    // Opaque whatever is written while a custom window style is active; the inner group is
    // opaque exactly when the control is.
    void set_Transparent(bool on) override;
    // IS_RADIO.
    void Init_Control_Type() override;
    // The language of the dictionary-bound control, then the options, their registered captions
    // and the frame title in the new language.
    void set_Language(T_Language language) override;
    void Refresh_Caption() override;
    // Always true: a choice among options may stay empty.
    void set_Save_Empty(bool on) override;
    // The inherited defaults and a 3-D inner group; the fonts of the option buttons and of the
    // frame title from the defaults (caption and title fonts) or, without them, Radios_Font and
    // the control's font; scaled to the screen.
    void Apply_Defaults() override;
    // With caption texts switched on: the inherited captions, then each option with a caption
    // id takes the registered captions of its id.
    void Set_Caption_Text() override;
    // Nothing for the same mode without a dictionary; else the mode of the data control, then
    // the displayed modes show the options disabled, the hidden ones hide them, the editable
    // ones show them enabled.
    void Put_Mode(T_Control_Mode mode) override;
    // The frame title is the caption of the control's language.
    void Set_Ctrl_Caption() override;
    // Checks the option whose value is the buffer's text (ignoring case), else the option at
    // the buffer's number; the screen is then read back and OnChangeValue fires.
    void Show_Buffer(T_Language language) override;
    // The checked option's value, or its index when the value is blank, into both buffers;
    // nothing when no option is checked.
    void Read_Screen() override;

    // ---- Properties.
    int Columns_Count() const { return F_Columns; }
    // Ignored for 0 or less and for the current count.
    void set_Columns_Count(int count);
    int Number() const { return F_Items.Count(); }
    // The lists take the number of lines; a checked option outside them becomes the first (or
    // none without options), except while the form is being read.
    void set_Number(int number);
    // Every list below has Number lines: a list written is cut or padded with blank lines.
    const Text_Lines& RadioCaptionArabic() const { return F_Items.List(T_Item_List::Arabic); }
    void set_RadioCaptionArabic(const Text_Lines& lines);
    const Text_Lines& RadioCaptionLatin() const { return F_Items.List(T_Item_List::Latin); }
    void set_RadioCaptionLatin(const Text_Lines& lines);
    const Text_Lines& RadioValues() const { return F_Items.List(T_Item_List::Buffer_Arabic); }
    void set_RadioValues(const Text_Lines& lines);
    const Text_Lines& RadioCaptions_Id() const { return F_Items.List(T_Item_List::Caption_Id); }
    void set_RadioCaptions_Id(const Text_Lines& lines);
    // The checked option; -1 for none.
    int RadioChecked() const;
    // An index below the option count checks that option (-1 none), reads the screen and fires
    // OnChangeValue; a higher index is ignored.
    void set_RadioChecked(int index);
    T_Frame_Location Align_Text() const { return F_Align_Text; }
    void set_Align_Text(T_Frame_Location location);
    T_Frame_Shape Shape() const { return F_Shape; }
    void set_Shape(T_Frame_Shape shape);
    T_Frame_Style Style() const { return F_Style; }
    void set_Style(T_Frame_Style style);
    int LineWidth() const { return F_LineWidth; }
    void set_LineWidth(int width);
    const plat::Font& Radios_Font() const { return F_Radios_Font; }
    // Applied at the next Apply_Defaults.
    void set_Radios_Font(const plat::Font& font) { F_Radios_Font = font; }
    // Always centred; writing changes nothing.
    T_Hor_Alignment Horizontal_Align() const { return haCenter; }
    void set_Horizontal_Align(T_Hor_Alignment align) { (void)align; }
    T_Ver_Alignment Vertical_Align() const { return vaCenter; }
    void set_Vertical_Align(T_Ver_Alignment align) { (void)align; }
    O_Radiogroup_ctrl* Radio() const { return F_Radio; }

    // ---- Options.
    // Number grows by one; the new last option takes the value and captions.
    void add_radio(std::string_view value, std::string_view acaption, std::string_view lcaption);
    // The option button at the index of the inner group.
    plat::Group_Button Get_Rad(int index) const { return plat::Group_Button(F_Radio, index); }
    // The value and captions of an option; empty outside 0..Number - 1, where the writers do
    // nothing.
    std::string Get_id_value(int index) const;
    void Set_id_value(int index, std::string_view text);
    std::string Get_AText(int index) const;
    void Set_AText(int index, std::string_view text);
    std::string Get_LText(int index) const;
    void Set_LText(int index, std::string_view text);
    // The Arabic caption of the checked option for the first system language, else its Latin
    // caption; empty when none is checked. selected_caption_astext: in the control's language.
    std::string selected_caption_text(T_Language language) const;
    std::string selected_caption_astext() const;

    // The option click of the inner group: the screen into the buffers, then OnChangeValue.
    void Option_Click();

protected:
    // The inner group follows the control's enabling.
    void Enabled_Changed() override;

private:
    // The inner group shows the captions of the language.
    void Refresh_Options();
    // A caption of one option, then the options refreshed (nothing outside the options).
    void Set_Caption_Line(T_Item_List which, int index, std::string_view text);
    bool Index_Valid(int index) const { return index >= 0 && index < F_Items.Count(); }

    O_Radiogroup_ctrl* F_Radio = nullptr;  // a child owned by the control
    // The options: their values are the first-language stored values.
    T_Item_Lists F_Items;
    T_Frame_Location F_Align_Text = flOnline;
    T_Frame_Shape F_Shape = bsFrame;
    T_Frame_Style F_Style = bsLowered;
    int F_LineWidth = 1;
    plat::Font F_Radios_Font;
    // The options' font the last Apply_Defaults gave; new options take it too.
    std::optional<plat::Font> f_options_font;
    int F_Columns = 1;
};

}  // namespace qzv
