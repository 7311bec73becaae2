// The report surface: page geometry, pages and the placing of elements.
#include "reports/engine/report_surface.h"

#include <algorithm>
#include <cmath>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/dir_files.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "core/unique_ids.h"
#include "core/utf8.h"
#include "data/display_defaults.h"
#include "data/query.h"
#include "dictionary/code_services.h"
#include "dictionary/company_opening.h"
#include "dictionary/dictionary_lists.h"
#include "reports/engine/rep_config.h"
#include "reports/engine/rep_table_base.h"
#include "reports/engine/report_blocks.h"
#include "reports/engine/report_canvas.h"
#include "reports/engine/report_items.h"
#include "reports/engine/report_value_items.h"

namespace qzv {

namespace {

// Walks the owner's components in their own order and gives the first whose dynamic type is Block
// or derives from it. Further blocks of that kind are ignored, and an owner without one gives
// null, which the callers take as "this report has no such block".
template <class Block>
Block* first_child_of(const plat::Component& owner) {
    for (plat::Component* c : owner.Components())
        if (auto* block = dynamic_cast<Block*>(c)) return block;
    return nullptr;
}

}  // namespace

// The one desktop object is built on the first call and shared by every surface. The reference can
// be written through, so a callback installed here takes effect at once for all reports.
T_Report_Desktop& Report_Desktop() {
    static T_Report_Desktop desktop;
    return desktop;
}

// The test comes first because calling an empty std::function throws. The other desktop callbacks
// in this file are tested the same way before use.
void Run_Report_Message_Pump() {
    if (Report_Desktop().Process_Messages) Report_Desktop().Process_Messages();
}

// Setting the language already in force returns early and causes no repaint. A change lays nothing
// out again: the pages stay and the views are only told to repaint.
void O_CustomReport::set_Language(T_Language language) {
    if (language == F_Lang) return;
    F_Lang = language;
    RebuildReport();
}

void O_CustomReport::set_ReportHeight(int height) {
    const T_Report_Desktop& desktop = Report_Desktop();
    F_RepH = desktop.Printer_Page_Height_Inch
                 ? Run_Report_Height(desktop.Printer_Page_Height_Inch(), Screen_PPI_Y())
                 : height;
}

std::string O_CustomReport::session_id() const {
    return F_Session_Id.empty() ? Default_Session_Id() : F_Session_Id;
}

// The list is read on the first call, with the session id valid at that moment, and kept from then
// on, so the session must be set before anything asks for it. The reference stays valid as long as
// the surface holds the list.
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

// This is the share of the page height left between the margins: a height of 1100 with margins of
// 55 and 55 gives 990 / 1100 = 0.9. A height of 0 answers 1, which avoids dividing by zero.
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

// The footer's height is kept free in two cases: it prints on the page, or Add_Height2Table is
// off. With a height of 1000, a bottom margin of 40 and a footer of 60 the tables end at 900,
// otherwise at 960. Before the first page exists no footer is counted.
int O_CustomReport::Table_Bottom() const {
    const O_PageFooter* footer = PageFCtrl();
    if (PageCount() > 0 && footer != nullptr &&
        (footer->Can_Print_in_Page() == Logic_True || footer->Add_Height2Table == Logic_False))
        return ReportBottom() - footer->Height();
    return ReportBottom();
}

// The canvas is held as a plain pointer and not owned, so it must outlive the printing. The width
// and height are the sheet's size in printer pixels, from which Add_Element takes its ratios.
void O_CustomReport::set_Printer_Canvas(O_Report_Canvas* canvas, int page_width, int page_height) {
    F_Printer_Canvas = canvas;
    F_Printer_Width = page_width;
    F_Printer_Height = page_height;
}

// Pages laid out for the printer count as pages but add nothing here, since Add_Element does not
// store their elements.
int O_CustomReport::Element_Count() const {
    int count = 0;
    for (int i = 0; i < PageCount(); ++i) count += F_Pages.Get_Item(i)->Element_Count();
    return count;
}

void O_CustomReport::Add_Element(std::unique_ptr<O_Element> element) {
    if (element == nullptr) return;
    Run_Report_Message_Pump();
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
            // The vertical ratio is also shrunk by the margins' share. A sheet 6600 high for a
            // report of 1100 gives 6, and with a margin ratio of 0.9 the element is painted at
            // 5.4.
            const long double y_ratio =
                static_cast<long double>(F_Printer_Height) / F_RepH * Margin_Height_Ratio();
            element->Paint_Element(*F_Printer_Canvas, 0, 0, x_ratio, y_ratio, pdPrinter);
        }
        return;
    }
    // Ownership passes to the page here and the local pointer is empty afterwards, so the painting
    // below goes through the pointer the page list returns. F_Printed_Page must already name an
    // existing page, which AddPage sees to.
    const O_Element* placed = F_Pages.Add_Element(F_Printed_Page, std::move(element));
    if (placed != nullptr && F_Print_Device != pdExcel && Paint_In_Views) Paint_In_Views(*placed);
}

