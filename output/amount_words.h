// Amounts in words for printed documents: the integer part in Arabic or English words (groups of
// three digits up to the trillions), the fraction as a number over its denominator with the
// currency's name. Pure functions: no state is kept between calls.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

// The largest integer part that has words (fifteen digits); a larger amount gives an empty text.
constexpr long double Max_Amount_In_Words = 999'999'999'999'999.0L;

// The amount in words: Arabic for a language flag of 0, English for any other. The amount's
// sign is not expressed. The amount is first rounded to `decimals` places (half away from zero,
// as money is rounded), so that the words agree with the printed figures; then, when the
// fraction f is above 0, " و" (Arabic) or " and " (English), f with at least `decimals` digits,
// " / ", 10^decimals and the currency follow. 0 gives an empty text.
std::string Amount_In_Words(int language, int decimals, std::string_view currency,
                            long double amount);

// The amount in words, a blank and the closing text of the language (the English one for a
// non-zero flag, else the Arabic one).
std::string Tafqeet_Amount(int language, int decimals, std::string_view currency,
                           std::string_view closing_english, std::string_view closing_arabic,
                           long double amount);

}  // namespace qzv
