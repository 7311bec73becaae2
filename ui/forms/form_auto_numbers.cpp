// Automatic numbers of the dictionary-driven form: the number of a new record's key drawn at
// its insert (and drawn again by the insert when it is taken), and the system prefix a loaded
// key must carry.
#include <string>

#include "core/dates.h"
#include "core/text_basics.h"
#include "dictionary/auto_numbers.h"
#include "dictionary/dictionary_entries.h"
#include "ui/controls/control_search.h"
#include "ui/controls/data_control.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

namespace {
// "Can not generate key": no number could be drawn, or the drawn one is stored already.
constexpr int Number_Not_Drawn = -1117;
// "Empty Key Control": a new record without its key.
constexpr int Number_Key_Empty = -1118;
// The code lacks the system prefix of its dictionary.
constexpr int Number_Prefix_Missing = -1163;
}  // namespace

// Reports only the error code and drops the draw outcome, so a caller learns whether the key is
// usable but not whether a number was drawn or collided. A form that is not a main dictionary
// form, or has no key control, gives 0 without drawing.
int O_Form::Fill_Auto_Number_Controls() {
    if (F_Not_Main_Dict_Form == Logic_True) return 0;
    O_CustomControl* key = Key_Control();
    if (key == nullptr) return 0;
    Number_Draw drawn = Number_Draw::none;
    return Draw_Key_Number(key, drawn);
}

// Goes past the draw only when the key was already filled or there is no key to draw. The table is
// then still checked: a filled code that is already stored is cleared and refused with drawn left
// at none, while a colliding drawn number comes back as taken.
int O_Form::Draw_New_Key(Number_Draw& drawn) {
    drawn = Number_Draw::none;
    O_CustomControl* key = F_Not_Main_Dict_Form == Logic_True ? nullptr : Key_Control();
    if (key != nullptr)
        if (const int result = Draw_Key_Number(key, drawn);
            result != 0 || drawn != Number_Draw::none)
            return result;
    if (Key_Exists_In_Table() != Logic_True) return 0;
    if (key != nullptr) key->Init_Data();
    return Number_Not_Drawn;
}

int O_Form::Draw_Key_Number(O_CustomControl* Key, Number_Draw& drawn) {
    // A key that already holds a code is never overwritten. When Draw_Key_Event is set it replaces
    // the built-in generator, even for a key that is not marked for automatic numbers.
    if (Key->Empty_Data() == Logic_True && (Draw_Key_Event || Key->Auto_Number() == Logic_True)) {
        if (const int result = Draw_Key_Event ? Draw_Key_Event(*Key) : Gen_Auto_Number_Into(Key);
            result != 0)
            return result;
        if (Key->Empty_Data() == Logic_False) {
            drawn = Number_Draw::drawn;
            // Set before the table is checked, so the flag stays true even when the number turns
            // out to be taken.
            f_key_drawn = true;
            if (Key_Exists_In_Table() == Logic_True) {
                // Emptying the key is what lets a repeated call draw again, since only an empty
                // key is drawn for.
                Key->Init_Data();
                drawn = Number_Draw::taken;
                return Number_Not_Drawn;
            }
        }
    }
    // A generator that returns 0 without filling the key, as for a control without a dictionary,
    // ends here as Number_Key_Empty.
    return Key->Empty_Data() == Logic_True ? Number_Key_Empty : 0;
}

int O_Form::Gen_Auto_Number_Into(O_CustomControl* Control) {
    const O_Dict* dict = Control != nullptr ? Control->Dictionary() : nullptr;
    if (dict == nullptr) return 0;
    std::string date = Today_Date_Text();
    if (O_CustomControl* date_control = Get_Date_Ctrl()) {
        if (auto* med = dynamic_cast<O_MedControl*>(date_control)) med->DoScreen2Buffer();
        // The date control replaces today's date whatever it holds, an empty text included.
        date = Control_Text(*date_control);
    }
    // The system prefix comes first and the prefix control's code part follows: "A" and "01" give
    // "A01".
    std::string leading = Get_Dict_System_Prefix(*dict);
    if (!Is_Empty_Text(dict->F_Prefix_Dict_Id))
        if (O_Control* prefix =
                Get_Control_By_Dict(Comp_Id(), Trim_Upper_Text(dict->F_Prefix_Dict_Id), Logic_True))
            leading += Prefix_Code_Part(Control_Text(*prefix), prefix->Format());
    std::string code;
    // Whatever error the generator gives becomes Number_Not_Drawn, and the control keeps its old
    // content.
    if (Gen_Auto_Number(session_id(), Owner_Module_Id(), dict, code, leading, date) != 0)
        return Number_Not_Drawn;
    Put_Control_Text(*Control, code);
    return 0;
}

std::string O_Form::Auto_Num_System_Prefix() const {
    const O_CustomControl* key = Key_Control();
    const O_Dict* dict = key != nullptr ? key->Dictionary() : nullptr;
    return dict != nullptr ? Get_Dict_Auto_Num_Prefix(*dict) : std::string();
}

// The prefix comes from the form's key control, but the kind of check from the Sender's own
// dictionary. An empty prefix or a Sender without a dictionary passes.
int O_Form::Check_System_Prefix_In_Key(O_CustomControl* Sender) {
    const std::string prefix = Auto_Num_System_Prefix();
    const O_Dict* dict = Sender != nullptr ? Sender->Dictionary() : nullptr;
    if (Is_Empty_Text(prefix) || dict == nullptr) return 0;
    const std::string code = Control_Text(*Sender);
    const bool prefixed = code.starts_with(prefix);
    if (dict->FStatus == dtVoucher && RecExist() == Logic_True)
        return prefixed ? 0 : Number_Prefix_Missing;
    const O_Format& format = Sender->Format();
    // A new basic code must be longer than its prefix: with prefix "A", "A1" passes and "A" fails.
    // Codes with several levels or segments are not checked.
    if (dict->FStatus == dtBasic && RecExist() == Logic_False && format.Max_levels() == 1 &&
        format.Segments().Count() <= 1)
        return prefixed && code != prefix ? 0 : Number_Prefix_Missing;
    return 0;
}

}  // namespace qzv
