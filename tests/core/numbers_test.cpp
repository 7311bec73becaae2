// Number texts, rounding, fixed and grouped forms, base codes and safe arithmetic.
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace qzv;

TEST(Numbers, TextToNum) {
    struct Case {
        const char* text;
        long double value;
    } cases[] = {
        {"007.50", 7.5L}, {"1,000", 0},  {"- 5", -5},     {"", 0},      {"   ", 0},
        {"000", 0},       {"2.5", 2.5L}, {"-2.5", -2.5L}, {"+3", 3},    {"1E3", 1000},
        {"1e-2", 0.01L},  {".5", 0.5L},  {"5.", 5},       {".", 0},     {"abc", 0},
        {"1e", 0},        {"inf", 0},    {"nan", 0},      {"5-", 0},    {"+-5", 0},
        {"1e99999", 0},   {"0x10", 0},   {" 1 2 ", 12},   {"-007", -7},
    };
    // Spaces are dropped wherever they stand, so "- 5" is -5 and " 1 2 " is 12. Otherwise the
    // whole text must be a number: "1,000" gives 0, not 1, because the comma is no group mark.
    for (const auto& c : cases) EXPECT_EQ(Text_To_Num(c.text), c.value) << '[' << c.text << ']';
    // The fraction is cut toward zero, so -7.9 gives -7 and not -8.
    EXPECT_EQ(Text_To_Int("-7.9"), -7);
    EXPECT_EQ(Str_To_Int("7.9"), 7);
    // A value past the int range is held at its limit.
    EXPECT_EQ(Text_To_Int("1e20"), std::numeric_limits<int>::max());
}

