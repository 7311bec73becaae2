// The form printers' key user.
#include "stock/form_printer_rules.h"

#include "core/text_basics.h"

namespace qzv {

// A typed user of blanks alone counts as none, so an administrator then gets "NO". by_machine
// changes nothing for an administrator, nor typed_user for anyone else.
std::string Form_Printers_Key_User(bool administrator, bool by_machine, std::string_view typed_user,
                                   std::string_view machine_name, std::string_view session_user) {
    if (administrator) {
        const std::string typed = Trim_Text(typed_user);
        return typed.empty() ? std::string("NO") : typed;
    }
    return Trim_Text(by_machine ? machine_name : session_user);
}

}  // namespace qzv
