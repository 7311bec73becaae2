// Trimming, empty values, logic texts, names and padding.
#include "core/text_basics.h"

#include <gtest/gtest.h>

#include "core/utf8.h"

using namespace qzv;

// Blank, tab, CR and LF are stripped but a form feed is not, so "\f a \n" loses only its last two
// characters.
TEST(TextBasics, TrimRemovesBlankTabCrLfOnly) {
    EXPECT_EQ(Trim_Text(" \t\r\n"), "");
    EXPECT_EQ(Trim_Text("\f a \n"), "\f a");
    EXPECT_EQ(Trim_Left("  x "), "x ");
    EXPECT_EQ(Trim_Right("  x "), "  x");
    EXPECT_EQ(Trim_Upper(" abc "), "ABC");
}

TEST(TextBasics, UpperChangesAsciiLettersOnly) {
    EXPECT_EQ(Upper_Text("abz\xC3\xA9 مرحبا"), "ABZ\xC3\xA9 مرحبا");
}

TEST(TextBasics, EmptyValues) {
    struct Case {
        const char* text;
        bool empty;
    } cases[] = {
        {"", true},    {"   ", true}, {"0000-00-00", true}, {" 0.00 ", true}, {"-", true},
        {"0/0", true}, {"\\", true},  {"0-A", false},       {"0\t0", false},  {"#", false},
        {"5", false},  {"x", false},  {"مرحبا", false},
    };
    // Zeros, blanks, dots, dashes and slashes alone count as empty; a letter or an inner tab, as
    // in "0\t0", makes a value.
    for (const auto& c : cases) EXPECT_EQ(Is_Empty_Value(c.text), c.empty) << c.text;
    EXPECT_EQ(Upper_Value_Text("0000-00-00"), "");
    EXPECT_EQ(Upper_Value_Text("ab1"), "AB1");
    // Blanks stay as they are here, although Is_Empty_Value calls them empty, in line with "  "
    // and "" being unequal below.
    EXPECT_EQ(Upper_Value_Text("  "), "  ");
    EXPECT_TRUE(Values_Equal("0", "0000-00-00"));
    EXPECT_TRUE(Values_Equal("", "0"));
    EXPECT_FALSE(Values_Equal("  ", ""));
    EXPECT_TRUE(Values_Equal("abc", "ABC"));
}

TEST(TextBasics, TrueTexts) {
    struct Case {
        const char* text;
        bool truth;
    } cases[] = {
        {"1", true},  {"Y", true},   {"N", true}, {"00", true},
        {"0", false}, {" 1", false}, {"", false}, {"  ", false},
    };
    // A lone "0" is false but "00" is true, and a leading blank makes the text false.
    for (const auto& c : cases) EXPECT_EQ(Is_True_Text(c.text), c.truth) << '[' << c.text << ']';
}

TEST(TextBasics, LogicHelpers) {
    EXPECT_EQ(Logic_Or('0', '0'), '0');
    EXPECT_EQ(Logic_Or('x', '0'), '1');
    // 'x' is neither '0' nor '1': Logic_Or and Logic_To_Num take it as true, Logic_And and
    // Not_Logic as false.
    EXPECT_EQ(Logic_And('1', 'x'), '0');
    EXPECT_EQ(Not_Logic('x'), '1');
    EXPECT_EQ(Logic_To_Num('x'), 1);
    EXPECT_EQ(Logic_To_Error('0'), -1);
    EXPECT_EQ(Logic_To_Error('1'), 0);
}

TEST(TextBasics, TrimLeftCharAndFirstChar) {
    EXPECT_EQ(Trim_Left_Char("000", "0"), "");
    EXPECT_EQ(Trim_Left_Char("0120", "0"), "120");
    EXPECT_EQ(First_Char_Text("  مرحبا"), "م");
    EXPECT_EQ(First_Char_Text(" \t"), "");
}

TEST(TextBasics, NamesAndDigits) {
    EXPECT_EQ(Non_Name_Char_Index("AB-C"), 2);
    EXPECT_EQ(Non_Name_Char_Index("AB_C9"), -1);
    // This position counts from 1, Non_Name_Char_Index from 0; both give -1 when nothing is found.
    EXPECT_EQ(First_Non_Digit_Pos("12A"), 3);
    EXPECT_EQ(First_Non_Digit_Pos("12"), -1);
    EXPECT_TRUE(Is_Name_Text(""));
    EXPECT_TRUE(Is_Name_Text("اسم_1"));
    EXPECT_EQ(To_Name_Text("a b.c"), "a_b_c");
    EXPECT_EQ(Make_Name_Text("a-b", '\0'), "a_b");
    EXPECT_EQ(Leading_Name_Length("اب-ج"), 2);
}

TEST(TextBasics, PasswordChecks) {
    EXPECT_EQ(Check_Password_Text("ab1#x", 6, '0'), -1076);
    // Five characters miss the minimum of six, so the length error wins; flag '1' adds the -1077
    // check for a mix.
    EXPECT_EQ(Check_Password_Text("ab1#x", 6, '1'), -1076);
    EXPECT_EQ(Check_Password_Text("abcdef", 6, '1'), -1077);
    EXPECT_EQ(Check_Password_Text("abc1#f", 6, '1'), 0);
    EXPECT_EQ(Is_Complex_Text("ع1#"), '1');
}

TEST(TextBasics, PaddingCountsCharacters) {
    EXPECT_EQ(Pad_Left("7", "0", 3), "007");
    EXPECT_EQ(Pad_Left("1234", "0", 3), "1234");
    // Two Arabic letters take four bytes, yet width 4 still adds two dashes.
    EXPECT_EQ(Pad_Right("عب", "-", 4), "عب--");
    EXPECT_EQ(Repeat_Text("ab", 0), "");
    EXPECT_EQ(Repeat_Text("ab", 2), "abab");
}

TEST(Utf8, CountsCodePoints) {
    EXPECT_EQ(utf8_length("مرحبا"), 5u);
    // The literal is split so that b does not join the hex escape; the stray byte counts as one
    // character.
    EXPECT_EQ(utf8_length("a\xFF"
                          "b"),
              3u);
    EXPECT_EQ(utf8_offset("مرحبا", 2), 4u);
    EXPECT_TRUE(is_valid_utf8("مرحبا"));
    EXPECT_FALSE(is_valid_utf8("\xE3\xE1"));
}
