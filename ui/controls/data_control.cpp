// The data control: typed access to the buffers, data events, the display mode shown.
#include "ui/controls/data_control.h"

#include <cmath>

#include "core/numbers.h"
#include "core/system_params.h"
#include "dictionary/code_services.h"

namespace qzv {

O_Control::O_Control(plat::Component* owner) : O_MedControl(owner) {}

O_Control::~O_Control() = default;

// Puts the forced colour and the drag settings back to their defaults, so a value given to them
// before Create is lost; set them after it.
void O_Control::Create() {
    O_MedControl::Create();
    f_edit_color_forced = clNone;
    f_drag_over_accept = Logic_False;
    f_drag_begin_accept = Logic_False;
    f_drag_from_ctrls.clear();
}

// A single-valued control keeps its one value in F_LValue, so set_AText, ANum, ALogic and the
// other A accessors then read and write that buffer instead of F_AValue.
O_Value& O_Control::A_Buffer() const {
    return F_Single_Value == Logic_True ? *F_LValue : *F_AValue;
}

void O_Control::set_AsDate(std::string_view date) { Working_Buffer().set_AsDate(date); }
std::string O_Control::AsDate() const { return Working_Buffer().AsDate(); }
std::string O_Control::ADate() const { return A_Buffer().AsDate(); }
void O_Control::set_ADate(std::string_view date) { A_Buffer().set_AsDate(date); }
std::string O_Control::LDate() const { return L_Buffer().AsDate(); }
void O_Control::set_LDate(std::string_view date) { L_Buffer().set_AsDate(date); }

void O_Control::set_OnChangeValue(plat::Notify_Event event) { F_On_Change = std::move(event); }
plat::Notify_Event O_Control::OnChangeValue() const { return F_On_Change; }

void O_Control::set_AsText(std::string_view text) { Working_Buffer().set_AsText(text); }

void O_Control::set_AText(std::string_view text) {
    A_Buffer().set_AsText(text);
    if (Dont_Adjust_Ctrl_Value() != Logic_False) return;
    O_Value& current = Working_Buffer();
    const std::string adjusted = Format().Adjust_Format_Text(current.AsText());
    // Written back only when the adjustment altered the text, which spares the buffer a second
    // write for text already in the right form.
    if (adjusted != current.AsText()) current.set_Text(adjusted);
}

void O_Control::set_LText(std::string_view text) { L_Buffer().set_AsText(text); }

// Not a pure read: text that the format adjusts is also stored back in the working buffer, so
// later readers of the buffer see the same text that is returned here.
std::string O_Control::AsText() const {
    O_Value& working = Working_Buffer();
    std::string text = working.AsText();
    if (Dont_Adjust_Ctrl_Value() != Logic_False) return text;
    std::string adjusted = Format().Adjust_Format_Text(text);
    if (adjusted != text) {
        // A read reports no change of value.
        Buffer_Events_Detached detached(*this);
        working.set_Text(adjusted);
    }
    return adjusted;
}

std::string O_Control::AText() const { return A_Buffer().AsText(); }
std::string O_Control::LText() const { return L_Buffer().AsText(); }

// Numbers are rounded to the format's decimals on the way in and again in the readers, because a
// buffer can also be filled as text, which skips this rounding.
void O_Control::set_AsNum(long double number) {
    Working_Buffer().set_AsNum(Round_Num(Decimals(), number));
}
void O_Control::set_ANum(long double number) {
    A_Buffer().set_AsNum(Round_Num(Decimals(), number));
}
void O_Control::set_LNum(long double number) {
    L_Buffer().set_AsNum(Round_Num(Decimals(), number));
}
long double O_Control::AsNum() const { return Round_Num(Decimals(), Working_Buffer().AsNum()); }
long double O_Control::ANum() const { return Round_Num(Decimals(), A_Buffer().AsNum()); }
long double O_Control::LNum() const { return Round_Num(Decimals(), L_Buffer().AsNum()); }

void O_Control::set_AsInt(int number) { set_AsNum(number); }
// AsNum has already rounded to Decimals(); nearbyint then follows the current rounding mode, by
// default ties to even, so 2.5 gives 2 and 3.5 gives 4. The result must fit an int.
int O_Control::AsInt() const { return static_cast<int>(std::nearbyint(AsNum())); }

void O_Control::set_Asboolean(bool on) { set_AsLogic(on ? Logic_True : Logic_False); }
void O_Control::set_AsLogic(T_Logic logic) { Working_Buffer().set_AsLogic(logic); }
void O_Control::set_ALogic(T_Logic logic) { A_Buffer().set_AsLogic(logic); }
void O_Control::set_LLogic(T_Logic logic) { L_Buffer().set_AsLogic(logic); }
T_Logic O_Control::AsLogic() const { return Working_Buffer().AsLogic(); }
bool O_Control::Asboolean() const { return AsLogic() == Logic_True; }
T_Logic O_Control::ALogic() const { return A_Buffer().AsLogic(); }
T_Logic O_Control::LLogic() const { return L_Buffer().AsLogic(); }

// The caller owns the returned copy. F_OnDisplay may change what is shown through that copy, apart
// from the stored value. Get_Buffer must have a buffer for the language, since it is dereferenced
// at once.
std::unique_ptr<O_Value> O_Control::Get_Displayed_Data(T_Language language) {
    O_Value* buffer = Get_Buffer(language);
    auto shown = std::make_unique<O_Value>(buffer->Data_Type());
    shown->Assign(buffer);
    if (F_OnDisplay) F_OnDisplay(this, *buffer, *shown);
    return shown;
}

void O_Control::init_date(t_init_date_type kind) {
    const std::string date = get_init_date(kind);
    // A date the format counts as empty leaves the current value as it is.
    if (Format().not_empty_text(date)) set_AsDate(date);
}

std::string O_Control::get_init_date(t_init_date_type kind) const {
    (void)kind;
    return {};
}

void O_Control::Refresh_Caption() {
    O_MedControl::Refresh_Caption();
    Set_Ctrl_Caption();
}

void O_Control::Show_Mode() {
    switch (F_Mode) {
        case CONTROL_IS_UNKNOWN:
            break;
        case CONTROL_IS_DISPLAYED_NON_STOP:
            set_Visible(true);
            set_Enabled(false);
            break;
        // Only visibility changes here; the enabled state stays as the previous mode left it.
        case CONTROL_IS_HIDDEN:
        case CONTROL_IS_ALWAYS_HIDDEN:
            set_Visible(false);
            break;
        // Besides the editable modes this takes the displayed modes that are tab stops: they stay
        // enabled so that they can receive the focus.
        default:
            set_Enabled(true);
            set_Visible(true);
            break;
    }
}

void O_Control::Put_Mode(T_Control_Mode mode) {
    // With a dictionary bound, the same mode is still passed on, because the rules in the base
    // depend on the dictionary and may now settle on another mode.
    if (mode == F_Mode && F_Dict == nullptr) return;
    O_MedControl::Put_Mode(mode);
    // Must follow the base call: it shows F_Mode, the mode the rules settled on, which can differ
    // from the one asked for.
    Show_Mode();
}

// The result tells only whether a handler was there to run, not how it fared.
T_Logic O_Control::Do_Put_Data() {
    if (!F_OnPutData) return Logic_False;
    F_OnPutData(this);
    return Logic_True;
}

T_Logic O_Control::Do_Get_Data() {
    if (!F_OnGetData) return Logic_False;
    F_OnGetData(this);
    return Logic_True;
}

void O_Control::set_AsMemo(const Text_Lines& lines) { Working_Buffer().set_AsMemo(lines); }

void O_Control::assign_value2ctrl(T_Language language, const O_Value& value) {
    switch (F_Data_Type) {
        // Numbers ignore the language and go to the working buffer, rounded by set_AsNum.
        case IS_NUMBER:
            set_AsNum(value.AsNum());
            break;
        // These kinds are left to the base, as the text route below could not carry them.
        case IS_IMAGE:
        case IS_FLDS:
        case IS_TABLE:
        case IS_OBJECT:
            O_MedControl::assign_value2ctrl(language, value);
            break;
        case IS_UNKNOWN:
            break;
        default:
            if (language == Get_Lang1())
                set_AText(value.AsText());
            else
                set_LText(value.AsText());
            break;
    }
}

// f_ctrl_flds keeps the last row found in the dictionary. With no row kept, the text counts as
// changed, so the first call leads to a lookup.
bool O_Control::last_validate_text_changed() const {
    return f_ctrl_flds->count() == 0 || AsText() != f_ctrl_flds->AsText(Fld_Name());
}

// Gives the dictionary row of the current code. Without a dictionary or a master company it
// returns 0 and leaves flds untouched, so 0 alone does not prove that a row was delivered.
int O_Control::get_ctrl_flds(O_Flds& flds) {
    if (F_Dict == nullptr || Is_Empty_Text(Master_Comp_Id())) return 0;
    // The kept row serves while the text matches it: with a row for "15", asking again at "15"
    // runs no lookup, while "16" does. A control with a key order above 0 gets the kept row
    // whatever its text, even an empty one.
    if (!last_validate_text_changed() || F_Key_Order > 0) {
        flds.Assign(*f_ctrl_flds);
        return 0;
    }
    // Fetched into a local list first, so a failed lookup changes neither the kept row nor the
    // caller's list; its code is returned as it came.
    O_Flds row;
    const int result = Get_Dict_Code_Row_Filtered(*F_Dict, AsText(), "", F_Disable_Prefix, row);
    if (result == 0) {
        f_ctrl_flds->Assign(row);
        flds.Assign(row);
    }
    return result;
}

// ---- O_Basic_Control ------------------------------------------------------------------------

O_Basic_Control::O_Basic_Control(plat::Component* owner) : O_Control(owner) {}

O_Basic_Control::~O_Basic_Control() = default;

// Empties the slave list, so slaves have to be added after Create.
void O_Basic_Control::Create() {
    O_Control::Create();
    F_Slave_Ctrls.clear();
    f_load_flds = Logic_False;
}

}  // namespace qzv
