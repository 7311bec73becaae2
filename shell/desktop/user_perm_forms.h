// The user-permissions enquiry of the Tools menu: the query form choosing a range of users or
// groups and whether all modules are listed. The company and module conditions reach the report
// queries as SQL fragments whose values are bound, never pasted.
#pragma once

#include <string>

#include "core/enumerations.h"
#include "core/field_sql.h"
#include "reports/engine/desktop/rq_form.h"

namespace qzv {

class O_CHECKBOX;
class O_ComboBox;
class O_EDIT;
class O_Text_EDIT;

// The company condition of both report queries, the company bound.
T_Sql_Fragment User_Perm_Comp_Filter(const std::string& comp_id);
// The module condition of the permissions query: empty for all modules, else the module bound.
T_Sql_Fragment User_Perm_Module_Filter(bool all_modules, const std::string& module_id);
// "Held" / "موقوف" for a held user ('1'), else "Active" / "يعمل".
std::string User_Perm_Status_Text(T_Language side, std::string_view held);
// "X" when the permission text holds the permission's letter, else empty.
std::string User_Perm_Cell(T_Perm_Type type, std::string_view permission);

class TQ_SYS_USER_PERM : public O_RQForm {
protected:
    explicit TQ_SYS_USER_PERM(plat::Component* owner) : O_RQForm(owner) {}

public:
    void Design() override;
    // The fragments and the object type made from the choices.
    void O_RQFrmProp1Before_Fire(plat::Component* sender);
    // The range follows the choice: bound to the groups' or the users' dictionary and cleared.
    void User_type_ChoiceChangeValue(plat::Component* sender);
    void Init_Ctrl();
    bool Groups_Chosen() const;

    T_Sql_Fragment Comp_Filter;
    T_Sql_Fragment Module_Filter;

    O_ComboBox* USER_TYPE_CHOICE = nullptr;
    O_EDIT* FROM_USER = nullptr;
    O_EDIT* TO_USER = nullptr;
    O_CHECKBOX* ALL_MODULES = nullptr;
    O_Text_EDIT* COMP_FILTER = nullptr;
    O_Text_EDIT* MODULE_FILTER = nullptr;
    O_Text_EDIT* USER_TYPE = nullptr;
};

}  // namespace qzv
