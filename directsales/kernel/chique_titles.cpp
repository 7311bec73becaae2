// The cheque title run: windows of twelve months over the monthly bonus results.
#include "directsales/kernel/chique_titles.h"

#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "data/query.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "data/transaction_writes.h"
#include "directsales/kernel/ds_progress.h"

namespace qzv {

namespace {

constexpr std::string_view Granted_Titles_Table = "DS_DISTR_CHIQUE_TITLE_TBL";
constexpr std::string_view Suggested_Titles_Table = "DS_DISTR_CHIQUE_TITLE_SUGGEST_TBL";
constexpr int Title_Months_Kept = 6;

struct T_Chique_Title {
    std::string Id;
    long double Grp_Count = 0;
    long double Grp_BP = 0;
    long double Grp_BP_Alone = 0;
    long double Year_Times = 0;
    long double Amount = 0;
};

// The smallest positive thresholds over the titles, the candidate query's bounds.
struct T_Title_Minima {
    long double Grp_BP = 99999999;
    long double Grp_Count = 999999;
    long double Grp_BP_Alone = 99999999;
};

// One distributor's count of qualifying months for one title, within a window or granted.
struct T_Title_Row {
    std::string Distr_Id;
    std::string Title;
    std::string Sponsor_Id;
    long double Year_Times = 0;
    long double Amount = 0;
    long double Grp_Count = 0;
    std::vector<std::string> Months;  // "YYYY-MM"
    std::string From_Month, To_Month;
    bool Matched = false;
};

// Rows unique by (distributor, title), kept in the order the pairs were first met.
class T_Title_Rows {
public:
    T_Title_Row* Find(const std::string& distr_id, const std::string& title) {
        auto it = index_.find(Key(distr_id, title));
        return it == index_.end() ? nullptr : &rows_[it->second];
    }
    T_Title_Row& Add(T_Title_Row row) {
        index_.emplace(Key(row.Distr_Id, row.Title), rows_.size());
        rows_.push_back(std::move(row));
        return rows_.back();
    }
    void Clear() {
        rows_.clear();
        index_.clear();
    }
    const std::vector<T_Title_Row>& Rows() const { return rows_; }

private:
    static std::string Key(const std::string& distr_id, const std::string& title) {
        return distr_id + ';' + title;
    }
    std::vector<T_Title_Row> rows_;
    std::unordered_map<std::string, std::size_t> index_;
};

// One monthly result that reaches a title's smallest thresholds.
struct T_Title_Candidate {
    std::string Distr_Id, Sponsor_Id, Period_No;
    const std::string* Month = nullptr;  // "YYYY-MM", kept by the run
    long double Grp_Count = 0, Total = 0;
};

// Each distributor's highest title held before the run.
using T_Held_Titles = std::unordered_map<std::string, std::string>;

void Title_Caption_1(const std::string& text) { DS_Process_Cap1(text, text); }
void Title_Caption_2(std::string_view text) { DS_Process_Cap2(text, text); }

// The active titles (HELD below "1"; a NULL HELD is not below) by GRP_COUNT.
int Load_Chique_Titles(std::string_view session_id, std::vector<T_Chique_Title>& titles) {
    O_Query query;
    const int result =
        Open_Sql_Lines(session_id,
                       {"select * from &DS_CHIQUE_TITLE_TBL",
                        "where HELD < " + Sql_Text_Literal("1"), "order by GRP_COUNT"},
                       nullptr, query);
    if (result != 0) return result == -1225 ? 0 : result;
    for (; query.not_eof(); query.Next())
        titles.push_back({query.AsText_trim("DS_CHIQUE_TITLE"), query.AsNum("GRP_COUNT"),
                          query.AsNum("GRP_BP"), query.AsNum("GRP_BP_ALONE"),
                          query.AsNum("YEAR_TIMES"), query.AsNum("CHIQUE_AMOUNT")});
    return 0;
}

T_Title_Minima Title_Minima(const std::vector<T_Chique_Title>& titles) {
    T_Title_Minima minima;
    auto lower = [](long double& minimum, long double value) {
        value = std::trunc(value);
        if (value > 0 && value < minimum) minimum = value;
    };
    for (const T_Chique_Title& title : titles) {
        lower(minima.Grp_BP, title.Grp_BP);
        lower(minima.Grp_Count, title.Grp_Count);
        lower(minima.Grp_BP_Alone, title.Grp_BP_Alone);
    }
    return minima;
}

// The highest title of each distributor in the granted titles: with `first_month` those from
// before it and the old ones, else all the table holds.
int Load_Prev_Titles(std::string_view session_id, std::string_view first_month,
                     T_Held_Titles& held) {
    Text_Lines sql{"select A.DISTR_ID,MAX(A.DS_CHIQUE_TITLE) as DS_CHIQUE_TITLE",
                   "from &DS_DISTR_CHIQUE_TITLE_TBL A"};
    if (!first_month.empty()) {
        sql.add("where A.FROM_DATE < " + Sql_Text_Literal(first_month));
        sql.add(" or (A.IS_OLD = " + Sql_Text_Literal("1") + " )");
    }
    sql.add("group by A.DISTR_ID");
    O_Query query;
    const int result = Open_Sql_Lines(session_id, sql, nullptr, query);
    if (result != 0) return result == -1225 ? 0 : result;
    for (; query.not_eof(); query.Next())
        held[query.AsText_trim("DISTR_ID")] = query.AsText_trim("DS_CHIQUE_TITLE");
    return 0;
}

bool Has_Title_At_Least(const T_Held_Titles& held, const std::string& distr_id,
                        const std::string& title) {
    auto it = held.find(distr_id);
    return it != held.end() && it->second >= title;
}

// The run's settings and the state shared by its windows.
struct T_Title_Run {
    std::string Session_Id;
    bool Suggest = false;
    long double From_Times = 0, To_Times = 0;
    std::vector<T_Chique_Title> Titles;
    T_Title_Minima Minima;
    o_periods_basic* Periods = nullptr;
    std::unordered_map<int, std::string> Period_Months;  // period number -> "YYYY-MM"
    T_Title_Rows Window;
    T_Title_Rows Result;
    std::vector<T_Title_Candidate> Candidates;

