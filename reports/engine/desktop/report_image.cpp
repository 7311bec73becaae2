// The preview picture of a report query form: its properties and its painting.
#include "reports/engine/desktop/report_image.h"

#include <algorithm>

#include "core/system_params.h"
#include "reports/engine/report_image_rules.h"
#include "ui/controls/canvas_helpers.h"

namespace qzv {

namespace {

constexpr int Col_Separator = Report_Image_Col_Separator;

plat::Rect To_Rect(const T_Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

// Going through the setter gives the header font its fixed name, style, size and colour from the
// start, before a form resource or a query form sets anything.
O_Custom_Report_Image::O_Custom_Report_Image(plat::Component* owner) : O_Image(owner) {
    set_Table_Header_Font(plat::Font());
}

void O_Custom_Report_Image::Loaded() {
    O_Image::Loaded();
    // Computed again once the whole resource is read, because the widths depend on three
    // properties together: table width, column count and the list of widths.
    Compute_Widths();
}

// Must run after a change to any of its three inputs, as Paint_Table takes both the widths and the
// number of columns from the result. Lines changed in place through Cols_Width() take effect only
// at the next run.
void O_Custom_Report_Image::Compute_Widths() {
    F_Width_Cols = Report_Image_Column_Widths(F_Table_Width, F_Column_Count, F_Cols_Width);
}

void O_Custom_Report_Image::Repaint_For(bool first_language) {
    // The two sides are compared as truth values: the control repaints when it shows the first
    // language and the first language's texts changed, or when neither is so. Texts of the
    // language not on show need no repaint.
    if ((Language() == Get_Lang1()) == first_language) Invalidate();
}

void O_Custom_Report_Image::set_Table_Top(int top) {
    F_Table_Top = top;
    Invalidate();
}
void O_Custom_Report_Image::set_Table_Width(int width) {
    F_Table_Width = width;
    Compute_Widths();
    Invalidate();
}
void O_Custom_Report_Image::set_Column_Count(int count) {
    F_Column_Count = count;
    Compute_Widths();
    Invalidate();
}
void O_Custom_Report_Image::set_Cols_AText(const Text_Lines& lines) {
    F_Cols_AText = lines;
    Repaint_For(true);
}
void O_Custom_Report_Image::set_Cols_LText(const Text_Lines& lines) {
    F_Cols_LText = lines;
    Repaint_For(false);
}
void O_Custom_Report_Image::set_Cols_Width(const Text_Lines& lines) {
    F_Cols_Width = lines;
    Compute_Widths();
    Invalidate();
}
void O_Custom_Report_Image::set_Table_Header_Height(int height) {
    F_Table_Header_Height = height;
    Invalidate();
}
void O_Custom_Report_Image::set_Table_Header_Font(const plat::Font& font) {
    // The whole font is copied and then four properties are overwritten, so only what is not named
    // below survives from the font given.
    F_Table_Header_Font = font;
    F_Table_Header_Font.Name = "Arabic Transparent";
    F_Table_Header_Font.Style = plat::font_style::bold;
    F_Table_Header_Font.Size = 9;
    F_Table_Header_Font.Color_ = plat::color::black;
    Invalidate();
}
void O_Custom_Report_Image::set_Rows_Data_Font(const plat::Font& font) {
    F_Rows_Data_Font = font;
    Invalidate();
}
void O_Custom_Report_Image::set_Rows_Group_Font(const plat::Font& font) {
    F_Rows_Group_Font = font;
    Invalidate();
}
void O_Custom_Report_Image::set_Rows_Count(int count) {
    F_Rows_Count = count;
    Invalidate();
}
void O_Custom_Report_Image::set_Row_Height(int height) {
    F_Row_Height = height;
    Invalidate();
}
void O_Custom_Report_Image::set_Rows_AText(const Text_Lines& lines) {
    F_Rows_AText = lines;
    Repaint_For(true);
}
void O_Custom_Report_Image::set_Rows_LText(const Text_Lines& lines) {
    F_Rows_LText = lines;
    Repaint_For(false);
}
void O_Custom_Report_Image::set_Rows_Types(const Text_Lines& lines) {
    F_Rows_Types = lines;
    Invalidate();
}
void O_Custom_Report_Image::set_Current_Rows_Order(int order) {
    // With three order lines -1 to 2 pass; with none only -1 does. Any other value is ignored and
    // the present order stays.
    if (order < -1 || order > F_Rows_Order.count() - 1) return;
    F_Current_Rows_Order = order;
    Invalidate();
}
void O_Custom_Report_Image::set_Hor_Lines(T_Logic on) {
    F_Hor_Lines = on;
    Invalidate();
}
void O_Custom_Report_Image::set_Ver_Lines(T_Logic on) {
    F_Ver_Lines = on;
    Invalidate();
}

void O_Custom_Report_Image::Paint(plat::Canvas& canvas) {
    O_Image::Paint(canvas);
    Paint_Table(canvas);
}

void O_Custom_Report_Image::Paint_Table(plat::Canvas& canvas) {
    // The header is painted first, then the rows. One flag picks the texts, the alignment and the
    // side of the lines, while cell_of mirrors the columns for Arabic, so the loops can count
    // columns from 0 in either language.
    const bool latin = Language() == LATIN;
    const T_Language language = latin ? LATIN : ARABIC;
    const T_Image_Table_Span span = Report_Image_Table_Span(ClientWidth(), F_Table_Width);
    const int columns = static_cast<int>(F_Width_Cols.size());
    const auto black_line = [&](int x1, int y1, int x2, int y2) {
        Fill_Rect_Between_Points(canvas, {x1, y1}, {x2, y2}, plat::color::black);
    };
    // The vertical line after a column: at its right edge (Latin) or left edge (Arabic), one
    // pixel below its bottom; none after the last column.
    const auto line_after = [&](int column, const T_Rect& cell) {
        if (column >= columns - 1) return;
        const int x = latin ? cell.right : cell.left;
        black_line(x, cell.top, x, cell.bottom + 1);
    };
    const auto cell_of = [&](int column, int top, int height) {
        return Report_Image_Cell(F_Width_Cols, column, span, top, height, !latin);
    };

    Fill_Rect_Color(canvas,
                    {span.Left, F_Table_Top, span.Right, F_Table_Top + F_Table_Header_Height},
                    plat::color::gray);
    const Text_Lines& captions = latin ? F_Cols_LText : F_Cols_AText;
    for (int j = 0; j < columns; ++j) {
        // The cells are set inside the grey band so that it shows as a border. With the table at 0
        // and a band of 25, a cell is asked for at top 1 with height 23, and its top then moves
        // down to 2.
        T_Rect cell = cell_of(j, F_Table_Top + 1, F_Table_Header_Height - 2);
        cell.top += 1;
        if (F_Ver_Lines == Logic_True) line_after(j, cell);
        Fill_Rect_Color(canvas, To_Rect(cell), plat::color::silver);
        Draw_Text_In_Rect(canvas, To_Rect(cell), j < captions.count() ? captions[j] : "",
                          Logic_True, language, taCenter, &F_Table_Header_Font);
    }

    const Text_Lines& rows = latin ? F_Rows_LText : F_Rows_AText;
    for (int i = 0; i < F_Rows_Count; ++i) {
        // Positions count from 1, and 0 leaves the row out. With the table at 0, a header of 25
        // and rows of 20, position 3 starts at 25 + 20 * 2 = 65. Text and type are still looked up
        // by i, so an order only moves rows about.
        const int position = Report_Image_Row_Position(F_Rows_Order, F_Current_Rows_Order, i);
        if (position == 0) continue;
        const int top = F_Table_Top + F_Table_Header_Height + F_Row_Height * (position - 1);
        const T_Image_Row_Type type = Report_Image_Row_Type(F_Rows_Types, i);
        const plat::Font& font =
            type == T_Image_Row_Type::Group ? F_Rows_Group_Font : F_Rows_Data_Font;
        const Text_Lines cells = Split_Text(i < rows.count() ? rows[i] : "", ";");
        // A group row draws its first cell alone, and nothing when the table has no columns.
        const int drawn = type == T_Image_Row_Type::Group ? std::min(columns, 1) : columns;
        // A clear brush keeps the texts from painting a background over the picture; it is set
        // back to solid before the row's outer lines.
        canvas.brush.Style = plat::Brush_Style::clear;
        for (int j = 0; j < drawn; ++j) {
            // One pixel less than the row leaves room for the bottom line: in a row of 20 the cell
            // takes 19 and the line lies at top + 19.
            T_Rect cell = cell_of(j, top, F_Row_Height - 1);
            // A group row's one cell reaches across the table.
            if (type == T_Image_Row_Type::Group) {
                if (latin)
                    cell.right = span.Right;
                else
                    cell.left = span.Left;
            }
            const std::string text =
                Report_Image_Cell_Text(j < cells.count() ? cells[j] : "", type);
            Draw_Text_In_Rect(canvas, To_Rect(cell), text, Logic_False, language,
                              latin ? taLeft : taRight, &font);
            if (type != T_Image_Row_Type::Total) {
                if (F_Ver_Lines == Logic_True && type != T_Image_Row_Type::Group)
                    line_after(j, cell);
            } else if (!text.empty()) {
                // A total with text gets a line of its own above it only when horizontal lines are
                // off; otherwise the bottom line of the row above already closes it.
                if (F_Hor_Lines != Logic_True)
                    black_line(cell.left, cell.top, cell.right, cell.top);
                if (F_Ver_Lines == Logic_True) {
                    line_after(j, cell);
                    // Empty total cells draw no vertical lines, so a filled one also draws the
                    // line of the column before it and is closed on both sides.
                    if (j > 0) line_after(j - 1, cell_of(j - 1, top, F_Row_Height - 1));
                }
            }
        }
        canvas.brush.Style = plat::Brush_Style::solid;
        const int bottom = top + F_Row_Height - 1;
        if (F_Ver_Lines == Logic_True) {
            black_line(span.Left, top, span.Left, bottom);
            black_line(span.Right, top, span.Right, bottom);
        }
        // With only vertical lines on, data and group rows still get a bottom line, but total rows
        // do not.
        if (F_Hor_Lines == Logic_True ||
            (F_Ver_Lines == Logic_True && type != T_Image_Row_Type::Total))
            black_line(span.Left, bottom, span.Right, bottom);
    }
}

}  // namespace qzv
