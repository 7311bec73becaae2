// Tests of the column's in-cell editor cycle with a plain edit control as the editor: where the
// editor stands in a database grid and elsewhere, its mode by the grid, the column and the row,
// a typed number stored rounded after the editor's own handler, and no cell change for values
// the grid only shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/grids/grid_test_support.h"

namespace qzv {
namespace {

template <class Grid_Kind>
struct Editor_Fixture : test::Grid_Fixture<Grid_Kind> {
    using Base = test::Grid_Fixture<Grid_Kind>;
    test::Test_Column* code = nullptr;
    test::Test_Column* amount = nullptr;
    test::Test_Control* editor = nullptr;
    std::vector<std::string> calls;

    void SetUp() override {
        Base::SetUp();
        code = this->sized("CODE", 80);
        amount = this->sized("AMOUNT", 90);
        amount->set_Data_Type(IS_NUMBER);
        amount->set_Decimals(2);
        editor = this->template add<test::Test_Control>(0, 0, 50, 20);
        editor->set_Data_Type(IS_NUMBER);
        editor->set_OnChangeValue([this](plat::Component*) { calls.push_back("editor"); });
        amount->set_Edit_Control(editor);
        amount->Setup_Edit_Control();
        amount->OnCellChange = [this](O_Column*, int row) {
            calls.push_back("cell " + std::to_string(row));
        };
        this->grid->Init_Data();
        this->rows(10);
        this->grid->set_Height_In_Rows(5);
        this->lay_out(300);
        this->show();
    }
    // The cursor on a row of the amount column, the rows shown from the first one given.
    void stand_on(int first_shown, int row) {
        this->grid->set_First_Visible_Row(first_shown);
        this->grid->Go_To_Location(this->grid->Cols().Index_Of(amount), row);
        amount->Set_Col_Focused();
    }
    // What the operator types: the text into the editor, then its change notice.
    void type(const std::string& text) {
        editor->Get_Buffer(editor->Language())->set_AsText(text);
        editor->Do_Change_Value();
    }
};

using Editor_In_Database_Grid = Editor_Fixture<test::Editing_Grid>;
using Editor_In_Plain_Grid = Editor_Fixture<O_Custom_Grid>;

TEST_F(Editor_In_Database_Grid, StandsOverTheCurrentCell) {
    EXPECT_EQ(editor->Parent(), grid) << "the editor lives on the grid";
    EXPECT_EQ(editor->Is_Hidden(), Logic_True) << "hidden until the column takes the cursor";
    stand_on(5, 7);
    EXPECT_EQ(amount->Col_Is_Focused(), Logic_True);
    EXPECT_EQ(grid->In_Grid(), Logic_True);
    EXPECT_EQ(editor->Top(), grid->Get_Row_Top(3)) << "row 7 of rows 5 to 9 is the third shown";
    EXPECT_EQ(editor->Left(), amount->Left());
    EXPECT_EQ(editor->Width(), amount->Width());
    EXPECT_EQ(editor->Height(), grid->Row_Height());
    EXPECT_EQ(editor->Ctrl_Mode(), CONTROL_IS_EDITED);

    // A row below the shown ones: the editor stands on the last shown row.
    grid->Go_To_Location(grid->Cols().Index_Of(amount), 10);
    amount->Place_Edit_Control();
    EXPECT_EQ(editor->Top(), grid->Get_Row_Top(5));

    amount->Set_Col_Not_Focused();
    EXPECT_EQ(amount->Col_Is_Focused(), Logic_False);
    EXPECT_EQ(editor->Is_Hidden(), Logic_True);
}

TEST_F(Editor_In_Database_Grid, EnteringAColumnTakesTheCursorInAndTheOtherColumnsOut) {
    auto* code_editor = add<test::Test_Control>(0, 0, 50, 20);
    code->set_Edit_Control(code_editor);
    code->Setup_Edit_Control();
    grid->Move(kaExitPrev);  // the cursor left the grid at the top
    ASSERT_EQ(grid->Hit_Top(), Logic_True);
    ASSERT_EQ(grid->In_Grid(), Logic_False);
    stand_on(1, 2);
    EXPECT_EQ(grid->In_Grid(), Logic_True);
    EXPECT_EQ(grid->Hit_Top(), Logic_False);
    EXPECT_EQ(grid->Hit_Bottom(), Logic_False);
    EXPECT_EQ(editor->Is_Hidden(), Logic_False);

    grid->Go_To_Location(grid->Cols().Index_Of(code), 2);
    code->Set_Col_Focused();
    EXPECT_EQ(code->Col_Is_Focused(), Logic_True);
    EXPECT_EQ(amount->Col_Is_Focused(), Logic_False) << "one column of a database grid at a time";
    EXPECT_EQ(editor->Is_Hidden(), Logic_True);
    EXPECT_EQ(code_editor->Is_Hidden(), Logic_False);
}

TEST_F(Editor_In_Database_Grid, ColumnStandsBelowTheToolBarPanel) {
    grid->set_Has_Panel(Logic_True);
    code->SetBounds(code->Left(), 10, code->Width(), code->Height());
    EXPECT_EQ(code->Top(), 24);
    code->SetBounds(code->Left(), 40, code->Width(), code->Height());
    EXPECT_EQ(code->Top(), 40);
    grid->set_Has_Panel(Logic_False);
    code->SetBounds(code->Left(), 10, code->Width(), code->Height());
    EXPECT_EQ(code->Top(), 10) << "without a panel the top is as given";
}

TEST_F(Editor_In_Plain_Grid, StaysAtZeroSize) {
    stand_on(1, 2);
    EXPECT_EQ(amount->Col_Is_Focused(), Logic_True);
    EXPECT_EQ(editor->Width(), 0);
    EXPECT_EQ(editor->Height(), 0);
}

TEST_F(Editor_In_Database_Grid, ModeFollowsGridColumnAndRow) {
    // The last row: making it inactive leaves the cursor on it.
    stand_on(6, 10);
    grid->Put_Mode(CONTROL_IS_DISPLAYED);
    amount->Adjust_Edit_Control_Mode();
    EXPECT_EQ(editor->Ctrl_Mode(), CONTROL_IS_DISPLAYED) << "a displayed grid";
    grid->Put_Mode(CONTROL_IS_EDITED);
    amount->Adjust_Edit_Control_Mode();
    EXPECT_EQ(editor->Ctrl_Mode(), CONTROL_IS_EDITED);

    grid->Set_Active_Row(10, Logic_False);
    amount->Adjust_Edit_Control_Mode();
    EXPECT_EQ(editor->Ctrl_Mode(), CONTROL_IS_DISPLAYED) << "an inactive row is only shown";
    grid->Set_Active_Row(10, Logic_True);

    // A column that cannot be stopped on never shows its editor.
    amount->Set_Col_Not_Focused();
    amount->Put_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    amount->Set_Col_Focused();
    EXPECT_EQ(amount->Col_Is_Focused(), Logic_False);
    EXPECT_EQ(editor->Is_Hidden(), Logic_True);
}

TEST_F(Editor_In_Database_Grid, AnAlwaysModeOfTheColumnLeavesTheEditorToTheCursor) {
    auto* code_editor = add<test::Test_Control>(0, 0, 50, 20);
    code->set_Edit_Control(code_editor);
    code->Setup_Edit_Control();
    const int code_col = grid->Cols().Index_Of(code);
    for (T_Control_Mode mode : {CONTROL_IS_ALWAYS_DISPLAYED, CONTROL_IS_ALWAYS_EDITED}) {
        SCOPED_TRACE(mode);
        amount->Force_Mode(mode);
        stand_on(1, 2);
        EXPECT_TRUE(editor->Visible());
        EXPECT_EQ(editor->Ctrl_Mode(),
                  mode == CONTROL_IS_ALWAYS_EDITED ? CONTROL_IS_EDITED : CONTROL_IS_DISPLAYED);
        grid->Go_To_Location(code_col, 3);
        code->Set_Col_Focused();
        EXPECT_FALSE(editor->Visible()) << "the editor does not stay over the grid";
        EXPECT_EQ(editor->Is_Hidden(), Logic_True);
        code->Set_Col_Not_Focused();
    }
}

TEST_F(Editor_In_Database_Grid, EnteringAPaddedCodeLeavesItsCellAsItIs) {
    code->Format().set_Pad_Zero(Logic_True);
    code->Format().set_Length(4);
    auto* code_editor = add<test::Test_Control>(0, 0, 50, 20);
    code->set_Edit_Control(code_editor);
    code->Setup_Edit_Control();
    code->Set_AsText(2, "0042");
    grid->Go_To_Location(grid->Cols().Index_Of(code), 2);
    code->Set_Col_Focused();
    EXPECT_EQ(code_editor->LValue()->AsText(), "42") << "typed without its padding";
    EXPECT_EQ(code->Get_AsText(2), "0042");
}

TEST_F(Editor_In_Database_Grid, TypedNumberIsStoredRounded) {
    stand_on(1, 3);
    calls.clear();
    grid->Set_Grid_Data_Not_Changed();
    type("1.2345");
    EXPECT_NEAR(static_cast<double>(amount->Get_AsNum(3)), 1.23, 1e-12);
    EXPECT_EQ(grid->Get_Row_Changed(3), Logic_True);
    EXPECT_EQ(calls, (std::vector<std::string>{"editor", "cell 3"}))
        << "the editor's own handler first, then the cell change";

    // The same value again once it is the old value: no cell change.
    amount->assign_Old_Value_Cell(3);
    calls.clear();
    type("1.231");
    EXPECT_EQ(calls, std::vector<std::string>{"editor"});
}

TEST_F(Editor_In_Database_Grid, ShowingARowFiresNoCellChange) {
    amount->Set_AsNum(4, 7.5);
    amount->Set_AsNum(5, 2.125);
    stand_on(1, 4);
    calls.clear();
    for (int row : {5, 4}) {
        grid->Go_To_Location(grid->Cols().Index_Of(amount), row);
        amount->Copy_Value_From_Cell2Control(row);
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_NEAR(static_cast<double>(editor->Get_Buffer(editor->Language())->AsNum()), 7.5, 1e-12);
    grid->Go_To_Location(grid->Cols().Index_Of(amount), 5);
    amount->Copy_Value_From_Cell2Control(5);
    EXPECT_NEAR(static_cast<double>(amount->Get_AsNum(5)), 2.13, 1e-12)
        << "a number cell is shown rounded to the column's decimals";
}

// A deleted row, the cursor's own or one above it: the editor shows the row that moved under
// the cursor, and nothing is written into a cell.
TEST_F(Editor_In_Database_Grid, AfterADeleteTheEditorShowsTheRowUnderTheCursor) {
    for (const int deleted : {3, 1}) {
        SCOPED_TRACE(deleted);
        for (int row = 1; row <= grid->Row_Count(); ++row) amount->Set_AsNum(row, row);
        stand_on(1, 3);
        calls.clear();
        grid->Force_Delete_Row(deleted);
        ASSERT_EQ(grid->Current_Row(), 3);
        EXPECT_NEAR(static_cast<double>(editor->Get_Buffer(editor->Language())->AsNum()), 4, 1e-12);
        EXPECT_NEAR(static_cast<double>(amount->Get_AsNum(3)), 4, 1e-12);
        EXPECT_TRUE(calls.empty());
    }
}

// Escape in a cell: the first undoes the typing since the cell was last accepted, a second the
// row's changes back to the row as it was read; with nothing left to undo the key goes on (to
// the form's cancel key). A row never read has nothing to go back to.
TEST_F(Editor_In_Database_Grid, EscapeUndoesTheCellThenTheRowAsRead) {
    amount->Set_AsNum(2, 5);
    code->Set_AsText(2, "A");
    grid->Get_Row_Info(2)->set_Exist(Logic_True);
    grid->Init_Swap_Value();  // the rows as read
    for (O_Column* col : {static_cast<O_Column*>(amount), static_cast<O_Column*>(code)})
        col->assign_Old_Value_Cell(2);
    code->Set_AsText(2, "B");  // a change to another cell, accepted
    code->assign_Old_Value_Cell(2);
    stand_on(1, 2);
    type("7");
    struct Step {
        const char* what;
        bool taken;
        long double amount;
        const char* code;
    };
    const Step steps[] = {
        {"the typing undone", true, 5, "B"},
        {"the row as read", true, 5, "A"},
        {"nothing left: the key goes on", false, 5, "A"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        plat::Key_Code key = plat::vk::escape;
        grid->Handle_The_Key(key, 0);
        EXPECT_EQ(key == 0, s.taken);
        EXPECT_NEAR(static_cast<double>(amount->Get_AsNum(2)), static_cast<double>(s.amount),
                    1e-12);
        EXPECT_EQ(code->Get_AsText(2), s.code);
        EXPECT_NEAR(static_cast<double>(editor->Get_Buffer(editor->Language())->AsNum()),
                    static_cast<double>(s.amount), 1e-12)
            << "the editor shows the cell";
    }

    // A new row: its typing is undone, then the key goes on.
    stand_on(1, 4);
    type("3");
    for (const bool taken : {true, false}) {
        plat::Key_Code key = plat::vk::escape;
        grid->Handle_The_Key(key, 0);
        EXPECT_EQ(key == 0, taken);
        EXPECT_NEAR(static_cast<double>(amount->Get_AsNum(4)), 0, 1e-12);
    }
}

// A refused cell is never refused in silence: a check that said nothing gets -1108.
TEST_F(Editor_In_Database_Grid, RefusedCellSaysWhyOnce) {
    struct Case {
        const char* name;
        bool refuse;
        bool own_message;
        std::size_t boxes;
    };
    const Case cases[] = {
        {"accepted", false, false, 0},
        {"refused in silence", true, false, 1},
        {"refused with its own message", true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        amount->On_Valid = [&c](O_Column*, int, T_Logic& ok) {
            if (c.own_message) Show_Info_Msg(LATIN, "why", "why");
            if (c.refuse) ok = Logic_False;
        };
        stand_on(1, 2);
        type(c.refuse ? "9" : "8");
        presenter.shown.clear();
        EXPECT_EQ(grid->Valid_Current_Cell(), Bool_To_Logic(!c.refuse));
        EXPECT_EQ(presenter.shown.size(), c.boxes);
        if (c.refuse && !c.own_message && !presenter.shown.empty()) {
            EXPECT_NE(presenter.shown[0].find("Invalid Data"), std::string::npos)
                << presenter.shown[0];
        }
    }
    amount->On_Valid = nullptr;
}

TEST_F(Editor_In_Database_Grid, EditorFreedFirstIsForgotten) {
    editor->Free();
    editor = nullptr;
    EXPECT_EQ(amount->Edit_Control(), nullptr);
    stand_on(1, 2);
    EXPECT_EQ(amount->Col_Is_Focused(), Logic_False) << "no editor, no focus";
}

}  // namespace
}  // namespace qzv
