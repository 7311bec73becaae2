// The tool bar: layout, the buttons by id and the enabling rule.
#include "ui/forms/tool_bars.h"

#include <algorithm>

#include "core/basic_sessions.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/captions.h"
#include "ui/controls/root_form.h"

namespace qzv {

namespace {
constexpr int Bar_Height = 32;
constexpr int Edge_Gap = 2;

// A hint from the caption table by its caption id, the defaults filling what the table lacks.
void caption_hint(std::string_view caption_id, std::string_view a_default,
                  std::string_view l_default, std::string& a_hint, std::string& l_hint) {
    Get_Caption_Texts(caption_id, a_hint, l_hint, a_default, l_default);
}
}  // namespace

// ---- O_Custom_Bar ------------------------------------------------------------------------------

void O_Custom_Bar::Create() {
    O_Custom_Panel::Create();
    set_Align(plat::Align::top);
    set_Height(Bar_Height);
    set_BevelOuter(plat::Bevel::none);
    set_Transparent(false);
}

void O_Custom_Bar::Refresh_Ctrls_List() {
    F_Ctrls_List.clear();
    for (plat::Component* c : Components())
        if (auto* control = dynamic_cast<plat::Control*>(c);
            control != nullptr && control->Parent() == this)
            F_Ctrls_List.push_back(control);
}

void O_Custom_Bar::Arrange_Controls() {
    if (F_Ctrls_List.empty()) return;
    const bool left_to_right = Direction() == 1;
    int position = left_to_right ? Edge_Gap : ClientWidth() - Edge_Gap;
    for (plat::Control* c : F_Ctrls_List) {
        if (!c->Visible()) continue;
        const int top = (ClientHeight() - c->Height()) / 2;
        if (left_to_right) {
            c->SetBounds(position, top, c->Width(), c->Height());
            position += c->Width();
        } else {
            position -= c->Width();
            c->SetBounds(position, top, c->Width(), c->Height());
        }
    }
}

void O_Custom_Bar::adjust_panel() {
    Refresh_Ctrls_List();
    if (Parent() == nullptr) return;
    Fit_Parent_Width();
    Arrange_Controls();
}

void O_Custom_Bar::set_Language(T_Language language) {
    O_Custom_Panel::set_Language(language);
    for (plat::Component* c : Components())
        if (auto* control = dynamic_cast<O_Graphics*>(c)) control->set_Language(language);
    adjust_panel();
}

int O_Custom_Bar::Needed_Width() const {
    int width = 0;
    for (plat::Control* c : F_Ctrls_List)
        if (c->Visible()) width += c->Width() + Edge_Gap;
    return width;
}

void O_Custom_Bar::Fit_Parent_Width() {
    plat::WinControl* parent = Parent();
    if (parent == nullptr) return;
    if (const int needed = Needed_Width(); parent->ClientWidth() < needed)
        parent->set_ClientWidth(needed);
}

// ---- O_Basic_ToolBar ---------------------------------------------------------------------------

void O_Basic_ToolBar::Create() {
    O_Custom_Bar::Create();
    FParentForm = dynamic_cast<U_Abs_form*>(Owner());
    Build_Buttons();
}

void O_Basic_ToolBar::Notification(plat::Component* c, plat::Operation op) {
    O_Custom_Bar::Notification(c, op);
    if (op == plat::Operation::remove && c == FParentForm) FParentForm = nullptr;
}

void O_Basic_ToolBar::after_activate_form() {
    O_Custom_Bar::after_activate_form();
    adjust_panel();
}

void O_Basic_ToolBar::Build_Buttons() {
    const T_Language_Mode mode = FParentForm != nullptr ? FParentForm->Lang_Mode() : BILENGUAL;
    if (mode == BILENGUAL) Add_Toggle_language_Btn();
    Add_Close_Form_Btn();
}

O_UserBtn* O_Basic_ToolBar::make_button(std::string_view id, std::string_view a_hint,
                                        std::string_view l_hint, std::string_view picture,
                                        std::string_view hot_key, plat::Notify_Event on_click,
                                        T_Ctrl_Security security) {
    auto* button = plat::Make<O_UserBtn>(this);
    button->set_Parent(this);
    button->set_ID(id);
    button->set_Flat(true);
    const int side = Height() - 4;
    button->SetBounds(0, 0, side, side);
    button->Hint().Assign(std::string(a_hint), std::string(l_hint));
    button->set_ShowHint(true);
    if (!picture.empty()) button->set_ResID(picture);
    if (!hot_key.empty()) button->set_Short_Key(hot_key);
    if (on_click) button->set_OnClick(std::move(on_click));
    button->set_Ctrl_Security(security);
    return button;
}

O_UserBtn* O_Basic_ToolBar::Add_Btn(std::string_view id, std::string_view a_hint,
                                    std::string_view l_hint, std::string_view picture,
                                    std::string_view hot_key, plat::Notify_Event on_click) {
    return make_button(id, a_hint, l_hint, picture, hot_key, std::move(on_click), csNotSecured);
}

O_UserBtn* O_Basic_ToolBar::Add_Btn_Secured(std::string_view id, std::string_view a_hint,
                                            std::string_view l_hint, std::string_view picture,
                                            std::string_view hot_key, plat::Notify_Event on_click) {
    return make_button(id, a_hint, l_hint, picture, hot_key, std::move(on_click), csSecured);
}

O_UserBtn* O_Basic_ToolBar::Add_Toggle_language_Btn() {
    std::string a_hint, l_hint;
    caption_hint("S_TOGGLE_LANGUAGE_BTN", "تغيير اللغة", "Toggle language", a_hint, l_hint);
    return Add_Btn("SYS_BTN_LANGUAGE_TOGGLE", a_hint, l_hint, "TOGGLE_LANGUAGE_BUTTON", "ALT+L",
                   [this](plat::Component* sender) { Toggle_Language_Click(sender); });
}

O_UserBtn* O_Basic_ToolBar::Add_Close_Form_Btn() {
    std::string a_hint, l_hint;
    caption_hint("S_CLOSE_FORM_BTN", "إقفال الشـاشة", "Close Form", a_hint, l_hint);
    return Add_Btn("SYS_BTN_CANCEL", a_hint, l_hint, "CLOSE_FORM", "ESC",
                   [this](plat::Component* sender) { Close_Form_Click(sender); });
}

std::vector<O_UserBtn*> O_Basic_ToolBar::buttons() const {
    std::vector<O_UserBtn*> list;
    for (plat::Component* c : Components())
        if (auto* button = dynamic_cast<O_UserBtn*>(c)) list.push_back(button);
    return list;
}

O_UserBtn* O_Basic_ToolBar::Button(std::string_view id) const {
    for (O_UserBtn* button : buttons())
        if (Same_Text(button->ID(), id)) return button;
    return nullptr;
}

void O_Basic_ToolBar::assign_btn_event(std::string_view id, plat::Notify_Event on_click) {
    if (O_UserBtn* button = Button(id)) button->set_OnClick(std::move(on_click));
}

plat::Notify_Event O_Basic_ToolBar::get_btn_event(std::string_view id) const {
    O_UserBtn* button = Button(id);
    return button != nullptr ? button->Hosted_OnClick() : plat::Notify_Event{};
}

int O_Basic_ToolBar::set_Button_caption(std::string_view id, std::string_view a_text,
                                        std::string_view l_text) {
    O_UserBtn* button = Button(id);
    if (button == nullptr) return Err_Button_Not_Exist;
    button->Caption().Assign(std::string(a_text), std::string(l_text));
    return 0;
}

int O_Basic_ToolBar::set_Button_visible(std::string_view id, bool on) {
    O_UserBtn* button = Button(id);
    if (button == nullptr) return Err_Button_Not_Exist;
    button->set_Visible(on);
    adjust_panel();
    return 0;
}

int O_Basic_ToolBar::Hide_All_Buttons() {
    for (O_UserBtn* button : buttons())
        if (!Same_Text(button->ID(), "SYS_BTN_LANGUAGE_TOGGLE") &&
            !Same_Text(button->ID(), "SYS_BTN_CANCEL"))
            button->set_Visible(false);
    adjust_panel();
    return 0;
}

bool O_Basic_ToolBar::btn_visible(std::string_view id) const {
    O_UserBtn* button = Button(id);
    return button != nullptr && button->Visible();
}

bool O_Basic_ToolBar::btn_enable(std::string_view id) const {
    O_UserBtn* button = Button(id);
    return button != nullptr && button->Enabled();
}

void O_Basic_ToolBar::click_btn(std::string_view id) {
    O_UserBtn* button = Button(id);
    if (button == nullptr || !button->Visible() || !button->Enabled()) return;
    if (const plat::Notify_Event& on_click = button->Hosted_OnClick()) on_click(this);
}

T_Logic O_Basic_ToolBar::Status_Btn(std::string_view id, T_Logic on) {
    O_UserBtn* button = Button(id);
    if (button == nullptr) return Logic_False;
    const T_Logic before = Bool_To_Logic(button->Enabled());
    const bool save = Same_Text(id, "SYS_BTN_SAVE");
    const bool modify = Same_Text(id, "SYS_BTN_MODIFY");
    if ((save || modify || Same_Text(id, "SYS_BTN_DELETE")) &&
        Get_Session_Main_Params(session_id()).Read_Only() == Logic_True)
        on = Logic_False;
    button->set_Enabled(on == Logic_True);
    // Save and modify share F2: at most one of them is enabled.
    if (on == Logic_True && (save || modify))
        if (O_UserBtn* other = Button(save ? "SYS_BTN_MODIFY" : "SYS_BTN_SAVE"))
            other->set_Enabled(false);
    return before;
}

void O_Basic_ToolBar::Set_Buttons_Status(bool on) {
    for (O_UserBtn* button : buttons()) button->set_Enabled(on);
}

void O_Basic_ToolBar::Close_Form_Click(plat::Component* sender) {
    (void)sender;
    if (FParentForm != nullptr) FParentForm->Close();
}

void O_Basic_ToolBar::Toggle_Language_Click(plat::Component* sender) {
    (void)sender;
    if (FParentForm != nullptr) FParentForm->set_Language(Get_Other_Lang(FParentForm->Language()));
}

}  // namespace qzv
