// The report surface: it holds the design of one report (page header and footer blocks, report
// tables, free items), lays the generated elements out on pages and hands them to the device of
// the run: kept on the pages for the screen and the spreadsheet, painted at once and freed on
// the printer. It also answers the page geometry the tables break their pages by. Positions are
// report pixels at the screen's resolution.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/bilingual_texts.h"
#include "core/colors_and_fonts.h"
#include "core/enumerations.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "platform/component/component.h"
#include "reports/engine/report_pages.h"
#include "reports/engine/report_surface_rules.h"

namespace qzv {

class O_module_Dict_List;
class TRep_Config;
class O_PageHeader;
class O_PageFooter;
class O_Report_Canvas;
class O_Query;
class Text_Lines;
class o_rep_table_abs;

// The generation state of a surface: a run starts only from NotProcessed.
enum TProcessStatus : int { NotProcessed, InProcessing, InReleaseProcessing, Processed };
// Where the page line goes.
enum T_basic_Page_No_Position : int { pnpNone, pnpTop, pnpBottom };

// What a criteria control of the report's query form shows: its captions and, in a language, the
// text of its value (the chosen entry's text, the checked button's caption, "Yes"/"No" ...).
struct T_Rep_Control_Text {
    O_Text Caption;
    // False when the control shows no value (a combo box or radio group without a choice).
    bool Has_Value = false;
    std::string Value;
};

// What the desktop gives every report surface; installed at start-up, empty in the kernel's
// tests (no messages to run, no progress panel, no printer, texts measured by a rough rule).
struct T_Report_Desktop {
    // Lets the pending window messages run.
    std::function<void()> Process_Messages;
    // The progress panel's two captions in the language, and its reset.
    std::function<void(T_Language language, const O_Text& first, const O_Text& second)>
        Show_Progress;
    std::function<void()> Reset_Progress;
    // The printable page height of the default printer in inches; 0 without a printer.
    std::function<long double()> Printer_Page_Height_Inch;
    // The width of a text in the font on the screen's measuring canvas.
    std::function<int(std::string_view text, const O_Rep_Font& font)> Text_Width;
    // The number in the user's locale format; false when it cannot be formatted.
    std::function<bool(long double number, std::string& text)> Locale_Number_Text;
    // The bilingual title of the form that holds a report.
    std::function<O_Text(const plat::Component& form)> Form_Title;
    // The control of that id on the query form bound to the report's form, read in the
    // language; false when there is none.
    std::function<bool(const plat::Component& form, std::string_view control_id,
                       T_Language language, T_Rep_Control_Text& text)>
        Control_Text;
};
T_Report_Desktop& Report_Desktop();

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
    // Set by the report form opened from a query form: its tables without their own rules take
    // the configuration's "HOR_LINES" and "VER_LINES".
    bool Opened_From_Query_Form = false;
    // Before a page paints: those rules applied, and every table's columns placed again.
    void Prepare_Tables();
    // The form's switch that gives every table a row-number column.
    T_Logic Count_Rep_Rows = Logic_False;
    // The form's switch that appends every group's row count to its header.
    T_Logic Print_Grp_Rows = Logic_False;
    // What the form asks of the report's tables: '1' when one of them has a visible group;
    // every table sorting its columns and placing them again.
    T_Logic has_active_group() const;
    void Sort_Columns();

    // The report form's links during a run (none without a form): it paints a placed element
    // at once on its page views; it repaints its views, status line and page buttons after the
    // report changed; it gives the column layout the operator chose (no columns: all stay).
    std::function<void(const O_Element& element)> Paint_In_Views;
    std::function<void(const O_Element* element)> Report_Changed;
    std::function<std::vector<std::string>()> Selected_Columns;
    // The width of the form's page area; a narrower report widens to it less 10 when it runs.
    std::function<int()> Client_Width;
    // The owner module of the report form; "00" without one.
    std::string Module_Id() const { return F_Module_Id.empty() ? "00" : F_Module_Id; }
    void set_Module_Id(std::string_view id) { F_Module_Id = std::string(id); }

    // The page margins in screen pixels, which the report form takes from its configuration;
    // 0 without one.
    void set_Page_Margins(const T_Rect& margins) { F_Margins = margins; }

    // Takes the other surface's width, height (through its setter), languages, current page
    // and local page count.
    void Assign_Report(const O_CustomReport& other);