    const std::string& Period_Month(int period) {
        auto it = Period_Months.find(period);
        if (it == Period_Months.end())
            it = Period_Months
                     .emplace(period, Year_Month_Text(Periods->Start_Date_Of_Period(period)))
                     .first;
        return it->second;
    }

    // One candidate month counted for a title under rule A or B.
    void Count_Month(const T_Chique_Title& title, bool rule_a, const std::string& distr_id,
                     const std::string& sponsor_id, const std::string& month) {
        T_Title_Row* row = Window.Find(distr_id, title.Id);
        if (row == nullptr) {
            T_Title_Row fresh;
            fresh.Distr_Id = distr_id;
            fresh.Title = title.Id;
            fresh.Sponsor_Id = sponsor_id;
            fresh.Amount = title.Amount;
            fresh.Grp_Count = title.Grp_Count;
            row = &Window.Add(std::move(fresh));
        }
        row->Year_Times += 1;
        row->Months.push_back(month);
        const bool matched = rule_a && Suggest
                                 ? From_Times <= row->Year_Times && row->Year_Times <= To_Times
                                 : row->Year_Times >= title.Year_Times;
        if (matched) row->Matched = true;
    }

    // The monthly results from period `from` to `to` that reach the smallest thresholds of any
    // title, with the distributors' sponsors, by distributor and period: read once for all the
    // windows, which take their own periods from them.
    int Load_Title_Candidates(const std::string& from, const std::string& to) {
        Candidates.clear();
        const Text_Lines sql{
            "select A.DISTR_ID,A.GRP_COUNT,A.GRP_BP,A.PERSONAL_BP,PERIOD_NO",
            ",B.SPONSOR_ID",
            "from &DS_MONTH_CALC_DISTR_TBL A",
            " ,&DS_DISTR_TBL B",
            "where  (",
            "            ((A.GRP_COUNT >= " + Num_To_Str(Minima.Grp_Count) +
                ") and (A.GRP_BP+A.PERSONAL_BP) >= " + Num_To_Str(Minima.Grp_BP) + ")",
            "         or ((A.GRP_BP+A.PERSONAL_BP) >= " + Num_To_Str(Minima.Grp_BP_Alone) + ")  ",
            "       )",
            "and A.PERIOD_NO >= " + Sql_Text_Literal(from) +
                " and A.PERIOD_NO <= " + Sql_Text_Literal(to),
            "and A.DISTR_ID = B.DISTR_ID",
            "order by A.DISTR_ID,A.PERIOD_NO"};
        O_Query query;
        query.set_unidirection(Logic_True);
        const int result = Open_Sql_Lines(Session_Id, sql, nullptr, query);
        if (result != 0) return result == -1225 ? 0 : result;
        for (; query.not_eof(); query.Next()) {
            T_Title_Candidate row;
            row.Distr_Id = query.AsText_trim("DISTR_ID");
            row.Sponsor_Id = query.AsText_trim("SPONSOR_ID");
            row.Period_No = query.AsText_trim("PERIOD_NO");
            row.Month = &Period_Month(Str_To_Int(row.Period_No));
            row.Grp_Count = query.AsNum("GRP_COUNT");
            row.Total = query.AsNum("PERSONAL_BP") + query.AsNum("GRP_BP");
            Candidates.push_back(std::move(row));
        }
        return 0;
    }

