// The month rules on records built in memory: rounding, qualification groups and units, tax,
// month status windows and the activation shares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bonus/activation_deductions.h"
#include "bonus/bonus_amounts.h"
#include "bonus/bonus_plan_view.h"
#include "bonus/bonus_status_rollup.h"
#include "bonus/month_results.h"
#include "core/numbers.h"

namespace qzv {
namespace {

TEST(Bonus_Rules, WholeRoundingTakesHalvesToTheEvenNumber) {
    const struct {
        long double x, whole;
    } cases[] = {{123.5L, 124},      {122.5L, 122},      {0.5L, 0},   {1.5L, 2},
                 {122.49L, 122},     {122.51L, 123},     {-2.5L, -2}, {-3.5L, -4},
                 {0.18L * 680, 122}, {0.21L * 1750, 368}};
    for (const auto& c : cases)
        EXPECT_EQ(Round_Whole_Half_Even(c.x), c.whole) << static_cast<double>(c.x);
    EXPECT_EQ(Activation_Third(100), 33.33L);
    EXPECT_EQ(Activation_Third(0.05L), 0.02L);
}

// A unit measuring personal BP in the band, with its amount and separated sons needed.
T_Plan_Qual_Unit Unit(long double min, long double max, long double amount,
                      long double grp_count = 0) {
    return {0, amount, min, max, grp_count};
}

class Bonus_Qualification : public ::testing::Test {
protected:
    T_Bonus_Plan plan;
    T_Bonus_Params params;
    T_Bonus_Period period;
    T_Bonus_Node node;

