// Offscreen tests of the shipment form on both databases: a new shipment gets its number from
// Save New and is opened again; F2 saves it with its invoices (their company and place written,
// the charge invoice made) and refuses a shipment not loaded or without documents; loading drops
// a duplicated invoice row with its log line, rewrites stale totals and shows a delivered
// shipment only; a credit invoice handed over while the form is open lands in its grid and a
// credit return in the return grid; a changed company is stored at once before delivery; the
// delete is refused while the shipment carries invoices; the save keeps a fixed-number
// shipment's invoice limit and records who readied the shipment.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/error_log.h"
#include "dictionary/data_modules.h"
#include "dictionary/module_registration.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/kernel/ds_document_dicts.h"
#include "directsales/kernel/sa_params.h"
#include "platform/gui/keys.h"
#include "shipments/desktop/shipment_form.h"
#include "tests/shipments/shipment_process_fixture.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/data_control.h"
#include "ui/forms/tool_bars.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

class Shipment_Form_Documents : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

class Shipment_Doc_Form : public Shipment_Process_Test {
protected:
    void SetUp() override {
        Shipment_Process_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        documents_ = plat::Make<Shipment_Form_Documents>(nullptr);
        documents_->Module_Id = "SA";
        Add_DS_Document_Dicts(*documents_);
        ASSERT_EQ(Register_Module_Data("SA", *documents_), 0);
        Set_DS_Dicts_Numbering(sid_);
        insert_row("DS_SHIPMENT_TYPE_TBL", {{"DS_SHIPMENT_TYPE", "T25"},
                                            {"ANAME", "ثابت"},
                                            {"LNAME", "Fixed"},
                                            {"SHIPPING_AMOUNT", "25"},
                                            {"NO_SHIPPING_CHARGE", "0"}});
        insert_row("DS_SHIPMENT_PLACE_TBL",
                   {{"DS_SHIPMENT_PLACE", "P1"}, {"DS_SHIPMENT_ZONE", "Z1"}, {"DS_STATE", "ST1"}});
    }
    void TearDown() override {
        form_.reset();
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        if (documents_ != nullptr) documents_->Free();
        Shipment_Process_Test::TearDown();
    }
    TT_DS_Shipment& open_form() {
        form_.reset(plat::Make<TT_DS_Shipment>(nullptr));
        form_->set_session_id(sid_);
        form_->set_Owner_Module_Id("SA");
        form_->set_Language(LATIN);
        for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM})
            form_->set_perm_item(right, Logic_True);
        form_->force_Start_Form();
        form_->Show();
        EXPECT_TRUE(Pump_Until([&] { return form_->Visible(); }, 1000));
        return *form_;
    }
    T_Logic enter(const char* id, const std::string& text) {
        O_Control* control = form_->Ctrl(id);
        control->set_AsText(text);
        return control->DoValidate();
    }
    TT_DS_Shipment& load(const std::string& shipment) {
        TT_DS_Shipment& form = open_form();
        EXPECT_EQ(enter("DS_SHIPMENT", shipment), Logic_True)
            << (boxes_.texts.empty() ? "" : boxes_.texts.back());
        EXPECT_EQ(form.RecExist(), Logic_True) << shipment;
        return form;
    }
    // F2 as the user presses it: 0 when the save went through ("Data is saved" or no message).
    int press_f2() {
        boxes_.texts.clear();
        plat::Key_Code key = plat::vk::F(2);
        form_->KeysHandling(form_.get(), key, 0);
        EXPECT_EQ(key, 0) << "F2 reached no button";
        if (boxes_.texts.empty()) return 0;
        return boxes_.texts.back().find("Data is saved") != std::string::npos ? 0 : -1;
    }
    std::string log_text() {
        std::ifstream in(Err_Log_Path(sid_));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string grid_ids(O_Grid& grid, const char* column) {
        std::string ids;
        for (int row = 1; row <= grid.Row_Count(); ++row)
            if (const std::string id = Trim_Text(grid.Get_astext(column, row)); !id.empty())
                ids += (ids.empty() ? "" : " ") + id;
        return ids;
    }

    plat::Owned<TT_DS_Shipment> form_;
    Shipment_Form_Documents* documents_ = nullptr;
};

