// The extra-data condition window: its controls, the value control of the chosen object, the
// buttons that build the list and the check before it closes.
#include "ui/forms/extra_query_form.h"

#include "core/basic_sessions.h"
#include "data/message_boxes.h"
#include "dictionary/dictionary_entries.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/control_search.h"
#include "ui/controls/list_boxes.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/combo_loading.h"
#include "ui/forms/extra_col_filter.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/query_search_grid.h"

namespace qzv {

namespace {

// A modal window edits a condition list that belongs to its opener, reached through F_Data.
// Choosing a dictionary refills the object combo, and choosing an object or column decides which
// of four overlapping value controls is shown. The buttons pass the selected positions and the
// typed text to the list, which accepts or refuses them, and the condition box is then rebuilt
// from the list. When the data is a column filter with option 1, the same controls work on columns
// instead of extra data objects. The data, session and language must be set before the form is
// started.
constexpr int Value_Top = 76;

O_UserBtn* Place_Query_Button(TQ_Extra_Query_Form* form, const char* name, int left,
                              const char* a_caption, const char* l_caption,
                              plat::Notify_Event on_click) {
    // The buttons share one row and size. With left edges 16, 144, 272 and 400 and a width of 120
    // they stand 8 apart and end at 520, the right edge of the condition box.
    auto* button = Place_Control<O_UserBtn>(form, name, left, 166, 120, 25);
    button->Caption().Assign(a_caption, l_caption);
    button->set_OnClick(std::move(on_click));
    return button;
}

}  // namespace

TQ_Extra_Query_Form::TQ_Extra_Query_Form(plat::Component* owner) : O_Form(owner) {
    set_System_Form(Logic_True);
}

void TQ_Extra_Query_Form::Design() {
    set_Name("Q_EXTRA_QUERY_DATA");
    set_ClientWidth(540);
    set_ClientHeight(400);
    set_Position(plat::Form_Position::screen_center);
    auto* prop = plat::Make<O_IFFrmProp>(this);
    prop->set_Name("O_IFFrmProp1");
    prop->set_Parent(this);
    prop->set_Id("Q_EXTRA_QUERY_DATA");
    prop->Caption().Assign("بيانات إضافية", "Extra Data");
    // The opener frees the window after it closed.
    prop->set_release_On_Close(false);
    prop->OnStartForm = [this](plat::Component* sender) { O_IFFrmProp1StartForm(sender); };

    F_DICT = Place_Data_Control<O_ComboBox>(this, "DICT", 16, 300, "الرقم", "Object");
    F_DICT->set_OnValidate([this](O_Control* sender, T_Logic& ok) { DICT_Validate(sender, ok); });
    F_OBJ_ID = Place_Data_Control<O_ComboBox>(this, "OBJ_ID", 46, 300, "النوع", "Type");
    F_OBJ_ID->set_OnChangeValue([this](plat::Component* sender) { OBJ_ID_Change_Value(sender); });
    F_Option = Place_Control<o_radiogroupbox>(this, "Option", 330, 10, 190, 60);
    F_Option->set_ID("Option");
    F_Option->set_Saved2Disk(false);
    F_Option->Caption().Assign("إختيار", "Option");
    F_Option->add_radio("0", "بيان إضافى", "Additional Data");
    F_Option->add_radio("1", "أعمدة", "Columns");
    // Set before the validate handler is attached, so this first choice cannot reach
    // Option_Validate.
    F_Option->set_RadioChecked(0);
    // The form's start sets the option's value too: only the operator's choice switches.
    F_Option->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { Option_Validate(sender, ok); });
    // Hidden until the start handler finds a column filter that wants the option shown.
    F_Option->set_Visible(false);