void O_CustomReport::AddPage() {
    // The first page goes on the sheet the canvas already has; a new sheet is asked for from the
    // second page on. The test must therefore stand before Add_New_Page raises the count.
    if (F_Print_Device == pdPrinter && PageCount() > 0 && F_Printer_Canvas != nullptr)
        F_Printer_Canvas->New_Sheet();
    F_Local_PageCount += 1;
    F_Pages.Add_New_Page();
    // The printed page and the top must be set before Print_Page_Top: its elements are placed on
    // F_Printed_Page, and its page line starts from F_Current_Top.
    F_Printed_Page = PageCount() - 1;
    set_Current_Page(PageCount() - 1);
    F_Current_Top = 0;
    Print_Page_Top();
}

// The handler receives '1' and refuses the page by setting '0'. Without a handler, or when it
// leaves the value alone, the page is allowed.
T_Logic O_CustomReport::DoBefore_New_Page() {
    T_Logic result = Logic_True;
    if (Before_New_Page) Before_New_Page(result);
    return result;
}

T_Logic O_CustomReport::Can_Fire_Page_Header() {
    O_PageHeader* header = PagehCtrl();
    return header != nullptr ? header->Can_Print() : Logic_True;
}

// A header that fits below the current top fires in place, and its own answer is returned. One
// that does not print on this page is not fired but still counts as success, so the record goes
// on.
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

// Run_records uses this for a record's first page, and unlike New_Page it fires no footer, because
// the previous record has already closed its page with one. The header's answer is remembered:
// after a refusal the next call skips AddPage and starts again at the top of the same page.
T_Logic O_CustomReport::Start_New_Page() {
    if (DoBefore_New_Page() == Logic_False) return Logic_False;
    if (Can_Fire_Page_Header() == Logic_False) return Logic_False;
    // A page whose header was refused is used again.
    if (F_Prev_Page_Fired == Logic_True) AddPage();
    F_Current_Top = 0;
    F_Prev_Page_Fired = Fire_Page_Header();
    return F_Prev_Page_Fired;
}

// With no page there is nothing to close, and that counts as success. The page line at the bottom
// is added only when the footer did not refuse. With ReportBottom at 1000 it is asked for at 985
// and sits at 990, as the line is placed 5 below the top it is given.
T_Logic O_CustomReport::Fire_Page_Footer() {
    if (PageCount() == 0) return Logic_True;
    O_PageFooter* footer = PageFCtrl();
    T_Logic ok = Logic_True;
    if (footer != nullptr && footer->Can_Print_in_Page() == Logic_True) ok = footer->Fire();
    if (ok == Logic_True && Page_No_Position == pnpBottom)
        Add_Date_Time_PageNo_Element(ReportBottom() - 15, 0, F_Printed_Page + 1);
    return ok;
}

// The footer must come first: it is laid out on F_Printed_Page, which AddPage moves on to the new
// page. A refusal at any of the first three steps answers '0' with no page added.
T_Logic O_CustomReport::New_Page() {
    if (Fire_Page_Footer() == Logic_False) return Logic_False;
    if (DoBefore_New_Page() == Logic_False) return Logic_False;
    if (Can_Fire_Page_Header() == Logic_False) return Logic_False;
    AddPage();
    return Fire_Page_Header();
}

// The selection points to an element and a row of the pages, so it is dropped before they are
// cleared. The local page count is left alone here; ReleaseReport and Init_Local_PageCount reset
// it.
void O_CustomReport::Clear_Pages() {
    F_Selected_Element = nullptr;
    F_Selected_Row_Info = nullptr;
    F_Pages.Clear();
    F_Current_Page = -1;
    F_Printed_Page = -1;
    F_Current_Top = 0;
}

// Copies settings and counters only. Pages, elements, margins, events and the query of the other
// surface are not taken over.
void O_CustomReport::Assign_Report(const O_CustomReport& other) {
    F_RepW = other.F_RepW;
    set_ReportHeight(other.F_RepH);
    set_Language(other.F_Lang);
    F_Create_Lang = other.F_Create_Lang;
    F_Current_Page = other.F_Current_Page;
    F_Local_PageCount = other.F_Local_PageCount;
}

void O_CustomReport::Prepare_Tables() {
    TRep_Config* config = Opened_From_Query_Form && Rep_Config_Class ? Rep_Config_Class() : nullptr;
    for (plat::Component* c : Components()) {
        auto* table = dynamic_cast<o_rep_table_abs*>(c);
        if (table == nullptr) continue;
        if (config != nullptr) {
            // The configuration can switch a table's lines on but not off: a table that already
            // has them is not asked about, and any value but "1" leaves them off. Lines switched
            // on here stay on for later calls.
            if (table->Hor_Lines == Logic_False)
                table->Hor_Lines = Bool_To_Logic(config->Get("HOR_LINES") == "1");
            if (table->Ver_Lines == Logic_False)
                table->Ver_Lines = Bool_To_Logic(config->Get("VER_LINES") == "1");
        }
        table->Calc_Columns_left();
    }
}

