// Tests of the posting of shipment documents to the ledger on SQLite and MariaDB: the vouchers of
// deliveries, returns and payments with their differences pair, the checks of the parameters and
// drivers, one posting per document, and the removal of a range's postings voucher by voucher.
#include "stock/ship_gl_posting.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/stock/ship_post_fixture.h"

namespace qzv::test {
namespace {

TEST_P(Ship_Post_Test, DeliveriesAndReturnsArePostedOnceAgainstCustody) {
    doc("DLV", "D1", "R1", "2026-03-05", {{"150", 0}});
    doc("DLV", "D2", "R2", "2026-03-06", {{"100", 0}, {"150", 0}});
    doc("DLV", "D9", "R1", "2026-04-01", {{"70", 0}});  // outside the range
    doc("RET_DLV", "T1", "R1", "2026-03-07", {{"150", 0}});
    ASSERT_EQ(run("2026-03-01", "2026-03-31"), 0);
    // The delivery voucher, then the return's with the custody debit first.
    EXPECT_EQ(ledger(), "2101 150 0;2101 250 0;1101 0 400;1101 150 0;2101 0 150; marked 3");
    EXPECT_EQ(count("JVR_HEADER_TBL",
                    "TRANS_NO='00000001' AND TRANS_DATE='2026-03-31' AND "
                    "LNAME='JV -Drivers Dlv.-  from 2026-03-01- to 2026-03-31' AND "
                    "ANAME='قيد  -تسليم السائقين-  عن الفترة من 2026-03-01 إلى 2026-03-31'"),
              1);
    EXPECT_EQ(count("TRANSACTION_TBL",
                    "ID_ID='R1' AND LDESCR='Name R1 JV For Doc - Drivers "
                    "Dlv. - D1' AND ADESCR='Name R1 قيد مستند - تسليم "
                    "السائقين - D1'"),
              1);
    EXPECT_EQ(count("DS_SHIPMENT_POST_TBL",
                    "TRANS_TYPE='DLV' AND TRANS_NO='00000001' AND "
                    "TRANS_DATE='2026-03-31' AND GL_AC_ID='2101'"),
              2);
    EXPECT_EQ(count("DS_SHIPMENT_POST_TBL", "DS_SHIPMENT_TRANS='D2' AND GL_AMOUNT=250"), 1);

    // A second run finds nothing left to post.
    ASSERT_EQ(run("2026-03-01", "2026-03-31"), 0);
    EXPECT_EQ(count("JVR_HEADER_TBL"), 2);
}

// A payment of 100 + 60 against receipts of several values: the differences pair only when the
// receipt holds more and both of its accounts are set.
TEST_P(Ship_Post_Test, APaymentCarriesTheDifferencesPairOnlyForASurplus) {
    const struct Case {
        const char* net;
        const char* revenue;
        const char* lines;
    } cases[] = {
        {"170", "4101", "1202 160 0;1303 10 0;2101 0 160;4101 0 10;"},
        {"150", "4101", "1202 160 0;2101 0 160;"},
        {"170", "", "1202 160 0;2101 0 160;"},
    };
    int month = 3;
    for (const Case& c : cases) {
        const std::string m = "2026-0" + std::to_string(month++);
        outside_.execute("DELETE FROM " + phys("TRANSACTION_TBL"));
        const std::string no = "P" + std::to_string(month);
        doc("DS_SHIPMENT_PAYMENT", no, "R1", m + "-10", {{"100", 100}, {"60", 60}});
        receipt(no, c.net);
        ship_param("DS_SHIP_REVENUE_EXTRA_GL_AC", c.revenue);
        ASSERT_EQ(run(m + "-01", m + "-28"), 0) << c.net;
        EXPECT_EQ(stored_lines(), c.lines) << c.net << "/" << c.revenue;
    }
    EXPECT_EQ(count("JVR_HEADER_TBL",
                    "LNAME='JV -Shipment Payment-  from 2026-03-01- to "
                    "2026-03-28'"),
              1);
    EXPECT_EQ(count("TRANSACTION_TBL", "GL_AC_ID='1303'"), 0);  // the table was emptied since
}

TEST_P(Ship_Post_Test, AnEmptyParameterOrDriverAccountStopsTheRunWithNothingKept) {
    doc("DLV", "D1", "R1", "2026-03-05", {{"150", 0}});
    doc("RET_DLV", "T1", "RX", "2026-03-07", {{"150", 0}});
    const struct Case {
        const char* key;
        int result;
    } cases[] = {
        {"DS_SHIP_JVR_TYPE", GL_Msg_Empty_Jvr_Type},
        {"DS_SHIP_CASHBOX_GL_AC", GL_Msg_Empty_Account},
        {"DS_SHIP_CUSTODY_GL_ID", GL_Msg_Empty_Analytical},
        {nullptr, GL_Msg_Empty_Analytical},  // the return's driver has no analytical number
    };
    for (const Case& c : cases) {
        std::string kept;
        if (c.key != nullptr) {
            kept = Get_DS_Ship_Params().Text(c.key);
            ship_param(c.key, "");
        }
        EXPECT_EQ(run("2026-03-01", "2026-03-31"), c.result) << (c.key ? c.key : "driver");
        if (c.key != nullptr) ship_param(c.key, kept.c_str());
        EXPECT_EQ(ledger(), " marked 0");
        EXPECT_EQ(count("JVR_HEADER_TBL") + count("DS_SHIPMENT_POST_TBL"), 0);
    }
    EXPECT_TRUE(boxes_.last_holds("Driver RX  has empty account"));
}

// A month of random documents: every voucher balances, and removing the postings and posting
// again gives back the same totals and marks; a removal over the last day of an earlier run
// takes that run's vouchers whole and unmarks exactly their documents.
TEST_P(Ship_Post_Test, RemovalAndRepostingGiveBackTheSameLedger) {
    std::mt19937 random(20260316);
    std::uniform_int_distribution<int> cents(100, 99999), day(1, 28), kind(0, 2);
    for (int i = 0; i < 18; ++i) {
        const T_Ship_Post_Kind& k = Ship_Post_Kinds()[kind(random)];
        const std::string no = "N" + std::to_string(i);
        const long double a = cents(random) / 100.0L, b = cents(random) / 100.0L;
        const int d = day(random);
        const std::string date = "2026-03-" + std::string(d < 10 ? "0" : "") + std::to_string(d);
        doc(std::string(k.Trans_Type), no, i % 2 ? "R1" : "R2", date,
            {{Num_To_Text(a), a}, {Num_To_Text(b), b}});
        if (k.Trans_Type == "DS_SHIPMENT_PAYMENT") receipt(no, Num_To_Text(a + b + i % 3));
    }
    ASSERT_EQ(run("2026-03-01", "2026-03-10"), 0);
    ASSERT_EQ(run("2026-03-11", "2026-03-31"), 0);
    auto r = outside_.open_query("SELECT TRANS_NO, SUM(DEBIT) - SUM(CREDIT) AS D FROM " +
                                 phys("TRANSACTION_TBL") + " GROUP BY JVR_TYPE, TRANS_NO");
    int vouchers = 0;
    for (; !r->eof(); r->next(), ++vouchers)
        EXPECT_NEAR(static_cast<double>(r->value("D").as_number()), 0.0, 0.005)
            << r->value("TRANS_NO").as_text();
    EXPECT_GE(vouchers, 4);
    const std::string posted = totals();
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_TBL", "IS_TEMPLATE='X'"), 18);

    // The first run's post rows are dated 03-10: a removal from 03-10 takes its vouchers whole,
    // documents of its earlier days included.
    ASSERT_EQ(run("2026-03-10", "2026-03-10", true), 0);
    EXPECT_EQ(count("DS_SHIPMENT_POST_TBL", "TRANS_DATE='2026-03-10'"), 0);
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_TBL", "IS_TEMPLATE='X' AND TRANS_DATE<='2026-03-10'"), 0);
    EXPECT_EQ(count("JVR_HEADER_TBL", "TRANS_DATE='2026-03-10'"), 0);
    ASSERT_EQ(run("2026-03-01", "2026-03-10"), 0);
    EXPECT_EQ(totals(), posted);

    ASSERT_EQ(run("2026-03-01", "2026-03-31", true), 0);
    EXPECT_EQ(totals(), posted);
    EXPECT_EQ(count("JVR_HEADER_TBL"), count("JVR_HEADER_TBL", "TRANS_DATE='2026-03-31'"));
}

INSTANTIATE_TEST_SUITE_P(Backends, Ship_Post_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
