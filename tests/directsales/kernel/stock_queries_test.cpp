// Tests of the stock, reservation and item queries on SQLite and MariaDB, over a few stock
// voucher lines, reservations, invoices, offers and store maxima of their own.
#include "directsales/kernel/stock_queries.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

// Fills the stock, reservation, invoice, offer and item tables with small sets of rows and
// compares the kernel queries with totals that can be worked out by hand. The helpers write what a
// query has to bring together: a stock line alone, or a header with its line for reservations and
// invoices. Each test adds its own rows and then calls the queries on sid_. Several cases show
// that an empty id, an empty list and a missing row each have their own meaning.
class Stock_Queries_Db : public test::Db_Test {
protected:
    // Totals over every store or every item take in whatever the tables hold, so rows left by
    // another test would change them.
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
    }

    // A stock line of the voucher; a sign of "" leaves VOU_SIGN null.
    void stock_line(const char* type, const char* vou, const char* store, const char* item,
                    const char* qty, const char* sign) {
        // The column is left out of the insert instead of being given an empty text, so the query
        // meets a real null.
        if (*sign == '\0') {
            insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", type},
                                                {"VOU_ID", vou},
                                                {"STORE_ID", store},
                                                {"ITEM_ID", item},
                                                {"QTY", qty}});
            return;
        }
        insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", type},
                                            {"VOU_ID", vou},
                                            {"STORE_ID", store},
                                            {"ITEM_ID", item},
                                            {"QTY", qty},
                                            {"VOU_SIGN", sign}});
    }
    // A reservation of the distributor (none for "") with one line.
    void reservation(const char* vou, const char* store, const char* distr, const char* item,
                     const char* qty) {
        // The distributor stands on the header and the quantity on the line, tied by type, voucher
        // and store. The line's sign of 0 keeps a reservation out of the stock balance.
        insert_row("ST_TRANS_HEADERS_TBL", {{"TRANS_TYPE", "ST_RS_RSO_O"},
                                            {"VOU_ID", vou},
                                            {"STORE_ID", store},
                                            {"V_DISTR_ID", distr}});
        stock_line("ST_RS_RSO_O", vou, store, item, qty, "0");
    }
    // Distributor, date, sign and void mark go to the header, while item, quantity and gift type
    // go to the line. Both carry the same type and id, which is what joins them. Quantities are
    // passed positive even for returns, where the sign of -1 makes them count against the sales.
    void invoice(const char* type, const char* id, const char* distr, const char* date,
                 const char* sign, const char* void_mark, const char* item, const char* qty,
                 const char* gift) {
        insert_row("AR_INV_TBL", {{"FLAG_TYPE", type},
                                  {"DOC_ID", id},
                                  {"DISTR_ID", distr},
                                  {"DOC_DATE", date},
                                  {"VOU_SIGN", sign},
                                  {"VOID", void_mark}});
        insert_row("SA_INVOICES_ITEMS_TBL", {{"DOC_TYPE", type},
                                             {"DOC_ID", id},
                                             {"ITEM_ID", item},
                                             {"QTY", qty},
                                             {"GIFT_TYPE", gift}});
    }
};

