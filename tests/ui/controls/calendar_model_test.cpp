// Tests of the calendar's month without a window: where day 1 falls for Gregorian and Hijri
// months, empty cells past the month's end, writes refused without a change notice, today for
// an empty date, the mirrored columns of a right-to-left language, and the year steps that keep
// the day inside its month in the shown date's own calendar.
#include "ui/controls/calendar_model.h"

#include <gtest/gtest.h>

#include <string>

#include "core/main_settings.h"

namespace qzv {
namespace {

// The model as the calendar form sets it up (Saturday first), counting its change notices.
class Counting_Model : public Calendar_Model {
public:
    explicit Counting_Model(T_Date_Type type = GREGORIAN, const char* date = nullptr) {
        set_StartOfWeek(6);
        set_Greg(type == GREGORIAN);
        if (date != nullptr) set_Date(date);
        changes = 0;
    }
    int changes = 0;

protected:
    void Date_Changed() override { ++changes; }
};

// The screen column and row of the cell that shows the day.
struct Cell {
    int col, row;
    friend bool operator==(const Cell&, const Cell&) = default;
};
Cell Cell_Of(const Calendar_Model& m, int day) {
    for (int row = 1; row < Calendar_Model::rows; ++row)
        for (int col = 0; col < Calendar_Model::cols; ++col)
            if (m.Cell_Text(col, row) == std::to_string(day)) return {col, row};
    return {-1, -1};
}

TEST(Calendar_Model, DayOneFallsInRowOneByItsWeekday) {
    struct Case {
        T_Date_Type type;
        const char* date;
        int offset;
        Cell first_day;
    };
    const Case cases[] = {
        {GREGORIAN, "2024-06-15", 1, {0, 1}},   // starts on a Saturday
        {GREGORIAN, "2024-03-20", -5, {6, 1}},  // starts on a Friday
        {GREGORIAN, "2023-02-10", -3, {4, 1}},  // starts on a Wednesday
        // Muharram 1446 starts on Monday 2024-07-08; its 28th lies in August, whose first day
        // is a Thursday: the month is laid out by its own first day.
        {HEJRY, "1446-01-28", -1, {2, 1}},
        {HEJRY, "1446-01-05", -1, {2, 1}},
    };
    for (const Case& c : cases) {
        Counting_Model m(c.type, c.date);
        EXPECT_EQ(m.MonthOffset(), c.offset) << c.date;
        EXPECT_EQ(Cell_Of(m, 1), c.first_day) << c.date;
        // The current day's cell is the one that shows it.
        EXPECT_EQ((Cell{m.Day_Col(), m.Day_Row()}), Cell_Of(m, m.Day())) << c.date;
    }
}

TEST(Calendar_Model, CellsPastTheMonthEndAreEmptyAndCannotBeSelected) {
    Counting_Model m(GREGORIAN, "2023-02-10");
    EXPECT_EQ(m.Days_Of_Shown_Month(), 28);
    const Cell last = Cell_Of(m, 28);
    EXPECT_EQ(last, (Cell{3, 5}));
    EXPECT_EQ(m.Cell_Text(4, 5), "");
    EXPECT_FALSE(m.Can_Select(4, 5));
    EXPECT_FALSE(m.Can_Select(0, 1));  // before day 1
    EXPECT_TRUE(m.Can_Select(3, 5));
    m.set_ReadOnly(true);
    EXPECT_FALSE(m.Can_Select(3, 5));

    Counting_Model leap(GREGORIAN, "2024-02-10");
    EXPECT_EQ(leap.Days_Of_Shown_Month(), 29);
}

TEST(Calendar_Model, RefusedWritesChangeNothingAndTellNothing) {
    struct Case {
        const char* what;
        void (*write)(Calendar_Model&);
    };
    const Case cases[] = {
        {"month 13", [](Calendar_Model& m) { m.set_Month(13); }},
        {"month 0", [](Calendar_Model& m) { m.set_Month(0); }},
        {"same month", [](Calendar_Model& m) { m.set_Month(2); }},
        {"day 0", [](Calendar_Model& m) { m.set_Day(0); }},
        {"day -3", [](Calendar_Model& m) { m.set_Day(-3); }},
        {"day 29 of 28", [](Calendar_Model& m) { m.set_Day(29); }},
        {"same day", [](Calendar_Model& m) { m.set_Day(10); }},
        {"year 0", [](Calendar_Model& m) { m.set_Year(0); }},
        {"same year", [](Calendar_Model& m) { m.set_Year(2023); }},
        {"same language", [](Calendar_Model& m) { m.set_Language(LATIN); }},
        {"same calendar", [](Calendar_Model& m) { m.set_Greg(true); }},
    };
    for (const Case& c : cases) {
        Counting_Model m(GREGORIAN, "2023-02-10");
        c.write(m);
        EXPECT_EQ(m.Date(), "2023-02-10") << c.what;
        EXPECT_EQ(m.changes, 0) << c.what;
    }
}

TEST(Calendar_Model, WritesTellOnceAndStopFollowingToday) {
    struct Case {
        const char* what;
        void (*write)(Calendar_Model&);
        const char* date;
    };
    const Case cases[] = {
        {"day", [](Calendar_Model& m) { m.set_Day(28); }, "2023-02-28"},
        {"month", [](Calendar_Model& m) { m.set_Month(4); }, "2023-04-10"},
        {"year", [](Calendar_Model& m) { m.set_Year(2020); }, "2020-02-10"},
        {"next month", [](Calendar_Model& m) { m.NextMonth(); }, "2023-03-10"},
        {"previous year", [](Calendar_Model& m) { m.PrevYear(); }, "2022-02-10"},
    };
    for (const Case& c : cases) {
        Counting_Model m(GREGORIAN, "2023-02-10");
        ASSERT_TRUE(m.UseCurrentDate());
        c.write(m);
        EXPECT_EQ(m.Date(), c.date) << c.what;
        EXPECT_EQ(m.changes, 1) << c.what;
        const bool by_part = std::string(c.what) == "day" || std::string(c.what) == "month" ||
                             std::string(c.what) == "year";
        EXPECT_EQ(m.UseCurrentDate(), !by_part) << c.what;
    }
    // Following today again shows today without a change notice.
    Counting_Model m(GREGORIAN, "2023-02-10");
    m.set_Day(11);
    m.set_UseCurrentDate(true);
    EXPECT_EQ(m.Date(), Today_Greg_Text());
    EXPECT_EQ(m.changes, 1);
}

TEST(Calendar_Model, ADateWithoutADigitMeansTodayAndDaysAreCutToTheMonth) {
    const std::string today = Today_Greg_Text();
    for (const char* empty : {"", "0000-00-00", "  -  -  "}) {
        Counting_Model m(GREGORIAN, "2023-02-10");
        m.set_Date(empty);
        EXPECT_EQ(m.Date(), today) << empty;
        EXPECT_EQ(m.changes, 1);
    }
    Counting_Model hijri(HEJRY, "1446-01-05");
    hijri.set_Date("");
    EXPECT_EQ(hijri.Date(), Greg_Text_To_Hejri(today));

    Counting_Model m(GREGORIAN);
    m.set_Date("2023-02-31");
    EXPECT_EQ(m.Date(), "2023-02-28");
}

TEST(Calendar_Model, SwitchingTheCalendarKeepsTheDay) {
    Counting_Model m(GREGORIAN, "2024-06-15");
    m.set_Greg(false);
    EXPECT_EQ(m.Date_Type(), HEJRY);
    EXPECT_EQ(m.Date(), Greg_Text_To_Hejri("2024-06-15"));
    m.set_Greg(true);
    EXPECT_EQ(m.Date(), "2024-06-15");
    EXPECT_EQ(m.changes, 2);
}

TEST(Calendar_Model, RightToLeftMirrorsTheColumnsAndNamesTheDaysInArabic) {
    Counting_Model m(GREGORIAN, "2024-06-15");
    EXPECT_EQ(m.Cell_Text(0, 0), "Sat");
    EXPECT_EQ(m.Cell_Text(6, 0), "Fri");
    EXPECT_EQ(m.DateStr(), "Jun.  2024");
    m.set_Language(ARABIC);
    EXPECT_EQ(m.changes, 1);
    EXPECT_TRUE(m.Mirrored());
    EXPECT_EQ(m.Cell_Text(6, 0), "السبت  ");
    EXPECT_EQ(m.Cell_Text(0, 0), "الجمعة ");
    EXPECT_EQ(Cell_Of(m, 1), (Cell{6, 1}));
    EXPECT_EQ((Cell{m.Day_Col(), m.Day_Row()}), Cell_Of(m, 15));
}

// The year steps work in the shown date's own calendar whatever the program's calendar is, and
// a day past the new month's end is cut to it.
TEST(Calendar_Model, YearStepsStayInTheShownCalendar) {
    struct Case {
        T_Date_Type program;
        T_Date_Type shown;
        const char* date;
        int years;
        const char* expected;
    };
    const Case cases[] = {
        // Safar 1446 has 29 days: the Gregorian February of the program calendar must not cut it.
        {GREGORIAN, HEJRY, "1445-02-29", 1, "1446-02-29"},
        // Rajab 1444 has 30 days and Rajab 1445 only 29.
        {GREGORIAN, HEJRY, "1444-07-30", 1, "1445-07-29"},
        {HEJRY, HEJRY, "1444-07-30", 1, "1445-07-29"},
        {HEJRY, GREGORIAN, "2024-02-29", 1, "2025-02-28"},
        {HEJRY, GREGORIAN, "2024-02-29", -4, "2020-02-29"},
        {GREGORIAN, GREGORIAN, "2024-02-29", -1, "2023-02-28"},
    };
    const T_Date_Type saved = Main_Data().Date_Type;
    for (const Case& c : cases) {
        Main_Data().Date_Type = c.program;
        Counting_Model m(c.shown, c.date);
        ASSERT_EQ(m.Date(), c.date);
        m.Move_Years(c.years);
        EXPECT_EQ(m.Date(), c.expected) << c.date << " " << c.years;
    }
    Main_Data().Date_Type = saved;
}

TEST(Calendar_Model, MonthAndYearWritesCutAHijriThirtieth) {
    Counting_Model m(HEJRY, "1444-07-30");
    m.set_Month(9);  // Ramadan 1444 has 29 days
    EXPECT_EQ(m.Date(), "1444-09-29");
    Counting_Model y(HEJRY, "1444-07-30");
    y.set_Year(1445);
    EXPECT_EQ(y.Date(), "1445-07-29");
}

TEST(Calendar_Model, MonthStepsKeepTheMonthEnd) {
    Counting_Model m(GREGORIAN, "2024-01-31");
    m.NextMonth();
    EXPECT_EQ(m.Date(), "2024-02-29");
    m.Move_Months(6);
    EXPECT_EQ(m.Date(), "2024-08-31");
}

}  // namespace
}  // namespace qzv
