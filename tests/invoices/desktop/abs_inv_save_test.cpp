// Offscreen tests of saving, deleting and printing an invoice on SQLite and MariaDB: a typed cash
// invoice saves its header, lines and stock voucher and reopens with its lines; a modified one
// rewrites the same voucher; non-stock lines write none; the delete removes it; each refusal of
// the before-save; the log line of a new cash invoice; and a credit invoice handed to its open
// shipment form; a credit invoice saved on a shipment recomputes the shipment's totals.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/basic_sessions.h"
#include "core/sql_pieces.h"
#include "data/text_files.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "directsales/kernel/sa_params.h"
#include "invoices/inv_save_rules.h"
#include "tests/invoices/desktop/abs_inv_lines_fixture.h"
#include "tests/stock/voucher_dict_support.h"

namespace qzv::test {
namespace {

class Inv_Save_Test : public Abs_Inv_Lines_Test {
protected:
    void SetUp() override {
        Abs_Inv_Lines_Test::SetUp();
        if (HasFatalFailure()) return;
        Add_Voucher_Number_Dict("ST_OUT_SAL_VOU_ID");
        // The invoice's offer is saved in its own field only, never in the dictionary's key.
        add_offer_bp_dict();
        std::remove(log_path().c_str());
    }
    std::string log_path() const {
        return Add_Back_Slash(Get_Session_Path(sid_)) + std::string(Inv_Log_File_Name);
    }
    std::string log_text() const {
        std::ifstream file(log_path());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // The form opened as the sales module's menu opens it.
    TD_E_ABS_INV& open_sales() {
        TD_E_ABS_INV& form = open_lines();
        form.set_Owner_Module_Id("SA");
        return form;
    }
    // A cash invoice of D02 typed with two I14 and one I105, its offers filled.
    TD_E_ABS_INV& inv_save_typed() {
        TD_E_ABS_INV& form = open_sales();
        ctrl(form, "DISTR_ID").set_AsText("D02");
        const int first = type_item(form, 0, "I14");
        EXPECT_EQ(type_cell(form, "ST_QTY", first, "2"), Logic_True);
        const int second = type_item(form, 0, "I105");
        EXPECT_EQ(type_cell(form, "ST_QTY", second, "1"), Logic_True);
        form.F_Change_Flag = Logic_False;
        return form;
    }
    int save(TD_E_ABS_INV& form) {
        const int result = form.do_Save_Form_Data();
        EXPECT_EQ(form.F_In_Save, Logic_False);
        return result;
    }
    // Whether a message shown holds the text.
    bool shown(std::string_view text) const {
        for (const std::string& message : messages_.texts)
            if (message.find(text) != std::string::npos) return true;
        return false;
    }
    static std::string Join_Texts(const std::vector<std::string>& texts) {
        std::string all;
        for (const std::string& text : texts) all += text + " | ";
        return all;
    }
    // The stored voucher lines of the invoice: "COUNTER ITEM QTY;" in order.
    std::string voucher_lines(const std::string& vou_id) {
        auto r = outside_.open_query(
            "SELECT COUNTER, ITEM_ID, QTY FROM " + phys("ST_TRANS_DETAILS_TBL") +
            " WHERE TRANS_TYPE='SL_IS_SLO_O' AND VOU_ID=" + Sql_Text_Literal(vou_id) +
            " ORDER BY COUNTER");
        std::string lines;
        while (!r->eof()) {
            lines += r->value("COUNTER").as_text() + " " + r->value("ITEM_ID").as_text() + " " +
                     Num_To_Str(r->value("QTY").as_number()) + ";";
            r->next();
        }
        return lines;
    }
};

// The most used path: typed, saved with its voucher and log line, reopened, modified (the same
// voucher rewritten), then deleted with its voucher.
TEST_P(Inv_Save_Test, ACashInvoiceSavesWithItsVoucherReopensAndDeletes) {
    TD_E_ABS_INV& form = inv_save_typed();
    ASSERT_EQ(save(form), 0) << (messages_.texts.empty() ? "" : messages_.texts.back());
    const std::string doc_id = form.Ctrl_Text("DOC_ID");
    const std::string vou_id = form.Ctrl_Text("STOCK_VOUCHER_ID");
    ASSERT_FALSE(doc_id.empty());
    ASSERT_FALSE(vou_id.empty());
    const std::string id = Sql_Text_Literal(doc_id);
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='CA' AND DOC_ID=" + id + " AND DISTR_ID='D02'"), 1);
    EXPECT_EQ(count("SA_INVOICES_ITEMS_TBL", "DOC_TYPE='CA' AND DOC_ID=" + id), 2);
    // The lines are saved with their numbers.
    EXPECT_EQ(count("SA_INVOICES_ITEMS_TBL", "DOC_TYPE='CA' AND DOC_ID=" + id +
                                                 " AND ((COUNTER='0001' AND ITEM_ID='I14') OR "
                                                 "(COUNTER='0002' AND ITEM_ID='I105'))"),
              2);
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "TRANS_TYPE='SL_IS_SLO_O' AND ORG_VOU=" + id +
                                                " AND TRNSF_TYPE='CA' AND CUS_VEN_ID='D02' AND "
                                                "NO_MODIFY='1' AND STORE_ID=" +
                                                Sql_Text_Literal(Store_Id)),
              1);
    EXPECT_EQ(voucher_lines(vou_id), "0001 I14 2;0002 I105 1;");
    EXPECT_EQ(form.F_A9_S_Serial_List.count(), 1);
    EXPECT_EQ(form.F_AA_S_Serial_List.count(), 2);
    // One log line, not printed (no printing parameters).
    const std::string logged = log_text();
    EXPECT_EQ(
        logged.rfind("not printed -- inv no " + doc_id + "- inv date 2026-03-14- distr D02 amount ",
                     0),
        0u)
        << logged;
    EXPECT_NE(logged.find("- User Id : <ADMIN>  Date :<"), std::string::npos) << logged;

