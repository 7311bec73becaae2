// The chosen statuses' condition.
#include "reports/catalogue/status_filter.h"

#include "core/sql_pieces.h"

namespace qzv {

T_Sql_Fragment Status_List_Filter(std::string_view column, const std::vector<std::string>& codes) {
    T_Sql_Fragment f;
    std::string conditions;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (i > 0) conditions += " OR ";
        // Each code as a literal of the system's notation, which the preparation binds.
        conditions += "(" + std::string(column) + " = " + Sql_Text_Literal(codes[i]) + ")";
    }
    if (!conditions.empty()) f.sql = " And (" + conditions + ")";
    return f;
}

}  // namespace qzv
