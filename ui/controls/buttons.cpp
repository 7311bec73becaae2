// The system's buttons over the layer's speed button: hosting, captions, shortcuts and clicks.
#include "ui/controls/buttons.h"

#include <algorithm>

#include "core/text_basics.h"
#include "data/display_defaults.h"
#include "ui/controls/event_registry.h"
#include "ui/controls/font_texts.h"
#include "ui/controls/picture_drawing.h"
#include "ui/controls/pictures.h"
#include "ui/controls/window_styles.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

namespace {

// Masks the key out of a shortcut value, so that the Alt, Ctrl and Shift bits do not end up in the
// key code.
constexpr plat::Shortcut key_bits = 0x1FFF;

// Every "<" becomes ">" and every ">" becomes "<".
std::string turn_arrows(std::string text) {
    // Each character is turned once in a single pass, so "<- Back" becomes ">- Back" and a second
    // call restores the text.
    for (char& c : text) {
        if (c == '<')
            c = '>';
        else if (c == '>')
            c = '<';
    }
    return text;
}

}  // namespace

// ---- T_Button_Shortcut ------------------------------------------------------------------------

plat::Shortcut T_Button_Shortcut::Get() const { return plat::Make_Shortcut(key, shift); }

void T_Button_Shortcut::Set(plat::Shortcut value) {
    // Cleared first, because the bits below are only added; modifiers of the previous shortcut
    // would otherwise remain.
    shift = 0;
    if ((value & plat::shortcut_bits::alt) != 0) shift |= plat::shift::alt;
    if ((value & plat::shortcut_bits::ctrl) != 0) shift |= plat::shift::ctrl;
    if ((value & plat::shortcut_bits::shift) != 0) shift |= plat::shift::shift;
    key = static_cast<plat::Key_Code>(value & key_bits);
}

// ---- o_speedbutton ----------------------------------------------------------------------------

o_speedbutton::o_speedbutton(plat::Component* owner) : plat::Speed_Button(owner) {}

std::string o_speedbutton::btn_id() const {
    return F_parent_btn != nullptr ? F_parent_btn->Btn_Id() : Name();
}

void o_speedbutton::SetBounds(int left, int top, int width, int height) {
    // The four arguments are overwritten from the parent button, so the parent must already have
    // its new bounds when this is called.
    if (F_parent_btn != nullptr) {
        left = F_parent_btn->Left();
        top = F_parent_btn->Top();
        width = F_parent_btn->Width();
        height = F_parent_btn->Height();
    }
    plat::Speed_Button::SetBounds(left, top, width, height);
}

// A user's click lands here and goes to the parent button, whose Click runs the events and comes
// back through Hosted_Click. That one bypasses this override; calling Click from the parent
// instead would recurse without end.
void o_speedbutton::Click() {
    if (F_parent_btn != nullptr)
        F_parent_btn->Click();
    else
        Hosted_Click();
}

// ---- O_custom_btn -----------------------------------------------------------------------------

O_custom_btn::O_custom_btn(plat::Component* owner) : O_Graphics(owner) {}

O_custom_btn::~O_custom_btn() = default;

void O_custom_btn::Create() {
    O_Graphics::Create();
    F_Control_Type = IS_BUTTON;
    // The default size is set while no hosted button exists yet; set_button_type then creates it
    // and gives it these bounds.
    SetBounds(Left(), Top(), 40, 25);
    set_button_type(btnormal);
}

// The first call creates the hosted button; later calls only record the kind.
void O_custom_btn::set_button_type(t_button_type type) {
    F_button_type = type;
    // One hosted speed button stands for both kinds.
    if (F_speed_button != nullptr) return;
    F_speed_button = plat::Make<o_speedbutton>(this);
    // Linked before SetBounds and any click, both of which look to the parent button.
    F_speed_button->set_parent_btn(this);
    // A button of the form is reached by Tab after the fields around it.
    F_speed_button->set_TabStop(true);
    // The parent may still be null at this point; set_Parent passes it on later and refreshes the
    // caption then.
    F_speed_button->set_Parent(Parent());
    F_speed_button->set_ShowHint(true);
    F_speed_button->set_Font(Font_());
    F_speed_button->SetBounds(Left(), Top(), Width(), Height());
    Refresh_Btn_Caption();
}

