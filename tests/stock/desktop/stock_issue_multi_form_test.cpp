// Offscreen tests of the multi-invoice issue on SQLite and MariaDB, opened by its menu id: three
// credit invoices of a distributor owe 4 and 3 of I14 and 1 and 2 of I105; with 6 of I14 in the
// store I14 is left out of the fill entirely, with 7 every line is filled. F2 writes one voucher
// per invoice stamped with the document's number under the branch prefix, each weighing its own
// lines, and hands the invoices to the store; reopened, the document shows its invoices and
// lines, and its deletion removes the vouchers and logs the document and each line under one
// code. A credit document without a shipment or a line above its invoice is refused. An
// invoice another program holds stops the fill with -1160 and empty grids. With the shipment
// form open on the shipment, the save hands it the vouchers and saves its header; the print
// command finds its layout; the bag line follows the last invoice left.
#include "stock/desktop/stock_issue_multi_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/record_locks.h"
#include "directsales/kernel/ds_module_state.h"
#include "shipments/desktop/shipment_form.h"
#include "tests/stock/desktop/stock_forms_fixture.h"
#include "ui/controls/data_control.h"
#include "ui/controls/open_forms.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

class Stock_Issue_Multi_Form_Test : public Stock_Forms_Test {
protected:
    void SetUp() override {
        Stock_Forms_Test::SetUp();
        if (HasFatalFailure()) return;
        DS_Branch_Prefix() = "01";
        Set_DS_Dicts_Numbering(sid_);
        Instance_Id() = "T$SA01";
        Get_SA_Params().Param_By_Key("DS_BAG_ITEM")->set_AsText("");
        outside_.execute("UPDATE " + phys("ST_ITEM_TBL") +
                         " SET ITEM_WEIGHT = 2 WHERE ITEM_ID = 'I14'");
        outside_.execute("UPDATE " + phys("ST_ITEM_TBL") +
                         " SET ITEM_WEIGHT = 3 WHERE ITEM_ID = 'I105'");
        form_.reset(open_by_id<TT_DS_Stock_issue_multi>("T_DS_STOCK_ISSUE_MULTI"));
        ASSERT_NE(form_.get(), nullptr);
        const std::string loc = form_->Ctrl_Text("LOC_ID");
        // The distributor as the form's code format writes it.
        form_->Ctrl("DISTR_ID")->set_AsText("D02");
        distr_ = form_->Ctrl_Text("DISTR_ID");
        form_->Ctrl("DISTR_ID")->Init_Data();
        // Invoice, date, item, quantity.
        const struct {
            const char *inv, *date, *item, *qty;
        } lines[] = {{"V1", "2026-12-01", "I14", "4"},
                     {"V2", "2026-12-02", "I14", "3"},
                     {"V2", "2026-12-02", "I105", "1"},
                     {"V3", "2026-12-03", "I105", "2"}};
        int counter = 0;
        for (const auto& l : lines) {
            if (count("AR_INV_TBL", std::string("DOC_ID='") + l.inv + "'") == 0)
                insert_row("AR_INV_TBL", {{"FLAG_TYPE", "CR"},
                                          {"DOC_ID", l.inv},
                                          {"DOC_DATE", l.date},
                                          {"DISTR_ID", distr_},
                                          {"SL_LOC_ID", loc},
                                          {"DS_SHIPMENT", "SH1"},
                                          {"VOU_SIGN", "1"},
                                          {"VOID", "0"}});
            insert_row("SA_INVOICES_ITEMS_TBL", {{"DOC_TYPE", "CR"},
                                                 {"DOC_ID", l.inv},
                                                 {"COUNTER", "000" + std::to_string(++counter)},
                                                 {"ITEM_ID", l.item},
                                                 {"QTY", l.qty},
                                                 {"ST_QTY", "0"},
                                                 {"PACK_UNITS", "1"},
                                                 {"GIFT_TYPE", "0"}});
        }
        stock("I105", "5");
    }
    void TearDown() override {
        form_.reset();
        DS_Branch_Prefix().clear();
        Stock_Forms_Test::TearDown();
    }
    void choose_distributor() {
        form_->Ctrl("INV_TYPE")->set_AsText("CR");
        form_->INV_TYPEChangeValue();
        form_->Ctrl("DISTR_ID")->set_AsText("D02");
        form_->Ctrl("DS_SHIPMENT")->set_AsText("SH1");
    }
    // "invoice item qty;" of the item lines.
    std::string lines() {
        O_Grid& grid = *form_->ITEMS_GRID;
        std::string text;
        for (int row = 1; row <= grid.Row_Count(); ++row)
            if (!Trim_Text(grid.Get_astext("ID_COL", row)).empty())
                text += Trim_Text(grid.Get_astext("ITEM_INV_ID", row)) + " " +
                        Trim_Text(grid.Get_astext("ID_COL", row)) + " " +
                        Num_To_Str(Str_To_Num(grid.Get_astext("QTY_COL", row))) + ";";
        return text;
    }
    std::string invoices() {
        O_Grid& grid = *form_->INV_GRID;
        std::string text;
        for (int row = 1; row <= grid.Row_Count(); ++row)
            if (!Trim_Text(grid.Get_astext("INV_DOC_ID", row)).empty())
                text += Trim_Text(grid.Get_astext("INV_DOC_ID", row)) + ";";
        return text;
    }

