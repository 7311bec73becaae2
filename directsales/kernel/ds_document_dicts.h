// The numbering dictionaries of the direct-selling documents that the module's start numbers
// (stock vouchers, offers, exchanges, shipments and their steps, payments, deductions, cashier
// deliveries, multi-issues, sales orders, sponsor changes, compensations): continuous automatic
// numbers, on the document's table where it is declared. The invoice dictionaries are placed by
// Add_Invoice_Dicts (invoices/ds_abs_inv.h).
#pragma once

#include "platform/component/component.h"

namespace qzv {

// Places the entries on the module's data module (before it registers).
void Add_DS_Document_Dicts(plat::Component& data_module);

}  // namespace qzv
