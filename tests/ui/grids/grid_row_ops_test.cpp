// Tests of the data-entry grid's row operations: the row limit, reusing empty rows on insert,
// the delete-row and insert-row keys with their events and confirmation, clearing the grid,
// the empty-row and empty-key rules, exchanging and sorting rows (rows stay whole, numbers
// sort as numbers), finding rows, duplicate rows and sums over matching rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_table.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {
namespace {

using Strings = std::vector<std::string>;

// Drives grids through their row operations and compares the column texts, returned row numbers
// and message boxes that result. make() puts a fresh grid of two columns behind the fixture's grid
// pointer and fills it, while some tests add their own columns to the grid that SetUp made.
// Handlers set on the grid or a column count, refuse or interfere with a step. The presenter
// belongs to the fixture and outlives each grid made within a test, so its answer and its list of
// shown boxes carry over until they are set again. Grid rows are numbered from 1.
struct Grid_Rows : test::Grid_Fixture<> {
    test::Test_Column* code = nullptr;
    test::Test_Column* name = nullptr;

    // A new grid with columns CODE and NAME holding the codes given, the names "n" + code.
    void make(const Strings& codes) {
        // The pointer must change first, because column() and rows() work on whatever grid it
        // names. Handlers and limits set on the previous grid do not carry over to this one.
        grid = add<O_Custom_Grid>(10, 10, 300, 200);
        grid->set_session_id_external("GRIDTEST");
        code = column("CODE");
        name = column("NAME");
        grid->Init_Data();
        // Both columns have to exist by now: rows() stops at once on a grid without columns.
        rows(static_cast<int>(codes.size()));
        for (int r = 1; r <= static_cast<int>(codes.size()); ++r) {
            code->Set_AsText(r, codes[static_cast<std::size_t>(r - 1)]);
            // An empty code leaves the name blank too, so the whole row is empty, which the tests
            // of reused rows depend on.
            if (!codes[static_cast<std::size_t>(r - 1)].empty())
                name->Set_AsText(r, "n" + codes[static_cast<std::size_t>(r - 1)]);
        }
    }
};

TEST_F(Grid_Rows, LimitsAndEmptyRowsReused) {
    struct Case {
        const char* name;
        Strings codes;
        int max_lines, insert_before, answer;
        Strings after;
    };
    // A max_lines of 0 sets no limit. With codes 1, 2, empty, 4, inserting before row 2 answers 2
    // and changes nothing, since the empty row 3 serves. With 1, 2, empty, the blank row is the
    // last one and is passed over, so a new row does appear at 2.
    const Case cases[] = {
        {"a full grid inserts nothing", {"1", "2", "3"}, 3, 2, 2, {"1", "2", "3"}},
        {"the empty row above is used", {"1", "", "3"}, 0, 3, 2, {"1", "", "3"}},
        {"an empty row below keeps the row", {"1", "2", "", "4"}, 0, 2, 2, {"1", "2", "", "4"}},
        {"the empty last row is not that row", {"1", "2", ""}, 0, 2, 2, {"1", "", "2", ""}},
        {"inserted before the row", {"1", "2"}, 0, 2, 2, {"1", "", "2"}},
        {"after the last row: appended", {"1", "2"}, 0, 3, 3, {"1", "2", ""}},
    };
    for (const Case& c : cases) {
        make(c.codes);
        // The limit comes after the filling: rows() loops until the count is reached, and a full
        // grid adds nothing, so a limit below that count would keep the loop from ending.
        grid->set_Max_Entry_Lines(c.max_lines);
        EXPECT_EQ(grid->Insert_Empty_Row(c.insert_before), c.answer) << c.name;
        EXPECT_EQ(texts(code), c.after) << c.name;
        grid->set_Max_Entry_Lines(0);
    }

    make({"1", "2", "3"});
    grid->set_Max_Entry_Lines(3);
    EXPECT_EQ(grid->Add_Empty_Row(), 3) << "a full grid adds nothing";
    EXPECT_EQ(grid->Get_New_Row(), 0) << "a full grid hands out no filled row to write over";
    // Records copied into a full grid are not written over its last row.
    grid->set_Name("LINES");
    // Both records carry the grid's own name as ROW_TYPE, so a mismatch of names cannot be the
    // reason that no row is written.
    O_Data_Table table;
    table.Add_text_Column("ROW_TYPE");
    table.Add_text_Column("CODE");
    for (const char* c : {"8", "9"}) {
        const int r = table.Add_Empty_Row() - 1;
        table.Set_Cell_AsText("ROW_TYPE", r, "LINES");
        table.Set_Cell_AsText("CODE", r, c);
    }
    grid->copy_data_table2grid(table);
    EXPECT_EQ(texts(code), (Strings{"1", "2", "3"}));
    // Both cells must be blanked before row 3 counts as empty; the name alone would keep it
    // filled.
    code->Set_AsText(3, "");
    name->Set_AsText(3, "");
    EXPECT_EQ(grid->Get_New_Row(), 3) << "the empty last row of a full grid is still used";
    // Filling the code again makes the last row count as used, so with the limit lifted the next
    // call has to append row 4.
    code->Set_AsText(3, "3");
    grid->set_Max_Entry_Lines(0);
    EXPECT_EQ(grid->Get_New_Row(), 4);
    EXPECT_EQ(grid->Get_New_Row(), 4) << "the empty last row is the new row";

    int asked = 0;
    grid->On_Insert_Row = [&](int, O_Custom_Grid*, T_Logic& ok) {
        ++asked;
        ok = Logic_False;
    };
    // The answer is 2 although nothing is inserted, so the returned row does not tell whether an
    // insert took place; the row count below does. Rows 1 and 2 are both filled, so no empty row
    // is reused before the handler is asked.
    EXPECT_EQ(grid->Insert_Empty_Row(2), 2);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(grid->Row_Count(), 4) << "a refused insert inserts nothing";
}

TEST_F(Grid_Rows, DeleteRowKey) {
    struct Case {
        const char* name;
        T_Logic append, before_ok, confirmed;
        Strings after;
        std::size_t asked;
    };
    const T_Logic N = Logic_False, Y = Logic_True;
    // The three flags are listed in the order in which they stop the key: Append, then
    // Before_Delete_Row, then the operator's answer. The last number is how many boxes appear, 0
    // when one of the first two has already refused.
    const Case cases[] = {
        {"Append '0'", N, Y, Y, {"1", "2", "3"}, 0},
        {"Before_Delete_Row refuses", Y, N, Y, {"1", "2", "3"}, 0},
        {"the operator declines", Y, Y, N, {"1", "2", "3"}, 1},
        {"deleted", Y, Y, Y, {"1", "3"}, 1},
    };
    for (const Case& c : cases) {
        make({"1", "2", "3"});
        grid->set_Append(c.append);
        grid->set_Current_Row(2);
        grid->Before_Delete_Row = [&](int row, O_Custom_Grid*, T_Logic& ok) {
            EXPECT_EQ(row, 2);
            ok = c.before_ok;
        };
        presenter.answer = c.confirmed;
        // Boxes from the previous case would otherwise be counted in this one.
        presenter.shown.clear();
        grid->Move(kaDeleteRow);
        EXPECT_EQ(texts(code), c.after) << c.name;
        EXPECT_EQ(presenter.shown.size(), c.asked) << c.name;
        if (c.asked > 0) {
            EXPECT_EQ(presenter.shown[0], "Are You Sure ?") << c.name;
        }
    }
    // The last row deleted: the cursor stays on the rows left.
    grid->set_Current_Row(2);
    // The handler and the yes answer of the last case are still in force. That handler expects row
    // 2, which is now the last of the two rows left.
    grid->Move(kaDeleteRow);
    EXPECT_EQ(grid->Current_Row(), 1);
}

// A delete or validation handler that removes rows above its row, or its row, leaves the rest of
// the delete or validation on the row it began with.
TEST_F(Grid_Rows, HandlersThatRemoveRowsAreFollowed) {
    for (const bool itself : {false, true}) {
        SCOPED_TRACE(itself ? "the row itself" : "a row above");
        make({"1", "2", "3", "4"});
        // Removing row 1 while row 3 is being deleted moves that row to 2, and the delete must
        // follow it there: 1, 2, 3, 4 becomes 2, 4. If the handler removes row 3 itself, the
        // delete has nothing left to do, and code 4, now in row 3, must survive.
        grid->On_Delete_Row = [&](int row, O_Custom_Grid* g, T_Logic&) {
            g->Force_Delete_Row(itself ? row : 1);
        };
        grid->Delete_Row(3);
        EXPECT_EQ(texts(code), (itself ? Strings{"1", "2", "4"} : Strings{"2", "4"}));
        grid->On_Delete_Row = nullptr;

        make({"1", "2", "3", "4"});
        // Taking the present names as old values means that just the rows written below, 3 and 4,
        // count as changed.
        for (int r = 1; r <= 4; ++r) name->assign_Old_Value_Cell(r);
        int changed_row = 0;
        name->On_Valid = [&](O_Column*, int row, T_Logic&) {
            grid->Force_Delete_Row(itself ? row : 1);
        };
        name->OnCellChange = [&](O_Column*, int row) { changed_row = row; };
        name->Set_AsText(3, "x");
        // Row 4 is changed as well, so that its mark would be lost if validation went on with the
        // row that moved up into its place.
        name->Set_AsText(4, "y");
        // Discards anything the two writes may have reported, leaving just the event raised by
        // Validate_Cell.
        changed_row = 0;
        EXPECT_EQ(name->Validate_Cell(3), Logic_True);
        name->On_Valid = nullptr;
        name->OnCellChange = nullptr;
        if (itself) {
            EXPECT_EQ(texts(code), (Strings{"1", "2", "4"}));
            // The validated row is gone, so no change is reported; the old row 4 now sits at 3,
            // still marked as changed.
            EXPECT_EQ(changed_row, 0);
            EXPECT_EQ(name->Is_Value_Changed(3), Logic_True) << "the row below is not touched";
        } else {
            EXPECT_EQ(texts(code), (Strings{"2", "3", "4"}));
            // The validated row moved from 3 to 2, so the event names row 2 and the change is
            // accepted there.
            EXPECT_EQ(changed_row, 2);
            EXPECT_EQ(name->Is_Value_Changed(2), Logic_False);
            EXPECT_EQ(name->Is_Value_Changed(3), Logic_True) << "the row below is not touched";
        }
    }
}

TEST_F(Grid_Rows, InsertRowKey) {
    make({"1", "2"});
    int asked = 0;
    T_Logic answer = Logic_True;
    grid->On_Insert_Row = [&](int, O_Custom_Grid*, T_Logic& ok) {
        ++asked;
        ok = answer;
    };
    grid->set_Current_Row(2);
    grid->Insert_Current_Row_By_Key();
    EXPECT_EQ(texts(code), (Strings{"1", "2"})) << "Append '0' inserts nothing";
    grid->set_Append(Logic_True);
    answer = Logic_False;
    grid->Insert_Current_Row_By_Key();
    EXPECT_EQ(texts(code), (Strings{"1", "2"})) << "On_Insert_Row refuses";
    answer = Logic_True;
    code->On_Valid = [](O_Column*, int, T_Logic& ok) { ok = Logic_False; };
    // The old value now differs from the cell's text "2", so the cell counts as changed and its
    // validation has something to refuse.
    code->set_Old_Value_astext(2, "changed");
    // The refused key press above was counted too; from here the count covers the blocked press,
    // which adds 0, and the successful one, which adds 2.
    asked = 0;
    grid->Insert_Current_Row_By_Key();
    EXPECT_EQ(asked, 0) << "an invalid current cell stops the key";
    code->On_Valid = nullptr;
    grid->Insert_Current_Row_By_Key();
    EXPECT_EQ(asked, 2) << "asked by the key and again by the insert";
    EXPECT_EQ(texts(code), (Strings{"1", "", "2"}));
    EXPECT_EQ(grid->Current_Row(), 2);
}

TEST_F(Grid_Rows, ClearingTheGridAsksFirst) {
    make({"1", "2", "3"});
    presenter.answer = Logic_False;
    grid->Clear_grid_data(nullptr);
    EXPECT_EQ(grid->Row_Count(), 3);
    // Stops the test here if no box was shown, since reading the first entry of an empty list
    // would be undefined.
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0], "Do you want to remove Grid Data ?");
    presenter.answer = Logic_True;
    grid->Do_Clear_Grid(nullptr);
    // Clearing leaves one empty row rather than none.
    EXPECT_EQ(grid->Row_Count(), 1);
    EXPECT_EQ(grid->Empty_Row(1), Logic_True);
    presenter.shown.clear();
    grid->Clear_grid_data(nullptr);
    EXPECT_TRUE(presenter.shown.empty()) << "an empty grid is not asked about";
}

