// Offscreen tests of "Compound Items" on SQLite and MariaDB: only sets are taken (1003 for a
// stock item); a new set is stored as type 2, activity 0, with its components; a component row
// with an item and no quantity stops the save, an empty row does not; a packing of another
// item is refused (1035), and an item without packings has its packing cell left alone.
#include "directsales/desktop/item_sets_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "db/system_tables.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/desktop/ds_form_classes.h"
#include "tests/directsales/desktop/item_forms_fixture.h"
#include "ui/controls/form_ids.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

class Item_Sets_Form_Test : public Item_Forms_Test {
protected:
    void SetUp() override {
        Item_Forms_Test::SetUp();
        if (HasFatalFailure()) return;
        make_module_tables(module_, "ST", {&packing_table});
        if (HasFatalFailure()) return;
        auto packing = New_Dict("ST_PACKING");
        packing->F_Module_Id = "ST";
        packing->set_Fld_Names_Arab("PACKING_ID");
        packing->set_master_Table_Info_Name("T_SET_PACKING_TBL");
        packing_dict_ = packing.get();
        Get_Module_Dict_List().Add(packing.release());
        item_row("A1", "0", "VOLUM", "10");
        item_row("A2", "1", "VOLUM", "20");
        insert_row("T_SET_PACKING_TBL", {{"PACKING_ID", "PK1"}, {"ITEM_ID", "A1"}});
        insert_row("T_SET_PACKING_TBL", {{"PACKING_ID", "PK2"}, {"ITEM_ID", "A9"}});
    }
    void TearDown() override {
        if (packing_dict_ != nullptr) {
            Get_Module_Dict_List().Delete_Dict(packing_dict_);
            delete packing_dict_;
        }
        if (outside_.connected())
            outside_.execute("DROP TABLE IF EXISTS " + phys(packing_table.Name));
        module_.reset();
        Item_Forms_Test::TearDown();
    }

    plat::Owned<TD_E_IT_SETS> open() { return open_form<TD_E_IT_SETS>(); }
    // A component typed into the row and validated.
    static T_Logic component(TD_E_IT_SETS& f, int row, const char* item, const char* qty) {
        O_Grid* grid = f.Components();
        while (grid->Row_Count() < row) grid->Add_Empty_Row();
        grid->Set_astext("REL_IT_ID", row, item);
        grid->Set_astext("QTY_COL", row, qty);
        return grid->get_column_by_id("REL_IT_ID")->Validate_Cell(row);
    }

    static inline const T_System_Table packing_table{"T_SET_PACKING_TBL",
                                                     SYS_DB_TYPE,
                                                     "SETPK",
                                                     {"PACKING_ID;C;20", "ITEM_ID;C;50"},
                                                     {"PACKING_ID"}};
    std::unique_ptr<O_Table_Module> module_;
    O_Dict* packing_dict_ = nullptr;
};

TEST_P(Item_Sets_Form_Test, OpensFromItsMenuFormId) {
    Register_DS_Forms();
    plat::Owned<plat::Form> made{Create_Form_By_Id("D_E_IT_SETS")};
    auto* form = dynamic_cast<TD_E_IT_SETS*>(made.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Properties()->Caption().LText(), "Compound Items");
}

// A stock item typed into the set form is refused with 1003; a new set saves as type 2 with
// activity 0 and its components; it then loads as a set.
TEST_P(Item_Sets_Form_Test, OnlySetsAreTakenAndANewSetIsStoredAsOne) {
    plat::Owned<TD_E_IT_SETS> form = open();
    TD_E_IT_SETS& f = *form;
    EXPECT_EQ(enter(f.Ctrl("ITEM_ID"), "A1"), Logic_False);
    EXPECT_TRUE(messages_.last_holds("1003"));
    ASSERT_EQ(enter(f.Ctrl("ITEM_ID"), "SET1"), Logic_True);
    EXPECT_EQ(f.RecExist(), Logic_False);
    f.Ctrl("O_TEXT_EDIT1")->set_AsText("Gift box");
    ASSERT_EQ(component(f, 1, "A1", "2"), Logic_True);
    EXPECT_EQ(f.Components()->Get_ltext("NAME_COL", 1), "Item A1");
    ASSERT_EQ(component(f, 2, "A2", "1"), Logic_True);
    ASSERT_EQ(f.do_Save_Form_Data(), 0);
    EXPECT_EQ(Trim_Text(item_value("SET1", "ITEM_TYPE")), "2");
    EXPECT_EQ(Trim_Text(item_value("SET1", "ITEM_ACTV")), "0");
    EXPECT_EQ(count("ST_ITEM_SET_TBL", "ITEM_ID='SET1'"), 2);
    EXPECT_EQ(count("ST_ITEM_SET_TBL", "ITEM_ID='SET1' AND REL_IT_ID='A1' AND ITEM_QTY=2"), 1);

    plat::Owned<TD_E_IT_SETS> again = open();
    ASSERT_EQ(enter(again->Ctrl("ITEM_ID"), "SET1"), Logic_True);
    EXPECT_EQ(again->RecExist(), Logic_True);
    EXPECT_EQ(again->Ctrl("ID_LEVEL")->AsInt(), 1);
    EXPECT_EQ(again->Ctrl("DETAILED")->AsLogic(), Logic_True);
}

