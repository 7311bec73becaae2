// Opening a form by its form id: the open form of the id, else one of the registered form class
// "T" + id, given the user's permissions on it, shown modally with a key value put into its key
// control, and the key the user chose or created handed back. The permissions come from the
// program's menus and rights (the active main menu's item for the form, else the user's rights
// on it), which install the source this unit asks; the first source is the signed-in user's rights;
// without a source no form opens.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/enumerations.h"

namespace qzv {

class O_Form;
class O_Perms;

// What the permissions of a form are asked for.
struct T_Form_Perms_Request {
    std::string session_id;
    std::string module_id;
    std::string dict_id;
    std::string form_id;
    std::string comp_id;
};

// The user's permissions on a form; none when the user has none.
using T_Form_Perms_Source = std::function<std::unique_ptr<O_Perms>(const T_Form_Perms_Request&)>;

// Installs the source of form permissions (an empty one removes it) and answers the one before.
// The first source is the signed-in user's rights (Get_User_Form_Perms).
T_Form_Perms_Source Set_Form_Perms_Source(T_Form_Perms_Source source);
// The installed source's answer; none without a source.
std::unique_ptr<O_Perms> Get_Form_Perms(const T_Form_Perms_Request& request);

// The installed source's permissions of the signed-in user on the form (its module,
// dictionary id, name as form id and company) given to the form: 0, or -1106 (the form keeps
// its permissions) when there are none.
int Load_Form_Permissions(O_Form& form);

// Opens the form of the id modally: -1123 for an empty id, for no permission or a form that
// cannot be created; -1101 (its message shown) for an administrator-only form that the user may
// not open (Check_Admin_Only_Form); otherwise 0, with key_value taken from the form's key control
// when the form has one. An open form of the id is taken unless it is inside a modal loop already.
// A dictionary-driven form is given a user-defined dictionary id, the form parameter, the
// order to load its permissions when it activates and the key value (cleared when it does not
// validate). The form is freed when it closes.
int Open_Form_By_Form_Id(std::string_view session_id, T_Language language,
                         std::string_view owner_module_id, std::string& key_value,
                         std::string_view form_param, std::string_view dict_id,
                         std::string_view form_id, std::string_view comp_id,
                         std::string_view module_id);

}  // namespace qzv
