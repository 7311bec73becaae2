// Tests of the BP offers on SQLite and MariaDB: the BP step and classification rules, the full
// load (classification grid by parameter, category expansion, selected items), the load by date,
// the prize-list and programme-list loaders and the list lookups.
#include "directsales/kernel/offer_bp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/detail_objects.h"
#include "tests/directsales/kernel/ds_fixture.h"

namespace qzv {
namespace {

// Checks offers that hand out prizes for BP by building them in memory or writing their rows to
// the test database and reading them back through the code under test. The helpers at the top
// write offers, prize rows, classification rows and items. The tests then load one offer by its
// key, pick one by date, or fill a list, and compare the result as plain text or ids. Row order is
// part of most expectations, so rows are often stored in a different order from the one wanted.
// The tests share the fixture's session sid_, and its connection outside_ serves to alter stored
// parameters between loads.
class Offer_BP_Db : public test::DS_Fixture_Test {
protected:
    // An offer valid from..to of the kind and BP step; held "" leaves HELD NULL.
    void offer(const char* id, const char* kind, const char* from, const char* to, const char* bp,
               const char* held = "0", const char* is_category = "0", const char* mark = "0",
               const char* prev = "") {
        // NULL is produced by leaving the column out of the insert. This branch also drops
        // IS_CATEGORY, the mark, the previous offer and MAX_BP, so values passed for those have no
        // effect when held is "".
        if (*held == '\0') {
            insert_row("DS_OFFER_BP_TBL", {{"DS_OFFER_BP", id},
                                           {"FOR_PROGRAMS", kind},
                                           {"FROM_DATE", from},
                                           {"TO_DATE", to},
                                           {"OFFER_BP", bp},
                                           {"LNAME", std::string("Offer ") + id}});
            return;
        }
        // MAX_BP is stored as 50 so that the prize-list test can tell a property that was not
        // read, which shows 0, from one that was.
        insert_row("DS_OFFER_BP_TBL", {{"DS_OFFER_BP", id},
                                       {"FOR_PROGRAMS", kind},
                                       {"FROM_DATE", from},
                                       {"TO_DATE", to},
                                       {"OFFER_BP", bp},
                                       {"HELD", held},
                                       {"IS_CATEGORY", is_category},
                                       {"SELECTED_ITEMS_MARK", mark},
                                       {"PREV_MONTH_DS_OFFER_BP", prev},
                                       {"MAX_BP", "50"},
                                       {"LNAME", std::string("Offer ") + id}});
    }
    // A row names an item, a category or both, with "" for the one not given. COUNTER sets the
    // order in which the rows come back, whatever the order of insertion.
    void prize(const char* id, const char* counter, const char* item, const char* category,
               const char* qty) {
        insert_row("DS_OFFER_BP_PRIZE_TBL", {{"DS_OFFER_BP", id},
                                             {"COUNTER", counter},
                                             {"ITEM_ID", item},
                                             {"DS_ITEM_CATEGORY", category},
                                             {"QTY", qty}});
    }
    void classify(const char* id, const char* counter, const char* c1, const char* c2) {
        insert_row("DS_OFFER_BP_ITEM_CLASSIFY_TBL", {{"DS_OFFER_BP", id},
                                                     {"COUNTER", counter},
                                                     {"DS_ITEM_CLASSIFY1", c1},
                                                     {"DS_ITEM_CLASSIFY2", c2}});
    }
    void item(const char* id, const char* category, const char* part_no) {
        insert_row("ST_ITEM_TBL",
                   {{"ITEM_ID", id}, {"DS_ITEM_CATEGORY", category}, {"V_PART_NO", part_no}});
    }
    std::unique_ptr<TC_DS_OFFER_BP> fresh() { return New_Offer<TC_DS_OFFER_BP>(sid_); }
    // The key must be set before Disk2Class_By_Key, which looks the offer up by it. A failed load
    // is reported with the id but does not stop the test, so the caller still gets an object to
    // work with.
    std::unique_ptr<TC_DS_OFFER_BP> loaded(const char* id) {
        auto o = fresh();
        o->ID_Prop->set_AsText(id);
        EXPECT_EQ(o->Disk2Class_By_Key(), Logic_True) << id;
        return o;
    }
    // The prize rows as "item/category/qty" lines.
    static std::vector<std::string> prizes(const TC_DS_OFFER_BP& o) {
        // Rows are taken in grid order, so a comparison checks the order as well as the content. A
        // category row without an item starts with an empty part, as in "/K/2".
        std::vector<std::string> rows;
        const O_Abs_Detail_Class& g = o.items_Detailed();
        for (int r = 0; r < g.Rows_Count(); ++r)
            rows.push_back(g.Get_Col("ITEM_ID")->Get_AsText(r) + "/" +
                           g.Get_Col("DS_ITEM_CATEGORY")->Get_AsText(r) + "/" +
                           std::to_string(g.Get_Col("QTY")->Get_AsInt(r)));
        return rows;
    }
    static std::vector<std::string> ids(const C_DS_Offer_BP_List& list) {
        std::vector<std::string> out;
        for (int i = 0; i < list.Count(); ++i) out.push_back(list.Get_Item(i)->ID_Prop->AsText());
        return out;
    }
    // cells must hold four entries, one per level, because the loop reads all four without
    // checking the size. Unused levels are passed as "".
    static void add_classify_row(TC_DS_OFFER_BP& o, std::vector<const char*> cells) {
        O_Abs_Detail_Class& g = o.item_classify_details();
        const int row = g.Add_Empty_Row() - 1;
        for (int level = 0; level < 4; ++level)
            g.Get_Col("DS_ITEM_CLASSIFY" + std::to_string(level + 1))
                ->Set_AsText(row, cells[level]);
    }
};

TEST_P(Offer_BP_Db, OfferTimesTruncatesTowardZeroAndNeedsAPositiveStep) {
    // 250 BP over a step of 100 is 2.5 and gives 2, and -250 gives -2 rather than -3. A step of 0
    // or -10 gives 0 whatever the BP, so there is no division by zero.
    struct Case {
        long double step, bp;
        int times;
    } const cases[] = {{0, 500, 0}, {-10, 500, 0}, {100, 250, 2}, {100, -250, -2}, {100, 99, 0}};
    auto o = fresh();
    for (const Case& c : cases) {
        // The same offer serves all the cases, so the result must follow the current OFFER_BP and
        // not a value kept from an earlier call.
        o->Get_Prop("OFFER_BP")->set_AsNum(c.step);
        EXPECT_EQ(o->offer_Times(c.bp), c.times) << c.step << " " << c.bp;
    }
}

TEST_P(Offer_BP_Db, TheLastNonEmptyLevelOfARowDecidesTheClassificationMatch) {
    // In the first case the row's last filled level is the second, so "B" is compared with c2 and
    // the differing first level is ignored. An offer without rows matches nothing, while a single
    // blank row matches everything, so the two must not be treated alike. With several rows one
    // match is enough.
    struct Case {
        std::vector<std::vector<const char*>> rows;
        const char *c1, *c2;
        bool match;
    } const cases[] = {
        {{{"A", "B", "", ""}}, "X", "B", true},  // only the last non-empty level counts
        {{{"A", "B", "", ""}}, "A", "C", false},
        {{{"", "", "", ""}}, "Q", "R", true},  // four empty cells match everything
        {{}, "A", "B", false},
        {{{"A", "", "", ""}, {"", "C", "", ""}}, "Z", "C", true},  // the second row matches
        {{{"A", "", "", ""}, {"", "C", "", ""}}, "Z", "D", false},
    };
    for (const Case& c : cases) {
        // The rows accumulate in the offer's grid, so each case needs an offer of its own.
        auto o = fresh();
        for (const auto& row : c.rows) add_classify_row(*o, row);
        EXPECT_EQ(o->item_classify_is_match(c.c1, c.c2, "", ""), c.match)
            << c.rows.size() << " " << c.c1 << c.c2;
    }
}

TEST_P(Offer_BP_Db, TheClassificationGridIsReadOnlyWithTheParameter) {
    offer("C1", "6", "2024-01-01", "2024-12-31", "100");
    classify("C1", "0001", "A", "B");
    for (const char* use : {"0", "1"}) {
        // The module state is dropped so that the next load reads the parameter again. Without
        // this the second pass could still see the value of the first.
        DS_Module_State_End();
        // The row left by the earlier pass has to go before param() stores the other value.
        outside_.execute("DELETE FROM " + phys("S_PARAM_TBL") +
                         " WHERE PARAM_ID = 'DS_USE_ITEM_CLASSIFY'");
        param("DS_USE_ITEM_CLASSIFY", "NO", use);
        auto o = loaded("C1");
        // The stored classification row is the same in both passes; the parameter alone decides
        // whether the grid has one row or none.
        EXPECT_EQ(o->item_classify_details().Rows_Count(), *use == '1' ? 1 : 0) << use;
    }
}

TEST_P(Offer_BP_Db, ACategoryOfferLoadsOneRowPerItemOfEachCategoryAgainOnReload) {
    // The items are stored out of order on purpose: the expansion is expected to list them by id.
    item("I3", "K", "");
    item("I1", "K", "");
    item("I2", "K", "");
    item("J1", "L", "");
    offer("K1", "0", "2024-01-01", "2024-12-31", "100", "0", "1");
    prize("K1", "0001", "", "K", "2");
    // An item row stored by mistake is dropped before the expansion.
    prize("K1", "0002", "J1", "L", "5");
    // The category's own row stays at the head and its quantity of 2 is carried to each of its
    // three items. Category L is absent altogether: its single prize row named an item, so once
    // that row is dropped nothing is left to expand.
    const std::vector<std::string> want{"/K/2", "I1/K/2", "I2/K/2", "I3/K/2"};
    auto o = loaded("K1");
    EXPECT_EQ(prizes(*o), want);
    EXPECT_EQ(o->Get_Category_By_Item("I2"), "K");
    // The count covers the whole category, the item asked about included.
    EXPECT_EQ(o->Get_Category_Items_By_Item("I3").count(), 3);
    const std::unique_ptr<C_DS_Items_Offer> entries = o->Get_Offer_Items();
    ASSERT_EQ(entries->count(), 1);  // one per category: its first row with an item
    // The first row of K is the category row with no item, so the entry takes its item from the
    // next one, I1.
    EXPECT_EQ(entries->Get_Item(0)->Item_Id, "I1");
    EXPECT_EQ(entries->Get_Item(0)->Qty, 2);
    // Loading into the same object again must start from the stored rows. If the expansion were
    // added to the rows already there, the list would grow beyond four.
    EXPECT_EQ(o->Disk2Class_By_Key(), Logic_True);
    EXPECT_EQ(prizes(*o), want);
}

TEST_P(Offer_BP_Db, ASelectedItemsOfferReadsTheItemsOfItsMarkOnly) {
    item("S2", "K", "5");
    item("S1", "K", "5");
    item("S3", "K", "6");
    // The mark 5 is matched with V_PART_NO, so S1 and S2 belong to this offer and S3, with part
    // number 6, does not. They come back by id although S2 was stored first.
    offer("M5", "3", "2024-01-01", "2024-12-31", "100", "0", "1", "5");
    offer("M0", "3", "2024-01-01", "2024-12-31", "100", "0", "1", "0");
    offer("M9", "3", "2024-01-01", "2024-12-31", "100", "0", "0", "9");
    prize("M0", "0001", "", "K", "1");
    auto with_mark = loaded("M5");
    ASSERT_EQ(with_mark->f_selected_item_list().count(), 2);
    EXPECT_EQ(with_mark->f_selected_item_list()[0], "S1");
    EXPECT_EQ(with_mark->f_selected_item_list()[1], "S2");
    auto no_mark = loaded("M0");
    EXPECT_EQ(no_mark->f_selected_item_list().count(), 0);
    // M0 is flagged as a category offer like K1 above, but its kind is 3, and its category row
    // stays as stored.
    EXPECT_EQ(prizes(*no_mark), std::vector<std::string>{"/K/1"});  // not expanded
    // No item has part number 9. loaded() also checks that the load itself succeeds, so an empty
    // selection is not an error.
    EXPECT_EQ(loaded("M9")->f_selected_item_list().count(), 0);     // none found is ignored
}

TEST_P(Offer_BP_Db, LoadByDateTakesTheLatestValidOfferOfKindZero) {
    offer("A", "0", "2024-01-01", "2024-12-31", "100");
    offer("B", "0", "2024-03-01", "2024-12-31", "100");
    offer("C", "0", "2024-04-01", "2024-12-31", "100", "1");  // held
    offer("D", "2", "2024-05-01", "2024-12-31", "100");       // another kind
    offer("E", "0", "2024-07-01", "2024-12-31", "100");       // later
    auto o = fresh();
    // A and B both cover the date and B starts later, so B wins. C, D and E start later still and
    // would be taken instead if the held, kind or date condition were lost.
    EXPECT_EQ(o->Load_By_Date("2024-06-15"), Logic_True);
    EXPECT_EQ(o->ID_Prop->AsText(), "B");
    // The object already holds B, and the answer must still be Logic_False when no offer covers
    // the date.
    EXPECT_EQ(o->Load_By_Date("2023-06-15"), Logic_False);
}

TEST_P(Offer_BP_Db, ThePrizeListHoldsTheValidBpOffersWithPrizeRowsLargestStepFirst) {
    // Needed for the classification row of O2 to be loaded, which is checked below.
    param("DS_USE_ITEM_CLASSIFY", "NO", "1");
    offer("O1", "0", "2024-01-01", "2024-12-31", "100");
    prize("O1", "0002", "P2", "", "1");
    prize("O1", "0001", "P1", "", "3");
    offer("O2", "6", "2024-06-01", "2024-06-30", "300");
    prize("O2", "0001", "P3", "", "1");
    classify("O2", "0001", "A", "");
    // The offers to be left out, O3 to O6, have steps from 900 down to 600. Any that slipped
    // through would come before O2 and show at once.
    offer("O3", "0", "2024-01-01", "2024-12-31", "900", "1");  // held
    prize("O3", "0001", "P1", "", "1");
    offer("O4", "0", "2024-01-01", "2024-12-31", "800");  // no prize rows
    offer("O5", "2", "2024-01-01", "2024-12-31", "700");  // a programme kind
    prize("O5", "0001", "P1", "", "1");
    offer("O6", "0", "2024-07-01", "2024-12-31", "600");  // not yet valid
    prize("O6", "0001", "P1", "", "1");
    offer("O7", "0", "2024-01-01", "2024-12-31", "100", "");  // HELD NULL counts as not held
    prize("O7", "0001", "P4", "", "1");

    C_DS_Offer_BP_List list;
    // The date is the last day of O2, so the end of the period counts as valid.
    Load_Offer_BP_Prize_List(sid_, "2024-06-30", list);
    // O2 leads with a step of 300. O1 and O7 share the step 100 and are expected in the order of
    // their ids.
    ASSERT_EQ(ids(list), (std::vector<std::string>{"O2", "O1", "O7"}));
    const TC_DS_OFFER_BP& o1 = *list.Get_Item(1);
    // P2 was stored first but has the higher COUNTER, so it comes second.
    EXPECT_EQ(prizes(o1), (std::vector<std::string>{"P1//3", "P2//1"}));
    EXPECT_EQ(o1.items_Detailed().Get_Col("COUNTER")->Get_AsText(1), "0002");
    EXPECT_EQ(o1.Get_Prop("LNAME")->AsText(), "Offer O1");
    EXPECT_EQ(o1.Get_Prop("OFFER_BP")->AsNum(), 100);
    EXPECT_EQ(o1.Get_Prop("MAX_BP")->AsNum(), 0);  // not one of the properties read
    EXPECT_EQ(list.Get_Item(0)->item_classify_details().Rows_Count(), 1);
    EXPECT_EQ(o1.item_classify_details().Rows_Count(), 0);

    EXPECT_EQ(list.Get_Offer_Bp_By_Item("P2"), list.Get_Item(1));
    EXPECT_EQ(list.Get_Offer_Bp_By_Item("P9"), nullptr);
    EXPECT_EQ(list.Get_Offer_Bp_id("O7"), list.Get_Item(2));
    // 150 BP does not reach O2's step of 300, so the first offer it does reach is O1. O7 has the
    // same step but stands later in the list. 99 BP reaches none and gives a null pointer.
    EXPECT_EQ(list.Get_Offer_By_BP("2024-06-30", 150), list.Get_Item(1));
    EXPECT_EQ(list.Get_Offer_By_BP("2024-06-30", 99), nullptr);

    // The list still holds three offers here. The loader must replace its content, so a date
    // without offers leaves it empty.
    Load_Offer_BP_Prize_List(sid_, "2025-01-01", list);
    EXPECT_EQ(list.Count(), 0);
}

TEST_P(Offer_BP_Db, TheProgrammeListHoldsKindsTwoZeroFiveFourFullyLoaded) {
    item("I1", "K", "");
    item("I2", "K", "");
    offer("P0", "0", "2024-01-01", "2024-12-31", "100", "0", "1");
    prize("P0", "0001", "", "K", "2");
    offer("P2", "2", "2024-03-01", "2024-12-31", "100");
    offer("P4", "4", "2024-02-01", "2024-12-31", "100", "0", "0", "0", "A");
    offer("P5", "5", "2024-02-01", "2024-12-31", "100", "0", "0", "0", "P4");
    // The kind doubles as the id here. All three offers are valid on the date, so their kind alone
    // keeps them out.
    for (const char* kind : {"1", "3", "6"}) offer(kind, kind, "2024-01-01", "2024-12-31", "100");
    offer("PH", "2", "2024-01-01", "2024-12-31", "100", "1");

    C_DS_Offer_BP_List list;
    Load_Offer_BP_List(sid_, "2024-06-01", list);
    // The latest FROM_DATE comes first: March for P2, February for P5 and P4, January for P0.
    EXPECT_EQ(ids(list), (std::vector<std::string>{"P2", "P5", "P4", "P0"}));
    ASSERT_EQ(list.Count(), 4);
    // Three rows are the category row of K and one each for I1 and I2, which shows that the list
    // loader expands categories as a load by key does.
    EXPECT_EQ(list.Get_Item(3)->items_Detailed().Rows_Count(), 3);  // expanded
    // P5 names P4 as its previous offer, and the caller owns the object loaded for it. P2 names
    // none and gets a null pointer.
    const std::unique_ptr<TC_DS_OFFER_BP> prev = list.Get_Item(1)->Load_Prev_Month_Offer();
    ASSERT_NE(prev, nullptr);
    EXPECT_EQ(prev->Get_Prop("FOR_PROGRAMS")->AsText(), "4");
    EXPECT_EQ(list.Get_Item(0)->Load_Prev_Month_Offer(), nullptr);
}

TEST_P(Offer_BP_Db, TheKindsCarryTheirLineFilters) {
    // The position in the array is the kind. Kinds 3 and 6 have an empty filter and so does the
    // unknown kind 9, so an empty result does not tell whether a kind exists.
    const char* want[] = {"7", "NOT_USED", "11", "", "13", "14", ""};
    ASSERT_EQ(Offer_BP_Kinds().size(), 7u);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(Offer_BP_Gift_Type(std::to_string(k)), want[k]) << k;
    EXPECT_EQ(Offer_BP_Gift_Type("9"), "");
}

// The TEST_P bodies run through this instantiation, once per name, and both databases must meet
// the same expectations, sort order and NULL handling included.
INSTANTIATE_TEST_SUITE_P(Backends, Offer_BP_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
