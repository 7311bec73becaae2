// The report query form: the base of every criteria form. It carries the report tool bar, binds
// the report output form named by its properties component, hands it the criteria and the extra
// SQL lines, and fires the report to the screen, the printer or a spreadsheet.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/text_search.h"
#include "reports/engine/page_setup.h"
#include "reports/engine/report_form_defs.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_Dict_Selected_Fields;
class O_ROForm;
class O_RQForm_ToolBar;
class TPAGESETUP;
class TQ_Extra_Query_Data;
class TRep_Config;

class O_RQForm : public O_Form, public O_Report_Query_Form_Defs {
protected:
    // Built by plat::Make.
    explicit O_RQForm(plat::Component* owner);

public:
    // The bound report form forgets this query form; the query form does not free it.
    ~O_RQForm() override;
    // Report access; the form; the page size of the default printer; its report tool bar with
    // its buttons bound; the extra-data filter and the report configuration; then, from its
    // first O_RQFrmProp, the report form id, the two fire events, the column sums and the clear
    // event; last the page setup dialog.
    void Create() override;
    // The session of the form, of its extra-data filter and of its configuration.
    void set_session_id(std::string_view id) override;
    // The inherited start, then the saved selection of dictionary fields restored.
    void Start_Form(plat::Component* sender) override;
    // The filter dictionaries cleared, the inherited activation, the field selection named for
    // the form, the report form's default configuration, then Add_Filter_Dicts: they are
    // registered afresh on every activation.
    int Activate_Form() override;
    // The inherited deactivation; the bound report form closes while it is open.
    void DeActivate_Form() override;
    // After the inherited entries: the saved form contents, the company logo switch and the
    // report configuration commands.
    void Build_Popup_Menu() override;

    // Binds and returns the report output form of ROForm_Id: the open form of that id, else a
    // new one, through the form registry. A form of another kind binds nothing (a new one is
    // freed). The bound form takes the session, the extra lines, the caption and the owner
    // module.
    virtual O_ROForm* GetROForm();
    // The filter dictionaries and field sets of a concrete query form; empty here.
    virtual void Add_Filter_Dicts() {}
    // The dictionaries of the extra-filter button, from the form's definition file; kept.
    void fill_Advanced_filter_list(const Text_Lines& dict_ids) override;

    // A dictionary offered by the extra-data filter (once), and all of them removed; either
    // shows the filter button exactly while the filter offers a dictionary.
    void Add_Filter_Dict_Id(std::string_view dict_id, std::string_view alias,
                            std::string_view trans_table);
    void Clear_Filter_Dict();
    // The extra-data filter shown modally in the form's language; its conditions, trimmed and
    // bracketed, become Extra_Obj_SQL.
    void Show_Extra_Obj_Filter();
    TQ_Extra_Query_Data& Extra_Query_Data() const { return *F_Extra_Query_Data; }

    // The bound report form is forgotten without being freed.
    void Init_ROForm() { F_ROForm = nullptr; }
    O_ROForm* ROForm() const { return F_ROForm; }

    // Display: with a valid focused control and a bound report form, the before-fire event
    // (which may veto through Dont_Fire), the lines handed over, the form started and shown, the
    // report laid out for the screen, the after-fire event; with Report_is_Modal '1' the report
    // form is then shown modally.
    void Fire_Report();
    // The display of another report form: the bound one freed, the id taken, the new one bound
    // (not docked on the main window's tabs).
    void Fire_Selected_Report(std::string_view report_form_id);
    // Straight to the printer: the print dialog chooses the printer (the PDF file printer
    // prints into a file the operator names); the before-fire event may veto; the report is
    // laid out onto the job's pages while the printing-status dialog offers to abort; the job
    // then ends or is aborted, and the printer is the default one again.
    void Fire_Report_Direct_To_Printer();
    // Straight to a spreadsheet: the report laid out and written into the .xlsx file the
    // operator names; no fire event and no veto.
    void Fire_Report_Direct_To_Excel();

    // The page setup dialog filled from the configuration, shown modally; accepted, it gives
    // the page size and the two row switches.
    void Page_Setup();
    // The customisation form over the bound report form, shown modally.
    void Customize_Report();
    // The bound report form loads its default configuration.
    void Load_Rep_Defaults();

    // The printable page in screen pixels; setting it gives a bound report its height.
    const T_Page_Length& PageSize() const { return F_PageSize; }
    void set_PageSize(const T_Page_Length& size);
    // The report configuration this form shares with its report form.
    TRep_Config& Rep_Config_Class() const { return *F_Rep_Config; }
    TPAGESETUP& Page_Setup_Form() const { return *F_PageSetup; }

