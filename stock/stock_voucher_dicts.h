// The numbering dictionaries of the stock vouchers: one per transaction type, each numbering
// VOU_ID within its type (the key TRANS_TYPE;VOU_ID with the type as its initial value) with
// eight zero-padded digits, and the multi-invoice issue's, which numbers TO_PRJ_ID within the
// sales issues.
#pragma once

#include "platform/component/component.h"

namespace qzv {

// Places the entries on the module's data module (before it registers).
void Add_Stock_Voucher_Dicts(plat::Component& data_module);

}  // namespace qzv
