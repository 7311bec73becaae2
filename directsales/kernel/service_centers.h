// The numbering limit of the service centres (sales locations): a centre's number is written in
// two digits of base 140 inside the codes that carry it, so it must stay below 140 x 140.
#pragma once

#include <string_view>

namespace qzv {

// The message of a service centre number beyond the limit.
constexpr int DS_Service_Center_Too_Big = 20022;

// Whether the key, read as a number (its integer part, in absolute value), is below 19600.
bool Service_Center_No_Allowed(std::string_view key);

}  // namespace qzv