void O_custom_btn::Hosted_Font_Changed() {
    if (F_speed_button != nullptr) F_speed_button->set_Font(Font_());
}

void O_custom_btn::Refresh_Btn_Caption() {
    // Without a parent the caption is left alone; set_Parent calls this again once there is one.
    if (F_speed_button == nullptr || F_speed_button->Parent() == nullptr) return;
    // Starts from the button's own caption, not the hosted one, whose arrows may already be turned
    // and would be turned a second time.
    std::string text = Ctrl_Caption();
    if (F_wordwrap) {
        plat::Canvas measure;
        measure.font = F_speed_button->Font_();
        // The line breaks depend on the hosted button's client width, which is why SetBounds
        // refreshes the caption when the width changes.
        text = Wrap_Text_To_Width(measure, text, F_speed_button->ClientWidth());
    }
    // Placed right to left, the arrows stay as the mirroring turned them.
    if (F_Old_Direction == 0) text = turn_arrows(std::move(text));
    F_speed_button->set_Caption(text);
}

void O_custom_btn::Caption_Changed() {
    Refresh_Btn_Caption();
    O_Graphics::Caption_Changed();
}

void O_custom_btn::Refresh_Hint() {
    O_Graphics::Refresh_Hint();
    if (F_speed_button == nullptr) return;
    // The hosted button lies over the drawn control and meets the mouse first, so it needs the
    // hint itself.
    F_speed_button->set_Hint(Text_Of(F_Hint, F_Language));
    F_speed_button->Invalidate();
}

void O_custom_btn::Font_Changed() {
    O_Graphics::Font_Changed();
    Hosted_Font_Changed();
}

void O_custom_btn::Language_Changed() {
    O_Graphics::Language_Changed();
    Refresh_Btn_Caption();
}

// Turns the arrows in the text already on the hosted button, so mirroring twice brings the caption
// back.
void O_custom_btn::Mirror_Position() {
    O_Graphics::Mirror_Position();
    if (F_speed_button != nullptr)
        F_speed_button->set_Caption(turn_arrows(F_speed_button->Caption()));
}

void O_custom_btn::Adjust_To_Language() {
    // Works on a copy and sets it once at the end. The style's colour comes after the defaults and
    // so overrides the colour of the caption font.
    plat::Font font = Font_();
    if (F_UseDefaults) Assign_Font_From_Text(font, Get_Defaults().Caption_Font_astext());
    if (const TColor color = Style_Button_Text_Color(); color != clNone) font.Color_ = color;
    set_Font(font);
}

int O_custom_btn::Captions_Width() {
    // Measuring first applies the defaults and the style, so asking for the width also changes the
    // button's font.
    Adjust_To_Language();
    plat::Canvas measure;
    measure.font = Font_();
    int widest = 0;
    for (const std::string* text : {&Caption().AText(), &Caption().LText()}) {
        // A single "&" marks the key letter and takes no room.
        std::string shown;
        for (std::size_t i = 0; i < text->size(); ++i) {
            // Skips the marker and takes the character after it: "&Save" measures as "Save", "&&"
            // as one "&", and an "&" at the very end is counted.
            if ((*text)[i] == '&' && i + 1 < text->size()) ++i;
            shown += (*text)[i];
        }
        widest = std::max(widest, measure.Text_Width(shown));
    }
    // The frame and a little room on both sides of the text, and the picture beside it.
    const bool pictured = F_speed_button != nullptr && !Glyph().Empty();
    // The glyph is divided by its number of images to get the width of one; max keeps a count of 0
    // from dividing by zero. A 32 wide glyph with 2 images gives 16 + 4 = 20, so a 50 wide caption
    // answers 50 + 20 + 16 = 86.
    const int picture = pictured ? Glyph().Width() / std::max(1, NumGlyphs()) + 4 : 0;
    return widest + picture + 16;
}

