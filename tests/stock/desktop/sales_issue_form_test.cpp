// Offscreen tests of the sales issue on SQLite and MariaDB, opened by its menu id: an invoice
// owing 10 with 6 in the store proposes 6 and refuses 7; the bags follow the lines' BP (17 / 10
// gives 2), none for a credit invoice when shipments take no bags; F2 saves the voucher under the
// branch prefix, hands the invoice to the store and stores the delivered quantities; reopened,
// its lines are deleted with one log row each under one code, and the delivered quantity goes
// back. Reopened, an issue shows its shipment's status (paid in part, or 20036 when delivered
// or paid), and a distributor's reservations up to a date after the invoice keep it (20078). A
// refused save (1018, 20056, 20057, 1001) writes nothing.
#include "stock/desktop/sales_issue_form.h"

#include <gtest/gtest.h>

#include <string>

#include "core/numbers.h"
#include "core/text_basics.h"
#include "directsales/kernel/ds_module_state.h"
#include "tests/stock/desktop/stock_forms_fixture.h"
#include "ui/controls/data_control.h"
#include "ui/forms/tool_bars.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

class Sales_Issue_Form_Test : public Stock_Forms_Test {
protected:
    void SetUp() override {
        Stock_Forms_Test::SetUp();
        if (HasFatalFailure()) return;
        DS_Branch_Prefix() = "01";
        Set_DS_Dicts_Numbering(sid_);
        item("BAG", "0", "0", "0");
        outside_.execute("UPDATE " + phys("ST_ITEM_TBL") + " SET VOLUM = 2 WHERE ITEM_ID = 'I14'");
        outside_.execute("UPDATE " + phys("ST_ITEM_TBL") + " SET VOLUM = 5 WHERE ITEM_ID = 'I105'");
        for (const auto& [key, value] :
             {std::pair{"DS_BAG_ITEM", "BAG"}, std::pair{"DS_PAG_BP", "0"},
              std::pair{"DS_NO_BAG_WITH_SHIPMENT", "0"}})
            Get_SA_Params().Param_By_Key(key)->set_AsText(value);
        stock("I14", "6");
        stock("I105", "5");
        stock("BAG", "50");
    }
    void TearDown() override {
        form_.reset();
        DS_Branch_Prefix().clear();
        Stock_Forms_Test::TearDown();
    }
    // The form with the invoice of the type chosen: it owes 10 of I14 and 1 of I105 to D02.
    TT_DS_Sales_Issue& issue_of(const char* type) {
        form_.reset(open_by_id<TT_DS_Sales_Issue>("T_DS_SALES_ISSUE"));
        form_->Ctrl("INV_TYPE")->set_AsText(type);
        form_->INV_TYPEChangeValue();
        O_Control* number = form_->Ctrl("DOC_ID");
        number->set_AsText("7");
        inv_id_ = Trim_Text(number->AsText());
        insert_row("AR_INV_TBL", {{"FLAG_TYPE", type},
                                  {"DOC_ID", inv_id_},
                                  {"DOC_DATE", "2026-12-01"},
                                  {"DISTR_ID", "D02"},
                                  {"DS_SHIPMENT", "SH1"},
                                  {"VOU_SIGN", "1"},
                                  {"VOID", "0"}});
        int counter = 0;
        for (const auto& [item_id, qty] : {std::pair{"I14", "10"}, std::pair{"I105", "1"}})
            insert_row("SA_INVOICES_ITEMS_TBL", {{"DOC_TYPE", type},
                                                 {"DOC_ID", inv_id_},
                                                 {"COUNTER", "000" + std::to_string(++counter)},
                                                 {"ITEM_ID", item_id},
                                                 {"QTY", qty},
                                                 {"ST_QTY", "0"},
                                                 {"PACK_UNITS", "1"},
                                                 {"GIFT_TYPE", "0"}});
        EXPECT_EQ(number->DoValidate(), Logic_True);
        return *form_;
    }
    // "item qty kind;" of the lines.
    std::string lines() {
        O_Grid& grid = *form_->ITEMS_GRID;
        std::string text;
        for (int row = 1; row <= grid.Row_Count(); ++row)
            if (!Trim_Text(grid.Get_astext("ID_COL", row)).empty())
                text += Trim_Text(grid.Get_astext("ID_COL", row)) + " " +
                        Num_To_Str(Str_To_Num(grid.Get_astext("QTY_COL", row))) + " " +
                        Trim_Text(grid.Get_astext("GIFT_TYPE", row)) + ";";
        return text;
    }
    long double delivered(const char* item_id) {
        auto r = outside_.open_query("SELECT DLV_QTY FROM " + phys("SA_INVOICES_ITEMS_TBL") +
                                     " WHERE ITEM_ID = '" + item_id + "'");
        return r->eof() ? -1 : r->value("DLV_QTY").as_number();
    }

