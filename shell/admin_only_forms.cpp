// The administrator-only forms and the check before one of them opens.
#include "shell/admin_only_forms.h"

#include <array>

#include "core/main_settings.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "shell/security_records.h"

namespace qzv {

namespace {

constexpr int Admin_Only_Form = -1101;

constexpr std::array<std::string_view, 8> Admin_Only_Form_Ids{
    "SYS_CONFIG_FORM",   "SECURITY_FORM",           "GROUP_SECURITY_FORM",
    "USER_MODULES_PERM", "GROUP_MODULES_PERM",      "P_SYS_TRANS_LOG_REMOVE",
    "EXTRA_DEF_FORM",    "CHANGE_LOC_PASSWORD_FORM"};

}  // namespace

bool Is_Admin_Only_Form(std::string_view form_id) {
    const std::string id = Trim_Upper_Text(form_id);
    for (std::string_view admin_id : Admin_Only_Form_Ids)
        if (id == admin_id) return true;
    return false;
}

T_Logic Check_Admin_Only_Form(std::string_view session_id, std::string_view form_id) {
    // One session serves the process: the user of every session is the program's user.
    (void)session_id;
    if (!Is_Admin_Only_Form(form_id)) return Logic_True;
    if (Is_Module_Super_User(Main_Module_Id()) == Logic_True) return Logic_True;
    Show_Error_Msg(Get_Lang1(), Admin_Only_Form);
    return Logic_False;
}

}  // namespace qzv