void O_CustomReport::PaintRatioScrolledPage(O_Report_Canvas& canvas, int page, int x_scroll,
                                            int y_scroll, long double x_ratio,
                                            long double y_ratio) {
    if (Paint_Page_Picture(canvas, page, x_scroll, y_scroll, x_ratio, y_ratio)) return;
    const O_Rep_Page* laid_out = F_Pages.Get_Item(page);
    if (laid_out == nullptr) return;
    // The background is filled before the elements, since filling afterwards would cover them. For
    // other devices no background is drawn and the scroll offsets are dropped, so the page is
    // painted from its origin.
    if (F_Print_Device == pdScreen || F_Print_Device == pdPrinter) {
        Prepare_Tables();
        canvas.Fill_Rect({0, 0, static_cast<int>(std::lround(NetReportWidth() * x_ratio)),
                          static_cast<int>(std::lround(F_RepH * y_ratio))},
                         F_Color);
    } else {
        x_scroll = 0;
        y_scroll = 0;
    }
    laid_out->Paint_Page(canvas, x_scroll, y_scroll, x_ratio, y_ratio, F_Print_Device);
}

// ---- The run

namespace {

// The run ends Processed with the progress panel reset and the driving query closed, however it
// leaves.
class Run_End {
public:
    explicit Run_End(std::function<void()> end) : F_End(std::move(end)) {}
    // The end function runs while the scope is left, possibly during an exception. A destructor
    // does not let exceptions out by default, so one thrown by the end function would terminate
    // the program.
    ~Run_End() { F_End(); }
    // A copy would run the end function a second time, so copying is ruled out.
    Run_End(const Run_End&) = delete;
    Run_End& operator=(const Run_End&) = delete;

private:
    std::function<void()> F_End;
};

// The character height in screen pixels of a font given in points.
int char_height(const O_Rep_Font& font) {
    // A point is 1/72 inch. At 96 pixels per inch a 10 point font gives 10 * 96 / 72 = 13.33,
    // rounded to 13.
    return static_cast<int>(std::lround(font.Size * Screen_PPI_Y() / 72.0L));
}

}  // namespace

void O_CustomReport::FireReport(T_Printing_Device device) {
    F_Print_Device = device;
    // The device is recorded before this test, so a call on a surface that has already run changes
    // the device without laying anything out again. ReleaseReport must come first for a new run.
    if (F_Status != NotProcessed || device == pdImage) return;
    Clear_Pages();
    // Passing the height to its own setter looks idle, but it takes up the page height of the
    // printer that is the default now.
    set_ReportHeight(F_RepH);
    if (Client_Width) {
        const int client = Client_Width();
        // With a client width of 1000 a report 800 wide becomes 990, while one of 995 keeps its
        // width: the report is widened here but not narrowed.
        if (F_RepW < client - 10) set_ReportWidth(client - 10);
    }
    F_Status = InProcessing;
    F_Query_Error = 0;
    // From here on every way out, including a refused DoStart and an exception, passes through
    // this end. It stands after the status change, so the early return above does not mark the
    // surface Processed.
    const Run_End end([this] {
        F_Status = Processed;
        if (Report_Desktop().Reset_Progress) Report_Desktop().Reset_Progress();
        Close_Report_Query();
    });
    if (Report_Desktop().Show_Progress) {
        O_Text preparing;
        preparing.Assign("جاري تجهيز البيانات", "Preparing Data On Progress");
        Report_Desktop().Show_Progress(F_Lang, preparing, O_Text());
    }
    Open_Report_Query();
    if (DoStart() == Logic_True) run_records();
    // While pages were laid out, each page line knew only the pages that existed then: page 1 of a
    // three-page report was built with a count of 1. Now that the total is known the lines get
    // their final texts. Page_No_Element is recorded for the screen alone, hence the test of the
    // device.
    if (device == pdScreen)
        for (int i = 0; i < PageCount(); ++i)
            if (O_Element* line = F_Pages.Get_Item(i)->Page_No_Element)
                Rebuild_Date_Time_PageNo_Element(*line, i + 1, PageCount());
}

