// The drawn grid of cells that the system's calendar and tree build on: counts of columns and
// rows with fixed ones at the top and left, widths and heights, lines, a current cell that
// only moves where SelectCell allows, cell drawing (by default and by the owner), scrolling by
// its own scroll bars, the keyboard and the mouse, and column and row sizing. Cells are never
// mirrored: a right-to-left grid only puts its vertical scroll bar on the left.
#pragma once
#include <functional>
#include <vector>

#include "platform/gui/control.h"

namespace qzv::plat {

namespace grid_option {
constexpr unsigned fixed_vert_line = 0x1;
constexpr unsigned fixed_horz_line = 0x2;
constexpr unsigned vert_line = 0x4;
constexpr unsigned horz_line = 0x8;
constexpr unsigned range_select = 0x10;
constexpr unsigned draw_focus_selected = 0x20;
constexpr unsigned row_sizing = 0x40;
constexpr unsigned col_sizing = 0x80;
constexpr unsigned defaults =
    fixed_vert_line | fixed_horz_line | vert_line | horz_line | range_select;
}  // namespace grid_option

// States of a cell being drawn.
namespace cell_state {
constexpr unsigned selected = 1;
constexpr unsigned focused = 2;
constexpr unsigned fixed = 4;
}  // namespace cell_state

// A block of cells, edges included (Left..Right columns, Top..Bottom rows).
struct Grid_Rect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend bool operator==(const Grid_Rect&, const Grid_Rect&) = default;
};

using Draw_Cell_Event =
    std::function<void(Component* sender, int col, int row, const Rect& rect, unsigned state)>;
using Select_Cell_Event =
    std::function<void(Component* sender, int col, int row, bool& can_select)>;

class Custom_Grid : public WinControl {
protected:
    explicit Custom_Grid(Component* owner);

public:
    int ColCount() const { return static_cast<int>(col_widths_.size()); }
    void set_ColCount(int n);
    int RowCount() const { return static_cast<int>(row_heights_.size()); }
    void set_RowCount(int n);
    int FixedCols() const { return fixed_cols_; }
    void set_FixedCols(int n);
    int FixedRows() const { return fixed_rows_; }
    void set_FixedRows(int n);
    Color FixedColor() const { return fixed_color_; }
    void set_FixedColor(Color c);
    // Setting a default size gives it to every column (row).
    int DefaultColWidth() const { return default_col_width_; }
    void set_DefaultColWidth(int w);
    int DefaultRowHeight() const { return default_row_height_; }
    void set_DefaultRowHeight(int h);
    int ColWidths(int col) const;
    void set_ColWidths(int col, int w);
    int RowHeights(int row) const;
    void set_RowHeights(int row, int h);
    int GridLineWidth() const { return line_width_; }
    void set_GridLineWidth(int w);
    unsigned Options() const { return options_; }
    void set_Options(unsigned o);
    // Off: cells are not filled before DrawCell, nor is the focus drawn.
    bool DefaultDrawing() const { return default_drawing_; }
    void set_DefaultDrawing(bool v);
    Control_Border BorderStyle() const { return Border(); }
    void set_BorderStyle(Control_Border b) { set_Border(b); }

    // The current cell; moving it asks SelectCell, and a refusal keeps the cell.
    int Col() const { return col_; }
    void set_Col(int c) { Focus_Cell(c, row_, false); }
    int Row() const { return row_; }
    void set_Row(int r) { Focus_Cell(col_, r, false); }
    bool Focus_Cell(int col, int row, bool extend);
    // The selected block (the current cell alone without range selection).
    Grid_Rect Selection() const;
    int TopRow() const { return top_row_; }
    void set_TopRow(int r);
    int LeftCol() const { return left_col_; }
    void set_LeftCol(int c);
    // Whole scrolling rows and columns that fit in the client area (at least one).
    int VisibleRowCount() const;
    int VisibleColCount() const;

    // The cell's rectangle in the control; empty when the cell is not shown.
    Rect CellRect(int col, int row) const;
    // The cell under a point of the control; false (with -1, -1) over no cell.
    bool MouseToCell(int x, int y, int& col, int& row) const;

    virtual void DrawCell(int col, int row, const Rect& rect, unsigned state);
    virtual bool SelectCell(int col, int row);
    Draw_Cell_Event OnDrawCell;
    Select_Cell_Event OnSelectCell;
    Notify_Event OnTopLeftChanged;
    // The canvas of the paint running now, for DrawCell and OnDrawCell; null outside a paint.
    Canvas* Paint_Canvas() const { return paint_canvas_; }

    void Paint(Canvas& canvas) override;
    void KeyDown(Key_Code& key, Shift_State shift) override;
    void MouseDown(Mouse_Button button, Shift_State shift, int x, int y) override;
    void MouseMove(Shift_State shift, int x, int y) override;
    void MouseUp(Mouse_Button button, Shift_State shift, int x, int y) override;
    void Scroll_Step(Scroll_Kind bar, Scroll_Code code, int position) override;

protected:
    void BiDiMode_Changed() override;
    void Resize() override;

private:
    // Left edges of the shown columns (fixed ones, then from LeftCol) and top edges of rows.
    int col_left(int col) const;
    int row_top(int row) const;
    void update_scroll_bars();
    void changed();
    int clamp_top(int r) const;
    int clamp_left(int c) const;
    void make_visible(int col, int row);
    int sizing_line_at(int x, int y, bool& is_col) const;

    std::vector<int> col_widths_;
    std::vector<int> row_heights_;
    int fixed_cols_ = 1, fixed_rows_ = 1;
    Color fixed_color_ = color::btn_face;
    int default_col_width_ = 64, default_row_height_ = 24;
    int line_width_ = 1;
    unsigned options_ = grid_option::defaults;
    bool default_drawing_ = true;
    int col_ = 1, row_ = 1;
    int anchor_col_ = 1, anchor_row_ = 1;
    int top_row_ = 1, left_col_ = 1;
    bool selecting_ = false;
    int sizing_index_ = -1;
    bool sizing_col_ = false;
    int sizing_start_ = 0, sizing_size_ = 0;
    Canvas* paint_canvas_ = nullptr;
};

}  // namespace qzv::plat