// A code the id validation refuses (outside the system prefix) shows why.
TEST_P(Item_Sets_Form_Test, ARefusedCodeShowsWhy) {
    plat::Owned<TD_E_IT_SETS> form = open();
    O_Dict* dict = form->Ctrl("ITEM_ID")->Dictionary();
    ASSERT_NE(dict, nullptr);
    dict->F_Use_System_Prefix = Logic_True;
    dict->F_System_Prefix = "S";
    EXPECT_EQ(enter(form->Ctrl("ITEM_ID"), "KIT1"), Logic_False);
    EXPECT_TRUE(messages_.last_holds("System Prefix is not exist in the code"));
    EXPECT_EQ(enter(form->Ctrl("ITEM_ID"), "SET9"), Logic_True);
    dict->F_Use_System_Prefix = Logic_False;
    dict->F_System_Prefix.clear();
}

// A set cannot hold a set; a row with an item and no quantity stops the save with 1033, an
// empty row between the components does not.
TEST_P(Item_Sets_Form_Test, AComponentNeedsAQuantityAndIsNoSet) {
    item_row("SET0", "2", "VOLUM", "0");
    plat::Owned<TD_E_IT_SETS> form = open();
    TD_E_IT_SETS& f = *form;
    ASSERT_EQ(enter(f.Ctrl("ITEM_ID"), "SET2"), Logic_True);
    EXPECT_EQ(component(f, 1, "SET0", "1"), Logic_False);
    ASSERT_EQ(component(f, 1, "A1", "1"), Logic_True);
    f.Components()->Add_Empty_Row();
    ASSERT_EQ(component(f, 3, "A2", ""), Logic_True);
    EXPECT_NE(f.do_Save_Form_Data(), 0);
    EXPECT_TRUE(
        std::any_of(messages_.texts.begin(), messages_.texts.end(),
                    [](const std::string& t) { return t.find("1033") != std::string::npos; }));
    EXPECT_EQ(count("ST_ITEM_TBL", "ITEM_ID='SET2'"), 0);
    f.Components()->Set_astext("QTY_COL", 3, "4");
    ASSERT_EQ(f.do_Save_Form_Data(), 0);
    EXPECT_EQ(count("ST_ITEM_SET_TBL", "ITEM_ID='SET2'"), 2);
}

// A packing of another item is refused with 1035 on an item with packings; on an item without
// any the packing cell is not checked.
TEST_P(Item_Sets_Form_Test, APackingMustBeTheRowsItems) {
    plat::Owned<TD_E_IT_SETS> form = open();
    TD_E_IT_SETS& f = *form;
    ASSERT_EQ(enter(f.Ctrl("ITEM_ID"), "SET3"), Logic_True);
    O_Grid* grid = f.Components();
    O_Column* packing = grid->get_column_by_id("REL_PACKING_DESCR_COL");
    ASSERT_EQ(component(f, 1, "A1", "1"), Logic_True);
    EXPECT_EQ(grid->Get_astext("HAS_PACKING", 1), "1");
    grid->Set_astext("REL_PACKING_DESCR_COL", 1, "PK2");
    EXPECT_EQ(packing->Validate_Cell(1), Logic_False);
    EXPECT_TRUE(messages_.last_holds("1035"));
    grid->Set_astext("REL_PACKING_DESCR_COL", 1, "PK1");
    EXPECT_EQ(packing->Validate_Cell(1), Logic_True);

    ASSERT_EQ(component(f, 2, "A2", "1"), Logic_True);
    EXPECT_EQ(grid->Get_astext("HAS_PACKING", 2), "0");
    grid->Set_astext("REL_PACKING_DESCR_COL", 2, "PK2");
    EXPECT_EQ(packing->Validate_Cell(2), Logic_True);
}

INSTANTIATE_TEST_SUITE_P(Backends, Item_Sets_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
