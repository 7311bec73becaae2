// The choice among a form's alternative print layouts: a checked list of the layouts offered
// (output/preprint_choices.h); OK prints every checked layout from top to bottom, each falling
// back to the layout named after the form and then to the form as laid out.
#pragma once

#include "core/enumerations.h"
#include "core/text_search.h"
#include "output/preprint_choices.h"
#include "ui/controls/pre_form.h"

namespace qzv {

class O_check_ListBox;
class O_UserBtn;

class TChoose_Preprint : public o_preForm {
protected:
    // Built by plat::Make.
    explicit TChoose_Preprint(plat::Component* owner) : o_preForm(owner) {}

public:
    // ITEMS_LIST, the buttons OK_Btn, Cancel_Btn and SELECT_ALL_BTN and the form properties
    // "CHOOSE_PREPRINT"; the form is not freed on closing.
    void Design() override;

    // Not closed with OK; a double click on the list does what OK does.
    void O_IFFrmProp1StartForm(plat::Component* sender);
    // Nothing checked: message -1235 and the dialog stays. Else closed with OK after printing
    // every checked layout from top to bottom.
    void OK_BtnClick(plat::Component* sender);
    void Cancel_BtnClick(plat::Component* sender);
    void SELECT_ALL_BTNClick(plat::Component* sender);
    // Enter on the form presses OK.
    void FormKeyUp(plat::Component* sender, plat::Key_Code& key, plat::Shift_State shift);
    // One item per entry: its descriptions shown, its layout name kept.
    void Load_Entries(const O_Form_Preprint_Entries& entries);

    o_preForm* Form = nullptr;  // not owned
    T_Printing_Device Print_Device = pdPrinter;
    Text_Lines Print2File_Name_List;
    T_Logic OK_Close = Logic_False;

    O_check_ListBox* ITEMS_LIST = nullptr;  // owned by the form
    O_UserBtn* OK_Btn = nullptr;
    O_UserBtn* Cancel_Btn = nullptr;
    O_UserBtn* SELECT_ALL_BTN = nullptr;
};

// Shows the choice of the entries modally in the form's language for the form and device; the
// file list receives the dialog's list afterwards.
void Choose_Preprint(o_preForm& form, const O_Form_Preprint_Entries& entries,
                     T_Printing_Device device, Text_Lines& files);

}  // namespace qzv
