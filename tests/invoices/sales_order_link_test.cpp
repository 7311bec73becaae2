// Tests of a sales order taken into an invoice, on both engines: the orders the search and the
// validation offer for a table of invoices, the refusals of a bulk order shipment, the order lines
// an invoice takes, and the order closed with its reservation and reopened.
#include "invoices/sales_order_link.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_table.h"
#include "data/record_reads.h"
#include "tests/invoices/inv_rules_fixture.h"

namespace qzv {
namespace {

// Writes sales orders, order lines and vouchers through the fixture's helpers, runs the order
// functions on the same session, and reads the outcome back as short joined strings that one
// comparison can check. The where texts are run as real queries, so their syntax is tested on each
// engine along with the rows they pick. Each database test uses ids with a letter of its own (A,
// B, C). The refusal rules work on plain values and are tested without a database.
class Sales_Order_Link_Db : public test::Inv_Rules_Test {
protected:
    // The reservation number is the id with "R" before it, so order C1 points at voucher RC1.
    // LDELIVERY is not set here and reads back as empty until an order is closed.
    void link_order(const std::string& id, const std::string& loc, const std::string& closed,
                    const std::string& type, const std::string& distr, const std::string& ref) {
        insert_row("SA_SALES_ORDER_HEADER_TBL", {{"DOC_ID", id},
                                                 {"DOC_DATE", "2026-03-10"},
                                                 {"SL_LOC_ID", loc},
                                                 {"CLOSEDFLAG", closed},
                                                 {"SO_INV_TYPE", type},
                                                 {"DISTR_ID", distr},
                                                 {"ADELIVERY", ref},
                                                 {"QUOT_ID", "R" + id}});
    }
    void link_line(const std::string& id, const std::string& counter, const std::string& item,
                   const std::string& gift, const std::string& unit, const std::string& type) {
        insert_row("SA_SALES_ORDER_TRANS_TBL", {{"DOC_ID", id},
                                                {"COUNTER", counter},
                                                {"ITEM_ID", item},
                                                {"GIFT_TYPE", gift},
                                                {"QTY_REQ", counter},
                                                {"UNIT_PRICE", "37"},
                                                {"ITEM_BP", "25"},
                                                {"ITEM_BV", "7.5"},
                                                {"UNIT", unit},
                                                {"SO_INV_TYPE", type}});
    }
    // The ids of the orders the where text finds, by id.
    std::string found(const std::string& alias, const std::string& where) {
        // The alias goes before the column with its dot and after the table without it: "A." gives
        // "A.DOC_ID" and table alias "A", while an empty alias leaves both bare. The search text
        // is run with the alias and the validation text without, so each must name its columns to
        // match. The ordering makes the joined ids comparable as one string.
        O_Data_Table rows;
        EXPECT_EQ(Sql_Lines_To_Data_Table(sid_,
                                          {"select " + alias + "DOC_ID as DOC_ID",
                                           "from &SA_Sales_Order_Header_Tbl " + alias.substr(0, 1),
                                           "where " + where, "order by " + alias + "DOC_ID"},
                                          rows),
                  0)
            << where;
        std::string ids;
        for (int row = 0; row < rows.Rows_Count(); ++row)
            ids += (ids.empty() ? "" : " ") + rows.Get_Cell_AsText("DOC_ID", row);
        return ids;
    }
    // Closed flag, invoice number and reservation number joined by "|": "0||RC2" is an open order
    // with no invoice and its reservation still in place.
    std::string header_of(const std::string& id) {
        return column("SA_SALES_ORDER_HEADER_TBL", "CLOSEDFLAG", "DOC_ID='" + id + "'", "DOC_ID") +
               "|" +
               column("SA_SALES_ORDER_HEADER_TBL", "LDELIVERY", "DOC_ID='" + id + "'", "DOC_ID") +
               "|" +
               column("SA_SALES_ORDER_HEADER_TBL", "QUOT_ID", "DOC_ID='" + id + "'", "DOC_ID");
    }
};

// The queries read the whole header table, so another open order of centre 1 or 40 would change
// the expected lists.
TEST_P(Sales_Order_Link_Db, TheOrdersOfferedAndAccepted) {
    link_order("A1", "1", "0", "CA", "D02", "");
    // An empty closed flag counts as open, so A2 is expected beside A1; A3, flagged 1, is in no
    // list.
    link_order("A2", "1", "", "CR", "D02", "");
    link_order("A3", "1", "1", "CA", "D02", "");
    link_order("A4", "40", "0", "CA", "D02", "");
    link_order("A5", "1", "0", "CA", "D05", "BULK7-0001");
    link_order("A6", "1", "0", "CA", "D05", "BULK8-0001");
    link_order("A7", "1", "0", "CA", "D05", "BULK%-0001");
    struct Case {
        const char* why;
        T_Order_Filter_Facts facts;
        const char* search;
        // Empty means the validation text is not checked for this case, not that it should find no
        // order.
        const char* valid;
    };
    // The search narrows by distributor but the validation does not: for D02 the search gives A1
    // and A2, while the validation also accepts A5 to A7 of D05. With category "O" and a maximum
    // above 0 the stamp decides instead, so A5 is found although the facts name D02. With a
    // maximum of 0 the stamp BULK7 is ignored and A6 and A7 stay in.
    const std::vector<Case> cases = {
        {"open orders of the centre and distributor",
         {"1", "CA", "D02", "", 0, "", false},
         "A1 A2",
         "A1 A2 A5 A6 A7"},
        {"per invoice type", {"1", "CA", "D02", "", 0, "", true}, "A1", "A1 A5 A6 A7"},
        {"no distributor yet", {"1", "CR", "", "", 0, "", false}, "A1 A2 A5 A6 A7", ""},
        {"an order shipment without a bulk stamp",
         {"1", "CA", "D05", "O", 0, "BULK7", false},
         "A5 A6 A7",
         ""},
        {"a bulk order shipment", {"1", "CA", "D02", "O", 3, "BULK7", false}, "A5", "A5"},
        {"a stamp's wildcard stands for itself",
         {"1", "CA", "", "O", 3, "BULK%", false},
         "A7",
         "A7"},
        {"another centre", {"40", "CA", "D02", "", 0, "", false}, "A4", "A4"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(found("A.", Sales_Order_Search_Where(c.facts)), c.search) << c.why;
        if (*c.valid != '\0') {
            EXPECT_EQ(found("", Sales_Order_Valid_Filter(c.facts)), c.valid) << c.why;
        }
    }
}

TEST_P(Sales_Order_Link_Db, TheInvoiceTakesSaleLinesOfNoReserveInvoice) {
    link_order("B1", "1", "0", "CA", "D02", "");
    link_line("B1", "1", "I14", "0", "", "CA");
    link_line("B1", "2", "I105", "7", "", "CA");        // a gift of the order
    link_line("B1", "3", "INS", "0", "INV0001", "CA");  // belongs to a reserve invoice
    link_line("B1", "4", "", "0", "", "CA");
    link_line("B1", "5", "I105", "-1", "", "CR");
    link_line("B2", "1", "I14", "0", "", "CA");
    std::vector<T_Order_Line> lines;
    ASSERT_EQ(Load_Order_Invoice_Lines(sid_, "B1", "CA", false, lines), 0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Item_Id, "I14");
    EXPECT_EQ(static_cast<double>(lines[0].Qty), 1.0);
    EXPECT_EQ(static_cast<double>(lines[0].Unit_Price), 37.0);
    EXPECT_EQ(static_cast<double>(lines[0].Item_BP), 25.0);
    EXPECT_EQ(static_cast<double>(lines[0].Item_BV), 7.5);
    EXPECT_EQ(lines[1].Item_Id, "I105");
    EXPECT_EQ(static_cast<double>(lines[1].Qty), 5.0);
    // Kept per type, the cash invoice leaves the credit line behind.
    ASSERT_EQ(Load_Order_Invoice_Lines(sid_, "B1", "CA", true, lines), 0);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Item_Id, "I14");
}

TEST_P(Sales_Order_Link_Db, TheOrderClosesWithItsReservationAndReopens) {
    link_order("C1", "1", "0", "CA", "D02", "");
    link_order("C2", "1", "0", "CA", "D02", "");
    for (const char* vou : {"RC1", "RC2"}) voucher("ST_RS_RSO_O", vou);
    // The same number RC1 under another voucher type, which closing the order must leave alone.
    voucher("SL_IS_SLO_O", "RC1");

    ASSERT_EQ(Close_Sales_Order_Rows(sid_, "C1", true, "INV7"), 0);
    EXPECT_EQ(header_of("C1"), "1|INV7|");
    EXPECT_EQ(header_of("C2"), "0||RC2");
    // Only the reservation RC1 is gone. RC2 belongs to the order still open, and the remaining RC1
    // is the voucher of the other type.
    EXPECT_EQ(vouchers_left("ST_TRANS_HEADERS_TBL"), "RC2 / RC1");
    EXPECT_EQ(vouchers_left("ST_TRANS_DETAILS_TBL"), "RC2 / RC1");
    EXPECT_EQ(column("SA_SALES_ORDER_HEADER_TBL", "LAST_USER", "DOC_ID='C1'", "DOC_ID").empty(),
              false);

    ASSERT_EQ(Close_Sales_Order_Rows(sid_, "C1", false, "INV7"), 0);
    // Reopening clears the flag and the invoice number but does not bring the reservation back:
    // its number stays empty.
    EXPECT_EQ(header_of("C1"), "0||");
    // Without an order nothing is written.
    ASSERT_EQ(Close_Sales_Order_Rows(sid_, " ", true, "INV8"), 0);
    EXPECT_EQ(vouchers_left("ST_TRANS_HEADERS_TBL"), "RC2 / RC1");
}

TEST(Sales_Order_Link, BulkOrderRefusals) {
    struct Case {
        const char* category;
        long double max_order;
        const char* stamp;
        const char* ref;
        T_Order_Refusal refusal;
    };
    // Without a maximum, category "O" takes a reference of five characters and refuses one of six
    // as bulk. With a maximum, the reference must begin with the stamp, letter case ignored:
    // "bulk7" fits BULK7-0001, but BULK7 does not fit BULK8-0001.
    const Case cases[] = {
        {"", 0, "", "BULK7-0001", T_Order_Refusal::None},
        {"O", 0, "", "12345", T_Order_Refusal::None},
        {"O", 0, "", "123456", T_Order_Refusal::Bulk_Order},
        {"O", 2, "bulk7", "BULK7-0001", T_Order_Refusal::None},
        {"O", 2, "BULK7", "BULK8-0001", T_Order_Refusal::Stamp_Not_Matched},
    };
    for (const Case& c : cases) {
        T_Order_Filter_Facts facts;
        facts.Shipment_Category = c.category;
        facts.Max_Order = c.max_order;
        facts.Order_Stamp = c.stamp;
        EXPECT_EQ(Order_Refusal(facts, c.ref), c.refusal) << c.ref;
    }
    // The text is compared exactly, its double blank and closing blank included.
    EXPECT_EQ(Order_Refusal_LText(T_Order_Refusal::Bulk_Order), "can not user Order with  bulk ");
    EXPECT_EQ(Order_Refusal_AText(T_Order_Refusal::Stamp_Not_Matched),
              "رقم مسلسل المرجعي غير مطابق");
}

// Runs each TEST_P above once per engine; the fixture receives the engine's name as the parameter.
INSTANTIATE_TEST_SUITE_P(Backends, Sales_Order_Link_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
