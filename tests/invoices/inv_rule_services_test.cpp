// Tests of the invoice rule services on both engines: the lines-total check, the package invoice
// of a period, the programme window, and the free registration fee with its chained updates.
#include "invoices/inv_rule_services.h"

#include <gtest/gtest.h>

#include <string>

#include "core/field_records.h"
#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "tests/invoices/inv_rules_fixture.h"

namespace qzv {
namespace {

// Checks the rule services by writing invoices, offers and parameters, calling one service, and
// then comparing its return code, its output arguments and the rows left behind. The fees tests
// share a seeding step, which must run before the service, and a one-line snapshot of the header,
// the invoice line and the distributor. Comparing whole snapshots shows both that a granted fee
// clears all three tables and that a refused one changes none of the columns read.
class Inv_Rule_Services_Db : public test::Inv_Rules_Test {
protected:
    // The fees set-up: item FEE, free from 100 BP in March 2026; D05 with a fees invoice F1.
    void fees_world() {
        set_param("DS_NEW_DISTR_FEES_ITEM", "FEE");
        set_param("DS_NEW_DISTR_FREE_USE", "1");
        set_param("DS_NEW_DISTR_FREE_FROM_DATE", "2026-03-01");
        set_param("DS_NEW_DISTR_FREE_TO_DATE", "2026-03-31");
        set_param("DS_NEW_DISTR_FREE_BP", "100");
        // An update, so D05 must already be stored. Both amounts equal the invoice's 50, and a
        // later 0 can only come from the service.
        on_distrs("SET REG_FEES = 50, PAID_FEES = 50 WHERE DISTR_ID = 'D05'");
        // INV_NET_AFTER_TAX is 57 rather than 50, so it is told apart from the net and total
        // values.
        inv_header("CA", "F1", "D05", "2026-03-01",
                   {{"NET_VAL", "50"}, {"TOTAL_VAL", "50"}, {"INV_NET_AFTER_TAX", "57"}});
        inv_line("CA", "F1", "0001", "FEE", {{"QTY", "1"}, {"NET_TOTAL", "50"}, {"PRICE", "50"}});
    }
    // "NET_VAL TOTAL_VAL LREMARKS | line QTY NET_TOTAL | REG_FEES PAID_FEES" of F1 and D05.
    std::string fees_state(const std::string& counter = "0001") {
        // A value with no matching row reads as empty text and several rows are joined by blanks,
        // so a lost or doubled row also changes the result.
        return column("AR_INV_TBL", "NET_VAL", "DOC_ID='F1'", "DOC_ID") + " " +
               column("AR_INV_TBL", "TOTAL_VAL", "DOC_ID='F1'", "DOC_ID") + " " +
               column("AR_INV_TBL", "LREMARKS", "DOC_ID='F1'", "DOC_ID") + " | " +
               column("SA_INVOICES_ITEMS_TBL", "QTY", "DOC_ID='F1' AND COUNTER='" + counter + "'",
                      "DOC_ID") +
               " " +
               column("SA_INVOICES_ITEMS_TBL", "NET_TOTAL",
                      "DOC_ID='F1' AND COUNTER='" + counter + "'", "DOC_ID") +
               " | " + column("DS_DISTR_TBL", "REG_FEES", "DISTR_ID='D05'", "DISTR_ID") + " " +
               column("DS_DISTR_TBL", "PAID_FEES", "DISTR_ID='D05'", "DISTR_ID");
    }
};

TEST_P(Inv_Rule_Services_Db, TheLinesTotalMustMatchTheExpectedAndTheHeaderTotal) {
    inv_header("CA", "1", "D02", "2026-03-14", {{"TOTAL_VAL", "150"}});
    inv_line("CA", "1", "0001", "I14", {{"NET_TOTAL", "100"}});
    inv_line("CA", "1", "0002", "I105", {{"NET_TOTAL", "50"}});
    inv_header("CA", "2", "D02", "2026-03-14", {{"TOTAL_VAL", "150.01"}});
    inv_line("CA", "2", "0001", "I14", {{"NET_TOTAL", "150"}});
    inv_header("CA", "3", "D02", "2026-03-14", {{"TOTAL_VAL", "0"}});  // no lines
    struct Case {
        const char* type;
        const char* id;
        long double expected;
        int result;
    };
    // Invoice 1 has lines of 100 + 50 = 150, equal to its header, and passes only when 150 is
    // expected. Invoice 2 matches the expected 150 but its header is 0.01 higher. Invoice 3 fails
    // although every total is 0, because it has no lines. CR 1 fails because number 1 is stored
    // under CA only.
    for (const Case& c :
         {Case{"CA", "1", 150, 0}, Case{"CA", "1", 149, 20032}, Case{"CA", "2", 150, 20032},
          Case{"CA", "3", 0, 20032}, Case{"CR", "1", 150, 20032}})
        EXPECT_EQ(Check_Inv_Detail_Total(sid_, c.type, c.id, c.expected), c.result)
            << c.type << c.id << " " << static_cast<double>(c.expected);
}

TEST_P(Inv_Rule_Services_Db, ThePackageInvoiceIsTheLatestOfTheDatesPeriod) {
    o_periods_basic* periods = Get_Comp_Periods(sid_, "SA");
    ASSERT_NE(periods, nullptr);
    // Twelve periods from 1 January put 2026-03-14 in the March period, which leaves out invoice 5
    // of 1 April.
    periods->set_Year_Start("2026-01-01");
    periods->set_Periods_per_Year(12);
    inv_header("CA", "1", "D02", "2026-03-02", {{"HAS_PACKAGE", "1"}, {"ADD_TIME", "10:00"}});
    inv_header("CA", "2", "D02", "2026-03-20", {{"HAS_PACKAGE", "1"}, {"ADD_TIME", "09:00"}});
    // Same day as invoice 2 but added at 11:00 instead of 09:00, so the time decides; being CR, it
    // also shows that the search is not limited to CA. Invoice 4 is later but has no package, and
    // invoice 6 belongs to another distributor.
    inv_header("CR", "3", "D02", "2026-03-20", {{"HAS_PACKAGE", "1"}, {"ADD_TIME", "11:00"}});
    inv_header("CA", "4", "D02", "2026-03-25", {{"HAS_PACKAGE", "0"}});
    inv_header("CA", "5", "D02", "2026-04-01", {{"HAS_PACKAGE", "1"}});
    inv_header("CA", "6", "D03", "2026-03-21", {{"HAS_PACKAGE", "1"}});
    O_Flds found;
    // The date only selects the period: the invoice found is of 20 March, after the 14 March asked
    // for.
    ASSERT_EQ(Get_Last_Package_Invoice(sid_, "D02", "2026-03-14", found), 0);
    EXPECT_EQ(found.get_text("DOC_ID"), "3");
    O_Flds none;
    EXPECT_EQ(Get_Last_Package_Invoice(sid_, "D04", "2026-03-14", none), -1225);
}

TEST_P(Inv_Rule_Services_Db, TheProgrammeWindowIgnoresHeldOffers) {
    auto offer = [&](const char* id, const char* held, const char* from, const char* to) {
        insert_row("DS_PROGRAM_OFFER_TBL", {{"DS_PROGRAM_OFFER", id},
                                            {"HELD", held},
                                            {"PROGRAM_FROM_DATE", from},
                                            {"PROGRAM_TO_DATE", to}});
    };
    offer("P1", "0", "2026-02-01", "2026-03-31");
    offer("P2", "1", "2026-01-01", "2026-06-30");  // held
    offer("P3", "0", "2026-03-01", "2026-04-30");
    // P1 and P3 both cover 14 March, so the start comes from P1 and the end from P3. Counting P2
    // would give 2026-01-01 and 2026-06-30.
    EXPECT_EQ(Get_Programs_Min_From_Date(sid_, "2026-03-14"), "2026-02-01");
    EXPECT_EQ(Get_Programs_Max_To_Date(sid_, "2026-03-14"), "2026-04-30");
    // No offer covers this date, which gives an empty text.
    EXPECT_EQ(Get_Programs_Min_From_Date(sid_, "2025-12-31"), "");
}

TEST_P(Inv_Rule_Services_Db, AFirstQualifyingSaleMakesTheFeesInvoiceFreeOnce) {
    fees_world();
    // F1 has a value of 50 but holds only the fees item, so it does not count as a paid invoice.
    EXPECT_TRUE(Distr_Has_No_Paid_Invoice(sid_, "D05"));
    O_Flds fees;
    ASSERT_EQ(Get_Distr_Fees_Invoice(sid_, "D05", fees), 0);
    EXPECT_EQ(fees.get_text("DOC_ID"), "F1");

    bool done = false;
    ASSERT_EQ(Make_New_Distr_Fees_Free(sid_, "D05", "2026-03-14", done, 150), 0);
    EXPECT_TRUE(done);
    EXPECT_EQ(fees_state(), "0 0 Distr. Fees Invoice -- Update to be free | 0 0 | 0 0");
    EXPECT_EQ(
        count("AR_INV_TBL", "DOC_ID='F1' AND INV_NET_AFTER_TAX=0 AND AREMARKS='" +
                                std::string("فاتورة إشتراك موزع -- تعديل لتكون مجانية") + "'"),
        1);
    // The second sale finds no fees invoice of positive value.
    ASSERT_EQ(Make_New_Distr_Fees_Free(sid_, "D05", "2026-03-15", done, 150), 0);
    // The flag was still true from the first call, so the service itself must have cleared it.
    EXPECT_FALSE(done);
    O_Flds none;
    EXPECT_EQ(Get_Distr_Fees_Invoice(sid_, "D05", none), -1225);
}

TEST_P(Inv_Rule_Services_Db, TheFeesStayWithoutEveryCondition) {
    // The two blanks before the first bar surround the empty LREMARKS.
    const std::string kept = "50 50  | 1 50 | 50 50";
    struct Case {
        const char* name;
        const char* param;
        const char* value;
        const char* date;
        long long bp;
    };
    // The dates lie one day outside the window of 1 to 31 March, and 99 is one below the 100 BP
    // needed.
    for (const Case& c : {Case{"switched off", "DS_NEW_DISTR_FREE_USE", "0", "2026-03-14", 150},
                          Case{"after the window", "", "", "2026-04-01", 150},
                          Case{"before the window", "", "", "2026-02-28", 150},
                          Case{"too little BP", "", "", "2026-03-14", 99},
                          Case{"no fees item", "DS_NEW_DISTR_FEES_ITEM", "", "2026-03-14", 150}}) {
        SCOPED_TRACE(c.name);
        // The seeding inserts F1 again on each turn, so the rows of the previous turn have to go
        // first.
        outside_.execute("DELETE FROM " + phys("AR_INV_TBL"));
        outside_.execute("DELETE FROM " + phys("SA_INVOICES_ITEMS_TBL"));
        fees_world();
        // Must follow the seeding, which sets these same parameters and so also undoes the
        // previous case's change.
        if (*c.param != '\0') set_param(c.param, c.value);
        // Starts true so that false proves the service wrote it; a refusal still returns 0.
        bool done = true;
        EXPECT_EQ(Make_New_Distr_Fees_Free(sid_, "D05", c.date, done, c.bp), 0);
        EXPECT_FALSE(done);
        EXPECT_EQ(fees_state(), kept);
    }
    // A distributor who bought another item on a paid invoice keeps his fees.
    outside_.execute("DELETE FROM " + phys("AR_INV_TBL"));
    outside_.execute("DELETE FROM " + phys("SA_INVOICES_ITEMS_TBL"));
    fees_world();
    // Date and BP qualify here, so this sale of I14 is the only reason for the refusal.
    inv_header("CA", "P1", "D05", "2026-03-02", {{"NET_VAL", "20"}});
    inv_line("CA", "P1", "0001", "I14", {{"NET_TOTAL", "20"}});
    EXPECT_FALSE(Distr_Has_No_Paid_Invoice(sid_, "D05"));
    bool done = true;
    EXPECT_EQ(Make_New_Distr_Fees_Free(sid_, "D05", "2026-03-14", done, 150), 0);
    EXPECT_FALSE(done);
    EXPECT_EQ(fees_state(), kept);
}

TEST_P(Inv_Rule_Services_Db, TheFeesLineIsZeroedWhateverItsNumber) {
    fees_world();
    // Moves the fees line to 0002 and frees 0001 for the INS line, so a service that assumed the
    // first line would clear the wrong one.
    outside_.execute("UPDATE " + phys("SA_INVOICES_ITEMS_TBL") + " SET COUNTER='0002'");
    inv_line("CA", "F1", "0001", "INS", {{"QTY", "1"}, {"NET_TOTAL", "0"}});
    bool done = false;
    ASSERT_EQ(Make_Fees_Invoice_Free(sid_, "D05", "CA", done, "F1"), 0);
    EXPECT_TRUE(done);
    EXPECT_EQ(fees_state("0002"), "0 0 Distr. Fees Invoice -- Update to be free | 0 0 | 0 0");
    EXPECT_EQ(count("SA_INVOICES_ITEMS_TBL", "COUNTER='0001' AND QTY=1"), 1);
    // An empty value does nothing.
    EXPECT_EQ(Make_Fees_Invoice_Free(sid_, "", "CA", done, "F1"), 0);
    EXPECT_FALSE(done);
}

// The TEST_P bodies run only for the values given here, once for each engine.
INSTANTIATE_TEST_SUITE_P(Backends, Inv_Rule_Services_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
