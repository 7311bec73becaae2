// Offscreen tests of the compensation document form on SQLite and MariaDB: rows typed against a
// credit invoice and a sales issue voucher take their quantities from them, a quantity above the
// issued one is refused (1029); the save applies the rows and books the damage out, a repeated
// save leaves what one application left, the delete gives everything back; the shipments are
// refreshed after the save and after the delete; a rolled-back save shows the damage voucher it
// had; and the items are printed per invoice and voucher.
#include "invoices/desktop/compensate_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "invoices/change_inv_rules.h"
#include "invoices/desktop/compensate_inv_items_form.h"
#include "shipments/shipment_weights.h"
#include "tests/invoices/desktop/abs_inv_lines_fixture.h"
#include "tests/stock/voucher_dict_support.h"
#include "ui/controls/control_search.h"

namespace qzv::test {
namespace {

class Compensate_Form_Test : public Abs_Inv_Lines_Test {
protected:
    void SetUp() override {
        Abs_Inv_Lines_Test::SetUp();
        if (HasFatalFailure()) return;
        Add_Voucher_Number_Dict("ST_OUT_SAL_VOU_ID");
        Add_Voucher_Number_Dict("ST_DAM_VOU_ID");
        auto dict = New_Dict("DS_COMPENSATE");
        dict->set_Fld_Names_Arab("DS_COMPENSATE");
        dict->FStatus = dtVoucher;
        dict->set_Auto_Type(atContinous);
        dict->Format().set_Length(10);
        dict->Format().set_Pad_Zero(Logic_True);
        dict->set_master_Table_Info_Name("DS_COMPENSATE_TBL");
        Get_Module_Dict_List().Add(dict.release());
        insert_row("DS_SHIPMENT_TBL",
                   {{"DS_SHIPMENT", "SH1"}, {"SHIPMENT_STATUS", "1"}, {"DISTR_ID", "D02"}});
        insert_row("DS_SHIPMENT_TBL",
                   {{"DS_SHIPMENT", "SH2"}, {"SHIPMENT_STATUS", "1"}, {"DISTR_ID", "D03"}});
        // Credit invoice 21 of SH1: five I14 and three I105, all issued by voucher 00000121.
        Abs_Inv_Form_Test::header("CR", "21", {{"DS_SHIPMENT", "SH1"}});
        comp_issue_header("00000121", "21", "SH1");
        comp_line("21", "00000121", "0001", "I14", "5");
        comp_line("21", "00000121", "0002", "I105", "3");
        // Sales issue voucher 00000130 of SH2 without an invoice line: four I14.
        comp_issue_header("00000130", "30", "SH2");
        insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"},
                                            {"VOU_ID", "00000130"},
                                            {"COUNTER", "0001"},
                                            {"ITEM_ID", "I14"},
                                            {"QTY", "4"},
                                            {"VOU_SIGN", "-1"},
                                            {"RATIO", "0"}});
        Shipment_Weights_Refresher() = [this](std::string_view, std::string_view shipment,
                                              bool invoices, bool vouchers) {
            refreshed_.push_back(std::string(shipment) + (invoices ? " I" : "") +
                                 (vouchers ? " V" : ""));
            return refresh_answer_;
        };
    }
    void TearDown() override {
        Shipment_Weights_Refresher() = nullptr;
        Abs_Inv_Lines_Test::TearDown();
    }