TEST(Numbers, ShortDecimalsReadAsTheGeneralReadingDoes) {
    // A decimal of up to 18 digits is read a shorter way than other number texts: each must come
    // out as the very value the general reading gives, down to the last bit and the sign of zero.
    std::vector<std::string> texts = {"0.1",   "-0.0",   "0.000000000000000001", "2.675",
                                      "1.005", "-.5",    "123456789.123456789",  "0.3",
                                      "5.0",   "-12.50", "99999999999999999.9",  "1.1"};
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937_64 random(20261217);
    for (int k = 0; k < 20000; ++k) {
        const int digits = 1 + static_cast<int>(random() % 18);
        // At least one decimal and at most as many as there are digits, so a point is always
        // written and never comes last. When both numbers are equal the text starts with the
        // point, as in ".5".
        const int decimals = 1 + static_cast<int>(random() % static_cast<unsigned>(digits));
        std::string text = random() % 4 == 0 ? "-" : "";
        for (int d = 0; d < digits; ++d) {
            // With 5 digits and 2 decimals the point goes in before the digit at index 3, as in
            // "123.45".
            if (d == digits - decimals) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        long double expected = 0;
        const auto read = std::from_chars(text.data(), text.data() + text.size(), expected,
                                          std::chars_format::general);
        // If from_chars stopped early, the expected value would belong to only part of the text.
        ASSERT_EQ(read.ptr, text.data() + text.size()) << text;
        const long double got = Text_To_Num(text);
        EXPECT_EQ(got, expected) << text;
        // Minus zero and zero compare equal, so the sign needs its own check.
        EXPECT_EQ(std::signbit(got), std::signbit(expected)) << text;
    }
}

TEST(Numbers, NumToStr) {
    struct Case {
        long double x;
        const char* text;
    } cases[] = {
        {2.5L, "2.5"},
        {-3, "-3"},
        {0.1L, "0.1"},
        {0.1, "0.1"},  // a double's 0.1 also reads as 0.1 at 15 digits
        {0, "0"},
        {-0.0L, "0"},
        {1.0L / 3, "0.333333333333333"},
        {-2.0L / 3, "-0.666666666666667"},
        {0.000001L, "0.000001000000000"},
        {0.0001L, "0.0001"},
        {0.00001L, "0.000010000000000"},
        {1200, "1200"},
        {123456789012345.0L, "123456789012345"},
        {-999999999999999.0L, "-999999999999999"},
        {-0.0L, "0"},
        {1e15L, "1000000000000000.000000000000000"},
        {-1e20L, "-100000000000000000000.000000000000000"},
        {9.9999999999999999L, "10"},
        {std::numeric_limits<long double>::infinity(), "0"},
        {std::numeric_limits<long double>::quiet_NaN(), "0"},
    };
    // From 0.0001 up to below 1e15 the text has up to 15 significant digits without trailing
    // zeros, so 9.9999999999999999 becomes "10". Smaller and larger values are written with 15
    // decimals, zeros included. Zero never carries a minus sign.
    for (const auto& c : cases) EXPECT_EQ(Num_To_Str(c.x), c.text);
    // A value that is whole at 15 digits counts as that whole number, so this gives 3 where a
    // plain cast would give 2. Other fractions are cut toward zero.
    EXPECT_EQ(Num_To_Int(2.9999999999999996L), 3);
    EXPECT_EQ(Num_To_Int(-2.5L), -2);
    EXPECT_EQ(Small_Int_To_Text(-128), "-128");
}

// Numbers of a few decimals take a shorter way to their text; printf's 15 significant digits
// (fixed notation in this range) check it from outside, on values made as a sum, a double, a
// quotient or a near neighbour would make them, and on values with more decimals than it takes.
TEST(Numbers, NumToStrOfShortDecimalsMatchesFifteenDigits) {
    auto reference = [](long double x) {
        char buf[64];
        // The g form drops trailing zeros as Num_To_Str does, so the two texts can be compared
        // directly.
        std::snprintf(buf, sizeof buf, "%.15Lg", x);
        // printf writes minus zero as "-0", where Num_To_Str gives "0".
        return std::string(std::strcmp(buf, "-0") == 0 ? "0" : buf);
    };
    const long double scales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    int checked = 0;
    // k runs 1, 4, 13, 40 and so on, twenty values up to 1,743,392,200. With seven scales, two
    // signs and eight variants that makes 2240 candidates.
    for (long long k = 1; k < 2000000000LL; k = k * 3 + 1)
        for (long double scale : scales)
            for (int sign : {1, -1}) {
                const long double exact = sign * static_cast<long double>(k) / scale;
                for (long double x :
                     {exact, static_cast<long double>(static_cast<double>(exact)),
                      std::nextafter(exact, 0.0L), exact * (1 + 1.5e-16L), exact * (1 + 3e-16L),
                      exact * (1 + 6e-16L), exact / 3, exact + 0.1L + 0.2L}) {
                    // Below 1e-4 printf changes to an exponent while Num_To_Str writes 15
                    // decimals, so the texts would differ by design.
                    if (std::fabs(x) < 1e-4L || std::fabs(x) >= 1e11L) continue;
                    ASSERT_EQ(Num_To_Str(x), reference(x)) << static_cast<double>(x);
                    ++checked;
                }
            }
    // Guards against the skip above leaving the loop with next to nothing to compare.
    EXPECT_GT(checked, 1000);
    EXPECT_EQ(Num_To_Str(8.66L), "8.66");
    EXPECT_EQ(Num_To_Str(-43.29), "-43.29");
    EXPECT_EQ(Num_To_Str(0.00015L), "0.00015");
    EXPECT_EQ(Num_To_Str(2.0000000000000001L), "2");
}

TEST(Numbers, NumToStrIgnoresTheProcessLocale) {
    const char* old = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because a later setlocale call may overwrite the string this pointer leads
    // to.
    std::string saved = old ? old : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        FAIL() << "no locale with a decimal comma: tools/install_deps.sh generates de_DE.UTF-8";
    // Proves that the comma is in force; without it the checks below would pass and show nothing.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    EXPECT_EQ(Num_To_Str(2.5L), "2.5");
    EXPECT_EQ(Text_To_Num("2.5"), 2.5L);
    EXPECT_EQ(Round_Num(1, 2.25L), 2.3L);
    // The locale belongs to the whole process, so later tests would otherwise run with a decimal
    // comma.
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(Numbers, PaddedAndSerialTexts) {
    EXPECT_EQ(Num_To_Padded_Text(5, 42), "00042");
    EXPECT_EQ(Int_To_Padded_Text(7, 3), "007");
    // The width is a minimum: five digits stay whole in a four-digit text.
    EXPECT_EQ(Int_To_Text4(12345), "12345");
    EXPECT_EQ(Num_To_Text3(5), "005");
    EXPECT_EQ(Pad_Zero3("9"), "009");
    // The width counts the point too: with '1', "7.5" is filled to the five characters "007.5".
    // With '0' the leading zeros are only removed.
    EXPECT_EQ(Format_Num_Text("007.50", '1', 5), "007.5");
    EXPECT_EQ(Format_Num_Text("007.50", '0', 5), "7.5");
    // Width 0 takes the length of the old text, so "0099" is followed by "0100".
    EXPECT_EQ(Next_Num_Text("0099", '1', 0), "0100");
    EXPECT_EQ(Next_Num_Text("0099", '1', 6), "000100");
    EXPECT_EQ(Next_Num_Text("0099", '0', 6), "100");
    struct Case {
        const char* text;
        int n;
        const char* result;
    } cases[] = {
        {"INV009", 1, "INV010"}, {"INV999", 1, "INV1000"}, {"ABC", 1, "ABC1"},
        {"099", 1, "100"},       {"A1B2", 5, "A1B7"},      {"", 3, "3"},
    };
    // Only the digits at the end count up, and they keep their width: 009 gives 010, while 999
    // grows to 1000. In "A1B2" the 1 is left alone. A text with no digits at its end gets the
    // number appended.
    for (const auto& c : cases) EXPECT_EQ(Increment_Text_Number(c.text, c.n), c.result) << c.text;
}

TEST(Numbers, NextCharText) {
    EXPECT_EQ(Next_Char_Text(""), "\x01");
    EXPECT_EQ(Next_Char_Text("ABC"), "ABD");
    // The step is by character, not by byte: U+007F is followed by U+0080, which takes two bytes
    // in UTF-8.
    EXPECT_EQ(Next_Char_Text("A\x7F"), "A\u0080");
    EXPECT_EQ(Next_Char_Text("\u0628\u0628"), "\u0628\u0629");  // Arabic letters count as one
    // The next text sorts after every text that begins with the old one, so it can serve as the
    // upper end of a prefix range.
    EXPECT_LT(std::string("A\x7F"
                          "zz"),
              Next_Char_Text("A\x7F"));
}

TEST(Numbers, RoundNum) {
    struct Case {
        int d;
        long double x;
        long double r;
    } cases[] = {
        {2, 1.005L, 1.01L},    // 18 digits of the long double: 1.00500000000000000
        {2, 1.005, 1.0L},      // a double's 1.005 is 1.00499999999999989...
        {2, -1.005L, -1.01L},  // half away from zero
        {0, 2.5L, 3},
        {0, -2.5L, -3},
        {1, 0.05L, 0.1L},
        {2, 0.006L, 0.01L},
        {2, 0.004L, 0},
        {2, 0.0004L, 0},
        {2, 9.999L, 10},
        {3, 2.0004999L, 2.0L},
        {-1, 1.23456L, 1.23456L},
        {2, 0, 0},
        {20, 1.25L, 1.25L},
    };
    // Negative decimals and 20 decimals return the value unchanged. At three decimals 2.0004999
    // falls to 2, because the rounding is done once and not digit by digit from the right.
    for (const auto& c : cases) EXPECT_EQ(Round_Num(c.d, c.x), c.r) << c.d << ' ' << (double)c.x;
    EXPECT_EQ(Round_Num(2, std::numeric_limits<long double>::infinity()), 0);
    // A small negative that rounds to zero must lose its sign, which an equality check would not
    // notice.
    EXPECT_FALSE(std::signbit(Round_Num(2, -0.001L)));
    // At three decimals 1.0004 rounds to 1.000 and counts as equal, while 1.0005 rounds up to
    // 1.001 and differs.
    EXPECT_TRUE(Num_Equal_3(1.0004L, 1.0L));
    EXPECT_TRUE(Num_Differs(1.0005L, 1.0L));
    EXPECT_EQ(Round_Num_If_Set(2, 0), 0);
}

// Fixed_Num is the value its text reads back as, for every kind of value: negatives, halves
// (exact in binary and not), values a hair from a half, large values, zero, values past the range
// it works out without the text.
TEST(Numbers, FixedNumReadsBackItsText) {
    const long double table[] = {0,
                                 -0.0L,
                                 0.005L,
                                 -0.005L,
                                 0.125L,
                                 -0.125L,
                                 2.675L,
                                 1.005L,
                                 -1.005L,
                                 2.25L,
                                 -2.25L,
                                 0.0049999999999999999L,
                                 0.00500000000000000001L,
                                 86.5800865800865800L,
                                 43.29004329004329L,
                                 4.7619047619047619L,
                                 99999999999.995L,
                                 -99999999999.995L,
                                 999999999999.99L,
                                 1e13L + 0.5L,
                                 1e14L,
                                 -123456789012345.678L,
                                 1e30L,
                                 1e-30L,
                                 -1e-30L};
    // The range includes -1, so the value and its text must also agree when the number of decimals
    // is negative. There is no tolerance.
    for (int d = -1; d <= 8; ++d)
        for (long double x : table)
            EXPECT_EQ(Fixed_Num(d, x), Str_To_Num(Num_To_Fixed_Text(d, x))) << d << " " << x;
    // Every half and near-half of a sweep of amounts.
    for (int d = 0; d <= 4; ++d)
        for (long k = -20000; k <= 20000; k += 7)
            for (long double x : {k / 2000.0L, k / 3.0L, k * 1.0000001L / 200, k * 12345.678901L})
                ASSERT_EQ(Fixed_Num(d, x), Str_To_Num(Num_To_Fixed_Text(d, x))) << d << " " << x;
}

TEST(Numbers, FixedDecimalsAndGrouping) {
    EXPECT_EQ(Num_To_Fixed_Text(2, 3), "3.00");
    EXPECT_EQ(Num_To_Fixed_Text(0, 3.7L), "4");
    EXPECT_EQ(Num_To_Fixed_Text(2, 1.005L), "1.01");
    EXPECT_EQ(Num_To_Fixed_Text(3, -0.0001L), "0.000");
    EXPECT_EQ(Fixed_Num(1, 2.25L), 2.3L);
    struct Case {
        const char* text;
        int d;
        const char* result;
    } fix[] = {
        {"3.999", 2, "3.99"}, {" 3 ", 2, "3.00"},   {"3.1", 0, "3"},
        {"", 2, "0"},         {"1.5", 4, "1.5000"},
    };
    // Extra decimals are cut, not rounded: 3.999 gives 3.99. Missing ones are filled with zeros,
    // but an empty text gives a bare "0".
    for (const auto& c : fix) EXPECT_EQ(Fix_Decimals_Text(c.text, c.d), c.result) << c.text;
    // This form cuts as well, since rounding would give 3.46. The parentheses stand in place of
    // the minus sign.
    EXPECT_EQ(Format_Num_Decimals(2, true, -3.456L), "(3.45)");
    EXPECT_EQ(Format_Num_Decimals(2, false, -3.456L), "-3.45");
    struct Commas {
        int d;
        bool paren;
        long double x;
        const char* result;
    } commas[] = {
        {2, false, 1234567.5L, "1,234,567.50"},
        {2, true, -1234567.5L, "(1,234,567.50)"},
        {0, false, -1234, "-1,234"},
        {0, false, 999, "999"},
        {0, false, 1000, "1,000"},
        {0, false, 100000, "100,000"},
        {3, false, 0.5L, "0.500"},
    };
    // 999, 1,000 and 100,000 are the edges of grouping: a comma needs a digit before it, and a
    // minus sign must not count as one.
    for (const auto& c : commas)
        EXPECT_EQ(Format_Num_With_Commas(c.d, c.paren, c.x), c.result) << (double)c.x;
}

TEST(Numbers, Fractions) {
    EXPECT_EQ(Frac_Num(-2.5L), -0.5L);
    EXPECT_EQ(Decimals_Count(12.05L), 2);
    EXPECT_EQ(Decimals_Count(12), 0);
    // The zero after the point must be kept, or 12.05 would read like 12.5, whose digits are
    // filled up to "50".
    EXPECT_EQ(Decimals_Digits_Text(2, 12.05L), "05");
    EXPECT_EQ(Decimals_Digits_Text(2, 12.5L), "50");
    EXPECT_EQ(Decimals_Digits_Text(2, 12), "00");
}

TEST(Numbers, BaseCodes) {
    EXPECT_EQ(Num_To_Base36(0), "0");
    EXPECT_EQ(Num_To_Base36(35), "Z");
    EXPECT_EQ(Num_To_Base36(36), "10");
    // Sign and fraction are dropped: 71 is 1 * 36 + 35, so "1Z".
    EXPECT_EQ(Num_To_Base36(-71.9L), "1Z");
    EXPECT_EQ(Num_To_Base36(std::numeric_limits<long double>::infinity()), "0");
    // This is 36^6 - 1, already past the int range, so the coding can't go through an int.
    EXPECT_EQ(Num_To_Base36(2176782335.0L), "ZZZZZZ");
    // This is 2^53 - 1, where each digit still has to be exact.
    EXPECT_EQ(Num_To_Base36(9007199254740991.0L), "2GOSA7PA2GV");
    // Spaces around the code and lower case are accepted.
    EXPECT_EQ(Base36_To_Int(" 1z "), 71);
    EXPECT_EQ(Base36_To_Int("ZZZZZZ"), 2147483647);  // clamped to the int range
    EXPECT_EQ(Base36_To_Int("ZZZZZ"), 60466175);
    EXPECT_EQ(Two_Char_Code("5"), "05");
    EXPECT_EQ(Two_Char_Code("71"), "1Z");
    EXPECT_EQ(Int_To_Base_Text(0, 140), "(");
    EXPECT_EQ(Int_To_Base_Text(50, 140), "Z");
    // Digit values 0 to 50 use the codes 40 to 90, and from 51 on they continue at 123. The codes
    // between, lower-case letters among them, are skipped.
    EXPECT_EQ(Int_To_Base_Text(51, 140), "{");
    // The first value with two digits: 1 and 0, written ")" and "(".
    EXPECT_EQ(Int_To_Base_Text(140, 140), ")(");
    EXPECT_EQ(Int_To_Base_Text(141, 140), "))");
    EXPECT_EQ(Int_To_Base140_Text(139), "\u00D3");  // code 211, one character
    // Base 1 has no usable digits and gives an empty text.
    EXPECT_EQ(Int_To_Base_Text(5, 1), "");
}

TEST(Numbers, NumberTextTests) {
    struct Case {
        const char* text;
        char number;
    } cases[] = {
        {"1E-5", '1'},
        {"1-5", '0'},
        {" 12.5 ", '1'},
        {"", '0'},
        {"1.2.3", '0'},
        {"1e5e", '0'},
        {"-3", '1'},
        {"12a", '0'},
        {"--1", '0'},
        {"1E+20", '1'},
        {"-.5", '1'},
        {"7.", '1'},
        {"2.5e3", '1'},
        {"1E5.5", '0'},
        {"+-1", '0'},
        // A number has at least one digit, and an exponent mark at least one after it.
        {"+", '0'},
        {"-", '0'},
        {".", '0'},
        {"-.", '0'},
        {"E", '0'},
        {"E1", '0'},
        {"e5", '0'},
        {"1E", '0'},
        {"1e-", '0'},
        // Only the digits 0 to 9: Arabic-Indic digits are no number text.
        {"\u0661\u0662", '0'},
    };
    // A sign may stand only at the front or right after the exponent mark, so "1E-5" passes and
    // "1-5" fails. Spaces around the number are allowed.
    for (const auto& c : cases) EXPECT_EQ(Is_Number_Text(c.text), c.number) << c.text;
    EXPECT_EQ(Is_Digits_Text("0123"), '1');
    // Unlike Is_Number_Text, this test doesn't pass over spaces.
    EXPECT_EQ(Is_Digits_Text(" 12"), '0');
    EXPECT_EQ(Is_Digits_Text(""), '0');
    EXPECT_EQ(Is_Zero_Text(" 0.00 "), '1');
    // An empty text counts as zero, although it is no number text.
    EXPECT_EQ(Is_Zero_Text(""), '1');
    EXPECT_EQ(Is_Zero_Text("0.01"), '0');
    EXPECT_FALSE(Has_No_Nonzero_Digit("A9"));
}

TEST(Numbers, ComparisonAndArithmetic) {
    EXPECT_EQ(Num_Between(2, 1, 3), '1');
    EXPECT_EQ(Num_In_Range(3, 1, 3), '1');
    // Bounds given the wrong way round are not swapped, so nothing lies between them.
    EXPECT_EQ(Num_Between(2, 3, 1), '0');
    EXPECT_EQ(Text_Between("B", "A", "C"), '1');
    // The comparison respects case: "a" has a higher code than "Z".
    EXPECT_EQ(Text_In_Range("a", "A", "Z"), '0');
    EXPECT_EQ(Max_Int(2.9999999999999996L, 1), 3);
    EXPECT_EQ(Min_Int(-1.5L, 1), -1);
    EXPECT_EQ(Div_Num(1, 0), 0);
    EXPECT_EQ(Div_Int(7, 2), 3);
    // A negative dividend gives 0, not the -3 that C++ division would give; Mod_Int does the same.
    EXPECT_EQ(Div_Int(-7, 2), 0);
    EXPECT_EQ(Mod_Int(7, 3), 1);
    EXPECT_EQ(Mod_Int(-7, 3), 0);
    // The operand is cut to 7 first, which leaves 1; rounded to 8 it would leave 0.
    EXPECT_EQ(Mod_Int(7.5L, 2), 1);
    EXPECT_EQ(Mod_Int(7, 0), 0);
    EXPECT_EQ(Power_Num(2, 10), 1024);
    EXPECT_EQ(Power_Num(2, 0), 1);
    EXPECT_EQ(Apply_Num_Op("*", 3, 4), 12);
    EXPECT_EQ(Apply_Num_Op("/", 3, 0), 0);
    EXPECT_EQ(Apply_Num_Op("%", 3, 4), 0);
    EXPECT_EQ(Month_Of_Count(12), 12);
    // Months wrap after 12, and 12 itself stays 12, so a plain remainder would be wrong.
    EXPECT_EQ(Month_Of_Count(13), 1);
}
