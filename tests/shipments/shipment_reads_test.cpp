// Tests of the shipment reads and small writes on both databases: the shipment of a credit
// invoice, the open test, the date check against the shipment, the item lists of a shipment with
// an invoice, a same-day return and an issue voucher, the invoices linked to a shipment, and the
// printed mark inside and outside a caller's transaction; the items of a delivery document, the
// programme items of shipments and a new shipment number.
#include "shipments/shipment_reads.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/sessions.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/kernel/ds_module_state.h"
#include "tests/shipments/shipment_fixture.h"

namespace qzv::test {
namespace {

// Runs the shipment reads against small sets of invoices, returns and vouchers that each test
// writes itself, and compares the answers as text. The calls work on the session sid_, while
// changes to tables from the side go through outside_. Result tables are flattened row by row, so
// an expected string checks the order of the rows as well as their values. Tests that change the
// branch prefix, the dictionaries or the programme parameters put them back at their end.
class Shipment_Reads : public Shipment_Test {
protected:
    // "item qty inv_qty;" per row.
    static std::string items(const O_Data_Table& table) {
        std::string text;
        for (int row = 0; row < table.Rows_Count(); ++row)
            text += table.Get_Cell_AsText("ITEM_ID", row) + " " +
                    Num_To_Text(table.Get_Cell_AsNum("QTY", row)) + " " +
                    Num_To_Text(table.Get_Cell_AsNum("INV_QTY", row)) + ";";
        return text;
    }
};

// Error -1106 answers every case without a credit invoice that has a shipment: a cash invoice, a
// credit invoice with no shipment and an unknown number.
TEST_P(Shipment_Reads, TheShipmentOfACreditInvoiceAndItsState) {
    shipment("SH1", {{"SHIPMENT_STATUS", "4"}, {"REF_NO", "R1"}});
    shipment("SH2", {{"SHIPMENT_STATUS", "1"}});
    shipment("SH3", {{"SHIPMENT_STATUS", "701"}});
    inv_header("CR", "1", "D02", "2026-03-10", {{"DS_SHIPMENT", "SH1"}});
    inv_header("CA", "2", "D02", "2026-03-10", {{"DS_SHIPMENT", "SH2"}});
    inv_header("CR", "3", "D02", "2026-03-10");
    O_Flds row;
    // The field put in beforehand must be gone after the read, which shows that the row is emptied
    // and not merely added to.
    row.Add_Text_Fld("STALE", "x");
    ASSERT_EQ(Get_Invoice_Shipment(sid_, "1", &row), 0);
    EXPECT_EQ(row.AsText("REF_NO"), "R1");
    EXPECT_EQ(row.Fld_Is_Exist("STALE"), nullptr);
    // Invoice 2 does have a shipment, SH2, so it is its type alone that gets it refused.
    EXPECT_EQ(Get_Invoice_Shipment(sid_, "2", &row), -1106);  // a cash invoice
    // The row is optional: with nullptr only the return code is asked for.
    EXPECT_EQ(Get_Invoice_Shipment(sid_, "3", nullptr), -1106);
    EXPECT_EQ(Get_Invoice_Shipment(sid_, "9", nullptr), -1106);

    // The status is compared as text with "2" as the upper limit, so "4" is closed and "1" is
    // open. An unknown or empty number counts as not open.
    EXPECT_FALSE(Is_Shipment_Open_By_Id(sid_, "SH1"));
    EXPECT_TRUE(Is_Shipment_Open_By_Id(sid_, "SH2"));
    EXPECT_FALSE(Is_Shipment_Open_By_Id(sid_, "SH3"));  // "701" sorts after "2"
    EXPECT_FALSE(Is_Shipment_Open_By_Id(sid_, "SH9"));
    EXPECT_FALSE(Is_Shipment_Open_By_Id(sid_, ""));

    // Exactly seven days between invoice and shipment pass without a message; the eighth day
    // brings the message box and Logic_False.
    EXPECT_EQ(Confirm_Inv_Date_Near_Shipment(LATIN, "2024-01-01", "2024-01-08"), Logic_True);
    EXPECT_TRUE(boxes_.texts.empty());
    EXPECT_EQ(Confirm_Inv_Date_Near_Shipment(LATIN, "2024-01-01", "2024-01-09"), Logic_False);
    EXPECT_TRUE(boxes_.last_holds("older than its shipment"));
    EXPECT_EQ(Confirm_Inv_Date_Near_Shipment(ARABIC, "2024-01-01", "2024-01-09"), Logic_False);
    EXPECT_TRUE(boxes_.last_holds("تاريخ الفاتورة أقدم من البوليصة بأكثر من أسبوع"));

    // Invoice 3 had no shipment and gets SH2, while invoice 2 keeps the one it had, hence two in
    // the count. An empty list of invoices is no error.
    ASSERT_EQ(Set_Invoices_Shipment(sid_, {"3", "2"}, "SH2"), 0);
    EXPECT_EQ(count("AR_INV_TBL", "DS_SHIPMENT='SH2'"), 2);  // the cash invoice already
    EXPECT_EQ(count("AR_INV_TBL", "DOC_ID='3' AND DS_SHIPMENT='SH2'"), 1);
    EXPECT_EQ(Set_Invoices_Shipment(sid_, {}, "SH2"), 0);
}

// Invoice 51: I14 (3 issued of 4) and the non-stock INS; the same-day return 52: one I14 and
// one I105; a later return 53 does not count; issue voucher V1: two I105.
TEST_P(Shipment_Reads, TheItemsOfAShipment) {
    // QTY comes from the issued ST_QTY and INV_QTY from the invoiced QTY. For I14 that is 3 - 1 =
    // 2 and 4 - 1 = 3, with the return of the same day taken off.
    shipment("SH5");
    inv_header("CR", "51", "D02", "2026-03-10", {{"DS_SHIPMENT", "SH5"}, {"VOU_SIGN", "1"}});
    inv_line("CR", "51", "0001", "I14", {{"QTY", "4"}, {"ST_QTY", "3"}});
    inv_line("CR", "51", "0002", "I105", {{"QTY", "1"}, {"ST_QTY", "1"}});
    inv_line("CR", "51", "0003", "INS", {{"QTY", "1"}, {"ST_QTY", "1"}});
    inv_header("RD", "52", "D02", "2026-03-10", {{"DS_SHIPMENT", "SH5"}, {"VOU_SIGN", "-1"}});
    inv_line("RD", "52", "0001", "I14", {{"QTY", "1"}, {"ST_QTY", "1"}});
    inv_line("RD", "52", "0002", "I105", {{"QTY", "1"}, {"ST_QTY", "1"}});
    // Dated a day after the invoice. If it counted, I14 would come down to 2 - 2 = 0 issued.
    inv_header("RD", "53", "D02", "2026-03-11", {{"DS_SHIPMENT", "SH5"}, {"VOU_SIGN", "-1"}});
    inv_line("RD", "53", "0001", "I14", {{"QTY", "2"}, {"ST_QTY", "2"}});
    // The voucher is tied to the shipment by its header; its lines add to QTY but not to INV_QTY,
    // so I105 reads "2 0".
    insert_row("ST_TRANS_HEADERS_TBL",
               {{"TRANS_TYPE", "SL_IS_SLO_O"}, {"VOU_ID", "V1"}, {"DS_SHIPMENT", "SH5"}});
    insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"},
                                        {"VOU_ID", "V1"},
                                        {"COUNTER", "0001"},
                                        {"ITEM_ID", "I105"},
                                        {"QTY", "2"}});
    outside_.execute("UPDATE " + phys("ST_ITEM_TBL") +
                     " SET BAR_CODE_ID = '622001' WHERE ITEM_ID = 'I14'");
    O_Data_Table all, net, stock, cash;
    // The last argument decides on non-stock items: '1' keeps INS and '0' leaves it out. The rows
    // come sorted by item, which puts I14 in row 1 for the bar code check.
    ASSERT_EQ(Get_Shipment_All_Items(sid_, "SH5", '0', all, '1'), 0);
    EXPECT_EQ(items(all), "I105 2 0;I14 2 3;INS 1 1;");
    EXPECT_EQ(all.Get_Cell_AsText("BAR_CODE_ID", 1), "622001");
    ASSERT_EQ(Get_Shipment_All_Items(sid_, "SH5", '0', stock, '0'), 0);
    EXPECT_EQ(items(stock), "I105 2 0;I14 2 3;");
    // I105 nets to nothing on the invoices and counts by the voucher alone.
    ASSERT_EQ(Get_Shipment_Net_Items(sid_, "SH5", '0', net, '1'), 0);
    EXPECT_EQ(items(net), "I105 2 0;I14 2 3;INS 1 1;");
    // With '1' as the third argument the credit invoice and its return are left out, and only the
    // two I105 of the voucher remain.
    ASSERT_EQ(Get_Shipment_All_Items(sid_, "SH5", '1', cash, '1'), 0);
    EXPECT_EQ(items(cash), "I105 2 0;");
}

