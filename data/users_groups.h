// Users and groups: the security objects (a user or a group) with their names, user type, owner,
// language, display defaults and per-module security records; the ranking of user types; the
// record images of the user, group and module tables; and the loading of a security object and
// its module records from those tables.
//
// User types rank N < I < O < C < M < S < A; where several meet, the highest wins. "NO" in a
// module record's MODULE_ID or COMP_ID stands for every module or every company. A user's stored
// password (USER_WORD) is a salted slow hash, never a recoverable form.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/bilingual_texts.h"
#include "core/enumerations.h"
#include "core/field_records.h"
#include "core/object_lists.h"
#include "data/display_defaults.h"

namespace qzv {

class O_Groups;
class O_Group;
class O_Security_Class;

// The higher of two user types.
T_User_Type Max_User_Type(T_User_Type a, T_User_Type b);

// The security record of one module.
class O_Module_Security_Class : public Object {
public:
    // Appends itself to the owner's module records (when there is an owner).
    O_Module_Security_Class(O_Security_Class* owner, std::string_view module_id);
    // Leaves the owner's module records.
    ~O_Module_Security_Class() override;
    O_Module_Security_Class(const O_Module_Security_Class&) = delete;
    O_Module_Security_Class& operator=(const O_Module_Security_Class&) = delete;

    const std::string& Module_Id() const { return F_Module_Id; }
    std::string Comp_Id() const;
    std::string session_id() const;
    O_Security_Class* Owner() const { return F_Owner; }
    T_Logic Is_Super() const;

    // Reads a module record; a module already of type A keeps it, and S read here makes the
    // owner S too. Answers 0.
    int load_from_flds(const O_Flds& flds);
    // MODULE_ID and COMP_ID by the type (M: module and "NO", S: "NO" and company, else module and
    // company), OBJ_TYPE, USER_ID, OWNER, USER_TYPE, CLOSE_DATE, LANG, OWNER_DEF, the defaults.
    std::unique_ptr<O_Flds> Obj2Module_Flds() const;
    // MODULE_ID (the module), COMP_ID "NO", OBJ_TYPE, USER_ID.
    std::unique_ptr<O_Flds> Module_Key_Flds() const;

    std::string F_Module_Id;
    T_User_Type F_User_Type = utNORMAL_USER;
    T_Logic F_Has_Perm = Logic_False;
    T_Language F_Lang = ARABIC;
    T_Logic F_Has_Defaults = Logic_False;
    O_Defaults F_Defaults;
    std::string F_Close_Date;

private:
    O_Security_Class* F_Owner;
};

// Module records, owned.
class O_Module_Security_Class_list : public O_Owning_List<O_Module_Security_Class> {
public:
    O_Module_Security_Class* get_item(int index) const {
        return static_cast<O_Module_Security_Class*>(get_obj(index));
    }
    // The first record of exactly that module id.
    O_Module_Security_Class* get_by_module_id(std::string_view module_id) const;

    std::string f_obj_type;
    std::string f_user_id;
};

// Groups of a user, owned with their group objects.
class O_Groups : public O_Owning_List<O_Group> {
public:
    O_Group* Get_Item(int i) const;
    // The first group whose id equals the trimmed, upper-cased id.
    O_Group* Get(std::string_view group_id) const;
    // Takes the group over (leaving the pointer empty) unless one of its id is there; answers
    // whether it did. A refused group stays with the caller.
    bool Add(std::unique_ptr<O_Group>& group);
};

class O_Security_Class : public Object {
public:
    O_Security_Class();
    ~O_Security_Class() override;
    O_Security_Class(const O_Security_Class&) = delete;
    O_Security_Class& operator=(const O_Security_Class&) = delete;

    const std::string& Id() const { return FId; }
    virtual void SetId(std::string_view value);
    // A new record image of the object (OBJ_TYPE ... HELD, then the display defaults).
    virtual std::unique_ptr<O_Flds> Obj2Main_Flds() const;
    virtual void Fill_From_Flds(const O_Flds& flds);
    virtual T_Logic Is_Super(std::string_view module_id) const;
    // '1' for the types S and A.
    virtual T_Logic Is_Admin() const;
    virtual T_User_Type Module_User_Type(std::string_view module_id) const;

    O_Module_Security_Class* get_Module_Security(std::string_view module_id) const;
    // OBJ_TYPE, USER_ID.
    std::unique_ptr<O_Flds> Main_Key_Flds() const;

    char F_Obj_Type = 'U';
    std::string F_Comp_Id;
    O_Text F_Name;
    T_User_Type F_Local_User_Type = utNORMAL_USER;
    O_Groups F_Security_Groups;
    std::string F_Owner;
    T_Language F_Lang = ARABIC;
    T_Logic F_Has_Defaults = Logic_False;
    O_Defaults F_Defaults;
    std::string F_Master_Table_Info_Name;
    std::string F_Module_Table_Info_Name;
    std::string F_User_Grp_Table_Info_Name = "S_User_Grp_Tbl";
    O_Module_Security_Class_list F_Modules_Security;
    std::string F_Site_Id;
    T_Logic F_Site_is_Prefix = Logic_False;
    T_Logic F_Held = Logic_False;
    std::string f_session_id;
    std::string f_user_style;

protected:
    std::string FId;
};

class O_User : public O_Security_Class {
public:
    O_User();
    void SetId(std::string_view value) override;
    // Adds USER_WORD (the hash of a typed password; left out without one) and
    // PASSWORD_HAS_EXPAIRE in S_PARAM.
    std::unique_ptr<O_Flds> Obj2Main_Flds() const override;
    void Fill_From_Flds(const O_Flds& flds) override;
    T_Logic Is_Super(std::string_view module_id) const override;
    T_Logic Is_Admin() const override;
    T_User_Type Module_User_Type(std::string_view module_id) const override;
    void set_session_id(std::string_view id) { f_user_session_id = id; }

    // A newly typed password, empty otherwise (a loaded user holds none); only a typed one is
    // written, as its hash.
    std::string F_Password;
    T_DB_Data F_DB_Data;
    T_Logic f_password_has_expire = Logic_False;

private:
    std::string f_user_session_id;
};

class O_Group : public O_Security_Class {
public:
    O_Group();
    std::unique_ptr<O_Flds> Obj2Main_Flds() const override;
    void Fill_From_Flds(const O_Flds& flds) override;

    T_Logic f_for_all_users = Logic_False;
};

// The user who is logged in.
O_User& Current_User();

// ---- Loading from the tables
// The object's record from its record table by OBJ_TYPE and USER_ID; the local type becomes N
// when absent, and only A is kept from the record (the other types come from module records).
// A user's style is the parameter "_USER_STYLE" of the user, else "_SYS_STYLE" of the user "NO".
// 0 when found, else the read's code.
int Load_Security_Record(std::string_view session_id, O_Security_Class& object);
// The module record: (module, "NO"), then ("NO", company), then (module, company); a module
// without any takes the owner's own type. 0 when found (or the module table is missing), else the
// read's code.
int Load_Module_Security_Record(O_Module_Security_Class& module);

// The one password check of every log-in: the user's record (OBJ_TYPE "U") of S_USER_TBL must
// exist (-1082, also for a blank id) and the password must verify against its stored hash
// (-1084; an empty password or an empty stored text never verifies). 0 when it matches, with
// the record copied into user_row when one is given.
int Check_Login_Password(std::string_view session_id, std::string_view user_id,
                         std::string_view password, O_Flds* user_row = nullptr);

}  // namespace qzv
