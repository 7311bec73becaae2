// The user forms: loading a user by his id, the password checks and the save and delete of a
// user with his module row, module-company row, menu permissions and password history.
#include "shell/desktop/users_forms.h"

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/scoped_setting.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/params_table.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "shell/desktop/dialog_controls.h"
#include "shell/security_records.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/typed_edits.h"

namespace qzv {

namespace {

// Moves a user between the edits of a form and F_User, and between F_User and the security tables.
// A validated id loads the record and fills the controls. A save runs the other way: it checks the
// passwords, copies the controls into F_User, then writes the master row ahead of the rows that go
// with it. The chosen module decides which module settings and close date are shown and written.
// Steps answer with an int, 0 for success. The simple form reuses the same path, narrowed to
// administrators.
constexpr std::string_view User_Table = "S_USER_TBL";
constexpr std::string_view Module_Comp_User_Table = "S_Module_Comp_User_Tbl";

// The values for the key fields "OBJ_TYPE;USER_ID", in that order: the id X1 gives "U;X1".
std::string User_Key_Values(std::string_view id) { return "U;" + std::string(id); }

}  // namespace

TSecurity_Form::TSecurity_Form(plat::Component* owner) : TSecurity_Object_Form(owner) {}

void TSecurity_Form::Create() {
    TSecurity_Object_Form::Create();
    set_Name("SECURITY_FORM");
    Title().Assign("شاشة تعريف المستخدمين", "USER DEFINE FORM");
    F_PASSWORD =
        Place_Dialog_Edit(this, "PASSWORD", 100, "كلمة السر", "Password", CONTROL_IS_PASSWORD);
    F_VALID_PASSWORD = Place_Dialog_Edit(this, "VALID_PASSWORD", 130, "تأكيد كلمة السر",
                                         "Valid Password", CONTROL_IS_PASSWORD);
    for (O_EDIT* edit : {F_PASSWORD, F_VALID_PASSWORD}) edit->set_SizeInChar(20);
    Id_Edit()->set_OnValidate([this](O_Control* sender, T_Logic& ok) { valid_user(sender, ok); });
    F_PASSWORD->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { code_password(sender, ok); });
    F_VALID_PASSWORD->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { Validate_pass(sender, ok); });
    Create_User_Controls();
    OnStartForm = [this](plat::Component*) {
        // The password checks and the save's history steps work from this copy instead of reading
        // the policy again.
        Policy = Read_Password_Policy(session_id());
        Start_Shared_Controls();
        Fill_Style_List();
    };
    // The handlers and Show_User_Type use F_User without a null check, so it has to exist before
    // the form is used.
    Reset_User();
}

void TSecurity_Form::Reset_User() {
    // A new object, not a cleared one, so nothing of the previous user carries over. Pointers
    // taken from the old F_User are invalid from here on.
    F_User = std::make_unique<O_User>();
    Prepare_Object(*F_User);
    F_User->set_session_id(session_id());
}

void TSecurity_Form::Reset_Object() {
    Reset_User();
    // Once opened, the levels form is kept from one user to the next, so it has to be told of the
    // change; before that there is none to tell.
    if (F_User_Level_Form) F_User_Level_Form->Forget_Owner();
    PASSWORD()->set_AsText("");
    VALID_PASSWORD()->set_AsText("");
    USER_PICTURE()->Init_Data();
}

