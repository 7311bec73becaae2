// Tests of the invoice business object on both engines, over the direct-selling fixture: what
// the save completes (sign, line defaults, non-stock total, offer date, added tax), the saves it
// refuses with nothing stored, the tax rows with their numbering and re-save, a failing tax-row
// write failing the save, and the delete with and without a stock voucher. The taxes of one row
// are checked apart, as a table.
#include "invoices/ds_abs_inv.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/numbers.h"
#include "data/error_log.h"
#include "data/message_boxes.h"
#include "dictionary/detail_objects.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/sa_params.h"
#include "invoices/inv_tax_rows.h"
#include "tests/invoices/inv_process_fixture.h"

namespace qzv {
namespace {

// The taxes backed out of one line total: two worked totals, a quantity of 0 and an amount of
// 0.
TEST(Inv_Tax_Row, TheTwoTaxesAreBackedOutOfTheLineTotal) {
    // The first four values of a case are the inputs written into the table row. The last four are
    // the results expected from them.
    struct Case {
        long double total, tax_1_pct, tax_2_pct, qty;
        long double before, tax_1, tax_2, unit_before;
    };
    // The second tax is charged on the base plus the first tax, so the rates are divided out one
    // after the other. For 100 at 10% and 5%: 100 / 1.05 = 95.24, of which 4.76 is tax 2; 95.24 /
    // 1.10 = 86.58, leaving 8.66 as tax 1; 86.58 / 3 gives the unit price 28.86. A quantity of 0
    // must give a unit price of 0 instead of a division by zero.
    const std::vector<Case> cases = {
        {114, 14, 0, 2, 100, 14, 0, 50},
        {100, 10, 5, 3, 86.58L, 8.66L, 4.76L, 28.86L},
        {100, 10, 5, 0, 86.58L, 8.66L, 4.76L, 0},
        {0, 14, 0, 1, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        O_Data_Table table;
        Make_Inv_Tax_Table(table);
        table.Add_Empty_Row();
        table.Set_Cell_AsNum("NET_TOTAL_AFTER_TAX", 0, c.total);
        table.Set_Cell_AsNum("TAX_1_PERCENT", 0, c.tax_1_pct);
        table.Set_Cell_AsNum("TAX_2_PERCENT", 0, c.tax_2_pct);
        table.Set_Cell_AsNum("QTY", 0, c.qty);
        Calc_Inv_Tax_Row(table, 0);
        // Labels a failure with the case's inputs, as total/tax 1 %/tax 2 %/quantity.
        const std::string name = Num_To_Str(c.total) + "/" + Num_To_Str(c.tax_1_pct) + "/" +
                                 Num_To_Str(c.tax_2_pct) + "/" + Num_To_Str(c.qty);
        // The results are compared at two decimals because the backed-out amounts are endless
        // fractions, such as 86.5800...
        EXPECT_TRUE(Num_Equal_Round(2, table.Get_Cell_AsNum("NET_TOTAL_BEFORE_TAX", 0), c.before))
            << name;
        EXPECT_TRUE(Num_Equal_Round(2, table.Get_Cell_AsNum("TAX_1_AMOUNT", 0), c.tax_1)) << name;
        EXPECT_TRUE(Num_Equal_Round(2, table.Get_Cell_AsNum("TAX_2_AMOUNT", 0), c.tax_2)) << name;
        EXPECT_TRUE(
            Num_Equal_Round(2, table.Get_Cell_AsNum("UNIT_PRICE_BEFORE_TAX", 0), c.unit_before))
            << name;
        // The total is the input of the calculation and must come out unchanged, so this one is
        // compared exactly.
        EXPECT_EQ(table.Get_Cell_AsNum("NET_TOTAL_AFTER_TAX", 0), c.total) << name;
    }
}

// Records the message boxes instead of showing them.
struct Inv_Recorded_Boxes : Message_Presenter {
    // Answers Logic_True to whoever shows a box, so a save or delete goes on without a user. Only
    // the text is kept.
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        texts.push_back(text);
        return Logic_True;
    }
    // In the order shown. Tests that loop over cases clear it, so that a box is counted for its
    // own case only.
    std::vector<std::string> texts;
};

// One invoice line: item, quantity, net unit price, net total, line kind.
struct Inv_Line {
    std::string item;
    long double qty, price, total;
    // Empty for an ordinary line, which the save stores as kind 0. The tests pass "8" for a line
    // given at price 0.
    std::string gift_type = "";
};

// Runs the invoice object against the fixture's database. Tests build invoices with invoice(),
// save or delete them through the session, then compare the stored rows. The fixture owns each
// invoice built and the recorder that takes the message boxes.
class DS_Abs_Inv_Db : public test::Inv_Process_Test {
protected:
    void SetUp() override {
        Inv_Process_Test::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it has to be
        // checked here before building on its session.
        if (HasFatalFailure()) return;
        Use_Invoice_Numbering();
        Set_Message_Presenter(&boxes_);
    }
    void TearDown() override {
        // The presenter points at boxes_, a member that dies with the fixture, so it is unhooked
        // first.
        Set_Message_Presenter(nullptr);
        // The invoices were created on sid_, so they are freed before the base fixture tears down.
        for (TC_DS_ABS_INV* invoice : invoices_) invoice->Free();
        invoices_.clear();
        // A test that failed halfway may leave a transaction open; it is ended here so that the
        // base teardown does not meet it.
        if (Get_Session_Transaction_Depth(sid_) > 0) Force_End_Session_Transaction(sid_);
        Free_Invoice_Numbering();
        Inv_Process_Test::TearDown();
    }

