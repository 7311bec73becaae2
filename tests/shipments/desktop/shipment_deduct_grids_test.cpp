// Offscreen tests of the shipment form's deduction grids on both databases: documents that lost
// the shipment's number come back through their links on loading and count in the totals; the
// save writes a new or changed deduction through the deduction form with the shipment's
// remarks, writes nothing for an unchanged one and unlinks one set to 0; the cells open by the
// row and the status; deleting the shipment deletes its deductions and keeps its payments; a
// user without the payout right pays nothing from the shipment.
#include "shipments/desktop/shipment_deduct_grids.h"

#include <gtest/gtest.h>

#include <string>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "dictionary/data_modules.h"
#include "dictionary/module_registration.h"
#include "directsales/kernel/ds_document_dicts.h"
#include "directsales/kernel/ds_module_state.h"
#include "shipments/desktop/shipment_form.h"
#include "shipments/shipment_deductions.h"
#include "tests/shipments/shipment_process_fixture.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/data_control.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

// Adds nothing to TDLLModule: it is the module the fixture fills with the document dictionaries
// and registers as "SA".
class Ship_Deduct_Documents : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

// Each test starts from shipment B1S1 with one credit invoice of 100 for D02, so the shipment
// amounts expected below are 100 less the deductions.
class Ship_Deduct_Grids : public Shipment_Process_Test {
protected:
    void SetUp() override {
        Shipment_Process_Test::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it is checked here
        // before anything is built on it.
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        documents_ = plat::Make<Ship_Deduct_Documents>(nullptr);
        documents_->Module_Id = "SA";
        Add_DS_Document_Dicts(*documents_);
        // "SA" is also the owner module id that load() gives the form; the two must stay the same.
        ASSERT_EQ(Register_Module_Data("SA", *documents_), 0);
        Set_DS_Dicts_Numbering(sid_);
        DS_Monthly_Periods_2026(sid_);
        DS_Def_Srv_Center() = "1";
        shipment("B1S1");
        inv_header("CR", "I1", "D02", "2026-03-10",
                   {{"DS_SHIPMENT", "B1S1"}, {"INV_NET_AFTER_TAX", "100"}});
    }
    // Takes down in reverse: the form first, then the session's dictionary lists and the module
    // list, then the module itself, and the base fixture last.
    void TearDown() override {
        form_.reset();
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        // Still null when the base SetUp failed and ours returned early.
        if (documents_ != nullptr) documents_->Free();
        Shipment_Process_Test::TearDown();
    }
    // Opens a form on a stored shipment; validating the number is what reads the record. The new
    // form replaces the one in form_, so a reference or grid taken from an earlier load() is dead
    // afterwards. The checks are EXPECTs because ASSERT cannot be used in a function that returns
    // a value.
    TT_DS_Shipment& load(const std::string& shipment) {
        form_.reset(plat::Make<TT_DS_Shipment>(nullptr));
        form_->set_session_id(sid_);
        form_->set_Owner_Module_Id("SA");
        form_->set_Language(LATIN);
        for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM})
            form_->set_perm_item(right, Logic_True);
        form_->force_Start_Form();
        O_Control* number = form_->Ctrl("DS_SHIPMENT");
        number->set_AsText(shipment);
        EXPECT_EQ(number->DoValidate(), Logic_True);
        EXPECT_EQ(form_->RecExist(), Logic_True) << shipment;
        return *form_;
    }
    // Inserts the document row directly, past the deduction form. The shipment goes into the
    // document's own column only; the link row is made separately by Link_Shipment_Deduction.
    void deduction(const std::string& id, const std::string& distr, const std::string& amount,
                   const std::string& shipment) {
        insert_row("DS_DISTR_BONUS_DEDUCT_TBL", {{"DS_DISTR_DEDUCTION", id},
                                                 {"COUNTER", "1"},
                                                 {"DISTR_ID", distr},
                                                 {"FROM_DATE", "2026-03-01"},
                                                 {"TO_DATE", "2026-03-31"},
                                                 {"LOC_ID", "1"},
                                                 {"NET_VAL", amount},
                                                 {"DS_SHIPMENT", shipment}});
    }
    void payment(const std::string& id, const std::string& amount, const std::string& shipment) {
        insert_row("DS_PAY_FOR_DISTR_TBL", {{"DS_PAY_FOR_DISTR", id},
                                            {"COUNTER", "0001"},
                                            {"DISTR_ID", "D02"},
                                            {"BONUS_TYPE", "1"},
                                            {"PERIOD_DATE", "2026-02-01"},
                                            {"PAID_AMOUNT", amount},
                                            {"DS_SHIPMENT", shipment}});
    }
    // Joins the column's non-blank cells with single spaces in row order, rows counting from 1.
    // Blank rows are skipped, so an empty entry row does not disturb the comparison.
    static std::string cells(O_Grid& grid, const char* column) {
        std::string text;
        for (int row = 1; row <= grid.Row_Count(); ++row)
            if (const std::string cell = Trim_Text(grid.Get_astext(column, row)); !cell.empty())
                text += (text.empty() ? "" : " ") + cell;
        return text;
    }

    plat::Owned<TT_DS_Shipment> form_;
    // A raw pointer, released by Free() in TearDown after the lists are emptied.
    Ship_Deduct_Documents* documents_ = nullptr;
};

