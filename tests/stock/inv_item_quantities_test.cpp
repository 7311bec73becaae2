// Tests of an item's quantities on an invoice on SQLite and MariaDB: sold, returned and issued
// through the sales stock vouchers, what is still to issue, the line values, and the delivered
// and returned quantities stored on the invoice lines.
#include "stock/inv_item_quantities.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

class Inv_Item_Quantities_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        // A cash invoice of 10 sold and 2 free of IT1, a return of 3 (1 back in stock), a
        // voided return of 4, issues of 5 sold and 2 free, a receipt of 1 for the return.
        header("CA", "C1", "", "0");
        line("CA", "C1", "0001", "IT1", "10", "10", "0", "", "12.5");
        line("CA", "C1", "0002", "IT1", "2", "2", "7", "P1", "0");
        line("CA", "C1", "0003", "IT2", "4", "4", "0", "", "3");
        header("RC", "R1", "C1", "0");
        line("RC", "R1", "0001", "IT1", "3", "1", "0", "", "12.5");
        header("RC", "R2", "C1", "1");
        line("RC", "R2", "0001", "IT1", "4", "4", "0", "", "12.5");
        voucher("SL_IS_SLO_O", "V1", "CA", "C1", "IT1", "3", "0", "1");
        voucher("SL_IS_SLO_O", "V2", "CA", "C1", "IT1", "2", "0", "1");
        voucher("SL_IS_SLO_O", "V3", "CA", "C1", "IT1", "2", "7", "0");
        voucher("SL_RC_SLI_I", "V4", "RC", "R1", "IT1", "1", "0", "0");
    }

    void header(const char* type, const char* id, const char* org, const char* void_mark) {
        insert_row("AR_INV_TBL",
                   {{"FLAG_TYPE", type}, {"DOC_ID", id}, {"ORG_INV_ID", org}, {"VOID", void_mark}});
    }
    void line(const char* type, const char* id, const char* counter, const char* item,
              const char* qty, const char* st_qty, const char* gift, const char* prize_row,
              const char* net_value) {
        insert_row("SA_INVOICES_ITEMS_TBL", {{"DOC_TYPE", type},
                                             {"DOC_ID", id},
                                             {"COUNTER", counter},
                                             {"ITEM_ID", item},
                                             {"QTY", qty},
                                             {"ST_QTY", st_qty},
                                             {"PACK_UNITS", "1"},
                                             {"GIFT_TYPE", gift},
                                             {"DS_PRIZE_ROW_ID", prize_row},
                                             {"NET_VALUE", net_value},
                                             {"PRICE", net_value}});
    }
    void voucher(const char* type, const char* id, const char* doc_type, const char* doc_id,
                 const char* item, const char* qty, const char* ratio, const char* no_modify) {
        insert_row("ST_TRANS_HEADERS_TBL", {{"TRANS_TYPE", type},
                                            {"VOU_ID", id},
                                            {"TRNSF_TYPE", doc_type},
                                            {"ORG_VOU", doc_id},
                                            {"NO_MODIFY", no_modify}});
        insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", type},
                                            {"VOU_ID", id},
                                            {"ITEM_ID", item},
                                            {"QTY", qty},
                                            {"RATIO", ratio}});
    }
    // "COUNTER:DLV_QTY/RET_QTY/RET_ST_QTY;" of the invoice's lines, "null" for a null.
    std::string stored(const char* type, const char* id) {
        auto r = outside_.open_query("SELECT COUNTER, DLV_QTY, RET_QTY, RET_ST_QTY FROM " +
                                         phys("SA_INVOICES_ITEMS_TBL") +
                                         " WHERE DOC_TYPE = :T AND DOC_ID = :I ORDER BY COUNTER",
                                     {{"T", type}, {"I", id}});
        std::string text;
        auto cell = [&](const char* name) {
            return r->value(name).is_null() ? std::string("null")
                                            : std::to_string(r->value(name).as_integer());
        };
        for (; !r->eof(); r->next())
            text += r->value("COUNTER").as_text() + ":" + cell("DLV_QTY") + "/" + cell("RET_QTY") +
                    "/" + cell("RET_ST_QTY") + ";";
        return text;
    }
};