    // Reopened: the same lines and voucher.
    TD_E_ABS_INV& again = open_sales();
    messages_.texts.clear();
    ASSERT_EQ(type_doc_id(again, "CA", doc_id.c_str()), Logic_True)
        << (messages_.texts.empty() ? "" : messages_.texts.back());
    EXPECT_EQ(col(again, "ITEM_ID").Get_AsText(1), "I14");
    EXPECT_EQ(col(again, "ITEM_ID").Get_AsText(2), "I105");
    EXPECT_EQ(num(again, "ST_QTY", 2), 1);
    EXPECT_EQ(again.Ctrl_Text("STOCK_VOUCHER_ID"), vou_id);

    // Modified: the same voucher number with the new lines; no second log line.
    EXPECT_EQ(type_cell(again, "ST_QTY", 1, "3"), Logic_True);
    again.F_Change_Flag = Logic_False;
    ASSERT_EQ(save(again), 0) << (messages_.texts.empty() ? "" : messages_.texts.back());
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "ORG_VOU=" + id), 1);
    EXPECT_EQ(voucher_lines(vou_id), "0001 I14 3;0002 I105 1;");
    EXPECT_EQ(log_text(), logged);

    // Deleted: the voucher goes with it.
    EXPECT_EQ(again.Delete_Form_Data(), Logic_True);
    EXPECT_EQ(count("AR_INV_TBL", "DOC_ID=" + id), 0);
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "ORG_VOU=" + id), 0);
    EXPECT_EQ(count("ST_TRANS_DETAILS_TBL", "VOU_ID=" + Sql_Text_Literal(vou_id)), 0);
}

// After its save the form's lines compare with what the table holds then, also a line whose
// delivered quantity the save's own update changed (a non-stock line delivers nothing, where the
// line was written with its store quantity): unchanged since, they pass; a line another user
// changes afterwards does not.
TEST_P(Inv_Save_Test, TheSavedLinesKeepWhatTheTableHoldsAfterTheSave) {
    TD_E_ABS_INV& form = inv_save_typed();
    col(form, "ITEM_TYPE").Set_AsNum(2, 1);
    ASSERT_EQ(save(form), 0) << Join_Texts(messages_.texts);
    const std::string line_of =
        "DOC_TYPE='CA' AND DOC_ID=" + Sql_Text_Literal(form.Ctrl_Text("DOC_ID")) + " AND COUNTER=";
    EXPECT_EQ(count("SA_INVOICES_ITEMS_TBL", line_of + "'0001' AND DLV_QTY=2"), 1);
    EXPECT_EQ(count("SA_INVOICES_ITEMS_TBL", line_of + "'0002' AND DLV_QTY=0"), 1);
    O_Grid& grid = *form.Items_Grid();
    EXPECT_EQ(grid.Data_Table_Changed(), 0);
    outside_.execute("UPDATE " + phys("SA_INVOICES_ITEMS_TBL") + " SET DLV_QTY = 5 WHERE " +
                     line_of + "'0002'");
    EXPECT_EQ(grid.Row_Data_Changed(1), 0);
    EXPECT_EQ(grid.Row_Data_Changed(2), -1176);
}

