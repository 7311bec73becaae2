// The code of the sales order enquiries: the transactions' "for" choice with its grouping order,
// status and type choice and advanced conditions written as fragments, and the report's tax,
// status and bulk values and groups; the items summary's status choice as a condition.
#pragma once

namespace qzv {

// The hooks of "Q_DS_SALES_ORDER_TRANS" and "Q_DS_SALES_ORDER_ITEMS_SUMMARY".
void Register_Sales_Orders_Hooks();

}  // namespace qzv
