// The number, decimal and date forms of print-layout items.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"

namespace qzv {

// A number in an item's form. `rounded`: control values and cells are first rounded to `dec`
// decimals; `int_frac`: FORMAT "INT" (the integer part) and "FRAC" (the decimals of the value,
// padded to `dec` digits) apply. Otherwise NUM_SEP 1 groups the integer part by "," and cuts
// further decimals, any other NUM_SEP rounds to exactly `dec` decimals.
std::string Layout_Number_Text(long double x, int dec, std::string_view format, int num_sep,
                               bool rounded, bool int_frac);
// A text read from a query or lookup: with `dec` above 0 its decimals cut or padded to `dec`
// (an empty text is "0" first); otherwise unchanged.
std::string Layout_Text_Decimals(std::string_view text, int dec);
// A "YYYY-MM-DD" text in the date form FORMAT names (DD_MM_YY ...); any other FORMAT, or a text
// that is no date, leaves it as it is.
std::string Layout_Date_Text(std::string_view text, std::string_view format, T_Language language);
bool Is_Layout_Date_Format(std::string_view format);

}  // namespace qzv
