// Offscreen tests of the process form "Make Program Invoice" on both engines: only programme
// items are taken on the item grid, typed distributors get one reserve invoice each while empty
// rows are skipped, a run that rolls back leaves no invoice number on the rows, empty grids are
// refused, and the form is registered under its class name.
#include "invoices/desktop/program_inv_form.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/message_boxes.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "platform/gui/class_registry.h"
#include "tests/invoices/inv_process_fixture.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/code_edits.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

class Program_Inv_Form_Test : public Inv_Process_Test {
protected:
    void SetUp() override {
        Inv_Process_Test::SetUp();
        if (HasFatalFailure()) return;
        Use_Invoice_Numbering();
        ASSERT_EQ(DS_Master_Dicts_Start(), 0);
        Set_Message_Presenter(&messages_);
        insert_row("DS_PROGRAM_OFFER_TBL", {{"DS_PROGRAM_OFFER", "P1"}, {"HELD", "0"}});
        insert_row("DS_PROGRAM_OFFER_ITEM_TBL", {{"DS_PROGRAM_OFFER", "P1"},
                                                 {"PROGRAM_CHOICE", "1"},
                                                 {"COUNTER", "1"},
                                                 {"ITEM_ID", "I14"}});
    }
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        DS_Master_Dicts_End();
        Free_Invoice_Numbering();
        Inv_Process_Test::TearDown();
    }
    plat::Owned<TP_DS_PROGRAM_INV> open_program_form() {
        plat::Owned<TP_DS_PROGRAM_INV> form{plat::Make<TP_DS_PROGRAM_INV>(nullptr)};
        form->set_release_On_Close(false);
        form->set_session_id(sid_);
        form->set_Owner_Module_Id("SA");
        form->set_Language(LATIN);
        form->Start_Form(form.get());
        return form;
    }
    // The distributors typed on new rows of the distributor grid, each validated as the grid
    // does; the grid's first row stays empty, as the form starts it.
    static void type_distrs(TP_DS_PROGRAM_INV& form, const std::vector<const char*>& distrs) {
        O_Column* col = form.DISTR_GRID->get_column_by_id("DISTR_ID");
        for (const char* distr : distrs) {
            const int row = form.DISTR_GRID->Add_Empty_Row();
            col->Set_AsText(row, distr);
            T_Logic ok = Logic_True;
            form.DISTR_IDValidate(col, row, ok);
            EXPECT_EQ(ok, Logic_True) << distr;
            EXPECT_EQ(form.DISTR_GRID->Get_astext("DISTR_ID", row), distr);
            EXPECT_EQ(form.DISTR_GRID->Get_astext("DISTR_NAME", row), std::string("Name ") + distr);
        }
    }
    // The items typed and validated on the item grid's rows, from the first, with quantities.
    static void type_items(TP_DS_PROGRAM_INV& form,
                           const std::vector<std::pair<const char*, int>>& items) {
        int row = 0;
        for (const auto& [item, qty] : items) {
            if (++row > form.ITEMS_GRID->Row_Count()) form.ITEMS_GRID->Add_Empty_Row();
            EXPECT_TRUE(item_taken(form, row, item)) << item;
            form.ITEMS_GRID->get_column_by_id("QTY")->Set_AsNum(row, qty);
        }
    }
    // The item typed on the item grid's row and validated: whether it was taken.
    static bool item_taken(TP_DS_PROGRAM_INV& form, int row, const char* item) {
        O_Column* col = form.ITEMS_GRID->get_column_by_id("ITEM_ID");
        col->Set_AsText(row, item);
        T_Logic ok = Logic_True;
        form.ITEM_IDValidate(col, row, ok);
        return ok == Logic_True;
    }
    Recorded_Messages messages_;
};

TEST_P(Program_Inv_Form_Test, OnlyProgrammeItemsAreTaken) {
    auto form = open_program_form();
    EXPECT_EQ(form->Program_Items(), (std::vector<std::string>{"I14"}));
    EXPECT_EQ(form->DOC_DATE->AsText(), form->Shift_Date());
    // The names and the invoice numbers are shown, not typed into.
    for (const auto& [grid, id] :
         {std::pair{form->DISTR_GRID, "DISTR_NAME"}, std::pair{form->DISTR_GRID, "INVOICE_ID"},
          std::pair{form->ITEMS_GRID, "ITEM_NAME"}})
        EXPECT_EQ(Control_Mode_Is_Edited(grid->get_column_by_id(id)->Ctrl_Mode()), Logic_False)
            << id;
    EXPECT_EQ(Control_Mode_Is_Edited(form->ITEMS_GRID->get_column_by_id("QTY")->Ctrl_Mode()),
              Logic_True);
    form->ITEMS_GRID->Add_Empty_Row();
    messages_.texts.clear();
    EXPECT_TRUE(item_taken(*form, 1, "I14"));
    EXPECT_TRUE(messages_.texts.empty());
    EXPECT_FALSE(item_taken(*form, 2, "I105"));  // no programme offers it
    // The refusal is told, not silent.
    EXPECT_EQ(messages_.texts.size(), 1U);
}

