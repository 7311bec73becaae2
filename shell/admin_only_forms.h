// The forms that only an administrator may open: the users and groups, their module rights, the
// system configuration, the removal of transaction-log rows, the extra data definitions and the
// location password. Every opening of a form by its id asks the check, not only a menu click.
#pragma once

#include <string_view>

#include "core/enumerations.h"

namespace qzv {

// Whether the form id (trimmed, any letter case) is one of the administrator-only forms.
bool Is_Admin_Only_Form(std::string_view form_id);

// '1' when the signed-in user may open the form: any form that is not administrator-only, or
// an administrator-only form for an administrator or a super user of the program's module
// (whose rights are read first). Otherwise message -1101 in the first language, and '0'.
T_Logic Check_Admin_Only_Form(std::string_view session_id, std::string_view form_id);

}  // namespace qzv