    plat::Owned<TT_DS_Stock_issue_multi> form_;
    std::string distr_;
};

TEST_P(Stock_Issue_Multi_Form_Test, FilledSavedReopenedAndDeleted) {
    choose_distributor();
    // 4 + 3 of I14 owed with 6 in the store: I14 is left out; I105 is served.
    stock("I14", "6");
    ASSERT_EQ(form_->Fill_Invoices(), 0);
    EXPECT_EQ(lines(), "V3 I105 2;V2 I105 1;");
    EXPECT_EQ(invoices(), "V3;V2;");
    // With 7 every line is filled and every invoice listed.
    insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "ST_RC_STI_I"},
                                        {"VOU_ID", "IN-MORE"},
                                        {"ITEM_ID", "I14"},
                                        {"QTY", "1"},
                                        {"VOU_SIGN", "1"},
                                        {"STORE_ID", Store_Id}});
    ASSERT_EQ(form_->Fill_Invoices(), 0);
    EXPECT_EQ(lines(), "V3 I105 2;V2 I105 1;V2 I14 3;V1 I14 4;");
    EXPECT_EQ(invoices(), "V3;V2;V1;");
    EXPECT_EQ(count("S_CONCURENCY_TBL", "FORM_ID='T_DS_STOCK_ISSUE_MULTI'"), 3);

    press_f2(*form_);
    ASSERT_EQ(count("ST_TRANS_HEADERS_TBL", "TRANS_TYPE='SL_IS_SLO_O'"), 3)
        << ::testing::PrintToString(messages_.texts) << error_log_tail();
    auto r = outside_.open_query("SELECT DISTINCT TO_PRJ_ID FROM " + phys("ST_TRANS_HEADERS_TBL") +
                                 " WHERE TRANS_TYPE='SL_IS_SLO_O'");
    const std::string number = Trim_Text(r->value("TO_PRJ_ID").as_text());
    r->next();
    EXPECT_TRUE(r->eof()) << "one number for every voucher";
    EXPECT_EQ(number.substr(0, 2), "01") << number;
    // Each voucher weighs its own lines: V2 3 x 2 + 1 x 3.
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "ORG_VOU='V2' AND LABOR=9 AND DS_SHIPMENT='SH1'"), 1);
    EXPECT_EQ(count("ST_TRANS_DETAILS_TBL", "TRANS_TYPE='SL_IS_SLO_O' AND VOU_SIGN=-1"), 4);
    EXPECT_EQ(count("AR_INV_TBL", "REC_OWNER='O'"), 3);

    // Reopened: its invoices and lines from the vouchers; deleted: one document row and one row
    // per line under one code.
    form_.reset(open_by_id<TT_DS_Stock_issue_multi>("T_DS_STOCK_ISSUE_MULTI"));
    form_->Ctrl("TO_PRJ_ID")->set_AsText(number);
    ASSERT_EQ(form_->Ctrl("TO_PRJ_ID")->DoValidate(), Logic_True);
    ASSERT_EQ(form_->RecExist(), Logic_True);
    EXPECT_EQ(form_->Ctrl_Text("DISTR_ID"), distr_);
    EXPECT_EQ(invoices(), "V3;V2;V1;");
    EXPECT_EQ(Trim_Text(form_->INV_GRID->Get_astext("INV_DATE", 1)), "2026-12-03");
    EXPECT_EQ(lines(), "V3 I105 2;V2 I105 1;V2 I14 3;V1 I14 4;");
    ASSERT_EQ(form_->Delete_Form_Data(), Logic_True)
        << ::testing::PrintToString(messages_.texts) << error_log_tail();
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "TRANS_TYPE='SL_IS_SLO_O'"), 0);
    EXPECT_EQ(count("ST_TRANS_DETAILS_TBL", "TRANS_TYPE='SL_IS_SLO_O'"), 0);
    EXPECT_EQ(count("DS_ISSUE_DEL_TBL",
                    "TRANS_TYPE='DS_STOCK_ISSUE_MULTI' AND COUNTER='0000' AND "
                    "VOU_ID='" +
                        number + "'"),
              1);
    EXPECT_EQ(count("DS_ISSUE_DEL_TBL", "TRANS_TYPE='SL_IS_SLO_O'"), 4);
    auto codes = outside_.open_query("SELECT COUNT(DISTINCT TRANS_CODE) AS N FROM " +
                                     phys("DS_ISSUE_DEL_TBL"));
    EXPECT_EQ(codes->value("N").as_integer(), 1);
}

