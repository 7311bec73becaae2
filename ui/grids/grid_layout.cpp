// The grid's layout: where the title, header lines, rows and footer stand, the fixed and
// scrolling columns in both writing directions, the heights that snap to whole rows, scaling,
// the scroll bars and the title line.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/system_params.h"
#include "data/display_defaults.h"
#include "ui/controls/font_texts.h"
#include "ui/controls/window_styles.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

namespace {

// Works out the pixel place of each part of the grid and sets the columns' bounds. Vertical places
// are computed on demand from the stored heights, F_Max_Lines and FHeight_In_Rows; horizontal
// places are written into the columns by the layout passes. Adjust_Grid is the full pass, and its
// order matters: line count, sorting, frame, row count, columns, then client height and scroll
// bars. Most height setters store a value and refit the window around the same number of rows,
// while SetBounds goes the other way and derives the rows from a height. F_Bounds_Height remembers
// that height so that Adjust_Grid can fill it again.
constexpr int title_height = 25;
constexpr int panel_height = 22;

}  // namespace

// ---- Geometry
// ------------------------------------------------------------------------------------

int O_Custom_Grid::Content_Top() const {
    return (f_show_title == Logic_True ? title_height : 0) +
           (F_Has_Panel == Logic_True ? panel_height : 0);
}

// A separator follows each header line, the last included: height 20, line width 1 and two lines
// give 42.
int O_Custom_Grid::Total_Header_Height() const {
    return (FHeader_Height + FLine_Width) * F_Max_Lines;
}

// One data row takes a cell line for each of the F_Max_Lines column lines, so this is the distance
// from one row to the next.
int O_Custom_Grid::Row_Slot_Height() const { return (FRow_Height + FLine_Width) * F_Max_Lines; }

int O_Custom_Grid::Footer_Block_Height() const {
    return (FFooter_Height + FLine_Width) * F_Max_Lines;
}

// k counts visible rows from 1; 0 or less means the header. With content top 25, header block 21
// and slot 19, row 3 starts at 25 + 21 + 38 = 84. Passing FHeight_In_Rows + 1 gives the lower end
// of the rows, which is where the footer starts.
int O_Custom_Grid::Get_Row_Top(int k) const {
    if (k <= 0) return Content_Top();
    return Content_Top() + Total_Header_Height() + Row_Slot_Height() * (k - 1);
}

int O_Custom_Grid::Get_Header_Top(const O_Column* col) const {
    return Content_Top() + (FHeader_Height + FLine_Width) * (col->Line_No() - 1);
}

int O_Custom_Grid::Get_visible_Cell_Top(const O_Column* col, int k) const {
    return Get_Row_Top(k) + (FRow_Height + FLine_Width) * (col->Line_No() - 1);
}

// Takes a row of the data, not a place on the screen: Visible_Order converts it to the k used
// above.
int O_Custom_Grid::Get_data_Cell_Top(const O_Column* col, int row) const {
    return Get_visible_Cell_Top(col, Visible_Order(row));
}

int O_Custom_Grid::Get_Footer_Top(const O_Column* col) const {
    return Get_Row_Top(FHeight_In_Rows + 1) + (FFooter_Height + FLine_Width) * (col->Line_No() - 1);
}

plat::Rect O_Custom_Grid::Get_Col_Header_Rect(const O_Column* col) const {
    const int top = Get_Header_Top(col);
    const int bottom =
        col->Counter() == Logic_True ? top + Total_Header_Height() - 1 : top + FHeader_Height;
    return plat::Rect{col->Left(), top, col->Left() + col->Width(), bottom};
}

plat::Rect O_Custom_Grid::Get_visible_Cell_Rect(const O_Column* col, int k) const {
    const int top = Get_visible_Cell_Top(col, k);
    const int bottom =
        col->Counter() == Logic_True ? top + Row_Slot_Height() - 1 : top + FRow_Height;
    return plat::Rect{col->Left(), top, col->Left() + col->Width(), bottom};
}

plat::Rect O_Custom_Grid::Get_Col_Footer_Rect(const O_Column* col) const {
    const int top = Get_Footer_Top(col);
    // Unlike the header and cell rectangles, this one is a pixel wider than the column and makes
    // no exception for the counter column.
    return plat::Rect{col->Left(), top, col->Left() + col->Width() + 1, top + FFooter_Height};
}

