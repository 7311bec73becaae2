// Offscreen tests of the invoice process forms on both engines: the distributor change run from
// its form on an exchanged invoice (then cleared) and refused for the same distributor, the
// programme removal form's process button off for a counted shipment and its run otherwise,
// and the enquiry's grids with the summed stock quantities.
#include <gtest/gtest.h>

#include <string>

#include "data/message_boxes.h"
#include "invoices/desktop/inv_distr_change_form.h"
#include "invoices/desktop/inv_info_form.h"
#include "invoices/desktop/inv_program_removal_form.h"
#include "tests/invoices/inv_process_fixture.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/code_edits.h"
#include "ui/grids/db_grid.h"

namespace qzv::test {
namespace {

// Each test writes its own invoices, lines and vouchers through the base fixture, opens a form
// without showing it, drives it with Choose_Invoice and Do_Process, and then reads the tables or
// grids back. Messages go to a recorder, so a refusal can be checked as text.
class Inv_Forms_Test : public Inv_Process_Test {
protected:
    void SetUp() override {
        Inv_Process_Test::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the setup would go on over a half-built fixture.
        if (HasFatalFailure()) return;
        Set_Message_Presenter(&messages_);
    }
    void TearDown() override {
        // The presenter points at a member of this fixture, so it is unset before the fixture goes
        // away.
        Set_Message_Presenter(nullptr);
        Inv_Process_Test::TearDown();
    }
    template <class Form>
    plat::Owned<Form> open() {
        plat::Owned<Form> form{plat::Make<Form>(nullptr)};
        form->set_session_id(sid_);
        return form;
    }
    // A1 of D02 with its voucher, exchanged by X1 into A2.
    void exchanged_invoice() {
        inv("CA", "A1", "D02");
        inv("CA", "A2", "D02");
        voucher("SL_IS_SLO_O", "V1", "CA", "A1", "D02");
        exchange("X1", "CA", "A1", "", "A2", "D02");
    }
    Recorded_Messages messages_;
};

TEST_P(Inv_Forms_Test, TheDistributorChangeMovesTheChosenInvoiceAndClears) {
    exchanged_invoice();
    auto form = open<TP_DS_CHANGE_DISTR>();
    ASSERT_EQ(form->Choose_Invoice("CA", "A1"), 0);
    EXPECT_EQ(form->DISTR_ID->AsText(), "D02");
    EXPECT_EQ(form->STOCK_VOUCHER_ID->AsText(), "V1");
    EXPECT_FALSE(form->DISTR_NAME->AsText().empty());
    form->NEW_DISTR_ID->set_AsText("D05");
    form->Do_Process(form.get());
    // Only A1 was chosen, but A2, which the exchange X1 made from it, must move to D05 as well.
    EXPECT_EQ(rows("AR_INV_TBL", {"DOC_ID", "DISTR_ID"}, "DOC_ID"),
              (std::vector<std::string>{"A1 D05", "A2 D05"}));
    EXPECT_EQ(count("DS_ISSUE_DEL_TBL", "REC_OWNER = '3'"), 2);
    // A successful run empties the form, which is why the invoice is chosen again before the
    // second run.
    EXPECT_EQ(form->Inv_Id(), "");
    EXPECT_EQ(form->DISTR_ID->AsText(), "");

    // Once more to the distributor it has now: refused, nothing written.
    ASSERT_EQ(form->Choose_Invoice("CA", "A1"), 0);
    form->NEW_DISTR_ID->set_AsText("D05");
    form->Do_Process(form.get());
    EXPECT_FALSE(messages_.texts.empty());
    // Counted without a filter, so a record of any kind written by the refused run would raise the
    // 2 left by the first one.
    EXPECT_EQ(count("DS_ISSUE_DEL_TBL"), 2);
    EXPECT_NE(form->Choose_Invoice("CA", "NONE"), 0);
}

TEST_P(Inv_Forms_Test, TheRemovalIsOffForACountedShipmentAndRunsOtherwise) {
    insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", "SH2"}, {"SHIPMENT_STATUS", "2"}});
    for (const char* id : {"P1", "P2"}) {
        // The std::string makes this a comparison of text; two plain char pointers would compare
        // addresses. Only P2 goes into the shipment SH2.
        inv("CA", id, "D02", "", id == std::string("P2") ? "SH2" : "");
        line("CA", id, "0001", "I14", "2");
        line("CA", id, "0002", "I105", "1", "8");
        voucher("SL_IS_SLO_O", std::string("V") + id, "CA", id, "D02");
        stock_line("SL_IS_SLO_O", std::string("V") + id, "0001", "I105", "1", "8");
    }
    auto form = open<TP_DS_Remove_Programs>();
    ASSERT_EQ(form->Choose_Invoice("CA", "P2"), 0);
    EXPECT_FALSE(form->PForm_ToolBar()->btn_enable("SYS_BTN_PROCESS"));
    // The same form goes from P2 to P1, so the choice must switch the button back on, not just
    // off.
    ASSERT_EQ(form->Choose_Invoice("CA", "P1"), 0);
    EXPECT_TRUE(form->PForm_ToolBar()->btn_enable("SYS_BTN_PROCESS"));
    EXPECT_EQ(form->ITEMS_GRID->non_empty_row_count(), 1);
    EXPECT_EQ(form->ITEMS_GRID->Get_astext("ITEM_ID", 1), "I105");
    EXPECT_EQ(form->ST_GRID->Get_astext("VOU_ID", 1), "VP1");
    EXPECT_EQ(form->ST_VOU_ID->AsText(), "VP1");
    form->Do_Process(form.get());
    // P1 had two lines and loses I105, so one is left; its voucher VP1 held only I105 and ends
    // with none. P2 keeps both lines, as the run touches just the chosen invoice.
    EXPECT_EQ(count("SA_INVOICES_ITEMS_TBL", "DOC_ID = 'P1'"), 1);
    EXPECT_EQ(count("ST_TRANS_DETAILS_TBL", "VOU_ID = 'VP1'"), 0);
    EXPECT_EQ(count("DS_ISSUE_DEL_TBL", "REC_OWNER = '2'"), 1);
    EXPECT_EQ(count("SA_INVOICES_ITEMS_TBL", "DOC_ID = 'P2'"), 2);
}

TEST_P(Inv_Forms_Test, TheEnquiryShowsTheSummedStockQuantities) {
    inv("CA", "E1", "D02");
    line("CA", "E1", "0001", "I14", "3");
    voucher("SL_IS_SLO_O", "V1", "CA", "E1", "D02");
    // The invoiced 3 is split over two stock lines, 2 + 1, so ACT_ST_QTY reaches 3 only by
    // summing, while ST_ITEMS_GRID still lists both lines.
    stock_line("SL_IS_SLO_O", "V1", "0001", "I14", "2");
    stock_line("SL_IS_SLO_O", "V1", "0002", "I14", "1");
    inv("RC", "R1", "D02", "E1");
    line("RC", "R1", "0001", "I14", "1");
    voucher("SL_RC_SLI_I", "VR1", "RC", "R1", "D02");
    stock_line("SL_RC_SLI_I", "VR1", "0001", "I14", "1");
    auto form = open<TP_DS_INV_INFO>();
    // Called by hand because the test never shows the form.
    form->O_PFrmProp1StartForm(form.get());
    ASSERT_EQ(form->Choose_Invoice("CA", "E1"), 0);
    EXPECT_EQ(form->DISTR_ID->AsText(), "D02");
    EXPECT_EQ(form->VOUCHER_GRID->Get_asnum("ACT_ST_QTY", 1), 3);
    EXPECT_EQ(form->VOUCHER_GRID->Get_asnum("ACT_ST_RET_QTY", 1), 1);
    EXPECT_EQ(form->RET_VOUCHER_GRID->Get_astext("RET_INV_ID", 1), "R1");
    EXPECT_EQ(form->ST_ITEMS_GRID->non_empty_row_count(), 2);
    EXPECT_EQ(form->RET_ST_ITEMS_GRID->Get_astext("ST_DOC_ID", 1), "VR1");
}

INSTANTIATE_TEST_SUITE_P(Backends, Inv_Forms_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
