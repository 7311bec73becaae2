// The control with value buffers: buffer choice, change and undo, the focus-move states.
#include "ui/controls/med_control.h"

#include <algorithm>

#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "core/utf8.h"
#include "data/record_locks.h"
#include "dictionary/code_services.h"
#include "platform/gui/form.h"
#include "ui/controls/abs_form.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

// Keeps a control's value in two language buffers, with a swap copy of both and an old value for
// undo. A change to a live buffer runs its handler, which may put a default in, shows the buffer
// and then reports the change. Screen transfer goes through Do_Put_Data and Do_Get_Data first,
// with Show_Buffer and Read_Screen as the fallback. Code that writes buffers without wanting the
// handlers holds a Buffer_Events_Detached for its scope. With a single value, the L buffer alone
// serves both languages. Create must run before anything touches the buffers.
O_MedControl::O_MedControl(plat::Component* owner) : O_CustomControl(owner) {}

O_MedControl::~O_MedControl() = default;

void O_MedControl::Create() {
    O_CustomControl::Create();
    F_Exit_Flag = cmsNone;
    F_Saved2Table = Logic_False;
    // The swap buffers get no change handler, so filling them neither redraws the control nor
    // applies a default. All four start as text and take their real type in set_Data_Type.
    F_Swap_AValue = std::make_unique<O_Value>(IS_TEXT);
    F_Swap_LValue = std::make_unique<O_Value>(IS_TEXT);
    F_AValue = std::make_unique<O_Value>(IS_TEXT);
    F_LValue = std::make_unique<O_Value>(IS_TEXT);
    F_AValue->set_OnChange([this](Object*) {
        // The handler stays connected and tests a counter, so detached scopes can nest; it runs
        // again once the last of them has ended.
        if (f_buffer_events_detached == 0) AValue_Changed();
    });
    F_LValue->set_OnChange([this](Object*) {
        if (f_buffer_events_detached == 0) LValue_Changed();
    });
}

// ---- The buffers' change handlers -----------------------------------------------------------

void O_MedControl::AValue_Changed() {
    if (not_empty_text(F_Default_Value)) {
        O_Value* current = asValue();
        if (F_Force_Default == Logic_True || Empty_text(current->AsText())) {
            // Writing the default changes a buffer from inside its own change handler; without the
            // detachment that could enter the handler again. The scope ends before the value is
            // shown.
            Buffer_Events_Detached detached(*this);
            current->set_AsText(F_Default_Value);
        }
    } else if (Dict_Default_Forced()) {
        Buffer_Events_Detached detached(*this);
        AValue()->Assign_Value(&F_Dict->Dict_Default_Value());
    }
    DoBuffer2Screen(Get_Lang1());
    // With a single value the A buffer is not the one Get_Buffer hands out, so its change is shown
    // but not reported.
    if (F_Single_Value != Logic_True) Buffer_Changed();
}

// Differs from the A handler in two ways: an unforced default fills an empty value only in an
// IS_EDIT control, and the change is reported for single values too.
void O_MedControl::LValue_Changed() {
    if (not_empty_text(F_Default_Value)) {
        O_Value* current = asValue();
        if (F_Force_Default == Logic_True ||
            (F_Control_Type == IS_EDIT && Empty_text(current->AsText()))) {
            Buffer_Events_Detached detached(*this);
            current->set_AsText(F_Default_Value);
        }
    } else if (Dict_Default_Forced()) {
        Buffer_Events_Detached detached(*this);
        LValue()->Assign_Value(&F_Dict->Dict_Default_Value());
    }
    DoBuffer2Screen(Get_Lang2());
    Buffer_Changed();
}

// Needs the force flag on both the control and the dictionary, and a dictionary that has a
// default. A control whose table is the form's own master table is left out, as is one without a
// form.
bool O_MedControl::Dict_Default_Forced() const {
    if (F_Dict == nullptr || F_Force_Dict_Default != Logic_True ||
        F_Dict->Has_Default_Value() != Logic_True || F_Dict->F_Force_Default != Logic_True)
        return false;
    const O_Form* form = Get_Control_O_Form(this);
    return form != nullptr && form->Master_Table_Info() != Master_Table_Info();
}

