// The radio group control: its options, the value of the checked one and the display modes.
#include "ui/controls/radio_group.h"

#include <algorithm>
#include <vector>

#include "core/basic_sessions.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/captions.h"
#include "data/display_defaults.h"
#include "ui/controls/font_texts.h"
#include "ui/controls/screen_measures.h"
#include "ui/controls/window_styles.h"

namespace qzv {

// ---- The inner radio group --------------------------------------------------------------------

O_Radiogroup_ctrl::O_Radiogroup_ctrl(plat::Component* owner) : plat::Radio_Group(owner) {}

// The holder is looked up through Parent() at each click, so a group placed in another kind of
// parent does only the inherited click. The read comes first, so whatever the inherited click sets
// off already finds the new value in the buffers.
void O_Radiogroup_ctrl::Click() {
    if (auto* box = dynamic_cast<o_radiogroupbox*>(Parent())) box->DoScreen2Buffer();
    plat::Radio_Group::Click();
}

// ---- The control ------------------------------------------------------------------------------

o_radiogroupbox::o_radiogroupbox(plat::Component* owner) : O_Basic_Control(owner) {}

o_radiogroupbox::~o_radiogroupbox() = default;

// The inner group comes to exist only here, after the inherited Create, which is why the other
// methods test F_Radio for null before using it.
void o_radiogroupbox::Create() {
    O_Basic_Control::Create();
    F_Columns = 1;
    F_LineWidth = 1;
    F_Align_Text = flOnline;
    F_Shape = bsFrame;
    F_Style = bsLowered;
    F_Single_Value = Logic_True;
    SetBounds(Left(), Top(), 185, 105);
    F_Radio = plat::Make<O_Radiogroup_ctrl>(this);
    F_Radio->set_Parent(this);
    F_Radio->set_TabStop(true);
    F_Radio->set_Align(plat::Align::client);
    F_Radio->OnClick = [this](plat::Component*) { Option_Click(); };
    // Written last, when F_Radio exists, so that the inner group takes the same setting as the
    // control.
    set_Transparent(true);
}

void o_radiogroupbox::Loaded() {
    O_Basic_Control::Loaded();
    Refresh_Options();
}

// Rebuilds the whole button list from the captions in F_Items. Each change of the captions, the
// count or the language has to come through here, because the inner group keeps its own list of
// items.
void o_radiogroupbox::Refresh_Options() {
    if (F_Radio == nullptr) return;
    std::vector<std::string> items;
    for (const Text_Line& line : F_Items.Texts(Language())) items.push_back(line.text);
    F_Radio->set_Items(items);
    // New buttons start in the group's font: they take the options' font again.
    if (f_options_font)
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            F_Radio->set_Button_Font(i, *f_options_font);
}

void o_radiogroupbox::Option_Click() {
    DoScreen2Buffer();
    Do_Change_Value();
}

// ---- Overrides --------------------------------------------------------------------------------

void o_radiogroupbox::SetFocus() {
    O_Basic_Control::SetFocus();
    // The check runs only when there is an inner group, and a refusal leaves the options without
    // the focus.
    if (F_Radio != nullptr && DoPreValidate() == Logic_True && F_Radio->CanFocus())
        F_Radio->SetFocus();
}

void o_radiogroupbox::set_Transparent(bool on) {
    // A custom window style paints the options itself: see-through would show them twice.
    if (Is_Custom_Style_Active()) on = false;
    // Both calls get the corrected flag, so the inner group and the control cannot differ.
    if (F_Radio != nullptr) F_Radio->set_Transparent(on);
    O_Basic_Control::set_Transparent(on);
}

void o_radiogroupbox::Init_Control_Type() { F_Control_Type = IS_RADIO; }

void o_radiogroupbox::set_Language(T_Language language) {
    O_Basic_Control::set_Language(language);
    // The options read in the control's direction.
    if (F_Radio != nullptr) F_Radio->set_BiDiMode(BiDiMode());
    // Needed even though Set_Caption_Text may refresh again: that method returns early when
    // caption texts are switched off or there are no options, and the buttons would keep the old
    // language.
    Refresh_Options();
    Set_Caption_Text();
    Set_Ctrl_Caption();
    Invalidate();
}

void o_radiogroupbox::Refresh_Caption() {
    O_Basic_Control::Refresh_Caption();
    Set_Ctrl_Caption();
}

void o_radiogroupbox::set_Save_Empty(bool on) {
    (void)on;
    O_Basic_Control::set_Save_Empty(true);
}

void o_radiogroupbox::Apply_Defaults() {
    O_Basic_Control::Apply_Defaults();
    if (F_Radio == nullptr) return;
    F_Radio->set_Ctl3D(true);
    // These are copies: the scaling below changes only them, and Radios_Font and the control's own
    // font keep their unscaled sizes.
    plat::Font group_font = Font_(), button_font = F_Radios_Font;
    if (F_UseDefaults) {
        const O_Defaults& defaults = Get_Defaults();
        button_font = Font_From_Text(defaults.Caption_Font_astext());
        group_font = Font_From_Text(defaults.Title_Font_astext());
    }
    // Taken afresh at each call, so the scaling never compounds.
    if (const double ratio = Design_Ratio_Y(); ratio != 1) {
        // A size of 8 at a ratio of 1.5 becomes 12.
        button_font.Size = Round_Half_Even(button_font.Size * ratio);
        group_font.Size = Round_Half_Even(group_font.Size * ratio);
    }
    // The group's font serves the frame title. The buttons get theirs one by one afterwards, so
    // the two can differ.
    F_Radio->set_Font(group_font);
    // Kept for Refresh_Options, which gives it to the buttons it rebuilds after this call.
    f_options_font = button_font;
    for (int i = 0; i < static_cast<int>(F_Radio->Items().size()); ++i)
        F_Radio->set_Button_Font(i, button_font);
}

void o_radiogroupbox::Set_Caption_Text() {
    // With caption texts switched off for the session even the inherited part is skipped, and the
    // captions stay as they were written.
    if (Get_Session_Main_Params(session_id()).Use_Caption_Text() == Logic_False) return;
    O_Basic_Control::Set_Caption_Text();
    if (F_Items.Count() == 0) return;
    F_Items.Take_Caption_Texts();
    Refresh_Options();
    Invalidate();
}

void o_radiogroupbox::Put_Mode(T_Control_Mode mode) {
    // With a dictionary the same mode is applied again in full.
    if (mode == F_Mode && F_Dict == nullptr) return;
    O_Basic_Control::Put_Mode(mode);
    if (F_Radio == nullptr) return;
    // The choice goes by F_Mode as the inherited call left it, not by the mode asked for.
    switch (F_Mode) {
        case CONTROL_IS_DISPLAYED:
        case CONTROL_IS_DISPLAYED_NON_STOP:
        case CONTROL_IS_ALWAYS_DISPLAYED:
            F_Radio->set_Visible(true);
            F_Radio->set_Enabled(false);
            break;
        // Hiding leaves the enabling alone; each of the shown modes sets both flags, so nothing
        // stale remains when the options come back.
        case CONTROL_IS_HIDDEN:
        case CONTROL_IS_ALWAYS_HIDDEN:
            F_Radio->set_Visible(false);
            break;
        case CONTROL_IS_EDITED:
        case CONTROL_IS_PASSWORD:
        case CONTROL_IS_ALWAYS_EDITED:
            F_Radio->set_Visible(true);
            F_Radio->set_Enabled(true);
            break;
        case CONTROL_IS_UNKNOWN:
            break;
    }
}

void o_radiogroupbox::Set_Ctrl_Caption() {
    O_Basic_Control::Set_Ctrl_Caption();
    if (F_Radio != nullptr) F_Radio->set_Caption(Ctrl_Caption(Language()));
}

// With the values A, B and C, a buffer of B checks index 1. A buffer of 2 matches no value and
// checks index 2 by number. A number beyond the last option is ignored by set_RadioChecked, and
// the earlier choice stays.
void o_radiogroupbox::Show_Buffer(T_Language language) {
    (void)language;
    int index = RadioValues().index_of(AsText());
    if (index < 0) index = AsInt();
    set_RadioChecked(index);
}

// Both buffers get the same text, whatever the language. An option at index 2 with a blank value
// stores 2, which Show_Buffer turns back into that index as long as no option has 2 as its value.
void o_radiogroupbox::Read_Screen() {
    const int index = RadioChecked();
    if (index < 0) return;
    std::string value = Get_id_value(index);
    if (Is_Empty_Text(value)) value = std::to_string(index);
    set_AText(value);
    set_LText(value);
}

void o_radiogroupbox::Enabled_Changed() {
    O_Basic_Control::Enabled_Changed();
    // Put_Mode writes the same flag of the inner group, so the later of the two calls decides.
    if (F_Radio != nullptr) F_Radio->set_Enabled(Enabled());
    Invalidate();
}

// ---- Properties -------------------------------------------------------------------------------

void o_radiogroupbox::set_Columns_Count(int count) {
    if (count <= 0 || count == F_Columns) return;
    F_Columns = count;
    if (F_Radio != nullptr) F_Radio->set_Columns(count);
    Invalidate();
}

// With option 4 checked, a cut from five options to three checks option 0. When options exist but
// none is checked, the first is checked too.
void o_radiogroupbox::set_Number(int number) {
    number = std::max(0, number);
    if (number == Number()) return;
    F_Items.set_Count(number);
    Refresh_Options();
    // Checking an option writes the buffers and reports a change, which must not happen while the
    // form is still being read.
    if (Being_Read()) return;
    const int checked = RadioChecked();
    if (number == 0)
        set_RadioChecked(-1);
    else if (checked < 0 || checked >= number)
        set_RadioChecked(0);
}

void o_radiogroupbox::set_RadioCaptionArabic(const Text_Lines& lines) {
    F_Items.set_List(T_Item_List::Arabic, lines);
    Refresh_Options();
    Invalidate();
}

void o_radiogroupbox::set_RadioCaptionLatin(const Text_Lines& lines) {
    F_Items.set_List(T_Item_List::Latin, lines);
    Refresh_Options();
    Invalidate();
}

// Values are not shown on the buttons, so no refresh is needed. The buffers are not read again
// either: a new value reaches them at the next read of the screen.
void o_radiogroupbox::set_RadioValues(const Text_Lines& lines) {
    F_Items.set_List(T_Item_List::Buffer_Arabic, lines);
}

// The ids take effect at the next Set_Caption_Text, not here.
void o_radiogroupbox::set_RadioCaptions_Id(const Text_Lines& lines) {
    F_Items.set_List(T_Item_List::Caption_Id, lines);
}

int o_radiogroupbox::RadioChecked() const { return F_Radio != nullptr ? F_Radio->ItemIndex() : -1; }

void o_radiogroupbox::set_RadioChecked(int index) {
    // The limit is the inner group's own item count, so after a change of the lists
    // Refresh_Options must run before an option is checked.
    if (F_Radio == nullptr || index >= static_cast<int>(F_Radio->Items().size())) return;
    // Every negative index means none: -5 becomes -1.
    F_Radio->set_ItemIndex(std::max(index, -1));
    DoScreen2Buffer();
    Do_Change_Value();
}

void o_radiogroupbox::set_Align_Text(T_Frame_Location location) {
    F_Align_Text = location;
    Invalidate();
}

void o_radiogroupbox::set_Shape(T_Frame_Shape shape) {
    F_Shape = shape;
    Invalidate();
}

void o_radiogroupbox::set_Style(T_Frame_Style style) {
    F_Style = style;
    Invalidate();
}

void o_radiogroupbox::set_LineWidth(int width) {
    F_LineWidth = width;
    Invalidate();
}

// ---- Options ----------------------------------------------------------------------------------

void o_radiogroupbox::add_radio(std::string_view value, std::string_view acaption,
                                std::string_view lcaption) {
    // The lists grow first, because the caption writers below ignore an index that is not yet
    // valid.
    set_Number(Number() + 1);
    const int last = Number() - 1;
    Set_id_value(last, value);
    Set_AText(last, acaption);
    Set_LText(last, lcaption);
}

std::string o_radiogroupbox::Get_id_value(int index) const {
    return F_Items.Line(T_Item_List::Buffer_Arabic, index);
}

void o_radiogroupbox::Set_id_value(int index, std::string_view text) {
    F_Items.set_Line(T_Item_List::Buffer_Arabic, index, text);
}

std::string o_radiogroupbox::Get_AText(int index) const {
    return F_Items.Line(T_Item_List::Arabic, index);
}

void o_radiogroupbox::Set_AText(int index, std::string_view text) {
    Set_Caption_Line(T_Item_List::Arabic, index, text);
}

std::string o_radiogroupbox::Get_LText(int index) const {
    return F_Items.Line(T_Item_List::Latin, index);
}

void o_radiogroupbox::Set_LText(int index, std::string_view text) {
    Set_Caption_Line(T_Item_List::Latin, index, text);
}

// Each caption written rebuilds all the buttons. The index is tested first, so a wrong one costs
// no rebuild.
void o_radiogroupbox::Set_Caption_Line(T_Item_List which, int index, std::string_view text) {
    if (!Index_Valid(index)) return;
    F_Items.set_Line(which, index, text);
    Refresh_Options();
    Invalidate();
}

std::string o_radiogroupbox::selected_caption_text(T_Language language) const {
    return F_Items.Text(RadioChecked(), language);
}

std::string o_radiogroupbox::selected_caption_astext() const {
    return selected_caption_text(Language());
}

}  // namespace qzv
