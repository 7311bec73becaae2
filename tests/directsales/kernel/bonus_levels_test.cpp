// Tests of the bonus level tables loaded from the database.
#include "directsales/kernel/bonus_levels.h"

#include <gtest/gtest.h>

#include <string>

#include "db/new_database.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

// Fills the two bonus tables row by row and leaves the loading to each test, on a database that
// starts without levels.
class DS_Bonus_Levels : public test::Db_Test {
protected:
    // Asks the base fixture for a new database, which the test of the empty tables depends on.
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
    }
    // The group and the remark are derived from the level, so level 01 gets G01 and Level 01, and
    // a test can tell which row it is looking at. The percentages and the minimum of new
    // distributors are the same for each level.
    void pd_level(const char* level, const char* from, const char* to, const char* ratio) {
        insert_row("DS_BP_BONUS_TBL", {{"LEVEL_ID", level},
                                       {"FROM_BP", from},
                                       {"TO_BP", to},
                                       {"BONUS_RATIO", ratio},
                                       {"EXP_PERCENT", "2.5"},
                                       {"MIN_NEW_DISTR", "3"},
                                       {"BONUS_GRP_ID", std::string("G") + level},
                                       {"LREMARKS", std::string("Level ") + level},
                                       {"TAX_PERCENT", "10"}});
    }
    void retail_level(const char* level, const char* from, const char* to, const char* amount) {
        insert_row("DS_RETAIL_BONUS_TBL", {{"LEVEL_ID", level},
                                           {"FROM_BP", from},
                                           {"TO_BP", to},
                                           {"BONUS_AMOUNT", amount},
                                           {"PACKAGE_UNIT_ID", std::string("P") + level}});
    }
};

// Empty tables are not an error: loading still returns 0, a search by points gives -1 or a null
// pointer, and the ratio functions give 0.
TEST_P(DS_Bonus_Levels, EmptyTablesLoadNoLevelAndGiveRatioZero) {
    C_DS_PD_Bonuses pd(sid_);
    EXPECT_EQ(pd.Load(), 0);
    EXPECT_EQ(pd.Count(), 0);
    EXPECT_EQ(pd.F_Separated_Level, 0);
    EXPECT_EQ(pd.Index_By_BP(100), -1);
    EXPECT_EQ(pd.Bonus_By_BP(100), nullptr);
    C_DS_Retail_Bonuses retail(sid_);
    EXPECT_EQ(retail.Load(), 0);
    EXPECT_EQ(retail.Index_By_BP(100), -1);
    EXPECT_EQ(Max_PD_Bonus_Ratio(sid_), 0);
    EXPECT_EQ(PD_Bonus_Ratio_For_BP(sid_, 100), 0);
}

TEST_P(DS_Bonus_Levels, PersonalDevelopmentLevelsLoadInLevelOrderAndTheHigherLevelWinsAnOverlap) {
    // Stored out of order; levels 02 and 03 overlap from 200 to 300, and 06 repeats 03's ratio.
    pd_level("03", "200", "499", "9");
    pd_level("01", "0", "99", "3");
    pd_level("02", "100", "300", "6");
    pd_level("06", "1000", "1000", "9");

    C_DS_PD_Bonuses levels(sid_);
    ASSERT_EQ(levels.Load(), 0);
    ASSERT_EQ(levels.Count(), 4);
    EXPECT_EQ(levels.F_Separated_Level, 4);
    const C_DS_PD_Bonus* first = levels.Get_Level_Bonus(0);
    // Get_Level_Bonus counts from 0, while Level_No counts from 1.
    EXPECT_EQ(first->Level_No, 1);
    EXPECT_EQ(first->Bonus_Grp_Id, "G01");
    EXPECT_EQ(first->LRemarks, "Level 01");
    EXPECT_EQ(first->EXP_PERCENT, 2.5L);
    EXPECT_EQ(first->MIN_NEW_DISTR, 3);
    EXPECT_EQ(first->level_tax_percent, 10);
    // Level_No is the position after sorting and not the stored id: 06 is loaded fourth and gets
    // number 4.
    EXPECT_EQ(levels.Get_Level_Bonus(3)->Level_No, 4);

    // Points with the index expected. Both ends of a level belong to it, so 99 is in the first and
    // 100 in the second, while 99.5 falls between them and finds none. From 200 to 300 both 02 and
    // 03 fit and index 2 wins. 500 lies in the gap after 499, and 06 covers the single value 1000.
    const std::pair<long double, int> by_points[] = {
        {0, 0},   {99, 0},  {99.5L, -1}, {100, 1},  {199, 1},  {200, 2},
        {300, 2}, {301, 2}, {499, 2},    {500, -1}, {1000, 3}, {-1, -1},
    };
    for (const auto& [points, index] : by_points) {
        EXPECT_EQ(levels.Index_By_BP(points), index) << static_cast<double>(points);
        const C_DS_PD_Bonus* level = levels.Bonus_By_BP(points);
        // Compares addresses, so the search has to return the loaded level itself and not a copy.
        EXPECT_EQ(level, index < 0 ? nullptr : levels.Get_Level_Bonus(index));
        const long double ratio = index < 0 ? 0 : levels.Get_Level_Bonus(index)->Bonus_Ratio;
        // This function is given the session and not the loaded levels, and it must agree with
        // them for each value, giving 0 where no level fits.
        EXPECT_EQ(PD_Bonus_Ratio_For_BP(sid_, points), ratio) << static_cast<double>(points);
    }
    EXPECT_EQ(levels.Bonus_By_ratio(9), levels.Get_Level_Bonus(3));  // the later of the two
    EXPECT_EQ(levels.Bonus_By_ratio(6), levels.Get_Level_Bonus(1));
    // The ratio is matched exactly; a value slightly above 6 does not fall back to the level
    // below.
    EXPECT_EQ(levels.Bonus_By_ratio(6.0001L), nullptr);
    EXPECT_EQ(Max_PD_Bonus_Ratio(sid_), 9);

    // Loading again starts afresh.
    ASSERT_EQ(levels.Load(), 0);
    // Levels added to those of the first load would make eight.
    EXPECT_EQ(levels.Count(), 4);
}

// The end of a retail level plays no part: the search takes the last level whose start has been
// reached, so gaps and overlaps between levels need no special case.
TEST_P(DS_Bonus_Levels, RetailSearchTakesTheLastLevelStartedIgnoringItsEnd) {
    retail_level("2", "100", "150", "20");
    retail_level("1", "0", "50", "10");
    retail_level("3", "120", "130", "30");

    C_DS_Retail_Bonuses levels(sid_);
    ASSERT_EQ(levels.Load(), 0);
    ASSERT_EQ(levels.Count(), 3);
    EXPECT_EQ(levels.Get_Retail_Bonus(0)->Bonus_Amount, 10);
    EXPECT_EQ(levels.Get_Retail_Bonus(2)->Package_Id, "P3");
    // 75 lies past the end of the first level at 50 but still belongs to it, because the next one
    // starts at 100. 120 moves on to the third level although the second runs to 150, and 500
    // stays in the third although that ends at 130. Below the first start the result is -1.
    const std::pair<long double, int> by_points[] = {
        {-1, -1}, {0, 0}, {75, 0}, {100, 1}, {119, 1}, {120, 2}, {500, 2},
    };
    for (const auto& [points, index] : by_points)
        EXPECT_EQ(levels.Index_By_BP(points), index) << static_cast<double>(points);

    levels.Clear();
    EXPECT_EQ(levels.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, DS_Bonus_Levels, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
