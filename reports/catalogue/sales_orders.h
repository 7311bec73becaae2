// The sales order enquiries' rules: the transactions' fragments for the "for" dictionary, the
// grouping order, the status and type choice and the period, their titles and per-row values
// (tax, status text, bulk mark); the items summary's status condition.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/field_sql.h"
#include "reports/catalogue/order_entries.h"
#include "reports/catalogue/pair_declarations.h"

namespace qzv {

// The items summary's status condition on the order headers (SOH) by the status choice: "1"
// open orders, "2" closed ones, anything else all.
std::string Order_Items_Status_Filter(std::string_view status);

// ---- The transactions.

// The "for" dictionaries, in the order the combo shows them ("None" follows).
const std::vector<std::string>& Order_Trans_For_Dicts();
// The grouping dictionaries of the object list: the order itself never groups.
const std::vector<std::string>& Order_Trans_Obj_Dicts();

// STATUS_FILTER by the status choice ("1" open, "2" closed, else all) and the type choice ("1"
// cash "CA", "2" shipment "CR", else any).
std::string Order_Trans_Status_Filter(std::string_view status, std::string_view type);
// ORDER_BY: "dictionary.field," per grouping entry, then the order's date, add date and add
// time.
std::string Order_Trans_Order_By(const std::vector<T_Order_Entry>& entries);
// DATE_FILTER on the order's date, the dates bound.
T_Sql_Fragment Order_Trans_Date_Filter(std::string_view from_date, std::string_view to_date);
// REP_TITLE of the "for" entry.
T_Pair_Text Order_Trans_Title(const T_Pair_Text& entry);

// The tax of an order's net total at the percentage and the total after it, each rounded to the
// decimals.
struct T_Order_Tax {
    long double Tax = 0;
    long double Total = 0;
};
T_Order_Tax Order_Tax(long double net_total, long double percent, int decimals);
// The status text of an order's closed mark: "مغلق" / "Closed" for "1", "مفتوح" / "Opened" else.
T_Pair_Text Order_Status_Text(std::string_view closed);
// The bulk mark: "XXX" when the order's delivery reference is longer than five characters.
std::string Order_Bulk_Mark(std::string_view adelivery);

}  // namespace qzv
