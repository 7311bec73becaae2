// The summary records of the direct-selling module: the sales of a distributor or a period by
// invoice type with the counts of distributors by status, and the net-bonus totals of the bonus
// payment summaries. Every member starts at 0; a clear gives the record a fresh value.
//
// The daily and period sales summaries: one row a day in DS_DAILY_SUMMARY_TBL (by DAY_DATE) and
// one a fiscal period of module "SA" in DS_PERIOD_SUMMARY_TBL (by PERIOD_NO), each holding the
// sales of the invoice kinds CA, RC, CR and RD (non-void invoices of distributors of
// DS_DISTR_TBL, returns as stored, without their sign) and the counts of new and (re)activated
// distributors. An extra condition is SQL the program wrote over the aliases of the query it
// joins (A and B as each query names them), never typed text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text_search.h"

namespace qzv {

class O_Flds;

// The sales of one invoice type.
struct T_DS_Inv_Type_Data {
    long double Non_Stock_Amount = 0;
    long double Amount = 0;
    long double Net_Amount = 0;
    long double BP = 0;
    long double BV = 0;
    int Count = 0;
};

// Counts of distributors by status.
struct T_DS_Status_Data {
    int New_Recruit = 0;
    int New_Active_Recruit = 0;
    int New_Active = 0;
    int Active = 0;
    int InActive = 0;
    int Terminated = 0;
};

struct T_DS_Sales_Data {
    T_DS_Inv_Type_Data Cash;
    T_DS_Inv_Type_Data Ret_Cash;
    T_DS_Inv_Type_Data Credit;
    T_DS_Inv_Type_Data Ret_Credit;
    T_DS_Status_Data Status;
};

// The five amounts of the net-bonus totals; the bonus payment queries fill the transferred
// amount, the bonus amount and the returned tax, and leave the first and the fourth at 0.
struct T_DS_Net_Bonus_Totals {
    long double Amount_1 = 0;
    long double Trans_Amount = 0;
    long double Bonus_Amount = 0;
    long double Amount_4 = 0;
    long double Tax_Ret_Amount = 0;
};

void Clear_Inv_Type_Data(T_DS_Inv_Type_Data& data);
void Clear_Status_Data(T_DS_Status_Data& data);
void Clear_Sales_Data(T_DS_Sales_Data& data);
void Clear_Net_Bonus_Totals(T_DS_Net_Bonus_Totals& totals);

// ---- The row of a summary
// The twenty-six stored figures as number fields with the update operator usAdd (a save that
// finds the row adds them to it): NON_ST_CA, CA, CA_BP, CA_BV, CA_COUNT, the same for RC, CR and
// RD, then NEW_START_COUNT, NEW_RECRUIT_COUNT, NEW_ACTIVE_COUNT, ACTIVE_COUNT, INACTIVE_COUNT and
// TERMINATED_COUNT. Net_Amount has no column.
void Sales_Data_To_Flds(const T_DS_Sales_Data& data, O_Flds& flds);
// The figures of a row (a missing column reads 0), each kind's Net_Amount computed.
void Flds_To_Sales_Data(T_DS_Sales_Data& data, const O_Flds& flds);

// ---- The figures of days
// Cash, Ret_Cash, Credit and Ret_Credit of the invoices between the dates (the invoice alias A,
// the distributor's B); a kind without invoices, or a failed read, keeps its zeros. Always 0.
int Calc_Day_Sales_By_Kind(std::string_view session_id, std::string_view from_date,
                           std::string_view to_date, std::string_view extra_condition,
                           T_DS_Sales_Data& data);
// The distributors who joined between the dates (alias A); 0 when none.
int Count_Distr_Joined(std::string_view session_id, std::string_view from_date,
                       std::string_view to_date, std::string_view extra_condition);
// The distributors (alias A, their invoices B) whose non-void invoices' BP from the start of the
// period of `date` to `date` reach the parameter DS_MIN_RECRUIT_BP; unless `status` is "*", only
// those whose year status holds `status` or "9" for the month before that period (none in
// period 1, whose month position is 0).
int Count_Distr_Reaching_Min_BP(std::string_view session_id, std::string_view status,
                                std::string_view date, std::string_view extra_condition);
// Those of Count_Distr_Reaching_Min_BP on `date` less those on the day before when `date` is
// later than its period's start (the first day of a period counts on its own). Read in one
// query over the distributors with invoices on `date`: no one else's sums change that day.
int Count_Distr_Newly_Reaching_Min_BP(std::string_view session_id, std::string_view status,
                                      std::string_view date, std::string_view extra_condition);
// The query of Count_Distr_Newly_Reaching_Min_BP for each status, its count in the column
// COUNT_<i> (from 0).
Text_Lines Newly_Reaching_Min_BP_Sql(std::string_view session_id,
                                     const std::vector<std::string>& statuses,
                                     std::string_view date, std::string_view extra_condition);
// New_Recruit (joined that day), and New_Active_Recruit, New_Active and Active (newly reaching
// for "N", "I" and "*", in one query); the other counts are left.
void Calc_Day_Status_Counts(std::string_view session_id, std::string_view date,
                            std::string_view extra_condition, T_DS_Status_Data& status);
// Reloads the shared sales parameters, computes the day's figures and saves them under DAY_DATE
// (replace '1' deletes the day's row first, in the same transaction): the save's result.
int Build_Day_Summary(std::string_view session_id, std::string_view date,
                      std::string_view extra_condition, char replace);

// ---- The figures of periods
// InActive and Terminated: the period's distributors of the monthly calculation whose status
// begins with "I" resp. "T".
void Calc_Period_Status_Counts(std::string_view session_id, std::string_view period_no,
                               T_DS_Status_Data& status);
// The sums of the day rows of the period's days: every figure but Net_Amount, InActive and
// Terminated.
void Sum_Day_Summaries(std::string_view session_id, std::string_view period_no,
                       T_DS_Sales_Data& data);
// Computes the period's figures and saves them under PERIOD_NO as Build_Day_Summary saves.
int Build_Period_Summary(std::string_view session_id, std::string_view period_no, char replace);

}  // namespace qzv
