// The choice of a saved report configuration.
#include "reports/engine/desktop/choose_rep_config.h"

#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/table_registry.h"
#include "ui/controls/list_boxes.h"
#include "ui/forms/form_properties.h"

namespace qzv {

// Lets the operator pick one saved configuration from a list built on the inherited choice dialog.
// Design hooks Start_Choice to the form's start, where the table, caption fields and filter are
// set before the list loads. Choose_Rep_Config starts the form first and shows it afterwards, so
// an empty list never opens a window.
void TChoose_Rep_Config::Design() {
    TChoose_Save_ID::Design();
    set_Name("Choose_Rep_Config");
    if (auto* prop = dynamic_cast<O_IFFrmProp*>(Find_Component("O_IFFrmProp1")))
        prop->OnStartForm = [this](plat::Component* sender) { Start_Choice(sender); };
}

void TChoose_Rep_Config::Start_Choice(plat::Component*) {
    OK_Close = Logic_False;
    Table_Info = Get_Table_Info(session_id(), "S_REP_CONFIG_HEADER_TBL");
    ID_Fld_Name = "REP_ID";
    AName_Fld = "REP_ACAPTION";
    LName_Fld = "REP_LCAPTION";
    Query_Filter = "MODULE_ID=" + Sql_Text_Literal(Module_Id) +
                   " And REP_FORM_NAME=" + Sql_Text_Literal(Upper_Text(Rep_Form_Name)) +
                   " And DEFAULT_REP<>" + Sql_Text_Literal("1");
    Load_Items();
    ITEMS_LIST->set_OnDblClick([this](plat::Component* sender) { OK_BtnClick(sender); });
}

std::string Choose_Rep_Config(std::string_view session_id, std::string_view module_id,
                              std::string_view rep_form_name, T_Language language) {
    plat::Owned<TChoose_Rep_Config> dialog(plat::Make<TChoose_Rep_Config>(nullptr));
    dialog->set_session_id(session_id);
    dialog->Module_Id = std::string(module_id);
    dialog->Rep_Form_Name = std::string(rep_form_name);
    // Module_Id and Rep_Form_Name must be set by now, because the start builds the list's filter
    // from them.
    dialog->Start_Form(dialog.get());
    if (dialog->ITEMS_LIST->Items_Count() == 0) return {};
    dialog->set_Language(language);
    dialog->Show_Form(Logic_False, Logic_True);
    // Save_Id counts only together with OK_Close; any other ending gives an empty id.
    return dialog->OK_Close == Logic_True ? dialog->Save_Id : std::string();
}

}  // namespace qzv
