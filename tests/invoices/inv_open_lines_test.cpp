// Tests of the open invoice lines on both engines: the rest quantities of sample lines, the
// lines left out, the open quantity per item, the reserved-items rule and the issue vouchers of
// a sales order's reserve invoices.
#include "invoices/inv_open_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "data/record_locks.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/distribution_dicts.h"
#include "dictionary/session_dictionaries.h"
#include "invoices/ar_doc_types.h"
#include "tests/invoices/inv_rules_fixture.h"
#include "tests/stock/voucher_dict_support.h"

namespace qzv {
namespace {

class Inv_Open_Lines_Db : public test::Inv_Rules_Test {
protected:
    // The base has to run first because rule_item writes through the session it opens.
    void SetUp() override {
        Inv_Rules_Test::SetUp();
        // A fatal failure ends only the base's own SetUp, so without this test the inserts would
        // go on with a fixture that is not ready.
        if (HasFatalFailure()) return;
        // R1 weighs 0.5 and costs 10, R2 weighs 2 and costs 20. The weights and costs expected
        // further down are built from these.
        rule_item("R1", "0", "0", "0.5", "10");
        rule_item("R2", "0", "0", "2", "20");
    }
    // The dictionary lists are reached through free functions and do not belong to the fixture, so
    // they are emptied here, or the next test would start with the rows of this one.
    void TearDown() override {
        Clear_Dict_Module_Rows();
        Get_Module_Dict_List().clear_data();
        Inv_Rules_Test::TearDown();
    }

    // A stock voucher line with its header: type, number, the invoice it names, item, quantity,
    // sign, line kind.
    void stock_line(const std::string& type, const std::string& vou, const std::string& inv_id,
                    const std::string& item, const std::string& qty, const std::string& sign,
                    const std::string& kind = "0") {
        // ORG_VOU and TRNSF_TYPE tie the voucher to its invoice. The type is fixed to CA, so the
        // helper cannot stand for an issue of a CR invoice, and the fixed COUNTER below gives each
        // voucher a single line.
        insert_row("ST_TRANS_HEADERS_TBL", {{"TRANS_TYPE", type},
                                            {"VOU_ID", vou},
                                            {"ORG_VOU", inv_id},
                                            {"TRNSF_TYPE", "CA"},
                                            {"STORE_ID", Store_Id}});
        insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", type},
                                            {"VOU_ID", vou},
                                            {"COUNTER", "0001"},
                                            {"ITEM_ID", item},
                                            {"QTY", qty},
                                            {"VOU_SIGN", sign},
                                            {"RATIO", kind},
                                            {"STORE_ID", Store_Id}});
    }
    // The lines of D02 at centre 1: 10 with 4 delivered and 1 returned (rest 5), 10 with
    // 6 issued (rest 4), and lines that are not open.
    void open_world() {
        inv_header("CA", "1", "D02", "2026-03-01", {{"SL_LOC_ID", "1"}});
        inv_line("CA", "1", "0001", "R1",
                 {{"QTY", "10"}, {"DLV_QTY", "4"}, {"RET_QTY", "1"}, {"GIFT_TYPE", "0"}});
        inv_header("CA", "2", "D02", "2026-03-02", {{"SL_LOC_ID", "1"}});
        inv_line("CA", "2", "0001", "R2", {{"QTY", "10"}, {"GIFT_TYPE", "0"}});
        // The invoice line itself has no DLV_QTY, so its rest of 4 can come only from this
        // voucher. As R2 has no receipt, its stock goes to -6.
        stock_line("SL_IS_SLO_O", "V1", "2", "R2", "6", "-1");
        inv_header("CA", "3", "D02", "2026-03-03", {{"SL_LOC_ID", "1"}});
        inv_line("CA", "3", "0001", "R1", {{"QTY", "5"}, {"DLV_QTY", "5"}});  // delivered
        inv_line("CA", "3", "0002", "INS", {{"QTY", "5"}});                   // no stock item
        inv_header("CR", "4", "D02", "2026-03-04", {{"SL_LOC_ID", "1"}, {"VOID", "1"}});
        inv_line("CR", "4", "0001", "R1", {{"QTY", "5"}});
        inv_header("CA", "5", "D03", "2026-03-04", {{"SL_LOC_ID", "1"}});  // other distributor
        inv_line("CA", "5", "0001", "R1", {{"QTY", "5"}});
        inv_header("CR", "6", "D02", "2026-02-20", {{"SL_LOC_ID", "40"}});  // other centre
        inv_line("CR", "6", "0001", "R1", {{"QTY", "2"}});
    }
    // One text for the whole table lets a single comparison cover the rows, their order and the
    // quantities. The cast drops fractions, so the helper suits whole quantities only.
    static std::string rests(const O_Data_Table& table) {
        std::string text;
        for (int row = 0; row < table.Rows_Count(); ++row)
            text += table.Get_Cell_AsText("FLAG_TYPE", row) + table.Get_Cell_AsText("DOC_ID", row) +
                    " " + table.Get_Cell_AsText("ITEM_ID", row) + " " +
                    std::to_string(static_cast<int>(table.Get_Cell_AsNum("REST_QTY", row))) + ";";
        return text;
    }
};

