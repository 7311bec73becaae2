// The order stamp of a sales-order shipment ("ABC-3/1": the batch ABC of 3 orders): the checks
// when the shipment takes a sales order, the batch's stamp recovered from the shipment's
// invoices, and the lock that claims the batch for this program instance while the shipment is
// built (a row of the lock table under the dictionary "ORDER_STAMP", the stamp as its form).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "stock/order_stamp.h"

namespace qzv {

// What the choice of a sales order answers.
enum class T_Order_Stamp_Choice {
    Accepted,
    In_Use,           // another user holds the chosen order's batch
    Check_Failed,     // the lock table could not be read (logged, no message)
    Without_Bulk,     // the shipment's batch has a maximum, the order no serial
    Ref_Not_Matched,  // the shipment's batch has a maximum, the order is of another batch
    With_Bulk,        // the shipment holds sales-order invoices without a batch
};

// The checks of a chosen sales order (stamp `chosen`, its ADELIVERY `so_serial_no`) on a
// shipment whose batch is `shipment`, holding `so_invoices` sales-order invoices. They run only
// while the shipment's stamp has no code character; otherwise the order is accepted.
T_Order_Stamp_Choice Check_Order_Stamp_Choice(std::string_view session_id,
                                              const t_ds_order_stamp_rec& shipment,
                                              const t_ds_order_stamp_rec& chosen,
                                              std::string_view so_serial_no, int so_invoices);
// The refusal's message (empty for Accepted and Check_Failed).
std::string Order_Stamp_Choice_Text(T_Order_Stamp_Choice choice, std::string_view stamp,
                                    T_Language language);

// The save's refusal of a sales-order shipment whose batch is not complete: two messages, the
// second with the counts.
std::string Order_Batch_Incomplete_Text(T_Language language);
std::string Order_Batch_Count_Text(int used, int max_order, T_Language language);

// The first order reference that parses as a stamp gives the batch; none leaves it cleared.
t_ds_order_stamp_rec Recover_Order_Stamp(const std::vector<std::string>& order_refs);

// Claims the batch for this program instance (a stamp without a code character claims nothing):
// 0, -1160 when another program holds it, -1057 on another refusal.
int Lock_Order_Stamp(std::string_view session_id, std::string_view stamp);
// Deletes this instance's lock row of the stamp; 0 when there is none.
int Unlock_Order_Stamp(std::string_view session_id, std::string_view stamp);

}  // namespace qzv
