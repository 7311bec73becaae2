// The activation deductions.
#include "bonus/activation_deductions.h"

#include <cmath>

#include "core/numbers.h"

namespace qzv {

namespace {

// For each record, its first upline whose PD ratio is the ratio; -1 when none (or the chain
// loops). The sponsors and which ratios each record has (bit r for Activation_Ratios[r]) are read
// from small arrays rather than from the records.
std::vector<std::int32_t> Nearest_Of_Ratio(const T_Bonus_Tree& tree,
                                           const std::vector<std::int32_t>& sponsors,
                                           const std::vector<std::uint8_t>& ratios, int r,
                                           const std::function<void(const std::string&)>& log) {
    constexpr std::int32_t Unknown = -2;
    const auto of_ratio = [&ratios, r](std::int32_t i) { return (ratios[i] >> r & 1) != 0; };
    const int n = tree.Count();
    std::vector<std::int32_t> nearest(n, Unknown);
    std::vector<char> on_path(n, 0);
    std::vector<std::int32_t> path;
    // The records stand deepest first, so a sponsor mostly stands after his sons: from the last
    // record back, each whose sponsor stands after him and has his answer takes it from him.
    // The rest (a level out of step, a loop) walk their line below, in record order.
    for (int i = n - 1; i >= 0; --i) {
        const std::int32_t sponsor = sponsors[i];
        if (sponsor < 0)
            nearest[i] = -1;
        else if (sponsor > i && nearest[sponsor] != Unknown)
            nearest[i] = of_ratio(sponsor) ? sponsor : nearest[sponsor];
    }
    for (int start = 0; start < n; ++start) {
        if (nearest[start] != Unknown) continue;
        path.assign(1, start);
        on_path[start] = 1;
        std::int32_t answer = -1;
        for (int at = start;;) {
            const std::int32_t sponsor = sponsors[at];
            if (sponsor < 0) break;
            if (of_ratio(sponsor)) {
                answer = sponsor;
                break;
            }
            if (nearest[sponsor] != Unknown) {
                answer = nearest[sponsor];
                break;
            }
            if (on_path[sponsor]) {
                std::string text = "recursion circuler error  - distr list  ";
                for (const std::int32_t id : path) text += "\n" + std::string(tree.Id(id));
                log(text);
                break;
            }
            path.push_back(sponsor);
            on_path[sponsor] = 1;
            at = sponsor;
        }
        for (const std::int32_t i : path) {
            nearest[i] = answer;
            on_path[i] = 0;
        }
    }
    return nearest;
}

}  // namespace

// Fixed_Num gives Round_Num's value and works it out without text when the rounding is clear.
long double Activation_Third(long double amount) {
    return amount == 0 ? 0 : Fixed_Num(2, amount / 3);
}

void Calc_Activation_Deductions(T_Bonus_Tree& tree,
                                const std::function<void(const std::string&)>& log) {
    std::array<std::vector<std::int32_t>, 3> nearest;
    {
        std::vector<std::int32_t> sponsors;
        std::vector<std::uint8_t> ratios;
        sponsors.reserve(tree.Nodes.size());
        ratios.reserve(tree.Nodes.size());
        for (const T_Bonus_Node& node : tree.Nodes) {
            sponsors.push_back(node.Sponsor);
            std::uint8_t bits = 0;
            for (std::size_t r = 0; r < Activation_Ratios.size(); ++r)
                if (node.PD_Bonus_Ratio == Activation_Ratios[r]) bits |= 1 << r;
            ratios.push_back(bits);
        }
        for (std::size_t r = 0; r < Activation_Ratios.size(); ++r)
            nearest[r] = Nearest_Of_Ratio(tree, sponsors, ratios, static_cast<int>(r), log);
    }
    for (int i = 0; i < tree.Count(); ++i) {
        T_Bonus_Node& d = tree.Nodes[i];
        const long double amount = d.inv_activation_amount;
        const long double third = Activation_Third(amount);
        const long double rest = amount - third - third;
        // Shares for the uplines of ratio 15, 18 and 21.
        std::array<long double, 3> parts{third, third, rest};
        auto own_share = [&](int r, long double value) {
            d.activation_share[r] = value;
            d.activation_payer[r] = i;
        };
        switch (static_cast<int>(std::trunc(d.PD_Bonus_Ratio))) {
            case 15:
                d.activation_deduction += third;
                own_share(0, third);
                parts = {0, third, rest};
                break;
            case 18:
                d.activation_deduction += third + third;
                own_share(0, third);
                own_share(1, third);
                parts = {0, 0, rest};
                break;
            case 21:
                d.activation_deduction += amount;
                own_share(0, third);
                own_share(1, third);
                own_share(2, rest);
                parts = {0, 0, 0};
                break;
            default:
                break;
        }
        // Each upline takes the parts of its ratio and below that no upline took.
        for (int r = 0; r < 3; ++r) {
            long double due = 0;
            for (int k = 0; k <= r; ++k) due += parts[k];
            if (!(due > 0)) continue;
            const std::int32_t upline = nearest[r][i];
            if (upline < 0) continue;
            tree.Nodes[upline].activation_deduction += due;
            for (int k = 0; k <= r; ++k) {
                if (parts[k] > 0) {
                    d.activation_share[k] = parts[k];
                    d.activation_payer[k] = upline;
                }
                parts[k] = 0;
            }
        }
    }
}

}  // namespace qzv
