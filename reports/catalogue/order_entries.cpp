// The code range of the reports run for a chosen dictionary.
#include "reports/catalogue/order_entries.h"

#include "core/text_basics.h"

namespace qzv {

// Builds the SQL condition and the caption for a range of codes, binding both ends as named
// parameters so that only the field name becomes part of the SQL text.
T_Sql_Fragment Code_Range_Filter(std::string_view field, std::string_view from,
                                 std::string_view to) {
    T_Sql_Fragment fragment;
    if (Trim_Text(field).empty()) return fragment;
    const std::string f(field);
    fragment.sql = " And " + f + " >= " + fragment.params.Add_Named("FROM_CODE", IS_TEXT, from);
    fragment.sql += " And " + f + " <= " + fragment.params.Add_Named("TO_CODE", IS_TEXT, to);
    return fragment;
}

T_Pair_Text Code_Range_Caption(std::string_view from, std::string_view to) {
    // The ends are compared trimmed, so two blank ends also count as one code.
    if (Trim_Text(from) == Trim_Text(to)) return {"لرقم", "For Id."};
    return {"من رقم", "From Id."};
}

}  // namespace qzv
