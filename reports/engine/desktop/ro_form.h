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

class O_DrawReport;
class O_Flds;
class O_ROForm_ToolBar;
class O_Query;
class O_Report;
class O_RQForm;
class TRep_Config;

class O_ROForm : public O_Form, public O_Report_Output_Form_Defs {
protected:
    // Built by plat::Make.
    explicit O_ROForm(plat::Component* owner);

public:
    // The query form that bound it forgets it.
    ~O_ROForm() override;
    // The form, of the report-output kind.
    void Create() override;
    // The inherited activation; the query form learns that its report form is open.
    int Activate_Form() override;
    // The inherited deactivation; the report released and the query form told it closed.
    void DeActivate_Form() override;

    // The first report among the form's components; none when it holds no report.
    O_Report* Report() const;

    // The query form that bound it (set by O_RQForm::GetROForm); not owned.
    O_RQForm* RQForm = nullptr;

    // ---- The report on the screen: one drawing canvas filling the form under the tool bar,
    // made by the first screen run. Its changes of look lay the report out again on the page
    // shown; its popup saves, loads and restores the configuration and draws charts.
    O_DrawReport* DrawReport() const { return F_DrawReport; }
    O_ROForm_ToolBar* ROForm_ToolBar() const { return F_ToolBar; }
    // Page moves of the canvas; the tool bar's paging buttons follow.
    void First_Page();
    void Prev_Page();
    void Next_Page();
    void Last_Page();
    void Set_Pages_Buttons();
    // The report's pages in the print preview, shown modally.
    void Print_Preview();
    // Page Up and Page Down page through the report, with Ctrl to the first and last page.
    void KeyDown(plat::Key_Code& key, plat::Shift_State shift) override;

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

private:
    void Show_On_Canvas(O_Report& report, int page);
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
};

}  // namespace qzv
