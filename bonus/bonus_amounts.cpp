// The money rules of one distributor record.
#include "bonus/bonus_amounts.h"

#include <algorithm>
#include <cmath>

#include "core/numbers.h"
#include "dictionary/code_services.h"

namespace qzv {

namespace {

// Both texts end in "= " because the shortfall figure is appended straight after them.
constexpr char Personal_Note[] = "شخصية -  مطلوب عمل نقاط  = ";
constexpr char Programs_Note[] = "برامج - مطلوب عمل نقاط  = ";

// The figure a qualification unit measures.
long double Qual_Measure(const T_Bonus_Node& node, int kind) {
    // Kinds 0 to 2 are points, 3 is a head count, 4 and 5 are percentages from counts: 3 active of
    // 4 recruits gives 75. A total of zero gives 0 instead of a division, and so does an unlisted
    // kind.
    switch (kind) {
        case 0:
            return node.Personal_BP;
        case 1:
            return node.Grp_BP;
        case 2:
            return node.Personal_BP + node.Grp_BP;
        case 3:
            return node.Active_Recruits;
        case 4:
            return node.Total_Recruits <= 0
                       ? 0
                       : static_cast<long double>(node.Active_Recruits) / node.Total_Recruits * 100;
        case 5:
            return node.Total_Distr <= 0
                       ? 0
                       : static_cast<long double>(node.Active_Distr) / node.Total_Distr * 100;
        default:
            return 0;
    }
}

}  // namespace

long double Round_Whole_Half_Even(long double x) {
    // Away from a half by far more than the 10-decimal step (and the 18 digits it reads, below
    // 10^9) can move the value, the value decides alone, without the text rounding.
    if (x == 0) return 0;
    // The fraction is taken from the floor, so negatives work too: -2.3 has floor -3 and part 0.7,
    // which gives -2.
    if (std::fabs(x) < 1e9L) {
        const long double whole = std::floor(x);
        const long double part = x - whole;
        if (std::fabs(part - 0.5L) > 1e-6L) return part < 0.5L ? whole : whole + 1;
    }
    const long double near = Round_Num(10, x);
    const long double floor = std::floor(near);
    const long double diff = near - floor;
    if (diff < 0.5L) return floor;
    if (diff > 0.5L) return floor + 1;
    // Reached only on an exact half after the 10-decimal rounding. For -2.5 the floor is -3, which
    // is odd, so the result is -2.
    return std::fmod(floor, 2.0L) == 0 ? floor : floor + 1;
}

// Separators are skipped, so "2024-05-01" becomes 20240501. The length is tested last: a text
// under 10 characters gives 0 whatever digits it holds.
std::int32_t Date_Number(std::string_view date) {
    std::int32_t number = 0;
    for (const char c : date)
        if (c >= '0' && c <= '9') number = number * 10 + (c - '0');
    return date.size() >= 10 ? number : 0;
}

// Unlike the tax base, this takes the PD amount before qualification and leaves out the fixed
// director bonus. Tax and expense must already be set.
long double Distr_Net_Bonus(const T_Bonus_Node& node) {
    return node.PD_Bonus_Amount + node.Dir_Bonus_Amount + node.Gold_Bonus_Amount +
           node.Saphire_Bonus_Amount + node.Diamond_Bonus_Amount - node.Tax_Amount -
           node.Exp_Percent_Amount;
}

// Reads what Set_Deserve_Bonus left in the record, so that must run first. The node's
// Programs_Note is a flag; the bare name is the text.
std::string Deserve_Bonus_Note(const T_Bonus_Node& node) {
    if (node.deserve_bouns || node.Shortfall == 0) return {};
    return std::string(node.Programs_Note ? Programs_Note : Personal_Note) +
           Num_To_Text(node.Shortfall);
}

// Plan, params and period are kept by reference and must outlive this object. The period's dates
// are turned into numbers once, for comparing with join dates.
T_Bonus_Amounts::T_Bonus_Amounts(const T_Bonus_Plan& plan, const T_Bonus_Params& params,
                                 const T_Bonus_Period& period)
    : F_Plan(plan),
      F_Params(params),
      F_Period(period),
      F_From(Date_Number(period.From_Date)),
      F_To(Date_Number(period.To_Date)) {
    // Without a level table the copy stays empty, and every level lookup then answers none.
    if (plan.PD_Levels != nullptr)
        for (int i = 0; i < plan.PD_Levels->Count(); ++i) {
            const C_DS_PD_Bonus* level = plan.PD_Levels->Get_Level_Bonus(i);
            // The copy keeps the table's order, because the index found in it also picks the
            // level's qualification group from the plan. The pointer leads back to the table's own
            // level.
            F_Levels.push_back({level->From_BP, level->To_BP, level->Bonus_Ratio, level});
        }
}

// Both ends of a range count. With ranges 100 to 200 and 200 to 300, 200 points give the second,
// as the search starts from the end; points in a gap give -1.
int T_Bonus_Amounts::Level_Index_By_BP(long double points) const {
    for (int i = static_cast<int>(F_Levels.size()) - 1; i >= 0; --i)
        if (F_Levels[i].From_BP <= points && points <= F_Levels[i].To_BP) return i;
    return -1;
}

// The exact comparison works on ratios that Calc_PD_Bonus copied from a level.
const C_DS_PD_Bonus* T_Bonus_Amounts::Level_By_Ratio(long double ratio) const {
    for (auto level = F_Levels.rbegin(); level != F_Levels.rend(); ++level)
        if (level->Bonus_Ratio == ratio) return level->Level;
    return nullptr;
}

// A negative value means not read yet. The field is mutable so that the const tax calculation can
// fill it.
int T_Bonus_Amounts::Local_Decimals() const {
    if (F_Local_Decimals < 0) F_Local_Decimals = Local_Amount_Decimals();
    return F_Local_Decimals;
}

// The order matters: the expense needs the qualified PD bonus and its percent, the tax needs all
// bonuses and the expense, and the discount needs the tax.
void T_Bonus_Amounts::Calc_All(T_Bonus_Tree& tree, int index) {
    T_Bonus_Node& node = tree.Nodes[index];
    Calc_PD_Bonus(node);
    Calc_Director_Bonus(tree, index);
    Calc_Tax(node);
    Set_Catalogs_Discount(node);
}

void T_Bonus_Amounts::Calc_PD_Bonus(T_Bonus_Node& node) {
    // Cleared first, so a record whose points reach no level leaves with zeros.
    node.PD_Level_No = 0;
    node.PD_Bonus_Amount = node.PD_Bonus_Actual = node.PD_Bonus_Ratio = 0;
    node.Exp_Percent_Amount = node.Exp_Percent = node.Exp_Fixed_Amount = 0;
    const int at = Level_Index_By_BP(node.Personal_BP + node.Total_BP);
    if (at < 0) return;
    const C_DS_PD_Bonus& level = *F_Levels[at].Level;
    node.PD_Level_No = static_cast<std::int16_t>(level.Level_No);
    // Points choose the level, but the money comes from the BV figures. At ratio 15 with a BV of
    // 1000 in total and 60 already given to the sons, the bonus is 150 - 60 = 90. Only the gross
    // figure is rounded.
    node.PD_Bonus_Amount =
        Round_Whole_Half_Even(level.Bonus_Ratio / 100 * (node.Personal_BV + node.Total_BV)) -
        node.Sons_PD_Bonus;
    node.PD_Bonus_Ratio = level.Bonus_Ratio;
    node.level_tax_Percent = level.level_tax_percent;
    node.Max_Bonus_Ratio = std::max(node.Max_Bonus_Ratio, node.PD_Bonus_Ratio);
    long double q = 1;
    // If the qualification fails, the actual bonus stays 0 while the unqualified amount is kept
    // for the catalogs discount.
    if (Check_Qual_Grp(node, F_Plan.PD_Level_Qual_Grp[at], q) == 0)
        node.PD_Bonus_Actual = node.PD_Bonus_Amount * q;
    node.Exp_Percent = level.EXP_PERCENT;
    node.Exp_Fixed_Amount = level.Fixed_EXP;
}

// The ratio is meaningful only when the result is 0, since a failed group may keep the ratio of an
// earlier unit.
int T_Bonus_Amounts::Check_Qual_Grp(const T_Bonus_Node& node, int group, long double& ratio) const {
    ratio = 1;
    if (group < 0) return 0;
    const T_Plan_Qual_Grp& grp = F_Plan.Qual_Grps[group];
    if (!grp.Units.empty()) ratio = 0;
    int result = 0;
    for (const int unit : grp.Units) {
        long double r = 0;
        result = Check_Qual_Unit(node, unit, r);
        // The best ratio wins: if all units are required and they give 0.4 and 0.9, the group
        // gives 0.9.
        if (result == 0 && r > ratio) ratio = r;
        // An any-unit group ends at the first unit met, the other kind at the first one not met,
        // so the last result is the group's.
        if (grp.Any_Unit ? result == 0 : result != 0) break;
    }
    return result;
}

int T_Bonus_Amounts::Check_Qual_Unit(const T_Bonus_Node& node, int unit, long double& ratio) const {
    ratio = 0;
    if (unit < 0) return 0;
    const T_Plan_Qual_Unit& u = F_Plan.Qual_Units[unit];
    long double m = Qual_Measure(node, u.Kind);
    // A measure above the maximum is neither inside nor below, and still passes.
    const bool inside = u.Min_BP <= u.Max_BP && u.Min_BP <= m && m <= u.Max_BP;
    const bool below = !inside && !(m > u.Max_BP);
    int result = 0;
    if (!f_allow_under_range && below)
        result = Qual_Not_Met;
    else if (u.Grp_Count > 0 && node.Grp_Count < u.Grp_Count)
        result = Qual_Not_Met;
    // Below the range, a unit with no group count fails. One whose group count is reached passes,
    // but with the measure set to 0, so a positive Amount gives ratio 0.
    if (result == 0 && below) {
        if (u.Grp_Count == 0)
            result = Qual_Not_Met;
        else
            m = 0;
    }
    // With Amount 200 a measure of 150 gives 0.75, and 200 or more gives 1.
    if (result == 0) ratio = m >= u.Amount ? 1 : m / u.Amount;
    return result;
}

// Tries every type of the plan in order. Several can be met, and their bonuses add up, while the
// month's type is the last one met.
void T_Bonus_Amounts::Calc_Director_Bonus(T_Bonus_Tree& tree, int index) {
    T_Bonus_Node& node = tree.Nodes[index];
    node.Current_Distr_Type = -1;
    for (std::size_t t = 0; t < F_Plan.Types.size(); ++t) {
        const T_Plan_Distr_Type& type = F_Plan.Types[t];
        long double r = 0;
        node.Dir_ratio = 0;
        // Must be set before the group test and restored at the end of each pass, or the next type
        // and the next record's PD test would run under the strict rule.
        if (type.Gold_Ratio > 0) f_allow_under_range = false;
        if (Check_Qual_Grp(node, type.Qual_Grp, r) == 0) {
            node.Dir_ratio = r;
            node.Current_Month = static_cast<std::int8_t>(F_Period.From_Month);
            node.Month_Distr_Type = static_cast<std::int16_t>(t);
            // Written before Class_Match_Director is called, because its count begins with the
            // current month.
            node.Year_Distr_Type[node.Current_Month - 1] = static_cast<T_Type_Slot>(t);
            const auto& gens = node.BV_Levels_Separated;
            if (type.Dir_Ratio > 0)
                node.Dir_Bonus_Amount += Title_Bonus(tree, index, 1, gens[0], type.Dir_Ratio);
            if (type.Gold_Ratio > 0)
                node.Gold_Bonus_Amount += Title_Bonus(tree, index, 2, gens[1], type.Gold_Ratio);
            if (type.Saphire_Ratio > 0)
                node.Saphire_Bonus_Amount +=
                    Title_Bonus(tree, index, 3, gens[2], type.Saphire_Ratio);
            if (type.Diamond_Ratio > 0)
                node.Diamond_Bonus_Amount +=
                    Title_Bonus(tree, index, 4, gens[3], type.Diamond_Ratio);
            if (Class_Match_Director(node, type)) {
                node.Current_Distr_Type = static_cast<std::int16_t>(t);
                // The highest level reached only rises, and the fixed bonus follows it, so a lower
                // type matched later does not replace it.
                if (type.Level > node.Max_Type_Level) {
                    node.Max_Type_Level = type.Level;
                    node.Fixed_Dir_Bonus_Amount = type.Fixed_Bonus;
                }
            }
        }
        f_allow_under_range = true;
    }
    const long double s = node.PD_Bonus_Actual + node.Dir_Bonus_Amount + node.Gold_Bonus_Amount +
                          node.Saphire_Bonus_Amount + node.Diamond_Bonus_Amount;
    // Uses the same half-to-even rounding: 5 percent of 1250 is 62.5 and gives 62.
    if (s > 0 && node.Exp_Percent > 0)
        node.Exp_Percent_Amount = Round_Whole_Half_Even(s * node.Exp_Percent / 100);
}

long double T_Bonus_Amounts::Title_Bonus(T_Bonus_Tree& tree, int index, int level,
                                         long double value, long double ratio) {
    if (value <= 0 || ratio <= 0) return 0;
    T_Bonus_Node& node = tree.Nodes[index];
    const long double a = ratio / 100 * value;
    // Example: 5 percent of 2000 is 100, plus 20 passed up from below makes 120. At a ratio of
    // 0.75 the record keeps 90 and 30 goes to the sponsor, who must therefore be calculated later.
    if (level == 1) {
        const long double b = a + node.Dir_Rest_Bonus_Amount;
        const long double amount = b * node.Dir_ratio;
        const long double rest = b - amount;
        if (rest > 0 && node.Sponsor >= 0) tree.Nodes[node.Sponsor].Dir_Rest_Bonus_Amount += rest;
        return amount;
    }
    if (level == 4) return a - node.Diamond_Sons_Bonus_Amount;
    return a;
}

// A slot of 0 or more is an index into the plan's types; a negative one holds a character code, -1
// for code 0 and -66 for code 65.
int T_Bonus_Amounts::Slot_Type_Level(T_Type_Slot slot) const {
    if (slot >= 0) return F_Plan.Types[slot].Level;
    return F_Plan.Char_Type_Level[static_cast<unsigned char>(-1 - slot)];
}

bool T_Bonus_Amounts::Class_Match_Director(const T_Bonus_Node& node,
                                           const T_Plan_Distr_Type& type) const {
    for (const auto& [months, need] : type.Months) {
        int count = 0;
        for (int back = 0; back < months; ++back) {
            // The year is a ring of 12 slots: from month 2, three months back are slots 1, 0 and
            // 11. A month of a higher level counts as well.
            const int slot = ((node.Current_Month - 1 - back) % 12 + 12) % 12;
            if (Slot_Type_Level(node.Year_Distr_Type[slot]) >= type.Level) ++count;
        }
        if (count >= need) return true;
    }
    return false;
}

// The base is the qualified PD bonus with the title and fixed bonuses, less the expense. If it is
// not positive, the tax fields are left as they are.
void T_Bonus_Amounts::Calc_Tax(T_Bonus_Node& node) const {
    const long double a = node.PD_Bonus_Actual + node.Dir_Bonus_Amount + node.Gold_Bonus_Amount +
                          node.Saphire_Bonus_Amount + node.Diamond_Bonus_Amount +
                          node.Fixed_Dir_Bonus_Amount - node.Exp_Percent_Amount;
    if (a <= 0) return;
    if (node.Tax_Kind == T_Tax_Kind::Plain) {
        // Example: from 1000 with 10 percent free, 900 is left; yearly allowances of 2400 and 1200
        // take 200 and 100, leaving 600. At 10 percent that is 60, and a level tax of 1 percent on
        // the full 1000 makes 70. Neither allowance can push the base below 0.
        long double b = a - a * F_Params.Income_Ratio_Tax_Free / 100;
        const long double gen = F_Params.Gen_Tax_Free / 12;
        b = b <= gen ? 0 : b - gen;
        const long double family = F_Params.Family_Tax_Free / 12;
        b = b <= family ? 0 : b - family;
        node.Tax_Amount = a * node.level_tax_Percent / 100 + F_Params.Tax_Percent / 100 * b;
    } else if (node.Tax_Kind == T_Tax_Kind::Merchant && F_Params.Self_Contractor) {
        // Goes into a field of its own, so it does not lower the net bonus used for the discount.
        node.Tax_RET_Amount = Round_Num(Local_Decimals(), a * F_Params.Ret_Tax_Percent / 100);
    }
}

void T_Bonus_Amounts::Set_Catalogs_Discount(T_Bonus_Node& node) const {
    node.catalogs_discount =
        Catalog_Band_Discount(F_Plan.Catalog_Bands, Distr_Net_Bonus(node), node.PD_Bonus_Ratio);
}

// A record without a level of its ratio is left not entitled with a shortfall of 0, which yields
// no note.
void T_Bonus_Amounts::Set_Deserve_Bonus(T_Bonus_Tree& tree, int index) const {
    T_Bonus_Node& node = tree.Nodes[index];
    node.deserve_bouns = false;
    node.Shortfall = 0;
    node.Programs_Note = false;
    long double p = node.Personal_BP;
    const C_DS_PD_Bonus* level = Level_By_Ratio(node.PD_Bonus_Ratio);
    if (level == nullptr) return;
    // From ratio 15 up, programme points do not count towards the personal minimum.
    if (node.PD_Bonus_Ratio >= 15) {
        if (node.Programs_BP > 0) node.Programs_Note = true;
        p -= node.Programs_BP;
    }
    if (p >= level->MIN_PERSONAL_BP) {
        node.deserve_bouns = true;
    } else if (level->MIN_NEW_DISTR > 0) {
        int k = 0;
        // The second way to entitlement: enough direct sons who joined within the period, both
        // days included, each with the required personal points.
        for (const std::int32_t* son = tree.Sons_Begin(index); son != tree.Sons_End(index); ++son) {
            const T_Bonus_Node& s = tree.Nodes[*son];
            if (F_From <= s.Join_Date && s.Join_Date <= F_To &&
                s.Personal_BP >= level->MIN_NEW_DISTR_BP)
                ++k;
        }
        if (k >= level->MIN_NEW_DISTR) node.deserve_bouns = true;
    }
    if (!node.deserve_bouns) {
        const long double shortfall = level->MIN_PERSONAL_BP - p;
        // With a minimum of 100 and 60 counted, 40 are missing; a record without any programme
        // points is shown double, 80.
        node.Shortfall = node.Programs_BP == 0 ? shortfall * 2 : shortfall;
    }
}

// Sons must stand before their sponsor in the list, since each record's results are added into the
// sponsor before he is calculated.
void Calc_Tree_Bonus(T_Bonus_Tree& tree, T_Bonus_Amounts& amounts, int separated_level,
                     int period_no, std::string_view root_id, bool mark_levels, bool loaded_only,
                     const std::function<void(int)>& progress) {
    std::vector<std::int32_t> stack, marks;
    // Levels are marked in a copy and put back into the records after the walk. Without
    // mark_levels the copy is empty and the last loop does nothing.
    if (mark_levels) {
        marks.reserve(tree.Nodes.size());
        for (const T_Bonus_Node& node : tree.Nodes) marks.push_back(node.Sponsor_Separted_Level);
    }
    for (int i = 0; i < tree.Count(); ++i) {
        // A record not loaded is passed over entirely: no amounts, no roll-up, no marks and no
        // progress call.
        if (loaded_only && !tree.Nodes[i].Loaded) continue;
        amounts.Calc_All(tree, i);
        // The root still gets its own amounts but passes nothing up; with an empty root_id every
        // calculated record is rolled up.
        if (root_id.empty() || tree.Id(i) != root_id)
            Roll_Up_Into_Sponsor(tree, i, separated_level, period_no);
        if (mark_levels) Mark_Sponsor_Levels(tree, i, marks, stack);
        if (progress) progress(i);
    }
    for (std::size_t i = 0; i < marks.size(); ++i) tree.Nodes[i].Sponsor_Separted_Level = marks[i];
}

}  // namespace qzv
