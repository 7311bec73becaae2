// The shipment bakery items enquiry's code: the "for" choice with the grouping order chosen in an
// order-list panel (the "for" dictionary copied into it and kept there), the statuses chosen in a
// second panel, the payment option and the advanced conditions written as fragments; the report's
// hidden columns, groups and status texts.
#pragma once

namespace qzv {

void Register_Bakery_Trans_Hooks();

}  // namespace qzv
