// The control-properties form: its design, the search-status list, and the control's row of
// S_CTRL_ATTR_TBL written and read back.
#include "ui/forms/ctrl_prop_form.h"

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/param_lists.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "dictionary/form_registries.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/custom_control.h"
#include "ui/controls/display_boxes.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"

namespace qzv {

namespace {

// Edits the stored settings of one control, for one user or for all. Show_Ctrl_Prop_Form hands
// over the control and the name of its form, then shows the form modally. Validating USER_ID reads
// the stored row into the controls; the process handler FormDoIt writes the controls back and
// passes the result on as the operation error, and the after-commit handler closes the form.
// Reading and writing both take their key from Ctrl_Prop_Key, so they address the same row.
constexpr std::string_view Ctrl_Attr_Table = "S_CTRL_ATTR_TBL";
// One memo field holding named parameters: the trans-log switch and the search status live in it
// instead of in fields of their own.
constexpr std::string_view Param_Fld = "S_PARAM";
// The row of all users.
constexpr std::string_view All_Users = "NO";

// The value of a one-value control (an edit's text, a list's chosen code).
std::string Text_Of(const To_ctrl_prop_form& form, std::string_view id) {
    // A missing control reads as an empty text, and as Logic_False in Logic_Of, so the save needs
    // no null tests for these controls.
    const O_Control* control = form.Ctrl(id);
    return control == nullptr ? std::string() : control->AsText();
}

T_Logic Logic_Of(const To_ctrl_prop_form& form, std::string_view id) {
    const O_Control* control = form.Ctrl(id);
    return control == nullptr ? Logic_False : control->AsLogic();
}

}  // namespace

To_ctrl_prop_form::To_ctrl_prop_form(plat::Component* owner) : O_PForm(owner) {}

// Withdraws the free notification, since the inspected control normally outlives this form and
// would otherwise still hold a reference to it.
To_ctrl_prop_form::~To_ctrl_prop_form() { set_ctrl(nullptr); }

void To_ctrl_prop_form::Design() {
    set_Name("O_CTRL_PROP_FORM");
    set_ClientWidth(420);
    set_Designed_ClientHeight(300);
    set_Position(plat::Form_Position::screen_center);

    O_PFrmProp* prop = Place_Process_Properties(this, "O_CTRL_PROP_FORM");
    prop->Button_Caption().Assign("Save", "Save");
    prop->set_Language(LATIN);
    // Show_Ctrl_Prop_Form holds the form in an Owned and frees it, so closing must not release it
    // too.
    prop->set_release_On_Close(false);
    prop->set_Confirm_Close(false);
    prop->set_Caption_From_Menu(false);
    prop->OnStartForm = [this](plat::Component* sender) { FormStart(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { FormDoIt(sender); };
    // Closing is tied to the commit; FormDoIt itself only reports the save's answer.
    prop->After_Commit = [this](plat::Component*) { Close(); };

    Place_Data_Control<O_CHECKBOX>(this, "FORCE_DEFAULT", 40, 250, "الإلتزام بالقيمة الإفتراضية",
                                   "Force Default Value");
    Place_Data_Control<O_Text_EDIT>(this, "CTRL_CAPTION", 66, 380, "الوصف", "Descr")
        ->set_SizeInChar(100);
    auto* mode =
        Place_Data_Control<O_ComboBox>(this, "CTRL_MODE", 92, 250, "حالة الحقل", "Ctrl Status");
    // The normal state has the empty code, so a control without a special mode is saved with an
    // empty CTRL_MODE.
    mode->Add_Item("", "", "عادي", "Normal");
    mode->Add_Item("D", "D", "لا يكتب", "Not Edited");
    mode->Add_Item("H", "H", "إخفاء", "Hidden");
    auto* default_value = Place_Data_Control<O_Text_EDIT>(this, "DEFAULT_VALUE", 118, 380,
                                                          "القيمة الإفتراضية", "Default Value");
    default_value->set_SizeInChar(100);
    default_value->set_Single_Value(Logic_True);
    Place_Data_Control<O_CHECKBOX>(this, "SAVE2DICT_TRANS", 144, 250, "تحفظ مع حركة العناصر",
                                   "Save To Dict Trans");
    Place_Data_Control<O_CHECKBOX>(this, "SAVE_TRANS_LOG", 170, 250, "حفظ التغييرات",
                                   "Save Changes");
    // The list is placed without items; Fill_Search_Status_Items adds them when the form starts.
    Place_Data_Control<O_ComboBox>(this, "SEARCH_STATUS", 196, 250, "حالة البحث", "Search Status")
        ->set_OnPreValidate(
            [this](O_Control* sender, T_Logic& ok) { SEARCH_STATUSPreValid(sender, ok); });
    auto* user = Place_Data_Control<O_EDIT>(this, "USER_ID", 222, 180, "رقم المستخدم", "User ID");
    user->set_Dict_ID("S_USER");
    // Each validation reads the stored row over the controls, so one without a new user could
    // overwrite settings typed in the meantime.
    user->set_Validate_On_Change_Only(Logic_True);
    user->set_OnValidate([this](O_Control* sender, T_Logic& ok) { USER_IDValidate(sender, ok); });
    auto* name = Place_Data_Control<O_Display_Text_Edit>(this, "USER_NAME", 222, 200,
                                                         "إسم المستخدم", "User Name");
    // Puts the name on the line of USER_ID, to its right: from 204 to 404, inside the client width
    // of 420.
    name->SetBounds(204, 222, 200, 22);
    name->set_Fld_Name_Arab("ANAME");
    name->set_Fld_Name_Latin("LNAME");
    name->set_Master_Ctrl_ID("USER_ID");
}

void To_ctrl_prop_form::set_ctrl(O_CustomControl* control) {
    // The old control's notification is withdrawn before the pointer is replaced, so at most one
    // control is watched at a time. Null just ends the watching.
    if (F_Ctrl != nullptr) RemoveFreeNotification(F_Ctrl);
    F_Ctrl = control;
    if (control != nullptr) FreeNotification(control);
}

void To_ctrl_prop_form::FormStart(plat::Component* sender) {
    (void)sender;
    Fill_Search_Status_Items();
}

void To_ctrl_prop_form::FormDoIt(plat::Component* sender) {
    (void)sender;
    set_Op_error(Save_Ctrl_Prop_Row());
}

void To_ctrl_prop_form::USER_IDValidate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    // A user already refused triggers no read. The read's code is dropped on purpose of the flow:
    // ok stays true for a user who has no stored row yet.
    if (ok == Logic_True) Read_Ctrl_Prop_Row();
}

void To_ctrl_prop_form::SEARCH_STATUSPreValid(O_Control* sender, T_Logic& ok) {
    (void)sender;
    if (Is_Empty_Text(Text_Of(*this, "USER_ID"))) ok = Logic_False;
}

void To_ctrl_prop_form::Fill_Search_Status_Items() {
    auto* list = dynamic_cast<O_ComboBox*>(Ctrl("SEARCH_STATUS"));
    if (list == nullptr) return;
    // Emptied first, so that a repeated start does not list the three codes twice.
    list->clear_Lists();
    list->Add_Item("SEARCH", "SEARCH", "بحث عادي", "Normal Search");
    list->Add_Item("SINGLE", "SINGLE", "بحث مفرد", "Single Search");
    list->Add_Item("NONE", "NONE", "بدون بحث", "No Search");
    list->set_Caption_Id_Items(Text_Lines{});
}

void To_ctrl_prop_form::Ctrl_Prop_Key(O_Flds& keys) {
    // The user is trimmed before the choice, so " 7 " gives the key "7", while an empty or blank
    // user gives the row of all users, "NO".
    const std::string user = Trim_Text(Text_Of(*this, "USER_ID"));
    keys.Add_Text_Fld("COMP_ID", Get_Session_Comp_Id(session_id()));
    keys.Add_Text_Fld("FORM_NAME", Upper_Text(F_Form_Name));
    // Without an inspected control the name in the key is empty; set_ctrl has to come before any
    // read or save.
    keys.Add_Text_Fld("CTRL_NAME", F_Ctrl != nullptr ? F_Ctrl->Name() : std::string());
    keys.Add_Text_Fld("USER_ID", user.empty() ? std::string(All_Users) : user);
}

int To_ctrl_prop_form::Save_Ctrl_Prop_Row() {
    O_Flds row;
    const O_Control* caption = Ctrl("CTRL_CAPTION");
    // The caption is saved as two fields, one per language, while the default value, set to a
    // single value in Design, is saved as one text.
    row.Add_Text_Fld("CTRL_ACAPTION", caption != nullptr ? caption->AText() : std::string());
    row.Add_Text_Fld("CTRL_LCAPTION", caption != nullptr ? caption->LText() : std::string());
    row.Add_Text_Fld("CTRL_MODE", Text_Of(*this, "CTRL_MODE"));
    row.Add_Text_Fld("DEFAULT_VALUE", Text_Of(*this, "DEFAULT_VALUE"));
    row.Add_Logic_Fld("FORCE_DEFAULT", Logic_Of(*this, "FORCE_DEFAULT"));
    row.Add_Logic_Fld("SAVE2DICT_TRANS", Logic_Of(*this, "SAVE2DICT_TRANS"));
    row.Add_Text_Fld("CHANGED", "1");
    o_param_list params;
    params.add_param_logic("S_SAVE_TRANS_LOG", Logic_Of(*this, "SAVE_TRANS_LOG"));
    // The search status belongs to a single user, so the row of all users is written without this
    // parameter, matching SEARCH_STATUSPreValid, which closes the control while USER_ID is empty.
    if (!Is_Empty_Text(Text_Of(*this, "USER_ID")))
        params.add_param_text("SEARCH_STATUS", Text_Of(*this, "SEARCH_STATUS"));
    // The text is built from a fresh list, so it holds just the parameters added above.
    row.Add_Memo_text_Fld(Param_Fld, params.text());
    O_Flds keys;
    Ctrl_Prop_Key(keys);
    const int result = Save_Std_Rec(session_id(), Owner_Module_Id(), Ctrl_Attr_Table, row, keys);
    // The form now has a row: it reads the table from its next start in this session on.
    if (result == 0) Add_Ctrl_Attr_Form(F_Form_Name);
    return result;
}

int To_ctrl_prop_form::Read_Ctrl_Prop_Row() {
    O_Flds keys;
    Ctrl_Prop_Key(keys);
    O_Flds row;
    const int result = Get_Rec(session_id(), Ctrl_Attr_Table, &keys, "", "", row);
    // Leaves before any control is touched, so a failed read or a missing row changes nothing on
    // the form.
    if (result != 0) return result;
    if (O_Control* caption = Ctrl("CTRL_CAPTION")) {
        caption->set_AText(row.AsText("CTRL_ACAPTION"));
        caption->set_LText(row.AsText("CTRL_LCAPTION"));
    }
    // The values are paired with control ids and held as strings of their own, which keeps them
    // valid through the loop. A control that is not on the form is skipped.
    const struct {
        std::string_view control;
        std::string value;
    } texts[] = {{"CTRL_MODE", row.AsText("CTRL_MODE")},
                 {"DEFAULT_VALUE", row.AsText("DEFAULT_VALUE")},
                 {"SEARCH_STATUS", row.get_text_param(Param_Fld, "SEARCH_STATUS")}};
    for (const auto& text : texts)
        if (O_Control* control = Ctrl(text.control)) control->set_AsText(text.value);
    // SAVE_TRANS_LOG is the control's id and S_SAVE_TRANS_LOG the parameter's name; the latter
    // must match the one written by Save_Ctrl_Prop_Row.
    const struct {
        std::string_view control;
        T_Logic value;
    } logics[] = {{"FORCE_DEFAULT", row.AsLogic("FORCE_DEFAULT")},
                  {"SAVE2DICT_TRANS", row.AsLogic("SAVE2DICT_TRANS")},
                  {"SAVE_TRANS_LOG", row.get_logic_param(Param_Fld, "S_SAVE_TRANS_LOG")}};
    for (const auto& logic : logics)
        if (O_Control* control = Ctrl(logic.control)) control->set_AsLogic(logic.value);
    return 0;
}

void To_ctrl_prop_form::Notification(plat::Component* c, plat::Operation op) {
    O_PForm::Notification(c, op);
    // Forgets the control when it is destroyed while this form is open, so that neither the row
    // key nor the destructor uses a dangling pointer.
    if (op == plat::Operation::remove && c == F_Ctrl) F_Ctrl = nullptr;
}

void Show_Ctrl_Prop_Form(O_CustomControl& control) {
    const plat::Form* holder = control.Parent_Form();
    // The holder's name is part of the row key, so a control on no form has no row to edit and
    // nothing is opened.
    if (holder == nullptr) return;
    plat::Owned<To_ctrl_prop_form> form{plat::Make<To_ctrl_prop_form>(nullptr)};
    form->set_release_On_Close(false);
    // The session is set before the form is shown, because the key's company and the reads and
    // writes depend on it.
    form->set_session_id(control.session_id());
    form->set_ctrl(&control);
    form->set_form_name(holder->Name());
    // Replaces the Latin language set in Design with the language of the inspected control.
    form->set_Language(control.Language());
    form->Title().Assign("مواصفات الحقل " + control.Ctrl_Caption(Get_Lang1()),
                         "Ctrl Properties  " + control.Ctrl_Caption(Get_Lang2()));
    form->Show_Form(Logic_True, Logic_True);
}

}  // namespace qzv
