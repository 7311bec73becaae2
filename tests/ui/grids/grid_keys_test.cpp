// Tests of the data-entry grid's cursor: the key table, key actions over small grids whose
// cells refuse entry, leaving the grid at its top and bottom (with the exit confirmation),
// the current row changing with its events, scrolling and old values, stopping places,
// related form controls, and the focus: leaving by a key, scroll-bar steps, leaving a page.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/gui/page_control.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/page_control.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {
namespace {

namespace vk = plat::vk;
namespace sh = plat::shift;

// Supplies a two-column grid whose entry refusals can be changed in mid-test. The column handlers
// look up the refuse member at each call, so a test assigns a new function to it and need not
// connect the handlers again.
struct Grid_Keys : test::Grid_Fixture<test::Stepping_Grid> {
    // Null until make() runs, so a test calls make() before it touches a or b.
    test::Test_Column* a = nullptr;
    test::Test_Column* b = nullptr;
    // Cells the test refuses to enter: (column position, row).
    std::function<bool(int, int)> refuse = [](int, int) { return false; };

    // Columns A and B and the given rows, filled with texts unless asked to stay empty.
    void make(int n, int filled = -1) {
        a = column("A");
        b = column("B");
        // The handler writes ok only to refuse; for a cell that may be entered it leaves the value
        // the grid passed in. It captures this, so the lambda reads refuse as it stands at that
        // moment, not as it stood when make() ran.
        for (test::Test_Column* col : {a, b})
            col->On_PreValid = [this](O_Column* c, int row, T_Logic& ok) {
                if (refuse(c->Col_Order(), row)) ok = Logic_False;
            };
        grid->Init_Data();
        rows(n);
        // A negative filled means every row gets texts. With make(3, 2) rows 1 and 2 hold a1/b1
        // and a2/b2 and row 3 stays empty, which is how tests get an empty last row.
        for (int r = 1; r <= (filled < 0 ? n : filled); ++r) {
            a->Set_AsText(r, "a" + std::to_string(r));
            b->Set_AsText(r, "b" + std::to_string(r));
        }
    }
    // Column positions count from 0 and rows from 1, so the first cell of the grid is {0, 1}.
    std::pair<int, int> cell() { return {grid->Current_Col(), grid->Current_Row()}; }
};

TEST_F(Grid_Keys, KeyTable) {
    make(2);
    struct Case {
        plat::Key_Code key;
        plat::Shift_State shift;
        T_Key_Action action;
    };
    // Modifiers must match as listed: Ctrl+Up is still kaUP but Shift+Up is left alone, and
    // Ctrl+Enter leaves the grid while Ctrl+Shift+Enter does nothing here. A new shortcut needs
    // its unmodified and wrongly modified forms checked too.
    const Case cases[] = {
        {vk::tab, 0, kaNEXT},
        {vk::tab, sh::shift, kaPREV},
        {vk::tab, sh::alt, kaOtherKey},
        {vk::tab, sh::ctrl, kaOtherKey},
        {vk::enter, 0, kaNEXT},
        {vk::enter, sh::shift, kaPREV},
        {vk::enter, sh::alt, kaExitPrev},
        {vk::enter, sh::ctrl, kaExitNEXT},
        {vk::enter, sh::ctrl | sh::shift, kaOtherKey},
        {vk::space, 0, kaOtherKey},
        {vk::prior, 0, kaPGUP},
        {vk::prior, sh::ctrl, kaTOP},
        {vk::prior, sh::shift, kaOtherKey},
        {vk::next, 0, kaPGDN},
        {vk::next, sh::ctrl, kaBottom},
        {vk::end, 0, kaOtherKey},
        {vk::end, sh::ctrl, kaEND},
        {vk::home, sh::ctrl, kaHOME},
        {vk::up, 0, kaUP},
        {vk::up, sh::ctrl, kaUP},
        {vk::up, sh::shift, kaOtherKey},
        {vk::down, 0, kaDOWN},
        {vk::down, sh::ctrl, kaDOWN},
        {vk::del, sh::ctrl, kaDeleteRow},
        {'Y', sh::ctrl, kaDeleteRow},
        {vk::del, 0, kaOtherKey},
        {'N', sh::ctrl, kaInsertRow},
        {'N', 0, kaOtherKey},
        {vk::left, 0, kaOtherKey},
        {vk::right, 0, kaOtherKey},
        {'A', sh::ctrl, kaOtherKey},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid->Key_To_Action(c.key, c.shift), c.action) << c.key << " shift " << c.shift;

    // Column A is the current one, as nothing has moved the cursor since make(). While its list is
    // dropped down, plain Up and Down belong to the list, and Ctrl+Down still moves between rows.
    a->set_kind(IS_COMBO_COLUMN);
    a->dropped = true;
    EXPECT_EQ(grid->Key_To_Action(vk::up, 0), kaComboUp) << "a dropped-down combo list";
    EXPECT_EQ(grid->Key_To_Action(vk::down, 0), kaComboDown);
    EXPECT_EQ(grid->Key_To_Action(vk::down, sh::ctrl), kaDOWN);
    grid->set_kind(IS_SEARCH_GRID);
    EXPECT_EQ(grid->Key_To_Action(vk::space, 0), kaMarkRow) << "Space marks in a search grid";

    // The grid uses its keys and leaves the others to the form.
    plat::Key_Code left = vk::left;
    // The key goes in by reference. An unused key returns 0 and keeps its value for the form; a
    // used one returns 1 and is set to 0, so nobody handles it twice.
    EXPECT_EQ(grid->Handle_The_Key(left, 0), 0);
    EXPECT_EQ(left, vk::left);
    plat::Key_Code down = vk::down;
    // Ctrl is needed because column A still counts as a dropped-down combo, for which plain Down
    // would give kaComboDown. The move is finished when the call returns: Moveing() is false and
    // the cursor has gone from row 1 to row 2.
    EXPECT_EQ(grid->Handle_The_Key(down, sh::ctrl), 1);
    EXPECT_EQ(down, 0);
    EXPECT_FALSE(grid->Moveing());
    EXPECT_EQ(grid->Current_Row(), 2);
}

TEST_F(Grid_Keys, CellsThatRefuseEntryArePassedOver) {
    struct Case {
        const char* name;
        std::function<bool(int, int)> refuse;
        std::pair<int, int> start;
        T_Key_Action action;
        std::pair<int, int> end;
    };
    // Where a refused move ends depends on the action. Down from {0, 2} meets the refused {0, 3},
    // has no row below to try, and takes the next cell, {1, 3}. Down from {0, 1} past a refused
    // {0, 2} keeps its column and reaches {0, 3}. Page down does not search on: it returns to its
    // start.
    const Case cases[] = {
        {"down onto a refused last row moves on",
         [](int c, int r) { return c == 0 && r == 3; },
         {0, 2},
         kaDOWN,
         {1, 3}},
        {"down over a refused row goes on down",
         [](int c, int r) { return c == 0 && r == 2; },
         {0, 1},
         kaDOWN,
         {0, 3}},
        {"next over a refused cell",
         [](int c, int r) { return c == 1 && r == 1; },
         {0, 1},
         kaNEXT,
         {0, 2}},
        {"back over a refused cell",
         [](int c, int r) { return c == 1 && r == 1; },
         {0, 2},
         kaPREV,
         {0, 1}},
        {"page down onto a refused cell stays",
         [](int c, int r) { return c == 0 && r == 3; },
         {0, 1},
         kaPGDN,
         {0, 1}},
        {"nothing else can be entered: back at the start",
         [](int c, int r) { return !(c == 0 && r == 1); },
         {0, 1},
         kaNEXT,
         {0, 1}},
        {"a move that cannot move ends",
         [](int c, int r) { return r == 3 && c == 1; },
         {1, 3},
         kaDOWN,
         {1, 3}},
    };
    make(3);
    for (const Case& c : cases) {
        // Refusals are lifted while the start cell is set, so the previous case's rule has no say
        // in it; the case's own rule applies only to the move under test.
        refuse = [](int, int) { return false; };
        grid->place(c.start.first, c.start.second);
        refuse = c.refuse;
        grid->Move(c.action);
        EXPECT_EQ(cell(), c.end) << c.name;
        // Wherever the search for a cell ends, even back at its start, the cursor must still be in
        // the grid and the grid settled again.
        EXPECT_EQ(grid->In_Grid(), Logic_True) << c.name;
        EXPECT_EQ(grid->Stable(), Logic_True) << c.name;
    }
}

// Down from a column that an empty row refuses (a row without its code) takes the new row's first
// cell that can be entered, and the cursor stays in the grid.
TEST_F(Grid_Keys, DownOntoAnEmptyRowTakesItsFirstOpenCell) {
    make(3, 2);
    // The rule reads column A's text at call time. Row 3 has none, so {1, 3} is refused, while {0,
    // 3} is open because only column 1 is ever refused.
    refuse = [this](int col, int row) { return col == 1 && a->Get_AsText(row).empty(); };
    grid->place(1, 2);
    grid->Move(kaDOWN);
    EXPECT_EQ(cell(), std::make_pair(0, 3));
    EXPECT_EQ(grid->In_Grid(), Logic_True);
    EXPECT_EQ(grid->Stable(), Logic_True);
}

TEST_F(Grid_Keys, AnInsertedRowThatCannotBeEnteredIsRemovedAgain) {
    make(3);
    grid->set_Append(Logic_True);
    grid->place(0, 2);
    // A row without a code cannot be entered.
    refuse = [this](int, int row) { return a->Get_AsText(row).empty(); };
    // The new row has no text in column A, so both its cells are refused. The insertion must then
    // be undone in full: three rows, the same texts, and the cursor back on a2.
    grid->Move(kaInsertRow);
    EXPECT_EQ(grid->Row_Count(), 3);
    EXPECT_EQ(texts(a), (std::vector<std::string>{"a1", "a2", "a3"}));
    EXPECT_EQ(cell(), std::make_pair(0, 2));

    refuse = [](int, int) { return false; };
    // Now the new row stays. It goes in above the current one, pushing a2 down to row 3, so the
    // cursor keeps the coordinates {0, 2} but stands on the blank row.
    grid->Move(kaInsertRow);
    EXPECT_EQ(texts(a), (std::vector<std::string>{"a1", "", "a2", "a3"}));
    EXPECT_EQ(cell(), std::make_pair(0, 2));
}

TEST_F(Grid_Keys, LeavingTheGrid) {
    struct Case {
        const char* name;
        std::pair<int, int> start;
        T_Key_Action action;
        // answer is what the presenter replies if the exit question is put; it has no effect in
        // cases where asked is 0.
        T_Logic edit_empty_row, confirm_exit, answer;
        bool in_grid, hit_top, hit_bottom;
        std::size_t asked;
    };
    const T_Logic N = Logic_False, Y = Logic_True;
    // Down and Tab leave only from the empty row 2, and only while empty rows are not editable;
    // Ctrl+Enter leaves from the filled row 1 as well. A declined exit sets neither hit flag. Down
    // from row 1 merely reaches row 2, so nothing is asked although confirmation is on.
    const Case cases[] = {
        {"down from the empty last row", {0, 2}, kaDOWN, N, N, Y, false, false, true, 0},
        {"tab on an empty row", {1, 2}, kaNEXT, N, N, Y, false, false, true, 0},
        {"down with empty rows editable", {0, 2}, kaDOWN, Y, N, Y, true, false, false, 0},
        {"down, exit declined", {0, 2}, kaDOWN, N, Y, N, true, false, false, 1},
        {"down, exit accepted", {0, 2}, kaDOWN, N, Y, Y, false, false, true, 1},
        {"ctrl+enter from a filled row", {1, 1}, kaExitNEXT, N, N, Y, false, false, true, 0},
        {"down from a filled row stays", {0, 1}, kaDOWN, N, Y, N, true, false, false, 0},
        {"shift+tab on the first cell", {0, 1}, kaPREV, N, N, Y, false, true, false, 0},
        {"shift+tab elsewhere stays", {1, 1}, kaPREV, N, N, Y, true, false, false, 0},
        {"alt+enter, exit declined", {1, 1}, kaExitPrev, N, Y, N, true, false, false, 1},
        {"alt+enter", {1, 1}, kaExitPrev, N, N, Y, false, true, false, 0},
    };
    // Row 1 is filled and row 2 is empty, which gives the cases both kinds of row to start from.
    make(2, 1);
    // One grid serves all cases, so the state left by one must not leak into the next: the third
    // case expects the cursor inside and Hit_Bottom off right after a case that left at the
    // bottom.
    for (const Case& c : cases) {
        grid->place(c.start.first, c.start.second);
        grid->set_Edit_empty_row(c.edit_empty_row);
        grid->set_Confirm_Exit(c.confirm_exit);
        presenter.answer = c.answer;
        // Cleared for each case, so that the size checked below counts this move's questions
        // alone.
        presenter.shown.clear();
        grid->Move(c.action);
        EXPECT_EQ(grid->In_Grid(), Bool_To_Logic(c.in_grid)) << c.name;
        EXPECT_EQ(grid->Hit_Top(), Bool_To_Logic(c.hit_top)) << c.name;
        EXPECT_EQ(grid->Hit_Bottom(), Bool_To_Logic(c.hit_bottom)) << c.name;
        EXPECT_EQ(presenter.shown.size(), c.asked) << c.name;
        EXPECT_EQ(grid->Out(), Bool_To_Logic(!c.in_grid)) << c.name;
    }
}

TEST_F(Grid_Keys, ChangingTheCurrentRow) {
    make(10);
    std::vector<std::pair<int, int>> changes;
    std::vector<int> selected;
    // Connected after make(), so the lists hold only the row changes made below.
    grid->On_Change_Row = [&](int from, int to, O_Custom_Grid*) { changes.emplace_back(from, to); };
    grid->on_select_row_event = [&](O_Custom_Grid*, const std::string& name, int row) {
        EXPECT_EQ(name, "A");
        selected.push_back(row);
    };
    // Row 4 is edited while the cursor is still on row 1, so its value counts as changed until the
    // cursor enters the row.
    a->Set_AsText(4, "edited");
    EXPECT_EQ(a->Is_Value_Changed(4), Logic_True);
    grid->set_Current_Row(4);
    EXPECT_EQ(a->Is_Value_Changed(4), Logic_False) << "entering a row takes its values as old";
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1, 4}}));
    EXPECT_EQ(selected, (std::vector<int>{4}));

    // With five rows shown, going to row 8 makes 8 - 5 + 1 = 4 the first visible row. Row 2 then
    // lies above the window 4 to 8, so the grid scrolls just far enough to put it at the top.
    grid->set_Height_In_Rows(5);
    grid->set_Current_Row(8);
    EXPECT_EQ(grid->First_Visible_Row(), 4) << "row 8 is the last of five shown";
    grid->set_Current_Row(2);
    EXPECT_EQ(grid->First_Visible_Row(), 2);
    grid->Set_Active_Row(5, Logic_False);
    grid->set_Current_Row(5);
    EXPECT_EQ(grid->Current_Row(), 6) << "an inactive row gives way to the next active one";
    grid->set_Current_Row(42);
    EXPECT_EQ(grid->Current_Row(), 6) << "an invalid row changes nothing";

    std::vector<std::string> col_changes;
    grid->On_Change_Col = [&](const std::string& from, const std::string& to, O_Custom_Grid*) {
        col_changes.push_back(from + ">" + to);
    };
    // Placing the cursor twice on the same cell must report one column change, not two.
    grid->place(1, 6);
    grid->place(1, 6);
    EXPECT_EQ(col_changes, (std::vector<std::string>{"A>B"}));
}

