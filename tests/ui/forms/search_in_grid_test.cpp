// Tests of the grid's find window on the offscreen desktop: its components, exact and near
// matching, the search forward and backward through a grid with the ends finding nothing, the
// current cell validated first, a hit keeping the grid's column, the search edit bound to the
// column, and the window opened modally for the grid's current column and closed by Esc.
#include "ui/forms/search_in_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/keys.h"
#include "tests/ui/controls/modal_run_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/grids/column_kinds.h"

namespace qzv {
namespace {

// A grid of two columns: NAME, searched, and NOTE, where the cursor may stand meanwhile.
struct Search_In_Grid : test::Grid_Fixture<> {
    void SetUp() override {
        // The base goes first: it makes the grid that the lines below use.
        Grid_Fixture::SetUp();
        grid->set_Language(LATIN);
        name = column("NAME");
        note = column("NOTE");
        grid->Init_Data();
        const std::vector<std::string> names = {"start", "ABC", "abcd", "abc", "x abc"};
        rows(static_cast<int>(names.size()));
        // Rows count from 1 and the vector from 0. Row 1 holds "start", 2 "ABC", 3 "abcd", 4 "abc"
        // and 5 "x abc"; the expected rows in the tests rest on this order.
        for (int r = 1; r <= static_cast<int>(names.size()); ++r) name->Set_AsText(r, names[r - 1]);
        // The column comes first and counts from 0, the row second and from 1: this is the NAME
        // cell of the first row.
        grid->Go_To_Location(0, 1);
        search->set_Language(LATIN);
        search->set_Grid(grid);
        search->set_Column(name);
    }
    // Only fills in the text and the box. The cursor does not move until Search_Next, a button or
    // the field's validation runs the search.
    void find(const std::string& text, bool near) {
        search->Search_Ctrl()->set_AsText(text);
        search->NEARST_MATCH()->set_AsLogic(Bool_To_Logic(near));
    }

    // Plain pointers to columns of the grid; name dangles once a test has freed its column.
    test::Test_Column* name = nullptr;
    test::Test_Column* note = nullptr;
    plat::Owned<TSearch_in_Grid> search{plat::Make<TSearch_in_Grid>(nullptr)};
};

TEST_F(Search_In_Grid, TheFormHoldsItsFieldButtonsAndBox) {
    EXPECT_EQ(search->Caption(), "Search");
    EXPECT_EQ(search->Title().AText(), "بحث");
    EXPECT_EQ(search->ClientWidth(), 359);
    EXPECT_EQ(search->ClientHeight(), 125);
    EXPECT_EQ(search->Position(), plat::Form_Position::screen_center);
    struct Placed {
        plat::Control* control;
        plat::Rect bounds;
    };
    // The last two numbers of each rectangle are width and height, not a right and bottom edge:
    // the search button starts at 126 and is 53 wide.
    const Placed placed[] = {
        {search->Search_Ctrl(), plat::Bounds_Rect(5, 10, 309, 20)},
        {search->Search_Btn(), plat::Bounds_Rect(126, 38, 53, 20)},
        {search->Prev_Btn(), plat::Bounds_Rect(250, 38, 53, 20)},
        {search->NEARST_MATCH(), plat::Bounds_Rect(128, 68, 135, 17)},
    };
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.control->Name());
        EXPECT_EQ(p.control->Parent(), search.get());
        EXPECT_EQ(p.control->BoundsRect(), p.bounds);
    }
    O_EDIT* edit = search->Search_Ctrl();
    EXPECT_EQ(edit->ID(), "SEARCH_CTRL");
    EXPECT_EQ(edit->Caption_Width(), 120);
    EXPECT_EQ(edit->SizeInChar(), 40);
    EXPECT_EQ(edit->Saved2Table(), Logic_False);
    EXPECT_EQ(edit->Ctrl_Mode(), CONTROL_IS_EDITED);
    EXPECT_EQ(search->Search_Btn()->Caption().LText(), "&Search");
    EXPECT_EQ(search->Prev_Btn()->Caption().AText(), "&سابق");
    EXPECT_EQ(search->NEARST_MATCH()->ID(), "NEARST_MATCH");
    EXPECT_EQ(search->NEARST_MATCH()->Caption().LText(), "Nearst match");
    EXPECT_EQ(search->NEARST_MATCH()->AsLogic(), Logic_False);
}

