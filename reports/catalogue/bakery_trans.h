// The shipment bakery items enquiry's rules: the quantities of bakery items (PR_PART_NO "R")
// that went out with the shipments of a period, per grouping codes, shipment and item; the
// fragments a run writes for the "for" dictionary and the grouping order, and the titles.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/field_sql.h"
#include "reports/catalogue/order_entries.h"
#include "reports/catalogue/pair_declarations.h"

namespace qzv {

// The "for" dictionaries, in the order the combo shows them ("None" follows).
const std::vector<std::string>& Bakery_For_Dicts();
// The grouping dictionaries the order panel offers.
const std::vector<std::string>& Bakery_Order_Dicts();

// The table a dictionary's codes are read from: "ST_ITEM" for the item, else "DS_SHIPMENT".
std::string Bakery_Code_Table(std::string_view dict_id);

// FIELD_FILTER: the "for" code between the two codes (bound) on Bakery_Code_Table "." field;
// empty without a dictionary.
T_Sql_Fragment Bakery_Field_Filter(std::string_view dict_id, std::string_view field,
                                   std::string_view from_id, std::string_view to_id);

// ORDER_BY: "table.field" of each grouping entry followed by ",", then "DS_SHIPMENT.DS_SHIPMENT,"
// unless an entry is the shipment itself, then "ST_ITEM.ITEM_ID".
std::string Bakery_Order_By(const std::vector<T_Order_Entry>& entries);
// ALL_ORDER_BY: the text with every "DS_SHIPMENT." and "ST_ITEM." (of any letter case) read as
// "A.", the outer query's derived table.
std::string Bakery_All_Order_By(std::string_view order_by);

// ST_FILTER: stock issues for sales orders only.
inline constexpr std::string_view Bakery_St_Filter = " AND ( INV.TRANS_TYPE = \"SL_IS_SLO_O\")";

// REP_TITLE of the "for" entry.
T_Pair_Text Bakery_Title(const T_Pair_Text& entry);

}  // namespace qzv
