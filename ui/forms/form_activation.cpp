// The dictionary-driven form's creation and activation, and the resolution of its dictionary,
// master table, module and company.
#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/fiscal_periods.h"
#include "data/physical_table_names.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/distribution_dicts.h"
#include "shell/desktop/popup_menus.h"
#include "ui/controls/custom_control.h"
#include "ui/controls/data_control.h"
#include "ui/forms/dictionary_form.h"
#include "ui/forms/form_ctrl_security.h"
#include "ui/forms/form_opening.h"
#include "ui/forms/form_properties.h"

namespace qzv {

// ---- Creation ---------------------------------------------------------------------------------

void O_Form::Create() {
    // Not_Main_Dict_Form, Navigate_with_Posted and Check_System_Rec have their values from the
    // constructor, before the middle layer's creation runs.
    O_MedForm::Create();
    F_Load_From_Template = Logic_False;
    F_record_Close_Level = 0;
    f_update_by_key = Logic_False;
    F_edit_with_Posted = Logic_False;
    set_Form_Type(ftO_Form);
    // The data-entry form kind reads it again from its own component.
    F_Use_Distr = Logic_False;
    F_Distr_Btn = nullptr;
    F_Op_Error = 0;
    f_save_astext = Logic_False;
    F_Calc_Ctrl_List.clear();
    F_Main_Calc_Ctrl_List.clear();
    F_PopMenu_Forms_List = plat::Make<O_PopupMenu>(this);
    F_Forms_list.clear();
    F_Current_Flds.clear();
    f_navigation_filter.clear();
    F_Save_Try_Times = 1;
    F_Disp_Key_On_Save = Logic_True;
    F_Template_Alias.clear();
    F_Menu_Active = true;
    F_RecExist = Logic_False;
    F_Has_Transaction = Logic_False;
    // When the form holds several property components, the last one decides the table, the
    // dictionary and the print events, even with empty values. Main_Menu_Id differs: an empty one
    // leaves the id found before it.
    for (plat::Component* c : Components()) {
        auto* prop = dynamic_cast<O_IFFrmProp*>(c);
        if (prop == nullptr) continue;
        if (!prop->Main_Menu_Id().empty()) F_Menu_Id = prop->Main_Menu_Id();
        set_Master_Table_Info(prop->Master_Table_Info());
        set_Dict_ID(prop->Dict_ID());
        OnPrint = prop->OnPrint;
        before_Print_event = prop->before_Print_event;
        after_Print_event = prop->after_Print_event;
    }
    Find_Add_Components();
    // Runs after the loop above, so the form's dictionary and table are set by the time the
    // controls load.
    Load_Controls_From_Dict();
    F_DB_In_Process = Logic_False;
    // Comes last so that the stored print flags, default printer and change logging replace
    // whatever the creation steps put there.
    Load_Form_Attributes();
}

// The base goes first, so the sizeable border with the system menu icon alone replaces the border
// that the base's loading left.
void O_Form::Loaded() {
    O_MedForm::Loaded();
    set_BorderStyle(plat::Border_Style::sizeable);
    set_BorderIcons(plat::border_icon::system_menu);
}

void O_Form::Load_Controls_From_Dict() {
    for (O_CustomControl* control : Dictionary_Controls()) control->Load_From_Dict();
}

// ---- Activation -------------------------------------------------------------------------------

int O_Form::Activate_Form() {
    // foStart stays on for the whole activation, so code called in between can tell the start from
    // normal running.
    Add_Form_State(foStart);
    if (force_load_perm()) Load_Form_Permissions(*this);
    // Clearing comes before the parameters are assigned; in the other order it would wipe the
    // values they bring in.
    Do_Clear_Form();
    Assign_Form_Params();
    Adjust_Sub_Dict_Controls();
    // The result is kept but not tested: the steps below run, and foStart is removed, even when
    // the base reports an error.
    const int result = O_MedForm::Activate_Form();
    init_approve_data();
    Set_Record_Buttons();
    Create_Main_Controls();
    Adjust_Main_Controls();
    // Follows the creation and adjustment of the main controls, so that they exist when the user's
    // security is applied.
    if (!f_no_form_security) Apply_Form_Ctrl_Security(User_no(), this);
    Remove_Form_State(foStart);
    return result;
}

void O_Form::set_Fire_Mode(T_Form_Fire_Mode mode) {
    O_MedForm::set_Fire_Mode(mode);
    if (mode == ffmSlave) Hide_Button("SYS_BTN_CLEAR_FORM");
}

// ---- Dictionary, table, module and company ----------------------------------------------------

std::string O_Form::Dict_ID() const {
    // An id set on the form wins over the key control's. With neither, the result is an empty
    // text, which callers test with Is_Empty_Text.
    if (!FDict_ID.empty()) return FDict_ID;
    const O_CustomControl* key = Key_Control();
    return key ? key->Dict_ID() : std::string();
}

// Tries the stored table, then the one the dictionary holds, then a search by name through
// Find_Master_Table_Info. The result is null when all three fail, so callers must test it.
O_Table_Info* O_Form::Master_Table_Info() const {
    if (F_Master_Table_Info != nullptr) return F_Master_Table_Info;
    // Resolved on first use and kept: the reader stores what it finds.
    auto* self = const_cast<O_Form*>(this);
    const std::string dict_id = Dict_ID();
    if (!Is_Empty_Text(dict_id))
        if (const O_Dict* dict = self->get_dict(dict_id))
            self->set_Master_Table_Info(dict->Table_Info());
    // Tested again because the form may have no dictionary, or one whose Table_Info is null.
    if (F_Master_Table_Info == nullptr) return self->Find_Master_Table_Info();
    return F_Master_Table_Info;
}

// Runs the base's search twice. When the first finds nothing, the dictionary's table name is put
// into F_Master_Table_Info_name and the search is repeated with it. The name stays changed even if
// the second search fails too.
O_Table_Info* O_Form::Find_Master_Table_Info() {
    if (O_Table_Info* table = O_MedForm::Find_Master_Table_Info()) return table;
    const std::string dict_id = Dict_ID();
    const O_Dict* dict = Is_Empty_Text(dict_id) ? nullptr : get_dict(dict_id);
    if (dict == nullptr) return nullptr;
    F_Master_Table_Info_name = dict->master_Table_Info_Name();
    return O_MedForm::Find_Master_Table_Info();
}

O_Dict* O_Form::form_dict() {
    if (O_Dict* dict = O_MedForm::form_dict()) return dict;
    const O_CustomControl* key = Key_Control();
    return key ? key->Dictionary() : nullptr;
}

// Asks the form data, the dictionary, the master table and the base in that order, and stops at
// the first id that is not empty.
std::string O_Form::Module_Id() {
    std::string id = form_data().Module_Id();
    if (Is_Empty_Text(id) && !Is_Empty_Text(Dict_ID()))
        if (const O_Dict* dict = get_dict(Dict_ID())) id = dict->F_Module_Id;
    if (Is_Empty_Text(id))
        if (const O_Table_Info* table = Master_Table_Info()) id = table->Module_Id();
    if (Is_Empty_Text(id)) id = O_MedForm::Module_Id();
    // Keeps the id in the form data, so the next call ends at its first source. An empty id is not
    // kept, and the next call searches again.
    if (!Is_Empty_Text(id)) form_data().set_Module_Id(id);
    return id;
}

std::string O_Form::Comp_Id() {
    const O_Table_Info* table = Master_Table_Info();
    // Tables of DATA_DB_TYPE have their own company lookup. Other tables, and a form with no
    // table, use the base's company.
    if (table != nullptr && table->DB_Type() == DATA_DB_TYPE)
        return Get_Table_Comp_Id(session_id(), table);
    return O_MedForm::Comp_Id();
}

TO_Periods* O_Form::periods() {
    // The cast gives null when the lookup finds nothing or finds periods of another class, so
    // callers must test the result.
    return dynamic_cast<TO_Periods*>(Find_Periods(session_id(), Owner_Module_Id(), ""));
}

// Builds a new set of fields that the caller owns. A distribution dictionary whose column has no
// control on the form is left out, so the set can be shorter than the dictionary list, or empty.
std::unique_ptr<O_Flds> O_Form::Get_Distr_As_Flds() {
    auto flds = std::make_unique<O_Flds>();
    O_module_Dict_List dicts;
    Get_Distr_Dicts(session_id(), Module_Id(), dicts);
    for (int i = 0; i < dicts.count(); ++i) {
        const std::string column = dicts.Get_Item(i)->ADD_Fld_name();
        if (const O_Control* control = control_of_first_fld_name(column))
            flds->Add_Text_Fld(column, control->AsText());
    }
    return flds;
}

}  // namespace qzv
