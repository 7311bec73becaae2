// The shared part of the data security forms: the access grid, the titles, the reload of the
// signed-in user's secured codes and the company, module and dictionary choosers.
#include "ui/forms/data_security_forms.h"

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/dictionary_permissions.h"
#include "ui/controls/combo_boxes.h"
#include "ui/forms/combo_loading.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/dict_list_fillers.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"

namespace qzv {

namespace {

// The dictionary statuses List_Dicts offers when the form is not tied to one dictionary.
constexpr Enum_Set<T_Dict_Status> Securable_Dict_Statuses{dtBasic, dtVoucher};

// A display-only drop-down list of the choosers, not saved.
O_ComboBox* Place_Chooser(TDict_Choice_Security_Form& form, const char* id, int top,
                          std::string_view a_caption, std::string_view l_caption) {
    auto* combo = Place_Data_Control<O_ComboBox>(&form, id, top, 260, a_caption, l_caption);
    combo->set_Saved2Table(Logic_False);
    return combo;
}

// Chooses the item whose stored value is the text, when there is one.
void Choose_Value(O_ComboBox& combo, std::string_view value) {
    // A value that is not in the list gives a negative index, and the current choice then stays as
    // it is.
    const int index = combo.Get_Value_Index(Get_Lang1(), value);
    if (index >= 0) combo.set_Selected_Item(index);
}

// Disabled below two items; the item of the value chosen.
void Settle_Chooser(O_ComboBox& combo, std::string_view value) {
    // With a single item there is nothing to choose, so the list is locked but still shows that
    // item when it matches the value.
    combo.set_Enabled(combo.Items_Count() >= 2);
    Choose_Value(combo, value);
}

// The stored value of the chosen item, trimmed; empty without a choice.
std::string Chosen_Value(const O_ComboBox* combo) {
    // A missing combo counts as no choice, which covers a chooser that Notification has already
    // set to null.
    const int index = combo ? combo->Selected_Item() : -1;
    return index < 0 ? std::string() : Trim_Text(combo->get_buffer_atext(index));
}

}  // namespace

std::string Group_Owner_Id(std::string_view group_id) {
    return "G_" + std::string(Trim_Text(group_id));
}

// An unknown dictionary gives 0, which Assign_Users_Access_Title words like every type other than
// 1: the listed users are the ones kept out. Type 1 turns the list round, so that only the listed
// users get in.
int Dict_Security_Type(std::string_view session_id, std::string_view dict_id) {
    const O_Dict* dict = Get_Dict_By_Id(session_id, dict_id);
    return dict == nullptr ? 0 : dict->F_User_Secured_Access_Type;
}

void Assign_Users_Access_Title(O_Text& text, int sec_type) {
    if (sec_type == 1)
        text.Assign("مستخدمين مسموح لهم فقط بإستخدام البيانات", "Users Can only Access Data");
    else
        text.Assign("مستخدمين غير مسموح لهم إستخدام البيانات", "Users Can not Access Data");
}

// Does nothing when the session has no dictionary of that id.
void Reload_Own_Secured_Codes(std::string_view session_id, std::string_view dict_id) {
    if (O_Dict* dict = Get_Dict_By_Id(session_id, dict_id))
        Load_User_Secured_Codes(dict, session_id);
}

// ---- TData_Security_Form ----------------------------------------------------------------------

TData_Security_Form::TData_Security_Form(plat::Component* owner) : O_PForm(owner) {}

void TData_Security_Form::Create() {
    // The base runs first, so the settings below stand over anything it sets.
    O_PForm::Create();
    set_System_Form(Logic_True);
    f_no_ctrl_attr = true;
    f_no_bareed = true;
    f_no_form_security = true;
}

// Call this before adding columns, marking rows or saving: those methods use F_Access_Grid without
// testing it.
O_Grid* TData_Security_Form::Place_Access_Grid(const char* id, int left, int top, int width,
                                               int height) {
    F_Access_Grid = Place_Control<O_Grid>(this, id, left, top, width, height);
    F_Access_Grid->set_ID(id);
    F_Access_Grid->set_Table_Info_Name(User_Access_Table);
    F_Access_Grid->set_Fixed_Columns(1);
    // The row counter is created here, ahead of the columns callers add, and is neither saved nor
    // edited.
    auto* counter = plat::Make<O_Counter_Column>(this);
    counter->set_Name("COUNTER");
    counter->set_Parent(F_Access_Grid);
    counter->set_ID("COUNTER");
    counter->set_Saved(false);
    counter->set_Ctrl_Org_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    return F_Access_Grid;
}

// This column carries the data: what is typed goes into the given field of the access table when
// the grid is saved.
O_Column* TData_Security_Form::Add_Code_Column(const char* id, std::string_view field,
                                               std::string_view a_caption,
                                               std::string_view l_caption) {
    O_Column* col = F_Access_Grid->Add_column(id, IS_EDIT);
    col->set_Fld_Name(field);
    col->set_Saved(true);
    col->Caption().Assign(a_caption, l_caption);
    col->set_Ctrl_Org_Mode(CONTROL_IS_EDITED);
    col->set_SizeInChar(15);
    return col;
}

// A display column beside a code column. code_id names its master, so pass the id given to
// Add_Code_Column. It shows the ANAME and LNAME fields and is never written to the access table.
O_Column* TData_Security_Form::Add_Name_Column(const char* id, const char* code_id,
                                               std::string_view a_caption,
                                               std::string_view l_caption) {
    O_Column* col = F_Access_Grid->Add_column(id, IS_TEXT_EDIT);
    col->set_Saved(false);
    col->set_External_Ctrl(true);
    col->set_Master_Ctrl_ID(code_id);
    col->set_Fld_Name_Arab("ANAME");
    col->set_Fld_Name_Latin("LNAME");
    col->Caption().Assign(a_caption, l_caption);
    col->set_Ctrl_Org_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    col->set_SizeInChar(30);
    return col;
}

// Rows count from 1 and the last one is included. With three rows of which the third is empty,
// rows 1 and 2 are marked and the blank one is left out.
void TData_Security_Form::Mark_Rows_Changed() {
    for (int row = 1; row <= F_Access_Grid->Row_Count(); ++row)
        if (F_Access_Grid->Empty_Row(row) != Logic_True)
            F_Access_Grid->Set_Row_Changed(row, Logic_True);
}

// With all_rows, rows nobody edited are also handed to the save as changed; otherwise only the
// marks already in the grid count.
int TData_Security_Form::Save_Access_Grid(bool all_rows) {
    if (all_rows) Mark_Rows_Changed();
    return Save_Grid_Data(F_Access_Grid);
}

// Reloads at once so the signed-in user's codes match the rows just saved, and registers a second
// reload in case the transaction is rolled back, when those rows are gone again. The callback
// holds its own copies of the session and dictionary ids and not the form, so it does not depend
// on the form or the caller's text still existing.
void TData_Security_Form::Reload_Own_Codes(std::string_view dict_id) {
    const std::string sid = session_id();
    Reload_Own_Secured_Codes(sid, dict_id);
    Give_Back_On_Rollback(
        [sid, dict = std::string(dict_id)] { Reload_Own_Secured_Codes(sid, dict); });
}

void TData_Security_Form::Notification(plat::Component* c, plat::Operation op) {
    O_PForm::Notification(c, op);
    if (op == plat::Operation::remove && c == F_Access_Grid) F_Access_Grid = nullptr;
}

// ---- TDict_Choice_Security_Form ---------------------------------------------------------------

TDict_Choice_Security_Form::TDict_Choice_Security_Form(plat::Component* owner)
    : TData_Security_Form(owner) {}

O_PFrmProp* TDict_Choice_Security_Form::Place_Choice_Design(const char* name, int height) {
    set_Name(name);
    set_ClientWidth(560);
    set_Designed_ClientHeight(height);
    set_Position(plat::Form_Position::screen_center);
    O_PFrmProp* prop = Place_Process_Properties(this, "DICT_DATA_SECURITY_FORM");
    // No dictionary is chosen yet, so the title starts with the wording for type 0.
    Assign_Users_Access_Title(prop->Caption(), 0);
    prop->set_Master_Table_Info_name(User_Access_Table);
    prop->set_clear_after_process(Logic_True);
    F_COMP_LIST = Place_Chooser(*this, "COMP_LIST", 40, "الشركة المختارة", "Chosen Company");
    F_MODULE_LIST = Place_Chooser(*this, "MODULE_LIST", 66, "البرنامج", "Module");
    F_DICT_NAME = Place_Chooser(*this, "DICT_NAME", 92, "الإسم", "Name");
    // Validation and change of value both end in Apply_Chosen_Dict, which ignores a dictionary it
    // has already applied.
    F_DICT_NAME->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { Dict_NameValidate(sender, ok); });
    F_DICT_NAME->set_OnChangeValue(
        [this](plat::Component* sender) { Dict_NameChangeValue(sender); });
    return prop;
}