    // ---- Geometry
    int ReportWidth() const { return F_RepW; }
    void set_ReportWidth(int width) { F_RepW = width; }
    int ReportHeight() const { return F_RepH; }
    // With the desktop's printer at hand (run time) the height is always the printer's page
    // height in screen pixels (11 inches without a printer); the given value only without it.
    void set_ReportHeight(int height);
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
    int Printed_Page() const { return F_Printed_Page; }
    int Current_Top() const { return F_Current_Top; }
    void set_Current_Top(int top) { F_Current_Top = top; }
    int Local_PageCount() const { return F_Local_PageCount; }
    // '1' when the page is the last page of the record just printed.
    bool Is_Page_Last(int page) const { return page == F_Last_Page; }
    void set_Last_Page(int page) { F_Last_Page = page; }
    void Init_Local_PageCount() { F_Local_PageCount = 0; }
    int Element_Count() const;

    // Lets pending messages run; shifts the element by the left margin, gives it the report and
    // the printed page; on the printer paints and frees it, else keeps it on its page (and but
    // for the spreadsheet paints it on the form's views). Nothing for an empty pointer.
    void Add_Element(std::unique_ptr<O_Element> element);
    // Starts a page: a new printer sheet after the first, the local count, the page made the
    // printed and current one, the current top 0, then the page-top lines.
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

    // ---- The run
    // Records the device; from NotProcessed (and for any device but pdImage) runs the report:
    // the driving query record by record, each accepted record's header, visible tables and
    // footer. Ends Processed with the progress panel reset, also when an exception leaves it.
    virtual void FireReport(T_Printing_Device device);
    // Back to NotProcessed; the pages stay until the next run.
    virtual void ReleaseReport();
    TProcessStatus Process_Status() const { return F_Status; }
    // The message number of the first query of the run that could not be opened (already
    // logged); 0 when every query opened. A run starts with none; the report form tells the
    // operator, so that a failed query never passes for an empty report.
    int Query_Error() const { return F_Query_Error; }
    void Note_Query_Error(int code) {
        if (F_Query_Error == 0) F_Query_Error = code;
    }
    virtual T_Logic DoStart();
    virtual T_Logic DoScope();
    virtual void DoSkip();
    virtual T_Logic DoFilter();
    virtual T_Logic DoBefore_Event();
    virtual void DoAfter_Event();
    // The chosen column layout shows exactly its columns in the first table.
    void Apply_Selected_Columns();
    o_rep_table_abs* first_rep_table() const;
    // The criteria values the run took from the report form.
    const O_Flds& Query_Flds() const { return F_Query_Flds; }
    void set_Query_Flds(const O_Flds& fields);

    // The page-top lines of the printed page (they leave the current top as it is).
    void Print_Page_Top();
    // How far down the page-top lines of a page reach: the customer's name, the page line, the
    // system's name and the company logo as they are placed now; 0 when none prints.
    int Page_Top_Height() const;
    // Each answers the height it used (0 when nothing was placed); the customer name its width
    // too.
    struct T_Used_Size {
        int width = 0, height = 0;
    };
    T_Used_Size Add_Customer_Name_Element();
    int Add_Date_Time_PageNo_Element(int top, int used_width, int page_no);
    // The texts of the page line built again for the page and count.
    void Rebuild_Date_Time_PageNo_Element(O_Element& element, int page_no, int page_count);
    int Add_System_Name_Element(int top);
    void Add_Comp_logo(int top);
    // The text that says the run was stopped, across the page at the top.
    void CreateCancelElement(int top);
    // The page line's texts for the page, with the pages that exist now.
    T_Bilingual_Line Page_Line(int page_no, int page_count) const;

    // Paints the page on the printer's canvas at the ratios (no scroll), as the printer would;
    // the device the surface had is kept, so that its views go on painting. Nothing for an
    // invalid page or without a printer canvas.
    void PrintPageRatio(int page, long double x_ratio, long double y_ratio);

    // ---- Navigation, selection and search (the screen)
    // Ignored for an invalid page; the selection follows, the views are told.
    void set_Current_Page(int page);
    void First_Page();
    void Last_Page();
    void Next_Page();
    void Prev_Page();
    // Only on the screen: the form repaints its views.
    void RebuildReport();
    O_Element* Selected_Element() const { return F_Selected_Element; }
    // Selects the element (never a line); its row becomes the selected row, and the elements
    // that change look are repainted.
    void set_Selected_Element(O_Element* element);
    O_Rep_Row_Info* Selected_Row_Info() const { return F_Selected_Row_Info; }
    // When the page changes, the selection moves to the same row of the new page.
    void Follow_Selected_Row(int page);
    // The first visible element of the current page under the point (scroll offsets given).
    O_Element* Element_At(int x, int y, int x_scroll, int y_scroll) const;
    // Selects the element under the point; none when there is none.
    void Select_At(int x, int y, int x_scroll, int y_scroll);
    std::string Search_Value;
    // From the current page on, the first visible element that holds Search_Value (on the
    // starting page below the selected row) becomes the current page's selected element.
    int Search4Value();
    // The element of the page with the column id in the row / the item with the id.
    O_Element* Get_Column_Element(int page, std::string_view column_id, int row) const;
    O_Element* Get_Item_Element(int page, std::string_view item_id) const;
    // A text field per element of a value item on the page, named by the item's component
    // name, holding its Arabic text (a name already there is kept).
    void assign_Page_Items2Flds(int page, O_Flds& flds) const;
    // The largest right edge of the visible elements of all pages.
    int Max_Element_Repot_Width() const;

