// The return and leaf forms' rules: the allowed days, the checks of the chosen source invoice,
// the returnable quantities of the loaded lines, the credit invoice's due and shipment dates, the
// credit return's shipment refusals and the bonus paid as goods as tables; on SQLite and MariaDB
// the source choice's conditions, the reading of a source invoice and the booking of a return on
// it after save and delete.
#include "invoices/inv_return_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/invoices/inv_rules_fixture.h"

namespace qzv::test {
namespace {

// (return date - source date) + 1 above the allowed days is refused: 7 takes day 6, not day 7;
// 0 refuses even a return of the same day.
TEST(Ret_Rules_Test, TheAllowedDaysCountTheSourceDayToo) {
    struct Case {
        const char* ret_date;
        int max_days;
        int expected;
    };
    for (const Case& c :
         {Case{"2026-03-16", 7, 0}, Case{"2026-03-17", 7, Ret_Msg_Days}, Case{"2026-03-10", 7, 0},
          Case{"2026-03-10", 1, 0}, Case{"2026-03-10", 0, Ret_Msg_Days},
          Case{"2026-04-10", 30, Ret_Msg_Days}})
        EXPECT_EQ(Ret_Days_Check(c.ret_date, "2026-03-10", c.max_days), c.expected)
            << c.ret_date << " " << c.max_days;
}

// Not found, held, dated after the return, left out by the validation's filter; and a return
// dated before its source (1211).
TEST(Ret_Rules_Test, TheSourceInvoiceChecksAnswerTheirMessages) {
    T_Ret_Source source;
    EXPECT_EQ(Ret_Source_Check(source, "2026-03-10"), Ret_Msg_Not_Found);
    source.Found = true;
    source.Doc_Date = "2026-03-10";
    EXPECT_EQ(Ret_Source_Check(source, "2026-03-10"), 0);
    EXPECT_EQ(Ret_Source_Check(source, "2026-03-09"), Ret_Msg_Source_After);
    // The validation's filter: a cash return takes its own day's invoices only.
    EXPECT_EQ(Ret_Source_Filter_Check(source, "RC", "2026-03-10"), 0);
    EXPECT_EQ(Ret_Source_Filter_Check(source, "RC", "2026-03-11"), Ret_Msg_Not_Found);
    EXPECT_EQ(Ret_Source_Filter_Check(source, "RD", "2026-03-11"), 0);
    source.Hold_Pay = true;
    EXPECT_EQ(Ret_Source_Filter_Check(source, "RD", "2026-03-11"), Ret_Msg_Not_Found);
    source.Held = true;
    EXPECT_EQ(Ret_Source_Check(source, "2026-03-10"), Ret_Msg_Held);
    EXPECT_EQ(Ret_Date_Check("2026-03-09", "2026-03-10"), Ret_Msg_Date_Before);
    EXPECT_EQ(Ret_Date_Check("2026-03-10", "2026-03-10"), 0);
    EXPECT_EQ(Ret_Date_Check("2026-03-09", ""), 0);
    EXPECT_EQ(Ret_Source_Type("RD"), "CR");
    EXPECT_EQ(Ret_Source_Type("RC"), "CA");
}

// The text of a fill row for the table: "qty/st_qty old_qty/old_st_qty", or "-" when removed.
std::string ret_fill_text(const std::vector<T_Ret_Fill_Row>& rows) {
    std::string text;
    for (const T_Ret_Fill_Row& row : rows) {
        if (!text.empty()) text += " | ";
        if (row.Removed) {
            text += "-";
            continue;
        }
        auto num = [](long double x) { return std::to_string(static_cast<long long>(x)); };
        text += num(row.Qty) + "/" + num(row.St_Qty) + " " + num(row.Old_Qty) + "/" +
                num(row.Old_St_Qty);
    }
    return text;
}

T_Ret_Fill_Row ret_fill_row(const char* item, int gift, long double qty, long double st_qty,
                            long double issued, long double ret_qty = 0,
                            long double ret_st_qty = 0) {
    T_Ret_Fill_Row row;
    row.Item = item;
    row.Gift = gift;
    row.Qty = qty;
    row.St_Qty = st_qty;
    row.Issued = issued;
    row.Ret_Qty = ret_qty;
    row.Ret_St_Qty = ret_st_qty;
    return row;
}

// 5 sold, 3 issued, 2 returned before: QTY 3 and ST_QTY 1; the issued quantity is shared from the
// last row up; empty rows go; without a sale row only the catalogue rows stay, or none.
TEST(Ret_Rules_Test, TheLoadedLinesKeepWhatMayStillBeReturned) {
    struct Case {
        const char* name;
        std::vector<T_Ret_Fill_Row> rows;
        bool earlier;
        const char* expected;
    };
    std::vector<Case> cases = {
        {"5-3-2", {ret_fill_row("I14", 0, 5, 5, 3, 2, 2)}, true, "3/1 3/1"},
        {"no earlier return", {ret_fill_row("I14", 0, 5, 5, 3, 2, 2)}, false, "5/3 5/3"},
        {"shared issue",
         {ret_fill_row("I14", 0, 3, 3, 4), ret_fill_row("I14", 0, 3, 3, 4)},
         false,
         "3/1 3/1 | 3/3 3/3"},
        {"other kind apart",
         {ret_fill_row("I14", 0, 3, 3, 3), ret_fill_row("I14", 2, 1, 1, 1)},
         false,
         "3/3 3/3 | 1/1 1/1"},
        {"all returned",
         {ret_fill_row("I14", 0, 2, 2, 2, 2, 2), ret_fill_row("I105", 0, 1, 1, 1)},
         true,
         "- | 1/1 1/1"},
        {"catalogue kept",
         {ret_fill_row("I14", 0, 1, 1, 1, 1, 1), ret_fill_row("CAT", 13, 1, 1, 1),
          ret_fill_row("INS", 2, 1, 1, 1)},
         true,
         "- | 1/1 1/1 | -"},
        {"nothing without sale or catalogue",
         {ret_fill_row("INS", 2, 1, 1, 1), ret_fill_row("I105", 7, 1, 1, 1)},
         false,
         "- | -"},
    };
    for (Case& c : cases) {
        Ret_Fill_Returnable(c.rows, c.earlier);
        EXPECT_EQ(ret_fill_text(c.rows), c.expected) << c.name;
    }
    // A non-stock line keeps its stock quantity.
    std::vector<T_Ret_Fill_Row> service = {ret_fill_row("FEE", 0, 1, 0, 0)};
    service[0].Stock_Item = false;
    Ret_Fill_Returnable(service, false);
    EXPECT_EQ(ret_fill_text(service), "1/0 1/0");
}

// The credit invoice's due date and shipment date, the credit return's shipment refusals.
TEST(Ret_Rules_Test, TheCreditRulesFollowTheirDates) {
    EXPECT_EQ(Credit_Due_Date("2024-05-01", 30), "2024-05-31");
    EXPECT_EQ(Credit_Due_Date("2024-05-01", 0), "2024-05-01");
    EXPECT_TRUE(Shipment_Too_Late("2024-05-01", "2024-05-09"));
    EXPECT_FALSE(Shipment_Too_Late("2024-05-02", "2024-05-09"));
    EXPECT_FALSE(Shipment_Too_Late("2024-05-01", "2024-04-20"));
    EXPECT_FALSE(Shipment_Too_Late("2024-05-01", ""));
    EXPECT_EQ(Ret_Shipment_Msg(10, ""), Ret_Msg_Ship_Paid);
    EXPECT_EQ(Ret_Shipment_Msg(10, "2024-05-03"), Ret_Msg_Ship_Paid);
    EXPECT_EQ(Ret_Shipment_Msg(0, "2024-05-03"), Ret_Msg_Ship_Delivered);
    EXPECT_EQ(Ret_Shipment_Msg(0, ""), 0);
}

// Late bonus 120 and month bonus 0 on an invoice of 500: 120 within the limit 200, nothing with
// 100; the sum must be covered by the invoice.
TEST(Ret_Rules_Test, TheBonusAsGoodsNeedsALimitAndAnInvoiceThatCoversIt) {
    struct Case {
        long double late, month, net, max_late, max_month, expected;
    };
    for (const Case& c : {Case{120, 0, 500, 200, 0, 120}, Case{120, 0, 500, 100, 0, 0},
                          Case{120, 0, 100, 200, 0, 0}, Case{0, 80, 500, 0, 100, 80},
                          Case{50, 80, 500, 0, 100, 130}, Case{50, 80, 500, 0, 0, 0},
                          Case{0, 0, 500, 200, 200, 0}, Case{120, 0, 500, 0, 200, 0}})
        EXPECT_EQ(Bonus_As_Goods(c.late, c.month, c.net, c.max_late, c.max_month), c.expected)
            << c.late << " " << c.month << " " << c.net << " " << c.max_late << " " << c.max_month;
}

class Ret_Rules_Db : public Inv_Rules_Test {};

// A cash return finds only the day's unheld cash invoices of module SA, of its distributor when
// one is given; a credit return finds them of any date.
TEST_P(Ret_Rules_Db, TheSourceChoiceFindsTheDaysUnheldSalesInvoices) {
    // The conditions are written for the search list's alias "A".
    inv_header("CA", "1", "D02", "2026-03-10", {{"MODULE_ID", "SA"}, {"HOLD_PAY", "0"}});
    inv_header("CA", "2", "D03", "2026-03-10", {{"MODULE_ID", "SA"}});
    inv_header("CA", "3", "D02", "2026-03-09", {{"MODULE_ID", "SA"}});
    inv_header("CA", "4", "D02", "2026-03-10", {{"MODULE_ID", "SA"}, {"HOLD_PAY", "1"}});
    inv_header("CA", "5", "D02", "2026-03-10", {{"MODULE_ID", "ST"}});
    inv_header("CR", "6", "D02", "2026-02-01", {{"MODULE_ID", "SA"}});
    const std::string table = "(SELECT * FROM " + phys("AR_INV_TBL") + ") A WHERE ";
    auto ids = [&](const std::string& condition) {
        auto r = outside_.open_query("SELECT A.DOC_ID AS V FROM " + table + condition +
                                     " ORDER BY A.DOC_ID");
        std::string text;
        for (; !r->eof(); r->next()) text += (text.empty() ? "" : " ") + r->value("V").as_text();
        return text;
    };
    EXPECT_EQ(ids(Ret_Source_Search_Condition("RC", "", "2026-03-10")), "1 2");
    EXPECT_EQ(ids(Ret_Source_Search_Condition("RC", "D02", "2026-03-10")), "1");
    EXPECT_EQ(ids(Ret_Source_Search_Condition("RD", "D02", "2026-03-10")), "1 3 6");
    EXPECT_EQ(ids(Ret_Source_Valid_Condition("RC", "2026-03-10")), "1 2 5");
    EXPECT_EQ(ids(Ret_Source_Valid_Condition("RD", "2026-03-10")), "1 2 3 5 6");
}

// The source header is read with its dates, distributor, discount and programme amounts; a
// shipping-charge invoice is known by its shipment.
TEST_P(Ret_Rules_Db, TheSourceInvoiceIsReadByTypeAndNumber) {
    inv_header("CA", "1", "D02", "2026-03-10",
               {{"VE_DATE", "2026-03-08"},
                {"DISC_RATIO", "5"},
                {"TOTAL_BP", "40"},
                {"HELD", "1"},
                {"OTHER_PAYMENT", "12"},
                {"CARD_AMNT", "3"},
                {"CHIQUE_VAL", "4"}});
    const T_Ret_Source source = Read_Ret_Source(sid_, "CA", "1");
    EXPECT_TRUE(source.Found);
    EXPECT_TRUE(source.Held);
    EXPECT_EQ(source.Doc_Date, "2026-03-10");
    EXPECT_EQ(source.Offer_Date, "2026-03-08");
    EXPECT_EQ(source.Distr_Id, "D02");
    EXPECT_EQ(source.Disc_Ratio, 5);
    EXPECT_EQ(source.Total_BP, 40);
    EXPECT_EQ(source.Programs_BP, 12);
    EXPECT_EQ(source.Activation_Amount, 3);
    EXPECT_EQ(source.Activation_BP, 4);
    EXPECT_FALSE(Read_Ret_Source(sid_, "CR", "1").Found);
    EXPECT_FALSE(Read_Ret_Source(sid_, "CA", "").Found);
    insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", "SH1"}, {"SHIP_AMOUNT_INV_ID", "7"}});
    EXPECT_TRUE(Is_Shipping_Charge_Inv(sid_, "7"));
    EXPECT_FALSE(Is_Shipping_Charge_Inv(sid_, "1"));
}

// A saved return of 2 units adds them to RET_QTY and its value to RET_VAL; deleting it takes
// both off again (the value too, which used to stay on the source invoice).
TEST_P(Ret_Rules_Db, AReturnIsBookedOnItsSourceAndTakenOffWhenDeleted) {
    inv_header("CA", "1", "D02", "2026-03-10");
    inv_line("CA", "1", "1", "I14", {{"QTY", "5"}, {"ST_QTY", "5"}, {"GIFT_TYPE", "0"}});
    inv_header("RC", "R1", "D02", "2026-03-10", {{"ORG_INV_ID", "1"}});
    inv_line("RC", "R1", "1", "I14", {{"QTY", "2"}, {"ST_QTY", "2"}, {"GIFT_TYPE", "0"}});
    ASSERT_EQ(Book_Ret_On_Source(sid_, "CA", "1", 50), 0);
    EXPECT_EQ(column("AR_INV_TBL", "RET_VAL", "FLAG_TYPE='CA'", "DOC_ID"), "50");
    EXPECT_EQ(column("SA_INVOICES_ITEMS_TBL", "RET_QTY", "DOC_TYPE='CA'", "COUNTER"), "2");
    // An edit that changes the value books the difference.
    ASSERT_EQ(Book_Ret_On_Source(sid_, "CA", "1", -10), 0);
    EXPECT_EQ(column("AR_INV_TBL", "RET_VAL", "FLAG_TYPE='CA'", "DOC_ID"), "40");
    outside_.execute("DELETE FROM " + phys("SA_INVOICES_ITEMS_TBL") + " WHERE DOC_TYPE='RC'");
    outside_.execute("DELETE FROM " + phys("AR_INV_TBL") + " WHERE FLAG_TYPE='RC'");
    ASSERT_EQ(Book_Ret_On_Source(sid_, "CA", "1", -40), 0);
    EXPECT_EQ(column("AR_INV_TBL", "RET_VAL", "FLAG_TYPE='CA'", "DOC_ID"), "0");
    EXPECT_EQ(column("SA_INVOICES_ITEMS_TBL", "COALESCE(RET_QTY, 0)", "DOC_TYPE='CA'", "COUNTER"),
              "0");
}

INSTANTIATE_TEST_SUITE_P(Backends, Ret_Rules_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
