// The captioned control: its caption label, the mandatory mark and the layout of label and
// edit part.
#include "ui/controls/caption_control.h"

#include <algorithm>

#include "core/system_params.h"
#include "data/display_defaults.h"
#include "platform/gui/canvas.h"
#include "ui/controls/font_texts.h"
#include "ui/controls/form_data.h"
#include "ui/controls/screen_measures.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

// Places a caption label beside, above or below the edit part and keeps the label's text, font and
// width in step with the control. Changes of language, mode, defaults or the Save_Empty setting
// end in Update_Caption_Label, which sets the text and then widens the caption if needed.
// Adjust_Layout turns the widths and the reading direction into bounds for both parts. Create has
// to run before there is a label.
O_Basic_caption_Control::O_Basic_caption_Control(plat::Component* owner) : O_Basic_Control(owner) {}

O_Basic_caption_Control::~O_Basic_caption_Control() = default;

void O_Basic_caption_Control::Create() {
    O_Basic_Control::Create();
    f_label = plat::Make<plat::Label>(this);
    f_label->set_Parent(this);
    f_label->set_AutoSize(false);
    f_label->set_Transparent(true);
    f_label->set_Width(Width() - Edit_Width() - f_name_width);
    f_label->set_Layout(plat::Text_Layout::center);
    // The field is written directly, so no layout runs at this point as it would through
    // set_caption_align.
    f_caption_align = caside;
}

void O_Basic_caption_Control::Loaded() {
    O_Basic_Control::Loaded();
    Update_Caption_Label();
}

plat::Color O_Basic_caption_Control::Get_Label_Color() const {
    return f_label ? f_label->Color_() : Color();
}

void O_Basic_caption_Control::Set_Label_Color(plat::Color color) {
    set_Color(color);
    if (f_label) f_label->set_Color(color);
}

int O_Basic_caption_Control::Edit_Part_Width() const { return Edit_Width(); }

void O_Basic_caption_Control::set_caption_align(t_caption_align align) {
    if (f_edit_ctrl == nullptr || align == f_caption_align) return;
    f_caption_align = align;
    // The label takes a strip of Label_Height off the top, so a low control is made taller to
    // leave room for the edit part.
    if (align == caTop && Height() < 30) set_Height(40);
    Adjust_Layout();
}

std::string O_Basic_caption_Control::Caption_Label_Text(T_Language language) const {
    std::string caption = Ctrl_Caption(language);
    // The asterisk appears only if empty values may not be saved and the root form passes
    // Is_Pre_Form.
    if (!Save_Empty() && Is_Pre_Form(Holding_Root_Form(this))) caption += " *";
    return caption;
}

void O_Basic_caption_Control::Update_Caption_Label() {
    Show_Caption(Caption_Label_Text(Language()));
    Fit_Caption_Width();
}

// Applies only to a caption beside the edit part, and only ever widens it; a shorter text leaves
// the width as it is.
void O_Basic_caption_Control::Fit_Caption_Width() {
    if (f_label == nullptr || f_edit_ctrl == nullptr || f_caption_align != caside) return;
    // A grid's cell editor shows no caption: the room is the cell's.
    if (F_Caption_Width == 0 && dynamic_cast<const O_Custom_Grid*>(Parent()) != nullptr) return;
    plat::Canvas measure;
    measure.font = f_label->Font_();
    int needed = 0;
    // Both languages are measured and the wider text counts, so switching the language does not
    // call for another width.
    for (T_Language language : {Get_Lang1(), Get_Lang2()}) {
        const std::string text = Caption_Label_Text(language);
        if (!text.empty()) needed = std::max(needed, measure.Text_Width(text) + Caption_Gap);
    }
    if (needed <= F_Caption_Width) return;
    // The edit part gives the room, down to its least width.
    const int room = std::max(0, Width() - F_Caption_Width - f_name_width - Least_Edit_Width);
    // With a control 200 wide, a caption of 60, no name part and a least edit width of 40, the
    // room is 100. A text needing 90 grows the caption by 30; one needing 200 gets just the 100.
    const int grown = std::min(needed - F_Caption_Width, room);
    if (grown <= 0) return;
    set_Caption_Width(F_Caption_Width + grown);
    Adjust_Layout();
}

