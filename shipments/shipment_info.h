// What the shipment enquiry shows of one shipment: its row with the names of its codes and the
// charge invoice's amount, and the condition of its shipment pick list.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"

namespace qzv {

class O_Flds;

// The pick list's condition: not void, and the distributor, date and status given (values in
// double quotes). Without any of the three no shipment is offered.
std::string Shipment_Info_Search_Where(std::string_view distr_id, std::string_view date,
                                       std::string_view status);

// The shipment's row into `info`, with the names (in the language) of its distributor
// (DISTR_NAME_DISPLAY), receiver (RECEIVER_NAME), sales man (DS_SM_NAME), centre
// (LOC_NAME_DISPLAY), zone, company, place and state (their ids + "_NAME"), the type's
// SHIPPING_AMOUNT and the charge invoice's NET_VAL (WEIGHT_INV_AMOUNT). -1106 without the
// shipment.
int Read_Shipment_Info(std::string_view session_id, std::string_view shipment_id,
                       T_Language language, O_Flds& info);

}  // namespace qzv
