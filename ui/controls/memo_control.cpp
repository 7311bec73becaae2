// The memo control: the memo part with its direction and keys, the text of each language and
// the display modes.
#include "ui/controls/memo_control.h"

#include <vector>

#include "core/os_helpers.h"
#include "core/system_params.h"
#include "data/display_defaults.h"
#include "ui/controls/font_texts.h"

namespace qzv {

namespace {
// The system keeps the lines of a memo text apart with CR LF.
constexpr std::string_view Line_Break = "\r\n";

// The break goes only between lines, so "a", "", "b" gives "a\r\n\r\nb" with none at the end. An
// empty list and a list of one empty line both give an empty text.
std::string Joined_Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += Line_Break;
        text += lines[i];
    }
    return text;
}
}  // namespace

// ---- The memo part ----------------------------------------------------------------------------

O_CustomMEMO::O_CustomMEMO(plat::Component* owner) : plat::Memo(owner) {}

void O_CustomMEMO::Create() {
    plat::Memo::Create();
    // Without returns and tabs the layer keeps Tab and Enter out of the text: Tab moves the
    // focus and Enter goes to the form's buttons.
    set_WantReturns(false);
    set_WantTabs(false);
    set_ParentColor(false);
    set_ParentFont(false);
    set_Ctl3D(false);
    f_alignment = 0;
    f_language = LANG_NONE;
    f_direction = 1;
    // Called directly because set_Alignment and set_Language return early when the value is the
    // one already held, which would leave the edit without its direction.
    Apply_Direction();
}

// A direction of 0 overrides f_alignment without changing it: a centred memo (2) shows
// right-aligned under a right-to-left language and is centred again once the direction returns to
// 1.
void O_CustomMEMO::Apply_Direction() {
    const bool rtl = f_direction == 0;
    set_BiDiMode(rtl ? plat::BiDi_Mode::right_to_left : plat::BiDi_Mode::left_to_right);
    const plat::Text_Align align = rtl || f_alignment == 1 ? plat::Text_Align::right
                                   : f_alignment == 2      ? plat::Text_Align::center
                                                           : plat::Text_Align::left;
    // The qualified call is needed because this class's own set_Alignment takes an int and hides
    // the layer's.
    plat::Memo::set_Alignment(align);
}

void O_CustomMEMO::set_Alignment(int alignment) {
    if (alignment == f_alignment) return;
    f_alignment = alignment;
    Apply_Direction();
}

void O_CustomMEMO::set_Language(T_Language language) {
    if (language == f_language) return;
    f_language = language;
    f_direction = Get_Lang_Direction(language);
    Apply_Direction();
    if (Parent() != nullptr) {
        set_CaretPos(0);
        Set_Lang_Keyboard(static_cast<int>(language));
    }
    Invalidate();
}

// ---- The control ------------------------------------------------------------------------------

O_PreMEMO::O_PreMEMO(plat::Component* owner) : O_Basic_caption_Control(owner) {}

O_PreMEMO::~O_PreMEMO() = default;

// f_memo stays null until it is made here, which is why the overrides that reach it test it first.
// It must exist before the bounds and the layout are set below.
void O_PreMEMO::Create() {
    O_Basic_caption_Control::Create();
    F_Single_Value = Logic_False;
    set_Data_Type(IS_MEMO);
    f_memo = plat::Make<O_CustomMEMO>(this);
    f_memo->set_Parent(this);
    f_memo->OnChange = [this](plat::Component*) { Memo_Changed(); };
    f_memo->set_Vertical_Scroll_Bar(true);
    f_edit_ctrl = f_memo;
    SetBounds(Left(), Top(), 180, 20);
    set_Edit_Width(120);
    Adjust_Layout();
    // The font is changed in a local copy, so nothing shows until set_Font hands it back.
    plat::Font font = Font_();
    font.Set(plat::font_style::bold, true);
    font.Color_ = plat::color::navy;
    set_Font(font);
}

// The buffer is filled before the event fires, so a handler that reads the control finds the text
// just typed.
void O_PreMEMO::Memo_Changed() {
    DoScreen2Buffer();
    Do_Change_Value();
}

