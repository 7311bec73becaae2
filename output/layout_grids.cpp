// Grids of print layouts: the rows of a form grid printed into a box, page after page, with
// column items, row items, headings, footers and ruling lines; rows of equal group keys print
// once, a page group column starts a new page at each change, and items below a grid move with
// it when the grid runs past its box or ends early.
#include <algorithm>

#include "core/numbers.h"
#include "output/layout_items.h"
#include "output/layout_values.h"

namespace qzv {

namespace {

// The band of line `line` (from 1) of a row at y, for a grid of `lines` lines per row.
void Row_Band(const O_Ini_Data& g, int line, int y, int& top, int& bottom) {
    const int rh = g.F_Prn_Row_Height;
    if (g.F_Line_No > 1) {
        const int lh = rh / g.F_Line_No;
        top = y + (std::max(line, 1) - 1) * lh;
        bottom = top + lh;
    } else {
        top = y;
        bottom = y + rh;
    }
}

}  // namespace

// Joins the row's texts in the group columns, leaving out columns the grid lacks. With no usable
// column the key is empty, which Print_Grid reads as not grouped; a single column with an empty
// cell gives the same.
std::string O_Ini_Form_Data::Row_Group_Key(O_Ini_Data& g, int row) {
    std::string key;
    bool first = true;
    for (const std::string& id : g.F_grid_group_columns) {
        if (!g.f_grid->Column(id, F_language).Exists) continue;
        // The flag keeps the place of an empty first cell: "" and "5" give ";5", while "5" and ""
        // give "5;".
        if (!first) key += ";";
        key += g.f_grid->Cell_Text(id, row, F_language);
        first = false;
    }
    return key;
}

// Prints rows from the item's cursor until the box is full, the rows end or the page group
// changes. The cursor stays in the item, so the call for the next page goes on where this one
// stopped.
void O_Ini_Form_Data::Print_Grid(int index) {
    O_Ini_Data& g = *Get_Item(index);
    Layout_Grid* grid = g.f_grid;
    if (!grid) return;
    int n = grid->Non_Empty_Row_Count();
    // An empty grid (0 rows, cursor 1) and one finished on an earlier page draw nothing. The count
    // is raised only from zero, so a finished grid is not counted again on each page.
    if (n < g.F_grid_Current_Row) {
        if (F_Grid_Count == 0) F_Grid_Count = 1;
        return;
    }
    const int rh = g.F_Prn_Row_Height;
    // A positive height is needed below: the loop moves y by it and Print_Grid_Lines divides by
    // it.
    if (rh <= 0) {
        // Rows without a height have no place on the page: the grid is done.
        g.F_grid_Current_Row = n + 1;
        ++F_Grid_Count;
        ++f_grid_moves;
        return;
    }
    // The page group column orders the grid at each of its pages (the sort keeps the order of
    // equal keys, so the rows already printed stay where they were).
    std::string& page_group = g.f_grid_page_Group_By;
    if (!page_group.empty()) {
        if (!grid->Column(page_group, F_language).Exists) {
            page_group.clear();
        } else {
            grid->Sort_By(page_group);
            grid->Remove_Empty_Rows();
            n = grid->Non_Empty_Row_Count();
        }
    }
    const int y0 = g.F_Prn_Y + Item_Displacement(g);
    int y = y0;
    if (g.F_header_height > 0) Print_Grid_Headings(g, y0);
    const bool continues = F_Continues == Logic_True;
    const bool footer_after = f_footer_after_grid == Logic_True;
    int printed = 0;
    bool ended = false;
    // A row must fit whole: with a box of 100 and rows of 30, three print and the fourth, ending
    // at 120, waits. CONTINUE lifts this limit.
    while (y0 + g.F_Prn_H >= y + rh || continues) {
        int& cursor = g.F_grid_Current_Row;
        if (n < cursor) {
            ended = footer_after;
            ++F_Grid_Count;
            break;
        }
        const std::string key = Row_Group_Key(g, cursor);
        // Later rows of a printed key are passed over: keys A, A, B print rows 1 and 3. The set
        // lives in the item and outlasts the page. An empty key is not looked up.
        if (key.empty() || !g.f_printed_rows_data.contains(key)) {
            if (!grid->Empty_Row(cursor)) {
                if (Print_Grid_Row(g, cursor, y) == Logic_True) {
                    Print_Row_Items(g, cursor, y);
                    ++printed;
                    y += rh;
                }
                if (!key.empty()) g.f_printed_rows_data.insert(key);
            }
            // The number behind ROW_NO rises after the row's items are drawn, so the first shows
            // 1. Repeats of a printed key take no number; empty and unprintable rows do.
            ++g.F_Prn_Current_Row;
        }
        const std::string group_text =
            page_group.empty() ? std::string() : grid->Cell_Text(page_group, cursor, F_language);
        ++cursor;
        ++f_grid_moves;
        if (n < cursor) {
            ended = footer_after;
            ++F_Grid_Count;
            break;
        }
        // The cursor already stands on the new group's first row: with N, N, S the page ends after
        // row 2 and the next begins at row 3.
        if (!page_group.empty() && grid->Cell_Text(page_group, cursor, F_language) != group_text)
            break;
    }
    if (g.F_footer_height > 0) Print_Grid_Footers(g, y);
    Print_Grid_Lines(g, y0, printed);
    // With FOOTER_AFTER_GRID a finished grid records its unused height: box 300 and rows 120 give
    // 180. With CONTINUE it is the overrun past the box: Y 100, H 300 and rows ending at 450 give
    // 50. The first case wins when both are set.
    if (ended) {
        F_Displacment = std::max(0, g.F_Prn_H - (y - y0));
        f_last_grid_index = index;
    } else if (continues) {
        F_Displacment = std::max(0, y - (g.F_Prn_Y + g.F_Prn_H));
        f_last_grid_index = index;
    }
}

// Returns Logic_False, with nothing drawn, for an unprintable row; Print_Grid then keeps y, so no
// gap is left.
T_Logic O_Ini_Form_Data::Print_Grid_Row(O_Ini_Data& g, int row, int y) {
    Layout_Grid& grid = *g.f_grid;
    if (!grid.Row_Printable(row)) return Logic_False;
    O_Flds group;
    for (const std::string& id : g.F_grid_group_columns)
        if (grid.Column(id, F_language).Exists)
            group.put_text(id, grid.Cell_Text(id, row, F_language));
    for (int c : g.f_grid_col_list) {
        O_Ini_Data& col = *Get_Item(c);
        const T_Language lang = col.Language(F_language);
        const Layout_Column_Info info = grid.Column(col.F_Name, lang);
        if (!info.Exists) continue;
        Layout_Rect box{col.F_Prn_X, 0, col.F_Prn_X + col.F_Prn_W, 0};
        Row_Band(g, col.F_Line_No, y, box.Top, box.Bottom);
        std::string text;
        switch (info.Kind) {
            case Layout_Column_Kind::Number: {
                // An unset DEC is filled from the grid column and kept in the item. "C" is also
                // what an unset A reads as, so either way numbers align right.
                if (col.F_Decimals == -1) col.F_Decimals = info.Decimals;
                if (col.F_Alignment == "C") col.F_Alignment = "R";
                // A group prints one row for all its rows, so a SUM column shows the group's sum
                // there; without group columns it shows the cell itself.
                const long double x = !g.F_grid_group_columns.empty() && col.Kind() == "SUM"
                                          ? grid.Group_Sum(col.F_Name, group)
                                          : grid.Cell_Number(col.F_Name, row);
                text = col.F_Num_Separator == 1
                           ? Format_Num_With_Commas(std::max(col.F_Decimals, 0), false, x)
                           : Num_To_Fixed_Text(std::max(col.F_Decimals, 0), x);
                break;
            }
            case Layout_Column_Kind::Date:
                text = Layout_Date_Text(grid.Cell_Text(col.F_Name, row, lang), col.F_Format, lang);
                break;
            default:
                text = grid.Cell_Text(col.F_Name, row, lang);
        }
        if (g.F_Ver_Lines == Logic_True) {
            if (col.F_Alignment == "L") text = "  " + text;
            if (col.F_Alignment == "R") text += "  ";
        }
        if (g.F_Hor_Lines == Logic_True) {
            ++box.Left;
            --box.Right;
        }
        Draw_Item_Text(col, box, Text_Kind::Value, text);
    }
    return Logic_True;
}

void O_Ini_Form_Data::Print_Row_Items(O_Ini_Data& g, int row, int y) {
    Layout_Grid& grid = *g.f_grid;
    if (!grid.Row_Printable(row) || row > grid.Non_Empty_Row_Count()) return;
    const std::string grid_name = Upper_Text(grid.Name());
    for (int i = 0; i < count(); ++i) {
        O_Ini_Data& item = *Get_Item(i);
        if (item.Hidden() || &item == &g || Upper_Text(item.F_Grid_Name) != grid_name) continue;
        const T_Language lang = item.Language(F_language);
        const std::string kind = item.Kind();
        std::string text, picture;
        std::vector<std::string> notes;
        if (kind.empty()) {
            Layout_Control c;
            if (F_Form) {
                c = F_Form->Control(item.F_Name, item.F_Ctrl_data_type, lang);
                if (!c.Found && !item.F_Ctrl_Name.empty())
                    c = F_Form->Control(item.F_Ctrl_Name, item.F_Ctrl_data_type, lang);
            }
            text = c.Found && !c.Grid ? c.Text : item.F_Text;
            // Column items that name their grid come here as well; with neither a control text nor
            // T they are left to Print_Grid_Row.
            if (text.empty()) continue;
        } else if (kind == "QUERY") {
            text = Query_Value(item, row);
        } else if (kind == "ROW_NO") {
            text = std::to_string(g.F_Prn_Current_Row);
        } else if (kind == "ID_MEMO") {
            notes = Dict_Notes(item, row);
        } else if (kind == "_IMAGE_FLD") {
            picture = Dict_Image(item, row);
        } else if (kind == "FLD_NAME") {
            text = Lookup_Field_Value(item, row);
        }
        if (text.empty()) text = item.F_Text;
        // Only a DEC above 0 treats the text as a number; 0 and the unset -1 send it through the
        // date formatting.
        text = item.F_Decimals > 0 ? Layout_Text_Decimals(text, item.F_Decimals)
                                   : Layout_Date_Text(text, item.F_Format, lang);
        Layout_Rect box{item.F_Prn_X, 0, item.F_Prn_X + item.F_Prn_W, 0};
        Row_Band(g, item.F_Line_No, y, box.Top, box.Bottom);
        if (g.F_Hor_Lines == Logic_True) {
            ++box.Left;
            --box.Right;
        }
        if (kind == "_IMAGE_FLD") {
            if (!picture.empty()) F_Device->Draw_Picture_Bytes(Mirror_Rect(box), picture);
        } else if (kind == "ID_MEMO") {
            // An unset height of -1 counts as 0, so the step is at least 1 and the loop advances.
            // With RH 20 the notes start 21 apart, and those starting at or below the band's
            // bottom are dropped.
            const int step = std::max(item.F_Prn_Row_Height, 0) + 1;
            int top = box.Top;
            for (std::size_t k = 0; k < notes.size() && top < box.Bottom; ++k, top += step)
                Draw_Item_Text(item, {box.Left, top, box.Right, box.Bottom}, Text_Kind::Value,
                               notes[k]);
        } else {
            Draw_Item_Text(item, box, Text_Kind::Value, text);
        }
    }
}

void O_Ini_Form_Data::Print_Grid_Headings(O_Ini_Data& g, int y0) {
    for (int c : g.f_grid_col_list) {
        O_Ini_Data& col = *Get_Item(c);
        std::string caption = col.F_Caption;
        if (Trim_Text(caption).empty()) caption = g.f_grid->Column(col.F_Name, F_language).Caption;
        if (Trim_Text(caption).empty()) continue;
        Draw_Item_Text(col,
                       {col.F_Prn_X, y0 - g.F_header_height, col.F_Prn_X + col.F_Prn_W, y0 - 2},
                       Text_Kind::Heading, caption, &g);
    }
}

void O_Ini_Form_Data::Print_Grid_Footers(O_Ini_Data& g, int y) {
    // Without CONTINUE and FOOTER_AFTER_GRID the footer keeps to the bottom of the box however few
    // rows printed; otherwise it follows the last row.
    const bool whole_box = F_Continues != Logic_True && f_footer_after_grid != Logic_True;
    const int top = whole_box ? g.F_Prn_Y + Item_Displacement(g) + g.F_Prn_H : y;
    for (int c : g.f_grid_col_list) {
        O_Ini_Data& col = *Get_Item(c);
        if (Trim_Text(col.F_Footer).empty()) continue;
        std::string text = col.F_Footer;
        // The sum is asked for by column alone, not by the rows of this page, and its decimals
        // come from the grid column, not from DEC.
        if (Trim_Upper(col.F_Footer) == "_SUM") {
            const int dec = g.f_grid->Column(col.F_Name, F_language).Decimals;
            const long double sum = g.f_grid->Column_Sum(col.F_Name);
            text = col.F_Num_Separator == 1 ? Format_Num_With_Commas(dec, false, sum)
                                            : Num_To_Fixed_Text(dec, sum);
        }
        Draw_Item_Text(col,
                       {col.F_Prn_X, top, col.F_Prn_X + col.F_Prn_W, top + g.F_footer_height - 2},
                       Text_Kind::Heading, text, &g);
    }
}

void O_Ini_Form_Data::Print_Grid_Lines(O_Ini_Data& g, int y0, int printed) {
    const int rh = g.F_Prn_Row_Height;
    const bool whole_box = F_Continues != Logic_True && f_footer_after_grid != Logic_True;
    // A fixed box is ruled to its full height, unfilled rows included: 100 with rows of 30 gives 3
    // rows and 4 lines. Otherwise only printed rows are ruled.
    const int rows = whole_box ? g.F_Prn_H / rh : printed;
    const int left = g.F_Prn_X, right = g.F_Prn_X + g.F_Prn_W;
    if (g.F_Hor_Lines == Logic_True) {
        if (g.F_header_height > 0) Draw_Hor_Line(left, right, y0 - g.F_header_height);
        for (int k = 0; k <= rows; ++k) Draw_Hor_Line(left, right, y0 + k * rh);
        if (g.F_footer_height > 0)
            Draw_Hor_Line(left, right, y0 + rows * rh + g.F_footer_height - 2);
    }
    if (g.F_Ver_Lines == Logic_True) {
        const int top = g.F_header_height > 0 ? y0 - g.F_header_height : y0;
        const int bottom = y0 + rows * rh + std::max(g.F_footer_height, 0);
        if (g.f_grid_col_list.empty()) {
            Draw_Ver_Line(left, top, bottom);
            return;
        }
        for (int c : g.f_grid_col_list) Draw_Ver_Line(Get_Item(c)->F_Prn_X, top, bottom);
        // The right edge comes from the last column in list order, which is expected to be the
        // rightmost.
        const O_Ini_Data& last = *Get_Item(g.f_grid_col_list.back());
        Draw_Ver_Line(last.F_Prn_X + last.F_Prn_W, top, bottom);
    }
}

}  // namespace qzv
