// The document forms the shipment forms print through without showing them: a form made by its
// class name in the session and language, owner module "SA", started and kept when it closes;
// a document loaded into it by its number.
#pragma once

#include <string_view>

#include "core/enumerations.h"
#include "core/text_basics.h"
#include "platform/component/component.h"

namespace qzv {

class O_Form;

// None when the class is not registered.
plat::Owned<O_Form> Make_Hidden_Doc_Form(std::string_view class_name, std::string_view session_id,
                                         T_Language language);

// The form cleared, its number control given the id and validated: true when the form then
// holds the stored document.
bool Load_Hidden_Doc(O_Form& form, std::string_view number_control, std::string_view id);

}  // namespace qzv
