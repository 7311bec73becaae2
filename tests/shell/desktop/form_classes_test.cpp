// Tests of the registration of the system's and the direct-selling program's form classes.
#include "shell/desktop/form_classes.h"

#include <gtest/gtest.h>

#include "data/startup.h"
#include "reports/engine/desktop/graph_report_form.h"
#include "reports/engine/desktop/prn_list_query_form.h"
#include "reports/engine/desktop/prn_list_report_form.h"
#include "reports/engine/desktop/saved_report_form.h"
#include "shell/desktop/background_process_form.h"
#include "shell/desktop/dict_data_security_form.h"
#include "shell/desktop/dict_type_forms.h"
#include "shell/desktop/form_ctrl_security_form.h"
#include "shell/desktop/groups_form.h"
#include "shell/desktop/modules_perm_forms.h"
#include "shell/desktop/password_forms.h"
#include "shell/desktop/periods_form.h"
#include "shell/desktop/sms_config.h"
#include "shell/desktop/splash_about.h"
#include "shell/desktop/sys_config_form.h"
#include "shell/desktop/trans_log_forms.h"
#include "shell/desktop/user_config_form.h"
#include "shell/desktop/user_perm_forms.h"
#include "shell/desktop/user_search_forms.h"
#include "shell/desktop/users_forms.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/form_ids.h"
#include "ui/forms/dict_data_user_security_form.h"
#include "ui/forms/dict_prop_form.h"
#include "ui/forms/extra_def_form.h"
#include "ui/forms/id_def_form.h"
#include "ui/forms/vouchers_id_form.h"

