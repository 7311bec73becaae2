// The offer-filling rules without a form: bags, the split of an offer's bonus among its rows, the
// administration fee, and the line a chosen programme row becomes.
#include "invoices/inv_offer_fill_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace qzv {
namespace {

// A started bag counts as a full one: 25 BP at 10 a bag give 3. A size of 0 is taken as 10, and 0
// BP need no bag.
TEST(Offer_Fill_Rules_Test, BagsRoundUpWithTenForNoParameter) {
    struct Case {
        long double bp, per;
        long long bags;
    };
    for (const Case& c :
         {Case{25, 10, 3}, Case{25, 0, 3}, Case{20, 10, 2}, Case{0, 10, 0}, Case{1, 50, 1}})
        EXPECT_EQ(Bag_Count(c.bp, c.per), c.bags) << static_cast<double>(c.bp);
}

// With a choice the counts add up to the number of times: 5 among 2 rows give 2 and 3, the extra
// one going to the later row. With fewer times than rows the first rows get 1 each and the rest 0.
// Without a choice each row gets the full 5.
TEST(Offer_Fill_Rules_Test, ChoiceOffersSplitTheirBonusAmongTheRows) {
    struct Case {
        int times, rows;
        bool choice;
        std::vector<int> counts;
    };
    for (const Case& c :
         {Case{5, 2, true, {2, 3}}, Case{5, 2, false, {5, 5}}, Case{1, 3, true, {1, 0, 0}},
          Case{6, 3, true, {2, 2, 2}}, Case{2, 5, true, {1, 1, 0, 0, 0}}, Case{4, 1, true, {4}}})
        EXPECT_EQ(Offer_Bonus_Counts(c.times, c.rows, c.choice), c.counts)
            << c.times << " x " << c.rows;
}

TEST(Offer_Fill_Rules_Test, AdminFeeIsDueOnceADayAndPricedByTheBP) {
    T_Admin_Fee_Facts facts{.Total_BP = 100, .Min_Amount = 5, .Amount = 9, .Min_BP = 50};
    EXPECT_TRUE(Needs_Admin_Item(facts));
    EXPECT_EQ(Admin_Item_Price(facts), 9);
    facts.Total_BP = 50;
    // At exactly Min_BP the lower price of 5 still holds. The 9 needs a BP above it.
    EXPECT_EQ(Admin_Item_Price(facts), 5);
    facts.Charged_Today = true;
    // A fee already charged that day wins over the amounts, which are unchanged here.
    EXPECT_FALSE(Needs_Admin_Item(facts));
    // Without a minimum amount only a BP above a positive minimum asks for the fee.
    facts = {.Total_BP = 100, .Min_Amount = 0, .Amount = 9, .Min_BP = 0};
    EXPECT_FALSE(Needs_Admin_Item(facts));
    facts.Min_BP = 50;
    EXPECT_TRUE(Needs_Admin_Item(facts));
    facts.Total_BP = 50;
    EXPECT_FALSE(Needs_Admin_Item(facts));
}

// TYPE_1 joins both ids to PR1-C11, while TYPE_2 keeps the first and drops the X. An unknown
// programme gives false, so the caller must test the result before using the line.
TEST(Offer_Fill_Rules_Test, ChosenRowsBecomeLinesOfTheirKind) {
    T_Chosen_Line line;
    ASSERT_TRUE(Chosen_Programme_Line("TYPE_1", "PR1", "C11", line));
    EXPECT_EQ(line.Gift_Type, 8);
    EXPECT_EQ(line.Prize_Row_Id, "PR1-C11");
    ASSERT_TRUE(Chosen_Programme_Line("TYPE_2", "B9", "X", line));
    EXPECT_EQ(line.Gift_Type, 7);
    EXPECT_EQ(line.Prize_Row_Id, "B9");
    ASSERT_TRUE(Chosen_Programme_Line("ACTIVATION", "A1", "", line));
    EXPECT_EQ(line.Gift_Type, 11);
    EXPECT_FALSE(Chosen_Programme_Line("OTHER", "A1", "", line));
    EXPECT_EQ(Slice_Prize_Row_Id("S1", "30"), "SLC;S1;30");
}

// Items are matched without outer blanks and without regard to case, so " P1 " and "p1" share one
// entry with 2 + 3 = 5. It keeps the trimmed first spelling and the first offer's id, and an empty
// item adds nothing.
TEST(Offer_Fill_Rules_Test, PrizesOfOneItemAddUp) {
    std::vector<T_Offer_Prize> prizes;
    Collect_Offer_Prize(prizes, " P1 ", 2, "O1");
    Collect_Offer_Prize(prizes, "p1", 3, "O2");
    Collect_Offer_Prize(prizes, "", 1, "O3");
    Collect_Offer_Prize(prizes, "P2", 1, "O3");
    ASSERT_EQ(prizes.size(), 2u);
    EXPECT_EQ(prizes[0].Item, "P1");
    EXPECT_EQ(prizes[0].Qty, 5);
    EXPECT_EQ(prizes[0].Offer_Id, "O1");
    EXPECT_EQ(prizes[1].Item, "P2");
}

}  // namespace
}  // namespace qzv
