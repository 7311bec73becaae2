#include "reports/engine/desktop/draw_report.h"

#include "reports/engine/desktop/report_canvas_painter.h"
#include "reports/engine/draw_report_rules.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_config.h"
#include "reports/engine/rep_table_base.h"
#include "reports/engine/report_pages.h"
#include "reports/engine/report_surface.h"

namespace qzv {

void O_DrawReport::set_Report(O_CustomReport* report) {
    F_Report = report;
    F_Selected = nullptr;
    if (report != nullptr) {
        set_Range(plat::Scroll_Kind::horizontal, report->NetReportWidth());
        set_Range(plat::Scroll_Kind::vertical, report->ReportHeight());
    }
    Invalidate();
}

void O_DrawReport::Paint(plat::Canvas& canvas) {
    canvas.brush = {plat::color::white, plat::Brush_Style::solid};
    canvas.Fill_Rect({0, 0, Width(), Height()});
    if (F_Report == nullptr) return;
    Report_Canvas_Painter painter(canvas);
    F_Report->PaintRatioScrolledPage(painter, F_Report->Current_Page(),
                                     Position(plat::Scroll_Kind::horizontal),
                                     Position(plat::Scroll_Kind::vertical), 1, 1);
}

O_Element* O_DrawReport::element_at(int x, int y) const {
    if (F_Report == nullptr || F_Report->valid_page_no(F_Report->Current_Page()) != Logic_True)
        return nullptr;
    return Element_At(*F_Report->Pages().Get_Item(F_Report->Current_Page()), x, y,
                      Position(plat::Scroll_Kind::horizontal),
                      Position(plat::Scroll_Kind::vertical));
}

namespace {
O_Rep_Column* drawn_column(const O_Element* e) {
    if (e == nullptr || e->Parent_Item == nullptr || !e->Parent_Item->Is_Rep_Column())
        return nullptr;
    return static_cast<O_Rep_Column*>(e->Parent_Item);
}
}  // namespace

void O_DrawReport::MouseDown(plat::Mouse_Button button, plat::Shift_State shift, int x, int y) {
    plat::Scroll_Box::MouseDown(button, shift, x, y);
    F_Mouse_Down = true;
    F_Selected = element_at(x, y);
    if (F_Selected == nullptr) return;
    const T_Rect r = F_Selected->AdjustedRect(Position(plat::Scroll_Kind::horizontal),
                                              Position(plat::Scroll_Kind::vertical));
    F_Resizing = drawn_column(F_Selected) != nullptr &&
                 Column_Resize_Spot(r, x, F_Selected->right2left());
}

void O_DrawReport::MouseMove(plat::Shift_State shift, int x, int y) {
    plat::Scroll_Box::MouseMove(shift, x, y);
    if (F_Selected == nullptr || F_Mouse_Down) return;
    const T_Rect r = F_Selected->AdjustedRect(Position(plat::Scroll_Kind::horizontal),
                                              Position(plat::Scroll_Kind::vertical));
    if (drawn_column(F_Selected) != nullptr) {
        F_Resizing = Column_Resize_Spot(r, x, F_Selected->right2left());
        set_Cursor(F_Resizing ? plat::Cursor::size_we : plat::Cursor::default_cursor);
    } else if (F_Selected->Element_Parent == epItem) {
        F_Resizing = Item_Resize_Spot(r, y);
        set_Cursor(F_Resizing ? plat::Cursor::size_ns : plat::Cursor::default_cursor);
    } else {
        F_Resizing = false;
        set_Cursor(plat::Cursor::default_cursor);
    }
}

void O_DrawReport::MouseUp(plat::Mouse_Button button, plat::Shift_State shift, int x, int y) {
    plat::Scroll_Box::MouseUp(button, shift, x, y);
    F_Mouse_Down = false;
    O_Element* target = element_at(x, y);
    if (F_Selected == nullptr || target == nullptr) {
        F_Resizing = false;
        return;
    }
    const T_Rect r = F_Selected->AdjustedRect(Position(plat::Scroll_Kind::horizontal),
                                              Position(plat::Scroll_Kind::vertical));
    O_Rep_Column* dragged = drawn_column(F_Selected);
    O_Rep_Column* dropped_on = drawn_column(target);
    O_Rep_Custom_Item* changed = nullptr;
    if (dragged != nullptr && dropped_on != nullptr) {
        if (F_Resizing) {
            const long double ratio =
                dragged->Table() != nullptr ? dragged->Table()->Get_Columns_Ratio() : 1;
            if (const int width = Resized_Column_Width(r, x, F_Selected->right2left(), ratio);
                width > 0) {
                dragged->set_Width(width);
                changed = dragged;
            }
        } else if (dragged != dropped_on) {
            dragged->order = Dropped_Column_Order(dragged->order, dropped_on->order);
            if (dragged->Table() != nullptr) dragged->Table()->Sort_Columns();
            changed = dragged;
        }
    } else if (F_Resizing && F_Selected->Element_Parent == epItem && r.top < y) {
        if (O_Rep_Custom_Item* item = F_Selected->Parent_Item) {
            item->set_Height(item->Height() + (y - r.bottom));
            changed = item;
        } else {
            T_Rect own = F_Selected->ARect();
            own.bottom += y - r.bottom;
            F_Selected->set_ARect(own);
        }
    }
    F_Resizing = false;
    if (changed != nullptr) look_changed(*changed);
    Invalidate();
}

void O_DrawReport::look_changed(O_Rep_Custom_Item& item) {
    if (F_Report->Rep_Config_Class)
        if (TRep_Config* config = F_Report->Rep_Config_Class()) config->Put_Item(item);
    if (On_Look_Changed) On_Look_Changed();
    // The pages were laid out again: the elements the canvas knew are gone.
    F_Selected = nullptr;
}

}  // namespace qzv
