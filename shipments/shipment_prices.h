// The rules of the shipping price table: a price set is, per company and place (and sales
// location when prices are kept per branch), one header row (COUNTER "0000", both weights 0)
// with the default fixed and per-kilogram charges, and weight bands "0001".. that follow each
// other without gaps.
#pragma once

#include <string_view>

#include "core/text_basics.h"

namespace qzv {

// The header row's counter.
inline constexpr std::string_view Price_Header_Counter = "0000";
// A band's TO_WEIGHT not above the band before.
inline constexpr int Price_Band_Refused = -1108;

// Brings older header rows of the set (both weights 0, another counter) to COUNTER "0000"; the
// location counts only with `per_branch` '1'. The statement's code.
int Normalize_Price_Header(std::string_view session_id, std::string_view company,
                           std::string_view place, std::string_view sl_loc_id, T_Logic per_branch);

// The TO_WEIGHT of band `row` (from 1): the first band takes it as entered and starts at 0;
// a later one must be above the band before's TO_WEIGHT, where it starts. 0 with `from_weight`
// set, else Price_Band_Refused.
int Check_Band_To_Weight(int row, long double to_weight, long double previous_to,
                         long double& from_weight);

}  // namespace qzv