    plat::Owned<TT_DS_Sales_Issue> form_;
    std::string inv_id_;
};

TEST_P(Sales_Issue_Form_Test, AnInvoiceIsIssuedAndItsDeletionLogged) {
    TT_DS_Sales_Issue& form = issue_of("CA");
    // 6 of the 10 owed are in the store; 6 x 2 + 1 x 5 = 17 BP take 2 bags.
    EXPECT_EQ(lines(), "I105 1 0;I14 6 0;BAG 2 9;");
    O_Grid& grid = *form.ITEMS_GRID;
    grid.Set_astext("QTY_COL", 2, "7");
    EXPECT_EQ(grid.get_column_by_id("QTY_COL")->force_Validate_Cell(2), Logic_False);
    grid.Set_astext("QTY_COL", 2, "6");

    press_f2(form);
    ASSERT_EQ(count("ST_TRANS_HEADERS_TBL", "TRANS_TYPE='SL_IS_SLO_O'"), 1)
        << ::testing::PrintToString(messages_.texts) << error_log_tail();
    auto r = outside_.open_query("SELECT VOU_ID FROM " + phys("ST_TRANS_HEADERS_TBL") +
                                 " WHERE TRANS_TYPE='SL_IS_SLO_O'");
    const std::string number = Trim_Text(r->value("VOU_ID").as_text());
    EXPECT_EQ(number.substr(0, 2), "01") << number;
    EXPECT_EQ(count("ST_TRANS_DETAILS_TBL",
                    "TRANS_TYPE='SL_IS_SLO_O' AND VOU_SIGN=-1 AND STORE_ID='S01'"),
              3);
    EXPECT_EQ(count("AR_INV_TBL", "DOC_ID='" + inv_id_ + "' AND REC_OWNER='O'"), 1);
    EXPECT_EQ(delivered("I14"), 6);

    // Reopened, the voucher cannot be changed; deleted, each line is logged under one code.
    form_.reset(open_by_id<TT_DS_Sales_Issue>("T_DS_SALES_ISSUE"));
    form_->Ctrl("VOU_ID")->set_AsText(number);
    ASSERT_EQ(form_->Ctrl("VOU_ID")->DoValidate(), Logic_True);
    ASSERT_EQ(form_->RecExist(), Logic_True);
    EXPECT_EQ(lines(), "I105 1 0;I14 6 0;BAG 2 9;");
    ASSERT_EQ(form_->Delete_Form_Data(), Logic_True);
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "TRANS_TYPE='SL_IS_SLO_O'"), 0);
    EXPECT_EQ(count("DS_ISSUE_DEL_TBL", "VOU_ID='" + number + "' AND INV_ID='" + inv_id_ +
                                            "' AND REC_OWNER='1' AND TRANS_TYPE='SL_IS_SLO_O'"),
              3);
    auto codes = outside_.open_query("SELECT COUNT(DISTINCT TRANS_CODE) AS N FROM " +
                                     phys("DS_ISSUE_DEL_TBL"));
    EXPECT_EQ(codes->value("N").as_integer(), 1);
    EXPECT_EQ(delivered("I14"), 0);
}