    int group(bool any_unit, std::vector<int> units, long double& ratio) {
        plan.Qual_Grps = {{any_unit, std::move(units)}};
        T_Bonus_Amounts amounts(plan, params, period);
        return amounts.Check_Qual_Grp(node, 0, ratio);
    }
};

TEST_F(Bonus_Qualification, GroupKindsTakeTheFirstMetUnitOrNeedEveryUnit) {
    node.Personal_BP = 150;
    // Not met (below its band), met at 0.6, met at 1.
    plan.Qual_Units = {Unit(200, 900, 100), Unit(0, 900, 250), Unit(0, 900, 100)};
    long double ratio = -1;
    EXPECT_EQ(group(true, {0, 1, 2}, ratio), 0);
    EXPECT_EQ(ratio, 0.6L);
    plan.Qual_Units = {Unit(0, 900, 300), Unit(0, 900, 187.5L)};
    EXPECT_EQ(group(false, {0, 1}, ratio), 0);
    EXPECT_EQ(ratio, 0.8L);
    plan.Qual_Units = {Unit(0, 900, 100), Unit(200, 900, 100)};
    EXPECT_EQ(group(false, {0, 1}, ratio), Qual_Not_Met);
    // No units: met with 1; a group not cached: met with 1; a unit not cached: met with 0.
    EXPECT_EQ(group(false, {}, ratio), 0);
    EXPECT_EQ(ratio, 1);
    T_Bonus_Amounts amounts(plan, params, period);
    EXPECT_EQ(amounts.Check_Qual_Grp(node, -1, ratio), 0);
    EXPECT_EQ(ratio, 1);
    EXPECT_EQ(amounts.Check_Qual_Unit(node, -1, ratio), 0);
    EXPECT_EQ(ratio, 0);
}

TEST_F(Bonus_Qualification, UnitRatioBandsAndSeparatedSons) {
    T_Bonus_Amounts amounts(plan, params, period);
    long double ratio = -1;
    node.Personal_BP = 150;
    plan.Qual_Units = {Unit(100, 900, 200)};
    EXPECT_EQ(amounts.Check_Qual_Unit(node, 0, ratio), 0);
    EXPECT_EQ(ratio, 0.75L);
    // Below the band: not met, unless separated sons are asked for and there are enough; then
    // it counts as measuring 0.
    plan.Qual_Units = {Unit(200, 900, 200, 2)};
    node.Grp_Count = 2;
    EXPECT_EQ(amounts.Check_Qual_Unit(node, 0, ratio), 0);
    EXPECT_EQ(ratio, 0);
    plan.Qual_Units = {Unit(200, 900, 0, 2)};
    EXPECT_EQ(amounts.Check_Qual_Unit(node, 0, ratio), 0);
    EXPECT_EQ(ratio, 1);
    node.Grp_Count = 1;
    EXPECT_EQ(amounts.Check_Qual_Unit(node, 0, ratio), Qual_Not_Met);
    // While a gold title is tested, below the band is never met.
    node.Grp_Count = 2;
    amounts.f_allow_under_range = false;
    EXPECT_EQ(amounts.Check_Qual_Unit(node, 0, ratio), Qual_Not_Met);
    // Above the band: met with the full ratio.
    amounts.f_allow_under_range = true;
    node.Personal_BP = 1000;
    plan.Qual_Units = {Unit(200, 900, 200)};
    EXPECT_EQ(amounts.Check_Qual_Unit(node, 0, ratio), 0);
    EXPECT_EQ(ratio, 1);
}

TEST_F(Bonus_Qualification, TaxOfAPlainAMerchantAndAnotherStatus) {
    params.Income_Ratio_Tax_Free = 25;
    params.Gen_Tax_Free = 6000;
    params.Family_Tax_Free = 2400;
    params.Tax_Percent = 10;
    params.Ret_Tax_Percent = 5;
    params.Self_Contractor = true;
    T_Bonus_Amounts amounts(plan, params, period);
    node.PD_Bonus_Actual = 2000;
    amounts.Calc_Tax(node);
    EXPECT_EQ(Round_Num(4, node.Tax_Amount), 80);
    node.level_tax_Percent = 2;
    amounts.Calc_Tax(node);
    EXPECT_EQ(Round_Num(4, node.Tax_Amount), 120);
    T_Bonus_Node other;
    other.PD_Bonus_Actual = 2000;
    other.Tax_Kind = T_Tax_Kind::Other;
    amounts.Calc_Tax(other);
    EXPECT_EQ(other.Tax_Amount + other.Tax_RET_Amount, 0);
    other.Tax_Kind = T_Tax_Kind::Merchant;
    amounts.Calc_Tax(other);
    EXPECT_EQ(other.Tax_Amount, 0);
    EXPECT_EQ(Round_Num(2, other.Tax_RET_Amount), 100);
}

TEST(Bonus_Rules, StatusWindowsOfThreeAndSixMonths) {
    T_Bonus_Params params;
    params.Min_Recruit_BP = 50;
    params.Inactive_Months = 3;
    params.Terminated_Months = 6;
    const struct {
        int period;
        const char* from;
        const char* to;
        const char* year;
        long double bp;
        const char* join;
        const char* last_inv;
        char loaded;
        char status;
    } cases[] = {
        // Last invoice 2024-01-15: inactive from 2024-04-15, terminated from 2024-10-15.
        {4, "2024-04-01", "2024-04-30", "AAA", 0, "2023-01-01", "2024-01-15", 'A', 'A'},
        {5, "2024-05-01", "2024-05-31", "AAAA", 0, "2023-01-01", "2024-01-15", 'A', 'I'},
        {10, "2024-10-01", "2024-10-31", "AAAAIIIII", 0, "2023-01-01", "2024-01-15", 'I', 'I'},
        {11, "2024-11-01", "2024-11-30", "AAAAIIIIII", 0, "2023-01-01", "2024-01-15", 'I', 'T'},
        // Within the window and active: new recruit -> new active recruit -> active; inactive
        // or terminated -> new active; active stays as loaded.
        {3, "2024-03-01", "2024-03-31", "AN", 60, "2024-02-10", "2024-03-02", 'N', 'C'},
        {3, "2024-03-01", "2024-03-31", "NC", 60, "2024-01-10", "2024-03-02", 'C', 'A'},
        {3, "2024-03-01", "2024-03-31", "AI", 60, "2023-01-10", "2024-03-02", 'I', 'R'},
        {3, "2024-03-01", "2024-03-31", "AA", 60, "2023-01-10", "2024-03-02", 'R', 'R'},
        // Joined in the month, no invoice ever: measured from the join date; a previous slot of
        // '9' (the first month of the year) reads as new recruit.
        {1, "2024-01-01", "2024-01-31", "", 60, "2024-01-05", "", 'N', 'C'},
        {1, "2024-01-01", "2024-01-31", "", 10, "2024-01-05", "", 'N', 'N'},
    };
    for (const auto& c : cases) {
        T_Bonus_Period period;
        period.Period_No = c.period;
        period.From_Date = c.from;
        period.To_Date = c.to;
        T_Bonus_Node node;
        node.Personal_BP = c.bp;
        node.Year_Status.fill('9');
        for (std::size_t i = 0; c.year[i] != 0; ++i) node.Year_Status[i] = c.year[i];
        node.Distr_Current_Status = Distr_Status_Of_Char(std::string(1, c.loaded));
        Set_Distr_Month_Status(node, params, period, c.last_inv, c.join);
        EXPECT_EQ(Distr_Status_Char(node.Distr_Current_Status), c.status) << c.from << c.year;
        EXPECT_EQ(node.Year_Status[(c.period - 1) % 12], c.status) << c.from;
    }
}

// A chain of records, the last the distributor whose activation amount is shared; each
// earlier one the sponsor of the next, with its PD ratio.
struct Chain {
    T_Bonus_Tree tree;
    std::vector<std::string> log;
    explicit Chain(const std::vector<long double>& ratios, long double amount) {
        for (std::size_t i = 0; i < ratios.size(); ++i) {
            const int at = tree.Add("U" + std::to_string(i), i ? "U" + std::to_string(i - 1) : "");
            tree.Nodes[at].PD_Bonus_Ratio = ratios[i];
        }
        tree.Nodes.back().inv_activation_amount = amount;
        tree.Link_Sponsors();
        Calc_Activation_Deductions(tree, [this](const std::string& text) { log.push_back(text); });
    }
    // "charged to U0, U1, ... | shares: ratio payer amount"
    std::string charged() const {
        std::string out;
        for (const T_Bonus_Node& n : tree.Nodes) out += Num_To_Text(n.activation_deduction) + " ";
        out += "|";
        const T_Bonus_Node& d = tree.Nodes.back();
        for (int r = 0; r < 3; ++r)
            if (d.activation_share[r] != 0)
                out += " " + std::to_string(Activation_Ratios[r]) + ":" +
                       std::string(tree.Id(d.activation_payer[r])) + "=" +
                       Num_To_Text(d.activation_share[r]);
        return out;
    }
};

TEST(Bonus_Rules, ActivationSharesGoToTheFirstUplinesOfEachRatio) {
    const struct {
        std::vector<long double> ratios;
        long double amount;
        const char* charged;
    } cases[] = {
        {{21, 18, 15, 12}, 100, "33.34 33.33 33.33 0 | 15:U2=33.33 18:U1=33.33 21:U0=33.34"},
        {{21, 18}, 100, "33.34 66.66 | 15:U1=33.33 18:U1=33.33 21:U0=33.34"},
        {{21}, 100, "100 | 15:U0=33.33 18:U0=33.33 21:U0=33.34"},
        {{21, 12}, 100, "100 0 | 15:U0=33.33 18:U0=33.33 21:U0=33.34"},
        {{18, 12}, 100, "66.66 0 | 15:U0=33.33 18:U0=33.33"},
        {{12, 0}, 100, "0 0 |"},
        {{15.5L, 12}, 100, "0 0 |"},
        {{21, 15.5L}, 100, "66.67 33.33 | 15:U1=33.33 18:U0=33.33 21:U0=33.34"},
        {{21, 18, 12}, -30, "0 0 0 |"},
        {{21, 15}, -30, "0 -10 | 15:U1=-10"},
    };
    for (const auto& c : cases) EXPECT_EQ(Chain(c.ratios, c.amount).charged(), c.charged);
}

TEST(Bonus_Rules, ASponsorCycleIsLoggedAndChargesNobody) {
    T_Bonus_Tree tree;
    tree.Add("P", "Q");
    tree.Add("Q", "P");
    tree.Add("S", "P");
    tree.Nodes[2].inv_activation_amount = 90;
    tree.Link_Sponsors();
    std::vector<std::string> log;
    Calc_Activation_Deductions(tree, [&](const std::string& text) { log.push_back(text); });
    for (const T_Bonus_Node& n : tree.Nodes) EXPECT_EQ(n.activation_deduction, 0);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0].rfind("recursion circuler error  - distr list  ", 0), 0u);
}

}  // namespace
}  // namespace qzv

namespace qzv {
namespace {

// A plan without distributor types: a node's type slots (0 unless set) name no type, where they
// read past the plan's types before.
TEST(Month_Results, SlotsOutsideThePlanNameNoType) {
    T_Bonus_Tree tree;
    tree.Add("U0", "");
    tree.Nodes[0].Year_Distr_Type[5] = static_cast<T_Type_Slot>(-1 - 'B');
    const T_Bonus_Plan plan;
    const T_Distr_Texts texts = Distr_Texts(tree, plan, 0);
    EXPECT_EQ(texts.Id, "U0");
    EXPECT_EQ(texts.Current_Type, "");
    EXPECT_EQ(texts.Month_Type, "");
    EXPECT_NE(texts.Year_Types.find('B'), std::string::npos);
}

}  // namespace
}  // namespace qzv
