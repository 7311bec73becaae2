// The report surface: it holds the design of one report (page header and footer blocks, report
// tables, free items), lays the generated elements out on pages and hands them to the device of
// the run: kept on the pages for the screen and the spreadsheet, painted at once and freed on
// the printer. It also answers the page geometry the tables break their pages by. Positions are
// report pixels at the screen's resolution.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/colors_and_fonts.h"
#include "core/enumerations.h"
#include "core/text_basics.h"
#include "platform/component/component.h"
#include "reports/engine/report_pages.h"

namespace qzv {

class O_module_Dict_List;
class TRep_Config;
class O_PageHeader;
class O_PageFooter;
class O_Report_Canvas;
class O_Flds;
class Text_Lines;

class O_CustomReport : public plat::Component {
protected:
    // Built by plat::Make.
    using plat::Component::Component;

public:
    // The language texts are shown in, and the one the report was created in.
    T_Language Language() const { return F_Lang; }
    virtual void set_Language(T_Language language);
    T_Language Create_Language() const { return F_Create_Lang; }
    void set_Create_Language(T_Language language) { F_Create_Lang = language; }

    // The session of the report (the default one unless the report form gives its own).
    std::string session_id() const;
    void set_session_id(std::string_view id) { F_Session_Id = std::string(id); }
    // The session's dictionaries whose codes carry a system prefix, read on first use.
    const O_module_Dict_List& Dict_List_has_prefix();

    // ---- What the report output form gives its tables (nothing without a form)
    // The configuration the form uses (its query form's while one is bound); none.
    std::function<TRep_Config*()> Rep_Config_Class;
    // The object SQL the form passes to the tables' queries; none while it passes none.
    const Text_Lines* Pass_Obj_SQL = nullptr;
    // The fields the form adds to a grouped table's query parameters in a language.
    std::function<void(T_Language language, O_Flds& params)> Assign_Query_Flds;
    // The form's switch that gives every table a row-number column.
    T_Logic Count_Rep_Rows = Logic_False;
    // The form's switch that appends every group's row count to its header.
    T_Logic Print_Grp_Rows = Logic_False;
    // What the form asks of the report's tables: '1' when one of them has a visible group;
    // every table sorting its columns and placing them again.
    T_Logic has_active_group() const;
    void Sort_Columns();

    // The page margins in screen pixels, which the report form takes from its configuration;
    // 0 without one.
    void set_Page_Margins(const T_Rect& margins) { F_Margins = margins; }

    // ---- Geometry
    int ReportWidth() const { return F_RepW; }
    void set_ReportWidth(int width) { F_RepW = width; }
    int ReportHeight() const { return F_RepH; }
    void set_ReportHeight(int height) { F_RepH = height; }
    int Left_Margin() const { return F_Margins.left; }
    int Right_Margin() const { return F_Margins.right; }
    int Top_Margin() const { return F_Margins.top; }
    int Bottom_Margin() const { return F_Margins.bottom; }
    // ReportWidth plus the left and right margins: the full page width.
    int GetNetReportWidth() const;
    int NetReportWidth() const { return GetNetReportWidth(); }
    // ReportHeight less the bottom margin.
    int ReportBottom() const;
    // (ReportHeight - top - bottom margins) / ReportHeight.
    long double Margin_Height_Ratio() const;
    void Subtract_Width(int width) { F_RepW -= width; }
    TColor Color() const { return F_Color; }
    void set_Color(TColor color) { F_Color = color; }

    // ---- What the page top shows: the run's date, time, user, page number, system and
    // customer lines, and the company logo (its rectangle, each part used when positive).
    T_Logic Separate_Pages = Logic_True;
    T_Logic Print_Date = Logic_True;
    T_Logic Print_Time = Logic_True;
    T_Logic Print_User = Logic_True;
    T_Logic Print_PageNo = Logic_True;
    T_Logic Print_System = Logic_True;
    T_Logic Print_Customer = Logic_True;
    T_Logic Print_comp_logo = Logic_False;
    struct T_Logo_Coordinate {
        int left = 0, top = 0, width = 0, height = 0;
    } logo_coordinate;

    // The page header's bottom when it prints on the page, else 50.
    int Table_Top() const;
    // ReportBottom, less the page footer's height when the footer prints on the page or does
    // not add its height to the table.
    int Table_Bottom() const;
    // '1' when the top lies below Table_Bottom.
    T_Logic Check_New_Page(int top) const { return Bool_To_Logic(Table_Bottom() < top); }