TEST_P(Ship_Deduct_Grids, LinkedDocumentsComeBackOnLoadingAndCountInTheTotals) {
    // P1 names another shipment and DD1 names none, so only the links made below tie them to B1S1.
    payment("P1", "30", "B1OLD");
    deduction("DD1", "D03", "20", "");
    ASSERT_EQ(Link_Shipment_Deduction(sid_, "B1S1", T_Ship_Deduct_Kind::Payment, "P1"), 0);
    ASSERT_EQ(Link_Shipment_Deduction(sid_, "B1S1", T_Ship_Deduct_Kind::Deduction, "DD1"), 0);
    TT_DS_Shipment& form = load("B1S1");
    EXPECT_EQ(cells(*form.DISTR_BONUS_DEDUCT_GRID, "DS_PAY_FOR_DISTR"), "P1");
    EXPECT_EQ(cells(*form.DISTR_DEDUCT_GRID, "DISTR_DEDUCT_ID"), "D03");
    // 30 of the payment and 20 of the deduction make 50, which leaves 100 - 50 = 50 as the
    // shipment amount.
    EXPECT_EQ(Str_To_Num(form.Ctrl_Text("DEDUCT_TOTAL")), 50);
    EXPECT_EQ(Str_To_Num(form.Ctrl_Text("SHIPMENT_AMOUNT")), 50);
    // Loading also repairs the stored rows: both documents carry B1S1 again, and the totals are
    // stored without a save.
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL", "DS_SHIPMENT='B1S1'"), 1);
    EXPECT_EQ(count("DS_DISTR_BONUS_DEDUCT_TBL", "DS_SHIPMENT='B1S1'"), 1);
    EXPECT_EQ(ship_nums("B1S1", {"DEDUCT_TOTAL", "SHIPMENT_AMOUNT"}), "50 50");
}

