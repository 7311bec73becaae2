// Tests of the data-entry grid as a model: rows counted from the first column, clearing, the
// retrieve, save and delete protocol with fake database steps and a session error, the refusal of
// saved columns without a table, an unknown column's value, the snapshot, inactive rows, deleting
// stored rows and the secured-code scan.
#include "ui/grids/data_entry_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/table_registry.h"
#include "tests/ui/grids/grid_test_support.h"

namespace qzv {
namespace {

using Strings = std::vector<std::string>;
using Data_Grid = test::Grid_Fixture<>;

TEST_F(Data_Grid, RowsComeFromTheFirstColumn) {
    EXPECT_EQ(grid->Row_Count(), 0);
    // Rows are numbered from 1 and columns from 0, so the cursor of a grid without rows already
    // answers 1.
    EXPECT_EQ(grid->Current_Row(), 1);
    EXPECT_EQ(grid->Add_Empty_Row(), 0) << "without columns no row is added";
    EXPECT_EQ(grid->Row_Info_Count(), 0);

    O_Column* code = grid->Add_column("CODE", IS_EDIT);
    EXPECT_EQ(code->Name(), "CODE");
    EXPECT_EQ(code->ID(), "CODE");
    // The text is given in lower case with blanks around it, so the look-up has to ignore both to
    // find CODE.
    EXPECT_EQ(grid->get_column_by_id(" code "), code);
    grid->Init_Data();
    // The helper brings the grid to 3 rows in total. Init_Data has already left one row, and the
    // count below is 3, not 4.
    rows(3);
    EXPECT_EQ(grid->Row_Count(), 3);
    EXPECT_EQ(grid->Row_Info_Count(), 3);
    EXPECT_NE(grid->Get_Row_Info(1)->FRow_Key, grid->Get_Row_Info(2)->FRow_Key)
        << "appended rows take unique keys";
    EXPECT_EQ(grid->Get_Row_Info(2)->FChanged, Logic_True) << "a new row starts changed";
    // The limit equals the present row count, so Add_Empty_Row adds nothing and answers the number
    // of the existing last row, 3.
    grid->set_Max_Entry_Lines(3);
    EXPECT_EQ(grid->Add_Empty_Row(), 3) << "a full grid adds nothing";
    EXPECT_EQ(grid->Row_Count(), 3);
}

// A column is found by its id, else its name, as they are now: after ids and names change and
// columns go, also for a text looked up before.
TEST_F(Data_Grid, ColumnLookUpFollowsIdsNamesAndRemovals) {
    O_Column* a = grid->Add_column("A", IS_EDIT);
    O_Column* b = grid->Add_column("B", IS_EDIT);
    EXPECT_EQ(grid->get_column_by_id("X"), nullptr);
    EXPECT_EQ(grid->get_column_by_id("B"), b);
    // Column b now has the id X but still the name B, so both texts must lead to it. X was looked
    // up before and gave nullptr, and that earlier miss must not be remembered.
    b->set_ID("X");
    EXPECT_EQ(grid->get_column_by_id("X"), b);
    EXPECT_EQ(grid->get_column_by_id("B"), b) << "by its name";
    // Both columns now have the id X, and the one that stands first in the grid wins.
    a->set_ID("X");
    EXPECT_EQ(grid->get_column_by_id("X"), a) << "the first column of the id";
    b->set_Name("C");
    EXPECT_EQ(grid->get_column_by_id("B"), nullptr);
    // Remove_Col takes the column out of the grid without destroying it, which is why the same
    // pointer can be added again below.
    grid->Cols().Remove_Col(a);
    EXPECT_EQ(grid->get_column_by_id("X"), b);
    // Column a comes back behind b, so b is now the first column with the id X. Column a can still
    // be reached, but only through its name.
    grid->Cols().Add(a);
    EXPECT_EQ(grid->get_column_by_id("X"), b);
    EXPECT_EQ(grid->get_column_by_id("A"), a) << "by its name";
}

TEST_F(Data_Grid, InitDataLeavesOneEmptyRow) {
    auto* code = column("CODE");
    auto* amount = column("AMOUNT", IS_NUMBER);
    // The amounts 1 to 10 entered below give the column a total, so the zero at the end of the
    // test shows that Init_Data resets the sum along with the cells.
    amount->set_Summed(Logic_True);
    grid->Init_Data();
    rows(10);
    for (int r = 1; r <= 10; ++r) {
        code->Set_AsText(r, "C" + std::to_string(r));
        amount->Set_AsNum(r, r);
    }
    // Only a row marked as stored leaves an entry among the deleted rows. Without this mark the
    // deletion would give Init_Data no deleted row or deleted cells to clear.
    grid->Get_Row_Info(4)->set_Exist(Logic_True);
    grid->Force_Delete_Row(4);
    grid->set_Current_Row(7);
    ASSERT_EQ(grid->Deleted_Row_Count(), 1);

    grid->set_for_show(Logic_True);
    // Ten rows less the deleted one make 9, and with for_show on Init_Data must leave them all in
    // place.
    grid->Init_Data();
    EXPECT_EQ(grid->Row_Count(), 9) << "a grid only for showing stays unchanged";
    grid->set_for_show(Logic_False);

    grid->Init_Data();
    EXPECT_EQ(grid->Row_Count(), 1);
    EXPECT_EQ(grid->Empty_Row(1), Logic_True);
    EXPECT_EQ(grid->Deleted_Row_Count(), 0);
    EXPECT_EQ(code->Deleted_Cells_Count(), 0);
    EXPECT_EQ(grid->Current_Row(), 1);
    EXPECT_EQ(grid->Current_Col(), grid->First_Tab_Col());
    EXPECT_EQ(amount->Summed_Value(), 0);
}

// The grid's three database steps are fakes. The tests set answer and session_error to choose how
// a step ends, and read saves, deletes and retrieves to see whether it ran.
struct Save_Grid_Test : test::Grid_Fixture<test::Fake_Db_Steps_Grid> {};

// One table of handler answers for the three operations: a handler that reports failure gives
// -2 wherever it stands; a save or delete takes the session's error number; the after step of a
// retrieve or delete runs also after a failed step, a save's does not.
TEST_F(Save_Grid_Test, HandlerResultsOfRetrieveSaveAndDelete) {
    enum Handler { none, refuses, accepts };
    // These values are used as indexes into expected, after_fired and the rows of events, so their
    // order must stay the same as in those arrays.
    enum Operation { retrieve, save, erase };
    struct Case {
        const char* name;
        Handler before, on, after;
        int step_answer, session_error;
        int expected[3];  // retrieve, save, delete
        // The number of database steps that run: 0 where the before handler refuses or an on
        // handler stands in for the step, otherwise 1.
        int steps;
        bool after_fired[3];
    };
    // A refusal before the operation is no error: the result is 0 and nothing else runs. A
    // refusing on handler gives -2, and an after handler that then accepts does not turn this back
    // into 0. In the session error case the step itself answers 0, so a retrieve gives 0 while
    // save and delete give -1301.
    const Case cases[] = {
        {"plain", none, none, none, 0, 0, {0, 0, 0}, 1, {false, false, false}},
        {"before refuses", refuses, none, accepts, 0, 0, {0, 0, 0}, 0, {false, false, false}},
        {"on-event refuses", none, refuses, accepts, 0, 0, {-2, -2, -2}, 0, {true, false, true}},
        {"on-event accepts", none, accepts, accepts, 0, 0, {0, 0, 0}, 0, {true, true, true}},
        {"own step fails",
         none,
         none,
         accepts,
         -1155,
         0,
         {-1155, -1155, -1155},
         1,
         {true, false, true}},
        {"session error during the step",
         none,
         none,
         accepts,
         0,
         -1301,
         {0, -1301, -1301},
         1,
         {true, false, true}},
        {"after refuses", none, none, refuses, 0, 0, {-2, -2, -2}, 1, {true, true, true}},
    };
    // For none the event stays empty, which differs from a handler that accepts: with On_Save
    // empty the grid runs its own step, with an accepting On_Save it runs none.
    const auto handler = [](Handler h) -> T_Grid_Event {
        if (h == none) return nullptr;
        return [h](O_Custom_Grid*, T_Logic& ok) { ok = Bool_To_Logic(h == accepts); };
    };
    for (const Case& k : cases) {
        for (const Operation op : {retrieve, save, erase}) {
            SCOPED_TRACE(std::string(k.name) + " / " +
                         (op == retrieve ? "retrieve"
                          : op == save   ? "save"
                                         : "delete"));
            // The session error is kept outside the grid, so a -1301 left by one run would change
            // the result of the next save or delete. The grid is shared by all 21 runs, seven
            // cases with three operations each, so its counters start again too.
            Set_Session_Error_No("GRIDTEST", 0);
            grid->saves = grid->deletes = grid->retrieves = 0;
            grid->answer = k.step_answer;
            grid->session_error = k.session_error;
            bool after_fired = false;
            T_Grid_Event after;
            if (k.after != none)
                after = [&, k](O_Custom_Grid*, T_Logic& ok) {
                    after_fired = true;
                    ok = Bool_To_Logic(k.after == accepts);
                };
            T_Grid_Event* events[3][3] = {
                {&grid->Before_Retrieve, &grid->On_Retrieve, &grid->After_Retrieve},
                {&grid->Before_Save, &grid->On_Save, &grid->After_Save},
                {&grid->Before_Delete, &grid->On_Delete, &grid->After_Delete}};
            // All nine handlers are cleared, not just the three set next. The after handler of the
            // previous run refers to that run's after_fired, which no longer exists.
            for (auto& operation : events)
                for (T_Grid_Event* event : operation) *event = nullptr;
            *events[op][0] = handler(k.before);
            *events[op][1] = handler(k.on);
            *events[op][2] = after;
            const int result = op == retrieve ? grid->Retrieve_Grid()
                               : op == save   ? grid->Save_Grid()
                                              : grid->Delete_Grid();
            EXPECT_EQ(result, k.expected[op]);
            // The three counters are added up, so a step of the wrong operation running besides
            // the right one would also be noticed.
            EXPECT_EQ(grid->saves + grid->deletes + grid->retrieves, k.steps);
            EXPECT_EQ(after_fired, k.after_fired[op]);
        }
    }
    // The error number outlives the fixture's grid, so it is put back for the tests that follow.
    grid->session_error = 0;
    Set_Session_Error_No("GRIDTEST", 0);
}

TEST_F(Save_Grid_Test, SavedColumnsWithoutATableAreRefused) {
    auto* code = column("CODE");
    // The saved column is what makes a table necessary: the grid of the test above has no columns
    // and saves without one.
    code->set_Saved(true);
    bool before_fired = false;
    grid->Before_Save = [&](O_Custom_Grid*, T_Logic&) { before_fired = true; };
    grid->set_Name("LINES");
    // The check comes before anything else in the save: neither Before_Save nor the database step
    // is reached, and the message shown names the grid.
    EXPECT_EQ(grid->Save_Grid(), -1192);
    EXPECT_FALSE(before_fired);
    EXPECT_EQ(grid->saves, 0);
    EXPECT_EQ(presenter.shown, (Strings{"Table Info Not Exist in Grid LINES"}));

    O_Table_Info table;
    table.set_Name("LINES_TBL");
    grid->set_Table_Info(&table);
    presenter.shown.clear();
    EXPECT_EQ(grid->Save_Grid(), 0);
    EXPECT_TRUE(before_fired);
    EXPECT_TRUE(presenter.shown.empty());
    // The table is local to this test while the grid belongs to the fixture, so the grid must let
    // go of the pointer before the table goes out of scope.
    grid->set_Table_Info(nullptr);
}

TEST_F(Data_Grid, RetrieveSteps) {
    std::vector<std::string> steps;
    grid->Before_Retrieve = [&](O_Custom_Grid*, T_Logic& ok) {
        steps.push_back("before");
        // Refusing here ends the retrieve at once with the result 0, and the after handler does
        // not run either.
        ok = Logic_False;
    };
    grid->After_Retrieve = [&](O_Custom_Grid*, T_Logic&) { steps.push_back("after"); };
    grid->Key_Flds_Event = [&](O_Flds&) { steps.push_back("keys"); };
    // The handler leaves ok untouched and the retrieve still gives 0, so not answering counts as
    // accepting. The key fields are asked for first, between the before and on events.
    grid->On_Retrieve = [&](O_Custom_Grid*, T_Logic&) { steps.push_back("on"); };
    EXPECT_EQ(grid->Retrieve_Grid(), 0);
    EXPECT_EQ(steps, (Strings{"before"}));
    steps.clear();
    grid->Before_Retrieve = nullptr;
    EXPECT_EQ(grid->Retrieve_Grid(), 0);
    EXPECT_EQ(steps, (Strings{"keys", "on", "after"}));
}

TEST_F(Data_Grid, UnknownColumnValueBelongsToTheGrid) {
    column("CODE");
    grid->Init_Data();
    O_Value& unknown = grid->Get_Cell_Value("NO_SUCH", 1);
    EXPECT_EQ(unknown.Data_Type(), IS_UNKNOWN);
    EXPECT_EQ(unknown.AsText(), "");
    // The caller gets a reference it can write to. The text must not survive into the next call,
    // or one unknown column would seem to hold the value meant for another.
    unknown.set_AsText("scribbled");
    O_Value& again = grid->Get_Cell_Value("NO_SUCH", 1);
    EXPECT_EQ(&again, &unknown) << "one neutral value, owned by the grid";
    EXPECT_EQ(again.AsText(), "") << "reset at each call";
    // Storing into an unknown column is ignored. Reading it then gives neutral values, an empty
    // text and a zero date, and the cell counts as valid so that it cannot block a validation.
    grid->Set_Cell_Value("NO_SUCH", 1, again);
    EXPECT_EQ(grid->Get_astext("NO_SUCH", 1), "");
    EXPECT_EQ(grid->Get_asdate("NO_SUCH", 1), "0000-00-00");
    EXPECT_EQ(grid->Valid_Cell("NO_SUCH", 1), Logic_True);
    grid->Get_Cell_Value("CODE", 1).set_AsText("LIVE");
    EXPECT_EQ(grid->Get_astext("CODE", 1), "LIVE") << "a known column hands out its live cell";
}

TEST_F(Data_Grid, SnapshotAndSwap) {
    auto* code = column("CODE");
    grid->Init_Data();
    rows(2);
    code->Set_AsText(1, "LOADED");
    // The stored mark and the key are set before the snapshot is taken, because the checks after
    // the swap expect to find them in the copy.
    grid->Get_Row_Info(1)->set_Exist(Logic_True);
    grid->Get_Row_Info(1)->FRow_Key = "17";
    // A new row starts changed, so the flags are cleared before Init_Swap_Value. Otherwise the
    // loaded row would not show as unchanged once it is swapped in.
    grid->Set_Grid_Data_Not_Changed();
    grid->Init_Swap_Value();
    EXPECT_EQ(grid->Swap_Row_Count(), 2);

    code->Set_AsText(1, "EDITED");
    EXPECT_EQ(grid->Is_swap_row_Changed(1), Logic_True);
    EXPECT_EQ(code->Is_Org_Value_Changed(1), Logic_True);
    // Swap exchanges the live rows with the snapshot and does not just copy it back. EDITED moves
    // into the snapshot, which is why a second swap can bring it back.
    grid->Swap();
    EXPECT_EQ(code->Get_AsText(1), "LOADED") << "one swap shows the loaded value";
    EXPECT_EQ(grid->Get_Row_Info(1)->Exist(), Logic_True) << "row flags are copied";
    EXPECT_EQ(grid->Get_Row_Info(1)->FRow_Key, "17") << "and the keys, so that it saves as itself";
    EXPECT_EQ(grid->Get_Row_Changed(1), Logic_False);
    grid->Swap();
    EXPECT_EQ(code->Get_AsText(1), "EDITED") << "a second swap restores";
    EXPECT_EQ(grid->Get_Row_Info(1)->FRow_Key, "17");

    int changes = 0;
    code->OnCellChange = [&](O_Column*, int) { ++changes; };
    // This third swap puts the loaded cells in place again. They come from the snapshot, and a
    // change in one of them must still reach the column's handler, exactly once.
    grid->Swap();
    code->Set_AsText(2, "AFTER SWAP");
    EXPECT_EQ(changes, 1) << "the swapped-in cells answer to the column";
}

TEST_F(Data_Grid, InactiveRowsMoveTheCursor) {
    struct Case {
        const char* name;
        bool in_grid;
        int current, made_inactive;
        int expected_row;
    };
    const Case cases[] = {
        {"current row, cursor in the grid", true, 2, 2, 3},
        {"the last row stays", true, 4, 4, 4},
        {"another row", true, 2, 3, 2},
        {"outside the grid: next active row not hidden", false, 1, 1, 4},
    };
    auto* code = column("CODE");
    column("NAME");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case starts from one fresh row, so the inactive and hidden rows of an earlier case
        // do not carry over.
        grid->Init_Data();
        rows(4);
        grid->set_In_Grid(Bool_To_Logic(k.in_grid));
        // With row 2 inactive and row 3 hidden, making row 1 inactive sends the cursor past both
        // to row 4. In the case where the last row is made inactive there is no row after it, so
        // the cursor stays there.
        if (!k.in_grid) {
            grid->Set_Active_Row(2, Logic_False);
            grid->Hide_row(3);
        }
        grid->Go_To_Location(1, k.current);
        grid->Set_Active_Row(k.made_inactive, Logic_False);
        EXPECT_EQ(grid->Current_Row(), k.expected_row);
        EXPECT_EQ(grid->Current_Col(), 1);
        EXPECT_EQ(code->Get_Active_Cell(k.made_inactive), Logic_False) << "its cells too";
        EXPECT_EQ(grid->Get_Active_Row(k.made_inactive), Logic_False);
    }
}

TEST_F(Data_Grid, ShownRowsSkipHiddenRows) {
    column("CODE");
    grid->Init_Data();
    rows(9);
    // A hidden row takes no place in the window: three places from row 3 with row 4 hidden hold
    // rows 3, 5 and 6, so row 5 has the order 2.
    grid->set_Height_In_Rows(3);
    grid->Hide_row(4);
    grid->set_First_Visible_Row(3);
    EXPECT_EQ(grid->Last_Visible_Row(), 6) << "rows 3, 5 and 6 are shown";
    EXPECT_EQ(grid->Visible_Order(5), 2);
    EXPECT_EQ(grid->Visible_Order(2), 1) << "above the window";
    EXPECT_EQ(grid->Row_At_Visible_Order(2), 5);
    // From row 3 on only rows 3, 5, 6, 7, 8 and 9 are not hidden, so there is no eighth place and
    // the answer is -1.
    EXPECT_EQ(grid->Row_At_Visible_Order(8), -1);
    // Three places from row 8 would reach row 10, but the grid ends at 9.
    grid->set_First_Visible_Row(8);
    EXPECT_EQ(grid->Last_Visible_Row(), 9) << "never past the last row";
}

TEST_F(Data_Grid, DeletingRows) {
    auto* code = column("CODE");
    grid->Init_Data();
    grid->Force_Delete_Row(1);
    EXPECT_EQ(grid->Row_Count(), 1) << "deleting the only row leaves a new empty row";

    rows(5);
    for (int r = 1; r <= 5; ++r) code->Set_AsText(r, "C" + std::to_string(r));
    grid->Get_Row_Info(2)->set_Exist(Logic_True);
    grid->Get_Row_Info(5)->set_Exist(Logic_True);
    grid->Set_Active_Row(3, Logic_False);
    // Rows 1, 2, 3 and 5 remain, so the stored C5 moves up to row 4 and the appended empty row
    // becomes row 5. C4 was never stored and leaves no entry among the deleted rows.
    grid->Force_Delete_Row(4);
    EXPECT_EQ(grid->Row_Count(), 5) << "the row above is inactive: an empty row is appended";
    EXPECT_EQ(grid->Empty_Row(5), Logic_True);

    grid->Set_Active_Row(3, Logic_True);
    grid->Before_Clear_Data = [&](O_Custom_Grid*, T_Logic& ok) { ok = Logic_False; };
    grid->Delete_grid_data();
    EXPECT_EQ(grid->Row_Count(), 5) << "Before_Clear_Data keeps the rows";
    grid->Before_Clear_Data = nullptr;
    grid->Delete_grid_data();
    EXPECT_EQ(grid->Row_Count(), 1);
    // The rows are deleted from the bottom up, so C5 gets index 0 and C2 index 1. The column keeps
    // its deleted cells in the same order as the grid its deleted rows, so one index fits both.
    EXPECT_EQ(grid->Deleted_Row_Count(), 2) << "the stored rows are kept, from the last one";
    EXPECT_EQ(code->Deleted_Cells_Count(), 2);
    EXPECT_EQ(code->Get_Deleted_Cell_Value(LATIN, 0).AsText(), "C5");
    EXPECT_EQ(code->Get_Deleted_Cell_Value(LATIN, 1).AsText(), "C2");
    EXPECT_EQ(grid->Get_Deleted_Row_Info(0)->FDeleted, Logic_True);
}

TEST_F(Data_Grid, SecuredCodeScanRemembersNoSecuredDictionary) {
    auto* code = column("CODE");
    code->set_Dict_ID("ITEMS");
    code->set_Fld_Name_Arab("ITEM_ID");
    grid->Init_Data();
    O_Flds row;
    // The list of secured dictionaries belongs to Main_Data and not to the grid, so the test
    // empties it here and again at the end.
    Main_Data().User_Dict_Security.clear();
    EXPECT_EQ(grid->Has_Secured_Dict(), -1) << "not yet known";
    EXPECT_EQ(grid->Check_Secured_Dicts(1, row), 0);
    EXPECT_EQ(grid->Has_Secured_Dict(), 0) << "no column has a secured dictionary";

    // ITEMS is the dictionary of the CODE column, so a new scan would find it. The answer staying
    // 0 shows that the first result is reused, even though the list has changed since.
    Main_Data().User_Dict_Security.add("ITEMS");
    EXPECT_EQ(grid->Check_Secured_Dicts(1, row), 0);
    EXPECT_EQ(grid->Has_Secured_Dict(), 0) << "later rows skip the scan";
    Main_Data().User_Dict_Security.clear();
}

}  // namespace
}  // namespace qzv
