// The mask edit engine on the layer's edit: keys, clipboard and focus in, the engine's state out.
#include "ui/controls/mask_edit_adapter.h"

#include "core/main_settings.h"
#include "platform/gui/arabic_keys.h"
#include "platform/gui/clipboard.h"
#include "ui/controls/root_form.h"

namespace qzv {

namespace {

// Whether a key left by the engine may still type a character (the layer then sends it as a
// key press): keys without Ctrl or Alt that stand for a character, Backspace included, since
// free text takes it as one.
bool may_type(plat::Key_Code key, plat::Shift_State shift) {
    if ((shift & (plat::shift::ctrl | plat::shift::alt)) != 0) return false;
    return key == plat::vk::back || key == plat::vk::space || (key >= '0' && key <= '9') ||
           (key >= 'A' && key <= 'Z') || (key >= plat::vk::numpad0 && key <= plat::vk::divide) ||
           (key >= plat::vk::oem_1 && key <= plat::vk::oem_3) ||
           (key >= plat::vk::oem_4 && key <= plat::vk::oem_7);
}

// Tab, Enter and Esc: the engine swallows them as characters, the layer still moves the focus
// or presses the form's buttons with them.
bool layer_key(plat::Key_Code key) {
    return key == plat::vk::tab || key == plat::vk::enter || key == plat::vk::escape;
}

// What the footer says of a refused key.
struct Refusal_Text {
    const char* a_text;
    const char* l_text;
};
constexpr Refusal_Text not_a_digit_text{"يقبل هذا الحقل الأرقام فقط",
                                        "Only digits can be typed here"};
constexpr Refusal_Text no_room_text{"لا يتسع الحقل لمزيد من الحروف", "No more characters fit here"};

}  // namespace

Mask_Edit::Mask_Edit(plat::Component* owner) : plat::Edit(owner) {
    // The window selects the whole text when the keyboard brings the focus, as the engine does.
    set_AutoSelect(engine_.EntryRequired() != tMask);
    // The window shows the engine's new text before the change event fires.
    engine_.OnChange = [this] {
        Show_Engine();
        plat::Edit::Change();
    };
    engine_.OnKeyDown = [this](int& key, TShiftState shift) {
        plat::Key_Code k = static_cast<plat::Key_Code>(key);
        if (OnKeyDown) OnKeyDown(this, k, shift);
        key = k;
    };
    engine_.OnKeyPress = [this](char32_t& key) {
        if (OnKeyPress) OnKeyPress(this, key);
    };
    engine_.Read_Clipboard = [] { return plat::Clipboard_Text(); };
    engine_.Write_Clipboard = [](const std::string& text) { plat::Set_Clipboard_Text(text); };
    engine_.OnRefused = [this](O_CustomMaskEdit::Refusal why) { tell_refusal(why); };
    Show_Engine();
}

void Mask_Edit::tell_refusal(O_CustomMaskEdit::Refusal why) {
    Beep_Sound();
    U_Abs_form* form = Get_Parent_Abs_Form(this);
    if (form == nullptr) return;
    const Refusal_Text& text =
        why == O_CustomMaskEdit::Refusal::not_a_digit ? not_a_digit_text : no_room_text;
    form->set_footer_panel_label2_text(text.a_text, text.l_text);
    refusal_shown_ = true;
}

void Mask_Edit::clear_refusal() {
    if (!refusal_shown_) return;
    refusal_shown_ = false;
    if (U_Abs_form* form = Get_Parent_Abs_Form(this)) form->set_footer_panel_label2_text("", "");
}

void Mask_Edit::Select_For_Typing() {
    engine_.Select_For_Typing();
    Show_Engine();
}

void Select_For_Typing(plat::Control* control) {
    if (auto* edit = dynamic_cast<Mask_Edit*>(control)) {
        edit->Select_For_Typing();
        return;
    }
    if (auto* windowed = dynamic_cast<plat::WinControl*>(control))
        for (plat::Control* child : windowed->Controls()) Select_For_Typing(child);
}

void Mask_Edit::Show_Engine() {
    showing_ = true;
    set_Text(engine_.Text());
    showing_ = false;
    set_ReadOnly(engine_.ReadOnly());
    // The window's own selection on a keyboard entry follows the engine's (none for a mask).
    set_AutoSelect(engine_.EntryRequired() != tMask);
    char32_t password = engine_.Password_Mode() ? U'*' : 0;
    if (PasswordChar() != password) set_PasswordChar(password);
    set_Alignment(engine_.Right_Aligned() ? plat::Text_Align::right : plat::Text_Align::left);
    set_BiDiMode(engine_.Right_To_Left_Reading() ? plat::BiDi_Mode::right_to_left
                                                 : plat::BiDi_Mode::left_to_right);
    set_SelStart(engine_.SelStart());
    if (engine_.SelLength() > 0) set_SelLength(engine_.SelLength());
}

// The caret and selection the user set in the window (a click) are where the engine starts.
void Mask_Edit::take_caret() {
    engine_.set_SelStart(SelStart());
    engine_.set_SelLength(SelLength());
}

void Mask_Edit::KeyDown(plat::Key_Code& key, plat::Shift_State shift) {
    take_caret();
    int k = key;
    engine_.Key_Down(k, shift & plat::shift::keys);
    Show_Engine();
    // What the engine leaves goes on only as a character or to the layer: the window's own
    // handling must not act on the text or the caret a second time.
    plat::Key_Code left = static_cast<plat::Key_Code>(k);
    key = left != 0 && (may_type(left, shift) || layer_key(left)) ? left : 0;
}

void Mask_Edit::KeyPress(char32_t& key) {
    if (key == 0) return;
    const char32_t typed = key;
    clear_refusal();
    take_caret();
    std::u32string keys = plat::Mapped_Typed_Key(typed, false, engine_.Password_Mode());
    if (keys.empty()) keys.push_back(typed);
    for (char32_t c : keys) engine_.Key_Press(c);
    Show_Engine();
    key = typed == U'\t' || typed == U'\r' || typed == 27 ? typed : 0;
}

void Mask_Edit::DoEnter() {
    plat::Edit::DoEnter();
    engine_.Focus_Enter();
    engine_.Select_For_Typing();
    Show_Engine();
}

bool Mask_Edit::DoExit() {
    if (!plat::Edit::DoExit()) return false;
    clear_refusal();
    engine_.Focus_Exit();
    Show_Engine();
    return true;
}

void Mask_Edit::Change() {
    if (showing_) return;
    engine_.set_Text(Text());
    Show_Engine();
}

}  // namespace qzv
