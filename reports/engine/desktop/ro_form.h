// The start of the report output form: the form a report query form binds by its report form
// id, which takes the query form's criteria and extra lines and lays its report out for a device.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/enumerations.h"
#include "core/text_search.h"
#include "reports/engine/report_form_defs.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

namespace plat {
class Panel;
}
class O_DrawReport;
class O_Flds;
class O_PopupMenu;
class O_ROForm_ToolBar;
class O_Query;
class O_Report;
class O_Rep_Column;
class O_Rep_Custom_Item;
class O_Rep_Group;
class O_RQForm;
class TRep_Config;
class o_rep_table_abs;

// Which splitters a drag of the report form moves.
enum TDragType : int { dtNone, dtHorz, dtVert, dtBoth };

class O_ROForm : public O_Form, public O_Report_Output_Form_Defs {
protected:
    // Built by plat::Make.
    explicit O_ROForm(plat::Component* owner);

public:
    // The query form that bound it forgets it.
    ~O_ROForm() override;
    // The form, of the report-output kind.
    void Create() override;
    // The column sums of the query form applied, the inherited activation, the form's
    // definition file when it exists, the form fitted to its report; the query form learns that
    // its report form is open.
    int Activate_Form() override;
    // The inherited deactivation; the report released and the query form told it closed.
    void DeActivate_Form() override;

    // The first report among the form's components; none when it holds no report.
    O_Report* Report() const;
    // Refused while the report is being laid out.
    void Do_Close_Query(plat::Component* sender, bool& can_close) override;
    // The report and the status line follow; the views take the direction.
    void Set_Lang(T_Language language) override;

    // The query form that bound it (set by O_RQForm::GetROForm); not owned.
    O_RQForm* RQForm = nullptr;

    // ---- The report on the screen: a grid of up to 5 x 5 page views between draggable
    // splitters, made by the first screen run. A view's changes of look lay the report out
    // again on the page shown; its popup saves, loads and restores the configuration and draws
    // charts. DrawReport is the first view (the bottom-right one); none before the first run.
    O_DrawReport* DrawReport() const { return F_DrawReport; }
    const std::vector<O_DrawReport*>& DrawnReports() const { return F_DrawnReports; }
    // Columns and rows of views (1 .. 5); the splitters' positions (column splitters from the
    // right, row splitters from the bottom).
    int MReports() const { return static_cast<int>(F_MReports.size()) + 1; }
    int NReports() const { return static_cast<int>(F_NReports.size()) + 1; }
    void set_MReports(int m);
    void set_NReports(int n);
    const std::vector<int>& Col_Splitters() const { return F_MReports; }
    const std::vector<int>& Row_Splitters() const { return F_NReports; }
    // The client area less the tool bar and the status bar.
    plat::Rect Work_Area() const;
    void Arrange_Report_Views();
    void ReAdjustHorzScrollBars();
    void ReAdjustVertScrollBars();
    // A view scrolled: the linked views follow by the opposite distance.
    void HScrolled(O_DrawReport& view, int delta);
    void VScrolled(O_DrawReport& view, int delta);
    // Every view's menu takes the form's language; it scrolls to its start edge.
    void Reset_Views_Direction();
    bool FreeScrollHorz() const { return F_HorzFreeScroll; }
    void set_FreeScrollHorz(bool on);
    bool FreeScrollVert() const { return F_VertFreeScroll; }
    void set_FreeScrollVert(bool on);
    // The splitter drags and their bars.
    void MouseDown(plat::Mouse_Button button, plat::Shift_State shift, int x, int y) override;
    void MouseMove(plat::Shift_State shift, int x, int y) override;
    void MouseUp(plat::Mouse_Button button, plat::Shift_State shift, int x, int y) override;
    void Paint(plat::Canvas& canvas) override;
    void Resize() override;

    // Zoom in percent, 25 .. 200 in steps of 25; the views follow.
    int ZoomPercent() const { return F_ZoomPercent; }
    void Zoom_In();
    void Zoom_Out();
    void Set_Zoom_Buttons();
    // The status line of the page (0-based) in the form's language.
    void Update_Status_Bar(int page);
    std::string Status_Text() const;
    // The search edit's text looked for from the current page on.
    void Search_Report();
    // The go-to-page edit's number becomes the current page when it exists.
    void Go_To_Page();
    O_ROForm_ToolBar* ROForm_ToolBar() const { return F_ToolBar; }
    // Page moves of the canvas; the tool bar's paging buttons follow.
    void First_Page();
    void Prev_Page();
    void Next_Page();
    void Last_Page();
    void Set_Pages_Buttons();
    // The report's pages in the print preview, shown modally.
    void Print_Preview();
    // Page Up and Page Down page through the report, with Ctrl to the first and last page,
    // with other modifiers not at all; the arrows scroll the views when only one column or row
    // of them has room.
    void KeyDown(plat::Key_Code& key, plat::Shift_State shift) override;

