// Code levels of the dictionary-driven form: a code below the first level needs a stored
// summary father; the level and detailed controls follow the code.
#include <memory>
#include <string>

#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "dictionary/dictionary_entries.h"
#include "ui/controls/control_search.h"
#include "ui/controls/data_control.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

namespace {
// "Summary Code Is Not Exist".
constexpr int Father_Missing = -1172;
// "Father of The Code Is Detailed .... Accept Only Summary Father".
constexpr int Father_Detailed = -1111;
}  // namespace

int O_Form::Check_Code_Father(O_CustomControl* Sender) {
    if (Sender == nullptr) return 0;
    const O_Format& format = Sender->Format();
    if (format.Max_levels() < 2) return 0;
    if (auto* med = dynamic_cast<O_MedControl*>(Sender)) med->DoScreen2Buffer();
    const std::string code = Control_Text(*Sender);
    const int level = format.Get_Level(code);
    if (level < 2) return 0;
    // A blank level between the code's and the first leaves no father at the level above.
    const std::string father = format.Level_Text(code, level - 1);
    if (format.Get_Level(father) != level - 1) return Father_Missing;
    const O_Dict* dict = Sender->Dictionary();
    if (dict == nullptr) return 0;
    const std::unique_ptr<O_Flds> keys = dict->Key_Flds(code);
    if (keys == nullptr || keys->count() == 0) return Father_Missing;
    keys->put_Text_Fld(keys->Get(keys->count() - 1)->Fld_Name(), father);
    O_Flds row;
    if (Sender->Master_Table_Info() == nullptr ||
        Get_Rec_By_Info(session_id(), Sender->Master_Table_Info(), keys.get(), "", row) != 0)
        return Father_Missing;
    // A table without the detailed flag holds detailed codes only.
    const O_Fld* detailed = row.Fld_Is_Exist("DETAILED");
    return detailed == nullptr || detailed->AsText() == "1" ? Father_Detailed : 0;
}

int O_Form::Check_Before_Save() {
    O_CustomControl* key = Key_Control();
    if (key == nullptr) return 0;
    if (auto* level = dynamic_cast<O_Control*>(Find_Control(F_level_ctrl_id)))
        level->set_AsNum(level->Format().Get_Level(Control_Text(*level)));
    auto* detailed = dynamic_cast<O_Control*>(Find_Control(F_detailed_ctrl_id));
    const int key_levels = key->Format().Max_levels();
    if (detailed != nullptr && key_levels == 1 && detailed->AsLogic() == Logic_False &&
        detailed->Format().Get_Level(Control_Text(*detailed)) == key_levels)
        detailed->set_AsLogic(Logic_True);
    return 0;
}

int O_Form::Set_Detailed(O_Control* Id_Cont, O_Control* Detailed_Cont) {
    if (Id_Cont == nullptr || Detailed_Cont == nullptr) return 0;
    const O_Format& format = Id_Cont->Format();
    const bool summary =
        format.Max_levels() > 1 && format.Get_Level(Control_Text(*Id_Cont)) < format.Max_levels();
    if (!summary) {
        Detailed_Cont->set_AsLogic(Logic_True);
        Detailed_Cont->DoBuffer2Screen(Detailed_Cont->Language());
        Detailed_Cont->Disable_Ctrl();
        Init_Extra_Info_Mode();
        return 0;
    }
    if (RecExist() == Logic_False) {
        Detailed_Cont->Init_Mode();
        return 0;
    }
    const O_Value* detailed = Detailed_Cont->Get_Buffer(Language());
    if (detailed != nullptr && detailed->AsText() == "1")
        Init_Extra_Info_Mode();
    else
        Set_Extra_Info_Mode();
    if (Has_Transaction() == Logic_True)
        Detailed_Cont->Disable_Ctrl();
    else
        Detailed_Cont->Init_Mode();
    return 0;
}

}  // namespace qzv
