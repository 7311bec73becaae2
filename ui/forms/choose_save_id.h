// The choice of one saved id among the distinct ids of a table's rows under a filter, and its
// use for a form's saved contents: choosing one to restore and deleting one. The dialogs of
// saved form contents (this choice and the caption dialog) are installed with
// Install_Saved_Contents_Dialogs.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "ui/controls/pre_form.h"

namespace qzv {

class O_ListBox;
class O_Table_Info;
class O_UserBtn;

class TChoose_Save_ID : public o_preForm {
protected:
    // Built by plat::Make.
    explicit TChoose_Save_ID(plat::Component* owner) : o_preForm(owner) {}

public:
    // ITEMS_LIST, the buttons OK_Btn and O_UserBtn1 and the form properties
    // "CHOOSE_REP_CONFIG"; the form is not freed on closing.
    void Design() override;

    // Not closed with OK; the items loaded; a double click on the list does what OK does; a
    // single item is chosen at once.
    void O_IFFrmProp1StartForm(plat::Component* sender);
    // With items: closed with OK, the first item selected when none is, and the selected
    // item's value as Save_Id; the form closes.
    void OK_BtnClick(plat::Component* sender);
    void O_UserBtn1Click(plat::Component* sender);
    // Enter released on the form presses OK.
    void FormKeyUp(plat::Component* sender, plat::Key_Code& key, plat::Shift_State shift);
    // One item per distinct ID_Fld_Name of the table's rows matching Query_Filter, shown by
    // AName_Fld and LName_Fld.
    void Load_Items();

    std::string Save_Id;
    std::string Query_Filter;
    const O_Table_Info* Table_Info = nullptr;
    std::string ID_Fld_Name;
    std::string AName_Fld;
    std::string LName_Fld;
    T_Logic OK_Close = Logic_False;

    O_ListBox* ITEMS_LIST = nullptr;  // owned by the form
    O_UserBtn* OK_Btn = nullptr;
    O_UserBtn* O_UserBtn1 = nullptr;
};

// The id of a saved content of the form chosen by the operator (a single one without asking);
// empty when none was chosen. Without saved contents the message -1235 is shown.
std::string Choose_Saved_Form_Contents(std::string_view session_id, std::string_view form_name,
                                       T_Language language);
// Deletes the rows of the saved content the operator chose: the deletion's answer, 0 when
// none was chosen or there is none (then the message -1235 is shown).
int Delete_Saved_Form_Contents(std::string_view session_id, std::string_view form_name,
                               T_Language language);

// Saved form contents ask their name in the caption dialog and their choice here.
void Install_Saved_Contents_Dialogs();

}  // namespace qzv