TEST_F(Search_In_Grid, ExactMatchIsCharacterForCharacterNearMatchContainsTheNetTextAnyCase) {
    struct Case {
        const char* cell;
        const char* typed;
        bool exact, near;
    };
    // Near matching drops the outer blanks of the typed text and ignores case, so " abc " is found
    // in "xABCy". Inner blanks count, so "ab c" does not contain "abc". Empty text matches an
    // empty cell either way.
    const Case cases[] = {
        {"abc", "abc", true, true},   {"ABC", "abc", false, true},
        {"abcd", "abc", false, true}, {"x abc", "abc", false, true},
        {"ab", "abc", false, false},  {"xABCy", " abc ", false, true},
        {"", "", true, true},         {"ab c", "abc", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cell) + " / " + c.typed);
        // Text_Matches reads the kind of match from the box, so the box is set before each call.
        search->NEARST_MATCH()->set_AsLogic(Logic_False);
        EXPECT_EQ(search->Text_Matches(c.cell, c.typed), c.exact);
        search->NEARST_MATCH()->set_AsLogic(Logic_True);
        EXPECT_EQ(search->Text_Matches(c.cell, c.typed), c.near);
    }
}

TEST_F(Search_In_Grid, EachSearchGoesOnFromTheLastHitAndTheEndsFindNothing) {
    struct Step {
        bool near;
        bool forward;
        T_Logic found;
        int row;  // the current row after the step
    };
    // From row 1 the exact search passes "ABC" and "abcd" and stops at row 4. Row 5 only contains
    // the text, and no row above 4 equals it, so both further steps fail.
    const Step exact_steps[] = {
        {false, true, Logic_True, 4},   // abc: not ABC, not abcd
        {false, true, Logic_False, 4},  // nothing below: the cursor stays
        {false, false, Logic_False, 4},
    };
    // The current row itself is never a hit: each step begins at the neighbouring row, and there
    // is no wrapping round. At row 2 only "start" is left above, so the last step back fails.
    const Step near_steps[] = {
        {true, true, Logic_True, 2},   {true, true, Logic_True, 3},  {true, true, Logic_True, 4},
        {true, true, Logic_True, 5},   {true, true, Logic_False, 5},  // forward from the last row
        {true, false, Logic_True, 4},  {true, false, Logic_True, 3}, {true, false, Logic_True, 2},
        {true, false, Logic_False, 2},
    };
    auto run = [&](const auto& steps) {
        // Each table starts from row 1 again; the exact steps leave the cursor on row 4.
        grid->Go_To_Location(0, 1);
        for (const Step& s : steps) {
            SCOPED_TRACE(std::string(s.near ? "near " : "exact ") + (s.forward ? "next" : "prev") +
                         " to row " + std::to_string(s.row));
            find("abc", s.near);
            EXPECT_EQ(search->Search_Next(s.forward), s.found);
            EXPECT_EQ(grid->Current_Row(), s.row);
        }
    };
    run(exact_steps);
    run(near_steps);

    // Backward from row 1 finds nothing, even with a matching row below.
    grid->Go_To_Location(0, 1);
    // Empty text with near matching fits any cell, so the failure can only come from there being
    // no row above.
    find("", true);
    EXPECT_EQ(search->Search_Next(false), Logic_False);
    EXPECT_EQ(grid->Current_Row(), 1);
}

TEST_F(Search_In_Grid, TheButtonsAndTheSearchFieldSearch) {
    find("abc", true);
    // The handler is called directly here and through the button below; each call moves on by one
    // hit, to row 2 and then to row 3.
    search->Search_BtnClick(search->Search_Btn());
    EXPECT_EQ(grid->Current_Row(), 2);
    search->Search_Btn()->Click_Button();
    EXPECT_EQ(grid->Current_Row(), 3);
    search->Prev_Btn()->Click_Button();
    EXPECT_EQ(grid->Current_Row(), 2);
    // Validating the search field searches forward.
    EXPECT_EQ(search->Search_Ctrl()->DoValidate(), Logic_True);
    EXPECT_EQ(grid->Current_Row(), 3);
}

TEST_F(Search_In_Grid, AnInvalidCurrentCellKeepsTheCursorAndAHitKeepsTheGridsColumn) {
    T_Logic valid = Logic_False;
    std::vector<int> validated;
    // Both variables are captured by reference, so changing valid later changes the answer without
    // setting the handler again.
    name->On_Valid = [&](O_Column*, int row, T_Logic& ok) {
        validated.push_back(row);
        ok = valid;
    };
    find("abc", true);
    // Row 2 would match, but the refused cell of row 1 stops the search before the cursor moves.
    EXPECT_EQ(search->Search_Next(true), Logic_False);
    EXPECT_EQ(grid->Current_Row(), 1);
    // An ASSERT, because front() on an empty vector is undefined.
    ASSERT_FALSE(validated.empty());
    EXPECT_EQ(validated.front(), 1) << "the current row's cell is validated";

    valid = Logic_True;
    // The cursor stands in NOTE while NAME is searched. The hit in row 2 changes only the row, and
    // the column stays 1.
    grid->Go_To_Location(1, 1);  // the cursor moved to the other column since the form opened
    EXPECT_EQ(search->Search_Next(true), Logic_True);
    EXPECT_EQ(grid->Current_Row(), 2);
    EXPECT_EQ(grid->Current_Col(), 1);
}

