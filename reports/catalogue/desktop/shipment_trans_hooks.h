// The shipment transactions enquiry's code: the "for" choice with its grouping order (the status
// documents' dictionaries joining their documents), the chosen statuses, the payment option and
// the advanced conditions written as fragments; the report's column set, groups and the per-row
// deductions and programme count.
#pragma once

namespace qzv {

void Register_Shipment_Trans_Hooks();

}  // namespace qzv
