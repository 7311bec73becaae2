// The report query form: the base of every criteria form. It carries the report tool bar, binds
// the report output form named by its properties component, hands it the criteria and the extra
// SQL lines, and fires the report to the screen, the printer or a spreadsheet.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/text_search.h"
#include "reports/engine/report_form_defs.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_ROForm;
class O_RQForm_ToolBar;
class TQ_Extra_Query_Data;

class O_RQForm : public O_Form, public O_Report_Query_Form_Defs {
protected:
    // Built by plat::Make.
    explicit O_RQForm(plat::Component* owner);

public:
    // The bound report form forgets this query form; the query form does not free it.
    ~O_RQForm() override;
    // Report access; the form; its report tool bar with the fire, validate and clear buttons
    // bound; then, from its first O_RQFrmProp, the report form id, the two fire events, the
    // column sums and the clear event.
    void Create() override;
    // The session of the form and of its extra-data filter.
    void set_session_id(std::string_view id) override;
    // The filter dictionaries cleared, the inherited activation, then Add_Filter_Dicts: they
    // are registered afresh on every activation.
    int Activate_Form() override;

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
    // report laid out for the screen, the after-fire event.
    void Fire_Report();
    // Straight to the printer and straight to a spreadsheet: the output form does not print or
    // export yet, which the operator is told.
    void Fire_Report_Direct_To_Printer();
    void Fire_Report_Direct_To_Excel();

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
    plat::Notify_Event Before_Fire_Report;
    plat::Notify_Event after_Fire_Report;

private:
    // The extra lines of the query form into the report form, Extra_Where only when it is on.
    void Hand_Lines_To(O_ROForm& form) const;
    // A valid focused control and a bound report form: the form, else none.
    O_ROForm* Form_To_Fire();

    void Refresh_Filter_Button();

    O_RQForm_ToolBar* F_ToolBar = nullptr;  // owned as a component
    std::unique_ptr<TQ_Extra_Query_Data> F_Extra_Query_Data;
    O_ROForm* F_ROForm = nullptr;  // not owned
    std::string F_ROForm_Id;
    Text_Lines F_Extra_Where;
    Text_Lines F_Extra_Rep_Filter;
    Text_Lines F_Extra_Obj_SQL;
    Text_Lines F_Advanced_Filter_Dicts;
    T_Rep_Sum_Type F_Sum_Rep_Columns = rstNone;
};

}  // namespace qzv