void O_custom_btn::Click() {
    // Starts as true, so a handler only has to write to it when it wants to stop the click.
    T_Logic ok = Logic_True;
    if (Before_Click) Before_Click(ok);
    if (ok != Logic_True) return;
    O_Graphics::Click();
    // The OnClick handler is stored on the hosted button, so this is where it runs, between the
    // two click events.
    if (F_speed_button != nullptr) F_speed_button->Hosted_Click();
    if (After_Click) After_Click(ok);
    int error = 0;
    Process_Global_Event(btn_name(), this, error);
}

void O_custom_btn::set_Parent(plat::WinControl* parent) {
    O_Graphics::set_Parent(parent);
    if (F_speed_button == nullptr) return;
    // The hosted button is a sibling on the same parent, not a child, so both share coordinates
    // and it has to be moved along explicitly.
    F_speed_button->set_Parent(parent);
    Refresh_Btn_Caption();
    F_speed_button->Invalidate();
}

void O_custom_btn::SetBounds(int left, int top, int width, int height) {
    const int old_width = Width();
    // The base goes first because the hosted button reads its bounds from this control.
    O_Graphics::SetBounds(left, top, width, height);
    if (F_speed_button == nullptr) return;
    if (F_speed_button->BoundsRect() != BoundsRect())
        F_speed_button->SetBounds(Left(), Top(), Width(), Height());
    if (Width() != old_width) Refresh_Btn_Caption();
}

void O_custom_btn::set_Visible(bool v) {
    O_Graphics::set_Visible(v);
    // As a sibling the hosted button does not follow this control's visibility by itself;
    // Enabled_Changed passes on the enabled state for the same reason.
    if (F_speed_button != nullptr) F_speed_button->set_Visible(v);
}

void O_custom_btn::Enabled_Changed() {
    O_Graphics::Enabled_Changed();
    if (F_speed_button != nullptr) F_speed_button->set_Enabled(Enabled());
}

void O_custom_btn::set_Name(const std::string& name) {
    O_Graphics::set_Name(name);
    // Btn_Id is what Find_Button searches; the separate ID only takes part in btn_name.
    F_Btn_Id = name;
}

void O_custom_btn::Notification(plat::Component* c, plat::Operation op) {
    O_Graphics::Notification(c, op);
    // The null tests throughout this class rely on this; a pointer left behind would lead them to
    // a destroyed button.
    if (op == plat::Operation::remove && c == F_speed_button) F_speed_button = nullptr;
}

std::string O_custom_btn::btn_name() const {
    return Upper_Text(Is_Empty_Text(F_ID) ? Name() : F_ID);
}

void O_custom_btn::assign_image_from_picture(const T_Picture& picture) {
    plat::Bitmap glyph;
    Picture_To_Bitmap(picture, glyph);
    F_speed_button->set_Glyph(glyph);
}

void O_custom_btn::set_ResID(std::string_view id) {
    if (id == F_ResID) return;
    F_ResID = id;
    plat::Bitmap glyph;
    Load_Bitmap_Resource(F_ResID, glyph);
    // Set on the hosted button directly, since this class's own set_Glyph would clear the id just
    // stored.
    F_speed_button->set_Glyph(glyph);
}

void O_custom_btn::set_Short_Key(std::string_view text) {
    F_Short_Key = text;
    set_ShortCut(plat::Text_To_Shortcut(F_Short_Key));
}

void O_custom_btn::set_Security_Action(T_Security_Action action) {
    F_Security_Action = action;
    // Only saOff acts on the button; setting another action later does not enable it again.
    if (action == saOff) set_Enabled(false);
}

void O_custom_btn::set_wordwrap(bool on) {
    F_wordwrap = on;
    Refresh_Btn_Caption();
}