    // Paints the page through the canvas at the scroll offsets and ratios; nothing for an
    // invalid page.
    void PaintRatioScrolledPage(O_Report_Canvas& canvas, int page, int x_scroll, int y_scroll,
                                long double x_ratio, long double y_ratio);

    // ---- Saved report files (saved_report_file.cpp), HTML (report_html_export.cpp) and page
    // pictures
    // The page's width and height in inches at the screen's resolution.
    long double ReportWidthInInch() const;
    long double ReportHeightInInch() const;
    // Writes every page's visible elements into a saved report file, replacing an existing one;
    // nothing for a blank name. File_Error when the file cannot be written.
    void Save_Report(const std::string& file_name) const;
    // Reads a saved report file: the languages, the width and the page colour, then its elements
    // onto the pages after those there are; the current page becomes 0. File_Error when the file
    // cannot be opened. A damaged record (an unknown kind, a length past the end of the file)
    // ends the reading; what was read stays.
    void LoadReport(const std::string& file_name);
    // Writes the pages as an HTML table (UTF-8); nothing for a blank name. File_Error when the
    // file cannot be written.
    void DirectExportReportToHTML(const std::string& file_name) const;
    // The page pictures read back (file bytes, page 0 first): the device becomes pdImage and the
    // pages are replaced by as many empty pages as there are pictures. Answers 0.
    int Read_Report_From_Image(const std::string& base);
    // The same, then the current page 0.
    void Load_Report_From_Images(const std::string& base);
    const std::vector<std::string>& Page_Pictures() const { return F_Page_Pictures; }
    // On pdImage, a page read back as a picture is painted as that picture at its size; false
    // when the page is no such page.
    bool Paint_Page_Picture(O_Report_Canvas& canvas, int page, int x_scroll, int y_scroll,
                            long double x_ratio, long double y_ratio) const;

    std::function<void(T_Logic& result)> Before_New_Page;

    // The driving query (not owned; none: the record loop runs once) and its events.
    O_Query* Query = nullptr;
    std::function<void(O_Query* query, T_Logic& ok)> OnScope;
    std::function<void(O_Query* query)> OnSkip;
    std::function<void(O_Query* query, T_Logic& ok)> OnFilter;
    std::function<void(T_Logic& result)> Before_Event;
    std::function<void(O_CustomReport* sender)> After_Event;
    std::function<void(O_Query* query, O_Flds& fields)> OnAssign_Query_Flds;
    // '1': every record of the driving query starts a new page.
    T_Logic Separate_Pages = Logic_True;
    // The parts of the page-top lines.
    T_Logic Print_Date = Logic_True;
    T_Logic Print_Time = Logic_True;
    T_Logic Print_User = Logic_True;
    T_Logic Print_PageNo = Logic_True;
    T_Logic Print_System = Logic_True;
    T_Logic Print_Customer = Logic_True;
    T_Logic Print_comp_logo = Logic_False;
    T_Logic ignore_extra_where = Logic_False;
    T_basic_Page_No_Position Page_No_Position = pnpTop;
    O_Rep_Font System_Font = System_Rep_Font(10, fsBold);
    O_Rep_Font Customer_Font = System_Rep_Font(10, fsBold);
    // Overrides the company logo's place where positive: left, top, width, height.
    struct T_Logo_Coordinate {
        int left = 0, top = 0, width = 0, height = 0;
    } logo_coordinate;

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
    TProcessStatus F_Status = NotProcessed;
    int F_Query_Error = 0;
    std::string F_Module_Id;
    O_Flds F_Query_Flds;
    O_Element* F_Selected_Element = nullptr;
    O_Rep_Row_Info* F_Selected_Row_Info = nullptr;
    std::vector<std::string> F_Page_Pictures;

    void run_records();
    void Open_Report_Query();
    void Close_Report_Query();
    int measure(std::string_view text, const O_Rep_Font& font) const;
    void invalidate(const O_Element* element) const;
    // The height of the customer's and the system's name lines, and of the page line.
    int name_line_height() const;
    int page_line_height() const;
    // Where the company logo goes below the given top; no file when it does not print.
    struct T_Logo_Place {
        std::string file;
        int left = 0, top = 0, width = 0, height = 0;
    };
    T_Logo_Place comp_logo_place(int top) const;
};

// Lets the pending window messages run while a report is laid out (so that the form repaints
// and its cancel button is heard); nothing without the desktop.
void Run_Report_Message_Pump();

}  // namespace qzv
