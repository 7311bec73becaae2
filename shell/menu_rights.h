// Rights on menu entries: the rows of S_User_Perm_Tbl of a user or group (read, saved and
// deleted), the union of a user's rows with those of his groups, the effective user type of a
// user in a module and company, and the permissions of a form opened outside the menu.
//
// Only an ordinary user (utNORMAL_USER) is given rights by rows; the higher types take theirs
// from the type. A form's menu entry is found by the finder the menus install.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/text_search.h"

namespace qzv {

class O_main_Menu_Perm;
class O_Perms;
class O_User;

// The rows of the user or group (obj_type "U" or "G") in the session's company, only those of
// the menu ids when the list holds any, ordered by MENU_ID; each becomes the entry of its
// MENU_ID (a later row replacing an earlier one). The read's result.
int Read_User_Menu_Perms(std::string_view session_id, O_main_Menu_Perm& perms,
                         std::string_view obj_type, std::string_view user_id,
                         const Text_Lines& menu_ids);
// Deletes the rows of the user or group in the session's company for the list's menu ids. An
// empty list deletes nothing (0): it never stands for "every row".
int Delete_User_Menu_Perm_Rows(std::string_view session_id, const O_main_Menu_Perm& perms,
                               std::string_view obj_type, std::string_view user_id);
// Delete_User_Menu_Perm_Rows, then one row per entry holding a flag (module: the list's
// module id, company: comp_id); the first failure is answered.
int Save_User_Menu_Perms(std::string_view session_id, const O_main_Menu_Perm& perms,
                         std::string_view comp_id, std::string_view obj_type,
                         std::string_view user_id);
// The rights of an ordinary user on the menu ids: his own rows, then those of each of his
// groups, merged (the union of the flags; an entry keeps the access type of the first source
// that has it). perms is filled anew. 0, or the first failed read.
int Collect_User_Menu_Perms(std::string_view session_id, const O_User& user,
                            const Text_Lines& menu_ids, O_main_Menu_Perm& perms);

// The user's type in the module and company: his user record's type, replaced by his module row
// of the module and company when there is one, then raised to the highest type of the groups he
// is a member of (groups for every user do not count). An administrator stays one; a user
// without rows is utNORMAL_USER.
T_User_Type Get_Effective_User_Type(std::string_view session_id, std::string_view user_id,
                                    std::string_view module_id, std::string_view comp_id);

// Every flag for an administrator (the program's user); else the PERMISSION of the user's own
// row of the company for the menu id. -1106 for a blank menu id or without a row (perm is then
// left as it was), else 0.
int Get_User_Menu_Perm(std::string_view session_id, std::string_view user_id,
                       std::string_view comp_id, std::string_view menu_id, O_Perms& perm);

// Finds the menu id of a form in the module's menu of the company (by either form id or by the
// dictionary id); an empty text when none.
using T_Form_Menu_Id_Finder = std::function<std::string(
    std::string_view session_id, std::string_view module_id, std::string_view comp_id,
    std::string_view form_id, std::string_view form_id2, std::string_view dict_id)>;
// Installs the finder (an empty one removes it) and answers the one before.
T_Form_Menu_Id_Finder Set_Form_Menu_Id_Finder(T_Form_Menu_Id_Finder finder);

// The permission of the form's menu entry in the module: -1106 when no entry is found.
int Get_User_Form_Menu_Perm(std::string_view session_id, std::string_view user_id,
                            std::string_view module_id, std::string_view comp_id,
                            std::string_view form_id, std::string_view form_id2,
                            std::string_view dict_id, O_Perms& perm);
// The permissions of a form opened by its id: every flag for a super type (effective type),
// else those of its menu entry in the module, tried again in the module of the form's
// dictionary entry. 0 or -1106; effective_type is handed back.
int Get_User_Form_Perms(std::string_view session_id, std::string_view user_id,
                        std::string_view module_id, std::string_view comp_id,
                        std::string_view form_id, std::string_view form_id2,
                        std::string_view dict_id, T_User_Type& effective_type, O_Perms& perm);

}  // namespace qzv
