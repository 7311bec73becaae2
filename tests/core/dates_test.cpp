// Dates: parsing and normalizing, month ends, adding and differences, serials, the Hijri
// conversion and its round trip, output formats and dates as users type them.
#include "core/dates.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/main_settings.h"

using namespace qzv;

namespace {

// Starts the core before each test and ends it afterwards. Some tests switch the main calendar to
// Hijri and do not switch it back, so the tests that follow rely on this pair for a fresh state.
// The clock is cleared separately, since one test installs its own.
class Dates : public ::testing::Test {
protected:
    void SetUp() override { Core_Start(); }
    void TearDown() override {
        Core_End();
        Set_Clock({});
    }
};

// Returns what the date object keeps after reading the text, so the cases see padding, reordering
// and day clamping together.
std::string Normalized(T_Date_Type calendar, std::string_view text) {
    O_Date d(calendar);
    d.set_Date_Buffer(text);
    return d.Date_Buffer();
}

// Does not fail on unreadable text: the result is then the empty date "0000-00-00", which several
// tests use on purpose.
O_Date Greg(std::string_view text) {
    O_Date d(GREGORIAN);
    d.set_Date_Buffer(text);
    return d;
}

}  // namespace

TEST_F(Dates, ParsingAndNormalizing) {
    struct Case {
        const char* text;
        const char* greg;
    } cases[] = {
        {"20250305", "2025-03-05"},   {"05032025", "2025-03-05"},   {"2025-3-5", "2025-03-05"},
        {"05-03-2025", "2025-03-05"}, {"2025-3", "2025-03-01"},     {"5-3-2025", "0000-00-00"},
        {"", "0000-00-00"},           {"0000-00-00", "0000-00-00"}, {"2025-02-30", "2025-02-28"},
        {"2024-02-30", "2024-02-29"}, {"2100-02-29", "2100-02-28"}, {"2000-02-30", "2000-02-29"},
        {"14000101", "0000-00-00"},   {"2025-13-05", "2025-13-05"}, {"2025-01-32", "2025-01-31"},
        {"2025-1-2-3", "0000-00-00"}, {"1234567", "0000-00-00"},    {"2201-01-01", "2201-01-01"},
    };
    // Normalizing is not validating. A day past the month's end is cut back, 2025-02-30 to
    // 2025-02-28, but month 13 and the year 2201 are kept as typed. Texts that cannot be read as a
    // date become the zero date.
    for (const auto& c : cases) EXPECT_EQ(Normalized(GREGORIAN, c.text), c.greg) << c.text;
    EXPECT_EQ(Normalized(HEJRY, "1446-02-30"), "1446-02-30");
    EXPECT_EQ(Normalized(HEJRY, "1446-02-31"), "1446-02-31");  // a failing day is left as it was
    EXPECT_EQ(Greg("").Empty(), '1');
    EXPECT_EQ(Greg("2025-01-01").Empty(), '0');
    T_Date_Record r = Parse_Date_Text("2025-3");
    EXPECT_EQ(r.Day, 1);
}

TEST_F(Dates, Validity) {
    O_Date g(GREGORIAN), h(HEJRY);
    // The answers are the characters '0' and '1', both nonzero, so they have to be compared and
    // cannot be used directly as a condition.
    EXPECT_EQ(g.Valid("2025-04-31"), '0');
    EXPECT_EQ(g.Valid("2025-04-30"), '1');
    EXPECT_EQ(g.Valid("2201-01-01"), '0');
    EXPECT_EQ(g.Valid("2100-02-29"), '0');
    EXPECT_EQ(g.Valid("2000-02-29"), '1');
    EXPECT_EQ(g.Valid_Month_Date("0000-05-31"), '1');
    // Safar 1446 has 29 days, yet its 30th passes: for Hijri dates this check does not use the
    // month's real length. Adjust_Last_Day does.
    EXPECT_EQ(h.Valid("1446-02-30"), '1');
    EXPECT_EQ(h.Valid("1601-01-01"), '0');
    // A century year is a leap year only when 400 divides it, hence 2000 but not 2100.
    EXPECT_FALSE(Year_Is_Leap(2100));
    EXPECT_TRUE(Year_Is_Leap(2000));
    EXPECT_TRUE(Year_Is_Leap(2024));
}

