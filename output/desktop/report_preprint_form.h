// Report forms printed on their print layouts from the desktop: the choice dialog among a
// report form's layouts and the report form's print command that tries the layouts first.
#pragma once

#include "core/enumerations.h"
#include "output/report_preprint.h"
#include "ui/controls/pre_form.h"

namespace qzv {

class O_ListBox;
class O_ROForm;
class O_UserBtn;

class TChoose_Rep_Preprint : public o_preForm {
protected:
    // Built by plat::Make.
    explicit TChoose_Rep_Preprint(plat::Component* owner) : o_preForm(owner) {}

public:
    // Items_List, the buttons OK_Btn and O_UserBtn1 and the form properties
    // "Choose_Rep_Preprint"; the form is not freed on closing.
    void Design() override;
    // Not closed with OK; a double click on the list does what OK does.
    void O_IFFrmProp1StartForm(plat::Component* sender);
    // With entries: closed with OK, the selected layout (the first when none is) printed, and
    // when it is not there, OK_Close becomes whether the form's own layout printed. Closes.
    void OK_BtnClick(plat::Component* sender);
    void O_UserBtn1Click(plat::Component* sender);
    // Enter on the form presses OK.
    void FormKeyUp(plat::Component* sender, plat::Key_Code& key, plat::Shift_State shift);
    // One item per entry: its descriptions shown, its layout name kept.
    void Load_Entries(const O_Form_Preprint_Entries& entries);

    T_Rep_Preprint_Form Form;
    Layout_Device* Device = nullptr;  // not owned
    T_Logic OK_Close = Logic_False;

    O_ListBox* Items_List = nullptr;  // owned by the form
    O_UserBtn* OK_Btn = nullptr;
    O_UserBtn* O_UserBtn1 = nullptr;
};

// What the print layouts read of a report form.
T_Rep_Preprint_Form Rep_Preprint_Form_Of(O_ROForm& form);

// The report form's pages on its print layouts: '1' when a layout printed or the choice ended
// normally, '0' when none printed (the form then prints its own drawing). The printer is the
// form's printer or, for "NO", the print dialog's.
T_Logic Print_Report_Choose_Preprint(O_ROForm& form);

}  // namespace qzv
