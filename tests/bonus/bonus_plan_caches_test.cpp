// Tests of the bonus plan caches on SQLite and MariaDB: held entries are never cached, lookups by
// id, group units in row order, types lowest rank first, and the catalogs discount bands.
#include "bonus/bonus_plan_caches.h"

#include <gtest/gtest.h>

#include <string>

#include "dictionary/detail_objects.h"
#include "directsales/kernel/offer_list.h"
#include "tests/directsales/kernel/ds_db_fixture.h"

namespace qzv {
namespace {

// Fills the plan tables row by row, loads a cache from them and compares what it serves with the
// seeded rows. The helpers only insert and leave loading to the tests, which put their rows in
// place before calling Load or Disk2Class_By_Key. The session id sid_ and insert_row come from the
// base fixture, and every test runs once per backend name listed at the end.
class Bonus_Plan_Caches : public test::DS_Db_Test {
protected:
    void qual_unit(const char* id, const char* held, const char* amount) {
        insert_row("DS_QUAL_UNIT_TBL", {{"QUAL_UNIT_ID", id},
                                        {"HELD", held},
                                        {"QUAL_CAT", "0"},
                                        {"AMOUNT", amount},
                                        {"MIN_BP", "0"},
                                        {"MAX_BP", "1000"}});
    }
    void grp_unit(const char* grp, const char* counter, const char* unit) {
        insert_row("DS_QUAL_GRP_UNITS_TBL",
                   {{"QUAL_GRP_ID", grp}, {"COUNTER", counter}, {"QUAL_UNIT_ID", unit}});
    }
    // The price is fixed at 2.5, so the expected discount is 2.5 times the count: a count of 2
    // gives 5, and 5 gives 12.5.
    void band(const char* ratio, const char* from, const char* to, const char* count) {
        insert_row("DS_CATALOG_DISCOUNT_TBL", {{"BONUS_RATIO", ratio},
                                               {"FROM_AMOUNT", from},
                                               {"TO_AMOUNT", to},
                                               {"CATALOG_PRICE", "2.5"},
                                               {"CATALOG_COUNT", count}});
    }
};

TEST_P(Bonus_Plan_Caches, HeldEntriesAreNeverCachedAndGroupsKeepTheirUnitOrder) {
    // U2 goes in before U1, so finding U1 at index 0 later shows that the cache does not simply
    // keep insertion order.
    qual_unit("U2", "0", "200");
    // A blank HELD counts as not held, just like "0"; only U3 with "1" is left out.
    qual_unit("U1", "", "100");
    qual_unit("U3", "1", "300");
    insert_row("DS_QUAL_GRP_TBL", {{"QUAL_GRP_ID", "G1"}, {"QUAL_CAT", "1"}});
    insert_row("DS_QUAL_GRP_TBL", {{"QUAL_GRP_ID", "GH"}, {"HELD", "1"}});
    // Counters differ from both insertion order and id order: the rows must come back as U3, U1,
    // U2.
    grp_unit("G1", "2", "U1");
    grp_unit("G1", "1", "U3");
    grp_unit("G1", "3", "U2");

    C_DS_QUAL_UNITS units(sid_);
    ASSERT_EQ(units.Load(), 0);
    ASSERT_EQ(units.GetCount(), 2);
    EXPECT_EQ(units.Get_Qual(0)->ID_Prop->AsText(), "U1");
    EXPECT_EQ(units.Get_Qual_By_Id("U2")->Get_Prop("AMOUNT")->AsNum(), 200);
    EXPECT_EQ(units.Get_Qual_By_Id("U3"), nullptr);
    // Asking for a held unit or an unknown one gives null and adds no entry, hence the count is
    // still 2 afterwards.
    EXPECT_EQ(units.Load_Qual_Units("U3"), nullptr);
    EXPECT_EQ(units.Load_Qual_Units("U9"), nullptr);
    EXPECT_EQ(units.GetCount(), 2);

    C_DS_Qual_Groups groups(sid_);
    ASSERT_EQ(groups.Load(), 0);
    ASSERT_EQ(groups.GetCount(), 1);
    EXPECT_EQ(groups.Get_Qual_By_Id("GH"), nullptr);
    O_Abs_Detail_Class& rows = groups.Get_Qual_By_Id("G1")->Units_Detailed();
    // The held unit U3 still appears among the group's rows, although the unit cache leaves it
    // out.
    ASSERT_EQ(rows.Rows_Count(), 3);
    EXPECT_EQ(rows.Get_Col("QUAL_UNIT_ID")->Get_AsText(0), "U3");
    EXPECT_EQ(rows.Get_Col("QUAL_UNIT_ID")->Get_AsText(2), "U2");
}

TEST_P(Bonus_Plan_Caches, DistributorTypesComeLowestRankFirstWithTheirMonthRows) {
    // Levels 10 and 2 tell numeric order from text order: compared as text, "10" would sort before
    // "2" and GD would come first.
    insert_row("DS_DISTR_TYPE_TBL", {{"DISTR_TYPE_ID", "GD"}, {"DISTR_LEVEL", "10"}});
    insert_row("DS_DISTR_TYPE_TBL",
               {{"DISTR_TYPE_ID", "DR"}, {"DISTR_LEVEL", "2"}, {"DIR_RATIO", "5"}});
    // HX has the lowest level of the three, so it would take index 0 if held types were not
    // skipped.
    insert_row("DS_DISTR_TYPE_TBL", {{"DISTR_TYPE_ID", "HX"}, {"DISTR_LEVEL", "1"}, {"HELD", "1"}});
    insert_row("DS_DISTR_TYPE_DETAIL_TBL", {{"DISTR_TYPE_ID", "DR"},
                                            {"COUNTER", "1"},
                                            {"FOR_MONTHES", "2"},
                                            {"FROM_MONTHES", "3"},
                                            {"LEVEL_COUNT", "4"}});
    C_DS_Distr_Types types(sid_);
    ASSERT_EQ(types.Load(), 0);
    ASSERT_EQ(types.GetCount(), 2);
    EXPECT_EQ(types.Get_Distr(0)->ID_Prop->AsText(), "DR");
    EXPECT_EQ(types.Get_Distr(1)->ID_Prop->AsText(), "GD");
    EXPECT_EQ(types.Get_Distr_By_Id("DR")->Get_Prop("DIR_RATIO")->AsNum(), 5);
    EXPECT_EQ(types.Get_Distr_By_Id("HX"), nullptr);
    O_Abs_Detail_Class& months = types.Get_Distr_By_Id("DR")->Months_Detailed();
    ASSERT_EQ(months.Rows_Count(), 1);
    EXPECT_EQ(months.Get_Col("FROM_MONTHES")->Get_AsNum(0), 3);
    EXPECT_EQ(months.Get_Col("LEVEL_COUNT")->Get_AsNum(0), 4);
}

TEST_P(Bonus_Plan_Caches, CatalogsDiscountTakesTheFirstBandOfTheExactRatioBothEndsIncluded) {
    band("15", "100", "500", "2");
    band("15", "400", "900", "5");
    band("18", "0", "1000", "7");
    band("15", "950", "940", "9");  // a reversed band holds nothing
    auto schedule = New_Offer<TC_DS_CATALOGS_DISCOUNT>(sid_);
    EXPECT_EQ(schedule->Disk2Class_By_Key(), Logic_True);
    const struct {
        // 450 lies in both bands of ratio 15 and gets 5 from the first, not 12.5 from the second.
        // 945 falls between the ends of the reversed band and gets 0, as does ratio 15.5, which is
        // not rounded to a neighbouring one.
        long double amount, ratio, discount;
    } cases[] = {{100, 15, 5},    {500, 15, 5}, {450, 15, 5},    {501, 15, 12.5}, {900, 15, 12.5},
                 {99.99L, 15, 0}, {945, 15, 0}, {100, 18, 17.5}, {100, 15.5L, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(schedule->get_catalog_discount(c.amount, c.ratio), c.discount)
            << static_cast<double>(c.amount) << " at " << static_cast<double>(c.ratio);
}

INSTANTIATE_TEST_SUITE_P(Backends, Bonus_Plan_Caches, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
