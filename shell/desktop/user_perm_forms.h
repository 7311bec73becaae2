// The user-permissions enquiry of the Tools menu: the query form choosing a range of users or
// groups and whether all modules are listed. The company and module conditions reach the report
// queries as SQL fragments whose values are bound, never pasted.
#pragma once

#include <string>

#include "core/enumerations.h"
#include "core/field_sql.h"
#include "data/query.h"
#include "reports/engine/desktop/ro_form.h"
#include "reports/engine/desktop/rq_form.h"

namespace qzv {

class O_CHECKBOX;
class O_ComboBox;
class O_EDIT;
class O_Text_EDIT;
class O_PageHeader;
class O_Rep_Group;
class O_Rep_Label_Item;
class O_Report;
class o_rep_table;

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

class TR_SYS_USER_PERM : public O_ROForm {
protected:
    explicit TR_SYS_USER_PERM(plat::Component* owner) : O_ROForm(owner) {}

public:
    void Design() override;
    // The object type and the range's dictionary taken from the query form.
    void O_ROFrmProp1StartForm(plat::Component* sender);
    // The query form's fragments bound into both queries.
    void assign_open_query_params_flds(O_Flds& params) override;
    // Once per user: the user's groups (or the group's members), then the permissions title.
    void REP_TABLEAfter_Print_Header();
    // The menu entry and the permission text of the row.
    void REP_TABLEBefore_Print_Row(T_Logic& result);

    O_Report* Form_Report = nullptr;  // the report objects are owned as components
    O_PageHeader* Page_Header = nullptr;
    O_Rep_Label_Item* USER_ID = nullptr;
    O_Rep_Label_Item* User_Type = nullptr;
    O_Rep_Label_Item* USER_NAME = nullptr;
    O_Rep_Label_Item* HELD = nullptr;
    o_rep_table* REP_TABLE = nullptr;
    O_Rep_Group* Module_GRP = nullptr;
    O_Query Rep_Query;
    O_Query Data_Query;

    std::string F_Text_Perm;
    std::string F_Menu_Item_Id;
    // The entry's captions; empty when the entry is gone.
    std::string F_Menu_AName;
    std::string F_Menu_LName;
    std::string F_Obj_Type = "U";
    std::string F_user_Id;
    bool F_User_Data_Printed = false;
    bool F_Printing_Section = false;
};

}  // namespace qzv
