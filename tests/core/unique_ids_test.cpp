// Time texts and unique ids: parsing entered times, the id layout, uniqueness under a stopped
// clock and ordering by time within a day.
#include "core/unique_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/main_settings.h"

using namespace qzv;

namespace {

// Clock values count days, with the time of day as the fraction. Day 36526 is 1 January 2000 when
// counting from 30 December 1899, so this is the day after it, and the expected ids below begin
// with "1" for it.
constexpr long double day_2000_01_02 = 36527;
constexpr long double ms = 1.0L / 86'400'000;

// Ids depend on the core's state and on its clock, so each test gets its own start and end of the
// core and may replace the clock.
class UniqueIds : public ::testing::Test {
protected:
    void SetUp() override { Core_Start(); }
    void TearDown() override {
        Core_End();
        // The installed clock holds this fixture's address, so an empty function must replace it
        // before the fixture object is destroyed.
        Set_Clock({});
    }
    void Freeze(long double t) {
        now = t;
        // The lambda reads now at each call, so a test can move the clock by changing now, without
        // calling Freeze again.
        Set_Clock([this] { return now; });
    }
    long double now = 0;
};

}  // namespace

TEST(TimeTexts, ParseTimeText) {
    struct Case {
        const char* text;
        // am_pm is 1 for a PM marker, 0 for an AM marker and -1 for none, in Latin or Arabic
        // letters. The hour stays as entered: "10:5:7 pm" keeps 10.
        int h, m, s, am_pm;
    } cases[] = {
        {"09:15 م", 9, 15, 0, 1},   {"7 AM", 7, 0, 0, 0},     {" 10:30:45 ", 10, 30, 45, -1},
        {"10:5:7 pm", 10, 5, 7, 1}, {"11 ص", 11, 0, 0, 0},    {"", 0, 0, 0, -1},
        {"x:y", 0, 0, 0, -1},       {"1:2:3:4", 1, 2, 3, -1},
    };
    for (const auto& c : cases) {
        T_Parsed_Time p;
        Parse_Time_Text(c.text, ":", p);
        EXPECT_EQ((std::vector<int>{p.hour, p.minute, p.second, p.am_pm}),
                  (std::vector<int>{c.h, c.m, c.s, c.am_pm}))
            << c.text;
    }
}

TEST(TimeTexts, TwentyFourHourFormAndNumbers) {
    // PM adds 12 to the hour, 12 itself included, and AM adds nothing. Minutes are padded to two
    // digits but seconds are not.
    EXPECT_EQ(Time_Text_24("10:5:7 PM", ":"), "22:05:7");
    EXPECT_EQ(Time_Text_24("12:00 PM", ":"), "24:00:0");
    EXPECT_EQ(Time_Text_24("12:00 AM", ":"), "12:00:0");
    // The number is hours plus minutes / 100, with seconds as a fraction of a minute: 10:30:30
    // gives 10 + 30.5 / 100 = 10.305.
    EXPECT_NEAR(static_cast<double>(Time_Text_To_Num("10:30:30")), 10.305, 1e-12);
    EXPECT_NEAR(static_cast<double>(Time_Text_To_Num("10:05")), 10.05, 1e-12);
    EXPECT_NEAR(static_cast<double>(Time_Text_To_Num("10:00:30")), 10.005, 1e-12);
    EXPECT_NEAR(static_cast<double>(Time_Text_To_Num("9 PM")), 9, 1e-12);
}

TEST(TimeTexts, TimeOfDayTextsAndCodes) {
    long double t = 45658 + (10 * 3600 + 30 * 60 + 30) / 86400.0L + 123 * ms;
    EXPECT_EQ(Time_To_Text(t), "10:30:30");
    T_Decoded_Time d;
    Decode_Time(t, d);
    EXPECT_EQ(d.millisecond, 123);
    EXPECT_EQ(Time_Code_Text(t), "1PCAJV");  // 103030123 in base 36
    // The last millisecond of a day is cut to its second and not rounded up to the next day.
    EXPECT_EQ(Time_To_Text(45658 + 86399999 * ms), "23:59:59");
    EXPECT_EQ(Time_To_Text(0.5L), "12:00:00");
}

