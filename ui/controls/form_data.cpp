// The root form's data record.
#include "ui/controls/form_data.h"

namespace qzv {

void o_form_data::init() {
    session_id.clear();
    lang = std::make_unique<O_Language>(BILENGUAL, LANG_NONE);
    form_state = T_Form_state{};
    Form_Type = ftAbs_Form;
    f_Module_Id.clear();
    owner_module_id.clear();
    Data_Changed = Logic_False;
    entered_control = nullptr;
}

}  // namespace qzv
