// The shipment search form (form id "S_DS_SHIPMENT"): the shipments with their distributor,
// amounts, status (shown "Partaily Paid" for a paid shipment not paid in full), remarks,
// reference, place, company, state, area notes and the number of their deliveries.
#pragma once

#include "directsales/desktop/ds_search_forms.h"

namespace qzv {

class TS_DS_SHIPMENT : public TDS_Search_Form {
public:
    explicit TS_DS_SHIPMENT(plat::Component* owner);
};

// Its member: columns, SQL and rules.
const T_DS_Search_Member& Shipment_Search_Member();

}  // namespace qzv