TEST_P(Stock_Queries_Db, BalancesSumSignedMovements) {
    stock_line("ST_RC_STI_I", "1", "S1", "IT1", "10", "1");
    stock_line("SL_IS_SLO_O", "2", "S1", "IT1", "3", "-1");
    stock_line("ST_RS_RSO_O", "3", "S1", "IT1", "50", "0");  // no movement
    stock_line("ST_RC_STI_I", "4", "S1", "IT1", "70", "");   // no sign
    stock_line("ST_RC_STI_I", "5", "S2", "IT1", "4", "1");
    stock_line("ST_RC_STI_I", "6", "S1", "IT2", "2", "1");
    // An item id holding both kinds of quote checks that ids reach the SQL intact on either
    // engine.
    stock_line("ST_RC_STI_I", "7", "S1", "IT'\"3", "1", "1");

    // 10 in and 3 out leave 7; the lines with sign 0 and with no sign add nothing.
    EXPECT_EQ(Get_Item_Stock_Balance(sid_, "S1", "IT1"), 7);
    // The 7 of S1 plus the 4 of S2.
    EXPECT_EQ(Get_Item_Stock_Balance(sid_, "", "IT1"), 11);  // every store
    // Within S1, 7 of IT1, 2 of IT2 and 1 of the quoted item.
    EXPECT_EQ(Get_Item_Stock_Balance(sid_, "S1", ""), 10);   // every item
    EXPECT_EQ(Get_Item_Stock_Balance(sid_, "S1", "IT'\"3"), 1);
    EXPECT_EQ(Get_Item_Stock_Balance(sid_, "S9", "IT1"), 0);

    O_Data_Table table;
    // The rows come back by item id and not in the order of the list, which names IT2 first.
    Get_Items_Balance_Table(sid_, "S1", Text_Lines{"IT2", "NONE", "IT1"}, table);
    ASSERT_EQ(table.Rows_Count(), 2);  // the item without movements has no row
    EXPECT_EQ(table.Get_Cell_AsText("ITEM_ID", 0), "IT1");
    EXPECT_EQ(table.Get_Cell_AsNum("ITEM_QTY", 0), 7);
    EXPECT_EQ(table.Get_Cell_AsNum("BALANCE_QTY", 0), 7);
    // The ST_RS_RSO_O line of 50 is not reported here; this table leaves the reserved quantity at
    // 0 and the balance equal to the stock.
    EXPECT_EQ(table.Get_Cell_AsNum("RESERVE_QTY", 0), 0);
    EXPECT_EQ(table.Get_Cell_AsText("ITEM_ID", 1), "IT2");

    O_Data_Table one, none;
    Get_Items_Balance_Table(sid_, "", Text_Lines{"IT1"}, one);
    ASSERT_EQ(one.Rows_Count(), 1);
    EXPECT_EQ(one.Get_Cell_AsNum("ITEM_QTY", 0), 11);
    // An empty list selects no item, whereas an empty item id in the single query above means
    // every item.
    Get_Items_Balance_Table(sid_, "S1", Text_Lines{}, none);
    EXPECT_EQ(none.Rows_Count(), 0);
}

TEST_P(Stock_Queries_Db, ReservedAndAvailableQuantities) {
    reservation("R1", "S1", "D1", "IT1", "5");
    reservation("R2", "S1", "D2", "IT1", "3");
    reservation("R4", "S2", "D2", "IT1", "9");
    reservation("R5", "S1", "D2", "IT2", "6");
    stock_line("ST_RC_STI_I", "1", "S1", "IT1", "20", "1");
    stock_line("ST_RC_STI_I", "2", "S1", "IT2", "4", "1");

    // The distributor passed is the one left out: D1 sees only D2's 3, and D2 sees only D1's 5.
    EXPECT_EQ(Get_Item_Reserved_Qty(sid_, "D1", "S1", "IT1"), 3);
    EXPECT_EQ(Get_Item_Reserved_Qty(sid_, "D2", "S1", "IT1"), 5);
    // For an empty id the condition still stands: a reservation naming no distributor is left
    // out.
    reservation("R3", "S1", "", "IT1", "2");
    // The 5 of D1 and the 3 of D2 count, but not the 2 of R3.
    EXPECT_EQ(Get_Item_Reserved_Qty(sid_, "", "S1", "IT1"), 8);
    // The only reservation in S2 is D2's own 9, so nothing is held by others.
    EXPECT_EQ(Get_Item_Reserved_Qty(sid_, "D2", "S2", "IT1"), 0);
    EXPECT_EQ(Get_Item_Reserved_Qty(sid_, "D1", "S1", "IT9"), 0);

    // The table form leaves the distributor out only for an id that is not empty.
    O_Data_Table reserved;
    // Here the unnamed reservation counts too, so IT1 gives 5 + 3 + 2 = 10 where the single query
    // gave 8.
    Fill_Reserved_Qty_Table(sid_, "", "S1", reserved, Text_Lines{"IT1", "IT2"});
    ASSERT_EQ(reserved.Rows_Count(), 2);
    EXPECT_EQ(reserved.Get_Cell_AsNum("ITEM_QTY", 0), 10);
    EXPECT_EQ(reserved.Get_Cell_AsNum("ITEM_QTY", 1), 6);

    // A balance of 4 with 6 reserved by others: nothing available; the plain balance kept.
    O_Data_Table available;
    // For IT1, D1's own 5 is left out, so 20 in stock less 3 and 2 leaves 15. For IT2, 4 less 6
    // would be -2, and the balance stops at 0.
    Fill_Available_Qty_Table(sid_, "D1", "S1", available, Text_Lines{"IT1", "IT2"});
    ASSERT_EQ(available.Rows_Count(), 2);
    EXPECT_EQ(available.Get_Cell_AsNum("ITEM_QTY", 0), 20);
    EXPECT_EQ(available.Get_Cell_AsNum("RESERVE_QTY", 0), 5);  // D2's and the unnamed one
    EXPECT_EQ(available.Get_Cell_AsNum("BALANCE_QTY", 0), 15);
    EXPECT_EQ(available.Get_Cell_AsNum("ITEM_QTY", 1), 4);
    EXPECT_EQ(available.Get_Cell_AsNum("RESERVE_QTY", 1), 6);
    EXPECT_EQ(available.Get_Cell_AsNum("BALANCE_QTY", 1), 0);
}

