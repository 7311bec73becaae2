// The general ledger's dictionaries that the direct-selling module uses: the accounts ("ACC",
// ACC_TABLE), the analytical numbers ("ID", WHEEL_NO_TBL), the journal voucher types
// ("JVR_TYPE", JVR_TYPE_TBL) and the journal vouchers ("JVR", JVR_HEADER_TBL, numbered per type
// by the dictionary each type registers when it is saved).
#pragma once

#include "platform/component/component.h"

namespace qzv {

// Places the entries on the module's data module (before it registers).
void Add_GL_Dicts(plat::Component& data_module);

}  // namespace qzv
