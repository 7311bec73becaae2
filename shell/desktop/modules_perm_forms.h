// The module permission forms: for one user (TUser_Modules_Perm) or one group
// (TGroup_Modules_Perm) and one module, the module's menu as a tree whose entries' permissions
// are edited and saved as the object's permission rows of the session's company. Only an object
// of type Normal User in the module and the chosen company has such rows; the others are
// answered with -1280.
#pragma once

#include <memory>
#include <string>

#include "data/permissions.h"
#include "shell/desktop/menu_tree_perm_form.h"

namespace qzv {

class O_ComboBox;
class O_EDIT;
class O_Module_Security_Class;
class O_Security_Class;

class TSec_Modules_Perm : public TMenu_Tree_Perm_Form {
protected:
    // Built by plat::Make; the subclass gives the object type, the id's dictionary and the
    // form-properties id.
    TSec_Modules_Perm(plat::Component* owner, const char* obj_type, const char* sec_dict_id,
                      const char* props_id);

public:
    // The properties (process button "Save"), USER_ID, USER_ID_NAME, the hidden OBJ_TYPE,
    // COMP_LIST, MODULE_LIST, load_perm_Btn and the tree part.
    void Design() override;

    // ---- Handlers.
    // COMP_LIST filled with the companies and set to the session's, MODULE_LIST with the
    // installed modules and set to the form's owner module; a list of fewer than two items is
    // disabled.
    void O_PFrmProp1StartForm(plat::Component* sender);
    // The process: the tree's permissions collected (parents first) and written as the rows of
    // the session's company; a failed write fails the process.
    void Save_User_Perm(plat::Component* sender);
    void O_PFrmProp1Clear(plat::Component* sender);
    // A changed id must exist; the tree is removed and -1280 shown for an object of another
    // type than Normal User (the id is still taken).
    void USER_IDValidate(O_Control* sender, T_Logic& ok);
    void MODULE_LISTValidate(O_Control* sender, T_Logic& ok);
    void Comp_ListChangeValue(plat::Component* sender);
    void Module_ListChangeValue(plat::Component* sender);
    // The permissions of the chosen object and module loaded into the tree; -1280 and nothing
    // loaded for an object of another type than Normal User.
    void load_perm_BtnClick(plat::Component* sender);

    // ---- Operations.
    // The object of the id and the chosen company, read, and its settings of the chosen module.
    void Fetch_Module_Security();
    // Whether the fetched object is a Normal User in the module; -1280 shown when not.
    bool Check_Normal_User();
    // Load_Perm_Tree with the Tools entries.
    void Load_Module_Perms();
    // The tree filled by Load_Perm_Menu and shown for the object's type; empty when the menu
    // does not load.
    void Load_Perm_Tree(T_Logic with_tools);
    // The form's menu filled with the module's menu of the session's company (and, with_tools
    // '1', the Tools entries), then the rows of this object alone applied to its entries. 0, or
    // the failed load of the module's menu.
    int Load_Perm_Menu(T_Logic with_tools);

    O_EDIT* USER_ID() const { return F_USER_ID; }
    O_EDIT* USER_ID_NAME() const { return F_USER_ID_NAME; }
    O_EDIT* OBJ_TYPE() const { return F_OBJ_TYPE; }
    O_ComboBox* COMP_LIST() const { return F_COMP_LIST; }
    O_ComboBox* MODULE_LIST() const { return F_MODULE_LIST; }
    O_main_Menu_Perm& main_menu_perm() { return f_main_menu_perm; }

    const std::string F_Obj_Type;
    const std::string F_Sec_Dict_Id;

private:
    const std::string f_props_id;

protected:
    // The kind, and for '1' the access flag, on the entry and every entry below it; a '1'
    // ticks Access.
    void Tick(O_Menu_Item& item, T_Perm_Type kind, T_Logic value) override;

private:
    std::unique_ptr<O_Security_Class> F_User;
    O_Module_Security_Class* F_Module_Security = nullptr;  // owned by F_User
    O_main_Menu_Perm f_main_menu_perm;
    O_EDIT* F_USER_ID = nullptr;  // owned by the form
    O_EDIT* F_USER_ID_NAME = nullptr;
    O_EDIT* F_OBJ_TYPE = nullptr;
    O_ComboBox* F_COMP_LIST = nullptr;
    O_ComboBox* F_MODULE_LIST = nullptr;
};

class TUser_Modules_Perm : public TSec_Modules_Perm {
protected:
    explicit TUser_Modules_Perm(plat::Component* owner)
        : TSec_Modules_Perm(owner, "U", "S_USER", "SEC_MODULES_PERM") {}
};

class TGroup_Modules_Perm : public TSec_Modules_Perm {
protected:
    explicit TGroup_Modules_Perm(plat::Component* owner)
        : TSec_Modules_Perm(owner, "G", "S_GROUP", "Group_Modules_Perm") {}
};

}  // namespace qzv
