// Tests of the sales and stock quantity routines on the direct-selling fixture, on SQLite and
// MariaDB: the line kinds each gift argument counts, an item's balance over the invoices not
// fully issued within dates, the invoices' item totals, the order stamp parser, and the service
// centre as a new order's number prefix undone on every path.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/basic_sessions.h"
#include "data/companies.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "stock/inv_item_quantities.h"
#include "stock/order_number_prefix.h"
#include "stock/order_stamp.h"
#include "tests/directsales/kernel/ds_fixture.h"

namespace qzv::test {
namespace {

class Quantity_Routines_Test : public DS_Fixture_Test {
protected:
    void header(const char* type, const char* id, const char* date, const char* org = "") {
        insert_row("AR_INV_TBL", {{"FLAG_TYPE", type},
                                  {"DOC_ID", id},
                                  {"DOC_DATE", date},
                                  {"ORG_INV_ID", org},
                                  {"STORE_ID", Store_Id}});
    }
    // A line of one unit per pack; `gift` empty makes GIFT_TYPE null.
    void line(const char* type, const char* id, const char* counter, const char* item,
              const char* qty, const char* st_qty, const char* gift, const char* price = "10") {
        insert_row("SA_INVOICES_ITEMS_TBL", {{"S_SERIAL", std::string("L") + type + id + counter},
                                             {"DOC_TYPE", type},
                                             {"DOC_ID", id},
                                             {"COUNTER", counter},
                                             {"ITEM_ID", item},
                                             {"QTY", qty},
                                             {"ST_QTY", st_qty},
                                             {"PACK_UNITS", "1"},
                                             {"GIFT_TYPE", gift},
                                             {"NET_VALUE", price},
                                             {"PRICE", price},
                                             {"PRICE2", "11"}});
        if (*gift == '\0')
            outside_.execute("UPDATE " + phys("SA_INVOICES_ITEMS_TBL") +
                             " SET GIFT_TYPE = NULL WHERE S_SERIAL = 'L" + type + id + counter +
                             "'");
    }
    // A sales issue voucher line of the invoice; `ratio` empty makes RATIO null.
    void issued(const char* vou, const char* inv, const char* item, const char* qty,
                const char* ratio) {
        insert_row("ST_TRANS_HEADERS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"},
                                            {"VOU_ID", vou},
                                            {"TRNSF_TYPE", "CA"},
                                            {"ORG_VOU", inv},
                                            {"STORE_ID", Store_Id}});
        insert_row("ST_TRANS_DETAILS_TBL", {{"S_SERIAL", std::string("S") + vou},
                                            {"TRANS_TYPE", "SL_IS_SLO_O"},
                                            {"VOU_ID", vou},
                                            {"COUNTER", "0001"},
                                            {"ITEM_ID", item},
                                            {"QTY", qty},
                                            {"RATIO", ratio}});
        if (*ratio == '\0')
            outside_.execute("UPDATE " + phys("ST_TRANS_DETAILS_TBL") +
                             " SET RATIO = NULL WHERE VOU_ID = '" + vou + "'");
    }
};