// A credit document without a shipment, or a line above what its invoice owes, writes nothing.
TEST_P(Stock_Issue_Multi_Form_Test, ASaveIsRefused) {
    stock("I14", "7");
    const struct {
        const char *shipment, *qty, *message;
    } cases[] = {{"", "2", "20052"}, {"SH1", "3", "1219"}};
    for (const auto& c : cases) {
        form_.reset(open_by_id<TT_DS_Stock_issue_multi>("T_DS_STOCK_ISSUE_MULTI"));
        choose_distributor();
        ASSERT_EQ(form_->Fill_Invoices(), 0);
        form_->Ctrl("DS_SHIPMENT")->set_AsText(c.shipment);
        // The first line is V3's 2 of I105.
        form_->ITEMS_GRID->Set_astext("QTY_COL", 1, c.qty);
        messages_.texts.clear();
        press_f2(*form_);
        EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "TRANS_TYPE='SL_IS_SLO_O'"), 0) << c.message;
        EXPECT_EQ(count("AR_INV_TBL", "REC_OWNER='O'"), 0) << c.message;
        const std::string shown = ::testing::PrintToString(messages_.texts);
        // Shown once.
        EXPECT_EQ(messages_.texts.size(), 1u) << shown;
        EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
    }
}

TEST_P(Stock_Issue_Multi_Form_Test, AnInvoiceHeldElsewhereStopsTheFill) {
    stock("I14", "7");
    Instance_Id() = "T$SA02";
    ASSERT_EQ(Lock_Dict_Val(sid_, "SA", "AR_CREDIT_INV", "V1", "T_DS_CASH_INV"), 0);
    Instance_Id() = "T$SA01";
    choose_distributor();
    EXPECT_EQ(form_->Fill_Invoices(), -1160);
    EXPECT_EQ(lines(), "");
    EXPECT_EQ(invoices(), "");
    EXPECT_EQ(messages_.texts.size(), 1u) << ::testing::PrintToString(messages_.texts);
}

// The sales vouchers of invoices and single issues carry no document number: the empty number
// of a new document shows none of them as a saved document.
TEST_P(Stock_Issue_Multi_Form_Test, AnEmptyNumberIsANewDocument) {
    insert_row("ST_TRANS_HEADERS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"},
                                        {"VOU_ID", "INV-VOU"},
                                        {"TO_PRJ_ID", ""},
                                        {"ORG_VOU", "V1"},
                                        {"STORE_ID", Store_Id}});
    form_->Ctrl("TO_PRJ_ID")->set_AsText("");
    EXPECT_EQ(form_->Ctrl("TO_PRJ_ID")->DoValidate(), Logic_True);
    EXPECT_EQ(form_->RecExist(), Logic_False);
    EXPECT_EQ(invoices(), "");
}