TEST_P(Ship_Deduct_Grids, SaveWritesOnlyChangedDeductions) {
    deduction("B1DD1", "D03", "20", "B1S1");
    ASSERT_EQ(Link_Shipment_Deduction(sid_, "B1S1", T_Ship_Deduct_Kind::Deduction, "B1DD1"), 0);
    // Read after the linking, so that only a write by the form's save could change it. "1=1" is
    // enough while B1DD1 is the only deduction.
    const std::string serial_before = column("DS_DISTR_BONUS_DEDUCT_TBL", "S_SERIAL", "1=1", "1");
    TT_DS_Shipment& form = load("B1S1");
    O_Grid& grid = *form.DISTR_DEDUCT_GRID;
    const int row = grid.Get_New_Row();
    grid.Set_astext("DISTR_DEDUCT_ID", row, "D02");
    // The distributor is validated before the amount is set, since the amount cell opens only on a
    // row that has one.
    ASSERT_EQ(grid.get_column_by_id("DISTR_DEDUCT_ID")->force_Validate_Cell(row), Logic_True)
        << (boxes_.texts.empty() ? "" : boxes_.texts.back());
    grid.Set_astext("DEDUCT_CALC_COMM", row, "15");
    ASSERT_EQ(form.do_Save_Form_Data(), 0);
    // The unchanged deduction is not written again; the new one is, for the shipment.
    EXPECT_EQ(column("DS_DISTR_BONUS_DEDUCT_TBL", "S_SERIAL", "DS_DISTR_DEDUCTION='B1DD1'", "1"),
              serial_before);
    // The save puts the new document's number back into its grid row; the queries below depend on
    // it, hence the ASSERT.
    const std::string made = Trim_Text(grid.Get_astext("DS_DISTR_DEDUCTION", row));
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(count("DS_DISTR_BONUS_DEDUCT_TBL",
                    "DS_DISTR_DEDUCTION='" + made +
                        "' AND DISTR_ID='D02' AND NET_VAL=15 AND DS_SHIPMENT='B1S1' AND "
                        "ANAME='خصم من بوليصة رقم : B1S1' AND "
                        "LNAME='Deduction from shipment  No : B1S1'"),
              1);
    EXPECT_EQ(count("DS_SHIPMENT_DEDUCT_TBL", "DS_DISTR_DEDUCTION='" + made + "'"), 1);
    // 20 + 15 = 35 deducted, 100 - 35 = 65 left.
    EXPECT_EQ(ship_nums("B1S1", {"DEDUCT_TOTAL", "SHIPMENT_AMOUNT"}), "35 65");

    // A changed amount is written; an amount of 0 unlinks and keeps the document.
    TT_DS_Shipment& again = load("B1S1");
    O_Grid& rows = *again.DISTR_DEDUCT_GRID;
    // Fixes the row order, because the next lines address the two deductions as rows 1 and 2.
    ASSERT_EQ(cells(rows, "DS_DISTR_DEDUCTION"), "B1DD1 " + made);
    rows.Set_astext("DEDUCT_CALC_COMM", 1, "25");
    rows.Set_astext("DEDUCT_CALC_COMM", 2, "0");
    ASSERT_EQ(again.do_Save_Form_Data(), 0);
    EXPECT_EQ(column("DS_DISTR_BONUS_DEDUCT_TBL", "NET_VAL", "DS_DISTR_DEDUCTION='B1DD1'", "1"),
              "25");
    EXPECT_EQ(count("DS_SHIPMENT_DEDUCT_TBL", "DS_DISTR_DEDUCTION='" + made + "'"), 0);
    EXPECT_EQ(count("DS_DISTR_BONUS_DEDUCT_TBL", "DS_DISTR_DEDUCTION='" + made + "'"), 1);
}

// The amounts open on a row with a distributor; the calculated one only while the shipment is
// open; the deduction's distributor only before it has a number and up to status "2".
TEST_P(Ship_Deduct_Grids, CellsOpenByRowAndStatus) {
    // No link is made here: the shipment number in the document alone brings DD1 into the grid as
    // row 1.
    deduction("DD1", "D03", "20", "B1S1");
    const struct {
        const char* status;
        const char* column;
        int row;  // 1: the stored deduction, 2: a new row with a distributor, 3: an empty row
        T_Logic open;
    } cases[] = {
        {"1", "DEDUCT_CALC_COMM", 1, Logic_True},  {"1", "DEDUCT_CALC_COMM", 3, Logic_False},
        {"2", "DEDUCT_CALC_COMM", 1, Logic_False}, {"1", "DISTR_DEDUCT_ID", 1, Logic_False},
        {"1", "DISTR_DEDUCT_ID", 2, Logic_True},   {"2", "DISTR_DEDUCT_ID", 2, Logic_True},
        {"3", "DISTR_DEDUCT_ID", 2, Logic_False},
    };
    for (const auto& c : cases) {
        // The status is stored before the form is loaded, so each case gets a fresh form that
        // reads it.
        outside_.execute("UPDATE " + phys("DS_SHIPMENT_TBL") + " SET SHIPMENT_STATUS='" + c.status +
                         "'");
        TT_DS_Shipment& form = load("B1S1");
        O_Grid& grid = *form.DISTR_DEDUCT_GRID;
        grid.Set_astext("DISTR_DEDUCT_ID", grid.Get_New_Row(), "D02");
        grid.Get_New_Row();
        // Guards the row numbers used in the table: the stored row, the row given D02 and the row
        // left empty.
        ASSERT_EQ(grid.Row_Count(), 3);
        EXPECT_EQ(grid.get_column_by_id(c.column)->PreValidate_Cell(c.row), c.open)
            << c.status << " " << c.column << " " << c.row;
    }
}