void TSecurity_Form::valid_user(O_Control* sender, T_Logic& ok) {
    (void)sender;
    // On false the handler ends with ok as Take_Typed_Id left it; after true the id is read from
    // Last_Id.
    if (!Take_Typed_Id(ok)) return;
    const std::string id = Last_Id;

    // The guard lives to the end of the handler, so the module, member and picture reads below run
    // under it too.
    const Scoped_Setting<T_Logic> printable(Main_Data().Use_Non_Printable_Char, Logic_True);
    F_User->SetId(id);
    // A record that loads but is turned down by Finds, such as a normal user in the simple form,
    // counts as a new id.
    const bool exists = Load_Security_Record(session_id(), *F_User) == 0 && Finds(*F_User);
    set_RecExist(Bool_To_Logic(exists));
    // The flag is a parameter kept under the id, not a field of the user, so it is set before the
    // early return and a new id refreshes the box as well.
    S_CHECK_ALARM()->set_AsText(
        Get_Param_Logic(session_id(), id, "_USE_ALARM") == Logic_True ? "1" : "0");
    if (!exists) return;
    const bool is_protected = F_User->F_Owner == "S";
    // Type and name are set either way, so an ordinary user loaded after a protected one can be
    // edited again.
    USER_TYPE()->set_Enabled(!is_protected);
    USER_NAME_CTRL()->set_Enabled(!is_protected);
    if (is_protected) Set_Button_Status("SYS_BTN_DELETE", Logic_False);
    // Loaded before User_To_Form, which takes the shown type and close date from the module's
    // settings in F_User.
    Load_Module_Comp_User_Row(*F_User, Chosen_Module_Id());
    User_To_Form();
    if (const int r = Check_User_Security(); r != 0) {
        Show_Error_Msg(Language(), r);
        // A refused id must not stay behind as the last one taken. The return below also skips the
        // style, members and pictures.
        Last_Id.clear();
        ok = Logic_False;
        return;
    }
    // This only disables, so it cannot reopen the type of a protected user closed above.
    if (id == Get_Session_User_Id(session_id())) USER_TYPE()->set_Enabled(false);
    USER_STYLE()->set_AsText(Get_User_Style());
    Load_Members();
    Load_Form_Images();
}

void TSecurity_Form::code_password(O_Control* sender, T_Logic& ok) {
    (void)sender;
    const std::string typed = PASSWORD()->AsText();
    // An empty password passes without asking the policy, so a user can be edited without a new
    // password being typed.
    const int r =
        typed.empty() ? 0 : Check_Policy_Password(session_id(), Typed_Id(), Policy, typed);
    Show_Error_Msg(Language(), r);
    ok = Bool_To_Logic(r == 0);
}

void TSecurity_Form::Validate_pass(O_Control* sender, T_Logic& ok) {
    (void)sender;
    const int r = VALID_PASSWORD()->AsText() == PASSWORD()->AsText() ? 0 : -1086;
    Show_Error_Msg(Language(), r);
    ok = Bool_To_Logic(r == 0);
}

void TSecurity_Form::Show_User_Type(T_User_Type type) {
    const T_User_Type general = F_User->F_Local_User_Type;
    // A high general type outranks the module's: a normal user of the module whose general type is
    // administrator is shown as administrator. An administrator passed in is shown as he is.
    if (type != utADMIN_USER && Is_Super_User(general)) type = general;
    TSecurity_Object_Form::Show_User_Type(type);
}

void TSecurity_Form::User_To_Form() {
    Id_Edit()->set_AsText(F_User->Id());
    USER_NAME_CTRL()->set_AsText(F_User->F_Name.LText());
    START_LANG()->set_RadioChecked(F_User->F_Lang == LATIN ? 1 : 0);
    HELD()->set_AsText(F_User->F_Held == Logic_True ? "1" : "0");
    // The site is shown as well, so that saving a loaded user keeps it.
    SITE_ID()->set_AsText(F_User->F_Site_Id);
    Put_Site_Is_Prefix(F_User->F_Site_is_Prefix == Logic_True);
    // Without settings for the module the result is null; the general type is then shown and the
    // close date emptied.
    O_Module_Security_Class* module = Get_Module_Security(*F_User, Chosen_Module_Id());
    Show_User_Type(module != nullptr ? module->F_User_Type : F_User->F_Local_User_Type);
    // After the type, whose change ticks the flag for an administrator only.
    Put_Has_Config(F_User->F_Has_Defaults == Logic_True);
    CLOSE_DATE()->set_AsDate(module != nullptr ? module->F_Close_Date : "");
}