// The gift tick is not stored: a reopened gift line shows it ticked by its kind, a sale line not.
TEST_P(Inv_Save_Test, AReopenedGiftLineShowsItsGiftTick) {
    TD_E_ABS_INV& form = inv_save_typed();
    EXPECT_EQ(type_cell(form, "IS_GIFT", 2, "1"), Logic_True);
    EXPECT_EQ(num(form, "GIFT_TYPE", 2), 2);
    form.F_Change_Flag = Logic_False;
    ASSERT_EQ(save(form), 0) << (messages_.texts.empty() ? "" : messages_.texts.back());
    const std::string doc_id = form.Ctrl_Text("DOC_ID");

    TD_E_ABS_INV& again = open_sales();
    ASSERT_EQ(type_doc_id(again, "CA", doc_id.c_str()), Logic_True);
    EXPECT_EQ(col(again, "IS_GIFT").Get_AsText(1), "0");
    EXPECT_EQ(col(again, "IS_GIFT").Get_AsText(2), "1");
    EXPECT_EQ(num(again, "GIFT_TYPE", 2), 2);
}

// Each refusal of the before-save leaves nothing written; the held distributor is invoiced with
// the membership-fees item, which releases him; lines of non-stock items write no voucher.
TEST_P(Inv_Save_Test, TheRefusalsBeforeSaveAndAVoucherOnlyForStockLines) {
    TD_E_ABS_INV& form = inv_save_typed();
    outside_.execute("UPDATE " + phys("DS_DISTR_TBL") + " SET HOLD_CRE='1' WHERE DISTR_ID='D02'");
    auto refused = [&](const char* message) {
        messages_.texts.clear();
        EXPECT_NE(save(form), 0) << message;
        EXPECT_TRUE(shown(message)) << message << ": " << Join_Texts(messages_.texts);
        EXPECT_EQ(count("AR_INV_TBL"), 0) << message;
    };
    refused("Has no Distr. Inv");
    form.Get_DS_Params().Param("DS_NEW_DISTR_FEES_ITEM")->set_AsText("I105");

    form.F_Change_Flag = Logic_True;
    refused("Data Changed without recalc. Offers");
    form.F_Change_Flag = Logic_False;

    const Text_Lines validated = form.F_Inv_Items_List;
    form.F_Inv_Items_List.clear();
    refused("Code Does Not Exist In Master File");
    form.F_Inv_Items_List = validated;

    col(form, "QTY").Set_AsNum(1, 1);
    refused("St Qty more than inv Qty");
    col(form, "QTY").Set_AsNum(1, 2);

    ctrl(form, "FLAG_TYPE").set_AsText("CR");
    refused("Empty Shipment Code");
    ctrl(form, "FLAG_TYPE").set_AsText("CA");

    TD_E_ABS_INV& empty = open_sales();
    ctrl(empty, "DISTR_ID").set_AsText("D03");
    messages_.texts.clear();
    EXPECT_NE(save(empty), 0);
    EXPECT_TRUE(shown("Grid has empty data")) << Join_Texts(messages_.texts);

    // Non-stock lines move no stock: saved without a voucher; the fees item released the hold.
    for (int row : {1, 2}) col(form, "ITEM_TYPE").Set_AsNum(row, 1);
    ASSERT_EQ(save(form), 0) << (messages_.texts.empty() ? "" : messages_.texts.back());
    EXPECT_EQ(count("AR_INV_TBL"), 1);
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "TRANS_TYPE='SL_IS_SLO_O'"), 0);
    EXPECT_TRUE(Is_Empty_Text(form.Ctrl_Text("STOCK_VOUCHER_ID")));
    EXPECT_EQ(count("DS_DISTR_TBL", "DISTR_ID='D02' AND HOLD_CRE='0'"), 1);
}

