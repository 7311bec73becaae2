// The control-properties form, a small process form: opened from an edit control's popup menu by an
// administrator to set the properties of that one control (caption, mode, default value, search
// status) for one user or for all users. It knows the inspected control and the name of the form
// that holds it, and keeps the settings as one row of S_CTRL_ATTR_TBL.
#pragma once

#include <string>
#include <string_view>

#include "ui/forms/process_form.h"

namespace qzv {

class O_Control;
class O_CustomControl;
class O_Flds;

class To_ctrl_prop_form : public O_PForm {
protected:
    explicit To_ctrl_prop_form(plat::Component* owner);

public:
    ~To_ctrl_prop_form() override;

    // The properties component with the start, process and after-commit handlers, then the
    // controls: FORCE_DEFAULT, CTRL_CAPTION, CTRL_MODE, DEFAULT_VALUE, SAVE2DICT_TRANS,
    // SAVE_TRANS_LOG, SEARCH_STATUS, USER_ID and USER_NAME.
    void Design() override;

    // The inspected control (not owned; forgotten when it goes).
    O_CustomControl* f_ctrl() const { return F_Ctrl; }
    void set_ctrl(O_CustomControl* control);
    // The name of the form that holds the inspected control, as it stands.
    const std::string& f_form_name() const { return F_Form_Name; }
    void set_form_name(std::string_view name) { F_Form_Name = name; }

    // ---- Handlers.
    // The search-status list rebuilt.
    void FormStart(plat::Component* sender);
    // The form's operation error becomes the answer of Save_Ctrl_Prop_Row.
    void FormDoIt(plat::Component* sender);
    // A valid user fills the controls from that user's stored row, when there is one.
    void USER_IDValidate(O_Control* sender, T_Logic& ok);
    // SEARCH_STATUS is open only for one user: '0' while USER_ID is empty.
    void SEARCH_STATUSPreValid(O_Control* sender, T_Logic& ok);

    // ---- Steps.
    // The three search kinds "SEARCH", "SINGLE" and "NONE", each code both buffers, and no
    // caption ids.
    void Fill_Search_Status_Items();
    // The row key: the session's company, the holding form's name upper-cased (the name the
    // starting form looks its rows up by), the inspected control's name, the user or "NO".
    void Ctrl_Prop_Key(O_Flds& keys);
    // The controls' values written as the row of the key (updated when it exists, else
    // inserted under the form's owner module): the write's answer.
    int Save_Ctrl_Prop_Row();
    // The stored row of the key into the controls; without a row they keep their values. 0, or
    // the read's code (-1225 when there is no row).
    int Read_Ctrl_Prop_Row();

    // The control of the id on this form (none when missing).
    O_Control* Ctrl(std::string_view id) const { return Get_Control(id); }

    void Notification(plat::Component* c, plat::Operation op) override;

private:
    O_CustomControl* F_Ctrl = nullptr;  // not owned
    std::string F_Form_Name;
};

// Opens the properties form of the control modally and frees it; nothing for a control on no
// form.
void Show_Ctrl_Prop_Form(O_CustomControl& control);

}  // namespace qzv