// Marking writes two places, DETAILED on the shipment and a row in S_VALUES_TBL. They must stand
// or fall together whether or not the caller has a transaction open.
TEST_P(Shipment_Reads, MarkShipmentPrintedKeepsTheCallersTransaction) {
    shipment("SH1");
    shipment("SH2");
    // Both traces have to be there, and exactly one row in S_VALUES_TBL.
    auto printed = [this](const char* id) {
        return count("DS_SHIPMENT_TBL", "DS_SHIPMENT='" + std::string(id) + "' AND DETAILED='P'") ==
                   1 &&
               count("S_VALUES_TBL",
                     "DICT_ID='DS_SHIPMENT_PRINT' AND DICT_VAL='" + std::string(id) + "'") == 1;
    };
    // Inside an open transaction it leaves the transaction open; the caller's commit keeps it.
    Start_Session_Transaction(sid_);
    // The depth is still above zero afterwards, so the mark has not ended the caller's
    // transaction, and the caller's own End_Session_Transaction has to succeed.
    ASSERT_EQ(Mark_Shipment_Printed(sid_, "SH1"), 0);
    EXPECT_GT(Get_Session_Transaction_Depth(sid_), 0);
    ASSERT_EQ(End_Session_Transaction(sid_), 0);
    EXPECT_TRUE(printed("SH1"));
    // Alone it commits its own.
    ASSERT_EQ(Mark_Shipment_Printed(sid_, "SH1"), 0);
    EXPECT_EQ(Get_Session_Transaction_Depth(sid_), 0);
    // A failing second write undoes the first.
    const std::string values = phys("S_VALUES_TBL");
    // With the table renamed the write to S_VALUES_TBL must fail. The name is put back before the
    // checks, since the fixture's other users of the table need it.
    outside_.execute("ALTER TABLE " + values + " RENAME TO QZV_VALUES_AWAY");
    EXPECT_NE(Mark_Shipment_Printed(sid_, "SH2"), 0);
    outside_.execute("ALTER TABLE QZV_VALUES_AWAY RENAME TO " + values);
    // The shipment's mark was rolled back with the failed write, and the depth below shows that no
    // transaction was left open.
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "DS_SHIPMENT='SH2' AND DETAILED='P'"), 0);
    EXPECT_EQ(Get_Session_Transaction_Depth(sid_), 0);
}

