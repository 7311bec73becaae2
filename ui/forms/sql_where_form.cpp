// The report selection dialog: its selections, its controls, the range conditions and the
// routine that shows it for a criteria form.
#include "ui/forms/sql_where_form.h"

#include "core/basic_sessions.h"
#include "core/code_formats.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/list_boxes.h"
#include "ui/forms/form_layout.h"

namespace qzv {

namespace {

// The part of a selection line, empty when missing.
std::string Spec_Part(const Text_Lines& parts, int index) {
    // A line may leave out its trailing parts; the callers see a missing part and a blank one
    // alike, as empty text.
    return index < parts.count() ? Trim_Text(parts[index]) : std::string();
}

}  // namespace

O_PFrmProp* Design_Selection_Frame(O_PForm& form) {
    form.set_Name("Q_ABSSQL");
    form.set_ClientWidth(520);
    form.set_Designed_ClientHeight(360);
    form.set_Position(plat::Form_Position::screen_center);
    form.Title().Assign("تحديد خيارات التقرير", "Report Selection");
    auto* prop = plat::Make<O_PFrmProp>(&form);
    prop->set_Name("O_RQFrmProp1");
    prop->set_Parent(&form);
    prop->set_Id("Q_ABSSQL");
    prop->set_Caption_From_Menu(false);
    prop->Caption().Assign("تحديد خيارات التقرير", "Report Selection");
    return prop;
}

T_Selection_List_Ctrls Place_Selection_List(O_PForm& form) {
    T_Selection_List_Ctrls ctrls;
    // The list ends at 170 + 180 = 350, inside the designed height of 360, and its 16 + 488 = 504
    // leaves the same margin of 16 on the right of the 520 wide form.
    ctrls.List = Place_Control<O_ListBox>(&form, "CONDITION_LIST", 16, 170, 488, 180);
    ctrls.List->set_ID("CONDITION_LIST");
    ctrls.Add_Btn = Place_Control<O_UserBtn>(&form, "Add_Btn", 16, 135, 100, 25);
    ctrls.Add_Btn->Caption().Assign("إ&ضـــافة", "&Add");
    ctrls.Remove_Btn = Place_Control<O_UserBtn>(&form, "Remove_Btn", 124, 135, 100, 25);
    ctrls.Remove_Btn->Caption().Assign("&حــــــــــذف", "&Remove");
    return ctrls;
}

TSQLWhere_Form::TSQLWhere_Form(plat::Component* owner) : O_PForm(owner) {
    set_System_Form(Logic_True);
}

void TSQLWhere_Form::Design() {
    auto* prop = Design_Selection_Frame(*this);
    prop->Button_Caption().Assign("PROCESSSSSSSSSSSSS", "PROCESSSSSSSSSSSSS");
    prop->OnStartForm = [this](plat::Component* sender) { O_RQFrmProp1StartForm(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };

    F_Condition_Compo =
        Place_Data_Control<O_ComboBox>(this, "CONDITION_COMPO", 40, 400, "الإختيار", "Choose Item");
    // Choosing another item rebinds both key edits to its dictionary and clears them, so keys
    // typed for one field are not carried over to another.
    F_Condition_Compo->set_OnChangeValue([this](plat::Component* sender) { Set_Controls(sender); });
    F_From_Id_Edit =
        Place_Data_Control<O_EDIT>(this, "FROM_ID_EDIT", 70, 400, "من رقم", "From Id.");
    F_From_Id_Edit->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { Valid_First_Key(sender, ok); });
    F_To_Id_Edit = Place_Data_Control<O_EDIT>(this, "TO_ID_EDIT", 100, 400, "إلى رقم", "To Id.");
    F_To_Id_Edit->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { Valid_Last_Key(sender, ok); });
    F_Next_Id = Place_Data_Control<O_EDIT>(this, "NEXT_ID", 100, 100, "", "");
    // The operator does not see this edit; it only carries the upper key from Valid_Last_Key to
    // Range_Sql.
    F_Next_Id->Put_Mode(CONTROL_IS_HIDDEN);
    const T_Selection_List_Ctrls list = Place_Selection_List(*this);
    F_Condition_List = list.List;
    F_Add_Btn = list.Add_Btn;
    F_Add_Btn->set_OnClick([this](plat::Component* sender) { Add_To_Condition_List(sender); });
    F_Remove_Btn = list.Remove_Btn;
    F_Remove_Btn->set_OnClick([this](plat::Component* sender) { Remove_Item(sender); });
}

