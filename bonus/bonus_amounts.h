// The money rules of the monthly bonus run for one distributor record: the PD bonus with its
// qualification, the director and title bonuses with the expense, the tax and the catalogs
// discount (in this order, during the walk), and after the walk his entitlement to payment.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bonus/bonus_plan_view.h"
#include "bonus/bonus_status_rollup.h"
#include "bonus/bonus_tree.h"

namespace qzv {

// Result of a qualification test that is not met.
constexpr int Qual_Not_Met = 20006;

// Nearest whole number, halves to the even one (123.5 -> 124, 122.5 -> 122), on the value taken
// to 10 decimals so that a binary neighbour of a half counts as the half.
long double Round_Whole_Half_Even(long double x);
// The date "YYYY-MM-DD" as the number YYYYMMDD (ordered as the texts); 0 for no date.
std::int32_t Date_Number(std::string_view date);

// The net bonus the catalogs discount is looked up with: PD bonus before qualification and the
// four title bonuses, less tax and expense.
long double Distr_Net_Bonus(const T_Bonus_Node& node);
// The entitlement note of a record not entitled: the shortfall after the personal or the
// programmes text; empty for an entitled one or one without a PD level of his ratio.
std::string Deserve_Bonus_Note(const T_Bonus_Node& node);

class T_Bonus_Amounts {
public:
    T_Bonus_Amounts(const T_Bonus_Plan& plan, const T_Bonus_Params& params,
                    const T_Bonus_Period& period);

    // PD bonus, director and title bonuses, tax, catalogs discount.
    void Calc_All(T_Bonus_Tree& tree, int index);
    void Calc_PD_Bonus(T_Bonus_Node& node);
    // 0 (met) or Qual_Not_Met, with the ratio (0 to 1); a group not cached (-1) is met with 1,
    // a unit not cached is met with 0.
    int Check_Qual_Grp(const T_Bonus_Node& node, int group, long double& ratio) const;
    int Check_Qual_Unit(const T_Bonus_Node& node, int unit, long double& ratio) const;
    void Calc_Director_Bonus(T_Bonus_Tree& tree, int index);
    // The amount of one title level (1 director, 2 gold, 3 saphire, 4 diamond) on the value at
    // the ratio; the director's rest goes up into the sponsor's record.
    long double Title_Bonus(T_Bonus_Tree& tree, int index, int level, long double value,
                            long double ratio);
    // Whether the months counted back from the current one hold the type's rank often enough
    // for one of its confirmation rows.
    bool Class_Match_Director(const T_Bonus_Node& node, const T_Plan_Distr_Type& type) const;
    void Calc_Tax(T_Bonus_Node& node) const;
    void Set_Catalogs_Discount(T_Bonus_Node& node) const;
    void Set_Deserve_Bonus(T_Bonus_Tree& tree, int index) const;

    // The qualification switch: false while a type with a gold ratio is tested.
    bool f_allow_under_range = true;

private:
    int Slot_Type_Level(T_Type_Slot slot) const;
    // The PD level of the points (the last whose range holds them) and of the ratio (the last
    // of that ratio), as the level table answers, read from a plain copy of the table.
    int Level_Index_By_BP(long double points) const;
    const C_DS_PD_Bonus* Level_By_Ratio(long double ratio) const;
    // The local amount's decimals, read at the first merchant's tax.
    int Local_Decimals() const;

    const T_Bonus_Plan& F_Plan;
    const T_Bonus_Params& F_Params;
    const T_Bonus_Period& F_Period;
    std::int32_t F_From = 0, F_To = 0;
    struct T_Level_Range {
        long double From_BP, To_BP, Bonus_Ratio;
        const C_DS_PD_Bonus* Level;
    };
    std::vector<T_Level_Range> F_Levels;
    mutable int F_Local_Decimals = -1;
};

// The walk: every record in list order (with `loaded_only`, the loaded ones) gets its amounts,
// then (unless it is the root) adds into its sponsor's record, then (with `mark_levels`) marks
// its line with its level.
void Calc_Tree_Bonus(T_Bonus_Tree& tree, T_Bonus_Amounts& amounts, int separated_level,
                     int period_no, std::string_view root_id, bool mark_levels, bool loaded_only,
                     const std::function<void(int)>& progress = {});

}  // namespace qzv
