// The key validation the bonus documents share.
#include "bonus/desktop/centre_doc_key.h"

#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/kernel/ds_module_state.h"
#include "ui/controls/data_control.h"
#include "ui/forms/data_entry_form.h"

namespace qzv {

// Decides how a bonus document form goes on after a key is entered. The two outcomes answer
// different questions: ok says whether the key is accepted, the result whether a stored document
// is there to be completed by the caller.
bool Validate_Centre_Doc_Key(O_DEForm& form, const T_Master_Ctrls& ctrls, O_Control* key,
                             int wrong_centre, T_Logic& ok) {
    ok = Logic_True;
    if (const int error = form.Valid_Id(key); error != 0) {
        Show_Error_Msg(form.Language(), error);
        ok = Logic_False;
        return false;
    }
    // A new number is accepted: ok stays true while the result is false.
    if (form.RecExist() != Logic_True) return false;
    if (ctrls.Text("LOC_ID") != Trim_Text(DS_Def_Srv_Center())) {
        Show_Error_Msg(form.Language(), wrong_centre);
        form.Clear_Form();
        ok = Logic_False;
        return false;
    }
    return true;
}

}  // namespace qzv
