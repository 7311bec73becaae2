// Random trees of up to 300 distributors (held and unknown sponsors, several tops) calculated by
// the compact engine, whatever order the rows come in, and by a plain reference that follows the
// rules step by step on distributor records with linear lookups: the same points, PD bonuses,
// separated volumes and activation charges.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "bonus/activation_deductions.h"
#include "bonus/bonus_amounts.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "directsales/kernel/distr_buffers.h"
#include "tests/directsales/kernel/ds_db_fixture.h"

namespace qzv {
namespace {

// One generated distributor. The same rows feed both sides, as C_Distr_Buffer records in Reference
// and as T_Bonus_Node entries in the tree, so a difference in the results can only come from the
// calculation.
struct Row {
    std::string id, sponsor;
    int level;
    long double bp, bv, activation;
};

// Rows sorted as the load gives them: level descending, then id.
std::vector<Row> Random_Rows(std::mt19937& random, int n) {
    std::vector<Row> rows;
    for (int i = 0; i < n; ++i) {
        Row row;
        row.id = "D" + std::to_string(1000 + i);
        // Of ten draws, one makes a top, one a row under a held sponsor, and the other eight hang
        // the row under an earlier one. Row 0 must be a top, because there is no earlier row to
        // draw from and the modulo below would divide by zero.
        const int pick = static_cast<int>(random() % 10);
        if (i == 0 || pick == 0) {
            // Tops with an odd index carry "0" as sponsor and the others an empty text, so both
            // spellings go through the two calculations.
            row.sponsor = pick == 0 && i % 2 ? "0" : "";
            row.level = 1;
        } else if (pick == 1) {
            row.sponsor = "HELD" + std::to_string(random() % 3);  // not among the rows
            row.level = 2;
        } else {
            // The sponsor comes from the rows made so far, so no cycle can arise, and a son's
            // level is its sponsor's plus one. The single pass in Reference relies on that.
            const Row& s = rows[random() % rows.size()];
            row.sponsor = s.id;
            row.level = s.level + 1;
        }
        row.bp = static_cast<long double>(random() % 900);
        row.bv = row.bp * 0.9L;
        row.activation = random() % 4 == 0 ? static_cast<long double>(random() % 15000) / 100 : 0;
        rows.push_back(row);
    }
    // Ids are unique and equally long, so this order has no ties and two sorts of the same rows
    // agree.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.level != b.level ? a.level > b.level : a.id < b.id;
    });
    return rows;
}

