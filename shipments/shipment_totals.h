// The recalculation of a shipment's totals from its non-void documents, which the credit invoice
// and the credit return ask for after every save and delete. The shipment forms that own the
// totals set the routine; until they do, nothing is recalculated.
#pragma once

#include <functional>
#include <string_view>

namespace qzv {

// Recalculates the shipment's totals: 0 or the failure's code.
using T_Shipment_Totals_Routine =
    std::function<int(std::string_view session_id, std::string_view shipment_id)>;

// Sets the routine (none clears it); the one set before is answered.
T_Shipment_Totals_Routine Set_Shipment_Totals_Routine(T_Shipment_Totals_Routine routine);

// The routine's answer for the shipment; 0 without a routine. An empty id changes nothing and
// is still handed on, as the shipment forms expect every save and delete to be announced.
int Update_Shipment_Totals(std::string_view session_id, std::string_view shipment_id);

}  // namespace qzv
