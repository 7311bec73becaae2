// The shared part of the user and group forms: the type radio group, the operator's security
// check, the module row and the menu permission rows.
#include "shell/desktop/security_forms.h"

#include <array>

#include "core/basic_sessions.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/users_groups.h"
#include "dictionary/system_table_utils.h"
#include "shell/desktop/dialog_controls.h"
#include "shell/menu_rights.h"
#include "shell/security_records.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/radio_group.h"
#include "ui/grids/db_grid.h"

namespace qzv {

namespace {

// One user type as the radio group shows it; the entry's position in Type_Entries is its radio
// index.
struct T_Type_Entry {
    const char* Letter;
    T_User_Type Type;
    const char* A_Caption;
    const char* L_Caption;
};

// Create adds the radios in this order and Radio_User_Type indexes back into it. Moving an entry
// means changing Normal_Index, Super_Index and the plain 0 that stands for Administrator in
// Restrict_User_Types and Check_User_Security.
constexpr std::array<T_Type_Entry, 5> Type_Entries = {{
    {"A", utADMIN_USER, "مشرف", "Administrator"},
    {"C", utMODULE_COMPANY_SUPER_USER, "مستخدم مميز", "Super User"},
    {"N", utNORMAL_USER, "مستخدم عادى", "Normal User"},
    {"I", utDATA_ENTRY_USER, "مدخل بيانات", "Data Entry"},
    {"O", utQUERY_REPORT_USER, "مخرج تقارير", "Output User"},
}};
constexpr int Normal_Index = 2;
constexpr int Super_Index = 1;

}  // namespace

// The table is searched first and letters are compared exactly, so "C" gives 1 but "c" falls
// through to 2. "M" gives 1 in the group form and 2 in the user form.
int User_Letter_Radio_Index(std::string_view letter, bool group_form) {
    for (int i = 0; i < static_cast<int>(Type_Entries.size()); ++i)
        if (letter == Type_Entries[i].Letter) return i;
    if (group_form && (letter == "M" || letter == "S")) return Super_Index;
    return Normal_Index;
}

// A type outside the table shows as Normal User, and Radio_User_Type then reads it back as
// utNORMAL_USER.
int User_Type_Radio_Index(T_User_Type type) {
    for (int i = 0; i < static_cast<int>(Type_Entries.size()); ++i)
        if (type == Type_Entries[i].Type) return i;
    return Normal_Index;
}

TSecurity_Object_Form::TSecurity_Object_Form(plat::Component* owner) : O_DEForm(owner) {}

bool TSecurity_Object_Form::Operator_Is_Admin() {
    return Current_User().F_Local_User_Type == utADMIN_USER;
}

// Key_Id and Is_Group_Form are pure virtual here, so this work can't move to the constructor,
// where the derived form's versions aren't reachable yet.
void TSecurity_Object_Form::Create() {
    O_DEForm::Create();
    set_ClientWidth(760);
    set_Designed_ClientHeight(600);
    set_Position(plat::Form_Position::screen_center);
    F_Id_Edit = Place_Dialog_Edit(this, Key_Id(), 40, Is_Group_Form() ? "رقم المجموعة" : "المستخدم",
                                  Is_Group_Form() ? "Group ID" : "User ID", CONTROL_IS_EDITED);
    F_Id_Edit->set_SizeInChar(10);
    F_Name_Edit =
        Place_Dialog_Edit(this, "USER_NAME_CTRL", 70, "الاسم",
                          Is_Group_Form() ? "Group Name" : "User Name", CONTROL_IS_EDITED);
    F_Name_Edit->set_SizeInChar(40);
    F_USER_TYPE = plat::Make<o_radiogroupbox>(this);
    F_USER_TYPE->set_Name("USER_TYPE");
    F_USER_TYPE->set_Parent(this);
    F_USER_TYPE->set_ID("USER_TYPE");
    F_USER_TYPE->SetBounds(350, 40, 160, 150);
    F_USER_TYPE->Caption().Assign("[  نوع المستخدم  ]", "User Type  ");
    F_USER_TYPE->set_Saved2Table(Logic_False);
    for (const T_Type_Entry& entry : Type_Entries)
        F_USER_TYPE->add_radio(entry.Letter, entry.A_Caption, entry.L_Caption);
    // Every clear starts the type at Normal User.
    F_USER_TYPE->set_Default_Value(Type_Entries[Normal_Index].Letter);
    // Checked before Create_Shared_Controls hooks the type handlers, so User_Type_Changed can't
    // run while its buttons are still null.
    F_USER_TYPE->set_RadioChecked(Normal_Index);

    Create_Shared_Controls();
    Create_Members_Grid();

    OnSave = [this](plat::Component* sender) { FormSave(sender); };
    OnDelete = [this](plat::Component* sender) { FormDelete(sender); };
    OnStartForm = [this](plat::Component*) { Start_Shared_Controls(); };
    OnClear = [this](plat::Component*) {
        Restrict_User_Types();
        f_modules_main_menu_perm.clear_data();
        // Without this, typing the cleared id again would look unchanged to Take_Typed_Id and the
        // object wouldn't be loaded.
        Last_Id.clear();
    };
}

T_User_Type TSecurity_Object_Form::Radio_User_Type() const {
    const int index = F_USER_TYPE->RadioChecked();
    // A negative index means that nothing is checked; it must not reach the array.
    return index < 0 ? utNORMAL_USER : Type_Entries[index].Type;
}

std::string TSecurity_Object_Form::get_user_Type() const {
    return User_Type_To_Text(Radio_User_Type());
}

void TSecurity_Object_Form::Put_User_Type(std::string_view letter) {
    F_USER_TYPE->set_RadioChecked(User_Letter_Radio_Index(letter, Is_Group_Form()));
}

void TSecurity_Object_Form::Show_User_Type(T_User_Type type) {
    F_USER_TYPE->set_RadioChecked(User_Type_Radio_Index(type));
}

void TSecurity_Object_Form::Restrict_User_Types() {
    const bool admin = Operator_Is_Admin();
    // Sets the state both ways, so an administrator gets the two entries enabled again.
    for (int i : {0, Super_Index}) plat::Group_Button(F_USER_TYPE->Get_Rad(i)).set_Enabled(admin);
}

// Needed besides the disabled entries, because Put_User_Type and Show_User_Type can check them
// from code. For an operator who is no administrator, index 1 gives -1280 and index 2 gives 0.
int TSecurity_Object_Form::Check_User_Security() const {
    const int index = F_USER_TYPE->RadioChecked();
    return !Operator_Is_Admin() && (index == 0 || index == Super_Index) ? -1280 : 0;
}

std::string TSecurity_Object_Form::Chosen_Module_Id() {
    // Until Fill_Modules or a setter has stored an id, the form's owner module stands in.
    return f_module_id.empty() ? Owner_Module_Id() : f_module_id;
}

std::string TSecurity_Object_Form::Typed_Id() const { return Trim_Text(F_Id_Edit->AsText()); }

void TSecurity_Object_Form::Prepare_Object(O_Security_Class& object) {
    object.f_session_id = session_id();
    object.F_Comp_Id = Get_Session_Comp_Id(session_id());
}

bool TSecurity_Object_Form::Take_Typed_Id(T_Logic& ok) {
    ok = Logic_True;
    F_USER_TYPE->set_Enabled(true);
    const std::string id = Typed_Id();
    // Leaving the edit with the same id keeps the object, the grid and the opened permissions with
    // their unsaved changes.
    if (id == Last_Id) return false;
    Last_Id = id;
    Reset_Object();
    f_modules_main_menu_perm.clear_data();
    USER_GRID()->Init_Data();
    // Going from "A1" to "B2" resets everything and answers true; going from "A1" to an empty id
    // resets just the same but answers false, as there is nothing to load.
    return !id.empty();
}

int TSecurity_Object_Form::Save_Module_Row(O_Security_Class& object) {
    O_Module_Security_Class* module = Get_Module_Security(object, Chosen_Module_Id());
    // No settings for the module counts as success, so the save goes on without writing a module
    // row.
    if (module == nullptr) return 0;
    // The object's own type is tested, not the radio, so it has to be up to date before this call.
    if (object.F_Local_User_Type != utADMIN_USER) module->F_User_Type = Radio_User_Type();
    return Save_Module_Security(*module);
}

int TSecurity_Object_Form::Save_Menu_Perms(std::string_view id) {
    const std::string sid = session_id();
    const std::string comp_id = Get_Session_Comp_Id(sid);
    const std::string obj_type(1, Obj_Type());
    // Here the opened lists are not written at all, and rows of modules other than the chosen one
    // stay.
    if (Radio_User_Type() != utNORMAL_USER)
        return Delete_User_Perms(sid, Chosen_Module_Id(), comp_id, id, obj_type);
    // Modules whose permissions were never opened aren't in the list, so their stored rows are
    // left alone.
    for (int i = 0; i < f_modules_main_menu_perm.count(); ++i) {
        const int r =
            Save_User_Menu_Perms(sid, *f_modules_main_menu_perm.Get_Item(i), comp_id, obj_type, id);
        // Modules written before the failure are undone by the rollback that a nonzero answer from
        // Save_Object brings.
        if (r != 0) return r;
    }
    return 0;
}

// Unlike Save_Menu_Perms, the first step doesn't end the work: the opened modules are gone through
// for each type. With Normal User, only the opened modules' rows are deleted.
int TSecurity_Object_Form::Remove_Menu_Perms(std::string_view id) {
    const std::string sid = session_id();
    const std::string obj_type(1, Obj_Type());
    if (Radio_User_Type() != utNORMAL_USER)
        if (const int r =
                Delete_User_Perms(sid, Chosen_Module_Id(), Get_Session_Comp_Id(sid), id, obj_type);
            r != 0)
            return r;
    for (int i = 0; i < f_modules_main_menu_perm.count(); ++i)
        if (const int r = Delete_User_Menu_Perm_Rows(sid, *f_modules_main_menu_perm.Get_Item(i),
                                                     obj_type, id);
            r != 0)
            return r;
    return 0;
}

void TSecurity_Object_Form::FormSave(plat::Component* sender) {
    (void)sender;
    // The handler returns nothing, so the outcome travels in F_Op_Error, where 0 is success.
    F_Op_Error = Save_Object();
}

void TSecurity_Object_Form::FormDelete(plat::Component* sender) {
    (void)sender;
    F_Op_Error = Delete_Object();
}

}  // namespace qzv