// Invoice C1 holds I14 as sold lines of GIFT_TYPE "0" (4) and null (1), a free line of kind 7
// (2) and of kind 3 (8); its vouchers issued 3 of kind "0", 1 without a kind and 2 of kind 7.
// A negative argument takes the kind alone on the invoice, and the lines without one in stock.
// Sold quantities count pack units; issued ones do not.
TEST_P(Quantity_Routines_Test, EachGiftArgumentCountsItsLineKinds) {
    header("CA", "C1", "2026-03-01");
    line("CA", "C1", "0001", "I14", "4", "4", "0");
    line("CA", "C1", "0002", "I14", "1", "1", "");
    line("CA", "C1", "0003", "I14", "2", "2", "7");
    line("CA", "C1", "0004", "I14", "8", "8", "3");
    issued("V1", "C1", "I14", "3", "0");
    issued("V2", "C1", "I14", "1", "");
    issued("V3", "C1", "I14", "2", "7");
    const struct {
        int gift;
        long double sold, issued;
    } cases[] = {{200, 15, 6}, {100, 15, 6}, {0, 5, 4}, {7, 2, 2}, {-7, 0, 1}, {3, 8, 0}};
    for (const auto& c : cases) {
        T_Sa_Sales_Inv_Qty_Rec sold;
        ASSERT_EQ(Get_Inv_Sold_Qty(sid_, "CA", "C1", sold, c.gift, "I14"), 0) << c.gift;
        EXPECT_EQ(sold.Inv_Qty, c.sold) << c.gift;
        EXPECT_EQ(Get_Inv_Issued_Qty(sid_, "CA", "C1", c.gift, "I14"), c.issued) << c.gift;
    }
    // Packs of two: the sold quantity counts units, the issued one the voucher's quantity.
    outside_.execute("UPDATE " + phys("SA_INVOICES_ITEMS_TBL") + " SET PACK_UNITS = 2");
    outside_.execute("UPDATE " + phys("ST_TRANS_DETAILS_TBL") + " SET PACK_UNITS = 2");
    T_Sa_Sales_Inv_Qty_Rec packs;
    ASSERT_EQ(Get_Inv_Sold_Qty(sid_, "CA", "C1", packs, 100, "I14"), 0);
    EXPECT_EQ(packs.Inv_Qty, 30);
    EXPECT_EQ(Get_Inv_Issued_Qty(sid_, "CA", "C1", 100, "I14"), 6);
}

// The 10 sold on C1, 3 returned (1 back in stock) and 5 issued leave 3 to issue; C2 is fully
// issued, C3 lies after the dates, C4 is void: the balance over the dates is C1's.
TEST_P(Quantity_Routines_Test, TheUndeliveredBalanceGathersTheOpenInvoices) {
    header("CA", "C1", "2026-03-01");
    line("CA", "C1", "0001", "I14", "10", "0", "0");
    header("RC", "R1", "2026-03-02", "C1");
    line("RC", "R1", "0001", "I14", "3", "1", "0");
    issued("V1", "C1", "I14", "5", "0");
    header("CA", "C2", "2026-03-03");
    line("CA", "C2", "0001", "I14", "6", "6", "0");
    header("CA", "C3", "2026-04-01");
    line("CA", "C3", "0001", "I14", "9", "0", "0");
    header("CA", "C4", "2026-03-05");
    outside_.execute("UPDATE " + phys("AR_INV_TBL") + " SET VOID = '1' WHERE DOC_ID = 'C4'");
    line("CA", "C4", "0001", "I14", "9", "0", "0");

    T_Sa_Sales_Qty_Rec rec;
    rec.Rest_St_Qty = 99;  // cleared first
    ASSERT_EQ(Get_Item_Undelivered_Balance(sid_, "I14", "2026-03-01", rec, "", "2026-03-31"), 0);
    EXPECT_EQ(rec.Net_Inv_Qty, 7);
    EXPECT_EQ(rec.Net_St_Qty, 4);
    EXPECT_EQ(rec.Rest_St_Qty, 3);
    EXPECT_EQ(rec.Org_Inv.Inv_Qty, 10);
    // With the later invoice in the dates its 9 are added to the same record.
    ASSERT_EQ(Get_Item_Undelivered_Balance(sid_, "I14", "2026-03-01", rec, "", "2026-04-30"), 0);
    EXPECT_EQ(rec.Rest_St_Qty, 12);
    // An extra condition over the headers.
    ASSERT_EQ(Get_Item_Undelivered_Balance(sid_, "I14", "2026-03-01", rec, "And B.DOC_ID = 'C3'",
                                           "2026-04-30"),
              0);
    EXPECT_EQ(rec.Rest_St_Qty, 9);

    // The totals of the invoices' lines, by price or by price after tax; the void one counts
    // nowhere.
    EXPECT_EQ(Get_Inv_Items_Total(sid_, Logic_False, "CA", "C1"), 100);
    EXPECT_EQ(Get_Inv_Items_Total(sid_, Logic_True, "CA", "C1"), 110);
    EXPECT_EQ(Get_Inv_Items_Total(sid_, Logic_False, "CA", ""), 250);
    EXPECT_EQ(Get_Inv_Items_Total(sid_, Logic_False, "", ""), 280);
    EXPECT_EQ(Get_Inv_Items_Total(sid_, Logic_False, "CA", "C9"), 0);

    T_Sa_Sales_Inv_Qty_Rec sum{1, 2, 5};
    Add_Inv_Qty_Rec(T_Sa_Sales_Inv_Qty_Rec{10, 20, 9}, sum);
    EXPECT_EQ(sum.Inv_Qty, 11);
    EXPECT_EQ(sum.St_Qty, 22);
    EXPECT_EQ(sum.Inv_Price, 5);
}

