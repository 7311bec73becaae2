// Tests of the store maximum quantities form on both engines: the header store and the store in
// the grid, a stored maximum read and updated in place, a new one inserted, a read row left
// alone by the process, rows kept for saving when the header store changes, and a process
// rolled back at a later row that leaves every row to be written again.
#include "directsales/desktop/store_item_max_form.h"

#include <gtest/gtest.h>

#include <string>

#include "data/query_rows.h"
#include "directsales/desktop/ds_form_classes.h"
#include "platform/gui/class_registry.h"
#include "tests/data/refused_insert.h"
#include "tests/directsales/desktop/item_forms_fixture.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {
namespace {

// Each test gets a form that is already started, with a stored maximum of 5 for item A1 in store
// S1. The other combinations of S1, S2, A1 and A2 have no row, and they serve as the insert cases.
class Store_Max_Form_Test : public test::Item_Forms_Test {
protected:
    void SetUp() override {
        Item_Forms_Test::SetUp();
        if (HasFatalFailure()) return;
        for (const char* id : {"A1", "A2"}) item_row(id, "0", "PRFT_RATIO", "0");
        insert_row("DS_STORE_ITEM_TBL", {{"STORE_ID", "S1"}, {"ITEM_ID", "A1"}, {"MAX_QTY", "5"}});
        form_ = open_form<TP_DS_STORE_ITEM_MAX_QTY>();
        // form_ owns the form, so closing it must not release it as well; otherwise TearDown would
        // free it a second time.
        form_->set_release_On_Close(false);
        form_->set_Owner_Module_Id("SA");
        form_->set_Language(LATIN);
        form_->Start_Form(form_.get());
    }
    void TearDown() override {
        // The form is destroyed before the base fixture takes down what it was opened on.
        form_.reset();
        Item_Forms_Test::TearDown();
    }
    O_Grid& grid() { return *form_->ITEMS_GRID; }
    // The text typed into a row's cell and validated as the operator leaving it does.
    T_Logic store_max_type(int row, const char* col_id, const std::string& text) {
        O_Column* col = grid().get_column_by_id(col_id);
        col->Set_AsText(row, text);
        // A column without a validation handler accepts its text, so the result stays Logic_True.
        // A handler gets the row and changes ok through the reference to refuse.
        T_Logic ok = Logic_True;
        if (col->On_Valid) col->On_Valid(col, row, ok);
        return ok;
    }
    // Adds a row and validates the item in it. With a store in the header this also reads the
    // stored maximum, so header_store() has to come first in tests that rely on it. A refused item
    // is recorded as a failure, but the row number is still returned.
    int store_max_row(const char* item) {
        const int row = grid().Add_Empty_Row();
        EXPECT_EQ(store_max_type(row, "ITEM_ID_COL", item), Logic_True);
        return row;
    }
    void header_store(const std::string& store) {
        EXPECT_EQ(enter(form_->STORE_ID, store), Logic_True);
    }
    void store_in_grid(bool on) {
        form_->STORE_IN_GRID->set_Checked(on);
        // The handler is called by hand after the check is set, since it is the handler that
        // switches the columns and clears the form.
        form_->STORE_IN_GRIDChange(form_->STORE_IN_GRID);
    }
    // The stored maximum of the store and item, "(none)" without a row.
    std::string stored_max(const char* store, const char* item) {
        auto r =
            outside_.open_query("SELECT MAX_QTY FROM " + phys("DS_STORE_ITEM_TBL") +
                                " WHERE STORE_ID = '" + store + "' AND ITEM_ID = '" + item + "'");
        // Going through an integer makes 5 and 5.00 compare equal, so the text form an engine
        // gives the quantity does not matter. A fraction would be cut off.
        return r->eof() ? "(none)" : std::to_string(std::stoi(r->value("MAX_QTY").as_text()));
    }
    // The serial of the stored row is what the grid keeps in FRow_Key, so comparing the two shows
    // whether a grid row is tied to the right table row.
    std::string stored_serial(const char* store, const char* item) {
        auto r =
            outside_.open_query("SELECT S_SERIAL FROM " + phys("DS_STORE_ITEM_TBL") +
                                " WHERE STORE_ID = '" + store + "' AND ITEM_ID = '" + item + "'");
        return r->eof() ? "(none)" : r->value("S_SERIAL").as_text();
    }