void TSecurity_Form::Form_To_User() {
    F_User->SetId(Typed_Id());
    const std::string name = USER_NAME_CTRL()->AsText();
    F_User->F_Name.Assign(name, name);
    // An empty password leaves the stored hash as it is.
    F_User->F_Password = PASSWORD()->AsText();
    const T_User_Type type = Radio_User_Type();
    // The general type keeps two values only: every choice but administrator is stored as a normal
    // user.
    F_User->F_Local_User_Type = type == utADMIN_USER ? utADMIN_USER : utNORMAL_USER;
    F_User->F_Lang = Start_Language();
    F_User->F_Has_Defaults = Bool_To_Logic(HAS_CONFIG_CHECK()->AsText() == "1");
    F_User->F_Held = Bool_To_Logic(HELD()->AsText() == "1");
    // Without work sites a user has no site.
    const bool sites = Get_Session_Main_Params(session_id()).Use_Site_ID() == Logic_True;
    F_User->F_Site_Id = sites ? Trim_Upper_Text(SITE_ID()->AsText()) : "";
    F_User->F_Site_is_Prefix = Bool_To_Logic(sites && SITE_IS_PREFIX()->AsText() == "1");
    // The close date belongs to the module's settings, so an administrator's is not taken, and
    // another user's only when those settings already exist.
    if (type == utADMIN_USER) return;
    if (O_Module_Security_Class* module = F_User->get_Module_Security(Chosen_Module_Id()))
        module->F_Close_Date = CLOSE_DATE()->AsDate();
}

int TSecurity_Form::Check_Passwords() {
    const std::string typed = PASSWORD()->AsText();
    // Compared again at save time, because changing PASSWORD after VALID_PASSWORD was validated
    // leaves the two unequal, and code_password does not look at the confirmation.
    if (VALID_PASSWORD()->AsText() != typed) return -1086;
    return typed.empty() ? 0 : Check_Policy_Password(session_id(), Typed_Id(), Policy, typed);
}

int TSecurity_Form::Save_Module_Comp_User() {
    const std::string sid = session_id();
    // Table_Exist answers 0 for a table that is there; any other result skips the row and the "N"
    // below.
    if (Table_Exist(sid, Module_Comp_User_Table) != 0) return 0;
    O_Flds keys, row;
    keys.Add_Text_Fld("MODULE_ID", Chosen_Module_Id());
    keys.Add_Text_Fld("COMP_ID", Get_Session_Comp_Id(sid));
    keys.Add_Text_Fld("USER_ID", F_User->Id());
    // The row starts from the keys, so that a newly inserted record carries its module, company
    // and user.
    row.Assign(keys);
    row.Add_Date_Fld("CLOSE_DATE", CLOSE_DATE()->AsDate());
    row.Add_Num_Fld("LANGUAGE", static_cast<int>(F_User->F_Lang));
    if (const int r = Save_Std_Rec(sid, Chosen_Module_Id(), Module_Comp_User_Table, row, keys);
        r != 0)
        return r;
    if (Radio_User_Type() == utADMIN_USER) return 0;
    return Set_Fld_Text(sid, User_Table, "OBJ_TYPE;USER_ID", "N", "USER_TYPE",
                        User_Key_Values(F_User->Id()));
}

