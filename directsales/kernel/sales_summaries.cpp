// The summary records of the direct-selling module and the daily and period sales summaries.
#include "directsales/kernel/sales_summaries.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_search.h"
#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "data/query.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "data/transaction_writes.h"
#include "directsales/kernel/sa_params.h"

namespace qzv {

// Builds the daily and period summary rows of direct selling: sales figures for four invoice kinds
// plus counts of distributors by status. Build_Day_Summary reloads the shared parameters, queries
// invoices and distributors for one date and saves the result; Build_Period_Summary adds up the
// saved day rows, so these have to exist before it runs. Two tables, one of kinds and one of
// counts, drive the writing of a row, the reading of it and the period sums, which keeps columns
// and record fields in step.
void Clear_Inv_Type_Data(T_DS_Inv_Type_Data& data) { data = T_DS_Inv_Type_Data{}; }

void Clear_Status_Data(T_DS_Status_Data& data) { data = T_DS_Status_Data{}; }

void Clear_Sales_Data(T_DS_Sales_Data& data) { data = T_DS_Sales_Data{}; }

void Clear_Net_Bonus_Totals(T_DS_Net_Bonus_Totals& totals) { totals = T_DS_Net_Bonus_Totals{}; }

namespace {

// The invoice kinds in the order of the row's columns, with the part each fills. A kind's
// columns are NON_ST_<kind>, <kind>, <kind>_BP, <kind>_BV and <kind>_COUNT.
struct Summary_Kind {
    // Serves both as the value compared with an invoice's FLAG_TYPE and as the stem of the column
    // names, so it cannot be changed for one use alone.
    const char* kind;
    T_DS_Inv_Type_Data T_DS_Sales_Data::*part;
};
// Invoices of a flag type that is not listed here are read but add to no figure.
constexpr Summary_Kind summary_kinds[] = {{"CA", &T_DS_Sales_Data::Cash},
                                          {"RC", &T_DS_Sales_Data::Ret_Cash},
                                          {"CR", &T_DS_Sales_Data::Credit},
                                          {"RD", &T_DS_Sales_Data::Ret_Credit}};

// The status counts in the order of the row's columns; the first four are the day rows' own.
struct Summary_Count {
    const char* column;
    int T_DS_Status_Data::*count;
};
// Column and field names do not run in parallel: NEW_START_COUNT holds New_Recruit, while
// NEW_RECRUIT_COUNT holds New_Active_Recruit. Pair them by this table, not by name.
constexpr Summary_Count summary_counts[] = {
    {"NEW_START_COUNT", &T_DS_Status_Data::New_Recruit},
    {"NEW_RECRUIT_COUNT", &T_DS_Status_Data::New_Active_Recruit},
    {"NEW_ACTIVE_COUNT", &T_DS_Status_Data::New_Active},
    {"ACTIVE_COUNT", &T_DS_Status_Data::Active},
    {"INACTIVE_COUNT", &T_DS_Status_Data::InActive},
    {"TERMINATED_COUNT", &T_DS_Status_Data::Terminated}};
// The number of leading entries above that a period sums from its day rows. INACTIVE_COUNT and
// TERMINATED_COUNT come from Calc_Period_Status_Counts instead; moving one of them among the first
// four would let the sums overwrite it.
constexpr int summary_day_counts = 4;

// The five stored columns of a kind, in the row's order.
std::vector<std::string> Kind_Columns(const std::string& kind) {
    // "CA" gives NON_ST_CA, CA, CA_BP, CA_BV and CA_COUNT. Read_Kind_Figures and
    // Sales_Data_To_Flds go by these positions, so a change of order has to be made in all three.
    return {"NON_ST_" + kind, kind, kind + "_BP", kind + "_BV", kind + "_COUNT"};
}

// The figures of a kind from its five columns (as Kind_Columns names them), Net_Amount left.
template <class Read>
void Read_Kind_Figures(const std::string& kind, T_DS_Inv_Type_Data& part, Read read) {
    const std::vector<std::string> columns = Kind_Columns(kind);
    part.Non_Stock_Amount = read(columns[0]);
    part.Amount = read(columns[1]);
    part.BP = read(columns[2]);
    part.BV = read(columns[3]);
    part.Count = Trunc_To_Int(read(columns[4]));
}

void Compute_Net_Amount(T_DS_Inv_Type_Data& part) {
    // Sales of 1000 with 150 of non-stock items leave a net amount of 850.
    part.Net_Amount = part.Amount - part.Non_Stock_Amount;
}

// The module's periods; null without them.
const o_periods_basic* SA_Periods(std::string_view session_id) {
    return Get_Comp_Periods(session_id, "SA");
}

int Period_Of_Date(std::string_view session_id, std::string_view date) {
    const o_periods_basic* periods = SA_Periods(session_id);
    // 0 stands for a session without periods; Period_Start and Period_End answer an empty text in
    // the same case.
    return periods == nullptr ? 0 : periods->Period_Num(date);
}

std::string Period_Start(std::string_view session_id, int period_no) {
    const o_periods_basic* periods = SA_Periods(session_id);
    return periods == nullptr ? std::string() : periods->Start_Date_Of_Period(period_no);
}

std::string Period_End(std::string_view session_id, int period_no) {
    const o_periods_basic* periods = SA_Periods(session_id);
    return periods == nullptr ? std::string() : periods->End_Date_Of_Period(period_no);
}

// The year status's position of the month before period p: ((p - 2) remainder 12) + 1, the
// remainder with the dividend's sign (C++'s %), so 0 for period 1.
int Prev_Month_Position(int period_no) { return (period_no - 2) % 12 + 1; }

// "SubString(text,position,1)" in the function name of the session's database.
std::string Month_Letter_Sql(std::string_view session_id, std::string_view text, int position) {
    // Positions count from 1. Period 5 gives position 4, so on SQLite the result is
    // SubStr(A.YEAR_STATUS,4,1); period 14 gives 12 % 12 + 1 = 1 and starts the text again.
    const char* function = Session_Native_Driver_Is(session_id, "SQLITE") ? "SubStr" : "SubString";
    return std::string(function) + "(" + std::string(text) + "," + std::to_string(position) + ",1)";
}

// "(<letter>,"9")": the letters that hold a status s in a month.
std::string Status_Letters(std::string_view status) {
    // The letter 9 is accepted along with the status asked for, so a distributor with 9 in that
    // month counts both under "N" and under "I".
    return "(" + Sql_Text_Literal(status) + "," + Sql_Text_Literal("9") + ")";
}

// Reads the shared object, whose values date from its last load; Build_Day_Summary loads it again
// before it gets here.
std::string Min_Recruit_BP_Text() { return Num_To_Str(Get_SA_Params().Num("DS_MIN_RECRUIT_BP")); }

void Add_Extra_Condition(std::string_view extra_condition, Text_Lines& lines) {
    // The condition comes without a leading And and goes in as it stands, so its names must suit
    // each query that receives it: the alias A is the invoice table in Calc_Day_Sales_By_Kind but
    // the distributor table in the count queries.
    if (!extra_condition.empty()) lines.add("And " + std::string(extra_condition));
}

// Deletes the key's row when `replace` is '1', then saves the figures under the key (module
// "SA"), in one transaction.
int Save_Summary(std::string_view session_id, std::string_view table, const O_Flds& keys,
                 const T_DS_Sales_Data& data, char replace) {
    O_Flds flds;
    Sales_Data_To_Flds(data, flds);
    return Write_In_Session_Transaction(session_id, [&] {
        // With a value other than '1' an existing row is left in place for the save to meet. A
        // failed delete returns its code before the save is tried.
        if (replace == '1')
            if (const int r = Delete_Recs(session_id, table, &keys, ""); r != 0) return r;
        return Save_Std_Rec(session_id, "SA", table, flds, keys);
    });
}

}  // namespace

// ---- The row of a summary

void Sales_Data_To_Flds(const T_DS_Sales_Data& data, O_Flds& flds) {
    for (const Summary_Kind& k : summary_kinds) {
        const T_DS_Inv_Type_Data& part = data.*k.part;
        const std::vector<std::string> columns = Kind_Columns(k.kind);
        // The figures stand in the order of Kind_Columns and must be as many, since the loop below
        // takes its length from the names. Net_Amount has no column, as it can be derived from the
        // first two.
        const long double figures[] = {part.Non_Stock_Amount, part.Amount, part.BP, part.BV,
                                       static_cast<long double>(part.Count)};
        for (std::size_t i = 0; i < columns.size(); ++i)
            flds.Add_Num_Fld_Op(columns[i], usAdd, figures[i]);
    }
    // All six counts are written for a day row too, although the day's queries fill just the first
    // four.
    for (const Summary_Count& c : summary_counts)
        flds.Add_Num_Fld_Op(c.column, usAdd, data.Status.*c.count);
}

void Flds_To_Sales_Data(T_DS_Sales_Data& data, const O_Flds& flds) {
    auto read = [&](const std::string& column) { return flds.get_num(column); };
    for (const Summary_Kind& k : summary_kinds) {
        T_DS_Inv_Type_Data& part = data.*k.part;
        Read_Kind_Figures(k.kind, part, read);
        // Not stored in the row, so it is worked out again from the two amounts just read.
        Compute_Net_Amount(part);
    }
    for (const Summary_Count& c : summary_counts)
        data.Status.*c.count = Trunc_To_Int(flds.get_num(c.column));
}

// ---- The figures of days

int Calc_Day_Sales_By_Kind(std::string_view session_id, std::string_view from_date,
                           std::string_view to_date, std::string_view extra_condition,
                           T_DS_Sales_Data& data) {
    // The join leaves out invoices whose distributor has no row in the distributor table. A null
    // VOID counts as not void, hence the separate test for it.
    Text_Lines lines{"Select A.Flag_Type",
                     ",Sum(A.INV_NET_AFTER_TAX) As TOTAL_SALES,COUNT(A.DOC_ID) As INV_COUNT",
                     ",Sum(A.NON_STOCK_TOTAL) As NON_STOCK_SALES",
                     ",Sum(A.TOTAL_BP) As TOTAL_BP,Sum(A.TOTAL_BV) As TOTAL_BV",
                     "From &AR_Inv_Tbl A",
                     "     ,&DS_DISTR_Tbl B",
                     "Where A.DOC_DATE >=" + Sql_Text_Literal(from_date),
                     "  And A.DOC_DATE <=" + Sql_Text_Literal(to_date),
                     "  And A.DISTR_ID = B.DISTR_ID",
                     "  AND (A.VOID < \"1\" or A.VOID is NULL)"};
    Add_Extra_Condition(extra_condition, lines);
    // The kinds are told apart as the rows are read, not in the condition: a condition on
    // FLAG_TYPE would lead SQLite to read the invoices of every date by the FLAG_TYPE;DOC_ID
    // index rather than the day's by DOC_DATE.
    lines.add("GROUP BY A.FLAG_TYPE");
    O_Query query;
    // If the query cannot be opened, the figures stay as the caller passed them.
    if (Open_Sql_Lines(session_id, lines, nullptr, query) != 0) return 0;
    for (; !query.Eof(); query.Next()) {
        const std::string kind = query.AsText_trim("FLAG_TYPE");
        for (const Summary_Kind& k : summary_kinds) {
            if (kind != k.kind) continue;
            // The figures are assigned, not added, and a kind without invoices gets no row from
            // the grouping, so the caller has to hand in a cleared record to get zeros for it.
            T_DS_Inv_Type_Data& part = data.*k.part;
            part.Non_Stock_Amount = query.AsNum("NON_STOCK_SALES");
            part.Amount = query.AsNum("TOTAL_SALES");
            part.BP = query.AsNum("TOTAL_BP");
            part.BV = query.AsNum("TOTAL_BV");
            part.Count = query.AsInt("INV_COUNT");
            Compute_Net_Amount(part);
        }
    }
    return 0;
}

int Count_Distr_Joined(std::string_view session_id, std::string_view from_date,
                       std::string_view to_date, std::string_view extra_condition) {
    // Both ends are included, so a single day is asked for by passing the same date twice, as
    // Calc_Day_Status_Counts does.
    Text_Lines lines{"Select Count(A.DISTR_ID) As DISTR_COUNT ", "From &DS_DISTR_TBL A ",
                     "Where A.JOIN_DATE >=" + Sql_Text_Literal(from_date),
                     "  And A.JOIN_DATE <=" + Sql_Text_Literal(to_date)};
    Add_Extra_Condition(extra_condition, lines);
    return Get_Sql_Int(session_id, lines, "DISTR_COUNT");
}

int Count_Distr_Reaching_Min_BP(std::string_view session_id, std::string_view status,
                                std::string_view date, std::string_view extra_condition) {
    // The inner query adds up each distributor's BP from the start of the period holding the date
    // up to the date itself and keeps those at or above the minimum; the outer one counts them.
    // With a minimum of 100, invoices of 60 and 50 make 110 and count as one distributor.
    const int period_no = Period_Of_Date(session_id, date);
    Text_Lines lines{"Select Count(DISTR_ID) As DISTR_COUNT",
                     "From (Select A.Distr_Id",
                     "      From &DS_DISTR_TBL A",
                     "           ,&AR_INV_TBL B",
                     "Where A.DISTR_ID = B.DISTR_ID",
                     "AND (B.VOID < \"1\" or B.VOID is NULL)"};
    // The status is looked up in the month before the period; "*" leaves the test out, so
    // distributors count whatever their letter is.
    if (status != "*")
        lines.add("  And (" +
                  Month_Letter_Sql(session_id, "A.YEAR_STATUS", Prev_Month_Position(period_no)) +
                  " in " + Status_Letters(status) + ")");
    lines.add("  And B.DOC_DATE >=" + Sql_Text_Literal(Period_Start(session_id, period_no)));
    lines.add("  And B.DOC_DATE <=" + Sql_Text_Literal(date));
    Add_Extra_Condition(extra_condition, lines);
    lines.add("Group By A.DISTR_ID");
    // The bracket closes the subquery opened in the second line. The alias after it is needed on
    // databases that demand a name for a derived table.
    lines.add("Having Sum(B.TOTAL_BP) >= " + Min_Recruit_BP_Text() + ") As Distr_Id");
    return Get_Sql_Int(session_id, lines, "DISTR_COUNT");
}

// The newly reaching counts of the day for each status (one column COUNT_<i> each): the
// distributors with a non-void invoice on the day are the only ones whose sums from the period's
// start change that day, so the count is the number of them who reach the minimum by the day
// less those who reached it before the day (a sum over no earlier invoice is null and reaches
// nothing). The day's invoices are read by DOC_DATE, each such distributor's by DISTR_ID and
// DOC_DATE.
Text_Lines Newly_Reaching_Min_BP_Sql(std::string_view session_id,
                                     const std::vector<std::string>& statuses,
                                     std::string_view date, std::string_view extra_condition) {
    const int period_no = Period_Of_Date(session_id, date);
    const std::string min_bp = Min_Recruit_BP_Text();
    const std::string day = Sql_Text_Literal(date);
    // With a minimum of 100, a distributor at 80 before the day and 110 after it gives 1 - 0 = 1,
    // and one going from 120 to 150 gives 1 - 1 = 0. Should the day's BP be negative and take 120
    // down to 80, the result is 0 - 1 = -1, so the count is a net change.
    const std::string reached = "(Case When C.BP_TO_DAY >= " + min_bp +
                                " Then 1 Else 0 End - Case When C.BP_BEFORE_DAY >= " + min_bp +
                                " Then 1 Else 0 End)";
    Text_Lines lines;
    std::string select = "Select ";
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        if (i > 0) select += ",";
        // Columns are numbered by the place of the status in the list, and the callers read them
        // back by that number.
        const std::string column = "COUNT_" + std::to_string(i);
        // The text in `reached` brings its own brackets, so Sum can stand straight in front of it.
        if (statuses[i] == "*")
            select += "Sum" + reached + " As " + column;
        else
            select += "Sum(Case When C.MONTH_STATUS In " + Status_Letters(statuses[i]) + " Then " +
                      reached + " Else 0 End) As " + column;
    }
    lines.add(select);
    lines.add("From (Select A.DISTR_ID");
    // Max turns the letter into an aggregate, as the grouping is by DISTR_ID alone.
    lines.add("      ,Max(" +
              Month_Letter_Sql(session_id, "A.YEAR_STATUS", Prev_Month_Position(period_no)) +
              ") As MONTH_STATUS");
    lines.add("      ,Sum(B.TOTAL_BP) As BP_TO_DAY");
    // There is no Else, so the invoices of the day itself give null, which Sum passes over.
    lines.add("      ,Sum(Case When B.DOC_DATE < " + day +
              " Then B.TOTAL_BP End) As BP_BEFORE_DAY");
    // Distinct keeps one row per distributor. Without it, two invoices of 30 on the day would each
    // be joined to both, making 120 instead of 60.
    lines.add("      From (Select Distinct D.DISTR_ID From &AR_INV_TBL D");
    lines.add("            Where D.DOC_DATE = " + day);
    lines.add("            AND (D.VOID < \"1\" or D.VOID is NULL)) E");
    // SQLite keeps the written order of tables in a Cross Join, so it starts from the day's
    // distributors and looks up the rest for them. The conditions that link the tables stand in
    // the Where part.
    lines.add("      Cross Join &DS_DISTR_TBL A");
    lines.add("      Cross Join &AR_INV_TBL B");
    lines.add("Where A.DISTR_ID = E.DISTR_ID");
    lines.add("  And B.DISTR_ID = A.DISTR_ID");
    lines.add("  AND (B.VOID < \"1\" or B.VOID is NULL)");
    lines.add("  And B.DOC_DATE >=" + Sql_Text_Literal(Period_Start(session_id, period_no)));
    lines.add("  And B.DOC_DATE <=" + day);
    // Applies to the distributors and the invoices being summed, not to the subquery that picks
    // the day's distributors.
    Add_Extra_Condition(extra_condition, lines);
    lines.add("Group By A.DISTR_ID) C");
    return lines;
}

