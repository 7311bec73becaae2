// The word a shipment enquiry prints in place of a shipment's numeric status: not delivered,
// delivered, paid or part paid, in the report's language; any other status prints its code.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"

namespace qzv {

// Statuses 0, 1 and 2 are not delivered, 3 delivered; 4 is part paid while the shipment's
// amount is above its paid amount (both rounded to three decimals), else paid. The spellings
// are those the users know and stay as they are.
std::string Shipment_Status_Text(T_Language side, std::string_view status, long double amount,
                                 long double paid_amount);

}  // namespace qzv