void O_CustomReport::run_records() {
    // Without this reset, a header refused at the end of an earlier run would make the first
    // Start_New_Page skip AddPage, although Clear_Pages has removed the pages.
    F_Prev_Page_Fired = Logic_True;
    if (Fill_Query_Params) {
        O_Flds criteria;
        Fill_Query_Params(F_Lang, criteria);
        set_Query_Flds(criteria);
    }
    F_Current_Top = 0;
    // A continuous report gets its first page here and lets records follow one another on it. With
    // separate pages the page is added by Start_New_Page in the loop, so adding one here would
    // leave an empty page in front.
    if (Separate_Pages == Logic_False) AddPage();
    // The test stands at the end, so the body runs at least once, even with no query or an empty
    // one. Each table takes the top the previous one returned, which stacks the visible tables in
    // component order.
    do {
        if (DoFilter() == Logic_True) {
            T_Logic ok = Logic_False;
            if (Separate_Pages == Logic_False) {
                ok = Can_Fire_Page_Header();
                if (ok == Logic_True) ok = Fire_Page_Header();
                if (ok == Logic_True && Check_New_Page(F_Current_Top) == Logic_True)
                    ok = Start_New_Page();
            } else {
                ok = Start_New_Page();
                if (ok == Logic_True) F_Current_Top = Table_Top();
            }
            if (ok == Logic_True) {
                for (plat::Component* c : Components())
                    if (auto* table = dynamic_cast<o_rep_table_abs*>(c);
                        table != nullptr && table->IS_Visible() == Logic_True)
                        F_Current_Top = table->Print_Table(F_Current_Top);
                // Set before the footer fires, so that Is_Page_Last already answers true for the
                // record's closing page while the footer is laid out.
                F_Last_Page = PageCount() - 1;
                Fire_Page_Footer();
            }
        }
        // Stands outside the filter's block, so that a rejected record is passed over too. Inside
        // it, the loop would stay on the first rejected record.
        DoSkip();
    } while (DoScope() != Logic_False);
    if (Stop_Requested) CreateCancelElement(F_Current_Top + 20);
    DoAfter_Event();
}

void O_CustomReport::ReleaseReport() {
    F_Status = InReleaseProcessing;
    F_Status = NotProcessed;
    F_Local_PageCount = 0;
    RebuildReport();
}

// Filters and parameters must be in place before the query opens. OnAssign_Query_Flds takes
// precedence, and Fill_Query_Params is the fallback. A failed opening is noted, not thrown, so the
// run goes on and the caller learns of it from Query_Error. The cursor is moved to the first
// record only when the query opened and is active.
void O_CustomReport::Open_Report_Query() {
    if (Query == nullptr) return;
    if (ignore_extra_where == Logic_False && Extra_Where_Lines != nullptr) {
        Query->set_Extra_Where(Extra_Where_Lines);
        Query->set_Extra_Rep_Filter(Extra_Filter_Lines);
    }
    O_Flds& params = Query->Query_Flds();
    if (OnAssign_Query_Flds)
        OnAssign_Query_Flds(Query, params);
    else if (Fill_Query_Params)
        Fill_Query_Params(F_Lang, params);
    if (const int r = Query->Open_Query(session_id()); r != 0)
        Note_Query_Error(r);
    else if (Query->Active())
        Query->First();
}

void O_CustomReport::Close_Report_Query() {
    if (Query != nullptr) Query->Close();
}

void O_CustomReport::set_Query_Flds(const O_Flds& fields) {
    // Clearing first keeps criteria of an earlier run from surviving beside the new ones.
    F_Query_Flds.clear_data();
    F_Query_Flds.Add_Flds(fields);
}

// The columns are applied only once Before_Event has agreed. On a refusal FireReport skips the
// record loop, and with it After_Event.
T_Logic O_CustomReport::DoStart() {
    if (DoBefore_Event() == Logic_False) return Logic_False;
    Apply_Selected_Columns();
    return Logic_True;
}

// A stop request wins over everything else. An OnScope handler replaces the query's own end test
// and starts from '0', so it must set '1' for the loop to go on. With neither handler nor query
// the loop ends after one pass.
T_Logic O_CustomReport::DoScope() {
    if (Stop_Requested) return Logic_False;
    if (OnScope) {
        T_Logic ok = Logic_False;
        OnScope(Query, ok);
        return ok;
    }
    if (Query != nullptr) return Bool_To_Logic(Query->Active() && !Query->Eof());
    return Logic_False;
}

// A handler takes over the advance completely: the query is not moved on here as well, so the
// handler has to do it.
void O_CustomReport::DoSkip() {
    if (OnSkip)
        OnSkip(Query);
    else if (Query != nullptr && Query->Active())
        Query->Next();
}

T_Logic O_CustomReport::DoFilter() {
    T_Logic ok = Logic_True;
    if (OnFilter) OnFilter(Query, ok);
    return ok;
}

T_Logic O_CustomReport::DoBefore_Event() {
    T_Logic result = Logic_True;
    if (Before_Event) Before_Event(result);
    return result;
}

void O_CustomReport::DoAfter_Event() {
    if (After_Event) After_Event(this);
    // AddPage left the last page as the current one; the finished report is shown from its first
    // page. With no pages the call is ignored.
    set_Current_Page(0);
}

o_rep_table_abs* O_CustomReport::first_rep_table() const {
    for (plat::Component* c : Components())
        if (auto* table = dynamic_cast<o_rep_table_abs*>(c)) return table;
    return nullptr;
}

void O_CustomReport::Apply_Selected_Columns() {
    if (!Selected_Columns) return;
    const std::vector<std::string> columns = Selected_Columns();
    o_rep_table_abs* table = first_rep_table();
    if (!columns.empty() && table != nullptr) table->set_selected_columns(columns);
}

// ---- Page-top lines