    // The four value controls lie on the same spot, at Value_Top, and one of them is visible at a
    // time. Use_Value_Ctrl makes the exchange.
    F_FROM_OBJ = Place_Data_Control<O_EDIT>(this, "FROM_OBJ", Value_Top, 300, "", "");
    F_FROM_OBJ->set_Search_Where_Detailed(Logic_True);
    F_FROM_OBJ->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { FROM_OBJ_Validate(sender, ok); });
    F_FROM_NUM_OBJ =
        Place_Data_Control<O_Num_EDIT>(this, "FROM_NUM_OBJ", Value_Top, 300, "من", "From");
    F_FROM_NUM_OBJ->set_Decimals(0);
    F_FROM_DATE_OBJ =
        Place_Data_Control<O_Date_EDIT>(this, "FROM_DATE_OBJ", Value_Top, 300, "من", "From");
    F_FROM_COMBO_OBJ =
        Place_Data_Control<O_ComboBox>(this, "FROM_COMBO_OBJ", Value_Top, 300, "", "");
    for (O_CustomControl* hidden : {static_cast<O_CustomControl*>(F_FROM_NUM_OBJ),
                                    static_cast<O_CustomControl*>(F_FROM_DATE_OBJ),
                                    static_cast<O_CustomControl*>(F_FROM_COMBO_OBJ)})
        hidden->set_Visible(false);
    // Must name the control left visible above, since Use_Value_Ctrl hides whatever F_Current_From
    // points to.
    F_Current_From = F_FROM_OBJ;

    F_OPERATOR_CTRL =
        Place_Data_Control<O_ComboBox>(this, "OPERATOR_CTRL", 106, 300, "العملية", "Operators");
    // Added in the order of Query_Operators, because Add_BtnClick uses the selected position as an
    // index into that array. Sorting or filtering these items would pair a label with the wrong
    // operator.
    for (const T_Query_Item& op : Query_Operators)
        F_OPERATOR_CTRL->Add_Item(op.Value, op.Value, op.AText, op.LText);
    F_OPERATOR_CTRL->Refresh_Lists();
    F_OPERATOR_CTRL->set_Selected_Item(0);
    F_AND_OR = Place_Data_Control<O_ComboBox>(this, "AND_OR", 136, 300, "", "");
    // The parentheses have no Latin text of their own: they show as they are written.
    for (const T_Query_Item& item : And_Or_Items)
        F_AND_OR->Add_Item(item.Value, item.Value, item.AText,
                           item.LText.empty() ? item.AText : item.LText);
    F_AND_OR->Refresh_Lists();
    F_AND_OR->set_Selected_Item(0);

    F_Add_Btn = Place_Query_Button(this, "Add_Btn", 16, "إ&ضـــافة", "&Add",
                                   [this](plat::Component* sender) { Add_BtnClick(sender); });
    F_Remove_Btn = Place_Query_Button(this, "Remove_Btn", 144, "&حــــــــــذف", "&Remove",
                                      [this](plat::Component* sender) { Remove_BtnClick(sender); });
    F_And_Or_Btn =
        Place_Query_Button(this, "And_Or_Btn", 272, "إضـــافة (&و-أو)ـ", "Add ( And &Or )",
                           [this](plat::Component* sender) { And_Or_BtnClick(sender); });
    F_Clear_Btn = Place_Query_Button(this, "Clear_Btn", 400, "مسح الكل", "Clear All",
                                     [this](plat::Component* sender) { Clear_BtnClick(sender); });
    F_CONDITION_LIST = Place_Control<O_ListBox>(this, "CONDITION_LIST", 16, 200, 504, 184);
    F_CONDITION_LIST->set_ID("CONDITION_LIST");

    // A list that is no whole condition keeps the window open with its message.
    OnCloseQuery = [this](plat::Component*, bool& can_close) {
        // Without data there is nothing to check and the window may close; otherwise Can_Close
        // also reports the error.
        can_close = F_Data == nullptr || F_Data->Can_Close();
    };
}

TQ_Extra_Col_Filter* TQ_Extra_Query_Form::Columns_Filter() const {
    // Null both for a plain condition list and for a column filter whose option is not 1. The
    // handlers use this one answer to choose between columns and extra data objects, so they agree
    // on the mode.
    auto* filter = dynamic_cast<TQ_Extra_Col_Filter*>(F_Data);
    return filter != nullptr && filter->Option() == 1 ? filter : nullptr;
}

