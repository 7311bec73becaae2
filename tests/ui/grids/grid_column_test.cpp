// Tests of the grid column: placing on a grid, counter numbering, invalid rows, the buffers of
// single-valued and bilingual columns, initial values and forced defaults, the change handler,
// validation in its order with a row key, totals with a hidden row, alignment on a language
// change, and the duplicate test against a plain scan.
#include "ui/grids/grid_column.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/numbers.h"
#include "core/system_params.h"
#include "tests/ui/grids/grid_test_support.h"

namespace qzv {
namespace {

using Strings = std::vector<std::string>;
using Grid_Column = test::Grid_Fixture<>;

// Builds up one grid step by step, so later counts rest on the earlier ones: CODE and NAME, then
// the counter NO, which goes to index 0 although it is added last, then COL4.
TEST_F(Grid_Column, PlacingOnAGrid) {
    column("CODE");
    rows(3);
    auto* late = column("NAME");
    EXPECT_EQ(late->Cells_Count(), 3) << "a column placed on a grid of 3 rows gets 3 cells";
    auto* counter = column("NO", IS_TEXT, true);
    EXPECT_EQ(grid->get_column(0), counter) << "a counter column stands first";
    EXPECT_EQ(counter->Order(), -1);
    EXPECT_EQ(texts(counter), (Strings{"0001", "0002", "0003"}));

    // CODE, NAME and NO already stand on the grid, so this one is the fourth and its id ends in 4.
    // Before set_Parent it belongs to no grid; placing it is what gives it the id.
    auto* unplaced = plat::Make<test::Test_Column>(form.get());
    EXPECT_EQ(unplaced->Parent_Grid(), nullptr);
    unplaced->set_Parent(grid);
    EXPECT_EQ(unplaced->ID(), "COL4") << "the id is \"Col\" and the count until the stored one";

    auto* outside = plat::Make<test::Test_Column>(form.get());
    // FAIL() records a fatal failure and returns from the test body, so the steps below run only
    // if set_Parent raised. An exception of another type is not caught here and fails the test as
    // well.
    try {
        outside->set_Parent(form.get());
        FAIL() << "a column off a grid must raise";
    } catch (const EInvalidGridOperation& e) {
        EXPECT_STREQ(e.what(), "Column Must Be Created on Grid");
    }
    auto* second = plat::Make<test::Test_Column>(form.get());
    // The counter flag has to be set before the column is placed: the check against a second
    // counter runs inside set_Parent, and NO already is the grid's counter.
    second->set_Counter(Logic_True);
    try {
        second->set_Parent(grid);
        FAIL() << "a second counter column must raise";
    } catch (const EInvalidGridOperation& e) {
        EXPECT_STREQ(e.what(), "Two Counter Columns Are Not Allowed");
    }
    // The four are NO, CODE, NAME and COL4. A refused column must leave no trace on either side:
    // the grid does not count it, and the column holds no grid.
    EXPECT_EQ(grid->columncount(), 4) << "neither column was added";
    EXPECT_EQ(second->Parent_Grid(), nullptr);
}

// Runs a table of single inserts and deletes on one grid and reads the whole counter column after
// each. Numbers must run from 0001 without a gap, so three rows with an insert before row 2 give
// 0001 to 0004.
TEST_F(Grid_Column, CounterNumbering) {
    struct Case {
        const char* name;
        int rows;
        bool insert;
        int at;
        Strings expected;
    };
    const Case cases[] = {
        {"insert before row 2 of three", 3, true, 2, {"0001", "0002", "0003", "0004"}},
        {"insert before row 1", 2, true, 1, {"0001", "0002", "0003"}},
        {"delete row 2 of five", 5, false, 2, {"0001", "0002", "0003", "0004"}},
        {"delete the last row", 3, false, 3, {"0001", "0002"}},
        {"delete an invalid row", 2, false, 7, {"0001", "0002"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        grid->Init_Data();
        // The columns are made in the first case only and serve the later ones; making NO again
        // would raise, as a grid takes one counter column. The data is set up again once the
        // columns exist.
        if (grid->columncount() == 0) {
            column("NO", IS_TEXT, true);
            column("CODE");
            grid->Init_Data();
        }
        O_Column* counter = grid->get_column(0);
        rows(k.rows);
        for (int r = 1; r <= k.rows; ++r) grid->Set_astext("CODE", r, "C" + std::to_string(r));
        // Filling the codes marks rows as changed. Clearing the marks here means that a mark found
        // after the insert or delete comes from that step alone.
        grid->Set_Grid_Data_Not_Changed();
        if (k.insert)
            grid->force_Insert_Empty_Row(k.at);
        else
            grid->Force_Delete_Row(k.at);
        EXPECT_EQ(texts(counter), k.expected);
        // Rows from the place of the step downwards get new numbers and must be marked. Deleting
        // row 2 of five checks rows 2 to 4; deleting row 3 of three leaves two rows, so the loop
        // has nothing to check. The delete of row 7 of two changes nothing and is left out.
        if (k.insert || k.at <= k.rows) {
            for (int r = k.at; r <= grid->Row_Count(); ++r)
                EXPECT_EQ(grid->Get_Row_Changed(r), Logic_True) << "renumbered row " << r;
        }
        if (k.insert) {
            EXPECT_EQ(grid->Get_astext("CODE", k.at), "") << "the inserted row is empty";
        }
    }
}

// Asks the column and the grid about rows that do not exist. Each call must give a harmless fixed
// answer: the initial value for a read, '1' for changed and active, null for the info objects, and
// empty or 0 for the swap value.
TEST_F(Grid_Column, InvalidRowsNeverFail) {
    auto* col = column("CODE");
    col->set_Default_Value("INIT");
    col->set_Force_Default(Logic_True);
    grid->Init_Data();
    col->Set_AsText(1, "REAL");
    col->Init_Swap_Value();
    // The grid has one row here, so the list covers zero, a negative number, the row just past the
    // end and one far beyond it.
    for (int row : {0, -3, 2, 99}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(col->Get_AsText(row), "INIT") << "the invalid-row value reset to the initial one";
        // The write must not show up in the next read, nor in the next row number of the loop,
        // although both read the value for invalid rows.
        col->Set_AsText(row, "LOST");
        EXPECT_EQ(col->Get_AsText(row), "INIT") << "a write changes nothing that lasts";
        EXPECT_EQ(col->Get_Cell_Changed(row), Logic_True);
        EXPECT_EQ(col->Get_Active_Cell(row), Logic_True);
        EXPECT_EQ(col->Get_Cell_Info(row), nullptr);
        EXPECT_EQ(col->Get_Swap_Cell_text(row), "");
        EXPECT_EQ(col->Get_Swap_Cell_num(row), 0);
        EXPECT_EQ(col->Get_Cell_Hint(LATIN, row), "");
        EXPECT_EQ(grid->Get_Row_Changed(row), Logic_True);
        EXPECT_EQ(grid->Get_Active_Row(row), Logic_True);
        EXPECT_EQ(grid->Get_Row_Info(row), nullptr);
    }
    // Row 1 is the only real row. Its text shows that none of the writes above was led to a valid
    // cell instead.
    EXPECT_EQ(col->Get_AsText(1), "REAL");
}

TEST_F(Grid_Column, BuffersBySingleValue) {
    auto* single = column("SINGLE");
    auto* both = column("BOTH");
    both->set_Single_Value(Logic_False);
    grid->Init_Data();
    // The addresses are compared, not the texts: equal texts could also come from two buffers kept
    // alike, while equal addresses prove there is one buffer.
    EXPECT_EQ(&single->Get_Cell_Value(Get_Lang1(), 1), &single->Get_Cell_Value(Get_Lang2(), 1))
        << "a single-valued column keeps the Latin buffer only";
    both->Set_AText(1, "عربي");
    both->Set_LText(1, "latin");
    EXPECT_EQ(both->Get_Cell_Value(Get_Lang1(), 1).AsText(), "عربي");
    EXPECT_EQ(both->Get_Cell_Value(Get_Lang2(), 1).AsText(), "latin");
    // With one buffer behind both languages, a text written through the Arabic setter must come
    // back through the Latin getter.
    single->Set_AText(1, "one");
    EXPECT_EQ(single->Get_LText(1), "one");
}

TEST_F(Grid_Column, NewCellsTakeTheInitialValue) {
    auto dict = New_Dict("UNITS");
    dict->Dict_Default_Value().set_Text("PCS");
    struct Case {
        const char* name;
        bool init_event, force_default, dict_default, dict_forced;
        std::string expected_new, expected_after_edit;
    };
    // The cases show which source wins. DEF is set in each case but counts only when forced, and
    // then it beats the init event, which would give EV. The dictionary's PCS needs the column's
    // own flag; if the dictionary forces it too, an edit does not hold and the cell reads PCS
    // again.
    const Case cases[] = {
        {"plain", false, false, false, false, "", "EDIT"},
        {"init event", true, false, false, false, "EV", "EDIT"},
        {"forced default value", true, true, false, false, "DEF", "EDIT"},
        {"dictionary default", false, false, true, false, "PCS", "EDIT"},
        {"forced dictionary default", false, false, true, true, "PCS", "PCS"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto* col = column(k.name);
        if (k.init_event) col->Init_Event = [](O_Column*, O_Value& v) { v.set_AsText("EV"); };
        col->set_Default_Value("DEF");
        col->set_Force_Default(Bool_To_Logic(k.force_default));
        col->set_Force_Dict_Default(Bool_To_Logic(k.dict_default));
        // One dictionary serves all the cases, so its flag is set anew each time; otherwise the
        // value of an earlier case would carry over.
        dict->F_Force_Default = Bool_To_Logic(k.dict_forced);
        col->bind(dict.get());
        // The row is added after the column is fully set up, because the new cell takes its
        // initial value then. The grid grows by a row with each case, so the test looks at the
        // last row.
        grid->Add_Empty_Row();
        const int row = grid->Row_Count();
        EXPECT_EQ(col->Get_AsText(row), k.expected_new);
        col->Set_AsText(row, "EDIT");
        EXPECT_EQ(col->Get_AsText(row), k.expected_after_edit);
        // Takes the column off the grid, so that the next case starts without it.
        col->set_Parent(nullptr);
    }
}

TEST_F(Grid_Column, CellChangesAndDeletedCells) {
    auto* col = column("CODE");
    grid->Init_Data();
    rows(3);
    std::vector<int> changed_rows;
    col->OnCellChange = [&](O_Column*, int row) { changed_rows.push_back(row); };
    grid->Set_Grid_Data_Not_Changed();
    col->Set_AsText(2, "B");
    EXPECT_EQ(changed_rows, (std::vector<int>{2}));
    EXPECT_EQ(col->Get_Cell_Changed(2), Logic_True);
    EXPECT_EQ(grid->Get_Row_Changed(2), Logic_True);
    EXPECT_EQ(grid->Get_Row_Changed(1), Logic_False);

    auto quiet = O_Value::Create_Text("Q");
    col->Assign_Cell_Quietly(*quiet, 3);
    EXPECT_EQ(col->Get_AsText(3), "Q");
    EXPECT_EQ(changed_rows.size(), 1U) << "a quiet assignment fires no handler";

    // Marks row 2 as stored, which decides what a delete does with its cell: B is kept among the
    // deleted cells. Row 1 has no such mark, so deleting it next leaves the count at 1.
    grid->Get_Row_Info(2)->set_Exist(Logic_True);
    grid->Force_Delete_Row(2);
    EXPECT_EQ(col->Deleted_Cells_Count(), 1) << "a stored row's cell is kept";
    EXPECT_EQ(col->Get_Deleted_Cell_Value(LATIN, 0).AsText(), "B");
    grid->Force_Delete_Row(1);
    EXPECT_EQ(col->Deleted_Cells_Count(), 1) << "a new row's cell is freed";
    // Deleted cells are counted from 0, unlike rows, which start at 1. The cell has no row any
    // more, so writing to it must not report one.
    col->Get_Deleted_Cell_Value(LATIN, 0).set_AsText("X");
    EXPECT_EQ(changed_rows.size(), 1U) << "a deleted cell has no handler";
}

TEST_F(Grid_Column, ChangeHandlerFollowsACellWhoseRowMoved) {
    auto* col = column("CODE");
    grid->Init_Data();
    rows(4);
    std::vector<int> changed_rows;
    col->OnCellChange = [&](O_Column*, int row) { changed_rows.push_back(row); };
    // The reference is held across all the row moves, so a move must not replace the cell's value
    // object. The cell goes from row 3 to 4 by the insert, back to 3 by the delete, and stays
    // there when a row is added at the end; the handler must name the row at the time of each
    // write.
    O_Value& third = col->Get_Cell_Val(3);
    grid->force_Insert_Empty_Row(2);
    third.set_AsText("A");
    grid->Force_Delete_Row(1);
    third.set_AsText("B");
    grid->Add_Empty_Row();
    third.set_AsText("C");
    EXPECT_EQ(changed_rows, (std::vector<int>{4, 3, 3})) << "the value held stays its cell's";
    EXPECT_EQ(col->Get_AsText(3), "C");
}

// Fixture with CODE as the row key. CODE is placed first so that NAME and QTY stand to its right,
// where a change of the key clears them.
struct Key_Grid : test::Grid_Fixture<> {
    test::Test_Column *code = nullptr, *name = nullptr, *qty = nullptr;
    void SetUp() override {
        Grid_Fixture::SetUp();
        code = column("CODE");
        name = column("NAME");
        qty = column("QTY");
        grid->set_Row_Key_Col_Id("CODE");
        grid->Init_Data();
        rows(3);
    }
};

// Walks one row through its life: no key, a key entered, cells refused and accepted, the key
// changed, the key emptied. The steps build on each other, so their order matters.
TEST_F(Key_Grid, ValidationOrderWithARowKey) {
    int valid_calls = 0;
    T_Logic valid_answer = Logic_True;
    // Counts the calls and answers with whatever valid_answer holds at that moment, so the test
    // can tell a validation that stopped early from one that reached the handler.
    name->On_Valid = [&](O_Column*, int, T_Logic& ok) {
        ++valid_calls;
        ok = valid_answer;
    };
    name->Set_AsText(1, "N1");
    EXPECT_EQ(name->PreValidate_Cell(1), Logic_False) << "no cell before its row's key";
    EXPECT_EQ(name->Validate_Cell(1), Logic_True) << "an empty key gives '1' at once";
    EXPECT_EQ(valid_calls, 0);

    code->Set_AsText(1, "A");
    EXPECT_EQ(code->Validate_Cell(1), Logic_True);
    EXPECT_EQ(code->Is_Value_Changed(1), Logic_False) << "a valid value becomes the old value";
    EXPECT_EQ(name->Get_AsText(1), "") << "a changed key clears the cells to its right";
    // Validating the new key A has just cleared the row, so the name must be entered again before
    // its own checks can be tried.
    name->Set_AsText(1, "N1");
    qty->Set_AsText(1, "5");
    EXPECT_EQ(name->PreValidate_Cell(1), Logic_True);

    valid_answer = Logic_False;
    EXPECT_EQ(name->Validate_Cell(1), Logic_False) << "On_Valid refuses";
    valid_answer = Logic_True;
    // N1 was refused above and so never became the old value: the first validation still counts it
    // as changed and asks On_Valid. That one accepts it, and the second finds it unchanged and
    // returns early.
    name->set_Validate_On_Change_Only(Logic_True);
    EXPECT_EQ(name->Validate_Cell(1), Logic_True);
    const int before = valid_calls;
    EXPECT_EQ(name->Validate_Cell(1), Logic_True) << "unchanged: nothing else is asked";
    EXPECT_EQ(valid_calls, before);
    EXPECT_EQ(name->force_Validate_Cell(1), Logic_True);
    EXPECT_EQ(valid_calls, before + 1) << "a forced validation runs all the same";

    code->set_Clear_Row_On_Change(Logic_False);
    code->Set_AsText(1, "B");
    EXPECT_EQ(code->Validate_Cell(1), Logic_True);
    EXPECT_EQ(name->Get_AsText(1), "N1") << "the row stays without F_Clear_Row_On_Change";

    // Row 2 gets a key so that it counts as filled; emptying the key of row 1 then leaves a gap
    // above it, which is refused.
    code->Set_AsText(2, "C");
    code->Validate_Cell(2);
    code->Set_AsText(1, "");
    presenter.shown.clear();
    EXPECT_EQ(code->Validate_Cell(1), Logic_False) << "an empty key above a filled row";
    EXPECT_TRUE(presenter.shown.empty()) << "without a message";

    // Row 2 has its key C, so a missing key cannot be the reason for this refusal; only the grid's
    // mode is left.
    grid->Put_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    EXPECT_EQ(name->PreValidate_Cell(2), Logic_False) << "a NON_STOP grid refuses every cell";
}

TEST_F(Key_Grid, DuplicatesDictionaryAndTheFormCheck) {
    code->set_No_Duplication(Logic_True);
    code->Set_AsText(1, "A");
    code->Set_AsText(2, "A");
    EXPECT_EQ(code->Validate_Cell(2), Logic_False);
    ASSERT_EQ(presenter.shown.size(), 1U);
    EXPECT_NE(presenter.shown[0].find("Duplicated Data is not allowed.....!"), std::string::npos);
    EXPECT_NE(presenter.shown[0].find("1130"), std::string::npos);
    code->Set_AsText(2, "B");
    EXPECT_EQ(code->Validate_Cell(2), Logic_True);

    // The dictionary is asked before the form. Both answers can be switched from the test, so each
    // refusal can be seen alone.
    auto dict = New_Dict("ITEMS");
    T_Logic dict_answer = Logic_False;
    dict->F_Validate = [&](O_Dict&, O_Value&, T_Logic& ok) { ok = dict_answer; };
    name->bind(dict.get());
    name->set_Validate_Foreign(Logic_True);
    name->Set_AsText(1, "N");
    EXPECT_EQ(name->Validate_Cell(1), Logic_False) << "the dictionary refuses";
    EXPECT_TRUE(form->checked.empty()) << "the form is not asked after a refusal";
    dict_answer = Logic_True;
    form->answer = -1173;
    presenter.shown.clear();
    EXPECT_EQ(name->Validate_Cell(1), Logic_False) << "the form's Valid_Cell_Id refuses";
    // Exactly one entry after two validations: the first ended at the dictionary, and only the
    // second reached the form.
    EXPECT_EQ(form->checked, (Strings{"NAME:1"}));
    ASSERT_EQ(presenter.shown.size(), 1U);
    form->answer = 0;
    EXPECT_EQ(name->Validate_Cell(1), Logic_True);
}

TEST_F(Grid_Column, TotalsOverRowsNotHidden) {
    auto* amount = column("AMOUNT", IS_NUMBER);
    amount->set_Decimals(2);
    amount->set_Summed(Logic_True);
    grid->Init_Data();
    rows(3);
    std::vector<long double> fired;
    amount->On_Change_Total = [&](long double total) { fired.push_back(total); };
    const char* values[] = {"1.5", "2", "3.25"};
    // The amounts add up to 6.75. Hiding row 2 takes off its 2 and leaves 4.75.
    for (int r = 1; r <= 3; ++r) amount->Set_AsText(r, values[r - 1]);
    amount->Recalc_Summed_Value();
    EXPECT_TRUE(Num_Equal_Round(2, amount->Fresh_Total(), 6.75L));
    grid->Hide_row(2);
    EXPECT_TRUE(Num_Equal_Round(2, amount->Summed_Value(), 4.75L)) << "a hidden row is not summed";
    grid->show_row(2);
    // Row 2 is shown again, so the total is 1.5 + 2 + 3.26 = 6.76. Validating the cell brings the
    // total up to date and fires the handler; deleting row 1 then takes off 1.5, leaving 5.26.
    amount->Set_AsText(3, "3.26");
    EXPECT_EQ(amount->Validate_Cell(3), Logic_True);
    ASSERT_FALSE(fired.empty()) << "a changed amount fires On_Change_Total";
    EXPECT_TRUE(Num_Equal_Round(2, fired.back(), 6.76L));
    grid->Force_Delete_Row(1);
    EXPECT_TRUE(Num_Equal_Round(2, fired.back(), 5.26L)) << "a deleted row leaves the total";
}

TEST_F(Grid_Column, TotalWithoutAPassOverTheRowsMatchesAPlainSum) {
    auto* amount = column("AMOUNT", IS_NUMBER);
    amount->set_Decimals(2);
    amount->set_Summed(Logic_True);
    grid->Init_Data();
    rows(5);
    // The reference result: adds the visible rows afresh on each call, so it depends on no total
    // kept by the column.
    auto plain_sum = [&] {
        long double total = 0;
        for (int r = 1; r <= grid->Row_Count(); ++r)
            if (grid->Row_Mode_Is_Hidden(r) == Logic_False) total += amount->Get_AsNum(r);
        return total;
    };
    std::vector<long double> fired;
    amount->On_Change_Total = [&](long double total) { fired.push_back(total); };
    const auto seven = O_Value::Create_Num(7);
    // The steps run in order on the same grid, each starting from what the last one left. The fill
    // gives 18.75, hiding row 2 leaves 16.25, and the quiet 7 in place of 3.75 makes it 19.5.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"fill",
         [&] {
             for (int r = 1; r <= 5; ++r) amount->Set_AsNum(r, r * 1.25L);
         }},
        {"validate all", [&] { amount->Validate_all_Cells(); }},
        {"hide a row", [&] { grid->Hide_row(2); }},
        {"quiet assignment", [&] { amount->Assign_Cell_Quietly(*seven, 3); }},
        {"insert",
         [&] {
             grid->force_Insert_Empty_Row(2);
             amount->Set_AsNum(2, 4.5L);
         }},
        {"delete", [&] { grid->Force_Delete_Row(4); }},
        {"swap",
         [&] {
             grid->Init_Swap_Value();
             amount->Set_AsNum(1, 9);
             grid->Swap();
         }},
        {"show the row", [&] { grid->show_row(3); }},
        {"validate all again", [&] { amount->Validate_all_Cells(); }},
        // A total not brought up to date since a change loses the deleted row only once.
        {"change, then delete",
         [&] {
             amount->Set_AsNum(1, 3);
             grid->Force_Delete_Row(2);
         }},
    };
    for (const auto& [name, step] : steps) {
        fired.clear();
        step();
        EXPECT_TRUE(Num_Equal_Round(2, amount->Summed_Value(), plain_sum())) << name;
        // Totals fired during a step are compared with the sum at its end, so one fired halfway
        // through with only part of the rows counted would fail. A step that fires nothing passes
        // this loop.
        for (long double total : fired)
            EXPECT_TRUE(Num_Equal_Round(2, total, plain_sum())) << name << ": a fired total";
    }
}

TEST_F(Grid_Column, AlignmentFollowsTheLanguage) {
    auto* text = column("TEXT");
    auto* number = column("NUMBER", IS_NUMBER);
    // The language is set before the alignments, since a later change of direction would turn them
    // over. The assertion below makes sure the two languages do differ in direction, without which
    // nothing would move.
    grid->set_Language(LATIN);
    ASSERT_NE(Get_Lang_Direction(ARABIC), Get_Lang_Direction(LATIN));
    for (O_Column* col : {static_cast<O_Column*>(text), static_cast<O_Column*>(number)}) {
        col->set_Header_Alignment(plat::Text_Align::left);
        col->set_Cell_Alignment(plat::Text_Align::left);
        col->set_Footer_Alignment(plat::Text_Align::left);
    }
    grid->set_Language(ARABIC);
    EXPECT_EQ(text->Header_Alignment(), plat::Text_Align::right);
    EXPECT_EQ(text->Cell_Alignment(), plat::Text_Align::right);
    EXPECT_EQ(text->Footer_Alignment(), plat::Text_Align::right);
    EXPECT_EQ(number->Header_Alignment(), plat::Text_Align::right);
    EXPECT_EQ(number->Cell_Alignment(), plat::Text_Align::left) << "number cells keep theirs";
    EXPECT_EQ(number->Footer_Alignment(), plat::Text_Align::left) << "and their total its side";
    // Changing back must undo the turn, so a text column ends where it began, on the left.
    grid->set_Language(LATIN);
    EXPECT_EQ(text->Cell_Alignment(), plat::Text_Align::left);
    EXPECT_EQ(text->Header_Alignment(), plat::Text_Align::left);
}

// The duplicate test answers as a plain scan of the rows would, through edits and row moves.
TEST_F(Grid_Column, DuplicateIndexMatchesAPlainScan) {
    auto* code = column("CODE");
    grid->Init_Data();
    rows(12);
    // Gives the first other row with the same text, or -1 if there is none; empty rows are no
    // match. The column must name this very row, not just report that a duplicate exists.
    auto plain_scan = [&](int row) {
        const std::string text = code->Get_AsText(row);
        for (int r = 1; r <= code->Cells_Count(); ++r)
            if (r != row && grid->Empty_Row(r) == Logic_False && code->Get_AsText(r) == text)
                return r;
        return -1;
    };
    auto compare_all = [&](const char* step) {
        SCOPED_TRACE(step);
        for (int r = 1; r <= code->Cells_Count(); ++r)
            EXPECT_EQ(code->Duplicate_Index_Value(r), plain_scan(r)) << "row " << r;
    };
    // The remainder by 4 spreads four texts over twelve rows: K1 stands in rows 1, 5 and 9, so row
    // 1 must answer 5, and row 5 must answer 1.
    for (int r = 1; r <= 12; ++r) code->Set_AsText(r, "K" + std::to_string(r % 4));
    compare_all("filled");
    // Rows 5 and 9 give up K1, so row 1 is left without a duplicate and answers -1, while 5 and 9
    // now find each other.
    code->Set_AsText(5, "NEW");
    code->Set_AsText(9, "NEW");
    compare_all("edited");
    // The insert moves the two NEW rows to 6 and 10, and the K1 entered in row 3 pairs with row 1
    // again. An index that kept old row numbers would answer wrongly here.
    grid->force_Insert_Empty_Row(3);
    code->Set_AsText(3, "K1");
    compare_all("inserted");
    grid->Force_Delete_Row(1);
    compare_all("deleted");
    // A quiet assignment fires no change handler, yet the duplicate test must still notice it: row
    // 2 now matches the NEW in row 5, and rows 5 and 9 must answer 2.
    auto quiet = O_Value::Create_Text("NEW");
    code->Assign_Cell_Quietly(*quiet, 2);
    compare_all("assigned quietly");
}

TEST_F(Grid_Column, FieldNamesOfExternalColumns) {
    auto dict = New_Dict("ITEMS");
    dict->F_Name_AFld_Name = "ANAME";
    dict->F_Name_LFld_Name = "LNAME";
    dict->F_Level_FLD_NAME = "ITEM_LEVEL";
    dict->F_Date_Fld_Name = "ITEM_DATE";
    auto* master = column("ITEM");
    master->bind(dict.get());
    struct Case {
        const char* name;
        T_External_Ctrl_Type type;
        std::string arabic, latin;
    };
    const Case cases[] = {
        {"name", ectName, "ANAME", "LNAME"},
        {"level", ectLevel, "ITEM_LEVEL", "ITEM_LEVEL"},
        {"date", ectDate, "ITEM_DATE", "ITEM_DATE"},
        {"none", ectNone, "", ""},
    };
    auto* external = column("EXTERNAL");
    grid->Init_Data();
    // The external column has no dictionary bound to it; its field names come from the one bound
    // to its master, picked by the external type. Only the name type differs by language.
    external->set_Master_Ctrl(master);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        external->set_External_Ctrl(true);
        external->set_External_Ctrl_Type(k.type);
        EXPECT_EQ(external->Ctrl_Fld_Name_Arab(1), k.arabic);
        EXPECT_EQ(external->Ctrl_Fld_Name_Latin(1), k.latin);
    }
    external->set_Fld_Name_Arab("OWN_FLD");
    EXPECT_EQ(external->Ctrl_Fld_Name_Arab(1), "OWN_FLD") << "a column's own name comes first";
}

TEST_F(Grid_Column, TabStops) {
    auto* counter = column("NO", IS_TEXT, true);
    auto* plain = column("PLAIN");
    auto* hidden = column("HIDDEN");
    auto* non_stop = column("NON_STOP");
    auto* second_line = column("SECOND");
    hidden->Force_Mode(CONTROL_IS_HIDDEN);
    non_stop->Force_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    second_line->set_Line_No(2);
    grid->Init_Data();
    EXPECT_EQ(counter->Is_Tab_Stop(), Logic_False);
    EXPECT_EQ(plain->Is_Tab_Stop(), Logic_True);
    EXPECT_EQ(hidden->Is_Tab_Stop(), Logic_False);
    EXPECT_EQ(non_stop->Is_Tab_Stop(), Logic_False);
    EXPECT_EQ(second_line->Is_Tab_Stop(), Logic_False) << "beyond the grid's header lines";
    grid->set_Max_Lines(2);
    EXPECT_EQ(second_line->Is_Tab_Stop(), Logic_True);
    // Column indexes start at 0, where the counter stands; it is no tab stop, so the first one is
    // PLAIN at 1.
    EXPECT_EQ(grid->First_Tab_Col(), 1);
    EXPECT_EQ(plain->Is_Cell_Tab_Stop(1), Logic_True);
    plain->Get_Cell_Info(1)->FCell_Mode = CONTROL_IS_HIDDEN;
    EXPECT_EQ(plain->Is_Cell_Tab_Stop(1), Logic_False) << "a cell's own mode";
}

}  // namespace
}  // namespace qzv
