// The tree rules of the monthly bonus run: a distributor's activity and status in the month
// (set when his record is loaded), and the roll-up of his figures into his sponsor's record
// with the marking of sponsor levels (run for every record in the walk, after his amounts).
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "bonus/bonus_tree.h"

namespace qzv {

struct T_Bonus_Params;

// The period being calculated: its number, first and last day, and the month of the first day.
struct T_Bonus_Period {
    int Period_No = 0;
    std::string Period_Text;  // three digits
    std::string From_Date, To_Date;
    int From_Month = 0;
};

// The status letter of the record's year status at month count n ('9' when its slot falls below
// 1) and the status it reads as.
char Year_Status_Letter(const T_Bonus_Node& node, int n);
// The inactive and terminated limits of each reference date met in one calculation, worked out
// once per date (distributors share few dates): for the parameters of that calculation.
class T_Status_Windows {
public:
    const std::pair<std::string, std::string>& Limits(std::string_view reference,
                                                      const T_Bonus_Params& params);

private:
    std::unordered_map<std::string, std::pair<std::string, std::string>> F_Limits;
};

// Activity in the month (Personal_BP at least the recruit minimum and above 0), then the month's
// status from the previous month's, the join date and the dates the last invoice (or the join,
// without one) gives with the inactive and terminated windows; a case the rules leave open
// keeps the loaded status. The month's letter goes into the year status. `windows` keeps the
// limits of the dates for the next records of the calculation.
void Set_Distr_Month_Status(T_Bonus_Node& node, const T_Bonus_Params& params,
                            const T_Bonus_Period& period, std::string_view last_inv_date,
                            std::string_view join_date, T_Status_Windows* windows = nullptr);

// Adds the record's points, PD bonuses, separated volumes, title amounts and counts into its
// sponsor's record (none without a sponsor) and sets the record's separated flag: a record at
// the highest PD level (separated_level) gives only his personal points and one Grp_Count.
void Roll_Up_Into_Sponsor(T_Bonus_Tree& tree, int index, int separated_level, int period_no);

// Marks the record's sons, and below each son not yet marked his whole unmarked line, with the
// record's Distr_Level (when above 0). The marks (Sponsor_Separted_Level, one per record) are
// kept apart from the records while the walk builds them: a line is walked down in a small array.
void Mark_Sponsor_Levels(const T_Bonus_Tree& tree, int index, std::vector<std::int32_t>& marks,
                         std::vector<std::int32_t>& stack);

}  // namespace qzv
