// The choice of a saved report configuration: the configurations of the running module and the
// report form that are not its default, by their captions in the form's language.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "ui/forms/choose_save_id.h"

namespace qzv {

class TChoose_Rep_Config : public TChoose_Save_ID {
protected:
    // Built by plat::Make.
    using TChoose_Save_ID::TChoose_Save_ID;

public:
    // The choice dialog (form id "CHOOSE_REP_CONFIG") named for the configurations; its start
    // only fills the list: every choice is the operator's.
    void Design() override;
    // The list from S_REP_CONFIG_HEADER_TBL for Module_Id and Rep_Form_Name, without the
    // default; a double click chooses as OK does.
    void Start_Choice(plat::Component* sender);

    std::string Module_Id;
    std::string Rep_Form_Name;
};

// The chosen configuration's id, shown modally in the language only when the module and form
// have configurations besides the default; empty when none was chosen.
std::string Choose_Rep_Config(std::string_view session_id, std::string_view module_id,
                              std::string_view rep_form_name, T_Language language);

}  // namespace qzv
