// The inner edit with its function keys and focus colour, and the common edit control: creation,
// buttons and their layout in both writing directions, modes, defaults, format and buffers.
#include "ui/controls/edit_controls.h"

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/display_defaults.h"
#include "data/users_groups.h"
#include "dictionary/dictionary_entries.h"
#include "ui/controls/abs_form.h"
#include "ui/controls/background_bitmaps.h"
#include "ui/controls/control_search.h"
#include "ui/controls/font_texts.h"
#include "ui/controls/pictures.h"
#include "ui/controls/screen_measures.h"
#include "ui/forms/ctrl_prop_form.h"

namespace qzv {

// ---- O_CustomEDIT ------------------------------------------------------------------------------

O_CustomEDIT::O_CustomEDIT(plat::Component* owner) : Mask_Edit(owner) {}

void O_CustomEDIT::Create() {
    Mask_Edit::Create();
    // Colour and font are uncoupled from the parent because O_PreEDIT sets both on the edit
    // itself, in Apply_Defaults and when the focus changes.
    set_ParentColor(false);
    set_ParentFont(false);
    set_ShowHint(false);
    set_Ctl3D(true);
    set_Wants_Tab(true);
    set_Wants_All_Keys(true);
}

// The owner is found through the parent, so the result is null while the edit has no parent or
// sits in another kind of control; callers must test it.
O_PreEDIT* O_CustomEDIT::Owner_Edit() const { return dynamic_cast<O_PreEDIT*>(Parent()); }

void O_CustomEDIT::KeyDown(plat::Key_Code& key, plat::Shift_State shift) {
    // The key is passed by reference and the base may change it, so it is kept beforehand. The
    // shift state is cut to its key bits so that the comparisons below are exact: F5 with both
    // Ctrl and Shift held matches none of them.
    const plat::Key_Code pressed = key;
    const plat::Shift_State keys = shift & plat::shift::keys;
    Mask_Edit::KeyDown(key, shift);
    O_PreEDIT* edit = Owner_Edit();
    if (edit == nullptr) return;
    if (pressed == plat::vk::F(5) && keys == 0) {
        if (edit->Button_Visible() && edit->Button() != nullptr) edit->Button()->Click();
    } else if (pressed == plat::vk::F(8) && keys == 0) {
        edit->DblClick();
    } else if (pressed == plat::vk::F(5) && keys == plat::shift::ctrl) {
        if (edit->User_Button_Visible() && edit->User_Button() != nullptr)
            edit->User_Button()->Click();
    } else if (pressed == plat::vk::space && keys == plat::shift::ctrl) {
        edit->Ctrl_Space_Key();
    } else if (pressed == plat::vk::space && keys == plat::shift::shift) {
        edit->Shift_Space_Key();
    } else if (pressed == plat::vk::F(5) && keys == plat::shift::alt) {
        if (edit->Button_Visible()) edit->Show_Fire_Tree_Search();
    }
}

void O_CustomEDIT::DblClick() {
    Mask_Edit::DblClick();
    if (O_PreEDIT* edit = Owner_Edit()) edit->DblClick();
}

void O_CustomEDIT::DoEnter() {
    Mask_Edit::DoEnter();
    if (O_PreEDIT* edit = Owner_Edit()) set_Color(edit->Focus_Color());
}

bool O_CustomEDIT::DoExit() {
    // When the base refuses the exit, the colour is left alone and the refusal is passed on to the
    // caller.
    if (!Mask_Edit::DoExit()) return false;
    if (O_PreEDIT* edit = Owner_Edit()) set_Color(edit->Rest_Color(edit->Focus_Color()));
    return true;
}

// ---- O_PreEDIT: creation
// -------------------------------------------------------------------------

O_PreEDIT::O_PreEDIT(plat::Component* owner) : O_Basic_caption_Control(owner) {}

O_PreEDIT::~O_PreEDIT() = default;

void O_PreEDIT::Create() {
    O_Basic_caption_Control::Create();
    f_search_type = cstSearch;
    // F_Edit is null until this point. set_Language, Refresh_Hint, Adjust_Layout, Apply_Defaults
    // and Apply_Edit_Mode test for that, so they can run while the base is still being created.
    F_Edit = plat::Make<O_CustomEDIT>(this);
    F_Edit->set_Parent(this);
    F_Edit->Engine().set_Language(Language());
    F_Edit->Show_Engine();
    // Hooked up after the first Show_Engine, so that filling the new edit does not run
    // Edit_Changed on a control that is only half set up.
    F_Edit->OnChange = [this](plat::Component*) { Edit_Changed(); };
    f_edit_ctrl = F_Edit;

    f_name_width = 0;
    F_Edit_Width = 120;
    SetBounds(Left(), Top(), 180, 20);
    plat::Font edit_font = F_Edit->Font_();
    edit_font.Style |= plat::font_style::bold;
    F_Edit->set_Font(edit_font);
    Init_Control_Type();
    F_Data_Type = IS_TEXT;
    plat::Font font = Font_();
    font.Style |= plat::font_style::bold;
    font.Color_ = plat::color::navy;
    set_Font(font);
    F_Single_Value = Logic_True;
    // With a background picture for forms the control becomes transparent, so that the picture is
    // not hidden behind it.
    if (!Background_Bitmap(bbForm).Empty()) set_Transparent(true);

    // The menu must exist before Rebuild_Edit_Popup, which clears its items without testing for
    // null.
    FPopupMenu = plat::Make<plat::Popup_Menu>(this);
    Rebuild_Edit_Popup();
}

// Show_Text raises f_showing while it writes a buffer to the edit; without the test that text
// would be read straight back into the buffer. Do_Change_Value runs in both cases, so a value set
// by the program is announced like a typed one.
void O_PreEDIT::Edit_Changed() {
    if (!f_showing) DoScreen2Buffer();
    Do_Change_Value();
}

void O_PreEDIT::Init_Control_Type() { F_Control_Type = IS_EDIT; }

void O_PreEDIT::SetFocus() {
    // The inner edit takes the focus in place of the control. When it cannot, for example while it
    // is hidden, the base decides what happens.
    if (F_Edit != nullptr && F_Edit->CanFocus())
        F_Edit->SetFocus();
    else
        O_Basic_caption_Control::SetFocus();
}

void O_PreEDIT::set_Language(T_Language language) {
    const T_Language before = Language();
    const bool two_valued = F_Single_Value != Logic_True;
    // The old value was taken in the language left: a value the user has not changed must not
    // count as changed in the other one.
    const bool untouched = two_valued && Is_Value_Changed() != Logic_True;
    O_Basic_caption_Control::set_Language(language);
    if (F_Edit == nullptr) return;
    F_Edit->Engine().set_Language(language);
    // Language() is asked again after the base has run, so the text is reloaded on a real change
    // and not merely because a language was passed in. A single value is the same in both
    // languages and needs no reload.
    if (two_valued && Language() != before) {
        // The edit shows the new language's text, so that the old one is not read into it.
        DoBuffer2Screen(Language());
        if (untouched) assign_Old_Value();
    }
    F_Edit->Show_Engine();
    Adjust_Layout();
}

void O_PreEDIT::Refresh_Hint() {
    O_Basic_caption_Control::Refresh_Hint();
    if (F_Edit != nullptr) F_Edit->set_Hint(Text_Of(F_Hint, Language()));
}

void O_PreEDIT::set_Caption_Width(int width) {
    O_Basic_caption_Control::set_Caption_Width(width);
    Adjust_Layout();
}

// ---- Buttons ------------------------------------------------------------------------------------

void O_PreEDIT::set_Button_Visible(bool on) {
    // The button exists just while it is wanted: it is made on the first switch to visible and
    // freed on the switch back. Repeating the same setting changes nothing but runs the layout
    // again.
    F_Button_Visible = on;
    if (on && F_Button == nullptr) {
        F_Button = plat::Make<plat::Speed_Button>(this);
        F_Button->set_Parent(this);
        // A press on the button is handled like one on the control: the left button moves the
        // focus into the edit before the click arrives, and the right button opens the popup menu.
        F_Button->OnMouseDown = [this](plat::Component*, plat::Mouse_Button button,
                                       plat::Shift_State shift, int x,
                                       int y) { MouseDown(button, shift, x, y); };
        F_Button->OnClick = [this](plat::Component*) { Press_Button(); };
    } else if (!on && F_Button != nullptr) {
        F_Button->Free();
        // The pointer must be cleared together with the button, because the layout, the modes and
        // the key handling take a non-null pointer for a live button.
        F_Button = nullptr;
    }
    Adjust_Layout();
}

void O_PreEDIT::set_User_Button_Visible(bool on) {
    F_User_Button_Visible = on;
    if (on && F_User_Button == nullptr) {
        F_User_Button = plat::Make<plat::Speed_Button>(this);
        F_User_Button->set_Parent(this);
        plat::Bitmap picture;
        if (Load_Bitmap_Resource("USER_BTN", picture) == Logic_True)
            F_User_Button->set_Glyph(picture);
        // Unlike the search button, this one just moves the focus; a right press on it does not
        // open the popup menu.
        F_User_Button->OnMouseDown = [this](plat::Component*, plat::Mouse_Button button,
                                            plat::Shift_State, int,
                                            int) { Focus_If_Editable(button); };
        F_User_Button->OnClick = [this](plat::Component*) { User_Button_Pressed(); };
    } else if (!on && F_User_Button != nullptr) {
        F_User_Button->Free();
        F_User_Button = nullptr;
    }
    Adjust_Layout();
}

// Reached from the inner edit's KeyDown on Ctrl+Space; at this level the key has no effect, and
// the same holds for Shift+Space below.
void O_PreEDIT::Ctrl_Space_Key() {}

void O_PreEDIT::Shift_Space_Key() {}

void O_PreEDIT::Press_Button() {
    if (F_Button != nullptr) Fire_Click_Button();
}

void O_PreEDIT::Fire_Click_Button() {
    if (!F_Button_Visible) return;
    const bool editable = F_Mode == CONTROL_IS_EDITED || F_Mode == CONTROL_IS_ALWAYS_EDITED;
    // A segmented format lets the search open in a control that is not editable, which matches
    // Apply_Edit_Mode leaving the button enabled for the displayed modes.
    if (!editable && Format_Type() != ftSegmented) return;
    if (DoPreValidate() == Logic_False) return;
    Start_Trace("start search proc=Fire_Click_Button in o_predit");
    Fire_Search_Form(*this, spControl);
}

void O_PreEDIT::User_Button_Pressed() {
    if (!F_User_Button_Visible) return;
    // Stricter than the search button: a segmented format makes no exception here. DoPreValidate
    // runs before the handler is looked at, so it takes place even when no handler is set.
    if (F_Mode != CONTROL_IS_EDITED && F_Mode != CONTROL_IS_ALWAYS_EDITED) return;
    if (DoPreValidate() == Logic_False) return;
    if (F_User_Button_Click) F_User_Button_Click(this);
}

// ---- Layout -------------------------------------------------------------------------------------

int O_PreEDIT::Edit_Part_Width() const {
    // Each button is a square with the edit's client height as its side, and one that is missing
    // takes no room. An edit width of 120 with a height of 20 and both buttons leaves 80 for the
    // text.
    const int height = F_Edit != nullptr ? F_Edit->ClientHeight() : 0;
    const int button = F_Button_Visible && F_Button != nullptr ? height : 0;
    const int user = F_User_Button_Visible && F_User_Button != nullptr ? height : 0;
    return Edit_Width() - button - user;
}

void O_PreEDIT::Adjust_Layout() {
    // The setters call this during creation too, when the edit, the label or their parents may not
    // be there yet; the layout is then left for a later call.
    if (F_Edit == nullptr || Parent() == nullptr || F_Edit->Parent() == nullptr ||
        f_label == nullptr || f_label->Parent() == nullptr)
        return;
    const int height = F_Edit->ClientHeight();
    const int button = F_Button_Visible && F_Button != nullptr ? height : 0;
    const int user = F_User_Button_Visible && F_User_Button != nullptr ? height : 0;
    // The base places the label and the edit first. Its left position is kept below when the
    // caption is not at the side, and the code after it makes room for the buttons.
    O_Basic_caption_Control::Adjust_Layout();
    const int part = Edit_Part_Width();
    int left = F_Edit->Left();
    const bool rtl = Direction() == 0;
    if (f_caption_align == caside) {
        // Take an edit width of 120, a caption width of 60, no name width and two buttons of 20.
        // Right to left, the user button stands at 0, the button at 20, the edit from 40 to 120
        // and the caption from 120 to 180. Left to right, the edit runs from 60 to 140, followed
        // by the button at 140 and the user button at 160.
        left = rtl ? button + f_name_width + user : F_Caption_Width;
        // Right to left the caption stands right of the whole edit part, buttons included.
        if (rtl)
            f_label->SetBounds(Edit_Width() + f_name_width, f_label->Top(), F_Caption_Width,
                               f_label->Height());
    }
    F_Edit->SetBounds(left, F_Edit->Top(), part, F_Edit->Height());
    const int top = F_Edit->Top(), edit_height = F_Edit->Height();
    const int button_left = rtl ? left - button : left + part;
    if (F_Button != nullptr) F_Button->SetBounds(button_left, top, button, edit_height);
    if (F_User_Button != nullptr)
        F_User_Button->SetBounds(rtl ? button_left - user : button_left + button, top, user,
                                 edit_height);
    Set_Edit_Defaults();
}

void O_PreEDIT::set_Edit_Width(int width) {
    O_Basic_caption_Control::set_Edit_Width(width);
    Adjust_Layout();
}

// ---- Defaults and modes -------------------------------------------------------------------------

void O_PreEDIT::Apply_Defaults() {
    O_Basic_caption_Control::Apply_Defaults();
    if (F_Edit == nullptr) return;
    const O_Defaults& defaults = Get_Defaults();
    // Without the defaults the edit takes over the font of the control. With them it starts from
    // its own font, which the defaults' font text then changes.
    plat::Font font = F_UseDefaults ? F_Edit->Font_() : Font_();
    if (F_UseDefaults) Assign_Font_From_Text(font, defaults.F_Edit_Font_astext);
    // The size is scaled for a screen that differs from the design: 10 at a ratio of 1.5 becomes
    // 15. A font that does not come from the defaults is not scaled.
    if (const double ratio = Design_Ratio_Y(); F_UseDefaults && ratio != 1)
        font.Size = Round_Half_Even(font.Size * ratio);
    F_Edit->set_Font(font);
    // Inside a grid the edit is flat whatever the defaults say, and also when the control does not
    // use them.
    if (Is_Grid_Control(Parent()))
        F_Edit->set_Ctl3D(false);
    else if (F_UseDefaults)
        F_Edit->set_Ctl3D(defaults.F_Edit_Ctrl3D == Logic_True);
    if (!F_UseDefaults) return;
    // A forced colour stays through a change of the defaults or the language.
    if (f_edit_color_forced != clNone)
        F_Edit->set_Color(f_edit_color_forced);
    else if (Mode_Is_Displayed(F_Mode))
        F_Edit->set_Color(defaults.F_Disable_Edit_Color);
    else if (Mode_Is_Editable(F_Mode))
        F_Edit->set_Color(defaults.F_Edit_Color);
}

void O_PreEDIT::Apply_Edit_Mode() {
    if (F_Edit == nullptr) return;
    F_Edit->set_Visible(!Mode_Is_Hidden(F_Mode));
    // Both buttons are enabled first and the cases below just switch them off, so a control that
    // leaves a displayed mode gets its buttons back.
    if (F_Button != nullptr) F_Button->set_Enabled(true);
    if (F_User_Button != nullptr) F_User_Button->set_Enabled(true);
    O_CustomMaskEdit& engine = F_Edit->Engine();
    switch (F_Mode) {
        case CONTROL_IS_EDITED:
        case CONTROL_IS_ALWAYS_EDITED:
        case CONTROL_IS_PASSWORD:
            engine.set_ReadOnly(false);
            engine.set_Password_Mode(F_Mode == CONTROL_IS_PASSWORD);
            break;
        case CONTROL_IS_DISPLAYED:
        case CONTROL_IS_ALWAYS_DISPLAYED:
            engine.set_ReadOnly(true);
            engine.set_Password_Mode(false);
            if (F_Button != nullptr) F_Button->set_Enabled(Format_Type() == ftSegmented);
            if (F_User_Button != nullptr) F_User_Button->set_Enabled(false);
            break;
        case CONTROL_IS_DISPLAYED_NON_STOP:
            engine.set_ReadOnly(true);
            engine.set_Password_Mode(false);
            // This mode disables the whole control, not just the typing, so the search button is
            // off here even for a segmented format.
            set_Enabled(false);
            if (F_Button != nullptr) F_Button->set_Enabled(false);
            if (F_User_Button != nullptr) F_User_Button->set_Enabled(false);
            break;
        default:
            break;
    }
    F_Edit->Show_Engine();
    // The edit's colour depends on the mode, so the defaults are applied again after each change
    // of it.
    Apply_Defaults();
}

void O_PreEDIT::Put_Mode(T_Control_Mode mode) {
    O_Basic_caption_Control::Put_Mode(mode);
    // Must follow the base call, because Apply_Edit_Mode works from F_Mode and not from the mode
    // passed in.
    Apply_Edit_Mode();
}

void O_PreEDIT::Force_Mode(T_Control_Mode mode) {
    O_Basic_caption_Control::Force_Mode(mode);
    Apply_Edit_Mode();
}

// The handler is kept in the inner edit alone, so Create must have run before it is set or read.
void O_PreEDIT::set_On_Key_Down(const plat::Key_Event& event) { F_Edit->OnKeyDown = event; }

plat::Key_Event O_PreEDIT::On_Key_Down() const { return F_Edit->OnKeyDown; }

void O_PreEDIT::set_Decimals(int decimals) {
    O_Basic_caption_Control::set_Decimals(decimals);
    F_Edit->Engine().set_Decimals(decimals);
}

void O_PreEDIT::set_SizeInChar(int size) {
    O_Basic_caption_Control::set_SizeInChar(size);
    // The engine's width lasts until the next Set_Format, which replaces it with the net length of
    // the format.
    F_Edit->Engine().set_DigitWidth(size);
}

plat::Color O_PreEDIT::Focus_Color() const {
    if (f_edit_color_forced != clNone) return f_edit_color_forced;
    return Main_Sys_Params().get_param_int("S_FOCUS_COLOR");
}

// The caller passes its focus colour because it may come from different parameters: Init_Data
// reads those of the control's session, Focus_Color the main ones. An edit that is not displayed
// and has no forced colour gets the passed colour back.
plat::Color O_PreEDIT::Rest_Color(plat::Color focus) const {
    if (f_edit_color_forced != clNone) return f_edit_color_forced;
    // The displayed-field colour that the display defaults give it (Apply_Defaults).
    if (Mode_Is_Displayed(F_Mode)) return Get_Defaults().F_Disable_Edit_Color;
    return focus;
}

void O_PreEDIT::Init_Data() {
    O_Basic_caption_Control::Init_Data();
    // The cursor goes back to the start, so that a new record does not begin at the position left
    // in the previous one.
    F_Edit->Engine().set_SelStart(0);
    F_Edit->Show_Engine();
    const plat::Color focus =
        f_edit_color_forced != clNone
            ? f_edit_color_forced
            : Get_Session_Main_Params(session_id()).get_param_int("S_FOCUS_COLOR");
    set_Edit_Color(F_Edit->Focused() ? focus : Rest_Color(focus));
}

void O_PreEDIT::Set_User_Attributes(O_Flds& flds) {
    O_Basic_caption_Control::Set_User_Attributes(flds);
    const std::string status = Trim_Text(flds.get_text_param("S_PARAM", "SEARCH_STATUS"));
    // A blank parameter leaves the search type and the button as they were. Any other text decides
    // both, and a type of cstNone removes the button.
    if (status.empty()) return;
    f_search_type = Text_To_Search_Type(status);
    set_Button_Visible(f_search_type != cstNone);
}

namespace {

// The mask with the places of the branch and user prefixes that the dictionary's automatic
// numbers lead with opened to any character: a number the program showed ("01DMIN000001") can
// be typed back into a mask of digits.
std::string Mask_With_Auto_Prefix(std::string mask, const O_Dict* dict) {
    if (dict == nullptr || dict->Auto_Number() != Logic_True) return mask;
    const std::string user = dict->get_dict_user_prefix();
    const std::string system = dict->Get_dict_System_Prefix();
    // A prefix of the format alone does not open the mask; there must be a user or system prefix
    // as well.
    if (user.empty() && system.empty()) return mask;
    const std::size_t places = static_cast<std::size_t>(
        Text_Length(system) + Text_Length(dict->Format().Prefix()) + Text_Length(user));
    // With a system prefix of 2 characters, a user prefix of 4 and no format prefix, the mask
    // 999999999999 becomes cccccc999999. Other mask characters within those places are kept but
    // still use up a place, and a mask shorter than the prefixes is opened to its end.
    for (std::size_t i = 0; i < places && i < mask.size(); ++i)
        if (mask[i] == '9') mask[i] = 'c';
    return mask;
}

}  // namespace

void O_PreEDIT::Set_Format() {
    O_CustomMaskEdit& engine = F_Edit->Engine();
    O_Format& format = Format();
    engine.set_DigitWidth(format.Net_Length());
    const std::string mask = Mask_With_Auto_Prefix(format.Get_Edit_Format(), F_Dict);
    // Judged after the prefix places were opened, so cccccc999999 does not count as digits alone.
    // An empty mask does not count either.
    const bool all_nines = !mask.empty() && mask.find_first_not_of('9') == std::string::npos;
    if (F_Mode == CONTROL_IS_PASSWORD) {
        // A password is typed without a mask, since the format's mask could refuse some of its
        // characters.
        engine.set_EditMask("");
        engine.set_EntryRequired(tNormal);
    } else {
        engine.set_EditMask(mask);
        engine.set_OnlyDigits(all_nines);
        T_Type kind = !mask.empty() || format.Pad_Zero() == Logic_True ? tMask : tNormal;
        // A number is entered as numeric even when the format has a mask or pads with zeros.
        if (F_Data_Type == IS_NUMBER) kind = tNumeric;
        engine.set_EntryRequired(kind);
    }
    // This has the last word on the digits-only setting, whatever was set above. It can be on just
    // for a zero-padded format with neither prefix nor postfix, and then when the mask is all
    // nines: 9999 qualifies, 99-99 does not.
    if (format.Pad_Zero() != Logic_True || !format.Prefix().empty() || !format.Postfix().empty())
        engine.set_OnlyDigits(false);
    else
        engine.set_OnlyDigits(all_nines);
    F_Edit->Show_Engine();
    Clear_Data();
}

T_Logic O_PreEDIT::DoPreValidate() {
    const T_Logic ok = O_Basic_caption_Control::DoPreValidate();
    // The cursor moves to the start on success alone; after a refusal the user finds it where it
    // was.
    if (ok == Logic_True) {
        F_Edit->Engine().set_SelStart(0);
        F_Edit->Show_Engine();
    }
    return ok;
}

// The colour goes straight to the inner edit and is not recorded as forced, so the next
// Apply_Defaults or change of focus may replace it.
void O_PreEDIT::set_Edit_Color(plat::Color color) {
    F_Edit->set_Color(color);
    Invalidate();
}

plat::Color O_PreEDIT::Edit_Color() const { return F_Edit->Color_(); }

// ---- Buffers ------------------------------------------------------------------------------------

void O_PreEDIT::Show_Text(const std::string& text) {
    // The flag covers both calls, since either may report a change of the edit; Edit_Changed then
    // leaves the buffer alone.
    f_showing = true;
    F_Edit->Engine().set_Text(text);
    F_Edit->Show_Engine();
    f_showing = false;
}

void O_PreEDIT::Show_Buffer(T_Language language) {
    // A single value is shown whatever language is asked for. Otherwise a buffer of another
    // language is ignored, because the edit holds the text of the current one.
    if (F_Single_Value == Logic_True)
        Show_Text(F_LValue->AsText());
    else if (language == Language())
        Show_Text(Get_Buffer(language)->AsText());
}

void O_PreEDIT::Read_Screen() {
    // The counterpart of Show_Buffer: the text goes back to the single value or to the working
    // buffer, depending on the same flag.
    O_Value& buffer = F_Single_Value == Logic_True ? *F_LValue : Working_Buffer();
    buffer.set_AsText(F_Edit->Engine().Text());
}

// ---- Mouse and popup menu -----------------------------------------------------------------------

void O_PreEDIT::Focus_If_Editable(plat::Mouse_Button button) {
    if (button != plat::Mouse_Button::left) return;
    // A control whose mode is still unknown takes the focus as well; one that is displayed, hidden
    // or a password does not get it through this method.
    if (F_Mode != CONTROL_IS_UNKNOWN && F_Mode != CONTROL_IS_EDITED &&
        F_Mode != CONTROL_IS_ALWAYS_EDITED)
        return;
    if (F_Edit->CanFocus() && !F_Edit->Focused()) SetFocus();
}

void O_PreEDIT::MouseDown(plat::Mouse_Button button, plat::Shift_State shift, int x, int y) {
    if (button == plat::Mouse_Button::right) {
        // Built anew for each right press, because the language, the current user or the form's
        // setting may have changed since the last one.
        Rebuild_Edit_Popup();
        FPopupMenu->set_BiDiMode(right2left() == Logic_True ? plat::BiDi_Mode::right_to_left
                                                            : plat::BiDi_Mode::left_to_right);
        // The menu opens below the middle of the control: for a size of 180 x 20 that is the point
        // 90, 20, turned into screen coordinates. An empty menu is not opened, and the press ends
        // here without reaching the base.
        const plat::Point at = ClientToScreen(plat::Point{Width() / 2, Height()});
        if (FPopupMenu->Items().Count() > 0) FPopupMenu->Popup(at.X, at.Y);
        return;
    }
    Focus_If_Editable(button);
    // The platform's handler is called directly, so any handling in the classes between is passed
    // over.
    plat::WinControl::MouseDown(button, shift, x, y);
}

void O_PreEDIT::Edit_Mouse_Down(plat::Component* sender, plat::Mouse_Button button,
                                plat::Shift_State shift, int x, int y) {
    Focus_If_Editable(button);
    // A password never leaves its edit, not even as the drag text.
    if (F_Mode == CONTROL_IS_PASSWORD) return;
    O_Basic_caption_Control::Edit_Mouse_Down(sender, button, shift, x, y);
}

void O_PreEDIT::Rebuild_Edit_Popup() {
    // Clearing comes before the checks, so a form without popup menus or a user who is not an
    // administrator ends up with an empty menu, which MouseDown does not open.
    FPopupMenu->Items().Clear();
    if (const auto* form = dynamic_cast<const o_Abs_form*>(Parent_Form());
        form != nullptr && form->no_popup_menu())
        return;
    if (Current_User().Is_Admin() != Logic_True) return;
    auto* item = plat::Make<plat::Menu_Item>(FPopupMenu);
    item->set_Name("S_EDIT_PROP");
    item->set_Caption(Language() == Get_Lang1() ? "مواصفات " : "Properties");
    item->OnClick = [this](plat::Component*) { Show_Ctrl_Prop_Form(*this); };
    FPopupMenu->Items().Add(item);
}

}  // namespace qzv