// Delivery document DL1 lists SH1 and SH2; SH3 is in no document. SH1: invoice 61 of D02 (I14 3
// issued, non-stock INS), its same-day return 62 (one I14, marked R as the extra condition
// asks), issue voucher V1 of D05 (two I105); SH2: invoice 63 whose I105 nets to zero with return
// 64. Programme items P1 (gift 8) and P2, P2 also the fourth parameter.
TEST_P(Shipment_Reads, TheItemsOfADeliveryDocumentAndTheProgrammeItems) {
    item("P1", "0", "0", "0");
    item("P2", "0", "0", "0");
    // I14 alone gets PR_PART_NO 'R', the value the extra condition looks for. The two short names
    // are the ones that come back as ITEM_ANAME and ITEM_LNAME.
    outside_.execute("UPDATE " + phys("ST_ITEM_TBL") +
                     " SET ASHORT = 'ش14', LSHORT = 'S14', PR_PART_NO = 'R' WHERE ITEM_ID = 'I14'");
    for (const char* id : {"SH1", "SH2", "SH3"}) shipment(id);
    insert_row("DS_SHIPMENT_TRANS_TBL", {{"TRANS_TYPE", "DLV"}, {"DS_SHIPMENT_TRANS", "DL1"}});
    // The detail rows are what tie shipments to the document; SH3 gets none, so its invoice must
    // not show up.
    for (const auto& [counter, id] : {std::pair{"0001", "SH1"}, std::pair{"0002", "SH2"}})
        insert_row("DS_SHIPMENT_TRANS_DETAIL_TBL", {{"TRANS_TYPE", "DLV"},
                                                    {"DS_SHIPMENT_TRANS", "DL1"},
                                                    {"COUNTER", counter},
                                                    {"DS_SHIPMENT", id}});
    // All invoices share the distributor D02 and one date, so each return counts as a same-day
    // return of its shipment's invoice.
    auto doc = [this](const char* type, const char* id, const char* shipment, const char* sign) {
        inv_header(type, id, "D02", "2026-03-10", {{"DS_SHIPMENT", shipment}, {"VOU_SIGN", sign}});
    };
    doc("CR", "61", "SH1", "1");
    inv_line("CR", "61", "0001", "I14", {{"QTY", "4"}, {"ST_QTY", "3"}});
    inv_line("CR", "61", "0002", "INS", {{"QTY", "1"}, {"ST_QTY", "1"}});
    inv_line("CR", "61", "0003", "P1", {{"QTY", "2"}, {"ST_QTY", "2"}, {"GIFT_TYPE", "8"}});
    doc("RD", "62", "SH1", "-1");
    inv_line("RD", "62", "0001", "I14", {{"QTY", "1"}, {"ST_QTY", "1"}});
    doc("CR", "63", "SH2", "1");
    // One issued here and one returned by 64 leave zero, and an item with nothing left gets no row
    // in the result.
    inv_line("CR", "63", "0001", "I105", {{"QTY", "1"}, {"ST_QTY", "1"}});
    inv_line("CR", "63", "0002", "P2", {{"QTY", "1"}, {"ST_QTY", "1"}, {"GIFT_TYPE", "8"}});
    doc("RD", "64", "SH2", "-1");
    inv_line("RD", "64", "0001", "I105", {{"QTY", "1"}, {"ST_QTY", "1"}});
    doc("CR", "65", "SH3", "1");
    inv_line("CR", "65", "0001", "I14", {{"QTY", "1"}, {"ST_QTY", "1"}});
    // The quantity 5 occurs nowhere else, so lines of SH3 that slipped into a result would be easy
    // to spot.
    inv_line("CR", "65", "0002", "P1", {{"QTY", "5"}, {"ST_QTY", "5"}, {"GIFT_TYPE", "8"}});
    // The voucher's CUS_VEN_ID becomes the distributor of its rows: they appear under D05 while
    // the invoice lines of the same shipment stay under D02.
    insert_row("ST_TRANS_HEADERS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"},
                                        {"VOU_ID", "V1"},
                                        {"DS_SHIPMENT", "SH1"},
                                        {"CUS_VEN_ID", "D05"}});
    // On a voucher line RATIO carries the 8 that GIFT_TYPE carries on an invoice line, so P2
    // counts as a programme item here too.
    for (const auto& [counter, item_id, ratio] :
         {std::tuple{"0001", "I105", "0"}, std::tuple{"0002", "P2", "8"}})
        insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"},
                                            {"VOU_ID", "V1"},
                                            {"COUNTER", counter},
                                            {"ITEM_ID", item_id},
                                            {"QTY", "2"},
                                            {"RATIO", ratio}});
    // Gives "shipment distributor item qty;" per row.
    auto rows = [](const O_Data_Table& table) {
        std::string text;
        for (int row = 0; row < table.Rows_Count(); ++row)
            text += table.Get_Cell_AsText("DS_SHIPMENT", row) + " " +
                    table.Get_Cell_AsText("DISTR_ID", row) + " " +
                    table.Get_Cell_AsText("ITEM_ID", row) + " " +
                    Num_To_Text(table.Get_Cell_AsNum("QTY", row)) + ";";
        return text;
    };
    O_Data_Table delivered, returnable;
    // An empty condition takes all items. The rows are sorted by shipment and then by item, so D05
    // and D02 alternate within SH1.
    ASSERT_EQ(Get_Delivery_Items(sid_, "DL1", "", delivered), 0);
    EXPECT_EQ(rows(delivered),
              "SH1 D05 I105 2;SH1 D02 I14 2;SH1 D02 P1 2;SH1 D05 P2 2;SH2 D02 P2 1;");
    // The condition is SQL text in which the item table goes by the name ITEM.
    ASSERT_EQ(Get_Delivery_Items(sid_, "DL1", "ITEM.PR_PART_NO = 'R'", returnable), 0);
    EXPECT_EQ(rows(returnable), "SH1 D02 I14 2;");
    EXPECT_EQ(returnable.Get_Cell_AsText("ITEM_LNAME", 0), "S14");
    EXPECT_EQ(returnable.Get_Cell_AsText("ITEM_ANAME", 0), "ش14");
    EXPECT_EQ(returnable.Get_Cell_AsText("PR_PART_NO", 0), "R");

    // The four parameters fill the four column pairs by position. P2 stands second and fourth to
    // show that one item may fill two pairs, and the third is left empty.
    set_param("DS_PROGRAM_ITEM", "P1");
    set_param("DS_PROGRAM_ITEM2", "P2");
    set_param("DS_PROGRAM_ITEM3", "");
    set_param("DS_PROGRAM_ITEM4", "P2");
    // Gives the shipment followed by "item=qty" for the four pairs; an empty pair prints as " =0".
    auto programmes = [](const O_Data_Table& table) {
        std::string text;
        for (int row = 0; row < table.Rows_Count(); ++row) {
            text += table.Get_Cell_AsText("DS_SHIPMENT", row);
            for (const char* n : {"1", "2", "3", "4"})
                text += " " + table.Get_Cell_AsText(std::string("ITEM_ID") + n, row) + "=" +
                        Num_To_Text(table.Get_Cell_AsNum(std::string("QTY") + n, row));
            text += ";";
        }
        return text;
    };
    O_Data_Table counts;
    ASSERT_EQ(Get_Shipments_Program_Items(sid_, {"SH1", "SH2", "SH9"}, counts), 0);
    // SH1 has two P1 on its invoice and two P2 on the voucher. SH2 has no P1, so its first pair
    // stays empty, and SH9, which has no lines, gets no row.
    EXPECT_EQ(programmes(counts), "SH1 P1=2 P2=2 =0 P2=2;SH2 =0 P2=1 =0 P2=1;");
    // The table still holds the rows of the call before. An empty list must clear them and yet
    // leave the columns, so that a caller can use the table as it is.
    ASSERT_EQ(Get_Shipments_Program_Items(sid_, {}, counts), 0);
    EXPECT_EQ(counts.Rows_Count(), 0);
    EXPECT_NE(counts.Column("QTY4"), nullptr);
    // The programme parameters go back to empty so that they do not reach beyond this test.
    set_param("DS_PROGRAM_ITEM", "");
    set_param("DS_PROGRAM_ITEM2", "");
    set_param("DS_PROGRAM_ITEM4", "");
}

