// The look of a grid cell worked out without drawing: the fill colour of a cell by the grid's
// colour rules, the background-picture state of a row, and the bar of a gauge cell.
#pragma once

#include "core/colors_and_fonts.h"
#include "core/enumerations.h"
#include "platform/gui/geometry.h"

namespace qzv {

class O_Defaults;

// What the colour of one cell depends on.
struct Cell_Color_Facts {
    TColor column_color = 0xFFFFFF;  // the column's Cell_Color
    TColor cell_color = clNone;      // the cell's own colour
    TColor row_color = clNone;       // the row's colour
    bool uses_defaults = true;       // the column uses the display defaults
    const O_Defaults* defaults = nullptr;
    T_Control_Type grid_type = IS_Custom_GRID;
    bool counter = false;
    bool current_row = false;
    bool even_row = false;
    bool multi_line = false;
    bool marked = false;
    bool inactive = false;
};

// The cell's own colour, else the row's; clNone when neither is set.
TColor Forced_Cell_Color(const Cell_Color_Facts& facts);
// The fill colour: the start colour, then the rules of the defaults or the built-in ones (later
// rules win); a forced colour wins over all.
TColor Cell_Paint_Color(const Cell_Color_Facts& facts);
// 0 lets a background picture show through: in search and query grids 3 for the current
// unmarked row, 1 for the marked current row of a search grid, 2 for other marked rows; in
// other grids 4 for an inactive row.
int Row_Paint_State(T_Control_Type grid_type, bool inactive, bool marked, bool current_row);
// The bar of a gauge cell showing value of maximum, from the cell's left edge: none for a
// maximum of 0 or less, never wider than the cell nor below nothing. In a right-to-left grid
// it shows maximum - value and is drawn in the background colour over the bar colour.
plat::Rect Gauge_Bar_Rect(const plat::Rect& cell, long double value, long double maximum,
                          bool right_to_left);

}  // namespace qzv