TEST_F(Grid_Rows, EmptyRowsAndKeys) {
    column("NO", IS_TEXT, true);
    std::vector<test::Test_Column*> cols;
    for (int i = 1; i <= 5; ++i) cols.push_back(column("C" + std::to_string(i)));
    grid->Init_Data();
    // NO takes position 0 and C1 to C5 take 1 to 5, so cols[4] is C5 at position 5, outside the
    // range that counts, and cols[3] below is C4 at position 4, just inside it.
    cols[4]->Set_AsText(1, "x");
    EXPECT_EQ(grid->Empty_Row(1), Logic_True) << "only list positions 0 to 4 count";
    cols[3]->Set_AsText(1, "x");
    EXPECT_EQ(grid->Empty_Row(1), Logic_False);
    grid->Add_Empty_Row();
    EXPECT_EQ(grid->non_empty_row_count(), 1);
    grid->Remove_Empty_Rows();
    EXPECT_EQ(grid->Row_Count(), 1);

    // A combo key holds a code among its values.
    test::Test_Column* kind = cols[0];
    kind->set_kind(IS_COMBO_COLUMN);
    kind->values = {"A1", "B2"};
    // From here the key decides whether the row is empty: C4 still holds "x", yet Empty_Row is
    // true whenever C1 holds no text from its list of values.
    grid->set_Row_Key_Col_Id("C1");
    for (auto [text, empty] : std::vector<std::pair<std::string, T_Logic>>{
             {"A1", Logic_False}, {"C3", Logic_True}, {"-0-", Logic_True}, {"", Logic_True}}) {
        kind->Set_AsText(1, text);
        EXPECT_EQ(grid->Empty_Key_Row(1), empty) << text;
        EXPECT_EQ(grid->Empty_Row(1), empty) << text;
    }
}