TEST_F(Dates, MonthEndsAndAdding) {
    struct Case {
        const char* date;
        int months;
        const char* result;
    } months[] = {
        {"2025-01-31", 1, "2025-02-28"},  {"2025-02-28", 1, "2025-03-31"},
        {"2025-01-15", -1, "2024-12-15"}, {"2025-04-30", 1, "2025-05-31"},
        {"2024-01-31", 1, "2024-02-29"},  {"2025-12-10", 1, "2026-01-10"},
        {"2025-03-31", -1, "2025-02-28"}, {"2025-05-15", 24, "2027-05-15"},
    };
    // A date on the last day of its month lands on the last day of the target month: 2025-02-28
    // plus one month is 2025-03-31, not 03-28. Other dates here keep their day, and the year
    // follows when the months run past December or January.
    for (const auto& c : months)
        EXPECT_EQ(Greg(c.date).Add_Months(c.months).Date_Buffer(), c.result) << c.date;
    EXPECT_EQ(Greg("2024-12-31").Add_Days(1), "2025-01-01");
    EXPECT_EQ(Greg("2025-03-01").Add_Days(-1), "2025-02-28");
    // An empty date stays empty when days are added; it is not counted from some day zero.
    EXPECT_EQ(Greg("").Add_Days(1), "0000-00-00");
    EXPECT_EQ(Add_Days_To_Date("", 5), "0000-00-00");
    EXPECT_EQ(Greg("2024-02-29").Add_Years(1).Date_Buffer(), "2025-02-28");
    EXPECT_EQ(Greg("2096-02-29").Add_Years(4).Date_Buffer(), "2100-02-28");
    // The first day is not counted: 31 days of January and 28 of February make 59.
    EXPECT_EQ(Days_Between("2025-01-01", "2025-03-01"), 59);
    // The parts are borrowed as in written subtraction, with a month of 30 days: 15 + 30 - 20 = 25
    // days, then 2 + 12 - 5 = 9 months and no years. Counting calendar days from 20 February would
    // give 23 instead of 25.
    T_Date_Record diff = Greg("2025-03-15").Subtract(Greg("2024-05-20"));
    EXPECT_EQ((std::vector<int>{diff.Year, diff.Month, diff.Day}), (std::vector<int>{0, 9, 25}));
    O_Date h(HEJRY);
    EXPECT_EQ(Greg("2025-01-10").Subtract_Date(h), 0);
}

TEST_F(Dates, MonthYearAndQuarterBounds) {
    EXPECT_EQ(Month_End_Date("2024-02-10"), "2024-02-29");
    EXPECT_EQ(Month_Start_Date("2024-02-10"), "2024-02-01");
    EXPECT_EQ(Year_End_Date("2025-06-10"), "2025-12-31");
    EXPECT_EQ(Year_Start_Date("2025-06-10"), "2025-01-01");
    // February lies in the first quarter, so the quarter before it belongs to the previous year.
    EXPECT_EQ(Prev_Quarter_Start_Date("2025-02-10"), "2024-10-01");
    EXPECT_EQ(Prev_Quarter_End_Date("2025-02-10"), "2024-12-31");
    EXPECT_EQ(Prev_Quarter_Start_Date("2025-05-10"), "2025-01-01");
    EXPECT_EQ(Prev_Quarter_End_Date("2025-05-10"), "2025-03-31");
    EXPECT_EQ(Quarter_End_Date("2025-08-01"), "2025-09-30");
    EXPECT_EQ(Date_Quarter("2025-13-01"), 1);
    EXPECT_EQ(Date_To_Compact_Text("2025-3-5"), "20250305");
    EXPECT_EQ(Date_To_Month_Year_Text("2025-03-05"), "03-2025");
    // The day is lost on the way through the month-year text, so turning it back gives only
    // "2025-03".
    EXPECT_EQ(Month_Year_To_Date_Text("03-2025"), "2025-03");
    EXPECT_EQ(Year_Month_Text("2025-03-05"), "2025-03");
    // The day is cut to the month's real length, 29 for Safar 1446 and 30 for the month after it.
    // Setting the buffer alone leaves such a 30th in place.
    EXPECT_EQ(Adjust_Last_Day(HEJRY, "1446-02-30"), "1446-02-29");
    EXPECT_EQ(Adjust_Last_Day(HEJRY, "1446-03-30"), "1446-03-30");
}