void O_Basic_caption_Control::Show_Caption(const std::string& text) {
    // An unchanged text returns early, which spares a repaint on the frequent updates.
    if (f_label == nullptr || f_label->Caption() == text) return;
    f_label->set_Caption(text);
    f_label->Invalidate();
}

void O_Basic_caption_Control::set_Language(T_Language language) {
    O_Basic_Control::set_Language(language);
    Apply_Defaults();
}

void O_Basic_caption_Control::set_Save_Empty(bool on) {
    O_Basic_Control::set_Save_Empty(on);
    Update_Caption_Label();
    Invalidate();
}

void O_Basic_caption_Control::Apply_Defaults() {
    O_Basic_Control::Apply_Defaults();
    if (F_UseDefaults && f_label != nullptr) {
        set_Color(Inherited_Color());
        plat::Font font = f_label->Font_();
        Assign_Font_From_Text(font, Get_Defaults().Caption_Font_astext());
        // Halves round to the even number: size 10 at a ratio of 1.25 is 12.5 and becomes 12.
        if (const double ratio = Design_Ratio_Y(); ratio != 1)
            font.Size = Round_Half_Even(font.Size * ratio);
        f_label->set_Font(font);
    }
    // This comes last because the caption is measured in the label's font, which may just have
    // changed.
    Update_Caption_Label();
}

void O_Basic_caption_Control::Recalc_Edit_Width() {
    if (f_caption_align == caside) O_Basic_Control::Recalc_Edit_Width();
}

void O_Basic_caption_Control::Adjust_Layout() {
    if (Parent() == nullptr || f_edit_ctrl == nullptr || f_edit_ctrl->Parent() == nullptr ||
        f_label == nullptr || f_label->Parent() == nullptr)
        return;
    const int width = ClientWidth(), height = ClientHeight();
    const bool rtl = right2left() == Logic_True;
    // Spare width goes to the edit part: in 200 pixels with a caption of 60 and a name part of 20,
    // an edit width of 100 becomes 120. It is never reduced here.
    if (f_caption_align == caside && F_Edit_Width + F_Caption_Width + f_name_width < width)
        F_Edit_Width = width - F_Caption_Width - f_name_width;
    const int edit_width = Edit_Part_Width();
    // Justified as in the reading direction: beside, the caption stands against the edit part;
    // above, it starts where the edit part starts.
    const plat::Text_Align toward_edit = rtl ? plat::Text_Align::left : plat::Text_Align::right;
    const plat::Text_Align reading_start = rtl ? plat::Text_Align::right : plat::Text_Align::left;
    switch (f_caption_align) {
        case caside:
            f_label->set_Alignment(toward_edit);
            // With those widths, left to right puts the caption at 0 and the edit part at 80;
            // right to left puts the edit part at 0 and the caption at 140. The name part's 20
            // pixels stay free between them.
            f_label->SetBounds(rtl ? edit_width + f_name_width : 0, 0, F_Caption_Width, height);
            f_edit_ctrl->SetBounds(rtl ? 0 : width - edit_width, 0, edit_width, height);
            break;
        case caTop:
            f_label->set_Alignment(reading_start);
            f_label->SetBounds(0, 0, width, Label_Height);
            f_edit_ctrl->SetBounds(rtl ? std::max(0, width - edit_width) : 0, Label_Height,
                                   edit_width, height - Label_Height);
            break;
        case cabottom:
            f_edit_ctrl->SetBounds(0, 0, edit_width, height - Label_Height);
            f_label->set_Alignment(plat::Text_Align::center);
            f_label->SetBounds(0, height - Label_Height, width, Label_Height);
            break;
    }
}

void O_Basic_caption_Control::Put_Mode(T_Control_Mode mode) {
    O_Basic_Control::Put_Mode(mode);
    Update_Caption_Label();
}

void O_Basic_caption_Control::Set_Ctrl_Caption() { Update_Caption_Label(); }

void O_Basic_caption_Control::ChangeScale(int m, int d) {
    if (m == d || d == 0) return;
    // The font is taken before the base class rescales, so the new size is reckoned once from the
    // old one, whatever that call does to the label.
    const plat::Font font = f_label->Font_();
    O_Basic_Control::ChangeScale(m, d);
    plat::Font scaled = font;
    scaled.Size = Round_Half_Even(static_cast<double>(font.Size) * m / d);
    f_label->set_Font(scaled);
}

}  // namespace qzv
