// The rules of the form printers form that need no form: under which user a form's printing
// settings and its printer parameter are kept.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

// The key user of the settings: for an administrator the user typed, or "NO" (every user) when
// none is typed; for any other user the machine's name when the settings go by machine, else
// the session's user.
std::string Form_Printers_Key_User(bool administrator, bool by_machine, std::string_view typed_user,
                                   std::string_view machine_name, std::string_view session_user);

// REC_OWNER of a settings row kept by machine.
constexpr const char* Form_Printers_Machine_Owner = "1";

}  // namespace qzv
