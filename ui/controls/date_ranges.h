// The dates behind the date controls: the ten relative ranges a date combo offers (from the
// company's fiscal periods when they are loaded, else from the calendar) and the items of a
// period combo. Kept apart from the controls so they are computed and tested without windows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"

namespace qzv {

class o_periods_basic;

// The items of a date combo.
enum T_Date_Combo_Item : int {
    dciCustom,
    dciCurrentPeriod,
    dciCurrentQuarter,
    dciCurrentYear,
    dciMonthToDate,
    dciQuarterToDate,
    dciYearToDate,
    dciLastPeriod,
    dciLastQuarter,
    dciLastYear,
};
constexpr int Date_Combo_Items_Count = 10;

// The caption (and value) of an item in the language; empty outside 0..9.
std::string Date_Combo_Item_Text(int item, T_Language language);

struct T_Date_Range {
    std::string From;
    std::string To;
};

// The range of an item from the periods, today being the given date: periods, quarters (three
// periods each) and years of periods counted from the first fiscal year. Item 0 and an unknown
// item give two empty dates.
T_Date_Range Period_Date_Range(const o_periods_basic& periods, int item, std::string_view today);

// The range of an item from the calendar of the program, today being the given date.
T_Date_Range Calendar_Date_Range(int item, std::string_view today);

// True when the periods can serve a date combo (set up with an open range).
bool Periods_Loaded(const o_periods_basic* periods);

// One entry of a period combo: the period number in three digits and its captions.
struct T_Period_Item {
    int Period = 0;
    std::string Value;
    std::string ACaption;
    std::string LCaption;
};

// The periods from the first open one (from 1 when not only open ones) to the last open one,
// each named by its year and month (and the next month when the fiscal year does not start on
// day 1), in the month names of the program's calendar.
std::vector<T_Period_Item> Period_Combo_Items(const o_periods_basic& periods,
                                              T_Logic open_periods_only);

}  // namespace qzv