// With the handler in place, showing a buffer would run Memo_Changed, which reads the screen
// straight back and reports a change the user never made.
void O_PreMEMO::Show_Text(const std::string& text) {
    plat::Notify_Event kept = std::move(f_memo->OnChange);
    // A moved-from handler is not guaranteed to be empty, so it is cleared explicitly.
    f_memo->OnChange = nullptr;
    f_memo->set_Text(text);
    f_memo->OnChange = std::move(kept);
}

void O_PreMEMO::SetBounds(int left, int top, int width, int height) {
    O_Basic_caption_Control::SetBounds(left, top, width, height);
    Adjust_Layout();
}

void O_PreMEMO::SetFocus() {
    if (f_memo != nullptr && f_memo->CanFocus()) f_memo->SetFocus();
}

void O_PreMEMO::Paint(plat::Canvas& canvas) {
    O_Basic_caption_Control::Paint(canvas);
    const O_Defaults& defaults = Get_Defaults();
    if (defaults.Edit_Ctrl_Shaded() != Logic_True || f_memo == nullptr) return;
    const int d = static_cast<int>(defaults.Shadow_Depth());
    const int w = ClientWidth(), h = ClientHeight();
    canvas.brush.Color_ = plat::color::btn_shadow;
    canvas.brush.Style = plat::Brush_Style::solid;
    // Two strips form an L below and beside the edit. With w 180, h 20, d 2 and the memo at 60,
    // the lower one spans 62 to 180 across and 18 to 20 down, the right one 178 to 180 across and
    // 2 to 20 down.
    if (F_Direction == 1) {
        canvas.Fill_Rect(plat::Rect{f_memo->Left() + d, h - d, w, h});
        canvas.Fill_Rect(plat::Rect{w - d, d, w, h});
    } else {
        // The mirrored L lies at the left: with an edit width of 120 and d 2, the lower strip runs
        // from 0 to 118 and the side strip from 0 to 3.
        canvas.Fill_Rect(plat::Rect{0, h - d, Edit_Width() - d, h});
        canvas.Fill_Rect(plat::Rect{0, d, d + 1, h});
    }
}

void O_PreMEMO::Init_Control_Type() { F_Control_Type = IS_MEMO_CTRL; }

void O_PreMEMO::set_Language(T_Language language) {
    if (language == Language()) return;
    // The screen must be read before the language changes; afterwards the working buffer would be
    // the new language's and would receive the old one's text.
    DoScreen2Buffer();
    // The old value was taken in the language left: a text the user has not changed must not
    // count as changed in the other one.
    const bool untouched = F_Single_Value != Logic_True && Is_Value_Changed() != Logic_True;
    O_Basic_caption_Control::set_Language(language);
    if (f_memo == nullptr) return;
    f_memo->set_Language(Language());
    DoBuffer2Screen(Language());
    // This comes after the switch so that the old value is taken from the new language's buffer.
    // If the user had changed the text, the old value stays and the change still counts.
    if (untouched) assign_Old_Value();
    f_memo->set_Alignment(right2left() == Logic_True || F_Data_Type == IS_NUMBER ? 1 : 0);
    f_memo->set_PopupMenu(PopupMenu());
    Adjust_Layout();
}

void O_PreMEMO::Clear_Data() {
    O_Basic_caption_Control::Clear_Data();
    // Emptying the memo is no change of the user's.
    if (f_memo != nullptr) Show_Text("");
}

