// Offscreen tests of the shipment form on both databases: a new shipment gets its number from
// Save New and is opened again; F2 saves it with its invoices (their company and place written,
// the charge invoice made) and refuses a shipment not loaded or without documents; loading drops
// a duplicated invoice row with its log line, rewrites stale totals and shows a delivered
// shipment only; a credit invoice handed over while the form is open lands in its grid and a
// credit return in the return grid; a changed company is stored at once before delivery; the
// delete is refused while the shipment carries invoices; the save keeps a fixed-number
// shipment's invoice limit and records who readied the shipment; the place and company pair in
// use follows the country.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/error_log.h"
#include "dictionary/data_modules.h"
#include "dictionary/module_registration.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/kernel/ds_document_dicts.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "directsales/kernel/ds_messages.h"
#include "directsales/kernel/sa_params.h"
#include "platform/gui/keys.h"
#include "shipments/desktop/shipment_form.h"
#include "shipments/shipment_totals.h"
#include "tests/shipments/shipment_process_fixture.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/controls/pre_form.h"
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
        Add_DS_Message_Lists(*documents_);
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
    // The invoice's save has stored the shipment's new totals before it hands the number over.
    ASSERT_EQ(Update_Shipment_Totals(sid_, "B1S1"), 0);
    // The credit invoice form's hand-over: its number into the open form's invoice grid.
    O_Column* column_of = Form_Grid_Column(form, "INV_Grid", "INV_DOC_ID");
    ASSERT_NE(column_of, nullptr);
    EXPECT_TRUE(Add_Column_Text_Once(*column_of, "I9"));
    EXPECT_EQ(grid_ids(*form.INV_GRID, "INV_DOC_ID"), "I9");
    EXPECT_EQ(Str_To_Num(form.Ctrl_Text("INVOICES_TOTAL")), 40);
    ASSERT_EQ(form.do_Save_Form_Data(), 0);
    EXPECT_EQ(ship_nums("B1S1", {"INVOICES_TOTAL"}), "40");
    // Saved, the form holds nothing unsaved: closing it asks nothing.
    EXPECT_EQ(form.DataChanged(), Logic_False);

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
    ASSERT_EQ(Update_Shipment_Totals(sid_, "B1S1"), 0);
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

// The header shows the distributor's address, the courier's name and the delivery remarks; the
// earlier addresses list his current address first; Fill_Returns takes the returns of the
// shipment's invoices and his later returns no shipment took, each once.
TEST_P(Shipment_Doc_Form, HeaderShowsAddressAndCourierAndReturnsAreFilled) {
    outside_.execute("UPDATE " + phys("DS_DISTR_TBL") +
                     " SET ADDRESS='1 Nile St', TELEPHONE='0100' WHERE DISTR_ID='D02'");
    insert_row("DS_SHIPMENT_RECEIVER_TBL",
               {{"RECEIVER", "R1"}, {"ANAME", "مندوب"}, {"LNAME", "Courier One"}});
    shipment("B1S1", {{"RECEIVER", "R1"},
                      {"DLV_AREMARKS", "ملاحظة"},
                      {"DLV_LREMARKS", "Left at door"},
                      {"ADDRESS_NOTES", "Old St"}});
    shipment("B1S2", {{"ADDRESS_NOTES", "  2 Canal St "}, {"DOC_DATE", "2026-02-01"}});
    inv_header("CR", "I1", "D02", "2026-03-10",
               {{"DS_SHIPMENT", "B1S1"}, {"INV_NET_AFTER_TAX", "100"}});
    const struct {
        const char *id, *distr, *date, *org;
    } returns[] = {{"RA", "D03", "2026-03-12", "I1"},  // of the shipment's invoice
                   {"RB", "D02", "2026-02-20", ""},    // within the month before
                   {"RC", "D02", "2026-02-01", ""},    // too old
                   {"RD", "D02", "2026-03-05", ""},    // taken by a shipment
                   {"RE", "D03", "2026-03-05", ""}};   // another distributor's
    for (const auto& r : returns)
        inv_header("RD", r.id, r.distr, r.date,
                   {{"INV_NET_AFTER_TAX", "10"}, {"ORG_INV_ID", r.org}});
    insert_row("DS_SHIPMENT_RET_INV_TBL", {{"DS_SHIPMENT", "B1S9"}, {"RET_INV_ID", "RD"}});
    TT_DS_Shipment& form = load("B1S1");
    EXPECT_EQ(form.Ctrl_Text("ADDRESS"), "1 Nile St");
    EXPECT_EQ(form.Ctrl_Text("TELEPHONE"), "0100");
    EXPECT_EQ(form.Ctrl_Text("RECEIVER_NAME"), "Courier One");
    EXPECT_EQ(form.Ctrl_Text("DLV_REMARKS"), "Left at door");
    EXPECT_EQ(form.Ctrl_Text("ADDRESS_NOTES"), "Old St");
    // The delivery remarks are shown, never written back.
    EXPECT_FALSE(form.Ctrl("DLV_REMARKS")->Saved2Disk());
    auto* earlier = dynamic_cast<O_ComboBox*>(form.Ctrl("PREV_ADDRESS"));
    ASSERT_NE(earlier, nullptr);
    ASSERT_EQ(earlier->Items_Count(), 3);
    EXPECT_EQ(earlier->Item_Value(0, LATIN), "1 Nile St");
    EXPECT_EQ(earlier->Item_Value(1, LATIN), "2 Canal St");

    form.Fill_Returns();
    EXPECT_EQ(grid_ids(*form.RET_INV_GRID, "RET_INV_ID"), "RA RB");
    EXPECT_EQ(Str_To_Num(form.Ctrl_Text("RETURN_TOTAL")), 20);
    form.Fill_Returns();
    EXPECT_EQ(grid_ids(*form.RET_INV_GRID, "RET_INV_ID"), "RA RB");
}

