// The report surface: page geometry, pages and the placing of elements.
#include "reports/engine/report_surface.h"

#include <cmath>

#include "core/main_settings.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_lists.h"
#include "reports/engine/rep_table_base.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_canvas.h"

namespace qzv {

namespace {

std::function<void()>& message_pump() {
    static std::function<void()> pump;
    return pump;
}

template <class Block>
Block* first_child_of(const plat::Component& owner) {
    for (plat::Component* c : owner.Components())
        if (auto* block = dynamic_cast<Block*>(c)) return block;
    return nullptr;
}

}  // namespace

void Set_Report_Message_Pump(std::function<void()> pump) { message_pump() = std::move(pump); }

void Run_Report_Message_Pump() {
    if (message_pump()) message_pump()();
}

void O_CustomReport::set_Language(T_Language language) { F_Lang = language; }

std::string O_CustomReport::session_id() const {
    return F_Session_Id.empty() ? Default_Session_Id() : F_Session_Id;
}

const O_module_Dict_List& O_CustomReport::Dict_List_has_prefix() {
    if (F_Dict_List_has_prefix == nullptr) {
        F_Dict_List_has_prefix = std::make_shared<O_module_Dict_List>();
        Get_System_Prefix_Dicts(session_id(), *F_Dict_List_has_prefix);
    }
    return *F_Dict_List_has_prefix;
}

T_Logic O_CustomReport::has_active_group() const {
    for (plat::Component* c : Components())
        if (const auto* table = dynamic_cast<const o_rep_table_abs*>(c);
            table != nullptr && table->has_active_group() == Logic_True)
            return Logic_True;
    return Logic_False;
}

void O_CustomReport::Sort_Columns() {
    for (plat::Component* c : Components())
        if (auto* table = dynamic_cast<o_rep_table_abs*>(c)) table->Sort_Columns();
}

int O_CustomReport::GetNetReportWidth() const { return F_RepW + Left_Margin() + Right_Margin(); }

int O_CustomReport::ReportBottom() const { return F_RepH - Bottom_Margin(); }

long double O_CustomReport::Margin_Height_Ratio() const {
    if (F_RepH == 0) return 1;
    return static_cast<long double>(F_RepH - Top_Margin() - Bottom_Margin()) / F_RepH;
}

O_PageHeader* O_CustomReport::PagehCtrl() const { return first_child_of<O_PageHeader>(*this); }

O_PageFooter* O_CustomReport::PageFCtrl() const { return first_child_of<O_PageFooter>(*this); }

int O_CustomReport::Table_Top() const {
    const O_PageHeader* header = PagehCtrl();
    if (header != nullptr && header->Can_Print_in_Page() == Logic_True)
        return header->Actual_Top() + header->Height();
    return 50;
}

int O_CustomReport::Table_Bottom() const {
    const O_PageFooter* footer = PageFCtrl();
    if (PageCount() > 0 && footer != nullptr &&
        (footer->Can_Print_in_Page() == Logic_True || footer->Add_Height2Table == Logic_False))
        return ReportBottom() - footer->Height();
    return ReportBottom();
}

void O_CustomReport::set_Printer_Canvas(O_Report_Canvas* canvas, int page_width, int page_height) {
    F_Printer_Canvas = canvas;
    F_Printer_Width = page_width;
    F_Printer_Height = page_height;
}

int O_CustomReport::Element_Count() const {
    int count = 0;
    for (int i = 0; i < PageCount(); ++i) count += F_Pages.Get_Item(i)->Element_Count();
    return count;
}

void O_CustomReport::Add_Element(std::unique_ptr<O_Element> element) {
    if (element == nullptr) return;
    if (message_pump()) message_pump()();
    T_Rect rect = element->ARect();
    rect.left += Left_Margin();
    rect.right += Left_Margin();
    element->set_ARect(rect);
    element->Parent_Rep = this;
    element->set_Page_No(F_Printed_Page);
    if (F_Print_Device == pdPrinter) {
        // Printing keeps nothing: the element is drawn on the sheet and goes.
        if (F_Printer_Canvas != nullptr && NetReportWidth() > 0 && F_RepH > 0) {
            const long double x_ratio =
                static_cast<long double>(F_Printer_Width) / NetReportWidth();
            const long double y_ratio =
                static_cast<long double>(F_Printer_Height) / F_RepH * Margin_Height_Ratio();
            element->Paint_Element(*F_Printer_Canvas, 0, 0, x_ratio, y_ratio, pdPrinter);
        }
        return;
    }
    F_Pages.Add_Element(F_Printed_Page, std::move(element));
}

void O_CustomReport::AddPage() {
    if (F_Print_Device == pdPrinter && PageCount() > 0 && F_Printer_Canvas != nullptr)
        F_Printer_Canvas->New_Sheet();
    F_Local_PageCount += 1;
    F_Pages.Add_New_Page();
    F_Printed_Page = PageCount() - 1;
    F_Current_Page = PageCount() - 1;
    F_Current_Top = 0;
}

T_Logic O_CustomReport::DoBefore_New_Page() {
    T_Logic result = Logic_True;
    if (Before_New_Page) Before_New_Page(result);
    return result;
}

T_Logic O_CustomReport::Can_Fire_Page_Header() {
    O_PageHeader* header = PagehCtrl();
    return header != nullptr ? header->Can_Print() : Logic_True;
}

T_Logic O_CustomReport::Fire_Page_Header() {
    O_PageHeader* header = PagehCtrl();
    if (header == nullptr) return Logic_True;
    if (header->Height() > F_RepH ||
        Check_New_Page(F_Current_Top + header->Height()) == Logic_False)
        return header->Can_Print_in_Page() == Logic_True ? header->Fire() : Logic_True;
    // The header does not fit the rest of the page: it opens the next one.
    Start_New_Page();
    return Logic_True;
}

T_Logic O_CustomReport::Start_New_Page() {
    if (DoBefore_New_Page() == Logic_False) return Logic_False;
    if (Can_Fire_Page_Header() == Logic_False) return Logic_False;
    // A page whose header was refused is used again.
    if (F_Prev_Page_Fired == Logic_True) AddPage();
    F_Current_Top = 0;
    F_Prev_Page_Fired = Fire_Page_Header();
    return F_Prev_Page_Fired;
}

T_Logic O_CustomReport::Fire_Page_Footer() {
    if (PageCount() == 0) return Logic_True;
    O_PageFooter* footer = PageFCtrl();
    if (footer != nullptr && footer->Can_Print_in_Page() == Logic_True) return footer->Fire();
    return Logic_True;
}

T_Logic O_CustomReport::New_Page() {
    if (Fire_Page_Footer() == Logic_False) return Logic_False;
    if (DoBefore_New_Page() == Logic_False) return Logic_False;
    if (Can_Fire_Page_Header() == Logic_False) return Logic_False;
    AddPage();
    return Fire_Page_Header();
}

void O_CustomReport::Clear_Pages() {
    F_Pages.Clear();
    F_Current_Page = -1;
    F_Printed_Page = -1;
    F_Current_Top = 0;
}

void O_CustomReport::PaintRatioScrolledPage(O_Report_Canvas& canvas, int page, int x_scroll,
                                            int y_scroll, long double x_ratio,
                                            long double y_ratio) {
    const O_Rep_Page* laid_out = F_Pages.Get_Item(page);
    if (laid_out == nullptr) return;
    if (F_Print_Device == pdScreen || F_Print_Device == pdPrinter) {
        canvas.Fill_Rect({0, 0, static_cast<int>(std::lround(NetReportWidth() * x_ratio)),
                          static_cast<int>(std::lround(F_RepH * y_ratio))},
                         F_Color);
    } else {
        x_scroll = 0;
        y_scroll = 0;
    }
    laid_out->Paint_Page(canvas, x_scroll, y_scroll, x_ratio, y_ratio, F_Print_Device);
}

}  // namespace qzv
