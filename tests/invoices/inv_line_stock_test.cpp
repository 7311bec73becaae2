// The quantity and stock rules of an invoice line on both engines: the rest to deliver, the
// available quantity with other distributors' reservations, the stock error of a line, the lines
// that may go out short, the largest quantity, the minimum BP per unit and the set components.
#include "invoices/inv_line_stock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/directsales/kernel/ds_fixture.h"

namespace qzv::test {
namespace {

// The helpers write rows straight into the stock tables, so each test states its own movements and
// the rules under test read them back through the session.
class Inv_Line_Stock_Test : public DS_Fixture_Test {
protected:
    // A stock movement of the item in the store (sign 1 in, -1 out).
    void stock(const std::string& vou, const std::string& store, const std::string& item,
               const std::string& qty, const std::string& sign) {
        // What is on hand comes out as the sum of QTY x VOU_SIGN. The movement type is the same
        // for both signs, so the sign alone makes a row an issue.
        insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "ST_RC_STI_I"},
                                            {"VOU_ID", vou},
                                            {"STORE_ID", store},
                                            {"ITEM_ID", item},
                                            {"QTY", qty},
                                            {"VOU_SIGN", sign}});
    }
    // The sign of 0 keeps a reservation out of the quantity on hand. Its owner stands in the
    // header only, so header and detail must share type and number for the quantity to be tied to
    // a distributor.
    void reservation(const std::string& vou, const std::string& distr, const std::string& qty) {
        insert_row("ST_TRANS_HEADERS_TBL", {{"TRANS_TYPE", "ST_RS_RSO_O"},
                                            {"VOU_ID", vou},
                                            {"STORE_ID", Store_Id},
                                            {"V_DISTR_ID", distr}});
        insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "ST_RS_RSO_O"},
                                            {"VOU_ID", vou},
                                            {"STORE_ID", Store_Id},
                                            {"ITEM_ID", "I14"},
                                            {"QTY", qty},
                                            {"VOU_SIGN", "0"}});
    }
};

// These rules need no database. The suite has a name of its own because GoogleTest wants a single
// fixture class for all tests of one suite.
TEST(Inv_Line_Stock, RestStockErrorShortLinesAndMinBP) {
    EXPECT_EQ(static_cast<double>(Inv_Rest_Qty(5, 2)), 3);
    // A second quantity above the first leaves a rest of 0, not -3.
    EXPECT_EQ(static_cast<double>(Inv_Rest_Qty(2, 5)), 0);

    struct Stock_Case {
        const char* what;
        bool applies, return_invoice;
        long double st_qty, invoice_st_qty, available;
        int expected;
    };
    // The stock is compared with what the whole invoice takes of the item. A line of 3 fits into 5
    // available, but fails with 1001 when the invoice's lines together take 6. A line that takes 0
    // from the store passes even then.
    for (const Stock_Case& c : {
             Stock_Case{"enough", true, false, 3, 5, 5, 0},
             Stock_Case{"the invoice's lines together are short", true, false, 3, 6, 5, 1001},
             Stock_Case{"a return is never checked", true, true, 3, 6, 5, 0},
             Stock_Case{"a sales-order line is never checked", false, false, 3, 6, 5, 0},
             Stock_Case{"nothing leaves the store", true, false, 0, 6, 5, 0},
         })
        EXPECT_EQ(Inv_Row_Stock_Error(c.applies, c.return_invoice, c.st_qty, c.invoice_st_qty,
                                      c.available),
                  c.expected)
            << c.what;

    // One reason is enough: the first flag, the second flag or the value 11 each do it alone. With
    // nothing set, the line must be covered by stock.
    EXPECT_TRUE(Inv_Can_Go_Out_Short(true, false, 0, false));
    EXPECT_TRUE(Inv_Can_Go_Out_Short(false, true, 0, false));
    EXPECT_TRUE(Inv_Can_Go_Out_Short(false, false, 11, false));
    EXPECT_TRUE(Inv_Can_Go_Out_Short(false, false, 2, true));
    EXPECT_FALSE(Inv_Can_Go_Out_Short(false, false, 0, false));

    // UNIT_MIN_BP 50 x 2 needs 100 BP of the other sale lines.
    EXPECT_EQ(Inv_Row_Min_BP_Error(50, 0, 2, 0), Inv_Msg_Min_BP);
    EXPECT_EQ(Inv_Row_Min_BP_Error(50, 0, 2, 99), Inv_Msg_Min_BP);
    // Exactly 100 is enough, while the 99 above is one short.
    EXPECT_EQ(Inv_Row_Min_BP_Error(50, 0, 2, 100), 0);
    EXPECT_EQ(Inv_Row_Min_BP_Error(0, 0, 2, 0), 0);
    // A value of 2 in second place lifts the rule: the same shortage with 0 there gave the error.
    EXPECT_EQ(Inv_Row_Min_BP_Error(50, 2, 2, 0), 0);
}

