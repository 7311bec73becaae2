// The rules of the enquiries about money around shipments: the payments received against
// shipments ("Q_DS_Shipment_Pay_Trans"), the credit returns of shipments
// ("Q_DS_SHIPMENT_RET_INV") and the bonus deductions taken for shipments
// ("Q_DS_SHIPMENT_DEDUCT").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "core/field_sql.h"
#include "reports/catalogue/order_entries.h"
#include "reports/catalogue/pair_declarations.h"

namespace qzv {

// The dictionaries of the payments' "for" choice and object list, in order.
const std::vector<std::string>& Ship_Pay_For_Dicts();
// ORDER_BY: "dictionary.field," per order entry, then the payment's date and the line's entry
// date and time.
std::string Ship_Pay_Order_By(const std::vector<T_Order_Entry>& order);
// The payment documents' dates, bound.
T_Sql_Fragment Ship_Pay_Date_Filter(std::string_view from_date, std::string_view to_date);
// REP_TITLE of the "for" entry.
T_Pair_Text Ship_Pay_Title(const T_Pair_Text& entry);

// The caption of a shipment's returns: the shipment, its date (day, month, year) and amount.
std::string Ship_Ret_Group_Caption(std::string_view shipment, std::string_view date,
                                   std::string_view amount, T_Language language);

// The deductions' kinds: both, the deserved ones only, the calculated ones only.
enum T_Ship_Deduct_Type : int { sdtAll, sdtDeserved, sdtCalculated };
// Whether the column of the deserved (else the calculated) deductions shows for the kind.
bool Ship_Deduct_Column_Shown(T_Ship_Deduct_Type type, bool deserved_column);

}  // namespace qzv