TEST_P(Inv_Item_Quantities_Db, BalanceOfSoldReturnedAndIssued) {
    T_Sa_Sales_Qty_Rec rec;
    ASSERT_EQ(Get_Inv_Item_Balance(sid_, "CA", "C1", rec, 0, "", "IT1"), 0);
    EXPECT_EQ(rec.Org_Inv.Inv_Qty, 10);
    EXPECT_EQ(rec.Org_Inv.Inv_Price, 12.5L);
    EXPECT_EQ(rec.Ret_Inv.Inv_Qty, 3);
    EXPECT_EQ(rec.Ret_Inv.St_Qty, 1);
    EXPECT_EQ(rec.St_Inv.St_Qty, 5);  // the invoice's own vouchers (NO_MODIFY '1') count
    EXPECT_EQ(rec.Net_Inv_Qty, 7);
    EXPECT_EQ(rec.Net_St_Qty, 4);
    EXPECT_EQ(rec.Rest_St_Qty, 3);
    EXPECT_EQ(rec.Inv_Total_Price, 125);

    // Every line kind together, gathered into the same record.
    ASSERT_EQ(Get_Inv_Item_Balance(sid_, "CA", "C1", rec, 200, "", "IT1"), 0);
    EXPECT_EQ(rec.Org_Inv.Inv_Qty, 22);
    EXPECT_EQ(rec.St_Inv.St_Qty, 12);
    Init_Inv_Item_Balance_Rec(rec);
    EXPECT_EQ(rec.Rest_St_Qty, 0);

    // A return type answers 0 and changes nothing; an item not on the invoice reads zeros.
    rec.Net_Inv_Qty = 42;
    EXPECT_EQ(Get_Inv_Item_Balance(sid_, "RC", "R1", rec, 0, "", "IT1"), 0);
    EXPECT_EQ(rec.Net_Inv_Qty, 42);
    Init_Inv_Item_Balance_Rec(rec);
    EXPECT_EQ(Get_Inv_Item_Balance(sid_, "CA", "C1", rec, 0, "", "IT9"), 0);
    EXPECT_EQ(rec.Org_Inv.Inv_Qty, 0);

    EXPECT_EQ(Get_Inv_Item_Issued_Qty_By_Kind(sid_, "CA", "C1", 7, "IT1"), 2);
    EXPECT_EQ(Get_Inv_Item_Issued_Qty_By_Kind(sid_, "", "C1", 200, "IT1"), 7);
    EXPECT_EQ(Get_Inv_Item_Issued_Qty_By_Kind(sid_, "CR", "C1", 200, "IT1"), 0);
    long double qty = -1, st_qty = -1;
    EXPECT_EQ(Get_Inv_Item_Returned_Qty(sid_, "CA", "C1", qty, st_qty, 0, "", "IT1"), 0);
    EXPECT_EQ(qty, 3);
    EXPECT_EQ(st_qty, 1);
    EXPECT_EQ(Get_Inv_Item_Returned_Qty(sid_, "CA", "C1", qty, st_qty, 0, "", "IT2"), 0);
    EXPECT_EQ(qty, 0);
    EXPECT_EQ(st_qty, 0);
}

TEST_P(Inv_Item_Quantities_Db, LineValuesOfTheItem) {
    O_Flds fields;
    fields.Add_Text_Fld("PRICE", "kept");
    ASSERT_EQ(Get_Inv_Item_Line_Values(sid_, "CA", "C1", fields, "", "IT1"), 0);
    EXPECT_EQ(fields.get_text("PRICE"), "kept");
    EXPECT_EQ(fields.get_num("QTY"), 12);
    EXPECT_EQ(fields.get_num("NET_VALUE"), 12.5L);
    O_Flds none;
    EXPECT_EQ(Get_Inv_Item_Line_Values(sid_, "CA", "C1", none, "", "IT9"), 1212);
}

TEST_P(Inv_Item_Quantities_Db, DeliveredAndReturnedQuantitiesStored) {
    // A second return line of the same item and kind does not count the receipt twice; the
    // receipts of a voided return and of another invoice's return take nothing back.
    line("RC", "R1", "0002", "IT1", "0", "0", "0", "", "12.5");
    voucher("SL_RC_SLI_I", "V5", "RC", "R2", "IT1", "4", "0", "0");
    header("RC", "R3", "C9", "0");
    line("RC", "R3", "0001", "IT1", "2", "2", "0", "", "12.5");
    voucher("SL_RC_SLI_I", "V6", "RC", "R3", "IT1", "2", "0", "0");
    header("CR", "K1", "", "0");
    line("CR", "K1", "0001", "IT1", "5", "5", "0", "", "1");

    EXPECT_EQ(Update_Inv_Ret_Qty(sid_, "CA", "C1"), 0);
    EXPECT_EQ(stored("CA", "C1"), "0001:null/3/1;0002:null/null/null;0003:null/null/null;");
    EXPECT_EQ(Update_Inv_Dlv_Qty(sid_, "CA", "C1"), 0);
    EXPECT_EQ(stored("CA", "C1"), "0001:4/3/1;0002:2/null/null;0003:0/null/null;");

    EXPECT_EQ(Update_Inv_List_Dlv_Qty(sid_, "CR", Text_Lines{"K0", "K1"}), 0);
    EXPECT_EQ(stored("CR", "K1"), "0001:0/null/null;");
    // An invoice of the list has its lines updated, one outside it keeps them; no ids, nothing.
    EXPECT_EQ(Update_Inv_List_Dlv_Qty(sid_, "CA", Text_Lines{}), 0);
    outside_.execute("UPDATE " + phys("SA_INVOICES_ITEMS_TBL") + " SET DLV_QTY = 9");
    EXPECT_EQ(Update_Inv_List_Dlv_Qty(sid_, "CA", Text_Lines{"C0", "C1"}), 0);
    EXPECT_EQ(stored("CA", "C1"), "0001:4/3/1;0002:2/null/null;0003:0/null/null;");
    EXPECT_EQ(stored("CR", "K1"), "0001:9/null/null;");
}

INSTANTIATE_TEST_SUITE_P(Backends, Inv_Item_Quantities_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
