// Tests of the compaction of a service centre's sales history on the direct-selling fixture, on
// SQLite and MariaDB: a settled line deleted with its invoice and return, a line still owed kept
// with its net quantities, the other centres' invoices removed (void ones too) or kept, the
// windows from the oldest invoice, a date before it, and deletes of 500 serials a statement.
#include "stock/invoice_removal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/directsales/kernel/ds_fixture.h"

namespace qzv::test {
namespace {

class Invoice_Removal_Test : public DS_Fixture_Test {
protected:
    void invoice(const char* type, const char* id, const char* date, const char* centre,
                 const char* org = "", const char* void_flag = "0") {
        insert_row("AR_INV_TBL", {{"FLAG_TYPE", type},
                                  {"DOC_ID", id},
                                  {"DOC_DATE", date},
                                  {"SL_LOC_ID", centre},
                                  {"ORG_INV_ID", org},
                                  {"VOID", void_flag}});
    }
    void line(const char* type, const char* id, const char* qty, const char* st_qty) {
        insert_row("SA_INVOICES_ITEMS_TBL", {{"DOC_TYPE", type},
                                             {"DOC_ID", id},
                                             {"COUNTER", "0001"},
                                             {"ITEM_ID", "I14"},
                                             {"GIFT_TYPE", "0"},
                                             {"QTY", qty},
                                             {"ST_QTY", st_qty},
                                             {"NET_VALUE", "5"},
                                             {"NET_TOTAL", "50"}});
    }
    void issued(const char* vou, const char* inv, const char* qty) {
        insert_row("ST_TRANS_HEADERS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"},
                                            {"VOU_ID", vou},
                                            {"TRNSF_TYPE", "CA"},
                                            {"ORG_VOU", inv},
                                            {"NO_MODIFY", "0"}});
        insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"},
                                            {"VOU_ID", vou},
                                            {"COUNTER", "0001"},
                                            {"ITEM_ID", "I14"},
                                            {"RATIO", "0"},
                                            {"QTY", qty}});
    }
    // A cash invoice of 10 dated in January 2020 with a return of 2 and `issue` units issued.
    void sold_returned_issued(const char* id, const char* issue) {
        invoice("CA", id, "2020-01-15", "1");
        line("CA", id, "10", "0");
        const std::string ret = std::string("R") + id;
        invoice("RC", ret.c_str(), "2020-01-20", "1", id);
        line("RC", ret.c_str(), "2", "0");
        issued((std::string("V") + id).c_str(), id, issue);
    }
    int run(bool other_centres = true, const char* to_date = "2020-06-30") {
        T_Inv_Removal_Run removal;
        removal.Loc_Id = "1";
        removal.To_Date = to_date;
        removal.Divided_Days = 60;
        removal.Remove_Other_Centres = other_centres;
        std::vector<T_Inv_Removal_Failure> failures;
        const int windows = Run_Invoice_Removal(sid_, removal, failures);
        EXPECT_TRUE(failures.empty()) << (failures.empty() ? 0 : failures[0].Error);
        return windows;
    }
};

// 10 − 2 − (0 − 0) − 8 = 0: the line, its invoice and the return go. With 5 issued the line
// stays with 8, ST_QTY 0 and NET_TOTAL 8 × 5, its invoice too; the return goes all the same.
TEST_P(Invoice_Removal_Test, SettledLinesGoAndOwedLinesKeepTheirNetQuantities) {
    sold_returned_issued("C1", "8");
    sold_returned_issued("C2", "5");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(count("AR_INV_TBL", "DOC_ID IN ('C1','RC1','RC2')"), 0);
    EXPECT_EQ(count("SA_INVOICES_ITEMS_TBL", "DOC_ID IN ('C1','RC1','RC2')"), 0);
    EXPECT_EQ(count("AR_INV_TBL", "DOC_ID = 'C2'"), 1);
    EXPECT_EQ(count("SA_INVOICES_ITEMS_TBL",
                    "DOC_ID = 'C2' AND QTY = 8 AND ST_QTY = 0 AND NET_TOTAL = 40"),
              1);
}

// The other centres' invoices of the window go with their lines, void ones too; with the option
// off they stay, and so does a return of another centre's invoice.
TEST_P(Invoice_Removal_Test, OtherCentresInvoicesGoOnlyWhenAsked) {
    for (bool remove : {false, true}) {
        invoice("CA", "X1", "2020-02-01", "40");
        line("CA", "X1", "3", "0");
        invoice("CA", "X2", "2020-02-02", "40", "", "1");
        line("CA", "X2", "3", "0");
        invoice("RC", "RX1", "2020-02-03", "40", "X1");
        line("RC", "RX1", "1", "0");
        run(remove);
        const int left = remove ? 0 : 3;
        EXPECT_EQ(count("AR_INV_TBL", "SL_LOC_ID = '40'"), left) << remove;
        EXPECT_EQ(count("SA_INVOICES_ITEMS_TBL", "DOC_ID IN ('X1','X2','RX1')"), left) << remove;
        outside_.execute("DELETE FROM " + phys("AR_INV_TBL"));
        outside_.execute("DELETE FROM " + phys("SA_INVOICES_ITEMS_TBL"));
    }
}

