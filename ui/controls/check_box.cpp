// The dictionary-bound check box: its inner check box, the logical value and the display modes.
#include "ui/controls/check_box.h"

#include "data/display_defaults.h"
#include "ui/controls/font_texts.h"
#include "ui/controls/screen_measures.h"

namespace qzv {

// ---- The inner check box ----------------------------------------------------------------------

o_checkbox_ctrl::o_checkbox_ctrl(plat::Component* owner) : plat::Check_Box(owner) {}

// The inherited Create comes first, because the Tab setting is made on the finished check box.
void o_checkbox_ctrl::Create() {
    plat::Check_Box::Create();
    set_Wants_Tab(true);
}

void o_checkbox_ctrl::Click() {
    // The owner is asked for its type because any component may own this check box. Under an owner
    // other than O_CHECKBOX the buffer step is skipped and only the platform click runs.
    if (auto* holder = dynamic_cast<O_CHECKBOX*>(Owner())) holder->DoScreen2Buffer();
    plat::Check_Box::Click();
}

// ---- The control ------------------------------------------------------------------------------

O_CHECKBOX::O_CHECKBOX(plat::Component* owner) : O_Basic_Control(owner) {}

O_CHECKBOX::~O_CHECKBOX() = default;

void O_CHECKBOX::Create() {
    // FCHK is still null while the inherited Create runs, so the overrides below that it may reach
    // test FCHK before using it.
    O_Basic_Control::Create();
    set_Height(20);
    FCHK = plat::Make<o_checkbox_ctrl>(this);
    FCHK->set_Parent(this);
    FCHK->OnClick = [this](plat::Component*) { Click_Step(); };
    set_Data_Type(IS_LOGIC);
}

void O_CHECKBOX::Click_Step() {
    DoScreen2Buffer();
    Do_Change_Value();
}

void O_CHECKBOX::Init_Control_Type() { F_Control_Type = IS_CHECK; }

// The argument is ignored so that a data type from outside cannot turn the value into something a
// tick cannot show.
void O_CHECKBOX::set_Data_Type(T_Data_Type type) {
    (void)type;
    O_Basic_Control::set_Data_Type(IS_LOGIC);
}

void O_CHECKBOX::set_Parent(plat::WinControl* parent) {
    O_Basic_Control::set_Parent(parent);
    // Without the inner check box there is nothing to lay out. Once it exists it fills the
    // control, and since its caption is its own text, the edit width is the whole width with
    // nothing set aside for a label.
    if (FCHK == nullptr) return;
    FCHK->set_Align(plat::Align::client);
    set_Edit_Width(Width());
}

bool O_CHECKBOX::Checked() const { return FCHK != nullptr && FCHK->Checked(); }

void O_CHECKBOX::set_Checked(bool on) {
    if (FCHK != nullptr) FCHK->set_Checked(on);
}

void O_CHECKBOX::Show_Buffer(T_Language language) {
    // A null buffer leaves the tick as it was. With a buffer, a value other than Logic_True clears
    // the tick.
    if (const O_Value* value = Get_Buffer(language)) set_Checked(value->AsLogic() == Logic_True);
}

void O_CHECKBOX::Read_Screen() {
    // The tick is read once, so both buffers get the same state. F_LValue is written in either
    // case, F_AValue only when F_Single_Value is not Logic_True.
    const T_Logic ticked = Bool_To_Logic(Checked());
    F_LValue->set_AsLogic(ticked);
    if (F_Single_Value != Logic_True) F_AValue->set_AsLogic(ticked);
}

void O_CHECKBOX::Adjust_Entry_Text() {}

void O_CHECKBOX::Show_Caption(const std::string& text) {
    if (FCHK != nullptr) FCHK->set_Caption(text);
    set_Edit_Width(Width());
}

void O_CHECKBOX::Refresh_Caption() {
    O_Basic_Control::Refresh_Caption();
    Show_Caption(Ctrl_Caption(Language()));
}

void O_CHECKBOX::set_Language(T_Language language) {
    O_Basic_Control::set_Language(language);
    // The caption is chosen after the inherited call, by the language the control then reports,
    // not by the argument.
    Show_Caption(Ctrl_Caption(Language()));
    if (FCHK != nullptr)
        FCHK->set_BiDiMode(F_Direction == 1 ? plat::BiDi_Mode::left_to_right
                                            : plat::BiDi_Mode::right_to_left);
}

void O_CHECKBOX::Apply_Defaults() {
    O_Basic_Control::Apply_Defaults();
    if (FCHK == nullptr) return;
    // The control's own font is the starting point; with F_UseDefaults the caption font replaces
    // it before scaling. With a ratio of 1.5, size 8 becomes 12.
    plat::Font font = Font_();
    if (F_UseDefaults) {
        const O_Defaults& defaults = Get_Defaults();
        font = Font_From_Text(defaults.Caption_Font_astext());
        FCHK->set_Ctl3D(defaults.F_Edit_Ctrl3D == Logic_True);
    }
    // Taken afresh at each call, so the scaling never compounds.
    if (const double ratio = Design_Ratio_Y(); ratio != 1)
        font.Size = Round_Half_Even(font.Size * ratio);
    FCHK->set_Font(font);
}

plat::Color O_CHECKBOX::Color() const {
    return FCHK != nullptr ? FCHK->Color_() : O_Basic_Control::Color();
}

void O_CHECKBOX::set_Color(plat::Color color) {
    // The panel takes the colour too, so that a check box following it shows the colour given.
    O_Basic_Control::set_Color(color);
    if (FCHK == nullptr) return;
    FCHK->set_Color(color);
    // Without F_UseDefaults the check box keeps the colour just set as its own and does not follow
    // the panel.
    if (F_UseDefaults) FCHK->set_ParentColor(true);
}

void O_CHECKBOX::ChangeScale(int m, int d) {
    // Equal factors change nothing, and a zero d would divide by zero below.
    if (m == d || d == 0) return;
    // The font is copied before the inherited scaling and set from that copy afterwards, so it is
    // scaled once even if the inherited call also reaches the child. With m = 5 and d = 4, size 11
    // gives 13.75 and is rounded; the cast to double keeps the fraction for the rounding.
    const plat::Font font = FCHK != nullptr ? FCHK->Font_() : plat::Font();
    O_Basic_Control::ChangeScale(m, d);
    if (FCHK == nullptr) return;
    plat::Font scaled = font;
    scaled.Size = Round_Half_Even(static_cast<double>(font.Size) * m / d);
    FCHK->set_Font(scaled);
}

void O_CHECKBOX::SetFocus() {
    O_Basic_Control::SetFocus();
    if (FCHK != nullptr && FCHK->CanFocus()) FCHK->SetFocus();
}

void O_CHECKBOX::set_On_Key_Down(const plat::Key_Event& event) {
    // The handler is kept only on the inner check box. One given before Create has made that box
    // is dropped, and On_Key_Down then answers an empty handler.
    if (FCHK != nullptr) FCHK->OnKeyDown = event;
}

plat::Key_Event O_CHECKBOX::On_Key_Down() const {
    return FCHK != nullptr ? FCHK->OnKeyDown : plat::Key_Event();
}

void O_CHECKBOX::Put_Mode(T_Control_Mode mode) {
    O_Basic_Control::Put_Mode(mode);
    if (FCHK == nullptr) return;
    // Both parts are first shown and enabled, so nothing is left over from the previous mode.
    // Going from hidden to displayed, for example, they become visible again here and are then
    // only disabled below.
    for (plat::Control* part :
         {static_cast<plat::Control*>(FCHK), static_cast<plat::Control*>(this)}) {
        part->set_Visible(true);
        part->set_Enabled(true);
    }
    // F_Mode is tested as the inherited call left it, not the argument.
    switch (F_Mode) {
        case CONTROL_IS_DISPLAYED:
        case CONTROL_IS_ALWAYS_DISPLAYED:
        case CONTROL_IS_DISPLAYED_NON_STOP:
            set_Enabled(false);
            FCHK->set_Enabled(false);
            break;
        case CONTROL_IS_HIDDEN:
        case CONTROL_IS_ALWAYS_HIDDEN:
            set_Visible(false);
            FCHK->set_Visible(false);
            break;
        default:
            break;
    }
}

}  // namespace qzv