int Count_Distr_Newly_Reaching_Min_BP(std::string_view session_id, std::string_view status,
                                      std::string_view date, std::string_view extra_condition) {
    return Get_Sql_Int(
        session_id,
        Newly_Reaching_Min_BP_Sql(session_id, {std::string(status)}, date, extra_condition),
        "COUNT_0");
}

void Calc_Day_Status_Counts(std::string_view session_id, std::string_view date,
                            std::string_view extra_condition, T_DS_Status_Data& status) {
    status.New_Recruit = Count_Distr_Joined(session_id, date, date, extra_condition);
    O_Query query;
    // One query yields all three counts, numbered in the order of the list passed here. When it
    // fails or gives no row, the three keep the values they came with.
    if (Open_Sql_Lines(
            session_id,
            Newly_Reaching_Min_BP_Sql(session_id, {"N", "I", "*"}, date, extra_condition), nullptr,
            query) != 0 ||
        query.Eof())
        return;
    status.New_Active_Recruit = query.AsInt("COUNT_0");
    status.New_Active = query.AsInt("COUNT_1");
    // Not the sum of the two counts above: "*" also takes in distributors with other letters, and
    // one with the letter 9 is in both of them.
    status.Active = query.AsInt("COUNT_2");
}

int Build_Day_Summary(std::string_view session_id, std::string_view date,
                      std::string_view extra_condition, char replace) {
    // Has to come first, because the minimum BP used by the status counts is taken from the shared
    // parameters, which would otherwise keep the values of an earlier load.
    Load_DS_Params_And_Srv_Center(session_id);
    T_DS_Sales_Data data;
    Calc_Day_Sales_By_Kind(session_id, date, date, extra_condition, data);
    Calc_Day_Status_Counts(session_id, date, extra_condition, data.Status);
    O_Flds keys;
    keys.Add_Date_Fld("DAY_DATE", date);
    return Save_Summary(session_id, "DS_DAILY_SUMMARY_TBL", keys, data, replace);
}

