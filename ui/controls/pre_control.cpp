// The control with texts and defaults: captions, hint, display defaults, parameters and phases.
#include "ui/controls/pre_control.h"

#include "core/basic_sessions.h"
#include "core/system_params.h"
#include "data/display_defaults.h"
#include "data/message_boxes.h"
#include "platform/gui/form.h"
#include "ui/controls/font_texts.h"
#include "ui/controls/screen_measures.h"

namespace qzv {

// Gives a control its bilingual texts, colour, font and named parameters on top of O_abs_Control.
// Create sets the kind and the starting values and links caption and hint changes to their refresh
// methods, so it has to run before the texts are used. On form activation the display defaults are
// applied and then the parts laid out. A language switch takes the new language, refreshes the
// hint, fires the change event and looks the caption texts up again. Layout, caption display and
// clearing are empty hooks here for derived controls to fill.
O_PreControl::O_PreControl(plat::Component* owner) : O_abs_Control(owner) {}

O_PreControl::~O_PreControl() = default;

void O_PreControl::Create() {
    O_abs_Control::Create();
    f_value_list.reset();
    set_TabStop(Default_Tab_Stop());
    plat::Panel::set_Caption("");
    f_control_state = t_control_state_set{};
    // This virtual call and Default_Tab_Stop belong in Create, as in the constructor they would
    // not reach a derived class's override.
    Init_Control_Type();
    set_BevelOuter(plat::Bevel::none);
    F_Other_table = Logic_False;
    F_UseDefaults = true;
    set_ParentFont(false);
    plat::Panel::set_Color(clBtnFace);
    F_Cap.set_OnChange([this](Object*) { Refresh_Caption(); });
    F_Hint.set_OnChange([this](Object*) { Refresh_Hint(); });
    F_Direction = 1;
    F_Old_Direction = 1;
    F_Has_Default = Logic_False;
    F_Caption_Id.clear();
}

const std::string& O_PreControl::Text_Of(const O_Text& text, T_Language language) {
    return language == Get_Lang1() ? text.AText() : text.LText();
}

void O_PreControl::Refresh_Hint() { plat::Panel::set_Hint(Text_Of(F_Hint, Language())); }

void O_PreControl::Language_Changed() {
    Invalidate();
    if (F_On_Change_Language) F_On_Change_Language(this);
}

void O_PreControl::Refresh_Caption() { Show_Caption(Ctrl_Caption(Language())); }

bool O_PreControl::Default_Tab_Stop() const { return false; }

void O_PreControl::set_Caption_Width(int width) {
    // Clamped before the comparison, so -5 on a control of width 0 counts as unchanged and does
    // not repaint.
    if (width < 0) width = 0;
    if (width == F_Caption_Width) return;
    F_Caption_Width = width;
    Invalidate();
}

std::string O_PreControl::Caption_Id() const { return F_Caption_Id; }

void O_PreControl::set_Caption_Id(std::string_view id) { F_Caption_Id = Upper_Text(id); }

void O_PreControl::Clear_Data() {}

bool O_PreControl::Save_Empty() const { return F_Save_Empty; }

void O_PreControl::set_Save_Empty(bool on) { F_Save_Empty = on; }

plat::Color O_PreControl::Color() const { return Color_(); }

void O_PreControl::set_Color(plat::Color color) { plat::Panel::set_Color(color); }

void O_PreControl::Adjust_Layout() {}

plat::Color O_PreControl::Inherited_Color() const {
    if (Is_Column_Kind(Ctrl_Type())) return Color();
    if (Parent() != nullptr) return Parent()->Color_();
    if (const plat::Form* form = Parent_Form()) return form->Color_();
    return Color();
}

void O_PreControl::Apply_Defaults() {
    // The kind comes first, because Inherited_Color below decides by it whether a column keeps its
    // own colour.
    Init_Control_Type();
    const O_Defaults& defaults = Get_Defaults();
    if (F_UseDefaults) {
        set_Color(Inherited_Color());
        plat::Font font = Font_();
        Assign_Font_From_Text(font, defaults.Caption_Font_astext());
        // Applied second, so what the edit font sets wins over the caption font.
        Assign_Font_From_Text(font, defaults.F_Edit_Font_astext);
        // The font taken from the defaults is scaled to the screen; scaling a kept font at
        // every call would grow it each time.
        if (const double ratio = Design_Ratio_Y(); ratio != 1)
            font.Size = Round_Half_Even(font.Size * ratio);
        // Halves round to the even number: at a ratio of 1.5, size 7 gives 10.5 and becomes 10,
        // size 9 gives 13.5 and becomes 14.
        set_Font(font);
    }
    // Inside a grid the control is flat even without UseDefaults; elsewhere, without UseDefaults,
    // its 3-D setting stays as it was.
    if (Is_Grid_Control(Parent()))
        set_Ctl3D(false);
    else if (F_UseDefaults)
        set_Ctl3D(defaults.F_Edit_Ctrl3D == Logic_True);
}

void O_PreControl::Set_Caption_Text() {
    if (Get_Session_Main_Params(session_id()).Use_Caption_Text() == Logic_False) return;
    const std::string id = Caption_Id();
    if (Is_Empty_Text(id)) return;
    std::string first, second;
    Get_Caption_Texts(id, first, second, "", "");
    // The languages are handled apart: an id with first text "Name" and an empty second changes
    // the language-1 caption and leaves both language-2 texts alone.
    if (!first.empty()) {
        F_Cap.set_AText(first);
        F_Forced_Cap.set_AText("");
    }
    if (!second.empty()) {
        F_Cap.set_LText(second);
        F_Forced_Cap.set_LText("");
    }
}

void O_PreControl::Show_Caption(const std::string& text) { (void)text; }

void O_PreControl::Paint_Background(plat::Canvas& canvas) {
    canvas.brush.Color_ = Color();
    canvas.brush.Style = plat::Brush_Style::solid;
    canvas.Fill_Rect(ClientRect());
}

void O_PreControl::on_activate_form() {
    Apply_Defaults();
    Adjust_Layout();
}

void O_PreControl::after_activate_form() {}

// The choice is made per language: a forced caption in language 1 alone leaves language 2 on its
// normal caption.
std::string O_PreControl::Ctrl_Caption(T_Language language) const {
    const std::string& forced = Text_Of(F_Forced_Cap, language);
    return forced.empty() ? Text_Of(F_Cap, language) : forced;
}

T_Logic O_PreControl::Is_Active_Control() const {
    const plat::Form* form = Parent_Form();
    if (form == nullptr) return Logic_False;
    // The focus may sit in an inner control, so the walk goes up from it. It stops at the first
    // O_PreControl: with one nested in another, only the inner answers '1'.
    for (const plat::Control* c = form->ActiveControl(); c != nullptr; c = c->Parent())
        if (const auto* control = dynamic_cast<const O_PreControl*>(c))
            return Bool_To_Logic(control == this);
    return Logic_False;
}

void O_PreControl::set_Language(T_Language language) {
    F_Direction = Get_Lang_Direction(Language());
    if (Language_Will_Change(language)) {
        // The language is taken before the hint is refreshed, since Refresh_Hint reads Language().
        Take_Language(language);
        Refresh_Hint();
        Language_Changed();
        Turn_Reading_Direction();
    }
    // Runs without a language change too, so a caption id set since the last call takes effect.
    Set_Caption_Text();
    Adjust_Layout();
}

void O_PreControl::set_Parent(plat::WinControl* parent) {
    O_abs_Control::set_Parent(parent);
    // The inherited call comes first so that the layout finds the new parent; taking the control
    // off its parent needs no layout.
    if (parent != nullptr) Adjust_Layout();
}

void O_PreControl::Paint(plat::Canvas& canvas) {
    if (!Transparent()) Paint_Background(canvas);
    O_abs_Control::Paint(canvas);
}

void O_PreControl::MouseDown(plat::Mouse_Button button, plat::Shift_State shift, int x, int y) {
    if (CanFocus() && !Focused()) SetFocus();
    O_abs_Control::MouseDown(button, shift, x, y);
}

// Passes over the forced caption, unlike Ctrl_Caption.
std::string O_PreControl::Caption_astext() const { return Text_Of(F_Cap, Language()); }

T_Logic O_PreControl::execute_error(int code) const { return Show_Error_Msg(Language(), code); }

o_param_list& O_PreControl::value_list() {
    // Create drops the list, so parameters set before it are lost. The getters read f_value_list
    // directly and so do not create it.
    if (!f_value_list) f_value_list = std::make_unique<o_param_list>();
    return *f_value_list;
}

bool O_PreControl::is_param_exist(std::string_view name) const {
    return f_value_list && f_value_list->is_exist(name);
}
void O_PreControl::set_param_text(std::string_view name, std::string_view value) {
    value_list().add_param_text(name, value);
}
void O_PreControl::set_param_num(std::string_view name, long double value) {
    value_list().add_param_num(name, value);
}
void O_PreControl::set_param_int(std::string_view name, int value) {
    value_list().add_param_int(name, value);
}
void O_PreControl::set_param_date(std::string_view name, std::string_view date) {
    value_list().add_param_date(name, date);
}
void O_PreControl::set_param_logic(std::string_view name, T_Logic value) {
    value_list().add_param_logic(name, value);
}
std::string O_PreControl::get_param_text(std::string_view name) const {
    return f_value_list ? f_value_list->get_param_text(name) : std::string();
}
long double O_PreControl::get_param_num(std::string_view name) const {
    // -1 may also be a stored value; is_param_exist tells the two apart.
    return f_value_list ? f_value_list->get_param_num(name) : -1;
}
int O_PreControl::get_param_int(std::string_view name) const {
    return f_value_list ? f_value_list->get_param_int(name) : -1;
}
std::string O_PreControl::get_param_date(std::string_view name) const {
    return f_value_list ? f_value_list->get_param_date(name) : std::string();
}
T_Logic O_PreControl::get_param_logic(std::string_view name) const {
    return f_value_list ? f_value_list->get_param_logic(name) : Logic_False;
}

bool O_PreControl::control_state_is_exist(t_control_state state) const {
    return f_control_state.Has(state);
}

}  // namespace qzv