// The reference: the rules step by step on distributor records.
void Reference(const std::vector<Row>& rows, const C_DS_PD_Bonuses& levels,
               c_distr_buffer_owning_list& list) {
    for (const Row& row : rows) {
        auto record = std::make_unique<C_Distr_Buffer>();
        record->Distr_Id = row.id;
        record->Sponsor_Id = row.sponsor;
        record->Distr_Level = row.level;
        record->Personal_BP = row.bp;
        record->Personal_BV = row.bv;
        record->inv_activation_amount = row.activation;
        list.Add_Owned(std::move(record));
    }
    const int loaded = list.count();
    for (int i = 0; i < loaded; ++i) {
        C_Distr_Buffer* d = list.get_item(i);
        if (Is_Empty_Value(d->Sponsor_Id)) continue;
        C_Distr_Buffer* s = list.get_distr(d->Sponsor_Id);
        if (s == nullptr) {
            // The first row under a held sponsor creates its record, and later rows with that
            // sponsor find it through get_distr. Appended at the end, it is calculated after all
            // its sons.
            auto stand_in = std::make_unique<C_Distr_Buffer>();
            stand_in->Distr_Id = d->Sponsor_Id;
            s = list.Add_Owned(std::move(stand_in));
        }
        d->Sponsor = s;
        s->Sons.add(d);
    }
    // One pass is enough because the deepest levels come first: when a record is reached, its sons
    // have already added their sums to it, and it can pass finished totals to its own sponsor.
    for (int i = 0; i < list.count(); ++i) {
        C_Distr_Buffer* d = list.get_item(i);
        if (const C_DS_PD_Bonus* level = levels.Bonus_By_BP(d->Personal_BP + d->Total_BP)) {
            d->PD_Level_No = level->Level_No;
            // A distributor gets the ratio on the whole volume less what everybody below already
            // received. With 540 BV of its own and one son of 600 BP and 540 BV, the son gets 12%
            // of 540, 64.8 rounded to 65; the sponsor, at 1200 BP in all, gets 15% of 1080, 162,
            // less 65, so 97.
            d->PD_Bonus_Amount =
                Round_Whole_Half_Even(level->Bonus_Ratio / 100 * (d->Personal_BV + d->Total_BV)) -
                d->Sons_PD_Bonus;
            d->PD_Bonus_Ratio = level->Bonus_Ratio;
            d->PD_Bonus_Actual = d->PD_Bonus_Amount;
        }
        C_Distr_Buffer* s = d->Sponsor;
        // Separation holds back only the group below, not the personal points. With 500 personal
        // and 7000 group BP, the sponsor's group grows by 500 if the son is separated and by 7500
        // if not, while Total_BP takes everything in both cases.
        const bool separated = d->PD_Level_No >= levels.F_Separated_Level;
        if (s == nullptr) continue;
        s->Grp_BP += d->Personal_BP + (separated ? 0 : d->Grp_BP);
        s->Grp_BV += d->Personal_BV + (separated ? 0 : d->Grp_BV);
        if (separated) s->Grp_Count += 1;
        s->Total_BP += d->Personal_BP + d->Total_BP;
        s->Total_BV += d->Personal_BV + d->Total_BV;
        // Both the son's bonus and the sum it gathered from below move up, so the subtraction
        // above covers all generations, not just the direct sons.
        s->Sons_PD_Bonus += d->PD_Bonus_Actual + d->Sons_PD_Bonus;
        s->Separated_BV += d->Separated_BV;
        if (separated) {
            s->BV_Levels_Separated[0] += d->Personal_BV + d->Grp_BV;
            s->Separated_BV += d->Personal_BV + d->Grp_BV;
        }
        // Each step up moves separated volume one slot on: slot 0 at the direct sponsor, 1 at the
        // next, 2 at the third. Slot 3 also adds the son's slot 3, so it gathers the fourth upline
        // and everything beyond.
        s->BV_Levels_Separated[1] += d->BV_Levels_Separated[0];
        s->BV_Levels_Separated[2] += d->BV_Levels_Separated[1];
        s->BV_Levels_Separated[3] += d->BV_Levels_Separated[2] + d->BV_Levels_Separated[3];
    }
    // The search starts above the distributor and wants the exact ratio, so an upline at 21 is
    // passed over when 18 is asked for. Null means that no upline has it.
    auto first_upline = [](C_Distr_Buffer* d, long double ratio) -> C_Distr_Buffer* {
        for (C_Distr_Buffer* s = d->Sponsor; s != nullptr; s = s->Sponsor)
            if (s->PD_Bonus_Ratio == ratio) return s;
        return nullptr;
    };
    // This needs a pass of its own, since an upline's ratio is known only after the pass above has
    // reached it.
    for (int i = 0; i < list.count(); ++i) {
        C_Distr_Buffer* d = list.get_item(i);
        const long double a = d->inv_activation_amount;
        const long double third = Round_Num(2, a / 3);
        // The last share takes the rounding remainder, so the three add up to the amount: 100
        // splits into 33.33, 33.33 and 33.34.
        const long double rest = a - third - third;
        long double p15 = third, p18 = third, p21 = rest;
        const int k = static_cast<int>(d->PD_Bonus_Ratio);
        // The comma keeps both assignments under the if. A distributor at one of these ratios
        // bears its own share and the lower ones, and the cleared shares are not charged again to
        // an upline.
        if (k == 15) d->activation_deduction += third, p15 = 0;
        if (k == 18) d->activation_deduction += third + third, p15 = p18 = 0;
        if (k == 21) d->activation_deduction += a, p15 = p18 = p21 = 0;
        // A share that finds no upline at its ratio stays in its variable and joins the next
        // higher one. For 100 with uplines at 18 and 21 only, the first pays 66.66 and the second
        // 33.34; what is left after the search for 21 is charged to nobody.
        if (p15 > 0)
            if (C_Distr_Buffer* u = first_upline(d, 15)) u->activation_deduction += p15, p15 = 0;
        if (p15 + p18 > 0)
            if (C_Distr_Buffer* u = first_upline(d, 18))
                u->activation_deduction += p15 + p18, p15 = p18 = 0;
        if (p15 + p18 + p21 > 0)
            if (C_Distr_Buffer* u = first_upline(d, 21)) u->activation_deduction += p15 + p18 + p21;
    }
}