TEST_P(Shipment_Doc_Form, NewShipmentSavedAndOpenedAgain) {
    TT_DS_Shipment& form = open_form();
    ASSERT_EQ(enter("DISTR_ID", "D02"), Logic_True);
    ASSERT_EQ(enter("DS_SHIPMENT_TYPE", "T25"), Logic_True);
    ASSERT_EQ(enter("DS_SHIPMENT_PLACE", "P1"), Logic_True);
    ASSERT_EQ(enter("DS_SHIPMENT_COMP", "C1"), Logic_True);
    EXPECT_EQ(form.Ctrl_Text("DS_STATE"), "ST1");
    // F2 saves only a shipment that exists: a new one is made by Save New, and only under the
    // branch prefix that every later save checks.
    EXPECT_NE(press_f2(), 0);
    DS_Branch_Prefix() = "";
    EXPECT_EQ(form.Save_New_Shipment(), 20056);
    EXPECT_EQ(form.RecExist(), Logic_False);
    DS_Branch_Prefix() = "B1";
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "1=1"), 0);
    ASSERT_EQ(form.Save_New_Shipment(), 0) << log_text();
    const std::string number = form.Ctrl_Text("DS_SHIPMENT");
    EXPECT_EQ(number.rfind("B1", 0), 0u) << number;
    EXPECT_EQ(form.RecExist(), Logic_True);
    EXPECT_FALSE(form.Save_new_Btn->Enabled());
    EXPECT_EQ(column("DS_SHIPMENT_TBL", "PREPARE_STATUS", "DS_SHIPMENT='" + number + "'", "1"),
              "10");
    // A shipment without documents is not saved.
    EXPECT_NE(press_f2(), 0);
    EXPECT_NE(boxes_.texts.back().find("Data is empty"), std::string::npos) << boxes_.texts.back();

    // Two invoices of the shipment, as their form saves them; opened again, F2 writes them with
    // the shipment's company and place and bills the type's fixed charge of 25 (+14 % tax).
    inv_header("CR", "I1", "D02", "2026-03-10",
               {{"DS_SHIPMENT", number}, {"INV_NET_AFTER_TAX", "100"}, {"TOTAL_BP", "10"}});
    inv_header("CR", "I2", "D02", "2026-03-10",
               {{"DS_SHIPMENT", number}, {"INV_NET_AFTER_TAX", "50"}, {"TOTAL_BP", "5"}});
    TT_DS_Shipment& again = load(number);
    EXPECT_EQ(grid_ids(*again.INV_GRID, "INV_DOC_ID"), "I1 I2");
    EXPECT_EQ(again.Ctrl_Text("DS_SHIPMENT_TYPE"), "T25");
    EXPECT_EQ(Str_To_Num(again.Ctrl_Text("WEIGHT_PRICE")), 25);
    ASSERT_EQ(press_f2(), 0) << (boxes_.texts.empty() ? "" : boxes_.texts.back());
    EXPECT_EQ(column("AR_INV_TBL", "DS_SHIPMENT_COMP", "DOC_ID IN ('I1','I2')", "DOC_ID"), "C1 C1");
    EXPECT_EQ(column("AR_INV_TBL", "INV_NET_AFTER_TAX", "DOC_ID='I1'", "1"), "100");
    const std::string charge = Trim_Text(
        column("DS_SHIPMENT_TBL", "SHIP_AMOUNT_INV_ID", "DS_SHIPMENT='" + number + "'", "1"));
    ASSERT_FALSE(charge.empty());
    EXPECT_EQ(invoice("CR", charge).substr(0, 12), "25 3.5 28.5 ");
    EXPECT_EQ(ship_nums(number, {"INVOICES_TOTAL", "WEIGHT_PRICE"}), "178.5 25");
}

TEST_P(Shipment_Doc_Form, LoadingDropsDuplicatesRewritesTotalsAndShowsDeliveredOnly) {
    shipment("B1S1", {{"SHIPMENT_AMOUNT", "999"}, {"INVOICES_TOTAL", "999"}});
    inv_header("CR", "I1", "D02", "2026-03-10",
               {{"DS_SHIPMENT", "B1S1"}, {"INV_NET_AFTER_TAX", "100"}});
    TT_DS_Shipment& form = load("B1S1");
    // The stale totals are stored again at once.
    EXPECT_EQ(ship_nums("B1S1", {"SHIPMENT_AMOUNT", "INVOICES_TOTAL"}), "100 100");
    EXPECT_EQ(form.get_perm_item(ptUPD_PERM), Logic_True);
    // An invoice handed over twice is kept once and the dropped row logged.
    O_Grid& grid = *form.INV_GRID;
    const int row = grid.Get_New_Row();
    grid.Set_astext("INV_DOC_ID", row, "I1");
    grid.Set_astext("TOTAL_INVOICE", row, "100");
    form.Recalc_Shipment();
    EXPECT_EQ(grid_ids(grid, "INV_DOC_ID"), "I1");
    EXPECT_EQ(Str_To_Num(form.Ctrl_Text("INVOICES_TOTAL")), 100);
    EXPECT_NE(log_text().find("Shipment B1S1 - remove from grid duplicated inv I1"),
              std::string::npos);

    shipment("B1S3", {{"SHIPMENT_STATUS", "3"}});
    boxes_.texts.clear();
    TT_DS_Shipment& delivered = load("B1S3");
    EXPECT_EQ(delivered.get_perm_item(ptUPD_PERM), Logic_False);
    EXPECT_EQ(delivered.get_perm_item(ptDEL_PERM), Logic_False);
    EXPECT_FALSE(delivered.DEForm_ToolBar()->btn_enable("SYS_BTN_DELETE"));
    ASSERT_FALSE(boxes_.texts.empty());
}