// With 0 rows this is the height of everything but the rows, which Rows_For_Client_Height
// subtracts.
int O_Custom_Grid::Rows_Client_Height_For(int rows) const {
    const int height = Get_Row_Top(rows + 1);
    return FFooter_Draw == Logic_True ? height + Footer_Block_Height() : height;
}

int O_Custom_Grid::Rows_Client_Height() { return Rows_Client_Height_For(FHeight_In_Rows); }

int O_Custom_Grid::Rows_For_Client_Height(int height) const {
    // A row slot of 0 cannot loop: 1 row.
    const int slot = Row_Slot_Height();
    if (slot <= 0) return 1;
    // Rounds up, so a started row counts as a whole one. With 65 pixels of fixed parts and a slot
    // of 19, height 160 gives 5 rows and 161 gives 6; a height below the fixed parts still gives
    // 1.
    return std::max(1, (height - Rows_Client_Height_For(0) + slot - 1) / slot);
}

int O_Custom_Grid::Rows_Height() const { return Get_Row_Top(FHeight_In_Rows + 1) - Get_Row_Top(1); }

int O_Custom_Grid::Total_Columns_Width() const {
    int width = 0;
    for (int i = 0; i < FCols.count(); ++i) {
        const O_Column* col = Col_At(i);
        if (col->Line_No() != 1 || col->Is_Hidden() == Logic_True) continue;
        width += col->Col_Width();
        if (i < FCols.count() - 1) width += FLine_Width;
    }
    return width;
}

bool O_Custom_Grid::Right_To_Left_Grid() const { return Get_Lang_Direction(Language()) == 0; }

// A visible counter in first place is fixed in addition to FFixed: with FFixed 2 the columns 0 to
// 2 stay put. The result is also the index of the first scrolling column, hence the limit to the
// column count.
int O_Custom_Grid::Fixed_Count() const {
    const O_Column* first = Col_At(0);
    const bool counter =
        first != nullptr && first->Counter() == Logic_True && first->Is_Hidden() == Logic_False;
    return std::min(FFixed + (counter ? 1 : 0), FCols.count());
}

// ---- Column layout
// -------------------------------------------------------------------------------

void O_Custom_Grid::Adjust_Grid() {
    // Hidden columns must not add lines. This comes first because the header, row and footer
    // heights below all multiply by F_Max_Lines.
    int lines = 1;
    for (O_Column* col : FCols)
        if (col->Is_Hidden() == Logic_False) lines = std::max(lines, col->Line_No());
    F_Max_Lines = lines;
    Sort_Columns();
    // A starting value from the counter alone; Lay_Out_Columns replaces it when there are fixed
    // columns.
    FFixed_Width = 0;
    for (O_Column* col : FCols)
        if (col->Counter() == Logic_True && col->Is_Hidden() == Logic_False)
            FFixed_Width = col->Col_Width() + FLine_Width;
    // The window's frame first: the scroll bars narrow the client area the columns fill.
    set_Border(plat::Control_Border::single);
    set_ScrollBars(plat::Scroll_Bars::both);
    // The rows fill the height the bounds asked for, now that the frame and the footer are
    // known: set before them, the rows were chosen for a smaller frame or no footer, and the
    // grid would reach below its place.
    if (F_Bounds_Height > 0 && Parent() != nullptr)
        FHeight_In_Rows = Rows_For_Client_Height(F_Bounds_Height - (Height() - ClientHeight()));
    // Compares with the client width, so it has to follow the frame and scroll bars set above.
    Check_Horizontal_Scroll();
    Lay_Out_Columns();
    // The last column reached when the grid stands at its start. set_Last_Visible_Col never goes
    // below it.
    FMin_Last_Visible_Col = FLast_Visible_Col;
    // First_Tab_Col can be negative when no column qualifies; the cursor then takes column 0. The
    // sort may have moved columns, so an earlier index cannot be kept.
    FCurrent_Col = std::max(First_Tab_Col(), 0);
    f_key_cols_valid = false;
    FOld_Col = FCurrent_Col;
    Fit_Client_Height();
    Set_Scroll_Bars();
    FPaint_Grid_Flag = Logic_True;
    Paint_Pending();
    Invalidate();
}