    static void param(std::string_view name, std::string_view value) {
        Get_SA_Params().Param(name)->set_AsText(value);
    }

    // A new invoice of the type, number and lines for D02, dated 2026-03-14, its NET_VAL the
    // lines' sum unless given.
    TC_DS_ABS_INV& invoice(std::string_view type, std::string_view doc_id,
                           const std::vector<Inv_Line>& lines, long double net_val = -1) {
        auto* inv = plat::Make<TC_DS_ABS_INV>(nullptr, sid_, "SA");
        // Registered at once, so TearDown frees it even if a later step of the test fails. The
        // returned reference is good until then.
        invoices_.push_back(inv);
        inv->Set_Inv_Type(type);
        inv->set_prop_astext("Doc_Id", doc_id);
        inv->set_prop_astext("DISTR_ID", "D02");
        inv->Get_Prop("Doc_Date")->set_AsDate("2026-03-14");
        inv->set_prop_astext("STORE_ID", Store_Id);
        inv->set_prop_astext("LOC_ID", "1");
        long double sum = 0;
        O_Abs_Detail_Class& details = inv->Invoice_Items_Details();
        for (const Inv_Line& line : lines) {
            // Add_Empty_Row gives the new row count, so the index of the added row is one less.
            const int row = details.Add_Empty_Row() - 1;
            details.Get_Col("ITEM_ID")->Set_AsText(row, line.item);
            details.Get_Col("Qty")->Set_AsNum(row, line.qty);
            details.Get_Col("ST_QTY")->Set_AsNum(row, line.qty);
            details.Get_Col("Net_Price")->Set_AsNum(row, line.price);
            details.Get_Col("Total_Price")->Set_AsNum(row, line.total);
            details.Get_Col("GIFT_TYPE")->Set_AsText(row, line.gift_type);
            sum += line.total;
        }
        // Any negative net_val stands for "not given", which leaves 0 usable as a real value.
        inv->Get_Prop("NET_VAL")->set_AsNum(net_val < 0 ? sum : net_val);
        return *inv;
    }