// The distributor grid's empty rows show the zero-padded empty code "000000": they are skipped,
// not taken for a distributor. Each typed distributor gets one reserve invoice of the item of
// quantity 1 (the one of quantity 0 is left out), reserved at no price and no BP.
TEST_P(Program_Inv_Form_Test, TypedDistributorsGetOneReserveInvoiceEach) {
    insert_row("DS_PROGRAM_OFFER_ITEM_TBL", {{"DS_PROGRAM_OFFER", "P1"},
                                             {"PROGRAM_CHOICE", "1"},
                                             {"COUNTER", "2"},
                                             {"ITEM_ID", "I105"}});
    auto form = open_program_form();
    type_distrs(*form, {"D02", "D03", "D04"});
    form->DISTR_GRID->Add_Empty_Row();
    type_items(*form, {{"I14", 1}, {"I105", 0}});
    form->Do_Process(nullptr);
    EXPECT_EQ(
        rows("AR_INV_TBL", {"FLAG_TYPE", "DISTR_ID", "#TOTAL_VAL", "#TOTAL_BP"}, "DISTR_ID"),
        (std::vector<std::string>{"CA D02 0.00 0.00", "CA D03 0.00 0.00", "CA D04 0.00 0.00"}));
    const std::string line = "I14 8 1.00 0.00 0.00 0.00 0.00 0.00";
    EXPECT_EQ(rows("SA_INVOICES_ITEMS_TBL",
                   {"ITEM_ID", "GIFT_TYPE", "#QTY", "#ST_QTY", "#PRICE", "#NET_VALUE", "#ITEM_BP",
                    "#ITEM_BV"},
                   "DOC_ID"),
              (std::vector<std::string>{line, line, line}));
}

// In Arabic a distributor shows his Arabic name, or his Latin one when he has no Arabic name.
TEST_P(Program_Inv_Form_Test, ADistributorWithoutAnArabicNameShowsHisLatinOne) {
    outside_.execute("UPDATE " + phys("DS_DISTR_TBL") + " SET ANAME = '' WHERE DISTR_ID = 'D02'");
    auto form = open_program_form();
    form->set_Language(ARABIC);
    O_Column* col = form->DISTR_GRID->get_column_by_id("DISTR_ID");
    for (const auto& [distr, name] : {std::pair{"D02", "Name D02"}, std::pair{"D03", "اسم D03"}}) {
        const int row = form->DISTR_GRID->Add_Empty_Row();
        col->Set_AsText(row, distr);
        T_Logic ok = Logic_True;
        form->DISTR_IDValidate(col, row, ok);
        EXPECT_EQ(form->DISTR_GRID->Get_astext("DISTR_NAME", row), name) << distr;
    }
}

TEST_P(Program_Inv_Form_Test, ARolledBackRunLeavesNoInvoiceNumbers) {
    refuse("NO_D04", "INSERT", "AR_INV_TBL", "NEW.DISTR_ID = 'D04'");
    auto form = open_program_form();
    type_distrs(*form, {"D02", "D03", "D04"});
    type_items(*form, {{"I14", 2}});
    form->Do_Process(nullptr);
    EXPECT_EQ(count("AR_INV_TBL"), 0);
    // The run got past the empty first row, D02 and D03 to the database's refusal of D04.
    EXPECT_TRUE(messages_.last_holds("-1059"));
    O_Grid* grid = form->DISTR_GRID;
    for (int row = 1; row <= grid->Row_Count(); ++row)
        EXPECT_EQ(grid->Get_astext("INVOICE_ID", row), "") << row;
    // The rows are kept for another try.
    EXPECT_EQ(grid->Get_astext("DISTR_ID", grid->Row_Count()), "D04");

    // Empty grids: -1188, nothing written.
    form->ITEMS_GRID->Init_Data();
    form->Do_Process(nullptr);
    EXPECT_EQ(count("AR_INV_TBL"), 0);
    EXPECT_FALSE(messages_.texts.empty());
}

TEST_P(Program_Inv_Form_Test, TheFormIsRegisteredUnderItsClassName) {
    Register_DS_Forms();
    plat::Owned<plat::Component> form{
        plat::Class_Registry::Global().Create("TP_DS_PROGRAM_INV", nullptr)};
    EXPECT_NE(dynamic_cast<TP_DS_PROGRAM_INV*>(form.get()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, Program_Inv_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