void O_Custom_Grid::Check_Horizontal_Scroll() {
    // An exact fit does not scroll. While this is false, set_First_Visible_Col and
    // set_Last_Visible_Col do nothing.
    F_Grid_Scroll_Horizontal = ClientWidth() < Total_Columns_Width();
}

void O_Custom_Grid::Lay_Out_Columns() {
    // The fixed columns go first, since Lay_Out_Forward starts from the width they leave over.
    if (Fixed_Count() > 0) FFixed_Width = Lay_Out_Fixed_Columns();
    FFirst_Visible_Col = 0;
    for (int i = Fixed_Count(); i < FCols.count(); ++i) {
        if (Col_At(i)->Is_Hidden() == Logic_False) {
            FFirst_Visible_Col = i;
            break;
        }
    }
    FLast_Visible_Col = Lay_Out_Forward(FFirst_Visible_Col);
}

int O_Custom_Grid::Lay_Out_Fixed_Columns() {
    const bool rtl = Right_To_Left_Grid();
    int sum = 0;
    for (int i = 0; i < Fixed_Count(); ++i) {
        O_Column* col = Col_At(i);
        if (col->Line_No() != 1 || col->Is_Hidden() == Logic_True) continue;
        // With client width 400 and columns of 50 and 80, left to right gives 0 and 51, right to
        // left gives 350 and 269. The returned sum, 132, includes the separator after the last
        // fixed column.
        const int left = rtl ? ClientWidth() - sum - col->Col_Width() : sum;
        col->SetBounds(left, col->Top(), col->Col_Width(), col->Height());
        sum += col->Col_Width() + FLine_Width;
    }
    return sum;
}

int O_Custom_Grid::Lay_Out_Forward(int first) {
    const bool rtl = Right_To_Left_Grid();
    const int client = ClientWidth();
    int last_visible = first;
    for (int line = 1; line <= F_Max_Lines; ++line) {
        // Room still free on this line. With client width 400, FFixed_Width 51 and two columns of
        // 200, the first stands at 51 and leaves 148; the second stands at 252, cut to 148. Right
        // to left they stand at 149 and 0.
        int left_over = client - FFixed_Width;
        O_Column* last_placed = nullptr;
        for (int i = std::max(first, 0); i < FCols.count(); ++i) {
            O_Column* col = Col_At(i);
            // Moves along while room is left, past hidden columns and those of other lines too.
            // With several lines the last line's pass decides the answer.
            if (left_over > 0) last_visible = i;
            if (left_over <= 0 || col->Line_No() != line || col->Is_Hidden() == Logic_True)
                continue;
            const int shown = std::min(left_over, col->Col_Width());
            const int left = rtl ? left_over - shown : client - left_over;
            col->SetBounds(left, col->Top(), shown, col->Height());
            // Subtracts the full width, not the shown one, so a column that was cut brings the
            // rest to zero or below and ends the line without being stretched.
            left_over -= col->Col_Width() + FLine_Width;
            last_placed = col;
        }
        // The last column of the line takes what is left, so the line reaches the far edge.
        if (left_over > 0 && last_placed != nullptr && last_placed->Counter() == Logic_False) {
            // Only the bounds grow; Col_Width keeps the column's own width, so the next layout
            // starts from it again.
            const int width = last_placed->Width() + left_over;
            last_placed->SetBounds(rtl ? 0 : last_placed->Left(), last_placed->Top(), width,
                                   last_placed->Height());
        }
    }
    Align_Multi_Lines();
    return last_visible;
}

