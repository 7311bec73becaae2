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

// The cash shipment search form (form id "S_DS_CASH_SHIP"): the shipments with their date,
// distributor, amount and remarks; the number's pick list keeps to cash shipments.
class TS_DS_CASH_SHIP : public TDS_Search_Form {
public:
    explicit TS_DS_CASH_SHIP(plat::Component* owner);
};
const T_DS_Search_Member& Cash_Ship_Search_Member();

}  // namespace qzv