TEST_P(Inv_Line_Stock_Test, AvailableQuantityLeavesOutOthersReservationsNeverBelowZero) {
    stock("1", Store_Id, "I14", "10", "1");
    stock("2", Store_Id, "I14", "3", "-1");
    stock("3", "S02", "I14", "50", "1");
    reservation("R1", "D03", "4");
    reservation("R2", "D02", "2");
    // 10 in less 3 out leave 7. The 50 in the other store do not count, and with the last argument
    // false neither do the reservations.
    EXPECT_EQ(static_cast<double>(Inv_Available_Qty(sid_, Store_Id, "I14", "D02", false)), 7);
    // D03's 4 are not available to D02; D02's own 2 are.
    EXPECT_EQ(static_cast<double>(Inv_Available_Qty(sid_, Store_Id, "I14", "D02", true)), 3);
    reservation("R3", "D04", "9");
    // The others now hold 4 + 9 = 13 against 7 on hand. The result stops at 0 instead of going to
    // -6.
    EXPECT_EQ(static_cast<double>(Inv_Available_Qty(sid_, Store_Id, "I14", "D02", true)), 0);

    // Many items at once answer as each alone: listed twice, without stock, in another store.
    stock("4", Store_Id, "I15", "5", "1");
    // Four names give three entries: the repeated I14 is folded into one, and I99 gets an entry
    // although it has no movement, so at() finds it and does not throw.
    const Text_Lines items{"I14", "I15", "I99", "I14"};
    for (const bool less_reserved : {false, true}) {
        const auto available = Inv_Available_Qtys(sid_, Store_Id, items, "D02", less_reserved);
        EXPECT_EQ(available.size(), 3u);
        for (const Text_Line& item : items)
            EXPECT_EQ(static_cast<double>(available.at(item.text)),
                      static_cast<double>(
                          Inv_Available_Qty(sid_, Store_Id, item.text, "D02", less_reserved)))
                << item.text << " " << less_reserved;
    }
    // A fixed value as well, since the comparison in the loop would also pass if both functions
    // were wrong in the same way.
    EXPECT_EQ(
        static_cast<double>(Inv_Available_Qtys(sid_, Store_Id, items, "D02", false).at("I15")), 5);
}

TEST_P(Inv_Line_Stock_Test, LargestQuantityByStoreItemAndPeriod) {
    insert_row("DS_STORE_ITEM_TBL", {{"STORE_ID", Store_Id}, {"ITEM_ID", "I14"}, {"MAX_QTY", "4"}});
    // This invoice lies in March and belongs to D02, but its 3 count only once In_Period is set.
    // Until then a quantity of 4 passes against the store's maximum of 4.
    insert_row("AR_INV_TBL", {{"FLAG_TYPE", "CA"},
                              {"DOC_ID", "10000001"},
                              {"DISTR_ID", "D02"},
                              {"DOC_DATE", "2026-03-02"},
                              {"VOU_SIGN", "1"}});
    insert_row("SA_INVOICES_ITEMS_TBL", {{"DOC_TYPE", "CA"},
                                         {"DOC_ID", "10000001"},
                                         {"ITEM_ID", "I14"},
                                         {"QTY", "3"},
                                         {"GIFT_TYPE", "0"}});
    // One facts object is changed step by step, so each check depends on the fields set before it.
    // A flag that lifts the limit has to be reset before the next rule is tried.
    T_Inv_Max_Qty_Facts facts;
    facts.Distr_Id = "D02";
    facts.Store_Id = Store_Id;
    facts.Item_Id = "I14";
    facts.Qty = 4;
    EXPECT_EQ(Inv_Check_Max_Qty(sid_, facts), 0);
    facts.Qty = 5;
    EXPECT_EQ(Inv_Check_Max_Qty(sid_, facts), Inv_Msg_Max_Qty);
    // The same 5 that just failed pass, so this flag lifts the maximum altogether.
    facts.Firm_Distr = true;
    EXPECT_EQ(Inv_Check_Max_Qty(sid_, facts), 0);
    facts.Firm_Distr = false;
    // The period's 3 already bought count.
    facts.Qty = 2;
    facts.In_Period = true;
    facts.From_Date = "2026-03-01";
    facts.To_Date = "2026-03-31";
    // 2 alone would fit under 4, but 3 + 2 = 5 is over it.
    EXPECT_EQ(Inv_Check_Max_Qty(sid_, facts), Inv_Msg_Max_Qty);
    facts.Set_Offer = true;
    EXPECT_EQ(Inv_Check_Max_Qty(sid_, facts), 0);
    // The item's own maximum in place of the store's.
    facts.Set_Offer = false;
    facts.From_Item_Def = true;
    // 3 + 2 = 5 fits under the item's 6, although it was over the store's 4.
    facts.Item_Max_Qty = 6;
    EXPECT_EQ(Inv_Check_Max_Qty(sid_, facts), 0);
    // An item maximum of 0 means no limit. It does not fall back to the store's 4, or 100 would
    // fail.
    facts.Item_Max_Qty = 0;
    facts.Qty = 100;
    EXPECT_EQ(Inv_Check_Max_Qty(sid_, facts), 0);
}

// I14 is inserted first but I105 must come first, so the components follow their item numbers as
// text and not the order of insertion.
TEST_P(Inv_Line_Stock_Test, SetComponentsAreReadInOrder) {
    insert_row("ST_ITEM_SET_TBL",
               {{"ITEM_ID", "SET"}, {"REL_IT_ID", "I14"}, {"ITEM_QTY", "2"}, {"PACK_UNITS", "1"}});
    insert_row("ST_ITEM_SET_TBL",
               {{"ITEM_ID", "SET"}, {"REL_IT_ID", "I105"}, {"ITEM_QTY", "3"}, {"PACK_UNITS", "6"}});
    std::vector<T_Inv_Set_Component> components;
    ASSERT_EQ(Inv_Read_Item_Set(sid_, "SET", components), 0);
    ASSERT_EQ(components.size(), 2u);
    EXPECT_EQ(components[0].Item_Id, "I105");
    EXPECT_EQ(static_cast<double>(components[0].Qty), 3);
    EXPECT_EQ(static_cast<double>(components[0].Pack_Units), 6);
    EXPECT_EQ(components[1].Item_Id, "I14");
    // The vector is still full from the first call. It has to be emptied when no set is found, or
    // a caller could go on with the parts of another item.
    EXPECT_EQ(Inv_Read_Item_Set(sid_, "I14", components), Inv_Msg_No_Set);
    EXPECT_TRUE(components.empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, Inv_Line_Stock_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