int O_CustomReport::measure(std::string_view text, const O_Rep_Font& font) const {
    if (F_Print_Device == pdPrinter && F_Printer_Canvas != nullptr) {
        // Printer pixels, brought back to the report's screen pixels.
        const long double x_ratio =
            NetReportWidth() > 0 ? static_cast<long double>(F_Printer_Width) / NetReportWidth() : 1;
        // With a sheet 4800 wide and a net width of 800 the ratio is 6, so a text of 600 printer
        // pixels measures 100 here. The fraction is cut off.
        return static_cast<int>(F_Printer_Canvas->Text_Width(text, font) / x_ratio);
    }
    // The fallback below counts characters, not bytes. At 96 pixels per inch a 10 point font is 13
    // high, which gives 6 per character and 30 for a text of five. The lower limit of 1 keeps tiny
    // fonts from measuring 0.
    if (Report_Desktop().Text_Width) return Report_Desktop().Text_Width(text, font);
    // Without a desktop: an average character of half the font's height.
    return static_cast<int>(utf8_length(text)) * std::max(1, char_height(font) / 2);
}

O_CustomReport::T_Used_Size O_CustomReport::Add_Customer_Name_Element() {
    if (Print_Customer == Logic_False || PagehCtrl() == nullptr) return {};
    // Held for this use only: the report must not keep the session alive.
    const Basic_Session_Hold session(session_id());
    const std::string aname = session ? session->cust_aname : std::string();
    const std::string lname = session ? session->cust_lname : std::string();
    // The lengths are in characters, since an Arabic letter takes two bytes in UTF-8 and would
    // count double. One width is taken from the longer name, set in the wide letter W, so the same
    // box serves both languages.
    const std::size_t longest = std::max(utf8_length(aname), utf8_length(lname));
    const int width = measure(std::string(longest, 'W'), Customer_Font);
    const int height = name_line_height();
    auto element = std::make_unique<O_Text_Element>(0, 0, width + 20, height);
    element->set_Element_Type(etSystemText);
    element->Arabic_Value().set_Text(aname);
    element->Latin_Value().set_Text(lname);
    element->Font = Customer_Font;
    element->set_Color(F_Color);
    Add_Element(std::move(element));
    return {width + 20, height};
}

T_Bilingual_Line O_CustomReport::Page_Line(int page_no, int page_count) const {
    T_Page_Line_Data data;
    data.Print_PageNo = Print_PageNo;
    data.Print_Date = Print_Date;
    data.Print_Time = Print_Time;
    data.Print_User = Print_User;
    const std::string today = Today_Date_Text();
    data.Arabic_Date = Format_Date_Text(Main_Data().Date_Type, today, DD_MONTH_YY, Get_Lang1());
    data.Latin_Date = Format_Date_Text(Main_Data().Date_Type, today, DD_MONTH_YY, Get_Lang2());
    data.Time = Now_Time_Text();
    // When no session is found the user's fields keep their defaults, and the line is still built
    // from the date, time and page.
    if (const Basic_Session_Hold session(session_id()); session) {
        data.User_Id = session->User_Id;
        data.User_AName = session->user_aname;
        data.User_LName = session->user_lname;
    }
    // The count goes before the page number here, the reverse of this method's own parameters.
    return Page_Line_Texts(data, page_count, page_no);
}

namespace {
// The caption font of the session's display defaults.
O_Rep_Font caption_font(std::string_view session_id) {
    O_Rep_Font font;
    font.Assign_Text(Get_Session_Defaults(session_id).Caption_Font_astext());
    return font;
}
}  // namespace

int O_CustomReport::Add_Date_Time_PageNo_Element(int top, int used_width, int page_no) {
    const T_Bilingual_Line line = Page_Line(page_no, PageCount());
    O_Rep_Font font = caption_font(session_id());
    // The height follows the caption font's own size although the text is set in 8 points.
    // Page_Top_Height reserves the same page_line_height, so the two must change together.
    const int height = page_line_height();
    font.Size = 8;
    // The line is kept out of the width the customer's name used. With a report width of 800, 300
    // used and a text of 600, it gets 500 and starts at 300, so its right edge stays at the
    // report's width.
    const int width = std::min(std::max(measure(line.Arabic, font), measure(line.Latin, font)),
                               F_RepW - used_width);
    auto element = std::make_unique<O_Text_Element>(F_RepW - width, top + 5, width, height);
    element->set_Element_Type(etSystemText);
    element->Arabic_Value().set_Text(line.Arabic);
    element->Latin_Value().set_Text(line.Latin);
    element->Font = font;
    element->set_Alignment(haRight);
    element->set_Color(F_Color);
    O_Element* kept = element.get();
    // On the printer Add_Element paints the element and frees it, which leaves the kept pointer
    // dangling. Everything done through that pointer must stay inside the test below.
    const bool printing = F_Print_Device == pdPrinter;
    Add_Element(std::move(element));
    if (!printing) {
        if (F_Print_Device == pdScreen)
            if (O_Rep_Page* page = F_Pages.Get_Item(F_Printed_Page)) page->Page_No_Element = kept;
        kept->Draw_With_Clear = Logic_True;
    }
    return height;
}