// A supplement shipment takes its distributor, place and notes from an original shipment in
// status "2" or below, is not saved without one and keeps it in its row.
TEST_P(Shipment_Doc_Form, SupplementShipmentTakesItsOriginal) {
    insert_row("DS_SHIPMENT_TYPE_TBL", {{"DS_SHIPMENT_TYPE", "TE"},
                                        {"ID_LEVEL", "E"},
                                        {"SHIPPING_AMOUNT", "0"},
                                        {"NO_SHIPPING_CHARGE", "1"}});
    shipment("B1S0", {{"DISTR_ID", "D03"},
                      {"SHIPMENT_STATUS", "2"},
                      {"ANAME", "الأصل"},
                      {"ADDRESS_NOTES", "Addr 1"},
                      {"PHONE_NOTES", "0123"}});
    shipment("B1S8", {{"SHIPMENT_STATUS", "3"}});
    shipment("B1S1", {{"DS_SHIPMENT_TYPE", "TE"}});
    inv_header("CR", "I1", "D02", "2026-03-10",
               {{"DS_SHIPMENT", "B1S1"}, {"INV_NET_AFTER_TAX", "10"}});
    TT_DS_Shipment& form = load("B1S1");
    const auto may_enter = [&](const char* id) {
        T_Logic ok = Logic_True;
        form.Ctrl(id)->OnPreValidate()(form.Ctrl(id), ok);
        return ok == Logic_True;
    };
    EXPECT_TRUE(may_enter("ORG_SHIPMENT"));
    EXPECT_FALSE(may_enter("DISTR_ID"));
    EXPECT_FALSE(may_enter("SO_ID"));
    // With an invoice listed the type stays.
    EXPECT_FALSE(may_enter("DS_SHIPMENT_TYPE"));
    EXPECT_NE(press_f2(), 0);
    EXPECT_NE(boxes_.texts.back().find("Empty Org. Shipment"), std::string::npos);
    // Delivered, or the shipment itself: no original.
    EXPECT_EQ(enter("ORG_SHIPMENT", "B1S8"), Logic_False);
    EXPECT_EQ(enter("ORG_SHIPMENT", "B1S1"), Logic_False);
    ASSERT_EQ(enter("ORG_SHIPMENT", "B1S0"), Logic_True);
    EXPECT_EQ(form.Ctrl_Text("DISTR_ID"), "D03");
    EXPECT_EQ(form.Ctrl_Text("ADDRESS_NOTES"), "Addr 1");
    EXPECT_EQ(form.Ctrl_Text("PHONE_NOTES"), "0123");
    EXPECT_EQ(Trim_Text(form.Ctrl("REMARKS")->AText()), "الأصل");
    ASSERT_EQ(press_f2(), 0) << (boxes_.texts.empty() ? "" : boxes_.texts.back());
    EXPECT_EQ(Trim_Text(column("DS_SHIPMENT_TBL", "LNAME", "DS_SHIPMENT='B1S1'", "1")), "B1S0");
    EXPECT_EQ(Trim_Text(column("DS_SHIPMENT_TBL", "DISTR_ID", "DS_SHIPMENT='B1S1'", "1")), "D03");
    TT_DS_Shipment& again = load("B1S1");
    EXPECT_EQ(again.Ctrl_Text("ORG_SHIPMENT"), "B1S0");
}

