// The transaction-log enquiries of the Tools menu: the detailed log of a range of users and
// dates filtered by kind, module, dictionary and code range, the counts per module and user,
// and the removal of log rows. The query forms' fixed condition texts reach the report queries
// as SQL fragments whose values (dictionary, codes, module) are bound, never pasted.
#pragma once

#include <string>

#include "core/field_sql.h"
#include "data/query.h"
#include "reports/engine/desktop/ro_form.h"
#include "reports/engine/desktop/rq_form.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_CHECKBOX;
class O_ComboBox;
class O_Date_EDIT;
class O_EDIT;
class O_Text_EDIT;
class O_PageHeader;
class O_Rep_Group;
class O_Rep_Label_Item;
class O_Report;
class o_rep_table;

// The kinds of operation the detailed enquiry can leave out, in the order they are checked.
struct T_Trans_Log_Kind {
    const char* control;
    const char* op_type;
};
inline constexpr T_Trans_Log_Kind Trans_Log_Kinds[] = {
    {"INCLUDE_ADD", "10"},    {"INCLUDE_MODIFY", "11"},        {"INCLUDE_DELETE", "15"},
    {"INCLUDE_PRINT", "18"},  {"INCLUDE_PROCESS", "16"},       {"INCLUDE_LOGIN", "01"},
    {"INCLUDE_LOGOUT", "05"}, {"INCLUDE_ILLEGAL_LOGIN", "02"},
};

// The detailed enquiry's two fragments from its choices: the kinds left out, the module when
// not all modules, the dictionary and the code range, each value bound.
struct T_Trans_Log_Choice {
    std::string dict_id;
    std::string module_id;
    bool all_modules = true;
    std::string from_code;
    std::string to_code;
    // The op types left out.
    std::vector<std::string> excluded;
};
T_Sql_Fragment Trans_Log_Op_Filter(const T_Trans_Log_Choice& choice);
T_Sql_Fragment Trans_Log_Dict_Val_Filter(const T_Trans_Log_Choice& choice);

// The module's name in the side's language; the id for an unknown module.
std::string Module_Name_Or_Id(std::string_view id, T_Language side);

class TQ_SYS_TRANS_LOG : public O_RQForm {
protected:
    explicit TQ_SYS_TRANS_LOG(plat::Component* owner) : O_RQForm(owner) {}

public:
    void Design() override;
    // The dictionaries of the owner module offered; every kind ticked.
    void O_RQFrmProp1StartForm(plat::Component* sender);
    // The fragments made from the choices.
    void O_RQFrmProp1Before_Fire(plat::Component* sender);
    // The code range follows the chosen dictionary: bound to it and cleared, or off.
    void DICTChangeValue(plat::Component* sender);
    void Init_Ctrl();

    T_Sql_Fragment Op_Filter;
    T_Sql_Fragment Dict_Val_Filter;

    O_EDIT* FROM_USER = nullptr;
    O_EDIT* TO_USER = nullptr;
    O_Date_EDIT* FROM_DATE = nullptr;
    O_Date_EDIT* TO_DATE = nullptr;
    O_CHECKBOX* ALL_MODULES = nullptr;
    O_ComboBox* DICT = nullptr;
    O_EDIT* FROM_ID = nullptr;
    O_EDIT* TO_ID = nullptr;
    O_Text_EDIT* OP_FILTER = nullptr;
    O_Text_EDIT* DICT_VAL_FILTER = nullptr;

private:
    void Valid_Range(O_Control* sender, T_Logic& ok, bool first);
};

class TR_SYS_TRANS_LOG : public O_ROForm {
protected:
    explicit TR_SYS_TRANS_LOG(plat::Component* owner) : O_ROForm(owner) {}

public:
    void Design() override;
    // The query form's fragments bound into the report query.
    void assign_open_query_params_flds(O_Flds& params) override;

    O_Report* Form_Report = nullptr;  // the report objects are owned as components
    O_PageHeader* Page_Header = nullptr;
    O_Rep_Label_Item* Rep_Title = nullptr;
    o_rep_table* REP_TABLE = nullptr;
    O_Rep_Group* USER_GRP = nullptr;
    O_Query Rep_QUERY;
};

class TQ_TRANS_Log_SUMMARY : public O_RQForm {
protected:
    explicit TQ_TRANS_Log_SUMMARY(plat::Component* owner) : O_RQForm(owner) {}

public:
    void Design() override;
    // GROUP_BY, ORDER_BY and the module fragment made from the choices.
    void O_RQFrmProp1Before_Fire(plat::Component* sender);
    void Init_Ctrl();

    T_Sql_Fragment Module_Filter;
    std::string Group_By;
    std::string Order_By;

    O_Date_EDIT* FROM_DATE = nullptr;
    O_Date_EDIT* TO_DATE = nullptr;
    O_CHECKBOX* ALL_MODULES = nullptr;
    O_CHECKBOX* GROUP_BY_MODULE = nullptr;
    O_CHECKBOX* GROUP_BY_USER = nullptr;
};

class TR_TRANS_Log_SUMMARY : public O_ROForm {
protected:
    explicit TR_TRANS_Log_SUMMARY(plat::Component* owner) : O_ROForm(owner) {}

public:
    void Design() override;
    // The groups shown by the query form's choice, the columns they repeat hidden.
    void O_ROFrmProp1StartForm(plat::Component* sender);
    void assign_open_query_params_flds(O_Flds& params) override;

    O_Report* Form_Report = nullptr;
    o_rep_table* REP_TABLE = nullptr;
    O_Rep_Group* MODULE_GRP = nullptr;
    O_Rep_Group* USER_GRP = nullptr;
    O_Query Rep_QUERY;
};

class TP_SYS_TRANS_LOG_REMOVE : public O_PForm {
protected:
    explicit TP_SYS_TRANS_LOG_REMOVE(plat::Component* owner) : O_PForm(owner) {}

public:
    void Design() override;
    // Deletes the log rows of the users and dates given, bounds included, of every module and
    // kind; refused to a user who is not an administrator.
    void O_PFrmProp1DoIt(plat::Component* sender);

    O_EDIT* FROM_USER = nullptr;
    O_EDIT* TO_USER = nullptr;
    O_Date_EDIT* FROM_DATE = nullptr;
    O_Date_EDIT* TO_DATE = nullptr;
};

}  // namespace qzv