TEST_F(Grid_Rows, ABlankPartOfTheRowKeyNamesNoColumn) {
    auto* code = column("CODE");
    column("");  // a column without a name
    grid->Init_Data();
    // The unnamed column is there to be matched by mistake: if a blank part were looked up as a
    // name, it could add a second key column.
    for (const char* ids : {"CODE;", "CODE; ;", ";CODE"}) {
        grid->set_Row_Key_Col_Id(ids);
        ASSERT_EQ(grid->Key_Cols().count(), 1) << ids;
        EXPECT_EQ(grid->key_col(), code) << ids;
    }
}

TEST_F(Grid_Rows, SortingKeepsRowsWhole) {
    auto* no = column("NO", IS_TEXT, true);
    auto* key = column("KEY");
    auto* label = column("LABEL");
    // Lets the label hold a separate text for each language, so the sort can be seen to carry
    // both.
    label->set_Single_Value(Logic_False);
    auto* qty = column("QTY", IS_NUMBER);
    grid->Init_Data();
    rows(3);
    // The quantities 10, 9 and 100 tell the two ways of sorting apart: as text they would run 10,
    // 100, 9, as numbers 9, 10, 100.
    const struct {
        const char *key, *arabic, *latin;
        int qty;
    } data[] = {{"K1", "ب", "b", 10}, {"K2", "ج", "c", 9}, {"K3", "أ", "a", 100}};
    for (int r = 1; r <= 3; ++r) {
        key->Set_AsText(r, data[r - 1].key);
        label->Set_AText(r, data[r - 1].arabic);
        label->Set_LText(r, data[r - 1].latin);
        qty->Set_AsNum(r, data[r - 1].qty);
        label->assign_Old_Value_Cell(r);
    }
    // Marks the row of K2, which the first sort moves from row 2 to row 3.
    grid->Get_Row_Info(2)->FRow_Key = "ROW2";

    label->set_Language(Get_Lang2());
    // Asking for soNone on a column not yet sorted sorts it ascending, as the check of its sort
    // order below shows.
    grid->Sort_Data_By_Column(label, soNone);
    EXPECT_EQ(texts(key), (Strings{"K3", "K1", "K2"}));
    EXPECT_EQ(label->Get_AText(1), "أ") << "the other language's value stays with its row";
    EXPECT_EQ(label->Get_Old_Value_Cell_Value(Get_Lang1(), 1).AsText(), "أ");
    EXPECT_EQ(grid->Get_Row_Info(3)->FRow_Key, "ROW2") << "the row information moves";
    EXPECT_EQ(texts(no), (Strings{"0001", "0002", "0003"})) << "the counter stays";
    EXPECT_EQ(label->Sort_Order(), soAsc);

    grid->Sort_Data_By_Column(qty, soAsc);
    EXPECT_EQ(texts(key), (Strings{"K2", "K1", "K3"})) << "9 before 10 before 100";
    // One column at a time carries the sort mark; sorting by quantity takes it off the label.
    EXPECT_EQ(label->Sort_Order(), soNone);
    grid->Sort_Data_By_Column(qty, soDesc);
    EXPECT_EQ(texts(key), (Strings{"K3", "K1", "K2"}));

    grid->Swap_Rows_Location(1, 3);
    EXPECT_EQ(texts(key), (Strings{"K2", "K1", "K3"}));
    EXPECT_EQ(label->Get_LText(1), "c");
    EXPECT_EQ(label->Get_AText(1), "ج");
    EXPECT_EQ(qty->Get_AsNum(1), 9);
    grid->Swap_Rows_Location(1, 9);
    EXPECT_EQ(texts(key), (Strings{"K2", "K1", "K3"})) << "an invalid row changes nothing";
}

