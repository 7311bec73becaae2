// The dictionary data security form of the Tools menu: for one code of a chosen dictionary, the
// users whose access to that code is restricted (the only ones allowed, or the ones refused, as
// the dictionary's security type says), one S_USER_ACCESS_TBL row per user.
#pragma once

#include <string>

#include "ui/forms/data_security_forms.h"

namespace qzv {

class O_EDIT;

class TDict_Data_Security_Form : public TDict_Choice_Security_Form {
protected:
    explicit TDict_Data_Security_Form(plat::Component* owner);

public:
    // The properties component "DICT_DATA_SECURITY_FORM" on S_USER_ACCESS_TBL, the choosers,
    // ID_CTRL with ID_CTRL_NAME and USER_ACCESS_GRID with USER_ID (a user, not repeated) and
    // USER_NAME.
    void Design() override;

    // ---- Handlers.
    // The choosers filled and the chosen dictionary applied.
    void O_PFrmProp1StartForm(plat::Component* sender);
    // Every row written again; when the signed-in user is one of the rows, his secured codes of
    // the dictionary are read again.
    void O_PFrmProp1DoIt(plat::Component* sender);
    // ID_CTRL, ID_CTRL_NAME and the grid emptied; the form clears nothing else.
    void O_PFrmProp1Before_Clear_Form(T_Logic& clear);
    // A valid, changed code fills the grid with its rows.
    void ID_CTRLValidate(O_Control* sender, T_Logic& ok);
    // COMP_ID the chosen company, DICT_ID the chosen dictionary, ID_CODE the code of ID_CTRL.
    void User_Access_GridKey_Flds_Event(O_Flds& keys);

    // Whether the signed-in user is one of the grid's users.
    bool Lists_Signed_In_User();
    O_EDIT* ID_CTRL() const { return F_ID_CTRL; }

    void Notification(plat::Component* c, plat::Operation op) override;

protected:
    // ID_CTRL bound to the dictionary (its captions and format), its value and name cleared;
    // the grid's caption by the security type; the rows of the current key read.
    void Apply_Dict(const std::string& dict_id) override;

private:
    void Fill_Rows();

    O_EDIT* F_ID_CTRL = nullptr;  // owned as a component
};

}  // namespace qzv