// The shipment form open on the invoices' shipment (numbered under the branch prefix): the
// save puts the three vouchers into its issue grid, saves
// its header with their weight (4 x 2 + 3 x 2 + 1 x 3 + 2 x 3) and shows it in place of this
// form.
TEST_P(Stock_Issue_Multi_Form_Test, VouchersGoIntoTheOpenShipmentForm) {
    stock("I14", "7");
    outside_.execute("UPDATE " + phys("AR_INV_TBL") + " SET DS_SHIPMENT = '01SH1'");
    insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", "01SH1"},
                                   {"DISTR_ID", distr_},
                                   {"DOC_DATE", "2026-12-01"},
                                   {"SHIPMENT_STATUS", "0"}});
    Register_DS_Ship_Forms();
    plat::Owned<TT_DS_Shipment> shipment(open_by_id<TT_DS_Shipment>("T_DS_SHIPMENT"));
    ASSERT_NE(shipment.get(), nullptr);
    for (T_Perm_Type perm : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM})
        shipment->set_perm_item(perm, Logic_True);
    shipment->Show();
    Add_Open_Form(shipment.get());
    shipment->Ctrl("DS_SHIPMENT")->set_AsText("01SH1");
    ASSERT_EQ(shipment->Ctrl("DS_SHIPMENT")->DoValidate(), Logic_True)
        << ::testing::PrintToString(messages_.texts);
    ASSERT_EQ(shipment->RecExist(), Logic_True);

    // Opened beside the shipment form, the form offers the way back to it.
    form_.reset(open_by_id<TT_DS_Stock_issue_multi>("T_DS_STOCK_ISSUE_MULTI"));
    EXPECT_TRUE(form_->Shipment_form_Btn->Visible());
    choose_distributor();
    form_->Ctrl("DS_SHIPMENT")->set_AsText("01SH1");
    ASSERT_EQ(form_->Fill_Invoices(), 0);
    press_f2(*form_);
    ASSERT_EQ(count("ST_TRANS_HEADERS_TBL", "TRANS_TYPE='SL_IS_SLO_O'"), 3)
        << ::testing::PrintToString(messages_.texts) << error_log_tail();

    std::set<std::string> listed, written;
    O_Grid& issues = *shipment->ST_DOC_GRID;
    for (int row = 1; row <= issues.Row_Count(); ++row)
        if (const std::string id = Trim_Text(issues.Get_astext("ST_DOC_ID", row)); !id.empty())
            listed.insert(id);
    auto vouchers = outside_.open_query("SELECT VOU_ID FROM " + phys("ST_TRANS_HEADERS_TBL") +
                                        " WHERE TRANS_TYPE='SL_IS_SLO_O'");
    for (; !vouchers->eof(); vouchers->next())
        written.insert(Trim_Text(vouchers->value("VOU_ID").as_text()));
    EXPECT_EQ(listed, written);
    auto weight = outside_.open_query("SELECT ACTUAL_WEIGHT FROM " + phys("DS_SHIPMENT_TBL") +
                                      " WHERE DS_SHIPMENT='01SH1'");
    EXPECT_EQ(weight->value("ACTUAL_WEIGHT").as_number(), 23) << error_log_tail();
    EXPECT_FALSE(form_->Visible());
    EXPECT_TRUE(shipment->Visible());
    form_.reset();
}

