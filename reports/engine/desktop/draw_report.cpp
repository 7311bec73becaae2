/*
 * Shows a report's current page scrolled and zoomed, and turns mouse, key and menu input into
 * changes of the report's look. Painting and hit-testing use the same scroll and zoom conversions.
 * A mouse press records the selected element, on which the release and the menu commands then
 * work. A change to a report item ends in look_changed, which stores the item, has the report form
 * lay out the pages again and drops the selection, because element pointers don't outlive a
 * layout. Changes that touch only drawn elements just repaint.
 */
#include "reports/engine/desktop/draw_report.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/gui/dialogs.h"
#include "platform/gui/menus.h"
#include "reports/engine/desktop/graph_form.h"
#include "reports/engine/desktop/report_canvas_painter.h"
#include "reports/engine/draw_report_rules.h"
#include "reports/engine/graph_values.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_config.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/rep_table_base.h"
#include "reports/engine/report_pages.h"
#include "reports/engine/report_surface.h"
#include "reports/engine/report_surface_rules.h"

namespace qzv {

void O_DrawReport::set_Report(O_CustomReport* report) {
    F_Report = report;
    // The selected element belongs to the pages of the former report and must not be used with the
    // new one.
    F_Selected = nullptr;
    if (report != nullptr) {
        // The bars move in zoomed pixels: a report 800 wide at 150 percent gets a range of 1200.
        set_Range(plat::Scroll_Kind::horizontal, report->NetReportWidth() * F_Zoom / 100);
        set_Range(plat::Scroll_Kind::vertical, report->ReportHeight() * F_Zoom / 100);
    }
    Invalidate();
}

void O_DrawReport::set_Zoom_Percent(int percent) {
    // Zero or a negative percentage falls back to 100, which keeps zoom_ratio above zero;
    // report_scroll and element_at divide by it.
    F_Zoom = percent > 0 ? percent : 100;
    Invalidate();
}

void O_DrawReport::Scroll_Step(plat::Scroll_Kind bar, plat::Scroll_Code code, int position) {
    // The position is compared before and after the base class has moved, so a linked view hears
    // the distance really scrolled, not the one asked for. A step that moves nothing neither
    // repaints nor calls On_Scrolled.
    const int before = Position(bar);
    plat::Scroll_Box::Scroll_Step(bar, code, position);
    const int delta = Position(bar) - before;
    if (delta != 0) {
        Invalidate();
        if (On_Scrolled) On_Scrolled(bar, delta);
    }
}

void O_DrawReport::Paint(plat::Canvas& canvas) {
    // The whole view is whitened first, so without a report it shows blank rather than its former
    // content.
    canvas.brush = {plat::color::white, plat::Brush_Style::solid};
    canvas.Fill_Rect({0, 0, Width(), Height()});
    if (F_Report == nullptr) return;
    Report_Canvas_Painter painter(canvas);
    F_Report->PaintRatioScrolledPage(
        painter, F_Report->Current_Page(), report_scroll(plat::Scroll_Kind::horizontal),
        report_scroll(plat::Scroll_Kind::vertical), zoom_ratio(), zoom_ratio());
}

void O_DrawReport::Follow_Position(plat::Scroll_Kind bar, int position) {
    // Slot 0 is horizontal and slot 1 vertical, as in Shown_Position; a negative position is held
    // at 0.
    F_Followed[bar == plat::Scroll_Kind::horizontal ? 0 : 1] = std::max(0, position);
    Invalidate();
}

int O_DrawReport::Shown_Position(plat::Scroll_Kind bar) const {
    // A range of its own wins, so a followed position has no effect on a bar that can scroll.
    if (Range(bar) > 0) return Position(bar);
    return F_Followed[bar == plat::Scroll_Kind::horizontal ? 0 : 1];
}

int O_DrawReport::report_scroll(plat::Scroll_Kind bar) const {
    // Turns zoomed pixels back into report pixels, rounded to the nearest: position 300 at 150
    // percent is 200 in the report.
    return static_cast<int>(std::lround(Shown_Position(bar) / zoom_ratio()));
}

// The scroll is applied in report pixels and the result scaled afterwards, so the rectangle can be
// compared directly with mouse coordinates.
T_Rect O_DrawReport::shown_rect(const O_Element& e) const {
    return scale_rect(e.AdjustedRect(report_scroll(plat::Scroll_Kind::horizontal),
                                     report_scroll(plat::Scroll_Kind::vertical)),
                      zoom_ratio(), zoom_ratio());
}

// Goes the opposite way to shown_rect: the view's point is brought back to report pixels, so x 150
// at 150 percent is looked up as 100. The page number is checked first because Get_Item is
// dereferenced at once.
O_Element* O_DrawReport::element_at(int x, int y) const {
    if (F_Report == nullptr || F_Report->valid_page_no(F_Report->Current_Page()) != Logic_True)
        return nullptr;
    const auto unzoomed = [this](int pixels) {
        return static_cast<int>(std::lround(pixels / zoom_ratio()));
    };
    return Element_At(*F_Report->Pages().Get_Item(F_Report->Current_Page()), unzoomed(x),
                      unzoomed(y), report_scroll(plat::Scroll_Kind::horizontal),
                      report_scroll(plat::Scroll_Kind::vertical));
}

namespace {
// The Is_Rep_Column test is what allows the static_cast. An element that is missing, belongs to no
// item or belongs to another kind of item gives nullptr, so callers can use the result as the test
// for a column.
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
    // The report is told of a null selection too, so a press on an empty spot clears its selected
    // element.
    if (F_Report != nullptr) F_Report->set_Selected_Element(F_Selected);
    if (F_Selected == nullptr) return;
    const T_Rect r = shown_rect(*F_Selected);
    // Tested at the press itself, so a column can be resized even if no mouse move over its edge
    // came before.
    F_Resizing =
        drawn_column(F_Selected) != nullptr && Column_Resize_Spot(r, x, F_Selected->right2left());
}

void O_DrawReport::MouseMove(plat::Shift_State shift, int x, int y) {
    plat::Scroll_Box::MouseMove(shift, x, y);
    // While a button is down the resize state stays as the press left it, and MouseUp can rely on
    // it. Otherwise the cursor would turn a resize into a column move as soon as it left the edge.
    if (F_Selected == nullptr || F_Mouse_Down) return;
    const T_Rect r = shown_rect(*F_Selected);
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
    // Releasing outside any element cancels the drag and changes nothing.
    if (F_Selected == nullptr || target == nullptr) {
        F_Resizing = false;
        return;
    }
    const T_Rect r = shown_rect(*F_Selected);
    O_Rep_Column* dragged = drawn_column(F_Selected);
    O_Rep_Column* dropped_on = drawn_column(target);
    O_Rep_Custom_Item* changed = nullptr;
    // Both ends of the drag must lie on columns. A drag begun at the edge resizes the column; any
    // other drag moves it, unless it ends on the column it started from.
    if (dragged != nullptr && dropped_on != nullptr) {
        if (F_Resizing) {
            // The width in report pixels: the drag is measured on the zoomed page.
            const long double ratio =
                (dragged->Table() != nullptr ? dragged->Table()->Get_Columns_Ratio() : 1) *
                zoom_ratio();
            // The ratio joins the table's column scaling with the zoom: a columns ratio of 0.8 at
            // 150 percent gives 1.2. If no positive width results, the column keeps its own and no
            // new layout is asked for.
            if (const int width = Resized_Column_Width(r, x, F_Selected->right2left(), ratio);
                width > 0) {
                dragged->set_Width(width);
                changed = dragged;
            }
        } else if (dragged != dropped_on) {
            // The new order number takes effect through the sort that follows; a column without a
            // table only keeps the number.
            dragged->order = Dropped_Column_Order(dragged->order, dropped_on->order);
            if (dragged->Table() != nullptr) dragged->Table()->Sort_Columns();
            changed = dragged;
        }
    } else if (F_Resizing && F_Selected->Element_Parent == epItem && r.top < y) {
        const int grown = static_cast<int>(std::lround((y - r.bottom) / zoom_ratio()));
        if (O_Rep_Custom_Item* item = F_Selected->Parent_Item) {
            item->set_Height(item->Height() + grown);
            changed = item;
        } else {
            T_Rect own = F_Selected->ARect();
            own.bottom += grown;
            F_Selected->set_ARect(own);
        }
    }
    F_Resizing = false;
    // Comes after all use of F_Selected, because look_changed clears it and the elements may be
    // gone after the layout.
    if (changed != nullptr) look_changed(*changed);
    Invalidate();
}

void O_DrawReport::KeyDown(plat::Key_Code& key, plat::Shift_State shift) {
    T_Report_Key arrow{};
    switch (key) {
        case plat::vk::left:
            arrow = T_Report_Key::left;
            break;
        case plat::vk::right:
            arrow = T_Report_Key::right;
            break;
        case plat::vk::up:
            arrow = T_Report_Key::up;
            break;
        case plat::vk::down:
            arrow = T_Report_Key::down;
            break;
        // Other keys go straight to the base class; arrow keys reach it as well, but after the
        // page has been scrolled.
        default:
            plat::Scroll_Box::KeyDown(key, shift);
            return;
    }
    if (F_Report != nullptr) {
        const bool horizontal = arrow == T_Report_Key::left || arrow == T_Report_Key::right;
        const plat::Scroll_Kind bar =
            horizontal ? plat::Scroll_Kind::horizontal : plat::Scroll_Kind::vertical;
        // Bits outside the keys mask are dropped. Ctrl counts only when it is the sole modifier:
        // with Ctrl and Shift together the first flag passed below is false and the second true.
        const unsigned modifiers = shift & plat::shift::keys;
        set_Position(bar,
                     Report_Key_Position(arrow, modifiers == plat::shift::ctrl, modifiers != 0,
                                         {Position(bar), Range(bar),
                                          horizontal ? ClientWidth() : ClientHeight(), Increment()},
                                         F_Report->ReportHeight()));
        Invalidate();
    }
    plat::Scroll_Box::KeyDown(key, shift);
}

// The menu object and its OnPopup handler are made once, while the entries are rebuilt at each
// call, so it can be called again for another language or other rights.
void O_DrawReport::Build_Popup_Menu(bool with_mail, bool administrator, T_Language language) {
    if (F_Menu == nullptr) {
        F_Menu = plat::Make<plat::Popup_Menu>(this);
        set_PopupMenu(F_Menu);
        F_Menu->OnPopup = [this](plat::Component*) { Popup_Opening(); };
    }
    F_Menu->Items().Clear();
    F_Menu->set_BiDiMode(language == ARABIC ? plat::BiDi_Mode::right_to_left
                                            : plat::BiDi_Mode::left_to_right);
    // The entries made so far by id, used to hang an entry under its parent. A parent must come
    // before its children in the list, or they land at the top level.
    std::map<std::string, plat::Menu_Item*> made;
    for (const O_Rep_Popup_Entry& e : Report_Popup_Entries(with_mail, administrator)) {
        auto* item = plat::Make<plat::Menu_Item>(F_Menu);
        item->set_Name(e.Id);
        const std::string& caption = language == ARABIC ? e.Arabic : e.Latin;
        // An entry without a caption becomes a separator, "-", and gets no command below.
        item->set_Caption(caption.empty() ? "-" : caption);
        if (e.Id != "_REP_ALIFN" && !caption.empty())
            item->OnClick = [this, id = e.Id](plat::Component*) { Run_Command(id); };
        const auto parent = made.find(e.Parent);
        (parent != made.end() ? *parent->second : F_Menu->Items()).Add(item);
        made[e.Id] = item;
    }
    // The sort entries stand hidden until a column header asks for them.
    for (const char* id : {"_SORT_ASCENDING", "_SORT_DESCENDING"})
        if (made.count(id) != 0) made[id]->set_Visible(false);
}

namespace {
// Searches depth first through the submenus, testing an item before its children, and gives
// nullptr if the id isn't in the menu.
plat::Menu_Item* rep_menu_item(const plat::Menu_Item& root, std::string_view id) {
    for (int i = 0; i < root.Count(); ++i) {
        plat::Menu_Item* item = root.Items(i);
        if (item->Name() == id) return item;
        if (plat::Menu_Item* found = rep_menu_item(*item, id)) return found;
    }
    return nullptr;
}

// Tells whether the table of the element's column has at least one visible group. An element
// outside a column, or a table that isn't an o_rep_table, counts as having none.
bool table_has_active_group(const O_Element* e) {
    const O_Rep_Column* column = drawn_column(e);
    const auto* table =
        column != nullptr ? dynamic_cast<const o_rep_table*>(column->Table()) : nullptr;
    if (table == nullptr) return false;
    for (int i = 0; i < table->Group_Count(); ++i)
        if (table->Get_Group(i)->IS_Visible() == Logic_True) return true;
    return false;
}
}  // namespace

void O_DrawReport::Popup_Opening() {
    if (F_Menu == nullptr || F_Report == nullptr) return;
    // Both the accessor and the configuration it returns may be missing; the two configuration
    // flags passed below are then false.
    const TRep_Config* config = F_Report->Rep_Config_Class ? F_Report->Rep_Config_Class() : nullptr;
    const O_Rep_Popup_State state =
        Report_Popup_State(F_Selected, table_has_active_group(F_Selected),
                           config != nullptr && !config->Rep_Id().empty(),
                           config != nullptr && config->Get("DEFAULT_REP") == "1");
    // An id that isn't in the menu is passed over, since Build_Popup_Menu may have left the entry
    // out.
    auto apply = [this](std::string_view id, auto&& change) {
        if (plat::Menu_Item* item = rep_menu_item(F_Menu->Items(), id)) change(*item);
    };
    for (const char* id : {"_SORT_ASCENDING", "_SORT_DESCENDING"})
        apply(id, [&](plat::Menu_Item& i) { i.set_Visible(state.Sort_Visible); });
    apply("_REP_SAVE_NORMAL", [&](plat::Menu_Item& i) { i.set_Enabled(state.Save_Enabled); });
    apply("_REP_LOAD_DEF", [&](plat::Menu_Item& i) { i.set_Enabled(state.Load_Default_Enabled); });
    for (const char* id : {"_REP_DRAW_GRAPH", "_REP_SEPARATOR_02"})
        apply(id, [&](plat::Menu_Item& i) { i.set_Enabled(state.Graph_Enabled); });
}

void O_DrawReport::Run_Command(std::string_view id) {
    if (F_Report == nullptr) return;
    // Configuration commands concern the whole report, so they are handed on before the selection
    // is tested and work with nothing selected.
    if (id.starts_with("_REP_SAVE") || id.starts_with("_REP_LOAD") || id == "_REP_DELETE" ||
        id == "_REP_RESTORE" || id == "_REP_BAREED_SEND") {
        if (On_Config_Command) On_Config_Command(id);
        return;
    }
    O_Element* e = F_Selected;
    if (e == nullptr) return;
    O_Rep_Column* column = drawn_column(e);
    if (id == "_REP_DEL_ITEM") {
        // For an item the item itself is hidden and the change stored; an element without one is
        // only hidden on the laid-out page.
        if (e->Parent_Item != nullptr) {
            e->Parent_Item->Hide_Item();
            look_changed(*e->Parent_Item);
        } else {
            e->set_Element_Mode(imHidden);
            Invalidate();
        }
    } else if (id == "_REP_LALIGN" || id == "_REP_CALIGN" || id == "_REP_RALIGN") {
        const T_Hor_Alignment a = id == "_REP_LALIGN"   ? haLeft
                                  : id == "_REP_CALIGN" ? haCenter
                                                        : haRight;
        e->set_Alignment(a);
        if (O_Rep_Custom_Item* item = e->Parent_Item) {
            // A column keeps separate alignments for header, footer and body, so the part that was
            // clicked decides which one changes.
            if (column != nullptr && e->Element_Parent == epColumnHeader)
                column->Header_Alignment = a;
            else if (column != nullptr && e->Element_Parent == epColumnFooter)
                column->Footer_Alignment = a;
            else
                item->Alignment = a;
            look_changed(*item);
        }
    } else if ((id == "_SORT_ASCENDING" || id == "_SORT_DESCENDING") && column != nullptr) {
        // Sorting rearranges the pages already laid out, so a repaint is enough: nothing is
        // written to the configuration and the selection stays.
        F_Report->Pages().sort_table_pages(column->Table(), column, id == "_SORT_DESCENDING");
        Invalidate();
    } else if (id == "_REP_FORN") {
        Change_Font(*e);
    } else if (id == "_REP_BG_COLOR" || id == "_REP_BG_ROW_COLOR") {
        TColor color = e->Color();
        // Cancelling the dialog leaves before the element or its item has been touched.
        if (!Choose_Color(color)) return;
        e->set_Color(color);
        // A row's colour belongs to the drawn rows and isn't stored with an item, whereas the
        // plain background colour becomes the item's User_Color and leads to a new layout.
        if (id == "_REP_BG_ROW_COLOR") {
            Color_Row(*e, color);
            Invalidate();
        } else if (O_Rep_Custom_Item* item = e->Parent_Item) {
            item->User_Color = color;
            look_changed(*item);
        } else {
            Invalidate();
        }
    } else if (id == "_REP_DRAW_GRAPH") {
        if (F_Report->valid_page_no(F_Report->Current_Page()) != Logic_True) return;
        plat::Owned<TO_Graph_Form> chart(plat::Make<TO_Graph_Form>(nullptr));
        // The values go straight into the chart form's data; if none are found, the form is
        // released without being shown.
        if (Collect_Graph_Values(*F_Report->Pages().Get_Item(F_Report->Current_Page()), *e,
                                 F_Report->Language(), Report_Caption, chart->Data()) == 0)
            return;
        chart->set_Caption(Report_Caption);
        chart->Chart_Language = F_Report->Language();
        chart->Session_Id = F_Report->session_id();
        chart->Data().Draw_Graph();
        chart->ShowModal();
    }
}

bool O_DrawReport::Choose_Font(O_Rep_Font& font) {
    plat::Owned<plat::Font_Dialog> dialog(plat::Make<plat::Font_Dialog>(nullptr));
    dialog->Font_ = Layer_Font(font);
    if (!dialog->Execute()) return false;
    font = Rep_Font_Of(dialog->Font_);
    return true;
}

bool O_DrawReport::Choose_Color(TColor& color) {
    plat::Owned<plat::Color_Dialog> dialog(plat::Make<plat::Color_Dialog>(nullptr));
    // clNone isn't a colour the dialog can start from, so white stands in for it there. The
    // caller's value changes only when the dialog is accepted.
    dialog->Color_ = color == clNone ? plat::color::white : static_cast<plat::Color>(color);
    if (!dialog->Execute()) return false;
    color = static_cast<TColor>(dialog->Color_);
    return true;
}

// Needs a report, which Run_Command has checked. The dialog starts from the configured font for
// this item and kind of element if there is a configuration, else from the element's own font.
void O_DrawReport::Change_Font(O_Element& e) {
    TRep_Config* config = F_Report->Rep_Config_Class ? F_Report->Rep_Config_Class() : nullptr;
    O_Rep_Custom_Item* item = e.Parent_Item;
    O_Rep_Font font = item != nullptr && config != nullptr
                          ? config->Get_Item_Font(item->Name(), e.Element_Parent)
                          : e.Font;
    if (!Choose_Font(font)) return;
    if (item == nullptr) {
        e.Font = font;
        Invalidate();
        return;
    }
    item->Font = font;
    item->Font_Changed = Logic_True;
    // The kind of element decides which configuration entry takes the font, none if the name is
    // empty, and whether look_changed writes the item too.
    const O_Font_Change_Target target = Font_Change_Target(e.Element_Parent);
    if (config != nullptr && !target.Config_Font.empty())
        config->Put(target.Config_Font, font.Text());
    look_changed(*item, target.Write_Item);
}

void O_DrawReport::Color_Row(O_Element& e, TColor color) {
    // A bound row holds the colour itself, so setting it once is enough and the page needn't be
    // searched.
    if (e.Row_Info != nullptr) {
        e.Row_Info->Color = color;
        return;
    }
    if (F_Report->valid_page_no(F_Report->Current_Page()) != Logic_True) return;
    const O_Rep_Page& page = *F_Report->Pages().Get_Item(F_Report->Current_Page());
    for (int i = 0; i < page.Element_Count(); ++i) {
        O_Element& other = *page.Get_Element(i);
        // Table, row number and page number must all match, because row numbers alone could also
        // pick out elements of another table.
        if (other.Is_Visible() == Logic_True && other.Parent_Table == e.Parent_Table &&
            other.Row_No() == e.Row_No() && other.Page_No() == e.Page_No())
            other.set_Color(color);
    }
}

// Needs a report. The item is stored before the callback, so the new layout finds the
// configuration up to date. Callers must not use their element pointers afterwards.
void O_DrawReport::look_changed(O_Rep_Custom_Item& item, bool write_item) {
    if (write_item && F_Report->Rep_Config_Class)
        if (TRep_Config* config = F_Report->Rep_Config_Class()) config->Put_Item(item);
    if (On_Look_Changed) On_Look_Changed();
    // The pages were laid out again: the elements the canvas knew are gone.
    F_Selected = nullptr;
}

}  // namespace qzv
