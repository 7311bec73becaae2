// The money sets summary: per cashier, the notes and coins of each money set counted at the
// cashier deliveries of a service centre and a date range, as amounts or counts.
#pragma once

#include <string_view>

#include "core/text_search.h"

namespace qzv {

class O_Data_Table;

// The SQL of the cashiers' money set lines; the dates and the centre are the parameters
// FROM_DATE, TO_DATE and SL_LOC_ID.
Text_Lines Money_Sets_Summary_SQL();

// The cross table (cashier, names, a column per money set and SUM_1) of the amounts or, with
// `counts`, the counts. The read's result.
int Money_Sets_Summary(std::string_view session_id, std::string_view from_date,
                       std::string_view to_date, std::string_view sl_loc_id, bool counts,
                       O_Data_Table& target);

}  // namespace qzv
