// The shipment money enquiries' code: the payments' "for" choice, grouping order, range, date
// and advanced fragments, title, groups and show switches; the returns' shipment captions; the
// deductions' columns by the kind of commission.
#pragma once

namespace qzv {

void Register_Shipment_Pay_Enquiries_Hooks();

}  // namespace qzv
