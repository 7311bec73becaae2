// The client combo that stands on a form for a control of a combo dictionary.
#include "ui/forms/client_combo.h"

#include <string>

#include "core/text_basics.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/pre_form.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

O_ComboBox* Make_Client_Combo(O_Control* control) {
    if (control == nullptr || control->Ctrl_Org_Mode() == CONTROL_IS_ALWAYS_HIDDEN) return nullptr;
    plat::Component* owner = control->Owner();
    const std::string name = Upper_Text(control->Name() + "_CLIENT");
    if (owner != nullptr && owner->Find_Component(name) != nullptr) return nullptr;

    auto* combo = plat::Make<O_ComboBox>(owner);
    combo->set_Name(name);
    combo->set_ID(name);
    combo->set_Parent(control->Parent());
    // The control is hidden before it hands its mode to its client.
    const T_Control_Mode mode = control->Ctrl_Mode();
    control->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    combo->set_Main_Control(control);
    combo->set_Ctrl_Org_Mode(mode);
    combo->set_Language(control->Language());
    combo->SetBounds(control->Left(), control->Top(), control->Width(), control->Height());
    combo->set_Caption_Width(control->Caption_Width());
    combo->set_Dict_ID(control->Dict_ID());
    combo->Load_From_Dict();
    // Filled from the control's master table and field.
    combo->set_Master_Table_Info(control->Master_Table_Info());
    combo->set_Master_FldName(control->Master_FldName());
    combo->set_TabOrder(control->TabOrder());
    combo->Caption().Assign(control->Caption().AText(), control->Caption().LText());
    combo->set_OnInitData(control->OnInitData());
    // The hidden control validates what the combo chose.
    combo->set_OnValidate([](O_Control* sender, T_Logic& ok) {
        if (O_Form* form = Get_Control_O_Form(sender)) form->Validate_Main_Ctrl(sender, ok);
    });
    combo->set_OnPreValidate([](O_Control* sender, T_Logic& ok) {
        if (O_Form* form = Get_Control_O_Form(sender)) form->PreValidate_Main_Ctrl(sender, ok);
    });
    combo->Load_Data_Form_Master_table();
    // The combo's value is stored in the control's place.
    combo->set_Saved2Table(control->Saved2Table());
    control->set_Saved2Table(Logic_False);
    if (auto* form = dynamic_cast<o_preForm*>(owner)) form->Add_Control(combo);
    combo->Init_Mode();
    return combo;
}

}  // namespace qzv