TEST_F(Dates, SerialsAndImpossibleDates) {
    EXPECT_EQ(Greg_Days_Of(2025, 1, 1), 45658);
    // Serial 0 is 1899-12-30, and later days count up from it.
    EXPECT_EQ(Greg_Days_Of(1899, 12, 30), 0);
    // Days past the end of February fall back to its last day, while 31 April, checked below,
    // raises an error.
    EXPECT_EQ(Greg_Days_Of(2025, 2, 31), Greg_Days_Of(2025, 2, 28));
    EXPECT_EQ(Greg_Days_Of(2100, 2, 29), Greg_Days_Of(2100, 2, 28));
    EXPECT_EQ(Date_Text_To_DateTime("2025-01-01"), 45658);
    // Month 0 answers 0 here, which is also the serial of 1899-12-30, so a caller cannot tell the
    // two apart. Passing month 0 to Greg_Days_Of raises an error instead.
    EXPECT_EQ(Date_Text_To_DateTime("2025-00-01"), 0);
    // The fraction is the time of day, here 18:00, and has no part in the date.
    EXPECT_EQ(DateTime_To_Greg_Text(45658.75L), "2025-01-01");
    EXPECT_EQ(DateTime_To_Greg_Text(-1), "1899-12-29");
    EXPECT_EQ(DateTime_To_Greg_Text(-693593), "0001-01-01");
    EXPECT_EQ(DateTime_To_Greg_Text(2958465), "9999-12-31");
    EXPECT_EQ(DateTime_To_Greg_Text(2958466), DateTime_To_Date_Text(GREGORIAN, 2958466));
    // Days run from Sunday as 1 to Saturday as 7. Serial 0 is a Saturday, so the number is the
    // serial modulo 7 with 0 read as 7: 45658 leaves 4.
    EXPECT_EQ(Week_Day_Of_Serial(45658), 4);  // Wednesday
    EXPECT_EQ(Week_Day_Of_Serial(0), 7);      // Saturday
    // The round trip covers both ends of the range, 0001-01-01 and 9999-12-31, and the days on
    // either side of serial 0.
    for (long long s : {-693593LL, -1LL, 0LL, 59LL, 60LL, 45658LL, 73108LL, 2958465LL}) {
        T_Date_Record r = Serial_To_Greg(s);
        EXPECT_EQ(Greg_Days_Of(r.Year, r.Month, r.Day), s);
    }
    EXPECT_THROW(Greg_Days_Of(2025, 4, 31), Error);
    EXPECT_THROW(Greg_Days_Of(2025, 0, 1), Error);
    EXPECT_THROW(Greg_To_Hejri_Text("2025-00-10"), Error);
    EXPECT_THROW(Date_Text_To_DateTime("2025-04-31"), Error);
}

