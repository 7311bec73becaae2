// The hidden document forms of the shipment forms.
#include "shipments/desktop/ship_hidden_forms.h"

#include <string>

#include "platform/gui/class_registry.h"
#include "ui/controls/data_control.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

// Creates a document form by its class name, starts it and hands its ownership to the caller, who
// can load one document after another into it, since each load clears the form first.
plat::Owned<O_Form> Make_Hidden_Doc_Form(std::string_view class_name, std::string_view session_id,
                                         T_Language language) {
    plat::Owned<O_Form> form{dynamic_cast<O_Form*>(
        plat::Class_Registry::Global().Create(std::string(class_name), nullptr))};
    if (!form) return form;
    form->set_session_id(session_id);
    form->set_Owner_Module_Id("SA");
    form->set_release_On_Close(false);
    form->force_Start_Form();
    form->Set_Lang(language);
    return form;
}

bool Load_Hidden_Doc(O_Form& form, std::string_view number_control, std::string_view id) {
    O_Control* number = form.Get_Control(number_control);
    if (number == nullptr || Trim_Text(id).empty()) return false;
    // Cleared after the control and the id have been checked, so a call refused for either leaves
    // the document loaded before in place.
    form.Clear_Form();
    number->set_AsText(Trim_Text(id));
    return number->DoValidate() == Logic_True && form.RecExist() == Logic_True;
}

}  // namespace qzv
