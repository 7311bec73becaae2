// Tests of the offers for items on SQLite and MariaDB: matching and consuming an invoice's item
// rows, the bonus filter and text, the bonus items of a list and the loader by date and HELD.
#include "directsales/kernel/offer_for_item.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/detail_objects.h"
#include "tests/directsales/kernel/ds_fixture.h"

namespace qzv {
namespace {

// Checks offers that give bonus items for buying certain goods. Most tests build the offers in
// memory and set them against a small table standing for an invoice; the last one stores offers
// and reads them through the loader. Counting how often an offer is earned removes the matched
// rows from the invoice table, so the order in which offers are asked matters. The plain match
// test and the listing of bonus items leave the table as it is.
class Offer_For_Item_Db : public test::DS_Fixture_Test {
protected:
    // An offer in memory: its items, the quantity that earns the bonus and its bonus items.
    std::unique_ptr<TC_DS_OFFER_FOR_ITEM> offer(const char* id, std::vector<const char*> items,
                                                long double per_offer,
                                                std::vector<const char*> bonus = {},
                                                bool chosen = false) {
        // Nothing is written to the database. The id still matters, as the list of bonus items
        // names the offer each bonus comes from.
        auto o = New_Offer<TC_DS_OFFER_FOR_ITEM>(sid_);
        o->ID_Prop->set_AsText(id);
        o->Get_Prop("QTY_FOR_OFFER")->set_AsNum(per_offer);
        o->Get_Prop("CHOOSEN")->set_Asboolean(chosen);
        for (const char* item : items) {
            const int row = o->ITEM_Detailed().Add_Empty_Row() - 1;
            o->ITEM_Detailed().Get_Col("ITEM_ID")->Set_AsText(row, item);
        }
        for (const char* item : bonus) {
            const int row = o->bonus_Detailed().Add_Empty_Row() - 1;
            o->bonus_Detailed().Get_Col("BONUS_ITEM_ID")->Set_AsText(row, item);
            o->bonus_Detailed().Get_Col("BONUS_QTY")->Set_AsNum(row, 1);
        }
        return o;
    }
    // An invoice's item table of "item", quantity pairs.
    static void invoice_items(O_Data_Table& t, std::vector<std::pair<const char*, int>> rows) {
        // Clearing first drops old rows and columns, so a table can be filled again without
        // leftovers.
        t.Clear();
        t.Add_text_Column("ITEM_ID");
        t.Add_num_Column("QTY");
        for (const auto& [item, qty] : rows) {
            const int r = t.Add_Empty_Row() - 1;
            t.Set_Cell_AsText("ITEM_ID", r, item);
            t.Set_Cell_AsNum("QTY", r, qty);
        }
    }
    // Each remaining row is written as item and quantity followed by a space, which is why the
    // expected texts end in one.
    static std::string items_left(const O_Data_Table& t) {
        std::string out;
        for (int r = 0; r < t.Rows_Count(); ++r)
            out +=
                t.Get_Cell_AsText("ITEM_ID", r) + std::to_string(t.Get_Cell_AsInt("QTY", r)) + " ";
        return out;
    }
    void stored(const char* id, const char* held, const char* from, const char* to) {
        // As with the BP offers, NULL means leaving the column out. QTY_FOR_OFFER is left out as
        // well in this branch.
        if (*held == '\0')
            insert_row("DS_OFFER_FOR_ITEM_TBL",
                       {{"DS_OFFER_FOR_ITEM", id}, {"FROM_DATE", from}, {"TO_DATE", to}});
        else
            insert_row("DS_OFFER_FOR_ITEM_TBL", {{"DS_OFFER_FOR_ITEM", id},
                                                 {"HELD", held},
                                                 {"FROM_DATE", from},
                                                 {"TO_DATE", to},
                                                 {"QTY_FOR_OFFER", "3"}});
    }
    // Both grids of an offer are kept in one table, and ITEM_TYPE, "ITEM" or "BONUS", decides
    // which grid a row belongs to.
    void detail(const char* id, const char* type, const char* counter, const char* item) {
        insert_row("DS_OFFER_FOR_ITEM_DETAIL_TBL", {{"DS_OFFER_FOR_ITEM", id},
                                                    {"ITEM_TYPE", type},
                                                    {"COUNTER", counter},
                                                    {"ITEM_ID", item},
                                                    {"QTY", "1"}});
    }
};

TEST_P(Offer_For_Item_Db, MatchedTimesSumsTheFirstRowOfEachOfferItemAndConsumesIt) {
    // In the first case 2 of A and 2 of B make 4, and 4 over 3 gives 1; the spare unit is not put
    // back. Each entry of the offer takes one invoice row, so A listed once takes the row of 2 and
    // leaves 5, while A listed twice takes both and sums to 7. Matched rows are removed even when
    // the result is 0, as with a quantity per offer of 0 or a negative quantity.
    struct Case {
        const char* name;
        std::vector<const char*> offer_items;
        long double per_offer;
        std::vector<std::pair<const char*, int>> invoice;
        int times;
        const char* left;
    } const cases[] = {
        {"A and B for 3", {"A", "B"}, 3, {{"A", 2}, {"B", 2}, {"C", 1}}, 1, "C1 "},
        {"per offer 0", {"A"}, 0, {{"A", 9}}, 0, ""},
        {"nothing bought", {"A"}, 3, {{"C", 9}}, 0, "C9 "},
        {"two rows of A, A once", {"A"}, 1, {{"A", 2}, {"A", 5}}, 2, "A5 "},
        {"A twice takes two rows", {"A", "A"}, 1, {{"A", 2}, {"A", 5}}, 7, ""},
        {"negative quantity", {"A"}, 1, {{"A", -4}}, 0, ""},
    };
    for (const Case& c : cases) {
        auto o = offer("F1", c.offer_items, c.per_offer);
        O_Data_Table items;
        invoice_items(items, c.invoice);
        EXPECT_EQ(o->items_matched_times(items), c.times) << c.name;
        EXPECT_EQ(items_left(items), c.left) << c.name;
    }
}

TEST_P(Offer_For_Item_Db, TheFirstOfferTakesTheItemsItShares) {
    auto first = offer("F1", {"A", "B"}, 3);
    auto second = offer("F2", {"A"}, 1);
    O_Data_Table items;
    invoice_items(items, {{"A", 2}, {"B", 2}});
    // This has to be asked before items_matched_times, which removes the rows. The answer is 0
    // when an item is present and -1 when none is, so it must not be read as a true or false
    // value.
    EXPECT_EQ(first->items_has_one_matched(items), 0);
    EXPECT_EQ(first->items_matched_times(items), 1);
    // The first offer has taken the row of A, so the second finds nothing, although it would have
    // been earned twice had it been asked first.
    EXPECT_EQ(second->items_has_one_matched(items), -1);
    EXPECT_EQ(second->items_matched_times(items), 0);
}

TEST_P(Offer_For_Item_Db, TheBonusItemsAsFilterAndAsText) {
    auto two = offer("F1", {"A"}, 1, {"X1", "X2"});
    // The prefix is put in front of the column name as given, so it must include its own dot. The
    // outer brackets hold the ORs together when the filter is joined to another condition.
    EXPECT_EQ(two->bonus_items_as_filter("A."), R"(((A.ITEM_ID="X1")OR(A.ITEM_ID="X2")))");
    EXPECT_EQ(two->bonus_items_astext(), "X1;X2");
    EXPECT_EQ(offer("F2", {"A"}, 1, {"X"})->bonus_items_as_filter(" "), R"(((ITEM_ID="X")))");
    // Without bonus items the filter is empty text and not an empty pair of brackets, so a caller
    // has to allow for that before joining it to a condition.
    EXPECT_EQ(offer("F3", {"A"}, 1)->bonus_items_as_filter("A."), "");
}

TEST_P(Offer_For_Item_Db, GetBonusItemsListsTheBonusOfEachOfferHoldingAnInvoiceItem) {
    C_DS_Offer_for_item_List list;
    // The list takes over the offer through the unique pointer.
    list.Add(offer("F1", {"A"}, 1, {"X1", "X2"}));
    list.Add(offer("F2", {"B"}, 1, {"Y"}, true));
    list.Add(offer("F3", {"C"}, 1, {"Z"}));
    O_Data_Table items, bonus;
    invoice_items(items, {{"A", 1}, {"B", 1}});
    // A column from earlier use shows that the result table is built anew: OLD must be gone
    // afterwards.
    bonus.Add_text_Column("OLD");
    EXPECT_EQ(list.Get_Bonus_Items(items, bonus), 0);
    EXPECT_LT(bonus.Get_Col_Index("OLD"), 0);
    EXPECT_GE(bonus.Get_Col_Index("QTY"), 0);
    ASSERT_EQ(bonus.Rows_Count(), 3);
    // F1 brings a row for each of its two bonus items and F2 brings one. F3 is missing because C
    // is not on the invoice. GIFT_TYPE is 152 for the offer with CHOOSEN set and 151 for the
    // other.
    const char* want[][3] = {{"X1", "F1", "151"}, {"X2", "F1", "151"}, {"Y", "F2", "152"}};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(bonus.Get_Cell_AsText("ITEM_ID", r), want[r][0]);
        EXPECT_EQ(bonus.Get_Cell_AsText("DS_OFFER_FOR_ITEM", r), want[r][1]);
        EXPECT_EQ(bonus.Get_Cell_AsText("GIFT_TYPE", r), want[r][2]);
    }
    EXPECT_EQ(items.Rows_Count(), 2);  // matching consumes nothing
}

TEST_P(Offer_For_Item_Db, TheLoaderTakesTheValidOffersStoredAsNotHeldWithBothGrids) {
    stored("F2", "0", "2024-01-01", "2024-12-31");
    stored("F1", "0", "2024-06-01", "2024-06-30");
    stored("FH", "1", "2024-01-01", "2024-12-31");
    // This differs from the BP prize list, where a NULL in HELD counts as not held.
    stored("FN", "", "2024-01-01", "2024-12-31");  // HELD NULL is not '0'
    stored("FL", "0", "2024-07-01", "2024-12-31");
    // The item rows are stored against their COUNTER order, so A in the first row shows that the
    // loader sorts them.
    detail("F1", "ITEM", "0002", "B");
    detail("F1", "ITEM", "0001", "A");
    detail("F1", "BONUS", "0001", "X");

    C_DS_Offer_for_item_List list;
    // The date is the last day of F1, which still counts as valid, while FL starts a day later.
    Load_Offer_For_Item_List(sid_, "2024-06-30", list);
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Get_Item(0)->ID_Prop->AsText(), "F1");
    EXPECT_EQ(list.Get_Item(1)->ID_Prop->AsText(), "F2");
    const TC_DS_OFFER_FOR_ITEM& f1 = *list.Get_Item(0);
    ASSERT_EQ(f1.ITEM_Detailed().Rows_Count(), 2);
    EXPECT_EQ(f1.ITEM_Detailed().Get_Col("ITEM_ID")->Get_AsText(0), "A");
    EXPECT_EQ(f1.bonus_items_astext(), "X");
    EXPECT_EQ(f1.Get_Prop("QTY_FOR_OFFER")->AsNum(), 3);
    // F2 has no detail rows and is listed all the same, with an empty grid.
    EXPECT_EQ(list.Get_Item(1)->ITEM_Detailed().Rows_Count(), 0);
}

// The offers built in memory run on both databases too, since they are created on the fixture's
// session.
INSTANTIATE_TEST_SUITE_P(Backends, Offer_For_Item_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
