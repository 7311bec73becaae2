// The permission form that the user and group forms open for one module: the module's menu as a
// tree with the object's permissions, edited per entry, and handed back into the caller's
// permission list of that module when "Save" is pressed (the caller writes the rows when it
// saves the user or group).
#pragma once

#include <string>
#include <string_view>

#include "core/bilingual_texts.h"
#include "shell/desktop/menu_tree_perm_form.h"

namespace qzv {

class O_EDIT;
class O_Main_Menu_Perm_list;
class O_main_Menu_Perm;

class TPermission_Form : public TMenu_Tree_Perm_Form {
protected:
    // Built by plat::Make.
    explicit TPermission_Form(plat::Component* owner);

public:
    // The tree part, the properties "PERMISSION_FORM" with the process button "Save", and the
    // display fields USER_ID_CTRL and USER_NAME_CTRL.
    void Design() override;

    // The form's main menu filled with the module's menu of the session's company (the module
    // of f_main_menu_perm, then the company's rows of the system module "00"), the Tools
    // entries with with_system_menus '1', and the permissions applied for f_obj_type, the id
    // shown and f_user_type: a list that holds entries already (edited before and not saved)
    // is applied as it is, an empty one first takes the object's rows. Then the tree shows the
    // menu. 0, or the failed load of the module's menu (the tree left empty).
    int Load_Tree(T_Logic with_system_menus);
    // The process: the tree's permissions copied into f_main_menu_perm (parents first), then
    // the form closes.
    void Save_User_Perm(plat::Component* sender);
    void O_PFrmProp1StartForm(plat::Component* sender);

    // The form's own value, else the main menu's.
    std::string sub_menu_id();
    void set_sub_menu_id(std::string_view id);
    O_EDIT* USER_ID_CTRL() const { return F_USER_ID_CTRL; }
    O_EDIT* USER_NAME_CTRL() const { return F_USER_NAME_CTRL; }

    O_main_Menu_Perm* f_main_menu_perm = nullptr;  // the caller's
    std::string f_obj_type = "U";
    T_User_Type f_user_type = utNORMAL_USER;
    // The module whose menu is shown.
    std::string f_menu_id;

protected:
    // The kind on the entry and below it; a '1' also ticks Access and gives the access flag to
    // the current entry alone.
    void Tick(O_Menu_Item& item, T_Perm_Type kind, T_Logic value) override;

private:
    std::string f_sub_menu_id;
    O_EDIT* F_USER_ID_CTRL = nullptr;  // owned by the form
    O_EDIT* F_USER_NAME_CTRL = nullptr;
};

// Who and what the user or group form opens the permission form for.
struct T_Permission_Form_Call {
    std::string session_id;
    T_Language language = ARABIC;
    std::string obj_type;  // "U" or "G"
    std::string id;
    O_Text name;
    std::string module_id;
    std::string sub_menu_id;
    // '1' when the first module of the caller's chooser is chosen: the Tools entries are shown.
    T_Logic with_system_menus = Logic_False;
};

// The permission form made, started and loaded for the object's permission list of the module
// in the caller's lists (an empty list with the module id made and added when missing).
plat::Owned<TPermission_Form> Make_Permission_Form(const T_Permission_Form_Call& call,
                                                   O_Main_Menu_Perm_list& lists);
// Make_Permission_Form, shown modally and freed: the edited permissions are then in the list.
void Edit_Module_Menu_Perms(const T_Permission_Form_Call& call, O_Main_Menu_Perm_list& lists);

}  // namespace qzv