void O_MedControl::Buffer_Changed() {
    // The callback goes first, so the test for emptiness below sees whatever it did to the value.
    if (F_On_Change_Buffer) F_On_Change_Buffer(this);
    // Emptying a key control gives up the record the form holds; the system forms hold none.
    if (F_Ctrl_Concurency == nullptr || F_Key_Order <= 0) return;
    const plat::Form* form = Parent_Form();
    const auto* root = dynamic_cast<const o_Abs_form*>(form);
    if (root != nullptr && root->System_Form() == Logic_True) return;
    if (Empty_Data() == Logic_True)
        Unlock_Record(session_id(), Dict_ID(), form ? form->Name() : std::string());
}

// ---- Buffers and screen -----------------------------------------------------------------------

void O_MedControl::DoBuffer2Screen(T_Language language) {
    Buffer_Events_Detached detached(*this);
    if (Do_Put_Data() == Logic_False) Show_Buffer(language);
}

void O_MedControl::DoScreen2Buffer() {
    // A hidden control keeps its buffer as it is; nothing is read from the screen.
    if (Is_Hidden() == Logic_True) return;
    Buffer_Events_Detached detached(*this);
    if (Do_Get_Data() == Logic_False) Read_Screen();
}

void O_MedControl::Clear_Data() {
    f_ctrl_flds->clear_data();
    O_Value& init = Init_Value();
    F_LValue->Assign_Value(&init);
    if (F_Single_Value != Logic_True) F_AValue->Assign_Value(&init);
    // Taken after the buffers are reset, so undo goes back to the cleared value, including any
    // default the change handlers put in.
    assign_Old_Value();
    f_last_value.clear();
    F_Exit_Flag = cmsNone;
}

void O_MedControl::assign_Old_Value() { F_Old_Value->Assign_Value(asValue()); }

// Exchanges the live and swap values through a temporary of the same data type. The handlers stay
// off, so the screen still shows the former value until a caller shows the buffer.
void O_MedControl::Swap() {
    Buffer_Events_Detached detached(*this);
    const auto exchange = [](O_Value& a, O_Value& b) {
        O_Value kept(a.Data_Type());
        kept.Assign(&a);
        a.Assign(&b);
        b.Assign(&kept);
    };
    exchange(*F_LValue, *F_Swap_LValue);
    if (F_Single_Value != Logic_True) exchange(*F_AValue, *F_Swap_AValue);
}

void O_MedControl::Init_Swap_Value() {
    F_Swap_LValue->Assign(F_LValue.get());
    if (F_Single_Value != Logic_True) F_Swap_AValue->Assign(F_AValue.get());
}

// Compares through the format rather than as raw text, and looks at the A pair only when there are
// two values.
T_Logic O_MedControl::Swap_Value_Changed() const {
    const O_Format& format = Format();
    if (format.is_not_equal(F_LValue->AsText(), F_Swap_LValue->AsText())) return Logic_True;
    return Bool_To_Logic(F_Single_Value != Logic_True &&
                         format.is_not_equal(F_AValue->AsText(), F_Swap_AValue->AsText()));
}

// ---- Filling from a record ----------------------------------------------------------------------