// A shipment number of module "SA" under the branch prefix; none for an unknown dictionary.
TEST_P(Shipment_Reads, ANewShipmentNumberTakesTheBranchPrefix) {
    // Numbers run on from DS_SHIPMENT_TBL in twelve characters padded with zeros, the branch
    // prefix included in the twelve.
    auto dict = New_Dict("DS_SHIPMENT");
    dict->set_Fld_Names_Arab("DS_SHIPMENT");
    dict->set_Auto_Type(atContinous);
    dict->Format().set_Length(12);
    dict->Format().set_Pad_Zero(Logic_True);
    dict->set_master_Table_Info_Name("DS_SHIPMENT_TBL");
    Get_Module_Dict_List().Add(dict.release());
    // The prefix is shared module state handed out by reference, so the old value is copied before
    // it is overwritten and put back at the end.
    const std::string kept_prefix = DS_Branch_Prefix();
    DS_Branch_Prefix() = "07";
    std::string first, second;
    ASSERT_EQ(New_Shipment_Number(sid_, "DS_SHIPMENT", first), 0);
    // rfind with position 0 can match only at the very start, so a result of 0 means the number
    // begins with "07".
    EXPECT_EQ(first.rfind("07", 0), 0u) << first;
    EXPECT_EQ(first.size(), 12u) << first;
    // The first number is stored as a shipment so that the next one has something to follow.
    shipment(first);
    ASSERT_EQ(New_Shipment_Number(sid_, "DS_SHIPMENT", second), 0);
    EXPECT_EQ(second.rfind("07", 0), 0u) << second;
    // This is a comparison of texts, which agrees with the order of the numbers because they are
    // padded with zeros behind the same prefix.
    EXPECT_GT(second, first);
    // Starting from "x" shows that the output is emptied. An unknown dictionary still returns 0,
    // so a caller has to look at the number and not only at the code.
    std::string none = "x";
    EXPECT_EQ(New_Shipment_Number(sid_, "NO_SUCH_DICT", none), 0);
    EXPECT_EQ(none, "");
    DS_Branch_Prefix() = kept_prefix;
    Free_Session_Dict_Lists(sid_);
    Get_Module_Dict_List().clear_data();
}

