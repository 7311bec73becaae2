/*
 * Works out the sizes, offsets and page position of a print preview and draws nothing itself. The
 * free functions keep no state and take the zoom as a percentage. The pager holds the page count,
 * the current page and the zoom, and its buttons and status text are derived from these on each
 * call. Paging has no effect until a positive page count is set.
 */
#include "reports/engine/preview_rules.h"

#include <cmath>

#include "core/numbers.h"

namespace qzv {

T_Preview_Size Preview_Page_Size(int screen_ppi, int printer_width, int printer_height,
                                 int printer_ppi_x, int printer_ppi_y) {
    // Guards the divisions below. With 96 pixels per inch on screen, 4960 printer pixels at 600
    // per inch give 794.
    if (printer_ppi_x <= 0 || printer_ppi_y <= 0) return {};
    return {Mul_Div(screen_ppi, printer_width, printer_ppi_x),
            Mul_Div(screen_ppi, printer_height, printer_ppi_y)};
}

int Preview_Scroll_Range(int page_length, int zoom) {
    return static_cast<int>(std::lround(page_length * zoom / 100.0)) + 12;
}

long double Preview_Horizontal_Scale(int report_width, int page_width, bool fit_to_page) {
    // A report 1000 wide on a page of 800 gets 0.8; a narrower one is not enlarged.
    if (fit_to_page && report_width > page_width && report_width > 0)
        return static_cast<long double>(page_width) / report_width;
    return 1;
}

namespace {
// Centring ignores the scroll position. A client of 800 and a size of 600 give 100; with 595 in
// 600 the free half is 2, below 5, so the result is 5 less the scroll.
int preview_offset(int client, int size, int scroll) {
    const int free_half = (client - size) / 2;
    return free_half < 5 ? 5 - scroll : free_half;
}
}  // namespace

T_Rect Preview_Page_Rect(int picture_width, int picture_height, int zoom, int client_width,
                         int client_height, int scroll_x, int scroll_y) {
    const int width = static_cast<int>(std::lround(picture_width * zoom / 100.0)) + 1;
    const int height = static_cast<int>(std::lround(picture_height * zoom / 100.0)) + 1;
    const int left = preview_offset(client_width, width, scroll_x);
    const int top = preview_offset(client_height, height, scroll_y);
    return {left, top, left + width, top + height};
}

// A negative count is taken as 0; the zoom is kept.
void O_Preview_Pager::set_Page_Count(int count) {
    F_Page_Count = count > 0 ? count : 0;
    F_Current_Page = 0;
}

// The limits are multiples of the step, so the zoom lands exactly on 200 and cannot pass it.
void O_Preview_Pager::Zoom_In() {
    if (F_Zoom < Max_Zoom) F_Zoom += Zoom_Step;
}

void O_Preview_Pager::Zoom_Out() {
    if (F_Zoom > Min_Zoom) F_Zoom -= Zoom_Step;
}

void O_Preview_Pager::First() { F_Current_Page = 0; }

void O_Preview_Pager::Prev() {
    if (F_Current_Page > 0) --F_Current_Page;
}

// Without pages the bound is -1, so the page stays 0.
void O_Preview_Pager::Next() {
    if (F_Current_Page < F_Page_Count - 1) ++F_Current_Page;
}

void O_Preview_Pager::Last() {
    if (F_Page_Count > 0) F_Current_Page = F_Page_Count - 1;
}

// These conditions mirror the checks in the moves above; change both together.
O_Preview_Buttons O_Preview_Pager::Buttons() const {
    O_Preview_Buttons b;
    b.Next = b.Last = F_Page_Count > 0 && F_Current_Page < F_Page_Count - 1;
    b.First = b.Prev = F_Page_Count > 0 && F_Current_Page > 0;
    b.Zoom_In = F_Zoom < Max_Zoom;
    b.Zoom_Out = F_Zoom > Min_Zoom;
    return b;
}

std::string O_Preview_Pager::Status_Text(T_Language language) const {
    const int shown = F_Page_Count > 0 ? F_Current_Page + 1 : 0;
    if (language == ARABIC)
        return "صفحة رقم : " + std::to_string(shown) + " من " + std::to_string(F_Page_Count);
    return "Page No : " + std::to_string(shown) + " From " + std::to_string(F_Page_Count);
}

}  // namespace qzv
