// The colour rules of grid cells, the rows' background-picture states and the gauge bar.
#include "ui/grids/grid_cell_look.h"

#include <algorithm>
#include <cmath>

#include "data/display_defaults.h"

namespace qzv {

namespace {

// TColor holds blue in the high byte and red in the low one, so 0x0000FF is red and 0x00FFFF,
// green with red, is yellow.
constexpr TColor even_row_color = 0xCBFEFC;
constexpr TColor counter_current_color = 0x808080;      // clGray
constexpr TColor counter_color = 0xC0C0C0;              // clSilver
constexpr TColor search_mark_current_color = 0x0000FF;  // clRed
constexpr TColor search_mark_color = 0x008000;          // clGreen
constexpr TColor search_current_color = 0x00FFFF;       // clYellow

bool Search_Or_Query(T_Control_Type type) {
    return type == IS_SEARCH_GRID || type == IS_QUERY_GRID;
}

}  // namespace

TColor Forced_Cell_Color(const Cell_Color_Facts& facts) {
    if (facts.cell_color != clNone) return facts.cell_color;
    return facts.row_color;
}

TColor Cell_Paint_Color(const Cell_Color_Facts& f) {
    const TColor forced = Forced_Cell_Color(f);
    TColor color = f.cell_color != clNone ? f.cell_color : f.column_color;
    const bool search_or_query = Search_Or_Query(f.grid_type);
    const bool search = f.grid_type == IS_SEARCH_GRID;
    if (!f.uses_defaults) {
        // Only the forced colour changes a column with colours of its own.
    } else if (f.defaults != nullptr && f.defaults->F_Grid_User_Defined == Logic_True) {
        const O_Defaults& d = *f.defaults;
        color = d.F_Grid_Cell_Color;
        if (!search_or_query) {
            // Later lines overwrite earlier ones. A marked inactive even row of an IS_GRID grid
            // ends in the mark colour here, while under the built-in rules below the inactive
            // colour comes last and wins.
            if (f.even_row && !f.counter) color = d.F_Grid_Second_Color;
            if (f.inactive) color = d.F_Grid_Inactive_Color;
            if (f.marked && f.grid_type == IS_GRID) color = d.F_Grid_Mark_Color;
        } else if (f.marked) {
            // A mark outranks the current row; a query grid shows both together in the plain mark
            // colour.
            color = search && f.current_row ? d.F_Grid_Mark_Hilight_Color : d.F_Grid_Mark_Color;
        } else if (f.current_row) {
            color = d.F_Grid_Hilight_Color;
        }
    } else {
        if (f.counter) color = f.current_row ? counter_current_color : counter_color;
        if (!search_or_query) {
            if (f.even_row && !f.counter && f.multi_line) color = even_row_color;
            if (f.marked && f.grid_type == IS_GRID && f.defaults != nullptr)
                color = f.defaults->F_Grid_Mark_Color;
            if (f.inactive) color = clBtnFace;
        } else if (f.marked) {
            color = search && f.current_row ? search_mark_current_color : search_mark_color;
        } else if (f.current_row) {
            color = search_current_color;
        }
    }
    return forced != clNone ? forced : color;
}

int Row_Paint_State(T_Control_Type grid_type, bool inactive, bool marked, bool current_row) {
    if (!Search_Or_Query(grid_type)) return inactive ? 4 : 0;
    if (!marked) return current_row ? 3 : 0;
    return current_row && grid_type == IS_SEARCH_GRID ? 1 : 2;
}

plat::Rect Gauge_Bar_Rect(const plat::Rect& cell, long double value, long double maximum,
                          bool right_to_left) {
    plat::Rect bar{cell.Left, cell.Top, cell.Left, cell.Bottom};
    // Written as a negated test so that a maximum that is not a number also gives an empty bar.
    if (!(maximum > 0)) return bar;
    const long double shown = right_to_left ? maximum - value : value;
    // 25 of 100 in a cell 80 wide gives 20; right to left 75 of 100 is shown, so 60.
    const long double length = std::trunc(shown / maximum * cell.Width());
    // Clamped before the cast, so that a quotient too large for an int cannot overflow it: 130 of
    // 100 stays at the full width of 80, and a negative value gives 0.
    bar.Right = cell.Left + static_cast<int>(std::clamp<long double>(length, 0, cell.Width()));
    return bar;
}

}  // namespace qzv