// The switch lasts while the order saves: a refused save leaves by an early return, a failed
// one by an exception; both leave the company's prefix and the dictionary as they were.
TEST_P(Quantity_Routines_Test, TheOrderPrefixIsUndoneOnEveryPath) {
    Get_Module_Dict_List().Add(New_Dict("SA_SA_ORDER").release());
    O_Company* company = Get_Company(sid_, "SA", Get_Session_Comp_Id(sid_));
    ASSERT_NE(company, nullptr);
    const T_Logic was_active = company->f_active_comp;
    company->f_active_comp = Logic_True;
    ASSERT_EQ(Get_Active_Company(sid_), company);
    const std::string kept = company->System_Prefix();
    company->set_System_Prefix("07");
    O_Dict* dict = Get_Dict_By_Id(sid_, "SA_SA_ORDER");
    ASSERT_NE(dict, nullptr);
    dict->F_Use_System_Prefix = Logic_False;
    auto refused_save = [&] {
        T_Order_Number_Prefix prefix(sid_, "SA_SA_ORDER", "40");
        EXPECT_EQ(company->System_Prefix(), "40");
        EXPECT_EQ(dict->F_Use_System_Prefix, Logic_True);
        return 20020;
    };
    EXPECT_EQ(refused_save(), 20020);
    EXPECT_EQ(company->System_Prefix(), "07");
    EXPECT_EQ(dict->F_Use_System_Prefix, Logic_False);
    try {
        T_Order_Number_Prefix prefix(sid_, "SA_SA_ORDER", "40");
        throw std::runtime_error("failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(company->System_Prefix(), "07");
    {
        T_Order_Number_Prefix prefix(sid_, "SA_SA_ORDER", "40");
        prefix.Restore();  // the after-save's own restore
        EXPECT_EQ(company->System_Prefix(), "07");
        company->set_System_Prefix("08");  // a later change is not undone again
    }
    EXPECT_EQ(company->System_Prefix(), "08");
    company->set_System_Prefix(kept);
    company->f_active_comp = was_active;
    Free_Session_Dict_Lists(sid_);
    Get_Module_Dict_List().clear_data();
}

INSTANTIATE_TEST_SUITE_P(Backends, Quantity_Routines_Test, ::testing::Values("sqlite", "mariadb"));

TEST(Order_Stamp, ParsesBatchSizeAndPlace) {
    const struct {
        const char* text;
        int result;
        const char* stamp;
        int max_order, order;
    } cases[] = {{"ABC-12/3", 0, "ABC", 12, 3}, {"ABC-12", -1, "", 0, 0},
                 {"A-B-1/2", -1, "", 0, 0},     {"ABC-1/2/3", -1, "", 0, 0},
                 {"ABC12/3", -1, "", 0, 0},     {"X-7.9/2", 0, "X", 7, 2}};
    for (const auto& c : cases) {
        t_ds_order_stamp_rec rec;
        rec.order_stamp = "stale";
        rec.order = 5;
        EXPECT_EQ(Parse_Order_Stamp(c.text, rec), c.result) << c.text;
        EXPECT_EQ(rec.error, c.result) << c.text;
        EXPECT_EQ(rec.order_stamp, c.stamp) << c.text;
        EXPECT_EQ(rec.full_stamp, c.result == 0 ? c.text : "") << c.text;
        EXPECT_EQ(rec.max_order, c.max_order) << c.text;
        EXPECT_EQ(rec.order, c.order) << c.text;
    }
}

}  // namespace
}  // namespace qzv::test
