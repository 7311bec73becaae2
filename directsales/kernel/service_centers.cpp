// The numbering limit of the service centres.
#include "directsales/kernel/service_centers.h"

#include <cmath>

#include "core/numbers.h"

namespace qzv {

namespace {

constexpr long double Base = 140;

}  // namespace

bool Service_Center_No_Allowed(std::string_view key) {
    return std::fabs(std::trunc(Str_To_Num(key))) < Base * Base;
}

}  // namespace qzv
