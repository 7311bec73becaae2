// The group form: loading a group by its id and the save and delete of a group with its module
// row and menu permissions.
#include "shell/desktop/groups_form.h"

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/scoped_setting.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "dictionary/system_table_utils.h"
#include "shell/desktop/user_config_form.h"
#include "shell/menu_rights.h"
#include "shell/security_records.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/radio_group.h"

namespace qzv {

// Edits one security group held in F_Group. Validating the typed id loads the group and fills the
// form; saving copies the form back into F_Group and then writes the group, its module row, its
// menu permissions and its members, in that order. A separate configuration form can edit the
// settings of a module that F_Group owns. It therefore has to be released before F_Group is
// replaced or destroyed, which the reset and the destructor see to.
TGroup_Security_Form::TGroup_Security_Form(plat::Component* owner) : TSecurity_Object_Form(owner) {}

// Done in the destructor's body, while F_Group still exists, because the release walks its
// modules.
TGroup_Security_Form::~TGroup_Security_Form() { Release_Config_Form(); }

void TGroup_Security_Form::Create() {
    TSecurity_Object_Form::Create();
    set_Name("GROUP_SECURITY_FORM");
    Title().Assign("شاشة تعريف المجموعات", "Groups DEFINE FORM");
    USER_NAME_CTRL()->set_Case_Sensitive(Logic_False);
    F_FOR_ALL_USERS = plat::Make<O_CHECKBOX>(this);
    F_FOR_ALL_USERS->set_Name("FOR_ALL_USERS");
    F_FOR_ALL_USERS->set_Parent(this);
    F_FOR_ALL_USERS->set_ID("FOR_ALL_USERS");
    F_FOR_ALL_USERS->SetBounds(10, 100, 200, 20);
    F_FOR_ALL_USERS->Caption().Assign("لكل المستخدمين", "For All Users");
    // Group_To_Form and Form_To_Group carry this flag by hand.
    F_FOR_ALL_USERS->set_Saved2Table(Logic_False);
    Id_Edit()->set_OnValidate([this](O_Control* sender, T_Logic& ok) { valid_user(sender, ok); });
    On_Configuration = [this](TSecurity_Object_Form&) { Advanced_BtnClick(); };
    // Creates the first F_Group. The handlers set above use it without a null test, so they must
    // not run before this.
    Reset_Object();
}

void TGroup_Security_Form::Notification(plat::Component* c, plat::Operation op) {
    TSecurity_Object_Form::Notification(c, op);
    // The configuration form is going away by itself; dropping the pointer keeps
    // Release_Config_Form from calling into a destroyed form.
    if (op == plat::Operation::remove && c == f_config_form) f_config_form = nullptr;
}

void TGroup_Security_Form::Release_Config_Form() {
    if (f_config_form == nullptr) return;
    // F_Group is null until the first reset. The configuration form is told to forget each
    // module's settings because it was given pointers into this group.
    if (F_Group)
        for (int i = 0; i < F_Group->F_Modules_Security.count(); ++i)
            f_config_form->Forget_Module_Settings(F_Group->F_Modules_Security.get_item(i));
    // The form may live on after this, so its notification is withdrawn along with the pointer.
    RemoveFreeNotification(f_config_form);
    f_config_form = nullptr;
}

void TGroup_Security_Form::Reset_Object() {
    // Has to come before the assignment below, which destroys the old group and the module
    // settings the configuration form may still point to.
    Release_Config_Form();
    F_Group = std::make_unique<O_Group>();
    Prepare_Object(*F_Group);
}

void TGroup_Security_Form::valid_user(O_Control* sender, T_Logic& ok) {
    (void)sender;
    if (!Take_Typed_Id(ok)) return;
    const std::string id = Last_Id;
    // A group of a lower type is no operator's to take when he is no administrator either.
    const T_User_Type shown = Radio_User_Type();
    // Judged by the type the form shows before the load; Check_User_Security follows once the
    // stored group is on the form.
    int refused =
        !Operator_Is_Admin() && (shown == utDATA_ENTRY_USER || shown == utQUERY_REPORT_USER) ? -1280
                                                                                             : 0;
    if (refused == 0) {
        // Lives to the end of this block, so the setting covers the load, the filling of the form
        // and the check.
        const Scoped_Setting<T_Logic> printable(Main_Data().Use_Non_Printable_Char, Logic_True);
        F_Group->SetId(id);
        const bool exists = Load_Security_Record(session_id(), *F_Group) == 0;
        set_RecExist(Bool_To_Logic(exists));
        if (exists) {
            const bool is_protected = F_Group->F_Owner == "S";
            // Set in both directions, so loading an ordinary group after a protected one unlocks
            // the controls again.
            USER_TYPE()->set_Enabled(!is_protected);
            USER_NAME_CTRL()->set_Enabled(!is_protected);
            Group_To_Form();
            refused = Check_User_Security();
        }
    }
    if (refused != 0) {
        Show_Error_Msg(Language(), refused);
        // Emptied so that Last_Id does not go on naming a refused group.
        Last_Id.clear();
        ok = Logic_False;
        return;
    }
    // Reached for a new id as well as for an existing group.
    Load_Members();
}

void TGroup_Security_Form::Group_To_Form() {
    Id_Edit()->set_AsText(F_Group->Id());
    USER_NAME_CTRL()->set_AsText(F_Group->F_Name.LText());
    FOR_ALL_USERS()->set_AsText(F_Group->f_for_all_users == Logic_True ? "1" : "0");
    START_LANG()->set_RadioChecked(F_Group->F_Lang == LATIN ? 1 : 0);
    // The site is shown as well, so that saving a loaded group keeps it.
    SITE_ID()->set_AsText(F_Group->F_Site_Id);
    Put_Site_Is_Prefix(F_Group->F_Site_is_Prefix == Logic_True);
    Show_User_Type(F_Group->F_Local_User_Type);
    // Put after the group's own type, so where the chosen module has an entry its type is the one
    // that stays shown.
    if (O_Module_Security_Class* module = Get_Module_Security(*F_Group, Chosen_Module_Id()))
        Put_User_Type(User_Type_To_Text(module->F_User_Type));
    // After the type, whose change ticks the flag for an administrator only.
    Put_Has_Config(F_Group->F_Has_Defaults == Logic_True);
}

void TGroup_Security_Form::Form_To_Group() {
    F_Group->SetId(Typed_Id());
    const std::string name = USER_NAME_CTRL()->AsText();
    // The form has one name field, so the same text serves both languages.
    F_Group->F_Name.Assign(name, name);
    // The group itself keeps only administrator or normal: with utDATA_ENTRY_USER chosen,
    // utNORMAL_USER is stored here. The finer type belongs to the module's F_User_Type.
    F_Group->F_Local_User_Type = Radio_User_Type() == utADMIN_USER ? utADMIN_USER : utNORMAL_USER;
    F_Group->f_for_all_users = Bool_To_Logic(FOR_ALL_USERS()->AsText() == "1");
    F_Group->F_Lang = Start_Language();
    F_Group->F_Has_Defaults = Bool_To_Logic(HAS_CONFIG_CHECK()->AsText() == "1");
    F_Group->F_Site_Id = Trim_Upper_Text(SITE_ID()->AsText());
    F_Group->F_Site_is_Prefix = Bool_To_Logic(SITE_IS_PREFIX()->AsText() == "1");
}

int TGroup_Security_Form::Save_Object() {
    Form_To_Group();
    // The first step that fails ends the save with its error number, and the later ones do not
    // run.
    if (const int r = Save_Security_Object(*F_Group); r != 0) return r;
    if (const int r = Save_Module_Row(*F_Group); r != 0) return r;
    if (const int r = Save_Group_Perms(); r != 0) return r;
    return Save_Members();
}

int TGroup_Security_Form::Save_Group_Perms() {
    const std::string sid = session_id();
    const std::string comp_id = Get_Session_Comp_Id(sid);
    const std::string id = F_Group->Id();
    const O_Module_Security_Class_list& modules = F_Group->F_Modules_Security;
    for (int i = 0; i < modules.count(); ++i) {
        const O_Module_Security_Class* module = modules.get_item(i);
        // Detailed permissions are kept only for modules where the group is a normal user; for
        // other types the rows are deleted.
        if (module == nullptr || module->F_User_Type == utNORMAL_USER) continue;
        if (const int r = Delete_User_Perms(sid, module->Module_Id(), comp_id, id, "G"); r != 0)
            return r;
    }
    // The same rule for the menus, decided by the type chosen on the form: a normal user's
    // permissions are written, those of other types removed.
    const bool normal = Radio_User_Type() == utNORMAL_USER;
    for (int i = 0; i < f_modules_main_menu_perm.count(); ++i) {
        const O_main_Menu_Perm& perms = *f_modules_main_menu_perm.Get_Item(i);
        // Writing deletes the module's earlier rows first.
        const int r = normal ? Save_User_Menu_Perms(sid, perms, comp_id, "G", id)
                             : Delete_User_Menu_Perm_Rows(sid, perms, "G", id);
        if (r != 0) return r;
    }
    return 0;
}

void TGroup_Security_Form::Module_Changed() {
    // Without a group in hand there is no module row to show.
    if (F_Group->Id().empty()) return;
    if (O_Module_Security_Class* module = Get_Module_Security(*F_Group, Chosen_Module_Id()))
        Load_Module_Security_Row(*module);
    // Refills the whole form from F_Group, after the row was read because the type shown comes
    // from it.
    Group_To_Form();
}

void TGroup_Security_Form::Advanced_BtnClick() {
    if (Typed_Id().empty()) return;
    auto* config = dynamic_cast<TConfig_form*>(Get_Form_By_Id("CONFIG_FORM"));
    if (config == nullptr) return;
    O_Module_Security_Class* module = Get_Module_Security(*F_Group, Chosen_Module_Id());
    if (module == nullptr) return;
    // Read again so that the configuration form starts from the stored row.
    Load_Module_Security_Row(*module);
    // A form already in use is kept, so it is not registered for notification a second time. For a
    // different one the former is released first, while its settings can still be forgotten.
    if (config != f_config_form) {
        Release_Config_Form();
        f_config_form = config;
        FreeNotification(config);
    }
    config->set_session_id(session_id());
    // Passes a pointer to an entry F_Group owns, the reason Release_Config_Form has to run before
    // that group goes.
    config->Edit_Module_Settings(module);
    config->Set_Lang(Language());
    config->set_release_On_Close(true);
    config->Show_Form(Logic_True, Logic_False);
}

int TGroup_Security_Form::Delete_Object() {
    // Takes the id from the form, so the delete goes to the group whose id is typed there.
    Form_To_Group();
    if (const int r = Delete_Security_Object(*F_Group); r != 0) return r;
    // Runs only after the group itself was deleted; when that fails the menu permissions stay.
    return Remove_Menu_Perms(F_Group->Id());
}

}  // namespace qzv
