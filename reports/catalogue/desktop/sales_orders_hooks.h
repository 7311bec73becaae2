// The code of the sales order items summary: the status choice as a condition on the orders.
#pragma once

namespace qzv {

// The hooks of "Q_DS_SALES_ORDER_ITEMS_SUMMARY".
void Register_Sales_Orders_Hooks();

}  // namespace qzv
