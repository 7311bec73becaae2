// The rights of users and groups applied to run-time main menus: the running user's rights on
// the active main menu at start, the rows of one user or group on a given menu (the permission
// forms), and the finder through which a form opened by its id finds its module menu's entry.
#pragma once

#include <string_view>

#include "core/enumerations.h"
#include "shell/menu_rights.h"
#include "ui/forms/form_menu_security.h"

namespace qzv {

class O_main_Menu_Perm;
class o_main_menu;

// Gives every entry of the active main menu the running user's permissions, hiding the entries
// without a flag (and sections without a permitted entry below). Only an ordinary user reads
// rows: his own and his groups' rows of the session's company, merged; the other types take
// their permissions from the type. 0 (also without an active main menu).
int Load_Active_Menu_Perms(std::string_view session_id, T_User_Type user_type);

// Reads the rows of the one user or group (obj_type "U" or "G", no groups merged) for every
// entry of the menu, in the menu's session, into perms (a list of its own when nil), then
// applies them with the user type and the hiding switch. 0, or the failed read.
int Assign_Menu_Perms_Of(bool hide, std::string_view obj_type, std::string_view user_id,
                         T_User_Type user_type, o_main_menu& main_menu, O_main_Menu_Perm* perms);

// Makes the rights find a form's menu entry in the loaded menu of its module and company (no
// sub-menu), loading that menu when needed. Answers the finder installed before.
T_Form_Menu_Id_Finder Install_Module_Menu_Id_Finder();
// Makes the form menu security form find a form's entry (its id and access type) in the loaded
// menu of its module and company (no sub-menu). Answers the finder installed before.
T_Form_Menu_Entry_Finder Install_Form_Menu_Entry_Finder();

}  // namespace qzv