TEST_P(Shipment_Doc_Form, HandedOverInvoiceLandsAndDeleteWaitsForDocuments) {
    shipment("B1S1");
    TT_DS_Shipment& form = load("B1S1");
    inv_header("CR", "I9", "D02", "2026-03-10",
               {{"DS_SHIPMENT", "B1S1"}, {"INV_NET_AFTER_TAX", "40"}});
    // The credit invoice form's hand-over: its number into the open form's invoice grid.
    O_Column* column_of = Form_Grid_Column(form, "INV_Grid", "INV_DOC_ID");
    ASSERT_NE(column_of, nullptr);
    EXPECT_TRUE(Add_Column_Text_Once(*column_of, "I9"));
    EXPECT_EQ(grid_ids(*form.INV_GRID, "INV_DOC_ID"), "I9");
    EXPECT_EQ(Str_To_Num(form.Ctrl_Text("INVOICES_TOTAL")), 40);
    ASSERT_EQ(form.do_Save_Form_Data(), 0);
    EXPECT_EQ(ship_nums("B1S1", {"INVOICES_TOTAL"}), "40");

    // The shipment still carries I9: its delete is refused and nothing goes.
    EXPECT_EQ(form.Delete_Form_Data(), Logic_False);
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "DS_SHIPMENT='B1S1'"), 1);
    EXPECT_EQ(count("AR_INV_TBL", "DOC_ID='I9'"), 1);
    // Without documents it goes.
    shipment("B1S2");
    TT_DS_Shipment& empty = load("B1S2");
    EXPECT_EQ(empty.Delete_Form_Data(), Logic_True);
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "DS_SHIPMENT='B1S2'"), 0);
}

TEST_P(Shipment_Doc_Form, HandedOverReturnLandsInTheReturnGrid) {
    shipment("B1S1");
    inv_header("CR", "I9", "D02", "2026-03-10",
               {{"DS_SHIPMENT", "B1S1"}, {"INV_NET_AFTER_TAX", "100"}});
    TT_DS_Shipment& form = load("B1S1");
    inv_header("RD", "R1", "D02", "2026-03-12",
               {{"DS_SHIPMENT", "B1S1"}, {"INV_NET_AFTER_TAX", "30"}, {"ORG_INV_ID", "I9"}});
    // The return form's hand-over: the returns' column is that of the return grid.
    O_Column* column_of = Shipment_Handover_Column(form, "RET_INV_ID");
    ASSERT_NE(column_of, nullptr);
    EXPECT_EQ(column_of->Parent_Grid(), form.RET_INV_GRID);
    EXPECT_TRUE(Add_Column_Text_Once(*column_of, "R1"));
    EXPECT_TRUE(Add_Column_Text_Once(*column_of, "R1"));
    EXPECT_EQ(grid_ids(*form.RET_INV_GRID, "RET_INV_ID"), "R1");
    EXPECT_EQ(grid_ids(*form.RET_INV_GRID, "RET_ORG_INV_ID"), "I9");
    EXPECT_EQ(Str_To_Num(form.Ctrl_Text("RETURN_TOTAL")), 30);
    EXPECT_EQ(Str_To_Num(form.Ctrl_Text("SHIPMENT_AMOUNT")), 70);
    // A number that is no credit return, or one already listed, is refused in a new row.
    EXPECT_FALSE(Add_Column_Text_Once(*column_of, "I9"));
    O_Grid& returns = *form.RET_INV_GRID;
    const int row = returns.Get_New_Row();
    column_of->Set_AsText(row, "R1");
    EXPECT_EQ(column_of->force_Validate_Cell(row), Logic_False);
    returns.Delete_Row(row);
    EXPECT_EQ(grid_ids(returns, "RET_INV_ID"), "R1");
    ASSERT_EQ(form.do_Save_Form_Data(), 0);
    EXPECT_EQ(ship_nums("B1S1", {"INVOICES_TOTAL", "RETURN_TOTAL", "SHIPMENT_AMOUNT"}),
              "100 30 70");
}