// A credit invoice takes no bag when shipments take none; a cash one does.
TEST_P(Sales_Issue_Form_Test, NoBagForACreditInvoiceWhenShipmentsTakeNone) {
    Get_SA_Params().Param_By_Key("DS_NO_BAG_WITH_SHIPMENT")->set_AsText("1");
    issue_of("CR");
    EXPECT_EQ(lines(), "I105 1 0;I14 6 0;");
}

TEST_P(Sales_Issue_Form_Test, AReopenedIssueFollowsItsShipmentAndTheReservationRule) {
    issue_of("CR");
    press_f2(*form_);
    auto r = outside_.open_query("SELECT VOU_ID FROM " + phys("ST_TRANS_HEADERS_TBL") +
                                 " WHERE TRANS_TYPE='SL_IS_SLO_O'");
    ASSERT_FALSE(r->eof()) << ::testing::PrintToString(messages_.texts) << error_log_tail();
    const std::string number = Trim_Text(r->value("VOU_ID").as_text());
    insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", "SH1"}, {"SHIPMENT_STATUS", "0"}});
    auto reopen = [&] {
        form_.reset(open_by_id<TT_DS_Sales_Issue>("T_DS_SALES_ISSUE"));
        for (T_Perm_Type perm : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM})
            form_->set_perm_item(perm, Logic_True);
        messages_.texts.clear();
        form_->Ctrl("VOU_ID")->set_AsText(number);
        EXPECT_EQ(form_->Ctrl("VOU_ID")->DoValidate(), Logic_True);
        EXPECT_EQ(form_->RecExist(), Logic_True);
        return ::testing::PrintToString(messages_.texts);
    };
    const struct {
        const char *status, *paid, *shown;
        bool paid_message;
    } cases[] = {{"4", "40", "5", false}, {"4", "100", "4", true}, {"3", "0", "3", true}};
    for (const auto& c : cases) {
        outside_.execute("UPDATE " + phys("DS_SHIPMENT_TBL") + " SET SHIPMENT_STATUS = '" +
                         c.status + "', SHIPMENT_AMOUNT = 100, PAID_AMOUNT = " + c.paid);
        const std::string shown = reopen();
        EXPECT_EQ(Trim_Text(form_->Ctrl("ACTUAL_STATUS")->AsText()), c.shown) << c.paid;
        EXPECT_EQ(shown.find("20036") != std::string::npos, c.paid_message) << shown;
    }

    // An open shipment: the issue may be deleted unless the distributor's reservations bar
    // invoices up to a date on or after the invoice's.
    outside_.execute("UPDATE " + phys("DS_SHIPMENT_TBL") + " SET SHIPMENT_STATUS = '0'");
    Get_SA_Params().Param_By_Key("DS_NO_INV_IF_RSRV")->set_AsText("1");
    for (const auto& [to_date, barred] : {std::pair{"2026-11-30", false}, {"2026-12-01", true}}) {
        Get_SA_Params().Param_By_Key("DS_NO_INV_RSRV_TO_DATE")->set_AsText(to_date);
        reopen();
        EXPECT_EQ(form_->DEForm_ToolBar()->btn_enable("SYS_BTN_DELETE"), !barred) << to_date;
    }
    messages_.texts.clear();
    EXPECT_EQ(form_->Delete_Form_Data(), Logic_False);
    EXPECT_NE(::testing::PrintToString(messages_.texts).find("20078"), std::string::npos)
        << ::testing::PrintToString(messages_.texts);
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "TRANS_TYPE='SL_IS_SLO_O'"), 1);
    Get_SA_Params().Param_By_Key("DS_NO_INV_IF_RSRV")->set_AsText("0");
}