// ---- The figures of periods

void Calc_Period_Status_Counts(std::string_view session_id, std::string_view period_no,
                               T_DS_Status_Data& status) {
    const Text_Lines lines{"Select A.DISTR_STATUS,Count(A.DISTR_ID) As DISTR_COUNT ",
                           "From &DS_MONTH_CALC_DISTR_TBL A ",
                           "Where PERIOD_NO =" + Sql_Text_Literal(period_no),
                           "GROUP BY A.DISTR_STATUS", "ORDER BY A.DISTR_STATUS"};
    O_Query query;
    if (Open_Sql_Lines(session_id, lines, nullptr, query) != 0) return;
    for (; !query.Eof(); query.Next()) {
        const std::string text = query.AsText("DISTR_STATUS");
        const char letter = text.empty() ? '*' : text.front();
        if (letter == 'I')
            status.InActive = query.AsInt("DISTR_COUNT");
        else if (letter == 'T')
            status.Terminated = query.AsInt("DISTR_COUNT");
    }
}

void Sum_Day_Summaries(std::string_view session_id, std::string_view period_no,
                       T_DS_Sales_Data& data) {
    // Rounded rather than cut, so a value held as 4.9999 gives period 5 and not 4.
    const int period = static_cast<int>(std::lround(Text_To_Num(period_no)));
    std::string select = "Select ";
    auto add_sum = [&](const std::string& column) {
        // 7 is the length of "Select ", so the first column gets no comma before it.
        if (select.size() > 7) select += ",";
        select += "Sum(" + column + ") As " + column;
    };
    for (const Summary_Kind& k : summary_kinds)
        for (const std::string& column : Kind_Columns(k.kind)) add_sum(column);
    // Stops after the day rows' own counts, so the inactive and terminated counts already in the
    // record are left alone.
    for (int i = 0; i < summary_day_counts; ++i) add_sum(summary_counts[i].column);
    const Text_Lines lines{select, "From &DS_DAILY_SUMMARY_TBL ",
                           "Where DAY_DATE >=" + Sql_Text_Literal(Period_Start(session_id, period)),
                           "And DAY_DATE <=" + Sql_Text_Literal(Period_End(session_id, period))};
    O_Query query;
    if (Open_Sql_Lines(session_id, lines, nullptr, query) != 0 || query.Eof()) return;
    auto read = [&](const std::string& column) { return query.AsNum(column); };
    // The sums carry the same names as the stored columns, which lets the reader for a stored
    // row's kinds serve here too. Net_Amount is not set by it, and the saved row has no column for
    // it.
    for (const Summary_Kind& k : summary_kinds) Read_Kind_Figures(k.kind, data.*k.part, read);
    for (int i = 0; i < summary_day_counts; ++i)
        data.Status.*summary_counts[i].count = query.AsInt(summary_counts[i].column);
}

int Build_Period_Summary(std::string_view session_id, std::string_view period_no, char replace) {
    T_DS_Sales_Data data;
    // This call sets the inactive and terminated counts and the next one the sales figures and the
    // other four counts, so neither overwrites the other's result.
    Calc_Period_Status_Counts(session_id, period_no, data.Status);
    Sum_Day_Summaries(session_id, period_no, data);
    O_Flds keys;
    keys.Add_Text_Fld("PERIOD_NO", period_no);
    return Save_Summary(session_id, "DS_PERIOD_SUMMARY_TBL", keys, data, replace);
}

}  // namespace qzv
