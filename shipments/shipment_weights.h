// The weights a shipment's documents carry and the shipment's actual weight: each credit
// invoice's invoiced and issued weight and each sales issue voucher's weight, from the item
// weights of their lines. The compensation of a shipment's goods refreshes them, then the
// shipment's totals.
#pragma once

#include <string_view>

#include "core/text_basics.h"

namespace qzv {

class O_Data_Table;

// INV_WEIGHT (sum of QTY times the item's weight, 0 without lines) and INST_AMOUNT (the same of
// ST_QTY) of the credit invoices that are not void: the shipment's when `shipment` is not blank,
// else the one invoice `doc_id`. 0 at once when both are blank. The update's code.
int Update_Invoice_Weights(std::string_view session_id, std::string_view shipment,
                           std::string_view doc_id);
// The same for all the shipment's credit invoices.
int Update_Shipment_Invoice_Weights(std::string_view session_id, std::string_view shipment);
// LABOR (sum of QTY times the item's weight) of the sales issue vouchers: the shipment's when
// `shipment` is not blank, else the voucher `vou_id`. 0 at once when both are blank.
int Update_Stock_Voucher_Weights(std::string_view session_id, std::string_view shipment,
                                 std::string_view vou_id);
// The same for all the shipment's sales issue vouchers.
int Update_Shipment_Stock_Weights(std::string_view session_id, std::string_view shipment);

// One row per non-void document of the flag type in the shipment: FLAG_TYPE, DOC_ID,
// TOTAL_WEIGHT (lines' QTY times the item's weight) and TOTAL_NET_WEIGHT (the same of ST_QTY),
// ordered by FLAG_TYPE, DOC_ID. The read's code.
int Get_Shipment_Doc_Weights(std::string_view session_id, std::string_view shipment,
                             std::string_view flag_type, O_Data_Table& table);
// The sum of their TOTAL_NET_WEIGHT.
long double Get_Shipment_Net_Weight(std::string_view session_id, std::string_view shipment,
                                    std::string_view flag_type);
// TOTAL_WEIGHT = the sum of -1 x VOU_SIGN x QTY x the item's weight over the lines (ST_TRANS) of
// the shipment's stock vouchers (ST_HEAD), with " And " and the extra condition when it is not
// blank: with `per_voucher` '0' one row per VOU_ID ordered by it, else one total row. The
// read's code.
int Get_Shipment_Stock_Weights(std::string_view session_id, std::string_view shipment,
                               T_Logic per_voucher, O_Data_Table& table,
                               std::string_view extra_condition);
// The shipment's sales issue vouchers not marked NO_MODIFY, per voucher.
int Get_Shipment_Issue_Weights(std::string_view session_id, std::string_view shipment,
                               O_Data_Table& table);
// The sum of their weights.
long double Get_Shipment_Issue_Weight(std::string_view session_id, std::string_view shipment);

// The actual weight recomputed (credit invoices' net weight - credit returns' + the issue
// vouchers') and written into ACTUAL_WEIGHT only when its tenths (truncated) differ from the
// stored one's; otherwise nothing written and 0.
int Check_Shipment_Actual_Weight(std::string_view session_id, std::string_view shipment);

// With `invoices` the invoice weights, with `vouchers` the voucher weights, then the shipment's
// totals (Update_Change_Shipment_Totals), each step only after the one before succeeded.
int Refresh_Shipment_Doc_Weights(std::string_view session_id, std::string_view shipment,
                                 bool invoices, bool vouchers);
// Makes Refresh_Shipment_Doc_Weights the compensation's shipment refresh.
void Install_Shipment_Weights_Refresher();

}  // namespace qzv