// Windows of 60 days from the oldest invoice, both ends counted; the next starts at the first
// invoice after the end. A date before the oldest invoice processes no window.
TEST_P(Invoice_Removal_Test, WindowsStartAtTheNextInvoice) {
    for (const char* date : {"2020-01-10", "2020-03-10", "2020-03-12"}) {
        const std::string id = std::string("W") + date;
        invoice("CR", id.c_str(), date, "40");
    }
    T_Inv_Removal_Window window;
    ASSERT_TRUE(Next_Inv_Removal_Window(sid_, "", "2020-12-31", 60, window));
    EXPECT_EQ(window.From_Date, "2020-01-10");
    EXPECT_EQ(window.To_Date, "2020-03-10");
    ASSERT_TRUE(Next_Inv_Removal_Window(sid_, window.To_Date, "2020-12-31", 60, window));
    EXPECT_EQ(window.From_Date, "2020-03-12");
    EXPECT_EQ(window.To_Date, "2020-05-11");
    EXPECT_FALSE(Next_Inv_Removal_Window(sid_, window.To_Date, "2020-12-31", 60, window));
    ASSERT_TRUE(Next_Inv_Removal_Window(sid_, "", "2020-02-01", 60, window));
    EXPECT_EQ(window.To_Date, "2020-02-01");
    EXPECT_EQ(run(true, "2019-12-31"), 0);
    EXPECT_EQ(count("AR_INV_TBL"), 3);
}

// A window whose step fails keeps all it had (its transaction rolled back) and is reported with
// its error; the next window is processed all the same.
TEST_P(Invoice_Removal_Test, AFailedWindowIsReportedAndTheNextOneRuns) {
    invoice("CA", "X1", "2020-01-10", "40");
    invoice("CA", "BAD", "2020-01-11", "40");
    invoice("CA", "X3", "2020-05-10", "40");
    const std::string table = phys("AR_INV_TBL");
    if (GetParam() == std::string("sqlite"))
        outside_.execute("CREATE TRIGGER KEEP_BAD BEFORE DELETE ON " + table +
                         " WHEN OLD.DOC_ID = 'BAD' BEGIN SELECT RAISE(ABORT, 'kept'); END");
    else
        outside_.execute("CREATE TRIGGER KEEP_BAD BEFORE DELETE ON " + table +
                         " FOR EACH ROW IF OLD.DOC_ID = 'BAD' THEN SIGNAL SQLSTATE '45000'; "
                         "END IF");
    T_Inv_Removal_Run removal;
    removal.Loc_Id = "1";
    removal.To_Date = "2020-06-30";
    removal.Divided_Days = 60;
    std::vector<T_Inv_Removal_Failure> failures;
    EXPECT_EQ(Run_Invoice_Removal(sid_, removal, failures), 2);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Window.From_Date, "2020-01-10");
    EXPECT_NE(failures[0].Error, 0);
    EXPECT_EQ(count("AR_INV_TBL", "DOC_ID IN ('X1','BAD')"), 2);
    EXPECT_EQ(count("AR_INV_TBL", "DOC_ID = 'X3'"), 0);
    outside_.execute("DROP TRIGGER KEEP_BAD");
}

// 1,200 serials are deleted by three statements of 500, 500 and 200.
TEST_P(Invoice_Removal_Test, SerialsAreDeletedFiveHundredAStatement) {
    std::vector<std::string> serials;
    std::string values;
    for (int i = 0; i <= 1200; ++i) {
        const std::string serial = i < 1200 ? "S" + std::to_string(i) : "KEEP";
        if (i < 1200) serials.push_back(serial);
        values += std::string(i == 0 ? "" : ",") + "('" + serial + "','D01','" + serial + "')";
    }
    outside_.execute("INSERT INTO " + phys("DS_PREV_DISTR_ITEM_TBL") +
                     " (S_SERIAL, DISTR_ID, ITEM_ID) VALUES " + values);
    int statements = 0;
    ASSERT_EQ(Delete_Rows_By_Serial(sid_, "DS_PREV_DISTR_ITEM_TBL", serials, &statements), 0);
    EXPECT_EQ(statements, 3);
    EXPECT_EQ(count("DS_PREV_DISTR_ITEM_TBL"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Invoice_Removal_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
