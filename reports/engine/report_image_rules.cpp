// The preview picture's arithmetic.
#include "reports/engine/report_image_rules.h"

#include <algorithm>

#include "core/numbers.h"
#include "core/text_basics.h"

namespace qzv {

// Computes the geometry and texts of a sample table from plain values, keeping no state. Column
// widths come first, then the table's centred span; both feed the cell rectangles, while the row
// helpers choose a row's type, filler text and drawing position. Row lists that are too short fall
// back to a data row or the natural order.
std::vector<int> Report_Image_Column_Widths(int table_width, int column_count,
                                            const Text_Lines& widths) {
    constexpr int sep = Report_Image_Col_Separator;
    std::vector<int> out(static_cast<std::size_t>(std::max(0, column_count)), 0);
    int sized = 0, free_count = 0;
    for (std::size_t j = 0; j < out.size(); ++j) {
        const int i = static_cast<int>(j);
        out[j] = i < widths.count() ? Str_To_Int(Trim_Text(widths[i])) : 0;
        if (out[j] > 0)
            sized += out[j] + sep;
        else
            ++free_count;
    }
    // Also returns for zero columns, which keeps the back() call below valid.
    if (free_count == 0 || sized >= table_width) return out;
    // Table width 200 with widths 50, 0, 0: sized is 52, so each free column gets (200 - 52 - 4) /
    // 2 = 72.
    const int shared = (table_width - sized - free_count * sep) / free_count;
    int before_last = 0;
    for (std::size_t j = 0; j < out.size(); ++j) {
        if (out[j] <= 0) out[j] = shared;
        if (j + 1 < out.size()) before_last += out[j] + sep;
    }
    // The last column absorbs the division remainder: at width 201 the shared width is still 72,
    // and this one becomes 201 - 126 - 2 = 73.
    out.back() = table_width - before_last - sep;
    return out;
}

T_Image_Table_Span Report_Image_Table_Span(int client_width, int table_width) {
    const int left = (client_width - table_width) / 2;
    return {left, left + table_width};
}

T_Rect Report_Image_Cell(const std::vector<int>& widths, int column, T_Image_Table_Span span,
                         int top, int height, bool right_to_left) {
    constexpr int sep = Report_Image_Col_Separator;
    int x = sep;
    for (int j = 0; j < column && j < static_cast<int>(widths.size()); ++j) x += widths[j] + sep;
    const int width = column >= 0 && column < static_cast<int>(widths.size()) ? widths[column] : 0;
    T_Rect r;
    r.top = top;
    r.bottom = top + height - 1;
    if (!right_to_left) {
        r.left = span.Left + x;
        if (r.left > span.Right) {
            r.left = r.right = span.Left;
        } else {
            r.right = std::min(r.left + width - 1, span.Right);
        }
        return r;
    }
    // Mirrors the column from the right edge: span 0 to 200, first column 50 wide, x = 2 gives 148
    // to 198.
    r.left = span.Right - x - width;
    r.right = r.left + width;
    if (r.right < span.Left + sep)
        r.left = r.right = span.Left + sep;
    else if (r.left < span.Left + sep)
        r.left = span.Left + sep;
    return r;
}

T_Image_Row_Type Report_Image_Row_Type(const Text_Lines& types, int row) {
    if (row < 0 || row >= types.count()) return T_Image_Row_Type::Data;
    const std::string type = Trim_Upper(types[row]);
    if (type == "GROUP") return T_Image_Row_Type::Group;
    if (type == "TOTAL") return T_Image_Row_Type::Total;
    return T_Image_Row_Type::Data;
}

std::string Report_Image_Cell_Text(const std::string& text, T_Image_Row_Type type) {
    if (!Is_Empty_Text(text)) return text;
    return type == T_Image_Row_Type::Total ? std::string() : std::string("mmmmm");
}

int Report_Image_Row_Position(const Text_Lines& orders, int current_order, int row) {
    if (current_order < 0 || current_order >= orders.count()) return row + 1;
    const Text_Lines entries = Split_Text(orders[current_order], ";");
    if (row < 0 || row >= entries.count()) return row + 1;
    // Entries are positions counted from 1: with "3;1;2", row 0 is drawn third.
    return Str_To_Int(Trim_Text(entries[row]));
}

}  // namespace qzv
