// The load of a bonus calculation: the period's dates and earlier periods of the year, and one
// query (grouped sub-queries joined once to the distributors) that gives every distributor not
// held (of a root's downline when a root code is given) with his period points, year bonus,
// activation amount and deductions. Each row becomes a compact record with its activity and
// month status.
#pragma once

#include <string>
#include <string_view>

#include "bonus/bonus_status_rollup.h"
#include "bonus/bonus_tree.h"

namespace qzv {

struct T_Bonus_Params;

// The period's number, dates and month from the company's periods of module "SA"; false when
// the company has none.
bool Read_Bonus_Period(std::string_view session_id, std::string_view period_no,
                       T_Bonus_Period& period);

// Which of the two loads: the month run's (activation amounts, deductions by their bonus month)
// or the in-memory calculation's (no activation amounts, deductions by their date).
enum class T_Month_Load_Kind { Month_Run, In_Memory };

// Appends a record per row, in the query's order, with its status of the month: 0, or the
// query's code with the records made so far. The month run starts from the standing the
// period's month rows kept (a re-run), else from the distributor's.
int Load_Month_Distrs(std::string_view session_id, const T_Bonus_Period& period,
                      std::string_view root_icode, T_Month_Load_Kind kind,
                      const T_Bonus_Params& params, T_Bonus_Tree& tree);

}  // namespace qzv