void O_CustomReport::Rebuild_Date_Time_PageNo_Element(O_Element& element, int page_no,
                                                      int page_count) {
    // Only the texts and the colour are renewed; the element keeps the rectangle it was given when
    // the page was laid out.
    const T_Bilingual_Line line = Page_Line(page_no, page_count);
    element.Arabic_Value().set_Text(line.Arabic);
    element.Latin_Value().set_Text(line.Latin);
    element.set_Color(F_Color);
}

int O_CustomReport::Add_System_Name_Element(int top) {
    if (Print_System == Logic_False) return 0;
    const int width = (Client_Width ? Client_Width() : F_RepW) / 2;
    const int height = name_line_height();
    auto element = std::make_unique<O_Text_Element>(0, top, width, height);
    element->set_Element_Type(etSystemText);
    element->Font = System_Font;
    element->Cap_Width = width;
    element->set_Color(F_Color);
    std::string latin;
    std::string arabic;
    // Held for this use only: the report must not keep the session alive.
    const Basic_Session_Hold session(session_id());
    Get_Module_Comp_Caption(session_id(), Module_Id(), session ? session->Comp_Id : std::string(),
                            latin, arabic);
    // Mind the order: the caption lookup fills Latin before Arabic, while Assign takes Arabic
    // first.
    element->Caption.Assign(arabic, latin);
    Add_Element(std::move(element));
    return height;
}

O_CustomReport::T_Logo_Place O_CustomReport::comp_logo_place(int top) const {
    T_Logo_Place place;
    if (Print_comp_logo == Logic_False || PagehCtrl() == nullptr) return place;
    place.file = Find_File_Ignore_Case(Join_Path(Get_Session_Path(session_id()), "COMP_LOGO.JPG"));
    if (place.file.empty() || !Path_Entry_Exists(place.file)) {
        // An empty file name is how both callers see that no logo prints, so a name that leads to
        // no entry is cleared before returning.
        place.file.clear();
        return place;
    }
    const o_main_sys_params& params = Get_Session_Main_Params(session_id());
    // A positive coordinate on the report wins, then a positive system parameter, then the fixed
    // size. With a coordinate of 0 and a parameter of 120 the width is 120; with both at 0 it is
    // 100.
    place.width = logo_coordinate.width > 0      ? logo_coordinate.width
                  : params.comp_logo_width() > 0 ? params.comp_logo_width()
                                                 : 100;
    place.height = logo_coordinate.height > 0      ? logo_coordinate.height
                   : params.comp_logo_height() > 0 ? params.comp_logo_height()
                                                   : 50;
    place.left = logo_coordinate.left > 0 ? logo_coordinate.left : 0;
    place.top = logo_coordinate.top > 0 ? logo_coordinate.top : top;
    return place;
}

void O_CustomReport::Add_Comp_logo(int top) {
    const T_Logo_Place place = comp_logo_place(top);
    if (place.file.empty()) return;
    auto element =
        std::make_unique<O_Picture_Element>(place.left, place.top, place.width, place.height);
    element->set_Element_Type(etPicture);
    T_Stream picture;
    // A picture that cannot be read ends the method before the element is handed over, so no empty
    // frame is placed.
    if (!picture.loadfromfile(place.file)) return;
    element->Arabic_Value().set_Asstream(&picture);
    element->set_Color(F_Color);
    Add_Element(std::move(element));
}

int O_CustomReport::name_line_height() const { return 10 + char_height(System_Font); }

int O_CustomReport::page_line_height() const { return char_height(caption_font(session_id())); }

int O_CustomReport::Page_Top_Height() const {
    // The same places Print_Page_Top gives its lines.
    const int customer =
        Print_Customer != Logic_False && PagehCtrl() != nullptr ? name_line_height() : 0;
    const int line = Page_No_Position == pnpTop ? page_line_height() : 0;
    // Traced with name lines of 23 and a page line of 12: this top is 25, the first two lines
    // reach 23, and the system's name reaches 25 + 23 = 48. A logo then starts at 23 + 25 + 2 =
    // 50, and with a height of 50 the answer is 100. A change to the spacing in Print_Page_Top has
    // to be repeated here.
    const int top = std::max(line, customer) + 2;
    // The 5 is the gap Add_Date_Time_PageNo_Element leaves above the page line.
    int bottom = std::max(customer, line > 0 ? 5 + line : 0);
    const int system = Print_System != Logic_False ? name_line_height() : 0;
    if (system > 0) bottom = std::max(bottom, top + system);
    if (const T_Logo_Place logo = comp_logo_place(system + top + 2); !logo.file.empty())
        bottom = std::max(bottom, logo.top + logo.height);
    return bottom;
}

void O_CustomReport::Print_Page_Top() {
    // The customer's name goes first because its width limits the page line beside it. The
    // system's name follows below the taller of the two, and the logo below that.
    const T_Used_Size customer = Add_Customer_Name_Element();
    const int line_height =
        Page_No_Position == pnpTop
            ? Add_Date_Time_PageNo_Element(F_Current_Top, customer.width, F_Printed_Page + 1)
            : 0;
    const int top = std::max(line_height, customer.height) + 2;
    const int system = Add_System_Name_Element(top);
    Add_Comp_logo(system + top + 2);
}

