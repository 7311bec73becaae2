// The code of the three reports shaped by code: the money sets summary (a cross table of the
// cashiers' counted money sets), the distributor activity (the columns a stored procedure
// returns) and the item-group sales summary (each group's sales figures worked out per row).
#pragma once

namespace qzv {

// The hooks of "Q_DS_Money_sets_summary", "Q_DS_DISTR_ACTIVITY" and "ITEM_GRP_SALES_SUMMARY".
void Register_Coded_Reports_Hooks();

}  // namespace qzv
