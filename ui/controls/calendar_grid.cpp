// The calendar grid: cells drawn from the model's texts, the selection kept on day cells.
#include "ui/controls/calendar_grid.h"

#include "core/numbers.h"

namespace qzv {

// Draws a month as a grid and turns selections back into dates, joining the grid base class to the
// model that does the date arithmetic. A click, or a key that moves the selection, reads the text
// of the chosen cell and passes it to the model as a day. The model stores the new date and calls
// back twice: Month_Placed moves the focus and repaints, then Date_Changed informs the listener.
O_Calendar::O_Calendar(plat::Component* owner) : plat::Custom_Grid(owner) {}

void O_Calendar::Create() {
    plat::Custom_Grid::Create();
    set_ScrollBars(plat::Scroll_Bars::none);
    set_ColCount(cols);
    set_RowCount(rows);
    set_FixedCols(0);
    set_FixedRows(1);
    set_Options((Options() | plat::grid_option::draw_focus_selected) &
                ~(plat::grid_option::range_select | plat::grid_option::row_sizing |
                  plat::grid_option::col_sizing));
    Resize();
    // The model's constructor placed the month without touching the grid, so the focus reaches the
    // current day only here, once the rows and columns exist.
    UpdateCalendar();
}

void O_Calendar::Notification(plat::Component* c, plat::Operation op) {
    plat::Custom_Grid::Notification(c, op);
    if (op == plat::Operation::remove && c == fcontrol) fcontrol = nullptr;
}

void O_Calendar::set_Control(plat::Control* control) {
    // The old control's free notification is given up only when the control really changes;
    // setting the same one again keeps it.
    if (fcontrol != nullptr && fcontrol != control) RemoveFreeNotification(fcontrol);
    fcontrol = control;
    if (control != nullptr) FreeNotification(control);
}

void O_Calendar::DrawCell(int col, int row, const plat::Rect& rect, unsigned state) {
    plat::Canvas* canvas = Paint_Canvas();
    if (canvas != nullptr) {
        canvas->brush.Style = plat::Brush_Style::clear;
        plat::Rect r = rect;
        unsigned flags = plat::text_flags::center | plat::text_flags::vcenter |
                         plat::text_flags::single_line | plat::text_flags::no_prefix;
        if (Mirrored()) flags |= plat::text_flags::rtl_reading;
        canvas->Draw_Text(r, Cell_Text(col, row), flags);
    }
    plat::Custom_Grid::DrawCell(col, row, rect, state);
}

bool O_Calendar::SelectCell(int col, int row) {
    return Can_Select(col, row) && plat::Custom_Grid::SelectCell(col, row);
}

void O_Calendar::Click() {
    plat::Custom_Grid::Click();
    const std::string text = Cell_Text(Col(), Row());
    // A blank cell chooses nothing, and set_Day ignores the day that is already current.
    if (!text.empty()) set_Day(Text_To_Int(text));
}

void O_Calendar::KeyDown(plat::Key_Code& key, plat::Shift_State shift) {
    // Remembered before the base class handles the key, as comparing positions afterwards is how a
    // move is noticed.
    const int col = Col(), row = Row();
    plat::Custom_Grid::KeyDown(key, shift);
    if (Col() != col || Row() != row) Click();
}

void O_Calendar::Date_Changed() {
    if (OnChange) OnChange(this);
}

void O_Calendar::Month_Placed() {
    // Runs while the model is updating, when Can_Select disregards the read-only state.
    Focus_Cell(Day_Col(), Day_Row(), false);
    Invalidate();
}

void O_Calendar::Resize() {
    plat::Custom_Grid::Resize();
    // Without columns or rows the divisions below would divide by zero.
    if (ColCount() == 0 || RowCount() == 0) return;
    // Grid lines are taken off before dividing, and the remainder stays unused: 207 wide with 7
    // lines of 1 gives (207 - 7) / 7 = 28 per column and 4 pixels over.
    set_DefaultColWidth((ClientWidth() - ColCount() * GridLineWidth()) / ColCount());
    set_DefaultRowHeight((ClientHeight() - RowCount() * GridLineWidth()) / RowCount());
}

}  // namespace qzv