// Turns each line "dictionary;query field;Arabic name;Latin name;alias" into a selection,
// replacing those read before. Blank lines, unknown dictionaries and hidden ones are passed over,
// so the list can be shorter than specs and its indexes need not match the line numbers. Each item
// kept has a dictionary, which lets the start step and Set_Controls use Dict without a test.
void TSQLWhere_Form::Read_Selections(const Text_Lines& specs) {
    F_Selections.clear_data();
    for (const Text_Line& line : specs) {
        if (Is_Empty_Text(line.text)) continue;
        const Text_Lines parts = Split_By_Char(line.text, U';');
        O_Dict* dict = Get_Dict_By_Id(session_id(), Spec_Part(parts, 0));
        if (dict == nullptr) continue;
        const T_Control_Mode mode = dict->Ctrl_Mode();
        if (mode == CONTROL_IS_HIDDEN || mode == CONTROL_IS_ALWAYS_HIDDEN) continue;
        auto item = std::make_unique<O_Selection_Data>();
        item->Dict = dict;
        item->Master_Fld_Name = dict->AFld_Name();
        item->Query_Fld_Name = Spec_Part(parts, 1);
        // An empty part falls back on the dictionary: "CUST;;;Client;T1" compares the dictionary's
        // own field, shows its Arabic name with the Latin name "Client", and gets the alias "T1.".
        if (item->Query_Fld_Name.empty()) item->Query_Fld_Name = item->Master_Fld_Name;
        item->AObj_Name = Spec_Part(parts, 2);
        if (item->AObj_Name.empty()) item->AObj_Name = dict->Obj_Name().AText();
        item->LObj_Name = Spec_Part(parts, 3);
        if (item->LObj_Name.empty()) item->LObj_Name = dict->Obj_Name().LText();
        const std::string alias = Spec_Part(parts, 4);
        // The point is stored with the alias so that Range_Sql can simply join alias and field;
        // without an alias the field stands alone.
        if (!alias.empty()) item->Table_Alias = alias + ".";
        item->Table_Info = Get_Table_Info_By_Id(dict->F_Module_Id, dict->Master_Table_Id());
        // The master table is preferred, and the dictionary's own table serves when no master
        // table is found.
        if (item->Table_Info == nullptr) item->Table_Info = dict->Table_Info();
        F_Selections.Add_Owned(std::move(item));
    }
}

void TSQLWhere_Form::O_RQFrmProp1StartForm(plat::Component* sender) {
    (void)sender;
    F_Condition_Compo->clear_Lists();
    for (int i = 0; i < F_Selections.count(); ++i) {
        const O_Selection_Data& item = *F_Selections.Get_Item(i);
        // Items go in by the order of F_Selections, and Chosen_Selection uses the combo's index on
        // that list, so the two must stay in step.
        F_Condition_Compo->Add_Item(item.Dict->Id(), item.Dict->Id(), item.AObj_Name,
                                    item.LObj_Name);
    }
    if (F_Selections.count() > 0) F_Condition_Compo->set_Selected_Item(0);
    // Called directly so that the key edits are also cleared when there are no selections and
    // nothing was selected above.
    Set_Controls(F_Condition_Compo);
    if (F_Selection_List == nullptr) return;
    F_Condition_List->Clear_list();
    // Conditions already in the caller's list are copied in, so the operator continues from them.
    // Add_elements takes the SQL buffers first and the shown texts after them, the reverse of
    // Add_raw_Item.
    F_Condition_List->Add_elements(
        F_Selection_List->Items_Buffer_Arabic(), F_Selection_List->Items_Buffer_Latin(),
        F_Selection_List->Items_Arabic(), F_Selection_List->Items_Latin());
}

