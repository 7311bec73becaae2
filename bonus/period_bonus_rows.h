// A distributor's monthly bonus results over a range of months, as the enquiry
// "P_DS_DISTR_BONUSES" shows them: the months turned into dates and three-digit periods of
// module "SA", the rows of DS_MONTH_CALC_DISTR_TBL between the periods in period order with the
// period's start date and the sales amount (three times the total BP), and their sums.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

class O_Data_Table;

// The first day of the first month, the last day of the last month and their periods.
struct T_DS_Bonus_Months {
    std::string from_date, to_date, from_period, to_period;
};

// The sums the enquiry's footer shows.
struct T_DS_Period_Bonus_Sums {
    long double grp_count = 0, personal_bp = 0, total_bp = 0, sales_amount = 0;
};

// The months are any dates within them ("YYYY-MM-DD"). A period is the number of module "SA"'s
// period of the date, zero-padded to three digits.
T_DS_Bonus_Months DS_Bonus_Months(std::string_view session_id, std::string_view from_month,
                                  std::string_view to_month);
// The rows of the distributor whose PERIOD_NO lies between the periods (both included; texts
// compared), ordered by PERIOD_NO: COUNTER (1..n), PERIOD_NO, PERIOD_DATE, GRP_COUNT,
// PERSONAL_BP, TOTAL_BP and SALES_AMOUNT. The read's result (0 also for no rows).
int Get_Distr_Period_Bonuses(std::string_view session_id, std::string_view distr_id,
                             std::string_view from_period, std::string_view to_period,
                             O_Data_Table& rows);
T_DS_Period_Bonus_Sums Sum_Period_Bonuses(const O_Data_Table& rows);

}  // namespace qzv