    long long stored_invoice_rows() {
        // Counts whole tables without a filter, so a sum of 0 means that none of the four holds a
        // row.
        return count("AR_INV_TBL") + count("SA_INVOICES_ITEMS_TBL") +
               count("DS_INV_HEADER_TAX_TBL") + count("DS_INV_DETAIL_ITEM_TAX_TBL");
    }
    std::string last_box() const { return boxes_.texts.empty() ? "" : boxes_.texts.back(); }
    std::string log_text() {
        // If the log cannot be opened, nothing is read and the result is an empty text.
        std::ifstream in(Err_Log_Path(sid_));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Owned here as raw pointers and released with Free() in TearDown.
    std::vector<TC_DS_ABS_INV*> invoices_;
    Inv_Recorded_Boxes boxes_;
};

TEST_P(DS_Abs_Inv_Db, TheSaveCompletesTheInvoiceAndItsLines) {
    param("DS_INV_TAX_PERCENT", "10");
    // With this set, the line marked as non-stock below stays out of the added tax.
    param("DS_NON_STOCK_NO_TAX", "1");
    struct Case {
        const char* type;
        const char* sign;
    };
    for (const Case c : {Case{"CA", "1.00"}, Case{"RD", "-1.00"}}) {
        // The two numbers, B1CA and B1RD, sort in the order they are saved, so back() on rows
        // ordered by DOC_ID finds the header just written.
        const std::string doc_id = std::string("B1") + c.type;
        TC_DS_ABS_INV& inv = invoice(
            c.type, doc_id, {{"I14", 2, 57, 114}, {"INS", 1, 20, 20}, {"I105", 1, 100, 100}});
        // Deliberately the opposite of the sign expected for the type.
        inv.Get_Prop("VOU_SIGN")->set_AsNum(c.type[0] == 'C' ? -1 : 1);  // overwritten
        // Makes the INS line the non-stock one; its 20 is the expected NON_STOCK_TOTAL.
        inv.Invoice_Items_Details().Get_Col("ITEM_TYPE")->Set_AsText(1, "1");
        // Zero pack units on the first line must be stored as 1.
        inv.Invoice_Items_Details().Get_Col("P_UNITS_COL")->Set_AsNum(0, 0);
        ASSERT_EQ(inv.Save2Disk(), 0) << c.type << " " << last_box();
        EXPECT_TRUE(boxes_.texts.empty()) << c.type;
        // The added tax is 10% of the lines but the non-stock one; NET_VAL enters whole.
        EXPECT_EQ(rows("AR_INV_TBL",
                       {"#VOU_SIGN", "#NON_STOCK_TOTAL", "#INV_ADD_TAX", "#INV_NET_AFTER_TAX",
                        "VE_DATE", "USER_ID"},
                       "DOC_ID")
                      .back(),
                  std::string(c.sign) + " 20.00 21.40 255.40 2026-03-14 ADMIN")
            << c.type;
        EXPECT_EQ(rows("AR_INV_TBL", {"PERIOD_NO"}, "DOC_ID").back().size(), 3u) << c.type;
        EXPECT_EQ(rows("SA_INVOICES_ITEMS_TBL",
                       {"COUNTER", "#PACK_UNITS", "GIFT_TYPE", "#DLV_QTY", "STORE_ID", "DOC_DATE"},
                       "COUNTER"),
                  (std::vector<std::string>{"0001 1.00 0 2.00 S01 2026-03-14",
                                            "0002 1.00 0 1.00 S01 2026-03-14",
                                            "0003 1.00 0 1.00 S01 2026-03-14"}))
            << c.type;
        // The line query above has no filter on the invoice, so the first type's lines must go
        // before the second type is saved.
        outside_.execute("DELETE FROM " + phys("SA_INVOICES_ITEMS_TBL"));
    }
}

TEST_P(DS_Abs_Inv_Db, ARefusedSaveShowsItsMessageAndStoresNothing) {
    struct Case {
        const char* name;
        const char* message;
        std::function<void(TC_DS_ABS_INV&)> change;
    };
    // Each change spoils one thing in an otherwise good invoice. For 20032 the lines sum to 100
    // against a NET_VAL of 100.01, so a difference of one hundredth is already refused.
    const std::vector<Case> cases = {
        {"no numbering dictionary", "20056",
         [](TC_DS_ABS_INV& inv) { inv.Get_Prop("Doc_Id")->set_Dict_Id("NO_SUCH_DICT"); }},
        {"dictionary without system prefix", "20056",
         [this](TC_DS_ABS_INV&) {
             // This changes the session's dictionary entry, not the invoice, so it outlasts the
             // case and is set back at the end of the loop.
             Get_Dict_By_Id(sid_, "AR_CASH_INV")->F_Use_System_Prefix = Logic_False;
         }},
        {"no distributor", "20054",
         [](TC_DS_ABS_INV& inv) { inv.set_prop_astext("DISTR_ID", ""); }},
        {"lines short of NET_VAL", "20032",
         [](TC_DS_ABS_INV& inv) { inv.Get_Prop("NET_VAL")->set_AsNum(100.01L); }},
        {"number without the branch prefix", "20057",
         [](TC_DS_ABS_INV& inv) { inv.set_prop_astext("Doc_Id", "X1000001"); }},
    };
    // Tax rows are switched on so that the check for stored rows covers the tax tables too.
    param("DS_GENERATE_TAX_INV", "1");
    for (const Case& c : cases) {
        // The same number can be used in every case because no refused save leaves a row behind.
        TC_DS_ABS_INV& inv = invoice("CA", "B1000001", {{"I14", 1, 40, 40}, {"I105", 1, 60, 60}});
        c.change(inv);
        boxes_.texts.clear();
        // All refusals return the same code; only the message number tells them apart.
        EXPECT_EQ(inv.Save2Disk(), -1054) << c.name << log_text();
        // Must stop the test on failure, since texts[0] is read next.
        ASSERT_EQ(boxes_.texts.size(), 1u) << c.name;
        EXPECT_NE(boxes_.texts[0].find(c.message), std::string::npos)
            << c.name << ": " << boxes_.texts[0];
        EXPECT_EQ(stored_invoice_rows(), 0) << c.name;
        Get_Dict_By_Id(sid_, "AR_CASH_INV")->F_Use_System_Prefix = Logic_True;
    }
}

TEST_P(DS_Abs_Inv_Db, TaxRowsAreWrittenOnceAndNumberedWithoutGaps) {
    param("DS_GENERATE_TAX_INV", "1");
    TC_DS_ABS_INV& inv = invoice(
        "CA", "B1000001", {{"I14", 2, 57, 114}, {"I14", 1, 0, 0, "8"}, {"I105", 3, 33.3333L, 100}});
    ASSERT_EQ(inv.Save2Disk(), 0);
    EXPECT_FALSE(inv.calc_tax_with_save);
    ASSERT_EQ(inv.Save2Disk(), 0);  // the re-save replaces the rows
    // The line of kind 8 with total 0 gets no tax row, and I105 still takes number 0002, not 0003.
    const std::vector<std::string> detail = {
        "0001 I14 14.00 0.00 114.00 100.00 14.00 0.00 50.00 57.00 2.00 1.00 1",
        "0002 I105 10.00 5.00 100.00 86.58 8.66 4.76 28.86 33.33 3.00 1.00 1"};
    EXPECT_EQ(
        rows("DS_INV_DETAIL_ITEM_TAX_TBL",
             {"COUNTER", "ITEM_ID", "#TAX_1_PERCENT", "#TAX_2_PERCENT", "#NET_TOTAL_AFTER_TAX",
              "#NET_TOTAL_BEFORE_TAX", "#TAX_1_AMOUNT", "#TAX_2_AMOUNT", "#UNIT_PRICE_BEFORE_TAX",
              "#UNIT_PRICE_AFTER_TAX", "#QTY", "#VOU_SIGN", "BRANCH_ID"},
             "COUNTER"),
        detail);
    // The header sums the detail rows: 14.00 + 8.66 = 22.66 for tax 1, 100.00 + 86.58 = 186.58
    // before tax, and 186.58 + 22.66 + 4.76 = 214.00 after it.
    EXPECT_EQ(rows("DS_INV_HEADER_TAX_TBL",
                   {"FLAG_TYPE", "DOC_ID", "DISTR_ID", "#TOTAL_VAL", "#TAX_1_AMOUNT",
                    "#TAX_2_AMOUNT", "#INV_NET_BEFORE_TAX", "#INV_NET_AFTER_TAX", "VOID", "HELD"},
                   "DOC_ID"),
              (std::vector<std::string>{"CA B1000001 D02 214.00 22.66 4.76 186.58 214.00 0 0"}));

    param("DS_GENERATE_TAX_INV", "0");
    TC_DS_ABS_INV& untaxed = invoice("CR", "B1000002", {{"I14", 1, 114, 114}});
    ASSERT_EQ(untaxed.Save2Disk(), 0);
    // Filtered by number, as the first invoice's tax header is still stored.
    EXPECT_EQ(count("DS_INV_HEADER_TAX_TBL", "DOC_ID = 'B1000002'"), 0);
}

TEST_P(DS_Abs_Inv_Db, AFailingTaxRowWriteFailsTheSave) {
    param("DS_GENERATE_TAX_INV", "1");
    // Only the second tax row is refused. The first one is accepted, so finding no rows afterwards
    // shows that it was rolled back along with the invoice.
    refuse("TAX_FAIL", "INSERT", "DS_INV_DETAIL_ITEM_TAX_TBL", "NEW.COUNTER = '0002'");
    TC_DS_ABS_INV& inv = invoice("CA", "B1000001", {{"I14", 1, 114, 114}, {"I105", 1, 100, 100}});
    EXPECT_EQ(inv.Save2Disk(), -1054);
    outside_.execute("DROP TRIGGER TAX_FAIL");
    EXPECT_EQ(stored_invoice_rows(), 0);
    EXPECT_EQ(boxes_.texts.size(), 1u);
    // The failed save must also close its own transaction, or later work in the session would run
    // inside it.
    EXPECT_EQ(Get_Session_Transaction_Depth(sid_), 0);
}

TEST_P(DS_Abs_Inv_Db, TheDeleteRemovesTaxRowsAndTheVoucherLinesBeforeItsHeader) {
    param("DS_GENERATE_TAX_INV", "1");
    TC_DS_ABS_INV& with_voucher = invoice("CA", "B1000001", {{"I14", 1, 114, 114}});
    TC_DS_ABS_INV& without_voucher = invoice("CR", "B1000002", {{"I105", 1, 100, 100}});
    ASSERT_EQ(with_voucher.Save2Disk(), 0);
    ASSERT_EQ(without_voucher.Save2Disk(), 0);
    // The voucher points to its invoice by number in ORG_VOU and by type in TRNSF_TYPE.
    insert_row("ST_TRANS_HEADERS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"},
                                        {"VOU_ID", "V1"},
                                        {"ORG_VOU", "B1000001"},
                                        {"TRNSF_TYPE", "CA"}});
    for (const char* counter : {"0001", "0002"})
        insert_row("ST_TRANS_DETAILS_TBL",
                   {{"TRANS_TYPE", "SL_IS_SLO_O"}, {"VOU_ID", "V1"}, {"COUNTER", counter}});
    // The voucher header goes only once its lines are gone.
    const std::string details = phys("ST_TRANS_DETAILS_TBL");
    // The trigger refuses to delete the header while a line of the same voucher exists, so a
    // delete in the wrong order fails instead of passing unnoticed.
    refuse("HEADER_FIRST", "DELETE", "ST_TRANS_HEADERS_TBL",
           "EXISTS (SELECT 1 FROM " + details + " D WHERE D.VOU_ID = OLD.VOU_ID)");