// Falls back on the session's company when nothing is chosen.
std::string TDict_Choice_Security_Form::Chosen_Comp_Id() {
    const std::string chosen = Chosen_Value(F_COMP_LIST);
    return chosen.empty() ? Get_Session_Comp_Id(session_id()) : chosen;
}

// Upper case keeps the ids remembered in f_last_dict_id and f_applied_dict_id in one spelling, so
// that comparing them works.
std::string TDict_Choice_Security_Form::Chosen_Dict_Id() const {
    return Upper_Text(Chosen_Value(F_DICT_NAME));
}

// Needs the choosers from Place_Choice_Design, which are used here without a test.
void TDict_Choice_Security_Form::Fill_Choosers() {
    const std::string sid = session_id();
    Load_Combo_From_Table_Name(*F_COMP_LIST, "S_Master_Comp_Tbl", "COMP_ID", "ANAME", "LNAME", "");
    Settle_Chooser(*F_COMP_LIST, Get_Session_Comp_Id(sid));
    // A form tied to one dictionary lists only that dictionary's owner module; a free one lists
    // the installed modules.
    const std::string where = f_current_dict_id.empty()
                                  ? "INSTALLED=" + Sql_Text_Literal("1")
                                  : "MODULE_ID=" + Sql_Text_Literal(Owner_Module_Id());
    Load_Combo_From_Table_Name(*F_MODULE_LIST, "S_Config_Tbl", "MODULE_ID", "MODU_ANAME",
                               "MODU_LNAME", where);
    Settle_Chooser(*F_MODULE_LIST, Owner_Module_Id());
    List_Dicts();
}

