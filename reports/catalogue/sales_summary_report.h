// The rules of the sales summary by dimension "R_SL_SUM": its ORDER BY text and title, and the
// condition that limits a printed row's figures to its code cut to the chosen level.
#pragma once

#include <string>
#include <string_view>

#include "reports/catalogue/sales_enquiry_base.h"

namespace qzv {

// The dimension's key field, a grouping value and a comma in front (unless the key holds it);
// the title the report type's texts, the grouping's texts and " ثم " / " then " in front.
T_Sales_Order Sales_Summary_Order_Options(int obj_sign, const T_Pair_Text& report_type,
                                          const T_Sales_Grouping& grouping);

// The condition line of a code cut to a level: at the dictionary's last level the dimension's
// qualified field equal to the code, else a LIKE on the code's first levels and the format's
// separator (wildcards in the code standing for themselves). The code goes in as a literal,
// bound when the query is prepared.
std::string Sales_Summary_Code_Condition(std::string_view session_id, int obj_sign,
                                         std::string_view code, int level, bool level_is_final);

// The first two column captions of the summary's report picture for a dimension's picture
// caption: "رقم " and "إسم " before the Arabic caption, " Id" and " Descr." after the English.
struct T_Shape_Captions {
    T_Pair_Text Id, Name;
};
T_Shape_Captions Sales_Summary_Shape_Captions(const T_Pair_Text& caption);

// Whether a last period lies within the twelve from the first (not beyond first + 11).
bool Year_To_Period_Allowed(int from_period, int to_period);

// The caption of a period's month: "MM--YYYY" of its start date ("YYYY-MM-DD"); empty without.
std::string Period_Month_Caption(std::string_view start_date);

}  // namespace qzv
