// The distributor's bonus rows over periods.
#include "bonus/period_bonus_rows.h"

#include "core/data_table.h"
#include "core/dates.h"
#include "core/field_sql.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"

namespace qzv {

namespace {

// Reads a distributor's monthly bonus rows between two periods, completes them with computed
// columns and totals them. DS_Bonus_Months turns the chosen months into the period texts that can
// serve as bounds for Get_Distr_Period_Bonuses, and Sum_Period_Bonuses adds up the table which
// that call filled. The bounds are compared as text, so the zero padding matters: "009" sorts
// before "012", while "9" would sort after "12".
std::string Bonus_Period_Text(int period) { return Pad_Left(std::to_string(period), "0", 3); }

}  // namespace

T_DS_Bonus_Months DS_Bonus_Months(std::string_view session_id, std::string_view from_month,
                                  std::string_view to_month) {
    T_DS_Bonus_Months months;
    // A month not chosen yet leaves its date and period empty (no "0000-00-29").
    const bool from_set = Date_Year_Num(from_month) > 0;
    const bool to_set = Date_Year_Num(to_month) > 0;
    if (from_set) months.from_date = Month_Start_Date(from_month);
    if (to_set) months.to_date = Month_End_Date(to_month);
    // Without a calendar for the module the dates are still returned and both period texts stay
    // empty. The periods are looked up from the computed dates, so the months must be turned into
    // dates first.
    if (const o_periods_basic* periods = Get_Comp_Periods(session_id, "SA")) {
        if (from_set) months.from_period = Bonus_Period_Text(periods->Period_Num(months.from_date));
        if (to_set) months.to_period = Bonus_Period_Text(periods->Period_Num(months.to_date));
    }
    return months;
}

int Get_Distr_Period_Bonuses(std::string_view session_id, std::string_view distr_id,
                             std::string_view from_period, std::string_view to_period,
                             O_Data_Table& rows) {
    rows.Clear();
    T_Sql_Params params;
    const Text_Lines lines{" Select A.PERIOD_NO,A.GRP_COUNT,A.PERSONAL_BP,A.TOTAL_BP",
                           " From &DS_MONTH_CALC_DISTR_TBL A",
                           " Where A.PERIOD_NO >= " + params.Add(IS_TEXT, from_period) +
                               " And A.PERIOD_NO <= " + params.Add(IS_TEXT, to_period) +
                               " And A.DISTR_ID = " + params.Add(IS_TEXT, distr_id),
                           " Order By A.PERIOD_NO"};
    O_Query query;
    const int result = Open_Sql_Lines(session_id, lines, nullptr, query, &params);
    // -1225 does not end the call: the cleared table stays without rows but still gets the added
    // columns, and the result is 0. Other non-zero results leave before the columns are added.
    if (result != 0 && result != -1225) return result;
    if (result == 0) Query_To_Data_Table(query, rows);
    rows.Add_num_Column("COUNTER");
    rows.Add_date_Column("PERIOD_DATE");
    rows.Add_num_Column("SALES_AMOUNT");
    const o_periods_basic* periods = Get_Comp_Periods(session_id, "SA");
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        rows.Set_Cell_AsInt("COUNTER", row, row + 1);
        // PERIOD_NO is text in the row, while the calendar takes a number: "007" becomes 7.
        const int period = Str_To_Int(rows.Get_Cell_AsText("PERIOD_NO", row));
        // With no calendar PERIOD_DATE is not filled, and the other columns still are.
        if (periods != nullptr)
            rows.Set_Cell_AsDate("PERIOD_DATE", row, periods->Start_Date_Of_Period(period));
        // A TOTAL_BP of 150 gives a SALES_AMOUNT of 450.
        rows.Set_Cell_AsNum("SALES_AMOUNT", row, rows.Get_Cell_AsNum("TOTAL_BP", row) * 3);
    }
    return 0;
}

// Needs the SALES_AMOUNT column that Get_Distr_Period_Bonuses adds after its read. A table without
// rows gives zero sums.
T_DS_Period_Bonus_Sums Sum_Period_Bonuses(const O_Data_Table& rows) {
    T_DS_Period_Bonus_Sums sums;
    for (int row = 0; row < rows.Rows_Count(); ++row) {
        sums.grp_count += rows.Get_Cell_AsNum("GRP_COUNT", row);
        sums.personal_bp += rows.Get_Cell_AsNum("PERSONAL_BP", row);
        sums.total_bp += rows.Get_Cell_AsNum("TOTAL_BP", row);
        sums.sales_amount += rows.Get_Cell_AsNum("SALES_AMOUNT", row);
    }
    return sums;
}

}  // namespace qzv
