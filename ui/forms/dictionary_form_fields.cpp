// The record fields of a dictionary-driven form that its grids repeat in every saved row: the
// key fields, the header values saved with the table and the approval fields.
#include <algorithm>

#include "core/field_records.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "ui/controls/med_control.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

// Builds the field lists that identify and accompany a saved row, reading them from the form's
// dictionary controls and its approval state. Sorted_Key_Controls picks the key controls in key
// order; Form_Key_Flds turns them into fields and may put the dictionary's own keys in front. The
// other two methods append to a list the caller passes in, so they can fill one record in turn.
std::vector<O_CustomControl*> O_Form::Sorted_Key_Controls() const {
    std::vector<O_CustomControl*> keys;
    for (O_CustomControl* control : Dictionary_Controls())
        if (Is_Control_Key(control) == Logic_True) keys.push_back(control);
    // The sort is stable, so controls with equal key order stay in dictionary order.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const O_CustomControl* a, const O_CustomControl* b) {
                         return a->Tbl_Key_Order() < b->Tbl_Key_Order();
                     });
    return keys;
}

std::unique_ptr<O_Flds> O_Form::Form_Key_Flds() const {
    auto flds = std::make_unique<O_Flds>();
    std::vector<O_CustomControl*> keys = Sorted_Key_Controls();
    // Without a flagged key control the form's Key_Control stands in; if that is null too, the
    // result is an empty list, not null.
    if (keys.empty())
        if (O_CustomControl* key = Key_Control()) keys.push_back(key);
    for (O_CustomControl* control : keys) {
        const std::string name = control->Fld_Name();
        if (Is_Empty_Text(name)) continue;
        const O_Value* value = control->asValue();
        // A control without a value still contributes its field, as an empty value of its type, so
        // a blank key does not drop out of the key list.
        O_Value empty(control->Data_Type());
        O_Fld* fld = flds->Add_Fld(name, value ? value : &empty);
        if (fld != nullptr) fld->set_Data_Type(control->Data_Type());
    }
    if (flds->count() > 1 || Is_Empty_Text(Dict_ID())) return flds;
    // A single key: the dictionary's own key fields (module, company ...) go in front of it.
    const std::string dict_id = Trim_Upper_Text(Dict_ID());
    O_CustomControl* coded = nullptr;
    for (O_CustomControl* control : keys)
        if (Trim_Upper_Text(control->Dict_ID()) == dict_id) coded = control;
    const O_Dict* dict = coded ? coded->Dictionary() : nullptr;
    if (dict == nullptr) return flds;
    const O_Value* code = coded->asValue();
    const std::unique_ptr<O_Flds> dict_keys = dict->Key_Flds(code ? code->AsText() : "");
    // The position advances only on an insertion, so added keys keep their dictionary order: M, C
    // and K against an existing K give M at 0, C at 1, then K.
    int position = 0;
    for (int i = 0; i < dict_keys->count(); ++i) {
        const O_Fld* fld = dict_keys->Get(i);
        if (fld == nullptr || flds->Fld_Is_Exist(fld->Fld_Name()) != nullptr) continue;
        flds->Insert_Fld(position++, fld->Fld_Name(), &fld->Buffer());
    }
    return flds;
}

int O_Form::Flds_Saved_With_Table(O_Flds& AFlds) const {
    const T_Language language = Language();
    const bool first = language == Get_Lang1();
    for (O_CustomControl* control : Dictionary_Controls()) {
        auto* med = dynamic_cast<O_MedControl*>(control);
        if (med == nullptr || med->Saved2Table() != Logic_True) continue;
        const std::string name = first ? med->Fld_Name_Arab() : med->Fld_Name_Latin();
        if (Is_Empty_Text(name)) continue;
        AFlds.Add_Fld(name, med->Get_Buffer(language));
    }
    return 0;
}

void O_Form::set_approve_flds(O_Flds& Flds) const {
    if (!has_approve_rule()) return;
    std::string status, level;
    // For these two types the values are filled only when F_trans_dict_approve_type is datApprove
    // or datTransOn; otherwise both texts stay empty, yet the fields are still added below.
    const bool trans_kind =
        F_org_dict_approve_type == datTransOn || F_org_dict_approve_type == datTransOff;
    if (!trans_kind || F_trans_dict_approve_type == datApprove ||
        F_trans_dict_approve_type == datTransOn) {
        if (RecExist() == Logic_True) {
            status = Approve_Status_To_Text(F_approve_status);
            level = std::to_string(F_record_Close_Level);
        } else {
            status = "N";
            level = "0";
        }
    }
    // A field already in the record keeps its value; each of the two is tested separately.
    if (Flds.Fld_Is_Exist("S_APPROVED") == nullptr) Flds.Add_Text_Fld("S_APPROVED", status);
    if (Flds.Fld_Is_Exist("CLOSE_LEVEL") == nullptr) Flds.Add_Text_Fld("CLOSE_LEVEL", level);
}

}  // namespace qzv