TEST_P(Inv_Open_Lines_Db, RestQuantitiesOfTheOpenLines) {
    open_world();
    O_Data_Table table;
    // The end date comes before the start date in this call, followed by the excluded item, the
    // type and the location.
    ASSERT_EQ(Get_Open_Inv_Rest(sid_, "", "D02", table, "2026-03-31", "2026-03-01", "", "", "1"),
              0);
    // The newer invoice stands first: CA2 is of 2 March, CA1 of 1 March.
    EXPECT_EQ(rests(table), "CA2 R2 4;CA1 R1 5;");
    // The open lines show the stock as it is, without holding it at 0.
    EXPECT_EQ(table.Get_Cell_AsNum("STOCK_QTY", 0), -6);
    EXPECT_EQ(table.Get_Cell_AsNum("ITEM_WEIGHT", 0), 2);
    // The window, the location, the type and the excluded item narrow the lines.
    struct Case {
        const char *from, *to, *loc, *type, *excluded, *want;
    };
    // An empty field sets no limit, so the first case also brings the line of centre 40, which the
    // call above left out by its location and dates.
    for (const Case& c :
         {Case{"", "", "", "", "", "CA2 R2 4;CA1 R1 5;CR6 R1 2;"},
          Case{"2026-03-02", "", "1", "", "", "CA2 R2 4;"},
          Case{"", "2026-02-28", "", "", "", "CR6 R1 2;"}, Case{"", "", "", "CR", "", "CR6 R1 2;"},
          Case{"", "", "1", "", "R2", "CA1 R1 5;"}}) {
        ASSERT_EQ(
            Get_Open_Inv_Rest(sid_, "", "D02", table, c.to, c.from, c.excluded, c.type, c.loc), 0);
        EXPECT_EQ(rests(table), c.want) << c.from << "|" << c.to << "|" << c.loc << "|" << c.type;
    }
    // A form id locks each invoice once for the form; the lines of an invoice another program
    // holds are left out.
    ASSERT_EQ(Get_Open_Inv_Rest(sid_, "F_TEST", "D02", table, "", "", "", "", "1"), 0);
    EXPECT_EQ(rests(table), "CA2 R2 4;CA1 R1 5;");
    // One record for each of the two invoices. The calls before had an empty form id and left
    // none, although one of them also returned CR6.
    EXPECT_EQ(count("S_CONCURENCY_TBL"), 2);
    // The form has to give up its own locks first. Otherwise it would still hold invoice 2 itself
    // and the case of a lock held elsewhere would not arise.
    ASSERT_EQ(Release_Form_Locks(sid_, "F_TEST"), 0);
    insert_row("S_CONCURENCY_TBL", {{"COMP_ID", "001"},
                                    {"DICT_ID", AR_Doc_Type_Dict_Id("CA")},
                                    {"DICT_VALUE", "2"},
                                    {"FORM_ID", "F_OTHER"},
                                    {"INSTANCEID", "T$SA98"}});
    ASSERT_EQ(Get_Open_Inv_Rest(sid_, "F_TEST", "D02", table, "", "", "", "", "1"), 0);
    EXPECT_EQ(rests(table), "CA1 R1 5;");
    // One record is the other program's on invoice 2, the other is the form's new one on invoice
    // 1. The line left out was not locked a second time.
    EXPECT_EQ(count("S_CONCURENCY_TBL"), 2);

    O_Data_Table items;
    // A second open line of R1 brings its sum to 5 + 2 = 7. The other program's lock on invoice 2
    // is still there, yet its 4 of R2 count, so the sums per item take no notice of locks.
    inv_header("CA", "7", "D02", "2026-03-05", {{"SL_LOC_ID", "1"}});
    inv_line("CA", "7", "0001", "R1", {{"QTY", "2"}});
    ASSERT_EQ(Get_Open_Items_Qty(sid_, "D02", "1", items, "", ""), 0);
    ASSERT_EQ(items.Rows_Count(), 2);
    EXPECT_EQ(items.Get_Cell_AsText("ITEM_ID", 0), "R1");
    EXPECT_EQ(items.Get_Cell_AsNum("QTY", 0), 7);
    EXPECT_EQ(items.Get_Cell_AsNum("QTY", 1), 4);
}