    // ---- Blocks
    O_PageHeader* PagehCtrl() const;
    O_PageFooter* PageFCtrl() const;

    // ---- Pages and elements
    T_Printing_Device Print_Device() const { return F_Print_Device; }
    void set_report_device(T_Printing_Device device) { F_Print_Device = device; }
    // The canvas printer pages are painted on while the device is the printer.
    void set_Printer_Canvas(O_Report_Canvas* canvas, int page_width, int page_height);

    O_Rep_Page_List& Pages() { return F_Pages; }
    const O_Rep_Page_List& Pages() const { return F_Pages; }
    int PageCount() const { return F_Pages.Count(); }
    T_Logic valid_page_no(int page) const {
        return Bool_To_Logic(page >= 0 && page <= PageCount() - 1);
    }
    int Current_Page() const { return F_Current_Page; }
    // The page shown; a page the report does not have is refused.
    void set_Current_Page(int page) {
        if (valid_page_no(page) == Logic_True) F_Current_Page = page;
    }
    int Printed_Page() const { return F_Printed_Page; }
    int Current_Top() const { return F_Current_Top; }
    void set_Current_Top(int top) { F_Current_Top = top; }
    int Local_PageCount() const { return F_Local_PageCount; }
    // '1' when the page is the last page of the record just printed.
    bool Is_Page_Last(int page) const { return page == F_Last_Page; }
    void set_Last_Page(int page) { F_Last_Page = page; }
    void Init_Local_PageCount() { F_Local_PageCount = 0; }
    int Element_Count() const;

    // Shifts the element by the left margin, gives it the report and the printed page; on the
    // printer paints and frees it, else keeps it on its page. Nothing for an empty pointer.
    void Add_Element(std::unique_ptr<O_Element> element);
    // Starts a page: a new printer sheet after the first, the local count, the page made the
    // printed and current one, the current top 0.
    void AddPage();
    // A page break asked by a table: the page footer, the before-new-page event and the page
    // header allow it; then a page is added and the header fired ('1' when all went).
    virtual T_Logic New_Page();
    virtual T_Logic DoBefore_New_Page();
    T_Logic Can_Fire_Page_Header();
    T_Logic Fire_Page_Header();
    T_Logic Fire_Page_Footer();
    // Starts the page of a record: a new page unless the last header was refused, then the
    // header.
    T_Logic Start_New_Page();
    // Clears the pages before a run.
    void Clear_Pages();

    // Paints the page through the canvas at the scroll offsets and ratios; nothing for an
    // invalid page.
    void PaintRatioScrolledPage(O_Report_Canvas& canvas, int page, int x_scroll, int y_scroll,
                                long double x_ratio, long double y_ratio);

    std::function<void(T_Logic& result)> Before_New_Page;

    // Set once the operator confirmed stopping the run: the tables stop after the current row.
    bool Stop_Requested = false;
    // The report form's extra WHERE and filter lines, which the tables' queries take unless
    // they ignore them; not owned.
    Text_Lines* Extra_Where_Lines = nullptr;
    Text_Lines* Extra_Filter_Lines = nullptr;
    // The report form's parameter fields of a language, which the queries of groups take.
    std::function<void(T_Language language, O_Flds& params)> Fill_Query_Params;

private:
    T_Language F_Lang = LATIN;
    T_Language F_Create_Lang = LATIN;
    std::string F_Session_Id;
    T_Rect F_Margins;
    int F_RepW = 0;
    int F_RepH = 0;
    TColor F_Color = 0xFFFFFF;
    T_Printing_Device F_Print_Device = pdNone;
    O_Report_Canvas* F_Printer_Canvas = nullptr;
    int F_Printer_Width = 0;
    int F_Printer_Height = 0;
    O_Rep_Page_List F_Pages;
    int F_Current_Page = -1;
    int F_Printed_Page = -1;
    int F_Current_Top = 0;
    int F_Local_PageCount = -1;
    int F_Last_Page = -1;
    T_Logic F_Prev_Page_Fired = Logic_True;
    std::shared_ptr<O_module_Dict_List> F_Dict_List_has_prefix;
};

// The desktop's part of placing elements: it lets pending window messages run while a report is
// laid out (so that the form repaints and its cancel button is heard). Empty in the kernel's
// tests; the desktop installs it at start-up.
void Set_Report_Message_Pump(std::function<void()> pump);
// Lets the pending window messages run (nothing without a pump).
void Run_Report_Message_Pump();

}  // namespace qzv