int O_MedControl::Fill_From_Flds(O_Flds* flds, T_Which_fld_Type which) {
    (void)which;
    if (flds == nullptr) {
        Init_Data();
        return 0;
    }
    const std::string master_a = Master_FldName(), master_l = Master_FldName_Latin();
    if (Is_Param_Ctrl() && (!Is_Empty_Text(master_a) || !Is_Empty_Text(master_l))) {
        // The value is a parameter of the record's "S_PARAM" field.
        if (F_Single_Value != Logic_True && !Is_Empty_Text(master_l))
            asValue()->set_AsText(flds->get_text_param("S_PARAM", master_l));
        if (!Is_Empty_Text(master_a))
            asValue()->set_AsText(flds->get_text_param("S_PARAM", master_a));
        return 0;
    }
    const auto fill = [&](T_Language language) {
        // A missing field is only reported to the debug output; that language's buffer keeps its
        // former value.
        if (const O_Fld* fld = Get_value_From_Flds(flds, language))
            assign_value2ctrl(language, fld->Buffer());
        else
            Debug_Message("Error - O_CustomControl.Method Fill_From_Flds -...Control <" + Name() +
                          "> has no field name to retrieve data");
    };
    fill(Get_Lang1());
    if (F_Single_Value != Logic_True) fill(Get_Lang2());
    // Makes the format and all four buffers carry the control's type again, whatever type the
    // record's fields had.
    set_Data_Type(F_Data_Type);
    const int result = Check_Secured_data(asValue()->AsText());
    DoBuffer2Screen(Language());
    return result;
}

// No record or an empty one clears the hint, while a missing dictionary leaves it untouched.
void O_MedControl::Assign_Hint_from_Flds(O_Flds* flds) {
    if (flds == nullptr || flds->count() == 0) {
        F_Hint.Assign("", "");
        return;
    }
    if (F_Dict == nullptr) return;
    // Field names come separated by ';' and unknown ones are skipped: for "A;B" holding "Main" and
    // "North" the result is "Main ; North".
    const auto names_text = [flds](const std::string& names) {
        Text_Lines texts;
        for (const auto& name : Split_By_Char(names, U';'))
            if (const O_Fld* fld = flds->Fld_Is_Exist(name.text)) texts.add(fld->AsText());
        std::string joined;
        for (const auto& text : texts) joined += (joined.empty() ? "" : " ; ") + text.text;
        return joined;
    };
    F_Hint.Assign(names_text(F_Dict->F_Name_AFld_Name), names_text(F_Dict->F_Name_LFld_Name));
}

void O_MedControl::set_Edit_Color(plat::Color color) { (void)color; }

plat::Color O_MedControl::Edit_Color() const { return clNone; }

// Any language other than the first falls through to the L buffer, as does every language when
// there is a single value.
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
    // Dereferences the four buffers without a test, so Create must have made them.
    for (O_Value* buffer :
         {F_Swap_AValue.get(), F_Swap_LValue.get(), F_AValue.get(), F_LValue.get()})
        buffer->set_Data_Type(type);
}

