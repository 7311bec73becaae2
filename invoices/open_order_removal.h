// The removal of open sales orders: the open orders of a date range, told apart into membership
// orders (those holding the new-distributor fee item, DS_NEW_DISTR_FEES_ITEM) and the others, and
// the deletes that remove chosen orders with their stock reservation vouchers ("ST_RS_RSO_O"),
// so that the reserved goods become free. The deletes run inside the caller's transaction.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data_table.h"

namespace qzv {

class O_Flds;

// The open orders (CLOSEDFLAG "0") dated in the range, one row per order (DOC_ID, DOC_DATE) by
// date; only orders holding the item when one is given. The read's result.
int Select_Open_Orders(std::string_view session_id, std::string_view from_date,
                       std::string_view to_date, std::string_view item_id, O_Data_Table& orders);
// The ids of the membership orders of the range (`new_distr`), or of all its other open orders,
// by date.
std::vector<std::string> Load_Open_Order_Ids(std::string_view session_id,
                                             std::string_view from_date, std::string_view to_date,
                                             bool new_distr);
// The open order's header row (DISTR_ID, DOC_DATE, AREMARKS, LREMARKS, QUOT_ID ...): 0, or the
// read's result (-1225 for a closed or unknown order).
int Get_Open_Order(std::string_view session_id, std::string_view order_id, O_Flds& order);

// Deletes the reservation vouchers' lines, then their headers; the order lines, then the order
// headers. Each statement runs only after the previous one succeeded; an empty list (ids that are
// empty values are left out) runs nothing and answers 0. The ids are bound, not written into the
// SQL text.
int Delete_Reservations(std::string_view session_id, const std::vector<std::string>& voucher_ids);
int Delete_Orders(std::string_view session_id, const std::vector<std::string>& order_ids);
// The reservations of the orders, then, when that succeeded, the orders.
int Remove_Open_Orders(std::string_view session_id, const std::vector<std::string>& order_ids,
                       const std::vector<std::string>& voucher_ids);

}  // namespace qzv
