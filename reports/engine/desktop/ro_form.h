// The start of the report output form: the form a report query form binds by its report form
// id, which takes the query form's criteria and extra lines and lays its report out for a device.
#pragma once

#include <memory>
#include <vector>

#include "core/enumerations.h"
#include "core/text_search.h"
#include "reports/engine/report_form_defs.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_Query;
class O_Report;
class O_RQForm;

class O_ROForm : public O_Form, public O_Report_Output_Form_Defs {
protected:
    // Built by plat::Make.
    explicit O_ROForm(plat::Component* owner);

public:
    // The query form that bound it forgets it.
    ~O_ROForm() override;
    // The form, of the report-output kind.
    void Create() override;

    // The first report among the form's components; none when it holds no report.
    O_Report* Report() const;

    // The query form that bound it (set by O_RQForm::GetROForm); not owned.
    O_RQForm* RQForm = nullptr;

    // The setters copy the given lines.
    const Text_Lines& Extra_Where() const { return F_Extra_Where; }
    void set_Extra_Where(const Text_Lines& lines) { F_Extra_Where = lines; }
    const Text_Lines& Extra_Rep_Filter() const { return F_Extra_Rep_Filter; }
    void set_Extra_Rep_Filter(const Text_Lines& lines) { F_Extra_Rep_Filter = lines; }
    const Text_Lines& Extra_Obj_SQL() const { return F_Extra_Obj_SQL; }
    void set_Extra_Obj_SQL(const Text_Lines& lines) { F_Extra_Obj_SQL = lines; }

    // Lays the report out anew for the device: its tables' queries take the extra lines and,
    // as bound parameters, the query form's controls (one field per control, named by its id);
    // the tables print one below the other. Nothing without a report.
    void Generate_Report(T_Printing_Device device);

    // Reshapes the report by the company's template file: the tables' SQL of the template
    // becomes their queries, owned by the form, run with the criteria bound as parameters.
    int Load_Report_Form_Template(std::string_view file_name) override;
    // The report's SQL that the template gave; none without one.
    const O_Query* Template_Report_Query() const { return F_Template_Report_Query.get(); }

private:
    std::unique_ptr<O_Query> F_Template_Report_Query;
    std::vector<std::unique_ptr<O_Query>> F_Template_Queries;
    Text_Lines F_Extra_Where;
    Text_Lines F_Extra_Rep_Filter;
    Text_Lines F_Extra_Obj_SQL;
};

}  // namespace qzv
