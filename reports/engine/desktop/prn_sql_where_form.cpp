// The print list's selection dialog: its offered fields, the range controls of the chosen
// field's kind, and the conditions added, removed and handed back.
#include "reports/engine/desktop/prn_sql_where_form.h"

#include <string>

#include "data/message_boxes.h"
#include "dictionary/dictionary_entries.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/list_boxes.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dictionary_form.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/sql_where_form.h"

namespace qzv {

namespace {

// Lets the user choose a printable field of the object form, give a range for it and gather such
// ranges as conditions. Get_Prn_SQL_Where runs the dialog: the fields must be read before the form
// starts, because the start handler fills the combo box from them, position for position. Choosing
// a field makes Set_Controls point F_From_Ctrl and F_To_Ctrl at the edits for its data type, and
// adding a condition reads the range through those two pointers. The caller's conditions are
// replaced only after the dialog is accepted.
constexpr int Prn_From_Top = 70;
constexpr int Prn_To_Top = 100;

}  // namespace

TPrn_SQLWhere_Form::TPrn_SQLWhere_Form(plat::Component* owner) : O_PForm(owner) {
    set_System_Form(Logic_True);
}

void TPrn_SQLWhere_Form::Design() {
    auto* prop = Design_Selection_Frame(*this);
    prop->OnStartForm = [this](plat::Component* sender) { O_RQFrmProp1StartForm(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };

    F_Condition_Compo =
        Place_Data_Control<O_ComboBox>(this, "CONDITION_COMPO", 40, 400, "الإختيار", "Choose Item");
    F_Condition_Compo->set_OnChangeValue([this](plat::Component* sender) { Set_Controls(sender); });
    F_From_Id =
        Place_Data_Control<O_EDIT>(this, "FROM_ID", Prn_From_Top, 400, "من رقم", "From Id.");
    // Only the two code edits get a validation handler, since only they can hold a code to look up
    // in a dictionary.
    F_From_Id->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { Valid_First_Key(sender, ok); });
    F_To_Id = Place_Data_Control<O_EDIT>(this, "TO_ID", Prn_To_Top, 400, "إلى رقم", "To Id.");
    F_To_Id->set_OnValidate([this](O_Control* sender, T_Logic& ok) { Valid_Last_Key(sender, ok); });
    // The number and date edits stand where the code edits stand, shown for their kinds only.
    F_From_Num = Place_Data_Control<O_Num_EDIT>(this, "FROM_NUM", Prn_From_Top, 400, "من", "From");
    F_To_Num = Place_Data_Control<O_Num_EDIT>(this, "TO_NUM", Prn_To_Top, 400, "إلى", "To");
    F_From_Date =
        Place_Data_Control<O_Date_EDIT>(this, "FROM_DATE", Prn_From_Top, 400, "من", "From");
    F_To_Date = Place_Data_Control<O_Date_EDIT>(this, "TO_DATE", Prn_To_Top, 400, "إلى", "To");
    for (O_CustomControl* hidden :
         {static_cast<O_CustomControl*>(F_From_Num), static_cast<O_CustomControl*>(F_To_Num),
          static_cast<O_CustomControl*>(F_From_Date), static_cast<O_CustomControl*>(F_To_Date)})
        hidden->set_Visible(false);
    // The code edits are the starting pair, so both pointers are set before a field is chosen.
    F_From_Ctrl = F_From_Id;
    F_To_Ctrl = F_To_Id;

    const T_Selection_List_Ctrls list = Place_Selection_List(*this);
    F_Condition_List = list.List;
    F_Add_Btn = list.Add_Btn;
    F_Add_Btn->set_OnClick([this](plat::Component* sender) { Add_To_Condition_List(sender); });
    F_Remove_Btn = list.Remove_Btn;
    F_Remove_Btn->set_OnClick([this](plat::Component* sender) { Remove_Item(sender); });
}

// Keeps the controls that are not hidden and have a print order above 0; an order of 0 leaves a
// field out. The entries hold pointers to the object form's controls and dictionaries, so that
// form has to outlive the dialog.
void TPrn_SQLWhere_Form::Read_Selections(const O_Form& object_form) {
    F_Selections.clear_data();
    for (O_CustomControl* control : object_form.Dictionary_Controls()) {
        if (Mode_Is_Hidden(control->Ctrl_Mode()) || control->Prn_Order() <= 0) continue;
        auto item = std::make_unique<O_Selection_Data>();
        item->Ctrl = control;
        item->Dict = control->Dictionary();
        item->Master_Fld_Name = control->Fld_Name();
        const std::string& letter = control->Table_Letter();
        // Qualifies the field for the condition's SQL: letter B and field CODE give "B.CODE", and
        // a control without a letter gives plain "CODE".
        item->Query_Fld_Name = (letter.empty() ? "" : letter + ".") + item->Master_Fld_Name;
        // Set_Controls offers the search button only for an entry that has this table.
        if (item->Dict != nullptr) item->Table_Info = item->Dict->Table_Info();
        item->AObj_Name = control->Caption().AText();
        item->LObj_Name = control->Caption().LText();
        F_Selections.Add_Owned(std::move(item));
    }
}

void TPrn_SQLWhere_Form::O_RQFrmProp1StartForm(plat::Component* sender) {
    (void)sender;
    F_Condition_Compo->clear_Lists();
    for (int i = 0; i < F_Selections.count(); ++i) {
        const O_Selection_Data& item = *F_Selections.Get_Item(i);
        F_Condition_Compo->Add_Item(item.AObj_Name, item.LObj_Name, item.AObj_Name, item.LObj_Name);
    }
    F_Condition_Compo->Refresh_Lists();
    if (F_Selections.count() > 0) F_Condition_Compo->set_Selected_Item(0);
    // Called directly so that the range edits are also set up when there is no field to select.
    Set_Controls(F_Condition_Compo);
    Assign_Selections(*F_Condition_List);
}

// Relies on the combo box listing the fields in the order of F_Selections. With three fields,
// positions 0 to 2 give an entry; -1, for no choice, or 3 gives null.
O_Selection_Data* TPrn_SQLWhere_Form::Chosen_Selection() const {
    const int index = F_Condition_Compo->Selected_Item();
    return index >= 0 && index < F_Selections.count() ? F_Selections.Get_Item(index) : nullptr;
}

// Chooses the pair of edits first, then shows that pair alone, and last ties it to the field's
// dictionary and table. With no field chosen it treats the type as text and shows the code edits.
void TPrn_SQLWhere_Form::Set_Controls(plat::Component* sender) {
    (void)sender;
    const O_Selection_Data* item = Chosen_Selection();
    const T_Data_Type type = item != nullptr ? item->Ctrl->Data_Type() : IS_TEXT;
    F_From_Ctrl = F_From_Id;
    F_To_Ctrl = F_To_Id;
    if (type == IS_NUMBER) {
        F_From_Ctrl = F_From_Num;
        F_To_Ctrl = F_To_Num;
    } else if (type == IS_DATE) {
        F_From_Ctrl = F_From_Date;
        F_To_Ctrl = F_To_Date;
    }
    // A logic field's range is typed in the code edits as '0' or '1', with no search.
    const bool search = type != IS_LOGIC && item != nullptr && item->Table_Info != nullptr;
    for (O_EDIT* edit : {F_From_Id, F_To_Id}) edit->set_Button_Visible(search);
    for (O_CustomControl* control :
         {static_cast<O_CustomControl*>(F_From_Id), static_cast<O_CustomControl*>(F_To_Id),
          static_cast<O_CustomControl*>(F_From_Num), static_cast<O_CustomControl*>(F_To_Num),
          static_cast<O_CustomControl*>(F_From_Date), static_cast<O_CustomControl*>(F_To_Date)}) {
        // The pairs share the same place on the form, so the four edits not in use are disabled as
        // well as hidden.
        const bool used = control == F_From_Ctrl || control == F_To_Ctrl;
        control->set_Visible(used);
        control->set_Enabled(used);
    }
    for (O_Control* control : {F_From_Ctrl, F_To_Ctrl}) {
        if (item != nullptr) {
            const bool dict = type != IS_LOGIC && item->Dict != nullptr;
            // A logic field gets an empty dictionary id, so a typed '0' or '1' is not looked up as
            // a code.
            control->set_Dict_ID(dict ? item->Dict->Id() : std::string());
            control->set_Fld_Name(item->Master_Fld_Name);
            control->set_Master_FldName(item->Master_Fld_Name);
            control->set_Master_Table_Info(type != IS_LOGIC ? item->Table_Info : nullptr);
            // Loaded also without one: the dictionary of a field chosen before goes.
            control->force_Load_From_Dict();
        }
        // Empties the range on every change of field, so that a value entered for the field before
        // cannot end up in a condition on this one.
        control->Clear_Data();
    }
}

// Without a dictionary there is nothing to look up and the value is accepted. Otherwise error 0
// accepts it, and another number is shown as a message and refuses it.
void TPrn_SQLWhere_Form::Valid_First_Key(O_Control* sender, T_Logic& ok) {
    ok = Logic_True;
    if (F_From_Id->Dictionary() == nullptr) return;
    const int error = Valid_first_Id(F_From_Id, Logic_True);
    Show_Error_Msg(Language(), error);
    ok = Bool_To_Logic(error == 0);
    (void)sender;
}

// The upper end follows the same rule as the lower one, through its own lookup for the last code
// of a range.
void TPrn_SQLWhere_Form::Valid_Last_Key(O_Control* sender, T_Logic& ok) {
    ok = Logic_True;
    if (F_To_Id->Dictionary() == nullptr) return;
    const int error = Valid_last_Id(F_To_Id, Logic_True);
    Show_Error_Msg(Language(), error);
    ok = Bool_To_Logic(error == 0);
    (void)sender;
}

// Does nothing without a chosen field. A range that is already there or not valid brings a message
// and leaves the shown list as it was; otherwise the list is filled again.
void TPrn_SQLWhere_Form::Add_To_Condition_List(plat::Component* sender) {
    (void)sender;
    const O_Selection_Data* item = Chosen_Selection();
    if (item == nullptr) return;
    const T_Data_Type type = item->Ctrl->Data_Type();
    const bool date = type == IS_DATE;
    // F_From_Ctrl is already the edit for this type, so only the way of reading differs: dates as
    // dates, numbers, codes and logic values as text. The type goes along to Add, which judges the
    // values.
    const std::string from = date ? F_From_Ctrl->AsDate() : F_From_Ctrl->AsText();
    const std::string to = date ? F_To_Ctrl->AsDate() : F_To_Ctrl->AsText();
    const int result =
        F_Conditions.Add(item->Query_Fld_Name, type, item->AObj_Name, item->LObj_Name, from, to);
    if (result == O_Selection_Conditions::Condition_Exists)
        Show_Info_Msg(Language(), Condition_Exists_Text, Condition_Exists_Text);
    else if (result == O_Selection_Conditions::Condition_Not_Valid)
        Show_Info_Msg(Language(), "القيمة غير صحيحة", "The value is not valid");
    else
        Assign_Selections(*F_Condition_List);
}

// The selected row serves directly as the condition's index, because Assign_Selections adds one
// row per condition in the same order. Filling the list again afterwards keeps the two in step.
void TPrn_SQLWhere_Form::Remove_Item(plat::Component* sender) {
    (void)sender;
    const int index = F_Condition_List->Selected_Item();
    if (index < 0) return;
    F_Conditions.Remove(index);
    Assign_Selections(*F_Condition_List);
}

// Clears and refills the given list from the conditions. It takes the list as a parameter because
// Get_Prn_SQL_Where also uses it for the caller's own list.
void TPrn_SQLWhere_Form::Assign_Selections(O_ListBox& list) const {
    list.Clear_list();
    for (int i = 0; i < F_Conditions.Count(); ++i) {
        const std::string sql = F_Conditions.Condition_SQL(i);
        list.Add_raw_Item(F_Conditions.Get(i).AText, F_Conditions.Get(i).LText, sql, sql);
    }
    list.Refresh_Lists();
}

// The SQL lines and the OK mark are set before closing, since Get_Prn_SQL_Where reads both once
// the modal call returns.
void TPrn_SQLWhere_Form::O_PFrmProp1DoIt(plat::Component* sender) {
    (void)sender;
    F_SQL_Where = F_Conditions.SQL_Lines();
    F_Ok = Logic_True;
    Close();
}

// Returns null when the dialog is not accepted, leaving before the conditions are assigned or the
// list is refilled. Accepting with no conditions still returns an object, so a caller can tell
// clearing them from cancelling.
std::unique_ptr<Text_Lines> Get_Prn_SQL_Where(O_Form& object_form, O_ListBox* list,
                                              O_Selection_Conditions& conditions) {
    plat::Owned<TPrn_SQLWhere_Form> form{plat::Make<TPrn_SQLWhere_Form>(nullptr)};
    // The form has to survive its own closing, because its result is read after ShowModal; the
    // owning pointer releases it at the end of this function.
    form->set_release_On_Close(false);
    form->set_session_id(object_form.session_id());
    form->set_Language(object_form.Language());
    form->set_Module_Id(object_form.Module_Id());
    form->set_Owner_Module_Id(object_form.Owner_Module_Id());
    // Fields and earlier conditions go in before Start_Form, whose handler fills the combo box and
    // the list from them.
    form->Read_Selections(object_form);
    form->set_Conditions(conditions);
    form->Start_Form(form.get());
    form->ShowModal();
    if (form->Is_OK() != Logic_True) return nullptr;
    conditions = form->Conditions();
    if (list != nullptr) form->Assign_Selections(*list);
    return std::make_unique<Text_Lines>(form->SQL_Where());
}

}  // namespace qzv
