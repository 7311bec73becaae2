// The bonus payout forms, registered under their form classes, and the payment form installed as
// the driver of the payments other documents make.
#pragma once

namespace qzv {

void Register_Bonus_Forms();

}  // namespace qzv