void O_CustomReport::CreateCancelElement(int top) {
    auto element = std::make_unique<O_Text_Element>(0, top, NetReportWidth(), 20);
    element->set_Color(F_Color);
    element->Single_Value = Logic_False;
    element->set_Alignment(haCenter);
    element->Arabic_Value().set_Text("تم إلغاء التقرير بواسطة المستخدم");
    element->Latin_Value().set_Text("Report canceled by user");
    Add_Element(std::move(element));
}

void O_CustomReport::PrintPageRatio(int page, long double x_ratio, long double y_ratio) {
    const O_Rep_Page* laid_out = F_Pages.Get_Item(page);
    if (laid_out == nullptr || F_Printer_Canvas == nullptr) return;
    const T_Printing_Device kept = F_Print_Device;
    F_Print_Device = pdPrinter;
    // Declared right after the switch, so the surface gets its device back even when preparing or
    // painting throws.
    const Run_End restore([this, kept] { F_Print_Device = kept; });
    Prepare_Tables();
    laid_out->Paint_Page(*F_Printer_Canvas, 0, 0, x_ratio, y_ratio, pdPrinter);
}

// ---- Navigation, selection and search

void O_CustomReport::set_Current_Page(int page) {
    // This check lets the navigation methods pass a number out of range: Next_Page on the last
    // page asks for one too many and nothing happens, and Last_Page without pages asks for -1.
    if (valid_page_no(page) == Logic_False) return;
    F_Current_Page = page;
    // The selection moves before the views are told, so that they repaint with the row selected on
    // the new page.
    Follow_Selected_Row(page);
    RebuildReport();
}

void O_CustomReport::First_Page() { set_Current_Page(0); }
void O_CustomReport::Last_Page() { set_Current_Page(PageCount() - 1); }
void O_CustomReport::Next_Page() { set_Current_Page(F_Current_Page + 1); }
void O_CustomReport::Prev_Page() { set_Current_Page(F_Current_Page - 1); }

void O_CustomReport::RebuildReport() {
    if (F_Print_Device == pdScreen && Report_Changed) Report_Changed(nullptr);
}

void O_CustomReport::invalidate(const O_Element* element) const {
    if (element != nullptr) element->Invalidate();
}

namespace {
bool same_parent(const O_Element& a, const O_Element& b) {
    // Two elements that both lack a parent item do not count as related, so they are not taken for
    // one column.
    return a.Parent_Item != nullptr && a.Parent_Item == b.Parent_Item;
}
}  // namespace

void O_CustomReport::set_Selected_Element(O_Element* element) {
    // A line leaves the existing selection as it is, whereas a null element clears it.
    if (element != nullptr && element->Element_Type() == etLine) return;
    O_Element* previous = F_Selected_Element;
    O_Rep_Row_Info* previous_row = F_Selected_Row_Info;
    F_Selected_Element = element;
    F_Selected_Row_Info = element != nullptr ? element->Row_Info : nullptr;
    const O_Rep_Page* page = F_Pages.Get_Item(F_Current_Page);
    // A header's column is shown selected with it: its data elements repaint too.
    auto column_data = [&](const O_Element& header) {
        if (header.Element_Parent != epColumnHeader || page == nullptr) return;
        for (int i = 0; i < page->Element_Count(); ++i) {
            const O_Element* e = page->Get_Element(i);
            if (e->Element_Parent == epColumnData && same_parent(*e, header)) invalidate(e);
        }
    };
    if (previous != nullptr) {
        invalidate(previous);
        column_data(*previous);
    }
    if (element != nullptr) {
        invalidate(element);
        column_data(*element);
    }
    // The old row is repainted to lose its highlight and the new one to gain it. When both are the
    // same row it is merely invalidated twice.
    for (const O_Rep_Row_Info* row : {previous_row, F_Selected_Row_Info})
        if (row != nullptr)
            for (const O_Element* e : row->Elements) invalidate(e);
}

void O_CustomReport::Follow_Selected_Row(int page) {
    if (F_Selected_Row_Info == nullptr || F_Selected_Row_Info->Page_No == page) return;
    const O_Rep_Page* target = F_Pages.Get_Item(page);
    if (target == nullptr) return;
    const plat::Component* block =
        F_Selected_Element != nullptr ? Element_Parent_Block(*F_Selected_Element) : nullptr;
    const O_Rep_Rows_Block* rows = target->Get_Rows_Block(block);
    if (rows == nullptr) return;
    for (int i = 0; i < rows->Row_Count(); ++i) {
        O_Rep_Row_Info* row = rows->Get_Row_Info(i);
        // Rows of the two pages are matched by an equal top within the same block: a selected row
        // at 200 leads to the row at 200 on the new page. When no row has that top, the selection
        // stays where it was.
        if (row->Row_Top != F_Selected_Row_Info->Row_Top) continue;
        F_Selected_Row_Info = row;
        // The row's first element is the fallback; an element of the same parent item takes its
        // place, which keeps the selection in its column.
        O_Element* chosen = row->Elements.empty() ? nullptr : row->Elements.front();
        for (O_Element* e : row->Elements)
            if (F_Selected_Element != nullptr && same_parent(*e, *F_Selected_Element)) chosen = e;
        F_Selected_Element = chosen;
        return;
    }
}

