// The code of the shipment place and delivery pairs: the places list ordered and grouped by
// state or zone, the receivers' delivery list with its status and held conditions, and the
// delivery summary per receiver or salesman over deliveries or payments.
#pragma once

namespace qzv {

// The hooks of "Q_DS_SHIPMENT_PLACE_DATA", "Q_DS_SHIPMENT_RECEIVER_DLV" and
// "Q_DS_SHIPMENT_RECEIVE_SUMMARY".
void Register_Shipment_Places_Hooks();

}  // namespace qzv