    // ---- Running
    // Runs the report for the device: the cancel button enabled meanwhile, the first screen run
    // makes a 4 x 4 grid with one view showing; the pages are released before every run.
    void Fire_Report(T_Printing_Device device);
    // Runs the report again on the screen; ignored while a run is going.
    void Refresh_Report();
    // Asks whether to stop; yes marks the run to stop after its current record.
    void Cancel_Report();
    bool IS_CANCEL_NOW() const { return F_IS_CANCEL_NOW; }

    // ---- Printing
    // The pages printed through the print dialog (a page range offered with two pages or more),
    // under the printing-status dialog; a cancelled dialog prints nothing.
    void Print_Report();
    // Every page written into a file the operator names, scaled to the sheet's width; the
    // printer's former port restored.
    void Print_To_File();
    // Every installed printer is given the configuration's orientation.
    void Set_Printers_Data_From_Config();

    // ---- Activation helpers
    // The query form's column-sum choice over every report table's footers and sums.
    void Apply_Sum_Rep_Columns();
    // The form sized to its report's width (+50) unless fixed_width, then centred.
    void Fit_Form_To_Report();
    T_Logic fixed_width() const { return f_fixed_width; }
    void set_fixed_width(T_Logic on) { f_fixed_width = on; }

    // ---- Hooks a report form may override; the engine calls none of them.
    virtual void add_grp_print_data(const std::string& grp_id, std::string& flds) {
        (void)grp_id, (void)flds;
    }
    virtual void add_grp_fld_name_data(const std::string& grp_id, std::string& a_flds,
                                       std::string& l_flds) {
        (void)grp_id, (void)a_flds, (void)l_flds;
    }
    virtual void add_ctrl_fld_name_data(const std::string& col_id, std::string& ctrl_name) {
        (void)col_id, (void)ctrl_name;
    }
    virtual void user_item_arabic_Value_Event(O_Rep_Custom_Item& item, std::string& value) {
        (void)item, (void)value;
    }
    virtual void user_item_latin_Value_Event(O_Rep_Custom_Item& item, std::string& value) {
        (void)item, (void)value;
    }
    virtual void user_befor_print_Row(T_Logic& result) { (void)result; }
    virtual void user_col_arabic_Value_Event(O_Rep_Column& col, int row, std::string& value) {
        (void)col, (void)row, (void)value;
    }
    virtual void user_col_latin_Value_Event(O_Rep_Column& col, int row, std::string& value) {
        (void)col, (void)row, (void)value;
    }
    virtual void Grp_check_event(O_Rep_Group& grp, O_Flds& flds) { (void)grp, (void)flds; }
    virtual void get_grp_Arabic_caption(O_Rep_Group& grp, std::string& value) {
        (void)grp, (void)value;
    }
    virtual void get_grp_Latin_caption(O_Rep_Group& grp, std::string& value) {
        (void)grp, (void)value;
    }
    virtual void assign_query_params_flds(o_rep_table_abs& table, O_Flds& flds) {
        (void)table, (void)flds;
    }

    // The setters copy the given lines.
    const Text_Lines& Extra_Where() const { return F_Extra_Where; }
    void set_Extra_Where(const Text_Lines& lines) { F_Extra_Where = lines; }
    const Text_Lines& Extra_Rep_Filter() const { return F_Extra_Rep_Filter; }
    void set_Extra_Rep_Filter(const Text_Lines& lines) { F_Extra_Rep_Filter = lines; }
    const Text_Lines& Extra_Obj_SQL() const { return F_Extra_Obj_SQL; }
    void set_Extra_Obj_SQL(const Text_Lines& lines) { F_Extra_Obj_SQL = lines; }

    // Lays the report out anew for the device: its tables' queries take the extra lines and,
    // as bound parameters, the query form's controls (one field per control, named by its id);
    // the tables print one below the other, within the configuration's margins. On the printer
    // the elements are painted on the running job's pages of the program's printer. Nothing
    // without a report.
    void Generate_Report(T_Printing_Device device);
    // A report form's own parameter fields for its queries, added after the criteria; nothing
    // here.
    virtual void assign_open_query_params_flds(O_Flds& params) { (void)params; }
    // The laid-out pages dropped.
    void Release_Report();
    // The laid-out pages written into a workbook; false, with the reason, when it could not be
    // written.
    bool Export_To_Xlsx(const std::string& path, std::string& error);

    // The configuration of the report: the query form's while one is bound, else the form's
    // own, made on first use for the form's owner module.
    TRep_Config* Rep_Config_Class();
    // The configuration emptied and the report form's default one loaded into it ('1' when
    // found), then applied to the report's items.
    T_Logic Load_Rep_Defaults();
    // Every report item takes its stored settings; an item with a row is shown or hidden by
    // the row's mode (an always-hidden item stays so).
    void Copy_Rep_Config2Report();
    // Stored as the form's default configuration.
    int Save_Default_Rep_Config();
    // Stored as a named configuration: a new one asks its caption first (none given, nothing
    // stored, 0).
    int Save_Rep_Config();
    // A configuration of the form chosen by the operator, loaded and applied; '1' when loaded.
    T_Logic Load_Rep_Config();
    std::string Rep_Config_Id();
    void set_Rep_Config_Id(std::string_view id);
    // The query form's row switches; '0' without one.
    T_Logic Count_Rep_Rows() const;