// A sales-order shipment rebuilds its batch from its invoices' orders and is saved only with all
// the batch's invoices; an order chosen on a new one claims its batch's stamp until the form is
// cleared.
TEST_P(Shipment_Doc_Form, SalesOrderShipmentKeepsToItsBatch) {
    insert_row("DS_SHIPMENT_TYPE_TBL", {{"DS_SHIPMENT_TYPE", "TO"},
                                        {"ID_LEVEL", "O"},
                                        {"SHIPPING_AMOUNT", "0"},
                                        {"NO_SHIPPING_CHARGE", "1"}});
    for (const auto& [id, stamp] : {std::pair{"SO1", "ABC-3/1"}, std::pair{"SO2", "ABC-3/2"},
                                    std::pair{"SO3", "ABC-3/3"}, std::pair{"SO7", "XYZ-2/1"}})
        insert_row("SA_SALES_ORDER_HEADER_TBL", {{"DOC_ID", id},
                                                 {"CLOSEDFLAG", "0"},
                                                 {"DISTR_ID", "D02"},
                                                 {"SL_LOC_ID", "1"},
                                                 {"ADELIVERY", stamp},
                                                 {"LREMARKS", std::string("Order ") + id}});
    shipment("B1S1", {{"DS_SHIPMENT_TYPE", "TO"}});
    for (const auto& [inv, order] : {std::pair{"I1", "SO1"}, std::pair{"I2", "SO2"}})
        inv_header("CR", inv, "D02", "2026-03-10",
                   {{"DS_SHIPMENT", "B1S1"}, {"INV_NET_AFTER_TAX", "10"}, {"SO_ID", order}});
    TT_DS_Shipment& form = load("B1S1");
    EXPECT_EQ(form.Order_Stamp().order_stamp, "ABC");
    EXPECT_EQ(form.Order_Stamp().max_order, 3);
    EXPECT_EQ(form.Count_SO_Invoices(), 2);
    EXPECT_EQ(press_f2(), -1);
    ASSERT_GE(boxes_.texts.size(), 2u);
    EXPECT_NE(boxes_.texts[boxes_.texts.size() - 2].find("SO Invoices count are not completed"),
              std::string::npos);
    EXPECT_NE(boxes_.texts.back().find("Used Orders : 2 from 3"), std::string::npos);
    inv_header("CR", "I3", "D02", "2026-03-10",
               {{"DS_SHIPMENT", "B1S1"}, {"INV_NET_AFTER_TAX", "10"}, {"SO_ID", "SO3"}});
    load("B1S1");
    // The batch is complete: a new invoice is asked for first.
    boxes_.texts.clear();
    EXPECT_EQ(form_->Check_Before_New_Invoice(), 0);
    EXPECT_TRUE(boxes_.last_holds("SO Invoices count are completed"));
    ASSERT_EQ(press_f2(), 0) << (boxes_.texts.empty() ? "" : boxes_.texts.back());

    // A new shipment's first order gives it the batch and claims the stamp; another batch's
    // order is then refused; clearing the form gives the stamp back.
    shipment("B1S2", {{"DS_SHIPMENT_TYPE", "TO"}, {"DISTR_ID", ""}});
    TT_DS_Shipment& fresh = load("B1S2");
    ASSERT_EQ(enter("SO_ID", "SO7"), Logic_True)
        << (boxes_.texts.empty() ? "" : boxes_.texts.back());
    EXPECT_EQ(fresh.Order_Stamp().order_stamp, "XYZ");
    EXPECT_EQ(fresh.Ctrl_Text("DISTR_ID"), "D02");
    EXPECT_EQ(fresh.Ctrl_Text("SO_SERIAL_NO"), "XYZ-2/1");
    EXPECT_EQ(count("S_CONCURENCY_TBL", "1=1"), 1);
    fresh.Do_Clear_Form();
    EXPECT_EQ(count("S_CONCURENCY_TBL", "1=1"), 0);
}

