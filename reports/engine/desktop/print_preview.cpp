/*
 * Shows one report page through a picture kept in memory: Rebuild paints the page into the bitmap
 * F_Page, and Paint stretches that bitmap onto the scrolling canvas at the current zoom. A tool
 * bar button moves F_Pager, and Refresh then carries the pager's zoom and page into the canvas,
 * the button states and the status line. A new page number leads to a redrawn bitmap, a new zoom
 * just to new scroll ranges and a repaint. O_PrnPrev::Create must run before Preview_Report, which
 * uses the canvas made there.
 */
#include "reports/engine/desktop/print_preview.h"

#include "platform/gui/application.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/report_canvas_painter.h"
#include "reports/engine/report_surface.h"
#include "ui/forms/tool_bars.h"

namespace qzv {

O_Preview::O_Preview(plat::Component* owner) : plat::Scroll_Box(owner) {}

void O_Preview::Create() {
    plat::Scroll_Box::Create();
    set_Color(plat::color::white);
    const plat::Printer printer;
    const int ppi = printer.PixelsPerInch();
    const T_Preview_Size page =
        Preview_Page_Size(plat::Screen::Instance().PixelsPerInch(), printer.PageWidth(),
                          printer.PageHeight(), ppi, ppi);
    Set_Page_Size(page.Width, page.Height);
}

// The scroll ranges derive from the bitmap's size, so they are set again here. Nothing is painted
// into the resized picture until Rebuild runs.
void O_Preview::Set_Page_Size(int width, int height) {
    F_Page.set_Size(width, height);
    set_ranges();
}

void O_Preview::set_ranges() {
    set_Range(plat::Scroll_Kind::horizontal, Preview_Scroll_Range(F_Page.Width(), F_Zoom));
    set_Range(plat::Scroll_Kind::vertical, Preview_Scroll_Range(F_Page.Height(), F_Zoom));
}

void O_Preview::set_ZoomRatio(int zoom) {
    if (zoom == F_Zoom) return;
    F_Zoom = zoom;
    set_ranges();
    Invalidate();
}

void O_Preview::set_CurrentPage(int page) {
    if (page == F_Current_Page) return;
    F_Current_Page = page;
    // A page number the report lacks is still stored, but the picture stays as it was.
    if (F_Report != nullptr && F_Report->valid_page_no(page) == Logic_True) Rebuild();
}

void O_Preview::Rebuild() {
    // Cleared first, so that without a report, or with a page number the report lacks, a blank
    // page remains.
    F_Page.Canvas_().brush = {plat::color::white, plat::Brush_Style::solid};
    F_Page.Canvas_().Fill_Rect({0, 0, F_Page.Width(), F_Page.Height()});
    if (F_Report != nullptr && !F_Page.Empty() &&
        F_Report->valid_page_no(F_Current_Page) == Logic_True) {
        // Painted at the report's own size with just the width scaled; the vertical scale stays 1,
        // so what lies below the picture's height is cut off by the copy.
        plat::Bitmap page(F_Report->NetReportWidth(), F_Report->ReportHeight());
        page.Canvas_().brush = {plat::color::white, plat::Brush_Style::solid};
        page.Canvas_().Fill_Rect({0, 0, page.Width(), page.Height()});
        Report_Canvas_Painter painter(page.Canvas_());
        F_Report->PaintRatioScrolledPage(
            painter, F_Current_Page, 0, 0,
            Preview_Horizontal_Scale(F_Report->NetReportWidth(), F_Page.Width(), Fit_To_Page), 1);
        F_Page.Canvas_().Draw(0, 0, page);
    }
    Invalidate();
}

void O_Preview::Paint(plat::Canvas& canvas) {
    canvas.brush = {plat::color::white, plat::Brush_Style::solid};
    canvas.Fill_Rect({0, 0, Width(), Height()});
    const T_Rect r = Preview_Page_Rect(F_Page.Width(), F_Page.Height(), F_Zoom, ClientWidth(),
                                       ClientHeight(), Position(plat::Scroll_Kind::horizontal),
                                       Position(plat::Scroll_Kind::vertical));
    canvas.brush = {plat::color::black, plat::Brush_Style::solid};
    canvas.Frame_Rect({r.left, r.top, r.right, r.bottom});
    // Inset by one pixel to keep the frame visible: a page rectangle from 10 to 210 gets its
    // picture from 11 to 209.
    if (!F_Page.Empty())
        canvas.Stretch_Draw({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, F_Page);
}

void O_PrnPrev::Create() {
    o_preForm::Create();
    set_Name("PRN_PREV");
    set_BorderStyle(plat::Border_Style::sizeable);
    set_ClientWidth(800);
    set_ClientHeight(600);
    set_KeyPreview(true);
    F_ToolBar = plat::Make<O_PrnPrevForm_ToolBar>(this);
    F_ToolBar->set_Parent(this);
    F_ToolBar->set_Align(plat::Align::top);
    F_ToolBar->assign_btn_event("SYS_BTN_FIRST", [this](plat::Component*) {
        F_Pager.First();
        Refresh();
    });
    F_ToolBar->assign_btn_event("SYS_BTN_PREV", [this](plat::Component*) {
        F_Pager.Prev();
        Refresh();
    });
    F_ToolBar->assign_btn_event("SYS_BTN_NEXT", [this](plat::Component*) {
        F_Pager.Next();
        Refresh();
    });
    F_ToolBar->assign_btn_event("SYS_BTN_LAST", [this](plat::Component*) {
        F_Pager.Last();
        Refresh();
    });
    F_ToolBar->assign_btn_event("SYS_BTN_ZOOM_IN", [this](plat::Component*) {
        F_Pager.Zoom_In();
        Refresh();
    });
    F_ToolBar->assign_btn_event("SYS_BTN_ZOOM_OUT", [this](plat::Component*) {
        F_Pager.Zoom_Out();
        Refresh();
    });
    F_Status = plat::Make<plat::Label>(this);
    F_Status->set_Parent(this);
    F_Status->set_Align(plat::Align::bottom);
    F_Status->set_Height(20);
    F_Preview = plat::Make<O_Preview>(this);
    F_Preview->set_Parent(this);
    F_Preview->set_Align(plat::Align::client);
    Refresh();
}

// The report and the page count go in before Set_Lang, whose Refresh reads both. Rebuild is called
// outright because set_CurrentPage skips a number equal to the stored one, which would leave the
// former report's picture. The canvas keeps the bare pointer, so the report must outlive its use
// here.
void O_PrnPrev::Preview_Report(O_CustomReport* report, T_Language language) {
    F_Preview->set_Report(report);
    F_Pager.set_Page_Count(report != nullptr ? report->PageCount() : 0);
    Set_Lang(language);
    F_Preview->Rebuild();
}

void O_PrnPrev::Set_Lang(T_Language language) {
    o_preForm::Set_Lang(language);
    // The canvas is the last child Create makes, so once it exists the bar and status line that
    // Refresh uses do too.
    if (F_Preview != nullptr) Refresh();
}

std::string O_PrnPrev::Status_Text() const { return F_Pager.Status_Text(Language()); }

void O_PrnPrev::Refresh() {
    F_Preview->set_ZoomRatio(F_Pager.Zoom());
    F_Preview->set_CurrentPage(F_Pager.Current_Page());
    const O_Preview_Buttons b = F_Pager.Buttons();
    // Paging needs a report as well as the pager's consent; zooming depends on the pager alone.
    const bool paging = F_Preview->Report() != nullptr;
    F_ToolBar->Status_Btn("SYS_BTN_FIRST", Bool_To_Logic(paging && b.First));
    F_ToolBar->Status_Btn("SYS_BTN_PREV", Bool_To_Logic(paging && b.Prev));
    F_ToolBar->Status_Btn("SYS_BTN_NEXT", Bool_To_Logic(paging && b.Next));
    F_ToolBar->Status_Btn("SYS_BTN_LAST", Bool_To_Logic(paging && b.Last));
    F_ToolBar->Status_Btn("SYS_BTN_ZOOM_IN", Bool_To_Logic(b.Zoom_In));
    F_ToolBar->Status_Btn("SYS_BTN_ZOOM_OUT", Bool_To_Logic(b.Zoom_Out));
    F_Status->set_Caption(Status_Text());
}

void O_PrnPrev::KeyDown(plat::Key_Code& key, plat::Shift_State shift) {
    // A key the bar has handled is zeroed, so the base form does not act on it again.
    if (F_ToolBar->Page_Key(key, shift)) key = 0;
    o_preForm::KeyDown(key, shift);
}

}  // namespace qzv