void TDict_Choice_Security_Form::List_Dicts() {
    O_ComboBox& combo = *F_DICT_NAME;
    // A fixed dictionary becomes the only item and the list is locked. If the session does not
    // know the id, the list stays empty.
    if (!f_current_dict_id.empty()) {
        combo.clear_Lists();
        if (const O_Dict* dict = Get_Dict_By_Id(session_id(), f_current_dict_id))
            combo.Add_raw_Item(dict->Id(), dict->Id(), dict->Obj_Name().AText(),
                               dict->Obj_Name().LText(), nullptr);
        combo.Refresh_Lists();
        Choose_Value(combo, f_current_dict_id);
        combo.set_Enabled(false);
        return;
    }
    O_module_Dict_List dicts;
    Get_Dicts_By_Status(session_id(), dicts, Owner_Module_Id(), Securable_Dict_Statuses);
    Fill_Combo_With_Dict_List(combo, dicts, "", Logic_True);
    dicts.clear_data();
    // Filling the list anew loses the choice, so the last validated dictionary is chosen again if
    // it is still offered.
    if (!f_last_dict_id.empty()) Choose_Value(combo, f_last_dict_id);
}

void TDict_Choice_Security_Form::Dict_NameValidate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    // When the value was already refused, it is neither remembered nor applied.
    if (ok != Logic_True) return;
    f_last_dict_id = Chosen_Dict_Id();
    Apply_Chosen_Dict();
}

void TDict_Choice_Security_Form::Dict_NameChangeValue(plat::Component* sender) {
    (void)sender;
    Apply_Chosen_Dict();
}

// Passes a newly chosen dictionary to Apply_Dict once. Choosing "ITEMS" applies it through the
// change event; the validation that follows finds the same id in f_applied_dict_id and returns. An
// empty choice leaves the applied dictionary in place.
void TDict_Choice_Security_Form::Apply_Chosen_Dict() {
    const std::string dict_id = Chosen_Dict_Id();
    if (dict_id.empty() || dict_id == f_applied_dict_id) return;
    // Stored before the call, so that events Apply_Dict raises for the same dictionary stop at the
    // test above.
    f_applied_dict_id = dict_id;
    Apply_Dict(dict_id);
}

// Supplies the values the grid rows do not hold themselves. The access type is read from the
// chosen dictionary at this moment and is 0 if that is unknown.
void TDict_Choice_Security_Form::Add_Saved_Flds(O_Flds& flds) {
    flds.Add_Text_Fld("MODULE_ID", Owner_Module_Id());
    flds.Add_Num_Fld("ACCESS_TYPE", Dict_Security_Type(session_id(), Chosen_Dict_Id()));
}

// Saves every filled row, edited or not. The reload comes after the save because it has to see the
// new rows, and is skipped when the save failed or the rows do not concern the signed-in user.
int TDict_Choice_Security_Form::Save_Rows(bool concerns_signed_in_user) {
    const int result = Save_Access_Grid(true);
    if (result == 0 && concerns_signed_in_user) Reload_Own_Codes(Chosen_Dict_Id());
    return result;
}

// The base class clears the grid pointer; the choosers are cleared here, each only when it is the
// component being removed.
void TDict_Choice_Security_Form::Notification(plat::Component* c, plat::Operation op) {
    TData_Security_Form::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == F_COMP_LIST) F_COMP_LIST = nullptr;
    if (c == F_MODULE_LIST) F_MODULE_LIST = nullptr;
    if (c == F_DICT_NAME) F_DICT_NAME = nullptr;
}

}  // namespace qzv
