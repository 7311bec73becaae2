// The hooks of the distributor money enquiries: deductions, bonus payments, unpaid bonuses,
// payment orders and sponsor-change requests.
#pragma once

namespace qzv {

void Register_Distr_Money_Hooks();

}  // namespace qzv
