// The root form's data record.
#include "ui/controls/form_data.h"

#include "platform/gui/form.h"

namespace qzv {

// Resets a root form's record and finds the root form a component belongs to. Owning_Root_Form
// climbs owner by owner, while Holding_Root_Form tests the control's parent form alone, so the two
// can answer differently for one control. A reset leaves f_owner_form as it was.
void o_form_data::init() {
    session_id.clear();
    lang = std::make_unique<O_Language>(BILENGUAL, LANG_NONE);
    form_state = T_Form_state{};
    Form_Type = ftAbs_Form;
    f_Module_Id.clear();
    owner_module_id.clear();
    Data_Changed = Logic_False;
    entered_control = nullptr;
    last_access_control = nullptr;
    controled_not_entered = nullptr;
}

int& Last_Focus_Direction() {
    static int direction = 1;
    return direction;
}

Form_Data_Owner* Owning_Root_Form(const plat::Component* component) {
    // Starts at the owner, so a root form passed in is not its own answer.
    for (plat::Component* c = component ? component->Owner() : nullptr; c; c = c->Owner())
        if (auto* form = dynamic_cast<Form_Data_Owner*>(c)) return form;
    return nullptr;
}

Form_Data_Owner* Holding_Root_Form(const plat::Control* control) {
    return control ? dynamic_cast<Form_Data_Owner*>(control->Parent_Form()) : nullptr;
}

bool Is_Pre_Form(Form_Data_Owner* form) {
    return form != nullptr && form->form_data().Form_Type != ftAbs_Form;
}

}  // namespace qzv
