// The drawn grid: layout of cells from the client rectangle's top-left corner (never
// mirrored), painting, the current cell and selection, scrolling, keys, mouse and sizing.
#include "platform/gui/custom_grid.h"

#include <algorithm>

namespace qzv::plat {

// Starts with five columns and five rows, one of each fixed by the member defaults. At 64 pixels
// plus a 1-pixel line the columns take 325 pixels, slightly more than the width of 320 given to
// SetBounds. The size vectors are filled first because the layout code indexes them up to the
// fixed counts.
Custom_Grid::Custom_Grid(Component* owner) : WinControl(owner) {
    col_widths_.assign(5, default_col_width_);
    row_heights_.assign(5, default_row_height_);
    set_Color(color::window);
    set_TabStop(true);
    set_Border(Control_Border::single);
    set_ScrollBars(Scroll_Bars::both);
    SetBounds(0, 0, 320, 120);
    update_scroll_bars();
}

// ---------------------------------------------------------------- sizes and counts

void Custom_Grid::changed() {
    // Reads top_row_ and left_col_ as they stand and clamps nothing, so a setter that changes a
    // count has to bring the current cell and the first scrolling row or column into range before
    // it calls this.
    update_scroll_bars();
    Invalidate();
}

// A count at or below the fixed count leaves one fixed fewer than the count; a grid without
// fixed columns (rows) may have none at all.
void Custom_Grid::set_ColCount(int n) {
    n = std::max(0, n);
    col_widths_.resize(n, default_col_width_);
    if (fixed_cols_ >= n) fixed_cols_ = std::max(0, n - 1);
    // Moves the current cell into the scrolling columns without asking SelectCell, and drops a
    // selected range because the anchor goes along. With n at 0 the upper bound would be -1, below
    // the lower one, which std::clamp does not allow; the inner max makes it 0.
    col_ = anchor_col_ = std::clamp(col_, fixed_cols_, std::max(fixed_cols_, n - 1));
    left_col_ = clamp_left(left_col_);
    changed();
}

void Custom_Grid::set_RowCount(int n) {
    n = std::max(0, n);
    row_heights_.resize(n, default_row_height_);
    if (fixed_rows_ >= n) fixed_rows_ = std::max(0, n - 1);
    row_ = anchor_row_ = std::clamp(row_, fixed_rows_, std::max(fixed_rows_, n - 1));
    top_row_ = clamp_top(top_row_);
    changed();
}

void Custom_Grid::set_FixedCols(int n) {
    // At least one column stays scrolling: with 5 columns a request for 9 gives 4. The current
    // cell and left_col_ are then pushed past the fixed block, since col_left would count a column
    // twice if left_col_ lay below fixed_cols_.
    fixed_cols_ = std::clamp(n, 0, std::max(0, ColCount() - 1));
    col_ = anchor_col_ = std::max(col_, fixed_cols_);
    left_col_ = clamp_left(std::max(left_col_, fixed_cols_));
    changed();
}

void Custom_Grid::set_FixedRows(int n) {
    fixed_rows_ = std::clamp(n, 0, std::max(0, RowCount() - 1));
    row_ = anchor_row_ = std::max(row_, fixed_rows_);
    top_row_ = clamp_top(std::max(top_row_, fixed_rows_));
    changed();
}

void Custom_Grid::set_FixedColor(Color c) {
    fixed_color_ = c;
    Invalidate();
}

void Custom_Grid::set_DefaultColWidth(int w) {
    default_col_width_ = std::max(0, w);
    std::fill(col_widths_.begin(), col_widths_.end(), default_col_width_);
    changed();
}

void Custom_Grid::set_DefaultRowHeight(int h) {
    default_row_height_ = std::max(0, h);
    std::fill(row_heights_.begin(), row_heights_.end(), default_row_height_);
    changed();
}

int Custom_Grid::ColWidths(int col) const {
    return col >= 0 && col < ColCount() ? col_widths_[col] : 0;
}
int Custom_Grid::RowHeights(int row) const {
    return row >= 0 && row < RowCount() ? row_heights_[row] : 0;
}

void Custom_Grid::set_ColWidths(int col, int w) {
    if (col < 0 || col >= ColCount()) return;
    // A width of 0 is allowed. MouseToCell can then not hit the column, though its line still
    // takes up line_width_ pixels.
    col_widths_[col] = std::max(0, w);
    changed();
}

void Custom_Grid::set_RowHeights(int row, int h) {
    if (row < 0 || row >= RowCount()) return;
    row_heights_[row] = std::max(0, h);
    changed();
}

void Custom_Grid::set_GridLineWidth(int w) {
    line_width_ = std::max(0, w);
    changed();
}
void Custom_Grid::set_Options(unsigned o) {
    // Options affect painting and input but no measurement, so the scroll bars need no update
    // here.
    options_ = o;
    Invalidate();
}
void Custom_Grid::set_DefaultDrawing(bool v) {
    default_drawing_ = v;
    Invalidate();
}

// ---------------------------------------------------------------- layout

int Custom_Grid::col_left(int col) const {
    // Adds up the fixed columns, then jumps to left_col_. With one fixed column, left_col_ at 3,
    // widths of 64 and a line of 1, column 0 starts at 0, column 3 at 65 and column 4 at 130. For
    // fixed_cols_ itself the result is the end of the fixed block, which sizing_line_at relies on.
    int x = ClientRect().Left;
    for (int c = 0; c < fixed_cols_ && c < col; ++c) x += col_widths_[c] + line_width_;
    for (int c = left_col_; c < col; ++c) x += col_widths_[c] + line_width_;
    return x;
}

int Custom_Grid::row_top(int row) const {
    int y = ClientRect().Top;
    for (int r = 0; r < fixed_rows_ && r < row; ++r) y += row_heights_[r] + line_width_;
    for (int r = top_row_; r < row; ++r) y += row_heights_[r] + line_width_;
    return y;
}

Rect Custom_Grid::CellRect(int col, int row) const {
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return Rect{};
    // Scrolled-out cells must be caught here, because col_left and row_top still return a position
    // for them: that of the first scrolling column or row.
    if ((col >= fixed_cols_ && col < left_col_) || (row >= fixed_rows_ && row < top_row_))
        return Rect{};
    const Rect client = ClientRect();
    const int x = col_left(col), y = row_top(row);
    // A cell that starts past the right or bottom edge counts as not shown, while one that
    // straddles the edge is cut to the client area.
    if (x >= client.Right || y >= client.Bottom) return Rect{};
    return Rect{x, y, std::min(x + col_widths_[col], client.Right),
                std::min(y + row_heights_[row], client.Bottom)};
}

bool Custom_Grid::MouseToCell(int x, int y, int& col, int& row) const {
    col = row = -1;
    const Rect client = ClientRect();
    if (!client.Contains(Point{x, y})) return false;
    // Walks the shown columns or rows in step with col_left and row_top. With a start of 0, a size
    // of 64 and a line of 1, position 63 hits the first cell, 64 falls on the line because the
    // next edge is already 65, and 65 hits the next cell.
    auto find = [&](int pos, int start, int fixed, int first, const std::vector<int>& sizes) {
        int edge = start;
        for (int i = 0; i < static_cast<int>(sizes.size()); ++i) {
            if (i >= fixed && i < first) continue;
            if (pos >= edge && pos < edge + sizes[i]) return i;
            edge += sizes[i] + line_width_;
            if (edge > pos) return -1;  // on a line between cells
        }
        return -1;
    };
    const int c = find(x, client.Left, fixed_cols_, left_col_, col_widths_);
    const int r = find(y, client.Top, fixed_rows_, top_row_, row_heights_);
    // The outputs are written once both directions have hit, so a miss in either one leaves both
    // at -1.
    if (c < 0 || r < 0) return false;
    col = c;
    row = r;
    return true;
}

int Custom_Grid::VisibleColCount() const {
    const Rect client = ClientRect();
    // Counts columns whose own width fits; the line after the last one may fall outside. In a
    // client 200 wide with cells of 64 and one fixed column, the scrolling ones end at 129 and 194
    // and the next at 259, which gives 2. The minimum of 1 keeps page steps moving.
    int x = col_left(left_col_), n = 0;
    for (int c = left_col_; c < ColCount(); ++c) {
        x += col_widths_[c];
        if (x > client.Right) break;
        x += line_width_;
        ++n;
    }
    return std::max(1, n);
}

int Custom_Grid::VisibleRowCount() const {
    const Rect client = ClientRect();
    // Same count as for columns, taken downwards from the current top row, so with uneven heights
    // it changes as the grid scrolls.
    int y = row_top(top_row_), n = 0;
    for (int r = top_row_; r < RowCount(); ++r) {
        y += row_heights_[r];
        if (y > client.Bottom) break;
        y += line_width_;
        ++n;
    }
    return std::max(1, n);
}

// The first scrolling row may go down until the last row shows at the bottom.
int Custom_Grid::clamp_top(int r) const {
    const int first = std::min(fixed_rows_, std::max(0, RowCount() - 1));
    int last = RowCount() - 1, room = ClientRect().Height();
    for (int i = 0; i < fixed_rows_; ++i) room -= row_heights_[i] + line_width_;
    // Moves last up while the row above it still fits together with the rows from last to the end.
    // For 10 rows of 24 plus 1, one of them fixed, in a height of 120, room is 95: rows 7 to 9 use
    // 75, a fourth would need 100, so the largest top row is 7. If everything fits, last ends at
    // first.
    for (int used = 0; last > first; --last) {
        used += row_heights_[last] + line_width_;
        if (used + row_heights_[last - 1] + line_width_ > room) break;
    }
    return std::clamp(r, first, std::max(first, last));
}

int Custom_Grid::clamp_left(int c) const {
    // With no columns first is 0 and last is -1; the max in the final clamp then keeps its bounds
    // in order and the result is 0.
    const int first = std::min(fixed_cols_, std::max(0, ColCount() - 1));
    int last = ColCount() - 1, room = ClientRect().Width();
    for (int i = 0; i < fixed_cols_; ++i) room -= col_widths_[i] + line_width_;
    for (int used = 0; last > first; --last) {
        used += col_widths_[last] + line_width_;
        if (used + col_widths_[last - 1] + line_width_ > room) break;
    }
    return std::clamp(c, first, std::max(first, last));
}

void Custom_Grid::set_TopRow(int r) {
    // Clamping comes before the comparison, so a request beyond the end while already at the end
    // changes nothing and raises no event. The handler runs last and sees the new position and
    // updated scroll bars. Resize and the count setters assign top_row_ directly and raise no
    // event.
    r = clamp_top(r);
    if (r == top_row_) return;
    top_row_ = r;
    changed();
    if (OnTopLeftChanged) OnTopLeftChanged(this);
}

void Custom_Grid::set_LeftCol(int c) {
    c = clamp_left(c);
    if (c == left_col_) return;
    left_col_ = c;
    changed();
    if (OnTopLeftChanged) OnTopLeftChanged(this);
}

void Custom_Grid::make_visible(int col, int row) {
    // Fixed cells are on screen whatever the scroll position, so they cause no scrolling.
    // Otherwise the grid moves just far enough: with top row 1 and 4 visible rows, going to row 7
    // sets the top row to 7 - 4 + 1 = 4, which shows rows 4 to 7.
    if (row >= fixed_rows_) {
        if (row < top_row_)
            set_TopRow(row);
        else if (row >= top_row_ + VisibleRowCount())
            set_TopRow(row - VisibleRowCount() + 1);
    }
    if (col >= fixed_cols_) {
        if (col < left_col_)
            set_LeftCol(col);
        else if (col >= left_col_ + VisibleColCount())
            set_LeftCol(col - VisibleColCount() + 1);
    }
}

void Custom_Grid::update_scroll_bars() {
    // The bars count in row and column indexes, starting at the first scrolling one, so
    // Scroll_Step can hand a thumb position straight to set_TopRow or set_LeftCol.
    Set_Scroll_Range(Scroll_Kind::vertical, fixed_rows_, std::max(fixed_rows_, RowCount() - 1));
    set_Scroll_Page(Scroll_Kind::vertical, VisibleRowCount());
    set_Scroll_Pos(Scroll_Kind::vertical, top_row_);
    Set_Scroll_Range(Scroll_Kind::horizontal, fixed_cols_, std::max(fixed_cols_, ColCount() - 1));
    set_Scroll_Page(Scroll_Kind::horizontal, VisibleColCount());
    set_Scroll_Pos(Scroll_Kind::horizontal, left_col_);
}

void Custom_Grid::Resize() {
    WinControl::Resize();
    // A larger client area lowers the last allowed top row, so the grid scrolls back to fill the
    // space. Ten rows of 24 plus 1 with one fixed, at top row 7 in a height of 120, go to top row
    // 6 when the height becomes 145.
    top_row_ = clamp_top(top_row_);
    left_col_ = clamp_left(left_col_);
    update_scroll_bars();
}

void Custom_Grid::BiDiMode_Changed() {
    set_Vertical_Bar_Left(Right_To_Left());
    WinControl::BiDiMode_Changed();
}

// ---------------------------------------------------------------- the current cell

Grid_Rect Custom_Grid::Selection() const {
    // The anchor is ignored without range_select. With it, the anchor may lie on either side of
    // the current cell, so the corners are sorted: anchor (3, 4) and current cell (1, 2) give
    // columns 1 to 3 and rows 2 to 4.
    if (!(options_ & grid_option::range_select)) return Grid_Rect{col_, row_, col_, row_};
    return Grid_Rect{std::min(col_, anchor_col_), std::min(row_, anchor_row_),
                     std::max(col_, anchor_col_), std::max(row_, anchor_row_)};
}

bool Custom_Grid::SelectCell(int col, int row) {
    // Starts as true, so without a handler, or with one that leaves the flag alone, the move is
    // allowed.
    bool can = true;
    if (OnSelectCell) OnSelectCell(this, col, row, can);
    return can;
}

bool Custom_Grid::Focus_Cell(int col, int row, bool extend) {
    // Without a scrolling cell there is nothing to focus, and the clamps below would get bounds in
    // the wrong order.
    if (ColCount() <= fixed_cols_ || RowCount() <= fixed_rows_) return false;
    col = std::clamp(col, fixed_cols_, ColCount() - 1);
    row = std::clamp(row, fixed_rows_, RowCount() - 1);
    // Staying on the same cell still has work to do when a range is selected and extend is off:
    // the anchor must come back to the cell. That case goes on and asks SelectCell again.
    if (col == col_ && row == row_ && (extend || (anchor_col_ == col && anchor_row_ == row)))
        return true;
    if (!SelectCell(col, row)) return false;
    col_ = col;
    row_ = row;
    // With range_select off the anchor follows the cell even when extend is set, so turning the
    // option on later does not bring up an old range.
    if (!extend || !(options_ & grid_option::range_select)) {
        anchor_col_ = col;
        anchor_row_ = row;
    }
    make_visible(col, row);
    Invalidate();
    return true;
}

// ---------------------------------------------------------------- painting

void Custom_Grid::DrawCell(int col, int row, const Rect& rect, unsigned state) {
    if (OnDrawCell) OnDrawCell(this, col, row, rect, state);
}

void Custom_Grid::Paint(Canvas& canvas) {
    const Rect client = ClientRect();
    canvas.brush.Style = Brush_Style::solid;
    canvas.brush.Color_ = Color_();
    canvas.Fill_Rect(client);
    const Grid_Rect sel = Selection();
    paint_canvas_ = &canvas;
    // The destructor clears paint_canvas_ on every way out, also when DrawCell or a handler
    // throws, so Paint_Canvas does not keep pointing to a canvas whose paint has ended.
    struct Reset {
        Canvas*& c;
        ~Reset() { c = nullptr; }
    } reset{paint_canvas_};
    for (int row = 0; row < RowCount(); ++row) {
        if (row >= fixed_rows_ && row < top_row_) continue;
        const int y = row_top(row);
        if (y >= client.Bottom) break;
        for (int col = 0; col < ColCount(); ++col) {
            if (col >= fixed_cols_ && col < left_col_) continue;
            const int x = col_left(col);
            if (x >= client.Right) break;
            const Rect cell{x, y, std::min(x + col_widths_[col], client.Right),
                            std::min(y + row_heights_[row], client.Bottom)};
            const bool fixed = col < fixed_cols_ || row < fixed_rows_;
            unsigned state = fixed ? cell_state::fixed : 0;
            const bool focused = !fixed && col == col_ && row == row_;
            // The current cell is left out of the selected state unless draw_focus_selected is
            // set. DrawCell then gets focused without selected, and the cell keeps the normal
            // background.
            if (!fixed && col >= sel.Left && col <= sel.Right && row >= sel.Top &&
                row <= sel.Bottom && (!focused || (options_ & grid_option::draw_focus_selected))) {
                state |= cell_state::selected;
            }
            if (focused) state |= cell_state::focused;
            // Grid lines in the gaps right and below the cell.
            const bool vline =
                options_ & (fixed ? grid_option::fixed_vert_line : grid_option::vert_line);
            const bool hline =
                options_ & (fixed ? grid_option::fixed_horz_line : grid_option::horz_line);
            canvas.brush.Style = Brush_Style::solid;
            canvas.brush.Color_ = fixed ? color::black : color::silver;
            // Both lines also cover the corner square to the lower right of the cell, so it is
            // filled even when just one of the two options is on.
            if (vline && line_width_ > 0)
                canvas.Fill_Rect(Rect{cell.Right, cell.Top, cell.Right + line_width_,
                                      cell.Bottom + line_width_});
            if (hline && line_width_ > 0)
                canvas.Fill_Rect(Rect{cell.Left, cell.Bottom, cell.Right + line_width_,
                                      cell.Bottom + line_width_});
            if (default_drawing_) {
                canvas.brush.Color_ = fixed                            ? fixed_color_
                                      : (state & cell_state::selected) ? color::highlight
                                                                       : Color_();
                canvas.Fill_Rect(cell);
                if (fixed && Ctl3D()) canvas.Draw_Edge(cell, Edge::raised_inner);
            }
            // Font and brush are set again for each cell, because DrawCell gets the shared canvas
            // and may have changed them for the previous one.
            canvas.font = Font_();
            if (default_drawing_ && (state & cell_state::selected))
                canvas.font.Color_ = color::highlight_text;
            canvas.brush.Style = Brush_Style::solid;
            canvas.brush.Color_ = fixed ? fixed_color_ : Color_();
            DrawCell(col, row, cell, state);
            // Drawn after DrawCell so that the cell's content does not cover it. With
            // draw_focus_selected the highlight marks the current cell instead.
            if (default_drawing_ && focused && Focused() &&
                !(options_ & grid_option::draw_focus_selected))
                canvas.Draw_Focus_Rect(cell);
        }
    }
}

// ---------------------------------------------------------------- keys, mouse, scrolling

void Custom_Grid::KeyDown(Key_Code& key, Shift_State shift) {
    // The base class goes first and may set the key to 0 to consume it; the grid then does not
    // move.
    WinControl::KeyDown(key, shift);
    if (key == 0) return;
    const bool extend = (shift & shift::shift) != 0;
    const bool ctrl = (shift & shift::ctrl) != 0;
    int col = col_, row = row_;
    switch (key) {
        case vk::left:
            --col;
            break;
        case vk::right:
            ++col;
            break;
        case vk::up:
            --row;
            break;
        case vk::down:
            ++row;
            break;
        case vk::prior:
            row -= VisibleRowCount();
            break;
        case vk::next:
            row += VisibleRowCount();
            break;
        case vk::home:
            // Home and End move along the row, and with Ctrl along the column. Ctrl+Home goes to
            // the first scrolling row but keeps the column.
            ctrl ? row = fixed_rows_ : col = fixed_cols_;
            break;
        case vk::end:
            ctrl ? row = RowCount() - 1 : col = ColCount() - 1;
            break;
        default:
            // Returns before the key is cleared, so keys the grid does not use stay available to
            // the caller.
            return;
    }
    // The target may lie outside the grid, as when a page up from row 2 with 4 visible rows gives
    // -2; Focus_Cell clamps it. The key counts as used even if SelectCell refuses the move.
    Focus_Cell(col, row, extend);
    key = 0;
}

int Custom_Grid::sizing_line_at(int x, int y, bool& is_col) const {
    // Column edges are taken in the fixed rows, row edges in the fixed columns.
    const Rect client = ClientRect();
    // row_top(fixed_rows_) is the lower end of the fixed rows. Without fixed rows this band is
    // empty and columns cannot be sized by mouse. Where the two bands overlap in the corner,
    // column edges are tried first.
    if ((options_ & grid_option::col_sizing) && y < row_top(fixed_rows_) && y >= client.Top) {
        for (int c = 0; c < ColCount(); ++c) {
            if (c >= fixed_cols_ && c < left_col_) continue;
            const int right = col_left(c) + col_widths_[c];
            if (right > client.Right + 2) break;
            // The catch zone reaches 2 pixels into the cell and 1 pixel past the line: for a right
            // edge at 64 and a line of 1 it is 62 to 66.
            if (x >= right - 2 && x <= right + line_width_ + 1) {
                is_col = true;
                return c;
            }
        }
    }
    if ((options_ & grid_option::row_sizing) && x < col_left(fixed_cols_) && x >= client.Left) {
        for (int r = 0; r < RowCount(); ++r) {
            if (r >= fixed_rows_ && r < top_row_) continue;
            const int bottom = row_top(r) + row_heights_[r];
            if (bottom > client.Bottom + 2) break;
            if (y >= bottom - 2 && y <= bottom + line_width_ + 1) {
                is_col = false;
                return r;
            }
        }
    }
    return -1;
}

void Custom_Grid::MouseDown(Mouse_Button button, Shift_State shift, int x, int y) {
    if (button == Mouse_Button::left) {
        if (CanFocus() && !Focused()) SetFocus();
        bool is_col = false;
        const int line = sizing_line_at(x, y, is_col);
        // Sizing is tested before cells because the catch zone overlaps them. The start point and
        // start size are kept for MouseMove to work from.
        if (line >= 0) {
            sizing_index_ = line;
            sizing_col_ = is_col;
            sizing_start_ = is_col ? x : y;
            sizing_size_ = is_col ? col_widths_[line] : row_heights_[line];
        } else {
            int col = 0, row = 0;
            if (MouseToCell(x, y, col, row) && col >= fixed_cols_ && row >= fixed_rows_) {
                Focus_Cell(col, row, (shift & shift::shift) != 0);
                selecting_ = true;
            }
        }
    }
    WinControl::MouseDown(button, shift, x, y);
}

void Custom_Grid::MouseMove(Shift_State shift, int x, int y) {
    if (sizing_index_ >= 0) {
        // Computed from the values at the press, not from the last move, so going below 0 and back
        // loses nothing. A column of 64 pressed at x 65 becomes 79 wide at x 80, and 0 at x -10.
        const int size = std::max(0, sizing_size_ + (sizing_col_ ? x : y) - sizing_start_);
        if (sizing_col_)
            set_ColWidths(sizing_index_, size);
        else
            set_RowHeights(sizing_index_, size);
    } else if (selecting_ && (options_ & grid_option::range_select)) {
        // Over a line, a fixed cell or a point outside the client area the range stays as it was.
        int col = 0, row = 0;
        if (MouseToCell(x, y, col, row) && col >= fixed_cols_ && row >= fixed_rows_)
            Focus_Cell(col, row, true);
    } else {
        bool is_col = false;
        const int line = sizing_line_at(x, y, is_col);
        set_Cursor(line < 0 ? Cursor::default_cursor : is_col ? Cursor::size_we : Cursor::size_ns);
    }
    WinControl::MouseMove(shift, x, y);
}

void Custom_Grid::MouseUp(Mouse_Button button, Shift_State shift, int x, int y) {
    // The value -1 is what tells MouseMove that no sizing is going on.
    sizing_index_ = -1;
    selecting_ = false;
    WinControl::MouseUp(button, shift, x, y);
}

void Custom_Grid::Scroll_Step(Scroll_Kind bar, Scroll_Code code, int position) {
    const bool vertical = bar == Scroll_Kind::vertical;
    const int now = vertical ? top_row_ : left_col_;
    const int page = vertical ? VisibleRowCount() : VisibleColCount();
    int next = now;
    // The targets may be out of range, since set_TopRow and set_LeftCol clamp them: top asks for 0
    // and gets the first scrolling row, bottom asks for the count and gets the last allowed top
    // row.
    switch (code) {
        case Scroll_Code::line_up:
            next = now - 1;
            break;
        case Scroll_Code::line_down:
            next = now + 1;
            break;
        case Scroll_Code::page_up:
            next = now - page;
            break;
        case Scroll_Code::page_down:
            next = now + page;
            break;
        case Scroll_Code::thumb_track:
        case Scroll_Code::thumb_position:
            next = position;
            break;
        case Scroll_Code::top:
            next = 0;
            break;
        case Scroll_Code::bottom:
            next = vertical ? RowCount() : ColCount();
            break;
        case Scroll_Code::end_scroll:
            break;
    }
    if (vertical)
        set_TopRow(next);
    else
        set_LeftCol(next);
    // Needed even when nothing moved. If the thumb is dragged to 9 while the top row is already at
    // its limit of 7, set_TopRow returns early and this call sets the bar's position back to 7.
    update_scroll_bars();
    WinControl::Scroll_Step(bar, code, position);
}

}  // namespace qzv::plat