TEST_F(Dates, HijriGoldenTable) {
    struct Case {
        const char* greg;
        const char* hejri;
    } cases[] = {
        {"2025-03-01", "1446-09-01"}, {"2025-06-27", "1447-01-01"}, {"2025-03-30", "1446-09-30"},
        {"2024-07-08", "1446-01-01"}, {"2024-08-06", "1446-01-30"}, {"2024-08-07", "1446-02-01"},
    };
    // Each pair is checked in both directions, so an error that shifts one conversion by a day
    // cannot hide behind the other.
    for (const auto& c : cases) {
        EXPECT_EQ(Greg_Text_To_Hejri(c.greg), c.hejri) << c.greg;
        EXPECT_EQ(Hejri_Text_To_Greg(c.hejri), c.greg) << c.hejri;
    }
    // A day 0 stands for the day before day 1, the last day of the month before.
    EXPECT_EQ(Hejri_Text_To_Greg("1446-10-00"), "2025-03-30");
    EXPECT_EQ(Hejri_Text_To_Greg("1446-02-00"), "2024-08-06");
    const int lengths_1446[] = {30, 29, 30, 29, 30, 29, 30, 29, 30, 29, 30, 29};
    O_Date h(HEJRY);
    for (int month = 1; month <= 12; ++month) {
        h.Make_Date(1446, month, 1);
        EXPECT_EQ(h.Last_Day_In_Month(), lengths_1446[month - 1]) << month;
    }
    h.set_Date_Buffer("1446-01-29");
    EXPECT_EQ(h.Add_Days(1), "1446-01-30");
    // Two days after the 29th of a 30-day month is the 1st of the next. Had the call above moved
    // the date itself to the 30th, this one would give 1446-02-02, so Add_Days returns a text and
    // leaves the object alone.
    EXPECT_EQ(h.Add_Days(2), "1446-02-01");
    EXPECT_EQ(Greg("").Conv2Hej().Date_Buffer(), "0000-00-00");
    EXPECT_EQ(Greg("").Conv2Hej().Date_Type(), HEJRY);
    EXPECT_EQ(Greg_Text_To_Hejri(""), "0000-00-00");
    // Convert_Date_Text has no calendar argument and goes by the main setting: with Hijri set, the
    // text is read as Hijri and comes back Gregorian.
    Main_Data().Date_Type = HEJRY;
    EXPECT_EQ(Convert_Date_Text("1446-09-01"), "2025-03-01");
}

// A month's last day and the next month's first day are two days in a row, whether the month has
// 30 days (Thoul Hijjah 1444) or 29 (Moharram 1445, where a typed 30th runs on into Safar).
TEST_F(Dates, HijriMonthEndsAndNextMonthsStartOnDifferentDays) {
    struct Case {
        const char* hejri;
        const char* greg;
    } cases[] = {
        {"1444-12-29", "2023-07-18"}, {"1444-12-30", "2023-07-19"}, {"1445-01-01", "2023-07-20"},
        {"1445-01-29", "2023-08-17"}, {"1445-02-01", "2023-08-18"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Hejri_Text_To_Greg(c.hejri), c.greg) << c.hejri;
        EXPECT_EQ(Greg_Text_To_Hejri(c.greg), c.hejri) << c.greg;
    }
    EXPECT_EQ(Adjust_Last_Day(HEJRY, "1444-12-30"), "1444-12-30");
    EXPECT_EQ(Adjust_Last_Day(HEJRY, "1445-01-30"), "1445-01-29");
    // Moharram 1445 has 29 days, so its typed 30th names the same Gregorian day as 1445-02-01.
    // Converting that day back gives 1445-02-01, not the text that was typed.
    EXPECT_EQ(Hejri_Text_To_Greg("1445-01-30"), "2023-08-18");
}

