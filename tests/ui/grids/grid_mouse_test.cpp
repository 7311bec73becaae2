// Tests of the grid and the mouse: the hit test of headers and shown rows, a press that moves
// the cursor and fires the click events, column resizing from the header's trailing edge in both
// writing directions, the sizing cursor and the hints, and the text selected in the editor that
// a click opens.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/system_params.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/edit_controls.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {
namespace {

// Feeds mouse presses, moves and releases straight into the grid's handlers, at client coordinates
// taken mostly from the grid's own geometry, and reads back the cursor, the events fired, the
// column widths and the editors. The set-up gives thirty rows but only five shown places, so a row
// number and a shown place can differ. Each test lays the grid out to a known width before it
// works out a point, because the cell rectangles depend on that width and on the language. The
// editor tests use a fixture of their own with real column kinds, where a press must open an
// editor that then takes the keys.
struct Grid_Mouse : test::Grid_Fixture<> {
    test::Test_Column* code = nullptr;
    test::Test_Column* name = nullptr;

    void SetUp() override {
        Grid_Fixture::SetUp();
        code = sized("CODE", 100);
        name = sized("NAME", 100);
        grid->Init_Data();
        rows(30);
        grid->set_Height_In_Rows(5);
    }
    // A double click is sent as a press with the dbl flag in the shift state; it has no handler of
    // its own here.
    void press(int x, int y, plat::Shift_State shift = 0) {
        grid->MouseDown(plat::Mouse_Button::left, shift, x, y);
    }
    void release(int x, int y) { grid->MouseUp(plat::Mouse_Button::left, 0, x, y); }
    // A point in the middle of a shown row's cell of the column.
    plat::Point in_cell(const O_Column* col, int k) {
        // k is a place among the shown rows, not a row number; the two agree only while the first
        // visible row is 1 and no row before it is hidden.
        const plat::Rect r = grid->Get_visible_Cell_Rect(col, k);
        return {r.Left + r.Width() / 2, r.Top + r.Height() / 2};
    }
};

TEST_F(Grid_Mouse, HitTestOfHeadersAndShownRows) {
    lay_out(300);
    // With row 20 on top, shown place k holds row 20 + k - 1, so place 3 is row 22.
    grid->set_First_Visible_Row(20);
    struct Case {
        const char* name;
        int x, y;
        bool hit;
        const char* col;
        int row;
    };
    const int row1 = grid->Get_Row_Top(1);
    // CODE covers x 0 to 99 and NAME starts at 101, so x = 100 is the line between them and counts
    // for CODE. NAME is widened to end at 299, so x = 299 lies just past it and still counts for
    // NAME. Likewise y = 17 is the line under a header 17 high.
    const Case cases[] = {
        {"header", 10, 2, true, "CODE", 0},
        {"header's last line", 10, 17, true, "CODE", 0},
        {"first shown row", 10, row1 + 3, true, "CODE", 20},
        {"third shown row, second column", 150, grid->Get_Row_Top(3) + 8, true, "NAME", 22},
        {"column's right edge", 100, row1 + 3, true, "CODE", 20},
        {"right of every column", 299, row1 + 3, true, "NAME", 20},
        {"below the rows", 10, grid->Get_Row_Top(7), false, "", 0},
    };
    for (const Case& c : cases) {
        O_Column* col = nullptr;
        int row = -1;
        EXPECT_EQ(grid->Hit_Test(c.x, c.y, col, row), c.hit) << c.name;
        // A miss names no column, so col may still be null and must not be read.
        if (!c.hit) continue;
        EXPECT_EQ(col->ID(), c.col) << c.name;
        // The header is place 0, for which the row formula would give 20 + 0 - 1 = 19; the hit
        // test has to report 0 instead.
        EXPECT_EQ(row, c.row) << c.name << ": a header click is no click on row 19";
    }
}

TEST_F(Grid_Mouse, PressMovesTheCursorAndFiresTheClicks) {
    lay_out(300);
    show();
    // One log for all four handlers, so that the order between them is checked as well as the
    // count.
    std::vector<std::string> events;
    grid->onclick_event = [&](O_Custom_Grid*, const std::string& col, int row) {
        events.push_back("click " + col + " " + std::to_string(row));
    };
    grid->On_Header_DblClick = [&](O_Column* col) { events.push_back("header " + col->ID()); };
    grid->On_Row_DblClick = [&](int row, O_Custom_Grid*, T_Logic&) {
        events.push_back("row " + std::to_string(row));
    };
    name->OnDblClick = [&](O_Column*, int row) { events.push_back("cell " + std::to_string(row)); };

    const plat::Point cell = in_cell(name, 3);
    press(cell.X, cell.Y);
    EXPECT_EQ(grid->Current_Row(), 3);
    EXPECT_EQ(grid->Current_Col_Id(), "NAME");
    press(cell.X, cell.Y, plat::shift::dbl);
    // The point (10, 5) lies in CODE's header, which is 17 high.
    press(10, 5, plat::shift::dbl);
    // The double click on the cell fires the plain click again first, then the column's handler,
    // then the grid's row handler. On a header the click reports row 0 and no row event follows.
    EXPECT_EQ(events, (std::vector<std::string>{"click NAME 3", "click NAME 3", "cell 3", "row 3",
                                                "click CODE 0", "header CODE"}));
    EXPECT_EQ(grid->Current_Row(), 3) << "a header click leaves the row";

    // An inactive row keeps the cursor where it is.
    grid->Set_Active_Row(4, Logic_False);
    // The point differs from the cursor in both row and column, so a move in either one would
    // show.
    const plat::Point inactive = in_cell(code, 4);
    press(inactive.X, inactive.Y);
    EXPECT_EQ(grid->Current_Row(), 3);
    EXPECT_EQ(grid->Current_Col_Id(), "NAME");
}

TEST_F(Grid_Mouse, APressFromAnotherControlMovesTheCursorAsAMove) {
    lay_out(300);
    auto* other = add(10, 230, 100, 24);
    other->set_TabStop(true);
    show();
    other->SetFocus();
    // Focus arrives through the message queue, so the test pumps until the form reports it;
    // without that the press would not come from another control.
    ASSERT_TRUE(test::Pump_Until([&] { return form->ActiveControl() == other; }, 500));
    // While the cursor moves, the grid's exit leaves the cell being left unvalidated.
    std::vector<bool> moving;
    // The flag is sampled inside the row change, the only moment at which the test can see the
    // move under way.
    grid->On_Change_Row = [&](int, int, O_Custom_Grid* g) { moving.push_back(g->Moveing()); };
    const plat::Point cell = in_cell(name, 3);
    press(cell.X, cell.Y);
    EXPECT_FALSE(grid->Moveing()) << "the move ends with the press";
    // The grid must really hold the focus before the next press, or that press would count as a
    // move too and the second sample would be true.
    ASSERT_TRUE(test::Pump_Until([&] { return form->ActiveControl() == grid; }, 500));
    const plat::Point next = in_cell(name, 4);
    press(next.X, next.Y);
    EXPECT_EQ(moving, (std::vector<bool>{true, false}))
        << "a press on the grid that already holds the focus is no move";
    EXPECT_EQ(grid->Current_Row(), 4);

    // A handler that throws still ends the move.
    other->SetFocus();
    ASSERT_TRUE(test::Pump_Until([&] { return form->ActiveControl() == other; }, 500));
    grid->On_Change_Row = [](int, int, O_Custom_Grid*) { throw std::runtime_error("refused"); };
    // The cursor stands on row 4, so a press on row 2 is sure to change the row and reach the
    // throwing handler.
    const plat::Point third = in_cell(name, 2);
    EXPECT_THROW(press(third.X, third.Y), std::runtime_error);
    // A flag left set would let later exits from the grid skip the check of the cell being left.
    EXPECT_FALSE(grid->Moveing());
}

TEST_F(Grid_Mouse, ResizingFromTheTrailingEdge) {
    struct Case {
        const char* name;
        T_Language language;
    };
    for (const Case& c : {Case{"left to right", Get_Lang2()}, Case{"right to left", Get_Lang1()}}) {
        SCOPED_TRACE(c.name);
        // The pass before left the column at its dragged width, so each direction starts again
        // from 100.
        code->set_Col_Width(100);
        grid->set_Language(c.language);
        lay_out(400);
        const bool rtl = c.language == Get_Lang1();
        const plat::Rect header = grid->Get_Col_Header_Rect(code);
        // The trailing edge is the right one left to right and the left one right to left; the
        // point is taken one pixel inside the header.
        const int edge = rtl ? header.Left + 1 : header.Right - 1;
        grid->MouseMove(0, edge, 5);
        EXPECT_EQ(grid->Cursor_(), plat::Cursor::size_we) << "the sizing cursor on the edge";
        // Five pixels further into the header is already off the edge, so the plain arrow has to
        // come back.
        grid->MouseMove(0, edge + (rtl ? 5 : -5), 5);
        EXPECT_EQ(grid->Cursor_(), plat::Cursor::arrow);

        press(edge, 5);
        EXPECT_TRUE(grid->Mouse_is_Sizing());
        const int to = rtl ? header.Left - 30 : header.Left + 150;
        // No move is sent between press and release, so the new width comes from the release point
        // alone.
        release(to, 5);
        EXPECT_FALSE(grid->Mouse_is_Sizing());
        // The width runs from the fixed edge to the release point. Right to left, a header from
        // 300 to 400 released at 270 gives 400 - 270 = 130; left to right, one starting at 0 and
        // released at 150 gives 150.
        EXPECT_EQ(code->Col_Width(), rtl ? header.Right - to : 150);
        if (rtl) {
            EXPECT_EQ(code->Left() + code->Width(), header.Right) << "it grows to the left";
            EXPECT_EQ(code->Left(), header.Left - 30);
        } else {
            EXPECT_EQ(code->Left(), header.Left);
        }
    }
}

TEST_F(Grid_Mouse, HintsOfHeadersAndCells) {
    lay_out(300);
    code->Hint().Assign("عون", "Code of the item");
    code->Set_Cell_Hint(grid->Language(), 2, "Second row");
    grid->MouseMove(0, 10, 5);
    // The qualified call reads the hint of the control itself, which is where a mouse move puts
    // the text for the place under the pointer.
    EXPECT_EQ(grid->plat::Control::Hint(), "Code of the item");
    const plat::Point cell = in_cell(code, 2);
    grid->MouseMove(0, cell.X, cell.Y);
    // Row 2 has a hint of its own, which wins over the column's hint.
    EXPECT_EQ(grid->plat::Control::Hint(), "Second row");
}

TEST_F(Grid_Mouse, ClickOnTheCurrentCheckCellTurnsItsTickOver) {
    lay_out(300);
    show();
    name->set_kind(IS_CHECK_COLUMN);
    auto* tick = place<test::Test_Control>(grid, 0, 0, 20, 17);
    tick->set_Data_Type(IS_LOGIC);
    name->set_Edit_Control(tick);
    const plat::Point cell = in_cell(name, 2);
    press(cell.X, cell.Y);
    ASSERT_EQ(grid->Current_Row(), 2);
    // Read after the press that moved the cursor, so that only the second press is measured.
    const T_Logic before = tick->AsLogic();
    press(cell.X, cell.Y);
    EXPECT_EQ(tick->AsLogic(), Not_Logic(before)) << "a second click on the current cell";
    const plat::Point other = in_cell(name, 3);
    press(other.X, other.Y);
    EXPECT_EQ(tick->AsLogic(), Not_Logic(before)) << "a click that moves the cursor does not";
}

// A click that opens another cell's editor selects its text: a key typed then replaces the
// value, for a code as for a number, instead of going in before it (a cell showing 0 and 1
// typed gave "10").
using Grid_Mouse_Editors = test::Grid_Fixture<O_Grid>;

TEST_F(Grid_Mouse_Editors, AClickOpeningACellSelectsItsText) {
    O_Column* code = grid->Add_column("CODE", IS_EDIT);
    O_Column* amount = grid->Add_column("AMOUNT", IS_NUM_EDIT);
    O_Column* date = grid->Add_column("DATE", IS_DATE_EDIT);
    // Three columns take 90 + 1 + 90 + 1 + 90 = 272 of the 340 pixels, so every cell can be
    // clicked without scrolling sideways.
    for (O_Column* col : {code, amount, date}) col->set_Col_Width(90);
    grid->Init_Data();
    rows(4);
    lay_out(340);
    show();
    code->Set_AsText(2, "0");
    code->Set_AsText(3, "AB7");
    amount->Set_AsNum(4, 25);
    date->Set_AsText(2, "2026-12-15");
    struct Case {
        O_Column* col;
        int row;
        const char* shown;
        const char* typed;
    };
    for (const Case& c :
         {Case{code, 2, "0", "1"}, Case{code, 3, "AB7", "1"}, Case{amount, 4, "25", "1"}}) {
        SCOPED_TRACE(c.shown);
        // The rectangle is asked for by shown place, so the row number is converted first.
        const plat::Rect r = grid->Get_visible_Cell_Rect(c.col, grid->Visible_Order(c.row));
        grid->MouseDown(plat::Mouse_Button::left, 0, r.Left + r.Width() / 2, r.Top + 4);
        ASSERT_EQ(grid->Current_Row(), c.row);
        auto* editor = dynamic_cast<O_PreEDIT*>(c.col->Edit_Control());
        ASSERT_NE(editor, nullptr);
        ASSERT_EQ(editor->Is_Hidden(), Logic_False);
        const O_CustomMaskEdit& engine = editor->EDIT()->Engine();
        EXPECT_EQ(engine.Text(), c.shown);
        EXPECT_EQ(engine.SelText(), c.shown) << "the whole text selected";
        char32_t key = U'1';
        editor->EDIT()->KeyPress(key);
        EXPECT_EQ(engine.Text(), c.typed);
    }
    // A date keeps its places: the day typed over, the month and year stay.
    const plat::Rect r = grid->Get_visible_Cell_Rect(date, grid->Visible_Order(2));
    grid->MouseDown(plat::Mouse_Button::left, 0, r.Left + r.Width() / 2, r.Top + 4);
    auto* date_editor = dynamic_cast<O_PreEDIT*>(date->Edit_Control());
    ASSERT_NE(date_editor, nullptr);
    // The stored 2026-12-15 is edited as 15-12-2026; the two keys overwrite only the day, giving
    // 16-12-2026. Had the whole text been selected and replaced, the month and year would be gone.
    for (char32_t key : {U'1', U'6'}) date_editor->EDIT()->KeyPress(key);
    EXPECT_EQ(date_editor->EDIT()->Engine().Text(), "16-12-2026");
}

// A cell typed into and not yet left is checked before a button acts (the close button among
// them), as leaving it would check it: the form counts its data changed, so closing asks
// instead of dropping what was typed.
TEST_F(Grid_Mouse_Editors, ACellTypedIntoIsCheckedBeforeAButtonActs) {
    O_Column* code = grid->Add_column("CODE", IS_EDIT);
    code->set_Fld_Name("CODE");
    code->set_Saved(true);
    code->set_Col_Width(90);
    grid->Init_Data();
    rows(2);
    lay_out(340);
    show();
    const plat::Rect r = grid->Get_visible_Cell_Rect(code, grid->Visible_Order(1));
    grid->MouseDown(plat::Mouse_Button::left, 0, r.Left + r.Width() / 2, r.Top + 4);
    auto* editor = dynamic_cast<O_PreEDIT*>(code->Edit_Control());
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->Is_Hidden(), Logic_False);
    editor->SetFocus();
    // Cleared after the set-up and just before the typing, so that the change found below can only
    // come from what follows.
    form->set_DataChanged(Logic_False);
    for (char32_t key : {U'1', U'0'}) editor->EDIT()->KeyPress(key);
    EXPECT_EQ(form->Valid_current_Control(), Logic_True);
    EXPECT_EQ(code->Get_AsText(1), "10");
    EXPECT_EQ(form->DataChanged(), Logic_True);
    EXPECT_EQ(grid->Is_Value_Changed(), Logic_False) << "checked once, not at every button";
}

}  // namespace
}  // namespace qzv
