// The payable bonus of a distributor. Values reach SQL as literals of the system's notation.
#include "bonus/bonus_payables.h"

#include <cmath>
#include <map>
#include <tuple>

#include "bonus/bonus_queries.h"
#include "core/data_table.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "directsales/kernel/sa_params.h"
#include "directsales/kernel/sales_summaries.h"

namespace qzv {

namespace {

int Param_Int(std::string_view id) {
    // Rounds to the nearest whole number, so a parameter held as 2.9999 gives 3 where a plain cast
    // would give 2.
    return static_cast<int>(std::lround(static_cast<double>(Get_SA_Params().Num(id))));
}

// A stored date as the program's text, cut to its day.
std::string Day_Text(const O_Data_Table& table, std::string_view column, int row) {
    // Dates are compared as text further down, and "2024-03-05 00:00:00" would sort after
    // "2024-03-05"; the cut makes equal days equal.
    const std::string text = table.Get_Cell_AsText(column, row);
    return text.size() > 10 ? text.substr(0, 10) : text;
}

// The reading of the lines into the table: 0 also when no row came.
int Read_Payable_Rows(std::string_view session_id, const Text_Lines& lines, O_Data_Table& rows) {
    const int result = Sql_Lines_To_Data_Table(session_id, lines, rows);
    // Having no payments is the normal case for an unpaid distributor; passed on as a failure, it
    // would end Build_Net_Bonus_Table before any row was made.
    return result == -1225 ? 0 : result;
}

// Used for both the net bonuses and the payments, so the two reads cover the same periods. Each
// query must name its main table A.
std::vector<std::string> Payable_Conditions(std::string_view type, std::string_view distr_id,
                                            std::string_view from_date) {
    return {"where A.BONUS_TYPE = " + Sql_Text_Literal(type),
            "  and A.DISTR_ID = " + Sql_Text_Literal(distr_id),
            "  and A.PERIOD_DATE >= " + Sql_Text_Literal(from_date)};
}

}  // namespace

T_Late_Bonus_Rule Late_Bonus_Rule() {
    return {Param_Int("DS_START_LATE_BONUS_MONTHS"), Param_Int("DS_LATE_BONUS_MONTHS"),
            Param_Int("DS_DAY_NO_FOR_LATE_BONUS")};
}

// With S = 2, L = 3, D = 10 and a period starting 2024-01-01, the windows are 10 to 31 March, 10
// to 30 April and 10 to 31 May. After the expiry, 2024-03-05 therefore gives 20049 and 2024-03-12
// gives 0. The comparisons are of text, so dates must be written year first at full width.
int Late_Bonus_Window(const T_Late_Bonus_Rule& rule, std::string_view bonus_type,
                      std::string_view pay_date, std::string_view exp_date,
                      std::string_view period_start) {
    // An empty expiry date does not pass here; the pay date must then fall inside a late window.
    if (!Is_Empty_Text(exp_date) && pay_date <= exp_date) return 0;
    if (bonus_type == "2" || rule.Day_No <= 0) return DS_Msg_Pay_Date_Not_Allowed;
    for (int k = 0; k < rule.Late_Months; ++k) {
        // Counting from the first of the month keeps the steps independent of the day in
        // period_start.
        const std::string month =
            Add_Months_To_Date(Month_Start_Date(period_start), rule.Start_Months + k);
        const std::string from = Date_With_Day(month, rule.Day_No);
        if (pay_date >= from && pay_date <= Month_End_Date(month)) return 0;
    }
    return DS_Msg_Pay_Date_Not_Allowed;
}

int Check_Late_Bonus_Window(std::string_view session_id, std::string_view bonus_type,
                            std::string_view pay_date, std::string_view exp_date,
                            std::string_view period_start) {
    (void)session_id;
    // Reads the parameters on each call; Build_Net_Bonus_Table reads them once and tests its rows
    // against that one rule.
    return Late_Bonus_Window(Late_Bonus_Rule(), bonus_type, pay_date, exp_date, period_start);
}

T_Bonus_Goods_Limits Bonus_Goods_Limits() {
    return {Get_SA_Params().Num("DS_MAX_BONUS_AS_ITEMS"),
            Get_SA_Params().Num("DS_MAX_LATE_BONUS_AS_ITEMS")};
}

// With limits of 50 late and 100 monthly, a late sum of 40 is enough whatever the month sum is. A
// late sum of 60 decides nothing, and the answer is then yes for a month sum of 80 and no for 120.
// A limit of 0 switches its own test off.
bool Is_Bonus_For_Goods(t_ds_from_what mode, long double late_sum, long double month_sum,
                        const T_Bonus_Goods_Limits& limits) {
    if (mode == fw_from_shipment || mode == fw_from_inv || mode == fw_for_show) return false;
    if (late_sum > 0 && limits.Max_Late > 0 && late_sum <= limits.Max_Late) return true;
    return month_sum > 0 && limits.Max_Month > 0 && month_sum <= limits.Max_Month;
}

bool Is_Bonus_For_Goods(t_ds_from_what mode, long double late_sum, long double month_sum) {
    return Is_Bonus_For_Goods(mode, late_sum, month_sum, Bonus_Goods_Limits());
}

std::string Min_Month_Bonus_Question(T_Language language, long double amount) {
    // The amount shown as the least paid in cash is the goods limit itself, read again when the
    // question is made.
    const std::string limit = Num_To_Str(Bonus_Goods_Limits().Max_Month);
    if (language == ARABIC)
        return "المكافأة = " + Num_To_Str(amount) + " --    أقل مكافأة شهرية تصرف نقدا = " + limit;
    return "Bonus = " + Num_To_Str(amount) + "  --  Min month bonus to be paid = " + limit;
}

std::string Min_Late_Bonus_Question(T_Language language, long double amount) {
    const std::string limit = Num_To_Str(Bonus_Goods_Limits().Max_Late);
    if (language == ARABIC)
        return "المكافأة = " + Num_To_Str(amount) + " --    أقل مكافأة متأخرة تصرف نقدا = " + limit;
    return "Bonus = " + Num_To_Str(amount) + "  --  Min late bonus to be paid = " + limit;
}

// Reads the stored net bonuses, then the payments, and joins them by month. Each net bonus inside
// its payment window becomes a row that is held, paid already or payable. The goods limit comes
// last because it needs the sums of the finished rows.
int Build_Net_Bonus_Table(std::string_view session_id, std::string_view distr_id,
                          std::string_view bonus_type, std::vector<T_Net_Bonus_Row>& rows,
                          t_ds_from_what mode, std::string_view pay_date) {
    rows.clear();
    const T_Late_Bonus_Rule rule = Late_Bonus_Rule();
    // For a pay date of 2024-06-15 and L = 3 the reading starts at 2024-03-01.
    const std::string from_date = Month_Start_Date(Add_Months_To_Date(pay_date, -rule.Late_Months));
    const std::string type = Is_Empty_Text(bonus_type) ? "1" : std::string(bonus_type);

    Text_Lines net_lines{"select A.*,0 as HELD_AMOUNT", "from &DS_MONTH_DISTR_NET_BONUS_TBL A"};
    for (const std::string& line : Payable_Conditions(type, distr_id, from_date))
        net_lines.add(line);
    // Outside a showing only status 0 is read, so the held branch below is reached in a showing
    // only.
    if (mode != fw_for_show) net_lines.add("  and A.TRANS_STATUS = " + Sql_Text_Literal("0"));
    net_lines.add("order by A.PERIOD_DATE");
    O_Data_Table net;
    if (const int result = Read_Payable_Rows(session_id, net_lines, net); result != 0)
        return result;

    // The outer join keeps a payment whose location is not on file; an inner join would drop it
    // and its period would look unpaid.
    Text_Lines paid_lines{"select A.* ,SC.ANAME as SL_LOC_ANAME,SC.LNAME as SL_LOC_LNAME",
                          "from &DS_PAY_FOR_DISTR_TBL A",
                          "  left outer join &SA_Sales_Locations_Tbl SC",
                          "  on A.SL_LOC_ID = SC.SL_LOC_ID"};
    for (const std::string& line : Payable_Conditions(type, distr_id, from_date))
        paid_lines.add(line);
    O_Data_Table paid;
    if (const int result = Read_Payable_Rows(session_id, paid_lines, paid); result != 0)
        return result;
    std::map<std::string, int> paid_by_period;
    // Both sides are brought to the first of the month, so a payment dated within the month still
    // finds its bonus. When a month has several payments, emplace keeps the first one read.
    for (int p = 0; p < paid.Rows_Count(); ++p)
        paid_by_period.emplace(Month_Start_Date(Day_Text(paid, "PERIOD_DATE", p)), p);

    for (int r = 0; r < net.Rows_Count(); ++r) {
        const std::string period = Month_Start_Date(Day_Text(net, "PERIOD_DATE", r));
        const std::string exp_date = Day_Text(net, "EXP_DATE", r);
        // A period outside its window is left out of the table without making the whole call fail.
        if (Late_Bonus_Window(rule, type, pay_date, exp_date, period) != 0) continue;
        T_Net_Bonus_Row row;
        row.Distr_Id = std::string(distr_id);
        row.Period_Date = period;
        const long double amount = net.Get_Cell_AsNum("TRANS_AMOUNT", r);
        row.Bonus_Balance = amount;
        row.Trans_Status = net.Get_Cell_AsText("TRANS_STATUS", r);
        // This follows the expiry date, not the calendar: a January bonus that expires on
        // 2024-02-20 counts as this month's when paid on 2024-02-15 and as late on 2024-03-15.
        row.Bonus_For_This_Month = !Is_Empty_Text(exp_date) && pay_date <= exp_date;
        // Held is tested before paid, so a held period that also has a payment is listed as held.
        if (row.Trans_Status == "1") {
            // Held: listed in a showing only, its amount as held.
            row.Held_Amount = amount;
            // Paid_Amount keeps its 0 here and in the paid branch, so these rows add nothing to
            // the sums although they are still marked allowed.
            row.Bonus_Balance = 0;
            row.Active = row.Printed = false;
            row.Row_Color = Held_Bonus_Row_Color;
            row.Paid_ANotes = net.Get_Cell_AsText("ANAME", r);
            row.Paid_LNotes = net.Get_Cell_AsText("ANAME", r);
        } else if (const auto found = paid_by_period.find(period); found != paid_by_period.end()) {
            const int p = found->second;
            row.Active = row.Printed = false;
            row.Row_Color = Paid_Bonus_Row_Color;
            row.Prev_Paid = paid.Get_Cell_AsNum("PAID_AMOUNT", p);
            row.Paid_Service_Center = paid.Get_Cell_AsText("SL_LOC_ID", p);
            row.Paid_Service_Center_AName = paid.Get_Cell_AsText("SL_LOC_ANAME", p);
            row.Paid_Service_Center_LName = paid.Get_Cell_AsText("SL_LOC_LNAME", p);
            row.Paid_Date = Day_Text(paid, "DOC_DATE", p);
            row.ARemarks = paid.Get_Cell_AsText("ANAME", p);
            row.LRemarks = paid.Get_Cell_AsText("LNAME", p);
            const std::string card = paid.Get_Cell_AsText("ID_CARD", p);
            row.Paid_ANotes = "رقم البطاقة = " + card;
            row.Paid_LNotes = "ID Card = " + card;
        } else {
            row.Paid_Amount = amount;
        }
        rows.push_back(std::move(row));
    }
    // Rows start as allowed, so this first summing takes in each payable amount. If the sums fall
    // within the goods limits, all rows are marked together, and a later Sum_Allowed_Paid gives 0
    // for both sums. For example, a single row of 80 for this month under a monthly limit of 100
    // leaves nothing to pay in cash.
    if (type == "1" && !rows.empty()) {
        long double month_sum = 0, late_sum = 0;
        Sum_Allowed_Paid(rows, month_sum, late_sum);
        if (Is_Bonus_For_Goods(mode, late_sum, month_sum))
            for (T_Net_Bonus_Row& row : rows) row.Allowed = false;
    }
    return 0;
}

void Sum_Allowed_Paid(const std::vector<T_Net_Bonus_Row>& rows, long double& month_sum,
                      long double& late_sum) {
    // Both results are cleared first, so values left from an earlier call do not add up.
    month_sum = late_sum = 0;
    for (const T_Net_Bonus_Row& row : rows) {
        if (!row.Allowed) continue;
        (row.Bonus_For_This_Month ? month_sum : late_sum) += row.Paid_Amount;
    }
}

// Reads the database again for its own rows; a caller that already has the table can use
// Sum_Allowed_Paid on it. The mode matters: from a shipment or an invoice the goods limit is not
// applied, so small bonuses stay in the sums.
int Get_Paid_Split(std::string_view session_id, std::string_view distr_id,
                   std::string_view bonus_type, long double& month_sum, long double& late_sum,
                   t_ds_from_what mode, std::string_view pay_date) {
    std::vector<T_Net_Bonus_Row> rows;
    Build_Net_Bonus_Table(session_id, distr_id, bonus_type, rows, mode, pay_date);
    Sum_Allowed_Paid(rows, month_sum, late_sum);
    return 0;
}

// Joins two readings over the same type and dates: the payments, with the fields of the last one,
// and the totals of the stored net bonuses. The bonus type is passed on as given, without the "1"
// that Build_Net_Bonus_Table puts in for an empty one.
T_Distr_Paid_Bonus_Sums Get_Distr_Paid_Bonus_Sums(std::string_view session_id,
                                                  std::string_view distr_id,
                                                  std::string_view bonus_type,
                                                  std::string_view from_date,
                                                  std::string_view to_date) {
    T_Distr_Paid_Bonus_Sums sums;
    O_Flds last;
    sums.Paid_Month_net_Bonus =
        Get_Distr_Paid_Bonus(session_id, distr_id, bonus_type, from_date, to_date, &last);
    sums.Paid_Doc = last.AsText("DS_PAY_FOR_DISTR");
    sums.Paid_Service_Center = last.AsText("SL_LOC_ID");
    const std::string paid_date = last.AsText("DOC_DATE");
    // The same cut to the day as Day_Text, which works on table cells only.
    sums.Paid_Date = paid_date.size() > 10 ? paid_date.substr(0, 10) : paid_date;
    sums.Paid_AName = last.AsText("ANAME");
    sums.Paid_LName = last.AsText("LNAME");
    sums.Paid_Id_Card = last.AsText("ID_CARD");
    T_DS_Net_Bonus_Totals totals;
    Get_Distr_Net_Bonus_Totals(session_id, distr_id, bonus_type, totals, from_date, to_date);
    sums.Month_TRANS_AMOUNT = totals.Trans_Amount;
    sums.Month_BONUS_AMOUNT = totals.Bonus_Amount;
    sums.TAX_RET_AMOUNT = totals.Tax_Ret_Amount;
    return sums;
}

}  // namespace qzv