    // Reshapes the report by the company's template file: the tables' SQL of the template
    // becomes their queries, owned by the form, run with the criteria bound as parameters.
    int Load_Report_Form_Template(std::string_view file_name) override;
    // The report's SQL that the template gave; none without one.
    const O_Query* Template_Report_Query() const { return F_Template_Report_Query.get(); }

    // ---- Saving, exporting and sending (ro_form_saving.cpp)
    // '1' once the report was saved: a form saves its report once, never again, not even
    // after a new run.
    T_Logic Saved() const { return F_Saved; }
    void set_Saved(T_Logic on) { F_Saved = on; }
    // The save menu (as data, as pictures, as PDF) and the send menu (e-mail, WhatsApp), made
    // on first use in the form's language and popped up centred below the button.
    void Show_Save_Menu(const plat::Control& button);
    void Show_Send_Menu(const plat::Control& button);
    O_PopupMenu* Save_PopUpMenu() const { return FSave_PopUpMenu; }
    O_PopupMenu* Send_PopUpMenu() const { return Fsend_PopUpMenu; }
    // Keeps the report under the company's next number: its pictures for pdImage, else its
    // saved report file. The number (five characters) is empty unless it was saved; a second
    // save shows -1238 and changes nothing. 0, or the error (shown).
    int Save_Saved_Report(T_Printing_Device kind, std::string& number);
    void Save_As_Data();
    void Save_As_Images();
    // The report written as PDF into the file the operator names; nothing when cancelled.
    void Save_As_PDF();
    // The report into a workbook; the cancel button stops it part way.
    void Export_To_Excel();
    // The report as HTML into the file the operator names; nothing when cancelled.
    void Export_Report_HTML();
    // The report written as PDF under the session's next PDF name (prefix: the form's name and
    // "-"), opened with the desktop's program, and "saved to : " the file shown; the name, or
    // empty when nothing was written.
    std::string Save_Report_PDF();
    // The customisation form for this report; applied, the report runs again.
    void Customize_Report();
    // The report as a temporary PDF of the session, handed to the e-mail form or the WhatsApp
    // form, and deleted afterwards.
    void Send_By_EMail();
    void Send_By_WhatsApp();
    // Saved as data, then sent as an internal message with the saved report attached.
    void Bareed_Send();
    // The report, made (owned by the form) when the form has none.
    O_Report* Get_Report();
    // A saved report of the company by its number: its pictures for pdImage, else its saved
    // report file; nothing for an empty number.
    void Load_Report(std::string_view number, T_Printing_Device device);
    // A saved report file read onto the pages of a run of the form's own report.
    void Load_Report_From_File(const std::string& file);
    // The page pictures under the base shown as the pages.
    void Load_Report_From_Images(const std::string& base);

private:
    // The save, export and send buttons of the tool bar bound.
    void Bind_Saving_Buttons();
    void Free_Menus();
    T_Logic F_Saved = Logic_False;
    O_PopupMenu* FSave_PopUpMenu = nullptr;  // owned as components
    O_PopupMenu* Fsend_PopUpMenu = nullptr;

private:
    void Show_On_Canvas(O_Report& report, int page);
    O_DrawReport* Make_View();
    // The column (row) splitters as the drag bars are drawn while dragging.
    void Draw_Drag_Bars(plat::Canvas& canvas);
    void Set_Views_Zoom();
    // The views above the bottom row show the page at the position of their column's bottom view.
    void Follow_Bottom_Views();

public:
    // The printer port kept while printing into a file.
    std::string oldport;

private:
    void Run_Canvas_Command(std::string_view command);
    void Show_Page(int page);

    O_DrawReport* F_DrawReport = nullptr;   // owned as a component
    O_ROForm_ToolBar* F_ToolBar = nullptr;  // owned as a component
    std::unique_ptr<O_Query> F_Template_Report_Query;
    std::vector<std::unique_ptr<O_Query>> F_Template_Queries;
    TRep_Config* F_Rep_Config = nullptr;  // owned as a component
    Text_Lines F_Extra_Where;
    Text_Lines F_Extra_Rep_Filter;
    Text_Lines F_Extra_Obj_SQL;
    std::vector<int> F_MReports;
    std::vector<int> F_NReports;
    std::vector<O_DrawReport*> F_DrawnReports;  // owned as components
    plat::Panel* F_Status_Bar = nullptr;        // owned as a component
    T_Logic F_Report_Fired_Before = Logic_False;
    T_Logic f_fixed_width = Logic_False;
    TDragType F_OkToDrag = dtNone;
    int F_xOffset = 0, F_yOffset = 0, F_Oldx = 0, F_Oldy = 0, F_Oldm = 0, F_Oldn = 0;
    bool F_VertFreeScroll = false;
    bool F_HorzFreeScroll = false;
    bool F_IS_CANCEL_NOW = false;
    int F_ZoomPercent = 100;
};

}  // namespace qzv