    // The window's candidates (the periods compared as texts, as the query compares them)
    // counted for every title they reach, the highest title first.
    void Calc_Window_Titles(const std::string& from, const std::string& to) {
        Window.Clear();
        Title_Caption_2("Calc. chique title data");
        for (const T_Title_Candidate& row : Candidates) {
            if (row.Period_No < from || row.Period_No > to) continue;
            for (auto title = Titles.rbegin(); title != Titles.rend(); ++title) {
                if (row.Grp_Count >= title->Grp_Count && row.Total >= title->Grp_BP)
                    Count_Month(*title, true, row.Distr_Id, row.Sponsor_Id, *row.Month);
                else if (title->Grp_BP_Alone > 0 && row.Total >= title->Grp_BP_Alone)
                    Count_Month(*title, false, row.Distr_Id, row.Sponsor_Id, *row.Month);
            }
        }
    }

    // The window's matched pairs join the run's result unless granted already or held.
    void Merge_Window_Titles(const std::string& ws, const std::string& we,
                             const T_Held_Titles& held) {
        Title_Caption_2("Get Selected data");
        for (const T_Title_Row& row : Window.Rows()) {
            if (!row.Matched || Result.Find(row.Distr_Id, row.Title) != nullptr) continue;
            if (Has_Title_At_Least(held, row.Distr_Id, row.Title)) continue;
            T_Title_Row granted = row;
            granted.From_Month = Year_Month_Text(ws);
            granted.To_Month = Year_Month_Text(we);
            Result.Add(std::move(granted));
        }
    }

    void Process_Window(const std::string& ws, const std::string& we, const T_Held_Titles& held) {
        Title_Caption_1("Process data from  " + ws + " to " + we);
        Calc_Window_Titles(Title_Period_No(Session_Id, ws), Title_Period_No(Session_Id, we));
        Title_Caption_2("Merge data for " + ws);
        Merge_Window_Titles(ws, we, held);
    }

