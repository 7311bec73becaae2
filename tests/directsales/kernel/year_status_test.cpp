// Tests of a distributor's year status and year distributor types.
#include "directsales/kernel/year_status.h"

#include <gtest/gtest.h>

#include <string>

namespace qzv {
namespace {

// Checks that a year of monthly statuses survives as a twelve-letter text, one letter per month
// with "9" for a month without a status, and a year of distributor types as twelve entries each
// closed by a semicolon. Texts are split into per-month arrays, changed and joined again, while
// the month functions take a running count that can exceed twelve and wrap it onto the same
// letters. The cases are literal tables and share no state, so the tests can run in any order.
TEST(Year_Status, NormalizedToTwelveCharactersFilledWithNine) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "999999999999"},
        {"AAIT", "AAIT99999999"},
        {"NCRAITNCRAIT", "NCRAITNCRAIT"},
        {"NCRAITNCRAITXYZ", "NCRAITNCRAIT"},
    };
    for (const auto& [text, normal] : cases) EXPECT_EQ(Normalize_Year_Status(text), normal) << text;
    T_Year_Status_Months months = Split_Year_Status("AI");
    // Index 5 is the sixth month, which the split had already filled with "9".
    months[5] = "";
    EXPECT_EQ(Join_Year_Status(months), "AI9999999999");  // an empty month is written "9"
}

TEST(Year_Status, MonthCountReadsTheLetterOfItsMonth) {
    struct Case {
        const char* m;
        const char* letter;
        T_Distr_Status status;
    };
    const char* year = "NCRAIT";
    // Counts past 12 wrap: 16 is 12 + 4, so it reads the fourth letter, "A". A fraction is
    // dropped, so "18.9" counts as 18 and reads month 6. Zero, negative and non-numeric counts
    // have no month and give "9", which maps to a new recruit.
    const Case cases[] = {
        {"1", "N", dsNewRecruit},  {"4", "A", dsActive},      {"6", "T", dsTerminated},
        {"7", "9", dsNewRecruit},  {"16", "A", dsActive},     {"18.9", "T", dsTerminated},
        {"0", "9", dsNewRecruit},  {"-3", "9", dsNewRecruit}, {"abc", "9", dsNewRecruit},
        {"12", "9", dsNewRecruit}, {"13", "N", dsNewRecruit},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Month_Status_Char(c.m, year), c.letter) << c.m;
        EXPECT_EQ(Month_Distr_Status(c.m, year), c.status) << c.m;
    }
    EXPECT_EQ(Prev_Month_Distr_Status("5", year), dsActive);
    EXPECT_EQ(Prev_Month_Distr_Status("17", year), dsActive);     // count 16: month 4
    EXPECT_EQ(Prev_Month_Distr_Status("1", year), dsNewRecruit);  // count 0: no month
}

TEST(Year_Status, SettingAMonthReplacesOnlyItsLetter) {
    struct Case {
        const char* letter;
        int m;
        const char* year;
        const char* result;
    };
    // Month 14 wraps to position 2. The year is brought to twelve letters as well, so short texts
    // are padded and the trailing "XX" is cut.
    const Case cases[] = {
        {"N", 14, "", "9N9999999999"},
        {"A", 0, "", "A99999999999"},  // below month 1: the first month
        {"A", -5, "TT", "AT9999999999"},
        {"I", 12, "NNNNNNNNNNNNXX", "NNNNNNNNNNNI"},
        {"T", 3, "AA", "AAT999999999"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Set_Year_Status_Month(c.letter, c.m, c.year), c.result) << c.m << " " << c.year;
}

TEST(Year_Distr_Type, SplitNeedsMoreThanIPartsForEntryI) {
    struct Case {
        const char* text;
        const char* entries;  // the twelve entries written one after another
    };
    // Only a part with a semicolon after it counts, so "A;B;C" loses its C. Each entry keeps just
    // the first character of its part, which turns "10" into "1" and " B" into a blank.
    const Case cases[] = {
        {"", "            "},
        {"A;B;C", "AB          "},
        {"A;B;C;", "ABC         "},
        {"  A;B;C;  ", "ABC         "},
        {"A;;C;", "A C         "},
        {"A; B;C;", "A C         "},  // blanks inside belong to the parts
        {"AB;CD;EF;", "ACE         "},
        {"1;2;3;4;5;6;7;8;9;10;11;12;13;14", "123456789111"},
    };
    for (const Case& c : cases) {
        const T_Year_Distr_Type types = Split_Year_Distr_Type(c.text);
        // Every entry is one character, blank when missing, so a position in the joined text is
        // the month's index.
        std::string joined;
        for (const std::string& type : types) joined += type;
        EXPECT_EQ(joined, c.entries) << '"' << c.text << '"';
    }
}

TEST(Year_Distr_Type, JoinWritesEachEntryFollowedBySemicolonAndSplitsBack) {
    T_Year_Distr_Type twelve;
    twelve.fill("A");
    EXPECT_EQ(Join_Year_Distr_Type(twelve), "A;A;A;A;A;A;A;A;A;A;A;A;");
    EXPECT_EQ(Split_Year_Distr_Type(Join_Year_Distr_Type(twelve)), twelve);

    T_Year_Distr_Type mixed;
    mixed[0] = "D";
    mixed[11] = "G";
    EXPECT_EQ(Join_Year_Distr_Type(mixed), "D;;;;;;;;;;;G;");
    // The round trip is not exact for empty entries: they are written as nothing but come back as
    // one blank.
    T_Year_Distr_Type expected;
    expected.fill(" ");
    expected[0] = "D";
    expected[11] = "G";
    EXPECT_EQ(Split_Year_Distr_Type(Join_Year_Distr_Type(mixed)), expected);
}

}  // namespace
}  // namespace qzv