TEST_P(Inv_Open_Lines_Db, ReservedItemsCountOnceTheStoreCoversThem) {
    open_world();
    // The rule works only with this switch on. The two dates cover March, where both open invoices
    // of D02 at centre 1 lie.
    set_param("DS_NO_INV_IF_RSRV", "1");
    set_param("DS_NO_INV_RSRV_FROM_DATE", "2026-03-01");
    set_param("DS_NO_INV_RSRV_TO_DATE", "2026-03-31");
    // R1 is open for 5 and the store holds 4 of it; R2 (open 4) has the -6 of its issue.
    stock_line("ST_RC_STI_I", "IN1", "", "R1", "4", "1");
    EXPECT_FALSE(Has_Reserved_Items_In_Stock(sid_, "D02", "1", Store_Id));
    // The fifth piece covers the 5 open of R1. That one item is enough, though R2 stays at -6.
    stock_line("ST_RC_STI_I", "IN2", "", "R1", "1", "1");
    EXPECT_TRUE(Has_Reserved_Items_In_Stock(sid_, "D02", "1", Store_Id));
    // The stock lies in another store, so the same open lines give false here.
    EXPECT_FALSE(Has_Reserved_Items_In_Stock(sid_, "D02", "1", "S99"));
    // Naming the distributor in this parameter takes it out of the rule, with stock and open lines
    // unchanged.
    set_param("DS_PORLA_DISTR", "D02");
    EXPECT_FALSE(Has_Reserved_Items_In_Stock(sid_, "D02", "1", Store_Id));
    // Cleared again, so that the last false can come only from the switch.
    set_param("DS_PORLA_DISTR", "");
    set_param("DS_NO_INV_IF_RSRV", "0");
    EXPECT_FALSE(Has_Reserved_Items_In_Stock(sid_, "D02", "1", Store_Id));
}

