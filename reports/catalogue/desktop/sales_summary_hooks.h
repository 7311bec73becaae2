// The hooks of the sales summary by dimension "Q_SALES_SUMMARY" / "R_SL_SUM".
#pragma once

namespace qzv {

void Register_Sales_Summary_Hooks();

}  // namespace qzv
