// The registration of the form classes.
#include "shell/desktop/form_classes.h"

#include <string>
#include <vector>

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
#include "ui/forms/dict_data_user_security_form.h"
#include "ui/forms/dict_prop_form.h"
#include "ui/forms/extra_def_form.h"
#include "ui/forms/id_def_form.h"
#include "ui/forms/vouchers_id_form.h"

namespace qzv {

void Register_Form_Classes(std::span<const T_Form_Class> classes) {
    plat::Class_Registry& registry = plat::Class_Registry::Global();
    for (const T_Form_Class& form_class : classes)
        registry.Register(std::string(form_class.Name), form_class.Factory);
}

// The system forms that the Tools menu and the users forms open by form id, each under its
// class name.
void Register_Sys_Forms() {
    static const std::vector<T_Form_Class> classes = {
        Form_Class<TCHANGE_Password_Form>("TCHANGE_Password_Form"),
        Form_Class<TCHANGE_Loc_Password_Form>("TCHANGE_Loc_Password_Form"),
        Form_Class<TExtra_Def_Form>("TExtra_Def_Form"),
        Form_Class<TABOUT_FORM>("TABOUT_FORM"),
        Form_Class<TSecurity_Form>("TSecurity_Form"),
        Form_Class<TO_user_simple>("TO_user_simple"),
        Form_Class<TGroup_Security_Form>("TGroup_Security_Form"),
        Form_Class<TSEARCH_USER>("TSEARCH_USER"),
        Form_Class<T_S_COMP>("T_S_COMP"),
        // Module permissions of users and groups
        Form_Class<TUser_Modules_Perm>("TUser_Modules_Perm"),
        Form_Class<TGroup_Modules_Perm>("TGroup_Modules_Perm"),
        // Working periods and the short-message gateway settings
        Form_Class<TAbsPeriod_Form>("TAbsPeriod_Form"),
        Form_Class<TO_SMS_Config_Form>("TO_SMS_Config_Form"),
        // Code format, voucher numbering and dictionary properties
        Form_Class<TAbs_ID_DEF_FORM>("TAbs_ID_DEF_FORM"),
        Form_Class<TAbs_ID_Vouchers>("TAbs_ID_Vouchers"),
        Form_Class<TO_DICT_Prop_Form>("TO_DICT_Prop_Form"),
        // Dictionary types and values
        Form_Class<TO_DICT_TYPE_FORM>("TO_DICT_TYPE_FORM"),
        Form_Class<TO_DICT_Val_Form>("TO_DICT_Val_Form"),
        Form_Class<TS_DICT_TYPE_FORM>("TS_DICT_TYPE_FORM"),
        Form_Class<TS_DICT_VAL_FORM>("TS_DICT_VAL_FORM"),
        Form_Class<TS_S_DATA_COLLECT>("TS_S_DATA_COLLECT"),
        // Control security per form and background jobs
        Form_Class<TForm_Ctrl_Security>("TForm_Ctrl_Security"),
        Form_Class<To_Background_Process_do_form>("To_Background_Process_do_form"),
        // The system configuration form
        Form_Class<TSys_Config_form>("TSys_Config_form"),
        // Dictionary data security
        Form_Class<TDict_Data_Security_Form>("TDict_Data_Security_Form"),
        Form_Class<TDict_Data_User_Security_Form>("TDict_Data_User_Security_Form"),
        // The user configuration form
        Form_Class<TConfig_form>("TConfig_form"),
        // Any data-entry form printed as a list
        Form_Class<TO_Q_Prn_List>("TO_Q_Prn_List"),
        Form_Class<TO_R_Prn_List>("TO_R_Prn_List"),
        // A chart of report values as a report page
        Form_Class<TO_R_Graph2Rep>("TO_R_Graph2Rep"),
        // The transaction-log enquiries and their removal
        Form_Class<TQ_SYS_TRANS_LOG>("TQ_SYS_TRANS_LOG"),
        Form_Class<TR_SYS_TRANS_LOG>("TR_SYS_TRANS_LOG"),
        Form_Class<TQ_TRANS_Log_SUMMARY>("TQ_TRANS_Log_SUMMARY"),
        Form_Class<TR_TRANS_Log_SUMMARY>("TR_TRANS_Log_SUMMARY"),
        Form_Class<TP_SYS_TRANS_LOG_REMOVE>("TP_SYS_TRANS_LOG_REMOVE"),
        // The saved reports shown again
        Form_Class<TSaved_Report_Form>("TSaved_Report_Form"),
        // The user-permissions enquiry
        Form_Class<TQ_SYS_USER_PERM>("TQ_SYS_USER_PERM"),
        Form_Class<TR_SYS_USER_PERM>("TR_SYS_USER_PERM"),
    };
    Register_Form_Classes(classes);
}

}  // namespace qzv
