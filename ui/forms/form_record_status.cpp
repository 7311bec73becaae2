// The record buttons and the footer status that follow whether the shown record exists.
#include <string>

#include "data/permissions.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

// Keeps the delete, save and modify buttons and the footer text in step with whether the shown
// record exists and what the user may do. A change of the flag or of the permissions leads to
// Set_Record_Buttons, which finishes by redrawing the footer.
void O_Form::set_RecExist(T_Logic exists) {
    F_RecExist = exists;
    Set_Record_Buttons();
    Show_Record_Status();
}

void O_Form::Set_Record_Buttons() {
    const bool exists = F_RecExist == Logic_True;
    // Delete needs both an existing record and the delete permission.
    Set_Button_Status("SYS_BTN_DELETE",
                      Bool_To_Logic(exists && get_perm_item(ptDEL_PERM) == Logic_True));
    if (F_RecExist == Logic_False) {
        // A new record has no stored row, so the previous record's key must not stay behind for
        // later reads by serial.
        F_Record_Key.clear();
        Set_Button_Status("SYS_BTN_MODIFY", Logic_False);
        Set_Button_Status("SYS_BTN_SAVE", get_perm_item(ptADD_PERM));
    } else if (exists) {
        // Each pass turns save off again for an existing record, whatever the update permission
        // is.
        Set_Button_Status("SYS_BTN_SAVE", Logic_False);
        Set_Button_Status("SYS_BTN_MODIFY", get_perm_item(ptUPD_PERM));
    }
    Show_Record_Status();
}

// With an approval rule, level 2 of 3 on an existing record shows "Exist Record 2/3"; at level 0
// with datTransOn it shows "Exist Record On-0/3".
void O_Form::Show_Record_Status() {
    if (Form_Type() != ftDE_Form) return;
    std::string suffix;
    if (has_approve_rule())
        suffix = std::to_string(F_record_Close_Level) + "/" + std::to_string(F_Max_Close_Level);
    const bool trans_rule =
        F_trans_dict_approve_type == datTransOn || F_trans_dict_approve_type == datTransOff;
    const std::string prefix = F_trans_dict_approve_type == datTransOn ? "On-" : "Off-";
    if (F_RecExist == Logic_True) {
        if (trans_rule && has_approve_rule() && F_record_Close_Level == 0) suffix = prefix + suffix;
        set_footer_panel_label_text("سجل موجود " + suffix, "Exist Record " + suffix);
    } else {
        if (trans_rule && F_Max_Close_Level > 0) suffix = prefix + suffix;
        set_footer_panel_label_text("سجل جديد " + suffix, "New Record " + suffix);
    }
}

// The inherited call goes first so that the buttons are worked out after the base has taken the
// new permissions.
void O_Form::assign_perm(const O_Perms& perms) {
    O_MedForm::assign_perm(perms);
    set_RecExist(F_RecExist);
}

void O_Form::Perms_Changed(O_Perms* perms) {
    O_MedForm::Perms_Changed(perms);
    Set_Record_Buttons();
}

}  // namespace qzv