    // Having no voucher to remove is not an error; the delete still returns 0.
    EXPECT_EQ(without_voucher.Del_From_Disk(), 0);
    EXPECT_EQ(with_voucher.Del_From_Disk(), 0);
    outside_.execute("DROP TRIGGER HEADER_FIRST");
    EXPECT_EQ(stored_invoice_rows(), 0);
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL") + count("ST_TRANS_DETAILS_TBL"), 0);
}

TEST_P(DS_Abs_Inv_Db, AFailingVoucherDeleteKeepsTheInvoice) {
    TC_DS_ABS_INV& inv = invoice("CA", "B1000001", {{"I14", 1, 114, 114}});
    ASSERT_EQ(inv.Save2Disk(), 0);
    insert_row("ST_TRANS_HEADERS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"},
                                        {"VOU_ID", "V1"},
                                        {"ORG_VOU", "B1000001"},
                                        {"TRNSF_TYPE", "CA"}});
    // The voucher's header cannot be deleted, so the invoice delete has to fail as a whole.
    refuse("VOU_FAIL", "DELETE", "ST_TRANS_HEADERS_TBL", "OLD.VOU_ID = 'V1'");
    EXPECT_EQ(inv.Del_From_Disk(), -1054);
    outside_.execute("DROP TRIGGER VOU_FAIL");
    // Both the invoice header and its line must survive, as a partly deleted invoice would leave
    // the voucher without its source.
    EXPECT_EQ(count("AR_INV_TBL"), 1);
    EXPECT_EQ(count("SA_INVOICES_ITEMS_TBL"), 1);
}

// Runs each TEST_P of this fixture once per engine name. The plain tax-row test above needs no
// database and runs once.
INSTANTIATE_TEST_SUITE_P(Backends, DS_Abs_Inv_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
