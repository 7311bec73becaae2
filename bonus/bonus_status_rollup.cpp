// Status in the month and roll-up into the sponsor.
#include "bonus/bonus_status_rollup.h"

#include "bonus/bonus_plan_view.h"
#include "core/dates.h"
#include "core/numbers.h"

namespace qzv {

namespace {

// A date that holds no digit 1-9 ("0000-00-00", empty) is no date.
bool Is_No_Date(std::string_view date) { return Has_No_Nonzero_Digit(date); }

// The view points at the parameter itself, so it is good only for the length of this call.
T_Distr_Status Letter_Status(char letter) {
    return Distr_Status_Of_Char(std::string_view(&letter, 1));
}

// A missing date is handed back unchanged and never reaches the date arithmetic.
std::string Months_Later(std::string_view date, int months) {
    return Is_No_Date(date) ? std::string(date) : Add_Months_To_Date(date, months);
}

}  // namespace

const std::pair<std::string, std::string>& T_Status_Windows::Limits(std::string_view reference,
                                                                    const T_Bonus_Params& params) {
    // The key is the reference date alone, without the parameters, so one object must not serve
    // two sets of parameters.
    auto found = F_Limits.find(std::string(reference));
    if (found == F_Limits.end()) {
        std::string inactive = Months_Later(reference, params.Inactive_Months);
        // The second window starts where the first ends: with 3 inactive and 6 terminated months
        // the limits fall 3 and 9 months after the reference date.
        std::string terminated = Months_Later(inactive, params.Terminated_Months);
        found = F_Limits
                    .emplace(std::string(reference),
                             std::make_pair(std::move(inactive), std::move(terminated)))
                    .first;
    }
    // References to unordered_map elements survive later insertions, so a caller may hold this one
    // while more dates are added.
    return found->second;
}

char Year_Status_Letter(const T_Bonus_Node& node, int n) {
    const int month = Month_Of_Count(n);
    // Months count from 1 and the slots from 0, so month 3 is read from Year_Status[2].
    return month < 1 ? '9' : node.Year_Status[month - 1];
}

void Set_Distr_Month_Status(T_Bonus_Node& node, const T_Bonus_Params& params,
                            const T_Bonus_Period& period, std::string_view last_inv_date,
                            std::string_view join_date, T_Status_Windows* windows) {
    // The second test matters when the minimum is 0: a distributor without points is still not
    // active.
    node.Is_Active_This_Month = node.Personal_BP >= params.Min_Recruit_BP && node.Personal_BP > 0;
    const int n = period.Period_No;
    // Taken before this month's letter is written at the end; the rules below go by the previous
    // month.
    const T_Distr_Status prev = Letter_Status(Year_Status_Letter(node, n - 1));
    const std::string_view reference = Is_No_Date(last_inv_date) ? join_date : last_inv_date;
    // Declared at function level because the limits bound below are references into it when no
    // shared windows are passed.
    T_Status_Windows own;
    const auto& [inactive, terminated] = (windows ? *windows : own).Limits(reference, params);
    const std::string_view from = period.From_Date;
    // The loaded status stands where no rule decides.
    T_Distr_Status status = node.Distr_Current_Status;
    if (from <= join_date && join_date <= std::string_view(period.To_Date)) status = dsNewRecruit;
    // Dates are compared as text, which holds for year-first dates of fixed width. A missing date
    // sorts before a real From_Date and so counts as past both limits. The inactive window comes
    // first: once it has run out, points in the month no longer raise the status.
    if (std::string_view(inactive) < from) {
        if (prev == dsNewActiveRecruit || prev == dsNewActive || prev == dsActive)
            status = dsInActive;
    } else if (node.Is_Active_This_Month) {
        // Active months climb one step at a time: new recruit, new active recruit, active. One
        // returning from inactive or terminated passes through new active first.
        if (prev == dsNewRecruit)
            status = dsNewActiveRecruit;
        else if (prev == dsNewActiveRecruit || prev == dsNewActive)
            status = dsActive;
        else if (prev == dsInActive || prev == dsTerminated)
            status = dsNewActive;
    }
    // Tested last so that it overrides every status chosen above, the new recruit's included.
    if (std::string_view(terminated) < from) status = dsTerminated;
    node.Distr_Current_Status = status;
    const int month = Month_Of_Count(n);
    node.Year_Status[month < 1 ? 0 : month - 1] = Distr_Status_Char(status);
}

void Roll_Up_Into_Sponsor(T_Bonus_Tree& tree, int index, int separated_level, int period_no) {
    T_Bonus_Node& d = tree.Nodes[index];
    // The record's own group and totals must be complete by now, so its sons have to be rolled up
    // before it.
    const bool separated = d.PD_Level_No >= separated_level;
    d.PD_IS_Separated = separated;
    if (d.Sponsor < 0) return;
    T_Bonus_Node& s = tree.Nodes[d.Sponsor];
    // A son with 100 personal and 400 group points gives his sponsor's group 100 and one count
    // when separated, and 500 without a count when not.
    if (separated) {
        s.Grp_BP += d.Personal_BP;
        s.Grp_BV += d.Personal_BV;
        s.Grp_Count += 1;
    } else {
        s.Grp_BP += d.Personal_BP + d.Grp_BP;
        s.Grp_BV += d.Personal_BV + d.Grp_BV;
    }
    // The totals ignore separation and carry the whole line upward.
    s.Total_BP += d.Personal_BP + d.Total_BP;
    s.Total_BV += d.Personal_BV + d.Total_BV;
    s.Sons_PD_Bonus += d.PD_Bonus_Actual + d.Sons_PD_Bonus;

    s.Separated_BV += d.Separated_BV;
    if (separated) {
        const long double x = d.Personal_BV + d.Grp_BV;
        s.BV_Levels_Separated[0] += x;
        s.Separated_BV += x;
    }
    // Each step up moves separated volume one slot further: slot 0 here becomes slot 1 at the
    // sponsor. The last slot also takes in itself, so volume from deeper levels gathers there and
    // is not lost.
    s.BV_Levels_Separated[1] += d.BV_Levels_Separated[0];
    s.BV_Levels_Separated[2] += d.BV_Levels_Separated[1];
    s.BV_Levels_Separated[3] += d.BV_Levels_Separated[2] + d.BV_Levels_Separated[3];

    // Only the son's own Dir amount is passed on, while the three titles below also carry what
    // came from further down.
    s.Dir_Sons_Bonus_Amount += d.Dir_Bonus_Amount;
    s.Gold_Sons_Bonus_Amount += d.Gold_Sons_Bonus_Amount + d.Gold_Bonus_Amount;
    s.Saphire_Sons_Bonus_Amount += d.Saphire_Sons_Bonus_Amount + d.Saphire_Bonus_Amount;
    s.Diamond_Sons_Bonus_Amount += d.Diamond_Sons_Bonus_Amount + d.Diamond_Bonus_Amount;

    const T_Distr_Status month_status = Letter_Status(Year_Status_Letter(d, period_no));
    // A new active recruit is counted here and again among all recruits. These counters cover
    // direct sons only, as the son's own counters are not added.
    if (month_status == dsNewActiveRecruit || month_status == dsNewActive) s.Active_Recruits += 1;
    if (month_status == dsNewRecruit || month_status == dsNewActiveRecruit) s.Total_Recruits += 1;
    if (d.Is_Active_This_Month) s.Active_Distr += 1;
    s.Total_Distr += 1;
}

void Mark_Sponsor_Levels(const T_Bonus_Tree& tree, int index, std::vector<std::int32_t>& marks,
                         std::vector<std::int32_t>& stack) {
    const int level = tree.Nodes[index].Distr_Level;
    if (level <= 0) return;
    // The buffer belongs to the caller and is reused between calls; its old contents are dropped
    // here.
    stack.assign(tree.Sons_Begin(index), tree.Sons_End(index));
    while (!stack.empty()) {
        const int son = stack.back();
        stack.pop_back();
        // The first call to reach a record keeps its mark. Its line is skipped with it, as the
        // call that marked it also went down below it.
        if (marks[son] > 0) continue;
        marks[son] = level;
        stack.insert(stack.end(), tree.Sons_Begin(son), tree.Sons_End(son));
    }
}

}  // namespace qzv