TEST_P(Stock_Queries_Db, StoreMaximumPrefersTheStoresRow) {
    // A row with an empty STORE_ID is the general maximum, used for a store that has no row of its
    // own for the item.
    insert_row("DS_STORE_ITEM_TBL", {{"STORE_ID", ""}, {"ITEM_ID", "IT1"}, {"MAX_QTY", "10"}});
    insert_row("DS_STORE_ITEM_TBL", {{"STORE_ID", "S1"}, {"ITEM_ID", "IT1"}, {"MAX_QTY", "4"}});
    insert_row("DS_STORE_ITEM_TBL", {{"STORE_ID", "S2"}, {"ITEM_ID", "IT1"}, {"MAX_QTY", "7"}});
    struct Case {
        const char* store;
        const char* item;
        int result;
        long double max_qty;
    } cases[] = {
        {"S1", "IT1", 0, 4},      // the store's own row
        {"S3", "IT1", 0, 10},     // the general row
        {"S1", "IT2", -1225, 0},  // none
    };
    for (const Case& c : cases) {
        // The start value of 99 shows that the output is always set: the case without a row must
        // bring it to 0 along with the -1225.
        long double max_qty = 99;
        EXPECT_EQ(Get_Store_Item_Max_Qty(sid_, c.store, c.item, max_qty), c.result) << c.store;
        EXPECT_EQ(max_qty, c.max_qty) << c.store << c.item;
    }
}

TEST_P(Stock_Queries_Db, OfferAtDateTakesTheLatestStart) {
    // This offer spans the whole year and overlaps the March one below, so a date in March fits
    // both and the later start has to decide.
    insert_row("DS_ITEM_OFFER_TBL", {{"ITEM_ID", "IT1"},
                                     {"FROM_DATE", "2026-01-01"},
                                     {"TO_DATE", "2026-12-31"},
                                     {"PRIZE_ITEM_ID", "OLD"},
                                     {"OFFER_ITEM_QTY", "3"}});
    insert_row("DS_ITEM_OFFER_TBL", {{"ITEM_ID", "IT1"},
                                     {"FROM_DATE", "2026-03-01"},
                                     {"TO_DATE", "2026-03-31"},
                                     {"PRIZE_ITEM_ID", "NEW"},
                                     {"OFFER_ITEM_QTY", "5"}});
    O_Flds fields;
    // A field the caller already has keeps its value, while the missing ones are added from the
    // offer found. The quantity 5 and the start date below show that the March offer was taken
    // even though its prize item is not copied.
    fields.Add_Text_Fld("PRIZE_ITEM_ID", "KEPT");
    ASSERT_EQ(Get_Item_Offer_At_Date(sid_, "IT1", "2026-03-14", fields), 0);
    EXPECT_EQ(fields.get_text("PRIZE_ITEM_ID"), "KEPT");
    EXPECT_EQ(fields.get_num("OFFER_ITEM_QTY"), 5);
    EXPECT_EQ(fields.get_date("FROM_DATE"), "2026-03-01");

    O_Flds outside;
    // On 1 April the March offer has ended, so the yearly one applies again.
    ASSERT_EQ(Get_Item_Offer_At_Date(sid_, "IT1", "2026-04-01", outside), 0);
    EXPECT_EQ(outside.get_text("PRIZE_ITEM_ID"), "OLD");
    // The list serves both failing searches and must still be empty afterwards: no offer means no
    // field is added.
    O_Flds none;
    EXPECT_EQ(Get_Item_Offer_At_Date(sid_, "IT1", "2027-01-01", none), -1106);
    EXPECT_EQ(Get_Item_Offer_At_Date(sid_, "IT2", "2026-03-14", none), -1106);
    EXPECT_EQ(none.count(), 0);
}

