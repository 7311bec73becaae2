// Tests of amounts in words: a table per language (the blanks of the Arabic scale words kept,
// "and" after English hundreds, the fraction over its denominator only when above 0, the amount
// rounded as money to the decimals first, fifteen integer digits at most), the closing text, and
// the English integer words checked against ICU's spell-out.
#include "output/amount_words.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <cctype>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "core/enumerations.h"

namespace qzv {
namespace {

struct Words_Case {
    long double amount{};
    int decimals{};
    const char* words{};
};

TEST(Amount_In_Words, Arabic) {
    const Words_Case cases[] = {
        {0, 2, ""},
        {1, 2, "واحد"},
        {10, 2, "عشرة"},
        {11, 2, "أحد عشرة"},
        {12, 2, "إثنا عشرة"},
        {13, 2, "ثلاثة عشرة"},
        {20, 2, "عشرون"},
        {25, 2, "خمسة وعشرون"},
        {100, 2, "مئة"},
        {125, 2, "مئة وخمسة وعشرون"},
        {210, 2, "مائتان وعشرة"},
        // Thousands: one and two are the scale word alone, blanks included; three to ten the
        // plural after a blank; others the singular.
        {1000, 2, " ألف "},
        {2000, 2, " ألفان "},
        {5000, 2, "خمسة آلاف"},
        {10000, 2, "عشرة آلاف"},
        {11000, 2, "أحد عشرة ألف"},
        {100000, 2, "مئة ألف"},
        {1005, 2, " ألف  وخمسة"},
        {2001, 2, " ألفان  وواحد"},
        {3000000, 2, "ثلاثة ملايين"},
        {2000000000, 2, " ملياران "},
        {15000000000000, 2, "خمسة عشرة تريليون"},
        {1000001, 2, " مليون  وواحد"},
        // The fraction: the joiner, at least d digits, the denominator and the currency.
        {12.5, 2, "إثنا عشرة و50 / 100 ج"},
        {7.05, 2, "سبعة و05 / 100 ج"},
        {-125, 2, "مئة وخمسة وعشرون"},
    };
    for (const Words_Case& c : cases)
        EXPECT_EQ(Amount_In_Words(ARABIC, c.decimals, "ج", c.amount), c.words)
            << static_cast<double>(c.amount);
}

TEST(Amount_In_Words, English) {
    const Words_Case cases[] = {
        {0, 2, ""},
        {7, 2, "Seven"},
        {10, 2, "Ten"},
        {13, 2, "Thirteen"},
        {40, 2, "Forty"},
        {125, 2, "One Hundred and Twenty Five"},
        {110, 2, "One Hundred and Ten"},
        {300, 2, "Three Hundred"},
        {1005, 2, "One Thousand Five"},
        {100000, 2, "One Hundred Thousand"},
        {2000000, 2, "Two Million"},
        {999999999999999, 0,
         "Nine Hundred and Ninety Nine Trillion Nine Hundred and Ninety Nine Billion Nine Hundred "
         "and Ninety Nine Million Nine Hundred and Ninety Nine Thousand Nine Hundred and Ninety "
         "Nine"},
        // Sixteen integer digits have no words.
        {1000000000000000, 0, ""},
        {12.5, 2, "Twelve and 50 / 100 C"},
        {1.5, 3, "One and 500 / 1000 C"},
        {-12.5, 2, "Twelve and 50 / 100 C"},
        // The amount is rounded as money first, so the words agree with the figures: the half
        // rounds up and a fraction that rounds to one is carried into the integer.
        {12.125, 2, "Twelve and 13 / 100 C"},
        {12.375, 2, "Twelve and 38 / 100 C"},
        {0.999, 2, "One"},
        {19.999, 2, "Twenty"},
        {2.5, 0, "Three"},
        {2.4, 0, "Two"},
        {0.004, 2, ""},
    };
    for (const Words_Case& c : cases)
        EXPECT_EQ(Amount_In_Words(LATIN, c.decimals, "C", c.amount), c.words)
            << static_cast<double>(c.amount) << " d=" << c.decimals;
    // Any non-zero flag is English.
    EXPECT_EQ(Amount_In_Words(LANG_02, 2, "C", 1), "One");
}

TEST(Amount_In_Words, TafqeetAddsTheClosingTextOfTheLanguage) {
    EXPECT_EQ(Tafqeet_Amount(LATIN, 2, "Dollars", "Only", "فقط", 12.5),
              "Twelve and 50 / 100 Dollars Only");
    EXPECT_EQ(Tafqeet_Amount(ARABIC, 2, "جنيه", "Only", "فقط", 5), "خمسة فقط");
}

// Lower-case words with "-" taken as a blank and every "and" left out.
std::vector<std::string> plain_words(const std::string& text) {
    std::string spaced = text;
    for (char& ch : spaced)
        ch = ch == '-' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    std::istringstream in(spaced);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        if (word != "and") words.push_back(word);
    return words;
}

TEST(Amount_In_Words, EnglishIntegersAgreeWithIcuSpellOut) {
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat spell(icu::URBNF_SPELLOUT, icu::Locale::getUS(), status);
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    std::vector<std::int64_t> numbers;
    for (std::int64_t n = 1; n <= 130; ++n) numbers.push_back(n);
    // A fixed spread over every group size up to fifteen digits, zeros inside groups included.
    std::uint64_t x = 88172645463325252ULL;
    for (int i = 0; i < 300; ++i) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        const int digits = 1 + i % 15;
        std::int64_t limit = 1;
        for (int k = 0; k < digits; ++k) limit *= 10;
        std::int64_t n = static_cast<std::int64_t>(x % static_cast<std::uint64_t>(limit));
        if (i % 4 == 0) n -= n % 1000;  // a group of zeros
        if (n > 0) numbers.push_back(n);
    }
    for (const std::int64_t n : numbers) {
        icu::UnicodeString icu_text;
        icu::FieldPosition position;
        spell.format(static_cast<int64_t>(n), icu_text, position);
        std::string expected;
        icu_text.toUTF8String(expected);
        const std::string ours = Amount_In_Words(LATIN, 0, "", static_cast<long double>(n));
        EXPECT_EQ(plain_words(ours), plain_words(expected)) << n << ": " << ours;
    }
}

}  // namespace
}  // namespace qzv
