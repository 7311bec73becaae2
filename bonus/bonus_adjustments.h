// Bulk corrections of a month's bonus rows (DS_MONTH_DISTR_NET_BONUS_TEMP_TBL) from a list of
// distributors read from a spreadsheet: add a bonus, change its amount, stop it with a reason, or
// remove it. The rows are loaded into a data table whose columns the kind gives (filled by
// position), cleaned of heading rows, then applied; only rows of known distributors are applied,
// the others are listed back.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qzv {

class O_Data_Table;

enum class T_Bonus_Adjust_Kind { Add, Modify, Stop, Remove };

// What one apply uses besides the rows: the month's first day, the bonus type value ("1", "2",
// "0" for all, empty when none was chosen) and, for an added bonus, its expiry date.
struct T_Bonus_Adjust_Run {
    T_Bonus_Adjust_Kind Kind;
    std::string Period_Date;
    std::string Bonus_Type;
    std::string Exp_Date;
};

// The table emptied and given the kind's columns: DISTR_ID, then BONUS_AMOUNT and NOTES (add),
// BONUS_AMOUNT (modify) or STOP_RESON (stop).
void Define_Bonus_Adjust_Columns(T_Bonus_Adjust_Kind kind, O_Data_Table& rows);

// From the last row to the first: a DISTR_ID between "a" and "z" or between "A" and "Z" (text
// order, both ends included) is a heading row and is deleted; every other id is rewritten by
// format_id (the distributor code format).
void Clean_Bonus_Adjust_Rows(O_Data_Table& rows,
                             const std::function<std::string(std::string_view)>& format_id);

// The rows of distributors unknown to the system are left out and their ids listed in unknown;
// the others are applied by the run's kind. The first failure ends it with its code (the
// caller's transaction rolls back), else 0. A row matching no bonus row is no error.
int Apply_Bonus_Adjust(std::string_view session_id, const T_Bonus_Adjust_Run& run,
                       O_Data_Table& rows, std::vector<std::string>& unknown);

}  // namespace qzv
