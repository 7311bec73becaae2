// The month-by-month texts of a distributor's year. The year status (YEAR_STATUS) is 12
// characters, character m the status letter of month m and "9" a month without a status; the
// year distributor types (YEAR_DISTR_TYPE) are 12 one-character entries stored each followed by
// ";". A month count m runs on over the years; its month of the year is Month_Of_Count(m).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "directsales/kernel/distr_status.h"

namespace qzv {

// The 12 months' letters of a year status, month 1 first.
using T_Year_Status_Months = std::array<std::string, 12>;
// The distributor type of each month, month 1 first.
using T_Year_Distr_Type = std::array<std::string, 12>;

// Element i is character i of the text, "9" past its end.
T_Year_Status_Months Split_Year_Status(std::string_view text);
// The elements in order, an empty one written as "9".
std::string Join_Year_Status(const T_Year_Status_Months& months);
// Always 12 characters: a shorter text filled up with "9", a longer one cut.
std::string Normalize_Year_Status(std::string_view text);
// The letter of month count m (a number text, truncated); "9" when its month falls below 1.
std::string Month_Status_Char(std::string_view m, std::string_view year_status);
T_Distr_Status Month_Distr_Status(std::string_view m, std::string_view year_status);
// The status of the month count before m.
T_Distr_Status Prev_Month_Distr_Status(std::string_view m, std::string_view year_status);
// The year status with the letter at month count m's month (month 1 when that falls below 1).
std::string Set_Year_Status_Month(std::string_view letter, int m, std::string_view year_status);

// The trimmed text split strictly at ";": entry i is the first character of part i when the text
// has more than i parts and part i is not empty, else a blank.
T_Year_Distr_Type Split_Year_Distr_Type(std::string_view text);
// Every entry followed by ";".
std::string Join_Year_Distr_Type(const T_Year_Distr_Type& types);

}  // namespace qzv
