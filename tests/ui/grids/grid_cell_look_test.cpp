// Tests of the look of grid cells worked out without drawing: the colour rules in their order
// with the forced colour over all, the rows' background-picture states, and the gauge bar.
#include "ui/grids/grid_cell_look.h"

#include <gtest/gtest.h>

#include "data/display_defaults.h"

namespace qzv {
namespace {

// A row that sets several facts at once pins down precedence: its expected colour tells which rule
// had the last word.
TEST(Grid_Cell_Look, ColourRulesLaterOnesWinForcedOverAll) {
    // Six different values, so a result names the one field it was taken from.
    O_Defaults user_defined;
    user_defined.F_Grid_User_Defined = Logic_True;
    user_defined.F_Grid_Cell_Color = 0x111111;
    user_defined.F_Grid_Second_Color = 0x222222;
    user_defined.F_Grid_Inactive_Color = 0x333333;
    user_defined.F_Grid_Mark_Color = 0x444444;
    user_defined.F_Grid_Mark_Hilight_Color = 0x555555;
    user_defined.F_Grid_Hilight_Color = 0x666666;
    // Left as constructed, so the literal colours expected below also depend on the initial values
    // in O_Defaults.
    O_Defaults built_in;

    struct Case {
        const char* name;
        Cell_Color_Facts facts;
        TColor expected;
    };
    // Starts from fresh facts for each row, so nothing leaks between cases. The defaults pointer
    // is set before change runs, which lets a row switch to user_defined. Only the address is
    // stored, so both defaults objects must outlive the table.
    auto facts = [&](auto change) {
        Cell_Color_Facts f;
        f.defaults = &built_in;
        change(f);
        return f;
    };
    // With the built-in colours, a multi-line even row gives 0xCBFEFC, but adding counter and
    // current_row gives 0x808080 and adding inactive gives clBtnFace, so both override the
    // striping.
    const Case cases[] = {
        {"plain cell", facts([](auto&) {}), 0xFFFFFF},
        {"cell colour starts", facts([](auto& f) { f.cell_color = 0x0A0B0C; }), 0x0A0B0C},
        {"even row of a multi-line grid", facts([](auto& f) { f.even_row = f.multi_line = true; }),
         0xCBFEFC},
        {"even row of a one-line grid", facts([](auto& f) { f.even_row = true; }), 0xFFFFFF},
        {"counter on the current row",
         facts([](auto& f) { f.counter = f.current_row = f.even_row = f.multi_line = true; }),
         0x808080},
        {"counter elsewhere", facts([](auto& f) { f.counter = true; }), 0xC0C0C0},
        {"inactive even row", facts([](auto& f) { f.inactive = f.even_row = f.multi_line = true; }),
         clBtnFace},
        {"marked row of a database grid", facts([](auto& f) {
             f.marked = true;
             f.grid_type = IS_GRID;
         }),
         built_in.F_Grid_Mark_Color},
        {"search grid, marked current row", facts([](auto& f) {
             f.grid_type = IS_SEARCH_GRID;
             f.marked = f.current_row = true;
         }),
         0x0000FF},
        {"query grid, marked current row", facts([](auto& f) {
             // Same facts as the search grid case above; the grid type alone turns 0x0000FF into
             // 0x008000.
             f.grid_type = IS_QUERY_GRID;
             f.marked = f.current_row = true;
         }),
         0x008000},
        {"search grid, current row", facts([](auto& f) {
             f.grid_type = IS_SEARCH_GRID;
             f.current_row = true;
         }),
         0x00FFFF},
        {"cell colour over a search grid's current row", facts([](auto& f) {
             f.grid_type = IS_SEARCH_GRID;
             f.current_row = true;
             // Without this line the result would be 0x00FFFF, as in the previous case.
             f.cell_color = 0x0A0B0C;
         }),
         0x0A0B0C},
        {"row colour when the cell has none", facts([](auto& f) {
             // The row colour also beats the counter colour, which would otherwise be 0xC0C0C0.
             f.row_color = 0x0D0E0F;
             f.counter = true;
         }),
         0x0D0E0F},
        {"own colours: only the forced colour", facts([](auto& f) {
             // The facts set below would each affect the colour under the defaults; here they must
             // all be ignored in favour of column_color.
             f.uses_defaults = false;
             f.column_color = 0x123456;
             f.counter = f.even_row = f.multi_line = f.inactive = true;
         }),
         0x123456},
        {"user-defined: cell colour", facts([&](auto& f) { f.defaults = &user_defined; }),
         0x111111},
        {"user-defined: even row", facts([&](auto& f) {
             f.defaults = &user_defined;
             // Unlike the built-in colours, striping here does not need multi_line.
             f.even_row = true;
         }),
         0x222222},
        {"user-defined: even counter row keeps the cell colour", facts([&](auto& f) {
             f.defaults = &user_defined;
             f.even_row = f.counter = true;
         }),
         0x111111},
        {"user-defined: inactive then marked", facts([&](auto& f) {
             f.defaults = &user_defined;
             // Both rules apply, and the mark's 0x444444 replaces the inactive 0x333333.
             f.inactive = f.marked = true;
             f.grid_type = IS_GRID;
         }),
         0x444444},
        {"user-defined: search grid, marked current", facts([&](auto& f) {
             f.defaults = &user_defined;
             f.grid_type = IS_SEARCH_GRID;
             f.marked = f.current_row = true;
         }),
         0x555555},
        {"user-defined: search grid, current", facts([&](auto& f) {
             f.defaults = &user_defined;
             f.grid_type = IS_SEARCH_GRID;
             f.current_row = true;
         }),
         0x666666},
    };
    // EXPECT_EQ carries on after a mismatch, so one run reports each failing row by name.
    for (const Case& c : cases) EXPECT_EQ(Cell_Paint_Color(c.facts), c.expected) << c.name;
}

// The last flag alone matters in a search grid (3) but not in a plain one (0). With the last two
// flags set, the grid type decides between 1 and 2.
TEST(Grid_Cell_Look, RowStatesForTheBackgroundPicture) {
    EXPECT_EQ(Row_Paint_State(IS_GRID, false, false, true), 0);
    EXPECT_EQ(Row_Paint_State(IS_GRID, true, false, false), 4);
    EXPECT_EQ(Row_Paint_State(IS_SEARCH_GRID, false, false, true), 3);
    EXPECT_EQ(Row_Paint_State(IS_SEARCH_GRID, false, false, false), 0);
    EXPECT_EQ(Row_Paint_State(IS_SEARCH_GRID, false, true, true), 1);
    EXPECT_EQ(Row_Paint_State(IS_QUERY_GRID, false, true, true), 2);
}

TEST(Grid_Cell_Look, GaugeBarStaysInsideTheCell) {
    struct Case {
        long double value, maximum;
        bool right_to_left;
        int width;
    };
    // The cell is 110 - 10 = 100 wide, so with a maximum of 100 the value equals the bar width in
    // pixels.
    const plat::Rect cell{10, 5, 110, 22};
    // Fractions are cut, not rounded (33.9 gives 33), and values are clamped to the range from 0
    // to the maximum. Right to left yields the remainder, 100 - 30 = 70, yet a maximum of zero or
    // less gives an empty bar in either direction, not a full one.
    const Case cases[] = {
        {50, 100, false, 50}, {33.9L, 100, false, 33}, {0, 100, false, 0}, {150, 100, false, 100},
        {-20, 100, false, 0}, {5, 0, false, 0},        {5, -1, false, 0},  {30, 100, true, 70},
        {150, 100, true, 0},  {-50, 100, true, 100},   {5, 0, true, 0},
    };
    for (const Case& c : cases) {
        const plat::Rect bar = Gauge_Bar_Rect(cell, c.value, c.maximum, c.right_to_left);
        EXPECT_EQ(bar.Width(), c.width) << c.value << " of " << c.maximum;
        // The left edge stays put even for right to left, so direction changes only the width: 30
        // of 100 spans 10 to 80.
        EXPECT_EQ(bar.Left, cell.Left);
        EXPECT_EQ(bar.Top, cell.Top);
        EXPECT_EQ(bar.Bottom, cell.Bottom);
    }
}

}  // namespace
}  // namespace qzv
