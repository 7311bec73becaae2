// The weights a shipment's documents carry: each credit invoice's invoiced and issued weight and
// each sales issue voucher's weight, from the item weights of their lines. The compensation of
// a shipment's goods refreshes them, then the shipment's totals.
#pragma once

#include <string_view>

namespace qzv {

// INV_WEIGHT (sum of QTY times the item's weight) and INST_AMOUNT (sum of ST_QTY times it) of
// the shipment's credit invoices that are not void; 0 at once for a blank shipment. The update's
// code.
int Update_Shipment_Inv_Weights(std::string_view session_id, std::string_view shipment);
// LABOR (sum of QTY times the item's weight) of the shipment's sales issue vouchers; 0 at once
// for a blank shipment. The update's code.
int Update_Shipment_St_Weights(std::string_view session_id, std::string_view shipment);
// With `invoices` the invoice weights, with `vouchers` the voucher weights, then the shipment's
// totals (Update_Change_Shipment_Totals), each step only after the one before succeeded.
int Refresh_Shipment_Doc_Weights(std::string_view session_id, std::string_view shipment,
                                 bool invoices, bool vouchers);
// Makes Refresh_Shipment_Doc_Weights the compensation's shipment refresh.
void Install_Shipment_Weights_Refresher();

}  // namespace qzv
