// The code of the two daily sales pairs: the query forms refuse to run without both dates; the
// report forms print one row per day of the range, the day's figures read before each row.
#pragma once

namespace qzv {

// The hooks of "Q_DS_DAILY_SALES" and "Q_DS_SHIPMENT_DAILY_SALES".
void Register_Daily_Sales_Hooks();

}  // namespace qzv
