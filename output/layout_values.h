// The number, decimal and date forms of print-layout items, and the reads of the dictionary
// table S_DICT_IMAGE_TBL (pictures and notes of dictionary values).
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

// The picture stored for a dictionary value (counter 0 is 1, "0001"): 0 with the bytes (empty
// when the stored kind is no picture kind), -1106 when there is no such row or table.
int Read_Dict_Image_Bytes(std::string_view session_id, std::string_view dict_id,
                          std::string_view dict_val, int counter, std::string& bytes);
// The note of a dictionary value (IMAGE_ANOTE or IMAGE_LNOTE); empty without a row.
std::string Read_Dict_Note(std::string_view session_id, std::string_view dict_id,
                           std::string_view dict_val, bool arabic);

}  // namespace qzv