TEST_P(Stock_Queries_Db, DistributorItemQuantityNetOfReturns) {
    invoice("CA", "C1", "D1", "2026-03-02", "1", "0", "IT1", "3", "0");
    invoice("RC", "R1", "D1", "2026-03-05", "-1", "0", "IT1", "1", "0");
    invoice("CA", "C2", "D1", "2026-03-06", "1", "1", "IT1", "10", "0");  // void
    invoice("CA", "C3", "D1", "2026-03-07", "1", "", "IT1", "4", "7");
    invoice("CA", "C4", "D2", "2026-03-07", "1", "0", "IT1", "8", "0");
    invoice("CA", "C5", "D1", "2026-04-07", "1", "0", "IT1", "8", "0");  // after the period
    // A gift type of -1 takes every type: 3 sold, less 1 returned, plus 4 gives 6. C3's empty void
    // mark counts as not void, while the void 10, D2's 8 and the April 8 stay out.
    EXPECT_EQ(Get_Distr_Item_Qty(sid_, "D1", "IT1", -1, "2026-03-01", "2026-03-31"), 6);
    // Gift type 0 is a real filter and not "any": 3 less 1, without the 4 of type 7.
    EXPECT_EQ(Get_Distr_Item_Qty(sid_, "D1", "IT1", 0, "2026-03-01", "2026-03-31"), 2);
    EXPECT_EQ(Get_Distr_Item_Qty(sid_, "D1", "IT1", 7, "2026-03-01", "2026-03-31"), 4);
    // An empty item id takes every item, and the longer period adds April's 8 to the 6.
    EXPECT_EQ(Get_Distr_Item_Qty(sid_, "D1", "", -1, "2026-03-01", "2026-04-30"), 14);
    EXPECT_EQ(Get_Distr_Item_Qty(sid_, "D9", "IT1", -1, "2026-03-01", "2026-03-31"), 0);
}

TEST_P(Stock_Queries_Db, ItemCostAndCategoryItems) {
    // The first tuple gives the list its element type, so the others can be bare braces. IT3 is
    // inserted before IT1, so the results below show an order by id and not by insertion.
    for (const auto& [item, category, cost] :
         {std::tuple{"IT3", "A", "2.5"}, {"IT1", "A", "1"}, {"IT2", "B", "7"}})
        insert_row("ST_ITEM_TBL",
                   {{"ITEM_ID", item}, {"DS_ITEM_CATEGORY", category}, {"COST", cost}});
    // 2.5 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(Get_ST_Item_Cost(sid_, "IT3"), 2.5L);
    EXPECT_EQ(Get_ST_Item_Cost(sid_, "NONE"), 0);
    EXPECT_EQ(Get_Category_Item(sid_, "A"), "IT1");
    EXPECT_EQ(Get_Category_Item(sid_, "C"), "");
    // Every line ends in CR LF, the last one included.
    EXPECT_EQ(Get_Item_Category_Items(sid_, "A").text(), "IT1\r\nIT3\r\n");
    EXPECT_EQ(Get_Item_Category_Items(sid_, "C").count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Stock_Queries_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
