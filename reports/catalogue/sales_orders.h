// The sales order enquiries' conditions.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

// The items summary's status condition on the order headers (SOH) by the status choice: "1"
// open orders, "2" closed ones, anything else all.
std::string Order_Items_Status_Filter(std::string_view status);

}  // namespace qzv
