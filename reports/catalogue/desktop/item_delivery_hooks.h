// The hooks of the enquiries over items sold and not yet, or only later, issued from stock.
#pragma once

namespace qzv {

void Register_Item_Delivery_Hooks();

}  // namespace qzv