TEST_F(Search_In_Grid, NothingWithoutGridOrColumn) {
    find("abc", true);
    // Column and grid are taken away one at a time, so each is shown to be needed by itself.
    search->set_Column(nullptr);
    EXPECT_EQ(search->Search_Next(true), Logic_False);
    search->set_Column(name);
    search->set_Grid(nullptr);
    EXPECT_EQ(search->Search_Next(true), Logic_False);
    // A column that goes is forgotten.
    search->set_Grid(grid);
    // This comes last, since name must not be used after it. The window has to drop its own
    // pointer, or the next search would reach a destroyed column.
    name->Free();
    EXPECT_EQ(search->Column(), nullptr);
    EXPECT_EQ(search->Search_Next(true), Logic_False);
}

TEST_F(Search_In_Grid, TheSearchFieldTakesTheColumnsDictionaryUnlessMultiDictionary) {
    note->set_Dict_ID("NOTE_DICT");
    search->set_Column(note);
    EXPECT_EQ(search->Search_Ctrl()->Dict_ID(), "NOTE_DICT");
    // Taking over a dictionary does not by itself show the edit's button.
    EXPECT_FALSE(search->Search_Ctrl()->Button_Visible());
    name->set_Dict_ID("NAME_DICT");
    // A column with several dictionaries leaves the edit as it was: it keeps NOTE_DICT from the
    // column before, neither cleared nor set to NAME_DICT.
    name->set_Multi_Dict(Logic_True);
    search->set_Column(name);
    EXPECT_EQ(search->Search_Ctrl()->Dict_ID(), "NOTE_DICT");
}

TEST_F(Search_In_Grid, TheSearchButtonFollowsACodeOrTextColumnsButton) {
    struct Case {
        T_Control_Type kind;
        bool button;
        bool shown;
    };
    // The second case follows one that showed the button, so it also proves that the button is
    // hidden again. For a number, date or combo column it stays hidden although the case asks for
    // one.
    const Case cases[] = {{IS_EDIT, true, true},       {IS_EDIT, false, false},
                          {IS_TEXT_EDIT, true, true},  {IS_NUM_EDIT, true, false},
                          {IS_DATE_EDIT, true, false}, {IS_COMBO, true, false}};
    int n = 0;
    for (const Case& c : cases) {
        O_Column* col = grid->Add_column("K" + std::to_string(++n), c.kind);
        // The cast gives nullptr for a column kind without this base, and the button setting is
        // then skipped.
        if (auto* edit = dynamic_cast<O_PreEdit_Column*>(col)) edit->set_Button_Visible(c.button);
        search->set_Column(col);
        EXPECT_EQ(search->Search_Ctrl()->Button_Visible(), c.shown) << n;
    }
}

TEST_F(Search_In_Grid, OpenedModallyForTheCurrentColumnAndClosedByEsc) {
    show();
    grid->set_Language(ARABIC);
    // Column 1 is NOTE; the window has to take its column from the cursor and not from the first
    // column.
    grid->Go_To_Location(1, 1);
    // Row 3 tells the columns apart: an exact search for "abc" in NAME would stop at row 4.
    note->Set_AsText(3, "abc");
    // Set up before the window opens, because Show_Search_In_Grid returns only after the modal run
    // has ended.
    test::Modal_Watch<TSearch_in_Grid> watch([&](TSearch_in_Grid& open) {
        EXPECT_EQ(open.Grid(), grid);
        EXPECT_EQ(open.Column(), note);
        EXPECT_EQ(open.Language(), ARABIC);
        EXPECT_EQ(open.Caption(), "بحث");
        EXPECT_EQ(open.session_id(), grid->session_id());
        // The near box is off in a new window, so this is an exact search.
        open.Search_Ctrl()->set_AsText("abc");
        open.Search_Btn()->Click_Button();
        EXPECT_EQ(grid->Current_Row(), 3);
        // Esc closes the window; one left open fails the watch.
        open.Search_Ctrl()->SetFocus();
        plat::Send_Key(plat::vk::escape);
    });
    Show_Search_In_Grid(*grid);
    EXPECT_TRUE(watch.Seen());
    // The cursor stays on the hit after the window has closed.
    EXPECT_EQ(grid->Current_Row(), 3);
}

}  // namespace
}  // namespace qzv