TEST_P(Inv_Open_Lines_Db, EachReserveInvoiceOfAnOrderGetsItsIssueVoucher) {
    test::Add_Voucher_Number_Dict("ST_OUT_SAL_VOU_ID");
    insert_row("SA_SALES_ORDER_HEADER_TBL", {{"DOC_ID", "SO1"},
                                             {"DOC_DATE", "2026-03-10"},
                                             {"CLOSEDFLAG", "0"},
                                             {"STORE_ID", Store_Id},
                                             {"SO_INV_TYPE", "CA"}});
    // An order line names its reserve invoice in UNIT and the quantity to issue in QTY_REQ. Lines
    // with the same UNIT end up on one voucher.
    auto order_line = [&](const char* counter, const char* reserve, const char* item,
                          const char* qty) {
        insert_row("SA_SALES_ORDER_TRANS_TBL", {{"DOC_ID", "SO1"},
                                                {"COUNTER", counter},
                                                {"ITEM_ID", item},
                                                {"GIFT_TYPE", "11"},
                                                {"QTY_REQ", qty},
                                                {"UNIT", reserve}});
    };
    order_line("0001", "RV1", "R1", "2");
    order_line("0002", "RV1", "R2", "1");
    order_line("0003", "RV2", "R1", "3");
    order_line("0004", "RV2", "R2", "1");  // already issued: left out
    order_line("0005", "RV3", "R2", "1");  // nothing left: no voucher
    order_line("0006", "RV4", "R1", "1");  // void invoice
    for (const char* id : {"RV1", "RV2", "RV3", "RV4"}) {
        // RV2 belongs to another distributor to show that a voucher takes its distributor from the
        // reserve invoice, as the order's header names none.
        inv_header("CA", id, std::string(id) == "RV2" ? "D03" : "D02", "2026-03-01",
                   {{"VOID", std::string(id) == "RV4" ? "1" : "0"}});
        // Order, invoice and voucher lines all carry kind 11. The 5 on each invoice line leave
        // room for the ordered quantities, so what is left out is decided by the earlier vouchers
        // and the void mark.
        inv_line("CA", id, "0001", "R1", {{"QTY", "5"}, {"GIFT_TYPE", "11"}});
        inv_line("CA", id, "0002", "R2", {{"QTY", "5"}, {"GIFT_TYPE", "11"}});
    }
    // Each of these two vouchers has already issued the 1 of R2 that the order asks for. RV2 still
    // has its R1 to go out, while RV3 has nothing left.
    stock_line("SL_IS_SLO_O", "OLD1", "RV2", "R2", "1", "-1", "11");
    stock_line("SL_IS_SLO_O", "OLD2", "RV3", "R2", "1", "-1", "11");

    O_Data_Table result;
    ASSERT_EQ(Issue_Reserve_Invoices(sid_, "SH1", "SO1", result, "CA"), 0);
    ASSERT_EQ(result.Rows_Count(), 2);
    EXPECT_EQ(result.Get_Cell_AsText("ORG_VOU", 0), "RV1");
    EXPECT_EQ(result.Get_Cell_AsText("DISTR_ID", 0), "D02");
    EXPECT_EQ(result.Get_Cell_AsNum("STOCK_WEIGHT", 0), 3);  // 2 x 0.5 + 1 x 2
    EXPECT_EQ(result.Get_Cell_AsText("ORG_VOU", 1), "RV2");
    EXPECT_EQ(result.Get_Cell_AsText("DISTR_ID", 1), "D03");
    // Only the 3 of R1 go out, 3 x 0.5. The R2 issued earlier adds no weight.
    EXPECT_EQ(result.Get_Cell_AsNum("STOCK_WEIGHT", 1), 1.5);
    // The numbers are drawn from the dictionary during the call, so the checks below take them
    // from the result.
    const std::string first = result.Get_Cell_AsText("ST_DOC_ID", 0);
    const std::string second = result.Get_Cell_AsText("ST_DOC_ID", 1);
    EXPECT_NE(first, second);
    // The cost is 2 x 10 + 1 x 20 = 40. The count of 1 shows that the header carries the invoice,
    // its type, the shipment and the distributor together.
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL",
                    "TRANS_TYPE='SL_IS_SLO_O' AND VOU_ID='" + first +
                        "' AND ORG_VOU='RV1' AND TRNSF_TYPE='CA' AND DS_SHIPMENT='SH1' AND "
                        "CUS_VEN_ID='D02' AND LABOR=3 AND TOTAL_COST=40 AND STORE_ID='S01'"),
              1);
    EXPECT_EQ(column("ST_TRANS_DETAILS_TBL", "ITEM_ID", "VOU_ID='" + first + "'", "COUNTER"),
              "R1 R2");
    // A single 11 proves two things: the second voucher has just one line, and the kind of the
    // order line is carried over to RATIO.
    EXPECT_EQ(column("ST_TRANS_DETAILS_TBL", "RATIO", "VOU_ID='" + second + "'", "COUNTER"), "11");
    // The delivered quantities follow the vouchers.
    EXPECT_EQ(column("SA_INVOICES_ITEMS_TBL", "DLV_QTY", "DOC_ID='RV1'", "COUNTER"), "2 1");
    // The 1 of R2 comes from OLD1, which was inserted without touching the invoice. The delivered
    // quantity is therefore worked out from all vouchers of the invoice, not raised by the new one
    // alone.
    EXPECT_EQ(column("SA_INVOICES_ITEMS_TBL", "DLV_QTY", "DOC_ID='RV2'", "COUNTER"), "3 1");
}

INSTANTIATE_TEST_SUITE_P(Backends, Inv_Open_Lines_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
