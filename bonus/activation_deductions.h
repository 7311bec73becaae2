// The activation deductions of the monthly bonus run: the activation amount of a distributor's
// invoices of the month is charged by thirds to the first uplines of PD ratio 15, 18 and 21; a
// distributor of one of those ratios bears the parts up to his own.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "bonus/bonus_tree.h"

namespace qzv {

// The PD ratios that bear activation shares, in share order.
constexpr std::array<int, 3> Activation_Ratios{15, 18, 21};

// A third of the amount to 2 decimals, halves away from zero.
long double Activation_Third(long double amount);

// Charges every record's activation amount, in list order. Uplines are found through the
// nearest ancestor of each ratio (exact comparison), found once for all records; a cycle in the
// sponsor links is logged through `log` ("recursion circuler error  - distr list  " and the ids
// of the chain, one per line) and leaves its parts uncharged.
void Calc_Activation_Deductions(T_Bonus_Tree& tree,
                                const std::function<void(const std::string&)>& log);

}  // namespace qzv
