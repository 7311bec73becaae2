// The preview picture of a report query form, as arithmetic: the widths of its sample table's
// columns (free widths share what the sized ones leave, the last column filling the table),
// the table centred in the control, and each cell's rectangle in either writing direction.
#pragma once

#include <string>
#include <vector>

#include "core/enumerations.h"
#include "core/text_search.h"

namespace qzv {

// The gap before each column.
constexpr int Report_Image_Col_Separator = 2;

// The widths of the columns: line j of the given widths as an integer (0 without a line). When
// some are 0 or less and the positive ones with their gaps leave room in the table, those share
// the room left after their own gaps, and the last column takes what the others leave.
std::vector<int> Report_Image_Column_Widths(int table_width, int column_count,
                                            const Text_Lines& widths);

// The table's left and right edges, centred in the client width.
struct T_Image_Table_Span {
    int Left = 0;
    int Right = 0;
    friend bool operator==(const T_Image_Table_Span&, const T_Image_Table_Span&) = default;
};
T_Image_Table_Span Report_Image_Table_Span(int client_width, int table_width);

// The rectangle of column j at top y and height h, within the table's edges: laid from the
// left edge (left to right) or from the right edge (right to left); a cell beyond the far edge
// collapses onto it.
T_Rect Report_Image_Cell(const std::vector<int>& widths, int column, T_Image_Table_Span span,
                         int top, int height, bool right_to_left);

// The row types of the preview: "GROUP", "TOTAL", anything else data (compared trimmed and
// upper-cased).
enum class T_Image_Row_Type { Data, Group, Total };
T_Image_Row_Type Report_Image_Row_Type(const Text_Lines& types, int row);
// The text a cell shows: a blank text shows "mmmmm", except in a total row, where it stays
// empty.
std::string Report_Image_Cell_Text(const std::string& text, T_Image_Row_Type type);
// The position (from 1) at which row i is drawn: i + 1, or the entry i of the order line in
// use (-1 or a line that is not there: none); 0 draws nothing.
int Report_Image_Row_Position(const Text_Lines& orders, int current_order, int row);

}  // namespace qzv
