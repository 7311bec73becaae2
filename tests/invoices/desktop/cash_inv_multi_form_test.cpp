// Offscreen tests of the cash invoice batch form "Print Invoices" on SQLite and MariaDB: the
// shift date or today, the tool bar, the distributor's month BP and his subtree's, the numbers
// of the invoices the opened cash invoice form commits listed and summed, the grids closed to
// typing, and the print-all step with rows and without.
#include "invoices/desktop/cash_inv_multi_form.h"

#include <gtest/gtest.h>

#include <string>

#include "core/dates.h"
#include "core/numbers.h"
#include "tests/invoices/desktop/abs_inv_lines_fixture.h"
#include "tests/stock/voucher_dict_support.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/form_ids.h"
#include "ui/forms/process_form.h"

namespace qzv::test {
namespace {

class Cash_Multi_Form_Test : public Abs_Inv_Lines_Test {
protected:
    void SetUp() override {
        Abs_Inv_Lines_Test::SetUp();
        if (HasFatalFailure()) return;
        Add_Voucher_Number_Dict("ST_OUT_SAL_VOU_ID");
        Register_DS_Forms();
    }
    void TearDown() override {
        // The invoice forms opened from the batch free themselves when they close; the test
        // frees them instead.
        for (const char* id : {"D_E_CA_INV", "D_E_RC_INV"})
            while (o_preForm* open = Find_Open_PreForm(id)) {
                open->set_release_On_Close(false);
                open->set_Visible(false);
                forms_.emplace_back(open);
                if (Find_Open_PreForm(id) == open) break;
            }
        Abs_Inv_Lines_Test::TearDown();
    }
    TT_DS_Cash_Inv_multi& open_batch() {
        auto* made = plat::Class_Registry::Global().Create("TT_DS_CASH_INV_MULTI", nullptr);
        forms_.emplace_back(made);
        auto* form = dynamic_cast<TT_DS_Cash_Inv_multi*>(made);
        EXPECT_NE(form, nullptr);
        form->set_release_On_Close(false);
        form->set_session_id(sid_);
        form->set_Owner_Module_Id("SA");
        form->set_Language(LATIN);
        form->Start_Form(form);
        return *form;
    }
    void cash_multi_header(const std::string& type, const std::string& id,
                           std::vector<std::pair<std::string, std::string>> extra) {
        extra.emplace_back("DISC_RATIO", "0");
        Abs_Inv_Form_Test::header(type, id, std::move(extra));
    }
    static T_Logic choose_distr(TT_DS_Cash_Inv_multi& form, const char* distr) {
        form.DISTR_ID->set_AsText(distr);
        return form.DISTR_ID->DoValidate();
    }
    // The invoice number put on a new row of the grid column and validated, as an invoice form's
    // commit puts it.
    static T_Logic list(O_Grid* grid, const char* column, const std::string& id) {
        const int row = grid->Get_New_Row();
        grid->get_column_by_id(column)->Set_AsText(row, id);
        return grid->get_column_by_id(column)->force_Validate_Cell(row);
    }
    static int filled_rows(O_Grid* grid, const char* column) {
        int filled = 0;
        for (int row = 1; row <= grid->Row_Count(); ++row)
            filled += grid->Get_astext(column, row).empty() ? 0 : 1;
        return filled;
    }
};

TEST_P(Cash_Multi_Form_Test, ShiftOrTodayAndThePrintButtonAtPositionTwo) {
    TT_DS_Cash_Inv_multi& today = open_batch();
    EXPECT_EQ(today.DOC_DATE->AsText(), Today_Greg_Text());
    EXPECT_EQ(today.Shift_Id(), "");
    O_PForm_ToolBar* bar = today.PForm_ToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->btn_visible("SYS_BTN_PROCESS"));
    ASSERT_GT(bar->Components().size(), 2u);
    EXPECT_EQ(bar->Components()[2], bar->Button("SYS_BTN_PRINT"));
    EXPECT_FALSE(today.Show_Ret_invoice_Btn->Visible());
    EXPECT_FALSE(today.RET_INV_GRID->Visible());
    // The invoice's BP is kept on its row, not shown.
    EXPECT_TRUE(Mode_Is_Hidden(today.INV_GRID->get_column_by_id("INV_TOTAL_BP")->Ctrl_Mode()));

