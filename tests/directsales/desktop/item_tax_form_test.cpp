// Tests of the item taxes form on both engines: which edits mark a row, a row saved by its own
// button and not again by the process, a row whose save failed kept marked so that the process
// saves it, and a process rolled back at a later row that leaves every row marked.
#include "directsales/desktop/item_tax_form.h"

#include <gtest/gtest.h>

#include <string>

#include "directsales/desktop/ds_form_classes.h"
#include "platform/gui/class_registry.h"
#include "tests/data/refused_insert.h"
#include "tests/directsales/desktop/item_forms_fixture.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {
namespace {

class Item_Tax_Form_Test : public test::Item_Forms_Test {
protected:
    void SetUp() override {
        Item_Forms_Test::SetUp();
        if (HasFatalFailure()) return;
        for (const char* id : {"T1", "T2"}) item_row(id, "0", "PRFT_RATIO", "5");
        form_ = open_form<TP_DS_ITEM_TAX>();
        form_->set_release_On_Close(false);
        form_->set_Owner_Module_Id("SA");
        form_->set_Language(LATIN);
        form_->Start_Form(form_.get());
    }
    void TearDown() override {
        form_.reset();
        Item_Forms_Test::TearDown();
    }
    // The text typed into a row's cell and validated as the operator leaving it does.
    T_Logic type_cell(int row, const char* col_id, const std::string& text) {
        O_Column* col = form_->ITEMS_GRID->get_column_by_id(col_id);
        col->Set_AsText(row, text);
        T_Logic ok = Logic_True;
        col->On_Valid(col, row, ok);
        return ok;
    }
    int new_row(const char* item) {
        const int row = form_->ITEMS_GRID->Add_Empty_Row();
        EXPECT_EQ(type_cell(row, "ITEM_ID_COL", item), Logic_True);
        return row;
    }
    std::string mark(int row) { return form_->ITEMS_GRID->Get_astext("SAVE_FLAG", row); }
    std::string taxes(const char* id) {
        return std::to_string(std::stoi(item_value(id, "PRFT_RATIO"))) + "|" +
               std::to_string(std::stoi(item_value(id, "TAX_2_PERCENT"))) + "|" +
               item_value(id, "IS_FIXED");
    }
    // The item master moved away and back, so that a save in between fails.
    void move_items(bool away) {
        const std::string table = phys("ST_ITEM_TBL"), moved = table + "_AWAY";
        outside_.execute("ALTER TABLE " + (away ? table : moved) + " RENAME TO " +
                         (away ? moved : table));
    }

    plat::Owned<TP_DS_ITEM_TAX> form_;
};

TEST_P(Item_Tax_Form_Test, AnItemOrATaxMarksTheRowTheIgnoreMarkAloneDoesNot) {
    const int row = new_row("T1");
    EXPECT_EQ(form_->ITEMS_GRID->Get_astext("ITEM_NAME", row), "Item T1");
    EXPECT_EQ(form_->ITEMS_GRID->Get_astext("TAX_1_PERCENT", row), "5");
    EXPECT_EQ(mark(row), "1");
    form_->ITEMS_GRID->Set_astext("SAVE_FLAG", row, "0");
    form_->ITEMS_GRID->Set_astext("IGNORE", row, "1");
    EXPECT_EQ(form_->Save_Row(row), 0);
    EXPECT_NE(item_value("T1", "IS_FIXED"), "1") << "an unmarked row is not saved";
    EXPECT_EQ(type_cell(row, "TAX_2_PERCENT", "14"), Logic_True);
    EXPECT_EQ(mark(row), "1");
    EXPECT_EQ(type_cell(form_->ITEMS_GRID->Add_Empty_Row(), "ITEM_ID_COL", "NONE"), Logic_False);
}

// The second tax has a column of its own: the item's minimum BP of one piece (ROUND_TO) stays.
TEST_P(Item_Tax_Form_Test, SavedTaxesLeaveTheItemsMinimumBP) {
    outside_.execute("UPDATE " + phys("ST_ITEM_TBL") +
                     " SET ROUND_TO = 4, TAX_2_PERCENT = 6 WHERE ITEM_ID = 'T1'");
    const int row = new_row("T1");
    EXPECT_EQ(form_->ITEMS_GRID->Get_astext("TAX_2_PERCENT", row), "6");
    type_cell(row, "TAX_2_PERCENT", "14");
    EXPECT_EQ(form_->Save_Row(row), 0);
    EXPECT_EQ(taxes("T1"), "5|14|0");
    EXPECT_DOUBLE_EQ(std::stod(item_value("T1", "ROUND_TO")), 4);
}

TEST_P(Item_Tax_Form_Test, ARowSavedByItsButtonIsNotSavedAgainByTheProcess) {
    const int first = new_row("T1");
    type_cell(first, "TAX_1_PERCENT", "10");
    type_cell(first, "TAX_2_PERCENT", "3");
    form_->ITEMS_GRID->Set_astext("IGNORE", first, "1");
    auto* save = static_cast<O_Btn_Column*>(form_->ITEMS_GRID->get_column_by_id("SAVE_BTN"));
    save->OnClick(save, first);
    EXPECT_EQ(taxes("T1"), "10|3|1");
    EXPECT_EQ(mark(first), "0");

    // Changed in the table since: the process leaves the saved row alone.
    outside_.execute("UPDATE " + phys("ST_ITEM_TBL") + " SET PRFT_RATIO = 7 WHERE ITEM_ID = 'T1'");
    const int second = new_row("T2");
    type_cell(second, "TAX_1_PERCENT", "12");
    form_->Do_Process(nullptr);
    EXPECT_EQ(taxes("T1"), "7|3|1");
    EXPECT_EQ(taxes("T2"), "12|0|0");
}

TEST_P(Item_Tax_Form_Test, ARowWhoseSaveFailedStaysMarkedAndTheProcessSavesIt) {
    const int row = new_row("T1");
    type_cell(row, "TAX_1_PERCENT", "9");
    move_items(true);
    EXPECT_NE(form_->Save_Row(row), 0);
    move_items(false);
    EXPECT_EQ(mark(row), "1") << "the failed edit is not forgotten";
    form_->Do_Process(nullptr);
    EXPECT_EQ(taxes("T1").substr(0, 1), "9");
}

TEST_P(Item_Tax_Form_Test, AProcessRolledBackAtALaterRowKeepsEveryMarkForTheNextRun) {
    const int first = new_row("T1");
    type_cell(first, "TAX_1_PERCENT", "11");
    const int second = new_row("T2");
    type_cell(second, "TAX_1_PERCENT", "12");
    test::Refuse_Writes_Of(GetParam(), outside_, "ITEM_TAX_REFUSED", "UPDATE", phys("ST_ITEM_TBL"),
                           "ITEM_ID", "T2");
    form_->Do_Process(nullptr);
    EXPECT_EQ(item_value("T1", "PRFT_RATIO").substr(0, 1), "5") << "rolled back with T2";
    EXPECT_EQ(mark(first) + mark(second), "11");

    outside_.execute("DROP TRIGGER ITEM_TAX_REFUSED");
    form_->Do_Process(nullptr);
    EXPECT_EQ(taxes("T1") + " " + taxes("T2"), "11|0|0 12|0|0");
}

TEST_P(Item_Tax_Form_Test, TheFormIsRegisteredUnderItsClassName) {
    Register_DS_Forms();
    plat::Owned<plat::Component> form{
        plat::Class_Registry::Global().Create("TP_DS_ITEM_TAX", nullptr)};
    EXPECT_NE(dynamic_cast<TP_DS_ITEM_TAX*>(form.get()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, Item_Tax_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