void O_PreMEMO::Put_Mode(T_Control_Mode mode) {
    // A control with a dictionary goes through the whole routine even when the mode is the same.
    if (mode == F_Mode && F_Dict == nullptr) return;
    O_Basic_caption_Control::Put_Mode(mode);
    if (f_memo == nullptr) return;
    const O_Defaults& defaults = Get_Defaults();
    plat::Font font = f_memo->Font_();
    Assign_Font_From_Text(font, defaults.F_Edit_Font_astext);
    f_memo->set_Font(font);
    // Visibility is restored here for a memo leaving a hidden mode, since the cases that show it
    // set only read-only and colour.
    if (!Mode_Is_Hidden(F_Mode)) f_memo->set_Visible(true);
    // The ALWAYS modes show as their ordinary kin: a memo always displayed stays read-only.
    switch (F_Mode) {
        case CONTROL_IS_EDITED:
        case CONTROL_IS_ALWAYS_EDITED:
            f_memo->set_ReadOnly(false);
            f_memo->set_Color(defaults.F_Edit_Color);
            break;
        case CONTROL_IS_DISPLAYED:
        case CONTROL_IS_ALWAYS_DISPLAYED:
            f_memo->set_ReadOnly(true);
            f_memo->set_Color(defaults.F_Disable_Edit_Color);
            break;
        case CONTROL_IS_DISPLAYED_NON_STOP:
            f_memo->set_ReadOnly(true);
            set_Enabled(false);
            f_memo->set_Color(defaults.F_Disable_Edit_Color);
            break;
        case CONTROL_IS_HIDDEN:
        case CONTROL_IS_ALWAYS_HIDDEN:
            f_memo->set_Visible(false);
            break;
        default:
            break;
    }
}

void O_PreMEMO::Defaults_Changed() {
    const O_Defaults& defaults = Get_Defaults();
    if (f_memo != nullptr) {
        // Inside a grid the memo stays flat whatever the defaults say.
        f_memo->set_Ctl3D(!Is_Grid_Control(Parent()) && defaults.F_Edit_Ctrl3D == Logic_True);
        if (F_Mode == CONTROL_IS_EDITED) f_memo->set_Color(defaults.F_Edit_Color);
        if (F_Mode == CONTROL_IS_DISPLAYED || F_Mode == CONTROL_IS_DISPLAYED_NON_STOP)
            f_memo->set_Color(defaults.F_Disable_Edit_Color);
    }
    Adjust_Layout();
}

// The colour lasts only until Put_Mode or Defaults_Changed applies the defaults' colour for the
// mode.
void O_PreMEMO::set_Edit_Color(plat::Color color) {
    if (f_memo == nullptr) return;
    f_memo->set_Color(color);
    Invalidate();
}

plat::Color O_PreMEMO::Edit_Color() const {
    return f_memo != nullptr ? f_memo->Color_() : O_Basic_caption_Control::Edit_Color();
}

void O_PreMEMO::Show_Buffer(T_Language language) {
    // The memo shows one language at a time; another language's buffer keeps its text until
    // set_Language switches to it.
    if (f_memo == nullptr || language != Language()) return;
    if (const O_Value* buffer = Get_Buffer(language)) Show_Text(buffer->AsText());
}

void O_PreMEMO::Read_Screen() {
    if (f_memo == nullptr) return;
    // The guard covers both writes below. With the handlers attached, storing the text would show
    // the buffer again in the memo being read.
    Buffer_Events_Detached detached(*this);
    set_Data_Type(IS_MEMO);
    asValue()->set_AsText(Joined_Lines(f_memo->Lines()));
}

// ---- Lines of text ----------------------------------------------------------------------------

void O_PreMEMO::add_lang_text(T_Language language, std::string_view text) {
    O_Value* buffer = Get_Buffer(language);
    if (buffer == nullptr) return;
    const std::string old = buffer->AsText();
    // "a" followed by "b" gives "a\r\nb", while an empty buffer takes the text with no leading
    // break. The buffer handlers stay attached here, unlike in Read_Screen.
    buffer->set_AsText(old.empty() ? std::string(text)
                                   : old + std::string(Line_Break) + std::string(text));
}

std::string O_PreMEMO::memo_astext() const { return asValue()->AsMemoText(); }

// The lines replace the whole text of the current buffer, and an empty list empties it.
void O_PreMEMO::fill_from_stringlist(const Text_Lines& lines) {
    std::vector<std::string> texts;
    for (const Text_Line& line : lines) texts.push_back(line.text);
    asValue()->set_AsText(Joined_Lines(texts));
}

// AsText is used rather than the AsMemoText of memo_astext, because the line breaks are needed to
// separate the lines.
void O_PreMEMO::fill2stringlist(Text_Lines& lines) const { lines.set_text(asValue()->AsText()); }

}  // namespace qzv