    void comp_issue_header(const std::string& vou, const std::string& inv,
                           const std::string& shipment) {
        insert_row("ST_TRANS_HEADERS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"},
                                            {"VOU_ID", vou},
                                            {"ORG_VOU", inv},
                                            {"TRNSF_TYPE", "CR"},
                                            {"STORE_ID", Store_Id},
                                            {"DS_SHIPMENT", shipment}});
    }
    // An invoice line fully issued, with its issue line.
    void comp_line(const std::string& inv, const std::string& vou, const std::string& counter,
                   const std::string& item, const std::string& qty) {
        insert_row("SA_INVOICES_ITEMS_TBL", {{"DOC_TYPE", "CR"},
                                             {"DOC_ID", inv},
                                             {"COUNTER", counter},
                                             {"ITEM_ID", item},
                                             {"QTY", qty},
                                             {"ST_QTY", qty},
                                             {"GIFT_TYPE", "0"}});
        insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"},
                                            {"VOU_ID", vou},
                                            {"COUNTER", counter},
                                            {"ITEM_ID", item},
                                            {"QTY", qty},
                                            {"VOU_SIGN", "-1"},
                                            {"RATIO", "0"}});
    }

    TT_DS_COMPENSATE& open_compensate() {
        Register_DS_Forms();
        auto* made = plat::Class_Registry::Global().Create("TT_DS_COMPENSATE", nullptr);
        forms_.emplace_back(made);
        auto* form = dynamic_cast<TT_DS_COMPENSATE*>(made);
        EXPECT_NE(form, nullptr);
        form->set_session_id(sid_);
        for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM})
            form->set_perm_item(right, Logic_True);
        form->force_Start_Form();
        form->Col("ITEM_ID")->force_Load_From_Dict();
        return *form;
    }
    // The cell typed as the operator does: refused when it may not be entered or is invalid.
    static T_Logic comp_type(TT_DS_COMPENSATE& form, int row, const char* id,
                             const std::string& text) {
        form.Items_Grid()->set_Current_Row(row);
        O_Column& column = *form.Col(id);
        if (column.PreValidate_Cell(row) != Logic_True) return Logic_False;
        column.Set_AsText(row, text);
        return column.Validate_Cell(row);
    }
    // A new row of the document, its item and quantity; the row.
    static int comp_row(TT_DS_COMPENSATE& form, const std::string& kind, const std::string& doc,
                        const std::string& item, const std::string& qty, const std::string& issue) {
        const int row = form.Items_Grid()->Get_New_Row();
        EXPECT_EQ(comp_type(form, row, "ITEM_DOC_TYPE", kind), Logic_True);
        EXPECT_EQ(comp_type(form, row, kind == "CR" ? "INV_ID" : "ST_DOC_ID", doc), Logic_True);
        EXPECT_EQ(comp_type(form, row, "ITEM_ID", item), Logic_True);
        EXPECT_EQ(comp_type(form, row, "QTY", qty), Logic_True);
        EXPECT_EQ(comp_type(form, row, "ITEM_ISSUE_TYPE", issue), Logic_True);
        return row;
    }
    // The saved document opened again, as the operator types its number.
    static T_Logic comp_reload(TT_DS_COMPENSATE& form) {
        const std::string doc = form.Ctrl_Text("DS_COMPENSATE");
        form.Do_Clear_Form();
        form.Ctrl("DS_COMPENSATE")->set_AsText(doc);
        if (form.Ctrl("DS_COMPENSATE")->DoValidate() != Logic_True) return Logic_False;
        return form.RecExist();
    }
    static T_Logic comp_shipment(TT_DS_COMPENSATE& form, const std::string& shipment) {
        form.Ctrl("DS_SHIPMENT")->set_AsText(shipment);
        return form.Ctrl("DS_SHIPMENT")->DoValidate();
    }
    // "invoice ST_QTY | issue QTY" of the line of invoice 21 and voucher 00000121.
    std::string comp_held(const std::string& counter) {
        return comp_value("SA_INVOICES_ITEMS_TBL", "ST_QTY",
                          "DOC_ID='21' AND COUNTER=" + Sql_Text_Literal(counter)) +
               " | " +
               comp_value("ST_TRANS_DETAILS_TBL", "QTY",
                          "VOU_ID='00000121' AND COUNTER=" + Sql_Text_Literal(counter));
    }
    std::string comp_value(const char* table, const char* column, const std::string& where) {
        auto r = outside_.open_query("SELECT " + std::string(column) + " AS V FROM " + phys(table) +
                                     " WHERE " + where);
        return r->eof() ? "-" : Num_To_Str(r->value("V").as_number());
    }
    std::string comp_messages() const {
        std::string all;
        for (const std::string& text : messages_.texts) all += text + " | ";
        return all;
    }

    std::vector<std::string> refreshed_;
    int refresh_answer_ = 0;
};

