// The report customisation form: three grids (page header items, report columns, page footer
// items) in which the operator shows or hides items, sizes them and renames the columns of the
// report output form it works on; applying writes every changed item into the report's
// configuration.
#pragma once

#include <string_view>

#include "core/enumerations.h"
#include "reports/engine/rep_customize.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_Grid;
class O_ROForm;

class TReport_Customize_Form : public O_PForm {
protected:
    explicit TReport_Customize_Form(plat::Component* owner) : O_PForm(owner) {}

public:
    // The properties component "REPORT_CUSTOMIZE_FORM" and the three grids; "Apply" applies.
    void Design() override;
    // A system form without control attributes, internal mail or form security.
    void Create() override;

    // The report form worked on.
    void Set_Form(O_ROForm& form) { F_Form = &form; }
    // The inherited activation; the first one fills the grids.
    int Activate_Form() override;
    // The grids filled from the report form's items (the query form's control captions given to
    // value items), the grids without rows hidden and the form shortened by them.
    void Fill_Item_Rows();
    // The rows applied to the report form's items and written into its configuration; the form
    // closes with OK. Answers how many items changed.
    int Apply();

    // The rows the grids hold now.
    T_Customize_Rows Grid_Rows();

    O_Grid* HEADER_GRID = nullptr;
    O_Grid* COLUMNS_GRID = nullptr;
    O_Grid* FOOTER_GRID = nullptr;
    bool Applied = false;

private:
    O_ROForm* F_Form = nullptr;  // not owned
    bool F_Filled = false;
    T_Customize_Rows F_Rows;
};

// The customisation form over the report form, in the session and language, shown modally;
// true when applied.
bool Run_Report_Customize(O_ROForm& form, std::string_view session_id, T_Language language);

}  // namespace qzv
