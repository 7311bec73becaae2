// The direct-selling coded lists as members of the master-data form family
// (ds_master_forms.h): shipment receivers, places, companies, zones and types, states, sales
// managers, the four item classifications, banks, service centres with their linked stores,
// customer groups and tax groups with their slabs. Hierarchical lists take their level and
// detailed flag from the code; flat lists save level 1 and detailed.
#pragma once

#include <vector>

#include "directsales/desktop/ds_master_forms.h"

namespace qzv {

// The members in menu order.
std::vector<T_Master_Member> DS_Coded_List_Members();

}  // namespace qzv
