// Locks on dictionary values that a form holds while it edits them.
#pragma once

#include <string_view>

namespace qzv {

// Releases the lock a form holds on one dictionary value; no value is locked yet, so there is
// nothing to release and it answers 0.
int Unlock_Record(std::string_view session_id, std::string_view dict_id,
                  std::string_view form_name);

}  // namespace qzv