void TQ_Extra_Query_Form::O_IFFrmProp1StartForm(plat::Component* sender) {
    (void)sender;
    if (F_Data == nullptr) return;
    // The list shows its own messages, such as the one for a repeated condition, so it takes the
    // language of the window.
    F_Data->set_Language(Language());
    // Matches Add_Condition, which upper-cases the typed value on Oracle: the operator sees the
    // text as it will be compared.
    if (Session_Is_Oracle(session_id())) F_FROM_OBJ->set_CharCase(plat::Char_Case::upper);
    F_DICT->clear_Lists();
    for (const T_Selected_Dict& entry : F_Data->Selected_Dicts()) {
        const O_Dict* dict = Get_Dict_By_Id(session_id(), entry.Dict_Id);
        // Dictionaries the session does not know are left out, so a position in this combo can
        // differ from the index in Selected_Dicts. With the first of three unknown, the second
        // entry stands at position 0.
        if (dict == nullptr) continue;
        F_DICT->Add_Item(entry.Dict_Id, entry.Dict_Id, dict->Obj_Name().AText(),
                         dict->Obj_Name().LText());
    }
    F_DICT->Refresh_Lists();
    // Found by id and not by index, because of the entries left out above.
    if (F_Data->Chosen_Dict() >= 0)
        F_DICT->set_Selected_Item(F_DICT->Get_Value_Index(
            ARABIC, F_Data->Selected_Dicts()[F_Data->Chosen_Dict()].Dict_Id));
    if (auto* filter = dynamic_cast<TQ_Extra_Col_Filter*>(F_Data)) {
        // The column filter's dictionary is the search's own.
        F_DICT->Put_Mode(CONTROL_IS_DISPLAYED);
        F_Option->set_Visible(filter->Option_Visible());
        // Has to come before Fill_Obj_Combo only for the display: the refill itself asks the
        // filter for its option, not the radio group.
        F_Option->set_RadioChecked(filter->Option());
    }
    // Runs after the dictionary and the option are settled, since it reads the objects or columns
    // they lead to.
    Fill_Obj_Combo();
    Show_Conditions();
}

void TQ_Extra_Query_Form::DICT_Validate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    ok = Logic_True;
    if (F_Data == nullptr) return;
    const int item = F_DICT->Selected_Item();
    // The id is the link back to Selected_Dicts, since combo positions may be shifted against it.
    // With nothing selected the id is empty.
    const std::string id = item >= 0 ? F_DICT->Items_Buffer_Arabic()[item] : std::string();
    const auto& dicts = F_Data->Selected_Dicts();
    int chosen = -1;
    for (std::size_t i = 0; i < dicts.size() && chosen < 0; ++i)
        if (dicts[i].Dict_Id == id) chosen = int(i);
    // An id that is not found passes -1, which empties the object list; otherwise this call loads
    // the objects that the refill below reads.
    F_Data->set_Chosen_Dict(chosen);
    Fill_Obj_Combo();
}

void TQ_Extra_Query_Form::Option_Validate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    ok = Logic_True;
    auto* filter = dynamic_cast<TQ_Extra_Col_Filter*>(F_Data);
    if (filter == nullptr || F_Option->RadioChecked() < 0) return;
    // Without a real change the refill is skipped, which keeps the chosen column or object and the
    // value already typed.
    if (F_Option->RadioChecked() == filter->Option()) return;
    // The filter must have the new option before the refill, because Columns_Filter decides by it
    // what the combo receives.
    filter->set_Option(F_Option->RadioChecked());
    Fill_Obj_Combo();
}

void TQ_Extra_Query_Form::Fill_Obj_Combo() {
    F_OBJ_ID->clear_Lists();
    if (TQ_Extra_Col_Filter* filter = Columns_Filter()) {
        F_OBJ_ID->Caption().Assign("الأعمدة", "Columns");
        for (const T_Filter_Column_Item& item : filter->Column_Items())
            F_OBJ_ID->Add_Item(item.AValue, item.LValue, item.AText, item.LText);
    } else {
        F_OBJ_ID->Caption().Assign("النوع", "Type");
        // One item per object in the order of Obj_List: Select_Value_Ctrl and Add_BtnClick use the
        // combo position directly as the object index.
        for (const auto& obj : F_Data->Obj_List())
            F_OBJ_ID->Add_Item(obj->F_Obj_Id, obj->F_Obj_Id, obj->ACaption(), obj->LCaption());
    }
    F_OBJ_ID->Refresh_Lists();
    F_OBJ_ID->Set_Ctrl_Caption();
    if (F_OBJ_ID->Items_Count() > 0) F_OBJ_ID->set_Selected_Item(0);
    // Called directly so that the value control is brought in line with the new contents, also
    // when the combo stays empty and no item is selected.
    OBJ_ID_Change_Value(F_OBJ_ID);
}