int O_Custom_Grid::Lay_Out_Backward(int last) {
    const bool rtl = Right_To_Left_Grid();
    const int client = ClientWidth();
    int first_shown = last;
    for (int line = F_Max_Lines; line >= 1; --line) {
        int left_over = client;
        // The fixed columns keep their places: the pass stops before them.
        for (int i = std::min(last, FCols.count() - 1); i >= Fixed_Count(); --i) {
            O_Column* col = Col_At(i);
            if (col->Line_No() != line || col->Is_Hidden() == Logic_True) continue;
            if (line == 1 && left_over <= FFixed_Width) break;
            // FFixed_Width is kept free here, as left_over starts from the whole client width.
            // With client width 400, FFixed_Width 51 and columns of 200, the last stands at 200
            // and the one before at 51, cut to 148.
            const int shown = std::min(left_over - FFixed_Width, col->Col_Width());
            if (shown <= 0) break;
            const int left = rtl ? client - left_over : left_over - shown;
            col->SetBounds(left, col->Top(), shown, col->Height());
            left_over -= shown + FLine_Width;
            if (line == 1) first_shown = i;
        }
    }
    Align_Multi_Lines();
    return first_shown;
}

void O_Custom_Grid::Align_Multi_Lines() {
    if (f_auto_adjust_multi_line != Logic_True || F_Max_Lines <= 1) return;
    std::vector<std::vector<O_Column*>> lines(static_cast<std::size_t>(F_Max_Lines));
    for (O_Column* col : FCols) {
        if (col->Is_Hidden() == Logic_True || col->Counter() == Logic_True) continue;
        if (col->Line_No() >= 1 && col->Line_No() <= F_Max_Lines)
            lines[static_cast<std::size_t>(col->Line_No() - 1)].push_back(col);
    }
    const std::vector<O_Column*>& first = lines.front();
    for (std::size_t line = 1; line < lines.size(); ++line) {
        for (std::size_t n = 0; n < lines[line].size() && n < first.size(); ++n) {
            O_Column* col = lines[line][n];
            // Changes the column's own width, not just the shown one, so the alignment lasts into
            // later layouts.
            col->FCol_Width = first[n]->Col_Width();
            col->SetBounds(first[n]->Left(), col->Top(), first[n]->Width(), col->Height());
        }
    }
}

void O_Custom_Grid::set_First_Visible_Col(int col) {
    if (!F_Grid_Scroll_Horizontal) return;
    // A fixed column cannot be the first scrolling one, so a smaller index is raised to
    // Fixed_Count.
    FFirst_Visible_Col = std::max(col, Fixed_Count());
    FLast_Visible_Col = Lay_Out_Forward(FFirst_Visible_Col);
    // Column 0 means back at the start, so the lower limit for set_Last_Visible_Col is taken
    // afresh from this layout.
    if (col == 0) FMin_Last_Visible_Col = FLast_Visible_Col;
    FPaint_Grid_Flag = Logic_True;
}

void O_Custom_Grid::set_Last_Visible_Col(int col) {
    if (!F_Grid_Scroll_Horizontal) return;
    // Without this limit a small index would set an early column against the far edge and leave a
    // gap before it.
    FLast_Visible_Col = std::max(col, FMin_Last_Visible_Col);
    FFirst_Visible_Col = Lay_Out_Backward(FLast_Visible_Col);
    FPaint_Grid_Flag = Logic_True;
}

// ---- Heights and widths
// --------------------------------------------------------------------------

