// The objects data security form: a user's or a group's code rows of a chosen dictionary.
#include "ui/forms/dict_data_user_security_form.h"

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/display_boxes.h"
#include "ui/controls/radio_group.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_popup.h"
#include "ui/forms/user_data_sec_form.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

TDict_Data_User_Security_Form::TDict_Data_User_Security_Form(plat::Component* owner)
    : TDict_Choice_Security_Form(owner) {}

// Builds the controls and wires the form's cycle: the start hook fills the choosers and applies a
// dictionary, a valid USER_CTRL reads its rows, DoIt saves them and After_Commit empties the grid.
void TDict_Data_User_Security_Form::Design() {
    O_PFrmProp* prop = Place_Choice_Design("DICT_DATA_USER_SECURITY_FORM", 500);
    prop->OnStartForm = [this](plat::Component* sender) { O_PFrmProp1StartForm(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };
    prop->After_Commit = [this](plat::Component* sender) { O_PFrmProp1After_Commit(sender); };

    F_SEC_TYPE = Place_Control<o_radiogroupbox>(this, "SEC_TYPE", 300, 118, 240, 50);
    F_SEC_TYPE->set_ID("SEC_TYPE");
    F_SEC_TYPE->Caption().Assign("النوع", "Sec. Type");
    F_SEC_TYPE->set_Saved2Table(Logic_False);
    // The order of the two options matters: Group_Chosen tests the checked index, 0 for a user and
    // 1 for a group.
    F_SEC_TYPE->add_radio("0", "مستخدم", "User");
    F_SEC_TYPE->add_radio("1", "مجموعة", "Group");
    // Side by side, each option has the box's height.
    F_SEC_TYPE->set_Columns_Count(2);
    F_SEC_TYPE->set_Default_Value("0");
    // Checked before the handler is attached, so this first choice does not run
    // SEC_TYPEChangeValue while USER_CTRL is still to be created.
    F_SEC_TYPE->set_RadioChecked(0);
    F_SEC_TYPE->set_OnChangeValue([this](plat::Component* sender) { SEC_TYPEChangeValue(sender); });
    auto* user = Place_Data_Control<O_EDIT>(this, "USER_CTRL", 124, 200, "", "");
    // Matches the option checked above; SEC_TYPEChangeValue compares against this dictionary to
    // tell whether the type really changed.
    user->set_Dict_ID("S_USER");
    user->set_Saved2Table(Logic_False);
    user->set_Validate_On_Change_Only(Logic_True);
    user->set_OnValidate([this](O_Control* sender, T_Logic& ok) { USER_CTRLValidate(sender, ok); });
    auto* name = Place_Data_Control<O_Display_Text_Edit>(this, "USER_CTRL_NAME", 150, 300, "", "");
    name->set_Fld_Name_Arab("ANAME");
    name->set_Fld_Name_Latin("LNAME");
    name->set_Master_Ctrl_ID("USER_CTRL");

    O_Grid* grid = Place_Access_Grid("OBJ_ACCESS_GRID", 10, 180, 540, 300);
    // Kept in a member because Apply_Dict binds the column to another dictionary each time the
    // choice changes.
    F_ID_CTRL = Add_Code_Column("ID_CTRL", "ID_CODE", "الكود", "Code");
    Add_Name_Column("OBJ_NAME", "ID_CTRL", "الإسم", "Name");
    grid->Key_Flds_Event = [this](O_Flds& keys) { OBJ_ACCESS_GRIDKey_Flds_Event(keys); };
    grid->Saved_Flds_Event = [this](O_Flds& flds) { Add_Saved_Flds(flds); };
}

// Without the radio group, as after Notification has cleared the pointer, the answer is a user.
bool TDict_Data_User_Security_Form::Group_Chosen() const {
    return F_SEC_TYPE != nullptr && F_SEC_TYPE->RadioChecked() == 1;
}

// With 12 typed, a user gives "12" and a group "G_12". A blank code stays empty even for a group,
// instead of becoming a bare "G_", because Fill_Rows relies on the empty answer to skip the read.
std::string TDict_Data_User_Security_Form::Owner_Id() const {
    const O_Control* user = Get_Control("USER_CTRL");
    const std::string id = user ? Trim_Text(user->AsText()) : std::string();
    return Group_Chosen() && !id.empty() ? Group_Owner_Id(id) : id;
}

void TDict_Data_User_Security_Form::O_PFrmProp1StartForm(plat::Component* sender) {
    (void)sender;
    F_ID_CTRL->set_Summary_Accept_Trans(Logic_True);
    // The choosers come first, since Apply_Chosen_Dict works from the dictionary they leave
    // selected.
    Fill_Choosers();
    Apply_Chosen_Dict();
}

void TDict_Data_User_Security_Form::O_PFrmProp1DoIt(plat::Component* sender) {
    (void)sender;
    // Only a list held directly under the signed-in user's id counts as his own; a group's list
    // does not, whatever groups he belongs to.
    const bool own = !Group_Chosen() && Same_Text(Owner_Id(), Get_Session_User_Id(session_id()));
    set_Op_error(Save_Rows(own));
}

void TDict_Data_User_Security_Form::O_PFrmProp1After_Commit(plat::Component* sender) {
    (void)sender;
    // Emptied only once the commit is through, so the rows are still in the grid while the process
    // can fail.
    Access_Grid()->Init_Data();
}

// The values are read from the controls at each call, so the key follows the current choice. Group
// 5 gives USER_ID "G_5" beside the chosen company and dictionary.
void TDict_Data_User_Security_Form::OBJ_ACCESS_GRIDKey_Flds_Event(O_Flds& keys) {
    keys.Add_Text_Fld("COMP_ID", Chosen_Comp_Id());
    keys.Add_Text_Fld("DICT_ID", Chosen_Dict_Id());
    keys.Add_Text_Fld("USER_ID", Owner_Id());
}

void TDict_Data_User_Security_Form::SEC_TYPEChangeValue(plat::Component* sender) {
    (void)sender;
    O_Control* user = Get_Control("USER_CTRL");
    if (user == nullptr) return;
    const char* dict_id = Group_Chosen() ? "S_GROUP" : "S_USER";
    // Choosing the same type again keeps the typed code and the rows.
    if (user->Dict_ID() == dict_id) return;
    user->set_Dict_ID(dict_id);
    user->force_Load_From_Dict();
    // A code of one dictionary means nothing in the other: a user 12 left here would be taken for
    // group "G_12". The name and the rows belong to the old code and go with it.
    user->set_AsText("");
    if (O_Control* name = Get_Control("USER_CTRL_NAME")) name->set_AsText("");
    Access_Grid()->Init_Data();
}

void TDict_Data_User_Security_Form::USER_CTRLValidate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    // A refused code leaves the grid as it was.
    if (ok == Logic_True) Fill_Rows();
}

