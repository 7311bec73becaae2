// The user data security form: the codes of one dictionary that one user may only use, or may
// not use, as the dictionary's security type says; one S_USER_ACCESS_TBL row per code of the
// session's company. Opened from a form's "USER_DATA_SEC" popup entry for the dictionary of the
// form's key control.
#pragma once

#include <string>
#include <string_view>

#include "ui/forms/data_security_forms.h"

namespace qzv {

class O_Flds;

class TO_User_Data_sec : public TData_Security_Form {
protected:
    TO_User_Data_sec(plat::Component* owner, std::string_view dict_id);

public:
    // The properties component "O_USER_DATA_SEC", USER_CODE with USER_NAME, DICT_ID_CTRL, the
    // Load_btn button and DATA_GRID with ID_CODE (a code of the dictionary) and ID_COL_NAME.
    void Design() override;

    const std::string& Dict_Id() const { return f_dict_id; }

    // ---- Handlers.
    // The form's module becomes the dictionary's; the title follows the security type and
    // DICT_ID_CTRL shows the dictionary's names.
    void O_PFrmProp1StartForm(plat::Component* sender);
    // The grid saved; a list of the signed-in user reloads his secured codes of the dictionary.
    void O_PFrmProp1DoIt(plat::Component* sender);
    void O_PFrmProp1After_Commit(plat::Component* sender);
    // The grid's key: COMP_ID the session's company, DICT_ID the dictionary, USER_ID USER_CODE.
    void Data_GRIDKey_Flds_Event(O_Flds& keys);
    // A code the user has a row of already: the grid row becomes that row (its S_SERIAL as the
    // row's key), so that saving updates it rather than adding a second row.
    void ID_CODE_Valid(int row, T_Logic& ok);
    void Load_btnClick(plat::Component* sender);
    void USER_CODEValidate(O_Control* sender, T_Logic& ok);

    // The rows of the user and dictionary read into the grid.
    void Load_User_Rows();
    std::string User_Code() const;

private:
    std::string f_dict_id;
};

// Opens the form for the dictionary modally in the session and language, and frees it.
void Show_User_Data_Sec_Form(std::string_view session_id, std::string_view dict_id,
                             T_Language language);

}  // namespace qzv
