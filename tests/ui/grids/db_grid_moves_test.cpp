// Tests of the database grid's cursor: tab-stop columns that wrap, moving down and on with the
// appending of a row (Append, the entry limit, the append event, an empty last row, no row
// below to stop on), leaving at the top and bottom, hidden and inactive rows skipped, going to a
// location past the ends, page and edge moves, the one-line switch, marks and deleting rows with
// and without the right.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "shell/desktop/popup_menus.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/grids/db_grid.h"

namespace qzv {
namespace {

struct Db_Grid_Moves : test::Grid_Fixture<test::Placing_Db_Grid> {
    std::vector<test::Test_Column*> cols;

    // Columns A, B and C and n rows, the first `filled` of them filled (all by default).
    void make(int n, int filled = -1) {
        // The columns are added to the grid and to cols, so a test that calls make a second time
        // must empty both first.
        for (const char* id : {"A", "B", "C"}) cols.push_back(column(id));
        grid->Init_Data();
        rows(n);
        // Each filled cell holds its column id and row, such as B2. Rows after the first `filled`
        // stay empty, which matters because an empty last row stops another from being appended.
        for (int r = 1; r <= (filled < 0 ? n : filled); ++r)
            for (test::Test_Column* col : cols) col->Set_AsText(r, col->ID() + std::to_string(r));
    }
    // The column comes first and counts from 0, the row second and counts from 1, as in place and
    // Go_To_Location.
    std::pair<int, int> cell() { return {grid->Current_Col(), grid->Current_Row()}; }
    // Only one cell loses its tab stop, so the same column can still be stopped on in other rows.
    void no_tab_stop(int col, int row) {
        cols[col]->Get_Cell_Info(row)->FCell_Mode = CONTROL_IS_DISPLAYED_NON_STOP;
    }
};

TEST_F(Db_Grid_Moves, TabStopColumnsWrapRound) {
    make(2);
    // The cursor's row decides which cells are tab stops, so all the answers below are about row
    // 1.
    grid->place(0, 1);
    EXPECT_EQ(grid->First_Tab_Col(), 0);
    EXPECT_EQ(grid->Last_Tab_Col(), 2);
    EXPECT_EQ(grid->Next_Tab_Col(2), 0);
    EXPECT_EQ(grid->Prev_Tab_Col(0), 2);
    no_tab_stop(1, 1);
    EXPECT_EQ(grid->Next_Tab_Col(0), 2) << "B is passed over in row 1";
    EXPECT_EQ(grid->Prev_Tab_Col(2), 0);
    EXPECT_EQ(grid->Next_Tab_Col(1), 2) << "row 2 is not asked";
    no_tab_stop(0, 1);
    EXPECT_EQ(grid->First_Tab_Col(), 2);
    EXPECT_EQ(grid->Next_Tab_Col(2), 2) << "the only tab stop answers itself";
    EXPECT_EQ(grid->Prev_Tab_Col(2), 2);
    // With no tab stop left in the row, the searches must end with -1 and not go round for ever.
    no_tab_stop(2, 1);
    EXPECT_EQ(grid->First_Tab_Col(), -1);
    EXPECT_EQ(grid->Last_Tab_Col(), -1);
    EXPECT_EQ(grid->Next_Tab_Col(0), -1);
    EXPECT_EQ(grid->Prev_Tab_Col(0), -1);
}

TEST_F(Db_Grid_Moves, MovingOnFromTheLastCellAppendsOnlyWhereTheGridAllows) {
    struct Case {
        const char* name;
        T_Logic append;
        int entry_limit;
        bool refuse_append;
        int filled;
        T_Key_Action action;
        int rows_after;
        std::pair<int, int> cell_after;
        bool leaves;
    };
    // Every case starts on the last cell, column 2 of row 2. Tab then lands on (0, 3) and Down on
    // (2, 3). An entry limit of 0 does not hold back a new row, while a limit of 2 is already
    // reached. When the cursor leaves, it keeps its cell, and only In_Grid and Hit_Bottom tell
    // that it has left.
    const Case cases[] = {
        {"Tab appends a row and lands on its first cell",
         Logic_True,
         0,
         false,
         2,
         kaNEXT,
         3,
         {0, 3},
         false},
        {"Down appends a row in the same column",
         Logic_True,
         0,
         false,
         2,
         kaDOWN,
         3,
         {2, 3},
         false},
        {"without Append the cursor leaves", Logic_False, 0, false, 2, kaNEXT, 2, {2, 2}, true},
        {"at the entry limit the cursor leaves", Logic_True, 2, false, 2, kaDOWN, 2, {2, 2}, true},
        {"a refused append keeps the rows", Logic_True, 0, true, 2, kaDOWN, 2, {2, 2}, true},
        {"an empty last row adds no second one", Logic_True, 0, false, 1, kaDOWN, 2, {2, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pointers are dropped before the columns they point to are freed. Each Free also
        // takes the column out of the grid, which is what ends the loop below.
        cols.clear();
        while (grid->columncount() > 0) grid->get_column(0)->Free();
        make(2, c.filled);
        grid->set_Append(c.append);
        grid->set_Max_Entry_Lines(c.entry_limit);
        // The handler only speaks up to refuse; leaving ok as it is lets the row be added.
        grid->On_Append_Row = [&c](int, O_Custom_Grid*, T_Logic& ok) {
            if (c.refuse_append) ok = Logic_False;
        };
        grid->place(2, 2);
        grid->Move(c.action);
        EXPECT_EQ(grid->Row_Count(), c.rows_after);
        EXPECT_EQ(cell(), c.cell_after);
        EXPECT_EQ(grid->In_Grid(), c.leaves ? Logic_False : Logic_True);
        EXPECT_EQ(grid->Hit_Bottom(), c.leaves ? Logic_True : Logic_False);
    }
}

TEST_F(Db_Grid_Moves, NoRowBelowToStopOnLeavesTheGridOrAppends) {
    make(3);
    // Rows 2 and 3 exist but cannot be stopped on, so for the cursor row 1 is the last one.
    grid->Set_Active_Row(2, Logic_False);
    grid->Set_Active_Row(3, Logic_False);
    grid->set_Append(Logic_False);
    grid->place(2, 1);
    grid->Move(kaNEXT);
    EXPECT_EQ(grid->In_Grid(), Logic_False);
    EXPECT_EQ(grid->Hit_Bottom(), Logic_True);
    EXPECT_EQ(cell(), std::make_pair(2, 1));
    EXPECT_EQ(grid->Row_Count(), 3);

    // The cursor is still on its old cell after leaving, so the same move can be tried again. The
    // new row goes after the inactive ones, as row 4, and Tab lands on its first cell.
    grid->set_Append(Logic_True);
    grid->Move(kaNEXT);
    EXPECT_EQ(grid->Row_Count(), 4);
    EXPECT_EQ(cell(), std::make_pair(0, 4));
}

TEST_F(Db_Grid_Moves, HiddenAndInactiveRowsArePassedOver) {
    make(5);
    // With row 2 hidden and row 4 inactive, only rows 1, 3 and 5 can be stopped on.
    grid->Hide_row(2);
    grid->Set_Active_Row(4, Logic_False);
    grid->place(1, 1);
    grid->Move(kaDOWN);
    EXPECT_EQ(cell(), std::make_pair(1, 3));
    grid->Move(kaDOWN);
    EXPECT_EQ(cell(), std::make_pair(1, 5)) << "the inactive row 4 is passed over";
    grid->Move(kaUP);
    EXPECT_EQ(cell(), std::make_pair(1, 3));
    grid->Move(kaUP);
    EXPECT_EQ(cell(), std::make_pair(1, 1));

    // Up from the first row that may be stopped on leaves at the top.
    grid->Set_Active_Row(1, Logic_False);
    // Row 1 is now inactive and row 2 hidden, which makes 3 the top row for the cursor even though
    // it is not the first of the grid.
    EXPECT_EQ(grid->First_Stop_Row(), 3);
    grid->place(1, 3);
    grid->Move(kaUP);
    EXPECT_EQ(grid->In_Grid(), Logic_False);
    EXPECT_EQ(grid->Hit_Top(), Logic_True);
    EXPECT_EQ(cell(), std::make_pair(1, 3));
    // Shift+Tab on the first cell of a later row goes to the last cell of the row above.
    grid->place(0, 5);
    grid->Move(kaPREV);
    EXPECT_EQ(cell(), std::make_pair(2, 3));
    grid->Move(kaNEXT);
    EXPECT_EQ(cell(), std::make_pair(0, 5)) << "Tab wraps back past the hidden and inactive rows";
}

TEST_F(Db_Grid_Moves, GoingToALocationPastTheEnds) {
    make(2);
    grid->place(0, 1);
    // The columns are 0 to 2, so 3 is one past the last and is carried over to the start of row 2.
    grid->Go_To_Location(3, 1);
    EXPECT_EQ(cell(), std::make_pair(0, 2)) << "past the last column: the next row's first";
    no_tab_stop(1, 1);
    grid->Go_To_Location(1, 1);
    EXPECT_EQ(cell(), std::make_pair(2, 1)) << "a cell that cannot be stopped on: the next one";
    grid->Go_To_Location(0, 3);
    EXPECT_EQ(grid->Row_Count(), 3) << "past a filled last row a row is added";
    EXPECT_EQ(cell(), std::make_pair(0, 3));
    // Row 3 was added just before and is still empty, so the cursor stays on it and no row 4
    // appears.
    grid->Go_To_Location(0, 4);
    EXPECT_EQ(grid->Row_Count(), 3) << "not past an empty one";
    EXPECT_EQ(cell(), std::make_pair(0, 3));

    // A cell that does not validate keeps the cursor.
    grid->place(0, 1);
    // Row 2 could be stopped on, so only the refusal by the cell being left can hold the cursor
    // back.
    cols[0]->On_Valid = [](O_Column*, int, T_Logic& ok) { ok = Logic_False; };
    cols[0]->Set_AsText(1, "changed");
    grid->Go_To_Location(0, 2);
    EXPECT_EQ(cell(), std::make_pair(0, 1));
}

TEST_F(Db_Grid_Moves, PagesAndEdges) {
    make(3);
    grid->place(1, 1);
    grid->Move(kaPGDN);
    EXPECT_EQ(cell(), std::make_pair(1, 3)) << "all rows shown: the last row";
    EXPECT_EQ(grid->First_Visible_Row(), 1);
    rows(10);
    // The rows added by the helper are empty, so column B is filled to keep empty rows out of the
    // paging checks.
    for (int r = 4; r <= 10; ++r) cols[1]->Set_AsText(r, "B" + std::to_string(r));

    grid->set_Height_In_Rows(3);
    grid->place(1, 2);
    // The window moves from rows 1 to 3 to rows 4 to 6. Row 2 was the second shown row, so the
    // cursor goes to the second of the new ones, row 5.
    grid->Move(kaPGDN);
    EXPECT_EQ(grid->First_Visible_Row(), 4);
    EXPECT_EQ(cell(), std::make_pair(1, 5)) << "the row keeps its place among the shown rows";
    grid->Move(kaPGUP);
    EXPECT_EQ(grid->First_Visible_Row(), 1);
    EXPECT_EQ(cell(), std::make_pair(1, 2));
    // The window already starts at row 1 and cannot move further, so the cursor itself goes up
    // from row 2 to row 1.
    grid->Move(kaPGUP);
    EXPECT_EQ(cell(), std::make_pair(1, 1)) << "at the top: the first stop row";
    grid->Move(kaBottom);
    EXPECT_EQ(cell(), std::make_pair(1, 10));
    EXPECT_EQ(grid->Last_Visible_Row(), 10);
    grid->Move(kaPGDN);
    EXPECT_EQ(cell(), std::make_pair(1, 10)) << "at the bottom: the last row";
    grid->Move(kaTOP);
    EXPECT_EQ(cell(), std::make_pair(1, 1));
    EXPECT_EQ(grid->First_Visible_Row(), 1);
    grid->Move(kaEND);
    EXPECT_EQ(cell(), std::make_pair(2, 1));
    grid->Move(kaHOME);
    EXPECT_EQ(cell(), std::make_pair(0, 1));
}

TEST_F(Db_Grid_Moves, SwitchingToOneLinePerRowAndBack) {
    make(1);
    // Each row starts with two lines, with A and B on the first and C on the second, so that the
    // switch has a column to move.
    cols[2]->set_Line_No(2);
    grid->set_Max_Lines(2);
    for (test::Test_Column* col : cols) col->Loaded();
    grid->Loaded();
    grid->set_Height_In_Rows(5);
    grid->place(2, 1);
    grid->Switch_Grid_Line_No();
    EXPECT_EQ(grid->Max_Lines(), 1);
    EXPECT_EQ(cols[2]->Line_No(), 1);
    EXPECT_EQ(grid->Height_In_Rows(), 11) << "(5 + 1) x 2 - 1 rows of one line";
    EXPECT_EQ(cell(), std::make_pair(2, 1));
    // Switching back restores the two lines and the line of column C, but the height stays at 11
    // and does not return to 5.
    grid->Switch_Grid_Line_No();
    EXPECT_EQ(grid->Max_Lines(), 2);
    EXPECT_EQ(cols[2]->Line_No(), 2);
    EXPECT_EQ(grid->Height_In_Rows(), 11);
}

TEST_F(Db_Grid_Moves, MarksAndDeletingWithAndWithoutTheRight) {
    make(3);
    // The answer is the row number itself or -1 and not a logical value, so it must not be tested
    // as true or false.
    EXPECT_EQ(grid->Is_Row_Marked(2), -1);
    grid->Mark_Row(2);
    EXPECT_EQ(grid->Is_Row_Marked(2), 2);
    grid->unMark_Row(2);
    EXPECT_EQ(grid->Is_Row_Marked(2), -1);
    // The grid has only 3 rows, and marking one that does not exist is ignored.
    grid->Mark_Row(9);
    EXPECT_EQ(grid->Is_Row_Marked(9), -1);

    int after_delete = 0;
    grid->After_Delete_Row = [&](O_Custom_Grid*) { ++after_delete; };
    // The right to delete rows is read from the mode of this menu entry. Delete_Row obeys it,
    // while Force_Delete_Row goes ahead without it.
    grid->Grid_Popup_Menu()
        ->Get_Menu_By_Name("_GRID_DELETE_ROW")
        ->set_org_mode(CONTROL_IS_DISPLAYED_NON_STOP);
    grid->Delete_Row(2);
    EXPECT_EQ(grid->Row_Count(), 3) << "no right to delete rows";
    EXPECT_EQ(after_delete, 0);
    grid->Force_Delete_Row(2);
    EXPECT_EQ(texts(cols[0]), (std::vector<std::string>{"A1", "A3"}));

    grid->Grid_Popup_Menu()->Get_Menu_By_Name("_GRID_DELETE_ROW")->set_org_mode(CONTROL_IS_EDITED);
    // Row 2 now holds A3 and is the last row, so the cursor stands on the very row that is
    // deleted.
    grid->place(0, 2);
    grid->Delete_Row(2);
    EXPECT_EQ(texts(cols[0]), (std::vector<std::string>{"A1"}));
    // Two rows have been deleted by now, but only one of the deletions raised After_Delete_Row.
    EXPECT_EQ(after_delete, 1);
    EXPECT_EQ(grid->Current_Row(), 1) << "the cursor moved up off the last row first";
}

}  // namespace
}  // namespace qzv