TEST_P(Shipment_Doc_Form, ChangedCompanyIsStoredAtOnceBeforeDelivery) {
    shipment("B1S1", {{"DS_SHIPMENT_TYPE", "T25"}, {"DS_SHIPMENT_COMP", "C0"}});
    inv_header("CR", "I1", "D02", "2026-03-10",
               {{"DS_SHIPMENT", "B1S1"}, {"INV_NET_AFTER_TAX", "100"}});
    TT_DS_Shipment& form = load("B1S1");
    // The company, the type's charge of 25 with its invoice (+14 %) and the totals are stored
    // without F2.
    ASSERT_EQ(enter("DS_SHIPMENT_COMP", "C1"), Logic_True);
    EXPECT_EQ(column("DS_SHIPMENT_TBL", "DS_SHIPMENT_COMP", "DS_SHIPMENT='B1S1'", "1"), "C1");
    EXPECT_EQ(ship_nums("B1S1", {"WEIGHT_PRICE", "INVOICES_TOTAL", "SHIPMENT_AMOUNT"}),
              "25 128.5 128.5");
    const std::string charge =
        Trim_Text(column("DS_SHIPMENT_TBL", "SHIP_AMOUNT_INV_ID", "DS_SHIPMENT='B1S1'", "1"));
    ASSERT_FALSE(charge.empty());
    EXPECT_EQ(form.Ctrl_Text("SHIP_AMOUNT_INV_ID"), charge);
    EXPECT_EQ(invoice("CR", charge).substr(0, 12), "25 3.5 28.5 ");

    // A delivered shipment keeps what it has.
    shipment("B1S3", {{"DS_SHIPMENT_TYPE", "T25"}, {"SHIPMENT_STATUS", "3"}});
    load("B1S3");
    enter("DS_SHIPMENT_COMP", "C2");
    EXPECT_EQ(column("DS_SHIPMENT_TBL", "DS_SHIPMENT_COMP", "DS_SHIPMENT='B1S3'", "1"), "C1");
    EXPECT_EQ(count("AR_INV_TBL", "DS_SHIPMENT='B1S3'"), 0);
}

TEST_P(Shipment_Doc_Form, SaveChecksTheInvoiceLimitAndRecordsTheReadyUser) {
    insert_row("DS_SHIPMENT_TYPE_TBL", {{"DS_SHIPMENT_TYPE", "TF"},
                                        {"ID_LEVEL", "f"},
                                        {"SHIPPING_AMOUNT", "0"},
                                        {"NO_SHIPPING_CHARGE", "1"}});
    shipment("B1S1", {{"DS_SHIPMENT_TYPE", "TF"}});
    for (const char* id : {"I1", "I2"})
        inv_header("CR", id, "D02", "2026-03-10",
                   {{"DS_SHIPMENT", "B1S1"}, {"INV_NET_AFTER_TAX", "10"}});
    O_Abs_Property* max =
        Get_SA_Params().Add_prop("DS_MAX_INV_IN_SHIPMENT", PROPERTY_NUM, "DS_MAX_INV_IN_SHIPMENT");
    max->set_AsNum(1);
    load("B1S1");
    ASSERT_EQ(enter("PREPARE_STATUS", "30"), Logic_True);
    // A fixed-number shipment over its limit is not saved, the preparation not recorded.
    EXPECT_NE(press_f2(), 0);
    EXPECT_NE(boxes_.texts.back().find("Max Invoices Exceeded"), std::string::npos)
        << boxes_.texts.back();
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_TBL", "TRANS_TYPE='PREPARE_STATUS_30'"), 0);
    // Within it the save records who readied the shipment, once.
    max->set_AsNum(2);
    ASSERT_EQ(press_f2(), 0) << (boxes_.texts.empty() ? "" : boxes_.texts.back());
    const std::string ready = "TRANS_TYPE='PREPARE_STATUS_30' AND DS_SHIPMENT_TRANS='B1S1'";
    EXPECT_EQ(Trim_Text(column("DS_SHIPMENT_TBL", "PREPARE_STATUS", "DS_SHIPMENT='B1S1'", "1")),
              "30");
    EXPECT_EQ(Trim_Text(column("DS_SHIPMENT_TRANS_TBL", "RECEIVER", ready, "1")),
              Get_Session_User_Id(sid_));
    outside_.execute("UPDATE " + phys("DS_SHIPMENT_TRANS_TBL") + " SET RECEIVER='X' WHERE " +
                     ready);
    // Saved again from "30", the record stands as it is.
    load("B1S1");
    ASSERT_EQ(enter("PHONE_NOTES", "0100"), Logic_True);
    ASSERT_EQ(press_f2(), 0) << (boxes_.texts.empty() ? "" : boxes_.texts.back());
    EXPECT_EQ(Trim_Text(column("DS_SHIPMENT_TRANS_TBL", "RECEIVER", ready, "1")), "X");
    max->set_AsNum(0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Doc_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