// "Get Invoice" offers the distributor's invoices still owing stocked goods, newest first, and
// after the last one empties the invoice to start again; a fully issued invoice is passed over.
TEST_P(Sales_Issue_Form_Test, GetInvoiceWalksTheOwingInvoicesNewestFirst) {
    form_.reset(open_by_id<TT_DS_Sales_Issue>("T_DS_SALES_ISSUE"));
    form_->Ctrl("DISTR_ID")->set_AsText("D02");
    const std::string distr = Trim_Text(form_->Ctrl("DISTR_ID")->AsText());
    const struct {
        const char *id, *date, *st_qty;
    } invoices[] = {
        {"A1", "2026-12-01", "0"}, {"A2", "2026-12-05", "0"}, {"A3", "2026-12-09", "4"}};
    for (const auto& inv : invoices) {
        insert_row("AR_INV_TBL", {{"FLAG_TYPE", "CA"},
                                  {"DOC_ID", inv.id},
                                  {"DOC_DATE", inv.date},
                                  {"DISTR_ID", distr},
                                  {"VOU_SIGN", "1"},
                                  {"VOID", "0"}});
        insert_row("SA_INVOICES_ITEMS_TBL", {{"DOC_TYPE", "CA"},
                                             {"DOC_ID", inv.id},
                                             {"COUNTER", "0001"},
                                             {"ITEM_ID", "I14"},
                                             {"QTY", "4"},
                                             {"ST_QTY", inv.st_qty},
                                             {"PACK_UNITS", "1"},
                                             {"GIFT_TYPE", "0"}});
    }
    std::string offered;
    for (int press = 0; press < 3; ++press) {
        form_->Get_Invoice_Click();
        offered += Trim_Text(form_->Ctrl("DOC_ID")->AsText()) + ";";
    }
    EXPECT_EQ(offered, "A2;A1;;");
}

// A save is refused with its message and writes nothing: an empty grid (1018), a branch without
// a prefix (20056), a number drawn under another branch's prefix (20057), and goods another
// issue took from the store while this voucher was being saved (1001).
TEST_P(Sales_Issue_Form_Test, ARefusedSaveSaysWhyAndWritesNothing) {
    const struct {
        const char* what;
        const char* message;
    } cases[] = {{"empty", "1018"}, {"", "20056"}, {"02", "20057"}, {"taken", "1001"}};
    for (const auto& c : cases) {
        outside_.execute("DELETE FROM " + phys("AR_INV_TBL"));
        outside_.execute("DELETE FROM " + phys("SA_INVOICES_ITEMS_TBL"));
        TT_DS_Sales_Issue& form = issue_of("CA");
        const std::string what = c.what;
        if (what == "empty") {
            form.ITEMS_GRID->Delete_Rows_data();
        } else if (what == "taken") {
            // Another issue takes 3 of the 6 once this voucher has passed its checks.
            auto checks = form.Before_Save;
            form.Before_Save = [this, checks](T_Logic& result) {
                checks(result);
                insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"},
                                                    {"VOU_ID", "OTHER"},
                                                    {"ITEM_ID", "I14"},
                                                    {"QTY", "3"},
                                                    {"VOU_SIGN", "-1"},
                                                    {"STORE_ID", Store_Id}});
            };
        } else {
            DS_Branch_Prefix() = what;
        }
        messages_.texts.clear();
        press_f2(form);
        DS_Branch_Prefix() = "01";
        outside_.execute("DELETE FROM " + phys("ST_TRANS_DETAILS_TBL") + " WHERE VOU_ID='OTHER'");
        const std::string shown = ::testing::PrintToString(messages_.texts);
        EXPECT_NE(shown.find(c.message), std::string::npos) << c.what << ": " << shown;
        EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "TRANS_TYPE='SL_IS_SLO_O'"), 0) << c.what;
        EXPECT_EQ(count("ST_TRANS_DETAILS_TBL", "TRANS_TYPE='SL_IS_SLO_O'"), 0) << c.what;
        EXPECT_EQ(count("AR_INV_TBL", "REC_OWNER='O'"), 0) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Sales_Issue_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