TEST_F(UniqueIds, LayoutWithFixedWidths) {
    Freeze(day_2000_01_02);
    EXPECT_EQ(New_Unique_Text(),
              "1"
              "000000"
              "00");
    Instance_Id() = "T$SA01";
    EXPECT_EQ(Unique_Prefix(), "SA01");
    EXPECT_EQ(New_Unique_Id(),
              "SA01"
              "1"
              "000000"
              "01");
    // All the id forms draw on one counter, so the last two characters run from 00 to 05 through
    // this test whichever function is called.
    EXPECT_EQ(New_Session_Id(),
              "SSA01"
              "1"
              "000000"
              "02");
    // A numeric text is written in base 36, 1234567 becoming QGLJ, while "ABCDEF" below keeps its
    // last four characters.
    EXPECT_EQ(New_Unique_Id_With("1234567"),
              "SA01"
              "QGLJ"
              "1"
              "000000"
              "03");
    EXPECT_EQ(New_Unique_Id_With("ABCDEF"),
              "SA01"
              "CDEF"
              "1"
              "000000"
              "04");
    EXPECT_EQ(New_Unique_Id_With("  "),
              "SA01"
              "  "
              "1"
              "000000"
              "05");
}

TEST_F(UniqueIds, CounterComesRoundAfter999) {
    Freeze(day_2000_01_02 + 0.25L);  // 06:00:00.000
    // These ids use counter values 0 to 998. Moving the clock afterwards does not restart the
    // counter, so the next id ends in 999, which is 27 * 36 + 27 or "RR".
    for (int i = 0; i < 999; ++i) New_Unique_Text();
    now += ms;
    EXPECT_EQ(New_Unique_Text().substr(7), "RR");  // 999
    now += ms;
    EXPECT_EQ(New_Unique_Text().substr(7), "00");
}

TEST_F(UniqueIds, UniqueOverABurstWithAStoppedClock) {
    Freeze(45658 + 86399995 * ms);  // 23:59:59.995: the burst runs over midnight
    std::set<std::string> ids;
    std::vector<std::string> in_order;
    // The counter has 1000 values, so 10,000 ids need at least ten different time parts. Only five
    // milliseconds are left in the day, which pushes the burst into the next one.
    for (int i = 0; i < 10'000; ++i) {
        in_order.push_back(New_Unique_Text());
        ids.insert(in_order.back());
    }
    EXPECT_EQ(ids.size(), 10'000u);
    // The burst crosses midnight; within each day the ids sort as they were made.
    std::string first_day = in_order.front().substr(0, 3);
    auto day_end = std::find_if(in_order.begin(), in_order.end(), [&](const std::string& id) {
        return id.substr(0, 3) != first_day;
    });
    ASSERT_NE(day_end, in_order.end());
    EXPECT_TRUE(std::is_sorted(day_end, in_order.end()));
    EXPECT_TRUE(std::is_sorted(in_order.begin(), day_end));
}

TEST_F(UniqueIds, SortedByTimeWithinADay) {
    // Moments whose variable-width time codes once joined into equal or misordered texts.
    long double moments[] = {0, 1, 35, 36, 999, 1000, 59'999, 3'600'000, 36'000'000, 86'399'999};
    std::vector<std::string> ids;
    for (long double m : moments) {
        Freeze(45658 + m * ms);
        ids.push_back(New_Unique_Text());
    }
    // is_sorted accepts equal neighbours, so the set size on the next line is what rules out
    // duplicates.
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
}

TEST_F(UniqueIds, ClockSteppingBackKeepsIdsIncreasing) {
    Freeze(45658.5L);
    std::string first = New_Unique_Text();
    // One second back is still the same day, so a time part taken straight from the clock would
    // sort before the first id.
    now -= 1000 * ms;
    std::string second = New_Unique_Text();
    EXPECT_LT(first, second);
}

TEST(Guids, TextAndNameForms) {
    std::string guid = New_Guid_Text();
    ASSERT_EQ(guid.size(), 36u);
    for (std::size_t i : {8u, 13u, 18u, 23u}) EXPECT_EQ(guid[i], '-');
    EXPECT_EQ(guid.find_first_not_of("0123456789ABCDEF-"), std::string::npos);
    EXPECT_NE(New_Guid_Text(), guid);
    std::string name = New_Guid_Name();
    // Without its dashes a guid has 32 characters and may start with a digit. The name must start
    // with a capital letter, and one extra character is allowed.
    EXPECT_TRUE(name.size() == 32 || name.size() == 33);
    EXPECT_TRUE(name[0] >= 'A' && name[0] <= 'Z');
    EXPECT_EQ(name.find('-'), std::string::npos);
}
