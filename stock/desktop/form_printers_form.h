// The form printers "P_DS_FORM_PRINTERS" ("User Configuration"): the printing settings of one
// form kept in S_FORM_ATTR_TBL, as the form-attributes form keeps them, and beside them one named
// printer parameter of module "DS" (such as the stock voucher printer of the sales issue). An
// administrator keeps them for the user he types or for every user; any other user for himself
// or, ticking "By Machine Name", for his machine.
#pragma once

#include <string>
#include <string_view>

#include "ui/forms/form_attributes_form.h"

namespace qzv {

class TP_DS_Form_Printers : public TForm_Attrubutes {
protected:
    explicit TP_DS_Form_Printers(plat::Component* owner);

public:
    // The attributes form with OTHER_PRINTER on its page; USER_ID entered by an administrator
    // only; nothing loaded at the start.
    void Design() override;

    // The form whose settings are kept and the id of the printer parameter.
    std::string Printer_Param_Name;

    // The user the settings are kept under (Form_Printers_Key_User).
    std::string Key_User();
    // The row of the key and the printer parameter of the key user into the controls.
    void Load_Printers();
    // Ticked: the machine's name is the user and its settings are loaded; unticked: the user
    // as at the start.
    void By_Machine_Changed();
    // The row of the key written, then the printer parameter; the form cleared. 0 or the error.
    int Save_Printers();

private:
    // The session's user as USER_ID for a user who is no administrator.
    void Put_Key_User();
};

// Opens the form printers of the form name and the printer parameter modally, the printer
// combo captioned in Arabic by the caller, and frees it.
void Open_Form_Printers(O_Form& caller, std::string_view form_name,
                        std::string_view printer_param_id, std::string_view a_caption);

}  // namespace qzv