// Typed, saved, saved again and deleted: the stock quantities go down once, the damage is booked
// out once under one voucher, and the delete gives everything back; each time SH1 is refreshed.
// The item of a row is searched among its document's lines: an invoice row's in the invoice
// lines, a voucher row's in the sales issue voucher's.
TEST_P(Compensate_Form_Test, TheItemIsSearchedInTheRowsDocument) {
    TT_DS_COMPENSATE& form = open_compensate();
    ASSERT_EQ(comp_shipment(form, "SH1"), Logic_True) << comp_messages();
    const struct {
        const char* kind;
        const char* doc_col;
        const char* doc;
        const char* search;
        std::string where;
    } cases[] = {
        {"CR", "INV_ID", "21", "S_ST_ITEM_INV",
         "B.DOC_ID = " + Sql_Text_Literal("21") + " and B.DOC_TYPE = " + Sql_Text_Literal("CR")},
        {"SL_IS_SLO_O", "ST_DOC_ID", "00000121", "S_ST_ITEM_ST_VOU",
         "B.VOU_ID = " + Sql_Text_Literal("00000121") +
             " and B.TRANS_TYPE=" + Sql_Text_Literal("SL_IS_SLO_O")},
    };
    O_Column& item = *form.Col("ITEM_ID");
    for (const auto& c : cases) {
        const int row = form.Items_Grid()->Get_New_Row();
        ASSERT_EQ(comp_type(form, row, "ITEM_DOC_TYPE", c.kind), Logic_True) << c.kind;
        ASSERT_EQ(comp_type(form, row, c.doc_col, c.doc), Logic_True) << comp_messages();
        form.Items_Grid()->set_Current_Row(row);
        ASSERT_EQ(item.PreValidate_Cell(row), Logic_True) << c.kind;
        EXPECT_EQ(item.Stored_Search_ID(), c.search);
        O_Flds flds;
        DoSearch_Query_Filter_Event(item, flds);
        EXPECT_EQ(item.SQL_Where(), c.where);
    }
}

TEST_P(Compensate_Form_Test, SavedSavedAgainAndDeleted) {
    TT_DS_COMPENSATE& form = open_compensate();
    // A new document starts on today's date.
    EXPECT_EQ(form.Ctrl_Text("DOC_DATE"), Today_Date_Text());
    ASSERT_EQ(comp_shipment(form, "SH1"), Logic_True) << comp_messages();
    EXPECT_EQ(form.Ctrl_Text("DISTR_ID"), "D02");
    const int row = comp_row(form, "CR", "21", "I14", "3", "0");
    EXPECT_EQ(form.Items_Grid()->Get_asnum("INV_QTY", row), 5);
    EXPECT_EQ(form.Items_Grid()->Get_asnum("ST_QTY", row), 5);
    EXPECT_EQ(form.Items_Grid()->Get_asnum("BALANCE_QTY", row), 10);
    EXPECT_EQ(form.Cell_Text("INV_DS_SHIPMENT", row), "SH1");
    comp_row(form, "CR", "21", "I105", "2", "1");
    ASSERT_EQ(form.do_Save_Form_Data(), 0) << comp_messages();

    const std::string doc = form.Ctrl_Text("DS_COMPENSATE");
    const std::string damage = form.Ctrl_Text("ST_DAMAGE_DOC");
    ASSERT_FALSE(doc.empty());
    ASSERT_FALSE(damage.empty());
    EXPECT_EQ(form.ok_done, Logic_True);
    EXPECT_EQ(comp_held("0001"), "2 | 2");
    EXPECT_EQ(comp_held("0002"), "1 | 1");
    const std::string damage_lines =
        "TRANS_TYPE='ST_DA_DMG_O' AND VOU_ID=" + Sql_Text_Literal(damage);
    EXPECT_EQ(count("ST_TRANS_DETAILS_TBL", damage_lines + " AND ITEM_ID='I105' AND QTY=2"), 1);
    EXPECT_EQ(
        count("ST_TRANS_HEADERS_TBL", damage_lines + " AND DS_SHIPMENT=" + Sql_Text_Literal(doc)),
        1);
    EXPECT_EQ(count("DS_COMPENSATE_TBL", "DS_COMPENSATE=" + Sql_Text_Literal(doc) +
                                             " AND DS_SHIPMENT='SH1' AND DISTR_ID='D02' AND "
                                             "ST_DAMAGE_DOC=" +
                                             Sql_Text_Literal(damage) + " AND DOC_DATE=" +
                                             Sql_Text_Literal(Today_Date_Text())),
              1);
    EXPECT_EQ(count("DS_COMPENSATE_DETAIL_TBL",
                    "DS_COMPENSATE=" + Sql_Text_Literal(doc) +
                        " AND DS_SHIPMENT='SH1' AND DISTR_ID='D02' AND INV_ID='21'"),
              2);
    EXPECT_EQ(refreshed_, std::vector<std::string>{"SH1 I"});

    // Opened again and saved unchanged: the goods are taken off once, the damage voucher keeps
    // its id.
    ASSERT_EQ(comp_reload(form), Logic_True) << comp_messages();
    EXPECT_EQ(form.Cell_Text("ITEM_ID", 2), "I105");
    // The names it does not keep are shown again.
    EXPECT_EQ(form.Ctrl_Text("DISTR_NAME_DISPLAY"), "Name D02");
    EXPECT_EQ(form.Cell_Text("ITEM_NAME", 2), "Item I105");
    EXPECT_NE(form.DataChanged(), Logic_True);
    ASSERT_EQ(form.do_Save_Form_Data(), 0) << comp_messages();
    EXPECT_EQ(comp_held("0001"), "2 | 2");
    EXPECT_EQ(comp_held("0002"), "1 | 1");
    EXPECT_EQ(form.Ctrl_Text("ST_DAMAGE_DOC"), damage);
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "TRANS_TYPE='ST_DA_DMG_O'"), 1);
    EXPECT_EQ(count("ST_TRANS_DETAILS_TBL", damage_lines), 1);

    refreshed_.clear();
    ASSERT_EQ(form.Delete_Form_Data(), Logic_True) << comp_messages();
    EXPECT_EQ(comp_held("0001"), "5 | 5");
    EXPECT_EQ(comp_held("0002"), "3 | 3");
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "TRANS_TYPE='ST_DA_DMG_O'"), 0);
    EXPECT_EQ(count("DS_COMPENSATE_DETAIL_TBL"), 0);
    EXPECT_EQ(refreshed_, std::vector<std::string>{"SH1 I"});
}

