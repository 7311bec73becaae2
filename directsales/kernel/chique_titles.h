// Cheque titles: a distributor earns a title by reaching its group count and group BP (or its
// group BP alone) in enough months of a twelve-month window of the monthly bonus results. The run
// grants titles into DS_DISTR_CHIQUE_TITLE_TBL; the suggestion run writes the candidates whose
// number of qualifying months lies in a chosen range into DS_DISTR_CHIQUE_TITLE_SUGGEST_TBL.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

// The number of the module "SA" period of the date, as the three-digit text PERIOD_NO holds.
std::string Title_Period_No(std::string_view session_id, std::string_view date);

// The run over the months from the month of `from_date` to the month of `to_date`: the
// non-old rows of its output table starting in those months are replaced by the titles found.
// With `load_prev` '1' a distributor's titles from before the first month (and his old rows)
// block the same or a lower title; else every row left in the table does. A suggestion run when
// `to_times` > 0. The rows are replaced in one session transaction (the caller's when one is
// open): a failure leaves the table as it was. 0, or the code of the first failing delete or
// insert.
int Calc_Chique_Titles(std::string_view session_id, std::string_view from_date,
                       std::string_view to_date, char load_prev, int from_times, int to_times);

}  // namespace qzv
