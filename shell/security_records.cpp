// Records of users and groups and their module rights.
#include "shell/security_records.h"

#include <memory>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/main_settings.h"
#include "core/scoped_setting.h"
#include "core/sql_pieces.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/session_loading.h"
#include "data/users_groups.h"

namespace qzv {

namespace {

// Reads, saves and deletes the records of users and groups, their module rights and their
// memberships. Login_Session_User refills the shared Current_User: identity first, then its
// record, groups and type. Module rights come later, on demand: Get_Module_Security makes one
// object per module and keeps it in the list of the user or group, where later calls find it.
// Saves build a field image from the object and take the row's key from that same object, while
// the deletes go straight to the tables by key.
constexpr std::string_view System_Module = "00";

// OBJ_TYPE and USER_ID, with COMP_ID when one is given.
void Owner_Keys(O_Flds& keys, std::string_view obj_type, std::string_view id,
                std::string_view comp_id = {}) {
    keys.Add_Text_Fld("OBJ_TYPE", obj_type);
    keys.Add_Text_Fld("USER_ID", id);
    // Without a company the key matches the owner's rows whatever their company.
    if (!comp_id.empty()) keys.Add_Text_Fld("COMP_ID", comp_id);
}

// The key of a module row image: MODULE_ID, COMP_ID, OBJ_TYPE, USER_ID.
std::unique_ptr<O_Flds> Module_Row_Keys(const O_Flds& flds) {
    auto keys = std::make_unique<O_Flds>();
    // Copied from the image about to be written, so that key and row cannot disagree.
    for (const char* name : {"MODULE_ID", "COMP_ID", "OBJ_TYPE", "USER_ID"})
        keys->Add_Text_Fld(name, flds.get_text(name));
    return keys;
}

}  // namespace

O_Module_Security_Class* Get_Module_Security(O_Security_Class& object, std::string_view module_id) {
    O_Module_Security_Class* module = object.get_Module_Security(module_id);
    if (module == nullptr) {
        module = new O_Module_Security_Class(&object, module_id);  // owned by the object's list
        // The read's answer is not passed on. The object stays in the list either way, and later
        // calls return it without reading again until the list is cleared, as login does.
        Load_Module_Security_Record(*module);
    }
    return module;
}

int Load_Groups_Module_Security(O_User& user, std::string_view module_id) {
    // The loaded objects stay in each group's own list. The answer is 0 whatever the single reads
    // gave.
    for (int i = 0; i < user.F_Security_Groups.count(); ++i)
        if (O_Group* group = user.F_Security_Groups.Get_Item(i))
            Get_Module_Security(*group, module_id);
    return 0;
}

int Load_User_Module_Rights(O_User& user, std::string_view module_id) {
    const int result = Load_Groups_Module_Security(user, module_id);
    if (result == 0) Get_Module_Security(user, module_id);
    return result;
}

T_Logic Is_Module_Super_User(std::string_view module_id) {
    O_User& user = Current_User();
    // An administrator is answered before anything is read.
    if (user.Is_Admin() == Logic_True) return Logic_True;
    // Must come before Is_Super, so that the module's objects of the user and of his groups are in
    // their lists when the type is judged.
    Load_User_Module_Rights(user, module_id);
    return user.Is_Super(module_id);
}

int Save_Module_Security(const O_Module_Security_Class& module) {
    const O_Security_Class* owner = module.Owner();
    // The table name comes from the owner, so a module object without one cannot be saved.
    if (owner == nullptr) return -1173;
    std::unique_ptr<O_Flds> flds = module.Obj2Module_Flds();
    return Save_Std_Rec(module.session_id(), System_Module, owner->F_Module_Table_Info_Name, *flds,
                        *Module_Row_Keys(*flds));
}

int Load_Module_Security_Row(O_Module_Security_Class& module) {
    const O_Security_Class* owner = module.Owner();
    if (owner == nullptr) return -1173;
    const std::unique_ptr<O_Flds> keys = module.Module_Key_Flds();
    // The company is the owner's, so F_Comp_Id must be set on the user or group before its module
    // rows are read.
    keys->put_text("COMP_ID", owner->F_Comp_Id);
    O_Flds row;
    const int result =
        Get_Rec(module.session_id(), owner->F_Module_Table_Info_Name, keys.get(), "", "", row);
    // The fields are set only after a successful read; a failure leaves the module object as it
    // was.
    if (result != 0) return result;
    module.F_User_Type = Text_To_User_Type(row.Name_AsText("USER_TYPE"));
    module.F_Has_Defaults = row.Name_AsLogic("OWNER_DEF");
    module.F_Lang = Int_To_Language(row.Name_AsInt("LANG"));
    module.F_Defaults.Load_From_Flds(row);
    return 0;
}

int Save_Module_Defaults(const O_Module_Security_Class& module) {
    const O_Security_Class* owner = module.Owner();
    if (owner == nullptr) return -1173;
    const std::string session_id = module.session_id();
    const std::string& table = owner->F_Module_Table_Info_Name;
    std::unique_ptr<O_Flds> flds = module.Obj2Module_Flds();
    const std::unique_ptr<O_Flds> keys = Module_Row_Keys(*flds);
    O_Flds row;
    const int read = Get_Rec(session_id, table, keys.get(), "", "", row);
    // -1225 means that there is no row yet and leads on to the new row below. Any other failure
    // stops here, because it leaves open whether the row exists.
    if (read != 0 && read != -1225) return read;
    if (read == 0) {
        // An existing row gets only the default fields, so its user type and other rights stay as
        // stored.
        O_Flds defaults;
        module.F_Defaults.Convert2Flds(defaults);
        return Write_Std_Rec(session_id, System_Module, table, defaults, *keys, true);
    }
    // A new row carries no owner mark and no close date.
    flds->Delete_Fld_By_name("OWNER");
    flds->Delete_Fld_By_name("CLOSE_DATE");
    return Write_Std_Rec(session_id, System_Module, table, *flds, *keys, false);
}

int Load_Module_Comp_User_Row(O_User& user, std::string_view module_id) {
    const std::string session_id = user.f_session_id;
    // Table_Exist answers 0 when the table is there. Without the table there is nothing to add,
    // which counts as success.
    if (Table_Exist(session_id, "S_Module_Comp_User_Tbl") != 0) return 0;
    O_Flds keys, row;
    keys.Add_Text_Fld("MODULE_ID", module_id);
    keys.Add_Text_Fld("COMP_ID", user.F_Comp_Id);
    keys.Add_Text_Fld("USER_ID", user.Id());
    const int result = Get_Rec_Where(session_id, "S_Module_Comp_User_Tbl", &keys, "", row);
    if (result != 0) return result;
    user.F_Lang = Int_To_Language(row.Name_AsInt("LANGUAGE"));
    // Makes and loads the module's object when the user has none yet, so the close date has a
    // place to go.
    if (O_Module_Security_Class* module = Get_Module_Security(user, module_id))
        module->F_Close_Date = row.Name_AsText("CLOSE_DATE");
    // The row's defaults replace the user's only when he is marked as having defaults of his own.
    if (user.F_Has_Defaults == Logic_True) user.F_Defaults.Load_From_Flds(row);
    return result;
}

int Load_User_Groups(std::string_view session_id, O_User& user) {
    // An administrator gets no groups.
    if (user.Is_Admin() == Logic_True) return 0;
    if (Table_Exist(session_id, user.F_User_Grp_Table_Info_Name) != 0) return 0;
    Text_Lines lines{"select A.GROUP_ID"};
    lines.add("from &" + user.F_User_Grp_Table_Info_Name + " A");
    lines.add("where A.USER_ID = " + Sql_Text_Literal(user.Id()));
    // The second half adds the groups whose GROUPS is '1', whoever the user is. UNION drops
    // repeated rows, so a group that he also belongs to by a membership row comes once.
    lines.add("UNION");
    lines.add("select A.USER_ID as GROUP_ID");
    lines.add("from &S_Grp_Tbl A");
    lines.add("where A.GROUPS = " + Sql_Text_Literal("1"));
    lines.add("and A.OBJ_TYPE = " + Sql_Text_Literal("G"));
    lines.add("order by GROUP_ID");
    O_Data_Table rows;
    // A failed query also answers 0: the user then goes on without groups.
    if (Sql_Lines_To_Data_Table(session_id, lines, rows) != 0) return 0;
    for (int i = 0; i < rows.Rows_Count(); ++i) {
        const std::string id = Trim_Text(rows.Get_Cell_AsText("GROUP_ID", i));
        // Tested after trimming, since ids that differ only in trailing blanks are distinct rows
        // to the query but one group here.
        if (id.empty() || user.F_Security_Groups.Get(id) != nullptr) continue;
        auto group = std::make_unique<O_Group>();
        group->SetId(id);
        // The group's module rows are later read by this company, so it has to be the user's.
        group->F_Comp_Id = user.F_Comp_Id;
        group->f_session_id = std::string(session_id);
        // Add is handed the unique_ptr itself and may empty it, so the group is reached through
        // this pointer afterwards, and only when Add accepted it.
        O_Group* added = group.get();
        if (user.F_Security_Groups.Add(group)) Load_Security_Record(session_id, *added);
    }
    return 0;
}

int Login_Session_User(std::string_view session_id) {
    O_User& user = Current_User();
    user.SetId(Get_Session_User_Id(session_id));
    user.F_Comp_Id = Get_Session_Comp_Id(session_id);
    user.f_session_id = std::string(session_id);
    // Both lists must be emptied, because Get_Module_Security returns whatever it finds in them
    // and would go on giving the rights of the user before.
    user.F_Security_Groups.clear_data();
    user.F_Modules_Security.clear_data();
    // This result alone is answered. Groups and user type are loaded even when the record could
    // not be read.
    const int result = Load_Security_Record(session_id, user);
    Load_User_Groups(session_id, user);
    Load_Session_User_Type(session_id);
    return result;
}

int Save_Security_Object(const O_Security_Class& object) {
    std::unique_ptr<O_Flds> flds = object.Obj2Main_Flds();
    const std::unique_ptr<O_Flds> keys = object.Main_Key_Flds();
    // The setting is held only while this object lives, so it has to stand before the save and in
    // the same scope.
    const Scoped_Setting<T_Logic> printable(Main_Data().Use_Non_Printable_Char, Logic_True);
    return Save_Std_Rec(object.f_session_id, System_Module, object.F_Master_Table_Info_Name, *flds,
                        *keys);
}

int Save_User_Defaults(const O_User& user) {
    O_Flds defaults;
    user.F_Defaults.Convert2Flds(defaults);
    // Only the default fields are set in the user's main row. It goes first, and no module is
    // written when it fails.
    const int result = Update_Rec(user.f_session_id, user.F_Master_Table_Info_Name,
                                  *user.Main_Key_Flds(), defaults);
    if (result != 0) return result;
    // Covers just the modules already in the user's list; the first failure ends the walk, leaving
    // the later ones unwritten.
    for (int i = 0; i < user.F_Modules_Security.count(); ++i)
        if (const O_Module_Security_Class* module = user.F_Modules_Security.get_item(i))
            if (const int r = Save_Module_Defaults(*module); r != 0) return r;
    return 0;
}

int Delete_Security_Object_Row(std::string_view session_id, std::string_view obj_type,
                               std::string_view id) {
    O_Flds keys;
    Owner_Keys(keys, obj_type, id);
    return Delete_Recs(session_id, "S_USER_TBL", &keys, "");
}

int Delete_Security_Object_Rights(std::string_view session_id, std::string_view obj_type,
                                  std::string_view id) {
    // Rights are removed in the session's company only; module and permission rows of other
    // companies stay.
    const std::string comp_id = Get_Session_Comp_Id(session_id);
    O_Flds keys;
    Owner_Keys(keys, obj_type, id, comp_id);
    Delete_Recs(session_id, "S_Module_User_Tbl", &keys, "");
    int result = Delete_Recs(session_id, "S_User_Perm_Tbl", &keys, "");
    if (Table_Exist(session_id, "S_Module_Comp_User_Tbl") == 0) {
        // This table is keyed by user and company without OBJ_TYPE, so the key above does not fit
        // it.
        O_Flds user_keys;
        user_keys.Add_Text_Fld("USER_ID", id);
        user_keys.Add_Text_Fld("COMP_ID", comp_id);
        result = Delete_Recs(session_id, "S_Module_Comp_User_Tbl", &user_keys, "");
    }
    if (result != 0) return result;
    O_Flds member_keys;
    // For a group, the rows of all its members go; for a user, the rows of all his groups.
    member_keys.Add_Text_Fld(obj_type == "G" ? "GROUP_ID" : "USER_ID", id);
    return Delete_Recs(session_id, "S_User_Grp_Tbl", &member_keys, "");
}

int Delete_Security_Object(const O_Security_Class& object) {
    const std::string obj_type(1, object.F_Obj_Type);
    // The main row goes first; when that fails, the rights and memberships are kept.
    if (int r = Delete_Security_Object_Row(object.f_session_id, obj_type, object.Id()); r != 0)
        return r;
    return Delete_Security_Object_Rights(object.f_session_id, obj_type, object.Id());
}

}  // namespace qzv
