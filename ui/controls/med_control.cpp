// The control with value buffers: buffer choice, change and undo, the focus-move states.
#include "ui/controls/med_control.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/system_params.h"
#include "core/text_basics.h"

namespace qzv {

O_MedControl::O_MedControl(plat::Component* owner) : O_CustomControl(owner) {}

O_MedControl::~O_MedControl() = default;

void O_MedControl::Create() {
    O_CustomControl::Create();
    F_Exit_Flag = cmsNone;
    F_Saved2Table = Logic_False;
    F_Swap_AValue = std::make_unique<O_Value>(IS_TEXT);
    F_Swap_LValue = std::make_unique<O_Value>(IS_TEXT);
    F_AValue = std::make_unique<O_Value>(IS_TEXT);
    F_LValue = std::make_unique<O_Value>(IS_TEXT);
}

void O_MedControl::set_Edit_Color(plat::Color color) { (void)color; }

plat::Color O_MedControl::Edit_Color() const { return clNone; }

O_Value* O_MedControl::Get_Buffer(T_Language language) const {
    if (F_Single_Value != Logic_True && language == Get_Lang1()) return F_AValue.get();
    return F_LValue.get();
}

O_Value* O_MedControl::Get_Swap_Value(T_Language language) const {
    if (F_Single_Value != Logic_True && language == Get_Lang1()) return F_Swap_AValue.get();
    return F_Swap_LValue.get();
}

O_Value* O_MedControl::Swap_Val() const { return Get_Swap_Value(Language()); }

void O_MedControl::set_Data_Type(T_Data_Type type) {
    O_CustomControl::set_Data_Type(type);
    F_Format->set_Data_Type(type);
    for (O_Value* buffer :
         {F_Swap_AValue.get(), F_Swap_LValue.get(), F_AValue.get(), F_LValue.get()})
        buffer->set_Data_Type(type);
}

T_Logic O_MedControl::Empty_Data() const {
    const O_Value* value = asValue();
    std::string text = value ? value->Text() : std::string();
    std::erase_if(text, [](char c) { return static_cast<unsigned char>(c) < 32; });
    const auto has_digit = [&text] {
        return std::any_of(text.begin(), text.end(), [](char c) { return c >= '1' && c <= '9'; });
    };
    switch (F_Data_Type) {
        case IS_NUMBER:
            return Bool_To_Logic(Text_To_Num(text) == 0);
        case IS_MEMO:
            return Bool_To_Logic(Is_Empty_Text(text));
        case IS_DATE:
            return Bool_To_Logic(!has_digit());
        case IS_TIME:
            return Bool_To_Logic(Has_No_Code_Char(text));
        case IS_LOGIC:
            return Bool_To_Logic(Text_To_Logic(text) == Logic_False);
        default:
            return value_is_code() ? Bool_To_Logic(Has_No_Code_Char(text)) : Empty_str(text);
    }
}

void O_MedControl::Show_Buffer(T_Language language) { (void)language; }

void O_MedControl::Read_Screen() {}

void O_MedControl::Do_Change_Value() {
    if ((ComponentState() & plat::component_state::reading) != 0) return;
    if (F_On_Change) F_On_Change(this);
}

T_Logic O_MedControl::Do_Put_Data() { return Logic_True; }

T_Logic O_MedControl::Do_Get_Data() { return Logic_True; }

void O_MedControl::Adjust_Entry_Text() {}

void O_MedControl::Assign_Level_Text() {}

T_Logic O_MedControl::Changed_Since_Validate() const {
    const O_Value* value = asValue();
    return Bool_To_Logic((value ? value->AsText() : std::string()) != f_last_value);
}

void O_MedControl::Assign_Hint_from_Flds(O_Flds* flds) { (void)flds; }

void O_MedControl::Fire_Click_Button() {}

void O_MedControl::assign_value2ctrl(T_Language language, const O_Value& value) {
    if (O_Value* buffer = Get_Buffer(language)) buffer->Assign_Value(&value);
}

void O_MedControl::UnDo() {
    O_Value* working = asValue();
    if (working != nullptr && Format().is_not_equal(working->AsText(), F_Old_Value->AsText()))
        working->Assign_Value(F_Old_Value.get());
}

T_Logic O_MedControl::Is_Value_Changed() const {
    const O_Value* value = asValue();
    const std::string text = value ? value->AsText() : std::string();
    return Bool_To_Logic(Format().is_not_equal(text, F_Old_Value->AsText()));
}

std::string O_MedControl::Edit_Format() const { return Format().Edit_Format(); }

}  // namespace qzv
