// The compensation enquiries' rules: the transactions (one row per compensated item) and the
// summary (their quantities summed), each for a level with a code range and grouped by up to five
// chosen fields. Here are the SQL fragments of a run, the report title and the group captions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/field_sql.h"
#include "core/text_search.h"
#include "reports/catalogue/order_entries.h"
#include "reports/catalogue/pair_declarations.h"

namespace qzv {

enum T_Compensate_Report : int { crTrans, crSummary };

// The dictionaries offered as level and as grouping fields, in their order.
const std::vector<std::string>& Compensate_Dicts();
// The most grouping fields a run takes.
inline constexpr int Compensate_Max_Groups = 5;

// The code range of the level (Code_Range_Filter) on Q, the level's dictionary id (transactions)
// or "TRANS" (summary), "." and the field the code edit finds its code by. Empty without a level.
T_Sql_Fragment Compensate_Field_Filter(T_Compensate_Report report, std::string_view dict_id,
                                       std::string_view fld, std::string_view from_id,
                                       std::string_view to_id);
// ORDER_BY (and the summary's SELECT and GROUP BY head). Transactions: "key.field," per grouping
// entry, then the document's date, add date and add time. Summary: "TRANS.field" per grouping
// entry, then the level's field (when a level is chosen), "TRANS.ITEM_ID" when still empty.
std::string Compensate_Order_By(T_Compensate_Report report,
                                const std::vector<T_Order_Entry>& groups,
                                std::string_view level_fld);
// The period on TRANS.DOC_DATE, the dates bound.
T_Sql_Fragment Compensate_Date_Filter(std::string_view from_date, std::string_view to_date);
// REP_TITLE of a level.
T_Pair_Text Compensate_Title(T_Compensate_Report report, const T_Pair_Text& level);
// A group's caption in one language: the entry's text, " : ", the code, three blanks and the name.
std::string Compensate_Group_Caption(std::string_view entry_text, std::string_view code,
                                     std::string_view name);

}  // namespace qzv
