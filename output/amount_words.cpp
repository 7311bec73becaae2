// Amounts in words: the word tables, the words of a group of three digits in each language with
// its scale word, and the joining of the groups and the fraction.
#include "output/amount_words.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "core/numbers.h"

namespace qzv {

namespace {

using Words = std::array<std::string_view, 10>;

// Index 0 of each table is unused: a zero digit has no word.
constexpr Words Arabic_Units = {"",     "واحد", "إثنان", "ثلاثة",  "أربعة",
                                "خمسة", "ستة",  "سبعة",  "ثمانية", "تسعة"};
constexpr Words Arabic_Tens = {"",      "عشرة", "عشرون", "ثلاثون", "أربعون",
                               "خمسون", "ستون", "سبعون", "ثمانون", "تسعون"};
constexpr Words Arabic_Hundreds = {"",        "مئة",    "مائتان",  "ثلاثمائة", "أربعمائة",
                                   "خمسمائة", "ستمائة", "سبعمائة", "ثمانمائة", "تسعمائة"};
// The units that stand before "عشرة" in eleven and twelve.
constexpr std::string_view Arabic_Eleven = "أحد ";
constexpr std::string_view Arabic_Twelve = "إثنا ";

constexpr Words English_Units = {"",     "One", "Two",   "Three", "Four",
                                 "Five", "Six", "Seven", "Eight", "Nine"};
constexpr Words English_Teens = {"",        "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                                 "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
constexpr Words English_Tens = {"",      "Ten",   "Twenty",  "Thirty", "Forty",
                                "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};

// The scale words of the groups above the units: thousands, millions, billions, trillions.
struct Arabic_Scale {
    std::string_view One, Two, Plural, Singular;
};
constexpr std::array<Arabic_Scale, 5> Arabic_Scales = {{
    {},
    {" ألف ", " ألفان ", "آلاف", "ألف"},
    {" مليون ", " مليونان ", "ملايين", "مليون"},
    {" مليار ", " ملياران ", "مليارات", "مليار"},
    {" تريليون ", " تريليونان ", "تريليونات", "تريليون"},
}};
constexpr std::array<std::string_view, 5> English_Scales = {"", "Thousand", "Million", "Billion",
                                                            "Trillion"};

constexpr std::string_view Arabic_Joiner = " و";

std::string join(std::string_view a, std::string_view separator, std::string_view b) {
    std::string out(a);
    out += separator;
    out += b;
    return out;
}

// The words of a group of three digits (n from 0 to 999) without its scale word.
std::string arabic_group(int n) {
    const int h = n / 100, t = n / 10 % 10, u = n % 10;
    std::string rest;
    if (t == 1 && (u == 1 || u == 2)) {
        rest = join(u == 1 ? Arabic_Eleven : Arabic_Twelve, "", Arabic_Tens[1]);
    } else {
        rest = Arabic_Units[u];
        if (t >= 2 && u > 0) rest += Arabic_Joiner;
        if (t == 1 && u >= 3) rest += ' ';
        rest += Arabic_Tens[t];
    }
    if (h == 0) return rest;
    if (rest.empty()) return std::string(Arabic_Hundreds[h]);
    return join(Arabic_Hundreds[h], Arabic_Joiner, rest);
}

// Words joined by single blanks, empty ones left out.
void add_word(std::string& out, std::string_view word) {
    if (word.empty()) return;
    if (!out.empty()) out += ' ';
    out += word;
}

std::string english_group(int n) {
    const int h = n / 100, t = n / 10 % 10, u = n % 10;
    std::string words;
    if (h > 0) add_word(words, join(English_Units[h], " ", "Hundred"));
    if (t == 1 && u > 0) {
        add_word(words, English_Teens[u]);
    } else if (t > 0 || u > 0) {
        if (h > 0) add_word(words, "and");
        add_word(words, English_Tens[t]);
        add_word(words, English_Units[u]);
    }
    return words;
}

// The group's words with the scale word of its place (0 units .. 4 trillions).
std::string arabic_scaled(int n, int place) {
    if (n == 0) return "";
    const std::string words = arabic_group(n);
    if (place == 0) return words;
    const Arabic_Scale& scale = Arabic_Scales[static_cast<std::size_t>(place)];
    if (n == 1) return std::string(scale.One);
    if (n == 2) return std::string(scale.Two);
    return join(words, " ", n <= 10 ? scale.Plural : scale.Singular);
}

std::string english_scaled(int n, int place) {
    if (n == 0) return "";
    std::string words = english_group(n);
    add_word(words, English_Scales[static_cast<std::size_t>(place)]);
    return words;
}

}  // namespace

std::string Amount_In_Words(int language, int decimals, std::string_view currency,
                            long double amount) {
    // 10^18 is the largest denominator a 64-bit whole number holds.
    const int d = decimals < 0 ? 0 : (decimals > 18 ? 18 : decimals);
    if (!std::isfinite(amount)) return "";
    const long double rounded = Round_Num(d, std::fabs(amount));
    const long double whole = std::floor(rounded);
    if (whole > Max_Amount_In_Words) return "";
    std::uint64_t denominator = 1;
    for (int i = 0; i < d; ++i) denominator *= 10;
    // The rounded amount has at most d decimals: the nearest whole number of them is exact.
    const auto fraction = static_cast<std::uint64_t>(
        std::llround((rounded - whole) * static_cast<long double>(denominator)));
    auto integer = static_cast<std::uint64_t>(whole);

    const bool arabic = language == 0;
    std::array<int, 5> groups{};
    for (int& group : groups) {
        group = static_cast<int>(integer % 1000);
        integer /= 1000;
    }
    std::string words;
    for (int place = 4; place >= 0; --place) {
        const int n = groups[static_cast<std::size_t>(place)];
        if (arabic) {
            const std::string group = arabic_scaled(n, place);
            if (group.empty()) continue;
            words = words.empty() ? group : join(words, Arabic_Joiner, group);
        } else {
            add_word(words, english_scaled(n, place));
        }
    }
    if (fraction > 0) {
        std::string figures = std::to_string(fraction);
        if (figures.size() < static_cast<std::size_t>(d))
            figures.insert(0, static_cast<std::size_t>(d) - figures.size(), '0');
        words += arabic ? Arabic_Joiner : std::string_view(" and ");
        words += figures;
        words += " / ";
        words += std::to_string(denominator);
        words += ' ';
        words += currency;
    }
    return words;
}

std::string Tafqeet_Amount(int language, int decimals, std::string_view currency,
                           std::string_view closing_english, std::string_view closing_arabic,
                           long double amount) {
    return join(Amount_In_Words(language, decimals, currency, amount), " ",
                language != 0 ? closing_english : closing_arabic);
}

}  // namespace qzv