// The document buttons act on a loaded shipment in the status they need and ask for the
// distributor, company and place; the return form opens tied to the shipment.
TEST_P(Shipment_Doc_Form, DocumentButtonsActInTheirStatus) {
    TT_DS_Shipment& empty = open_form();
    // Only the buttons open the documents: their cells do not.
    for (const auto& [grid, column] :
         {std::pair{empty.INV_GRID, "INV_DOC_ID"}, std::pair{empty.RET_INV_GRID, "RET_INV_ID"},
          std::pair{empty.ST_DOC_GRID, "ST_DOC_ID"}}) {
        ASSERT_NE(grid, nullptr) << column;
        ASSERT_NE(grid->get_column_by_id(column), nullptr) << column;
        EXPECT_EQ(grid->get_column_by_id(column)->Dont_Fire_Form(), Logic_True) << column;
    }
    boxes_.texts.clear();
    EXPECT_EQ(empty.Show_Ret_Invoice(), nullptr);
    ASSERT_FALSE(boxes_.texts.empty());
    const std::string refused = boxes_.texts.back();
    EXPECT_TRUE(boxes_.last_holds("Shipment is not saved")) << refused;
    shipment("B1S3", {{"SHIPMENT_STATUS", "3"}});
    TT_DS_Shipment& delivered = load("B1S3");
    boxes_.texts.clear();
    EXPECT_EQ(delivered.Show_Invoice(), nullptr);
    EXPECT_EQ(delivered.Show_Stock_Issue(), nullptr);
    EXPECT_TRUE(boxes_.texts.empty());
    shipment("B1S1", {{"DS_SHIPMENT_COMP", ""}});
    TT_DS_Shipment& form = load("B1S1");
    EXPECT_EQ(form.Show_Change_Inv(), nullptr);
    EXPECT_TRUE(boxes_.last_holds("Data is empty"));
    O_Abs_Property* place_only = Get_SA_Params().Add_prop(
        "DS_SHIPMENT_PLACE_IN_INVOICE", PROPERTY_TEXT, "DS_SHIPMENT_PLACE_IN_INVOICE");
    place_only->set_AsText("1");
    Register_DS_Forms();
    plat::Owned<o_preForm> opened{form.Show_Ret_Invoice()};
    place_only->set_AsText("0");
    ASSERT_NE(opened.get(), nullptr) << (boxes_.texts.empty() ? "" : boxes_.texts.back());
    opened->set_release_On_Close(false);
    ASSERT_NE(opened->Get_Control("DS_SHIPMENT"), nullptr);
    EXPECT_EQ(Trim_Text(opened->Get_Control("DS_SHIPMENT")->AsText()), "B1S1");
    EXPECT_EQ(Trim_Text(opened->Get_Control("DISTR_ID")->AsText()), "D02");
}

// With the distributors' zero-padded codes an empty distributor cell shows "000000": the return
// form opened from the shipment still takes the shipment's distributor.
TEST_P(Shipment_Doc_Form, ReturnFormTakesThePaddedDistributor) {
    ASSERT_EQ(DS_Master_Dicts_Start(), 0);
    insert_row("DS_DISTR_TBL", {{"DISTR_ID", "000009"}, {"ANAME", "عضو"}, {"LNAME", "Member"}});
    shipment("B1S1", {{"DISTR_ID", "000009"}});
    TT_DS_Shipment& form = load("B1S1");
    Register_DS_Forms();
    plat::Owned<o_preForm> opened{form.Show_Ret_Invoice()};
    DS_Master_Dicts_End();
    ASSERT_NE(opened.get(), nullptr) << (boxes_.texts.empty() ? "" : boxes_.texts.back());
    opened->set_release_On_Close(false);
    EXPECT_EQ(Trim_Text(opened->Get_Control("DS_SHIPMENT")->AsText()), "B1S1");
    EXPECT_EQ(Trim_Text(opened->Get_Control("DISTR_ID")->AsText()), "000009");
}