TEST_F(Grid_Keys, EditableRowsAndStoppingPlaces) {
    make(6);
    grid->Set_Active_Row(2, Logic_False);
    grid->Hide_row(3);
    struct Case {
        int row, step, editable;
    };
    // Step 0 accepts the row itself or looks downwards, 1 starts below it and -1 above it. With
    // row 2 inactive and row 3 hidden, going down from 1 gives 4 and going up from 4 gives 1. No
    // such row, or a start at row 0, gives -1.
    const Case cases[] = {{1, 1, 4},  {1, 0, 1},  {2, 0, 4},   {5, -1, 4},
                          {4, -1, 1}, {6, 1, -1}, {1, -1, -1}, {0, 0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(grid->Editable_Row(c.row, c.step), c.editable) << c.row << " by " << c.step;

    grid->place(0, 4);
    EXPECT_EQ(grid->Go_To_next_Location(0, 4), Logic_True);
    EXPECT_EQ(grid->Current_Row(), 5);
    EXPECT_EQ(grid->Go_To_prev_Location(0, 5), Logic_True);
    EXPECT_EQ(grid->Current_Row(), 4);
    // No row lies before row 1, so the call reports failure.
    EXPECT_EQ(grid->Go_To_prev_Location(0, 1), Logic_False);

    EXPECT_EQ(grid->Row_Can_Stopped(2), Logic_False);
    EXPECT_EQ(grid->Row_Can_Stopped(3), Logic_False);
    EXPECT_EQ(grid->Row_Can_Stopped(4), Logic_True);
    b->Force_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    EXPECT_EQ(grid->Col_Cell_Can_Stopped(b, 4), Logic_False) << "not a tab stop";
    EXPECT_EQ(grid->Cell_Can_Stopped(1, 4), Logic_False);
    EXPECT_EQ(grid->Cell_Can_Stopped(0, 4), Logic_True);
    EXPECT_EQ(grid->Cell_Can_Stopped(7, 4), Logic_False) << "no such column";
    // The same cell could be a stop a moment ago, so Cell_Can_Stopped must ask the column's entry
    // handler as well as its mode.
    refuse = [](int c, int r) { return c == 0 && r == 4; };
    EXPECT_EQ(grid->Cell_Can_Stopped(0, 4), Logic_False) << "the cell refuses focus";
}

// ---- With the form shown -------------------------------------------------------------------

struct Grid_Focus : Grid_Keys {
    test::Test_Control* before = nullptr;
    test::Test_Control* after = nullptr;

    void SetUp() override {
        // Must come first: the controls and the grid used below are set up by the base fixture.
        Grid_Keys::SetUp();
        before = add(10, 220, 100, 24);
        after = add(10, 250, 100, 24);
        before->set_TabStop(true);
        after->set_TabStop(true);
        // The grid sits between the two controls in tab order, so leaving at its bottom leads to
        // after and leaving at its top to before.
        before->set_TabOrder(0);
        grid->set_TabOrder(1);
        after->set_TabOrder(2);
    }
    bool focus_grid() {
        grid->SetFocus();
        // Runs the message loop until the form reports the grid as active. False means it did not
        // happen within the limit, so callers assert on the result.
        return test::Pump_Until([&] { return form->ActiveControl() == grid; }, 500);
    }
};

TEST_F(Grid_Focus, ALeavingKeyPassesTheFocusOnUnlessTheOperatorDeclines) {
    make(2, 1);
    show();
    grid->set_Confirm_Exit(Logic_True);
    for (T_Logic answer : {Logic_False, Logic_True}) {
        ASSERT_TRUE(focus_grid());
        grid->place(0, 2);
        presenter.answer = answer;
        // Declared anew for each pass, because a handled key comes back as 0. The key counts as
        // handled even when the operator declines to leave.
        plat::Key_Code key = vk::down;
        EXPECT_EQ(grid->Handle_The_Key(key, 0), 1);
        // The result is ignored on purpose: in the declined pass the focus should stay, so the
        // wait simply runs out before the check.
        test::Pump_Until([&] { return form->ActiveControl() != grid; }, 200);
        EXPECT_EQ(form->ActiveControl(), answer == Logic_True
                                             ? static_cast<plat::WinControl*>(after)
                                             : static_cast<plat::WinControl*>(grid));
    }
    // Confirmation is still on and the last answer was yes, so this exit at the top is accepted
    // too.
    ASSERT_TRUE(focus_grid());
    grid->place(0, 1);
    grid->Move(kaPREV);
    test::Pump_Until([&] { return form->ActiveControl() != grid; }, 200);
    EXPECT_EQ(form->ActiveControl(), before) << "left at the top: the control before";
}

TEST_F(Grid_Focus, ScrollStepsMoveTheCursor) {
    make(3);
    show();
    ASSERT_TRUE(focus_grid());
    grid->place(0, 1);
    grid->Scroll_Step(plat::Scroll_Kind::vertical, plat::Scroll_Code::line_down, 0);
    EXPECT_EQ(cell(), std::make_pair(0, 2));
    grid->Scroll_Step(plat::Scroll_Kind::vertical, plat::Scroll_Code::thumb_track, 0);
    EXPECT_EQ(cell(), std::make_pair(0, 2)) << "the thumb is ignored";
    grid->Scroll_Step(plat::Scroll_Kind::horizontal, plat::Scroll_Code::line_down, 0);
    EXPECT_EQ(cell(), std::make_pair(1, 2)) << "to the right in a left-to-right grid";
    // In this language the grid runs right to left, so the same step leads from column 1 to column
    // 0.
    grid->set_Language(Get_Lang1());
    grid->Scroll_Step(plat::Scroll_Kind::horizontal, plat::Scroll_Code::line_down, 0);
    EXPECT_EQ(cell(), std::make_pair(0, 2)) << "to the right is back in a right-to-left grid";
}

TEST_F(Grid_Focus, ALetGoThumbTakesTheCursorToItsColumnOrRow) {
    make(3);
    show();
    ASSERT_TRUE(focus_grid());
    grid->place(0, 1);
    const auto h = plat::Scroll_Kind::horizontal, v = plat::Scroll_Kind::vertical;
    // Positions are counted from the bar's minimum, which need not be 0: minimum + 1 is column 1,
    // and on the vertical bar minimum + 2 is row 3, as rows start at 1.
    const int min = grid->Scroll_Min(h);
    grid->Scroll_Step(h, plat::Scroll_Code::thumb_track, min + 1);
    EXPECT_EQ(cell(), std::make_pair(0, 1)) << "nothing moves while the thumb is dragged";
    grid->Scroll_Step(h, plat::Scroll_Code::thumb_position, min + 1);
    EXPECT_EQ(cell(), std::make_pair(1, 1));
    EXPECT_EQ(grid->Scroll_Pos(h), min + 1);
    grid->Scroll_Step(v, plat::Scroll_Code::thumb_position, grid->Scroll_Min(v) + 2);
    EXPECT_EQ(cell(), std::make_pair(1, 3));
    EXPECT_EQ(grid->Scroll_Pos(v), grid->Scroll_Min(v) + 2);
    // Right to left the bar reads from its far end.
    grid->set_Language(Get_Lang1());
    // The far end of the bar now stands for the first column, so the maximum takes the cursor from
    // column 1 to column 0.
    grid->Scroll_Step(h, plat::Scroll_Code::thumb_position, grid->Scroll_Max(h));
    EXPECT_EQ(cell(), std::make_pair(0, 3));
}

TEST_F(Grid_Focus, RelatedControlsShowTheCurrentRow) {
    make(3);
    auto* shown = add(10, 280, 100, 24);
    // The ids differ in case, REL here and rel on the column, so the match must ignore case.
    shown->set_ID("REL");
    b->set_Related_Control_Id("rel");
    show();
    before->SetFocus();
    ASSERT_TRUE(test::Pump_Until([&] { return form->ActiveControl() == before; }, 500));
    // A leftover text makes the clearing visible; an empty control would pass without it.
    shown->set_AsText("stale");
    grid->Display_Related_Form_Controls(2);
    EXPECT_EQ(shown->AsText(), "") << "cleared while the grid is not the active control";
    ASSERT_TRUE(focus_grid());
    // Now that the grid is active, a row change alone fills the control from column B, with no
    // call to Display_Related_Form_Controls here.
    grid->set_Current_Row(3);
    EXPECT_EQ(shown->AsText(), "b3");
}

TEST_F(Grid_Focus, LeavingAPageTakesTheCursorOutOfTheGrid) {
    auto* pages = plat::Make<O_Page_Form>(form.get());
    pages->set_Parent(form.get());
    pages->SetBounds(0, 0, 380, 200);
    for (int i = 0; i < 2; ++i) {
        auto* sheet = plat::Make<plat::Tab_Sheet>(form.get());
        sheet->set_PageControl(pages);
    }
    // The pages must exist by now, since the grid moves onto the first one before it gets its
    // columns and rows.
    grid->set_Parent(pages->Pages(0));
    make(2);
    pages->set_ActivePageIndex(0);
    // The form is not shown in this test, so the grid is made the active control and Go_In() is
    // called directly to put the cursor inside.
    form->set_ActiveControl(grid);
    grid->Go_In();
    plat::Key_Code key = vk::next;
    // The key goes to the page control, not the grid, so Page Down turns from page 0 to page 1.
    // The grid on the page left behind must then no longer hold the cursor.
    pages->Handle_This_Key(key, 0);
    EXPECT_EQ(pages->ActivePageIndex(), 1);
    EXPECT_EQ(grid->In_Grid(), Logic_False);
}

}  // namespace
}  // namespace qzv
