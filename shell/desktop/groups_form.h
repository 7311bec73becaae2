// The group form, GROUP_SECURITY_FORM ("Groups DEFINE FORM"): a group's name, type, the flag
// FOR_ALL_USERS ("For All Users") and its menu permissions of the chosen module. A save or a
// delete fails as a whole at its first failing step.
#pragma once

#include <memory>

#include "data/users_groups.h"
#include "shell/desktop/security_forms.h"

namespace qzv {

class O_CHECKBOX;
class TConfig_form;

class TGroup_Security_Form : public TSecurity_Object_Form {
protected:
    explicit TGroup_Security_Form(plat::Component* owner);

public:
    // An open configuration form lets go of the group's settings.
    ~TGroup_Security_Form() override;
    // The common controls, FOR_ALL_USERS and the title.
    void Create() override;
    void Notification(plat::Component* c, plat::Operation op) override;

    // A changed id: Data Entry or Output User shown before the load refuses it for an operator
    // who is no administrator (-1280); the group loaded, a protected row (OWNER "S") disabling
    // type and name; -1280 again for an Administrator or Super User group.
    void valid_user(O_Control* sender, T_Logic& ok);

    void Group_To_Form();
    void Form_To_Group();
    // The master row, the module row, the menu permissions.
    int Save_Object() override;
    // The master row with the rights, then the menu permission rows.
    int Delete_Object() override;

    // The configuration form ("CONFIG_FORM") given the group's settings of the chosen module,
    // its company row read again: the form copies its values into them without writing, and
    // the group's save writes them with the module row. Shown started, not modally.
    void Advanced_BtnClick();

    O_CHECKBOX* FOR_ALL_USERS() const { return F_FOR_ALL_USERS; }
    O_Group* F_Group_Obj() const { return F_Group.get(); }

protected:
    const char* Key_Id() const override { return "GROUP_ID"; }
    char Obj_Type() const override { return 'G'; }
    bool Is_Group_Form() const override { return true; }
    // A new group.
    void Reset_Object() override;

private:
    std::unique_ptr<O_Group> F_Group;
    O_CHECKBOX* F_FOR_ALL_USERS = nullptr;  // owned as a component
    // The configuration form editing the group's settings, while it is open.
    TConfig_form* f_config_form = nullptr;
    // The configuration form lets go of the settings of the group about to go.
    void Release_Config_Form();

    // ---- Permissions of every module and the chosen module
public:
    // The permission rows of every module whose settings the group holds with a type other
    // than Normal User deleted; each opened module's rows deleted, and written again when the
    // radio shows Normal User. 0 or the first failure.
    int Save_Group_Perms();

protected:
    // The group's settings of the newly chosen module, with its row of the company read again,
    // shown.
    void Module_Changed() override;
    O_Security_Class& Edited_Object() override { return *F_Group; }
};

}  // namespace qzv
