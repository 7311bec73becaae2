// The rules of the report output form that need no window: the page-view grid's splitter
// arithmetic and the views' spans, the zoom steps, the status line, the printing texts and the
// print-to-file scale.
#pragma once

#include <string>
#include <vector>

#include "core/enumerations.h"

namespace qzv {

// Width (or height) of a splitter bar between two columns (rows) of page views.
inline constexpr int Splitter_Size = 5;
// The zoom's bounds and step, in percent.
inline constexpr int Zoom_Min = 25;
inline constexpr int Zoom_Max = 200;
inline constexpr int Zoom_Step = 25;

// The span of one column (row) of views along one axis.
struct T_View_Span {
    int from = 0;
    int to = 0;
};

// The span of column (row) `c` of `m` between the work area's edges `lo` and `hi`; the
// splitters hold the positions of the m - 1 bars. Column 0 lies at the right (row 0 at the
// bottom) and the last one at the left (top) edge.
T_View_Span View_Span(const std::vector<int>& splitters, int c, int m, int lo, int hi);

// A splitter drag ended at `pos` (the mouse), `offset` pixels inside the bar, on splitter k
// (1-based), between the client edges `lo` and `hi`: the splitters' new positions. Before the
// low edge, splitters k to the last move to it; within the area the bar stops 5 pixels before
// its neighbours; past the high edge the later splitters move down the list, the rest to the
// low edge.
void Drop_Splitter(std::vector<int>& splitters, int k, int pos, int offset, int lo, int hi);

// The first splitter whose bar holds the position: its 1-based number, 0 when none.
int Splitter_At(const std::vector<int>& splitters, int pos);

// The zoom after one step in or out; unchanged at the bounds.
int Zoom_In_Step(int percent);
int Zoom_Out_Step(int percent);

// "Page No : " n " From " m, in Arabic "صفحة رقم : " n " من " m; page 0-based.
std::string Page_Status_Text(T_Language language, int page, int count);
// The abort dialog's page line: "Page " n "Of " t, in Arabic "صفحة " n "من " t; n 1-based.
std::string Printing_Page_Text(T_Language language, int page, int total);

// The ratio a report is printed into a file at: the printer page's width in inches against
// the report's width in inches, never above 1.
long double Print_To_File_Ratio(int page_width_px, int pixels_per_inch,
                                long double report_width_inch);

// The flag a query form's column-sum choice gives the report tables' footers and sums; none for
// rstNone (the tables stay as designed).
bool Sum_Columns_Flag(T_Rep_Sum_Type type, T_Logic& flag);

}  // namespace qzv