    int Save_Title_Rows(std::string_view table) const {
        for (const T_Title_Row& row : Result.Rows()) {
            O_Flds flds;
            flds.Add_Text_Fld("DISTR_ID", row.Distr_Id);
            flds.Add_Text_Fld("DS_CHIQUE_TITLE", row.Title);
            flds.Add_Text_Fld("SPONSOR_ID", row.Sponsor_Id);
            flds.Add_Num_Fld("YEAR_TIMES", row.Year_Times);
            flds.Add_Num_Fld("CHIQUE_AMOUNT", row.Amount);
            flds.Add_Num_Fld("GRP_COUNT", row.Grp_Count);
            flds.Add_Text_Fld("FROM_DATE", row.From_Month);
            flds.Add_Text_Fld("TO_DATE", row.To_Month);
            for (int k = 0; k < Title_Months_Kept; ++k)
                flds.Add_Text_Fld("MONTH_" + std::to_string(k + 1),
                                  k < static_cast<int>(row.Months.size()) ? row.Months[k] : "");
            if (const int result = Insert_Std_Rec(Session_Id, "SA", table, flds); result != 0)
                return result;
        }
        return 0;
    }
};

int Delete_Run_Rows(std::string_view session_id, std::string_view table, const std::string& start,
                    const std::string& end) {
    return Delete_Rec_Where(session_id, table,
                            "FROM_DATE >= " + Sql_Text_Literal(Year_Month_Text(start)) +
                                " and FROM_DATE <= " + Sql_Text_Literal(Year_Month_Text(end)) +
                                " and (IS_OLD < " + Sql_Text_Literal("1") + " or IS_OLD IS NULL)");
}

// The windows of the run in their order: forward from the start in a normal run, backward from
// the end in a suggestion run; each a year long.
std::vector<std::pair<std::string, std::string>> Title_Windows(const std::string& start,
                                                               const std::string& end,
                                                               bool suggest) {
    std::vector<std::pair<std::string, std::string>> windows;
    if (!suggest) {
        for (std::string ws = start;; ws = Add_Months_To_Date(ws, 1)) {
            const std::string we = Add_Days_To_Date(Add_Years_To_Date(Month_Start_Date(ws), 1), -1);
            if (we > end) break;
            windows.emplace_back(ws, we);
        }
    } else {
        for (std::string we = end;;
             we = Month_End_Date(Add_Months_To_Date(Month_Start_Date(we), -1))) {
            const std::string ws = Add_Days_To_Date(Month_End_Date(Add_Years_To_Date(we, -1)), 1);
            if (ws < start) break;
            windows.emplace_back(ws, we);
        }
    }
    return windows;
}

}  // namespace

std::string Title_Period_No(std::string_view session_id, std::string_view date) {
    std::string text = std::to_string(
        Get_Date_Period_Num(session_id, "SA", Get_Session_Comp_Id(session_id), date));
    return std::string(text.size() < 3 ? 3 - text.size() : 0, '0') + text;
}

namespace {

int Run_Chique_Titles(std::string_view session_id, std::string_view from_date,
                      std::string_view to_date, char load_prev, int from_times, int to_times) {
    T_Title_Run run;
    run.Session_Id = session_id;
    run.Suggest = to_times > 0;
    run.From_Times = from_times;
    run.To_Times = to_times;
    run.Periods = Get_Comp_Periods(session_id, "SA");
    const std::string start = Month_Start_Date(from_date);
    const std::string end = Month_End_Date(to_date);
    const std::string_view table = run.Suggest ? Suggested_Titles_Table : Granted_Titles_Table;
    int result = Delete_Run_Rows(session_id, table, start, end);
    T_Held_Titles held;
    if (result == 0 && load_prev == '1') {
        Title_Caption_2("Load Prev. Title");
        result = Load_Prev_Titles(session_id, Year_Month_Text(start), held);
    } else if (result == 0) {
        result = Load_Prev_Titles(session_id, "", held);
    }
    if (result == 0) {
        Title_Caption_2("Loading chique title Data");
        result = Load_Chique_Titles(session_id, run.Titles);
    }
    if (result != 0) return result;
    run.Minima = Title_Minima(run.Titles);
    if (run.Periods == nullptr) return 0;
    const auto windows = Title_Windows(start, end, run.Suggest);
    if (!windows.empty()) {
        // The candidates of every window in one read, from the first period any window takes to
        // the last (compared as texts, as the query compares them).
        std::string from, to;
        for (const auto& [ws, we] : windows) {
            const std::string first = Title_Period_No(session_id, ws);
            const std::string last = Title_Period_No(session_id, we);
            if (from.empty() || first < from) from = first;
            if (to.empty() || last > to) to = last;
        }
        Title_Caption_2("Loading distr. Bonus Data");
        if (result = run.Load_Title_Candidates(from, to); result != 0) return result;
    }
    for (const auto& [ws, we] : windows) run.Process_Window(ws, we, held);
    Title_Caption_2("Save data");
    return run.Save_Title_Rows(table);
}

}  // namespace

int Calc_Chique_Titles(std::string_view session_id, std::string_view from_date,
                       std::string_view to_date, char load_prev, int from_times, int to_times) {
    // The old rows go and the new ones come in one transaction: a failed save keeps the titles
    // found before, and the rows are written without a commit each.
    return Write_In_Session_Transaction(session_id, [&] {
        return Run_Chique_Titles(session_id, from_date, to_date, load_prev, from_times, to_times);
    });
}

}  // namespace qzv