    plat::Owned<TP_DS_STORE_ITEM_MAX_QTY> form_;
};

TEST_P(Store_Max_Form_Test, HeaderStoreShowsTheStoredMaximumAndTheProcessUpdatesThatRow) {
    for (const char* helper : {"SAVE_FLAG", "BATCH_ID_COL"})
        EXPECT_EQ(grid().get_column_by_id(helper)->Is_Hidden(), Logic_True) << helper;
    header_store("S1");
    const int row = store_max_row("A1");
    EXPECT_EQ(grid().Get_astext("ITEM_NAME", row), "Item A1");
    EXPECT_EQ(grid().Get_astext("MAX_QTY", row), "5");
    // Filling the maximum from the table must not count as a change, otherwise the process would
    // write back rows nobody touched.
    EXPECT_EQ(grid().Get_Row_Changed(row), Logic_False);
    EXPECT_EQ(grid().Get_Row_Info(row)->FRow_Key, stored_serial("S1", "A1"));
    EXPECT_EQ(store_max_type(row, "MAX_QTY", "8"), Logic_True);
    const int fresh = store_max_row("A2");
    EXPECT_EQ(grid().Get_Row_Info(fresh)->Exist(), Logic_False) << "no stored maximum";
    store_max_type(fresh, "MAX_QTY", "3");
    form_->Do_Process(nullptr);
    EXPECT_EQ(stored_max("S1", "A1"), "8");
    EXPECT_EQ(stored_max("S1", "A2"), "3");
    // One row stood there before and A2 adds one. Had the process inserted A1 instead of updating
    // it, there would be three.
    EXPECT_EQ(count("DS_STORE_ITEM_TBL"), 2) << "the stored row updated in place";
    EXPECT_EQ(store_max_type(grid().Add_Empty_Row(), "ITEM_ID_COL", "NONE"), Logic_False);
}

TEST_P(Store_Max_Form_Test, ARowReadOrSavedByItsButtonIsNotWrittenByTheProcess) {
    header_store("S1");
    store_max_row("A1");
    const int typed = store_max_row("A2");
    store_max_type(typed, "MAX_QTY", "6");
    // get_column_by_id returns the general column type. The cast is unchecked and relies on
    // SAVE_BTN being a button column, which is where OnClick is declared.
    auto* save = static_cast<O_Btn_Column*>(grid().get_column_by_id("SAVE_BTN"));
    save->OnClick(save, typed);
    EXPECT_EQ(stored_max("S1", "A2"), "6");
    // Saving by the button clears the change mark and ties the row to its new serial, which is how
    // the process later knows to leave it alone.
    EXPECT_EQ(grid().Get_Row_Changed(typed), Logic_False);
    EXPECT_EQ(grid().Get_Row_Info(typed)->FRow_Key, stored_serial("S1", "A2"));

    // Changed in the table since: the process writes neither row again.
    outside_.execute("UPDATE " + phys("DS_STORE_ITEM_TBL") + " SET MAX_QTY = 9");
    form_->Do_Process(nullptr);
    // Writing either row again would bring back 5 for A1 or 6 for A2.
    EXPECT_EQ(stored_max("S1", "A1") + "|" + stored_max("S1", "A2"), "9|9");
}

TEST_P(Store_Max_Form_Test, StoreInGridTakesEachRowsOwnStore) {
    O_Column* store = grid().get_column_by_id("STORE_ID_COL");
    EXPECT_EQ(store->Ctrl_Org_Mode(), CONTROL_IS_HIDDEN);
    store_in_grid(true);
    EXPECT_EQ(store->Ctrl_Org_Mode(), CONTROL_IS_EDITED);
    // The column that identifies a row moves from the item to the store in this mode, and the
    // header store becomes display only.
    EXPECT_EQ(grid().Row_Key_Col_Id(), "STORE_ID_COL");
    EXPECT_EQ(form_->STORE_ID->Ctrl_Mode(), CONTROL_IS_DISPLAYED);
    const int s1 = store_max_row("A1");
    // The item was entered first, when no store was known. Entering the store completes the pair,
    // and the maximum of 5 is read at this point.
    store_max_type(s1, "STORE_ID_COL", "S1");
    EXPECT_EQ(grid().Get_astext("MAX_QTY", s1), "5");
    const int s2 = store_max_row("A2");
    store_max_type(s2, "STORE_ID_COL", "S2");
    // S2 has no maximum for A2, so this one is inserted by the process, while the row read for S1
    // stays as it was.
    store_max_type(s2, "MAX_QTY", "4");
    form_->Do_Process(nullptr);
    EXPECT_EQ(stored_max("S2", "A2"), "4");
    EXPECT_EQ(stored_max("S1", "A1"), "5");

    store_in_grid(false);
    EXPECT_EQ(grid().Row_Key_Col_Id(), "ITEM_ID_COL");
    EXPECT_EQ(store->Ctrl_Org_Mode(), CONTROL_IS_HIDDEN);
    EXPECT_EQ(form_->STORE_ID->Ctrl_Mode(), CONTROL_IS_EDITED);
    EXPECT_EQ(grid().non_empty_row_count(), 0) << "switching the mode clears the form";
}

TEST_P(Store_Max_Form_Test, RowsEnteredBeforeTheHeaderStoreChangesAreSavedForTheNewStore) {
    header_store("S1");
    const int row = store_max_row("A1");
    EXPECT_EQ(grid().Get_astext("MAX_QTY", row), "5");
    // The row was read for S1 and is tied to its serial. That tie has to be dropped when the
    // header changes, or saving would write to the row of S1 instead of creating one for S2.
    header_store("S2");
    EXPECT_EQ(grid().Get_Row_Info(row)->FRow_Key, "");
    form_->Do_Process(nullptr);
    // Nobody typed a quantity; the 5 came from S1. The change of store alone has to make the row
    // count as one to save.
    EXPECT_EQ(stored_max("S2", "A1"), "5") << "the row is not dropped as unchanged";
    EXPECT_EQ(stored_max("S1", "A1"), "5");
}

TEST_P(Store_Max_Form_Test, AProcessRolledBackAtALaterRowLeavesEveryRowToWrite) {
    header_store("S1");
    const int stored = store_max_row("A1");
    // Kept to show later that the rollback leaves the row tied to the same stored record.
    const std::string serial = grid().Get_Row_Info(stored)->FRow_Key;
    store_max_type(stored, "MAX_QTY", "8");
    const int fresh = store_max_row("A2");
    store_max_type(fresh, "MAX_QTY", "3");
    // A trigger makes the database refuse the insert of A2. The update of A1 is not an insert, so
    // it goes through and the failure comes at the later row.
    test::Refuse_Inserts_Of(GetParam(), outside_, "STORE_MAX_REFUSED", phys("DS_STORE_ITEM_TBL"),
                            "ITEM_ID", "A2");
    form_->Do_Process(nullptr);
    // The 8 of A1 was undone together with the refused insert, which is why the table shows 5
    // again.
    EXPECT_EQ(stored_max("S1", "A1") + "|" + stored_max("S1", "A2"), "5|(none)");
    // A row marked as saved as soon as its own write succeeded would be skipped by the next run,
    // and the 8 would be lost after the rollback.
    for (const int row : {stored, fresh}) EXPECT_EQ(grid().Get_Row_Changed(row), Logic_True) << row;
    EXPECT_EQ(grid().Get_Row_Info(stored)->FRow_Key, serial);
    EXPECT_EQ(grid().Get_Row_Info(fresh)->Exist(), Logic_False);

    // With the trigger gone, the same grid rows are processed again without typing anything, which
    // proves that their state survived the failed run.
    outside_.execute("DROP TRIGGER STORE_MAX_REFUSED");
    form_->Do_Process(nullptr);
    EXPECT_EQ(stored_max("S1", "A1") + "|" + stored_max("S1", "A2"), "8|3");
    EXPECT_EQ(count("DS_STORE_ITEM_TBL"), 2);
}

TEST_P(Store_Max_Form_Test, TheFormIsRegisteredUnderItsClassName) {
    // The class has to be registered before the registry can create it by name.
    Register_DS_Forms();
    plat::Owned<plat::Component> form{
        plat::Class_Registry::Global().Create("TP_DS_STORE_ITEM_MAX_QTY", nullptr)};
    // The cast gives null both for a failed creation and for an object of another class, so the
    // one check covers both.
    EXPECT_NE(dynamic_cast<TP_DS_STORE_ITEM_MAX_QTY*>(form.get()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, Store_Max_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