// From here to btn_caption the calls go straight to the hosted button, so they need Create to have
// run.
plat::Bitmap& O_custom_btn::Glyph() { return F_speed_button->Glyph(); }
void O_custom_btn::set_Glyph(const plat::Bitmap& glyph) {
    F_speed_button->set_Glyph(glyph);
    // With the id cleared, set_ResID can load the same resource again instead of taking it as
    // unchanged.
    F_ResID.clear();
}
int O_custom_btn::NumGlyphs() const { return F_speed_button->NumGlyphs(); }
void O_custom_btn::set_NumGlyphs(int n) { F_speed_button->set_NumGlyphs(n); }
const plat::Notify_Event& O_custom_btn::Hosted_OnClick() const { return F_speed_button->OnClick; }
void O_custom_btn::set_OnClick(plat::Notify_Event event) {
    F_speed_button->OnClick = std::move(event);
}
void O_custom_btn::set_OnMouseEnter(plat::Notify_Event event) {
    F_speed_button->OnMouseEnter = std::move(event);
}
void O_custom_btn::set_OnMouseleave(plat::Notify_Event event) {
    F_speed_button->OnMouseLeave = std::move(event);
}
bool O_custom_btn::Down() const { return F_speed_button->Down(); }
void O_custom_btn::set_Down(bool v) { F_speed_button->set_Down(v); }
bool O_custom_btn::Flat() const { return F_speed_button->Flat(); }
void O_custom_btn::set_Flat(bool v) { F_speed_button->set_Flat(v); }
int O_custom_btn::GroupIndex() const { return F_speed_button->GroupIndex(); }
void O_custom_btn::set_GroupIndex(int g) { F_speed_button->set_GroupIndex(g); }
plat::Button_Layout O_custom_btn::Layout() const { return F_speed_button->Layout(); }
void O_custom_btn::set_Layout(plat::Button_Layout layout) { F_speed_button->set_Layout(layout); }
int O_custom_btn::Margin() const { return F_speed_button->Margin(); }
void O_custom_btn::set_Margin(int m) { F_speed_button->set_Margin(m); }
int O_custom_btn::Spacing() const { return F_speed_button->Spacing(); }
void O_custom_btn::set_Spacing(int s) { F_speed_button->set_Spacing(s); }
bool O_custom_btn::AllowAllUp() const { return F_speed_button->AllowAllUp(); }
void O_custom_btn::set_AllowAllUp(bool v) { F_speed_button->set_AllowAllUp(v); }
// The text as shown, with its arrows turned and line breaks inserted, so it can differ from
// Ctrl_Caption.
std::string O_custom_btn::btn_caption() const { return F_speed_button->Caption(); }

// ---- o_button ---------------------------------------------------------------------------------

void o_button::Click() {
    T_Logic ok = Logic_True;
    if (Before_Click) Before_Click(ok);
    // Only Logic_False stops here; O_custom_btn::Click asks the event again and goes on only with
    // Logic_True.
    if (ok == Logic_False) return;
    // A button outside such a form skips the check. On one, the current control is validated
    // before the button's action can use its value.
    if (O_Form* form = Get_Control_O_Form(this);
        form && form->Valid_current_Control() == Logic_False)
        return;
    // Tested last, because Before_Click or the validation may have disabled the button meanwhile.
    if (Enabled()) O_custom_btn::Click();
}

o_button* Find_Button(plat::Component* form, std::string_view name) {
    if (form == nullptr) return nullptr;
    const std::string key = Upper_Text(name);
    for (plat::Component* c : form->Components()) {
        // A component is tested before its own components are searched, so among equal ids the
        // outer or earlier button wins. The hosted speed buttons are no o_button and are passed
        // over.
        if (auto* button = dynamic_cast<o_button*>(c);
            button && Upper_Text(button->Btn_Id()) == key)
            return button;
        if (o_button* inner = Find_Button(c, name)) return inner;
    }
    return nullptr;
}

void Keep_Bar_Button_Off_Tab(plat::Control* control) {
    // The cast also finds the hosted button of an O_custom_btn, which is given the bar as its
    // parent too. set_button_type turns its Tab stop on before setting the parent, so this later
    // call prevails. Other controls are left as they are.
    if (auto* button = dynamic_cast<plat::Speed_Button*>(control)) button->set_TabStop(false);
}

// ---- O_CustomSpeedBtn -------------------------------------------------------------------------

void O_CustomSpeedBtn::Click() {
    T_Logic ok = Logic_True;
    if (Before_Click) Before_Click(ok);
    // This button is itself the layer's button, so there is no hosted click and no global event,
    // only the two events around the layer's click.
    if (ok != Logic_True) return;
    O_PRESpeedBtn::Click();
    if (After_Click) After_Click(ok);
}

}  // namespace qzv