    // ---- Dictionary field sets offered as added report columns.
    // A set of the dictionary's fields of the grid alias; query forms call it in
    // Add_Filter_Dicts.
    void Add_Dict_Fields(std::string_view dict_id, std::string_view grid_alias, T_Logic grouping,
                         std::string_view alias);
    void Clear_Dict_Fields_List();
    // The selection restored from the saved rows; the add-columns button shown exactly while
    // the form offers a set.
    void Load_Dict_Fields();
    // The operator's choice of fields, saved when accepted.
    void Add_Columns();
    const Text_Lines& Dict_Fields_Sets() const { return F_Dict_Fields_Sets; }
    O_Dict_Selected_Fields& Dict_Selected_Fields();

    O_RQForm_ToolBar* RQForm_ToolBar() const { return F_ToolBar; }

    const std::string& ROForm_Id() const { return F_ROForm_Id; }
    void set_ROForm_Id(std::string_view id) { F_ROForm_Id = std::string(id); }
    // The setters copy the given lines.
    const Text_Lines& Extra_Where() const { return F_Extra_Where; }
    void set_Extra_Where(const Text_Lines& lines) { F_Extra_Where = lines; }
    const Text_Lines& Extra_Rep_Filter() const { return F_Extra_Rep_Filter; }
    void set_Extra_Rep_Filter(const Text_Lines& lines) { F_Extra_Rep_Filter = lines; }
    const Text_Lines& Extra_Obj_SQL() const { return F_Extra_Obj_SQL; }
    void set_Extra_Obj_SQL(const Text_Lines& lines) { F_Extra_Obj_SQL = lines; }
    const Text_Lines& Advanced_Filter_Dicts() const { return F_Advanced_Filter_Dicts; }
    T_Rep_Sum_Type Sum_Rep_Columns() const { return F_Sum_Rep_Columns; }

    // When '1', Extra_Where is not handed to the report form.
    T_Logic extra_where_off = Logic_False;
    // Set to '1' by a before-fire handler to stop the report.
    T_Logic Dont_Fire = Logic_False;
    T_Logic Report_Closed = Logic_True;
    T_Logic Report_is_Modal = Logic_False;
    // Row numbers and group row counts of the report; set by page setup.
    T_Logic Count_Rep_Rows = Logic_False;
    T_Logic Print_Grp_Rows = Logic_False;
    std::string selected_columns_id;
    // The company logo switch of the popup menu.
    T_Logic Show_Comp_Logo = Logic_False;
    plat::Notify_Event Before_Fire_Report;
    plat::Notify_Event after_Fire_Report;

private:
    // The extra lines of the query form into the report form, Extra_Where only when it is on.
    void Hand_Lines_To(O_ROForm& form) const;
    // A valid focused control and a bound report form: the form, else none.
    O_ROForm* Form_To_Fire();
    // Display from step 2 on, docked on the tabs when asked.
    void Display_Report(O_ROForm& form, bool dock);
    // The report form made ready for a run: window state, lines, caption and language, started.
    void Prepare_Run(O_ROForm& form);
    // Lays the report out onto the running print job under the printing-status dialog.
    void Print_Under_Abort_Dialog(O_ROForm& form);
    // Closes the report form; one that frees itself on closing is forgotten first.
    void Close_ROForm(O_ROForm& form);
    // The popup's configuration commands, each only with a bound report form.
    void Config_Command(const std::string& command);

    void Refresh_Filter_Button();

    O_RQForm_ToolBar* F_ToolBar = nullptr;  // owned as a component
    std::unique_ptr<TQ_Extra_Query_Data> F_Extra_Query_Data;
    TRep_Config* F_Rep_Config = nullptr;  // owned as a component
    TPAGESETUP* F_PageSetup = nullptr;    // owned as a component
    std::unique_ptr<O_Dict_Selected_Fields> F_Dict_Selected_Fields;
    Text_Lines F_Dict_Fields_Sets;
    T_Page_Length F_PageSize;
    O_ROForm* F_ROForm = nullptr;  // not owned
    std::string F_ROForm_Id;
    Text_Lines F_Extra_Where;
    Text_Lines F_Extra_Rep_Filter;
    Text_Lines F_Extra_Obj_SQL;
    Text_Lines F_Advanced_Filter_Dicts;
    T_Rep_Sum_Type F_Sum_Rep_Columns = rstNone;
};

}  // namespace qzv
