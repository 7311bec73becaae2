// The shipment summary enquiry's rules: shipments totalled per code of the "for" dictionary,
// first broken down by up to five grouping dictionaries; the grouping and code range fragments,
// the titles and each row's deductions.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/field_sql.h"
#include "reports/catalogue/order_entries.h"
#include "reports/catalogue/pair_declarations.h"

namespace qzv {

// The six "for" dictionaries, in the order the combo shows them.
const std::vector<std::string>& Ship_Summary_For_Dicts();

// ORDER_CTRL: "TRANS.field" of each grouping entry, then "TRANS." and the "for" code field.
std::string Ship_Summary_Order_Ctrl(const std::vector<T_Order_Entry>& order,
                                    std::string_view for_field);

// ID_FILTER: the "for" field between the two codes, both bound.
T_Sql_Fragment Ship_Summary_Id_Filter(std::string_view for_field, std::string_view from_id,
                                      std::string_view to_id);

// REP_TITLE of the "for" entry.
T_Pair_Text Ship_Summary_Title(const T_Pair_Text& entry);

// ORDER_IN_TITLE_EDIT: the "for" caption, then "/" and the caption of each grouping entry after
// the first.
T_Pair_Text Ship_Summary_Order_In_Title(const T_Pair_Text& for_entry,
                                        const std::vector<T_Order_Entry>& order);

// The deductions of a summary row: the bonus payments and bonus deductions of the shipments that
// share the row's codes (shipment field, value; an empty code matches none stored), whatever their
// date or void mark, with the advanced conditions (" And ..." runs); when both are 0, the amounts
// the shipments' deduction links keep.
struct T_Ship_Summary_Deduct {
    long double Deserved = 0;
    long double Calculated = 0;
};
T_Ship_Summary_Deduct Ship_Summary_Deductions(
    std::string_view session_id, const std::vector<std::pair<std::string, std::string>>& codes,
    std::string_view extra_filter);

}  // namespace qzv
