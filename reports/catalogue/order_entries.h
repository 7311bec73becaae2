// The dictionaries a report is run "for" and grouped by: an entry of the "for" choice or of the
// grouping order list of a query form, and the code range filter and caption of such reports.
#pragma once

#include <string>
#include <string_view>

#include "core/field_sql.h"
#include "reports/catalogue/pair_declarations.h"

namespace qzv {

// A dictionary entry: its id (empty for the "None" entry), the column that carries its codes
// and its object names.
struct T_Order_Entry {
    std::string Dict_Id;
    std::string Field;
    T_Pair_Text Text;
};

// " And F >= :FROM_CODE And F <= :TO_CODE" with the two codes bound; empty without a field.
T_Sql_Fragment Code_Range_Filter(std::string_view field, std::string_view from,
                                 std::string_view to);

// The caption of a code range: "لرقم" / "For Id." when both ends hold the same code, else
// "من رقم" / "From Id.".
T_Pair_Text Code_Range_Caption(std::string_view from, std::string_view to);

}  // namespace qzv