namespace {

// Stores a new value and answers whether it changed.
bool Store(int& field, int value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

void O_Custom_Grid::Fit_Client_Height() {
    // Fitting to the rows is no height asked for from outside.
    const int asked = F_Bounds_Height;
    set_ClientHeight(Rows_Client_Height());
    // A SetBounds call during the fit would record the fitted height; putting the earlier value
    // back lets Adjust_Grid fill the height the caller gave.
    F_Bounds_Height = asked;
}

void O_Custom_Grid::set_Header_Height(int h) {
    if (!Store(FHeader_Height, h)) return;
    Fit_Client_Height();
    Invalidate();
}

void O_Custom_Grid::set_Footer_Height(int h) {
    if (!Store(FFooter_Height, h)) return;
    Fit_Client_Height();
    Invalidate();
}

// The number of rows stays and the window grows or shrinks: 10 rows of one line going from 18 to
// 20 add 20 pixels.
void O_Custom_Grid::set_Row_Height(int h) {
    if (!Store(FRow_Height, h)) return;
    Fit_Client_Height();
    Invalidate();
}

void O_Custom_Grid::set_Line_Width(int w) {
    if (!Store(FLine_Width, w)) return;
    Fit_Client_Height();
    Invalidate();
}

void O_Custom_Grid::set_Height_In_Rows(int n) {
    // Cleared even when the count is unchanged: an explicit row count replaces an earlier height,
    // from which Adjust_Grid would otherwise compute the rows again.
    F_Bounds_Height = 0;
    if (!Store(FHeight_In_Rows, n)) return;
    Fit_Client_Height();
    Invalidate();
}

// Holds until the next Adjust_Grid, which counts the lines from the visible columns.
void O_Custom_Grid::set_Max_Lines(int n) {
    if (!Store(F_Max_Lines, n)) return;
    Fit_Client_Height();
    Invalidate();
}

void O_Custom_Grid::set_Footer_Draw(T_Logic on) {
    if (FFooter_Draw == on) return;
    FFooter_Draw = on;
    Fit_Client_Height();
    Invalidate();
}

void O_Custom_Grid::set_show_title(T_Logic on) {
    if (f_show_title == on) return;
    f_show_title = on;
    Fit_Client_Height();
    Invalidate();
    if (on == Logic_True) {
        // The label is made on first use. The rows move down by title_height through Content_Top,
        // not through the label.
        if (f_title_label == nullptr) {
            f_title_label = plat::Make<plat::Label>(this);
            f_title_label->set_AutoSize(false);
            f_title_label->set_Layout(plat::Text_Layout::center);
            f_title_label->set_Alignment(plat::Text_Align::center);
            f_title_label->set_Parent(this);
        }
        Refresh_Title();
    } else if (f_title_label != nullptr) {
        // The member is emptied before the label is freed, so code running meanwhile finds null
        // and not a dead label.
        std::exchange(f_title_label, nullptr)->Free();
    }
}

void O_Custom_Grid::Refresh_Title() {
    if (f_title_label == nullptr) return;
    f_title_label->SetBounds(0, 0, ClientWidth(), title_height);
    plat::Font font = Font_();
    if (UseDefaults())
        font = Font_From_Text(Get_Session_Defaults(session_id()).Title_Font_astext());
    font.Style |= plat::font_style::bold;
    const TColor font_color = Style_Grid_Item_Font_Color();
    if (font_color != clNone) font.Color_ = font_color;
    f_title_label->set_Font(font);
    TColor color = Style_Button_Focused_Color();
    if (color == clNone) color = plat::color::yellow;
    // The normal button colour wins over the focused one, and yellow is left for a style that has
    // neither.
    if (const TColor button = Style_Button_Normal_Color(); button != clNone) color = button;
    f_title_label->set_Color(color);
    f_title_label->set_Caption(Text_Of(F_Cap, Language()));
}

void O_Custom_Grid::set_grid_height_in_rows_by_height(int h) {
    // Takes a client height and keeps only the row count from it: set_Height_In_Rows clears
    // F_Bounds_Height, so Adjust_Grid will not fill this height again.
    set_Height_In_Rows(Rows_For_Client_Height(h));
}

void O_Custom_Grid::SetBounds(int left, int top, int width, int height) {
    // Without a parent the bounds are taken as given: no whole rows and no remembered height.
    if (Parent() == nullptr) {
        O_Control::SetBounds(left, top, width, height);
        return;
    }
    const int frame = Height() - ClientHeight();
    // Only a new height chooses the rows: a move keeps them.
    if (Row_Slot_Height() > 0 && height != Height()) {
        // The frame is taken off because rows are counted in client height. Asking for 165 with a
        // frame of 4, fixed parts of 65 and a slot of 19 gives 6 rows.
        FHeight_In_Rows = Rows_For_Client_Height(height - frame);
        F_Bounds_Height = height;
    }
    const bool width_changed = width != Width();
    // The height passed on is that of the whole rows, not the one asked for: in the same example
    // 65 + 114 + 4 = 183, while F_Bounds_Height keeps 165.
    O_Control::SetBounds(left, top, width, Rows_Client_Height() + frame);
    if (width_changed && FCols.count() > 0) {
        // A new width changes which columns fit, so scrolling is decided first, then the columns
        // are placed and the title is stretched to the new width.
        Check_Horizontal_Scroll();
        Lay_Out_Columns();
        Refresh_Title();
        FPaint_Grid_Flag = Logic_True;
    }
}

// Converts a client width to an outer one: at width 204 with a client width of 200, asking for 300
// sets 304.
void O_Custom_Grid::set_Actual_Width(int width) { set_Width(Width() + width - ClientWidth()); }

void O_Custom_Grid::Set_adjust_Width(int width) {
    // Right to left, the right edge stays: left 100 and width 200 changed to 150 moves the left
    // edge to 150, and the right stays at 300.
    if (Right_To_Left_Grid())
        SetBounds(Left() + Width() - width, Top(), width, Height());
    else
        set_Width(width);
}

void O_Custom_Grid::set_Horizontal_Center(T_Logic on) {
    F_Horizontal_Center = on;
    // Centres at the moment of the call, and only with a parent; the flag is stored either way.
    if (on == Logic_True && Parent() != nullptr) set_Left((Parent()->ClientWidth() - Width()) / 2);
}

void O_Custom_Grid::set_Vertical_Center(T_Logic on) {
    F_Vertical_Center = on;
    if (on == Logic_True && Parent() != nullptr) set_Top((Parent()->ClientHeight() - Height()) / 2);
}

void O_Custom_Grid::Set_Grid_Dim_Ratio(double ratio) {
    // Cuts off fractions: 18 at a ratio of 1.25 becomes 22. The fields are written directly,
    // without the setters, so nothing is refitted or repainted in between. FLine_Width is not
    // scaled.
    auto scaled = [ratio](int v) { return static_cast<int>(std::trunc(v * ratio)); };
    FHeader_Height = scaled(FHeader_Height);
    FRow_Height = scaled(FRow_Height);
    FFooter_Height = scaled(FFooter_Height);
    for (O_Column* col : FCols) {
        col->FCol_Width = scaled(col->Col_Width());
        col->SetBounds(col->Left(), col->Top(), scaled(col->Width()), col->Height());
    }
}

void O_Custom_Grid::ChangeScale(int m, int d) {
    // Equal values change nothing, and a zero divisor has no ratio.
    if (m == d || d == 0) return;
    const int width = Width();
    O_Control::ChangeScale(m, d);
    Set_Grid_Dim_Ratio(static_cast<double>(m) / d);
    if (Width() == width) {
        auto scaled = [m, d](int v) {
            return static_cast<int>(std::lround(static_cast<double>(v) * m / d));
        };
        // Reached when the base class left the width as it was. The base SetBounds is called so
        // that the grid's own version does not choose a new row count from the scaled height.
        O_Control::SetBounds(scaled(Left()), scaled(Top()), scaled(Width()), scaled(Height()));
        if (FHeight_In_Rows > 0) FRow_Height = Height() / FHeight_In_Rows;
        // The rows now fill the scaled height: no earlier height is to be filled again.
        F_Bounds_Height = 0;
    }
}

// ---- Scroll bars
// ---------------------------------------------------------------------------------

void O_Custom_Grid::Set_Scroll_Bars() {
    int shown_cols = 0;
    for (O_Column* col : FCols)
        if (col->Is_Hidden() == Logic_False) ++shown_cols;
    const auto set_range = [this](plat::Scroll_Kind bar, int count) {
        if (count == 0) {
            // A minimum of 0 also marks the bar as empty: Set_Vertical_Scroll_Pos and
            // Set_Horizontal_Scroll_Pos leave such a bar alone.
            Set_Scroll_Range(bar, 0, 1);
            set_Scroll_Enabled(bar, false);
            return;
        }
        // A single row or column gets the range 1 to 2, so that the ends differ.
        Set_Scroll_Range(bar, 1, count == 1 ? 2 : count);
        set_Scroll_Enabled(bar, true);
    };
    set_Vertical_Bar_Left(Right_To_Left_Grid());
    set_range(plat::Scroll_Kind::horizontal, shown_cols);
    set_range(plat::Scroll_Kind::vertical, Row_Count());
    // Must follow the ranges, because the positions are computed from each bar's minimum and
    // maximum.
    Adjust_ScrollIng();
}

}  // namespace qzv