TEST_P(Ship_Deduct_Grids, DeletingTheShipmentKeepsItsPayments) {
    // A shipment that still carries invoices refuses its delete, so the fixture's I1 has to go
    // first.
    outside_.execute("DELETE FROM " + phys("AR_INV_TBL"));
    payment("P1", "30", "B1S1");
    deduction("DD1", "D03", "20", "B1S1");
    // Belongs to another shipment and must survive the delete.
    deduction("DD2", "D03", "5", "B1OTHER");
    for (const auto& [kind, id] : {std::pair{T_Ship_Deduct_Kind::Payment, "P1"},
                                   std::pair{T_Ship_Deduct_Kind::Deduction, "DD1"}})
        ASSERT_EQ(Link_Shipment_Deduction(sid_, "B1S1", kind, id), 0);
    TT_DS_Shipment& form = load("B1S1");
    ASSERT_EQ(form.Delete_Form_Data(), Logic_True);
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "DS_SHIPMENT='B1S1'"), 0);
    EXPECT_EQ(count("DS_DISTR_BONUS_DEDUCT_TBL", "DS_DISTR_DEDUCTION='DD1'"), 0);
    EXPECT_EQ(count("DS_DISTR_BONUS_DEDUCT_TBL", "DS_DISTR_DEDUCTION='DD2'"), 1);
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL", "DS_PAY_FOR_DISTR='P1'"), 1);
    // Counted without a condition: the payment's link goes too, although the payment stays.
    EXPECT_EQ(count("DS_SHIPMENT_DEDUCT_TBL"), 0);
}

TEST_P(Ship_Deduct_Grids, WithoutThePayoutRightTheFillButtonPaysNothing) {
    // Gives D02 a commission of 100 for the month, so that there is something to pay and the
    // refusal cannot come from an empty balance.
    insert_row("DS_MONTH_DISTR_NET_BONUS_TBL", {{"DISTR_ID", "D02"},
                                                {"PERIOD_DATE", "2026-02-01"},
                                                {"BONUS_TYPE", "1"},
                                                {"TRANS_AMOUNT", "100"}});
    TT_DS_Shipment& form = load("B1S1");
    O_Grid& grid = *form.DISTR_BONUS_DEDUCT_GRID;
    const int row = grid.Get_New_Row();
    grid.Set_astext("DISTR_BONUS_DEDUCT_ID", row, "D02");
    // The user changes only after the form is loaded with all four form rights, so what stops the
    // payment is the user's own payout right.
    insert_row("S_USER_TBL", {{"USER_ID", "CASHIER"}, {"USER_TYPE", "N"}});
    Set_Session_User_Id(sid_, "CASHIER");
    boxes_.texts.clear();
    Pay_Deserved_Commission(form, row);
    // Set back before the checks, because a failing ASSERT would leave the test with CASHIER still
    // in the session.
    Set_Session_User_Id(sid_, "ADMIN");
    ASSERT_FALSE(boxes_.texts.empty());
    EXPECT_NE(boxes_.texts.back().find("User Has No Permission"), std::string::npos)
        << boxes_.texts.back();
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL"), 0);
    // The row keeps no payment number either, so grid and table agree that nothing was paid.
    EXPECT_EQ(Trim_Text(grid.Get_astext("DS_PAY_FOR_DISTR", row)), "");
}

// Runs every TEST_P above once per database; a new test needs no entry here.
INSTANTIATE_TEST_SUITE_P(Backends, Ship_Deduct_Grids, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