TEST_F(Grid_Rows, FindingDuplicatesAndSums) {
    make({"A1", "B2", "A1"});
    auto* qty = column("QTY", IS_NUMBER);
    // The names of rows 1 and 3 now differ in letter case alone, which separates the lookups that
    // ignore case from the sum that does not.
    name->Set_AsText(1, "BOX");
    name->Set_AsText(3, "box");
    for (int r = 1; r <= 3; ++r) qty->Set_AsNum(r, r * 2);

    struct Case {
        const char *columns, *values;
        int row;
    };
    // The first matching row wins, so "a1;box" gives 1 although row 3 matches too. An unknown
    // column makes the search fail even where the other column matches, and an empty list of
    // columns finds nothing.
    const Case finds[] = {{"CODE;NAME", "a1;box", 1},
                          {"code", "b2", 2},
                          {"CODE;NAME", "B2;BOX", -1},
                          {"CODE;NOPE", "A1;x", -1},
                          {"", "", -1}};
    for (const Case& c : finds)
        EXPECT_EQ(grid->Get_Columns_Index(c.columns, c.values), c.row)
            << c.columns << "=" << c.values;

    // A duplicate is reported as a negative code, not as the row number of the other row; 0 means
    // none was found.
    EXPECT_EQ(grid->Duplicate_Columns_Values("CODE;NAME", 1), -1130) << "letter case ignored";
    EXPECT_EQ(grid->Duplicate_Columns_Values("CODE", 2), 0);
    EXPECT_EQ(grid->Duplicate_Columns_Values("NOPE", 1), 0) << "no column named";

    EXPECT_EQ(grid->get_column_sum("QTY", "CODE;NAME", "A1;BOX"), 2) << "exact comparison";
    // The quantities are 2, 4 and 6, so the two A1 rows give 2 + 6 = 8. An unknown condition
    // column, unlike in Get_Columns_Index, drops out and leaves all three rows: 12.
    EXPECT_EQ(grid->get_column_sum("QTY", "CODE", "A1"), 8);
    EXPECT_EQ(grid->get_column_sum("QTY", "NOPE", "x"), 12) << "missing columns are ignored";
    EXPECT_EQ(grid->get_column_sum("NOPE", "", ""), 0);
    qty->set_Summed(Logic_True);
    // The column is found although its id is given in lower case.
    EXPECT_EQ(grid->Column_Total("qty"), 12);
}

}  // namespace
}  // namespace qzv
