// The rules of the users summary ("Q_DS_USER_SUMMARY") and of the monthly and daily sales
// summaries ("Q_DS_SALES_SUMMARY", "Q_DS_DAILY_SALES_SUMMARY"), twins that differ only in the
// row unit: a fiscal period of DS_PERIOD_SUMMARY_TBL or a day of DS_DAILY_SUMMARY_TBL.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "directsales/kernel/sales_summaries.h"

namespace qzv {

// ---- Users summary
// The kinds of invoice whose users are listed: cash sales and returns, or credit ones.
std::string User_Inv_Filter(bool credit);
// The six amounts of a user's row; a row whose six are all 0 is not listed.
struct T_User_Summary_Amounts {
    long double Distr_Paid = 0;
    long double Cash = 0;
    long double Credit = 0;
    long double Ret_Cash = 0;
    long double Ret_Credit = 0;
    long double Payment = 0;
};
bool User_Summary_Listed(const T_User_Summary_Amounts& amounts);

// ---- Sales summaries
enum T_Sales_Summary_Unit : int { ssuMonth, ssuDay };

// The running totals of a report.
struct T_Sales_Summary_Totals {
    long double Net_Sales = 0;
    long double Total_Sales = 0;
    long double Inv_Count = 0;
};

// The figures of one row, by column id: NEW_START, NEW_RECRUITS, RECRUIT_AVERAGE (only with new
// recruits), INACTIVE, TERMINATED, FILE_COUNT, NET_SALES, TOTAL_SALES, INV_COUNT, INV_AVERAGE
// (only with invoices); false for another id or a figure the row has not.
bool Sales_Summary_Figure(const T_DS_Sales_Data& data, std::string_view column_id,
                          long double& number);
// The row's net sales, sales and invoice count added to the running totals.
void Add_Sales_Summary_Row(const T_DS_Sales_Data& data, T_Sales_Summary_Totals& totals);
// The total of RECRUIT_AVERAGE: new active recruits x 100 / new recruits over the report,
// rounded; false without new recruits.
bool Recruit_Average_Total(long double new_recruits, long double new_active_recruits,
                           long double& number);

// The opening totals of a report: the rows of the table of the unit from `first` up to `last`
// (period numbers in three digits, or dates), read into `totals` (net = sales - non-stock
// sales); 0 (sums over no row read 0), or the read's error.
int Sales_Summary_Opening(std::string_view session_id, T_Sales_Summary_Totals& totals,
                          T_Sales_Summary_Unit unit, std::string_view first, std::string_view last);

// A month's row caption: the year of the period's end date, a blank and the month's name.
std::string Sales_Summary_Month_Text(std::string_view period_end_date, T_Language language);

}  // namespace qzv
