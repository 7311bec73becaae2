// The users and sales summaries' rules.
#include "reports/catalogue/user_sales_summaries.h"

#include "core/dates.h"
#include "core/field_sql.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/query.h"
#include "data/sql_runners.h"

namespace qzv {

// Computes the figures and totals of the user and sales summaries and builds the filter and
// caption texts that go with them. Three private helpers hold the sales and invoice arithmetic,
// and both the row figures and the running totals use them, so a total adds up the same numbers
// the rows show. Sales_Summary_Opening assigns its sums to the totals while Add_Sales_Summary_Row
// adds to them, so the opening read has to come before the first row is added.
std::string User_Inv_Filter(bool credit) {
    return credit ? " (A.FLAG_TYPE = \"CR\"  OR A.FLAG_TYPE = \"RD\")"
                  : " (A.FLAG_TYPE = \"CA\"  OR A.FLAG_TYPE = \"RC\")";
}

// The amounts are tested one by one rather than summed: cash sales of 100 with cash returns of 100
// cancel out, yet the user still belongs in the list.
bool User_Summary_Listed(const T_User_Summary_Amounts& a) {
    return a.Distr_Paid != 0 || a.Cash != 0 || a.Credit != 0 || a.Ret_Cash != 0 ||
           a.Ret_Credit != 0 || a.Payment != 0;
}

namespace {

// Returns reduce sales: cash 100, credit 50 and returns of 20 and 10 give 120.
long double net_sales(const T_DS_Sales_Data& d) {
    return d.Cash.Net_Amount + d.Credit.Net_Amount - d.Ret_Cash.Net_Amount -
           d.Ret_Credit.Net_Amount;
}
long double total_sales(const T_DS_Sales_Data& d) {
    return d.Cash.Amount + d.Credit.Amount - d.Ret_Cash.Amount - d.Ret_Credit.Amount;
}
long double inv_count(const T_DS_Sales_Data& d) {
    // The cast on the first operand carries the whole chain in long double. The result goes below
    // zero when returns outnumber sales.
    return static_cast<long double>(d.Cash.Count) + d.Credit.Count - d.Ret_Cash.Count -
           d.Ret_Credit.Count;
}

}  // namespace

// When the answer is false, number keeps the caller's earlier value, so the result must be tested
// before number is used.
bool Sales_Summary_Figure(const T_DS_Sales_Data& d, std::string_view id, long double& number) {
    const T_DS_Status_Data& s = d.Status;
    if (Same_Text(id, "NEW_START"))
        number = s.New_Recruit;
    else if (Same_Text(id, "NEW_RECRUITS"))
        number = s.New_Active_Recruit;
    else if (Same_Text(id, "RECRUIT_AVERAGE")) {
        if (s.New_Recruit <= 0) return false;
        // Multiplying in long double before dividing keeps the fraction: 3 active of 8 recruits
        // gives 37.5. The row's figure is not rounded, unlike the report total.
        number = static_cast<long double>(s.New_Active_Recruit) * 100 / s.New_Recruit;
    } else if (Same_Text(id, "INACTIVE"))
        number = s.InActive;
    else if (Same_Text(id, "TERMINATED"))
        number = s.Terminated;
    else if (Same_Text(id, "FILE_COUNT"))
        number = static_cast<long double>(s.Active) + s.New_Active_Recruit + s.New_Active;
    else if (Same_Text(id, "NET_SALES"))
        number = net_sales(d);
    else if (Same_Text(id, "TOTAL_SALES"))
        number = total_sales(d);
    else if (Same_Text(id, "INV_COUNT"))
        number = inv_count(d);
    else if (Same_Text(id, "INV_AVERAGE")) {
        // Returns can bring the net count to zero or below, and then there is no average to show.
        if (inv_count(d) <= 0) return false;
        number = Round_Num(0, total_sales(d) / inv_count(d));
    } else
        return false;
    return true;
}

void Add_Sales_Summary_Row(const T_DS_Sales_Data& data, T_Sales_Summary_Totals& totals) {
    totals.Net_Sales += net_sales(data);
    totals.Total_Sales += total_sales(data);
    totals.Inv_Count += inv_count(data);
}

bool Recruit_Average_Total(long double new_recruits, long double new_active_recruits,
                           long double& number) {
    if (new_recruits <= 0) return false;
    // The average is taken from the summed counts, not from the rows' averages: rows of 1 in 2 and
    // 1 in 8 give 2 x 100 / 10 = 20, not the 31.25 between 50 and 12.5.
    number = Round_Num(0, new_active_recruits * 100 / new_recruits);
    return true;
}

int Sales_Summary_Opening(std::string_view session_id, T_Sales_Summary_Totals& totals,
                          T_Sales_Summary_Unit unit, std::string_view first,
                          std::string_view last) {
    const bool daily = unit == ssuDay;
    const std::string key = daily ? "DAY_DATE" : "PERIOD_NO";
    T_Sql_Params params;
    // Period numbers are bound as text, so their order relies on equal length: "010" sorts before
    // "9" only as text, hence the three digits.
    const T_Data_Type type = daily ? IS_DATE : IS_TEXT;
    const Text_Lines lines{"Select  Sum(CA + CR - RC - RD) As TOTAL_SALES",
                           ",Sum(NON_ST_CA + NON_ST_CR - NON_ST_RC - NON_ST_RD) As NON_SALES",
                           ",Sum(CA_COUNT + CR_COUNT - RC_COUNT - RD_COUNT) As INV_COUNT",
                           daily ? "FROM &DS_DAILY_SUMMARY_TBL" : "FROM &DS_PERIOD_SUMMARY_TBL",
                           "Where " + key + " >= " + params.Add_Named("OPEN_FROM", type, first),
                           "And " + key + " <= " + params.Add_Named("OPEN_TO", type, last)};
    O_Query query;
    // On an error the totals are left as the caller passed them.
    if (const int error = Open_Sql_Lines(session_id, lines, nullptr, query, &params); error != 0)
        return error;
    if (query.Eof()) return 0;
    totals.Total_Sales = query.AsNum("TOTAL_SALES");
    totals.Net_Sales = totals.Total_Sales - query.AsNum("NON_SALES");
    totals.Inv_Count = query.AsNum("INV_COUNT");
    return 0;
}

std::string Sales_Summary_Month_Text(std::string_view end_date, T_Language language) {
    const std::string date = Trim_Text(end_date);
    // The month is cut from positions 5 and 6, so a shorter text yields an empty caption.
    // "2024-03-31" gives year 2024 and month 3.
    if (date.size() < 7) return {};
    const int month = Text_To_Int(date.substr(5, 2));
    return date.substr(0, 4) + " " +
           (language == ARABIC ? Month_Name_Arabic(month) : Month_Name_Latin(month));
}

}  // namespace qzv