// A quantity above what left the store is refused (1029); a voucher row takes the voucher's
// quantity; a document on another shipment is refused under the header's shipment; a failed
// refresh rolls the save back and the form shows no numbers of it.
TEST_P(Compensate_Form_Test, RefusalsAndARolledBackSave) {
    TT_DS_COMPENSATE& form = open_compensate();
    ASSERT_EQ(comp_shipment(form, "SH1"), Logic_True) << comp_messages();
    int row = form.Items_Grid()->Get_New_Row();
    ASSERT_EQ(comp_type(form, row, "ITEM_DOC_TYPE", "CR"), Logic_True);
    EXPECT_EQ(comp_type(form, row, "ST_DOC_ID", "00000121"), Logic_False);  // an invoice row
    EXPECT_EQ(comp_type(form, row, "ITEM_ID", "I14"), Logic_False);         // no invoice yet
    ASSERT_EQ(comp_type(form, row, "INV_ID", "21"), Logic_True);
    ASSERT_EQ(comp_type(form, row, "ITEM_ID", "I14"), Logic_True);
    EXPECT_EQ(comp_type(form, row, "ITEM_DOC_TYPE", "SL_IS_SLO_O"), Logic_False);
    EXPECT_EQ(comp_type(form, row, "QTY", "6"), Logic_False);
    EXPECT_NE(comp_messages().find("Item Qty is more than qty in invoice"), std::string::npos)
        << comp_messages();
    EXPECT_EQ(comp_type(form, row, "QTY", "5"), Logic_True);
    EXPECT_EQ(comp_type(form, row, "ITEM_ISSUE_TYPE", "1"), Logic_True);

    // 00000130 lies on SH2: refused under SH1.
    row = form.Items_Grid()->Get_New_Row();
    ASSERT_EQ(comp_type(form, row, "ITEM_DOC_TYPE", "SL_IS_SLO_O"), Logic_True);
    EXPECT_EQ(comp_type(form, row, "ST_DOC_ID", "00000130"), Logic_False);
    form.Items_Grid()->Force_Delete_Row(row);

    refresh_answer_ = 1001;
    EXPECT_NE(form.do_Save_Form_Data(), 0);
    EXPECT_EQ(form.Ctrl_Text("DS_COMPENSATE"), "");
    EXPECT_EQ(form.Ctrl_Text("ST_DAMAGE_DOC"), "");
    EXPECT_EQ(comp_held("0001"), "5 | 5");
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "TRANS_TYPE='ST_DA_DMG_O'"), 0);
    EXPECT_EQ(count("DS_COMPENSATE_TBL"), 0);

    // Without a header shipment the voucher row takes its own shipment, refreshed for vouchers.
    TT_DS_COMPENSATE& other = open_compensate();
    row = comp_row(other, "SL_IS_SLO_O", "00000130", "I14", "3", "0");
    EXPECT_EQ(other.Items_Grid()->Get_asnum("ST_QTY", row), 4);
    EXPECT_EQ(other.Cell_Text("SHIPMENT_DISTR_ID", row), "D03");
    refresh_answer_ = 0;
    refreshed_.clear();
    ASSERT_EQ(other.do_Save_Form_Data(), 0) << comp_messages();
    EXPECT_EQ(comp_value("ST_TRANS_DETAILS_TBL", "QTY", "VOU_ID='00000130'"), "1");
    EXPECT_EQ(other.Ctrl_Text("ST_DAMAGE_DOC"), "");
    EXPECT_EQ(refreshed_, std::vector<std::string>{"SH2 V"});

    // A number under which nothing is stored is refused with its message.
    TT_DS_COMPENSATE& third = open_compensate();
    messages_.texts.clear();
    third.Ctrl("DS_COMPENSATE")->set_AsText("0000000099");
    EXPECT_EQ(third.Ctrl("DS_COMPENSATE")->DoValidate(), Logic_False);
    EXPECT_NE(comp_messages().find("Code Does Not Exist In Master File"), std::string::npos)
        << comp_messages();
}

