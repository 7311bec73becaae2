// The hooks of the enquiry over cancelled sales issues, removed programmes and distributor
// changes.
#pragma once

namespace qzv {

void Register_Deleted_Issues_Hooks();

}  // namespace qzv