// Reached through Apply_Chosen_Dict when the choice differs from the dictionary applied last. The
// code column is bound to the new dictionary before Fill_Rows reads codes into it. The caption has
// two cases: type 1 lists the only codes allowed, while any other type, including the 0 of an
// unknown dictionary, lists refused ones.
void TDict_Data_User_Security_Form::Apply_Dict(const std::string& dict_id) {
    F_ID_CTRL->set_Dict_ID(dict_id);
    F_ID_CTRL->force_Load_From_Dict();
    if (Dict_Security_Type(session_id(), dict_id) == 1)
        Access_Grid()->Caption().Assign("أكواد مسموح بإستخدمها فقط ", "Codes Can only Accessed");
    else
        Access_Grid()->Caption().Assign("أكواد غير مسموح بإستخدامها ", "Codes Can not be Accessed");
    Fill_Rows();
}

void TDict_Data_User_Security_Form::Fill_Rows() {
    O_Grid* grid = Access_Grid();
    grid->Init_Data();
    // The grid is emptied in either case, but read only with both an owner and a dictionary. At
    // the start of the form, with no user typed yet, it therefore simply stays empty.
    if (!Owner_Id().empty() && !Chosen_Dict_Id().empty()) grid->Retrieve_Grid();
}

void TDict_Data_User_Security_Form::Notification(plat::Component* c, plat::Operation op) {
    // The base classes drop their own pointers to the grid and the choosers; the two below are
    // this class's share, cleared so that later calls do not reach a destroyed control.
    TDict_Choice_Security_Form::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == F_ID_CTRL) F_ID_CTRL = nullptr;
    if (c == F_SEC_TYPE) F_SEC_TYPE = nullptr;
}

void Show_Dict_Data_User_Security_Form(std::string_view module_id, std::string_view dict_id,
                                       T_Language language) {
    plat::Owned<TDict_Data_User_Security_Form> form{
        plat::Make<TDict_Data_User_Security_Form>(nullptr)};
    // Set before the form is shown, because the start hook's Fill_Choosers depends on it; " abc "
    // becomes "ABC".
    form->f_current_dict_id = Upper_Text(Trim_Text(dict_id));
    // The Owned pointer frees the form at the end of this function, so closing must not free it as
    // well.
    form->set_release_On_Close(false);
    form->set_Language(language);
    form->set_Owner_Module_Id(module_id);
    form->Show_Form(Logic_True, Logic_True);
}

// Fills the two openers in the shared Form_Admin_Forms record, so it has to run before a popup
// entry uses them. The lambdas capture nothing and take session, language and ids from the calling
// form and the arguments.
void Install_Data_Security_Forms() {
    Form_Admin_Forms().User_Data_Security = [](O_Form& form, const std::string& dict_id) {
        Show_User_Data_Sec_Form(form.session_id(), dict_id, form.Language());
    };
    Form_Admin_Forms().Objects_Data_Security = [](O_Form& form, const std::string& module_id,
                                                  const std::string& dict_id) {
        Show_Dict_Data_User_Security_Form(module_id, dict_id, form.Language());
    };
}

}  // namespace qzv
