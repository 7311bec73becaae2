// The audit data of the record a data-entry form shows: who added and last changed it and
// when, its company and module, its approval level and status, and its parameter text. The
// form only displays them.
#pragma once

#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_DEForm;
class O_Date_EDIT;
class O_EDIT;
class O_MEMO;
class O_Num_EDIT;
class O_Text_EDIT;
class O_UserBtn;

class TO_Rec_Data_Form : public O_Form {
protected:
    explicit TO_Rec_Data_Form(plat::Component* owner);

public:
    // The one-line controls in a column at the left, the user names beside their codes, the
    // parameter text on the right half; none saved to a table.
    void Create() override;

    // The controls from the record's fields; the approval level, the maximum and the status only
    // when the maximum close level is above 0.
    void load_from_flds(const O_Flds& fields, int Max_Close_Level, t_approve_status approve_status);
    // The user codes against the users' dictionary, which shows their names.
    void USER_IDValidate(O_Control* sender, T_Logic& ok);
    void LAST_USERValidate(O_Control* sender, T_Logic& ok);
    void O_UserBtn1Click(plat::Component* sender);

    O_EDIT* COMP_NO = nullptr;  // owned by the form
    O_EDIT* MODULE_NO = nullptr;
    O_EDIT* USER_ID = nullptr;
    O_Text_EDIT* ADD_USER_NAME = nullptr;
    O_EDIT* LAST_USER = nullptr;
    O_Text_EDIT* LAST_USER_NAME = nullptr;
    O_Date_EDIT* ADD_DATE = nullptr;
    O_Date_EDIT* LAST_DATE = nullptr;
    O_EDIT* ADD_TIME = nullptr;
    O_Num_EDIT* CLOSE_LEVEL = nullptr;
    O_Num_EDIT* MAX_CLOSE_LEVEL = nullptr;
    O_EDIT* S_APPROVED = nullptr;
    O_MEMO* S_PARAM_CTRL = nullptr;
    O_UserBtn* O_UserBtn1 = nullptr;

private:
    // A user code with its name beside it.
    O_EDIT* place_user(const char* id, const char* name_id, int top, const char* a_caption,
                       const char* l_caption);
};

// The audit data of the record the form shows, modal in the form's language, then freed.
void Show_Rec_Data_Form(O_DEForm& form);

}  // namespace qzv
