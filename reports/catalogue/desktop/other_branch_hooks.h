// The hooks of the enquiries over the vouchers that move reserved goods between branches.
#pragma once

namespace qzv {

void Register_Other_Branch_Hooks();

}  // namespace qzv