void TQ_Extra_Query_Form::OBJ_ID_Change_Value(plat::Component* sender) {
    (void)sender;
    if (Columns_Filter() != nullptr)
        Select_Column_Value_Ctrl();
    else
        Select_Value_Ctrl();
}

void TQ_Extra_Query_Form::Use_Value_Ctrl(O_CustomControl* control) {
    // The previous control is hidden only when it is a different one. F_Current_From then follows,
    // as Typed_Value reads the value from that pointer.
    if (F_Current_From != nullptr && F_Current_From != control) F_Current_From->set_Visible(false);
    F_Current_From = control;
    control->Caption().Assign("", "");
    control->set_Visible(true);
    control->set_Enabled(true);
}

void TQ_Extra_Query_Form::Select_Value_Ctrl() {
    if (F_Current_From == nullptr || F_Data == nullptr) return;
    const int item = F_OBJ_ID->Selected_Item();
    // No selection, or a position beyond the objects, gives null; the value control is then not
    // exchanged.
    const O_Extra_Obj* obj = item >= 0 && item < int(F_Data->Obj_List().size())
                                 ? F_Data->Obj_List()[item].get()
                                 : nullptr;
    O_Dict* dict = obj != nullptr ? obj->F_Dict : nullptr;
    if (dict != nullptr) {
        O_CustomControl* control = F_FROM_OBJ;
        // The show type is tested before the data type, so a number dictionary shown as TEXT gets
        // the combo with names from its table and not the number control.
        if (Trim_Upper_Text(obj->F_Show_Type) == "TEXT") {
            Load_Combo_From_Table(*F_FROM_COMBO_OBJ, dict->Table_Info(), dict->AFld_Name(),
                                  dict->F_Name_AFld_Name, dict->F_Name_LFld_Name, "");
            control = F_FROM_COMBO_OBJ;
        } else if (dict->Data_Type() == IS_NUMBER) {
            control = F_FROM_NUM_OBJ;
        } else if (dict->Data_Type() == IS_DATE) {
            control = F_FROM_DATE_OBJ;
        }
        // The button of the plain edit is hidden in one case: a text dictionary without a table. A
        // text dictionary with a table, or one of another type, keeps it.
        F_FROM_OBJ->set_Button_Visible(dict->Data_Type() != IS_TEXT ||
                                       dict->Table_Info() != nullptr);
        Use_Value_Ctrl(control);
        // The dictionary id has to be set before the forced load, which takes the control's
        // settings from that dictionary.
        control->set_Dict_ID(dict->Id());
        control->force_Load_From_Dict();
    }
    // Reached with or without an object: the current control is enabled and emptied, so a value
    // typed for the previous object is not used for the next one.
    F_Current_From->set_Enabled(true);
    F_Current_From->Clear_Data();
}

void TQ_Extra_Query_Form::Select_Column_Value_Ctrl() {
    TQ_Extra_Col_Filter* filter = Columns_Filter();
    const int item = F_OBJ_ID->Selected_Item();
    if (filter == nullptr || item < 0) return;
    // The combo's Arabic value is the column item's AValue. The filter selects its column by it,
    // and Selected_Col then answers for that choice.
    filter->Select_Column(F_OBJ_ID->Items_Buffer_Arabic()[item]);
    O_Column* col = filter->Selected_Col();
    if (col == nullptr) return;
    // Only numbers and dates have controls of their own here; a column of another type uses the
    // plain edit, and the combo is not used for columns.
    O_CustomControl* control = F_FROM_OBJ;
    if (col->Data_Type() == IS_NUMBER)
        control = F_FROM_NUM_OBJ;
    else if (col->Data_Type() == IS_DATE)
        control = F_FROM_DATE_OBJ;
    Use_Value_Ctrl(control);
    control->set_Dict_ID(col->Dict_ID());
    control->force_Load_From_Dict();
    // Asked after the forced load, since the answer depends on the dictionary the control holds by
    // then. The button is shown only when that dictionary has a table.
    F_FROM_OBJ->set_Button_Visible(control->Dictionary() != nullptr &&
                                   control->Dictionary()->Table_Info() != nullptr);
    control->Clear_Data();
}

