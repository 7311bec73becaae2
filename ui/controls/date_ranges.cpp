// Relative date ranges and period combo items.
#include "ui/controls/date_ranges.h"

#include <array>

#include "core/dates.h"
#include "core/numbers.h"
#include "data/fiscal_periods.h"

namespace qzv {

namespace {

// Computes the dates of the ten relative items and builds the labelled list of fiscal periods,
// keeping no state besides a constant table of texts. Period_Date_Range turns today into a period
// and a quarter number, and its whole quarters and years end in Periods_Range; Calendar_Date_Range
// works from the first day of today's month instead. Callers test Periods_Loaded first, because
// the period functions use their reference unchecked. The text table, the enumeration and both
// switches have to agree on the item numbers.
struct T_Item_Texts {
    std::string_view Arabic;
    std::string_view Latin;
};

// Indexed by T_Date_Combo_Item, so the order must match the enumeration. The date combo uses these
// texts as values as well as captions. A missing entry would compile and give empty texts.
constexpr std::array<T_Item_Texts, Date_Combo_Items_Count> Item_Texts = {{
    {"تعـــريف التاريــــــــخ", "Custom date"},
    {"الفتـــرة الحاليـــــــــة", "Current Period"},
    {"الـربـــع الحـالــــــــى", "Current Quarter"},
    {"السنـــة الحاليــــــــــة", "Current Year"},
    {"الشهر حتى تاريخ اليوم", "Month To date"},
    {"الربع حتى تاريخ اليوم", "Quarter To Date"},
    {"السنة حتى تاريخ اليوم", "Year To Date"},
    {"الشهــر الماضـــــــــى", "Last Period"},
    {"الربــع الماضــــــــــى", "Last Quarter"},
    {"الســنة الماضـــــــــية", "Last Year"},
}};

// The first day of period `first` to the last day of period `last`. The periods begin at 1:
// one before (the last quarter or year seen from the company's first) is counted back in months
// from the first period, since the periods' own dates stop at period 0.
T_Date_Range Periods_Range(const o_periods_basic& periods, int first, int last) {
    const O_Date start = periods.Period_Start_Date(1);
    // With monthly periods from 2023-01-01, periods -2 to 0 give 2022-10-01 (three months back) to
    // 2022-12-31 (the day before period 1).
    return {first >= 1 ? periods.Start_Date_Of_Period(first)
                       : start.Add_Months(first - 1).Date_Buffer(),
            last >= 1 ? periods.End_Date_Of_Period(last) : start.Add_Months(last).Add_Days(-1)};
}

// A whole fiscal year, given one of its periods, moved by a number of years.
T_Date_Range Year_Of_Period(const o_periods_basic& periods, int period, int years_on = 0) {
    // The year's bounds are found from the given period first and moved afterwards, so the lookup
    // never gets a number from before period 1. With 12 periods a year and years_on -1, periods 13
    // to 24 become 1 to 12.
    const int shift = years_on * periods.Periods_per_Year();
    return Periods_Range(periods, periods.First_Period_Of_The_Year(period) + shift,
                         periods.Last_Period_Of_The_Year(period) + shift);
}

T_Date_Range Quarter_Range(const o_periods_basic& periods, int quarter) {
    // Quarter 2 covers periods 4 to 6. Quarter 0 gives -2 to 0, which Periods_Range counts back in
    // months.
    return Periods_Range(periods, 3 * quarter - 2, 3 * quarter);
}

std::string Three_Digits(int n) {
    // 7 becomes "007"; a number of more than three digits is kept whole.
    std::string text = std::to_string(n);
    return text.size() < 3 ? std::string(3 - text.size(), '0') + text : text;
}

}  // namespace

std::string Date_Combo_Item_Text(int item, T_Language language) {
    // The range is tested before the cast, which would turn a negative item into a huge index.
    if (item < 0 || item >= Date_Combo_Items_Count) return {};
    const T_Item_Texts& texts = Item_Texts[static_cast<std::size_t>(item)];
    return std::string(language == ARABIC ? texts.Arabic : texts.Latin);
}

T_Date_Range Period_Date_Range(const o_periods_basic& periods, int item, std::string_view today) {
    // For a first fiscal year of monthly periods from 2024-01-01, 2024-05-20 is period 5 in
    // quarter 2, so the current quarter runs from 2024-04-01 to 2024-06-30.
    const int p = periods.Period_Num(today);
    const int q = periods.Get_Quarter(p);
    const std::string now(today);
    switch (item) {
        case dciCurrentPeriod:
            return {periods.Start_Date_Of_Period(p), periods.End_Date_Of_Period(p)};
        case dciCurrentQuarter:
            return Quarter_Range(periods, q);
        case dciCurrentYear:
            return Year_Of_Period(periods, p);
        case dciMonthToDate:
            return {periods.Start_Date_Of_Period(p), now};
        case dciQuarterToDate:
            return {Quarter_Range(periods, q).From, now};
        case dciYearToDate:
            return {Year_Of_Period(periods, p).From, now};
        case dciLastPeriod:
            // In the company's first period this asks for period 0, which Periods_Range handles;
            // the direct lookups above need no such care.
            return Periods_Range(periods, p - 1, p - 1);
        case dciLastQuarter:
            return Quarter_Range(periods, q - 1);
        case dciLastYear:
            return Year_Of_Period(periods, p, -1);
        default:
            return {};
    }
}

T_Date_Range Calendar_Date_Range(int item, std::string_view today) {
    const std::string now(today);
    // Stepping back from day 1 avoids days the target month lacks: from 2024-03-31 the last period
    // is 2024-02-01 to 2024-02-29.
    const std::string month = Month_Start_Date(today);
    switch (item) {
        case dciCurrentPeriod:
            return {month, Month_End_Date(today)};
        case dciCurrentQuarter:
            return {Quarter_Start_Date(month), Quarter_End_Date(month)};
        case dciCurrentYear:
            return {Year_Start_Date(month), Year_End_Date(month)};
        case dciMonthToDate:
            return {month, now};
        case dciQuarterToDate:
            return {Quarter_Start_Date(month), now};
        case dciYearToDate:
            return {Year_Start_Date(month), now};
        case dciLastPeriod: {
            const std::string before = Add_Months_To_Date(month, -1);
            return {before, Month_End_Date(before)};
        }
        case dciLastQuarter:
            return {Prev_Quarter_Start_Date(month), Prev_Quarter_End_Date(month)};
        case dciLastYear: {
            const std::string before = Add_Years_To_Date(month, -1);
            return {Year_Start_Date(before), Year_End_Date(before)};
        }
        default:
            return {};
    }
}

bool Periods_Loaded(const o_periods_basic* periods) {
    // Null counts as not loaded and is tested first, so Initialized is not called through it.
    return periods && periods->Initialized() == Logic_True;
}

std::vector<T_Period_Item> Period_Combo_Items(const o_periods_basic& periods,
                                              T_Logic open_periods_only) {
    std::vector<T_Period_Item> items;
    const int first = open_periods_only == Logic_True ? periods.First_Open() : 1;
    const int last = periods.Last_Open();
    const std::string& start = periods.Year_Start();
    const int y0 = Date_Year_Num(start);
    const int m0 = Date_Month_Num(start);
    // The day is the two characters from index 8; the length test keeps substr within the text.
    const bool from_day_one = Str_To_Int(start.size() >= 10 ? start.substr(8, 2) : "") == 1;
    const int n_per_year = periods.Periods_per_Year();
    // Ascending order matters to O_Period_Combo, which picks the last item as the latest. If first
    // is above last, the list is empty.
    for (int n = first; n <= last; ++n) {
        const int c = n - 1;
        // With a start of 2023-07-01 and 12 periods, period 7 has c = 6: (6 + 7 - 1) / 12 adds one
        // year, giving 2024, and the remainder 0 names month 1.
        const int year = y0 + (c + m0 - 1) / n_per_year;
        const int g = (c + m0 - 1) % n_per_year;
        // The following month wraps round: g = 11 gives 1, g = 0 gives 2.
        const int next = g + 2 > n_per_year ? 1 : g + 2;
        std::string arabic = std::to_string(year) + " " + Month_Name_Arabic(g + 1);
        std::string latin = std::to_string(year) + " " + Month_Name_Latin(g + 1);
        // A period that begins within a month runs into the next one, so both are named; the year
        // shown is that of the first.
        if (!from_day_one) {
            arabic += " / " + Month_Name_Arabic(next);
            latin += " / " + Month_Name_Latin(next);
        }
        T_Period_Item item;
        item.Period = n;
        item.Value = Three_Digits(n);
        item.ACaption = item.Value + "-" + arabic;
        item.LCaption = item.Value + "-" + latin;
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace qzv
