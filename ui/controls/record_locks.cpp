// Record locks.
#include "ui/controls/record_locks.h"

namespace qzv {

int Unlock_Record(std::string_view /*session_id*/, std::string_view /*dict_id*/,
                  std::string_view /*form_name*/) {
    return 0;
}

}  // namespace qzv
