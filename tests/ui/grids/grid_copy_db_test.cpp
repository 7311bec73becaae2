// Dependent grid columns filled from the rows of their master column's table, and a stored row
// read back by its serial, on a real database.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/physical_table_names.h"
#include "data/table_registry.h"
#include "db/new_database.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/distribution_dicts.h"
#include "dictionary/session_dictionaries.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/grids/grid_test_support.h"

namespace qzv::test {
namespace {

// The stored table has one row: code P1, name pen, unit box, serial 41. CODE is the master column,
// NAME and UNIT depend on it, and the tests work in grid row 1.
class Grid_Copy_Db : public Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A fatal assertion in the base set-up returns from that function alone, so without this
        // check the lines below would run without a database.
        if (HasFatalFailure()) return;
        phys_ = make_outside_table(module_, "ST", "T_GRID_ITEMS", "GI1",
                                   " (ITEM_ID VARCHAR(20), ANAME VARCHAR(50), UNIT VARCHAR(10), "
                                   "S_SERIAL VARCHAR(20))");
        items_ = Table_Info_By_Name("T_GRID_ITEMS");
        outside_.execute("INSERT INTO " + phys_ + " VALUES ('P1', 'pen', 'box', '41')");

        form_.reset(plat::Make<Cell_Check_Form>(nullptr));
        grid_ = plat::Make<O_Custom_Grid>(form_.get());
        grid_->set_Parent(form_.get());
        code_ = Add_Test_Column(grid_, form_.get(), "CODE");
        code_->set_Fld_Name_Arab("ITEM_ID");
        code_->set_Master_Table_Info(items_);
        name_ = Add_Test_Column(grid_, form_.get(), "NAME");
        name_->set_Fld_Name_Arab("ANAME");
        // The link goes by the master column's ID, CODE, not by its field name ITEM_ID.
        name_->set_Master_Ctrl_ID("CODE");
        unit_ = Add_Test_Column(grid_, form_.get(), "UNIT");
        unit_->set_Fld_Name_Arab("UNIT");
        unit_->set_Master_Ctrl_ID("CODE");
        // UNIT is the one saved column, which is what separates the two dependent fills: one skips
        // it, the other fills it.
        unit_->set_Saved(true);
        grid_->Add_Empty_Row();
    }
    // The form goes first, then the table and its module, and the base last, since the steps
    // before it still need the connection.
    void TearDown() override {
        form_.reset();
        // The name is still empty when the set-up stopped early. IF EXISTS is needed because one
        // test drops the table itself.
        if (outside_.connected() && !phys_.empty())
            outside_.execute("DROP TABLE IF EXISTS " + phys_);
        module_.reset();
        Clear_Dict_Module_Rows();
        // The last test adds a dictionary to this list, which does not belong to the fixture, so
        // it is emptied before the next test.
        Get_Module_Dict_List().clear_data();
        Db_Test::TearDown();
    }
    void put(const char* code, const char* name, const char* unit) {
        code_->Set_AsText(1, code);
        name_->Set_AsText(1, name);
        unit_->Set_AsText(1, unit);
    }

    std::unique_ptr<O_Table_Module> module_;
    O_Table_Info* items_ = nullptr;
    std::string phys_;
    plat::Owned<Cell_Check_Form> form_;
    O_Custom_Grid* grid_ = nullptr;
    Test_Column *code_ = nullptr, *name_ = nullptr, *unit_ = nullptr;
};

TEST_P(Grid_Copy_Db, SlaveColumnTakesTheMasterRowOrIsInitialisedWhenTheCodeIsMissing) {
    code_->set_Master_FldName("ITEM_ID");
    // The old text tells the outcomes apart: pen must come from the table, and an empty cell after
    // the code NONE must come from a reset.
    put("P1", "stale", "");
    grid_->Fill_Slave_Column_By_Master_Column(name_, 1);
    EXPECT_EQ(name_->Get_AsText(1), "pen");

    put("NONE", "stale", "");
    grid_->Fill_Slave_Column_By_Master_Column(name_, 1);
    EXPECT_EQ(name_->Get_AsText(1), "");
}

TEST_P(Grid_Copy_Db, AMasterRowThatCannotBeReadLeavesTheSlaveCellAsItWas) {
    code_->set_Master_FldName("ITEM_ID");
    put("P1", "kept", "");
    // Without the table the read fails instead of finding no row. A failed read keeps the cell; a
    // code that is missing empties it.
    outside_.execute("DROP TABLE " + phys_);
    grid_->Fill_Slave_Column_By_Master_Column(name_, 1);
    EXPECT_EQ(name_->Get_AsText(1), "kept");
}