    insert_row("DS_SHIFT_TBL",
               {{"SHIFT_ID", "SH7"}, {"SHIFT_STATUS", "1"}, {"LAST_OPEN_DATE", "2026-03-10"}});
    TT_DS_Cash_Inv_multi& shift = open_batch();
    EXPECT_EQ(shift.Shift_Id(), "SH7");
    EXPECT_EQ(shift.DOC_DATE->AsText().substr(0, 10), "2026-03-10");
}

TEST_P(Cash_Multi_Form_Test, MonthBPOfTheDistributorAndHisSubtree) {
    insert_row("DS_SHIFT_TBL",
               {{"SHIFT_ID", "SH7"}, {"SHIFT_STATUS", "1"}, {"LAST_OPEN_DATE", "2026-03-10"}});
    cash_multi_header("CA", "1", {{"TOTAL_BP", "30"}});
    cash_multi_header("RC", "2", {{"TOTAL_BP", "10"}, {"DOC_DATE", "2026-03-31"}});
    cash_multi_header("CA", "3", {{"TOTAL_BP", "50"}, {"DOC_DATE", "2026-04-01"}});  // next month
    cash_multi_header("CA", "4", {{"TOTAL_BP", "20"}, {"DISTR_ID", "D07"}});  // in his subtree
    cash_multi_header("CA", "5", {{"TOTAL_BP", "40"}, {"DISTR_ID", "D03"}});  // outside it
    TT_DS_Cash_Inv_multi& form = open_batch();
    ASSERT_EQ(choose_distr(form, "D02"), Logic_True);
    EXPECT_EQ(Str_To_Num(form.PERSONAL_BP->AsText()), 20);
    EXPECT_EQ(Str_To_Num(form.TOTAL_DISTR_BP->AsText()), 40);
    EXPECT_FALSE(form.DISTR_NAME_DISPLAY->AsText().empty());
    // In Arabic a distributor without an Arabic name shows his Latin one.
    outside_.execute("UPDATE " + phys("DS_DISTR_TBL") + " SET ANAME = '' WHERE DISTR_ID = 'D02'");
    form.set_Language(ARABIC);
    ASSERT_EQ(choose_distr(form, "D02"), Logic_True);
    EXPECT_EQ(form.DISTR_NAME_DISPLAY->AsText(), "Name D02");

    EXPECT_EQ(choose_distr(form, "NOBODY"), Logic_False);
    EXPECT_EQ(form.PERSONAL_BP->AsText(), "");
}

// The most used path: the invoice form opened for the distributor, two invoices saved there,
// both listed here and summed; typing, inserting or deleting rows is refused.
TEST_P(Cash_Multi_Form_Test, TwoInvoicesSavedInTheOpenedFormAreListedAndSummed) {
    TT_DS_Cash_Inv_multi& batch = open_batch();
    ASSERT_EQ(choose_distr(batch, "D02"), Logic_True);
    batch.Show_invoice_BtnClick(nullptr);
    auto* inv = dynamic_cast<TD_E_ABS_INV*>(Find_Open_PreForm("D_E_CA_INV"));
    ASSERT_NE(inv, nullptr);
    EXPECT_EQ(inv->f_cash_inv_id_col, batch.INV_GRID->get_column_by_id("INV_DOC_ID"));
    EXPECT_EQ(inv->Ctrl_Text("DISTR_ID"), "D02");
    col(*inv, "ITEM_ID").force_Load_From_Dict();

    std::vector<std::string> saved;
    for (const char* qty : {"2", "1"}) {
        const int row = type_item(*inv, 0, "I14");
        ASSERT_EQ(type_cell(*inv, "ST_QTY", row, qty), Logic_True);
        inv->F_Change_Flag = Logic_False;
        ASSERT_EQ(inv->do_Save_Form_Data(), 0)
            << (messages_.texts.empty() ? "" : messages_.texts.back());
        saved.push_back(inv->Ctrl_Text("DOC_ID"));
        inv->Clear_Form();
        ctrl(*inv, "DISTR_ID").set_AsText("D02");
        ctrl(*inv, "DISTR_ID").DoValidate();
    }
    O_Grid* grid = batch.INV_GRID;
    ASSERT_EQ(filled_rows(grid, "INV_DOC_ID"), 2);
    EXPECT_EQ(grid->Get_astext("INV_DOC_ID", 1), saved[0]);
    EXPECT_EQ(grid->Get_astext("INV_DOC_ID", 2), saved[1]);
    EXPECT_EQ(grid->Get_astext("INV_DISTR_ID", 1), "D02");
    const long double first = grid->get_column_by_id("TOTAL_INVOICE")->Get_AsNum(1);
    const long double second = grid->get_column_by_id("TOTAL_INVOICE")->Get_AsNum(2);
    EXPECT_GT(first, second);
    EXPECT_GT(second, 0);
    EXPECT_EQ(Str_To_Num(batch.INVOICES_TOTAL->AsText()), first + second);
    EXPECT_EQ(grid->Get_Row_Info(1)->Exist(), Logic_True);

    // Opened again: the same form, still collecting here.
    batch.Show_invoice_BtnClick(nullptr);
    EXPECT_EQ(Find_Open_PreForm("D_E_CA_INV"), inv);

    // Rows arrive only from the invoice forms.
    const int rows = grid->Row_Count();
    grid->set_Current_Row(1);
    grid->Insert_Current_Row_By_Key();
    grid->Delete_Current_Row_By_Key();
    EXPECT_EQ(grid->Row_Count(), rows);
    EXPECT_EQ(grid->Get_astext("INV_DOC_ID", 1), saved[0]);
    EXPECT_EQ(list(grid, "INV_DOC_ID", "NO_SUCH"), Logic_False);

    // The batch closed first: the invoice form left open no longer lists into it.
    for (auto& owned : forms_)
        if (owned.get() == &batch) owned.reset();
    EXPECT_EQ(inv->f_cash_inv_id_col, nullptr);
}

TEST_P(Cash_Multi_Form_Test, PrintAllLoadsEveryListedInvoiceAndReportsDoneAlsoWhenEmpty) {
    TT_DS_Cash_Inv_multi& batch = open_batch();
    batch.Print_All(nullptr);
    EXPECT_EQ(batch.Printed_Count(), 0);
    ASSERT_FALSE(messages_.texts.empty());
    const std::string done = messages_.texts.back();
    EXPECT_NE(done.find("Operation Done Successfully"), std::string::npos) << done;

    cash_multi_header("CA", "11", {{"INV_NET_AFTER_TAX", "100"}});
    cash_multi_header("CA", "12", {{"INV_NET_AFTER_TAX", "50"}});
    cash_multi_header("RC", "13", {{"INV_NET_AFTER_TAX", "20"}, {"ORG_INV_ID", "11"}});
    ASSERT_EQ(choose_distr(batch, "D02"), Logic_True);
    ASSERT_EQ(list(batch.INV_GRID, "INV_DOC_ID", "11"), Logic_True);
    ASSERT_EQ(list(batch.INV_GRID, "INV_DOC_ID", "12"), Logic_True);
    ASSERT_EQ(list(batch.RET_INV_GRID, "RET_INV_ID", "13"), Logic_True);
    EXPECT_EQ(Str_To_Num(batch.INVOICES_TOTAL->AsText()), 150);
    EXPECT_EQ(Str_To_Num(batch.RETURN_TOTAL->AsText()), 20);
    EXPECT_EQ(batch.RET_INV_GRID->Get_astext("RET_ORG_INV_ID", 1), "11");
    messages_.texts.clear();
    batch.Print_All(nullptr);
    EXPECT_EQ(batch.Printed_Count(), 3);
    ASSERT_EQ(messages_.texts.size(), 1u);
    EXPECT_EQ(messages_.texts.back(), done);
    // Cleared for the next distributor.
    EXPECT_EQ(filled_rows(batch.INV_GRID, "INV_DOC_ID"), 0);
    EXPECT_EQ(filled_rows(batch.RET_INV_GRID, "RET_INV_ID"), 0);
    EXPECT_EQ(batch.DISTR_ID->AsText(), "");
}

INSTANTIATE_TEST_SUITE_P(Backends, Cash_Multi_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