// Every day from Hijri 624 (the first year numbered from month 1) to the end of the Gregorian year
// 2200: consecutive days have consecutive Hijri dates, each month has 29 or 30 days as
// Last_Day_In_Month says, and each date converts back to its Gregorian day. So every Hijri date
// of the range belongs to one Gregorian day and comes back unchanged too.
TEST_F(Dates, HijriDaysFollowOneAnotherOverTheWholeRange) {
    // The first Gregorian day is worked out by the conversion and then checked to come back as
    // 0624-01-01. The walk must begin on a first of month, or the first month length counted would
    // be too short.
    const T_Date_Record first = Hejri_To_Greg_Parts(624, 1, 1);
    const long long from = Greg_Days_Of(first.Year, first.Month, first.Day);
    const long long to = Greg_Days_Of(2200, 12, 31);
    T_Date_Record prev = Greg_To_Hejri_Parts(first.Year, first.Month, first.Day);
    ASSERT_EQ(Date_Record_To_Text(prev), "0624-01-01");
    O_Date month(HEJRY);
    int months = 0, thirty_days = 0;
    for (long long s = from + 1; s <= to; ++s) {
        const T_Date_Record g = Serial_To_Greg(s);
        const T_Date_Record h = Greg_To_Hejri_Parts(g.Year, g.Month, g.Day);
        // Within a month only the day may change, and by exactly one. Anything else has to be a
        // month turn and goes through the stricter checks below.
        if (h.Year != prev.Year || h.Month != prev.Month || h.Day != prev.Day + 1) {
            const bool new_year = prev.Month == 12;
            ASSERT_TRUE(h.Year == prev.Year + (new_year ? 1 : 0) &&
                        h.Month == (new_year ? 1 : prev.Month + 1) && h.Day == 1)
                << Date_Record_To_Text(prev) << " then " << Date_Record_To_Text(h);
            // At a turn, the day before is the last day of the month just ended, so its day number
            // is that month's length as the conversion gives it. It must agree with
            // Last_Day_In_Month. The month still running when the walk stops is not counted.
            month.Make_Date(prev.Year, prev.Month, 1);
            ASSERT_EQ(month.Last_Day_In_Month(), prev.Day) << Date_Record_To_Text(prev);
            ASSERT_TRUE(prev.Day == 29 || prev.Day == 30) << Date_Record_To_Text(prev);
            ++months;
            if (prev.Day == 30) ++thirty_days;
        }
        const T_Date_Record back = Hejri_To_Greg_Parts(h.Year, h.Month, h.Day);
        ASSERT_TRUE(back.Year == g.Year && back.Month == g.Month && back.Day == g.Day)
            << Date_Record_To_Text(g) << " " << Date_Record_To_Text(h);
        prev = h;
    }
    // The months keep to the mean month of 29.532068 days: that share of them has 30 days.
    EXPECT_NEAR(static_cast<double>(thirty_days) / months, 0.532068, 0.001);
}

TEST_F(Dates, OutputFormatsAndNames) {
    O_Date d = Greg("2025-03-05");
    EXPECT_EQ(d.Get_Str(DD_MONTH_YY, LATIN), "05 Mar. 2025");
    // The separator shows in the all-number day formats only. MM_YY keeps its blank, "03 2025",
    // even with "/" set.
    d.set_Separator('/');
    EXPECT_EQ(d.Get_Str(DD_MM_YY, LATIN), "05/03/2025");
    EXPECT_EQ(d.Get_Str(YY_MM_DD, LATIN), "2025/03/05");
    EXPECT_EQ(d.Get_Str(MM_YY, LATIN), "03 2025");
    EXPECT_EQ(d.Get_Str(DAY_DD_MM_YY, LATIN), "Wed 05/03/2025");
    EXPECT_EQ(d.Get_Str(DAY_DD_MONTH_YY, ARABIC), "الأربعاء 05  مــارس  2025");
    // Without the century the year is written with two digits, 25 for 2025.
    d.set_Century('0');
    EXPECT_EQ(d.Get_Str(MONTH_YY, LATIN), "Mar. 25");
    // An empty date gives a single blank as its month and day names, not an empty text.
    EXPECT_EQ(Greg("").Get_Month_Name(LATIN), " ");
    EXPECT_EQ(Greg("").Get_Day_Name_Of_Week(LATIN), " ");
    O_Date h(HEJRY);
    h.set_Date_Buffer("1446-08-10");
    // The names come with their padding blanks and an inner double quote, so text comparisons must
    // include both.
    EXPECT_EQ(h.Get_Month_Name(LATIN), "Sha\"ban     ");
    EXPECT_EQ(h.Get_Month_Name(LANG_02), "Sha\"ban     ");
    EXPECT_EQ(h.Get_Month_Name(ARABIC), " شعــــبان ");
    EXPECT_EQ(Week_Day_Name(ARABIC, 1), "الأحد   ");
    EXPECT_EQ(Week_Day_Name(LATIN, 8), "");
    EXPECT_EQ(Text_To_Date_Format("YY_MM_DD"), DD_MM_YY);
    EXPECT_EQ(Text_To_Date_Format("MONTH_YY"), MONTH_YY);
    EXPECT_EQ(Date_Format_Has_Day("MM_YY"), '0');
    EXPECT_EQ(Date_Format_Has_Day("DAY_DD_MM_YY"), '1');
    EXPECT_EQ(Format_Date_Text(GREGORIAN, "20250305", MONTH_DD_YY, LATIN), "Mar. 05 2025");
}

