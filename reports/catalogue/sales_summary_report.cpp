// The sales summary by dimension: ordering and the per-row code condition.
#include "reports/catalogue/sales_summary_report.h"

#include "core/sql_pieces.h"
#include "stock/sales_summary.h"

namespace qzv {

// Prepares the ordering, title and captions of a sales summary by dimension, and the condition
// tying a row to its code. Ordering and condition take their column from the same dimension
// lookup, so they agree on the field.
T_Sales_Order Sales_Summary_Order_Options(int obj_sign, const T_Pair_Text& report_type,
                                          const T_Sales_Grouping& grouping) {
    T_Sales_Order order{Sales_Dimension_Qualified_Fld(obj_sign), report_type};
    Sales_Order_Grouping_In_Front(order, grouping);
    return order;
}

std::string Sales_Summary_Code_Condition(std::string_view session_id, int obj_sign,
                                         std::string_view code, int level, bool level_is_final) {
    const std::string field = Sales_Dimension_Qualified_Fld(obj_sign);
    // A last-level code stands for itself alone, so equality suffices. Higher levels need the
    // prefix match to take in the codes beneath them.
    if (level_is_final) return field + "=" + Sql_Text_Literal(code);
    return field + Sql_Like_Begins(Get_Dict_Code_Level_Prefix(
                       session_id, Sales_Dimension_Dict_Id(obj_sign), code, level));
}

T_Shape_Captions Sales_Summary_Shape_Captions(const T_Pair_Text& caption) {
    return {{"رقم " + caption.A, caption.L + " Id"}, {"إسم " + caption.A, caption.L + " Descr."}};
}

bool Year_To_Period_Allowed(int from_period, int to_period) {
    // From period 3, period 14 is accepted and 15 refused.
    return to_period <= from_period + 11;
}

std::string Period_Month_Caption(std::string_view start_date) {
    // Seven characters cover year and month; a shorter text could make substr throw. "2024-03-01"
    // gives "03--2024".
    if (start_date.size() < 7) return {};
    return std::string(start_date.substr(5, 2)) + "--" + std::string(start_date.substr(0, 4));
}

}  // namespace qzv
