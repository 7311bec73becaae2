// Saving a form's contents under a name and restoring them (O_Form::Save_Form_Contents and
// O_Form::Load_Saved_Form_Contents, built in form_saved_contents.cpp): the dialogs in which the
// operator names a content to save and chooses one to restore come from the report forms'
// units, which install them here.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/enumerations.h"

namespace qzv {

struct T_Saved_Contents_Dialogs {
    // The name typed in the caption dialog; empty when the operator cancelled.
    std::function<std::string(std::string_view session_id, T_Language language)> ask_name;
    // The saved name chosen among the form's saved contents; empty when none was chosen.
    std::function<std::string(std::string_view session_id, std::string_view form_name,
                              T_Language language)>
        choose_name;
};

// Installs the dialogs (empty members: the name stays empty) and answers those before.
T_Saved_Contents_Dialogs Set_Saved_Contents_Dialogs(T_Saved_Contents_Dialogs dialogs);

}  // namespace qzv