// What counts as empty depends on the data type: a number equal to zero, a logic value of false,
// and a date without a digit from 1 to 9, so "00/00/0000" is empty and "01/01/2000" is not. A
// missing value is treated as empty text.
T_Logic O_MedControl::Empty_Data() const {
    const O_Value* value = asValue();
    std::string text = value ? value->Text() : std::string();
    // Drops control characters, so a memo of line breaks alone is empty. The cast keeps the bytes
    // of non-ASCII UTF-8 characters, which are negative where char is signed and would be dropped
    // too.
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

// Stays silent while the control is being read into, so F_On_Change is not called for values that
// loading puts there.
void O_MedControl::Do_Change_Value() {
    if (Is_Reading()) return;
    if (F_On_Change) F_On_Change(this);
}

// Logic_True tells DoBuffer2Screen the showing is done, so Show_Buffer is not called; Logic_False
// would call it. Do_Get_Data works the same way for Read_Screen.
T_Logic O_MedControl::Do_Put_Data() { return Logic_True; }

T_Logic O_MedControl::Do_Get_Data() { return Logic_True; }

void O_MedControl::Adjust_Entry_Text() {
    if (F_Single_Value != Logic_True || F_Data_Type != IS_TEXT ||
        Dont_Adjust_Ctrl_Value() != Logic_False)
        return;
    O_Value& working = *asValue();
    // Keeps the text as entered, before the dictionary and then the format reshape it.
    F_Entry_Text = working.AsText();
    std::string text = F_Entry_Text;
    if (F_Dict != nullptr) Adjust_Dict_Code_Text(*F_Dict, text);
    text = Format().Adjust_Format_Text(text);
    // Writes only a real difference, so text already in its proper form raises no change.
    if (text != working.AsText()) working.set_AsText(text);
}

void O_MedControl::Assign_Level_Text() {
    O_Format& format = Format();
    if (format.Max_levels() > 1) format.Assign_Level_Text(asValue()->AsText());
}

// Takes the padding zeros off a code so it can be edited: "00042" becomes "42" and "0000" becomes
// empty. Applies only to an editable text control whose mask is all '9's, padded with zeros, with
// one level and at most one segment.
void O_MedControl::Clear2Empty_String() {
    if (Is_Editable() != Logic_True || F_Data_Type != IS_TEXT) return;
    const bool prefixed = F_Dict != nullptr && F_Dict->Auto_Number() == Logic_True &&
                          !F_Dict->Get_dict_System_Prefix().empty();
    // An automatically numbered code with a system prefix is left alone once it has a value.
    if (prefixed && Empty_Data() != Logic_True) return;
    O_Format& format = Format();
    // The mask the edit works with: a zero-padded code of a length alone has one of '9's.
    const std::string mask = format.Get_Edit_Format();
    if (mask.empty() || mask.find_first_not_of('9') != std::string::npos ||
        format.Pad_Zero() != Logic_True || format.Max_levels() > 1 || format.Segments().Count() > 1)
        return;
    std::string text = Trim_Text(F_LValue->AsText());
    // When no character other than '0' is found, the whole text is erased.
    text.erase(0, text.find_first_not_of('0') == std::string::npos ? text.size()
                                                                   : text.find_first_not_of('0'));
    F_LValue->set_AsText(text);
    // Both buffers receive the text taken from the L buffer.
    if (F_Single_Value != Logic_True) F_AValue->set_AsText(text);
}

// Cuts the code into the dictionary's segments by their sizes. With sizes 2 and 3 and a separator,
// "AB-123" gives "AB" from position 0, then skips to position 3 for "123". An empty code clears
// every segment.
void O_MedControl::Fill_Segment_Texts() {
    if (F_Dict == nullptr || F_Dict->Format_Type() != ftSegmented) return;
    O_Format& format = Format();
    O_Segments& segments = format.Segments();
    const std::string code = asValue()->AsText();
    const bool blank = Is_Empty_Text(code);
    const std::size_t skip = format.Has_Separator() == Logic_True ? 1 : 0;
    std::size_t pos = 0;  // in characters
    const std::size_t length = utf8_length(code);
    for (int i = 0; i < segments.Count(); ++i) {
        O_Segment& segment = *segments.Get_Segment(i);
        if (blank) {
            segment.F_Segment_text.clear();
            continue;
        }
        const std::size_t size = static_cast<std::size_t>(std::max(0, segment.Size()));
        // Both ends are held within the code, so a short one gives partial or empty segments:
        // "AB-1" gives "AB" and "1".
        const std::size_t from = std::min(pos, length), to = std::min(pos + size, length);
        // Positions count characters while substr counts bytes, so both ends are converted to keep
        // multibyte characters whole.
        const std::size_t begin = utf8_offset(code, from);
        segment.F_Segment_text = code.substr(begin, utf8_offset(code, to) - begin);
        pos += size + skip;
    }
}

// An exact text comparison, unlike Is_Value_Changed, which goes through the format. Clear_Data
// empties f_last_value, so an empty buffer then counts as unchanged.
T_Logic O_MedControl::Changed_Since_Validate() const {
    const O_Value* value = asValue();
    return Bool_To_Logic((value ? value->AsText() : std::string()) != f_last_value);
}

void O_MedControl::Fire_Click_Button() {}

void O_MedControl::assign_value2ctrl(T_Language language, const O_Value& value) {
    if (O_Value* buffer = Get_Buffer(language)) buffer->Assign_Value(&value);
}

// Restores the value kept by assign_Old_Value, with the handlers still active so the screen can
// follow. Values the format considers equal are not written.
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