class Bonus_Tree_Reference : public test::DS_Db_Test {};

TEST_P(Bonus_Tree_Reference, RandomTreesMatchTheReferenceWhateverTheRowOrder) {
    const char* levels_rows[][4] = {{"1", "100", "999", "12"},
                                    {"2", "1000", "2999", "15"},
                                    {"3", "3000", "7999", "18"},
                                    {"4", "8000", "99999999", "21"}};
    for (const auto& l : levels_rows)
        insert_row("DS_BP_BONUS_TBL",
                   {{"LEVEL_ID", l[0]}, {"FROM_BP", l[1]}, {"TO_BP", l[2]}, {"BONUS_RATIO", l[3]}});
    C_DS_PD_Bonuses levels(sid_);
    ASSERT_EQ(levels.Load(), 0);
    T_Bonus_Plan plan;
    plan.PD_Levels = &levels;
    // No level has a qualification group (-1), so the amounts depend on points and volumes alone,
    // as in Reference.
    plan.PD_Level_Qual_Grp.assign(levels.Count(), -1);
    const T_Bonus_Params params;
    T_Bonus_Period period;
    period.Period_No = 3;
    // The fixed seed repeats the same draws on every run, so a round named in a failure can be run
    // again.
    std::mt19937 random(97);
    for (int round = 0; round < 12; ++round) {
        const std::vector<Row> rows = Random_Rows(random, 20 + round * 25);
        c_distr_buffer_owning_list expected;
        Reference(rows, levels, expected);
        for (int order = 0; order < 2; ++order) {
            std::vector<Row> shuffled = rows;
            std::shuffle(shuffled.begin(), shuffled.end(), random);
            T_Bonus_Tree tree;
            for (const Row& row : shuffled) {
                const int i = tree.Add(row.id, row.sponsor);
                T_Bonus_Node& node = tree.Nodes[i];
                node.Loaded = true;
                node.Distr_Level = row.level;
                node.Personal_BP = row.bp;
                node.Personal_BV = row.bv;
                node.inv_activation_amount = row.activation;
            }
            // The shuffled rows must return to the order of Random_Rows, because the comparison
            // below pairs both sides by index.
            tree.Order_Deepest_First();
            tree.Link_Sponsors();
            T_Bonus_Amounts amounts(plan, params, period);
            Calc_Tree_Bonus(tree, amounts, levels.F_Separated_Level, 3, "", true, false);
            // The charges are shared by PD ratio, so the bonus calculation has to come first.
            Calc_Activation_Deductions(tree, [](const std::string&) {});
            ASSERT_EQ(tree.Count(), expected.count());
            for (int i = 0; i < tree.Count(); ++i) {
                const C_Distr_Buffer& e = *expected.get_item(i);
                const T_Bonus_Node& n = tree.Nodes[i];
                ASSERT_EQ(tree.Id(i), e.Distr_Id);
                // The difference is rounded to six decimals, so tiny floating-point deviations
                // from another order of adding do not count.
                auto same = [](long double a, long double b) { return Round_Num(6, a - b) == 0; };
                // Of the separated levels only the last slot is compared; it is filled through
                // slots 0 to 2 of the records below.
                EXPECT_TRUE(same(n.Total_BP, e.Total_BP) && same(n.Grp_BP, e.Grp_BP) &&
                            same(n.Grp_BV, e.Grp_BV) && n.Grp_Count == e.Grp_Count &&
                            same(n.PD_Bonus_Amount, e.PD_Bonus_Amount) &&
                            same(n.Sons_PD_Bonus, e.Sons_PD_Bonus) &&
                            same(n.Separated_BV, e.Separated_BV) &&
                            same(n.BV_Levels_Separated[3], e.BV_Levels_Separated[3]) &&
                            same(n.activation_deduction, e.activation_deduction))
                    << "round " << round << " " << e.Distr_Id;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Bonus_Tree_Reference, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv
