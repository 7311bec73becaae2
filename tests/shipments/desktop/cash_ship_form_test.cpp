// Offscreen tests of the cash shipment form on both databases: Save New makes a cash shipment
// (DETAILED "A") under the branch prefix and loads it; a save of a shipment not made so is
// refused; the grids take no typed rows and list the shipment's cash invoices, returns and
// payments with their totals; the save keeps the flag and writes no payment row; a printer
// that is not installed skips its summary; the delete leaves the payments in place; paying a
// payment row twice leaves one payment row and one link.
#include "shipments/desktop/cash_ship_form.h"

#include <gtest/gtest.h>

#include <string>

#include "bonus/desktop/pay_by_month_form.h"
#include "core/dates.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "dictionary/data_modules.h"
#include "dictionary/module_registration.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/kernel/ds_document_dicts.h"
#include "directsales/kernel/ds_messages.h"
#include "directsales/kernel/ds_module_state.h"
#include "invoices/desktop/abs_inv_form.h"
#include "output/desktop/form_preprint.h"
#include "platform/gui/application.h"
#include "platform/gui/timer.h"
#include "shipments/desktop/ship_hidden_forms.h"
#include "tests/shipments/shipment_process_fixture.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/data_control.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/open_forms.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

class Cash_Ship_Documents : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

class Cash_Ship_Form : public Shipment_Process_Test {
protected:
    void SetUp() override {
        Shipment_Process_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        documents_ = plat::Make<Cash_Ship_Documents>(nullptr);
        documents_->Module_Id = "SA";
        Add_DS_Document_Dicts(*documents_);
        Add_DS_Message_Lists(*documents_);
        ASSERT_EQ(Register_Module_Data("SA", *documents_), 0);
        Set_DS_Dicts_Numbering(sid_);
        Register_DS_Forms();
        Register_DS_Ship_Forms();
        Set_Preprint_Request_Hook(
            [this](o_preForm&, std::string_view name) { asked_ += std::string(name) + " "; });
    }
    void TearDown() override {
        Set_Preprint_Request_Hook(nullptr);
        form_.reset();
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        if (documents_ != nullptr) documents_->Free();
        Shipment_Process_Test::TearDown();
    }
    TT_DS_Cash_Ship& open_form() {
        form_.reset(plat::Make<TT_DS_Cash_Ship>(nullptr));
        form_->set_session_id(sid_);
        form_->set_Owner_Module_Id("SA");
        form_->set_Language(LATIN);
        for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM})
            form_->set_perm_item(right, Logic_True);
        form_->force_Start_Form();
        form_->Show();
        EXPECT_TRUE(Pump_Until([&] { return form_->Visible(); }, 1000));
        // The hidden document forms' start reads the parameters again.
        DS_Branch_Prefix() = "B1";
        return *form_;
    }
    T_Logic enter(const char* id, const std::string& text) {
        O_Control* control = form_->Ctrl(id);
        control->set_AsText(text);
        return control->DoValidate();
    }
    std::string grid_ids(O_Grid& grid, const char* column) {
        std::string ids;
        for (int row = 1; row <= grid.Row_Count(); ++row)
            if (const std::string id = Trim_Text(grid.Get_astext(column, row)); !id.empty())
                ids += (ids.empty() ? "" : " ") + id;
        return ids;
    }

    plat::Owned<TT_DS_Cash_Ship> form_;
    Cash_Ship_Documents* documents_ = nullptr;
    std::string asked_;
};

TEST_P(Cash_Ship_Form, SaveNewMakesACashShipmentAndAPlainSaveIsRefused) {
    TT_DS_Cash_Ship& form = open_form();
    EXPECT_TRUE(form.Save_new_Btn->Enabled());
    // A distributor only once the shipment has its number.
    EXPECT_EQ(enter("DISTR_ID", "D02"), Logic_False);
    boxes_.texts.clear();
    EXPECT_NE(form.do_Save_Form_Data(), 0);
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "1=1"), 0);
    ASSERT_EQ(form.Save_New_Shipment(), 0) << ::testing::PrintToString(boxes_.texts);
    const std::string number = form.Ctrl_Text("DS_CASH_SHIP");
    EXPECT_EQ(number.rfind("B1", 0), 0u) << number;
    EXPECT_EQ(form.RecExist(), Logic_True);
    EXPECT_FALSE(form.Save_new_Btn->Enabled());
    EXPECT_EQ(column("DS_SHIPMENT_TBL", "DETAILED", "DS_SHIPMENT='" + number + "'", "1"), "A");
    boxes_.texts.clear();
    ASSERT_EQ(enter("DISTR_ID", "D02"), Logic_True) << ::testing::PrintToString(boxes_.texts);
    EXPECT_FALSE(form.Ctrl_Text("DISTR_NAME_DISPLAY").empty());
    // The flag is set again at every save.
    form.Ctrl("SHIP_FLAG")->set_AsText("X");
    ASSERT_EQ(form.do_Save_Form_Data(), 0) << ::testing::PrintToString(boxes_.texts);
    EXPECT_EQ(column("DS_SHIPMENT_TBL", "DETAILED", "1=1", "1") +
                  column("DS_SHIPMENT_TBL", "DISTR_ID", "1=1", "1"),
              "AD02");
    // The invoice button opens an invoice form of its own, never the hidden one the shipment
    // prints its invoices through (that one holds no rights, and a print reloads it).
    plat::Owned<o_preForm> invoice{form.Show_Invoice()};
    ASSERT_NE(invoice.get(), nullptr) << ::testing::PrintToString(boxes_.texts);
    EXPECT_TRUE(invoice->Visible());
    EXPECT_EQ(Open_Forms_Of_Id("D_E_CA_INV").size(), 2u);
    EXPECT_EQ(Trim_Text(invoice->Get_Control("DS_SHIPMENT")->AsText()), number);
}

TEST_P(Cash_Ship_Form, ListsItsDocumentsWithTotalsAndWritesNoPaymentRow) {
    shipment("B1C1", {{"DETAILED", "A"}, {"DS_SHIPMENT_PLACE", ""}, {"DS_SHIPMENT_COMP", ""}});
    for (const auto& [id, amount] :
         {std::pair<const char*, const char*>{"B1I1", "100"}, {"B1I2", "50"}})
        inv_header("CA", id, "D02", "2026-03-10",
                   {{"DS_SHIPMENT", "B1C1"}, {"MODULE_ID", "SA"}, {"INV_NET_AFTER_TAX", amount}});
    inv_header("RC", "B1R1", "D02", "2026-03-10",
               {{"DS_SHIPMENT", "B1C1"}, {"MODULE_ID", "SA"}, {"INV_NET_AFTER_TAX", "20"}});
    insert_row("DS_PAY_FOR_DISTR_TBL", {{"DS_PAY_FOR_DISTR", "PAY1"},
                                        {"COUNTER", "1"},
                                        {"DISTR_ID", "D02"},
                                        {"PAID_AMOUNT", "30"},
                                        {"DS_SHIPMENT", "B1C1"}});
    // A credit shipment is no cash shipment.
    shipment("B1K1");
    TT_DS_Cash_Ship& form = open_form();
    enter("DS_CASH_SHIP", "B1K1");
    EXPECT_EQ(form.RecExist(), Logic_False);
    ASSERT_EQ(enter("DS_CASH_SHIP", "B1C1"), Logic_True);
    ASSERT_EQ(form.RecExist(), Logic_True);
    EXPECT_EQ(grid_ids(*form.INV_GRID, "INV_DOC_ID"), "B1I1 B1I2");
    EXPECT_EQ(grid_ids(*form.RET_INV_GRID, "RET_INV_ID"), "B1R1");
    EXPECT_EQ(grid_ids(*form.DISTR_BONUS_DEDUCT_GRID, "DS_PAY_FOR_DISTR"), "PAY1");
    EXPECT_EQ(form.Ctrl_Text("SHIPMENT_AMOUNT"), "100");
    // No typed documents: the grids add none and their cells are shown only.
    for (O_Grid* grid : {form.INV_GRID, form.RET_INV_GRID}) {
        const int rows = grid->Row_Count();
        grid->Insert_Current_Row_By_Key();
        EXPECT_EQ(grid->Row_Count(), rows) << grid->Name();
    }
    EXPECT_NE(form.INV_GRID->get_column_by_id("INV_DOC_ID")->Ctrl_Mode(), CONTROL_IS_EDITED);
    // Saved twice: the payment stays one row, the invoices keep their shipment.
    for (int n = 0; n < 2; ++n)
        ASSERT_EQ(form.do_Save_Form_Data(), 0) << ::testing::PrintToString(boxes_.texts);
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL", "1=1"), 1);
    EXPECT_EQ(count("AR_INV_TBL", "DS_SHIPMENT='B1C1'"), 3);
    EXPECT_EQ(ship_num("B1C1", "SHIPMENT_AMOUNT"), "100");
    // The summaries' printers are not installed: only the invoices are tried.
    set_param("SA_INV_PRINTER", "No Such Printer");
    asked_.clear();
    form.Print_Shipment();
    EXPECT_EQ(asked_.find("DS_CASH_SHIP"), std::string::npos) << asked_;
    // Deleted, the shipment leaves its payment in place.
    ASSERT_EQ(form.Delete_Form_Data(), Logic_True) << ::testing::PrintToString(boxes_.texts);
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "DS_SHIPMENT='B1C1'"), 0);
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL", "1=1"), 1);
}

// A cash invoice made for the open cash shipment form is handed over as its form hands it: it
// lands in the invoice grid and the shipment is saved with it.
TEST_P(Cash_Ship_Form, AHandedOverCashInvoiceLandsInItsGrid) {
    shipment("B1C1", {{"DETAILED", "A"}});
    TT_DS_Cash_Ship& form = open_form();
    Add_Open_Form(&form);
    ASSERT_EQ(enter("DS_CASH_SHIP", "B1C1"), Logic_True);
    inv_header("CA", "B1I3", "D02", "2026-03-10",
               {{"DS_SHIPMENT", "B1C1"}, {"MODULE_ID", "SA"}, {"INV_NET_AFTER_TAX", "70"}});
    plat::Owned<O_Form> invoice = Make_Hidden_Doc_Form("TD_E_CA_INV", sid_, LATIN);
    ASSERT_TRUE(Load_Hidden_Doc(*invoice, "DOC_ID", "B1I3"));
    DS_Branch_Prefix() = "B1";
    dynamic_cast<TD_E_ABS_INV&>(*invoice).Add_To_Shipment();
    EXPECT_EQ(grid_ids(*form.INV_GRID, "INV_DOC_ID"), "B1I3");
    EXPECT_EQ(form.Ctrl_Text("SHIPMENT_AMOUNT"), "70");
    EXPECT_EQ(ship_num("B1C1", "SHIPMENT_AMOUNT"), "70");
    Remove_Open_Form(&form);
}

// The Fill button of a typed payment row runs the payment form twice; paying once and paying
// again both leave one payment document with one paid row and one link. Without the payout
// right nothing is paid and the form says so.
TEST_P(Cash_Ship_Form, PayingTwiceLeavesOnePaymentRowAndOneLink) {
    shipment("B1C1", {{"DETAILED", "A"}, {"DS_SHIPMENT_PLACE", ""}, {"DS_SHIPMENT_COMP", ""}});
    // A bonus of this month, payable until its expiry date.
    const std::string period = Today_Date_Text().substr(0, 8) + "01";
    insert_row("DS_MONTH_DISTR_NET_BONUS_TBL", {{"DISTR_ID", "D02"},
                                                {"PERIOD_DATE", period},
                                                {"EXP_DATE", "2099-12-31"},
                                                {"BONUS_TYPE", "1"},
                                                {"TRANS_STATUS", "0"},
                                                {"TRANS_AMOUNT", "100"},
                                                {"BONUS_AMOUNT", "100"}});
    TT_DS_Cash_Ship& form = open_form();
    ASSERT_EQ(enter("DS_CASH_SHIP", "B1C1"), Logic_True);
    O_Grid& grid = *form.DISTR_BONUS_DEDUCT_GRID;
    const int row = grid.Get_New_Row();
    ASSERT_GE(row, 1);
    grid.Set_astext("DISTR_BONUS_DEDUCT_ID", row, "D02");

    insert_row("S_USER_TBL", {{"USER_ID", "CASHIER"}, {"USER_TYPE", "N"}});
    Set_Session_User_Id(sid_, "CASHIER");
    boxes_.texts.clear();
    form.Pay_Row(row);
    Set_Session_User_Id(sid_, "ADMIN");
    ASSERT_FALSE(boxes_.texts.empty());
    EXPECT_NE(boxes_.texts.back().find("User Has No Permission"), std::string::npos)
        << boxes_.texts.back();
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL", "1=1"), 0);

    // Each payment form shown is saved and closed.
    int shown = 0;
    plat::Owned<plat::Timer> timer{plat::Make<plat::Timer>(nullptr)};
    timer->set_Interval(10);
    timer->OnTimer = [&](plat::Component*) {
        for (plat::Form* f : plat::Screen::Instance().Forms()) {
            auto* pay = dynamic_cast<TT_DS_PAY_FOR_DISTR_BY_MONTH*>(f);
            if (pay == nullptr || !pay->In_Modal() || !pay->Visible() || pay->ModalResult() != 0)
                continue;
            ++shown;
            // A month already paid by this document is offered with nothing left to pay.
            bool to_pay = false;
            for (int line = 1; line <= pay->DISTR_GRID->Row_Count(); ++line)
                to_pay = to_pay || Str_To_Num(pay->DISTR_GRID->Get_astext("PAID_AMOUNT", line)) > 0;
            if (to_pay) {
                EXPECT_EQ(pay->do_Save_Form_Data(), 0) << ::testing::PrintToString(boxes_.texts);
            }
            pay->set_ModalResult(plat::modal::ok);
        }
    };
    timer->set_Enabled(true);
    for (int click = 1; click <= 2; ++click) {
        form.Pay_Row(row);
        EXPECT_EQ(shown, 2 * click);
        EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL", "PAID_AMOUNT > 0"), 1) << click;
        EXPECT_EQ(count("DS_SHIPMENT_DEDUCT_TBL", "1=1"), 1) << click;
        EXPECT_EQ(grid_ids(grid, "DS_PAY_FOR_DISTR").find(' '), std::string::npos)
            << grid_ids(grid, "DS_PAY_FOR_DISTR");
    }
    timer->set_Enabled(false);
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL", "DS_SHIPMENT='B1C1' AND PAID_AMOUNT > 0"), 1);
    EXPECT_EQ(ship_num("B1C1", "DEDUCT_TOTAL"), "100");
}

INSTANTIATE_TEST_SUITE_P(Backends, Cash_Ship_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
