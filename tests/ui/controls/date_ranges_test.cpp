// Tests of the date combo's ranges (from fiscal periods and from the calendar) and the period
// combo's items.
#include "ui/controls/date_ranges.h"

#include <gtest/gtest.h>

#include "core/dates.h"
#include "core/main_settings.h"
#include "data/fiscal_periods.h"

namespace qzv {
namespace {

// Builds a calendar of twelve periods a year from the given start, with periods 13 to 15 as the
// open ones. With twelve to a year, period 13 is the first of the second year. The caller owns the
// result.
std::unique_ptr<o_periods_basic> periods_from(std::string_view year_start) {
    auto p = std::make_unique<o_periods_basic>("GL", GREGORIAN, "001");
    p->set_Year_Start(year_start);
    p->set_Periods_per_Year(12);
    p->set_Start_Open(1);
    p->set_First_Open(13);
    p->set_Last_Open(15);
    return p;
}

TEST(Date_Ranges, FromFiscalPeriods) {
    // The start lies a year before `today`, so the previous quarter and year still fall within the
    // company's own periods.
    auto periods = periods_from("2024-01-01");
    ASSERT_TRUE(Periods_Loaded(periods.get()));
    const char* today = "2025-02-10";  // period 14: second year, second month
    struct Case {
        int item;
        const char* from;
        const char* to;
    } cases[] = {
        {dciCustom, "", ""},
        {dciCurrentPeriod, "2025-02-01", "2025-02-28"},
        {dciCurrentQuarter, "2025-01-01", "2025-03-31"},
        {dciCurrentYear, "2025-01-01", "2025-12-31"},
        {dciMonthToDate, "2025-02-01", today},
        {dciQuarterToDate, "2025-01-01", today},
        {dciYearToDate, "2025-01-01", today},
        {dciLastPeriod, "2025-01-01", "2025-01-31"},
        {dciLastQuarter, "2024-10-01", "2024-12-31"},
        {dciLastYear, "2024-01-01", "2024-12-31"},
    };
    for (const Case& c : cases) {
        const T_Date_Range range = Period_Date_Range(*periods, c.item, today);
        // The item is streamed into the message because one loop checks the whole table, and the
        // dates alone would not tell which row failed.
        EXPECT_EQ(range.From, c.from) << c.item;
        EXPECT_EQ(range.To, c.to) << c.item;
    }
    // Periods count as loaded only once they are set up: a null pointer and an object with no year
    // start both answer false. The temporary object lives until the end of the statement, so its
    // pointer stays valid during the call.
    EXPECT_FALSE(Periods_Loaded(nullptr));
    EXPECT_FALSE(Periods_Loaded(std::make_unique<o_periods_basic>("GL", GREGORIAN, "001").get()));
}

// The previous range may lie before the first fiscal year, where no period exists. With a start of
// 2025-01-01 and today 2025-02-10, the last quarter is still 2024-10-01 to 2024-12-31. The row for
// 2024-10-01 is the counterpart: today is in the second fiscal quarter, so the answer is the
// company's first.
TEST(Date_Ranges, TheRangesBeforeTheCompanysFirstFiscalQuarter) {
    struct Case {
        const char* year_start;
        const char* today;
        int item;
        const char* from;
        const char* to;
    } cases[] = {
        {"2025-01-01", "2025-02-10", dciLastQuarter, "2024-10-01", "2024-12-31"},
        {"2024-07-01", "2024-09-30", dciLastQuarter, "2024-04-01", "2024-06-30"},
        {"2024-07-01", "2024-10-01", dciLastQuarter, "2024-07-01", "2024-09-30"},
        {"2025-01-01", "2025-01-20", dciLastPeriod, "2024-12-01", "2024-12-31"},
        {"2025-01-01", "2025-02-10", dciLastYear, "2024-01-01", "2024-12-31"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.year_start) + " " + c.today);
        auto periods = periods_from(c.year_start);
        const T_Date_Range range = Period_Date_Range(*periods, c.item, c.today);
        EXPECT_EQ(range.From, c.from);
        EXPECT_EQ(range.To, c.to);
    }
}

// The same day and answers as in the fiscal test, since that year also starts on January 1, but
// worked out with no periods object at hand.
TEST(Date_Ranges, FromTheCalendar) {
    const char* today = "2025-02-10";
    struct Case {
        int item;
        const char* from;
        const char* to;
    } cases[] = {
        {dciCurrentPeriod, "2025-02-01", "2025-02-28"},
        {dciCurrentQuarter, "2025-01-01", "2025-03-31"},
        {dciCurrentYear, "2025-01-01", "2025-12-31"},
        {dciMonthToDate, "2025-02-01", today},
        {dciQuarterToDate, "2025-01-01", today},
        {dciYearToDate, "2025-01-01", today},
        {dciLastPeriod, "2025-01-01", "2025-01-31"},
        {dciLastQuarter, "2024-10-01", "2024-12-31"},  // the quarter before the first
        {dciLastYear, "2024-01-01", "2024-12-31"},
    };
    for (const Case& c : cases) {
        const T_Date_Range range = Calendar_Date_Range(c.item, today);
        EXPECT_EQ(range.From, c.from) << c.item;
        EXPECT_EQ(range.To, c.to) << c.item;
    }
    // The end is that of the earlier month itself: going back from March 31 must give February 28,
    // not a day 31 carried over.
    EXPECT_EQ(Calendar_Date_Range(dciLastPeriod, "2025-03-31").To, "2025-02-28");
}

TEST(Date_Ranges, ItemTexts) {
    EXPECT_EQ(Date_Combo_Item_Text(dciCustom, LATIN), "Custom date");
    EXPECT_EQ(Date_Combo_Item_Text(dciMonthToDate, LATIN), "Month To date");
    EXPECT_EQ(Date_Combo_Item_Text(dciLastYear, ARABIC), "الســنة الماضـــــــــية");
    // A number that matches no item gives an empty text.
    EXPECT_EQ(Date_Combo_Item_Text(10, LATIN), "");
}

TEST(Period_Combo_Items, OpenPeriodsOrAllAndTheNamesOfAYearNotStartingOnTheFirst) {
    auto periods = periods_from("2024-01-01");
    std::vector<T_Period_Item> items = Period_Combo_Items(*periods, Logic_True);
    // Stops the test on a wrong count, because the lines below index up to the third item.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].Value, "013");
    // Period 13 is 12 + 1, so it is month 1 of the second year and the caption carries 2025.
    EXPECT_EQ(items[0].LCaption, "013-2025 " + Month_Name_Latin(1));
    EXPECT_EQ(items[2].ACaption, "015-2025 " + Month_Name_Arabic(3));
    // Without the open filter the list runs from period 1 to the last open one, 15 items, instead
    // of the three from 13 to 15.
    EXPECT_EQ(Period_Combo_Items(*periods, Logic_False).size(), 15u);

    // A year that starts on the 15th makes a period span two months, so captions name both. Period
    // 12 wraps from December to January yet keeps 2024, the year in which it begins.
    auto mid_month = periods_from("2024-01-15");
    items = Period_Combo_Items(*mid_month, Logic_False);
    EXPECT_EQ(items[0].LCaption, "001-2024 " + Month_Name_Latin(1) + " / " + Month_Name_Latin(2));
    EXPECT_EQ(items[11].LCaption, "012-2024 " + Month_Name_Latin(12) + " / " + Month_Name_Latin(1));

    // The year in a caption follows the calendar, not the fiscal year: from July 2024, period 6 is
    // December 2024 and period 7 is January 2025.
    auto july = periods_from("2024-07-01");
    items = Period_Combo_Items(*july, Logic_False);
    EXPECT_EQ(items[5].LCaption, "006-2024 " + Month_Name_Latin(12));
    EXPECT_EQ(items[6].LCaption, "007-2025 " + Month_Name_Latin(1));
}

}  // namespace
}  // namespace qzv
