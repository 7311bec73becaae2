// Offscreen tests on SQLite and MariaDB of the receipt of another branch's issue, opened by its
// menu id as a new user opens it: the store and its branch are offered, an empty voucher is
// refused, an unknown item too; a voucher of one line is numbered under the branch prefix,
// marked for the branch vouchers, costed from the item master and received into the store, and
// its number finds it again, while a receipt that is no branch voucher is not found.
#include "stock/desktop/branch_receipt_form.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/text_basics.h"
#include "data/error_log.h"
#include "dictionary/data_modules.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/module_registration.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/ds_document_dicts.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/sa_params.h"
#include "directsales/kernel/stock_queries.h"
#include "tests/directsales/desktop/item_forms_fixture.h"
#include "ui/controls/form_ids.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

class Rcv_Branch_Documents : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

class Branch_Receipt_Form_Test : public Admin_DS_Forms_Test {
protected:
    void SetUp() override {
        Admin_DS_Forms_Test::SetUp();
        if (HasFatalFailure()) return;
        documents_ = plat::Make<Rcv_Branch_Documents>(nullptr);
        documents_->Module_Id = "SA";
        Add_DS_Document_Dicts(*documents_);
        ASSERT_EQ(Register_Module_Data("SA", *documents_), 0);
        Get_SA_Params().Param_By_Key("SA_DEF_ST")->set_AsText("S1");
        DS_Branch_Prefix() = "01";
        Set_DS_Dicts_Numbering(sid_);
        insert_row(
            "ST_STORES_TBL",
            {{"STORE_ID", "S1"}, {"ANAME", "Main"}, {"LNAME", "Main"}, {"BRANCH_ID", "BR1"}});
        insert_row("ST_ITEM_TBL", {{"ITEM_ID", "IT1"},
                                   {"ITEM_TYPE", "0"},
                                   {"LSHORT", "Soap"},
                                   {"ASHORT", "Soap"},
                                   {"COST", "2.5"}});
    }
    void TearDown() override {
        form_.reset();
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        if (documents_ != nullptr) documents_->Free();
        DS_Branch_Prefix().clear();
        Admin_DS_Forms_Test::TearDown();
    }
    TT_DS_ST_Rcv_Other_branch& receipt_form() {
        form_.reset(dynamic_cast<TT_DS_ST_Rcv_Other_branch*>(
            Create_Form_By_Id("T_DS_ST_RCV_OTHER_BRANCH")));
        EXPECT_NE(form_.get(), nullptr);
        form_->set_session_id(sid_);
        form_->set_Language(LATIN);
        form_->Activate_Form();
        form_->Clear_Form();
        return *form_;
    }
    T_Logic type_line(int row, const char* item, const char* qty) {
        O_Grid& grid = *form_->ITEMS_GRID;
        while (grid.Row_Count() < row) grid.Add_Empty_Row();
        grid.Set_astext("ID_COL", row, item);
        const T_Logic ok = grid.get_column_by_id("ID_COL")->force_Validate_Cell(row);
        grid.Set_astext("QTY_COL", row, qty);
        return ok;
    }

    plat::Owned<TT_DS_ST_Rcv_Other_branch> form_;
    Rcv_Branch_Documents* documents_ = nullptr;
};

TEST_P(Branch_Receipt_Form_Test, AnItemIsReceivedIntoTheStore) {
    TT_DS_ST_Rcv_Other_branch& form = receipt_form();
    EXPECT_EQ(Trim_Text(form.Ctrl("STORE_ID")->AsText()), "S1");
    EXPECT_EQ(Trim_Text(form.Ctrl("BRANCH_ID")->AsText()), "BR1");
    // Nothing to receive: refused, nothing written.
    EXPECT_NE(form.do_Save_Form_Data(), 0);
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL"), 0);
    // An unknown item is refused at its cell.
    EXPECT_EQ(type_line(1, "NOPE", "1"), Logic_False);
    EXPECT_EQ(type_line(1, "IT1", "4"), Logic_True);
    EXPECT_EQ(Trim_Text(form.ITEMS_GRID->Get_astext("NAME_COL", 1)), "Soap");
    messages_.texts.clear();
    const int saved = form.do_Save_Form_Data();
    if (saved != 0) {
        std::ifstream log(Err_Log_Path(sid_));
        std::string line, all;
        while (std::getline(log, line)) all += line + "\n";
        ADD_FAILURE() << all.substr(all.size() > 3000 ? all.size() - 3000 : 0);
    }
    ASSERT_EQ(saved, 0);
    const std::string number = Trim_Text(form.Ctrl("VOU_ID")->AsText());
    EXPECT_EQ(number.substr(0, 2), "01") << number;
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "TRANS_TYPE='ST_RC_STI_I' AND VOU_ID='" + number +
                                                "' AND SENT='B' AND STORE_ID='S1' AND "
                                                "BRANCH_ID='BR1' AND TOTAL_COST=10"),
              1);
    EXPECT_EQ(count("ST_TRANS_DETAILS_TBL", "TRANS_TYPE='ST_RC_STI_I' AND VOU_ID='" + number +
                                                "' AND ITEM_ID='IT1' AND QTY=4 AND VOU_SIGN=1 "
                                                "AND SENT='B' AND STORE_ID='S1' AND "
                                                "ITEM_COST=2.5 AND TOTAL_COST=10 AND "
                                                "PACK_UNITS=1 AND COUNTER IS NOT NULL"),
              1);
    EXPECT_EQ(Get_Item_Stock_Balance(sid_, "S1", "IT1"), 4);

    // The number finds the voucher again.
    TT_DS_ST_Rcv_Other_branch& again = receipt_form();
    again.Ctrl("VOU_ID")->set_AsText(number);
    ASSERT_EQ(again.Ctrl("VOU_ID")->DoValidate(), Logic_True);
    EXPECT_EQ(again.RecExist(), Logic_True);
    EXPECT_EQ(Trim_Text(again.ITEMS_GRID->Get_astext("ID_COL", 1)), "IT1");

    // A receipt that is no branch voucher is not found by its number.
    insert_row("ST_TRANS_HEADERS_TBL",
               {{"TRANS_TYPE", "ST_RC_STI_I"}, {"VOU_ID", "01000077"}, {"SENT", "0"}});
    TT_DS_ST_Rcv_Other_branch& other = receipt_form();
    other.Ctrl("VOU_ID")->set_AsText("01000077");
    other.Ctrl("VOU_ID")->DoValidate();
    EXPECT_EQ(other.RecExist(), Logic_False);
}

INSTANTIATE_TEST_SUITE_P(Backends, Branch_Receipt_Form_Test,
                         ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