void TQ_Extra_Query_Form::FROM_OBJ_Validate(O_Control* sender, T_Logic& ok) {
    ok = Logic_True;
    const O_Dict* dict = F_FROM_OBJ->Dictionary();
    // The code is looked up only for an extra data object whose dictionary has a table. Column
    // values and dictionaries without a table accept the text as typed.
    if (Columns_Filter() != nullptr || dict == nullptr || dict->Table_Info() == nullptr) return;
    const int error = Valid_Foreign_Id(sender, Logic_True, nullptr);
    Show_Error_Msg(Language(), error);
    // Any error code refuses the value, and 0 accepts it.
    ok = Bool_To_Logic(error == 0);
}

std::string TQ_Extra_Query_Form::Typed_Value() const {
    // Reads the control in use, so text left in a hidden value control does not get into a
    // condition.
    return F_Current_From == nullptr ? std::string() : Control_Text(*F_Current_From);
}

void TQ_Extra_Query_Form::Add_BtnClick(plat::Component* sender) {
    (void)sender;
    if (F_Data == nullptr) return;
    const int op = F_OPERATOR_CTRL->Selected_Item();
    if (op < 0) return;
    // Works because the operator combo was filled in the order of this array; the negative
    // position was turned away above.
    const T_Query_Item& chosen = Query_Operators[op];
    if (TQ_Extra_Col_Filter* filter = Columns_Filter())
        filter->Add_Column_Condition(chosen.AText, chosen.Value, Typed_Value());
    else
        F_Data->Add_Condition(F_OBJ_ID->Selected_Item(), chosen.Value, Typed_Value());
    Show_Conditions();
}

void TQ_Extra_Query_Form::Remove_BtnClick(plat::Component* sender) {
    (void)sender;
    if (F_Data == nullptr) return;
    // The box shows the entries in list order, so its position is the entry's index. With nothing
    // selected the negative position is ignored by Remove_Entry.
    F_Data->Remove_Entry(F_CONDITION_LIST->Selected_Item());
    Show_Conditions();
}

void TQ_Extra_Query_Form::And_Or_BtnClick(plat::Component* sender) {
    (void)sender;
    if (F_Data == nullptr) return;
    // The list decides whether the join fits; a refused one changes nothing, and the redraw shows
    // the same entries.
    F_Data->Add_And_Or(F_AND_OR->Selected_Item());
    Show_Conditions();
}

void TQ_Extra_Query_Form::Clear_BtnClick(plat::Component* sender) {
    (void)sender;
    if (F_Data == nullptr) return;
    F_Data->Clear_All();
    Show_Conditions();
}

void TQ_Extra_Query_Form::Show_Conditions() {
    // Whole lists, since joins repeat and a single added item that repeats would be dropped.
    Text_Lines a_sql, l_sql, a_text, l_text;
    // The four lists grow together, so line n of each belongs to entry n. Skipping an entry here
    // would shift the positions that Remove_BtnClick hands to Remove_Entry.
    for (const T_Condition_Entry& entry : F_Data->Conditions()) {
        a_sql.add(entry.ASql);
        l_sql.add(entry.LSql);
        a_text.add(entry.AText);
        l_text.add(entry.LText);
    }
    // Emptied first, since the whole list is added again each time.
    F_CONDITION_LIST->Clear_list();
    F_CONDITION_LIST->Add_elements(a_sql, l_sql, a_text, l_text);
}

void TQ_Extra_Query_Data::Show_Modal() {
    plat::Owned<TQ_Extra_Query_Form> form{plat::Make<TQ_Extra_Query_Form>(nullptr)};
    // Session, language and data are given before Start_Form, because the start handler reads all
    // three to fill the combos.
    form->set_session_id(F_Session_Id);
    form->set_Language(F_Language);
    // The window works on this object itself and not on a copy. The entries are therefore still
    // here after the form is freed at the end of this method.
    form->set_Query_Data(this);
    form->Start_Form(form.get());
    form->ShowModal();
}

}  // namespace qzv
