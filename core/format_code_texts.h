// Code texts under a format: the free helpers beside O_Format's operations on codes (normalising,
// levels, fathers, net texts and search patterns), which are declared in code_formats.h.
#pragma once

#include <string>
#include <string_view>

#include "core/code_formats.h"

namespace qzv {

// The LIKE pattern of the codes below a code: the code itself without a format or at the last
// level; otherwise its net text, the separator and the wildcard ("*" when the current session's
// driver is "MSACCESS", "%" otherwise).
std::string Get_Code_Children_Pattern(const O_Format_Base* format, std::string_view code);

// '1' when the mask right-trimmed is not empty and every character of the mask is '9'.
T_Logic Is_Numeric_Mask(std::string_view mask);

}  // namespace qzv