O_Selection_Data* TSQLWhere_Form::Chosen_Selection() const {
    const int index = F_Condition_Compo->Selected_Item();
    // Any index outside the list gives null, which callers take as nothing chosen. The selection
    // stays owned by F_Selections.
    return index >= 0 && index < F_Selections.count() ? F_Selections.Get_Item(index) : nullptr;
}

void TSQLWhere_Form::Set_Controls(plat::Component* sender) {
    (void)sender;
    const O_Selection_Data* item = Chosen_Selection();
    for (O_EDIT* edit : {F_From_Id_Edit, F_To_Id_Edit}) {
        if (item != nullptr) {
            edit->set_Dict_ID(item->Dict->Id());
            edit->set_Fld_Name(item->Master_Fld_Name);
            edit->set_Master_FldName(item->Master_Fld_Name);
            edit->set_Master_Table_Info(item->Table_Info);
            edit->force_Load_From_Dict();
        }
        // Clearing is outside the test, so the edits are emptied even when nothing is chosen.
        edit->Clear_Data();
    }
    F_Next_Id->Clear_Data();
}

void TSQLWhere_Form::Valid_First_Key(O_Control* sender, T_Logic& ok) {
    // An error of 0 means the key is accepted; any other code refuses it through ok.
    const int error = Valid_first_Id(sender, Logic_True);
    Show_Error_Msg(Language(), error);
    ok = Bool_To_Logic(error == 0);
}

void TSQLWhere_Form::Valid_Last_Key(O_Control* sender, T_Logic& ok) {
    const int error = Valid_last_Id(sender, Logic_True);
    Show_Error_Msg(Language(), error);
    ok = Bool_To_Logic(error == 0);
    // The key is copied only after it passed, and read from the edit after Valid_last_Id has run.
    // Range_Sql needs this copy for codes of several levels.
    if (ok == Logic_True && Chosen_Selection() != nullptr)
        F_Next_Id->set_AsText(F_To_Id_Edit->AsText());
}

std::string TSQLWhere_Form::Range_AText(const O_Selection_Data& item, std::string_view from,
                                        std::string_view to) {
    return "من رقم " + item.AObj_Name + " >= " + std::string(from) + "  إلى رقم " + item.AObj_Name +
           " <= " + std::string(to);
}

std::string TSQLWhere_Form::Range_LText(const O_Selection_Data& item, std::string_view from,
                                        std::string_view to) {
    return "From " + item.LObj_Name + " ID >= " + std::string(from) + "   To " + item.LObj_Name +
           " ID <= " + std::string(to);
}

std::string TSQLWhere_Form::Range_Sql(const O_Selection_Data& item, std::string_view from,
                                      std::string_view to, std::string_view next_id) {
    // With alias "T1.", field "C_NO" and keys 100 and 200 the result is (T1.C_NO >= 100) AND
    // (T1.C_NO <= 200), both keys written as text literals. When the dictionary's format has more
    // than one level, next_id takes the place of the upper key. Dict may be null, and the plain
    // upper key is then used.
    const std::string field = item.Table_Alias + item.Query_Fld_Name;
    const std::string lower = "(" + field + " >= " + Sql_Text_Literal(from) + ") AND ";
    if (item.Dict != nullptr && item.Dict->Format().Levels().Count() > 1)
        return lower + "(" + field + "  <=  " + Sql_Text_Literal(next_id) + ")";
    return lower + "(" + field + " <= " + Sql_Text_Literal(to) + ")";
}