namespace qzv::test {
namespace {

// Each instantiation is a plain function of the type bool(plat::Form*), so checks for unrelated
// form classes can sit side by side in one table. The cast needs the complete class, which is why
// the header of each form in the table is included above.
template <class T>
bool Is(plat::Form* form) {
    // A null form gives false, so a form id that opens nothing is reported like one that opens the
    // wrong class. A class derived from T passes as well.
    return dynamic_cast<T*>(form) != nullptr;
}

// Each registered system form: a form id that opens it (its class is "T" + id), its class name
// and its class. One line per form.
struct Sys_Form {
    // The letter case may differ from the class name: "about_form" has to reach TABOUT_FORM, and
    // "R_TRANS_LOG_SUMMARY" has to reach TR_TRANS_Log_SUMMARY.
    const char* form_id;
    // Used to take the class out of the registry again at the end of the test.
    const char* class_name;
    bool (*is)(plat::Form*);
};
// The table must match Register_Sys_Forms one to one, because its length is compared with the
// number of names that call adds. A form registered without a line here, or a line without its
// registration, fails the count.
const Sys_Form sys_forms[] = {
    {"CHANGE_Password_Form", "TCHANGE_Password_Form", Is<TCHANGE_Password_Form>},
    {"CHANGE_Loc_Password_Form", "TCHANGE_Loc_Password_Form", Is<TCHANGE_Loc_Password_Form>},
    {"Extra_Def_Form", "TExtra_Def_Form", Is<TExtra_Def_Form>},
    {"about_form", "TABOUT_FORM", Is<TABOUT_FORM>},
    {"SECURITY_FORM", "TSecurity_Form", Is<TSecurity_Form>},
    {"O_USER_SIMPLE", "TO_user_simple", Is<TO_user_simple>},
    {"GROUP_SECURITY_FORM", "TGroup_Security_Form", Is<TGroup_Security_Form>},
    {"SEARCH_USER", "TSEARCH_USER", Is<TSEARCH_USER>},
    {"_S_COMP", "T_S_COMP", Is<T_S_COMP>},
    {"User_Modules_Perm", "TUser_Modules_Perm", Is<TUser_Modules_Perm>},
    {"Group_Modules_Perm", "TGroup_Modules_Perm", Is<TGroup_Modules_Perm>},
    {"AbsPeriod_Form", "TAbsPeriod_Form", Is<TAbsPeriod_Form>},
    {"O_SMS_CONFIG_FORM", "TO_SMS_Config_Form", Is<TO_SMS_Config_Form>},
    {"Abs_ID_DEF_FORM", "TAbs_ID_DEF_FORM", Is<TAbs_ID_DEF_FORM>},
    {"Abs_ID_Vouchers", "TAbs_ID_Vouchers", Is<TAbs_ID_Vouchers>},
    {"O_DICT_PROP_FORM", "TO_DICT_Prop_Form", Is<TO_DICT_Prop_Form>},
    {"O_DICT_TYPE_FORM", "TO_DICT_TYPE_FORM", Is<TO_DICT_TYPE_FORM>},
    {"O_DICT_VAL_FORM", "TO_DICT_Val_Form", Is<TO_DICT_Val_Form>},
    {"S_DICT_TYPE_FORM", "TS_DICT_TYPE_FORM", Is<TS_DICT_TYPE_FORM>},
    {"S_DICT_VAL_FORM", "TS_DICT_VAL_FORM", Is<TS_DICT_VAL_FORM>},
    {"S_S_DATA_COLLECT", "TS_S_DATA_COLLECT", Is<TS_S_DATA_COLLECT>},
    {"Form_Ctrl_Security", "TForm_Ctrl_Security", Is<TForm_Ctrl_Security>},
    {"o_Background_Process_do_form", "To_Background_Process_do_form",
     Is<To_Background_Process_do_form>},
    {"SYS_CONFIG_FORM", "TSys_Config_form", Is<TSys_Config_form>},
    {"Dict_Data_Security_Form", "TDict_Data_Security_Form", Is<TDict_Data_Security_Form>},
    {"Dict_Data_User_Security_Form", "TDict_Data_User_Security_Form",
     Is<TDict_Data_User_Security_Form>},
    {"CONFIG_FORM", "TConfig_form", Is<TConfig_form>},
    {"O_Q_PRN_LIST", "TO_Q_Prn_List", Is<TO_Q_Prn_List>},
    {"O_R_PRN_LIST", "TO_R_Prn_List", Is<TO_R_Prn_List>},
    {"O_R_Graph2Rep", "TO_R_Graph2Rep", Is<TO_R_Graph2Rep>},
    {"Q_SYS_TRANS_LOG", "TQ_SYS_TRANS_LOG", Is<TQ_SYS_TRANS_LOG>},
    {"R_SYS_TRANS_LOG", "TR_SYS_TRANS_LOG", Is<TR_SYS_TRANS_LOG>},
    {"Q_TRANS_Log_SUMMARY", "TQ_TRANS_Log_SUMMARY", Is<TQ_TRANS_Log_SUMMARY>},
    {"R_TRANS_LOG_SUMMARY", "TR_TRANS_Log_SUMMARY", Is<TR_TRANS_Log_SUMMARY>},
    {"P_SYS_TRANS_LOG_REMOVE", "TP_SYS_TRANS_LOG_REMOVE", Is<TP_SYS_TRANS_LOG_REMOVE>},
    {"Q_SYS_USER_PERM", "TQ_SYS_USER_PERM", Is<TQ_SYS_USER_PERM>},
    {"R_SYS_USER_PERM", "TR_SYS_USER_PERM", Is<TR_SYS_USER_PERM>},
    {"Saved_Report_Form", "TSaved_Report_Form", Is<TSaved_Report_Form>},
};

// Registers the system's forms twice, compares the growth of the registry with the table, then
// opens each form by its id and checks the class that comes back. The checks are EXPECT and not
// ASSERT, so a failed one still lets the loop that unregisters the classes run.
TEST(Form_Classes, SystemFormsAreFoundByFormIdIgnoringCaseAndRegisteringTwiceIsHarmless) {
    Startup startup;
    // The registry is shared by the whole process, so names registered elsewhere may already be in
    // it. Only the growth from this count is compared, not the total.
    plat::Class_Registry& registry = plat::Class_Registry::Global();
    const std::size_t before = registry.Names().size();
    Register_Sys_Forms();
    const std::size_t registered = registry.Names().size();
    // The sum holds only if none of the table's classes was registered before; a name left behind
    // by another test would make the growth too small.
    EXPECT_EQ(registered, before + std::size(sys_forms));
    // The second call has to find the names present and add none, so the count stays at the value
    // taken after the first call.
    Register_Sys_Forms();
    EXPECT_EQ(registry.Names().size(), registered);
    // Spellings in lower, upper and mixed case, each different from or equal to the registered
    // one, must all be found.
    for (const char* name :
         {"tchange_password_form", "TCHANGE_LOC_PASSWORD_FORM", "TExtra_Def_Form", "TAbout_Form"})
        EXPECT_TRUE(registry.Is_Registered(name)) << name;

    for (const Sys_Form& form : sys_forms) {
        // The owner frees each form at the end of its pass, before the classes are unregistered
        // and before startup goes out of scope.
        plat::Owned<plat::Form> made{Create_Form_By_Id(form.form_id)};
        EXPECT_TRUE(form.is(made.get())) << form.form_id;
    }
    // Leaves the registry without these classes, so that a later test in the same process can
    // register them and count its own growth.
    for (const Sys_Form& form : sys_forms) registry.Unregister(form.class_name);
}

}  // namespace
}  // namespace qzv::test
