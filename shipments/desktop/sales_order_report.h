// The sales-order transactions report opened from the shipment form: the query form
// "Q_DS_SALES_ORDER_TRANS" of the report catalogue, got by its form id among the registered form
// classes, given the session and the language and shown with its start, not modal. Nothing
// happens while no form class is registered under that id.
#pragma once

#include <string_view>

#include "core/enumerations.h"

namespace qzv {

// True when the report form was shown.
bool Show_Sales_Order_Trans(std::string_view session_id, T_Language language);

}  // namespace qzv