// The items are printed once per invoice, then once per voucher of the rows without an invoice.
TEST_P(Compensate_Form_Test, PrintedPerInvoiceAndVoucher) {
    TT_DS_COMPENSATE& form = open_compensate();
    comp_row(form, "CR", "21", "I14", "1", "0");
    comp_row(form, "SL_IS_SLO_O", "00000130", "I14", "2", "0");
    comp_row(form, "CR", "21", "I105", "3", "1");
    std::vector<std::string> printed;
    form.Print_Inv_Items = [&](TDS_Compensate_inv_items& items) {
        std::string text = items.Ctrl("INV_ID")->AsText() + ":";
        O_Grid& grid = *items.Items_Grid();
        for (int r = 1; r <= grid.Row_Count(); ++r)
            if (!grid.Get_astext("ITEM_ID", r).empty())
                text += " " + grid.Get_astext("ITEM_ID", r) + " " +
                        Num_To_Str(grid.Get_asnum("QTY", r));
        printed.push_back(text);
    };
    form.print_separate_invoices();
    EXPECT_EQ(printed, (std::vector<std::string>{"21: I14 1 I105 3", "00000130: I14 2"}));
}

// With the program's refresh the save and the delete write the invoice weights of the shipment
// (I14 weighs 2, I105 1), then ask for its totals; the voucher weights follow the vouchers.
TEST_P(Compensate_Form_Test, TheShipmentWeightsFollowTheSaveAndTheDelete) {
    outside_.execute("UPDATE " + phys("ST_ITEM_TBL") + " SET ITEM_WEIGHT=2 WHERE ITEM_ID='I14'");
    outside_.execute("UPDATE " + phys("ST_ITEM_TBL") + " SET ITEM_WEIGHT=1 WHERE ITEM_ID='I105'");
    Install_Shipment_Weights_Refresher();
    // The shipment's weights follow its credit invoice's (sign 1).
    outside_.execute("UPDATE " + phys("AR_INV_TBL") + " SET VOU_SIGN = 1");
    auto totals = [this] {
        return comp_value("DS_SHIPMENT_TBL", "SHIP_TOTAL_WEIGHT", "DS_SHIPMENT='SH1'") + " " +
               comp_value("DS_SHIPMENT_TBL", "ACTUAL_WEIGHT", "DS_SHIPMENT='SH1'");
    };
    auto weights = [this] {
        return comp_value("AR_INV_TBL", "INV_WEIGHT", "DOC_ID='21'") + " " +
               comp_value("AR_INV_TBL", "INST_AMOUNT", "DOC_ID='21'");
    };
    TT_DS_COMPENSATE& form = open_compensate();
    ASSERT_EQ(comp_shipment(form, "SH1"), Logic_True) << comp_messages();
    comp_row(form, "CR", "21", "I14", "3", "0");
    comp_row(form, "CR", "21", "I105", "2", "1");
    ASSERT_EQ(form.do_Save_Form_Data(), 0) << comp_messages();
    EXPECT_EQ(weights(), "13 5");
    EXPECT_EQ(totals(), "13 5");
    ASSERT_EQ(comp_reload(form), Logic_True) << comp_messages();
    ASSERT_EQ(form.Delete_Form_Data(), Logic_True) << comp_messages();
    EXPECT_EQ(weights(), "13 13");
    EXPECT_EQ(totals(), "13 13");

    ASSERT_EQ(Refresh_Shipment_Doc_Weights(sid_, "SH1", false, true), 0);
    EXPECT_EQ(comp_value("ST_TRANS_HEADERS_TBL", "LABOR", "VOU_ID='00000121'"), "13");
    EXPECT_EQ(comp_value("ST_TRANS_HEADERS_TBL", "LABOR", "VOU_ID='00000130'"), "0");  // SH2
}

INSTANTIATE_TEST_SUITE_P(Backends, Compensate_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