// The print command prints the saved document in the store's picking order (shelf, then bin)
// by the layout STK_ISSUE_MULTI, and says so when the layout is missing.
TEST_P(Stock_Issue_Multi_Form_Test, PrintedByItsLayoutInPickingOrder) {
    stock("I14", "7");
    outside_.execute("UPDATE " + phys("ST_ITEM_TBL") +
                     " SET SHELF_NO = 'A', BIN_LOC = '2' WHERE ITEM_ID = 'I14'");
    outside_.execute("UPDATE " + phys("ST_ITEM_TBL") +
                     " SET SHELF_NO = 'A', BIN_LOC = '1' WHERE ITEM_ID = 'I105'");
    choose_distributor();
    ASSERT_EQ(form_->Fill_Invoices(), 0);
    press_f2(*form_);
    auto r = outside_.open_query("SELECT DISTINCT TO_PRJ_ID FROM " + phys("ST_TRANS_HEADERS_TBL") +
                                 " WHERE TRANS_TYPE='SL_IS_SLO_O'");
    ASSERT_FALSE(r->eof()) << ::testing::PrintToString(messages_.texts);
    const std::string number = Trim_Text(r->value("TO_PRJ_ID").as_text());
    form_.reset(open_by_id<TT_DS_Stock_issue_multi>("T_DS_STOCK_ISSUE_MULTI"));
    for (T_Perm_Type perm : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM})
        form_->set_perm_item(perm, Logic_True);
    form_->Ctrl("TO_PRJ_ID")->set_AsText(number);
    ASSERT_EQ(form_->Ctrl("TO_PRJ_ID")->DoValidate(), Logic_True);
    ASSERT_EQ(form_->RecExist(), Logic_True);

    const std::filesystem::path layouts = std::filesystem::path(Get_Session_Path(sid_)) / "PrePrn";
    std::filesystem::create_directories(layouts);
    const std::filesystem::path layout = layouts / "STK_ISSUE_MULTI_E.ini";
    std::filesystem::remove(layout);
    for (bool found : {false, true}) {
        if (found) std::ofstream(layout) << "";
        messages_.texts.clear();
        form_->Do_Print_Form(nullptr);
        const std::string shown = ::testing::PrintToString(messages_.texts);
        EXPECT_EQ(shown.find("-1241") != std::string::npos ||
                      shown.find("not available") != std::string::npos,
                  !found)
            << shown;
        EXPECT_EQ(lines(), "V3 I105 2;V2 I105 1;V2 I14 3;V1 I14 4;") << "I105 (bin 1) first";
    }
    std::filesystem::remove(layout);
}

// Deleting an invoice row takes its item lines and moves the bag line, recounted, to the last
// invoice left: 2 x 5 + 1 x 5 + 3 x 3 + 4 x 3 = 36 BP take 4 bags on V1; without V1, 24 take 3
// on V2.
TEST_P(Stock_Issue_Multi_Form_Test, TheBagLineFollowsTheLastInvoice) {
    stock("I14", "7");
    item("BAG", "0", "0", "0");
    outside_.execute("UPDATE " + phys("ST_ITEM_TBL") + " SET VOLUM = 3 WHERE ITEM_ID = 'I14'");
    outside_.execute("UPDATE " + phys("ST_ITEM_TBL") + " SET VOLUM = 5 WHERE ITEM_ID = 'I105'");
    for (const auto& [key, value] : {std::pair{"DS_BAG_ITEM", "BAG"}, std::pair{"DS_PAG_BP", "0"},
                                     std::pair{"DS_NO_BAG_WITH_SHIPMENT", "0"}})
        Get_SA_Params().Param_By_Key(key)->set_AsText(value);
    choose_distributor();
    ASSERT_EQ(form_->Fill_Invoices(), 0);
    EXPECT_EQ(lines(), "V3 I105 2;V2 I105 1;V2 I14 3;V1 I14 4;V1 BAG 4;");
    // V1's row deleted as the user deletes it (confirmed).
    O_Grid& invoices_grid = *form_->INV_GRID;
    for (int row = 1; row <= invoices_grid.Row_Count(); ++row)
        if (Trim_Text(invoices_grid.Get_astext("INV_DOC_ID", row)) == "V1") {
            invoices_grid.Go_To_Row(invoices_grid.First_Tab_Col(), row);
            invoices_grid.Delete_Current_Row_By_Key();
            break;
        }
    EXPECT_EQ(invoices(), "V3;V2;");
    EXPECT_EQ(lines(), "V3 I105 2;V2 I105 1;V2 I14 3;V2 BAG 3;");
    Get_SA_Params().Param_By_Key("DS_BAG_ITEM")->set_AsText("");
}

INSTANTIATE_TEST_SUITE_P(Backends, Stock_Issue_Multi_Form_Test,
                         ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
