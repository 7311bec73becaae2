// The registration of the form classes.
#include "shell/desktop/form_classes.h"

#include <string>
#include <vector>

#include "shell/desktop/dict_data_security_form.h"
#include "shell/desktop/groups_form.h"
#include "shell/desktop/password_forms.h"
#include "shell/desktop/splash_about.h"
#include "shell/desktop/user_search_forms.h"
#include "shell/desktop/users_forms.h"
#include "ui/forms/dict_data_user_security_form.h"
#include "ui/forms/extra_def_form.h"

namespace qzv {

void Register_Form_Classes(std::span<const T_Form_Class> classes) {
    plat::Class_Registry& registry = plat::Class_Registry::Global();
    for (const T_Form_Class& form_class : classes)
        registry.Register(std::string(form_class.Name), form_class.Factory);
}

// The system forms not built yet join this list with their issues: TUser_Modules_Perm,
// TGroup_Modules_Perm, TConfig_form,
// To_Background_Process_do_form, TQ_SYS_USER_PERM, TR_SYS_USER_PERM, TO_DICT_TYPE_FORM,
// TS_DICT_TYPE_FORM, TO_DICT_Val_Form, TS_DICT_VAL_FORM, TS_S_DATA_COLLECT, TSys_Config_form,
// TAbsPeriod_Form, TAbs_ID_Vouchers, TAbs_ID_DEF_FORM, TO_DICT_Prop_Form, TQ_SYS_TRANS_LOG,
// TR_SYS_TRANS_LOG, TP_SYS_TRANS_LOG_REMOVE, TQ_TRANS_Log_SUMMARY, TR_TRANS_Log_SUMMARY,
// TSaved_Report_Form, TSearch_Printed_Reports, TO_Q_Prn_List, TO_R_Prn_List.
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
        // Dictionary data security
        Form_Class<TDict_Data_Security_Form>("TDict_Data_Security_Form"),
        Form_Class<TDict_Data_User_Security_Form>("TDict_Data_User_Security_Form"),
    };
    Register_Form_Classes(classes);
}

}  // namespace qzv