TEST_F(Dates, EnteredDates) {
    struct Case {
        const char* text;
        const char* date;
    } cases[] = {
        {"15/3/2025", "2025-03-15"},
        {"3/15/2025", "2025-03-15"},
        {"2025.3.15", "2025-03-15"},
        {"45658", "2025-01-01"},
        {"15/3", ""},
        {"", ""},
        {"2025", "1905-07-17"},
        {"12/1/2025x", "2025-12-01"},
        {"99999999", ""},
        {"15/3/", ""},
        // Separators of several bytes are stepped over whole.
        {"15،3،2025", "2025-03-15"},
        {"2025–3–15", "2025-03-15"},
        {"3،15،2025x", "2025-03-15"},
        {"15/3،", ""},
    };
    // When both numbers could be a month, the first is taken as the month: "12/1/2025x" is 1
    // December. "15/3/2025" can only be day first. A short plain number is a day serial, so "2025"
    // is day 2025, in July 1905, and not a year. Texts with fewer than three parts give an empty
    // text.
    for (const auto& c : cases) EXPECT_EQ(Any_Date_To_Text(c.text), c.date) << c.text;
    // Read day first, a date written DD-MM-YYYY comes back whatever its day.
    const Case day_first[] = {
        {"05-03-2025", "2025-03-05"}, {"13-03-2024", "2024-03-13"}, {"12/1/2025", "2025-01-12"},
        {"2025-03-05", "2025-03-05"}, {"45658", "2025-01-01"},      {"05-03", ""},
    };
    // The same "12/1/2025" is 12 January here. A text that begins with a four-digit year is still
    // read year first.
    for (const auto& c : day_first) EXPECT_EQ(Day_First_Date_To_Text(c.text), c.date) << c.text;
    // Two-digit years are split between centuries: 19 becomes 2019 while 25 already becomes 1925.
    EXPECT_EQ(Date_From_Part_Texts("19", "3", "5"), "2019-03-05");
    EXPECT_EQ(Date_From_Part_Texts("25", "3", "5"), "1925-03-05");
    EXPECT_EQ(Date_From_Part_Texts("85", "2", "30"), "1985-02-28");
    // The main calendar decides the century and the day check: 46 becomes 1446, and the 30th of
    // Safar is kept although that month has 29 days.
    Main_Data().Date_Type = HEJRY;
    EXPECT_EQ(Date_From_Part_Texts("46", "2", "30"), "1446-02-30");
}

TEST_F(Dates, MinMaxBetweenAndToday) {
    O_Date a = Greg("2025-01-01"), b = Greg("2025-02-01");
    // Max and Min answer a reference to one of the two objects, not a copy, which is why addresses
    // are compared. The result lives no longer than the object it refers to.
    EXPECT_EQ(&a.Max(b), &b);
    EXPECT_EQ(&a.Min(b), &a);
    O_Date same = Greg("2025-01-01");
    EXPECT_EQ(&a.Min(same), &same);  // equal buffers answer the other
    EXPECT_EQ(&a.Max(same), &same);
    // The end date itself counts as inside the range.
    EXPECT_EQ(a.Is_Between("2024-12-31", "2025-01-01"), '1');
    EXPECT_EQ(a.Is_Between("2025-01-02", "2025-03-01"), '0');
    // The clock gives a serial with the time as its fraction, so 45717.5 is noon of that day and
    // the date must ignore the half. With the clock fixed, the results do not depend on the day
    // the test runs.
    Set_Clock([] { return 45717.5L; });  // 2025-03-01 noon
    O_Date h(HEJRY);
    // Today is taken from the clock and converted to the object's own calendar, while
    // Set_Today_Date stores the Gregorian text.
    h.Put_Today();
    EXPECT_EQ(h.Date_Buffer(), "1446-09-01");
    Set_Today_Date();
    EXPECT_EQ(Main_Data().Today_Date, "2025-03-01");
    EXPECT_EQ(O_Date(GREGORIAN).Century_Num(), 2000);
    h.set_Century_Num(1700);
    // The Hijri date still answers 1400 after being given 1700.
    EXPECT_EQ(h.Century_Num(), 1400);
}
