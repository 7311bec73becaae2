// The shipment place and delivery enquiries' SQL fragments: the order of the places list by its
// grouping, the status and held conditions of the receivers' delivery list, and the chosen
// field and code range of the delivery summary.
#pragma once

#include <string>
#include <string_view>

#include "core/field_sql.h"

namespace qzv {

// "PLACE.DS_SHIPMENT_PLACE", preceded by the state ("1") or the zone ("2") of the grouping.
std::string Shipment_Place_Order(std::string_view group_by);

// The chosen shipment statuses ("1" discounted, "2" counted, "6" returned) as
// "and ((DS_SHIPMENT.SHIPMENT_STATUS =\"1\") OR ...)"; none chosen selects nothing.
std::string Delivery_Status_Filter(bool discounted, bool counted, bool returned);
// Not held, held or both; neither puts no condition.
std::string Delivery_Held_Filter(bool valid, bool held);

// The delivery summary's range of the chosen field ("DICT.FIELD"): " And F >= :FROM_ID and
// F <= :TO_ID ", the two codes bound.
T_Sql_Fragment Delivery_Id_Filter(std::string_view field, std::string_view from_id,
                                  std::string_view to_id);

}  // namespace qzv
