// Users and groups: security objects, their record images and their loading.
#include "data/users_groups.h"

#include "core/digests.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/params_table.h"
#include "data/record_reads.h"

namespace qzv {

namespace {

// Turns users and groups into table records and back, and works out their rights in each module.
// O_Security_Class carries what both share; O_User and O_Group add their own columns, and a user's
// rights also take in those of its groups. Load_Security_Record fills the object from its main
// record and must run before Load_Module_Security_Record, which may raise the owner's type or fall
// back on it. Check_Login_Password reads the stored row by itself, without a user object. In the
// key columns this constant stands for every module or every company.
constexpr std::string_view every = "NO";
// Names the flag inside S_PARAM for both writing and reading, so the spelling has to stay as it is
// for stored flags to be found.
constexpr std::string_view expiry_param = "PASSWORD_HAS_EXPAIRE";

// ARABIC is stored as '0' and any other language as '1', so the column tells only these two cases
// apart.
T_Logic language_logic(T_Language language) { return Bool_To_Logic(language != ARABIC); }

}  // namespace

// Rests on the order of the T_User_Type values: a type with more rights must compare greater.
T_User_Type Max_User_Type(T_User_Type a, T_User_Type b) { return a >= b ? a : b; }

// ---- O_Module_Security_Class -------------------------------------------------------------

O_Module_Security_Class::O_Module_Security_Class(O_Security_Class* owner,
                                                 std::string_view module_id)
    : F_Module_Id(module_id), F_Owner(owner) {
    // The entry puts itself on its owner's list, so creating one with an owner is enough for
    // get_Module_Security to find it.
    if (F_Owner != nullptr) F_Owner->F_Modules_Security.add(this);
}

O_Module_Security_Class::~O_Module_Security_Class() {
    // Keeps the owner's list from holding a dangling pointer. The owner is reached through a plain
    // pointer, so it must still exist at this point.
    if (F_Owner != nullptr) F_Owner->F_Modules_Security.Remove(this);
}

std::string O_Module_Security_Class::Comp_Id() const {
    return F_Owner != nullptr ? F_Owner->F_Comp_Id : std::string();
}

std::string O_Module_Security_Class::session_id() const {
    return F_Owner != nullptr ? F_Owner->f_session_id : Default_Session_Id();
}

T_Logic O_Module_Security_Class::Is_Super() const {
    return Bool_To_Logic(Is_Super_User(F_User_Type));
}

int O_Module_Security_Class::load_from_flds(const O_Flds& flds) {
    // An administrator type already set is not lowered by what the row says.
    if (F_User_Type != utADMIN_USER) F_User_Type = Text_To_User_Type(flds.Name_AsText("USER_TYPE"));
    // A company super user's right reaches beyond one module, so it is raised to the owner, whose
    // Is_Admin then answers true. Loading the main record afterwards would set it back to normal.
    if (F_User_Type == utCOMPANY_SUPER_USER && F_Owner != nullptr)
        F_Owner->F_Local_User_Type = utCOMPANY_SUPER_USER;
    F_Has_Defaults = flds.Name_AsLogic("OWNER_DEF");
    F_Lang = Int_To_Language(flds.Name_AsInt("LANG"));
    F_Defaults.Load_From_Flds(flds);
    return 0;
}

std::unique_ptr<O_Flds> O_Module_Security_Class::Obj2Module_Flds() const {
    auto flds = std::make_unique<O_Flds>();
    std::string module_id = F_Module_Id, comp_id = Comp_Id();
    // The type decides how widely the row applies. For module M1 and company C1, a module super
    // user is stored under M1 and "NO", a company super user under "NO" and C1, and other types
    // under M1 and C1. Load_Module_Security_Record looks for the same three pairs.
    if (F_User_Type == utMODULE_SUPER_USER) comp_id = every;
    if (F_User_Type == utCOMPANY_SUPER_USER) module_id = every;
    flds->Add_Text_Fld("MODULE_ID", module_id);
    flds->Add_Text_Fld("COMP_ID", comp_id);
    flds->Add_Text_Fld("OBJ_TYPE", F_Owner != nullptr ? std::string(1, F_Owner->F_Obj_Type) : "");
    flds->Add_Text_Fld("USER_ID", F_Owner != nullptr ? F_Owner->Id() : "");
    flds->Add_Text_Fld("OWNER", F_Owner != nullptr ? F_Owner->F_Owner : "");
    flds->Add_Text_Fld("USER_TYPE", User_Type_To_Text(F_User_Type));
    flds->Add_Date_Fld("CLOSE_DATE", F_Close_Date);
    flds->Add_Logic_Fld("LANG", language_logic(F_Lang));
    flds->Add_Logic_Fld("OWNER_DEF", F_Has_Defaults);
    F_Defaults.Convert2Flds(*flds);
    return flds;
}

std::unique_ptr<O_Flds> O_Module_Security_Class::Module_Key_Flds() const {
    auto flds = std::make_unique<O_Flds>();
    flds->Add_Text_Fld("MODULE_ID", F_Module_Id);
    // A starting value only: the loader replaces MODULE_ID and COMP_ID for each of its lookups.
    flds->Add_Text_Fld("COMP_ID", every);
    flds->Add_Text_Fld("OBJ_TYPE", F_Owner != nullptr ? std::string(1, F_Owner->F_Obj_Type) : "");
    flds->Add_Text_Fld("USER_ID", F_Owner != nullptr ? F_Owner->Id() : "");
    return flds;
}

O_Module_Security_Class* O_Module_Security_Class_list::get_by_module_id(
    std::string_view module_id) const {
    for (int i = 0; i < count(); ++i) {
        O_Module_Security_Class* m = get_item(i);
        // The id must match exactly, case included; the first match wins and nullptr means the
        // module has no entry.
        if (m != nullptr && m->Module_Id() == module_id) return m;
    }
    return nullptr;
}

// ---- O_Groups ------------------------------------------------------------------------------

O_Group* O_Groups::Get_Item(int i) const { return static_cast<O_Group*>(get_obj(i)); }

O_Group* O_Groups::Get(std::string_view group_id) const {
    // Only the id asked for is trimmed and put in upper case, so a group is found when its own id
    // is already in that form.
    const std::string id = Trim_Upper(group_id);
    for (int i = 0; i < count(); ++i) {
        O_Group* g = Get_Item(i);
        if (g != nullptr && g->Id() == id) return g;
    }
    return nullptr;
}

bool O_Groups::Add(std::unique_ptr<O_Group>& group) {
    // The pointer comes by reference, so after a refusal (null, or an id already listed) the
    // caller still owns the group; after true the list does.
    if (group == nullptr || Get(group->Id()) != nullptr) return false;
    Add_Owned(std::move(group));
    return true;
}

// ---- O_Security_Class ----------------------------------------------------------------------

O_Security_Class::O_Security_Class() : f_session_id(Default_Session_Id()) {}

O_Security_Class::~O_Security_Class() {
    // Emptied in the destructor's body, while the members still exist: a module entry destroyed
    // here reaches back into its owner's list.
    F_Modules_Security.clear_data();
    F_Security_Groups.clear_data();
}

void O_Security_Class::SetId(std::string_view value) { FId = value; }

std::unique_ptr<O_Flds> O_Security_Class::Obj2Main_Flds() const {
    auto flds = std::make_unique<O_Flds>();
    flds->Add_Text_Fld("OBJ_TYPE", std::string(1, F_Obj_Type));
    flds->Add_Text_Fld("USER_ID", FId);
    flds->Add_Text_Fld("OWNER", F_Owner);
    flds->Add_Text_Fld("AName", F_Name.AText());
    flds->Add_Text_Fld("LName", F_Name.LText());
    flds->Add_Text_Fld("USER_TYPE", User_Type_To_Text(F_Local_User_Type));
    flds->Add_Logic_Fld("LANG", language_logic(F_Lang));
    flds->Add_Logic_Fld("OWNER_DEF", F_Has_Defaults);
    flds->Add_Text_Fld("SITE_ID", F_Site_Id);
    flds->Add_Logic_Fld("SITE_IS_PREFIX", F_Site_is_Prefix);
    flds->Add_Logic_Fld("HELD", F_Held);
    F_Defaults.Convert2Flds(*flds);
    return flds;
}

void O_Security_Class::Fill_From_Flds(const O_Flds& flds) {
    SetId(flds.Name_AsText("USER_ID"));
    F_Name.Assign(flds.Name_AsText("ANAME"), flds.Name_AsText("LNAME"));
    F_Owner = flds.Name_AsText("OWNER");
    F_Local_User_Type = Text_To_User_Type(flds.Name_AsText("USER_TYPE"));
    F_Has_Defaults = flds.Name_AsLogic("OWNER_DEF");
    F_Held = flds.Name_AsLogic("HELD");
    F_Lang = Int_To_Language(flds.Name_AsInt("LANG"));
    F_Site_Id = flds.Name_AsText("SITE_ID");
    F_Site_is_Prefix = flds.Name_AsLogic("SITE_IS_PREFIX");
    F_Defaults.Load_From_Flds(flds);
}

T_Logic O_Security_Class::Is_Admin() const {
    return Bool_To_Logic(F_Local_User_Type == utCOMPANY_SUPER_USER ||
                         F_Local_User_Type == utADMIN_USER);
}

T_Logic O_Security_Class::Is_Super(std::string_view module_id) const {
    // A company super user or administrator is super in each module, even without an entry for it.
    if (Is_Admin() == Logic_True) return Logic_True;
    const O_Module_Security_Class* m = get_Module_Security(module_id);
    return Bool_To_Logic(m != nullptr && m->Is_Super() == Logic_True);
}

T_User_Type O_Security_Class::Module_User_Type(std::string_view module_id) const {
    if (Is_Admin() == Logic_True) return F_Local_User_Type;
    const O_Module_Security_Class* m = get_Module_Security(module_id);
    // Without an entry for the module the object counts as a normal user there.
    return m != nullptr ? m->F_User_Type : utNORMAL_USER;
}

O_Module_Security_Class* O_Security_Class::get_Module_Security(std::string_view module_id) const {
    return F_Modules_Security.get_by_module_id(module_id);
}

std::unique_ptr<O_Flds> O_Security_Class::Main_Key_Flds() const {
    auto flds = std::make_unique<O_Flds>();
    // The type letter is part of the key, so a user and a group may carry the same id.
    flds->Add_Text_Fld("OBJ_TYPE", std::string(1, F_Obj_Type));
    flds->Add_Text_Fld("USER_ID", FId);
    return flds;
}

// ---- O_User --------------------------------------------------------------------------------

O_User::O_User() {
    // These values steer the shared code: the letter goes into the record keys, and the two names
    // are the tables the loading functions read.
    F_Obj_Type = 'U';
    F_Master_Table_Info_Name = "S_User_Tbl";
    F_Module_Table_Info_Name = "S_Module_User_Tbl";
}

void O_User::SetId(std::string_view value) { O_Security_Class::SetId(value); }

std::unique_ptr<O_Flds> O_User::Obj2Main_Flds() const {
    std::unique_ptr<O_Flds> flds = O_Security_Class::Obj2Main_Flds();
    // Only a newly typed password is written (as its hash); without one the column is left out,
    // so that an update keeps the stored hash.
    if (!F_Password.empty()) flds->Add_Text_Fld("USER_WORD", Hash_Login_Password(F_Password));
    flds->put_logic_param("S_PARAM", expiry_param, f_password_has_expire);
    return flds;
}

void O_User::Fill_From_Flds(const O_Flds& flds) {
    O_Security_Class::Fill_From_Flds(flds);
    // The stored hash stays in the table: a loaded user holds no password.
    F_Password.clear();
    f_password_has_expire = flds.get_logic_param("S_PARAM", expiry_param);
}

T_Logic O_User::Is_Super(std::string_view module_id) const {
    if (O_Security_Class::Is_Super(module_id) == Logic_True) return Logic_True;
    // Rights add up: one group that is super in the module is enough, whatever the user's own
    // entry says.
    for (int i = 0; i < F_Security_Groups.count(); ++i) {
        const O_Group* g = F_Security_Groups.Get_Item(i);
        if (g != nullptr && g->Is_Super(module_id) == Logic_True) return Logic_True;
    }
    return Logic_False;
}

T_Logic O_User::Is_Admin() const {
    if (O_Security_Class::Is_Admin() == Logic_True) return Logic_True;
    // Membership in one administrator group makes the user an administrator too.
    for (int i = 0; i < F_Security_Groups.count(); ++i) {
        const O_Group* g = F_Security_Groups.Get_Item(i);
        if (g != nullptr && g->Is_Admin() == Logic_True) return Logic_True;
    }
    return Logic_False;
}

T_User_Type O_User::Module_User_Type(std::string_view module_id) const {
    T_User_Type type = O_Security_Class::Module_User_Type(module_id);
    for (int i = 0; i < F_Security_Groups.count(); ++i) {
        const O_Group* g = F_Security_Groups.Get_Item(i);
        // Groups can raise the type but not lower it: a normal user in a group of type
        // utMODULE_SUPER_USER gets that type for the module.
        if (g != nullptr) type = Max_User_Type(type, g->Module_User_Type(module_id));
    }
    return type;
}

// ---- O_Group -------------------------------------------------------------------------------

O_Group::O_Group() {
    F_Obj_Type = 'G';
    F_Master_Table_Info_Name = "S_Grp_Tbl";
    F_Module_Table_Info_Name = "S_Grp_Module_Tbl";
}

std::unique_ptr<O_Flds> O_Group::Obj2Main_Flds() const {
    std::unique_ptr<O_Flds> flds = O_Security_Class::Obj2Main_Flds();
    // The column GROUPS holds the flag for all users, not a list of groups.
    flds->Add_Logic_Fld("GROUPS", f_for_all_users);
    return flds;
}

void O_Group::Fill_From_Flds(const O_Flds& flds) {
    O_Security_Class::Fill_From_Flds(flds);
    f_for_all_users = flds.Name_AsLogic("GROUPS");
}

// ---- Loading -------------------------------------------------------------------------------

int Load_Security_Record(std::string_view session_id, O_Security_Class& object) {
    const auto keys = object.Main_Key_Flds();
    O_Flds row;
    // When the read fails the object drops to a normal user, so a type held from an earlier load
    // does not survive. The other members keep their values.
    int result = Get_Rec(session_id, object.F_Master_Table_Info_Name, keys.get(), "", "", row);
    if (result == 0)
        object.Fill_From_Flds(row);
    else
        object.F_Local_User_Type = utNORMAL_USER;
    // Only the administrator type comes from the user or group record.
    if (object.F_Local_User_Type != utADMIN_USER) object.F_Local_User_Type = utNORMAL_USER;
    if (object.F_Obj_Type == 'U') {
        // The user's own window style, else the system's.
        std::string style;
        // Read even when the user's record was not found; the system's style is a parameter stored
        // under the user id "NO".
        Get_Param_Val(session_id, object.Id(), "_USER_STYLE", style);
        if (Is_Empty_Text(style))
            Get_Param_Val(session_id, std::string(every), "_SYS_STYLE", style);
        object.f_user_style = style;
    }
    return result;
}

int Load_Module_Security_Record(O_Module_Security_Class& module) {
    O_Security_Class* owner = module.Owner();
    if (owner == nullptr) return -1173;
    const std::string session_id = module.session_id();
    const std::string& table = owner->F_Module_Table_Info_Name;
    // Without the module table the call answers 0 and the entry keeps the type it had.
    if (Table_Exist(session_id, table) != 0) return 0;
    // Every company of the module, then every module of the company, then the module in the
    // company.
    const std::string lookups[3][2] = {{module.Module_Id(), std::string(every)},
                                       {std::string(every), owner->F_Comp_Id},
                                       {module.Module_Id(), owner->F_Comp_Id}};
    int result = -1225;
    // The first hit wins, so a wide row hides a narrower one. For M1 and C1 the pairs tried are M1
    // with "NO", "NO" with C1, then M1 with C1.
    for (const auto& [module_id, comp_id] : lookups) {
        const auto keys = module.Module_Key_Flds();
        keys->put_text("MODULE_ID", module_id);
        keys->put_text("COMP_ID", comp_id);
        O_Flds row;
        result = Get_Rec(session_id, table, keys.get(), "", "", row);
        if (result == 0) return module.load_from_flds(row);
    }
    // With no row found the entry takes its owner's type, which is why the owner is loaded first;
    // the answer is still the last lookup's error.
    module.F_User_Type = owner->F_Local_User_Type;
    return result;
}

int Check_Login_Password(std::string_view session_id, std::string_view user_id,
                         std::string_view password, O_Flds* user_row) {
    if (Is_Empty_Text(user_id)) return -1082;
    O_Flds keys, row;
    // The fixed type keeps a group's id from being accepted as a login.
    keys.Add_Text_Fld("OBJ_TYPE", "U");
    keys.Add_Text_Fld("USER_ID", user_id);
    // A failed read answers the same number as a blank or unknown user; only a wrong password
    // gives -1084. The caller's row is filled only on success.
    if (Get_Rec_Where(session_id, "S_USER_TBL", &keys, "", row) != 0) return -1082;
    if (!Verify_Login_Password(password, row.get_text("USER_WORD"))) return -1084;
    if (user_row != nullptr) user_row->Assign(row);
    return 0;
}

O_User& Current_User() {
    // Local statics are destroyed in the reverse order of their construction, so the list has to
    // be touched before the user is built.
    Defaults_List();  // outlives the user's defaults
    static O_User user;
    return user;
}

}  // namespace qzv
