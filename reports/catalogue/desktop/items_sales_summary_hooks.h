// The code of the items sales summary ("Q_SALES_ITEMS_SUM" / "R_ITEM_SL_SUM"): one row per
// item sold, its figures computed for the row; with "sales only" the items of the date range
// alone, and none whose figures are all zero.
#pragma once

namespace qzv {

void Register_Items_Sales_Summary_Hooks();

}  // namespace qzv