O_Element* O_CustomReport::Element_At(int x, int y, int x_scroll, int y_scroll) const {
    const O_Rep_Page* page = F_Pages.Get_Item(F_Current_Page);
    if (page == nullptr) return nullptr;
    // Elements are tried in page order, so where visible ones overlap the first on the page is
    // chosen. All four edges count as inside.
    for (int i = 0; i < page->Element_Count(); ++i) {
        O_Element* e = page->Get_Element(i);
        if (e->Is_Visible() == Logic_False) continue;
        const T_Rect r = e->AdjustedRect(x_scroll, y_scroll);
        if (x >= r.left && x <= r.right && y >= r.top && y <= r.bottom) return e;
    }
    return nullptr;
}

void O_CustomReport::Select_At(int x, int y, int x_scroll, int y_scroll) {
    set_Selected_Element(Element_At(x, y, x_scroll, y_scroll));
}

int O_CustomReport::Search4Value() {
    if (valid_page_no(F_Current_Page) == Logic_False) return 0;
    const int start = F_Current_Page;
    const int after_row = F_Selected_Element != nullptr ? F_Selected_Element->Row_No() : -1;
    const bool from_selection = F_Selected_Element != nullptr;
    for (int p = start; p < PageCount(); ++p) {
        const O_Rep_Page* page = F_Pages.Get_Item(p);
        for (int i = 0; i < page->Element_Count(); ++i) {
            O_Element* e = page->Get_Element(i);
            if (e->Is_Visible() == Logic_False) continue;
            // On the starting page the search resumes below the selected row: with row 4 selected
            // it begins at row 5, so a repeated search moves on instead of finding the same
            // element again. Further matches within row 4 are passed over too.
            if (p == start && from_selection && e->Row_No() <= after_row) continue;
            if (e->Text_Exist_In_Element(F_Lang, Search_Value) == Logic_False) continue;
            // The page must change first: set_Current_Page may move the old selection to the new
            // page, and set_Selected_Element looks for column data on the current page. The answer
            // is 0 whether or not something was found, so the result is to be read from the
            // selection.
            set_Current_Page(p);
            set_Selected_Element(e);
            RebuildReport();
            return 0;
        }
    }
    return 0;
}

O_Element* O_CustomReport::Get_Column_Element(int page, std::string_view column_id, int row) const {
    const O_Rep_Page* laid_out = F_Pages.Get_Item(page);
    if (laid_out == nullptr) return nullptr;
    // Only the requested id is put in upper case. The items' own ids are compared as they stand,
    // so one held in lower case would not be found.
    const std::string id = Upper_Text(column_id);
    for (int i = 0; i < laid_out->Element_Count(); ++i) {
        O_Element* e = laid_out->Get_Element(i);
        if (e->Element_Parent == epColumnData && e->Row_No() == row && e->Parent_Item != nullptr &&
            e->Parent_Item->Id() == id)
            return e;
    }
    return nullptr;
}

O_Element* O_CustomReport::Get_Item_Element(int page, std::string_view item_id) const {
    const O_Rep_Page* laid_out = F_Pages.Get_Item(page);
    if (laid_out == nullptr) return nullptr;
    const std::string id = Upper_Text(item_id);
    for (int i = 0; i < laid_out->Element_Count(); ++i) {
        O_Element* e = laid_out->Get_Element(i);
        if (e->Element_Parent == epItem && e->Parent_Item != nullptr && e->Parent_Item->Id() == id)
            return e;
    }
    return nullptr;
}

void O_CustomReport::assign_Page_Items2Flds(int page, O_Flds& flds) const {
    const O_Rep_Page* laid_out = F_Pages.Get_Item(page);
    if (laid_out == nullptr) return;
    for (int i = 0; i < laid_out->Element_Count(); ++i) {
        const O_Element* e = laid_out->Get_Element(i);
        // The cast gives null both for an element without a parent item and for one whose item is
        // not a value item, so both are skipped.
        if (const auto* item = dynamic_cast<const O_Rep_Value_Item*>(e->Parent_Item))
            flds.Add_Text_Fld(item->Name(), e->Arabic_Value().AsText());
    }
}

int O_CustomReport::Max_Element_Repot_Width() const {
    // Starting from 0 makes 0 the answer for a report with no visible elements.
    int widest = 0;
    for (int p = 0; p < PageCount(); ++p) {
        const O_Rep_Page* page = F_Pages.Get_Item(p);
        for (int i = 0; i < page->Element_Count(); ++i)
            if (const O_Element* e = page->Get_Element(i); e->Is_Visible() == Logic_True)
                widest = std::max(widest, e->Get_Rect().right);
    }
    return widest;
}

}  // namespace qzv