int TSecurity_Form::Save_Object() {
    const std::string sid = session_id();
    // Checked before the first write, so a refused password leaves the stored user untouched.
    if (const int r = Check_Passwords(); r != 0) return r;
    Form_To_User();
    const std::string id = F_User->Id();
    const bool admin = Radio_User_Type() == utADMIN_USER;
    // An administrator takes his rights from his type: his rights rows and memberships go, and
    // the grid's memberships are written again. His master row stays, so that an unchanged
    // password keeps its stored hash.
    if (admin) {
        Delete_Security_Object_Rights(sid, "U", id);
        Renew_Members();
    }
    if (const int r = Save_Security_Object(*F_User); r != 0) return r;
    if (!admin) {
        // A module's settings made for the save take the close date too.
        Get_Module_Security(*F_User, Chosen_Module_Id())->F_Close_Date = CLOSE_DATE()->AsDate();
        if (const int r = Save_Module_Row(*F_User); r != 0) return r;
    }
    if (Radio_User_Type() == utNORMAL_USER)
        if (const int r = Set_Fld_Text(sid, User_Table, "OBJ_TYPE;USER_ID", "N", "USER_TYPE",
                                       User_Key_Values(id));
            r != 0)
            return r;
    if (const int r = Save_Members(); r != 0) return r;
    // Levels can only have been edited in a form that was opened; without one the stored rows are
    // left alone.
    if (F_User_Level_Form)
        if (const int r = F_User_Level_Form->Save_Levels(*this); r != 0) return r;
    // The module-company row's failure fails the save once the remaining steps have run.
    if (const int r = Save_Module_Comp_User(); r != 0) Set_Session_Error_No(sid, r);
    if (const int r = Save_Menu_Perms(id); r != 0) return r;
    // A picture that cannot be stored fails the save rather than being lost unseen.
    if (const int r = save_form_images(); r != 0) return r;
    Save_User_Settings();
    // Reached only when no step above has returned a failure, so such a save neither renews the
    // password date nor adds to the history.
    const std::string typed = PASSWORD()->AsText();
    if (!typed.empty()) {
        Renew_Password_Date(sid, id, Policy);
        Add_Old_Password(sid, id, Policy.Old_Times, typed);
    }
    return 0;
}

int TSecurity_Form::Delete_Object() {
    // Copying the form first makes the delete go by the typed id. Each later step runs only when
    // the one before it succeeded.
    Form_To_User();
    if (const int r = Delete_Security_Object(*F_User); r != 0) return r;
    if (const int r = Remove_Menu_Perms(F_User->Id()); r != 0) return r;
    return Delete_Form_Images();
}

// ---- The administrators' form

TO_user_simple::TO_user_simple(plat::Component* owner) : TSecurity_Form(owner) {}

void TO_user_simple::Create() {
    // The base comes first, since it makes the controls changed here and sets the form name
    // replaced below.
    TSecurity_Form::Create();
    set_Name("O_USER_SIMPLE");
    USER_TYPE()->set_Default_Value("A");
    USER_TYPE()->set_RadioChecked(0);
    USER_TYPE()->set_Visible(false);
    // Administrators kept here have no picture of their own.
    USER_PICTURE()->set_Visible(false);
}

int TO_user_simple::Save_Object() {
    // Form_To_User reads the type from the radio, so the hidden control is put on administrator
    // before each save.
    USER_TYPE()->set_RadioChecked(0);
    const std::string sid = session_id();
    if (const int r = Check_Passwords(); r != 0) return r;
    Form_To_User();
    // An id that names another kind of user is not an administrator's to take over.
    O_User stored;
    // The stored record is loaded into a second object, so that the form's values in F_User are
    // not overwritten. An id with no record passes as new.
    Prepare_Object(stored);
    stored.SetId(F_User->Id());
    if (Load_Security_Record(sid, stored) == 0 && stored.F_Local_User_Type != utADMIN_USER)
        return -1280;
    if (const int r = Save_Security_Object(*F_User); r != 0) return r;
    // The rights rows go only after the master row is saved; if that fails they stay.
    return Delete_Security_Object_Rights(sid, "U", F_User->Id());
}

int TO_user_simple::Delete_Object() {
    Form_To_User();
    if (const int r = Delete_Security_Object(*F_User); r != 0) return r;
    // The picture control is hidden here, but a picture may still be stored under the id.
    return Delete_Form_Images();
}

}  // namespace qzv
