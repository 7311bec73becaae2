// The operation hooks of a dictionary-driven form: the hooks around a transaction, the
// transaction-log row of a form operation, and clearing the form between its hooks.
#include <algorithm>

#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "dictionary/transaction_log.h"
#include "ui/controls/control_search.h"
#include "ui/controls/custom_control.h"
#include "ui/forms/dictionary_form.h"
#include "ui/forms/form_properties.h"

namespace qzv {

// Operations accumulate over calls. Log_Form_Operation answers 0 for each one held here and writes
// no log row.
void O_Form::prevent_trans_log_state(T_Form_state operations) {
    f_trans_log_prevent_state = f_trans_log_prevent_state + operations;
}

void O_Form::Dobefore_db_trans() {
    if (before_db_trans) before_db_trans(this);
}

void O_Form::DoAfter_db_trans() {
    if (After_db_trans) After_db_trans(this);
}

// A nonzero Err goes straight back, so a failed commit neither prints, runs After_Commit nor
// confirms. The record's newness is read once at the start, so the print choice and the
// confirmation agree even if the hook changes the form.
int O_Form::DoAfter_Commit(int Err) {
    if (Err != 0) return Err;
    const bool is_new = RecExist() == Logic_False;
    if (Running_State(foDelete) == Logic_False) {
        if ((is_new && Prn_Add == Logic_True) || (!is_new && Prn_Mod == Logic_True))
            Do_Print_Form(this);
    }
    // Counted after printing, so a box shown while printing does not suppress the confirmation;
    // only one shown during After_Commit does, as when the count goes from 4 to 5.
    const long boxes_before = Message_Boxes_Shown();
    if (After_Commit) After_Commit(this);
    // A form's own after-commit box confirms its save in place of the common one.
    if (F_Op_Error == 0 && Running_State(foSave) == Logic_True &&
        Message_Boxes_Shown() == boxes_before)
        Confirm_Save(is_new);
    // An F_Op_Error set by now only withholds the confirmation; the answer stays 0.
    return 0;
}

void O_Form::DoAfter_Rollback(int Err) {
    (void)Err;
    if (After_Rollback) After_Rollback(this);
}

int O_Form::Log_Form_Operation(T_Form_Operation Operation, const O_Flds* Flds) {
    if (f_trans_log_prevent_state.Has(Operation)) return 0;
    const std::string sid = session_id();
    O_Flds row;
    row.Add_Text_Fld("OP_CATEGORY", "0");
    row.Add_Text_Fld("FORM_ANAME", F_Title.AText());
    row.Add_Text_Fld("FORM_LNAME", F_Title.LText());
    if (Flds != nullptr)
        for (int i = 0; i < Flds->count(); ++i)
            if (const O_Fld* fld = Flds->Get(i)) row.put_Text_Fld(fld->Fld_Name(), fld->AsText());
    Add_Form_Op_Flds(Operation, RecExist(), row);

    O_CustomControl* key = Key_Control();
    std::string dict_id;
    if (key != nullptr) {
        row.put_Text_Fld("DICT_VAL", Control_Text(*key));
        const std::vector<O_CustomControl*> keys = Sorted_Key_Controls();
        const auto at = std::find(keys.begin(), keys.end(), key);
        // The type is the text of the key control just before the main one: with sorted keys A, B,
        // C and main key C it is B's text. A main key that comes first, or is not in the list, has
        // no predecessor and writes no type.
        if (keys.size() >= 2 && at != keys.end() && at != keys.begin())
            row.put_Text_Fld("DICT_VAL_TYPE", Control_Text(**(at - 1)));
        dict_id = key->Dict_ID();
    }
    // The key control's dictionary wins; the form's own serves when there is no key control or it
    // names none.
    if (Is_Empty_Text(dict_id)) dict_id = Dict_ID();
    row.put_Text_Fld("DICT_ID", dict_id);
    return Add_Trans_Log_Rec(sid, Owner_Module_Id(), row);
}

// The hook vetoes by setting its argument to Logic_False; without a hook the clear goes ahead.
T_Logic O_Form::Do_Before_Clear_Form() {
    T_Logic result = Logic_True;
    if (Before_Clear_Form) Before_Clear_Form(result);
    return result;
}

void O_Form::Do_Clear_Form() {
    // A clear ends whatever database operation was left marked as running.
    Main_Data().DB_On_Progress = Logic_False;
    // Both refusals come before foClear is set, so a refused clear leaves the controls and the
    // form state as they were.
    if (Do_Before_Clear_Form() == Logic_False) return;
    if (dynamic_cast<O_DEFrmProp*>(Form_Prop()) != nullptr &&
        Confirm_Form_Data_Changed() == Logic_False)
        return;
    // The state spans the base clear through OnClear, so handlers run by them can tell that a
    // clear is under way.
    Add_Form_State(foClear);
    o_preForm::Do_Clear_Form();
    Clear_Form();
    Set_Record_Buttons();
    if (OnClear) OnClear(this);
    Remove_Form_State(foClear);
}

}  // namespace qzv
