// The saved-report form: a report kept earlier under a number (its saved report file or its page
// pictures), or any saved report file on disk, shown again in a report output form for reading
// and printing.
#pragma once

#include <string>
#include <string_view>

#include "reports/engine/desktop/ro_form.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_CHECKBOX;
class O_EDIT;
class O_UserBtn;

// The bare report output form of a saved report: no designed report, one made on demand.
class O_Svd_ROForm : public O_ROForm {
protected:
    using O_ROForm::O_ROForm;
};

class TSaved_Report_Form : public O_PForm {
protected:
    explicit TSaved_Report_Form(plat::Component* owner);

public:
    // "SAVED_REPORT_FORM" over S_SAVED_REPORTS, "التقارير المحفوظة" / "The Saved Reports",
    // the process button "طباعة" / "Print".
    void Design() override;
    // Only reads: the save button off.
    int Activate_Form() override;

    // The report of the form shown in a new output form, not modally: the saved report of the
    // number in REP_ID (its pictures when REP_FILE holds "IMG"), or the file in FILE_NAME while
    // LOAD_FROM_FILE is checked. It offers no saving, exporting, customising, preview, printing
    // to a file, cancelling, HTML, e-mail or search.
    void Show_Saved_Report();
    // The output form shown last; cleared when it goes.
    O_Svd_ROForm* RO_Frm() const { return F_RO_Frm; }
    // The owner of the output forms made from now on: this form, unless set otherwise (an
    // output form that must outlive the form is made without an owner and freed on close).
    plat::Component* Report_Owner = this;

    O_EDIT* REP_ID() const { return F_Rep_Id; }
    O_CHECKBOX* LOAD_FROM_FILE() const { return F_Load_From_File; }
    O_EDIT* FILE_NAME() const { return F_File_Name; }
    // The open-file dialog in the session's folder; a chosen file goes into FILE_NAME.
    void Browse_File();

    void Notification(plat::Component* c, plat::Operation op) override;

private:
    // A typed number becomes five digits and the row is looked up for the company (and the
    // module); a number not stored fails.
    void REP_ID_Validate(O_Control* sender, T_Logic& ok);
    void LOAD_FROM_FILE_Change();
    // The company (and module) conditions of REP_ID's search and validation.
    std::string Company_Condition(bool search);

    O_EDIT* F_Rep_Id = nullptr;  // these owned as components
    O_CHECKBOX* F_Load_From_File = nullptr;
    O_EDIT* F_File_Name = nullptr;
    O_EDIT* F_Rep_File = nullptr;
    O_UserBtn* F_Browse_Btn = nullptr;
    O_UserBtn* F_Prn_Rep_Btn = nullptr;
    O_Svd_ROForm* F_RO_Frm = nullptr;  // watched, not owned
};

// The saved report of the number shown as from the saved-report form, which is then freed; the
// output form stays open on its own.
void Show_Saved_Report_By_Id(std::string_view session_id, T_Language language,
                             std::string_view number);

}  // namespace qzv