// With the program's master dictionaries loaded, as in the program, the invoice offer list names
// its dictionary (DS_OFFER_BP), a column the invoices lack: the list still keeps its offer in
// INST_NO alone, so the invoice saves, and it reopens with its lines.
TEST_P(Inv_Save_Test, WithTheDictionariesLoadedTheInvoiceSavesAndReopens) {
    ASSERT_EQ(DS_Master_Dicts_Start(), 0);
    TD_E_ABS_INV& form = inv_save_typed();
    EXPECT_EQ(save(form), 0) << Join_Texts(messages_.texts);
    const std::string doc_id = form.Ctrl_Text("DOC_ID");
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='CA' AND DOC_ID=" + Sql_Text_Literal(doc_id)), 1);
    TD_E_ABS_INV& again = open_sales();
    ASSERT_EQ(type_doc_id(again, "CA", doc_id.c_str()), Logic_True) << Join_Texts(messages_.texts);
    EXPECT_EQ(col(again, "ITEM_ID").Get_AsText(1), "I14");
    EXPECT_EQ(num(again, "ST_QTY", 1), 2);
    DS_Master_Dicts_End();
}

// A reopened invoice that took the store's whole stock of an item is lowered: its own stored
// issue counts as available again, and no more than the store held before it.
TEST_P(Inv_Save_Test, AReopenedInvoiceLowersALineThatTookTheWholeStock) {
    TD_E_ABS_INV& form = open_sales();
    ctrl(form, "DISTR_ID").set_AsText("D02");
    const int row = type_item(form, 0, "I14");
    ASSERT_EQ(type_cell(form, "ST_QTY", row, "10"), Logic_True);  // all there is
    form.F_Change_Flag = Logic_False;
    ASSERT_EQ(save(form), 0) << Join_Texts(messages_.texts);
    const std::string doc_id = form.Ctrl_Text("DOC_ID");
    const std::string vou_id = form.Ctrl_Text("STOCK_VOUCHER_ID");

    TD_E_ABS_INV& again = open_sales();
    ASSERT_EQ(type_doc_id(again, "CA", doc_id.c_str()), Logic_True);
    messages_.texts.clear();
    EXPECT_EQ(type_cell(again, "ST_QTY", 1, "9"), Logic_True) << Join_Texts(messages_.texts);
    EXPECT_EQ(type_cell(again, "ST_QTY", 1, "11"), Logic_False);
    EXPECT_EQ(type_cell(again, "ST_QTY", 1, "9"), Logic_True) << Join_Texts(messages_.texts);
    again.F_Change_Flag = Logic_False;
    ASSERT_EQ(save(again), 0) << Join_Texts(messages_.texts);
    EXPECT_EQ(voucher_lines(vou_id), "0001 I14 9;");
}

// A reopened invoice filled again earns its BP offer's prize once: neither its stored BP nor its
// stored prize line counts a second time beside the invoice as it is now.
TEST_P(Inv_Save_Test, AReopenedInvoiceEarnsItsBPOfferPrizeOnce) {
    item("P1", "0", "0", "0");
    stock("P1", "50");
    insert_row("DS_OFFER_BP_TBL", {{"DS_OFFER_BP", "B1"},
                                   {"FOR_PROGRAMS", "0"},
                                   {"FROM_DATE", "2026-03-01"},
                                   {"TO_DATE", "2026-03-31"},
                                   {"OFFER_BP", "100"},
                                   {"HELD", "0"},
                                   {"FOR_ALL_INV", "0"}});
    insert_row("DS_OFFER_BP_PRIZE_TBL",
               {{"DS_OFFER_BP", "B1"}, {"COUNTER", "1"}, {"ITEM_ID", "P1"}, {"QTY", "1"}});
    const auto prize_qty = [](TD_E_ABS_INV& form) {
        double qty = 0;
        for (int row = 1; row <= form.Items_Grid()->Row_Count(); ++row)
            if (form.Cell_Text("ITEM_ID", row) == "P1" && form.Gift_Type(row) == 7)
                qty += static_cast<double>(form.Cell_Num("QTY", row));
        return qty;
    };
    TD_E_ABS_INV& form = open_sales();
    ctrl(form, "DISTR_ID").set_AsText("D02");
    const int row = type_item(form, 0, "I14");
    ASSERT_EQ(type_cell(form, "ST_QTY", row, "6"), Logic_True);  // 150 BP
    form.Offer_BP_BtnClick(nullptr);
    EXPECT_EQ(prize_qty(form), 1);
    ASSERT_EQ(save(form), 0) << Join_Texts(messages_.texts);
    const std::string doc_id = form.Ctrl_Text("DOC_ID");

    TD_E_ABS_INV& again = open_sales();
    ASSERT_EQ(type_doc_id(again, "CA", doc_id.c_str()), Logic_True);
    EXPECT_EQ(prize_qty(again), 1);
    again.Offer_BP_BtnClick(nullptr);
    EXPECT_EQ(prize_qty(again), 1);
    // A second invoice of the month still counts the first one's BP and prize: 150 + 50 BP
    // earn two prizes, one of them already received.
    TD_E_ABS_INV& second = open_sales();
    ctrl(second, "DISTR_ID").set_AsText("D02");
    ASSERT_EQ(type_cell(second, "ST_QTY", type_item(second, 0, "I14"), "2"), Logic_True);
    second.Offer_BP_BtnClick(nullptr);
    EXPECT_EQ(prize_qty(second), 1);
}

