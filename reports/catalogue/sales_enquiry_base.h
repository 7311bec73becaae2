// The rules of the sales enquiries' base query form "Q_SALES_ABS": the report types (the ten
// sales dimensions as the form shows them), the groupings each offers, the grouping fields, the
// ORDER BY text with its title in words, and the level the codes are cut to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text_search.h"
#include "reports/catalogue/pair_declarations.h"

namespace qzv {

class o_periods_basic;

// A report type of the form: the stored value, the shown texts (two leading blanks) and the
// captions of the report picture.
struct T_Sales_Report_Type {
    std::string_view Value;
    T_Pair_Text Shown;
    T_Pair_Text Picture_Caption;
};

// The ten report types in the dimensions' order (Object_Sign 1 to 10).
const std::vector<T_Sales_Report_Type>& Sales_Report_Types();

// A grouping entry: its shown texts, its value (a qualified field; empty for "No Grouping") and
// the dictionary id the chosen grouping puts into GROUP_INFO (empty for none).
struct T_Sales_Grouping {
    T_Pair_Text Shown;
    std::string Value;
    std::string Group_Info;
};

// The groupings of a dimension: "No Grouping" first, then those of customers, sales locations,
// salesmen and items; the other dimensions (and none) have "No Grouping" alone.
std::vector<T_Sales_Grouping> Sales_Groupings(int obj_sign);

// The two sorting entries: document id and document date.
std::vector<T_Sales_Grouping> Sales_Sortings();

// GROUP_FLDS: the dimension's key field, behind the grouping value and a comma when a grouping
// is chosen; empty without a dimension.
std::string Sales_Group_Flds(int obj_sign, std::string_view grouping_value);

// ORDER_OPTIONS and ORDER_TITLE of a run.
struct T_Sales_Order {
    std::string Options;
    T_Pair_Text Title;
};

// The dimension's key field, a comma and the sorting value; the title the report type's text,
// " ثم " / " then " and the sorting's text. A grouping goes in front (value and comma, unless the
// options already hold it) and its text before the title.
T_Sales_Order Sales_Order_Options(int obj_sign, const T_Pair_Text& report_type,
                                  const T_Sales_Grouping& sorting,
                                  const T_Sales_Grouping& grouping);
// A grouping in front of the options (value and comma, unless they hold it) and its text before
// the title; nothing for "No Grouping".
void Sales_Order_Grouping_In_Front(T_Sales_Order& order, const T_Sales_Grouping& grouping);

// The fields offered for additional conditions: "dictionary;qualified field" lines, the first
// with its captions.
Text_Lines Sales_Selections_Data();

// The level a typed value stands for: 1 for a value not above 0, the format's levels for a value
// above them.
int Sales_Up_To_Level(int typed, int levels);

// The period criteria: twelve periods from a period number.
struct T_Sales_Periods {
    std::string From_Period;  // three digits
    std::string Start_Date;   // the first day of the first period
    std::string To_Period;    // the period eleven later
    std::string End_Date;     // the last day of that period
};

// The criteria from a period number of the periods (the dates empty without periods); 1203 for
// a number not above 0, else 0.
int Sales_Period_Criteria(const o_periods_basic* periods, int from_period, T_Sales_Periods& out);

}  // namespace qzv
