// What the two permission forms over a menu tree share (the module permissions of a user or
// group, and the permission form the user and group forms open): the tree Menu_Tree, the seven
// permission boxes showing the current entry's flags by its access type, "&Full Permission" and
// "&No Permission", and the save's walk into a permission list. What a tick does differs per
// form (Tick).
#pragma once

#include <string_view>

#include "shell/desktop/menu_perm_tree.h"
#include "ui/forms/perm_check_boxes.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_UserBtn;

class TMenu_Tree_Perm_Form : public O_PForm {
protected:
    explicit TMenu_Tree_Perm_Form(plat::Component* owner) : O_PForm(owner) {}

public:
    // Menu_Tree, the boxes to its side, All_Perm and No_Perm_btn below them.
    void Design() override;

    // The boxes show the entry's flags (nothing before the start or without an entry).
    void Show_Item_Perms(O_Menu_Item* item);
    // Every entry of the tree gets the flags its access type offers, or none.
    void Set_Full_Permissin();
    void Set_no_Permissin();
    void All_PermClick(plat::Component* sender);
    void No_Perm_btnClick(plat::Component* sender);
    // Box changes count from here on; the selected node shows maroon.
    void Start_Perms();
    T_Logic F_Started() const { return F_Boxes.Started(); }

    O_Menu_Tree* Menu_Tree() const { return F_Menu_Tree; }
    O_Perm_Check_Boxes& Boxes() { return F_Boxes; }
    // The form's main menu (owned), which the tree shows.
    o_main_menu& Perm_Menu() { return *F_Perm_Menu; }
    // The tree's nodes removed and the menu emptied.
    void Clear_Tree();

protected:
    // The form's name, size and place, and its properties of the id with the Latin caption
    // "User Permission Form" and the process button "Save"; answers the properties.
    O_PFrmProp* Design_Frame(const char* name, std::string_view props_id,
                             std::string_view a_caption);
    // The form's main menu of the id filled with the module's menu of the session's company,
    // then (system_rows) the company's rows of the system module "00" and (with_tools '1') the
    // Tools entries. 0, or the failed load of the module's menu.
    int Load_Perm_Menu_Items(std::string_view menu_id, std::string_view module_id, bool system_rows,
                             T_Logic with_tools);
    // The tree given the menu, the user type and the form's language, and filled.
    void Show_Perm_Menu(T_User_Type user_type);
    // A box of the kind changed to the value, with an entry current.
    virtual void Tick(O_Menu_Item& item, T_Perm_Type kind, T_Logic value) = 0;

private:
    plat::Owned<o_main_menu> F_Perm_Menu{plat::Make<o_main_menu>(nullptr)};
    O_Menu_Tree* F_Menu_Tree = nullptr;  // owned by the form
    O_Perm_Check_Boxes F_Boxes;
    O_UserBtn* All_Perm = nullptr;
    O_UserBtn* No_Perm_btn = nullptr;
};

}  // namespace qzv