// A credit invoice typed on an open shipment: its save writes the shipment's totals anew (the
// stale total replaced by the invoice's value, the weight of its two I14 of 1.25 kg each, not
// rounded to whole kilograms, on the invoice or the shipment).
TEST_P(Inv_Save_Test, ACreditInvoiceSavedRecomputesItsShipmentTotals) {
    outside_.execute("UPDATE " + phys("ST_ITEM_TBL") +
                     " SET ITEM_WEIGHT = 1.25 WHERE ITEM_ID = 'I14'");
    insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", "S1"},
                                   {"DISTR_ID", "D02"},
                                   {"DOC_DATE", "2026-03-14"},
                                   {"SHIPMENT_STATUS", "1"},
                                   {"INVOICES_TOTAL", "99"}});
    Register_DS_Forms();
    auto* made = plat::Class_Registry::Global().Create("TD_E_CR_INV", nullptr);
    forms_.emplace_back(made);
    auto& form = *dynamic_cast<TD_E_ABS_INV*>(made);
    form.set_session_id(sid_);
    for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM})
        form.set_perm_item(right, Logic_True);
    form.set_Owner_Module_Id("SA");
    form.force_Start_Form();
    col(form, "ITEM_ID").force_Load_From_Dict();
    ctrl(form, "DISTR_ID").set_AsText("D02");
    ctrl(form, "DS_SHIPMENT").set_AsText("S1");
    ASSERT_EQ(ctrl(form, "DS_SHIPMENT").DoValidate(), Logic_True) << Join_Texts(messages_.texts);
    const int row = type_item(form, 0, "I14");
    ASSERT_EQ(type_cell(form, "ST_QTY", row, "2"), Logic_True);
    form.F_Change_Flag = Logic_False;
    ASSERT_EQ(save(form), 0) << Join_Texts(messages_.texts);
    const std::string id = Sql_Text_Literal(form.Ctrl_Text("DOC_ID"));
    ASSERT_EQ(count("AR_INV_TBL", "FLAG_TYPE='CR' AND DS_SHIPMENT='S1' AND DOC_ID=" + id), 1);
    auto r = outside_.open_query(
        "SELECT A.INV_NET_AFTER_TAX AS INV, S.INVOICES_TOTAL AS TOTAL, "
        "S.SHIPMENT_AMOUNT AS AMOUNT, S.SHIP_TOTAL_WEIGHT AS WEIGHT, A.INV_WEIGHT AS INV_WEIGHT "
        "FROM " +
        phys("AR_INV_TBL") + " A, " + phys("DS_SHIPMENT_TBL") +
        " S WHERE S.DS_SHIPMENT = 'S1' AND A.DOC_ID = " + id);
    ASSERT_FALSE(r->eof());
    const long double value = r->value("INV").as_number();
    EXPECT_GT(value, 0);
    EXPECT_NEAR(static_cast<double>(r->value("TOTAL").as_number()), static_cast<double>(value),
                0.001);
    EXPECT_NEAR(static_cast<double>(r->value("AMOUNT").as_number()), static_cast<double>(value),
                0.001);
    EXPECT_NEAR(static_cast<double>(r->value("WEIGHT").as_number()), 2.5, 0.001);
    EXPECT_NEAR(static_cast<double>(r->value("INV_WEIGHT").as_number()), 2.5, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Backends, Inv_Save_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