// The place and company pair in use follows the country: elsewhere the first pair, in "IND" the
// typed pair, whose place fills the store, state and zone and whose company search keeps to the
// companies priced for the place. Either way only the pair in use is shown and saved, into the
// shipment and its invoices.
TEST_P(Shipment_Doc_Form, PlaceAndCompanyPairFollowsTheCountry) {
    ASSERT_EQ(DS_Master_Dicts_Start(), 0);
    insert_row("DS_SHIPMENT_PLACE_TBL", {{"DS_SHIPMENT_PLACE", "P2"},
                                         {"DS_SHIPMENT_ZONE", "Z2"},
                                         {"DS_STATE", "ST2"},
                                         {"STORE_ID", "S2"},
                                         {"DETAILED", "1"}});
    insert_row("DS_SHIPMENT_COMP_TBL", {{"DS_SHIPMENT_COMP", "C2"}, {"DETAILED", "1"}});
    const std::string country = DS_Country();
    const struct {
        const char *country, *place, *comp, *other_place, *other_comp, *saved;
    } cases[] = {
        {"EGY", "DS_SHIPMENT_PLACE", "DS_SHIPMENT_COMP", "DS_SHIPMENT_PLACE_2",
         "DS_SHIPMENT_COMP_2", "P2 C2 Z2 ST2 "},
        {"IND", "DS_SHIPMENT_PLACE_2", "DS_SHIPMENT_COMP_2", "DS_SHIPMENT_PLACE",
         "DS_SHIPMENT_COMP", "P2 C2 Z2 ST2 S2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        DS_Country() = c.country;
        const std::string id = std::string("B1") + c.country;
        const std::string where = "DS_SHIPMENT='" + id + "'";
        shipment(id, {{"DS_SHIPMENT_TYPE", "T25"}});
        inv_header("CR", "I" + id, "D02", "2026-03-10",
                   {{"DS_SHIPMENT", id}, {"INV_NET_AFTER_TAX", "100"}});
        TT_DS_Shipment& form = load(id);
        EXPECT_STREQ(form.Place_Id(), c.place);
        EXPECT_STREQ(form.Company_Id(), c.comp);
        EXPECT_EQ(form.Ctrl_Text(c.place) + " " + form.Ctrl_Text(c.comp), "P1 C1");
        for (const char* used : {c.place, c.comp}) {
            EXPECT_TRUE(form.Ctrl(used)->Visible()) << used;
            EXPECT_TRUE(form.Ctrl(used)->Saved2Disk()) << used;
        }
        for (const char* other : {c.other_place, c.other_comp}) {
            EXPECT_FALSE(form.Ctrl(other)->Visible()) << other;
            EXPECT_FALSE(form.Ctrl(other)->Enabled()) << other;
            EXPECT_FALSE(form.Ctrl(other)->Saved2Disk()) << other;
        }
        ASSERT_EQ(enter(c.place, "P2"), Logic_True)
            << (boxes_.texts.empty() ? "" : boxes_.texts.back());
        ASSERT_EQ(enter(c.comp, "C2"), Logic_True);
        ASSERT_EQ(press_f2(), 0) << log_text();
        std::string saved;
        for (const char* field :
             {"DS_SHIPMENT_PLACE", "DS_SHIPMENT_COMP", "DS_SHIPMENT_ZONE", "DS_STATE", "STORE_ID"})
            saved += (saved.empty() ? "" : " ") +
                     Trim_Text(column("DS_SHIPMENT_TBL", field, where, "1"));
        EXPECT_EQ(saved, c.saved);
        const std::string invoice_row = "DOC_ID='I" + id + "'";
        EXPECT_EQ(column("AR_INV_TBL", "DS_SHIPMENT_PLACE", invoice_row, "1") + " " +
                      column("AR_INV_TBL", "DS_SHIPMENT_COMP", invoice_row, "1"),
                  "P2 C2");
    }
    // The typed pair takes only codes of its dictionaries; the company search asks for the
    // companies priced for the place.
    ASSERT_EQ(enter("DS_SHIPMENT_PLACE_2", "P2"), Logic_True);
    O_Control* comp = form_->Ctrl("DS_SHIPMENT_COMP_2");
    O_Flds flds;
    comp->Search_Query_Filter_Event()(comp, flds);
    EXPECT_NE(comp->SQL_Where().find("B.DS_SHIPMENT_PLACE = "), std::string::npos);
    EXPECT_NE(comp->SQL_Where().find("P2"), std::string::npos) << comp->SQL_Where();
    EXPECT_EQ(enter("DS_SHIPMENT_COMP_2", "CX"), Logic_False);
    EXPECT_EQ(enter("DS_SHIPMENT_PLACE_2", "PX"), Logic_False);
    DS_Country() = country;
    form_.reset();
    DS_Master_Dicts_End();
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Doc_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