// The bakery items' totals of two shipments: invoice lines signed, returned goods less, issued
// goods more; items without "R" in PR_PART_NO and a third shipment's lines left out.
TEST_P(Shipment_Reads, TheBakeryItemsOfShipmentsSummed) {
    // The test writes only documents for SH6 to SH8 and no shipment rows: the sums are drawn from
    // the invoices and vouchers that carry the shipment's number.
    inv_header("CR", "61", "D02", "2026-03-10", {{"DS_SHIPMENT", "SH6"}, {"VOU_SIGN", "1"}});
    inv_line("CR", "61", "0001", "I14", {{"QTY", "4"}, {"ST_QTY", "3"}});
    inv_line("CR", "61", "0002", "INS", {{"QTY", "1"}, {"ST_QTY", "1"}});
    inv_header("RD", "62", "D02", "2026-03-10", {{"DS_SHIPMENT", "SH7"}, {"VOU_SIGN", "-1"}});
    inv_line("RD", "62", "0001", "I14", {{"QTY", "1"}, {"ST_QTY", "1"}});
    // SH8 is not among the shipments asked for; its nine I14 would change the total at once.
    inv_header("CR", "63", "D02", "2026-03-10", {{"DS_SHIPMENT", "SH8"}, {"VOU_SIGN", "1"}});
    inv_line("CR", "63", "0001", "I14", {{"QTY", "9"}, {"ST_QTY", "9"}});
    // The voucher going out adds its two I105 and the one coming in takes one off, which leaves 1.
    for (const auto& [type, id, qty] :
         {std::tuple{"SL_IS_SLO_O", "V6", "2"}, std::tuple{"SL_RC_SLI_I", "V7", "1"}}) {
        insert_row("ST_TRANS_HEADERS_TBL",
                   {{"TRANS_TYPE", type}, {"VOU_ID", id}, {"DS_SHIPMENT", "SH6"}});
        insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", type},
                                            {"VOU_ID", id},
                                            {"COUNTER", "0001"},
                                            {"ITEM_ID", "I105"},
                                            {"QTY", qty}});
    }
    // The mark is 'XR' and not 'R', so the test also shows that the letter may stand anywhere in
    // PR_PART_NO. INS is not marked and drops out.
    outside_.execute("UPDATE " + phys("ST_ITEM_TBL") +
                     " SET PR_PART_NO = 'XR' WHERE ITEM_ID IN ('I14', 'I105')");
    O_Data_Table totals;
    ASSERT_EQ(Get_Bakery_Item_Totals(sid_, {"SH6", "SH7"}, totals), 0);
    std::string text;
    for (int row = 0; row < totals.Rows_Count(); ++row)
        text += Trim_Text(totals.Get_Cell_AsText("ITEM_ID", row)) + " " +
                Num_To_Text(totals.Get_Cell_AsNum("QTY", row)) + " " +
                Num_To_Text(totals.Get_Cell_AsNum("ST_QTY", row)) + ";";
    // I14 is invoiced 4 less 1 returned = 3 and issued 3 less 1 = 2. I105 comes from vouchers
    // alone, and its net 1 stands in both columns.
    EXPECT_EQ(text, "I105 1 1;I14 3 2;");
    // The table is used again with its two rows still in it; an empty list of shipments must leave
    // none.
    ASSERT_EQ(Get_Bakery_Item_Totals(sid_, {}, totals), 0);
    EXPECT_EQ(totals.Rows_Count(), 0);
}

// Runs the whole suite once on each database, so an expected text has to hold for both, row order
// included.
INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Reads, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
