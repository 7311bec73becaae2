// The search forms of the status-change documents: the delivery documents ("S_DS_SHIPMENT_DLV")
// with their receiver's name, the same over the documents of every kind
// ("S_DS_SHIPMENT_RET_DLV"), and the documents by date, notes and number
// ("S_DS_Shipment_TRANS").
#pragma once

#include "directsales/desktop/ds_search_forms.h"

namespace qzv {

class TS_DS_SHIPMENT_DLV : public TDS_Search_Form {
public:
    explicit TS_DS_SHIPMENT_DLV(plat::Component* owner);
};

class TS_DS_SHIPMENT_RET_DLV : public TDS_Search_Form {
public:
    explicit TS_DS_SHIPMENT_RET_DLV(plat::Component* owner);
};

class TS_DS_Shipment_TRANS : public TDS_Search_Form {
public:
    explicit TS_DS_Shipment_TRANS(plat::Component* owner);
};

// The members: columns, SQL and order.
const T_DS_Search_Member& Delivery_Doc_Search_Member();
const T_DS_Search_Member& Ret_Delivery_Doc_Search_Member();
const T_DS_Search_Member& Shipment_Trans_Search_Member();

}  // namespace qzv
