// The print preview's arithmetic: the page size of the default printer in screen pixels, the
// zoom steps, the paging over the report's pages with the buttons it enables, the status text,
// the squeeze of a report wider than the page and the placing of the page in the window.
// Pages are counted from 0 inside and shown to the operator from 1: the preview opens on the
// first page, and the status and the buttons follow what the operator sees.
#pragma once

#include <string>

#include "core/enumerations.h"

namespace qzv {

struct T_Preview_Size {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const T_Preview_Size&, const T_Preview_Size&) = default;
};

// The printer's page in screen pixels: its pixels × screen pixels per inch ÷ its resolution,
// rounded; 0 × 0 without a printer (a resolution of 0).
T_Preview_Size Preview_Page_Size(int screen_ppi, int printer_width, int printer_height,
                                 int printer_ppi_x, int printer_ppi_y);

// The scroll range of one direction: the page length at the zoom, rounded, plus 12.
int Preview_Scroll_Range(int page_length, int zoom);

// The horizontal scale a page is drawn at: a report wider than the page is squeezed to it when
// fitting is on; the vertical scale stays 1.
long double Preview_Horizontal_Scale(int report_width, int page_width, bool fit_to_page);

// The page's rectangle in the window: the picture at the zoom plus one pixel, centred in the
// client area, or 5 pixels in (less the scroll position) where it does not fit.
T_Rect Preview_Page_Rect(int picture_width, int picture_height, int zoom, int client_width,
                         int client_height, int scroll_x, int scroll_y);

struct O_Preview_Buttons {
    bool First = false;
    bool Prev = false;
    bool Next = false;
    bool Last = false;
    bool Zoom_In = false;
    bool Zoom_Out = false;
};

class O_Preview_Pager {
public:
    static constexpr int Min_Zoom = 10;
    static constexpr int Max_Zoom = 200;
    static constexpr int Zoom_Step = 10;

    // The report's pages (0 without a report); the first page when there are any.
    void set_Page_Count(int count);
    int Page_Count() const { return F_Page_Count; }
    // The page shown, counted from 0.
    int Current_Page() const { return F_Current_Page; }
    int Zoom() const { return F_Zoom; }

    void Zoom_In();
    void Zoom_Out();
    void First();
    void Prev();
    void Next();
    void Last();

    O_Preview_Buttons Buttons() const;
    // "Page No : n From count" (Arabic "صفحة رقم : n من count"), n counted from 1, 0 without
    // pages.
    std::string Status_Text(T_Language language) const;

private:
    int F_Page_Count = 0;
    int F_Current_Page = 0;
    int F_Zoom = 100;
};

}  // namespace qzv
