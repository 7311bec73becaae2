// The records of users and groups: their module rights (loaded by the lookup order of the module
// rows, saved keyed by the module type), the groups of a user, the master record saved, and a
// user or group deleted with his rights.
#pragma once

#include <string_view>

namespace qzv {

class O_Module_Security_Class;
class O_Security_Class;
class O_User;

// The object's module security of the module, made and loaded when missing.
O_Module_Security_Class* Get_Module_Security(O_Security_Class& object, std::string_view module_id);
// Get_Module_Security of the module for every group of the user. 0.
int Load_Groups_Module_Security(O_User& user, std::string_view module_id);
// The groups' module securities, then the user's own.
int Load_User_Module_Rights(O_User& user, std::string_view module_id);
// The module row in the owner's module table, keyed by the type: a module super user's row has
// COMP_ID "NO" (every company), a company super user's MODULE_ID "NO" (every module), any other
// type the module and the company. Updated when it exists, else inserted.
int Save_Module_Security(const O_Module_Security_Class& module);
// The module row of the owner's company alone: when found, its type, own-defaults flag,
// language and defaults are taken. 0 when found, else the read's code.
int Load_Module_Security_Row(O_Module_Security_Class& module);
// The module's defaults in its row, keyed by the type as Save_Module_Security keys it (so that
// a defaults save never makes a row that gives the owner his type in every company): an
// existing row has only its default columns updated; a missing one is inserted with the keys,
// the defaults, USER_TYPE, LANG and OWNER_DEF. 0 or the failed read or write.
int Save_Module_Defaults(const O_Module_Security_Class& module);
// Whether the program's user is an administrator or a super user of the module (himself or
// through a group), his and his groups' rights of the module read first when missing.
T_Logic Is_Module_Super_User(std::string_view module_id);
// The user's language, close date (of his module security) and, with own defaults, defaults of
// his S_Module_Comp_User_Tbl row of the module and his company; 0 when the table is missing.
int Load_Module_Comp_User_Row(O_User& user, std::string_view module_id);

// The groups of the user: those he is a member of and the groups for every user (GROUPS '1'),
// each loaded once. Nothing for an administrator or without the membership table. 0.
int Load_User_Groups(std::string_view session_id, O_User& user);
// The program's user becomes the session's user of the session's company, loaded with his groups.
int Login_Session_User(std::string_view session_id);

// The master record of the user or group (module "00"), updated when it exists, else inserted;
// texts keep non-printable characters while it is written.
int Save_Security_Object(const O_Security_Class& object);
// The default columns of the user's master record updated, then the defaults of each of his
// module securities saved (Save_Module_Defaults). 0 or the first failure.
int Save_User_Defaults(const O_User& user);
// Deletes the master record of the object type and id.
int Delete_Security_Object_Row(std::string_view session_id, std::string_view obj_type,
                               std::string_view id);
// Deletes the rights in the session's company (module rows, permission rows, per-company user
// rows) and, when that succeeded, the memberships in every company. Rows for every company
// (COMP_ID "NO") stay. The last delete's result.
int Delete_Security_Object_Rights(std::string_view session_id, std::string_view obj_type,
                                  std::string_view id);
// The master record, then, when that succeeded, the rights.
int Delete_Security_Object(const O_Security_Class& object);

}  // namespace qzv
