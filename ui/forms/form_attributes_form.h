// The form-attributes form "User Configuration": an administrator's process form, opened from a
// form's "Property" popup entry, that keeps the printing and logging settings of that form for
// one user, for all users ("NO") or for one workstation as a row of S_FORM_ATTR_TBL. The related
// form reads the rows back when it starts.
#pragma once

#include <string>
#include <string_view>

#include "ui/forms/process_form.h"

namespace qzv {

class O_Control;
class O_EDIT;
class O_Flds;

// The key controls of an attributes form: COMPANY_ID (hidden, key order 1, the session's
// company), FORM_NAME (hidden, key order 2, the name the reference holds) and USER_ID (key order
// 3, dictionary S_USER, validated on change only) with USER_NAME_CTRL showing the user's name.
// Answers USER_ID.
O_EDIT* Place_Attr_Key_Controls(O_Form& form, const std::string& frm_name);

class TForm_Attrubutes : public O_PForm {
protected:
    // A system form: the form and control attributes of this very form are not applied to it.
    TForm_Attrubutes(plat::Component* owner, O_Form* related_form);

public:
    ~TForm_Attrubutes() override;

    // The properties component, the key controls COMPANY_ID, FORM_NAME and USER_ID with
    // USER_NAME_CTRL, MACHINE_NAME and BY_MACHINE_NAME, and the page "Basic Setting" with
    // DEFAULT_PRINTER, PRN_ADD, PRN_MOD, CONFIRM_PRINT and S_SAVE_TRANS_LOG.
    void Design() override;

    // The form whose settings are edited (not owned; forgotten when it goes).
    O_Form* related_form() const { return f_related_form; }
    // The related form's name, upper-cased.
    const std::string& Frm_Name() const { return F_Frm_Name; }
    void set_Frm_Name(std::string_view name);

    // ---- Handlers.
    // The printers listed, the print switches hidden for a form that is not a data-entry form,
    // the settings of the key loaded.
    void O_PFrmProp1StartForm(plat::Component* sender);
    // The row of the key written; on success the form is cleared and its name registered.
    void O_PFrmProp1DoIt(plat::Component* sender);
    void USER_IDValidate(O_Control* sender, T_Logic& ok);
    // USER_ID cannot be entered while BY_MACHINE_NAME is checked.
    void USER_IDPreValidate(O_Control* sender, T_Logic& ok);
    // Checked: the computer name becomes the user and its settings are loaded; unchecked:
    // USER_ID takes its initial value, the shown settings stay.
    void By_Machine_NameChangeValue(plat::Component* sender);

    // ---- Steps.
    // Item 0 the current printer (stored empty), item 1 "choose on printing" (stored "NO"),
    // then the installed printers in their order.
    void Fill_Printers();
    // The row of the key into the page's controls; without a row they are cleared.
    void Load_Attributes();
    // The key: COMP_ID, FORM_NAME and USER_ID of the key controls, "NO" for an empty user.
    void Attr_Key(O_Flds& keys) const;
    // The write of the row of the key: 0 or the write's error.
    int Save_Attributes();

    O_Control* Ctrl(std::string_view id) const { return Get_Control(id); }

    void Notification(plat::Component* c, plat::Operation op) override;

private:
    bool Related_Is_Data_Entry() const;

    O_Form* f_related_form = nullptr;  // not owned
    std::string F_Frm_Name;
};

// Opens the form-attributes form of the form (its rows kept under the form name) modally, in the
// form's session and language, and frees it.
void Show_Form_Attributes_Form(O_Form& form, std::string_view form_name);
// Makes Show_Form_Attributes_Form the opener of a form's "Property" popup entry.
void Install_Form_Attributes_Form();

}  // namespace qzv
