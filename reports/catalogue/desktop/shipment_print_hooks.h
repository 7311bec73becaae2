// The code of the shipment print: each table runs for the shipment of the page, and the items
// table works out the delivered, received and reserved quantities of the credit invoices.
#pragma once

namespace qzv {

// The hooks of "Q_DS_SHIPMENT_PRINT".
void Register_Shipment_Print_Hooks();

}  // namespace qzv
