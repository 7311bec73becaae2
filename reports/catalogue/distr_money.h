// The rules of the distributor money enquiries (payments, unpaid bonuses, payment orders and
// sponsor-change requests): the conditions the query forms add to the SQL, every chosen code and
// prefix bound, and the words the reports print in place of codes.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/field_sql.h"

namespace qzv {

// The distributor extras' fields, for the select list in self-contractor mode.
std::string Distr_Extra_Fields();
// The left join of the distributor extras' table (named with its "&" mark) as EXTRA on DISTR.
std::string Distr_Extra_Table(std::string_view table);

// Appends the payment-type condition on the extras' bank account: "BANK" keeps the distributors
// with an account, "CASH" those without; any other code adds nothing.
void Add_Pay_Type_Filter(T_Sql_Fragment& into, std::string_view pay_type);
// Appends the tax-status condition unless the code is "ALL"; the empty code is the normal status,
// which a distributor without an extras row or status has too.
void Add_Tax_Status_Filter(T_Sql_Fragment& into, std::string_view tax_status);
// Appends the condition that the column begins with the prefix (its "%" and "_" stand for
// themselves).
void Add_Prefix_Filter(T_Sql_Fragment& into, std::string_view column, std::string_view prefix);
// The condition on the payment order's status; none for the empty code (all statuses).
T_Sql_Fragment Order_Status_Filter(std::string_view order_status);

// "Doc Dlv" for status 1, "Doc Paid" for 2, nothing else.
std::string Payment_Order_Status_Text(T_Language side, std::string_view order_status);
// "Held" when the month's net bonus is held ('1'), else nothing.
std::string Bonus_Held_Text(T_Language side, std::string_view trans_status);
// "done" for a sponsor-change request of status "20", else nothing.
std::string Sponsor_Request_Status_Text(T_Language side, std::string_view status);

}  // namespace qzv