void TSQLWhere_Form::Add_To_Condition_List(plat::Component* sender) {
    (void)sender;
    const O_Selection_Data* item = Chosen_Selection();
    if (item == nullptr) return;
    const std::string from = F_From_Id_Edit->AsText();
    const std::string to = F_To_Id_Edit->AsText();
    Add_Condition(Range_AText(*item, from, to), Range_LText(*item, from, to),
                  Range_Sql(*item, from, to, F_Next_Id->AsText()));
}

T_Logic TSQLWhere_Form::Add_Condition(std::string_view a_text, std::string_view l_text,
                                      std::string_view sql) {
    // Duplicates are told by their SQL, not by the texts shown, so the same range under other
    // names is refused with a message and '0'. Looking in one buffer is enough for conditions
    // added here, as both receive the same SQL.
    if (F_Condition_List->Items_Buffer_Arabic().index_of(sql) >= 0) {
        Show_Info_Msg(Language(), "Condition is already exist", "Condition is already exist");
        return Logic_False;
    }
    F_Condition_List->Add_raw_Item(a_text, l_text, sql, sql);
    F_Condition_List->Refresh_Lists();
    return Logic_True;
}

void TSQLWhere_Form::Remove_Item(plat::Component* sender) {
    (void)sender;
    const int index = F_Condition_List->Selected_Item();
    if (index < 0) return;
    // These are copies, since Clear_list below empties the control's own lists. The same index is
    // deleted from all four to keep each text beside its SQL: removing index 1 of three leaves the
    // old 0 and 2 as 0 and 1.
    Text_Lines lists[4] = {F_Condition_List->Items_Arabic(), F_Condition_List->Items_Latin(),
                           F_Condition_List->Items_Buffer_Arabic(),
                           F_Condition_List->Items_Buffer_Latin()};
    for (Text_Lines& list : lists) list.delete_line(index);
    F_Condition_List->Clear_list();
    // The copies were taken texts first, so they are passed as 2, 3, 0, 1 to suit Add_elements.
    F_Condition_List->Add_elements(lists[2], lists[3], lists[0], lists[1]);
}

void TSQLWhere_Form::Assign_Selections(O_ListBox& list) const {
    list.Clear_list();
    list.Add_elements(F_Condition_List->Items_Buffer_Arabic(),
                      F_Condition_List->Items_Buffer_Latin(), F_Condition_List->Items_Arabic(),
                      F_Condition_List->Items_Latin());
}

void TSQLWhere_Form::O_PFrmProp1DoIt(plat::Component* sender) {
    (void)sender;
    // The SQL is taken and F_Ok set before closing, because Get_SQL_Where_List reads both once
    // ShowModal returns.
    F_SQL_Where = F_Condition_List->Items_Buffer_Latin();
    F_Ok = Logic_True;
    Close();
}

std::unique_ptr<Text_Lines> Get_SQL_Where_List(std::string_view session_id, const Text_Lines& specs,
                                               O_ListBox* list) {
    // The caller gets a list in every case, never null. It is empty when the dialog was not
    // confirmed, but also when it was confirmed without conditions.
    auto result = std::make_unique<Text_Lines>();
    plat::Owned<TSQLWhere_Form> form{plat::Make<TSQLWhere_Form>(nullptr)};
    // The form must outlive its closing, as its answer is read after ShowModal; Owned frees it on
    // return.
    form->set_release_On_Close(false);
    form->set_session_id(session_id);
    if (list != nullptr) {
        form->set_Language(list->Language());
        form->set_Module_Id(list->Module_Id());
        form->set_Owner_Module_Id(list->Owner_Module_Id());
    }
    form->set_Selection_List(list);
    // The session must be set by now, since the dictionaries are looked up in it, and the
    // selections must be read before the start step puts them in the combo.
    form->Read_Selections(specs);
    form->Start_Form(form.get());
    form->ShowModal();
    if (form->Is_OK() != Logic_True) return result;
    *result = form->SQL_Where();
    // The caller's list is rewritten only after confirmation, so leaving the dialog otherwise
    // keeps its earlier conditions.
    if (list != nullptr) form->Assign_Selections(*list);
    return result;
}

}  // namespace qzv