TEST_P(Grid_Copy_Db, DependentColumnsFromTheCodeRowSavedOnesOnlyWhenAsked) {
    put("P1", "", "");
    grid_->Fill_Non_Saved_Columns_By_Master_Column(code_, 1);
    EXPECT_EQ(name_->Get_AsText(1), "pen");
    EXPECT_EQ(unit_->Get_AsText(1), "");
    grid_->Fill_Columns_By_Master_Column(code_, 1);
    EXPECT_EQ(unit_->Get_AsText(1), "box");

    // An unknown code fills nothing.
    put("NONE", "a", "b");
    grid_->Fill_Columns_By_Master_Column(code_, 1);
    EXPECT_EQ(name_->Get_AsText(1), "a");
    EXPECT_EQ(unit_->Get_AsText(1), "b");
}

TEST_P(Grid_Copy_Db, DependentsFromTheCodeRowShowInTheirRelatedFormControls) {
    auto* shown = plat::Make<Test_Control>(form_.get());
    shown->set_Parent(form_.get());
    shown->SetBounds(10, 230, 100, 24);
    shown->set_ID("REL");
    // The lower-case rel finds the control REL. Both columns share it, so the one filled last
    // decides its text.
    name_->set_Related_Control_Id("rel");
    unit_->set_Related_Control_Id("rel");
    put("P1", "", "");
    shown->set_AsText("stale");
    grid_->Fill_Non_Saved_Columns_By_Master_Column(code_, 1);
    EXPECT_EQ(shown->AsText(), "") << "cleared while the grid is not the active control";

    grid_->SetBounds(10, 10, 300, 200);
    form_->SetBounds(0, 0, 400, 300);
    form_->Show();
    grid_->SetFocus();
    // The texts expected below depend on the grid being the active control, so the test stops here
    // if focus does not arrive.
    ASSERT_TRUE(Pump_Until([&] { return form_->ActiveControl() == grid_; }, 500));
    grid_->Fill_Non_Saved_Columns_By_Master_Column(code_, 1);
    EXPECT_EQ(shown->AsText(), "pen") << "the unsaved dependent only";
    grid_->Fill_Columns_By_Master_Column(code_, 1);
    EXPECT_EQ(shown->AsText(), "box") << "the saved one too, shown last";
}

TEST_P(Grid_Copy_Db, FilledRowBringsItsUnsavedDependentsAndReadsBackByItsSerial) {
    O_Flds record;
    // The record has no ANAME, so pen can come only from looking up P1 in the table.
    record.Add_Text_Fld("ITEM_ID", "P1");
    record.Add_Text_Fld("S_SERIAL", "41");
    grid_->Fill_Row_From_Flds(1, &record, Logic_True);
    EXPECT_EQ(name_->Get_AsText(1), "pen");
    EXPECT_EQ(grid_->Is_row_Changed(1), Logic_False);

    grid_->set_Table_Info(items_);
    // The serial 41 became the row's key when the row was filled, and the stored row is found by
    // it.
    const std::unique_ptr<O_Flds> stored = grid_->Old_Row_Data(grid_->Get_Row_Info(1));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->AsText("UNIT"), "box");
    grid_->Get_Row_Info(1)->FRow_Key = "99";
    EXPECT_EQ(grid_->Old_Row_Data(grid_->Get_Row_Info(1)), nullptr);
}

TEST_P(Grid_Copy_Db, DistributionFieldsFillOnlyEmptyCellsOfTheirColumns) {
    // After release the list holds the sole pointer to the dictionary.
    auto acc = New_Dict("ACC");
    Get_Module_Dict_List().Add(acc.release());
    O_Flds link;
    link.Add_Text_Fld("COMP_ID", "001");
    link.Add_Text_Fld("DICT_ID", "ACC");
    link.Add_Text_Fld("DICT_MODULE_ID", "SA");
    link.Add_Text_Fld("MODULE_ID", "GL");
    ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), "S_DICT_MODULE_TBL", link), 0);
    form_->set_Module_Id("SA");
    Test_Column* account = Add_Test_Column(grid_, form_.get(), "ACCOUNT");
    account->set_Fld_Name_Arab("DA_ACC");
    O_Flds flds;
    flds.Add_Text_Fld("DA_ACC", "1101");
    grid_->Fill_Distr_Grid_Flds(1, &flds);
    EXPECT_EQ(account->Get_AsText(1), "1101");
    // The cell already holds 1101, so the second value 2202 must not replace it.
    flds.put_text("DA_ACC", "2202");
    grid_->Fill_Distr_Grid_Flds(1, &flds);
    EXPECT_EQ(account->Get_AsText(1), "1101");
}

INSTANTIATE_TEST_SUITE_P(Backends, Grid_Copy_Db, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv::test
